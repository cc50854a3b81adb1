// The pop-ups of the desktop side menu: building them, their item handlers, the tool
// settings pop-up and the per-tool width and colour tables.
#include "desktopclassicmenu.h"

#include "classicbarcommon.h"
#include "core/settings.h"
#include "moverwidget.h"
#include "positionwidget.h"
#include "settings_ui/externalapplication.h"
#include "storage/documents/savefiledialog.h"
#include "widgets/base/barfit.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

namespace {
// Holds an item's index in kLineEntries. buildLinesDialog writes it and clickedLineItem reads it
// back, so the table's order and the items' order are one and the same.
const char kTypeProperty[] = "type";
// Holds a settings label's untranslated text. captionSettingsDialog translates it anew on each
// run, so the shown text is never used as the source.
const char kCaptionProperty[] = "caption";
// Room kept on either side of a settings caption inside its pop-up.
constexpr int kCaptionPadding = 2;

// One choice in the lines pop-up. The tool alone does not identify a choice: four entries share
// T_LINE_DOT and differ only in their pen style, so both values have to be applied together.
struct LineEntry
{
    // Relative to ClassicBarCommon::kIconFolder, which buildLinesDialog puts in front.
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
} // namespace

// Building ---------------------------------------------------------------------------------

CustomWidget *DesktopClassicMenu::newPopup()
{
    // The panel comes with its own layout, which fillPopup and the build methods fetch through
    // layout() and add their items to.
    CustomWidget *popup = ClassicBarCommon::newPanel(parentWidget(), Qt::Vertical);
    connect(popup, &CustomWidget::focusOut, this, &DesktopClassicMenu::dialogHidden);
    // A pop-up is a child of the menu's parent, not of the menu, so it has to be on this list for
    // the menu to find and delete it.
    m_popups.append(popup);
    return popup;
}

// Gives every entry the same handler. The handler tells the items apart by the name of its sender,
// so the first string of a pair is both the item's name and the key the handler compares.
void DesktopClassicMenu::fillPopup(CustomWidget *popup,
                                   const QList<QPair<QString, QString>> &entries,
                                   void (DesktopClassicMenu::*handler)())
{
    QLayout *layout = popup->layout();
    for (const auto &entry : entries) {
        CustomWidget *widget
                = createWidget(entry.first, ClassicBarCommon::kIconFolder + entry.second);
        connect(widget, &CustomWidget::clicked, this, handler);
        layout->addWidget(widget);
    }
    const int n = entries.size();
    // Each item counts with one spacing, and the sum is cut to whole pixels once. Three items at
    // scale 1.5 with a spacing of 2 give 3 * (2 + 66) = 204 high and 66 wide.
    popup->setGeometry(0, 0, scaled(44), int(n * (layout->spacing() + 44 * m_scale)));
    popup->hide();
}

void DesktopClassicMenu::buildMoreDialog()
{
    // Made here and not by newPopup, because it needs a grid and reports its loss of focus to
    // moreDialogFocusOut instead of dialogHidden. It therefore has to be added to m_popups by
    // hand.
    m_moreDialog = new CustomWidget(parentWidget());
    // A grid: on a short screen the items stand in more columns than one.
    auto *layout = new QGridLayout(m_moreDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    m_moreDialog->setBackgroundColor(ClassicBarCommon::kPanelColour);
    connect(m_moreDialog, &CustomWidget::focusOut, this, &DesktopClassicMenu::moreDialogFocusOut);
    m_popups.append(m_moreDialog);
    m_moreDialog->hide();
}

void DesktopClassicMenu::buildLinesDialog()
{
    m_linesDialog = newPopup();
    QLayout *layout = m_linesDialog->layout();
    // The loop index becomes the item's "type", so a new row in kLineEntries gets its item, its
    // handler and its share of the height without further changes here.
    for (int type = 0; type < int(std::size(kLineEntries)); ++type) {
        auto *widget = new CustomWidget(m_linesDialog);
        widget->setMinMaxDimensions(scaled(125), scaled(25));
        widget->setProperty(kTypeProperty, type);
        widget->setIconPath(ClassicBarCommon::kIconFolder
                                    + QString::fromLatin1(kLineEntries[type].icon),
                            QString(), Qt::IgnoreAspectRatio);
        widget->setBackgroundColors(QColor(), ClassicBarCommon::kCheckedColour);
        connect(widget, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedLineItem);
        layout->addWidget(widget);
        // The solid line is the starting selection, which gives moveCheck a previous item to work
        // from at the first click.
        if (type == 0)
            m_selectedLineItem = widget;
    }
    const int n = int(std::size(kLineEntries));
    // With five entries, a spacing of 2 and scale 1 the height is 5 * 2 + 25 * 5 = 135.
    m_linesDialog->setGeometry(0, 0, scaled(125), int(n * layout->spacing() + 25 * m_scale * n));
    m_linesDialog->hide();
}

void DesktopClassicMenu::buildSettingsDialog()
{
    // Runs again from updateScale, so it has to build everything from nothing: each run points
    // m_settingsDialog, m_colorSwatch, m_transparencySlider and m_sizeSpinBox at new widgets.
    m_settingsDialog = newPopup();
    QLayout *layout = m_settingsDialog->layout();
    // Only the source text is stored here; the label stays empty until captionSettingsDialog runs.
    // That method takes every QLabel in the pop-up, so a label added without this property would
    // get no text.
    const auto addCaption = [this, layout](const char *source) {
        auto *label = new QLabel(m_settingsDialog);
        label->setProperty(kCaptionProperty, QByteArray(source));
        layout->addWidget(label);
        layout->setAlignment(label, Qt::AlignHCenter);
    };

    addCaption(QT_TR_NOOP("Colour"));
    m_colorSwatch = new CustomWidget(m_settingsDialog);
    m_colorSwatch->setObjectName(QStringLiteral("settingsColorWidget"));
    m_colorSwatch->setBackgroundColor(Qt::black);
    connect(m_colorSwatch, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedSettingsColor);
    layout->addWidget(m_colorSwatch);
    layout->setAlignment(m_colorSwatch, Qt::AlignHCenter);

    addCaption(QT_TR_NOOP("Transparent"));
    m_transparencySlider = new QSlider(Qt::Vertical, m_settingsDialog);
    m_transparencySlider->setObjectName(QStringLiteral("settingsTransparentWidget"));
    // The same range as QColor's alpha, 0 for fully transparent and 255 for opaque, so values pass
    // between slider and colour without conversion.
    m_transparencySlider->setRange(0, 255);
    m_transparencySlider->setValue(255);
    // Connected after setValue(255), so that the starting value does not reach
    // clickedSettingsTransp. That slot ends in settingsUpdated, which reads m_sizeSpinBox, and the
    // new spin box does not exist yet at this point.
    connect(m_transparencySlider, &QSlider::valueChanged, this,
            &DesktopClassicMenu::clickedSettingsTransp);
    layout->addWidget(m_transparencySlider);
    layout->setAlignment(m_transparencySlider, Qt::AlignHCenter);

    addCaption(QT_TR_NOOP("Size"));
    const Settings *settings = Settings::instance();
    m_sizeSpinBox = new QSpinBox(m_settingsDialog);
    m_sizeSpinBox->setRange(settings->penWidthMinimum, settings->penWidthMaximum);
    // Connected after setRange, which can itself move the value up to the minimum. Connected
    // earlier, that change would be stored as the current tool's width.
    connect(m_sizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DesktopClassicMenu::clickedSettingsSize);
    layout->addWidget(m_sizeSpinBox);
    layout->setAlignment(m_sizeSpinBox, Qt::AlignHCenter);

    m_settingsDialog->setGeometry(0, 0, scaled(44), scaled(400));
    m_colorSwatch->setMinMaxDimensions(scaled(35), scaled(35));
    // Comes after all the captions have been added, since it measures the labels it finds and then
    // replaces the size set above.
    captionSettingsDialog();
    m_settingsDialog->hide();
}

void DesktopClassicMenu::captionSettingsDialog()
{
    // The captions keep their English source, so that they read in a language chosen later.
    // The pop-up widens to its longest word, as far as the screen beside the column allows;
    // a caption wraps between its words, and inside a word only where the word alone is wider.
    QFont font = m_settingsDialog->font();
    // QFont accepts only pixel sizes above zero, and a very small scale would cut 14 * scale down
    // to 0.
    font.setPixelSize(qMax(1, scaled(14)));
    const QFontMetrics metrics(font);
    const QList<QLabel *> labels = m_settingsDialog->findChildren<QLabel *>();
    int widest = 0;
    for (QLabel *label : labels) {
        const QString text = tr(label->property(kCaptionProperty).toByteArray().constData());
        // Measures single words, not whole captions, because a caption may wrap at its spaces. A
        // longest word of 57 pixels asks for 57 + 2 * 2 = 61.
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = qMax(widest, metrics.horizontalAdvance(word) + 2 * kCaptionPadding);
    }
    // What is left of the screen's width beside the column, less a small margin. Without a valid
    // screen rectangle the widest word itself is the limit, so nothing is cut.
    const int room = m_screenRect.isValid() ? m_screenRect.width() - scaled(46) - 4 : widest;
    // Never narrower than a normal item, even when the room is smaller. At scale 1 on a screen 800
    // wide the room is 800 - 46 - 4 = 750, so a widest word of 61 gives a pop-up of 61, and one of
    // 30 gives 44.
    const int popupWidth = qMax(scaled(44), qMin(widest, room));
    // Never taller than the screen: the slider takes what is left.
    const int popupHeight
            = m_screenRect.isValid() ? qMin(scaled(400), m_screenRect.height()) : scaled(400);
    m_settingsDialog->resize(popupWidth, popupHeight);
    for (QLabel *label : labels) {
        const QString text = tr(label->property(kCaptionProperty).toByteArray().constData());
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter);
        label->setToolTip(QString());
        // Takes off the same padding that was added when measuring, so the longest word fits its
        // line exactly when the width was not limited by the screen.
        label->setText(BarFit::wrapped(text, font, popupWidth - 2 * kCaptionPadding));
    }
}

void DesktopClassicMenu::buildExternalAppsDialog()
{
    // Built without newPopup, as it has its own layout and hides by itself, so the focusOut
    // connection and the entry in m_popups are repeated here. The dialog and its layout must exist
    // before buildExternalAppsItems fills them.
    m_externalAppsDialog = new CustomWidget(parentWidget());
    auto *layout = new QVBoxLayout(m_externalAppsDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    m_externalAppsDialog->setAutoHide(true);
    connect(m_externalAppsDialog, &CustomWidget::focusOut, this, &DesktopClassicMenu::dialogHidden);
    m_popups.append(m_externalAppsDialog);
    buildExternalAppsItems();
    m_externalAppsDialog->hide();
    // Rebuilds the items whenever the list of tools changes. The unique connection keeps a second
    // call of this method from making every change rebuild them twice.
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
    // The list is always rebuilt whole: the old items go first, otherwise each change of tools or
    // scale would add a second set below them.
    clearLayout(layout);
    const Settings *settings = Settings::instance();
    const QStringList names = settings->customToolsName;
    for (int i = 0; i < names.size(); ++i) {
        auto *widget = new CustomWidget(m_externalAppsDialog);
        widget->setMinMaxDimensions(scaled(44), scaled(44));
        widget->setProperty(ClassicBarCommon::kNameProperty, names.at(i));
        widget->setToolTip(names.at(i));
        auto *itemLayout = new QVBoxLayout(widget);
        itemLayout->setContentsMargins(0, 0, 0, 0);
        auto *icon = new CustomWidget(widget);
        icon->setObjectName(ClassicBarCommon::kIconWidget);
        icon->setMinMaxDimensions(scaled(44), scaled(44));
        // value() gives a null picture when there are fewer pictures than names, so the lists need
        // not be equally long.
        const QPixmap picture = settings->customToolsPixmap.value(i);
        if (picture.isNull())
            icon->setIconPath(ExternalApplication::placeholderIconPath(), QString(),
                              Qt::IgnoreAspectRatio);
        else
            icon->setIcon(picture);
        itemLayout->addWidget(icon);
        widget->setMouseTracking(true);
        icon->setMouseTracking(true);
        // The icon is as large as its item and so gets the mouse clicks. Passing its signal on
        // through the item makes the item the sender in clickedCustomItem, and it is the item that
        // carries the name.
        connect(icon, &CustomWidget::clicked, widget, &CustomWidget::clicked);
        connect(widget, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedCustomItem);
        layout->addWidget(widget);
    }
    const int n = names.size();
    // Three tools at scale 1 with a spacing of 6 give 3 * 6 + 44 * 3 = 150; an empty list gives a
    // pop-up of no height.
    const int height = n == 0 ? 0 : int(n * layout->spacing() + 44 * m_scale * n);
    m_externalAppsDialog->setGeometry(0, 0, scaled(44), height);
}

void DesktopClassicMenu::clearLayout(QLayout *layout)
{
    ClassicBarCommon::clearLayout(layout);
}

// Item handlers ----------------------------------------------------------------------------

void DesktopClassicMenu::clickedZoomItem()
{
    const QString name = ClassicBarCommon::itemName(sender());
    hideMore();
    // The pop-up stays open for zooming step by step.
    if (name == QLatin1String("Zoom in")) {
        emit zoomInRequest();
    } else if (name == QLatin1String("Zoom out")) {
        emit zoomOutRequest();
    } else if (name == QLatin1String("Zoom area")) {
        ToolSelection::instance()->showMiniTool(ToolSelection::MT_MAGNIFIER);
        // Unlike the two zoom steps, this choice is complete with one click, so the pop-up closes.
        closePopup(m_zoomDialog);
    }
}

void DesktopClassicMenu::clickedPenItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    const QString name = ClassicBarCommon::itemName(widget);
    hideMore();
    // A negative result means the name is no pen. Returning here, before anything is changed,
    // keeps the old check mark, tool and parameters.
    const int tool = ClassicBarCommon::penTool(name);
    if (tool < 0)
        return;
    // Takes the address of the selection, so that the pointer can move along with the check mark.
    ClassicBarCommon::moveCheck(&m_selectedPenItem, widget);
    // A pen draws solid: the style of a line chosen before stays with the lines.
    m_currentParams.penStyle = Qt::SolidLine;
    m_currentParams.dashPattern.clear();
    ToolSelection *tools = ToolSelection::instance();
    // Has to come before updateSettingsDialog, which looks up the width and colour of whatever
    // tool is current. The other way round the new pen would get the previous tool's settings.
    tools->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    updateSettingsDialog();
    // Comes after updateSettingsDialog, which would overwrite it with the colour from the table.
    // Only the parameters sent out become half transparent; the table and the slider are not
    // changed, so this is repeated at each click.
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
    // Guards the table access below: with five entries only the types 0 to 4 pass.
    if (type < 0 || type >= int(std::size(kLineEntries)))
        return;
    ClassicBarCommon::moveCheck(&m_selectedLineItem, widget);
    // Survives the refresh made through the callback below, because updateCurrentToolParams sets
    // only the width and the two colours. The second item, type 1, thus arrives as T_LINE_DOT with
    // Qt::DashLine.
    m_currentParams.penStyle = kLineEntries[type].style;
    ClassicBarCommon::applyTool(
            kLineEntries[type].tool, [this]() { updateSettingsDialog(); }, m_currentParams);
}

void DesktopClassicMenu::clickedEraserItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    const QString name = ClassicBarCommon::itemName(widget);
    hideMore();
    ToolSelection *tools = ToolSelection::instance();
    // Invalid colours stand for "no colour" here. They replace what the last pen or line left
    // behind in the shared parameters.
    m_currentParams.strokeColor = QColor();
    m_currentParams.fillColor = QColor();
    // Clearing the page leaves the eraser that was chosen checked.
    if (name == QLatin1String("Page Eraser")) {
        emit tools->clearPage();
        return;
    }
    int width = 0;
    // Answers twice: the tool as the result, negative for an unknown name, and the eraser's width
    // through the pointer. The width comes from the chosen item and not from the per-tool tables.
    const int tool = ClassicBarCommon::eraserTool(name, &width);
    if (tool < 0)
        return;
    ClassicBarCommon::moveCheck(&m_selectedEraserItem, widget);
    m_currentParams.width = width;
    tools->setCurrentParams(m_currentParams, false);
    tools->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
}

void DesktopClassicMenu::clickedScratchItem()
{
    auto *widget = qobject_cast<CustomWidget *>(sender());
    const QString name = ClassicBarCommon::itemName(widget);
    hideMore();
    const int tool = ClassicBarCommon::scratchTool(name);
    if (tool < 0)
        return;
    ClassicBarCommon::moveCheck(&m_selectedScratchItem, widget);
    ToolSelection::instance()->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
}

void DesktopClassicMenu::clickedInsertItem()
{
    const QString name = ClassicBarCommon::itemName(sender());
    // Closed before any file dialog opens, so that the pop-up does not stay on screen while the
    // user looks for a file.
    closePopup(m_insertDialog);
    hideMore();
    // Handles the entries that need no file and reports whether it did. Only the remaining names
    // go on to the file dialogs below.
    if (ClassicBarCommon::insertWithoutFile(name))
        return;
    if (name == QLatin1String("Office")) {
        insertFile(QStringLiteral("Office (*.doc)"));
    } else if (name == QLatin1String("Image")) {
        ClassicBarCommon::placeOnBoard(
                getFilePath(ClassicBarCommon::pictureOpenFilter(), QStringLiteral("pictures")));
    } else if (name == QLatin1String("Flash")) {
        insertFile(QStringLiteral("Flash (*.swf)"));
    } else if (name == QLatin1String("Video")) {
        insertFile(QStringLiteral("Video (*.wmv *.avi *.mp3)"));
    } else if (name == QLatin1String("Background Image")) {
        setBackgroundImageFromFile();
    }
}

void DesktopClassicMenu::insertFile(const QString &filter)
{
    // Leaves out the kind, so the dialog runs with the default "files", while the picture entries
    // ask for "pictures".
    ClassicBarCommon::placeOnBoard(getFilePath(filter));
}

void DesktopClassicMenu::setBackgroundImageFromFile()
{
    ClassicBarCommon::setBackgroundImage(
            getFilePath(ClassicBarCommon::pictureOpenFilter(), QStringLiteral("pictures")));
}

void DesktopClassicMenu::clickedMathItem()
{
    const int instrument = ClassicBarCommon::mathInstrument(ClassicBarCommon::itemName(sender()));
    closePopup(m_mathDialog);
    hideMore();
    // Zero is a valid instrument; only a negative number means that the name is unknown, and then
    // the click just closes the pop-ups.
    if (instrument >= 0)
        ToolSelection::instance()->showMathTool(instrument);
}

void DesktopClassicMenu::clickedOthersItem()
{
    const QString name = ClassicBarCommon::itemName(sender());
    closePopup(m_othersDialog);
    hideMore();
    ClassicBarCommon::showScreenTool(name);
}

void DesktopClassicMenu::clickedCustomItem()
{
    const QString name = ClassicBarCommon::itemName(sender());
    closePopup(m_externalAppsDialog);
    hideMore();
    ClassicBarCommon::startExternalApp(name);
}

QString DesktopClassicMenu::getFilePath(const QString &filter, const QString &kind)
{
    return pickFileToOpen(this, tr("Open File"), filter, kind);
}

// Tool settings ----------------------------------------------------------------------------

bool DesktopClassicMenu::toolKey(int *key) const
{
    const int tool = ToolSelection::instance()->currentTool();
    const int group = ToolSelection::toolGroup(tool);
    // Decides what shares settings. Each pen has its own width and colour, while all tools of a
    // line, fill, fill-with-border or shape group share one entry under the group's number.
    // Changing the width for one shape therefore changes it for the other shapes.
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
        // Only the multi-click tools already entered in m_toolColors have settings; the others
        // count as tools without a key.
        if (!m_toolColors.contains(tool))
            return false;
        *key = tool;
        return true;
    default:
        // The key is left untouched, so callers must look at the result before using it.
        return false;
    }
}

void DesktopClassicMenu::updateSettingsDialog()
{
    // Without the blockers, setting the spin box would run settingsUpdated halfway through. Going
    // from a red pen to a blue one, the swatch would still be red at that moment, and red would be
    // stored as the blue pen's colour.
    const QSignalBlocker sliderBlocker(m_transparencySlider);
    const QSignalBlocker sizeBlocker(m_sizeSpinBox);
    int key = 0;
    if (toolKey(&key)) {
        m_sizeSpinBox->setValue(m_toolSizes.value(key, 0));
        const QColor colour = m_toolColors.value(key);
        m_colorSwatch->setBackgroundColor(colour);
        m_transparencySlider->setValue(colour.alpha());
    }
    // Also runs for a tool without a key, where it returns early and leaves the parameters as they
    // were.
    updateCurrentToolParams();
}

// Carries the table entry of the current tool into m_currentParams. Its choice of key has to match
// toolKey, or settings would be stored under one key and read back under another.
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
    // The tables keep one colour per key, and the group decides its use: a fill takes it as the
    // fill colour with no stroke, every other group as the stroke colour with no fill.
    if (group == ToolSelection::T_FILL) {
        m_currentParams.strokeColor = QColor();
        m_currentParams.fillColor = m_toolColors.value(key);
    } else {
        m_currentParams.strokeColor = m_toolColors.value(key);
        m_currentParams.fillColor = QColor();
    }
}

// The opposite direction to updateSettingsDialog: the controls are written to the tables, then
// from there to m_currentParams. It does not inform ToolSelection; the slots that call it do that
// afterwards.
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
    // Cancelling the dialog gives an invalid colour, and the swatch, tables and tool stay as they
    // are.
    if (!colour.isValid())
        return;
    // The dialog answers with an opaque colour; the transparency the slider shows stays.
    colour.setAlpha(m_transparencySlider->value());
    // Has to precede settingsUpdated, which takes the colour from the swatch itself.
    m_colorSwatch->setBackgroundColor(colour);
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_currentParams, false);
}

void DesktopClassicMenu::clickedSettingsTransp(int value)
{
    QColor colour = m_colorSwatch->backgroundColor();
    // The swatch holds colour and transparency together. A slider value of 128 keeps its red,
    // green and blue and makes it about half transparent.
    colour.setAlpha(value);
    m_colorSwatch->setBackgroundColor(colour);
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_currentParams, false);
}

// The value is not needed, since settingsUpdated reads the spin box.
void DesktopClassicMenu::clickedSettingsSize(int)
{
    settingsUpdated();
    ToolSelection::instance()->setCurrentParams(m_currentParams, false);
}

// Scale ------------------------------------------------------------------------------------

void DesktopClassicMenu::updateScale()
{
    // Comes first because scaled() uses it everywhere below. At 1.5 an item of 44 becomes 66, and
    // a line item's height of 25 becomes 37, as 37.5 is cut. All pop-ups must have been built
    // before this method runs.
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
    // These items are made anew instead of resized, as building them already applies the current
    // scale.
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
    // Both are plain pointers, which would outlive the old pop-up, so they are cleared before it
    // goes. When another pop-up is open they stay as they are.
    if (m_openPopup == old) {
        m_openItem = nullptr;
        m_openPopup = nullptr;
    }
    // buildSettingsDialog adds the new pop-up through newPopup, so the old one leaves the list
    // here.
    m_popups.removeAll(old);
    old->hide();
    // Deleted only when control returns to the event loop. By then buildSettingsDialog has pointed
    // the swatch, slider and spin box members at the new widgets.
    old->deleteLater();
    buildSettingsDialog();
    // The new controls start as opaque black at the spin box's starting width. The tables were not
    // touched by the rebuild, so the current tool's settings are loaded back from them.
    updateSettingsDialog();
}
