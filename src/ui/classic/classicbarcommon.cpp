/*
 * Turns clicks on named bar items into tool changes and board commands, and keeps the check marks
 * and open rows in step. An item is known by its name property: nameItem writes it, a click
 * handler reads it back, and lookup functions turn it into a tool number, or -1 or false when the
 * name belongs elsewhere. No bar state is kept here; callers pass the addresses of their checked
 * item, open item and open row, which are changed in place. Focus loss comes before the click and
 * decides whether the open item is still remembered. Background pictures are read asynchronously
 * and applied later.
 */
#include "classicbarcommon.h"

#include "board/viewcontroller.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/pagebackground.h"
#include "settings_ui/externalapplication.h"
#include "settings_ui/messagehublink.h"
#include "widgets/base/customwidget.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

const QColor ClassicBarCommon::kPanelColour(213, 213, 213);
const QColor ClassicBarCommon::kCheckedColour(232, 255, 255);
// A static initialiser in another source file may run before these strings are built, so it must
// not read them.
const QString ClassicBarCommon::kIconFolder = QStringLiteral(":/icons/icons/classicMenu/");
const QString ClassicBarCommon::kIconWidget = QStringLiteral("iconWidget");
// Key of the dynamic property that nameItem writes and itemName reads; every lookup by name in
// this class depends on both using this one key.
const char ClassicBarCommon::kNameProperty[] = "name";

// Items ------------------------------------------------------------------------------------

// Both bars read their item names from the classic bar's translations, so that an item is
// called alike wherever the teacher meets it.
QString ClassicBarCommon::shownName(const QString &name)
{
    // Item names are also keys of settings and records, so a misspelt one keeps its name
    // there and is only shown spelt right.
    static const QMap<QString, const char *> kSpelling = {
            {QStringLiteral("Parellelogram"), QT_TRANSLATE_NOOP("ClassicMenu", "Parallelogram")}};
    const auto spelt = kSpelling.constFind(name);
    if (spelt != kSpelling.constEnd())
        return QCoreApplication::translate("ClassicMenu", spelt.value());
    // QCoreApplication::translate gives back its source text when no translation is found, so a
    // name unknown to the translations is shown as it is.
    return QCoreApplication::translate("ClassicMenu", name.toUtf8().constData());
}

// The untranslated name goes into the property and the object name, and only the tool tip gets the
// translation, so lookups by name keep working after a change of language.
QString ClassicBarCommon::nameItem(CustomWidget *item, const QString &name)
{
    item->setProperty(kNameProperty, name);
    item->setObjectName(name);
    const QString shown = shownName(name);
    item->setToolTip(shown);
    return shown;
}

// The search goes through all levels below the bar, so items inside nested containers are renamed
// too. Widgets without a name are passed over, which leaves their tool tips alone.
QList<CustomWidget *> ClassicBarCommon::renameItems(const QWidget *bar)
{
    QList<CustomWidget *> named;
    for (CustomWidget *item : bar->findChildren<CustomWidget *>()) {
        const QString name = itemName(item);
        if (name.isEmpty())
            continue;
        item->setToolTip(shownName(name));
        named.append(item);
    }
    return named;
}

// A null object and an object that never got a name both give an empty string, so callers need
// only one test for "no item name".
QString ClassicBarCommon::itemName(const QObject *item)
{
    return item ? item->property(kNameProperty).toString() : QString();
}

CustomWidget *ClassicBarCommon::findItem(const QList<CustomWidget *> &items, const QString &name,
                                         const QList<CustomWidget *> &others)
{
    // Looping over the addresses avoids copying the lists. The default empty list for others is a
    // temporary that lives until the call ends, so its address stays valid here.
    for (const QList<CustomWidget *> *list : {&items, &others}) {
        for (CustomWidget *widget : *list) {
            if (widget && itemName(widget) == name)
                return widget;
        }
    }
    return nullptr;
}

// Only direct children of the container are looked at; an item nested one level deeper does not
// count as standing in it.
bool ClassicBarCommon::holdsItem(const QWidget *shown, const QObject *container,
                                 const QString &name)
{
    // isHidden looks at this widget's own state, not its ancestors', so a row that was not itself
    // hidden still counts as shown while its window is hidden.
    if (shown->isHidden())
        return false;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<CustomWidget *>(child);
        if (widget && itemName(widget) == name)
            return true;
    }
    return false;
}

// The old item is unchecked before the new one is checked, so a click on the item already checked
// leaves it checked. A null clicked leaves nothing checked. *checked must be null or point to a
// living item, so a bar that deletes its items has to reset it first.
void ClassicBarCommon::moveCheck(CustomWidget **checked, CustomWidget *clicked)
{
    if (*checked)
        (*checked)->setChecked(false);
    *checked = clicked;
    if (clicked)
        clicked->setChecked(true);
}

void ClassicBarCommon::checkOnly(const QList<CustomWidget *> &items, const QString &name,
                                 CustomWidget **selected)
{
    for (CustomWidget *widget : items) {
        // Without the test for an empty name, an item that has no name would compare equal to it
        // and be checked.
        const bool match = !name.isEmpty() && itemName(widget) == name;
        widget->setChecked(match);
        // The loop does not stop at a match: the remaining items still have to lose their check.
        // If two items share the name, both are checked and the later one becomes *selected.
        if (match)
            *selected = widget;
    }
}

void ClassicBarCommon::clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    // takeAt hands over ownership of the layout item and moves the rest up, so index 0 is taken
    // until null comes back. The layout itself survives and can be filled again.
    while (QLayoutItem *child = layout->takeAt(0)) {
        if (QWidget *widget = child->widget()) {
            widget->hide();
            // Leaving the parent now, not at the deferred deletion, keeps the old widget out of
            // renameItems and holdsItem, which search the parent's children.
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout *inner = child->layout()) {
            clearLayout(inner);
        }
        // For a nested layout the item is the layout itself, so this frees it once the recursion
        // has emptied it. For a widget it frees only the wrapper, as the widget has its own
        // deferred deletion.
        delete child;
    }
}

// Rows and pop-ups -------------------------------------------------------------------------

CustomWidget *ClassicBarCommon::newPanel(QWidget *host, Qt::Orientation orientation)
{
    auto *panel = new CustomWidget(host);
    QLayout *layout = orientation == Qt::Horizontal
                              ? static_cast<QLayout *>(new QGridLayout(panel))
                              : static_cast<QLayout *>(new QVBoxLayout(panel));
    layout->setContentsMargins(0, 0, 0, 0);
    panel->setAutoHide(true);
    panel->setBackgroundColor(kPanelColour);
    return panel;
}

// Returns an empty answer when the sender is no CustomWidget. On a second click the name is filled
// in but item stays null, so the caller must test item, not name, before acting.
ClassicBarCommon::ItemClick ClassicBarCommon::beginItemClick(QObject *sender, CustomWidget *more,
                                                             const QObject *moreContent,
                                                             CustomWidget **openItem,
                                                             CustomWidget **openPanel)
{
    ItemClick click;
    auto *widget = qobject_cast<CustomWidget *>(sender);
    if (!widget)
        return click;
    click.name = itemName(widget);
    // Read before the row may be hidden below; afterwards the caller could no longer tell that
    // this click found it open.
    click.moreWasOpen = more->isVisible();
    if (!holdsItem(more, moreContent, click.name))
        more->hideWidget();
    if (!closeOnSecondClick(widget, openItem, openPanel))
        click.item = widget;
    return click;
}

bool ClassicBarCommon::closeOnSecondClick(CustomWidget *clicked, CustomWidget **openItem,
                                          CustomWidget **openPanel)
{
    // The clicked item must not be null: while no row is open *openItem is null as well, and the
    // two would count as a second click.
    if (clicked != *openItem)
        return false;
    // The row normally hid itself as the press took its focus; where the focus never reached
    // it, this click closes it.
    if (*openPanel && (*openPanel)->isVisible())
        (*openPanel)->hideWidget();
    *openItem = nullptr;
    *openPanel = nullptr;
    return true;
}

void ClassicBarCommon::panelFocusLost(CustomWidget *more, const QPoint &globalPos,
                                      CustomWidget **openItem, CustomWidget **openPanel)
{
    // globalPos is in screen coordinates, so the row's rectangle is mapped to the screen too. The
    // visibility test beside it is needed because a hidden widget keeps its geometry and could
    // still contain the point.
    const QRect moreRect(more->mapToGlobal(QPoint(0, 0)), more->size());
    if (more->isVisible() && moreRect.contains(globalPos))
        more->setFocus(Qt::OtherFocusReason);
    else
        more->hideWidget();
    if (!*openItem)
        return;
    const QRect itemRect((*openItem)->mapToGlobal(QPoint(0, 0)), (*openItem)->size());
    // When the pointer is on the open item, the pair is kept so that the click about to arrive is
    // recognised by closeOnSecondClick. Were it forgotten here, that click would open the row
    // again at once.
    if (!itemRect.contains(globalPos)) {
        *openItem = nullptr;
        *openPanel = nullptr;
    }
}

bool ClassicBarCommon::moreFocusLost(CustomWidget *more, const CustomWidget *moreItem,
                                     const QPoint &globalPos)
{
    const QRect itemRect(moreItem->mapToGlobal(QPoint(0, 0)), moreItem->size());
    // A More item that is not visible still has a rectangle, so a press where it would stand must
    // not count as a press on it.
    const bool onMoreItem = moreItem->isVisible() && itemRect.contains(globalPos);
    more->clearFocus();
    const QRect moreRect(more->mapToGlobal(QPoint(0, 0)), more->size());
    if (!moreRect.contains(globalPos))
        more->hideWidget();
    return onMoreItem;
}

// Commands ---------------------------------------------------------------------------------

void ClassicBarCommon::stepHistory(BDocument *document, bool redo, CustomWidget *more)
{
    more->hideWidget();
    if (!document)
        return;
    if (redo)
        document->redo();
    else
        document->undo();
}

QString ClassicBarCommon::commonToolItem(int group)
{
    static const QMap<int, QString> byGroup
            = {{ToolSelection::T_ERASER, QStringLiteral("Eraser")},
               {ToolSelection::T_LINE, QStringLiteral("Line")},
               {ToolSelection::T_FILL, QStringLiteral("Fill")},
               {ToolSelection::T_SELECTION, QStringLiteral("Select")},
               {ToolSelection::T_TEXT, QStringLiteral("Text")},
               {ToolSelection::T_CRUISE, QStringLiteral("Roam")}};
    // A group missing from the table gives a default-built QString, which is the empty answer
    // callers get for groups they handle themselves.
    return byGroup.value(group);
}

void ClassicBarCommon::toggleFloatingMenu(const QRect &room)
{
    OneTouchTool *palette = OneTouchTool::instance();
    // The palette's own showing: without a compositing manager it lays the screen beneath
    // its disc itself, where a plain show left the corners black and the disc dark.
    if (palette->isVisible())
        palette->hideWidget();
    else
        palette->showInside(room);
}

void ClassicBarCommon::chooseTool(CustomWidget **checked, CustomWidget *item, int tool,
                                  CustomWidget *more)
{
    moveCheck(checked, item);
    // The tool arrives as a plain int, as the lookup functions return it, and is cast unchecked. A
    // caller must sort out their -1 before calling this or applyTool.
    ToolSelection::instance()->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    more->hideWidget();
}

void ClassicBarCommon::applyTool(int tool, const std::function<void()> &syncSettings,
                                 const ToolSelection::ToolParams &params)
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    syncSettings();
    // params is a reference, so when syncSettings writes to the caller's own object the new values
    // are seen here. Taking it by value would pass on the settings from before the sync.
    tools->setCurrentParams(params, false);
}

int ClassicBarCommon::penTool(const QString &name)
{
    static const QMap<QString, int> pens
            = {{QStringLiteral("Pencil"), ToolSelection::T_PEN_PEN},
               {QStringLiteral("Magic Pencil"), ToolSelection::T_SHAPE_FREE},
               {QStringLiteral("Point to Point"), ToolSelection::T_PEN_POINT2POINT},
               {QStringLiteral("Highlighter"), ToolSelection::T_PEN_HIGHTLIGHTER},
               {QStringLiteral("Soft Brush"), ToolSelection::T_PEN_PAINT_BRUSH},
               {QStringLiteral("Calligraphic Pen"), ToolSelection::T_PEN_CHINESE_BRUSH}};
    // Names are matched exactly, including case and spaces, and -1 marks a name that is no pen, so
    // a caller can go on to try another lookup.
    return pens.value(name, -1);
}

int ClassicBarCommon::scratchTool(const QString &name)
{
    if (name == QLatin1String("Scratch Card Area"))
        return ToolSelection::T_SCRATCHCARD;
    if (name == QLatin1String("Scratch Card Brush"))
        return ToolSelection::T_ERASER_SCRATCHCARD;
    return -1;
}

// width must not be null; it is written only when the name is known. "Medium" sets it to 20 and
// returns the line eraser, "Object Eraser" sets it to 0 and returns the select-and-delete eraser,
// and an unknown name returns -1 with width untouched.
int ClassicBarCommon::eraserTool(const QString &name, int *width)
{
    static const QMap<QString, int> lineWidths = {{QStringLiteral("Small"), 10},
                                                  {QStringLiteral("Medium"), 20},
                                                  {QStringLiteral("Big"), 40}};
    if (lineWidths.contains(name)) {
        *width = lineWidths.value(name);
        return ToolSelection::T_ERASER_LINE;
    }
    if (name == QLatin1String("Ellipse Eraser") || name == QLatin1String("Object Eraser")) {
        *width = 0;
        return ToolSelection::T_ERASER_SELECTDELETE;
    }
    return -1;
}

bool ClassicBarCommon::insertWithoutFile(const QString &name)
{
    ToolSelection *tools = ToolSelection::instance();
    PageBackground background;
    if (name == QLatin1String("Chart")) {
        tools->showMiniTool(ToolSelection::MT_CHART);
    } else if (name == QLatin1String("Table")) {
        tools->showMiniTool(ToolSelection::MT_TABLE);
    } else if (name == QLatin1String("Background Colour")) {
        // A cancelled dialog changes nothing.
        background.color = QColorDialog::getColor(Qt::white, nullptr, QString());
        if (background.color.isValid())
            tools->setPageBackground(background);
    } else if (name == QLatin1String("Clear Background")) {
        background.color = Qt::white;
        tools->setPageBackground(background);
    } else {
        return false;
    }
    // True means that the name was handled here, not that the page changed: a cancelled colour
    // dialog also ends up here, so the caller does not try the name elsewhere.
    return true;
}

void ClassicBarCommon::placeOnBoard(const QString &path)
{
    if (path.isEmpty())
        return;
    // The point (0, 0) places the object in the middle of the board view.
    ViewController::getInstance()->addFileItem(path, QPoint(0, 0));
}

void ClassicBarCommon::setBackgroundImage(const QString &path)
{
    if (path.isEmpty())
        return;
    // The call may return before the file is read, so the refusal handler holds its own copy of
    // the path.
    readBackgroundPicture(path, PageBackground::STRETCHED,
                          [path](const PageBackground::FileRead &read) {
                              qWarning().noquote() << "Background image not set, the file is not "
                                                      "a readable picture:"
                                                   << path;
                              MessageHubLink::post(backgroundRefusal(path, read));
                          });
}

QString ClassicBarCommon::backgroundRefusal(const QString &path,
                                            const PageBackground::FileRead &read)
{
    const QString name = QFileInfo(path).fileName();
    // Told its size, the teacher knows to make the picture smaller rather than look for
    // another program's file.
    if (read.largestPixels > 0) {
        const QLocale locale;
        // The four values go into a single arg call, which replaces all markers in one pass. With
        // chained calls, a file name containing "%2" would itself be filled with the width.
        return QCoreApplication::translate("DesktopClassicMenu",
                                           "The picture \"%1\" is too large to be shown: it has "
                                           "%2 x %3 pixels, and at most %4 pixels can be shown.")
                .arg(name, locale.toString(read.fileSize.width()),
                     locale.toString(read.fileSize.height()), locale.toString(read.largestPixels));
    }
    return QCoreApplication::translate("DesktopClassicMenu",
                                       "The file \"%1\" is not a picture that can be shown.")
            .arg(name);
}

// Passes two callbacks to the reader: the first tells whether the result is still wanted, the
// second applies the picture or reports the refusal. Both capture by value because they can run
// after this function has returned.
void ClassicBarCommon::readBackgroundPicture(
        const QString &path, PageBackground::BgType fillMode,
        const std::function<void(const PageBackground::FileRead &)> &refused)
{
    ViewController *controller = ViewController::getInstance();
    // A QPointer turns null when the page is destroyed, so the later comparison never uses a
    // dangling pointer.
    const QPointer<BPage> page = controller->currentPage();
    const bool onPage = !page.isNull();
    PageBackground::readImageFileLater(
            path, controller->backgroundPictureBound(), controller,
            [page, onPage]() {
                // Comparing the pages is not enough: if the page was destroyed and there is no
                // current page now, both sides are null and look equal. onPage remembers that
                // there was a page at the start, so that case is refused, while a read begun
                // without a page still passes.
                return page.data() == ViewController::getInstance()->currentPage()
                       && onPage == !page.isNull();
            },
            [path, fillMode, refused](PageBackground::FileRead read) {
                if (read.picture.isNull()) {
                    if (refused)
                        refused(read);
                    return;
                }
                PageBackground background;
                // read is the callback's own copy, so its picture can be moved out rather than
                // copied; nothing may use read.picture after this.
                background.setImageFromFile(path, std::move(read.picture), read.fileBytes);
                background.fillMode = fillMode;
                ToolSelection::instance()->setPageBackground(background);
            });
}

// One table for both bars: each offers the instruments its items name.
int ClassicBarCommon::mathInstrument(const QString &name)
{
    // Several names may lead to one instrument: "Triangle" and "Triangle 45" both give the 45 set
    // square, and both names of the toggleable protractor give the same tool. A name outside the
    // table gives -1.
    static const QMap<QString, int> instruments
            = {{QStringLiteral("Ruler"), ToolSelection::MMT_RULER},
               {QStringLiteral("Triangle 30"), ToolSelection::MMT_SETQUARD_30},
               {QStringLiteral("Triangle 45"), ToolSelection::MMT_SETQUARD_45},
               {QStringLiteral("Triangle"), ToolSelection::MMT_SETQUARD_45},
               {QStringLiteral("Protractor"), ToolSelection::MMT_PROTRACTOR},
               {QStringLiteral("GeoProtractor"), ToolSelection::MMT_GEOPROTRACTOR},
               {QStringLiteral("ProtractorToggleable"), ToolSelection::MMT_PROTRACTOR_TOGGLEABLE},
               {QStringLiteral("Protractor180360"), ToolSelection::MMT_PROTRACTOR_TOGGLEABLE},
               {QStringLiteral("Compasses"), ToolSelection::MMT_COMPASSES},
               {QStringLiteral("Function"), ToolSelection::MMT_FUNCTION_GRAPH},
               {QStringLiteral("Math Formula"), ToolSelection::MMT_FORMULA_RECOGNITION},
               {QStringLiteral("Coordinate System"), ToolSelection::MMT_COORDINATE_SYSTEM},
               {QStringLiteral("Calculator"), ToolSelection::MMT_CALCULATOR}};
    return instruments.value(name, -1);
}

bool ClassicBarCommon::showScreenTool(const QString &name)
{
    static const QMap<QString, int> miniTools
            = {{QStringLiteral("Shade"), ToolSelection::MT_SHADE},
               {QStringLiteral("Black Screen"), ToolSelection::MT_BLACKSCREEN},
               {QStringLiteral("Screen Capture"), ToolSelection::MT_SCREENSHOT},
               {QStringLiteral("Screen Record"), ToolSelection::MT_SCREEN_CAMERA},
               {QStringLiteral("Spotlight"), ToolSelection::MT_SPOT_LIGHT},
               {QStringLiteral("Visualiser"), ToolSelection::MT_PHYSICAL_SHOW},
               {QStringLiteral("Exhibition Stand"), ToolSelection::MT_PHYSICAL_SHOW},
               {QStringLiteral("Screen Wrap"), ToolSelection::MT_SCREEN_WRAP},
               {QStringLiteral("Clock"), ToolSelection::MT_CLOCK},
               {QStringLiteral("Calendar"), ToolSelection::MT_CALENDAR},
               {QStringLiteral("Timer"), ToolSelection::MT_TIMER},
               {QStringLiteral("Page Replay"), ToolSelection::MT_PAGE_REPLAY},
               {QStringLiteral("Board In Board"), ToolSelection::MT_BOARD_IN_BOARD}};
    ToolSelection *tools = ToolSelection::instance();
    // Names in the table open a mini tool; the three compared below have none and are announced
    // through signals of ToolSelection instead.
    if (miniTools.contains(name))
        tools->showMiniTool(miniTools.value(name));
    else if (name == QLatin1String("On-Screen Keyboard"))
        emit tools->showKeyboard();
    else if (name == QLatin1String("ImageOcr"))
        emit tools->showImageOcr();
    else if (name == QLatin1String("FileExchange"))
        emit tools->showFileExchange();
    else
        return false;
    return true;
}

void ClassicBarCommon::startExternalApp(const QString &name)
{
    // A name no longer stored (an item left from before an edit) starts nothing.
    if (!ExternalApplication::startByName(name))
        qDebug() << "No external application started for" << name;
}

QString ClassicBarCommon::pictureOpenFilter()
{
    QStringList extensions;
    for (const QString &format : Settings::instance()->readableImageFormats()) {
        // Formats are compared in lower case, so "PNG" and "png" add a single entry, and the order
        // of first appearance is kept.
        const QString extension = format.toLower();
        if (!extensions.contains(extension))
            extensions.append(extension);
    }
    return Settings::makeFileFilter(QCoreApplication::translate("ClassicMenu", "Pictures")
                                            + QStringLiteral(" ("),
                                    extensions);
}
