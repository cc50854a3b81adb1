// The resource bank's frame: its form, categories, staying open and scaling.
#include "resourcebankdialog.h"

#include "base/widgetscaling.h"
#include "core/devicenotificator.h"
#include "core/settings.h"
#include "customresourcefilewidget.h"
#include "direntries.h"
#include "favoriteswidget.h"
#include "resources/remoteresourcemanager.h"
#include "textinput/keyboard.h"
#include "treeitemdelegate.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/customlineedit.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kObjectName = QStringLiteral("ResourceBankDialog");
const QString kIconFolder = QStringLiteral(":/icons/icons/ResourceBank/");
const QString kFontFamily = QStringLiteral("Source Sans Pro");
constexpr int kFormWidth = 706;
constexpr int kFormHeight = 996;
constexpr int kCategorySide = 120;
// Heights down the panel at scale 1: the title, the search row with its field and buttons,
// the paging row with its buttons, and a tile with the gap under it.
constexpr int kHeaderHeight = 80;
constexpr int kSearchRowHeight = 60;
constexpr int kSearchFieldHeight = 40;
constexpr int kSearchButtonSide = 40;
constexpr int kPagingRowHeight = 45;
constexpr int kPagingButtonSide = 32;
constexpr int kTileRowHeight = 105;
const QColor kCategoryIconLight(236, 240, 241);
// The panel's outer margins: the tile grid spans the rest of its width.
constexpr int kOuterMargins = 4;
const QColor kCaptionColour(55, 63, 73);
const QColor kSignOutColour(236, 240, 241);

// A button without a background of its own shows what its parents paint.
QColor shownBackground(const CustomWidget *button)
{
    // A checked button is judged by its checked colour, so the answer changes with the state and
    // has to be asked for again after each setChecked().
    const QColor own
            = button->isChecked() ? button->getBackgroundColorChecked() : button->backgroundColor();
    if (own.isValid() && own.alpha() > 0)
        return own;
    // The nearest ancestor that paints something decides. A plain widget that does not fill its
    // background is passed over, since what lies behind it shows through. The walk ends at the
    // window at the latest, so white is left for a button without a parent.
    for (const QWidget *up = button->parentWidget(); up; up = up->parentWidget()) {
        if (const auto *custom = qobject_cast<const CustomWidget *>(up)) {
            const QColor colour = custom->backgroundColor();
            if (colour.isValid() && colour.alpha() > 0)
                return colour;
        }
        if (up->autoFillBackground() || up->isWindow())
            return up->palette().color(up->backgroundRole());
    }
    return QColor(Qt::white);
}

// The WCAG relative luminance: each sRGB channel is made linear first, then the three are weighted
// by how bright they look. The weights add up to 1, so black gives 0 and white gives 1.
double relativeLuminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

// The WCAG contrast ratio. The lighter colour is always put above the line, so the order of the
// arguments does not matter. Equal colours give 1, black against white gives 1.05 / 0.05 = 21.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Builds a path in the resource folder from the bare picture name: "Smart" becomes
// ":/icons/icons/ResourceBank/Smart.png". The caller leaves out both folder and ending.
QString iconFile(const char *name)
{
    return kIconFolder + QLatin1String(name) + QStringLiteral(".png");
}

CustomWidget *makeButton(QWidget *parent, const char *name, int width, int height)
{
    auto *button = new CustomWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinMaxDimensions(width, height);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name, int points)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
    return label;
}

// Sets an absolute size in pixels, cut down to a whole number: 16.5 becomes 16. The least is 1,
// because Qt refuses a pixel size of 0 or less. A negative weight leaves the widget's weight as it
// is.
void setPixelFont(QWidget *widget, double pixels, int weight = -1)
{
    QFont font = widget->font();
    font.setPixelSize(qMax(1, int(pixels)));
    if (weight >= 0)
        font.setWeight(weight);
    widget->setFont(font);
}

// Lets a press with the left button drag and flick the viewport, as a finger would. The tiles and
// the folder tree share every setting but the top speed, which the caller gives.
void setUpScroller(QWidget *viewport, double maximumVelocity)
{
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    // scrollerProperties() hands out a copy: the changes below take effect only when
    // setScrollerProperties() puts it back at the end.
    QScrollerProperties properties = QScroller::scroller(viewport)->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0);
    // Qt takes this distance in metres, so a press has to move about a millimetre before it
    // becomes a drag. A press that moves less stays a click on the row or tile.
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    properties.setScrollMetric(QScrollerProperties::ScrollingCurve, 0);
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.33);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.33);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, maximumVelocity);
    QScroller::scroller(viewport)->setScrollerProperties(properties);
}
} // namespace

// The order of the steps counts. buildForm() makes the widgets that all later steps use, the
// resource paths are set before the folders are created from them, and dirEntries exists before
// makeConnections() connects its signals. The connections and event filters come near the end, so
// that the clearing and filling done here does not set off the panel's own slots.
ResourceBankDialog::ResourceBankDialog(QWidget *parent)
    : CustomWidget(parent)
    , ui(new Form)
{
    setObjectName(kObjectName);
    buildForm();

    // Hidden explicitly: Qt shows a child together with its parent unless the child was hidden by
    // such a call, and the bank is to stay away until it is asked for.
    hide();
    updateScale();
    ui->lineSearch->setSearchButtonVisible(true);
    setThemeObject(QStringLiteral("ResourceBank"));
    ui->widgetHeader->setThemeObject(QStringLiteral("ResourceBankTitle"));
    ui->widgetLinePath->setThemeObject(QStringLiteral("ResourceBankPathHeader"));
    ui->widgetItemsCount->setThemeObject(QStringLiteral("ResourceBankItemsHeader"));
    ui->widgetTotalItems->setThemeObject(QStringLiteral("ResourceBankSearchWidget"));
    ui->widgetDialog->setThemeObject(QStringLiteral("ResourceBankSearchWidget"));
    ui->widgetItems->setThemeObject(QStringLiteral("ResourceBankItemsWidget"));
    ui->scrollAreaWidget->setThemeObject(QStringLiteral("ResourceBankItemsWidget"));
    setFocusPolicy(Qt::StrongFocus);
    keepOpen = false;

    treeDelegate = new TreeItemDelegate(this);
    ui->dirTree->setItemDelegate(treeDelegate);
    const QString resources = Settings::instance()->resourcePath();
    bankRootPath = resources + QStringLiteral("ResourceBank");
    collectionsPath = resources + QStringLiteral("Collections");
    createResourceFolders();
    ui->widgetPathOld->hide();
    setUpScroller(ui->scrollArea->viewport(), 0.935);
    setUpScroller(ui->dirTree->viewport(), 0.1);

    setupButtons();

    dirEntries = new DirEntries;

    for (const QVariant &path : qAsConst(Settings::instance()->favoritePaths))
        favoritePaths.append(path.toString());
    ui->favoriteWidget->setFavorites(favoritePaths);

    // QSplitter spreads its real height by the ratio of the sizes it is given, so two equal
    // numbers make two equal panes whatever the height turns out to be later.
    const int half = ui->splitter->height() / 2;
    ui->splitter->setSizes({half, half});
    ui->widgetDialog->hide();

    itemsPerPage = 12;
    ui->dirTree->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->stackedWidget->setCurrentIndex(0);
    for (CustomWidget *source :
         {ui->sourceSMART, ui->sourceClassFlow, ui->sourceDropbox, ui->sourceGoogleDrive})
        source->hide();
    ui->signOut->hide();
    currentPage = 0;

    clearLayout(ui->layoutItems);
    ui->lineSearch->clear();
    setFoundItemCount(0);
    ui->widgetTotalItems->hide();
    ui->widgetItemsCount->hide();
    ui->remoteDirs->clear();
    onRbUpdate();

    makeConnections();
    // The tile area settles its height after the panel's own resize: the page follows it.
    ui->widgetItems->installEventFilter(this);
    // eventFilter() tells the watched widgets apart by their pointers: the tree's viewport for
    // presses on rows, the scroll area's viewport for changes of the visible size, the splitter
    // for layout requests, and the search row for the fitting of its count. A widget newly handled
    // there has to be registered here too.
    ui->dirTree->viewport()->installEventFilter(this);
    ui->scrollArea->viewport()->installEventFilter(this);
    ui->splitter->installEventFilter(this);
    ui->widgetTotalItems->installEventFilter(this);
    ui->stackedWidget->show();
    Keyboard::instance()->monitorWidget(this, false);
}

ResourceBankDialog::~ResourceBankDialog()
{
    fileIcons.clear();
    // A running scan is stopped and its thread joined before the tiles' widgets go.
    delete dirEntries;
    // The widgets that ui points to sit in the panel's widget tree and are destroyed with it by
    // Qt. No code of this class may use ui after this line.
    delete ui;
}

// Builds the whole form in code, from top to bottom: title, line, category row, the scrolling area
// with its two panes, and the count frame. The scrolling area alone is added with a stretch
// factor, so it takes the height the others leave. All sizes here are those of scale 1;
// updateScale() and fitColumn() change them afterwards, and updateScale() counts on this starting
// point.
void ResourceBankDialog::buildForm()
{
    resize(kFormWidth, kFormHeight);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(2, 2, 2, 2);

    ui->widgetHeader = makeButton(this, "widgetHeader", 0, 0);
    // makeButton() was given 0 by 0, which would pin the title to nothing. The width is opened up
    // again so that the layout can stretch it over the panel, and the height gets its own value.
    ui->widgetHeader->setMinimumWidth(0);
    ui->widgetHeader->setMaximumWidth(QWIDGETSIZE_MAX);
    ui->widgetHeader->setMinMaxHeight(80);
    auto *headerLayout = new QHBoxLayout(ui->widgetHeader);
    ui->labelHeader = new QLabel(ui->widgetHeader);
    ui->labelHeader->setObjectName(QStringLiteral("labelHeader"));
    ui->labelHeader->setFont(QFont(kFontFamily, 30));
    ui->labelHeader->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(ui->labelHeader);
    outer->addWidget(ui->widgetHeader);

    ui->line = new QFrame(this);
    ui->line->setObjectName(QStringLiteral("line"));
    ui->line->setFrameShape(QFrame::HLine);
    ui->line->setLineWidth(2);
    ui->line->setStyleSheet(QStringLiteral("color: rgb(66, 71, 82);"));
    outer->addWidget(ui->line);

    ui->widgetMenu = new CustomWidget(this);
    ui->widgetMenu->setObjectName(QStringLiteral("widgetMenu"));
    auto *menuGrid = new QGridLayout(ui->widgetMenu);
    menuGrid->setSpacing(5);
    menuGrid->setContentsMargins(8, 8, 8, 8);
    // Holds the addresses of the Form's pointers, so the loop can fill them in. The names below go
    // by position: column 0 makes buttonMyComputer with the name "buttonMyComputer". A category
    // added to one list needs its place in the other, and the loop's count raised.
    CustomWidget **categories[]
            = {&ui->buttonMyComputer, &ui->buttonMyResource, &ui->buttonCollections,
               &ui->buttonFavorite, &ui->buttonRemoteResources};
    const char *categoryNames[] = {"buttonMyComputer", "buttonMyResource", "buttonCollections",
                                   "buttonFavorite", "buttonRemoteResources"};
    for (int column = 0; column < 5; ++column) {
        *categories[column]
                = makeButton(ui->widgetMenu, categoryNames[column], kCategorySide, kCategorySide);
        (*categories[column])->setThemeObject(QStringLiteral("ResourceBankMenuButtons"));
        menuGrid->addWidget(*categories[column], 0, column);
    }
    outer->addWidget(ui->widgetMenu);

    ui->scrollArea = new QScrollArea(this);
    ui->scrollArea->setObjectName(QStringLiteral("scrollArea"));
    ui->scrollArea->setFrameShape(QFrame::NoFrame);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A board shorter than the folders and tiles need shows that the panel scrolls.
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    ui->scrollArea->setWidgetResizable(true);
    // Made without a parent because setWidget() below hands it to the scroll area, which owns it
    // from then on.
    ui->scrollAreaWidget = new CustomWidget;
    ui->scrollAreaWidget->setObjectName(QStringLiteral("scrollAreaWidget"));
    auto *scrollLayout = new QVBoxLayout(ui->scrollAreaWidget);
    scrollLayout->setSpacing(0);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    ui->splitter = new QSplitter(Qt::Vertical, ui->scrollAreaWidget);
    ui->splitter->setObjectName(QStringLiteral("splitter"));
    ui->splitter->setHandleWidth(10);
    ui->splitter->setOpaqueResize(true);
    // Keeps either pane from being dragged to no height at all, where the folders or the tiles
    // would vanish behind the handle.
    ui->splitter->setChildrenCollapsible(false);
    scrollLayout->addWidget(ui->splitter);
    ui->scrollArea->setWidget(ui->scrollAreaWidget);
    outer->addWidget(ui->scrollArea, 1);

    // Upper pane: the source row, the folder trees and the question box.
    ui->widget = new QWidget(ui->splitter);
    ui->widget->setObjectName(QStringLiteral("widget"));
    auto *upper = new QGridLayout(ui->widget);
    upper->setSpacing(0);
    upper->setContentsMargins(0, 0, 0, 0);

    ui->widgetLinePath = new CustomWidget(ui->widget);
    ui->widgetLinePath->setObjectName(QStringLiteral("widgetLinePath"));
    ui->widgetLinePath->setMinMaxHeight(50);
    auto *pathRow = new QHBoxLayout(ui->widgetLinePath);
    pathRow->setSpacing(10);
    pathRow->setContentsMargins(10, 0, 10, 0);
    // Starts without any width. The pointer is kept because categoryChanged() widens or collapses
    // this gap with each category; the layout owns the item.
    ui->sourceSpacer = new QSpacerItem(0, 0, QSizePolicy::Ignored, QSizePolicy::Minimum);
    pathRow->addSpacerItem(ui->sourceSpacer);
    ui->sourceSMART = makeButton(ui->widgetLinePath, "sourceSMART", 72, 30);
    ui->sourceClassFlow = makeButton(ui->widgetLinePath, "sourceClassFlow", 72, 30);
    ui->sourceDropbox = makeButton(ui->widgetLinePath, "sourceDropbox", 72, 30);
    ui->sourceGoogleDrive = makeButton(ui->widgetLinePath, "sourceGoogleDrive", 72, 30);
    for (CustomWidget *source :
         {ui->sourceSMART, ui->sourceClassFlow, ui->sourceDropbox, ui->sourceGoogleDrive}) {
        source->setCursor(Qt::PointingHandCursor);
        pathRow->addWidget(source);
    }
    ui->remoteResourceTitle = new QLabel(ui->widgetLinePath);
    ui->remoteResourceTitle->setObjectName(QStringLiteral("remoteResourceTitle"));
    pathRow->addWidget(ui->remoteResourceTitle);
    ui->signOut = makeButton(ui->widgetLinePath, "signOut", 70, 30);
    pathRow->addWidget(ui->signOut);
    pathRow->addStretch(1);
    ui->buttonRefreshFavourite = makeButton(ui->widgetLinePath, "buttonRefreshFavourite", 35, 35);
    ui->buttonAddDir = makeButton(ui->widgetLinePath, "buttonAddDir", 35, 35);
    ui->buttonAddToFavorite = makeButton(ui->widgetLinePath, "buttonAddToFavorite", 35, 35);
    ui->buttonPin = makeButton(ui->widgetLinePath, "buttonPin", 35, 35);
    for (CustomWidget *button :
         {ui->buttonRefreshFavourite, ui->buttonAddDir, ui->buttonAddToFavorite, ui->buttonPin})
        pathRow->addWidget(button);
    ui->widgetPathOld = new QWidget(ui->widgetLinePath);
    ui->widgetPathOld->setObjectName(QStringLiteral("widgetPathOld"));
    upper->addWidget(ui->widgetLinePath, 0, 0);

    ui->stackedWidget = new QStackedWidget(ui->widget);
    ui->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    ui->pageDir = new CustomWidget;
    ui->pageDir->setObjectName(QStringLiteral("pageDir"));
    // The Form knows the page as a plain QWidget, so the theme call needs the cast. It holds
    // because the object was created as a CustomWidget just above; a page created as another type
    // would break it.
    static_cast<CustomWidget *>(ui->pageDir)
            ->setThemeObject(QStringLiteral("ResourceBankPathesWidget"));
    auto *dirLayout = new QVBoxLayout(ui->pageDir);
    dirLayout->setContentsMargins(0, 0, 0, 0);
    ui->dirTree = new QTreeView(ui->pageDir);
    ui->dirTree->setObjectName(QStringLiteral("dirTree"));
    ui->dirTree->setFont(QFont(kFontFamily, 12));
    ui->dirTree->setFrameShape(QFrame::NoFrame);
    ui->dirTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->dirTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->dirTree->setFocusPolicy(Qt::NoFocus);
    // Has to stay per pixel: keepHeldRowStill() adds a distance in pixels to the scroll bar's
    // value, which would be taken for a number of rows in the per-item mode. The hidden scroll bar
    // still holds that value.
    ui->dirTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ui->dirTree->setAnimated(true);
    ui->dirTree->setHeaderHidden(true);
    ui->dirTree->setEditTriggers(QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed);
    dirLayout->addWidget(ui->dirTree);
    // The order in which pages are added sets their index: 0 is the folder tree, 1 the favourites,
    // 2 the remote folders. categoryChanged() picks them by these numbers, so a new page belongs
    // at the end.
    ui->stackedWidget->addWidget(ui->pageDir);

    ui->pageResource = new CustomWidget;
    ui->pageResource->setObjectName(QStringLiteral("pageResource"));
    static_cast<CustomWidget *>(ui->pageResource)
            ->setThemeObject(QStringLiteral("ResourceBankPathesWidget"));
    auto *favouriteLayout = new QVBoxLayout(ui->pageResource);
    favouriteLayout->setContentsMargins(0, 0, 0, 0);
    ui->favoriteWidget = new FavoritesWidget(ui->pageResource);
    ui->favoriteWidget->setObjectName(QStringLiteral("favoriteWidget"));
    favouriteLayout->addWidget(ui->favoriteWidget);
    ui->stackedWidget->addWidget(ui->pageResource);

    ui->pageRemoteResources = new QWidget;
    ui->pageRemoteResources->setObjectName(QStringLiteral("pageRemoteResources"));
    auto *remoteLayout = new QVBoxLayout(ui->pageRemoteResources);
    remoteLayout->setContentsMargins(0, 0, 0, 0);
    ui->remoteDirs = new QListWidget(ui->pageRemoteResources);
    ui->remoteDirs->setObjectName(QStringLiteral("remoteDirs"));
    remoteLayout->addWidget(ui->remoteDirs);
    ui->stackedWidget->addWidget(ui->pageRemoteResources);
    upper->addWidget(ui->stackedWidget, 1, 0);

    ui->widgetDialog = new CustomWidget(ui->widget);
    ui->widgetDialog->setObjectName(QStringLiteral("widgetDialog"));
    auto *dialogGrid = new QGridLayout(ui->widgetDialog);
    dialogGrid->setHorizontalSpacing(10);
    dialogGrid->setVerticalSpacing(5);
    dialogGrid->setContentsMargins(9, 9, 9, 10);
    ui->labelDialogText = makeLabel(ui->widgetDialog, "labelDialogText", 12);
    ui->labelDialogText->setWordWrap(true);
    dialogGrid->addWidget(ui->labelDialogText, 1, 0, 1, 3);
    ui->lineDialog = new CustomLineEdit(ui->widgetDialog);
    ui->lineDialog->setObjectName(QStringLiteral("lineDialog"));
    ui->lineDialog->setMinimumSize(180, 30);
    dialogGrid->addWidget(ui->lineDialog, 2, 0);
    ui->buttonDialogCancel = makeButton(ui->widgetDialog, "buttonDialogCancel", 40, 40);
    ui->buttonDialogOk = makeButton(ui->widgetDialog, "buttonDialogOk", 40, 40);
    dialogGrid->addWidget(ui->buttonDialogCancel, 2, 1);
    dialogGrid->addWidget(ui->buttonDialogOk, 2, 2);
    ui->labelDialogError = makeLabel(ui->widgetDialog, "labelDialogError", 12);
    dialogGrid->addWidget(ui->labelDialogError, 3, 0, 1, 3);
    // Stands in the row under the trees, in the same pane. While it is hidden it takes no room;
    // shown, it raises the least height of the pane, which fitPanes() then allows for.
    upper->addWidget(ui->widgetDialog, 2, 0);

    // Lower pane: the search row, the paging row and the tiles.
    ui->widget_2 = new QWidget(ui->splitter);
    ui->widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *lower = new QGridLayout(ui->widget_2);
    lower->setSpacing(0);
    lower->setContentsMargins(0, 0, 0, 0);

    ui->widgetTotalItems = new CustomWidget(ui->widget_2);
    ui->widgetTotalItems->setObjectName(QStringLiteral("widgetTotalItems"));
    ui->widgetTotalItems->setMinMaxHeight(60);
    auto *totalRow = new QHBoxLayout(ui->widgetTotalItems);
    totalRow->setContentsMargins(10, 0, 10, 0);
    ui->buttonSelectItems = makeButton(ui->widgetTotalItems, "buttonSelectItems", 40, 40);
    ui->buttonAddItemsToResource
            = makeButton(ui->widgetTotalItems, "buttonAddItemsToResource", 40, 40);
    ui->lineSearch = new CustomLineEdit(ui->widgetTotalItems);
    ui->lineSearch->setObjectName(QStringLiteral("lineSearch"));
    ui->lineSearch->setFixedHeight(40);
    QFont searchFont = ui->lineSearch->font();
    searchFont.setPointSize(14);
    ui->lineSearch->setFont(searchFont);
    ui->labelTotalItems = makeLabel(ui->widgetTotalItems, "labelTotalItems", 14);
    totalRow->addWidget(ui->buttonSelectItems);
    totalRow->addWidget(ui->buttonAddItemsToResource);
    totalRow->addWidget(ui->lineSearch, 1);
    totalRow->addWidget(ui->labelTotalItems);
    lower->addWidget(ui->widgetTotalItems, 0, 0);

    ui->widgetItemsCount = new CustomWidget(ui->widget_2);
    ui->widgetItemsCount->setObjectName(QStringLiteral("widgetItemsCount"));
    ui->widgetItemsCount->setMinMaxHeight(45);
    auto *pageRow = new QHBoxLayout(ui->widgetItemsCount);
    pageRow->setSpacing(10);
    pageRow->addStretch(1);
    ui->buttonBackPage = makeButton(ui->widgetItemsCount, "buttonBackPage", 32, 32);
    ui->labelPage = makeLabel(ui->widgetItemsCount, "labelPage", 14);
    ui->buttonNextPage = makeButton(ui->widgetItemsCount, "buttonNextPage", 32, 32);
    ui->buttonAddToDocument = makeButton(ui->widgetItemsCount, "buttonAddToDocument", 32, 32);
    pageRow->addWidget(ui->buttonBackPage);
    pageRow->addWidget(ui->labelPage);
    pageRow->addWidget(ui->buttonNextPage);
    pageRow->addWidget(ui->buttonAddToDocument);
    pageRow->addStretch(1);
    lower->addWidget(ui->widgetItemsCount, 1, 0);

    ui->widgetItems = new CustomWidget(ui->widget_2);
    ui->widgetItems->setObjectName(QStringLiteral("widgetItems"));
    // Holds until fitColumn() replaces it with the height of one row of tiles at the fitted size.
    ui->widgetItems->setMinimumHeight(100);
    ui->layoutItems = new QGridLayout(ui->widgetItems);
    ui->layoutItems->setObjectName(QStringLiteral("layoutItems"));
    ui->layoutItems->setSpacing(5);
    ui->layoutItems->setContentsMargins(0, 0, 0, 0);
    ui->layoutItems->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lower->addWidget(ui->widgetItems, 2, 0);
    // The tile row takes all the height that the search and paging rows leave, so moving the
    // splitter gives or takes room for tiles alone.
    lower->setRowStretch(2, 1);

    ui->frameItemsCount = new QFrame(this);
    ui->frameItemsCount->setObjectName(QStringLiteral("frameItemsCount"));
    auto *countLayout = new QHBoxLayout(ui->frameItemsCount);
    countLayout->setObjectName(QStringLiteral("layoutItemsCount"));
    countLayout->setSpacing(5);
    countLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(ui->frameItemsCount);

    // Comes last because it writes texts and tool tips into labels and buttons from every part of
    // the form.
    retranslate();
}

// Runs once from buildForm() and again from changeEvent() at each change of language. It replaces
// texts only, so repeating it does no harm to the state of the panel.
void ResourceBankDialog::retranslate()
{
    ui->labelHeader->setText(tr("Resource Items"));
    ui->buttonAddToFavorite->setToolTip(
            tr("<html><head/><body><p>Add directory to favourite.</p><p>Only directory with "
               "files supported by application can be added.</p></body></html>"));
    ui->buttonSelectItems->setToolTip(
            tr("<html><head/><body><p>Select file and click confirmation button afterwards to "
               "copy files to user library.</p></body></html>"));
    ui->buttonAddToDocument->setToolTip(
            tr("Insert selected files to document (same as drag anddrop)"));
    ui->labelDialogText->setText(tr("TextLabel"));
    // The count joins translated words to a number and is fitted to its row, so it is written anew
    // by the method that does both.
    fitFoundCount();
    // The pin shows only a picture: the tool tip says what it does.
    ui->buttonPin->setToolTip(tr("Keep the resource bank open"));
}

void ResourceBankDialog::ensureFolderTrees()
{
    // Reading and watching folders is work for a teacher who opens the bank, not for every
    // start.
    if (computerModel)
        return;
    // Besides holding the tree, this pointer is the mark that the work is done: once it is set,
    // later calls from showEvent() and categoryChanged() return at once.
    computerModel = makeFolderModel(QString());
    // The view must have the model before showStartFolders() runs, because that expands and
    // selects rows in the view by indexes of this model.
    showTreeModel(computerModel);
    bankModel = makeFolderModel(bankRootPath);
    bankIndex = bankModel->index(bankRootPath);
    showStartFolders();
}

void ResourceBankDialog::showStartFolders()
{
    // A teacher looks for her pictures and documents, not for the file system's root: the tree
    // opens on their folder, and the root stays reachable above it.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString start;
    // Goes through both folders in order of preference. One that has no path or does not exist
    // gives an invalid index and is passed over. The rows above each are expanded, but only the
    // first one found becomes the start: with both present it is Pictures, with Pictures missing
    // it is Documents.
    for (const QString &folder : {pictures, documents}) {
        const QModelIndex index = folder.isEmpty() || !QDir(folder).exists()
                                          ? QModelIndex()
                                          : computerModel->index(folder);
        if (!index.isValid())
            continue;
        // Climbs from the folder's parent to the top level. For /home/a/Pictures this opens
        // /home/a, /home and /, while Pictures itself stays closed.
        for (QModelIndex level = index.parent(); level.isValid(); level = level.parent())
            ui->dirTree->expand(level);
        if (start.isEmpty())
            start = folder;
    }
    if (start.isEmpty())
        return;
    // Kept even when another category is on view: categoryChanged() goes to this folder when My
    // Computer is entered.
    computerIndex = computerModel->index(start);
    // The rows above arrive as their folders are read; the view keeps turning to the start
    // until the teacher touches the tree.
    followStartFolder = true;
    // The view may be showing another model, for which this index means nothing, so both the
    // checked category and the model are tested before the view is moved.
    if (ui->buttonMyComputer->isChecked() && ui->dirTree->model() == computerModel) {
        ui->dirTree->setCurrentIndex(computerIndex);
        // Puts the parent at the top rather than the folder, so that the folder is seen among its
        // neighbours.
        ui->dirTree->scrollTo(computerIndex.parent(), QAbstractItemView::PositionAtTop);
        // Listed as a category lists it: with its search field and the count of what it found.
        ui->widgetTotalItems->show();
        loadFiles(start);
    }
}

// Runs after folders were read or changed and corrects the scroll position for rows that came or
// went above. It has two duties: until the tree is first pressed it brings the start folder back
// into view, and after that it holds the row under a press in place.
void ResourceBankDialog::keepHeldRowStill()
{
    if (followStartFolder && computerIndex.isValid() && ui->dirTree->model() == computerModel) {
        ui->dirTree->scrollTo(computerIndex.parent(), QAbstractItemView::PositionAtTop);
        return;
    }
    // No row is held between presses, and one held in the former model is no use once the tree has
    // changed to another.
    if (!heldRow.isValid() || heldRow.model() != ui->dirTree->model())
        return;
    // With the row pressed at 100 and a row of 22 pixels inserted above, the row now stands at 122
    // and moved is 22. Raising the bar by 22 shifts the contents up by as much, and the row is
    // back at 100. Rows removed above give a negative number and work the other way.
    const int moved = ui->dirTree->visualRect(heldRow).top() - heldRowTop;
    if (moved != 0) {
        QScrollBar *bar = ui->dirTree->verticalScrollBar();
        bar->setValue(bar->value() + moved);
    }
}

// Makes a model that lists folders and drives but no files. The models have the panel as parent,
// so they live as long as it does.
QFileSystemModel *ResourceBankDialog::makeFolderModel(const QString &root)
{
    auto *folderModel = new QFileSystemModel(this);
    folderModel->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Setting the root path is what starts the reading and watching. An empty root stands for the
    // whole computer, whose top level lists the drives.
    folderModel->setRootPath(root.isEmpty() ? folderModel->myComputer().toString() : root);
    // Other programs change watched folders at any time; the row under a held press stays.
    for (auto signal : {&QFileSystemModel::rowsInserted, &QFileSystemModel::rowsRemoved})
        connect(folderModel, signal, this, &ResourceBankDialog::keepHeldRowStill,
                Qt::QueuedConnection);
    // Connected apart from the loop above: its parameters differ from those of the two row
    // signals, and one list can hold pointers of one type only.
    connect(folderModel, &QFileSystemModel::layoutChanged, this,
            &ResourceBankDialog::keepHeldRowStill, Qt::QueuedConnection);
    return folderModel;
}

// Makes sure that the folders the categories open on exist. mkpath() creates missing parents on
// the way, so making UserBank makes the bank's root as well. A failure is only logged, and the
// constructor goes on.
void ResourceBankDialog::createResourceFolders()
{
    const QString userBank = bankRootPath + QDir::separator() + QStringLiteral("UserBank");
    if (!QDir(userBank).exists() && !QDir().mkpath(userBank))
        qDebug() << "Could not create the resource folder" << userBank;
    // The sub-folders are made only together with a missing Collections folder. Where that folder
    // exists already, a sub-folder that was removed from it stays removed.
    if (!QDir(collectionsPath).exists()) {
        for (const QString &sub :
             {QStringLiteral("/TeachingPrimary"), QStringLiteral("/TeachingSecondary")}) {
            if (!QDir().mkpath(collectionsPath + sub))
                qDebug() << "Could not create the collection folder" << collectionsPath + sub;
        }
    }
}

// Gives the buttons their pictures, captions and starting state. It reads the heights of the
// buttons for the captions, so it has to run after updateScale() has sized them.
void ResourceBankDialog::setupButtons()
{
    // The category icons are dark: on the dark unchecked buttons they are drawn light, on the
    // bright checked one as they are.
    const auto setCategoryIcon = [](CustomWidget *button, const char *name) {
        const QPixmap dark(iconFile(name));
        QPixmap light = dark;
        // A picture that could not be loaded is a null pixmap, on which a painter cannot work. The
        // button is then given two null pixmaps and the set-up goes on.
        if (!light.isNull()) {
            QPainter painter(&light);
            // SourceIn keeps the transparency of the icon and replaces its colour, so the fill
            // over the whole rectangle colours just the drawn shape. Painting detaches the shared
            // copy, and dark keeps its pixels.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(light.rect(), kCategoryIconLight);
        }
        button->setIconPixmaps(light, dark);
    };
    setCategoryIcon(ui->buttonMyComputer, "MenuMyComputer");
    setCategoryIcon(ui->buttonMyResource, "MenuMyItems");
    setCategoryIcon(ui->buttonCollections, "MenuCollections");
    setCategoryIcon(ui->buttonFavorite, "MenuFavourites");
    setCategoryIcon(ui->buttonRemoteResources, "MenuRemote");
    // A source's picture stands before its name, not under it.
    ui->sourceSMART->setTextIcon(iconFile("Smart"));
    ui->sourceDropbox->setTextIcon(iconFile("DropBox"));
    ui->sourceClassFlow->setTextIcon(iconFile("ClassFlow"));
    ui->sourceGoogleDrive->setTextIcon(iconFile("GoogleDrive"));
    ui->buttonDialogCancel->setIconPath(iconFile("Cancel"));
    ui->buttonDialogOk->setIconPath(iconFile("Apply"));
    ui->buttonAddItemsToResource->setIconPath(iconFile("Favourite"));
    ui->buttonAddToFavorite->setIconPath(iconFile("Favourite"));
    ui->buttonSelectItems->setIconPath(iconFile("PinIn"));
    ui->buttonRefreshFavourite->setIconPath(iconFile("Refresh"));
    ui->buttonAddDir->setIconPath(iconFile("AddDir"));
    ui->buttonAddToDocument->setIconPath(iconFile("AddDir"));
    ui->buttonBackPage->setIconPath(iconFile("PageBack"));
    ui->buttonNextPage->setIconPath(iconFile("PageForward"));
    ui->buttonPin->setIconPath(iconFile("Pin"), iconFile("PinIn"));

    setCategoryCaptions();
    setSourceCaptions(true);
    setButtonCaption(ui->signOut, tr("Sign out"), Qt::AlignCenter, 0.4);

    for (CustomWidget *button : {ui->buttonMyComputer, ui->buttonMyResource, ui->buttonCollections,
                                 ui->buttonFavorite, ui->buttonRemoteResources, ui->signOut})
        button->setCheckable(true);
    // Checked before the colours are chosen, because setCaptionColours() reads the background of
    // the checked state for this button and of the unchecked state for the others.
    ui->buttonMyComputer->setChecked(true);
    setCaptionColours();
    ui->signOut->setBackgroundColors(kSignOutColour, kSignOutColour);
    ui->buttonSelectItems->setCheckable(true);
    ui->buttonSelectItems->setChecked(false);
    ui->buttonPin->setCheckable(true);
    ui->buttonPin->setChecked(false);
    // Out of sight until there is a use for them: categoryChanged() shows the refresh button under
    // Favourites and the button for a new folder under My Items.
    for (CustomWidget *button : {ui->buttonAddItemsToResource, ui->buttonSelectItems,
                                 ui->buttonRefreshFavourite, ui->buttonAddDir})
        button->hide();
}

// Writes a caption whose size and bottom margin follow the button's present height, so the button
// must have its size first and the call must be repeated after each change of it. The ratio is the
// part of the height that a letter's pixel size takes.
void ResourceBankDialog::setButtonCaption(CustomWidget *button, const QString &text, int alignment,
                                          double ratio)
{
    if (text.isEmpty())
        return;
    // For a button 120 high and a ratio of 0.14 the margin is int(8.4) = 8 and the letters are
    // int(16.8) = 16 pixels, or the reading size where that is larger.
    const int height = button->height();
    button->setText(text, alignment);
    button->setTextColor(kCaptionColour);
    button->setTextMarginBottom(int(0.07 * height));
    QFont font = button->getTextFont();
    font.setWeight(57);
    // Never under the reading size of the scale, however small the button was fitted.
    font.setPixelSize(qMax(BarFit::readingPixelSize(), int(ratio * height)));
    button->setTextFont(font);
}

void ResourceBankDialog::setCategoryCaptions()
{
    const int alignment = Qt::AlignBottom | Qt::AlignHCenter;
    setButtonCaption(ui->buttonMyComputer, tr("My Computer"), alignment, 0.14);
    setButtonCaption(ui->buttonMyResource, tr("My Items"), alignment, 0.14);
    setButtonCaption(ui->buttonFavorite, tr("Favourites"), alignment, 0.14);
    // isHidden() is true only for a button hidden by its own call, so the test also works while
    // the whole panel is out of sight, where isVisible() would be false for all of them. A button
    // shown later gets its caption through onRbUpdate() and fitCategoryButtons().
    if (!ui->buttonCollections->isHidden())
        setButtonCaption(ui->buttonCollections, tr("Collections"), alignment, 0.14);
    if (!ui->buttonRemoteResources->isHidden())
        setButtonCaption(ui->buttonRemoteResources, tr("Remote"), alignment, 0.14);
    // setButtonCaption() has just set every caption to the dark colour, so the choice by
    // background has to be made again, and made last.
    setCaptionColours();
}

void ResourceBankDialog::setSourceCaptions(bool wide)
{
    if (!wide)
        return;
    // The names follow their pictures at a reading size; a button widens for a long one.
    const int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The blanks at the end belong to the texts by which the translations are looked up, and the
    // look-up is exact: shortening them here would lose the translated names. They are trimmed
    // before they are shown.
    const QList<QPair<CustomWidget *, QString>> sources
            = {{ui->sourceSMART, tr("SMART         ")},
               {ui->sourceDropbox, tr("Dropbox       ")},
               {ui->sourceClassFlow, tr("ClassFlow     ")},
               {ui->sourceGoogleDrive, tr("Google Drive  ")}};
    for (const auto &source : sources) {
        CustomWidget *button = source.first;
        button->setTextMargins(QMargins(BarFit::scaled(4), 0, BarFit::scaled(4), 0));
        setButtonCaption(button, source.second.trimmed(), alignment, 0.3);
        QFont font = button->getTextFont();
        font.setPixelSize(qMax(font.pixelSize(), BarFit::readingPixelSize()));
        button->setTextFont(font);
    }
}

// A category's caption stands out from the background it is drawn on, checked or not: dark
// on a light button, white on a dark one. Each names itself in a tool tip too.
void ResourceBankDialog::setCaptionColours()
{
    for (CustomWidget *button : {ui->buttonMyComputer, ui->buttonMyResource, ui->buttonCollections,
                                 ui->buttonFavorite, ui->buttonRemoteResources}) {
        const QColor colour = shownBackground(button);
        // The caption colour that stands out more from what is drawn behind it.
        button->setTextColor(contrastRatio(Qt::white, colour)
                                             >= contrastRatio(kCaptionColour, colour)
                                     ? QColor(Qt::white)
                                     : kCaptionColour);
        button->setToolTip(button->text().trimmed());
    }
}

void ResourceBankDialog::makeConnections()
{
    // The five categories share one slot, which tells them apart by sender(). That is why a switch
    // made by the program, as in onRbUpdate(), emits a button's clicked() instead of calling the
    // slot.
    for (CustomWidget *button : {ui->buttonMyComputer, ui->buttonMyResource, ui->buttonCollections,
                                 ui->buttonFavorite, ui->buttonRemoteResources})
        connect(button, &CustomWidget::clicked, this, &ResourceBankDialog::categoryChanged);
    connect(ui->buttonBackPage, &CustomWidget::clicked, this, &ResourceBankDialog::backPage);
    connect(ui->buttonNextPage, &CustomWidget::clicked, this, &ResourceBankDialog::nextPage);
    // showFavorite() exists with and without a path, so the overload has to be named for the
    // connection to compile.
    connect(ui->favoriteWidget, &FavoritesWidget::selectedItem, this,
            qOverload<QString>(&ResourceBankDialog::showFavorite));
    connect(ui->buttonPin, &CustomWidget::clicked, this, &ResourceBankDialog::pinClicked);
    // The scanner hands its results over on this thread already.
    connect(dirEntries, &DirEntries::filesFound, this, &ResourceBankDialog::filesFound);
    connect(dirEntries, &DirEntries::finished, ui->lineSearch,
            &CustomLineEdit::setSearchButtonEnabled);
    connect(dirEntries, &DirEntries::finished, this, &ResourceBankDialog::listPendingFolder);
    connect(ui->lineDialog, &CustomLineEdit::focusChanged, this,
            &ResourceBankDialog::lineEditFocusChanged);
    connect(ui->lineSearch, &CustomLineEdit::focusChanged, this,
            &ResourceBankDialog::lineEditFocusChanged);
    connect(ui->lineSearch, &CustomLineEdit::searchButtonClicked, this,
            &ResourceBankDialog::selectSearch);
    connect(ui->lineSearch, &QLineEdit::returnPressed, this, &ResourceBankDialog::selectSearch);
    connect(ui->splitter, &QSplitter::splitterMoved, this, &ResourceBankDialog::splitterPosChanged);
    connect(ui->dirTree, &QTreeView::clicked, this, &ResourceBankDialog::dirClicked);
    connect(DeviceNotificator::instance(), &DeviceNotificator::onMediaChanged, this,
            &ResourceBankDialog::updateDisks);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ResourceBankDialog::updateScale);
    connect(this, &CustomWidget::focusOut, this, &ResourceBankDialog::onFocusOut);
    connect(Settings::instance(), &Settings::updateCollectionRemoteRBVisibility, this,
            &ResourceBankDialog::onRbUpdate);
    connect(ui->buttonRefreshFavourite, &CustomWidget::clicked, ui->favoriteWidget,
            &FavoritesWidget::manualListUpdate);
    connect(ui->buttonSelectItems, &CustomWidget::clicked, this,
            &ResourceBankDialog::selectItemsToResource);
    connect(ui->buttonAddItemsToResource, &CustomWidget::clicked, this,
            &ResourceBankDialog::addItemsToResource);
    connect(ui->buttonAddToDocument, &CustomWidget::clicked, this, &ResourceBankDialog::onFileAdd);
    connect(ui->buttonAddToFavorite, &CustomWidget::clicked, this,
            &ResourceBankDialog::addPathToFavorite);
    connect(ui->buttonAddDir, &CustomWidget::clicked, this, &ResourceBankDialog::addResourceDir);
    connect(ui->buttonDialogCancel, &CustomWidget::clicked, this,
            &ResourceBankDialog::dialogCancel);
    // A signal connected to a signal: Return in the question's field makes the OK button emit
    // clicked(), so whatever answers the button answers the key as well.
    connect(ui->lineDialog, &QLineEdit::returnPressed, ui->buttonDialogOk, &CustomWidget::clicked);
    connect(ui->dirTree, &QTreeView::customContextMenuRequested, this,
            &ResourceBankDialog::showContextMenu);
    connect(ui->sourceSMART, &CustomWidget::clicked, this,
            &ResourceBankDialog::setRemoteSourceSMART);
    connect(ui->sourceDropbox, &CustomWidget::clicked, this,
            &ResourceBankDialog::setRemoteSourceDropBox);
    connect(ui->sourceGoogleDrive, &CustomWidget::clicked, this,
            &ResourceBankDialog::setRemoteSourceGoogleDrive);
    connect(ui->sourceClassFlow, &CustomWidget::clicked, this,
            &ResourceBankDialog::setRemoteSourceClassFlow);
    connect(ui->signOut, &CustomWidget::clicked, this,
            &ResourceBankDialog::remoteResourceSignedOut);
    connect(ui->remoteDirs, &QListWidget::itemDoubleClicked, this,
            &ResourceBankDialog::remoteDirDoubleClicked);
}

void ResourceBankDialog::setPullOutWidget(QWidget *handle)
{
    // onFocusOut() lets presses on this widget pass. Null is allowed and means that there is no
    // handle to look out for.
    m_pullOutWidget = handle;
}

void ResourceBankDialog::setKeepOpen(bool keep)
{
    // Sets the flag alone and leaves the pin button as it is. The flag does not last:
    // pinClicked(), updateScale() and a change of focus in a text field each set it anew.
    keepOpen = keep;
}

// Clears everything that holds the panel open in onFocusOut(): the pin, the question box, typing
// on the on-screen keyboard and the flag itself. The panel is not hidden here; the next press
// outside does that.
void ResourceBankDialog::stopKeepingOpen()
{
    ui->buttonPin->setChecked(false);
    ui->widgetDialog->hide();
    typingOnKeyboard = false;
    keepOpen = false;
}

void ResourceBankDialog::showTreeModel(QFileSystemModel *treeModel)
{
    // QTreeView ignores a call with the model it already has. My Items and Collections share one
    // model, so without null in between a switch from one to the other would keep the old root,
    // selection and expanded rows.
    ui->dirTree->setModel(nullptr);
    ui->dirTree->setModel(treeModel);
    // QFileSystemModel has four columns, and the tree is to show only the name in column 0. The
    // header forgets hidden columns when the model changes, so they are hidden again each time.
    for (int column = 1; column <= 3; ++column)
        ui->dirTree->hideColumn(column);
}

void ResourceBankDialog::selectCategory(CustomWidget *button)
{
    // The buttons are checkable one by one and know nothing of each other; this loop is what keeps
    // exactly one of them checked. It also checks the chosen one again if the click had just
    // unchecked it.
    for (CustomWidget *other : {ui->buttonMyComputer, ui->buttonMyResource, ui->buttonCollections,
                                ui->buttonFavorite, ui->buttonRemoteResources})
        other->setChecked(other == button);
    setCaptionColours();
    if (!ui->buttonPin->isChecked())
        ui->stackedWidget->show();
}

// Switches the panel to the category whose button sent the signal; called directly, without a
// sender, it does nothing. First everything the categories share is emptied: tiles, file list,
// search text, count and paging. Then one of three branches fills it again: the folder trees for
// My Computer, My Items and Collections, the favourites, or the remote sources.
void ResourceBankDialog::categoryChanged()
{
    auto *sender = qobject_cast<CustomWidget *>(QObject::sender());
    if (!sender)
        return;
    // The tree branches below work with both folder models, so these have to exist before a
    // category is chosen.
    ensureFolderTrees();
    setFoundItemCount(0);
    currentPage = 1;
    // The place in the list goes back to the start together with the list and its tiles; left
    // alone, it would point into the files of the former category.
    firstItemIndex = 0;
    clearLayout(ui->layoutItems);
    fileList.clear();
    ui->lineSearch->clear();
    setFoundItemCount(0);
    ui->widgetItemsCount->hide();
    ui->buttonRefreshFavourite->hide();
    ui->buttonSelectItems->hide();
    ui->remoteDirs->clear();
    ui->widgetTotalItems->show();
    ui->signOut->hide();
    setCaptionColours();
    ui->stackedWidget->show();
    splitterPosChanged();
    ui->lineSearch->setSearchButtonEnabled(true);
    ui->lineSearch->clear();

    // The source of the Remote category stays chosen; its listing and thumbnails stop and
    // its results no longer reach here until the category is entered again.
    if (sender != ui->buttonRemoteResources && remoteManager) {
        remoteManager->cancelSearch();
        removeRemoteResourceConnections(remoteManager);
        remoteSourceShown = false;
    }

    const auto hideSources = [this]() {
        for (CustomWidget *source :
             {ui->sourceSMART, ui->sourceClassFlow, ui->sourceDropbox, ui->sourceGoogleDrive})
            source->hide();
    };
    // An open question held the panel open. Once it is put away, the pin alone decides whether the
    // panel stays.
    const auto closeQuestion = [this]() {
        if (ui->widgetDialog->isVisible()) {
            ui->widgetDialog->hide();
            keepOpen = ui->buttonPin->isChecked();
        }
    };

    if (sender == ui->buttonMyComputer || sender == ui->buttonMyResource
        || sender == ui->buttonCollections) {
        remoteMode = false;
        selectCategory(sender);
        ui->stackedWidget->setCurrentIndex(0);
        hideSources();
        if (sender == ui->buttonMyComputer) {
            // The gap before the sources is collapsed in this category; Collections and Favourites
            // give it at least 30 pixels and let it grow.
            ui->sourceSpacer->changeSize(0, 0, QSizePolicy::Ignored, QSizePolicy::Minimum);
            ui->buttonAddDir->hide();
            showTreeModel(computerModel);
            // Without a start folder the tree is shown with no folder selected and no files
            // listed.
            if (computerIndex.isValid()) {
                ui->dirTree->setCurrentIndex(computerIndex);
                loadFiles(computerModel->filePath(computerIndex));
            }
            return;
        }
        const bool items = sender == ui->buttonMyResource;
        if (items) {
            ui->sourceSpacer->changeSize(0, 0, QSizePolicy::Ignored, QSizePolicy::Minimum);
            ui->buttonAddDir->show();
        } else {
            ui->sourceSpacer->changeSize(30, 20, QSizePolicy::MinimumExpanding,
                                         QSizePolicy::Minimum);
            closeQuestion();
            ui->buttonAddDir->hide();
            ui->buttonAddToFavorite->hide();
        }
        showTreeModel(bankModel);
        const QString root = items ? bankRootPath : collectionsPath;
        // My Items and Collections share this model, which is turned to the root of the one
        // entered. The returned index replaces the former one, so each visit begins at the root
        // and not at the folder chosen last.
        bankIndex = bankModel->setRootPath(root);
        // The model also holds the folders above its root path. Setting the view's root keeps them
        // out of sight, so the tree begins with the sub-folders of the bank or of the collections.
        ui->dirTree->setRootIndex(bankModel->index(root));
        if (bankIndex.isValid()) {
            ui->dirTree->setCurrentIndex(bankIndex);
            loadFiles(bankModel->filePath(bankIndex));
        }
        return;
    }

    if (sender == ui->buttonFavorite) {
        remoteMode = false;
        ui->buttonRefreshFavourite->show();
        selectCategory(sender);
        ui->sourceSpacer->changeSize(30, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
        closeQuestion();
        ui->stackedWidget->setCurrentIndex(1);
        ui->buttonAddDir->hide();
        ui->buttonAddToFavorite->hide();
        hideSources();
        showFavorite();
        return;
    }

    // Of the five category buttons only Remote is left at this point.
    remoteMode = true;
    selectCategory(sender);
    ui->sourceSpacer->changeSize(0, 0, QSizePolicy::Ignored, QSizePolicy::Minimum);
    closeQuestion();
    ui->stackedWidget->setCurrentIndex(2);
    ui->buttonAddDir->hide();
    ui->buttonAddToFavorite->hide();
    showRemoteSources();
    if (remoteManager) {
        // The switch above emptied the panel: the chosen source is shown afresh.
        remoteSourceShown = false;
        setRemoteResource(remoteType);
        return;
    }
    qDebug() << "No remote resource manager chosen";
    // The common part above showed the search row. With no source chosen there is nothing to
    // search, so it goes away again.
    ui->widgetTotalItems->hide();
}

void ResourceBankDialog::showFavorite(QString path)
{
    if (path.isEmpty())
        path = ui->favoriteWidget->currentPath();
    // A header or no selection names no folder: listing "" would list the working folder.
    if (path.isEmpty()) {
        clearLayout(ui->layoutItems);
        fileList.clear();
        setFoundItemCount(0);
        return;
    }
    loadFiles(path);
}

void ResourceBankDialog::showFavorite()
{
    // With an empty path the other overload asks favoriteWidget for its current folder, so this
    // one lists again whatever is selected there.
    showFavorite(QString());
}

void ResourceBankDialog::clickedFavorite() { }

// Shows or hides the Remote and Collections buttons as the settings say. It runs from the
// constructor and again whenever the settings tell of a change.
void ResourceBankDialog::onRbUpdate()
{
    const bool visible = Settings::instance()->isVisibleCollectionRemoteRBEntry;
    for (CustomWidget *button : {ui->buttonRemoteResources, ui->buttonCollections}) {
        // Visibility is set before the row is fitted, because categorySide() divides the width
        // among the buttons that are not hidden. If the category now hidden was the open one, My
        // Computer is opened in its place, so the panel does not stay in a category without a
        // button.
        button->setVisible(visible);
        if (!visible && button->isChecked())
            emit ui->buttonMyComputer->clicked();
    }
    fitCategoryButtons();
}

// The button has changed its checked state by the time this runs, so the flag simply follows it.
void ResourceBankDialog::pinClicked()
{
    if (ui->buttonPin->isChecked()) {
        keepOpen = true;
    } else {
        keepOpen = false;
        // Unpinned, the panel takes the focus itself: losing the focus is what brings it to
        // onFocusOut(), and without it a press outside would go unnoticed.
        setFocus(Qt::OtherFocusReason);
    }
}

// Tells whether the mouse pointer, in screen coordinates, is over the on-screen keyboard or its
// icon. The pointer's present place stands in for the press that moved the focus, so the answer is
// meant for use right at that event.
bool ResourceBankDialog::isPointerOverKeyboard() const
{
    Keyboard *keyboard = Keyboard::instance();
    const QPoint pointer = QCursor::pos();
    if (keyboard->isVisible() && keyboard->frameGeometry().contains(pointer))
        return true;
    // The icon hides as the keyboard opens from it; the press that opened it is still the
    // keyboard's.
    return (keyboard->isKeyboardIconVisible() || keyboard->isVisible())
           && keyboard->keyboardIconGeometry().contains(pointer);
}

// Follows the focus of the search field and the question's field. A field that gains it holds the
// panel open. One that loses it has three outcomes: the keyboard was pressed and the panel stays,
// a press outside goes on to onFocusOut(), or a press inside gives the focus to the panel.
void ResourceBankDialog::lineEditFocusChanged(bool focus)
{
    auto *edit = qobject_cast<QWidget *>(sender());
    if (focus) {
        typingOnKeyboard = false;
        keepOpen = true;
        activateWindow();
        // Skipped when the field has the focus already. The sender may also be missing, after a
        // direct call; then only the flags are set.
        if (edit && !edit->hasFocus())
            edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (isPointerOverKeyboard()) {
        // The on-screen keyboard types on into the field: the panel stays until a press
        // lands outside both.
        typingOnKeyboard = true;
        // keepOpen stays true from the time the field gained the focus, and that is what keeps the
        // panel up while typing. onFocusOut() clears it once a press lands off the keyboard.
        return;
    }
    // The field no longer holds the panel open, but the pin or an open question still may. This
    // must be settled before onFocusOut() below reads the flag.
    keepOpen = ui->buttonPin->isChecked() || ui->widgetDialog->isVisible();
    // A press outside the panel took the focus from the field: the panel answers it as it
    // answers one that takes its own focus.
    const QPoint pointer = QCursor::pos();
    if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(pointer)) {
        onFocusOut(pointer);
        return;
    }
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// Decides whether a press outside hides the panel. The checks go in order: the end of typing on
// the keyboard, a pin or question that holds the panel, a press on the handle, a press on the
// panel itself. Only a press that passes them all hides it.
void ResourceBankDialog::onFocusOut(QPoint globalPoint)
{
    // Typing is over as soon as the pointer is off the keyboard. The hold it gave is dropped at
    // once, so this same press can already close the panel unless it is pinned.
    if (typingOnKeyboard && !isPointerOverKeyboard()) {
        typingOnKeyboard = false;
        keepOpen = ui->buttonPin->isChecked();
    }
    if (keepOpen || ui->widgetDialog->isVisible())
        return;
    // A press on the handle is the handle's to judge: it slides the bank in or out itself.
    if (m_pullOutWidget && m_pullOutWidget->isVisible()) {
        const QRect handle(m_pullOutWidget->mapToGlobal(QPoint(0, 0)), m_pullOutWidget->size());
        if (handle.contains(globalPoint))
            return;
    }
    const QRect own(mapToGlobal(QPoint(0, 0)), size());
    if (own.contains(globalPoint)) {
        // A press within the panel's rectangle does not close it. The panel takes the focus back
        // so that it notices the next press outside.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    hideWidget();
}

// Colours the labels under the object that sent the signal, so it works only through a connection;
// a direct call finds no sender and does nothing.
void ResourceBankDialog::setFontColor(QColor c)
{
    QObject *source = sender();
    if (!source)
        return;
    QList<QLabel *> labels;
    if (source->objectName() == QLatin1String("widgetItems")) {
        // For the tile area the search starts one level down, in each tile. A label that is a
        // direct child of the area itself is not touched.
        for (QObject *child : source->children())
            labels += child->findChildren<QLabel *>();
    } else {
        labels = source->findChildren<QLabel *>();
    }
    for (QLabel *label : qAsConst(labels)) {
        QPalette palette = label->palette();
        // Set for the active, inactive and disabled groups alike, so the text keeps its colour
        // when the window loses the focus.
        palette.setColor(QPalette::All, QPalette::WindowText, c);
        label->setPalette(palette);
    }
}

// Brings the panel to the scale in the settings: widths and heights by the change, fonts to
// absolute sizes, then the column and the tiles, which read the new width and scale. It ends with
// the panel hidden and unpinned.
void ResourceBankDialog::updateScale()
{
    // Before any scale was set, the sizes are those buildForm() gave for scale 1, so 1 stands in
    // for it.
    const double previous = scale > 0 ? scale : 1.0;
    scale = Settings::instance()->uiScale;
    setFixedWidth(int(kFormWidth * scale));

    // The trees are scaled from their present sizes, so only the change is applied.
    const double change = scale / previous;
    if (!qFuzzyCompare(change, 1.0)) {
        for (QWidget *widget :
             {static_cast<QWidget *>(ui->widgetHeader), static_cast<QWidget *>(ui->widgetMenu),
              static_cast<QWidget *>(ui->widgetLinePath), ui->pageDir, ui->pageResource,
              ui->pageRemoteResources, static_cast<QWidget *>(ui->widgetDialog),
              static_cast<QWidget *>(ui->widgetTotalItems),
              static_cast<QWidget *>(ui->widgetItemsCount)})
            scaleWidgetTree(widget, change);
    }

    // These sizes are counted from the scale itself, not from the change, so they do not drift
    // over many changes of scale. They come after the scaling of the trees and have the last word.
    setPixelFont(ui->dirTree, 22 * scale);
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->labelDialogText), static_cast<QWidget *>(ui->labelDialogError),
          static_cast<QWidget *>(ui->lineDialog), static_cast<QWidget *>(ui->remoteResourceTitle)})
        setPixelFont(widget, 18 * scale);

    setCategoryCaptions();
    setSourceCaptions(true);
    setButtonCaption(ui->signOut, tr("Sign out"), Qt::AlignCenter, 0.4);

    keepOpen = false;
    ui->buttonPin->setChecked(false);

    // The column is fitted afresh at the new scale.
    columnScale = 0;
    fitColumn();
    fitTilesToWidth();
    hideWidget();
}

int ResourceBankDialog::categorySide(double factor) const
{
    // Squares of the factor's size in one row, smaller where the panel is narrowed to the
    // board or where a short board leaves it less than five of them in height: below them the
    // folders, the search row and the tiles need the rest.
    int shown = 0;
    for (const CustomWidget *button :
         {ui->buttonMyComputer, ui->buttonMyResource, ui->buttonCollections, ui->buttonFavorite,
          ui->buttonRemoteResources}) {
        if (!button->isHidden())
            ++shown;
    }
    // The cast relies on buildForm() giving this row a QGridLayout.
    const auto *grid = static_cast<const QGridLayout *>(ui->widgetMenu->layout());
    const QMargins rowMargins = grid->contentsMargins();
    const QMargins outerMargins = layout()->contentsMargins();
    const int room = width() - outerMargins.left() - outerMargins.right() - rowMargins.left()
                     - rowMargins.right() - grid->horizontalSpacing() * qMax(0, shown - 1);
    // At most a fifth of the panel's height, less the row's margins. This limit does not depend on
    // the factor, so on a short board a larger factor leaves the squares as they are.
    const int down = height() / 5 - rowMargins.top() - rowMargins.bottom();
    // At factor 1 on a panel 706 wide, five buttons have 706 - 4 - 16 - 20 = 666 pixels, 133 each.
    // A height of 996 allows 183, so the side is the wanted 120; a height of 600 allows 104, and
    // the side is 104. The result is never under 1, and with no button shown the width is divided
    // by 1.
    return qMax(1, qMin(qMin(int(kCategorySide * factor), room / qMax(1, shown)), down));
}

int ResourceBankDialog::tileRowHeight(double factor)
{
    return int(kTileRowHeight * factor);
}

double ResourceBankDialog::fittedColumnScale() const
{
    // The height the column down the panel needs at a factor: the title, the categories, the
    // folder row and the tree at its least, the splitter's handle, the search row, the paging
    // row and one row of tiles. The largest factor up to the scale whose column fits the
    // panel's height; not under half the scale, where the panes scroll instead.
    const QMargins outer = layout()->contentsMargins();
    const QMargins menu = ui->widgetMenu->layout()->contentsMargins();
    const int spacing = ui->layoutItems->spacing();
    // Everything here keeps its height whatever the factor. The part that follows the factor is
    // added in needs() below.
    const int fixed = outer.top() + outer.bottom() + ui->line->sizeHint().height() + menu.top()
                      + menu.bottom() + ui->frameItemsCount->minimumSizeHint().height()
                      + ui->widgetLinePath->minimumHeight()
                      + ui->stackedWidget->minimumSizeHint().height() + ui->splitter->handleWidth()
                      + spacing;
    const auto needs = [&](double factor) {
        return fixed + int(kHeaderHeight * factor) + categorySide(factor)
               + int(kSearchRowHeight * factor) + int(kPagingRowHeight * factor)
               + tileRowHeight(factor);
    };
    const double least = scale / 2;
    // Goes down from the full scale in steps of 0.01, so the first factor that fits is the largest
    // one tried. At scale 1 the changing parts need 80 + 120 + 60 + 45 + 105 = 410 pixels, at 0.8
    // they need 328: a panel 82 pixels too short is fitted at about 0.8, unless its height already
    // holds the category squares smaller.
    for (double factor = scale; factor > least; factor -= 0.01) {
        if (needs(factor) <= height())
            return factor;
    }
    return least;
}

// Sizes the title, search row, paging row, tiles and categories by one common factor, so that they
// all fit the panel's height together. Called with an unchanged factor it does nothing; a caller
// that needs the work done anyway sets columnScale to 0 first.
void ResourceBankDialog::fitColumn()
{
    const double factor = fittedColumnScale();
    if (qFuzzyCompare(factor, columnScale))
        return;
    // Stored before the rest because fitCategoryButtons() and fitFoundCount(), called below, read
    // it.
    columnScale = factor;
    // Lengths are cut to whole pixels and never reach 0. At 0.75 the title's 80 becomes 60, the
    // search row's 60 becomes 45 and the paging row's 45 becomes 33.
    const auto side = [factor](int length) { return qMax(1, int(length * factor)); };
    // Text in the column keeps the reading size however far the column is fitted.
    const double reading = BarFit::readingPixelSize(scale);
    ui->widgetHeader->setMinMaxHeight(side(kHeaderHeight));
    setPixelFont(ui->labelHeader, 50 * factor);
    ui->widgetTotalItems->setMinMaxHeight(side(kSearchRowHeight));
    for (CustomWidget *button : {ui->buttonSelectItems, ui->buttonAddItemsToResource})
        button->setMinMaxDimensions(side(kSearchButtonSide), side(kSearchButtonSide));
    ui->lineSearch->setFixedHeight(side(kSearchFieldHeight));
    setPixelFont(ui->lineSearch, qMax(reading, 24 * factor));
    ui->widgetItemsCount->setMinMaxHeight(side(kPagingRowHeight));
    for (CustomWidget *button : {ui->buttonBackPage, ui->buttonNextPage, ui->buttonAddToDocument})
        button->setMinMaxDimensions(side(kPagingButtonSide), side(kPagingButtonSide));
    setPixelFont(ui->labelPage, qMax(reading, 24 * factor), QFont::Bold);
    // The tile area holds at least one row: a pane squeezed under it would stand the tiles
    // over the search row.
    ui->widgetItems->setMinimumHeight(ui->layoutItems->spacing() + tileRowHeight(factor));
    for (CustomResourceFileWidget *tile : tiles())
        tile->setScale(factor);
    fitCategoryButtons();
    fitFoundCount();
    // Shown, the page holds the rows of the new height; hidden, it is paged when shown.
    if (isVisible())
        splitterPosChanged();
}

void ResourceBankDialog::fitPanes()
{
    // The panes fill the view's height, or stand taller where their least needs more (a
    // question box open on a short board) and scroll. Set here rather than left to the scroll
    // view, which follows a change of the panes' least only when a layout request reaches it.
    const QWidget *view = ui->scrollArea->viewport();
    // A view 800 high over panes that need 640 gives 800 and nothing scrolls. A view of 500 gives
    // 640, and the scroll area scrolls the rest.
    const int height = qMax(view->height(), ui->splitter->minimumSizeHint().height());
    // Set only where the value differs. A new size causes another layout request, which
    // eventFilter() answers by calling this again; the two tests are what bring that to an end.
    if (ui->splitter->minimumHeight() != height)
        ui->splitter->setMinimumHeight(height);
    if (ui->scrollAreaWidget->height() != height)
        ui->scrollAreaWidget->resize(ui->scrollAreaWidget->width(), height);
}

// Gives every shown category button the same square size. Hidden ones are left alone, and fitted
// when onRbUpdate() shows them.
void ResourceBankDialog::fitCategoryButtons()
{
    QList<CustomWidget *> shown;
    for (CustomWidget *button : {ui->buttonMyComputer, ui->buttonMyResource, ui->buttonCollections,
                                 ui->buttonFavorite, ui->buttonRemoteResources}) {
        if (!button->isHidden())
            shown.append(button);
    }
    if (shown.isEmpty())
        return;
    // Before the column has been fitted for the first time columnScale is not above 0, and the
    // plain scale is used.
    const int side = categorySide(columnScale > 0 ? columnScale : scale);
    for (CustomWidget *button : qAsConst(shown))
        button->setMinMaxDimensions(side, side);
    // Caption size and margin come from the button's height, so they are set again after it.
    setCategoryCaptions();
}

void ResourceBankDialog::fitTilesToWidth()
{
    // Tiles follow the panes' width by the same rule as a freshly filled first row.
    const QList<CustomResourceFileWidget *> shown = tiles();
    const int columns = qMin(4, shown.size());
    const int spacing = ui->layoutItems->spacing();
    if (columns == 0)
        return;
    // The first row decides for all: up to four tiles share the width left between their gaps. At
    // a width of 702 with gaps of 5, four tiles get (702 - 15) / 4 = 171 pixels each, two get (702
    // - 5) / 2 = 348.
    for (CustomResourceFileWidget *tile : shown)
        tile->setItemWidth((panesWidth() - (columns - 1) * spacing) / columns);
}

int ResourceBankDialog::panesWidth() const
{
    // Tiles as wide as the panel would widen the panes past the view where its scroll bar
    // shows, and cut what ends their rows (the count of items found) behind the view's edge.
    const int panel = width() - kOuterMargins;
    const QWidget *view = ui->scrollArea->viewport();
    // While the scroll area is not visible its view may not have been laid out yet, and its width
    // says nothing; the panel's own width is used until then.
    return ui->scrollArea->isVisible() ? qMin(panel, view->width()) : panel;
}

void ResourceBankDialog::fitFoundCount()
{
    // The count reads whole: at the scale's size where the search row has room, smaller down
    // to the reading size where the panel is narrow, and on two lines below that. The search
    // field keeps at least a third of what the row's buttons leave.
    QLabel *label = ui->labelTotalItems;
    const QString whole = tr("Items found: ") + QString::number(itemsCount);
    QFont font = label->font();
    const int largest = qRound(24 * (columnScale > 0 ? columnScale : scale));
    // A hidden row has no width of its own yet: it is fitted again when shown.
    if (!ui->widgetTotalItems->isVisible()) {
        font.setPixelSize(largest);
        label->setFont(font);
        label->setText(whole);
        return;
    }
    const auto *row = static_cast<QBoxLayout *>(ui->widgetTotalItems->layout());
    const QMargins margins = row->contentsMargins();
    int left = ui->widgetTotalItems->width() - margins.left() - margins.right();
    // Only buttons that take part in the row cost room: each takes its width and one gap.
    for (const QWidget *button : {ui->buttonSelectItems, ui->buttonAddItemsToResource}) {
        if (!button->isHidden())
            left -= button->width() + row->spacing();
    }
    // Two thirds go to the count, less the gap before it, and the rest stays with the search
    // field. Of 680 pixels left over, the count gets 453 less that gap. Never under 1, however
    // narrow the row.
    const int room = qMax(1, left * 2 / 3 - row->spacing());
    const int floor = BarFit::readingPixelSize(scale);
    int pixels = qMax(floor, largest);
    // Goes down one pixel at a time until the text fits. The loop ends at the reading size without
    // testing it, so the width is measured once more below, and the text is wrapped if it is still
    // too wide.
    for (; pixels > floor; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(whole) <= room)
            break;
    }
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setText(QFontMetrics(font).horizontalAdvance(whole) <= room
                           ? whole
                           : BarFit::wrapped(whole, font, room));
}

void ResourceBankDialog::showEvent(QShowEvent *event)
{
    // Done before the base class handles the event, so that the tree has its model when the panel
    // first appears. After the first time this costs nothing.
    ensureFolderTrees();
    CustomWidget::showEvent(event);
}

void ResourceBankDialog::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Watches the parts of the form without taking anything from them: every event goes on to the base
// class, whose answer is returned. The blocks are separate tests and not alternatives, as one
// event can matter to more than one of them.
bool ResourceBankDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->dirTree->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The first press ends the pull towards the start folder for good; from here on the
            // tree is the user's to scroll, and keepHeldRowStill() only holds the pressed row.
            followStartFolder = false;
            // A press on the empty part of the tree gives an invalid index, which
            // keepHeldRowStill() takes as no row held.
            heldRow = ui->dirTree->indexAt(static_cast<QMouseEvent *>(event)->pos());
            heldRowTop = ui->dirTree->visualRect(heldRow).top();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // With the button up, later changes to the folders may move the rows freely.
            heldRow = QModelIndex();
        } else if (event->type() == QEvent::MouseMove && heldRow.isValid()) {
            // A held press that moves scrolls the tree: the row follows the pointer.
            heldRowTop = ui->dirTree->visualRect(heldRow).top();
        }
    }
    if (watched == ui->widgetItems && event->type() == QEvent::Resize)
        splitterPosChanged();
    if (watched == ui->widgetTotalItems
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitFoundCount();
    // A scroll bar shown or hidden beside the panes changes their width: the tiles follow.
    if (watched == ui->scrollArea->viewport() && event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        // The tiles depend on the width alone, so a change in height does not size them again.
        if (resize->oldSize().width() != resize->size().width())
            fitTilesToWidth();
        // The panes get their new height first, so that the step after it works with the height
        // they will really have.
        fitPanes();
        splitterPosChanged();
    }
    // A row shown or hidden in the panes (the search row of a category) changes the height
    // they need: the panes are laid out again at once at the view's height.
    if ((watched == ui->splitter || watched == ui->scrollArea->viewport())
        && event->type() == QEvent::LayoutRequest)
        fitPanes();
    return CustomWidget::eventFilter(watched, event);
}

void ResourceBankDialog::focusOutEvent(QFocusEvent *event)
{
    // A window opening over the board or closing (the collection search, say) takes the focus
    // without a press outside the panel: the panel stays and gets the focus back with its window.
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        // Goes past CustomWidget to QWidget, so a mere change of window is not treated like a
        // press outside the panel.
        QWidget::focusOutEvent(event);
        return;
    }
    CustomWidget::focusOutEvent(event);
}

void ResourceBankDialog::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    // Narrowed to the free board (a large scale on a small screen) or widened back.
    if (event->oldSize().width() != width())
        fitTilesToWidth();
    // A board of another height fits the column down the panel again.
    if (event->oldSize() != size()) {
        fitColumn();
        // Needed beside fitColumn(), which stops early when the factor stays the same: the squares
        // also depend on the width and on a fifth of the height, and these may have changed.
        fitCategoryButtons();
    }
    // The panes take the view's size (fitPanes, as the view follows the panel): its width,
    // which a shown scroll bar narrows, not the panel's, which put the search row's end (the
    // count of items found) behind the view's edge.
    const QByteArray state = Settings::instance()->resourceDialogSplitter;
    if (!state.isEmpty())
        ui->splitter->restoreState(state);
    // Last, when the panes, the tiles and the splitter have their final sizes for this resize.
    splitterPosChanged();
}

#include "moc_resourcebankdialog.cpp"
