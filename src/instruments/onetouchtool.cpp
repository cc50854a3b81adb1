/*
 * Lays twelve tool buttons in a circle around five centre buttons and runs the palette's opening,
 * closing and resizing. Opening goes through showWidget, the visibleChanged signal and the show
 * animation, whose end reveals the centre buttons; closing plays the hide animation and hides the
 * window at its end. The geometry derives from m_itemSize: updateSize has to follow a change of
 * it, and updateAnimations has to follow updateSize. A click sets the shared ToolSelection, and
 * changes made elsewhere return through toolChanged to move the check mark.
 */
#include "onetouchtool.h"

#include "core/settings.h"
#include "onetouchtoolresizer.h"
#include "widgets/base/desktopbackdrop.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QTransform>
#include <QtMath>

namespace {
const QString kPictures = QStringLiteral(":/icons/icons/OneTouchTools/");
constexpr int kSmallestStoredItemSize = 10;
constexpr int kDefaultItemSize = 60;
constexpr int kSmallestItem = 20;
constexpr int kLargestItem = 1024;
constexpr int kShowMsecs = 400;
constexpr int kHideMsecs = 200;
constexpr int kCentreGap = 10;
constexpr int kCloseGap = 15;
constexpr int kEraserWidth = 40;
// Light and nearly opaque: its dark pictures read over a dark page or a blackboard too.
const QColor kPaletteColor(245, 246, 248, 215);
// The middle, behind the page and close buttons, is solid: their pictures read over any page.
const QColor kMiddleColor(245, 246, 248);
const QColor kCheckedColor(26, 26, 26, 80);

// Guarded: the palette dies with the window that owns it, and a later window makes its own.
QPointer<OneTouchTool> g_instance;

// The width a button's tool draws with: its own entry of the pen table for pens, the pen's
// entry for every other tool.
int penTableWidth(ToolSelection::Tools tool)
{
    const QMap<int, PenToolSettings> &pens = Settings::instance()->penTools;
    const int key = ToolSelection::toolGroup(tool) == ToolSelection::T_PEN
                            ? int(tool)
                            : int(ToolSelection::T_PEN_PEN);
    return pens.value(key).pen.width();
}
} // namespace

// The parent counts only when a palette is made; while one exists, it is returned under the parent
// it has.
OneTouchTool *OneTouchTool::instance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new OneTouchTool(parent);
    return g_instance;
}

OneTouchTool::OneTouchTool(QWidget *parent)
    : CustomWidget(parent)
{
    Settings *settings = Settings::instance();
    m_itemSize = preferredItemSize();

    applyWindowFlags();
    setStyleSheet(QStringLiteral("background:transparent;"));
    setAttribute(Qt::WA_TranslucentBackground);
    setBackgroundColor(kPaletteColor);
    setBackgroundEllipse(true);
    setMovable(true, true, true, false);

    // Created first, so that the ring and then the tool buttons lie above them.
    m_closeButton = addCentreButton(QStringLiteral("Close.png"), QT_TR_NOOP("Close"));
    m_selectButton = addCentreButton(QStringLiteral("select.png"), QT_TR_NOOP("Select"));
    m_newPageButton = addCentreButton(QStringLiteral("NewPage.png"), QT_TR_NOOP("New page"));
    m_previousPageButton
            = addCentreButton(QStringLiteral("BackPage.png"), QT_TR_NOOP("Previous page"));
    m_nextPageButton = addCentreButton(QStringLiteral("NextPage.png"), QT_TR_NOOP("Next page"));
    connect(m_closeButton, &CustomWidget::clicked, this, &OneTouchTool::hideWidget);
    for (CustomWidget *button :
         {m_selectButton, m_newPageButton, m_previousPageButton, m_nextPageButton})
        connect(button, &CustomWidget::clicked, this, &OneTouchTool::onPageNavigation);

    m_resizer = new OneTouchToolResizer(this);
    m_resizer->setObjectName(QStringLiteral("resizer"));
    m_resizer->hide();
    connect(m_resizer, &CustomWidget::pressedAndMoved, this, &OneTouchTool::onResizeRequest);
    connect(m_resizer, &CustomWidget::pressed, this, &OneTouchTool::onResizerPressed);
    connect(m_resizer, &CustomWidget::released, this, &OneTouchTool::onResizerReleased);
    connect(m_resizer, &CustomWidget::moveFinished, this, &OneTouchTool::onResizeFinished);

    const int pen = penTableWidth(ToolSelection::T_PEN_PEN);
    const int highlighter = penTableWidth(ToolSelection::T_PEN_HIGHTLIGHTER);
    addToolItem(QStringLiteral("Triangle.png"), QT_TR_NOOP("Triangle"),
                ToolSelection::T_SHAPE_TRIANGLE, Qt::black, pen);
    addToolItem(QStringLiteral("Circle.png"), QT_TR_NOOP("Circle"), ToolSelection::T_SHAPE_CIRCLE,
                Qt::black, pen);
    addToolItem(QStringLiteral("Line.png"), QT_TR_NOOP("Line"), ToolSelection::T_LINE_LINE,
                Qt::black, pen);
    addToolItem(QStringLiteral("Square.png"), QT_TR_NOOP("Rectangle"),
                ToolSelection::T_SHAPE_RECTANGLE, Qt::black, pen);
    addToolItem(QStringLiteral("BlackPen.png"), QT_TR_NOOP("Black pen"), ToolSelection::T_PEN_PEN,
                Qt::black, pen);
    addToolItem(QStringLiteral("GreenPen.png"), QT_TR_NOOP("Green pen"), ToolSelection::T_PEN_PEN,
                QColor(153, 204, 0), pen);
    addToolItem(QStringLiteral("RedPen.png"), QT_TR_NOOP("Red pen"), ToolSelection::T_PEN_PEN,
                QColor(255, 10, 10), pen);
    addToolItem(QStringLiteral("BluePen.png"), QT_TR_NOOP("Blue pen"), ToolSelection::T_PEN_PEN,
                QColor(0, 51, 153), pen);
    addToolItem(QStringLiteral("YellowHighlighter.png"), QT_TR_NOOP("Yellow highlighter"),
                ToolSelection::T_PEN_HIGHTLIGHTER, QColor(255, 204, 0, 150), highlighter);
    addToolItem(QStringLiteral("RedHighlighter.png"), QT_TR_NOOP("Red highlighter"),
                ToolSelection::T_PEN_HIGHTLIGHTER, QColor(255, 10, 10, 150), highlighter);
    addToolItem(QStringLiteral("Eraser.png"), QT_TR_NOOP("Eraser"), ToolSelection::T_ERASER_LINE,
                Qt::black, kEraserWidth);
    addToolItem(QStringLiteral("Handwriting.png"), QT_TR_NOOP("Handwriting"),
                ToolSelection::T_TEXT_WORD, Qt::black, pen);

    retranslate();
    // Has to follow the last addToolItem, because the angle between the buttons comes from their
    // number.
    updateSize(true, true);
    updateAnimations();

    connect(this, &CustomWidget::visibleChanged, this, &OneTouchTool::widgetVisibleChanged);
    ToolSelection *tools = ToolSelection::instance();
    connect(tools, &ToolSelection::currentToolChanged, this, &OneTouchTool::toolChanged);
    connect(tools, &ToolSelection::currentParamsChanged, this, &OneTouchTool::paramsChanged);
    connect(settings, &Settings::scaleUpdateRequest, this, &OneTouchTool::updateScale);
}

OneTouchTool::~OneTouchTool()
{
    // The groups have no parent, so they are freed here; each takes its child animations with it.
    delete m_showAnimation;
    delete m_hideAnimation;
}

void OneTouchTool::applyWindowFlags()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::NoDropShadowWindowHint);
}

void OneTouchTool::reparent(QWidget *parent)
{
    // A new parent drops the window flags, so they are set on both sides of it.
    applyWindowFlags();
    // setParent also hides the widget, so a palette that was open has to be shown again.
    setParent(parent);
    applyWindowFlags();
}

CustomWidget *OneTouchTool::addCentreButton(const QString &picture, const char *name)
{
    auto *button = new CustomWidget(this);
    m_names.insert(button, name);
    button->setObjectName(picture.section(QLatin1Char('.'), 0, 0));
    button->setBackgroundImagePath(kPictures + picture);
    button->setBackgroundColors(Qt::transparent, kCheckedColor);
    button->setBackgroundEllipse(true);
    button->hide();
    return button;
}

// Tool and parameters are kept in maps keyed by the button, so one click slot serves the whole
// circle. m_items and m_itemPositions grow together: an index means the same button in both, and
// the order of the calls is the order around the circle.
void OneTouchTool::addToolItem(const QString &icon, const char *name, ToolSelection::Tools tool,
                               const QColor &colour, int width)
{
    auto *item = new CustomWidget(this);
    m_names.insert(item, name);
    item->setObjectName(icon.section(QLatin1Char('.'), 0, 0));
    item->setBackgroundEllipse(true);
    item->setBackgroundColors(Qt::transparent, kCheckedColor);
    item->setIconPath(kPictures + icon);
    ToolSelection::ToolParams params;
    params.width = width;
    params.strokeColor = colour;
    m_itemTools.insert(item, tool);
    m_itemParams.insert(item, params);
    connect(item, &CustomWidget::clicked, this, &OneTouchTool::toolWidgetClicked);
    m_items.append(item);
    m_itemPositions.append(QPoint(0, 0));
}

// A stored size under 10 counts as no choice, and the size then follows the interface scale: at a
// uiScale of 1.5 it is 90.
int OneTouchTool::preferredItemSize() const
{
    const Settings *settings = Settings::instance();
    return settings->oneTouchToolItemSize >= kSmallestStoredItemSize
                   ? settings->oneTouchToolItemSize
                   : int(settings->uiScale * kDefaultItemSize);
}

// Steps down one pixel at a time from the preferred size until the whole palette fits into least.
// The search ends at 20 even if that is still too large.
int OneTouchTool::itemSizeWithin(int least) const
{
    int side = preferredItemSize();
    while (side > kSmallestItem && outerSizeFor(side) > least)
        --side;
    return side;
}

// The button centres lie on the circle inscribed in a regular polygon with sides of 1.3 button
// sizes, which leaves gaps between neighbours. For 12 buttons of 60, halfGap is 39, the radius 39
// / tan(15°) = 145.5 and the result int((291.1 + 60) * 1.1) = 386. The added tenth leaves room at
// the rim for the resize ring.
int OneTouchTool::outerSizeFor(int side) const
{
    const int n = qMax(1, m_items.size());
    const double halfGap = (side * 0.3 + side) * 0.5;
    const double radius = halfGap / qTan(qDegreesToRadians((360 / n) * 0.5));
    return int((radius * 2 + side) * 1.1);
}

// storeOuterSize records the size that belongs to m_itemSize, the base of the ratio used in a
// drag. resizeWindow is false during a drag, when the window follows the pointer instead.
void OneTouchTool::updateSize(bool storeOuterSize, bool resizeWindow)
{
    const int n = m_items.size();
    if (n == 0)
        return;
    const int d = m_itemSize;
    const int step = 360 / n;
    // The same radius as in outerSizeFor; the two must change together, or the circle of buttons
    // no longer fits the window.
    const double halfGap = (d * 0.3 + d) * 0.5;
    const double radius = halfGap / qTan(qDegreesToRadians(step * 0.5));
    const int outer = outerSizeFor(d);
    if (storeOuterSize)
        m_outerSize = outer;
    if (resizeWindow)
        setFixedSize(outer, outer);

    // At a button size of 60 the close button is 37 and the others are 48. New page sits in the
    // middle, with select above, the page buttons at its sides and close below.
    const int close = int(d * 0.625);
    const int c = int(d * 0.8);
    m_closeSize = QSize(close, close);
    m_centreButtonSize = QSize(c, c);
    const int half = int(outer * 0.5);
    const QRect newPage(int(half - c * 0.5), int(half - c * 0.5), c, c);
    m_newPageButton->setGeometry(newPage);
    m_selectButton->setGeometry(newPage.left(), newPage.top() - c - kCentreGap, c, c);
    m_previousPageButton->setGeometry(newPage.left() - c - kCentreGap, newPage.top(), c, c);
    m_nextPageButton->setGeometry(newPage.right() + kCentreGap, newPage.top(), c, c);
    m_closeButton->setGeometry(int(half - close * 0.5), newPage.bottom() + kCloseGap, close, close);

    for (int i = 0; i < n; ++i) {
        // The rotation comes first, so the shift by radius runs along the turned axis. Index 0 is
        // turned by -90 degrees and lands at the right; with steps of 30 the circle runs clockwise
        // and index 3 is at the bottom.
        QTransform transform;
        transform.rotate(i * step - 90);
        transform.translate(0, radius);
        const QPoint topLeft(int(half - int(d * 0.5) + transform.dx()),
                             int(half - int(d * 0.5) + transform.dy()));
        m_itemPositions[i] = topLeft;
        m_items.at(i)->setGeometry(QRect(topLeft, QSize(d, d)));
    }
}

// The start and end rectangles are copied into the animations, so they have to be rebuilt after
// each change of the layout. Deleting a group that still runs also means that its finished signal
// never comes.
void OneTouchTool::updateAnimations()
{
    delete m_showAnimation;
    delete m_hideAnimation;
    m_showAnimation = new QParallelAnimationGroup;
    m_hideAnimation = new QParallelAnimationGroup;
    const int p = int(width() * 0.5);
    const QRect centre(p, p, 0, 0);
    for (int i = 0; i < m_items.size(); ++i) {
        const QRect place(m_itemPositions.at(i), QSize(m_itemSize, m_itemSize));
        auto *show = new QPropertyAnimation(m_items.at(i), "geometry");
        show->setDuration(kShowMsecs);
        show->setEasingCurve(QEasingCurve::OutBounce);
        show->setStartValue(centre);
        show->setEndValue(place);
        m_showAnimation->addAnimation(show);
        auto *hide = new QPropertyAnimation(m_items.at(i), "geometry");
        hide->setDuration(kHideMsecs);
        hide->setStartValue(place);
        hide->setEndValue(centre);
        m_hideAnimation->addAnimation(hide);
    }
    connect(m_showAnimation, &QAbstractAnimation::finished, this,
            &OneTouchTool::showItemAnimationFinished);
    connect(m_hideAnimation, &QAbstractAnimation::finished, this,
            &OneTouchTool::hideItemAnimationFinished);
}

bool OneTouchTool::isOpening() const
{
    return m_showAnimation && m_showAnimation->state() == QAbstractAnimation::Running;
}

bool OneTouchTool::isClosing() const
{
    return m_hideAnimation && m_hideAnimation->state() == QAbstractAnimation::Running;
}

void OneTouchTool::setCentreButtonsVisible(bool visible)
{
    for (CustomWidget *button :
         {m_closeButton, m_selectButton, m_newPageButton, m_previousPageButton, m_nextPageButton})
        button->setVisible(visible);
}

void OneTouchTool::setLocked(bool locked)
{
    m_locked = locked;
    // What does nothing while locked shows so; close still closes.
    for (CustomWidget *item : qAsConst(m_items))
        item->setEnabled(!locked);
    for (CustomWidget *button :
         {m_selectButton, m_newPageButton, m_previousPageButton, m_nextPageButton})
        button->setEnabled(!locked);
}

void OneTouchTool::showWidget(bool showLower)
{
    ensureOnScreen();
    // Where no compositing manager blends the disc, the square around it would be black: the
    // whole screen as it is now is kept, so that the palette shows its part wherever it moves.
    if (isHidden()) {
        // Taken only while the palette is hidden, or it would be in its own backdrop. Its centre
        // may lie on no screen; the primary one then serves.
        QScreen *screen = QGuiApplication::screenAt(geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        m_backdropArea = screen ? screen->geometry() : QRect();
        m_backdrop = DesktopBackdrop::take(m_backdropArea);
    }
    // They return when the show animation has finished, so they do not appear while the tool
    // buttons fly out.
    setCentreButtonsVisible(false);
    CustomWidget::showWidget(showLower, true);
}

int OneTouchTool::smallestOuterSize() const
{
    return outerSizeFor(kSmallestItem);
}

int OneTouchTool::preferredOuterSize() const
{
    return outerSizeFor(qMax(kSmallestItem, preferredItemSize()));
}

int OneTouchTool::outerSizeWithin(const QRect &room) const
{
    return outerSizeFor(itemSizeWithin(qMin(room.width(), room.height())));
}

// Size and place change only while the palette is hidden and room is valid; otherwise it is shown
// as it stands. The search starts from the preferred size each time, so a palette shrunk for a
// small room grows back in a larger one.
void OneTouchTool::showInside(const QRect &room)
{
    if (room.isValid() && isHidden()) {
        // The teacher's own size where it fits; smaller, not cut or over the bar, where not.
        const int side = itemSizeWithin(qMin(room.width(), room.height()));
        if (side != m_itemSize) {
            m_itemSize = side;
            updateSize(true, true);
            updateAnimations();
        }
        // Moved even where it stays, so that it is known to stand where it was put.
        QPoint place = pos();
        if (!room.contains(geometry())) {
            const QSize own = size();
            // Centres the palette and then holds it inside room; QRect::right() is left + width -
            // 1, hence the + 1. For a size of 386 in a room from 0 to 999 this gives 499 - 193 =
            // 306, between 0 and 614. For a room that is too small, qMax keeps the upper bound
            // from falling below the lower, and the palette starts at the room's left or top edge.
            place = QPoint(qBound(room.left(), room.center().x() - own.width() / 2,
                                  qMax(room.left(), room.right() + 1 - own.width())),
                           qBound(room.top(), room.center().y() - own.height() / 2,
                                  qMax(room.top(), room.bottom() + 1 - own.height())));
        }
        move(place);
    }
    showWidget(false);
}

// Only begins the closing; the window goes in hideItemAnimationFinished. A show animation stopped
// before its end emits no finished signal, so it cannot bring the centre buttons back.
void OneTouchTool::hideWidget()
{
    setCentreButtonsVisible(false);
    if (m_showAnimation)
        m_showAnimation->stop();
    if (m_hideAnimation)
        m_hideAnimation->start();
}

void OneTouchTool::widgetVisibleChanged(bool visible)
{
    watchBackdrop(visible && !m_backdrop.isNull());
    if (visible)
        m_resizer->show();
    if (!visible || !m_showAnimation)
        return;
    // A closing still in progress would hide the palette again at its end.
    if (m_hideAnimation)
        m_hideAnimation->stop();
    // A resize hides the buttons one by one, and a child hidden that way does not reappear with
    // its parent.
    for (CustomWidget *item : qAsConst(m_items))
        item->show();
    m_showAnimation->start();
}

void OneTouchTool::showItemAnimationFinished()
{
    setCentreButtonsVisible(true);
}

// The hide animation serves both closing and resizing; m_resizing tells which one has ended.
void OneTouchTool::hideItemAnimationFinished()
{
    if (m_resizing) {
        // The ring is held: the palette stays while the buttons are out of the way.
        for (CustomWidget *item : qAsConst(m_items))
            item->hide();
        return;
    }
    setCentreButtonsVisible(false);
    CustomWidget::hideWidget();
}

// The buttons are told apart by sender(), so this works only when reached through their clicked
// signal.
void OneTouchTool::onPageNavigation()
{
    if (m_locked)
        return;
    QObject *button = sender();
    ToolSelection *tools = ToolSelection::instance();
    if (button == m_newPageButton)
        emit addPageRequest();
    else if (button == m_previousPageButton)
        emit tools->requestPreviousPage();
    else if (button == m_nextPageButton)
        emit tools->requestNextPage();
    else if (button == m_selectButton)
        tools->setCurrentTool(ToolSelection::T_SELECTION);
}

void OneTouchTool::toolWidgetClicked()
{
    if (m_locked)
        return;
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    if (m_checkedItem)
        m_checkedItem->setChecked(false);
    m_checkedItem = item;
    item->setChecked(true);
    // The tool state's answer to this choice is no outside change to follow.
    m_ignoreNextToolChange = true;
    ToolSelection *tools = ToolSelection::instance();
    // The ignore flag has to be up before this call, because a directly connected toolChanged runs
    // inside it.
    tools->setCurrentTool(ToolSelection::Tools(m_itemTools.value(item, 0)));
    tools->setCurrentParams(m_itemParams.value(item), false);
}

// Follows a choice made elsewhere. The check mark is cleared first, so a tool or colour that no
// button has leaves none checked. For the selection tool or a width of 0 the stored parameters
// stay as they are.
void OneTouchTool::toolChanged()
{
    if (m_ignoreNextToolChange) {
        m_ignoreNextToolChange = false;
        return;
    }
    if (m_checkedItem)
        m_checkedItem->setChecked(false);
    m_checkedItem = nullptr;
    ToolSelection *tools = ToolSelection::instance();
    const int tool = tools->currentTool();
    if (tool == ToolSelection::T_SELECTION)
        return;
    const ToolSelection::ToolParams params = tools->currentParams();
    if (params.width == 0)
        return;
    // The buttons of the tool keep the width the teacher set last, and the colour's alpha.
    for (CustomWidget *item : qAsConst(m_items)) {
        if (m_itemTools.value(item) != tool)
            continue;
        ToolSelection::ToolParams &stored = m_itemParams[item];
        stored.width = params.width;
        if (params.strokeColor.isValid())
            stored.strokeColor.setAlpha(params.strokeColor.alpha());
    }
    // Relies on the alpha copied above: when the highlighter is set to alpha 100, the yellow
    // button, stored with 150, becomes 100 as well and still equals the current colour. If several
    // buttons match, the last one stays checked.
    for (CustomWidget *item : qAsConst(m_items)) {
        if (m_itemTools.value(item) != tool)
            continue;
        const QColor stored = m_itemParams.value(item).strokeColor;
        if (!stored.isValid() || stored == params.strokeColor) {
            if (m_checkedItem)
                m_checkedItem->setChecked(false);
            m_checkedItem = item;
            item->setChecked(true);
        }
    }
}

// Width or colour can change while the tool stays the same, and the buttons are then matched in
// the same way.
void OneTouchTool::paramsChanged()
{
    toolChanged();
}

void OneTouchTool::updateScale()
{
    const bool wasVisible = isVisible();
    // The base class's hiding is used, as this class's own would play an animation that
    // updateAnimations deletes.
    if (wasVisible)
        CustomWidget::hideWidget();
    updateSize(true, true);
    updateAnimations();
    if (wasVisible)
        showWidget(false);
}

// The centre is fixed in screen coordinates now, because the window moves and grows afterwards.
// The hide animation clears the tool buttons away, and m_resizing keeps its end from closing the
// palette.
void OneTouchTool::onResizerPressed()
{
    m_resizeCentre = mapToGlobal(rect().center());
    m_resizing = true;
    setCentreButtonsVisible(false);
    if (m_showAnimation)
        m_showAnimation->stop();
    m_hideAnimation->start();
}

void OneTouchTool::onResizeRequest()
{
    // Moves during the 200 ms hide animation are ignored, so m_resized stays false for a shorter
    // drag.
    if (isClosing())
        return;
    m_resized = true;
    const QPoint d = QCursor::pos() - m_resizeCentre;
    const double distance = qSqrt(double(d.x()) * d.x() + double(d.y()) * d.y());
    // The pointer holds the rim, so twice its distance from the centre is nearly the diameter. The
    // extra 3% of the width puts the edge just beyond the pointer, within the depth of the ring.
    // At a width of 386 and a distance of 250 this is int(500 + 11.58) = 511.
    const int newSize = int(int(distance * 2) + width() * 0.03);
    // Scales by the ratio to the size recorded for the current buttons: 60 * 511 / 386 gives 79 in
    // whole numbers. The test guards the division against 0.
    const int newItem = m_outerSize > 0 ? m_itemSize * newSize / m_outerSize : m_itemSize;
    if (newItem < kSmallestItem || newItem > kLargestItem)
        return;
    setFixedSize(newSize, newSize);
    // setFixedSize grows the window from its top left corner, so it is moved to keep the centre of
    // the press.
    move(int(m_resizeCentre.x() - newSize * 0.5), int(m_resizeCentre.y() - newSize * 0.5));
    if (newItem == m_itemSize) {
        updateSize(false, false);
        return;
    }
    m_itemSize = newItem;
    // From here on preferredItemSize starts from the dragged size.
    Settings::instance()->oneTouchToolItemSize = newItem;
    updateSize(true, false);
}

// A press without a resize has hidden the tool buttons too, and this brings them back. After a
// resize, the resizer's moveFinished signal leads to onResizeFinished.
void OneTouchTool::onResizerReleased()
{
    m_resizing = false;
    if (!m_resized)
        onResizeFinished();
}

void OneTouchTool::onResizeFinished()
{
    // The drag left the window at the pointer's size; this sets it to the exact size for the
    // buttons.
    updateSize(true, true);
    // After a short press this also deletes a hide animation that still runs. Its end would close
    // the palette, as m_resizing is already false.
    updateAnimations();
    for (CustomWidget *item : qAsConst(m_items))
        item->show();
    setCentreButtonsVisible(true);
    m_showAnimation->start();
    m_resized = false;
}

void OneTouchTool::focusInEvent(QFocusEvent *event)
{
    CustomWidget::focusInEvent(event);
    m_resizer->show();
}

// m_names keeps the untranslated texts marked with QT_TR_NOOP, so they can be looked up again in a
// new language.
void OneTouchTool::retranslate()
{
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        it.key()->setToolTip(tr(it.value()));
}

void OneTouchTool::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void OneTouchTool::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        hideWidget();
        return;
    }
    CustomWidget::keyPressEvent(event);
}

void OneTouchTool::focusOutEvent(QFocusEvent *event)
{
    // The ring stays: a stroke on the board takes the focus, and the palette must still be
    // resizable without being opened anew.
    CustomWidget::focusOutEvent(event);
}

void OneTouchTool::resizeEvent(QResizeEvent *event)
{
    const int w = event->size().width();
    // Sizes no palette has come from a window system in a hurry; they are not followed.
    if (w < 10 || w > 4096)
        return;
    CustomWidget::resizeEvent(event);
    const int h = event->size().height();
    m_resizer->setGeometry(0, 0, w, h);
    // The ring lies between the full ellipse and an inner one of 95%: at a width of 386 the inner
    // one starts at 9 and is 366 across. The mask limits the mouse as well, so clicks inside it
    // reach the centre buttons, which lie beneath the resizer.
    const QRegion ring = QRegion(0, 0, w, h, QRegion::Ellipse)
                                 .subtracted(QRegion(int(w * 0.025), int(h * 0.025), int(w * 0.95),
                                                     int(h * 0.95), QRegion::Ellipse));
    m_resizer->setMask(ring);
}

void OneTouchTool::paintEvent(QPaintEvent *event)
{
    if (!m_backdrop.isNull()) {
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        QPainter painter(this);
        // The kept picture begins at its screen's corner, so the global position is made relative
        // to that: for a palette at x = 2020 on a screen that starts at 1920, the part begins at
        // 100.
        painter.drawPixmap(QPoint(0, 0), m_backdrop,
                           QRect(topLeft - m_backdropArea.topLeft(), size()));
        // What the board's window shows now, not as it was when the palette opened: panels
        // and handles that moved since must not stay painted where they were.
        if (QWidget *under = backdropWindow()) {
            const QRect shared
                    = QRect(topLeft, size())
                              .intersected(QRect(under->mapToGlobal(QPoint(0, 0)), under->size()));
            if (!shared.isEmpty()) {
                // Drawn apart first: the window's own painting must not share this painter.
                QPixmap live(shared.size());
                live.fill(Qt::white);
                // render() sends paint events to the window's widgets. Without the flag
                // eventFilter would answer them with update(), and the palette would repaint
                // without end.
                m_drawingBackdrop = true;
                under->render(
                        &live, QPoint(),
                        QRegion(QRect(under->mapFromGlobal(shared.topLeft()), shared.size())));
                m_drawingBackdrop = false;
                painter.drawPixmap(shared.topLeft() - topLeft, live);
            }
        }
    }
    // The painter above ended with its block; a widget cannot have two active painters, and
    // paintMiddle opens its own. The base class paints last, over the solid middle.
    paintMiddle();
    CustomWidget::paintEvent(event);
}

// The radius is the distance to the farthest button corner plus 5. With tool buttons of 60 that
// corner is 24 across and 82 up from the centre, so the disc reaches about 90, short of the tool
// buttons, which begin at about 115.
void OneTouchTool::paintMiddle()
{
    const QPointF centre = QRectF(rect()).center();
    double reach = 0.0;
    for (const CustomWidget *button :
         {m_newPageButton, m_selectButton, m_previousPageButton, m_nextPageButton, m_closeButton}) {
        const QRectF area(button->geometry());
        for (const QPointF &corner :
             {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
            reach = qMax(reach, QLineF(centre, corner).length());
    }
    if (reach <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMiddleColor);
    painter.drawEllipse(centre, reach + kCentreGap / 2.0, reach + kCentreGap / 2.0);
}

// Null without a parent or while its window is hidden; paintEvent then shows the kept picture
// alone.
QWidget *OneTouchTool::backdropWindow() const
{
    QWidget *owner = parentWidget();
    QWidget *under = owner ? owner->window() : nullptr;
    return under && under->isVisible() ? under : nullptr;
}

// The filter sits on the application and sees the events of all its widgets, so it is installed
// only while the palette is visible with a backdrop. The flag keeps installing and removing in
// pairs.
void OneTouchTool::watchBackdrop(bool watch)
{
    if (watch == m_watchingBackdrop)
        return;
    m_watchingBackdrop = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// Areas are compared in screen coordinates, since the palette and the repainted widget belong to
// different windows. update() only schedules a repaint, and the event still goes on to the base
// class.
bool OneTouchTool::eventFilter(QObject *watched, QEvent *event)
{
    // A part of the board's window painted again beneath the palette is painted again in it.
    if (event->type() == QEvent::Paint && !m_drawingBackdrop && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        QWidget *under = backdropWindow();
        if (under && widget->window() == under) {
            const QRect area = static_cast<QPaintEvent *>(event)->rect();
            const QRect painted(widget->mapToGlobal(area.topLeft()), area.size());
            if (painted.intersects(QRect(mapToGlobal(QPoint(0, 0)), size())))
                update();
        }
    }
    return CustomWidget::eventFilter(watched, event);
}

void OneTouchTool::moveEvent(QMoveEvent *event)
{
    CustomWidget::moveEvent(event);
    // A moved palette shows another part of the kept screen.
    if (!m_backdrop.isNull())
        update();
}

#include "moc_onetouchtool.cpp"
