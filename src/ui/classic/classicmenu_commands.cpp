/*
 * Fills the classic bar's command rows and carries out what is chosen in them. Each row is built
 * once from name and icon pairs, and its items share one click slot, which recovers the item from
 * sender() and branches on its name. The name is thus the key that ties a row's table to its slot,
 * and changing it means changing both. The row of external programs is the exception: it is
 * rebuilt from Settings whenever the stored lists change. Background pictures take a longer path,
 * from the insert row to a chooser and from there to a file dialog.
 */
#include "classicmenu.h"

#include "classicbarcommon.h"
#include "classicmenubackgroungs.h"
#include "core/settings.h"
#include "settings_ui/externalapplication.h"
#include "widgets/dialogs/filepicker.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {
// A negative spacing leaves the gap between items to the style.
constexpr int kStyleSpacing = -1;

using Entries = QList<QPair<QString, QString>>;

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged, so the
// pair holds the English text that the click slots compare with. Both strings are read as Latin-1,
// so keep them to plain ASCII.
QPair<QString, QString> entry(const char *name, const char *icon)
{
    return qMakePair(QString::fromLatin1(name), QString::fromLatin1(icon));
}

// Works only with the sender() of a slot that a signal has started. When a click slot is called
// directly as a function, sender() is null and there is no item to take a name from.
QString senderName(QObject *sender)
{
    return ClassicBarCommon::itemName(sender);
}
} // namespace

// Building ---------------------------------------------------------------------------------

void ClassicMenu::initCommandRows()
{
    // The click slots and updateScale() use these rows and the chooser without checking for null,
    // so all of them must be built before a click or a change of scale can arrive.
    initFilePanel();
    initZoomPanel();
    initInsertPanel();
    initMathPanel();
    initOthersPanel();
    initExternalAppsPanel();
    initBackgroundChooser();
}

// Two entries share the print icon, so only the name tells them apart. Each name here has its
// branch in clickedPageItem(); a name without one would match nothing there and start no command.
void ClassicMenu::initFilePanel()
{
    m_filePanel = newRow();
    m_filePanel->layout()->setSpacing(kStyleSpacing);
    addRowItems(m_filePanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "New"),
                       ":/icons/icons/classicMenu/File/newFile.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Open"),
                       ":/icons/icons/classicMenu/File/open.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Export"),
                       ":/icons/icons/classicMenu/File/export.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Import"),
                       ":/icons/icons/classicMenu/File/import.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Save"),
                       ":/icons/icons/classicMenu/File/save.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Save As"),
                       ":/icons/icons/classicMenu/File/saveAs.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Save PDF"),
                       ":/icons/icons/classicMenu/File/formatPdf.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Save Image"),
                       ":/icons/icons/classicMenu/File/formatJpg.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Print Current Page"),
                       ":/icons/icons/classicMenu/File/print.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Print"),
                       ":/icons/icons/classicMenu/File/print.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Save Pptx"),
                       ":/icons/icons/classicMenu/File/formatPPTX.png")},
                &ClassicMenu::clickedPageItem);
}

// The four names are matched in clickedZoomItem(), where three of them leave this row open and
// "Zoom area" closes it.
void ClassicMenu::initZoomPanel()
{
    m_zoomPanel = newRow();
    m_zoomPanel->layout()->setSpacing(kStyleSpacing);
    addRowItems(m_zoomPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Zoom in"),
                       ":/icons/icons/classicMenu/Zoom/zoom-in.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Zoom out"),
                       ":/icons/icons/classicMenu/Zoom/zoom-out.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Reset"),
                       ":/icons/icons/classicMenu/Zoom/roam-reset.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Zoom area"),
                       ":/icons/icons/classicMenu/Zoom/zoom.png")},
                &ClassicMenu::clickedZoomItem);
}

// Office, Image, Flash, Video and Background Image have a branch in clickedInsertItem(). Chart,
// Table, Background Colour and Clear Background have none, and depend on
// ClassicBarCommon::insertWithoutFile() knowing the same names.
void ClassicMenu::initInsertPanel()
{
    m_insertPanel = newRow();
    addRowItems(m_insertPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Office"),
                       ":/icons/icons/classicMenu/Insert/office.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Image"),
                       ":/icons/icons/classicMenu/Insert/image.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Flash"),
                       ":/icons/icons/classicMenu/Insert/flash.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Video"),
                       ":/icons/icons/classicMenu/Insert/video.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Chart"),
                       ":/icons/icons/classicMenu/Insert/chart.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Table"),
                       ":/icons/icons/classicMenu/Insert/table.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Background Colour"),
                       ":/icons/icons/classicMenu/Insert/bgColor.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Background Image"),
                       ":/icons/icons/classicMenu/Insert/bgImage.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Clear Background"),
                       ":/icons/icons/classicMenu/Insert/bgClear.png")},
                &ClassicMenu::clickedInsertItem);
}

// No name is matched in this class: clickedMathItem() has ClassicBarCommon::mathInstrument() turn
// it into a number, so a new entry needs a counterpart there as well as an icon here.
void ClassicMenu::initMathPanel()
{
    m_mathPanel = newRow();
    addRowItems(m_mathPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Ruler"),
                       ":/icons/icons/classicMenu/Math/ruler.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Triangle 30"),
                       ":/icons/icons/classicMenu/Math/triangle30.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Triangle 45"),
                       ":/icons/icons/classicMenu/Math/triangle.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Protractor"),
                       ":/icons/icons/classicMenu/Math/protractor.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "GeoProtractor"),
                       ":/icons/icons/classicMenu/Math/protractor.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Compasses"),
                       ":/icons/icons/classicMenu/Math/compasses.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Function"),
                       ":/icons/icons/classicMenu/Math/function.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Math Formula"),
                       ":/icons/icons/classicMenu/Math/mathFormula.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Coordinate System"),
                       ":/icons/icons/classicMenu/Math/coordinate.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Calculator"),
                       ":/icons/icons/classicMenu/Math/calculator.png")},
                &ClassicMenu::clickedMathItem);
}

// Only "Full Screen Edit" is matched in clickedOthersItem(); the other names go on as they are to
// ClassicBarCommon::showScreenTool(), which has to recognise the same spelling.
void ClassicMenu::initOthersPanel()
{
    m_othersPanel = newRow();
    addRowItems(m_othersPanel,
                {entry(QT_TRANSLATE_NOOP("ClassicMenu", "Shade"),
                       ":/icons/icons/classicMenu/Others/shade.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Black Screen"),
                       ":/icons/icons/classicMenu/Others/blackScreen.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Full Screen Edit"),
                       ":/icons/icons/classicMenu/Others/fullScreen.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Screen Capture"),
                       ":/icons/icons/classicMenu/Others/screenCapture.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Screen Record"),
                       ":/icons/icons/classicMenu/Others/screenRecord.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Spotlight"),
                       ":/icons/icons/classicMenu/Others/spotlight.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Visualiser"),
                       ":/icons/icons/classicMenu/Others/exhibition.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "On-Screen Keyboard"),
                       ":/icons/icons/classicMenu/Others/keyboard.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Screen Wrap"),
                       ":/icons/icons/classicMenu/Others/screenWrap.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Clock"),
                       ":/icons/icons/classicMenu/Others/clock.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Calendar"),
                       ":/icons/icons/classicMenu/Others/calendar.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Timer"),
                       ":/icons/icons/classicMenu/Others/timer.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Page Replay"),
                       ":/icons/icons/classicMenu/Others/pageReplay.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "Board In Board"),
                       ":/icons/icons/classicMenu/Others/boardInBoard.png"),
                 entry(QT_TRANSLATE_NOOP("ClassicMenu", "ImageOcr"),
                       ":/icons/icons/imageOcr/icon.png")},
                &ClassicMenu::clickedOthersItem);
}

void ClassicMenu::initExternalAppsPanel()
{
    m_externalAppsPanel = newRow();
    m_externalAppsPanel->layout()->setSpacing(kStyleSpacing);
    // Fills the row with what is stored already, since the signal connected below reports only
    // later changes.
    updateCustomDialog();
    // A child hidden explicitly stays hidden when its parent is shown, so the row does not come up
    // together with the window.
    m_externalAppsPanel->hide();
    // The touch interface's session tools panel keeps the same lists, so a row built earlier
    // follows what it stores.
    connect(Settings::instance(), &Settings::customToolsChanged, this,
            &ClassicMenu::updateCustomDialog, Qt::UniqueConnection);
}

void ClassicMenu::initBackgroundChooser()
{
    // The chooser is a child of the bar's parent rather than of the bar, because a child widget is
    // clipped to its parent and the bar is only a narrow strip. Its position is therefore given in
    // the parent's coordinates.
    m_backgroundChooser = new ClassicMenuBackgroungs(parentWidget());
    m_backgroundChooser->setBackgroundColor(ClassicBarCommon::kPanelColour);
    connect(m_backgroundChooser, &CustomWidget::focusOut, this,
            &ClassicMenu::backgroundDialogFocusOut);
    // The chooser only asks for a file; the dialog and the setting of the picture are left to
    // loadBackgroundFromFile().
    connect(m_backgroundChooser, &ClassicMenuBackgroungs::bgFromFileRequest, this,
            &ClassicMenu::loadBackgroundFromFile);
    m_backgroundChooser->hide();
}

// Entries are counted by their names, which identify them; a stored picture that is
// missing or did not decode gives way to the row's placeholder.
void ClassicMenu::updateCustomDialog()
{
    // There is nothing to fill until initExternalAppsPanel() has made the row.
    if (!m_externalAppsPanel)
        return;
    // This runs again at each change of the stored lists and of the scale, so the earlier items or
    // the hint must go first, or the row would show them beside the new ones.
    clearLayout(m_externalAppsPanel->layout());
    Settings *settings = Settings::instance();
    const QStringList names = settings->customToolsName;
    for (int i = 0; i < names.size(); ++i) {
        CustomWidget *item = createWidget(names.at(i), ExternalApplication::placeholderIconPath());
        // Names and pictures are parallel lists joined by index. value() gives a null pixmap past
        // the end instead of failing, so with three names and two pictures the third item keeps
        // its placeholder.
        const QPixmap icon = settings->customToolsPixmap.value(i);
        if (!icon.isNull()) {
            if (auto *iconWidget = item->findChild<CustomWidget *>(ClassicBarCommon::kIconWidget))
                iconWidget->setIcon(icon);
        }
        connect(item, &CustomWidget::clicked, this, &ClassicMenu::clickedCustomItem);
        // Only the order of adding counts here; placeRowItems() takes the items out again and
        // assigns the final cells.
        m_externalAppsPanel->layout()->addWidget(item);
    }
    if (names.isEmpty()) {
        // An empty row says how a program comes into it rather than show an empty box.
        auto *hint = new QLabel(tr("No program has been added yet. Add one with \"External "
                                   "Apps List\" in the system menu."),
                                m_externalAppsPanel);
        hint->setObjectName(QStringLiteral("emptyHint"));
        QFont font = hint->font();
        // updateScale() resets the cached caption size before it calls this method, so the hint
        // follows a new scale along with the captions.
        font.setPixelSize(captionPixelSize());
        hint->setFont(font);
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        // On one line where the window has room for it, else on as many as the row holds.
        const QMargins margins = m_externalAppsPanel->layout()->contentsMargins();
        // The row may be as wide as the window, or as the bar while there is no host window, but
        // is reckoned no narrower than one item. The layout's margins are taken off because the
        // label lies inside them.
        const int room = qMax(itemWidth(), hostWindow() ? hostWindow()->width() : width())
                         - margins.left() - margins.right();
        // A grid layout reports -1 when its horizontal and vertical spacing differ, which would
        // make the text width below too small.
        const int spacing = qMax(0, m_externalAppsPanel->layout()->spacing());
        const int oneLine = QFontMetrics(font).horizontalAdvance(hint->text()) + 2 * spacing;
        // With text 700 pixels wide and a spacing of 6, one line needs 712. A room of 1000 gives a
        // label of 712 on one line, while a room of 500 gives 500 and the text wraps.
        const int textWidth = qMin(oneLine, room);
        // The size is fixed now because placeRowItems() works out the row's width from width() of
        // its widgets, before the layout has had a chance to size them. The height leaves the
        // margins free within the single line of itemHeight() that the row gets.
        hint->setFixedSize(textWidth, itemHeight() - margins.top() - margins.bottom());
        m_externalAppsPanel->layout()->addWidget(hint);
    }
    // Must come last, once the items or the hint are in the layout, since it measures them to
    // choose the columns and the row's size.
    placeRowItems(m_externalAppsPanel);
}

// Item clicks ------------------------------------------------------------------------------

void ClassicMenu::clickedPageItem()
{
    // Taken as a string first, so that the choice below no longer depends on the item once the row
    // has been dealt with.
    const QString name = senderName(sender());
    beginRowClick(m_filePanel, nullptr, nullptr);
    Settings *settings = Settings::instance();
    // The commands are mostly signals of Settings, carried out by whoever is connected to them.
    // Import is different: it asks for an office file here and puts it on the board directly.
    if (name == QLatin1String("New"))
        emit settings->newDocument();
    else if (name == QLatin1String("Open"))
        emit settings->open();
    else if (name == QLatin1String("Export"))
        emit settings->pageExportAsImage();
    else if (name == QLatin1String("Import"))
        ClassicBarCommon::placeOnBoard(getFilePath(Settings::officeFileFilter()));
    else if (name == QLatin1String("Save"))
        emit settings->quickSave();
    else if (name == QLatin1String("Save As"))
        emit settings->save();
    else if (name == QLatin1String("Save PDF"))
        emit settings->saveAsPdf();
    else if (name == QLatin1String("Save Image"))
        emit settings->saveAsPicture();
    else if (name == QLatin1String("Print Current Page"))
        emit settings->printCurrent(true);
    else if (name == QLatin1String("Print"))
        emit settings->print(false);
    else if (name == QLatin1String("Save Pptx"))
        emit settings->saveAsPptx();
}

void ClassicMenu::clickedZoomItem()
{
    // Forgets the open item and panel even for the zoom steps that leave the row visible.
    m_openItem = nullptr;
    m_openPanel = nullptr;
    const QString name = senderName(sender());
    // The row stays open, so that the teacher can zoom step by step.
    if (name == QLatin1String("Zoom in")) {
        emit zoomInRequest();
    } else if (name == QLatin1String("Zoom out")) {
        emit zoomOutRequest();
    } else if (name == QLatin1String("Reset")) {
        emit resetPageTransform();
    } else if (name == QLatin1String("Zoom area")) {
        // The magnifier is used on the board itself, so this choice closes the row and the
        // "More..." list, unlike the steps above.
        ToolSelection::instance()->showMiniTool(ToolSelection::MT_MAGNIFIER);
        m_zoomPanel->hideWidget();
        hideMore();
    }
}

QString ClassicMenu::imageFileFilter() const
{
    return pictureFileFilter();
}

void ClassicMenu::clickedInsertItem()
{
    m_openItem = nullptr;
    m_openPanel = nullptr;
    const QString name = senderName(sender());
    // The row and the "More..." list are closed before any file dialog opens, so they do not stand
    // open while the user picks a file.
    m_insertPanel->hideWidget();
    hideMore();
    // An insertion is done once chosen: the bar lights the tool in hand again, not "Insert".
    highlightCurrentTool();
    // True means the name has been dealt with in full. What remains below needs a file or the
    // chooser, and a name matching no branch ends without effect.
    if (ClassicBarCommon::insertWithoutFile(name))
        return;
    if (name == QLatin1String("Office")) {
        ClassicBarCommon::placeOnBoard(getFilePath(Settings::officeFileFilter()));
    } else if (name == QLatin1String("Image")) {
        ClassicBarCommon::placeOnBoard(getFilePath(imageFileFilter(), QStringLiteral("pictures")));
    } else if (name == QLatin1String("Flash")) {
        ClassicBarCommon::placeOnBoard(getFilePath(QStringLiteral("Flash (*.swf)")));
    } else if (name == QLatin1String("Video")) {
        ClassicBarCommon::placeOnBoard(getFilePath(Settings::mediaFileFilter(true)));
    } else if (name == QLatin1String("Background Image")) {
        showBackgroundChooser();
    }
}

void ClassicMenu::showBackgroundChooser()
{
    QWidget *host = parentWidget();
    const QRect hostRect = host ? host->rect() : rect();
    // For a host 1000 wide, center().x() is 499; a chooser 400 wide then starts at 499 - 200 =
    // 299.
    const int x = int(hostRect.center().x() - 0.5 * m_backgroundChooser->width());
    // A y of 0 marks the bar as standing at the top edge, as in moveToOtherEdge(), and the chooser
    // opens 5 pixels below it. Otherwise it opens above: with a host 800 high, a chooser of 300
    // and a bar of 60, y is 800 - 300 - 60 - 5 = 435, and the chooser ends at 735.
    const int y = this->y() == 0 ? height() + 5
                                 : hostRect.height() - m_backgroundChooser->height() - height() - 5;
    m_backgroundChooser->move(x, y);
    m_backgroundChooser->showWidget(false, true);
}

void ClassicMenu::clickedMathItem()
{
    m_openItem = nullptr;
    m_openPanel = nullptr;
    const int instrument = ClassicBarCommon::mathInstrument(senderName(sender()));
    hideMore();
    m_mathPanel->hideWidget();
    // Zero is a valid instrument; a negative number means the name stands for none, and then the
    // row just closes.
    if (instrument >= 0)
        ToolSelection::instance()->showMathTool(instrument);
}

void ClassicMenu::clickedOthersItem()
{
    m_openItem = nullptr;
    m_openPanel = nullptr;
    const QString name = senderName(sender());
    m_othersPanel->hideWidget();
    hideMore();
    // Full screen editing is a mode kept by Settings rather than a tool, so it is split off before
    // the name is passed on.
    if (name == QLatin1String("Full Screen Edit"))
        Settings::instance()->fulscreenMode();
    else
        ClassicBarCommon::showScreenTool(name);
}

void ClassicMenu::clickedCustomItem()
{
    // The program is found again by this name alone, not by its place in the row, so the order of
    // the stored list does not matter here.
    const QString name = senderName(sender());
    m_externalAppsPanel->hideWidget();
    hideMore();
    ClassicBarCommon::startExternalApp(name);
}

// Background chooser -----------------------------------------------------------------------

void ClassicMenu::backgroundDialogFocusOut(QPoint globalPos)
{
    // Focus also leaves when a control within the chooser takes it. The global point is mapped to
    // the chooser's own coordinates, and only a point outside its rectangle closes it: with its
    // left edge at 300, a point at 350 maps to 50 and keeps it open.
    if (!m_backgroundChooser->rect().contains(m_backgroundChooser->mapFromGlobal(globalPos)))
        m_backgroundChooser->hideWidget();
}

void ClassicMenu::loadBackgroundFromFile()
{
    // The chooser, the row and the "More..." list are all closed before getFilePath() runs as an
    // argument of the last call, so the dialog does not open over them.
    m_backgroundChooser->hideWidget();
    m_insertPanel->hideWidget();
    hideMore();
    ClassicBarCommon::setBackgroundImage(
            getFilePath(ClassicBarCommon::pictureOpenFilter(), QStringLiteral("pictures")));
}
