/*
 * Keeps a width, a stroke colour and a fill colour for the drawing tools, and the panel on which
 * they are edited. Three tables hold the values: updateSettingsDialog copies the current tool's
 * entries to the controls, settingsUpdated copies the controls back, and both end in
 * updateCurrentToolParams, which fills m_toolParams. The handlers then pass m_toolParams to
 * ToolSelection, so the tables must be written before that call. initToolParamMaps fills the
 * tables from the settings, and initPropertyPanel must have made the controls before either copy
 * runs.
 */
#include "classicmenu.h"

#include "core/settings.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>

namespace {
const QColor kPanelColour(213, 213, 213);
// The English source of a caption, which it shows in the language of the moment.
const char kSourceProperty[] = "textSource";
const QColor kBoxOutline(64, 64, 64);
const QString kTransparentPicture = QStringLiteral(":/icons/icons/classicMenu/transparent.png");

// Gives the colour box a solid colour, as the slider shows the alpha separately. An invalid
// colour, which stands for "none", comes back unchanged.
QColor opaque(QColor color)
{
    if (color.isValid())
        color.setAlpha(255);
    return color;
}

// The fill tool always paints: a stored "no fill", which new shapes keep, gives it black, the
// default fill colour.
QColor floodFillColour(const QColor &stored)
{
    return stored.isValid() ? stored : QColor(Qt::black);
}

// The reverse of opaque: joins a box's colour with the slider's alpha. Red with 128 becomes half
// see-through red, while "none" stays "none".
QColor withAlpha(QColor color, int alpha)
{
    if (color.isValid())
        color.setAlpha(alpha);
    return color;
}

// Tells whether a tool has its own row in the tables. Pens count as having one without a look at
// the table; a multi-click tool needs an actual entry.
bool hasPenEntry(const QMap<int, QColor> &colors, int tool, int group)
{
    return group == ToolSelection::T_PEN
           || (group == ToolSelection::T_MULTICLICK && colors.contains(tool));
}
} // namespace

// The key a tool's width and stroke colour are kept under: the pen itself, or its group;
// the freehand shape shares the magic pen's.
int ClassicMenu::widthKey(int tool, int group)
{
    if (group == ToolSelection::T_PEN || group == ToolSelection::T_MULTICLICK)
        return tool;
    // Only width and stroke are shared this way. The fill of the freehand shape is still looked up
    // under its group, T_SHAPE.
    if (tool == ToolSelection::T_SHAPE_FREE)
        return ToolSelection::T_PEN_MAGIC;
    return group;
}

// Later inserts replace earlier ones under the same key, so the order of the steps below decides
// the final values.
void ClassicMenu::initToolParamMaps()
{
    Settings *settings = Settings::instance();
    for (auto it = settings->penTools.cbegin(); it != settings->penTools.cend(); ++it) {
        m_toolWidths.insert(it.key(), it->pen.width());
        m_toolColors.insert(it.key(), it->pen.color());
        m_toolFillColors.insert(it.key(), QColor(Qt::transparent));
    }
    // Read after the loop, which puts the pencil's values in the tables. The tools below start
    // with the same width and colour as the pencil.
    const int penWidth = m_toolWidths.value(ToolSelection::T_PEN_PEN);
    const QColor penColor = m_toolColors.value(ToolSelection::T_PEN_PEN);
    for (int key : {int(ToolSelection::T_PEN_POINT2POINT), int(ToolSelection::T_LINE),
                    int(ToolSelection::T_COMPLEX_SHAPE), int(ToolSelection::T_SHAPE)}) {
        m_toolWidths.insert(key, penWidth);
        m_toolColors.insert(key, penColor);
        m_toolFillColors.insert(key, QColor(Qt::transparent));
    }
    // Replaces the transparent fill that the loop above has just given to shapes.
    m_toolFillColors.insert(ToolSelection::T_SHAPE, settings->fillColor);
    // The flood fill starts solid: an invalid stored colour becomes black, and a valid one with
    // alpha 100 keeps its hue but gets alpha 255.
    m_toolFillColors.insert(ToolSelection::T_FILL, opaque(floodFillColour(settings->fillColor)));
    m_toolColors.insert(ToolSelection::T_FILL_BORDER, penColor);
}

// The controls get their starting values before any signal is connected, so that building the
// panel does not write to the tables.
void ClassicMenu::initPropertyPanel()
{
    const int d = int(35 * m_scale);
    m_propertyPanel = new CustomWidget(parentWidget());
    auto *layout = new QHBoxLayout(m_propertyPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_propertyPanel->setAutoHide(true);
    m_propertyPanel->setBackgroundColor(kPanelColour);

    auto *colourLabel = new QLabel(m_propertyPanel);
    // The label keeps the untranslated text as a property, so captionPropertyPanel can translate
    // it anew when it is called again.
    colourLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Colour")));
    m_settingsColorWidget = new CustomWidget(m_propertyPanel);
    m_settingsColorWidget->setObjectName(QStringLiteral("settingsColorWidget"));
    m_settingsColorWidget->setFixedSize(d, d);
    m_settingsColorWidget->setBackgroundColor(Qt::black);
    auto *fillLabel = new QLabel(m_propertyPanel);
    fillLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Fill")));
    m_settingsFillWidget = new CustomWidget(m_propertyPanel);
    m_settingsFillWidget->setObjectName(QStringLiteral("settingsFillWidget"));
    m_settingsFillWidget->setFixedSize(d, d);
    m_settingsFillWidget->setBackgroundColor(Qt::black);
    // Outlined, a box still shows beside its caption when its colour is "none": a transparent
    // fill once left "Fill" bare, and the preview after the slider passed for its box.
    for (CustomWidget *box : {m_settingsColorWidget, m_settingsFillWidget})
        box->setBorder(true, kBoxOutline, qMax(1, int(m_scale)));
    auto *transparentLabel = new QLabel(m_propertyPanel);
    transparentLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Transparent")));
    m_settingsTransparentWidget = new QSlider(Qt::Horizontal, m_propertyPanel);
    m_settingsTransparentWidget->setObjectName(QStringLiteral("settingsTransparentWidget"));
    // The range is that of a colour's alpha, so the value needs no conversion: 0 is invisible and
    // 255 solid.
    m_settingsTransparentWidget->setRange(0, 255);
    m_settingsTransparentWidget->setValue(255);
    auto *preview = new QLabel(m_propertyPanel);
    preview->setFixedSize(d, d);
    preview->setPixmap(QPixmap(kTransparentPicture).scaled(d, d, Qt::IgnoreAspectRatio));
    // Lies on top of the picture at the same size, so the picture shows through as far as the
    // colour's alpha lets it.
    m_settingsPreviewWidget = new CustomWidget(preview);
    m_settingsPreviewWidget->setFixedSize(d, d);
    m_settingsPreviewWidget->setBackgroundColor(Qt::black);
    // The square shows the colour and see-through the settings give.
    preview->setToolTip(tr("Preview"));
    auto *sizeLabel = new QLabel(m_propertyPanel);
    sizeLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Size")));
    Settings *settings = Settings::instance();
    m_settingsSizeSlider = new QSlider(Qt::Horizontal, m_propertyPanel);
    // Set before the value, because a slider clamps its value to its range and would cut a wide
    // pen down to the default maximum.
    m_settingsSizeSlider->setRange(settings->penWidthMinimum, settings->penWidthMaximum);
    const int penWidth = settings->penTools.value(ToolSelection::T_PEN_PEN).pen.width();
    m_settingsSizeSlider->setValue(penWidth);
    m_settingsSizeLabel = new QLabel(QString::number(penWidth), m_propertyPanel);

    const QList<QWidget *> parts
            = {colourLabel,          m_settingsColorWidget,       fillLabel, m_settingsFillWidget,
               transparentLabel,     m_settingsTransparentWidget, preview,   sizeLabel,
               m_settingsSizeSlider, m_settingsSizeLabel};
    for (QWidget *widget : parts)
        layout->addWidget(widget);

    QFont font = colourLabel->font();
    // A pixel size must be above 0: at a scale of 0.05 the product 0.75 is cut to 0, and the limit
    // makes it 1.
    font.setPixelSize(qMax(1, int(15 * m_scale)));
    for (QLabel *label : {colourLabel, fillLabel, transparentLabel, sizeLabel, m_settingsSizeLabel})
        label->setFont(font);

    connect(m_settingsColorWidget, &CustomWidget::clicked, this,
            &ClassicMenu::clickedSettingsColor);
    connect(m_settingsFillWidget, &CustomWidget::clicked, this,
            &ClassicMenu::clickedSettingsFillColor);
    connect(m_settingsTransparentWidget, &QSlider::valueChanged, this,
            &ClassicMenu::clickedSettingsTransp);
    connect(m_settingsSizeSlider, &QSlider::valueChanged, this, &ClassicMenu::clickedSettingsSize);
    // The cast picks the overload of dialogHidden that takes a point.
    connect(m_propertyPanel, &CustomWidget::focusOut, this,
            static_cast<void (ClassicMenu::*)(QPoint)>(&ClassicMenu::dialogHidden));
    // A width set from outside takes the same way as a move of the slider: if it changes the
    // value, clickedSettingsSize stores it.
    connect(this, &ClassicMenu::setStrokeWidth, m_settingsSizeSlider, &QSlider::setValue);
    connect(this, &ClassicMenu::setStrokeWidthRange, m_settingsSizeSlider, &QSlider::setRange);

    captionPropertyPanel();
    m_propertyPanel->setGeometry(0, 0, int(480 * m_scale), int(40 * m_scale));
    m_propertyPanel->hide();
}

// Tables to controls, and from them to the parameters.
void ClassicMenu::updateSettingsDialog()
{
    const int tool = ToolSelection::instance()->currentTool();
    const int group = ToolSelection::toolGroup(tool);
    const int key = widthKey(tool, group);
    // With signals on, each setValue below would call a handler that writes half-updated controls
    // back to the tables. The blockers end with the method, on the early return too.
    const QSignalBlocker blockSize(m_settingsSizeSlider);
    const QSignalBlocker blockAlpha(m_settingsTransparentWidget);
    const auto showSize = [this](int width) {
        m_settingsSizeSlider->setValue(width);
        // Reads the slider back instead of using width, as the slider clamps: a width of 80 with a
        // maximum of 50 shows as 50 in both places.
        m_settingsSizeLabel->setText(QString::number(m_settingsSizeSlider->value()));
    };

    bool known = true;
    if (hasPenEntry(m_toolColors, tool, group) || group == ToolSelection::T_LINE
        || group == ToolSelection::T_COMPLEX_SHAPE) {
        // Pens and multi-click tools are looked up by tool, lines and 3-D shapes by group, so all
        // pens do not end up with one width.
        const int entry = hasPenEntry(m_toolColors, tool, group) ? tool : group;
        showSize(tableWidth(entry));
        m_settingsColorWidget->setBackgroundColor(opaque(tableColor(entry)));
        m_settingsFillWidget->setBackgroundColor(Qt::transparent);
        m_settingsTransparentWidget->setValue(tableColor(entry).alpha());
    } else if (group == ToolSelection::T_SHAPE) {
        showSize(tableWidth(key));
        m_settingsColorWidget->setBackgroundColor(tableColor(key));
        m_settingsFillWidget->setBackgroundColor(opaque(tableFill(group)));
        m_settingsTransparentWidget->setValue(tableFill(group).alpha());
    } else if (group == ToolSelection::T_FILL) {
        // The transparent box marks the colour this tool does not use. The size slider is left as
        // it was, since filling has no width.
        m_settingsColorWidget->setBackgroundColor(Qt::transparent);
        m_settingsFillWidget->setBackgroundColor(opaque(tableFill(group)));
        m_settingsTransparentWidget->setValue(tableFill(group).alpha());
    } else if (group == ToolSelection::T_FILL_BORDER) {
        m_settingsColorWidget->setBackgroundColor(opaque(tableColor(group)));
        m_settingsFillWidget->setBackgroundColor(Qt::transparent);
        m_settingsTransparentWidget->setValue(tableColor(group).alpha());
    } else {
        // Reached by groups without settings and by a multi-click tool without an entry. The
        // controls and m_toolParams then stay as the last tool left them.
        known = false;
    }
    if (!known)
        return;
    QColor preview = m_settingsPreviewWidget->backgroundColor();
    preview.setAlpha(m_settingsTransparentWidget->value());
    m_settingsPreviewWidget->setBackgroundColor(preview);
    // The signals were blocked, so no handler has refreshed m_toolParams and it must be done here.
    updateCurrentToolParams();
}

// Controls to tables. Lines, like pens and 3-D shapes, take the transparency on their
// stroke; their fill stays transparent.
void ClassicMenu::settingsUpdated()
{
    const int tool = ToolSelection::instance()->currentTool();
    const int group = ToolSelection::toolGroup(tool);
    const int key = widthKey(tool, group);
    const int size = m_settingsSizeSlider->value();
    const int alpha = m_settingsTransparentWidget->value();
    // The boxes hold the colours as updateSettingsDialog showed them, mostly without alpha, so
    // each branch has to put the slider's alpha on the right one.
    const QColor colour = m_settingsColorWidget->backgroundColor();
    const QColor fill = m_settingsFillWidget->backgroundColor();

    if (hasPenEntry(m_toolColors, tool, group) || group == ToolSelection::T_COMPLEX_SHAPE
        || group == ToolSelection::T_LINE) {
        m_toolWidths.insert(key, size);
        m_toolColors.insert(key, withAlpha(colour, alpha));
        m_toolFillColors.insert(key, QColor(Qt::transparent));
    } else if (group == ToolSelection::T_SHAPE) {
        // Width and stroke go under key, the fill under group. For the freehand shape this means
        // T_PEN_MAGIC for the first two and T_SHAPE for the fill, the same keys
        // updateCurrentToolParams reads.
        m_toolWidths.insert(key, size);
        m_toolColors.insert(key, colour);
        m_toolFillColors.insert(group, withAlpha(fill, alpha));
    } else if (group == ToolSelection::T_FILL) {
        m_toolFillColors.insert(group, withAlpha(fill, alpha));
    } else if (group == ToolSelection::T_FILL_BORDER) {
        m_toolColors.insert(group, withAlpha(colour, alpha));
    } else if (group != ToolSelection::T_MULTICLICK) {
        // Nothing was stored, so m_toolParams is left alone too.
        return;
    }
    updateCurrentToolParams();
}

// Reads the tables only, never the controls, so the tables must be up to date first. A group that
// matches no branch leaves m_toolParams unchanged.
void ClassicMenu::updateCurrentToolParams()
{
    const int tool = ToolSelection::instance()->currentTool();
    const int group = ToolSelection::toolGroup(tool);
    const int key = widthKey(tool, group);
    if (hasPenEntry(m_toolColors, tool, group)) {
        m_toolParams.width = tableWidth(tool);
        m_toolParams.strokeColor = tableColor(tool);
        m_toolParams.fillColor = QColor(Qt::transparent);
    } else if (group == ToolSelection::T_LINE || group == ToolSelection::T_SHAPE
               || group == ToolSelection::T_COMPLEX_SHAPE) {
        m_toolParams.width = tableWidth(key);
        m_toolParams.strokeColor = tableColor(key);
        m_toolParams.fillColor = tableFill(group);
    } else if (group == ToolSelection::T_FILL) {
        // The two fill tools have no width in the tables. The width is passed as -1 and the colour
        // the tool does not use as an invalid one.
        m_toolParams.width = -1;
        m_toolParams.strokeColor = QColor();
        m_toolParams.fillColor = tableFill(group);
    } else if (group == ToolSelection::T_FILL_BORDER) {
        m_toolParams.width = -1;
        m_toolParams.strokeColor = tableColor(group);
        m_toolParams.fillColor = QColor();
    }
}

void ClassicMenu::settingsDefaultColorChanged(bool strokeColorChanged, bool fillColorChanged)
{
    Settings *settings = Settings::instance();
    if (strokeColorChanged) {
        for (auto it = settings->penTools.cbegin(); it != settings->penTools.cend(); ++it)
            m_toolColors.insert(it.key(), it->pen.color());
        // The loop must have run, as lines and shapes take the pencil's new colour and not the one
        // it had before.
        const QColor penColor = m_toolColors.value(ToolSelection::T_PEN_PEN);
        for (int key : {int(ToolSelection::T_LINE), int(ToolSelection::T_COMPLEX_SHAPE),
                        int(ToolSelection::T_SHAPE), int(ToolSelection::T_FILL_BORDER)})
            m_toolColors.insert(key, penColor);
    }
    if (fillColorChanged) {
        m_toolFillColors.insert(ToolSelection::T_COMPLEX_SHAPE, settings->fillColor);
        m_toolFillColors.insert(ToolSelection::T_SHAPE, settings->fillColor);
        m_toolFillColors.insert(ToolSelection::T_FILL,
                                opaque(floodFillColour(settings->fillColor)));
    }
    // Brings the panel and m_toolParams in line with the new tables; only then are the parameters
    // passed on.
    updateSettingsDialog();
    ToolSelection::instance()->setCurrentParams(m_toolParams, false);
}

// The working pen table takes what the teacher chose for the current pen; the point-to-point
// pen has no record of its own and shares the pencil's.
static PenToolSettings *sessionRecord(int tool)
{
    Settings *settings = Settings::instance();
    // Checked first because operator[] would add an empty record for a missing tool. The pointer
    // leads into the settings' own table, so what callers write through it changes the table
    // itself; they use it at once and do not keep it.
    if (settings->currentPenTools.contains(tool))
        return &settings->currentPenTools[tool];
    if (tool == ToolSelection::T_PEN_POINT2POINT
        && settings->currentPenTools.contains(ToolSelection::T_PEN_PEN))
        return &settings->currentPenTools[ToolSelection::T_PEN_PEN];
    return nullptr;
}

// Expects the colour box to hold the new colour already, since settingsUpdated reads the box and
// not the argument. The argument goes to the pen's record, if the tool has one.
void ClassicMenu::applyPenColor(const QColor &color)
{
    settingsUpdated();
    if (PenToolSettings *record = sessionRecord(ToolSelection::instance()->currentTool()))
        record->pen.setColor(color);
    ToolSelection::instance()->setCurrentParams(m_toolParams, false);
}

void ClassicMenu::clickedSettingsColor()
{
    const QColor color = QColorDialog::getColor(m_settingsColorWidget->backgroundColor(),
                                                parentWidget(), tr("Check colour"));
    // The dialog returns an invalid colour when it is cancelled; without this check, cancelling
    // would set the colour to "none".
    if (!color.isValid())
        return;
    m_settingsColorWidget->setBackgroundColor(color);
    applyPenColor(color);
}

void ClassicMenu::clickedSettingsFillColor()
{
    const int group = ToolSelection::toolGroup(ToolSelection::instance()->currentTool());
    // For these groups settingsUpdated does not store a picked fill, so the colour dialog is not
    // even opened.
    if (group == ToolSelection::T_PEN || group == ToolSelection::T_LINE
        || group == ToolSelection::T_FILL_BORDER || group == ToolSelection::T_COMPLEX_SHAPE
        || group == ToolSelection::T_MULTICLICK)
        return;
    const QColor color = QColorDialog::getColor(m_settingsFillWidget->backgroundColor(),
                                                parentWidget(), tr("Check colour"));
    if (!color.isValid())
        return;
    m_settingsFillWidget->setBackgroundColor(color);
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_toolParams, false);
}

// Runs for each change of the slider's value, by hand or through setStrokeWidth. settingsUpdated
// reads the slider itself, which already holds the new value when the signal arrives.
void ClassicMenu::clickedSettingsSize(int value)
{
    m_settingsSizeLabel->setText(QString::number(value));
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_toolParams, false);
    // Shapes, lines and other tools without a pen record give null here, and their width is kept
    // in the tables alone.
    if (PenToolSettings *record = sessionRecord(ToolSelection::instance()->currentTool()))
        record->pen.setWidth(value);
}

void ClassicMenu::clickedSettingsTransp(int value)
{
    Q_UNUSED(value)
    QColor preview = m_settingsPreviewWidget->backgroundColor();
    preview.setAlpha(m_settingsTransparentWidget->value());
    m_settingsPreviewWidget->setBackgroundColor(preview);
    // Which colour takes the alpha depends on the tool: for a shape, 128 makes the fill half
    // see-through and leaves the stroke alone, for a pen it acts on the stroke.
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_toolParams, false);
}

void ClassicMenu::captionPropertyPanel()
{
    // Safe to call again at a change of language, as it starts from the stored source text and not
    // from the text on show.
    for (QLabel *label : m_propertyPanel->findChildren<QLabel *>()) {
        const QByteArray source = label->property(kSourceProperty).toByteArray();
        // The size number and the preview picture are labels too, but have no source text. Setting
        // a text on them would wipe the number or the picture.
        if (!source.isEmpty())
            label->setText(tr(source.constData()));
    }
    // The colour boxes show only their colour: the tool tip names what they set.
    m_settingsColorWidget->setToolTip(tr("Colour"));
    m_settingsFillWidget->setToolTip(tr("Fill"));
}
