/*
 * Holds lines, flat shapes and 3-D shapes in one dialog and shows the group picked in the type
 * selector. All items are created once; changeType switches their visibility and selects the tool
 * last used in that group, which onToolClicked has remembered. A fill colour is offered for flat
 * shapes only, and showFillColorFor applies this again whenever the colour controls are swapped.
 */
#include "moderndialogmultitool.h"

#include "core/settings.h"
#include "ui/touch/customtoolcheckerbutton.h"
#include "ui/touch/moderndialogcolorline.h"

#include <QMap>

namespace {
const QString kLineColorIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/LineColor.png");
const QString kFillColorIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/FillColour.png");
const QString kLineThicknessIcon
        = QStringLiteral(":/icons/icons/modernMenu/Tools/LineThickness.png");
const QString kTransparencyIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/Transparency.png");

// One row of the tool tables in the constructor. The text is a source string marked for
// translation but not yet translated, so addTool receives the key and not the words of the current
// language.
struct Variant
{
    const char *icon;
    const char *text;
    ToolSelection::Tools tool;
};
} // namespace

ModernDialogMultiTool::ModernDialogMultiTool(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomToolDialog(parent, docked, tools)
{
    Settings *settings = Settings::instance();
    ToolSelection::ToolParams plain;
    plain.width = settings->penWidthMinimum;
    plain.strokeColor = QColor(Qt::black);
    // An invalid colour, meaning no fill.
    plain.fillColor = QColor();
    // Shapes keep a record of their own, so that a fill the teacher picks stays with them;
    // until then they are outlines (the default fill colour is the fill bucket's).
    const ToolSelection::ToolParams filled = plain;
    // One record for each group, under the same three values that the type selector uses for its
    // buttons.
    setToolParamsMap({{ToolSelection::T_LINE, plain},
                      {ToolSelection::T_COMPLEX_SHAPE, plain},
                      {ToolSelection::T_SHAPE, filled}});

    const Variant shapes[] = {
            {"shape_rectangle", QT_TR_NOOP("Rectangle"), ToolSelection::T_SHAPE_RECTANGLE},
            {"shape_circle", QT_TR_NOOP("Circle"), ToolSelection::T_SHAPE_CIRCLE},
            {"shape_oval", QT_TR_NOOP("Oval"), ToolSelection::T_SHAPE_ELLIPSE},
            {"shape_parralelogram", QT_TR_NOOP("Parallelogram"),
             ToolSelection::T_SHAPE_PARALLELOGRAM},
            {"shape_trapezoidal", QT_TR_NOOP("Trapezoidal"), ToolSelection::T_SHAPE_TRAPEZOIDAL},
            {"shape_right_angle", QT_TR_NOOP("Right Angle"), ToolSelection::T_SHAPE_RIGHT_TRIANGLE},
            {"shape_triangle", QT_TR_NOOP("Triangle"), ToolSelection::T_SHAPE_TRIANGLE},
            {"shape_pentagram", QT_TR_NOOP("Pentagram"), ToolSelection::T_SHAPE_PENTACLE},
            {"shape_pentagon", QT_TR_NOOP("Pentagon"), ToolSelection::T_SHAPE_PENTAGON},
            {"shape_hexagon", QT_TR_NOOP("Hexagon"), ToolSelection::T_SHAPE_HEXAGON},
            {"shape_recognition", QT_TR_NOOP("Recognition"), ToolSelection::T_SHAPE_FREE}};
    const Variant shapes3d[] = {
            {"shape3d_cube", QT_TR_NOOP("Cube"), ToolSelection::T_3DSHAPE_CUBE},
            {"shape3d_cylinder", QT_TR_NOOP("Cylinder"), ToolSelection::T_3DSHAPE_CYLINDER},
            {"shape3d_round_table", QT_TR_NOOP("Round Table"), ToolSelection::T_3DSHAPE_ROUNDTABLE},
            {"shape3d_cone", QT_TR_NOOP("Cone"), ToolSelection::T_3DSHAPE_CONE},
            {"shape3d_three_pyramid", QT_TR_NOOP("Three Pyramid"),
             ToolSelection::T_3DSHAPE_THREEPYRAMID},
            {"shape3d_four_pyramind", QT_TR_NOOP("Four Pyramid"),
             ToolSelection::T_3DSHAPE_FOURPYRAMID},
            {"shape3d_sphere", QT_TR_NOOP("Sphere"), ToolSelection::T_3DSHAPE_SPHERE},
            {"shape3d_hemisphere", QT_TR_NOOP("Hemisphere"), ToolSelection::T_3DSHAPE_HEMISPHERE},
            {"shape3d_dihedral", QT_TR_NOOP("Dihedral"), ToolSelection::T_3DSHAPE_DIHEDRAL}};
    const Variant lines[]
            = {{"line_straight", QT_TR_NOOP("Straight"), ToolSelection::T_LINE_LINE},
               {"line_arrow", QT_TR_NOOP("Arrow"), ToolSelection::T_LINE_ARROW},
               {"line_dotted", QT_TR_NOOP("Dotted Line"), ToolSelection::T_LINE_DOT},
               {"line_parallel", QT_TR_NOOP("Parallel Line"), ToolSelection::T_LINE_PARALLEL},
               {"line_wave", QT_TR_NOOP("Wave Line"), ToolSelection::T_LINE_WAVE},
               {"line_arc", QT_TR_NOOP("Arc"), ToolSelection::T_LINE_ARC},
               {"line_segment", QT_TR_NOOP("Line Segment"), ToolSelection::T_LINE_SEGMENT},
               {"line_rubber_band", QT_TR_NOOP("Rubber Band"), ToolSelection::T_LINE_RUBBER_BAND}};

    // The tables' order is the order in which the items are added. What addTool returns is kept by
    // group, because changeType shows and hides whole groups.
    for (const Variant &variant : shapes)
        m_shapeItems.append(addTool(QLatin1String(variant.icon), variant.text, variant.tool));
    for (const Variant &variant : shapes3d)
        m_shape3dItems.append(addTool(QLatin1String(variant.icon), variant.text, variant.tool));
    for (const Variant &variant : lines)
        m_lineItems.append(addTool(QLatin1String(variant.icon), variant.text, variant.tool));

    addParam(kFillColorIcon, QT_TR_NOOP("Fill Colour"), TP_FILL_COLOR);
    addParam(kLineColorIcon, QT_TR_NOOP("Line Colour"), TP_LINE_COLOR);
    addParam(kLineThicknessIcon, QT_TR_NOOP("Line Thickness"), TP_SIZE);
    addParam(kTransparencyIcon, QT_TR_NOOP("Transparency"), TP_TRANSPARENCY);

    CustomToolCheckerButton *selector = typeSelector();
    selector->show();
    // These buttons must be added before retranslateTypes runs, which looks each of them up by its
    // type to set the tooltip.
    selector->addButton(ToolSelection::T_SHAPE, QStringLiteral("draw_shape"), QString());
    selector->addButton(ToolSelection::T_COMPLEX_SHAPE, QStringLiteral("draw_3d"), QString());
    selector->addButton(ToolSelection::T_LINE, QStringLiteral("draw_line"), QString());
    retranslateTypes();

    // Starting values for changeType, which selects the remembered tool even in a group where
    // nothing has been clicked yet.
    m_lastLineTool = ToolSelection::T_LINE_LINE;
    m_lastShapeTool = ToolSelection::T_SHAPE_RECTANGLE;
    m_last3dShapeTool = ToolSelection::T_3DSHAPE_CUBE;
    selectTool(ToolSelection::T_SHAPE_RECTANGLE);
    selector->setCheckedType(ToolSelection::T_SHAPE);
    // Called directly because changeTypeRequest is connected only further down. This first call
    // hides the other two groups and fits the colour controls to flat shapes.
    changeType(ToolSelection::T_SHAPE);

    connect(this, &CustomToolDialog::toolClicked, this, &ModernDialogMultiTool::onToolClicked);
    connect(selector, &CustomToolCheckerButton::changeTypeRequest, this,
            &ModernDialogMultiTool::changeType);
    // Runs after the base has swapped colour boxes and colour line, which shows both colour
    // kinds; lines and 3-D shapes still have no fill colour.
    connect(settings, &Settings::menuColorToolTypeChanged, this,
            [this] { showFillColorFor(typeSelector()->checkedType()); });
    setFocusTracking(true);
}

void ModernDialogMultiTool::showFillColorFor(ToolSelection::Tools type)
{
    const bool fill = type == ToolSelection::T_SHAPE;
    // There are two forms of the colour controls: one line holding both colours, or a separate
    // button for each. Whichever is in use may be absent, so each branch tests its pointer before
    // touching it.
    if (Settings::instance()->linedToolColors) {
        if (colorLine())
            colorLine()->setFillColorVisible(fill);
    } else if (CustomWidget *button = paramButton(TP_FILL_COLOR)) {
        button->setVisible(fill);
    }
}

// The value must be one of the three groups to show anything; any other would hide all items and
// leave the selected tool as it was.
void ModernDialogMultiTool::changeType(ToolSelection::Tools tool)
{
    showFillColorFor(tool);
    // qAsConst keeps the loop from detaching the list, as a range loop over a shared non-const Qt
    // container would.
    for (QWidget *item : qAsConst(m_lineItems))
        item->setVisible(tool == ToolSelection::T_LINE);
    for (QWidget *item : qAsConst(m_shapeItems))
        item->setVisible(tool == ToolSelection::T_SHAPE);
    for (QWidget *item : qAsConst(m_shape3dItems))
        item->setVisible(tool == ToolSelection::T_COMPLEX_SHAPE);

    if (tool == ToolSelection::T_LINE)
        selectTool(m_lastLineTool);
    else if (tool == ToolSelection::T_SHAPE)
        selectTool(m_lastShapeTool);
    else if (tool == ToolSelection::T_COMPLEX_SHAPE)
        selectTool(m_last3dShapeTool);
    setTool();
    // Sent last, when visibility and tool are both settled, so a receiver that looks at the items
    // finds the new group.
    emit bandItemsChanged();
}

// Files the tool under the group checked in the selector, not under a kind worked out from the
// tool. After a click on Arrow among the lines, a visit to the shapes and back selects Arrow
// again.
void ModernDialogMultiTool::onToolClicked(ToolSelection::Tools tool)
{
    switch (typeSelector()->checkedType()) {
    case ToolSelection::T_LINE:
        m_lastLineTool = tool;
        break;
    case ToolSelection::T_SHAPE:
        m_lastShapeTool = tool;
        break;
    case ToolSelection::T_COMPLEX_SHAPE:
        m_last3dShapeTool = tool;
        break;
    default:
        break;
    }
}

// tr gives the words of the language active at the time of the call, so this runs once at
// construction and again at each language change.
void ModernDialogMultiTool::retranslateTypes()
{
    CustomToolCheckerButton *selector = typeSelector();
    selector->button(ToolSelection::T_SHAPE)->setToolTip(tr("Shapes"));
    selector->button(ToolSelection::T_COMPLEX_SHAPE)->setToolTip(tr("3-D Shapes"));
    selector->button(ToolSelection::T_LINE)->setToolTip(tr("Lines"));
}

void ModernDialogMultiTool::changeEvent(QEvent *event)
{
    CustomToolDialog::changeEvent(event);
    // The base class handles the event first; the selector's tooltips are set by this class and so
    // are renewed here.
    if (event->type() == QEvent::LanguageChange)
        retranslateTypes();
}

#include "moc_moderndialogmultitool.cpp"
