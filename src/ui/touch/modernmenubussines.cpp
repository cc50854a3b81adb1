/*
 * Builds the pen bar, keeps its marked button in step with the shared ToolSelection and moves the
 * bar off a given screen area. A tap runs mainItemClicked, which pushes that button's stored
 * parameters and tool into ToolSelection. Change signals coming back from there end in
 * followToolState, which marks the matching pen and takes over its new width. The two directions
 * share m_current and m_ignoreNextChange, and the maps m_tools and m_params, filled by addPen,
 * hold what each pen stands for.
 */
#include "modernmenubussines.h"

#include "core/settings.h"
#include "widgets/base/boardarea.h"

#include <QVBoxLayout>

namespace {
constexpr int kMargin = 5;
constexpr int kSpacing = 5;
constexpr int kButtonSide = 35;
const QString kIconFolder = QStringLiteral(":/icons/icons/modernMenu/BussinesToolbar/");
const QString kButtonTheme = QStringLiteral("QuickPenButton");
// The room the bar leaves around a drawing it steps away from.
constexpr int kClearance = 12;

struct QuickPen
{
    const char *icon;
    ToolSelection::Tools tool;
    QColor stroke;
    int penStyle;
};

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

const QColor kRed(255, 10, 10);

// The product is cut to whole pixels: a scale of 1.5 gives 52, not 52.5.
int buttonSide()
{
    return int(kButtonSide * Settings::instance()->uiScale);
}

void makeRound(CustomWidget *button, const QString &icon)
{
    const int side = buttonSide();
    button->setFixedSize(side, side);
    button->setIconPath(icon);
    button->setThemeObject(kButtonTheme);
    button->setBackgroundEllipse(true);
}
} // namespace

ModernMenuBussines::ModernMenuBussines(QWidget *parent)
    : CustomWidget(parent)
{
    // An explicit hide keeps Qt from showing this child together with its parent, so the bar
    // appears only when it is asked for.
    hide();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_layout->setSpacing(kSpacing);
    setThemeObject(QStringLiteral("QuickPen"));

    m_moveHandle = new CustomWidget(this);
    m_moveHandle->setObjectName(QStringLiteral("Move"));
    m_closeButton = new CustomWidget(this);
    m_closeButton->setObjectName(QStringLiteral("Close"));
    makeRound(m_moveHandle, kIconFolder + QStringLiteral("Move.png"));
    makeRound(m_closeButton, kIconFolder + QStringLiteral("Close.png"));
    m_layout->addWidget(m_moveHandle);

    // The order here is the order from top to bottom. Several entries share a tool and differ only
    // in colour, so followToolState needs the colour as well to tell them apart.
    const QList<QuickPen> pens
            = {{"BlackDoubleArrow.png", ToolSelection::T_LINE_SEGMENT, Qt::black, 0},
               {"RedDoubleArrow.png", ToolSelection::T_LINE_SEGMENT, kRed, 0},
               {"BlackArrow.png", ToolSelection::T_LINE_ARROW, Qt::black, 0},
               {"RedArrow.png", ToolSelection::T_LINE_ARROW, kRed, 0},
               {"BlackLine.png", ToolSelection::T_LINE_LINE, Qt::black, 0},
               {"BlueLine.png", ToolSelection::T_LINE_LINE, QColor(0, 51, 153), 0},
               {"RedLine.png", ToolSelection::T_LINE_LINE, kRed, 0},
               {"GreenLine.png", ToolSelection::T_LINE_LINE, QColor(153, 204, 0), 0},
               {"RedHighlighter.png", ToolSelection::T_PEN_HIGHTLIGHTER, withAlpha(kRed, 150), 0},
               {"YellowHighlighter.png", ToolSelection::T_PEN_HIGHTLIGHTER,
                withAlpha(QColor(255, 204, 0), 150), 0},
               {"BlackDashLine.png", ToolSelection::T_LINE_DOT, Qt::black, Qt::DotLine},
               {"RedDashLine.png", ToolSelection::T_LINE_DOT, kRed, Qt::DotLine}};
    for (const QuickPen &pen : pens) {
        auto *button = new CustomWidget(this);
        const QString icon = QLatin1String(pen.icon);
        // Drops the four characters of ".png", so "BlueLine.png" gives the name "BlueLine".
        button->setObjectName(icon.chopped(4));
        ToolSelection::ToolParams params;
        params.strokeColor = pen.stroke;
        params.penStyle = pen.penStyle;
        addPen(button, kIconFolder + icon, pen.tool, params);
    }

    m_layout->addWidget(m_closeButton);
    m_moveHandle->setMoveRequestMode(true, this);
    // At scale 1 the layout needs 45 by 565 pixels: fourteen buttons of 35, thirteen gaps of 5 and
    // two margins of 5 make the height.
    adjustSize();

    ToolSelection *tools = ToolSelection::instance();
    connect(tools, &ToolSelection::currentToolChanged, this, &ModernMenuBussines::toolChanged);
    connect(tools, &ToolSelection::currentParamsChanged, this, &ModernMenuBussines::paramsChanged);
    connect(m_closeButton, &CustomWidget::clicked, this, &CustomWidget::hideWidget);
}

// Registers a button in all three containers. mainItemClicked and followToolState look pens up
// there, so a button left out of one would not be set or marked properly. The parameters come by
// value, since the width is filled in here.
void ModernMenuBussines::addPen(CustomWidget *button, const QString &icon,
                                ToolSelection::Tools tool, ToolSelection::ToolParams params)
{
    makeRound(button, icon);
    m_layout->addWidget(button);
    connect(button, &CustomWidget::clicked, this, &ModernMenuBussines::mainItemClicked);

    // Lines and arrows take the plain pen's default width, the highlighters their own.
    const int key = ToolSelection::toolGroup(tool) == ToolSelection::T_PEN
                            ? int(tool)
                            : int(ToolSelection::T_PEN_PEN);
    params.width = Settings::instance()->penTools.value(key).pen.width();
    m_penButtons.append(button);
    m_tools.insert(button, tool);
    m_params.insert(button, params);
}

void ModernMenuBussines::setLocked(bool locked)
{
    // Only the pens are in this list, which is why the move handle and the close button stay
    // usable.
    for (CustomWidget *button : qAsConst(m_penButtons))
        button->setEnabled(!locked);
}

void ModernMenuBussines::keepClearOf(const QRect &globalArea)
{
    QWidget *host = parentWidget();
    if (!host || !isVisible() || !globalArea.isValid())
        return;
    // The area arrives in screen coordinates while geometry() is relative to the parent, so it is
    // mapped before the two are compared.
    const QRect area(host->mapFromGlobal(globalArea.topLeft()), globalArea.size());
    const QRect around = area.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    const QRect bar = geometry();
    if (!bar.intersects(around))
        return;
    const QRect room = BoardArea::of(host);
    const auto clampedTo = [](int value, int low, int high) {
        // A bar larger than the room makes high smaller than low, a range qBound must not be
        // given; the low edge is used then.
        return high < low ? low : qBound(low, value, high);
    };
    // QRect::right() is the last column inside, hence the + 1: a room of columns 0 to 999 and a
    // bar 45 wide allow x up to 955.
    const int x = clampedTo(bar.x(), room.left(), room.right() + 1 - bar.width());
    const int y = clampedTo(bar.y(), room.top(), room.bottom() + 1 - bar.height());
    // Beside the drawing on each of its four sides, as near to where the bar was as the
    // board allows.
    const QList<QPoint> places{{around.left() - bar.width(), y},
                               {around.right() + 1, y},
                               {x, around.top() - bar.height()},
                               {x, around.bottom() + 1}};
    bool found = false;
    QPoint best;
    for (const QPoint &place : places) {
        const QRect moved(place, bar.size());
        // Clamping covers only one coordinate of each place, so the other can still put the bar
        // outside the room. An area partly outside the room can also bring the clamped bar back
        // over it.
        if (!room.contains(moved) || moved.intersects(around))
            continue;
        // The distance is the sum of the horizontal and vertical shifts. On a tie the earlier
        // place in the list stays, as only a smaller distance replaces it.
        const int distance = (place - bar.topLeft()).manhattanLength();
        if (!found || distance < (best - bar.topLeft()).manhattanLength())
            best = place;
        found = true;
    }
    if (found)
        move(best);
}

void ModernMenuBussines::updateScale()
{
    const int side = buttonSide();
    // Direct children are the pens, the move handle and the close button. Margins and spacing keep
    // their unscaled size.
    for (CustomWidget *child : findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setFixedSize(side, side);
    adjustSize();
}

void ModernMenuBussines::mainItemClicked()
{
    if (m_current)
        m_current->setChecked(false);
    auto *button = qobject_cast<CustomWidget *>(sender());
    m_current = button;
    if (m_current)
        m_current->setChecked(true);
    // Must be set before the calls below, because directly connected slots run inside them.
    // followToolState would otherwise treat this tap as an outside change.
    m_ignoreNextChange = true;
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentParams(m_params.value(button), false);
    tools->setCurrentTool(m_tools.value(button, ToolSelection::T_NONE));
}

void ModernMenuBussines::toolChanged()
{
    followToolState();
}

void ModernMenuBussines::paramsChanged()
{
    followToolState();
}

void ModernMenuBussines::followToolState()
{
    // Whichever of the two signals comes first uses up the flag; the next one is followed
    // normally.
    if (m_ignoreNextChange) {
        m_ignoreNextChange = false;
        return;
    }
    if (m_current) {
        m_current->setChecked(false);
        m_current = nullptr;
    }
    const ToolSelection *tools = ToolSelection::instance();
    const ToolSelection::Tools tool = tools->currentTool();
    const ToolSelection::ToolParams current = tools->currentParams();
    // The loop runs on after a match, so every pen of the current tool gets the new width. With
    // the line tool at width 7, all four line pens take 7 but only the one with the current colour
    // is marked. The comparison includes alpha, so a highlighter matches only with its own
    // transparency.
    for (CustomWidget *button : qAsConst(m_penButtons)) {
        if (m_tools.value(button) != tool)
            continue;
        ToolSelection::ToolParams &params = m_params[button];
        // The quick pens follow width changes made elsewhere for their tool.
        params.width = current.width;
        if (!params.strokeColor.isValid() || params.strokeColor == current.strokeColor) {
            m_current = button;
            button->setChecked(true);
        }
    }
}

#include "moc_modernmenubussines.cpp"
