/*
 * Runs a frameless palette of sixteen buttons that picks drawing tools and asks for page changes.
 * A click reaches toolButtonClicked, which either emits a page request or builds a set of
 * parameters and hands them, with the tool, to the shared ToolSelection. Changes made elsewhere
 * come back through toolChanged and paramsChanged, which remember widths and colours for later
 * clicks; m_ownToolChange tells the palette's own changes from those. In classic mode the widths
 * and colours come from one shared set of last used values, otherwise from maps kept per kind of
 * tool. The one instance is made on first request and passed to the registry and to a handler that
 * may be set before or after.
 */
#include "floatingmenu.h"

#include "core/settings.h"
#include "widgets/base/floatingpaletteregistry.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kHeaderHeight = 40;
constexpr int kButtonSide = 50;
constexpr int kEraserWidth = 40;
// Prefix put before the bare file names in buildForm's table.
const QString kFloatingIcons = QStringLiteral(":/icons/icons/floatingMenu/");
const QColor kPaletteGround(240, 240, 240);

// These object names are also the buttons' identities: buildForm assigns them, toolButtonClicked
// branches on them and toolChanged looks buttons up by them, so two buttons must not share one.
const QString kPenRed = QStringLiteral("buttonPenRed");
const QString kPenBlue = QStringLiteral("buttonPenBlue");
const QString kPenGreen = QStringLiteral("buttonPenGreen");
const QString kPenBlack = QStringLiteral("buttonPenBlack");
const QString kRectangle = QStringLiteral("buttonRectangle");
const QString kLine = QStringLiteral("buttonLine");
const QString kEllipse = QStringLiteral("buttonEllipse");
const QString kTriangle = QStringLiteral("buttonTriangle");
const QString kHighlighterGreen = QStringLiteral("buttonHighlighterGreen");
const QString kHighlighterRed = QStringLiteral("buttonHighlighterRed");
const QString kHighlighterYellow = QStringLiteral("buttonHighlighterYellow");
const QString kEraser = QStringLiteral("buttonEraser");
const QString kHandWriting = QStringLiteral("buttonHandWriting");
const QString kPrevPage = QStringLiteral("buttonPrevPage");
const QString kNextPage = QStringLiteral("buttonNextPage");
const QString kAddPage = QStringLiteral("buttonAddPage");

QColor halfTransparent(Qt::GlobalColor color)
{
    QColor result(color);
    result.setAlphaF(0.5);
    return result;
}

// Returns a new item on each call because the layout it is added to takes ownership, so one item
// cannot serve in several places. The vertical policy is Expanding, so these items share the spare
// height between the rows.
QSpacerItem *spacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

int penToolWidth(int tool)
{
    return Settings::instance()->penTools.value(tool).pen.width();
}

bool isClassicMode()
{
    return Settings::instance()->classicMode;
}
} // namespace

namespace {
// Held in a function-local static, so it is built on first use and does not depend on the order in
// which other files' globals are initialised. It starts empty, which callers test as false.
std::function<void(FloatingMenu *)> &madeHandler()
{
    static std::function<void(FloatingMenu *)> handler;
    return handler;
}

// Kept for the program's lifetime; a guarded pointer makes a new one should it be gone.
QPointer<FloatingMenu> &palettePointer()
{
    static QPointer<FloatingMenu> palette;
    return palette;
}
} // namespace

// The pointer is assigned before the registry and the handler are called, so a handler that itself
// calls instance() gets this palette back and does not build a second one.
FloatingMenu *FloatingMenu::instance()
{
    QPointer<FloatingMenu> &palette = palettePointer();
    if (!palette) {
        palette = new FloatingMenu(nullptr);
        FloatingPaletteRegistry::setPalette(palette);
        if (madeHandler())
            madeHandler()(palette);
    }
    return palette;
}

void FloatingMenu::setMadeHandler(const std::function<void(FloatingMenu *)> &handler)
{
    // Replaces the former handler; an empty one clears it, and palettes made later are then
    // announced to nobody.
    madeHandler() = handler;
    // A palette made before the handler came is handed over at once.
    if (handler && palettePointer())
        handler(palettePointer());
}

void FloatingMenu::retranslate()
{
    m_header->setTitle(tr("One Touch Common Items"));
}

// The base class handles the event first, then the title is set again in the new language.
// retranslate needs m_header, which buildForm has created by the time the constructor ends.
void FloatingMenu::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

FloatingMenu::FloatingMenu(QWidget *parent)
    : CustomWidget(parent)
{
    // Must come first: retranslate, the header's connection and setScale below all use the header
    // or the buttons made here.
    buildForm();
    // Its pictures are dark: the palette paints a light ground of its own rather than take
    // whatever the window system leaves behind a frameless tool window.
    setBackgroundColor(kPaletteGround);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::NoDropShadowWindowHint);
    setMovable(true, true, true, false);
    retranslate();
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);

    // Lines and shapes have no default width of their own here and start with the pen's width and
    // colour. The keys T_LINE and T_SHAPE stand for groups, so rectangle, ellipse and triangle
    // share one remembered width, stroke and fill.
    const int penWidth = penToolWidth(ToolSelection::T_PEN_PEN);
    m_toolWidths.insert(ToolSelection::T_PEN_PEN, penWidth);
    m_toolWidths.insert(ToolSelection::T_PEN_HIGHTLIGHTER,
                        penToolWidth(ToolSelection::T_PEN_HIGHTLIGHTER));
    m_toolWidths.insert(ToolSelection::T_LINE, penWidth);
    m_toolWidths.insert(ToolSelection::T_SHAPE, penWidth);
    const QColor penColor
            = Settings::instance()->penTools.value(ToolSelection::T_PEN_PEN).pen.color();
    m_toolStrokeColors.insert(ToolSelection::T_LINE, penColor);
    m_toolStrokeColors.insert(ToolSelection::T_SHAPE, penColor);
    m_toolFillColors.insert(ToolSelection::T_SHAPE, Settings::instance()->fillColor);

    // The values used in classic mode, kept apart from the maps above. The last stroke colour is
    // not filled in here; classicStroke in toolButtonClicked covers the time before there is one.
    m_penWidth = penWidth;
    m_highlighterWidth = penToolWidth(ToolSelection::T_PEN_HIGHTLIGHTER);
    m_ownToolChange = false;

    // Replaces the provisional size set in buildForm, and needs the buttons to be in m_buttons
    // already.
    setScale(Settings::instance()->uiScale);

    // Connected after the maps and widths are filled, so that a notification updates complete
    // values and is not overwritten by the initial ones.
    ToolSelection *tools = ToolSelection::instance();
    connect(tools, &ToolSelection::currentToolChanged, this, &FloatingMenu::toolChanged);
    connect(tools, &ToolSelection::currentParamsChanged, this, &FloatingMenu::paramsChanged);
    Settings *settings = Settings::instance();
    connect(settings, &Settings::defaulColorsChanged, this, &FloatingMenu::onDefaulColorsChanged);
    connect(settings, qOverload<ToolSelection::Tools>(&Settings::defaultPenSizeChanged), this,
            &FloatingMenu::onDefaultPenSizeChanged);
}

void FloatingMenu::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FloatingMenu"));
    resize(300, 293);
    setWindowTitle(QCoreApplication::translate("FloatingMenu", "Form"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinimumHeight(kHeaderHeight);
    m_header->setMaximumSize(QWIDGETSIZE_MAX, kHeaderHeight);
    verticalLayout->addWidget(m_header);

    // One entry per row: the layout's object name, then pairs of button name and picture file. An
    // empty file name selects the eraser's picture in the loop below. A new button also needs a
    // branch in toolButtonClicked, or its click would select T_NONE.
    const QList<QPair<QString, QList<QPair<QString, QString>>>> rows
            = {{QStringLiteral("horizontalLayout"),
                {{kPenRed, QStringLiteral("colourRed.png")},
                 {kPenBlue, QStringLiteral("colourBlue.png")},
                 {kPenGreen, QStringLiteral("colourGreen.png")},
                 {kPenBlack, QStringLiteral("colourBlack.png")}}},
               {QStringLiteral("horizontalLayout_2"),
                {{kRectangle, QStringLiteral("rectangleShape.png")},
                 {kLine, QStringLiteral("lineShape.png")},
                 {kEllipse, QStringLiteral("ellipseShape.png")},
                 {kTriangle, QStringLiteral("triangleShape.png")}}},
               {QStringLiteral("horizontalLayout_4"),
                {{kHighlighterGreen, QStringLiteral("hightlighterGreen.png")},
                 {kHighlighterRed, QStringLiteral("hightlighterRed.png")},
                 {kHighlighterYellow, QStringLiteral("hightlighterYellow.png")},
                 {kEraser, QString()}}},
               {QStringLiteral("horizontalLayout_3"),
                {{kHandWriting, QStringLiteral("handwriting.png")},
                 {kPrevPage, QStringLiteral("previousePage.png")},
                 {kNextPage, QStringLiteral("nextPage.png")},
                 {kAddPage, QStringLiteral("addPage.png")}}}};
    for (const auto &row : rows) {
        verticalLayout->addItem(spacer());
        auto *layout = new QHBoxLayout;
        layout->setObjectName(row.first);
        for (const auto &entry : row.second) {
            // The eraser shares its picture with the classic bar's eraser row.
            const QString icon
                    = entry.second.isEmpty()
                              ? QStringLiteral(":/icons/icons/classicMenu/eraserMiddleOneTouch.png")
                              : kFloatingIcons + entry.second;
            layout->addWidget(addButton(entry.first, icon));
        }
        verticalLayout->addLayout(layout);
    }
    verticalLayout->addItem(spacer());
}

// Registers the button in m_buttons as well as returning it; button(), toolButtons() and
// setScale() work from that list. The palette is the parent and so owns the button.
CustomWidget *FloatingMenu::addButton(const QString &name, const QString &icon)
{
    auto *button = new CustomWidget(this);
    button->setObjectName(name);
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setIconPath(icon);
    connect(button, &CustomWidget::clicked, this, &FloatingMenu::toolButtonClicked);
    m_buttons.append(button);
    return button;
}

// Gives the first button with that name, or null when none has it.
CustomWidget *FloatingMenu::button(const QString &name) const
{
    for (CustomWidget *candidate : m_buttons) {
        if (candidate->objectName() == name)
            return candidate;
    }
    return nullptr;
}

// Leaves out the three page buttons, so 13 of the 16 remain.
QList<CustomWidget *> FloatingMenu::toolButtons() const
{
    QList<CustomWidget *> tools;
    for (CustomWidget *candidate : m_buttons) {
        const QString name = candidate->objectName();
        if (name != kPrevPage && name != kNextPage && name != kAddPage)
            tools.append(candidate);
    }
    return tools;
}

// The button side is truncated to whole pixels first and the window is derived from it, so the two
// stay in proportion. At scale 1.25 the side is int(62.5) = 62, the window 6 * 62 = 372 square and
// the header 50 high. Four buttons take four sides of the width, leaving two for the gaps.
void FloatingMenu::setScale(double scale)
{
    m_header->setFixedHeight(int(kHeaderHeight * scale));
    const int side = int(kButtonSide * scale);
    for (CustomWidget *candidate : qAsConst(m_buttons))
        candidate->setFixedSize(side, side);
    setFixedSize(6 * side, 6 * side);
}

// Blocking a button's signals stops its clicked signal from reaching toolButtonClicked, while the
// page buttons keep working. The palette still follows tool changes made elsewhere, since those
// come from ToolSelection and not from the buttons.
void FloatingMenu::setUiLocked(bool isLocked)
{
    m_uiLocked = isLocked;
    for (CustomWidget *tool : toolButtons())
        tool->blockSignals(isLocked);
}

void FloatingMenu::toolButtonClicked()
{
    // The button is identified through sender(), so this has to run as a slot; called directly, it
    // finds no sender and does nothing.
    auto *clicked = qobject_cast<CustomWidget *>(sender());
    if (!clicked)
        return;
    const QString name = clicked->objectName();
    if (name == kPrevPage) {
        emit prevPageRequest();
        return;
    }
    if (name == kNextPage) {
        emit nextPageRequest();
        return;
    }
    if (name == kAddPage) {
        emit addPageRequest();
        return;
    }
    // A second click on the button already in effect is ignored. toolChanged resets m_lastButton
    // when the tool changes elsewhere, so the same button can then be used again. Page buttons
    // return above this check, so repeated clicks keep turning pages.
    if (clicked == m_lastButton)
        return;
    m_lastButton = clicked;
    // Set before ToolSelection is touched, so that paramsChanged and toolChanged do not take this
    // click's values for a choice made elsewhere.
    m_ownToolChange = true;

    const bool classic = isClassicMode();
    ToolSelection::ToolParams params;
    ToolSelection::Tools tool = ToolSelection::T_NONE;
    bool setParams = true;
    // The buttons fix the colour; the width alone depends on the mode. The captures are by
    // reference, so these helpers fill params and tool directly.
    auto pen = [&](Qt::GlobalColor color) {
        params.width = classic ? m_penWidth : m_toolWidths.value(ToolSelection::T_PEN_PEN);
        params.strokeColor = color;
        tool = ToolSelection::T_PEN_PEN;
    };
    auto highlighter = [&](Qt::GlobalColor color) {
        params.width = classic ? m_highlighterWidth
                               : m_toolWidths.value(ToolSelection::T_PEN_HIGHTLIGHTER);
        // Highlighter colours get an alpha of 0.5 so that what lies beneath shows through.
        params.strokeColor = halfTransparent(color);
        tool = ToolSelection::T_PEN_HIGHTLIGHTER;
    };
    // Before the classic interface has chosen a colour, its lines and shapes draw in the
    // pen's default colour rather than in no colour at all.
    auto classicStroke = [&](int key) {
        return m_lastStrokeColor.isValid() ? m_lastStrokeColor : m_toolStrokeColors.value(key);
    };
    auto shape = [&](ToolSelection::Tools shapeTool) {
        params.width = classic ? m_penWidth : m_toolWidths.value(ToolSelection::T_SHAPE);
        params.strokeColor = classic ? classicStroke(ToolSelection::T_SHAPE)
                                     : m_toolStrokeColors.value(ToolSelection::T_SHAPE);
        params.fillColor
                = classic ? m_lastFillColor : m_toolFillColors.value(ToolSelection::T_SHAPE);
        tool = shapeTool;
    };

    if (name == kPenRed) {
        pen(Qt::red);
    } else if (name == kPenBlue) {
        pen(Qt::blue);
    } else if (name == kPenGreen) {
        pen(Qt::green);
    } else if (name == kPenBlack) {
        pen(Qt::black);
    } else if (name == kRectangle) {
        shape(ToolSelection::T_SHAPE_RECTANGLE);
    } else if (name == kEllipse) {
        shape(ToolSelection::T_SHAPE_ELLIPSE);
    } else if (name == kTriangle) {
        shape(ToolSelection::T_SHAPE_TRIANGLE);
    } else if (name == kLine) {
        params.width = classic ? m_penWidth : m_toolWidths.value(ToolSelection::T_LINE);
        params.strokeColor = classic ? classicStroke(ToolSelection::T_LINE)
                                     : m_toolStrokeColors.value(ToolSelection::T_LINE);
        tool = ToolSelection::T_LINE_LINE;
    } else if (name == kHighlighterGreen) {
        highlighter(Qt::green);
    } else if (name == kHighlighterRed) {
        highlighter(Qt::red);
    } else if (name == kHighlighterYellow) {
        highlighter(Qt::yellow);
    } else if (name == kEraser) {
        // The eraser has a fixed width in both modes and leaves the remembered pen widths alone.
        params.width = kEraserWidth;
        tool = ToolSelection::T_ERASER_LINE;
    } else if (name == kHandWriting) {
        // Handwriting leaves the current parameters as they are, since it has no width or colour
        // of its own to set.
        setParams = false;
        tool = ToolSelection::T_TEXT_WORD;
    }

    ToolSelection *tools = ToolSelection::instance();
    // The parameters go in before the tool: toolChanged clears m_ownToolChange, so with the order
    // reversed a parameter notification would no longer be recognised as the palette's own. In
    // classic mode an eraser click could then store 40 as the pen and highlighter width.
    if (setParams)
        tools->setCurrentParams(params, false);
    tools->setCurrentTool(tool);
    emit toolSelected();
}

void FloatingMenu::toolChanged()
{
    // The notification answers the palette's own click: m_lastButton is already right and the
    // remembered values stay as they are. Clearing the flag lets the next change from elsewhere be
    // followed.
    if (m_ownToolChange) {
        m_ownToolChange = false;
        return;
    }
    // Starts from no button, so a tool or pen colour without a match here leaves all the buttons
    // free to act on the next click.
    m_lastButton = nullptr;
    const ToolSelection *tools = ToolSelection::instance();
    const ToolSelection::ToolParams params = tools->currentParams();
    switch (tools->currentTool()) {
    case ToolSelection::T_PEN_PEN: {
        m_toolWidths[ToolSelection::T_PEN_PEN] = params.width;
        const QList<QPair<QColor, QString>> pens = {{QColor(Qt::black), kPenBlack},
                                                    {QColor(Qt::red), kPenRed},
                                                    {QColor(Qt::green), kPenGreen},
                                                    {QColor(Qt::blue), kPenBlue}};
        // The width is remembered whatever the colour, but a button is marked only on an exact
        // match. An orange pen of width 7 stores 7 and marks none.
        for (const auto &pen : pens) {
            if (pen.first == params.strokeColor)
                m_lastButton = button(pen.second);
        }
        break;
    }
    case ToolSelection::T_PEN_HIGHTLIGHTER: {
        m_toolWidths[ToolSelection::T_PEN_HIGHTLIGHTER] = params.width;
        const QList<QPair<QColor, QString>> highlighters
                = {{QColor(Qt::green), kHighlighterGreen},
                   {QColor(Qt::yellow), kHighlighterYellow},
                   {QColor(Qt::red), kHighlighterRed}};
        for (const auto &highlighter : highlighters) {
            if (highlighter.first == params.strokeColor)
                m_lastButton = button(highlighter.second);
        }
        break;
    }
    case ToolSelection::T_ERASER_LINE:
        m_lastButton = button(kEraser);
        break;
    case ToolSelection::T_LINE_LINE:
        // Stored under the group key T_LINE, not under the tool T_LINE_LINE, because
        // toolButtonClicked reads it back by that key.
        m_toolWidths[ToolSelection::T_LINE] = params.width;
        m_toolStrokeColors[ToolSelection::T_LINE] = params.strokeColor;
        m_lastButton = button(kLine);
        break;
    case ToolSelection::T_TEXT_WORD:
        m_lastButton = button(kHandWriting);
        break;
    case ToolSelection::T_SHAPE_ELLIPSE:
    case ToolSelection::T_SHAPE_RECTANGLE:
    case ToolSelection::T_SHAPE_TRIANGLE: {
        // All three shapes write to the same entry, so a width of 6 chosen for an ellipse is also
        // used by the next rectangle or triangle button outside classic mode.
        m_toolWidths[ToolSelection::T_SHAPE] = params.width;
        m_toolStrokeColors[ToolSelection::T_SHAPE] = params.strokeColor;
        m_toolFillColors[ToolSelection::T_SHAPE] = params.fillColor;
        const ToolSelection::Tools tool = tools->currentTool();
        m_lastButton = button(
                tool == ToolSelection::T_SHAPE_ELLIPSE
                        ? kEllipse
                        : (tool == ToolSelection::T_SHAPE_RECTANGLE ? kRectangle : kTriangle));
        break;
    }
    default:
        break;
    }
}

// Follows the classic interface, where pen, highlighter, lines and shapes share their settings:
// choosing width 12 there sets both widths to 12, and the stroke and fill serve the next line or
// shape. Outside classic mode the per-tool maps are used, and toolChanged keeps those.
void FloatingMenu::paramsChanged()
{
    if (m_ownToolChange || !isClassicMode())
        return;
    const ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
    m_penWidth = params.width;
    m_highlighterWidth = params.width;
    m_lastStrokeColor = params.strokeColor;
    m_lastFillColor = params.fillColor;
}

// Takes over the new default fill for shapes outside classic mode. A changed stroke default is
// ignored: lines and shapes keep the stroke they last had, and the pen buttons bring their own
// colours.
void FloatingMenu::onDefaulColorsChanged(bool strokeColorChanged, bool fillColorChanged)
{
    Q_UNUSED(strokeColorChanged)
    if (fillColorChanged)
        m_toolFillColors[ToolSelection::T_SHAPE] = Settings::instance()->fillColor;
}

void FloatingMenu::onDefaultPenSizeChanged(ToolSelection::Tools tool)
{
    // Other tools have no default width tracked here. Line and shape widths in m_toolWidths stay
    // as they are, though in classic mode lines and shapes use m_penWidth and so follow a new pen
    // size.
    if (tool != ToolSelection::T_PEN_PEN && tool != ToolSelection::T_PEN_HIGHTLIGHTER)
        return;
    const int width = penToolWidth(tool);
    m_toolWidths[tool] = width;
    if (tool == ToolSelection::T_PEN_PEN)
        m_penWidth = width;
    else
        m_highlighterWidth = width;
    ToolSelection *tools = ToolSelection::instance();
    // If the tool is in use right now, the new width is applied at once; working on a copy of the
    // current parameters keeps its colours. Otherwise the width waits for the next click on one of
    // its buttons.
    if (tools->currentTool() == tool) {
        ToolSelection::ToolParams params = tools->currentParams();
        params.width = width;
        tools->setCurrentParams(params, false);
    }
}

#include "moc_floatingmenu.cpp"
