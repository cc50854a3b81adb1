/*
 * Builds a scrolling page of background choices and turns a click on one into the page background
 * held by ToolSelection. The constructor lays out the form, sets the captions and fills the
 * sections in that order, because the later steps look sections up in m_sections. An item carries
 * its own data: the click slot finds it through sender() and reads back its background colour or
 * icon path. Most pictures are read at once, while meeting templates pass through a worker thread
 * and the m_pending queue.
 */
#include "sessionthemes.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "customsessionsubmenubutton.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "sessionitemtile.h"
#include "sessionpagescroller.h"
#include "widgets/palettes/colorpaletewidget.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QPixmap>
#include <QSpacerItem>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString kBackgrounds = QStringLiteral(":/bg/icons/SessionTools/Backgrounds/");
// The leading slash is part of what gets removed: Teaching/miniature/8.png becomes Teaching/8.png,
// with no doubled slash.
const QString kMiniature = QStringLiteral("/miniature");
const QString kLineStyle = QStringLiteral("color: rgb(66, 71, 82);");
constexpr int kItemSide = 80;
constexpr int kItemsPerRow = 4;
constexpr int kItemSpacing = 10;

// These values index m_sections, so their order must match the list that buildForm() assigns to
// it. Otherwise captions, pictures and slots land in the wrong section.
enum SectionIndex { Solid, Grid, SpotShadow, Lined, Patterned, Meetings };
} // namespace

SessionThemes::SessionThemes(QWidget *parent)
    : CustomWidget(parent)
{
    buildForm();

    retranslate();

    fillSolidColours();
    fillPictures(m_sections.at(Grid), QStringLiteral("Box"), &SessionThemes::gridItemClicked);
    fillPictures(m_sections.at(Lined), QStringLiteral("Teaching/miniature"),
                 &SessionThemes::linedItemClicked);
    // The lookup in linedItemClicked() is an exact string match, so these paths must equal an
    // item's icon path once the miniature folder is removed from it.
    for (const char *name : {"0", "8", "9", "11", "12", "13", "14"})
        m_tiledList << kBackgrounds + QStringLiteral("Teaching/") + QLatin1String(name)
                               + QStringLiteral(".png");
    fillPictures(m_sections.at(SpotShadow), QStringLiteral("Spot"),
                 &SessionThemes::spotShadowItemClicked);
    fillPictures(m_sections.at(Patterned), QStringLiteral("Grain"),
                 &SessionThemes::patternedItemClicked);
    fillPictures(m_sections.at(Meetings), QStringLiteral("Meetings/miniature"),
                 &SessionThemes::meetingItemClicked);

    for (const Section &section : qAsConst(m_sections))
        connect(section.header, &CustomWidget::toggled, this, &SessionThemes::submenuButtonClicked);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &SessionThemes::updateScale);

    // The page opens on the solid colours, every other section closed.
    m_sections.at(Solid).header->setChecked(true);
    // fillPictures() has already hidden the item areas, so only the closing lines are left to
    // hide. Meetings is left out because its line pointer is null.
    for (int index : {int(Grid), int(SpotShadow), int(Lined), int(Patterned)})
        m_sections.at(index).line->hide();
}

void SessionThemes::buildForm()
{
    setObjectName(QStringLiteral("SessionThemes"));
    setWindowTitle(QStringLiteral("Form"));
    m_contents = SessionPageScroller::fillPage(this);

    m_layout = new QGridLayout(m_contents);
    m_layout->setObjectName(QStringLiteral("gridLayout_6"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    // Up to Patterned, a section takes four rows: header, the line under it, the items, and a
    // closing line that shows only while the section is open. Grid thus has rows 4, 5, 6 and 7.
    Section solid = addSection(QStringLiteral("buttonSolid"), QStringLiteral("line_7"), 0,
                               QStringLiteral("widgetSolid"), QStringLiteral("gridLayout_5"), 2);
    solid.line = addLine(QStringLiteral("lineSolid"), 3);
    Section grid = addSection(QStringLiteral("buttonGrid"), QStringLiteral("line_9"), 4,
                              QStringLiteral("widgetGrid"), QStringLiteral("gridLayout"), 6);
    grid.line = addLine(QStringLiteral("lineGrid"), 7);
    Section spot
            = addSection(QStringLiteral("buttonSpotShadow"), QStringLiteral("line_3"), 8,
                         QStringLiteral("widgetSpotShadow"), QStringLiteral("gridLayout_3"), 10);
    spot.line = addLine(QStringLiteral("lineSpotShadow"), 11);
    Section lined = addSection(QStringLiteral("buttonLine"), QStringLiteral("line_2"), 12,
                               QStringLiteral("widgetLine"), QStringLiteral("gridLayout_2"), 14);
    lined.line = addLine(QStringLiteral("lineLined"), 15);
    Section patterned
            = addSection(QStringLiteral("buttonPatterned"), QStringLiteral("line_5"), 16,
                         QStringLiteral("widgetPatterned"), QStringLiteral("gridLayout_4"), 18);
    // Despite its object name, this line closes the Patterned section and is hidden with it.
    patterned.line = addLine(QStringLiteral("lineMeetings"), 19, 3);
    // The last section gets no closing line, so its line stays null. Its items go to row 23
    // instead of 22 to make room for the line moved below.
    Section meetings
            = addSection(QStringLiteral("buttonMeetings"), QStringLiteral("line_6"), 20,
                         QStringLiteral("widgetMeetings"), QStringLiteral("gridLayout_25"), 23, 3);
    // The line under the Meetings header leaves an empty row above it.
    QWidget *lineBelowMeetings = m_contents->findChild<QWidget *>(QStringLiteral("line_6"));
    // addSection() put the line in row 21. removeWidget() only takes it out of the layout; the
    // frame stays a child of m_contents and can be added again at row 22.
    m_layout->removeWidget(lineBelowMeetings);
    m_layout->addWidget(lineBelowMeetings, 22, 0, 1, 3);
    m_sections = {solid, grid, spot, lined, patterned, meetings};

    // The expanding spacers keep the item areas centred and at the top.
    m_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 24, 0);
    m_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 24, 2);
    m_layout->addItem(new QSpacerItem(20, 241, QSizePolicy::Minimum, QSizePolicy::Expanding), 24,
                      1);
}

void SessionThemes::retranslate()
{
    m_sections.at(Solid).header->setText(tr("Solid Colour"));
    m_sections.at(Grid).header->setText(tr("Grid"));
    m_sections.at(SpotShadow).header->setText(tr("Spot Shadow"));
    m_sections.at(Lined).header->setText(tr("Lined"));
    m_sections.at(Patterned).header->setText(tr("Patterned"));
    m_sections.at(Meetings).header->setText(tr("Meetings"));
}

void SessionThemes::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // retranslate() reads m_sections with at(), which needs a filled list, so a language change
    // before the form is built is ignored; the constructor sets the captions itself.
    if (event->type() == QEvent::LanguageChange && !m_sections.isEmpty())
        retranslate();
}

QFrame *SessionThemes::addLine(const QString &name, int row, int columnSpan)
{
    auto *line = new QFrame(m_contents);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    line->setStyleSheet(kLineStyle);
    m_layout->addWidget(line, row, 0, 1, columnSpan);
    return line;
}

// Returns the section with line still null; the caller adds a closing line where there is one. The
// line under the header is not kept in the Section, so it stays visible when the section closes.
SessionThemes::Section SessionThemes::addSection(const QString &headerName, const QString &lineName,
                                                 int headerRow, const QString &itemsName,
                                                 const QString &gridName, int itemsRow,
                                                 int columnSpan)
{
    Section section;
    section.header = new CustomSessionSubmenuButton(m_contents);
    section.header->setObjectName(headerName);
    m_layout->addWidget(section.header, headerRow, 0, 1, columnSpan);
    addLine(lineName, headerRow + 1, columnSpan);
    section.items = new QWidget(m_contents);
    section.items->setObjectName(itemsName);
    section.grid = new QGridLayout(section.items);
    section.grid->setObjectName(gridName);
    section.grid->setSpacing(kItemSpacing);
    section.grid->setContentsMargins(kItemSpacing, kItemSpacing, kItemSpacing, kItemSpacing);
    m_layout->addWidget(section.items, itemsRow, 1);
    return section;
}

CustomWidget *SessionThemes::makeItem(QGridLayout *grid)
{
    // Uses the scale in force when the item is made: at 1.5 the side is 120 pixels. Later changes
    // go through updateScale().
    const int side = int(kItemSide * Settings::instance()->uiScale);
    auto *item = new CustomWidget(this);
    item->setFocusPolicy(Qt::NoFocus);
    item->setFixedSize(side, side);
    SessionItemTile::addToGrid(grid, item, kItemsPerRow);
    return item;
}

void SessionThemes::fillSolidColours()
{
    const Section &section = m_sections.at(Solid);
    const QVector<QColor> colours = ColorPaleteWidget::sessionSolidColors();
    for (const QColor &colour : colours) {
        CustomWidget *item = makeItem(section.grid);
        // The colour is stored only as the item's background, and solidItemClicked() reads it from
        // there.
        item->setBackgroundColor(colour);
        connect(item, &CustomWidget::clicked, this, &SessionThemes::solidItemClicked);
    }
}

// Adds an item for every file in the folder, whatever its type, and leaves the section closed. An
// empty or absent folder gives no items and no error.
void SessionThemes::fillPictures(const Section &section, const QString &folder,
                                 void (SessionThemes::*slot)())
{
    const QString path = kBackgrounds + folder;
    // The folder's own order compares names as text without case: 10.png before 2.png.
    const QStringList files = QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        CustomWidget *item = makeItem(section.grid);
        // This path is also the item's data: the click slots read it back through iconPath() to
        // find the picture to apply.
        item->setIconPath(path + QLatin1Char('/') + file, QString(), Qt::IgnoreAspectRatio);
        connect(item, &CustomWidget::clicked, this, slot);
    }
    section.items->hide();
}

void SessionThemes::solidItemClicked()
{
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    PageBackground background;
    background.color = item->backgroundColor();
    ToolSelection::instance()->setPageBackground(background);
}

// Reads the picture before returning, so the interface waits for it. The meeting templates use
// applyPictureInBackground() instead.
void SessionThemes::applyPicture(const QString &path, bool tiled)
{
    QByteArray bytes;
    QImage image = PageBackground::readImageFile(path, &bytes);
    PageBackground background;
    background.setImageFromFile(path, std::move(image), bytes);
    background.fillMode = tiled ? PageBackground::TILED : PageBackground::STRETCHED;
    ToolSelection::instance()->setPageBackground(background);
}

void SessionThemes::applyPictureInBackground(const QString &path, bool tiled)
{
    auto *watcher = new QFutureWatcher<QPair<QImage, QByteArray>>(this);
    // The signal is connected and the entry queued before setFuture() starts the watching, so that
    // no finish can be reported before the slot and the queue are ready for it.
    connect(watcher, &QFutureWatcherBase::finished, this, &SessionThemes::applyFinishedPictures);
    m_pending.append({path, tiled, watcher});
    // The lambda copies path and touches no member, so the worker does not depend on this page
    // still existing. QImage, unlike QPixmap, may be used outside the GUI thread.
    watcher->setFuture(QtConcurrent::run([path]() {
        QByteArray bytes;
        QImage image = PageBackground::readImageFile(path, &bytes);
        return qMakePair(std::move(image), bytes);
    }));
}

void SessionThemes::applyFinishedPictures()
{
    // Only the head of the queue may be applied. With clicks A then B, where B finishes first, the
    // call for B stops at A and changes nothing; the call for A then applies A and B in turn, so
    // the later click stays on the page.
    while (!m_pending.isEmpty() && m_pending.first().watcher->isFinished()) {
        const PendingPicture done = m_pending.takeFirst();
        QPair<QImage, QByteArray> read = done.watcher->result();
        // The watcher can be the sender of the signal being handled, so it must not be deleted on
        // the spot. Its result has already been copied out.
        done.watcher->deleteLater();
        PageBackground background;
        background.setImageFromFile(done.path, std::move(read.first), read.second);
        background.fillMode = done.tiled ? PageBackground::TILED : PageBackground::STRETCHED;
        ToolSelection::instance()->setPageBackground(background);
    }
}

// The item shows the picture that is applied, so its path is used as it stands. The spot and
// pattern slots work the same way.
void SessionThemes::gridItemClicked()
{
    if (auto *item = qobject_cast<CustomWidget *>(sender()))
        applyPicture(item->iconPath(), true);
}

void SessionThemes::spotShadowItemClicked()
{
    if (auto *item = qobject_cast<CustomWidget *>(sender()))
        applyPicture(item->iconPath(), true);
}

void SessionThemes::patternedItemClicked()
{
    if (auto *item = qobject_cast<CustomWidget *>(sender()))
        applyPicture(item->iconPath(), true);
}

void SessionThemes::linedItemClicked()
{
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    // The item shows a miniature; the page gets the full picture of the same name.
    const QString path = QString(item->iconPath()).remove(kMiniature);
    // The test needs the full picture's path, since m_tiledList holds no miniature paths.
    applyPicture(path, m_tiledList.contains(path));
}

void SessionThemes::meetingItemClicked()
{
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    // The background does not change yet when this returns; applyFinishedPictures() sets it once
    // the template is read.
    applyPictureInBackground(QString(item->iconPath()).remove(kMiniature), false);
}

// Shows or hides the section whose header sent the signal and leaves the others alone. A sender
// that is not a header casts to null, which matches no section, so isChecked() is not reached with
// a null pointer.
void SessionThemes::submenuButtonClicked()
{
    auto *header = qobject_cast<CustomSessionSubmenuButton *>(sender());
    for (const Section &section : qAsConst(m_sections)) {
        if (section.header != header)
            continue;
        const bool open = header->isChecked();
        section.items->setVisible(open);
        if (section.line)
            section.line->setVisible(open);
        return;
    }
}

// The items were sized by uiScale when made, so only the change factor is passed on; passing
// uiScale would count the earlier scale again.
void SessionThemes::updateScale()
{
    const double factor = Settings::instance()->scaleChangeFactor;
    for (const Section &section : qAsConst(m_sections)) {
        scaleWidgetTree(section.items, factor);
        scaleWidgetTree(section.header, factor);
    }
}

#include "moc_sessionthemes.cpp"
