/*
 * Lets the user pick a page background from a row of tabs above one visible grid of pictures. A
 * tab click swaps the grids, and a picture click hides the chooser and passes the picture's path
 * on to be read, either tiled or stretched; Browse just forwards a request. Sizes depend on each
 * other in a fixed order: tabs are scaled, panels are sized from whole pictures and widen the tab
 * row, the tab gaps are fitted, and last the chooser takes the size of the shown panel. The
 * constructor and updateScale both follow that order, using the same m_scale.
 */
#include "classicmenubackgroungs.h"

#include "classicbarcommon.h"
#include "core/settings.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"

#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
// The folder names below are built from this one. Constants in a single source file are
// initialised from top to bottom, so it has to stay above them.
const QString kBackgrounds = QStringLiteral(":/bg/icons/SessionTools/Backgrounds/");
const QString kBoxFolder = kBackgrounds + QStringLiteral("Box/");
const QString kSpotFolder = kBackgrounds + QStringLiteral("Spot/");
const QString kGrainFolder = kBackgrounds + QStringLiteral("Grain/");
const QString kTeachingFolder = kBackgrounds + QStringLiteral("Teaching/");
// Joined to the teaching folder to show the small pictures and cut out again on a click to reach
// the full-size one, so both folders must use the same file names.
const QString kMiniature = QStringLiteral("miniature/");
// The one lined page whose miniature repeats evenly; it is offered as a tiled background.
constexpr int kTiledTeachingPage = 9;
// Pictures are numbered from 0, so 20 stands for 0.png to 19.png. The count has to follow the
// files when pictures are added or removed.
constexpr int kSpotCount = 20;
constexpr int kGrainCount = 18;

constexpr int kTabRowWidth = 250;
// Lengths from here on are for a scale of 1. This height equals the tab icon plus its caption, 50
// + 15.
constexpr int kTabRowHeight = 65;
constexpr int kTabSpacing = 20;
constexpr int kTabWidth = 50;
constexpr int kTabIconSide = 50;
constexpr int kTabCaptionHeight = 15;
constexpr int kTabCaptionPixelSize = 12;
constexpr int kItemSide = 60;
constexpr int kLineItemSide = 80;
// Both sizePanel and the item placement use these column counts, so the panel width and the
// wrapping change together.
constexpr int kColumns = 5;
constexpr int kLineColumns = 3;
// Room beside the five columns of square pictures.
constexpr int kPanelExtraWidth = 10;
constexpr int kBottomMargin = 22;
const QColor kTabCheckedColour(179, 249, 253);
const char *const kNameProperty = "name";
} // namespace

ClassicMenuBackgroungs::ClassicMenuBackgroungs(QWidget *parent)
    : CustomWidget(parent)
{
    // The scale is read before anything is built, because the lambda below and the tab, panel and
    // fitting helpers all calculate with it.
    m_scale = Settings::instance()->uiScale;
    // Fractions are cut off, not rounded: 65 at a scale of 1.25 is 81.25 and becomes 81.
    auto scaled = [this](int size) { return int(m_scale * size); };

    m_tabRow = new CustomWidget(this);
    m_tabRow->setGeometry(0, 0, scaled(kTabRowWidth), scaled(kTabRowHeight));
    m_tabLayout = new QHBoxLayout(m_tabRow);
    m_tabLayout->setSpacing(kTabSpacing);
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    // Together with its twin after the last tab, this stretching spacer keeps the tabs centred in
    // the row.
    m_tabLayout->addSpacerItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The captions are the tabs' names and stay untranslated, like every classic item's.
    m_gridTab = createTab(QStringLiteral("Grid"), kBoxFolder + QStringLiteral("0.png"));
    m_spottedTab = createTab(QStringLiteral("Spotted"), kSpotFolder + QStringLiteral("0.png"));
    m_lineTab = createTab(QStringLiteral("Line"),
                          kTeachingFolder + kMiniature + QStringLiteral("0.png"));
    m_patternTab = createTab(QStringLiteral("Pattern"), kGrainFolder + QStringLiteral("0.png"));
    m_browseTab = createTab(QStringLiteral("Browse"), QStringLiteral(":/icons/icons/dir.png"));
    m_tabLayout->addSpacerItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_gridPanel = createPanel(QStringLiteral("gridPanel"), &m_gridLayout);
    m_spottedPanel = createPanel(QStringLiteral("spottedPanel"), &m_spottedLayout);
    m_linePanel = createPanel(QStringLiteral("linePanel"), &m_lineLayout);
    m_patternPanel = createPanel(QStringLiteral("patternPanel"), &m_patternLayout);
    // The grid panel is left out here, so it is the page shown first.
    m_spottedPanel->hide();
    m_linePanel->hide();
    m_patternPanel->hide();

    const int itemSide = scaled(kItemSide);
    const int lineItemSide = scaled(kLineItemSide);

    // The grids are listed as their folder holds them; the miniatures folder is not a picture.
    const QStringList boxFiles = QDir(kBoxFolder).entryList(QDir::Files, QDir::NoSort);
    for (const QString &file : boxFiles)
        addItem(m_gridPanel, m_gridLayout, kBoxFolder + file, itemSide, kColumns,
                &ClassicMenuBackgroungs::bgBoxShadingItemClicked);
    sizePanel(m_gridPanel, m_gridLayout, itemSide, true);

    // Counting builds the names in numeric order, so 10.png follows 9.png, and it needs no folder
    // listing.
    for (int n = 0; n < kSpotCount; ++n)
        addItem(m_spottedPanel, m_spottedLayout,
                kSpotFolder + QString::number(n) + QStringLiteral(".png"), itemSide, kColumns,
                &ClassicMenuBackgroungs::bgSpotsItemClicked);
    sizePanel(m_spottedPanel, m_spottedLayout, itemSide, true);

    const QStringList teachingFiles = QDir(kTeachingFolder).entryList(QDir::Files, QDir::NoSort);
    for (const QString &file : teachingFiles) {
        // The file 9.png goes to the tiling handler, which uses the miniature's own path; the
        // other lined pages go to the handler that looks for the full-size picture.
        const bool tiled = file == QString::number(kTiledTeachingPage) + QStringLiteral(".png");
        addItem(m_linePanel, m_lineLayout, kTeachingFolder + kMiniature + file, lineItemSide,
                kLineColumns,
                tiled ? &ClassicMenuBackgroungs::bgBoxShadingItemClicked
                      : &ClassicMenuBackgroungs::bgTeachingItemClicked);
    }
    sizePanel(m_linePanel, m_lineLayout, lineItemSide, false);

    for (int n = 0; n < kGrainCount; ++n)
        addItem(m_patternPanel, m_patternLayout,
                kGrainFolder + QString::number(n) + QStringLiteral(".png"), itemSide, kColumns,
                &ClassicMenuBackgroungs::bgGrainItemClicked);
    sizePanel(m_patternPanel, m_patternLayout, itemSide, true);

    // This has to wait until all four panels are sized, since they may have widened the tab row,
    // and it must come before the chooser takes its size from that row.
    fitTabSpacing();
    fitToPanel(m_gridPanel);

    connect(m_gridTab, &CustomWidget::clicked, this, &ClassicMenuBackgroungs::showBoxItems);
    connect(m_spottedTab, &CustomWidget::clicked, this, &ClassicMenuBackgroungs::showSpotsItems);
    connect(m_lineTab, &CustomWidget::clicked, this, &ClassicMenuBackgroungs::showTeachingItems);
    connect(m_patternTab, &CustomWidget::clicked, this, &ClassicMenuBackgroungs::showGrainItems);
    // Browse changes no panel and leaves the checked tab as it is.
    connect(m_browseTab, &CustomWidget::clicked, this, &ClassicMenuBackgroungs::bgFromFileRequest);
}

CustomWidget *ClassicMenuBackgroungs::createTab(const QString &name, const QString &iconPath)
{
    auto *tab = new CustomWidget(m_tabRow);
    // The property is the source of the visible caption: updateWidgetScale reads it back whenever
    // it sets the label's text.
    tab->setProperty(kNameProperty, name);
    tab->setObjectName(name);
    tab->setToolTip(name);
    tab->setBackgroundColors(QColor(), kTabCheckedColour);

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    // The icon and the caption fill the tab's height exactly.
    layout->setSpacing(0);

    auto *icon = new CustomWidget(tab);
    icon->setObjectName(QStringLiteral("iconWidget"));
    icon->setIconPath(iconPath);
    // With tracking on, the icon and the caption receive mouse moves even when no button is
    // pressed.
    icon->setMouseTracking(true);
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto *caption = new QLabel(tab);
    caption->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    caption->setWordWrap(true);
    caption->setMouseTracking(true);
    layout->addWidget(caption);

    // A press on the caption reaches the tab itself; the icon handles its own and relays it.
    connect(icon, &CustomWidget::clicked, tab, &CustomWidget::clicked);
    // This comes after the icon and the label are created, because it finds them as children of
    // the tab and sets their sizes and the caption text.
    updateWidgetScale(tab);
    m_tabLayout->addWidget(tab);
    return tab;
}

// Hands back two things: the panel as the result and its grid through the pointer. The layout is
// owned by the panel and goes away with it.
CustomWidget *ClassicMenuBackgroungs::createPanel(const QString &name, QGridLayout **layout)
{
    auto *panel = new CustomWidget(this);
    panel->setObjectName(name);
    *layout = new QGridLayout(panel);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    // The panel's size is counted in whole pictures, so nothing may stand between them.
    (*layout)->setSpacing(0);
    return panel;
}

void ClassicMenuBackgroungs::addItem(CustomWidget *panel, QGridLayout *layout,
                                     const QString &iconPath, int itemSize, int columns,
                                     void (ClassicMenuBackgroungs::*onClick)())
{
    // The number of items already present is the new item's index. With five columns, index 7
    // lands in row 1, column 2, both counted from 0.
    const int index = layout->count();
    auto *item = new CustomWidget(panel);
    item->setFixedSize(itemSize, itemSize);
    item->setIconPath(iconPath, QString());
    layout->addWidget(item, index / columns, index % columns);
    connect(item, &CustomWidget::clicked, this, onClick);
}

void ClassicMenuBackgroungs::sizePanel(CustomWidget *panel, QGridLayout *layout, int itemSize,
                                       bool wide)
{
    // A QGridLayout reports one row even when empty, so the count is checked first and a panel
    // without pictures gets height 0.
    const int rows = layout->count() > 0 ? layout->rowCount() : 0;
    const int width = wide ? itemSize * kColumns + kPanelExtraWidth : itemSize * kLineColumns;
    // At scale 1 the 20 spotted pictures fill four rows, giving 5 * 60 + 10 = 310 by 240, while
    // the line panel is 3 * 80 = 240 wide.
    panel->setFixedSize(width, itemSize * rows);
    // This position is provisional; fitTabSpacing moves the panel again once the final height of
    // the tab row is known.
    panel->move(0, int(m_scale * kTabRowHeight));
    // The row grows to the widest panel and is never narrowed here, so at scale 1 it goes from 250
    // to 310.
    if (m_tabRow->width() < panel->width())
        m_tabRow->resize(panel->width(), m_tabRow->height());
}

void ClassicMenuBackgroungs::fitTabSpacing()
{
    // Five tabs with the full spacing are wider than the panels make the row; narrower gaps
    // keep the last tab (Browse) whole instead of pushing it past the chooser's edge, and
    // tabs widened by their captions widen the row.
    const QList<CustomWidget *> tabs
            = {m_gridTab, m_spottedTab, m_lineTab, m_patternTab, m_browseTab};
    int tabsWidth = 0;
    int tallest = int(m_scale * kTabRowHeight);
    for (const CustomWidget *tab : tabs) {
        tabsWidth += tab->width();
        tallest = qMax(tallest, tab->height());
    }
    // The row must hold all tabs side by side even without gaps, which also keeps the room
    // calculated next from being negative.
    m_tabRow->resize(qMax(m_tabRow->width(), tabsWidth), tallest);
    // Five tabs have four gaps. Tabs of 50 in a row of 310 leave 60, so each gap gets 15 instead
    // of the full 20.
    const int room = (m_tabRow->width() - tabsWidth) / (tabs.size() - 1);
    m_tabLayout->setSpacing(qBound(0, room, kTabSpacing));
    // Taller captions may have raised the row, so the panels follow its real height; their
    // horizontal position is kept for fitToPanel to settle.
    for (CustomWidget *panel : {m_gridPanel, m_spottedPanel, m_linePanel, m_patternPanel})
        panel->move(panel->x(), m_tabRow->height());
}

void ClassicMenuBackgroungs::showBoxItems()
{
    showPanel(m_gridPanel, m_gridTab);
}

void ClassicMenuBackgroungs::showSpotsItems()
{
    showPanel(m_spottedPanel, m_spottedTab);
}

void ClassicMenuBackgroungs::showTeachingItems()
{
    showPanel(m_linePanel, m_lineTab);
}

void ClassicMenuBackgroungs::showGrainItems()
{
    showPanel(m_patternPanel, m_patternTab);
}

// Shows one panel and hides the rest, then resizes the chooser, since the panels differ in width
// and height.
void ClassicMenuBackgroungs::showPanel(CustomWidget *panel, CustomWidget *tab)
{
    for (CustomWidget *other : {m_gridPanel, m_spottedPanel, m_linePanel, m_patternPanel})
        other->setVisible(other == panel);
    // Browse is an action, not a page of the chooser, so it is never checked.
    for (CustomWidget *other : {m_gridTab, m_spottedTab, m_lineTab, m_patternTab})
        other->setChecked(other == tab);
    fitToPanel(panel);
}

void ClassicMenuBackgroungs::fitToPanel(CustomWidget *panel)
{
    // With the 310 by 240 panel and a tab row 65 high, the chooser becomes 310 by 327 including
    // the bottom margin.
    resize(m_tabRow->width(), m_tabRow->height() + panel->height() + kBottomMargin);
    // The centring uses the width just set, so the resize must come first: a panel of 240 in a
    // chooser of 310 starts at 35.
    panel->move(int((width() - panel->width()) * 0.5), panel->y());
    panel->update();
}

// Calls the shared method directly from within the slot, so sender() there still gives the clicked
// picture. The same holds for the two slots that follow.
void ClassicMenuBackgroungs::bgBoxShadingItemClicked()
{
    setTiledBackground();
}

void ClassicMenuBackgroungs::bgSpotsItemClicked()
{
    setTiledBackground();
}

void ClassicMenuBackgroungs::bgGrainItemClicked()
{
    setTiledBackground();
}

void ClassicMenuBackgroungs::setTiledBackground()
{
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    hideWidget();
    // The path is copied, and the failure callback captures that copy, so the message does not
    // depend on the item still existing.
    const QString path = item->iconPath();
    ClassicBarCommon::readBackgroundPicture(
            path, PageBackground::TILED, [path](const PageBackground::FileRead &) {
                qWarning().noquote() << "Background picture could not be loaded:" << path;
            });
}

void ClassicMenuBackgroungs::bgTeachingItemClicked()
{
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    hideWidget();
    // The panel shows miniatures; the page gets the full-size picture beside them, and keeps
    // its path, so that a saved lesson or an undo step reads that picture again.
    QString fullPath = item->iconPath();
    // Cutting out the folder turns Teaching/miniature/3.png into Teaching/3.png. The result is
    // stretched over the page and not repeated, unlike the tiled pictures.
    fullPath.remove(kMiniature);
    ClassicBarCommon::readBackgroundPicture(
            fullPath, PageBackground::STRETCHED, [fullPath](const PageBackground::FileRead &) {
                qWarning().noquote() << "Background picture could not be loaded:" << fullPath;
            });
}

void ClassicMenuBackgroungs::updateWidgetScale(CustomWidget *tab)
{
    if (!tab)
        return;
    auto scaled = [this](int size) { return int(m_scale * size); };
    const QString caption = tab->property(kNameProperty).toString();
    QFont font = tab->font();
    // A very small scale could cut the size to 0, which QFont does not accept, so 1 is the lowest
    // value.
    font.setPixelSize(qMax(1, scaled(kTabCaptionPixelSize)));
    const QFontMetrics metrics(font);
    // A caption wider than the picture widens its tab, and a taller font its line: the name
    // shows whole at its size.
    const int width = qMax(scaled(kTabWidth), metrics.horizontalAdvance(caption) + 2);
    const int captionHeight = qMax(scaled(kTabCaptionHeight), metrics.height());
    tab->setFixedSize(width, scaled(kTabIconSide) + captionHeight);
    const QList<CustomWidget *> icons
            = tab->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The search stops at direct children, so widgets deeper inside an icon keep their own size.
    for (CustomWidget *icon : icons)
        icon->setFixedSize(scaled(kTabIconSide), scaled(kTabIconSide));
    const QList<QLabel *> labels
            = tab->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        label->setFont(font);
        label->setFixedSize(width, captionHeight);
        label->setText(caption);
    }
}

// Repeats the sizing of the constructor for a changed interface scale, keeping the existing
// widgets and the page that is open.
void ClassicMenuBackgroungs::updateScale()
{
    m_scale = Settings::instance()->uiScale;
    auto scaled = [this](int size) { return int(m_scale * size); };
    // The row goes back to its base size first, because the later steps can only widen it; after a
    // smaller scale it would otherwise keep its old width.
    m_tabRow->setGeometry(0, 0, scaled(kTabRowWidth), scaled(kTabRowHeight));
    for (CustomWidget *tab : {m_gridTab, m_spottedTab, m_lineTab, m_patternTab, m_browseTab})
        updateWidgetScale(tab);

    // Groups what sizePanel needs for one panel, so that the four panels can be handled in one
    // loop.
    struct Panel
    {
        CustomWidget *widget;
        QGridLayout *layout;
        int itemSize;
        bool wide;
    };
    const Panel panels[] = {{m_gridPanel, m_gridLayout, scaled(kItemSide), true},
                            {m_spottedPanel, m_spottedLayout, scaled(kItemSide), true},
                            {m_linePanel, m_lineLayout, scaled(kLineItemSide), false},
                            {m_patternPanel, m_patternLayout, scaled(kItemSide), true}};
    // Stands in if all the panels turn out to be hidden, so that the final fit still has one to
    // work with.
    CustomWidget *shown = m_gridPanel;
    for (const Panel &panel : panels) {
        const QList<CustomWidget *> items
                = panel.widget->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // The pictures have fixed sizes and would not follow the panel by themselves, so they are
        // resized before the panel is measured in whole pictures.
        for (CustomWidget *item : items)
            item->setFixedSize(panel.itemSize, panel.itemSize);
        // Every panel moves below the rescaled tabs and widens them as at construction, so
        // that no panel is cut off or covers the tabs at the new scale.
        sizePanel(panel.widget, panel.layout, panel.itemSize, panel.wide);
        // isHidden() asks about the panel's own state. isVisible() would be false for all panels
        // while the chooser itself is closed, and the open page would be lost.
        if (!panel.widget->isHidden())
            shown = panel.widget;
    }
    // As in the constructor, the gaps and the panel positions are settled before the chooser is
    // fitted. Just the shown panel is centred now; another one is centred when its tab is clicked.
    fitTabSpacing();
    fitToPanel(shown);
}

#include "moc_classicmenubackgroungs.cpp"
