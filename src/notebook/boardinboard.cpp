#include "boardinboard.h"

#include "base/documentbudget.h"
#include "base/writejournal.h"
#include "boardinboardview.h"
#include "core/settings.h"
#include "model/bpage.h"
#include "notesmanager.h"
#include "records/pagebackground.h"
#include "widgets/dialogs/filepicker.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegion>
#include <QSaveFile>
#include <QVariantAnimation>

#include <cmath>

namespace {
const QString kPictures
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/BoardInBoard/");
const QString kNotesEnding = QStringLiteral(".notes");
const QString kNotesPattern = QStringLiteral(" (*.notes)");
const QString kStampFormat = QStringLiteral("yyMMdd-hhmmss");
const QString kNotesPicker = QStringLiteral("notes");
// Design heights: the tool bar, the handle, and the handle's part that shows at rest.
constexpr double kToolBarHeight = 52.0;
constexpr double kHandleHeight = 77.0;
constexpr double kHandleWidth = 62.0;
constexpr double kPanelWidthShare = 0.9;
constexpr double kPanelHeightShare = 0.8;
const QColor kHandleColor(255, 255, 255, 5);
} // namespace

BoardInBoard::BoardInBoard(QWidget *parent)
    : CustomWidget(parent)
{
    // The panel follows its window's size also in full screen: a window reaches its full
    // size only after its first show, and a notebook opened at start is laid out before that.
    if (parent) {
        parent->installEventFilter(this);
        m_watchedParent = parent;
    }

    m_toolBar = new BoardInBoardEdge(this);
    m_toolBar->setBackgroundImagePath(kPictures + QStringLiteral("boardEdge.png"));

    m_handle = new CustomWidget(this);
    m_handle->setBackgroundImagePath(kPictures + QStringLiteral("boardHolt.png"));
    m_handle->setBackgroundColor(kHandleColor);
    m_handle->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_animation = new QVariantAnimation(this);
    m_page = std::make_unique<BPage>(QString());
    m_view = new BoardInBoardView(m_page.get(), this);
    m_view->viewport()->setCursor(Qt::CrossCursor);
    m_view->setTransformationAnchor(QGraphicsView::NoAnchor);
    m_view->setResizeAnchor(QGraphicsView::NoAnchor);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A sheet without edges: strokes may go anywhere.
    m_view->setSceneRect(-2147483648.0, -2147483648.0, 4294967295.0, 4294967295.0);
    PageBackground background;
    background.pixmapPath = kPictures + QStringLiteral("boardBg.png");
    background.setPixmap(QPixmap(background.pixmapPath));
    background.fillMode = PageBackground::STRETCHED_FORCED;
    m_view->setPageBackground(background);

    connect(m_animation, &QVariantAnimation::valueChanged, this, &BoardInBoard::animationUpdate);
    connect(m_animation, &QVariantAnimation::finished, this, &BoardInBoard::animationFinished);
    connect(m_toolBar, &BoardInBoardEdge::changedTool, this, &BoardInBoard::onChangedTool);
    connect(m_toolBar, &BoardInBoardEdge::hideBoardInBoard, this, &BoardInBoard::hideBoardInBoard);
    connect(m_toolBar, &BoardInBoardEdge::clearNotebook, this, &BoardInBoard::clearNotebook);
    connect(m_toolBar, &BoardInBoardEdge::saveImage, this, &BoardInBoard::saveImage);
    connect(m_toolBar, &BoardInBoardEdge::saveNotebook, this, &BoardInBoard::saveNotebook);
    connect(m_toolBar, &BoardInBoardEdge::loadNotebook, this, &BoardInBoard::loadNotebook);
    connect(m_toolBar, &CustomWidget::clicked, this, &BoardInBoard::mouseRelease);
    connect(m_handle, &CustomWidget::clicked, this, &BoardInBoard::mouseRelease);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &BoardInBoard::restartBoardInBoard);
    hide();
}

BoardInBoard::~BoardInBoard()
{
    // The objects go with the page; the view must not keep pointers to them meanwhile.
    m_view->clearContent();
    m_view->setScene(nullptr);
    m_page.reset();
}

double BoardInBoard::scale() const
{
    return Settings::instance()->uiScale;
}

int BoardInBoard::restingY() const
{
    // Collapsed, the whole tool bar stays in sight above the handle, as it was laid out.
    const double s = scale();
    return m_top + int((kToolBarHeight + kHandleHeight) * s - height());
}

int BoardInBoard::barsAtTheTop() const
{
    // A bar along the window's whole top edge (the classic bar, or the touch bar moved to the
    // top) stays in sight: the panel hangs below it.
    QWidget *parent = parentWidget();
    if (!parent)
        return 0;
    int top = 0;
    const QList<QWidget *> siblings
            = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *sibling : siblings) {
        if (sibling == this || sibling->isWindow() || !sibling->isVisible())
            continue;
        const QRect area = sibling->geometry();
        if (area.top() == 0 && area.width() >= parent->width()
            && area.height() < parent->height() / 4)
            top = qMax(top, area.bottom() + 1);
    }
    return top;
}

void BoardInBoard::layoutPanel()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    const double s = scale();
    const double parentWidth = parent->width();
    const double parentHeight = parent->height();
    const int w = int(kPanelWidthShare * parentWidth);
    const int h = int(kPanelHeightShare * parentHeight);
    // A sheet pulled down stays down when the window changes size or scale.
    const bool pulledDown = isVisible() && !m_animating && y() > restingY();
    const int oldY = y();
    m_top = barsAtTheTop();
    const int rest = m_top + int((kToolBarHeight + kHandleHeight) * s - h);
    setGeometry(int(0.05 * parentWidth), pulledDown ? qBound(rest, oldY, m_top) : rest, w, h);

    m_toolBar->setGeometry(0, int(h - kHandleHeight * s - kToolBarHeight * s), w,
                           int(kToolBarHeight * s));
    m_toolBar->applyScale(s);
    m_handle->setGeometry(int(0.5 * w - kHandleWidth / 2 * s), m_toolBar->geometry().bottom(),
                          int(std::lround(kHandleWidth * s)), int(std::lround(kHandleHeight * s)));
    m_view->setGeometry(0, 0, w, int(h - (kToolBarHeight + kHandleHeight) * s));
    m_view->update();

    updateShape();
}

void BoardInBoard::updateShape()
{
    // Beside the handle the board shows through, and so do the bars above the panel's top.
    const QRegion shape = QRegion(m_view->geometry()) + QRegion(m_toolBar->geometry())
                          + QRegion(m_handle->geometry());
    // Without a bar above, nothing is cut at the top: a mask cut where the collapsed panel
    // stood would keep hiding the sheet once it is pulled down.
    if (m_top > 0)
        setMask(shape.intersected(QRect(0, m_top - y(), width(), height())));
    else
        setMask(shape);
}

void BoardInBoard::moveEvent(QMoveEvent *event)
{
    CustomWidget::moveEvent(event);
    if (m_top > 0)
        updateShape();
}

bool BoardInBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        layoutPanel();
    return CustomWidget::eventFilter(watched, event);
}

// Showing and sliding.

void BoardInBoard::showBoardInBoard()
{
    m_closed = false;
    layoutPanel();
    showWidget(false, true);
    // It comes down open, ready to draw on: a sheet left up would let the strokes meant for
    // it fall on the page beneath.
    slideTo(m_top);
}

void BoardInBoard::hideBoardInBoard()
{
    m_hiding = true;
    m_closed = true;
    startAnimation();
}

void BoardInBoard::startAnimation()
{
    slideTo(restingY());
}

void BoardInBoard::slideTo(int endY)
{
    if (m_animating)
        return;
    m_animating = true;
    // Read before the values change: a stopped animation moves the panel to its new end
    // value as soon as that is set.
    const int startY = y();
    const int duration = m_hiding ? int(std::abs(0.5 * startY)) : height();
    m_animation->setStartValue(startY);
    m_animation->setEndValue(endY);
    m_animation->setDuration(duration);
    m_animation->start();
}

void BoardInBoard::animationUpdate(QVariant value)
{
    move(x(), value.toInt());
}

void BoardInBoard::animationFinished()
{
    m_animating = false;
    if (m_hiding) {
        m_hiding = false;
        close();
    }
}

void BoardInBoard::restartBoardInBoard()
{
    if (isVisible())
        layoutPanel();
}

void BoardInBoard::setParentWindow(QWidget *parent)
{
    if (m_watchedParent) {
        m_watchedParent->removeEventFilter(this);
        m_watchedParent = nullptr;
    }
    setParent(parent);
    if (parent) {
        parent->installEventFilter(this);
        m_watchedParent = parent;
    }
    if (Settings::instance()->desktopModeActive) {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    } else {
        setAttribute(Qt::WA_TranslucentBackground, false);
    }
    if (!m_closed) {
        layoutPanel();
        showWidget(false, true);
        slideTo(m_top);
    }
}

// Dragging.

void BoardInBoard::mousePressEvent(QMouseEvent *event)
{
    if (m_animating) {
        CustomWidget::mousePressEvent(event);
        return;
    }
    if (m_handle->geometry().contains(event->pos())
        || m_toolBar->geometry().contains(event->pos())) {
        m_dragging = true;
        m_dragAnchor = event->globalPos();
        event->accept();
        return;
    }
    event->ignore();
    QWidget::mousePressEvent(event);
}

void BoardInBoard::mouseMoveEvent(QMouseEvent *event)
{
    if (m_animating) {
        m_dragging = false;
        return;
    }
    if (!m_dragging) {
        CustomWidget::mouseMoveEvent(event);
        return;
    }
    const int newY = y() + (event->globalPos().y() - m_dragAnchor.y());
    if (newY <= m_top) {
        m_dragAnchor = event->globalPos();
        move(x(), newY);
    } else {
        move(x(), m_top);
    }
}

void BoardInBoard::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        CustomWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    slideBackIfAboveMiddle();
}

void BoardInBoard::mouseRelease()
{
    m_dragging = false;
    slideBackIfAboveMiddle();
}

void BoardInBoard::slideBackIfAboveMiddle()
{
    QWidget *parent = parentWidget();
    if (parent && y() + height() < parent->height() / 2.0)
        startAnimation();
}

// Tools and content.

void BoardInBoard::onChangedTool(BoardInBoardEdge::Tool tool)
{
    QWidget *surface = m_view->viewport();
    surface->unsetCursor();
    switch (tool) {
    case BoardInBoardEdge::Roam:
        surface->setCursor(Qt::OpenHandCursor);
        break;
    case BoardInBoardEdge::Text:
        surface->setCursor(Qt::IBeamCursor);
        break;
    case BoardInBoardEdge::Eraser: {
        const QPixmap rubber(kPictures + QStringLiteral("boardRubber.png"));
        if (!rubber.isNull())
            surface->setCursor(QCursor(rubber, rubber.width() / 2, rubber.height() / 2));
        break;
    }
    case BoardInBoardEdge::Pen:
        surface->setCursor(Qt::CrossCursor);
        break;
    default:
        surface->setCursor(Qt::ArrowCursor);
        break;
    }
    m_view->setTool(tool);
}

void BoardInBoard::clearNotebook()
{
    m_view->clearContent();
}

QString BoardInBoard::notesFileName(const QString &chosen)
{
    if (chosen.endsWith(kNotesEnding, Qt::CaseInsensitive))
        return chosen;
    return chosen + kNotesEnding;
}

void BoardInBoard::saveNotebook()
{
    const QString chosen
            = pickFileToSave(this, tr("Save as"), tr("Notes") + kNotesPattern, kNotesPicker,
                             QDateTime::currentDateTime().toString(kStampFormat));
    if (chosen.isEmpty())
        return;
    saveNotebookTo(notesFileName(chosen));
}

bool BoardInBoard::saveNotebookTo(const QString &fileName)
{
    const QByteArray data = m_view->toNotesData();
    // The previous file stays whole until the new one is completely on disk.
    QSaveFile file(fileName);
    const QString failed
            = tr("The notebook could not be saved: %1").arg(QFileInfo(fileName).fileName());
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Error, unable to open file for writting.";
        NotesManager::tellTeacher(failed);
        return false;
    }
    const SaveFileNote note(file);
    if (file.write(data) != data.size() || !file.commit()) {
        qDebug().noquote() << "Error, notes file not written:" << fileName << file.errorString();
        NotesManager::tellTeacher(failed);
        return false;
    }
    return true;
}

void BoardInBoard::loadNotebook()
{
    const QString chosen
            = pickFileToOpen(this, tr("Open"), tr("Notes") + kNotesPattern, kNotesPicker);
    if (!chosen.isEmpty())
        loadNotebookFrom(chosen);
}

bool BoardInBoard::loadNotebookFrom(const QString &fileName)
{
    QFile file(fileName);
    const QString unreadable
            = tr("The notes file could not be read: %1").arg(QFileInfo(fileName).fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Error, unable to open file for reading.";
        NotesManager::tellTeacher(unreadable);
        return false;
    }
    const QByteArray data = file.readAll();
    file.close();
    const auto budget = std::make_shared<DocumentBudget>(DocumentBudget::notesBounds());
    if (!m_view->loadNotesData(data, budget)) {
        NotesManager::tellTeacher(unreadable);
        return false;
    }
    if (budget->anythingLeftOut())
        NotesManager::tellTeacher(budget->leftOutMessage(QFileInfo(fileName).fileName()));
    return true;
}

void BoardInBoard::saveImage()
{
    // Offered as PNG, so the picker shows that type and the pictures of it already there.
    const QString chosen = pickFileToSave(
            this, tr("Save as"), Settings::saveImageFileFilter(), QStringLiteral("pictures"),
            QDateTime::currentDateTime().toString(kStampFormat) + QStringLiteral(".png"));
    if (!chosen.isEmpty())
        saveImageTo(chosen);
}

bool BoardInBoard::saveImageTo(const QString &fileName)
{
    const QPixmap picture = m_view->grab();
    // The ending names the format; a name without one is written as PNG rather than failing.
    QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    if (format.isEmpty())
        format = QByteArrayLiteral("png");
    QSaveFile file(fileName);
    const bool opened = file.open(QIODevice::WriteOnly);
    const SaveFileNote note(file);
    if (!opened || !picture.save(&file, format.constData()) || !file.commit()) {
        qDebug().noquote() << "Error, notebook picture not written:" << fileName
                           << file.errorString();
        NotesManager::tellTeacher(
                tr("The notebook could not be saved: %1").arg(QFileInfo(fileName).fileName()));
        return false;
    }
    return true;
}

#include "moc_boardinboard.cpp"
