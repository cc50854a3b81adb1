/*
 * Builds the pop-up rows behind the classic bar's tool buttons and turns a click in a row into a
 * choice in ToolSelection. The init methods create hidden panels, connect the items of a panel to
 * one shared handler and, except for the scratch row and the system menu, remember the first item
 * as the current one. A handler finds the clicked item with sender(), closes the row, translates
 * the item's name or table index into a tool and hands it on, often with m_toolParams. That
 * structure is shared by the handlers, so what one writes into it is still there for the next. A
 * panel has to be built before its handler can run, because the handlers use the panel pointers
 * unchecked.
 */
#include "classicmenu.h"

#include "board/viewcontroller.h"
#include "classicbarcommon.h"
#include "classicsystemmenu.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHash>
#include <QMenu>
#include <QPixmap>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Gap in pixels between neighbouring items of a row; newRow passes it on without multiplying it by
// m_scale.
constexpr int kRowSpacing = 6;
// Key of the dynamic property that holds a line item's index into kLines. Writer and readers must
// use the same key, or the index reads back as 0.
const char kTypeProperty[] = "type";

using Entries = QList<QPair<QString, QString>>;

// The name comes first and the picture path second. The name stays the untranslated source text,
// because QT_TRANSLATE_NOOP only marks a literal for translation and returns it unchanged, and the
// click handlers compare against that text.
QPair<QString, QString> entry(const char *name, const char *icon)
{
    return qMakePair(QString::fromLatin1(name), QString::fromLatin1(icon));
}

// One choice in the line panel. Line items are recognised by their position in kLines and not by
// name, so a new kind needs one more table row and no change in the handler.
struct LineEntry
{
    const char *icon;
    int tool;
    // Tells apart entries that share a tool: the four dashed and dotted kinds all use T_LINE_DOT
    // and differ in this style alone.
    Qt::PenStyle style;
    // Shown in its tool tip: the row shows only pictures.
    const char *name;
};

// The order here is the order in which the items are added to the panel, and the first row becomes
// the initial current item. The eleven rows get the indexes 0 to 10 when the panel is built, so
// rows can be moved without renumbering anything.
const LineEntry kLines[] = {
        {":/icons/icons/classicMenu/Line/line-line.png", ToolSelection::T_LINE_LINE, Qt::SolidLine,
         QT_TRANSLATE_NOOP("ClassicMenu", "Solid line")},
        {":/icons/icons/classicMenu/Line/style-dash.png", ToolSelection::T_LINE_DOT, Qt::DashLine,
         QT_TRANSLATE_NOOP("ClassicMenu", "Dashed line")},
        {":/icons/icons/classicMenu/Line/Style-dot.png", ToolSelection::T_LINE_DOT, Qt::DotLine,
         QT_TRANSLATE_NOOP("ClassicMenu", "Dotted line")},
        {":/icons/icons/classicMenu/Line/style-dash-dot.png", ToolSelection::T_LINE_DOT,
         Qt::DashDotLine, QT_TRANSLATE_NOOP("ClassicMenu", "Dash-dot line")},
        {":/icons/icons/classicMenu/Line/style-dash-dot-dot.png", ToolSelection::T_LINE_DOT,
         Qt::DashDotDotLine, QT_TRANSLATE_NOOP("ClassicMenu", "Dash-dot-dot line")},
        {":/icons/icons/modernMenu/Tools/LineTools/Arrow.png", ToolSelection::T_LINE_ARROW,
         Qt::SolidLine, QT_TRANSLATE_NOOP("ClassicMenu", "Arrow")},
        {":/icons/icons/modernMenu/Tools/LineTools/ParallelLine.png",
         ToolSelection::T_LINE_PARALLEL, Qt::SolidLine,
         QT_TRANSLATE_NOOP("ClassicMenu", "Parallel lines")},
        {":/icons/icons/modernMenu/Tools/LineTools/WaveLine.png", ToolSelection::T_LINE_WAVE,
         Qt::SolidLine, QT_TRANSLATE_NOOP("ClassicMenu", "Wavy line")},
        {":/icons/icons/modernMenu/Tools/LineTools/Arc.png", ToolSelection::T_LINE_ARC,
         Qt::SolidLine, QT_TRANSLATE_NOOP("ClassicMenu", "Arc")},
        {":/icons/icons/modernMenu/Tools/LineTools/LineSegment.png", ToolSelection::T_LINE_SEGMENT,
         Qt::SolidLine, QT_TRANSLATE_NOOP("ClassicMenu", "Line segment")},
        {":/icons/icons/modernMenu/Tools/LineTools/RubberBand.png",
         ToolSelection::T_LINE_RUBBER_BAND, Qt::SolidLine,
         QT_TRANSLATE_NOOP("ClassicMenu", "Rubber band")},
};

// The keys must match the names given in initShapePanel letter for letter, including the spelling
// "Parellelogram". A name that is not found here closes the row but selects no tool. The map is
// built on the first call and then shared by reference.
const QMap<QString, int> &shapeTools()
{
    static const QMap<QString, int> tools
            = {{QStringLiteral("Rectangle"), ToolSelection::T_SHAPE_RECTANGLE},
               {QStringLiteral("Circle"), ToolSelection::T_SHAPE_CIRCLE},
               {QStringLiteral("Ellipse"), ToolSelection::T_SHAPE_ELLIPSE},
               {QStringLiteral("Parellelogram"), ToolSelection::T_SHAPE_PARALLELOGRAM},
               {QStringLiteral("Trapezoidal"), ToolSelection::T_SHAPE_TRAPEZOIDAL},
               {QStringLiteral("Right Triangle"), ToolSelection::T_SHAPE_RIGHT_TRIANGLE},
               {QStringLiteral("Triangle"), ToolSelection::T_SHAPE_TRIANGLE},
               {QStringLiteral("Pentacle"), ToolSelection::T_SHAPE_PENTACLE},
               {QStringLiteral("Pentagon"), ToolSelection::T_SHAPE_PENTAGON},
               {QStringLiteral("Hexagon"), ToolSelection::T_SHAPE_HEXAGON},
               {QStringLiteral("Graphic Recognition"), ToolSelection::T_SHAPE_FREE}};
    return tools;
}

// Counterpart of shapeTools for the solid bodies; its keys have to stay equal to the names listed
// in initShape3DPanel.
const QMap<QString, int> &shape3DTools()
{
    static const QMap<QString, int> tools
            = {{QStringLiteral("Cube"), ToolSelection::T_3DSHAPE_CUBE},
               {QStringLiteral("Cylinder"), ToolSelection::T_3DSHAPE_CYLINDER},
               {QStringLiteral("Roundtable"), ToolSelection::T_3DSHAPE_ROUNDTABLE},
               {QStringLiteral("Cone"), ToolSelection::T_3DSHAPE_CONE},
               {QStringLiteral("Three Pyramid"), ToolSelection::T_3DSHAPE_THREEPYRAMID},
               {QStringLiteral("Four Pyramid"), ToolSelection::T_3DSHAPE_FOURPYRAMID},
               {QStringLiteral("Sphere"), ToolSelection::T_3DSHAPE_SPHERE},
               {QStringLiteral("Hemisphere"), ToolSelection::T_3DSHAPE_HEMISPHERE},
               {QStringLiteral("Dihedral"), ToolSelection::T_3DSHAPE_DIHEDRAL}};
    return tools;
}

// Keys are the names from initTextPanel. These tools are selected directly by clickedTextItem and
// do not pass through applyDrawingTool.
const QMap<QString, int> &textTools()
{
    static const QMap<QString, int> tools
            = {{QStringLiteral("Text"), ToolSelection::T_TEXT},
               {QStringLiteral("Handwriting"), ToolSelection::T_TEXT_WORD},
               {QStringLiteral("SpeechToText"), ToolSelection::T_TEXT_STT}};
    return tools;
}
} // namespace

// Rows -------------------------------------------------------------------------------------

CustomWidget *ClassicMenu::newRow()
{
    // The panel is given the menu's parent and not the menu itself, so the row belongs beside the
    // menu on the parent widget.
    CustomWidget *row = ClassicBarCommon::newPanel(parentWidget(), Qt::Horizontal);
    row->layout()->setSpacing(kRowSpacing);
    // dialogHidden is overloaded, so the cast has to pick the version taking a position; without
    // it the address is ambiguous and the call does not compile.
    connect(row, &CustomWidget::focusOut, this,
            static_cast<void (ClassicMenu::*)(QPoint)>(&ClassicMenu::dialogHidden));
    return row;
}

// Fills a row from name and picture pairs. All items share one handler, which has to ask sender()
// which of them was clicked. The fit comes last because it needs the finished set of items.
void ClassicMenu::addRowItems(CustomWidget *row, const Entries &entries,
                              void (ClassicMenu::*handler)())
{
    for (const auto &pair : entries) {
        CustomWidget *widget = createWidget(pair.first, pair.second);
        connect(widget, &CustomWidget::clicked, this, handler);
        row->layout()->addWidget(widget);
    }
    fitRow(row);
}

// Arranges the items and leaves the row hidden, so a freshly built row does not appear until
// something opens it.
void ClassicMenu::fitRow(CustomWidget *row)
{
    placeRowItems(row);
    row->hide();
}

// Gives the item a row starts with, or null when the row is empty or its first entry is not a
// CustomWidget, such as a spacer.
static CustomWidget *firstItem(CustomWidget *row)
{
    QLayoutItem *first = row->layout()->itemAt(0);
    return first ? qobject_cast<CustomWidget *>(first->widget()) : nullptr;
}

// The names are the keys that clickedPenItem passes to ClassicBarCommon::penTool, so a renamed pen
// must be renamed there too.
void ClassicMenu::initPensPanel()
{
    m_pensPanel = newRow();
    addRowItems(m_pensPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Pencil"),
                       ":/icons/icons/classicMenu/Pen/pencil.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Magic Pencil"),
                       ":/icons/icons/classicMenu/Pen/penMagic.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Point to Point"),
                       ":/icons/icons/classicMenu/Pen/penP2P.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Highlighter"),
                       ":/icons/icons/classicMenu/Pen/penHighlighter.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Soft Brush"),
                       ":/icons/icons/classicMenu/Pen/penSoft.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Calligraphic Pen"),
                       ":/icons/icons/classicMenu/Pen/penCalligraph.png")},
                &ClassicMenu::clickedPenItem);
    // This records Pencil as the starting item; no tool is selected in ToolSelection at this
    // point.
    m_currentPenItem = firstItem(m_pensPanel);
}

void ClassicMenu::initLinePanel()
{
    // A grid: the column of line kinds breaks into more columns where the board is short.
    m_linePanel = ClassicBarCommon::newPanel(parentWidget(), Qt::Horizontal);
    QLayout *layout = m_linePanel->layout();
    connect(m_linePanel, &CustomWidget::focusOut, this,
            static_cast<void (ClassicMenu::*)(QPoint)>(&ClassicMenu::dialogHidden));
    // Items are strips five times as wide as they are high. The product is cut to whole pixels, so
    // a scale of 1.5 gives 187 by 37.
    const int w = int(125 * m_scale);
    const int h = int(25 * m_scale);
    int type = 0;
    for (const LineEntry &line : kLines) {
        auto *widget = new CustomWidget(this);
        widget->setFixedSize(w, h);
        // The counter runs in step with the loop over kLines, so the stored number is the index of
        // this very entry; clickedLineItem and captionLinePanel look the entry up again with it.
        widget->setProperty(kTypeProperty, type++);
        widget->setToolTip(tr(line.name));
        // The aspect ratio is ignored so that a picture may stretch over the long, flat strip.
        widget->setIconPath(QString::fromLatin1(line.icon), QString(), Qt::IgnoreAspectRatio);
        widget->setBackgroundColors(QColor(), ClassicBarCommon::kCheckedColour);
        connect(widget, &CustomWidget::clicked, this, &ClassicMenu::clickedLineItem);
        // Adding the item to the panel's layout also makes it a child of the panel instead of the
        // menu. captionLinePanel depends on that, as it searches the panel's direct children.
        layout->addWidget(widget);
    }
    m_currentLineItem = firstItem(m_linePanel);
    // The largest possible widget size stands for no height limit, so this first placement is not
    // forced to break the column.
    placeLineItems(QWIDGETSIZE_MAX);
    m_linePanel->hide();
}

// Writes the line tool tips again through tr(), so that they follow the translation now installed.
// It may be called before the line panel exists and then does nothing.
void ClassicMenu::captionLinePanel()
{
    if (!m_linePanel)
        return;
    for (CustomWidget *widget :
         m_linePanel->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const int type = widget->property(kTypeProperty).toInt();
        // The index is checked against the table length before use, so a negative or too large
        // value leaves the tool tip as it was instead of reading past the array.
        if (type >= 0 && type < int(sizeof(kLines) / sizeof(kLines[0])))
            widget->setToolTip(tr(kLines[type].name));
    }
}

// Names listed here are looked up in shapeTools after a click, so an entry added to the row also
// needs a key there.
void ClassicMenu::initShapePanel()
{
    m_shapePanel = newRow();
    addRowItems(m_shapePanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Rectangle"),
                       ":/icons/icons/classicMenu/Shape/Rectangle.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Circle"),
                       ":/icons/icons/classicMenu/Shape/Circle.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Ellipse"),
                       ":/icons/icons/classicMenu/Shape/Ellipse.png"),
                 entry("Parellelogram", ":/icons/icons/classicMenu/Shape/Parellelogram.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Trapezoidal"),
                       ":/icons/icons/classicMenu/Shape/Trapezoidal.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Right Triangle"),
                       ":/icons/icons/classicMenu/Shape/RightTriangle.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Triangle"),
                       ":/icons/icons/classicMenu/Shape/Triangle.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Pentacle"),
                       ":/icons/icons/classicMenu/Shape/Pentacle.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Pentagon"),
                       ":/icons/icons/classicMenu/Shape/Pentagon.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Hexagon"),
                       ":/icons/icons/classicMenu/Shape/Hexagon.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Graphic Recognition"),
                       ":/icons/icons/classicMenu/Shape/Free.png")},
                &ClassicMenu::clickedShapeItem);
    m_currentShapeItem = firstItem(m_shapePanel);
}

// Works like the flat shapes, with shape3DTools as the lookup. Cube, being first, is the starting
// item.
void ClassicMenu::initShape3DPanel()
{
    m_shape3DPanel = newRow();
    addRowItems(m_shape3DPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Cube"),
                       ":/icons/icons/classicMenu/Shape3D/cube.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Cylinder"),
                       ":/icons/icons/classicMenu/Shape3D/cylinder.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Roundtable"),
                       ":/icons/icons/classicMenu/Shape3D/roundtable.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Cone"),
                       ":/icons/icons/classicMenu/Shape3D/cone.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Three Pyramid"),
                       ":/icons/icons/classicMenu/Shape3D/threePyramid.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Four Pyramid"),
                       ":/icons/icons/classicMenu/Shape3D/fourPyramid.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Sphere"),
                       ":/icons/icons/classicMenu/Shape3D/sphere.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Hemisphere"),
                       ":/icons/icons/classicMenu/Shape3D/hemisphere.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Dihedral"),
                       ":/icons/icons/classicMenu/Shape3D/dihedral.png")},
                &ClassicMenu::clicked3DShapeItem);
    m_currentShape3DItem = firstItem(m_shape3DPanel);
}

// Holds two sorts of entries: erasers that become the current tool, and Page Eraser, which acts at
// once and is never made current by a click. Small comes first and is therefore the starting item.
void ClassicMenu::initEraserPanel()
{
    m_eraserPanel = newRow();
    addRowItems(m_eraserPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Small"),
                       ":/icons/icons/classicMenu/Eraser/eraserSmall.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Medium"),
                       ":/icons/icons/classicMenu/Eraser/eraserMiddle.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Big"),
                       ":/icons/icons/classicMenu/Eraser/eraserBig.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Ellipse Eraser"),
                       ":/icons/icons/classicMenu/Eraser/eraserEllipse.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Object Eraser"),
                       ":/icons/icons/classicMenu/Eraser/eraserObject.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Page Eraser"),
                       ":/icons/icons/classicMenu/Eraser/eraserPage.png")},
                &ClassicMenu::clickedEraserItem);
    m_currentEraserItem = firstItem(m_eraserPanel);
}

// The three names are the keys of textTools, and Text is the item the row starts with.
void ClassicMenu::initTextPanel()
{
    m_textPanel = newRow();
    addRowItems(m_textPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Text"),
                       ":/icons/icons/classicMenu/Text/text.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Handwriting"),
                       ":/icons/icons/classicMenu/Text/handwriting.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "SpeechToText"),
                       ":/icons/icons/classicMenu/Text/stt.png")},
                &ClassicMenu::clickedTextItem);
    m_currentTextItem = firstItem(m_textPanel);
}

// No current item is remembered for this row, which is why its click handler closes the row itself
// instead of using beginRowClick.
void ClassicMenu::initScratchPanel()
{
    m_scratchPanel = newRow();
    addRowItems(m_scratchPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Scratch Card Area"),
                       ":/icons/icons/classicMenu/Scratch/scratchArea.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Scratch Card Brush"),
                       ":/icons/icons/classicMenu/Scratch/scratchBrush.png")},
                &ClassicMenu::clickedScratchItem);
}

void ClassicMenu::initSystemMenu()
{
    m_systemMenu = new QMenu(parentWidget());
    QFont font;
    // QFont needs a pixel size above zero, so the scaled size is held at 1 or more. A scale of
    // 1.25 gives 23 after the fraction is cut.
    font.setPixelSize(qMax(1, int(19 * m_scale)));
    m_systemMenu->setFont(font);
    // aboutToHide carries no position, so this connection takes the dialogHidden overload without
    // arguments, unlike the rows.
    connect(m_systemMenu, &QMenu::aboutToHide, this,
            static_cast<void (ClassicMenu::*)()>(&ClassicMenu::dialogHidden));
    new ClassicSystemMenu(m_systemMenu, parentWidget(), m_moreDialog, this);
}

// Row items --------------------------------------------------------------------------------

void ClassicMenu::beginRowClick(CustomWidget *row, CustomWidget **current, CustomWidget *clicked,
                                bool keepChecked)
{
    // The flag covers one click only: it is cleared here, so the next click made by the user
    // closes the row again.
    if (m_reapplyFromBar) {
        // The bar opened the row and chose its item again: the row stays open and stays the
        // open one, so that a second click on the bar item closes it.
        m_reapplyFromBar = false;
    } else {
        // With no open item or panel recorded, the next click on the bar item counts as opening
        // the row and not as closing it.
        m_openItem = nullptr;
        m_openPanel = nullptr;
        hideMore();
        row->hideWidget();
    }
    // keepChecked is for entries that act without becoming the chosen one. A null current means
    // the row tracks no checked item, and both cases leave the check mark where it is.
    if (keepChecked || !current)
        return;
    // The address of the member is passed on, so that the clicked item can take the place of the
    // previous one in it.
    ClassicBarCommon::moveCheck(current, clicked);
}

void ClassicMenu::applyDrawingTool(int tool)
{
    // The callback lets applyTool refresh the settings dialog at the moment it needs to.
    // m_toolParams should already hold the new style when this is called, as clickedLineItem
    // arranges.
    ClassicBarCommon::applyTool(
            tool, [this]() { updateSettingsDialog(); }, m_toolParams);
}

void ClassicMenu::clickedPenItem()
{
    // sender() is null when the method is called directly instead of through a signal, and the
    // cast also gives null for another kind of object; the click is then ignored. The other item
    // handlers begin with the same guard.
    auto *widget = qobject_cast<CustomWidget *>(sender());
    if (!widget)
        return;
    beginRowClick(m_pensPanel, &m_currentPenItem, widget);
    // A negative result means the name is no known pen. The row has been closed and the check
    // moved by then, but tool and parameters stay as they were.
    const int tool = ClassicBarCommon::penTool(ClassicBarCommon::itemName(widget));
    if (tool < 0)
        return;
    // A pen draws solid: the style of a line chosen before stays with the lines.
    m_toolParams.penStyle = Qt::SolidLine;
    // A custom dash pattern would otherwise survive next to the solid style set above.
    m_toolParams.dashPattern.clear();
    ToolSelection *tools = ToolSelection::instance();
    // The tool is switched before the dialog is refreshed, so that the refresh works with the new
    // pen and not the previous one.
    tools->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    if (tool == ToolSelection::T_PEN_HIGHTLIGHTER) {
        // The highlighter's own colour and width are shown first, so that the half
        // transparency is stored with them and not with the previous pen's.
        updateSettingsDialog();
        QColor stroke = m_toolParams.strokeColor;
        // Half opacity comes out as 128 on the 0 to 255 scale, and that is the number the slider
        // gets below.
        stroke.setAlphaF(0.5);
        m_toolParams.strokeColor = stroke;
        // The new colour is stored before the slider moves, because a changed slider value emits a
        // signal and whatever listens to it should find the colour already updated.
        m_settingsTransparentWidget->setValue(stroke.alpha());
    }
    updateSettingsDialog();
    // The parameters are handed over last, after the dialog refresh and the highlighter's
    // transparency, so that ToolSelection receives the finished set.
    tools->setCurrentParams(m_toolParams, false);
}

void ClassicMenu::clickedLineItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    if (!widget)
        return;
    beginRowClick(m_linePanel, &m_currentLineItem, widget);
    // The index leads back to the table row. Index 2, for example, gives T_LINE_DOT with
    // Qt::DotLine, while index 5 gives T_LINE_ARROW with a solid line.
    const int type = widget->property(kTypeProperty).toInt();
    m_toolParams.dashPattern.clear();
    if (type >= 0 && type < int(sizeof(kLines) / sizeof(kLines[0]))) {
        // The style is written first because applyDrawingTool passes m_toolParams along with the
        // tool; in the other order the line would start with the style chosen before.
        m_toolParams.penStyle = kLines[type].style;
        applyDrawingTool(kLines[type].tool);
        return;
    }
    // Reached when the index lies outside the table: the cleared dash pattern is still handed
    // over, but the current tool does not change.
    updateSettingsDialog();
    ToolSelection::instance()->setCurrentParams(m_toolParams, false);
}

void ClassicMenu::clickedShapeItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    if (!widget)
        return;
    beginRowClick(m_shapePanel, &m_currentShapeItem, widget);
    // The name is tested with contains() before it is looked up, since value() returns 0 for a
    // missing key and that 0 would be taken for a tool number.
    const QString name = ClassicBarCommon::itemName(widget);
    if (shapeTools().contains(name))
        applyDrawingTool(shapeTools().value(name));
}

void ClassicMenu::clicked3DShapeItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    if (!widget)
        return;
    beginRowClick(m_shape3DPanel, &m_currentShape3DItem, widget);
    // The same two steps as for the flat shapes: an unknown name ends here with the row closed and
    // the tool unchanged.
    const QString name = ClassicBarCommon::itemName(widget);
    if (shape3DTools().contains(name))
        applyDrawingTool(shape3DTools().value(name));
}

void ClassicMenu::chooseEraserLine(int width, const QString &cursorPath)
{
    // The width goes into the shared parameters and is handed over before the tool is switched, so
    // the eraser is already the right size when it becomes current.
    m_toolParams.width = width;
    // The cursor is a circle as wide as the eraser, held at its centre.
    ViewController::getInstance()->setViewCursor(QCursor(QPixmap(cursorPath), -1, -1));
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentParams(m_toolParams, false);
    tools->setCurrentTool(ToolSelection::T_ERASER_LINE);
}

void ClassicMenu::chooseObjectEraser()
{
    // Width 0 replaces the width left by a line eraser or pen, as this tool removes by selection
    // and not along a stroke. The view cursor is not touched here.
    m_toolParams.width = 0;
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentParams(m_toolParams, false);
    tools->setCurrentTool(ToolSelection::T_ERASER_SELECTDELETE);
}

void ClassicMenu::clickedEraserItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    if (!widget)
        return;
    // The name is read before the row is closed, because beginRowClick must be told whether this
    // entry may take the check mark.
    const QString name = ClassicBarCommon::itemName(widget);
    const bool pageEraser = name == QLatin1String("Page Eraser");
    beginRowClick(m_eraserPanel, &m_currentEraserItem, widget, pageEraser);
    if (pageEraser) {
        // Clearing the page is a single action: the signal is sent and the tool, the parameters
        // and the checked eraser all stay as they were.
        emit ToolSelection::instance()->clearPage();
        return;
    }
    // Default-constructed colours are invalid, which marks the eraser as having neither stroke nor
    // fill. They stay in the shared parameters until something else sets them.
    m_toolParams.strokeColor = QColor();
    m_toolParams.fillColor = QColor();
    int width = 0;
    // The tool is returned and the stroke width comes back through the pointer; the 0 set above
    // remains if no width is written.
    const int tool = ClassicBarCommon::eraserTool(name, &width);
    // Each line width has a cursor picture of its own, named whole so that it can be checked.
    static const QHash<int, QString> cursors{
            {10, QStringLiteral(":/icons/icons/eraserIcon10.png")},
            {20, QStringLiteral(":/icons/icons/eraserIcon20.png")},
            {40, QStringLiteral(":/icons/icons/eraserIcon40.png")}};
    // A width of 20 takes the picture for 20, while a width without a picture of its own, say 30,
    // falls back to the one for 10 but still erases at 30.
    if (tool == ToolSelection::T_ERASER_LINE)
        chooseEraserLine(width, cursors.value(width, cursors.value(10)));
    else if (tool == ToolSelection::T_ERASER_SELECTDELETE)
        chooseObjectEraser();
}

void ClassicMenu::clickedTextItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    if (!widget)
        return;
    beginRowClick(m_textPanel, &m_currentTextItem, widget);
    // A text tool needs no drawing parameters, so the tool alone is changed and m_toolParams is
    // not handed over.
    const QString name = ClassicBarCommon::itemName(widget);
    if (textTools().contains(name))
        ToolSelection::instance()->setCurrentTool(
                static_cast<ToolSelection::Tools>(textTools().value(name)));
}

void ClassicMenu::clickedScratchItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    if (!widget)
        return;
    // These steps repeat the closing part of beginRowClick. They run on any click in this row,
    // without looking at m_reapplyFromBar and without moving a check mark.
    m_openItem = nullptr;
    m_openPanel = nullptr;
    m_scratchPanel->hideWidget();
    hideMore();
    // As with the pens, a negative number stands for an unknown name and leaves the current tool
    // alone.
    const int tool = ClassicBarCommon::scratchTool(ClassicBarCommon::itemName(widget));
    if (tool >= 0)
        ToolSelection::instance()->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
}
