/*
 * Creates the split windows, divides the screen area between them and closes them as a group.
 * start() drops windows that no longer exist, builds a new set if none is left, then gives each a
 * menu side and a position before showing it. An event filter on every window turns the closing of
 * one into closeAll, and m_closing keeps the closes this causes from starting another round.
 */
#include "splitscreencontroller.h"

#include "board/boardwindowfactory.h"
#include "core/settings.h"
#include "splitview.h"

#include <QDebug>
#include <QEvent>
#include <QRect>

namespace {
constexpr int kWindowCount = 2;
constexpr int kWindowedShift = 8;
constexpr int kMenuBottom = 0;
constexpr int kMenuLeft = 2;
constexpr int kMenuRight = 3;
} // namespace

SplitScreenController::SplitScreenController(QObject *parent)
    : QObject(parent)
{
}

SplitScreenController::~SplitScreenController()
{
    // Closing still reaches the filter; it must not run a second chain of closes.
    m_closing = true;
    for (const QPointer<SplitView> &view : qAsConst(m_views)) {
        if (view) {
            // The filter goes first, so closing no longer calls back into an object being
            // destroyed. Windows already deleted along with the main window read as null and are
            // skipped.
            view->removeEventFilter(this);
            view->close();
        }
    }
    for (const QPointer<SplitView> &view : qAsConst(m_views))
        delete view.data();
}

void SplitScreenController::registerWithBoard()
{
    BoardWindowFactory::setMaker(BoardWindowFactory::SplitScreen,
                                 [](QObject *parent) { return new SplitScreenController(parent); });
}

QVector<SplitView *> SplitScreenController::views() const
{
    QVector<SplitView *> list;
    // The list may be empty before the first start, or after the windows went with their parent.
    for (const QPointer<SplitView> &view : m_views) {
        if (view)
            list.append(view);
    }
    return list;
}

void SplitScreenController::start(BDocumentManager *manager)
{
    Q_UNUSED(manager)
    Settings *settings = Settings::instance();
    // Windows the main window took with it are made again.
    m_views.removeAll(nullptr);
    // Windows that were merely closed are still in the list and are reused with their documents.
    if (m_views.isEmpty()) {
        for (int i = 0; i < kWindowCount; ++i) {
            auto *view = new SplitView(settings->mainWindow);
            view->setObjectName(QStringLiteral("split_%1").arg(i));
            view->installEventFilter(this);
            m_views.append(view);
        }
    }
    const int count = m_views.size();
    for (int i = 0; i < count; ++i) {
        // The first window gets the left side and the last the right, so two windows get left and
        // right; the bottom is for windows in between.
        const int position = i == 0 ? kMenuLeft : (i == count - 1 ? kMenuRight : kMenuBottom);
        m_views.at(i)->setMenuPosition(position);
    }

    const QRect area = screenArea();
    // An area of 1920 by 1080 gives two windows of 960 by 1080, the second starting 960 further
    // right.
    QSize size(area.width() / count, area.height());
    // From the corner of the area, so that the windows open on the main window's screen.
    QPoint corner = area.topLeft();
    const bool windowMode = settings->splitScreenViewMode == 1;
    if (windowMode && settings->mainWindow) {
        size.setHeight(settings->mainWindow->height());
        corner.setY(settings->mainWindow->y());
    }
    for (const QPointer<SplitView> &view : qAsConst(m_views)) {
        view->setGeometry(QRect(corner, size));
        if (windowMode) {
            // setGeometry places the area inside the frame while move places the frame itself, so
            // a window with a title bar has to be moved again.
            view->move(corner);
            view->move(view->pos().x() - kWindowedShift, view->pos().y());
        }
        corner.rx() += size.width();
    }
    for (const QPointer<SplitView> &view : qAsConst(m_views))
        view->showNormal();
}

QRect SplitScreenController::screenArea() const
{
    const Settings *settings = Settings::instance();
    return settings->startWindowed ? settings->currentScreenAvailableGeometry()
                                   : settings->currentScreenGeometry();
}

void SplitScreenController::closeAll()
{
    if (m_closing)
        return;
    // Every close() below comes back through eventFilter; the flag makes that nested call return
    // at once.
    m_closing = true;
    for (const QPointer<SplitView> &view : qAsConst(m_views)) {
        if (view)
            view->close();
    }
    m_closing = false;
}

bool SplitScreenController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        for (const QPointer<SplitView> &view : qAsConst(m_views)) {
            if (view == watched) {
                closeAll();
                // The event stops here but is still accepted, so Qt goes on to hide the window.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_splitscreencontroller.cpp"
