// The pop-ups of the desktop side menu: building them, their item handlers, the tool
// settings pop-up and the per-tool width and colour tables.
#include "desktopclassicmenu.h"

#include "board/viewcontroller.h"
#include "core/settings.h"
#include "moverwidget.h"
#include "positionwidget.h"
#include "records/pagebackground.h"
#include "settings_ui/externalapplication.h"
#include "settings_ui/messagehublink.h"

#include <QColorDialog>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

namespace {
const QColor kPopupColour(213, 213, 213);
const QColor kCheckedColour(232, 255, 255);
const QString kIconFolder = QStringLiteral(":/icons/icons/classicMenu/");
const QString kIconWidget = QStringLiteral("iconWidget");
const char kNameProperty[] = "name";
const char kTypeProperty[] = "type";
const char kCaptionProperty[] = "caption";

struct LineEntry
{
    const char *icon;
    Qt::PenStyle style;
    ToolSelection::Tools tool;
};

// The lines pop-up's items by their "type".
const LineEntry kLineEntries[] = {
        {"Line/line-line.png", Qt::SolidLine, ToolSelection::T_LINE_LINE},
        {"Line/style-dash.png", Qt::DashLine, ToolSelection::T_LINE_DOT},
        {"Line/Style-dot.png", Qt::DotLine, ToolSelection::T_LINE_DOT},
        {"Line/style-dash-dot.png", Qt::DashDotLine, ToolSelection::T_LINE_DOT},
        {"Line/style-dash-dot-dot.png", Qt::DashDotDotLine, ToolSelection::T_LINE_DOT},
};

QString senderName(QObject *sender)
{
    return sender ? sender->property(kNameProperty).toString() : QString();
}
} // namespace

// Building ---------------------------------------------------------------------------------

CustomWidget *DesktopClassicMenu::newPopup()
{
    auto *popup = new CustomWidget(parentWidget());
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    popup->setAutoHide(true);
    popup->setBackgroundColor(kPopupColour);
    connect(popup, &CustomWidget::focusOut, this, &DesktopClassicMenu::dialogHidden);
    m_popups.append(popup);
    return popup;
}

void DesktopClassicMenu::fillPopup(CustomWidget *popup,
                                   const QList<QPair<QString, QString>> &entries,
                                   void (DesktopClassicMenu::*handler)())
{
    QLayout *layout = popup->layout();
    for (const auto &entry : entries) {
        CustomWidget *widget = createWidget(entry.first, kIconFolder + entry.second);
        connect(widget, &CustomWidget::clicked, this, handler);
        layout->addWidget(widget);
    }
    const int n = entries.size();
    popup->setGeometry(0, 0, scaled(44), int(n * (layout->spacing() + 44 * m_scale)));
    popup->hide();
}

void DesktopClassicMenu::buildMoreDialog()
{
    m_moreDialog = new CustomWidget(parentWidget());
    auto *layout = new QVBoxLayout(m_moreDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    m_moreDialog->setBackgroundColor(kPopupColour);
    connect(m_moreDialog, &CustomWidget::focusOut, this, &DesktopClassicMenu::moreDialogFocusOut);
    m_popups.append(m_moreDialog);
    m_moreDialog->hide();
}

void DesktopClassicMenu::buildLinesDialog()
{
    m_linesDialog = newPopup();
    QLayout *layout = m_linesDialog->layout();
    for (int type = 0; type < int(std::size(kLineEntries)); ++type) {
        auto *widget = new CustomWidget(m_linesDialog);
        widget->setMinMaxDimensions(scaled(125), scaled(25));
        widget->setProperty(kTypeProperty, type);
        widget->setIconPath(kIconFolder + QString::fromLatin1(kLineEntries[type].icon), QString(),
                            Qt::IgnoreAspectRatio);
        widget->setBackgroundColors(QColor(), kCheckedColour);
        connect(widget, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedLineItem);
        layout->addWidget(widget);
        if (type == 0)
            m_selectedLineItem = widget;
    }
    const int n = int(std::size(kLineEntries));
    m_linesDialog->setGeometry(0, 0, scaled(125), int(n * layout->spacing() + 25 * m_scale * n));
    m_linesDialog->hide();
}

void DesktopClassicMenu::buildSettingsDialog()
{
    m_settingsDialog = newPopup();
    QLayout *layout = m_settingsDialog->layout();
    const auto addCaption = [this, layout](const QString &text) {
        auto *label = new QLabel(m_settingsDialog);
        label->setProperty(kCaptionProperty, text);
        label->setToolTip(text);
        layout->addWidget(label);
        layout->setAlignment(label, Qt::AlignHCenter);
    };

    addCaption(tr("Colour"));
    m_colorSwatch = new CustomWidget(m_settingsDialog);
    m_colorSwatch->setObjectName(QStringLiteral("settingsColorWidget"));
    m_colorSwatch->setBackgroundColor(Qt::black);
    connect(m_colorSwatch, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedSettingsColor);
    layout->addWidget(m_colorSwatch);
    layout->setAlignment(m_colorSwatch, Qt::AlignHCenter);

    addCaption(tr("Transparent"));
    m_transparencySlider = new QSlider(Qt::Vertical, m_settingsDialog);
    m_transparencySlider->setObjectName(QStringLiteral("settingsTransparentWidget"));
    m_transparencySlider->setRange(0, 255);
    m_transparencySlider->setValue(255);
    connect(m_transparencySlider, &QSlider::valueChanged, this,
            &DesktopClassicMenu::clickedSettingsTransp);
    layout->addWidget(m_transparencySlider);
    layout->setAlignment(m_transparencySlider, Qt::AlignHCenter);

    addCaption(tr("Size"));
    const Settings *settings = Settings::instance();
    m_sizeSpinBox = new QSpinBox(m_settingsDialog);
    m_sizeSpinBox->setRange(settings->penWidthMinimum, settings->penWidthMaximum);
    connect(m_sizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DesktopClassicMenu::clickedSettingsSize);
    layout->addWidget(m_sizeSpinBox);
    layout->setAlignment(m_sizeSpinBox, Qt::AlignHCenter);

    m_settingsDialog->setGeometry(0, 0, scaled(44), scaled(400));
    m_colorSwatch->setMinMaxDimensions(scaled(35), scaled(35));
    // The captions are cut to the pop-up's narrow width.
    for (QLabel *label : m_settingsDialog->findChildren<QLabel *>()) {
        QFont font = label->font();
        font.setPixelSize(qMax(1, scaled(14)));
        label->setFont(font);
        label->setText(QFontMetrics(font).elidedText(label->property(kCaptionProperty).toString(),
                                                     Qt::ElideRight, scaled(44)));
    }
    m_settingsDialog->hide();
}

void DesktopClassicMenu::buildExternalAppsDialog()
{
    m_externalAppsDialog = new CustomWidget(parentWidget());
    auto *layout = new QVBoxLayout(m_externalAppsDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    m_externalAppsDialog->setAutoHide(true);
    connect(m_externalAppsDialog, &CustomWidget::focusOut, this, &DesktopClassicMenu::dialogHidden);
    m_popups.append(m_externalAppsDialog);
    buildExternalAppsItems();
    m_externalAppsDialog->hide();
    connect(Settings::instance(), &Settings::customToolsChanged, this,
            &DesktopClassicMenu::buildExternalAppsItems, Qt::UniqueConnection);
}

// Entries are counted by their names, which identify them when started; a picture that is
// missing or did not decode gives way to the placeholder.
void DesktopClassicMenu::buildExternalAppsItems()
{
    if (!m_externalAppsDialog)
        return;
    QLayout *layout = m_externalAppsDialog->layout();
    clearLayout(layout);
    const Settings *settings = Settings::instance();
    const QStringList names = settings->customToolsName;
    for (int i = 0; i < names.size(); ++i) {
        auto *widget = new CustomWidget(m_externalAppsDialog);
        widget->setMinMaxDimensions(scaled(44), scaled(44));
        widget->setProperty(kNameProperty, names.at(i));
        widget->setToolTip(names.at(i));
        auto *itemLayout = new QVBoxLayout(widget);
        itemLayout->setContentsMargins(0, 0, 0, 0);
        auto *icon = new CustomWidget(widget);
        icon->setObjectName(kIconWidget);
        icon->setMinMaxDimensions(scaled(44), scaled(44));
        const QPixmap picture = settings->customToolsPixmap.value(i);
        if (picture.isNull())
            icon->setIconPath(ExternalApplication::placeholderIconPath(), QString(),
                              Qt::IgnoreAspectRatio);
        else
            icon->setIcon(picture);
        itemLayout->addWidget(icon);
        widget->setMouseTracking(true);
        icon->setMouseTracking(true);
        connect(icon, &CustomWidget::clicked, widget, &CustomWidget::clicked);
        connect(widget, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedCustomItem);
        layout->addWidget(widget);
    }
    const int n = names.size();
    const int height = n == 0 ? 0 : int(n * layout->spacing() + 44 * m_scale * n);
    m_externalAppsDialog->setGeometry(0, 0, scaled(44), height);
}

void DesktopClassicMenu::clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *child = layout->takeAt(0)) {
        if (QWidget *widget = child->widget()) {
            // Deleted later, so that a click still being delivered to it ends safely; it
            // leaves the pop-up at once.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout *inner = child->layout()) {
            clearLayout(inner);
        }
        delete child;
    }
}

// Item handlers ----------------------------------------------------------------------------

void DesktopClassicMenu::moveCheck(CustomWidget **selected, CustomWidget *clicked)
{
    if (*selected)
        (*selected)->setChecked(false);
    *selected = clicked;
    if (clicked)
        clicked->setChecked(true);
}

void DesktopClassicMenu::clickedZoomItem()
{
    const QString name = senderName(sender());
    hideMore();
    // The pop-up stays open for zooming step by step.
    if (name == QLatin1String("Zoom in")) {
        emit zoomInRequest();
    } else if (name == QLatin1String("Zoom out")) {
        emit zoomOutRequest();
    } else if (name == QLatin1String("Zoom area")) {
        ToolSelection::instance()->showMiniTool(ToolSelection::MT_MAGNIFIER);
        closePopup(m_zoomDialog);
    }
}

void DesktopClassicMenu::clickedPenItem()
{
    static const QMap<QString, ToolSelection::Tools> pens
            = {{QStringLiteral("Pencil"), ToolSelection::T_PEN_PEN},
               {QStringLiteral("Magic Pencil"), ToolSelection::T_SHAPE_FREE},
               {QStringLiteral("Point to Point"), ToolSelection::T_PEN_POINT2POINT},
               {QStringLiteral("Highlighter"), ToolSelection::T_PEN_HIGHTLIGHTER},
               {QStringLiteral("Soft Brush"), ToolSelection::T_PEN_PAINT_BRUSH},
               {QStringLiteral("Calligraphic Pen"), ToolSelection::T_PEN_CHINESE_BRUSH}};
    auto *widget = qobject_cast<CustomWidget *>(sender());
    const QString name = senderName(widget);
    hideMore();
    if (!pens.contains(name))
        return;
    moveCheck(&m_selectedPenItem, widget);
    // A pen draws solid: the style of a line chosen before stays with the lines.
    m_currentParams.penStyle = Qt::SolidLine;
    m_currentParams.dashPattern.clear();
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(pens.value(name));
    updateSettingsDialog();
    if (name == QLatin1String("Highlighter"))
        m_currentParams.strokeColor.setAlphaF(0.5);
    tools->setCurrentParams(m_currentParams, false);
}

void DesktopClassicMenu::clickedLineItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    hideMore();
    if (!widget)
        return;
    const int type = widget->property(kTypeProperty).toInt();
    if (type < 0 || type >= int(std::size(kLineEntries)))
        return;
    moveCheck(&m_selectedLineItem, widget);
    m_currentParams.penStyle = kLineEntries[type].style;
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(kLineEntries[type].tool);
    updateSettingsDialog();
    tools->setCurrentParams(m_currentParams, false);
}

void DesktopClassicMenu::clickedEraserItem()
{
    struct Eraser
    {
        int width;
        ToolSelection::Tools tool;
    };
    static const QMap<QString, Eraser> erasers
            = {{QStringLiteral("Small"), {10, ToolSelection::T_ERASER_LINE}},
               {QStringLiteral("Medium"), {20, ToolSelection::T_ERASER_LINE}},
               {QStringLiteral("Big"), {40, ToolSelection::T_ERASER_LINE}},
               {QStringLiteral("Ellipse Eraser"), {0, ToolSelection::T_ERASER_SELECTDELETE}},
               {QStringLiteral("Object Eraser"), {0, ToolSelection::T_ERASER_SELECTDELETE}}};
    auto *widget = qobject_cast<CustomWidget *>(sender());
    const QString name = senderName(widget);
    hideMore();
    ToolSelection *tools = ToolSelection::instance();
    m_currentParams.strokeColor = QColor();
    m_currentParams.fillColor = QColor();
    // Clearing the page leaves the eraser that was chosen checked.
    if (name == QLatin1String("Page Eraser")) {
        emit tools->clearPage();
        return;
    }
    if (!erasers.contains(name))
        return;
    moveCheck(&m_selectedEraserItem, widget);
    const Eraser eraser = erasers.value(name);
    m_currentParams.width = eraser.width;
    tools->setCurrentParams(m_currentParams, false);
    tools->setCurrentTool(eraser.tool);
}

void DesktopClassicMenu::clickedScratchItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    const QString name = senderName(widget);
    hideMore();
    ToolSelection::Tools tool;
    if (name == QLatin1String("Scratch Card Area"))
        tool = ToolSelection::T_SCRATCHCARD;
    else if (name == QLatin1String("Scratch Card Brush"))
        tool = ToolSelection::T_ERASER_SCRATCHCARD;
    else
        return;
    moveCheck(&m_selectedScratchItem, widget);
    ToolSelection::instance()->setCurrentTool(tool);
}

void DesktopClassicMenu::clickedInsertItem()
{
    const QString name = senderName(sender());
    closePopup(m_insertDialog);
    hideMore();
    ToolSelection *tools = ToolSelection::instance();
    if (name == QLatin1String("Office")) {
        insertFile(QStringLiteral("Office (*.doc)"));
    } else if (name == QLatin1String("Image")) {
        insertFile(Settings::saveImageFileFilter());
    } else if (name == QLatin1String("Flash")) {
        insertFile(QStringLiteral("Flash (*.swf)"));
    } else if (name == QLatin1String("Video")) {
        insertFile(QStringLiteral("Video (*.wmv *.avi *.mp3)"));
    } else if (name == QLatin1String("Chart")) {
        tools->showMiniTool(ToolSelection::MT_CHART);
    } else if (name == QLatin1String("Table")) {
        tools->showMiniTool(ToolSelection::MT_TABLE);
    } else if (name == QLatin1String("Background Colour")) {
        const QColor colour = QColorDialog::getColor(Qt::white, nullptr, QString());
        if (!colour.isValid())
            return;
        PageBackground background;
        background.color = colour;
        tools->setPageBackground(background);
    } else if (name == QLatin1String("Background Image")) {
        setBackgroundImageFromFile();
    } else if (name == QLatin1String("Clear Background")) {
        PageBackground background;
        background.color = Qt::white;
        tools->setPageBackground(background);
    }
}

void DesktopClassicMenu::insertFile(const QString &filter)
{
    const QString path = getFilePath(filter);
    if (path.isEmpty())
        return;
    // The point (0, 0) places the object in the middle of the board view.
    ViewController::getInstance()->addFileItem(path, QPoint(0, 0));
}

// A file that is not a picture would give the page an empty background; the page keeps the
// one it has and the teacher is told.
void DesktopClassicMenu::setBackgroundImageFromFile()
{
    const QString path = getFilePath(Settings::saveImageFileFilter());
    if (path.isEmpty())
        return;
    PageBackground background;
    background.pixmap = QPixmap(path);
    if (background.pixmap.isNull()) {
        qWarning().noquote() << "Background image not set, the file is not a readable picture:"
                             << path;
        MessageHubLink::post(tr("The file \"%1\" is not a picture that can be shown.")
                                     .arg(QFileInfo(path).fileName()));
        return;
    }
    background.pixmapPath = path;
    background.fillMode = PageBackground::STRETCHED;
    ToolSelection::instance()->setPageBackground(background);
}

void DesktopClassicMenu::clickedMathItem()
{
    static const QMap<QString, int> instruments
            = {{QStringLiteral("Ruler"), ToolSelection::MMT_RULER},
               {QStringLiteral("Triangle"), ToolSelection::MMT_SETQUARD_45},
               {QStringLiteral("Protractor"), ToolSelection::MMT_PROTRACTOR},
               {QStringLiteral("GeoProtractor"), ToolSelection::MMT_GEOPROTRACTOR},
               {QStringLiteral("Protractor180360"), ToolSelection::MMT_PROTRACTOR_TOGGLEABLE},
               {QStringLiteral("Compasses"), ToolSelection::MMT_COMPASSES},
               {QStringLiteral("Function"), ToolSelection::MMT_FUNCTION_GRAPH},
               {QStringLiteral("Math Formula"), ToolSelection::MMT_FORMULA_RECOGNITION}};
    const QString name = senderName(sender());
    closePopup(m_mathDialog);
    hideMore();
    if (instruments.contains(name))
        ToolSelection::instance()->showMathTool(instruments.value(name));
}

void DesktopClassicMenu::clickedOthersItem()
{
    static const QMap<QString, int> miniTools
            = {{QStringLiteral("Shade"), ToolSelection::MT_SHADE},
               {QStringLiteral("Black Screen"), ToolSelection::MT_BLACKSCREEN},
               {QStringLiteral("Screen Capture"), ToolSelection::MT_SCREENSHOT},
               {QStringLiteral("Screen Record"), ToolSelection::MT_SCREEN_CAMERA},
               {QStringLiteral("Spotlight"), ToolSelection::MT_SPOT_LIGHT},
               {QStringLiteral("Exhibition Stand"), ToolSelection::MT_PHYSICAL_SHOW}};
    const QString name = senderName(sender());
    closePopup(m_othersDialog);
    hideMore();
    ToolSelection *tools = ToolSelection::instance();
    if (miniTools.contains(name))
        tools->showMiniTool(miniTools.value(name));
    else if (name == QLatin1String("On-Screen Keyboard"))
        emit tools->showKeyboard();
}

void DesktopClassicMenu::clickedCustomItem()
{
    const QString name = senderName(sender());
    closePopup(m_externalAppsDialog);
    hideMore();
    // A name no longer stored (an item left from before an edit) starts nothing.
    if (!ExternalApplication::startByName(name))
        qDebug() << "No external application started for" << name;
}

QString DesktopClassicMenu::getFilePath(const QString &filter)
{
    const QString path
            = QFileDialog::getOpenFileName(this, tr("Open File"), m_lastDir.absolutePath(), filter);
    if (!path.isEmpty())
        m_lastDir = QFileInfo(path).absoluteDir();
    return path;
}

// Tool settings ----------------------------------------------------------------------------

bool DesktopClassicMenu::toolKey(int *key) const
{
    const int tool = ToolSelection::instance()->currentTool();
    const int group = ToolSelection::toolGroup(tool);
    switch (group) {
    case ToolSelection::T_PEN:
        *key = tool;
        return true;
    case ToolSelection::T_LINE:
    case ToolSelection::T_FILL:
    case ToolSelection::T_FILL_BORDER:
    case ToolSelection::T_SHAPE:
        *key = group;
        return true;
    case ToolSelection::T_MULTICLICK:
        if (!m_toolColors.contains(tool))
            return false;
        *key = tool;
        return true;
    default:
        return false;
    }
}

void DesktopClassicMenu::updateSettingsDialog()
{
    const QSignalBlocker sliderBlocker(m_transparencySlider);
    const QSignalBlocker sizeBlocker(m_sizeSpinBox);
    int key = 0;
    if (toolKey(&key)) {
        m_sizeSpinBox->setValue(m_toolSizes.value(key, 0));
        const QColor colour = m_toolColors.value(key);
        m_colorSwatch->setBackgroundColor(colour);
        m_transparencySlider->setValue(colour.alpha());
    }
    updateCurrentToolParams();
}

void DesktopClassicMenu::updateCurrentToolParams()
{
    const int tool = ToolSelection::instance()->currentTool();
    const int group = ToolSelection::toolGroup(tool);
    int key;
    if (group == ToolSelection::T_PEN) {
        key = tool;
    } else if (group == ToolSelection::T_LINE || group == ToolSelection::T_FILL_BORDER
               || group == ToolSelection::T_SHAPE || group == ToolSelection::T_FILL) {
        key = group;
    } else if (group == ToolSelection::T_MULTICLICK && m_toolColors.contains(tool)) {
        key = tool;
    } else {
        return;
    }
    m_currentParams.width = m_toolSizes.value(key, 0);
    if (group == ToolSelection::T_FILL) {
        m_currentParams.strokeColor = QColor();
        m_currentParams.fillColor = m_toolColors.value(key);
    } else {
        m_currentParams.strokeColor = m_toolColors.value(key);
        m_currentParams.fillColor = QColor();
    }
}

void DesktopClassicMenu::settingsUpdated()
{
    int key = 0;
    const bool hasKey = toolKey(&key);
    if (hasKey) {
        m_toolSizes.insert(key, m_sizeSpinBox->value());
        m_toolColors.insert(key, m_colorSwatch->backgroundColor());
    }
    const int group = ToolSelection::toolGroup(ToolSelection::instance()->currentTool());
    if (hasKey || group == ToolSelection::T_MULTICLICK)
        updateCurrentToolParams();
}

void DesktopClassicMenu::clickedSettingsColor()
{
    QColor colour = QColorDialog::getColor(m_colorSwatch->backgroundColor(), parentWidget(),
                                           tr("Check colour"));
    if (!colour.isValid())
        return;
    // The dialog answers with an opaque colour; the transparency the slider shows stays.
    colour.setAlpha(m_transparencySlider->value());
    m_colorSwatch->setBackgroundColor(colour);
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_currentParams, false);
}

void DesktopClassicMenu::clickedSettingsTransp(int value)
{
    QColor colour = m_colorSwatch->backgroundColor();
    colour.setAlpha(value);
    m_colorSwatch->setBackgroundColor(colour);
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_currentParams, false);
}

void DesktopClassicMenu::clickedSettingsSize(int)
{
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_currentParams, false);
}

// Scale ------------------------------------------------------------------------------------

void DesktopClassicMenu::updateScale()
{
    m_scale = Settings::instance()->uiScale;
    m_mover->setScale(m_scale);
    m_positionWidget->setScale(m_scale);
    setMinMaxWidth(scaled(50));
    for (CustomWidget *widget : qAsConst(m_items))
        widget->setMinMaxDimensions(scaled(44), scaled(44));
    m_appModeItem->setMinMaxDimensions(scaled(44), scaled(44));

    for (CustomWidget *popup : {m_zoomDialog, m_pensDialog, m_eraserDialog, m_scratchDialog,
                                m_insertDialog, m_mathDialog, m_othersDialog}) {
        const QList<CustomWidget *> inside = popup->findChildren<CustomWidget *>();
        for (CustomWidget *widget : inside)
            widget->setMinMaxDimensions(scaled(44), scaled(44));
        const int count = inside.size();
        popup->setGeometry(0, 0, scaled(44),
                           count * popup->layout()->spacing() + count * scaled(44));
    }
    buildExternalAppsItems();

    const QList<CustomWidget *> lines = m_linesDialog->findChildren<CustomWidget *>();
    for (CustomWidget *widget : lines)
        widget->setMinMaxDimensions(scaled(125), scaled(25));
    const int count = lines.size();
    m_linesDialog->setGeometry(
            0, 0, scaled(125),
            int(count * m_linesDialog->layout()->spacing() + 25 * m_scale * count));

    // The settings pop-up is made anew at the new size.
    CustomWidget *old = m_settingsDialog;
    if (m_openPopup == old) {
        m_openItem = nullptr;
        m_openPopup = nullptr;
    }
    m_popups.removeAll(old);
    old->hide();
    old->deleteLater();
    buildSettingsDialog();
    updateSettingsDialog();
}
