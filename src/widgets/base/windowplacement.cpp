#include "windowplacement.h"

#include "core/settings.h"
#include "platform/frameextents.h"
#include "widgets/base/roomfit.h"
#include "widgets/controls/customsliderwidget.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

#include <array>

namespace {
// Room left between a window and what it must not cover.
constexpr int kBesideGap = 8;
const char kSubjectProperty[] = "windowPlacementSubject";
// The frame a window had when it was last placed: a window manager adds it only after the
// window shows, and the window is placed again then.
const char kFrameProperty[] = "windowPlacementFrame";
// How often a framed window was brought back since it showed: a window manager may place it
// by its own rule once more as it frames it, but never without end.
const char kCorrectionsProperty[] = "windowPlacementCorrections";
constexpr int kMostCorrections = 4;
// Set once a window's frame has stood where the placement put it.
const char kSettledProperty[] = "windowPlacementSettled";

// The frame the window manager last put round one of the program's windows; the best guess
// for a window not yet framed.
QMargins g_knownFrame;
// The window manager is asked once for the frame of a window about to show.
bool g_frameAsked = false;

QPointer<WindowPlacement> g_instance;

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// One axis of a window: inside free where its length fits there, else inside the screen.
int keptWithin(int start, int length, int freeStart, int freeLength, int screenStart,
               int screenLength)
{
    if (length <= freeLength)
        return qBound(freeStart, start, freeStart + freeLength - length);
    if (screenLength > 0)
        return qMax(screenStart, qMin(start, screenStart + screenLength - length));
    return start;
}
// The fields of a window a message may be about: what the teacher types or sets there.
QList<QRect> fieldsOf(const QWidget *window)
{
    QList<QRect> fields;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (child->isVisible() && child->window() == window
            && (qobject_cast<const QAbstractSpinBox *>(child)
                || qobject_cast<const QLineEdit *>(child) || qobject_cast<const QComboBox *>(child)
                || qobject_cast<const QAbstractSlider *>(child)
                || qobject_cast<const QTextEdit *>(child)
                || qobject_cast<const QPlainTextEdit *>(child)
                || qobject_cast<const CustomSliderWidget *>(child)))
            fields.append(globalRect(child));
    }
    return fields;
}

QSize frameOf(const QWidget *window)
{
    return window->isWindow() ? window->frameGeometry().size() - window->size() : QSize(0, 0);
}

QMargins marginsOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Whether a window manager puts a frame round the window: a window or dialog that asks for
// none of its own.
bool decorated(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Window || type == Qt::Dialog)
           && !(window->windowFlags() & Qt::FramelessWindowHint)
           && !(window->windowState() & Qt::WindowFullScreen);
}

qint64 coveredArea(const QRect &placed, const QList<QRect> &parts)
{
    qint64 area = 0;
    for (const QRect &part : parts) {
        const QRect covered = placed & part;
        if (covered.isValid())
            area += qint64(covered.width()) * covered.height();
    }
    return area;
}
} // namespace

WindowPlacement::WindowPlacement(QWidget *host, AreaProvider freeArea)
    : QObject(host)
    , m_host(host)
    , m_freeArea(std::move(freeArea))
{
}

WindowPlacement *WindowPlacement::install(QWidget *host, AreaProvider freeArea)
{
    delete g_instance.data();
    g_instance = new WindowPlacement(host, std::move(freeArea));
    qApp->installEventFilter(g_instance.data());
    return g_instance.data();
}

WindowPlacement *WindowPlacement::instance()
{
    return g_instance.data();
}

void WindowPlacement::setAvoided(QWidget *window, QWidget *avoided)
{
    WindowPlacement *placement = instance();
    if (!placement || !window)
        return;
    if (avoided == window)
        avoided = nullptr;
    if (!placement->m_avoided.contains(window)) {
        if (!avoided)
            return;
        connect(window, &QObject::destroyed, placement,
                [placement, window]() { placement->m_avoided.remove(window); });
    }
    placement->m_avoided.insert(window, avoided);
}

void WindowPlacement::setMessageSubject(QWidget *field)
{
    if (QWidget *window = field ? field->window() : nullptr)
        window->setProperty(kSubjectProperty, QVariant::fromValue(QPointer<QWidget>(field)));
}

void WindowPlacement::followActiveModal(QWidget *window)
{
    WindowPlacement *placement = instance();
    QWidget *modal = QApplication::activeModalWidget();
    if (!placement || !window || !modal || modal == window || window->isAncestorOf(modal)
        || modal->isAncestorOf(window))
        return;
    if (!placement->m_followers.contains(window)) {
        placement->m_followers.insert(window, window->parentWidget());
        connect(window, &QObject::destroyed, placement,
                [placement, window]() { placement->m_followers.remove(window); });
    }
    const bool shown = !window->isHidden();
    // The placement sees the modal window hide among all the others, and takes it back then.
    window->setParent(modal, window->windowFlags());
    if (shown)
        window->show();
}

void WindowPlacement::returnFollowers(QWidget *modal)
{
    const QList<QWidget *> followers = m_followers.keys();
    for (QWidget *window : followers) {
        if (window->parentWidget() != modal)
            continue;
        QWidget *own = m_followers.take(window);
        // Hidden with the modal window, unless it was closed before.
        const bool wanted = !window->isHidden();
        window->setParent(own, window->windowFlags());
        if (wanted)
            window->show();
    }
}

void WindowPlacement::place(QWidget *window, bool anew, Spot spot)
{
    WindowPlacement *placement = instance();
    if (!placement || !window)
        return;
    if (anew)
        window->setAttribute(Qt::WA_Moved, false);
    placement->placeWindow(window, spot);
}

QRect WindowPlacement::screenArea() const
{
    const QScreen *screen = m_host ? m_host->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return Settings::instance()->currentScreenAvailableGeometry();
    return screen->availableGeometry();
}

QRect WindowPlacement::freeArea() const
{
    const QRect screen = screenArea();
    if (!m_host || !m_host->isVisible() || !m_freeArea)
        return screen;
    QRect free = m_freeArea();
    if (screen.isValid())
        free &= screen;
    return free.isValid() ? free : screen;
}

QRect WindowPlacement::centredRect(const QSize &size, const QPoint &centre, const QRect &free,
                                   const QRect &screen)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(centre);
    placed.moveLeft(keptWithin(placed.left(), size.width(), free.left(), free.width(),
                               screen.left(), screen.width()));
    placed.moveTop(keptWithin(placed.top(), size.height(), free.top(), free.height(), screen.top(),
                              screen.height()));
    return placed;
}

QRect WindowPlacement::besideRect(const QSize &size, const QRect &avoid, const QPoint &centre,
                                  const QRect &free)
{
    if (size.width() > free.width() || size.height() > free.height())
        return QRect();
    const int w = size.width();
    const int h = size.height();
    const int alongX = qBound(free.left(), avoid.center().x() - w / 2, free.right() - w + 1);
    const int alongY = qBound(free.top(), avoid.center().y() - h / 2, free.bottom() - h + 1);
    const std::array<QRect, 4> sides = {
            QRect(QPoint(avoid.right() + 1 + kBesideGap, alongY), size),
            QRect(QPoint(avoid.left() - kBesideGap - w, alongY), size),
            QRect(QPoint(alongX, avoid.bottom() + 1 + kBesideGap), size),
            QRect(QPoint(alongX, avoid.top() - kBesideGap - h), size),
    };
    QRect best;
    int bestDistance = 0;
    for (const QRect &side : sides) {
        if (!free.contains(side) || side.intersects(avoid))
            continue;
        const int distance = (side.center() - centre).manhattanLength();
        if (best.isNull() || distance < bestDistance) {
            best = side;
            bestDistance = distance;
        }
    }
    return best;
}

QRect WindowPlacement::columnBeside(const QSize &size, const QRect &opener, int top,
                                    const QRect &bounds, bool towardsLeft)
{
    // On the right the column shares the opener's last pixel column, as a pop-out that
    // continues it; on the left it stands against the opener's edge.
    const QRect right(QPoint(opener.right(), top), size);
    const QRect left(QPoint(opener.left() - size.width(), top), size);
    const auto across = [&bounds](const QRect &side) {
        return side.left() >= bounds.left() && side.right() <= bounds.right();
    };
    QRect placed = towardsLeft ? left : right;
    if (!across(placed)) {
        const QRect other = towardsLeft ? right : left;
        if (across(other))
            placed = other;
    }
    const int x = qBound(bounds.left(), placed.x(),
                         qMax(bounds.left(), bounds.right() - size.width() + 1));
    const int y = qBound(bounds.top(), placed.y(),
                         qMax(bounds.top(), bounds.bottom() - size.height() + 1));
    return QRect(QPoint(x, y), size);
}

QRect WindowPlacement::leastCovering(const QSize &size, const QWidget *avoided,
                                     const QPoint &centre, const QRect &free, const QRect &screen,
                                     bool *coversSubject)
{
    // With no room beside the whole window, the place that covers least of its fields, and
    // never the one being worked in.
    const QRect avoid = globalRect(avoided);
    // The field the window names as the subject of its message, and the one in use.
    QList<QRect> worked;
    const auto subject = avoided->property(kSubjectProperty).value<QPointer<QWidget>>();
    for (const QWidget *field : {static_cast<const QWidget *>(subject.data()),
                                 static_cast<const QWidget *>(avoided->focusWidget())}) {
        if (field && field->isVisible() && field->window() == avoided)
            worked.append(globalRect(field));
    }
    const QList<QRect> fields = fieldsOf(avoided);
    const int w = size.width();
    const int h = size.height();
    const QList<QPoint> centres = {
            QPoint(avoid.right() + 1 + kBesideGap + w / 2, avoid.center().y()),
            QPoint(avoid.left() - kBesideGap - w + w / 2, avoid.center().y()),
            QPoint(avoid.center().x(), avoid.bottom() + 1 + kBesideGap + h / 2),
            QPoint(avoid.center().x(), avoid.top() - kBesideGap - h + h / 2),
            free.topLeft(),
            free.topRight(),
            free.bottomLeft(),
            free.bottomRight(),
            QPoint(free.center().x(), free.top()),
            QPoint(free.center().x(), free.bottom()),
            QPoint(free.left(), free.center().y()),
            QPoint(free.right(), free.center().y()),
    };
    QRect best;
    qint64 bestScore = 0;
    for (const QPoint &candidate : centres) {
        const QRect placed = centredRect(size, candidate, free, screen);
        const qint64 score = coveredArea(placed, worked) * 1000 + coveredArea(placed, fields);
        const int distance = (placed.center() - centre).manhattanLength();
        if (best.isNull() || score < bestScore
            || (score == bestScore && distance < (best.center() - centre).manhattanLength())) {
            best = placed;
            bestScore = score;
        }
    }
    if (coversSubject)
        *coversSubject = coveredArea(best, worked) > 0;
    return best;
}

bool WindowPlacement::takesPlacement(const QWidget *window) const
{
    if (!window->isWindow() || window == m_host)
        return false;
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        break;
    default:
        // Menus, tooltips, the keyboard and splash screens keep their own places.
        return false;
    }
    if (window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        return false;
    // Overlays the size of the screen are where they belong.
    const QScreen *own = m_host ? m_host->screen() : QGuiApplication::primaryScreen();
    return !own
           || (window->size() != own->size() && window->size() != own->availableSize()
               && (!m_host || window->size() != m_host->size()));
}

QSize WindowPlacement::fitSize(QWidget *window, const QSize &room)
{
    // One that can take a smaller layout takes it (or its usual one, when there is room again).
    if (auto *fitting = dynamic_cast<RoomFit *>(window))
        fitting->fitRoom(room);
    // The size the window shows at: its layout would settle it only after the show.
    // Without a layout its controls stand where it put them: a smaller size would cut them.
    QLayout *own = window->layout();
    if (!own)
        return window->size();
    own->activate();
    const QSize least = window->minimumSize().expandedTo(own->totalMinimumSize());
    // Never larger than the room where the layout can be smaller: it scrolls or packs closer.
    const QSize fitted = window->size().boundedTo(room).expandedTo(least);
    if (fitted != window->size())
        window->resize(fitted);
    return fitted;
}

QMargins WindowPlacement::expectedFrame(const QWidget *window)
{
    if (!window || !decorated(window))
        return QMargins();
    const QMargins own = marginsOf(window);
    // Before any window of the program was framed, the window manager is asked once, as the
    // first of them is about to show, for the frame it is going to put round it.
    if (own.isNull() && g_knownFrame.isNull() && !g_frameAsked && window->internalWinId()) {
        g_frameAsked = true;
        g_knownFrame = FrameExtents::request(window->internalWinId());
    }
    if (!own.isNull() || window->isVisible())
        return own.isNull() ? g_knownFrame : own;
    if (!g_knownFrame.isNull())
        return g_knownFrame;
    // Else its main window's frame tells.
    const WindowPlacement *placement = instance();
    const QWidget *host = placement ? placement->m_host.data() : nullptr;
    return host && host->isVisible() && decorated(host) ? marginsOf(host) : QMargins();
}

void WindowPlacement::placeFramedAgain(QWidget *window)
{
    const QSize frame = frameOf(window);
    const bool newFrame = window->property(kFrameProperty).toSize() != frame;
    // Until its frame has stood once where it was put, a move of the window manager's own (by
    // its own rule as it frames the window) is answered again.
    const int corrections = window->property(kCorrectionsProperty).toInt();
    if (!newFrame
        && (frame.isNull() || window->property(kSettledProperty).toBool()
            || corrections >= kMostCorrections))
        return;
    window->setProperty(kFrameProperty, frame);
    if (decorated(window) && !frame.isNull())
        g_knownFrame = marginsOf(window);
    const QRect free = freeArea();
    if (!free.isValid())
        return;
    if (newFrame)
        fitSize(window, (free.size() - frame).expandedTo(QSize(0, 0)));
    // Where it stood, moved only as far as the frame now needs to stay inside and off the bar.
    const QRect outer = window->frameGeometry();
    const QRect target = centredRect(outer.size(), outer.center(), free, screenArea());
    if (target.topLeft() != outer.topLeft()) {
        window->setProperty(kCorrectionsProperty, corrections + 1);
        moveFrameTo(window, target.topLeft());
    } else if (!frame.isNull()) {
        window->setProperty(kSettledProperty, true);
    }
}

void WindowPlacement::placeWindow(QWidget *window, Spot spot)
{
    // A palette inside the main window is placed in its parent's coordinates.
    QWidget *parent = window->isWindow() ? nullptr : window->parentWidget();
    if (window->isWindow() ? !takesPlacement(window) : !parent)
        return;
    const QPoint offset = parent ? parent->mapToGlobal(QPoint(0, 0)) : QPoint();
    QRect screen = screenArea();
    QRect free = freeArea();
    if (parent) {
        // A palette cannot leave its parent: that bounds it, not the screen.
        screen = parent->rect();
        free = screen;
        if (m_freeArea && m_host && m_host->isVisible())
            free &= m_freeArea().translated(-offset);
    }
    QWidget *avoided = m_avoided.value(window);
    const bool besideAvoided = avoided && avoided != m_host && avoided->isVisible() && !parent;
    // Split halves, menus beside their objects and the classic side column stand where their
    // owners put them; only a question they placed is kept off the bar.
    const bool ownersPlace = window->testAttribute(Qt::WA_Moved) && !window->isModal();
    if (!free.isValid() || (ownersPlace && !besideAvoided))
        return;
    // A window's frame counts: it is the frame that stays inside, and moving places it. One
    // not framed yet is given the frame its window manager is expected to add.
    const QSize own = frameOf(window);
    const QMargins expected = own.isNull() ? expectedFrame(window) : QMargins();
    const QSize frame = own.isNull() ? QSize(expected.left() + expected.right(),
                                             expected.top() + expected.bottom())
                                     : own;
    if (window->isWindow()) {
        window->setProperty(kFrameProperty, own);
        window->setProperty(kCorrectionsProperty, 0);
        window->setProperty(kSettledProperty, false);
    }
    fitSize(window, (free.size() - frame).expandedTo(QSize(0, 0)));
    const QRect inner = window->geometry();
    const QRect outer = window->isWindow() ? window->frameGeometry().marginsAdded(expected) : inner;
    const QSize size = window->size() + frame;
    // Centred on the main window itself, which may reach past the screen's edge.
    const QPoint middle = m_host && m_host->isVisible() ? m_host->frameGeometry().center() - offset
                                                        : free.center();
    const QPoint centre
            = spot == TopEdge ? QPoint(middle.x(), free.top() + size.height() / 2) : middle;

    QRect target;
    if (besideAvoided) {
        target = besideRect(size, globalRect(avoided), centre, free);
        bool covers = false;
        if (target.isNull())
            target = leastCovering(size, avoided, centre, free, screen, &covers);
        // A window that may be shorter takes its least height where that keeps the field
        // in sight.
        const QSize shorter(size.width(), window->minimumHeight() + frame.height());
        if (covers && shorter.height() < size.height()) {
            const QRect other = leastCovering(shorter, avoided, centre, free, screen, &covers);
            if (!covers) {
                window->resize(window->width(), window->minimumHeight());
                target = other;
            }
        }
    }
    if (target.isNull()) {
        if (!window->testAttribute(Qt::WA_Moved)) {
            target = centredRect(size, centre, free, screen);
        } else {
            // A question placed by its owner keeps its place, moved only as far as it must to
            // stand inside the screen and off the bar.
            const QRect now(outer.topLeft(), size);
            target = centredRect(size, now.center(), free, screen);
        }
    }
    if (target.topLeft() == outer.topLeft())
        return;
    if (window->isWindow())
        moveFrameTo(window, target.topLeft());
    else
        window->move(target.topLeft());
}

void WindowPlacement::moveFrameTo(QWidget *window, const QPoint &to)
{
    // Once a window is made but not yet framed, the toolkit would move its inside to the
    // corner; the window manager is told where the frame goes instead.
    QWindow *handle = window->isWindow() && window->testAttribute(Qt::WA_WState_Created)
                              ? window->windowHandle()
                              : nullptr;
    const QMargins expected = marginsOf(window).isNull() ? expectedFrame(window) : QMargins();
    if (!handle || expected.isNull()) {
        window->move(to);
        return;
    }
    // Not on the screen yet, its inside goes where the frame it is going to get leaves it.
    if (!window->testAttribute(Qt::WA_Mapped)) {
        window->move(to + QPoint(expected.left(), expected.top()));
        return;
    }
    window->setAttribute(Qt::WA_Moved);
    handle->setFramePosition(to);
}

void WindowPlacement::keepFileDialogClicks(QFileDialog *dialog)
{
    // The name field's list of matching files is a pop-up: the press that closes it is not
    // passed on, so the first press on Open after typing a name did nothing. The field
    // completes nothing in a pop-up; the dialog's own list still follows what is typed.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name && name->completer())
        name->setCompleter(nullptr);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType())
        return false;
    if (type == QEvent::Move || type == QEvent::Resize) {
        // The window manager framed a window placed before it had a frame.
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->isVisible() && widget->property(kFrameProperty).isValid())
            placeFramedAgain(widget);
        return false;
    }
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow())
        return false;
    if (type == QEvent::Hide) {
        if (!m_followers.isEmpty())
            returnFollowers(widget);
        return false;
    }
    if (auto *files = qobject_cast<QFileDialog *>(widget))
        keepFileDialogClicks(files);
    if (!takesPlacement(widget))
        return false;
    placeWindow(widget);
    // Shown again, a window kept in the window system's stack goes in front of the window
    // that asked for it rather than back to where it stood.
    widget->raise();
    return false;
}

#include "moc_windowplacement.cpp"
