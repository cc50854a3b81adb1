/*
 * Fills a scrolling page with tiles from two tables and turns a click on a tile into a request to
 * the shared ToolSelection. The id given to a tile when it is made is the only link between its
 * table entry and its action, so tables, id constants and presentationItemClicked have to change
 * together. After the request the page asks to be hidden. The quick-pen tile works on a bar
 * instead, which is made at the first click by a function handed in from outside, so that function
 * must be set before then. Rescaling resizes the tiles first and refits their captions second.
 */
#include "sessionpresentationtools.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "sessionitemtile.h"
#include "sessionpagescroller.h"

#include <QDebug>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iterator>

namespace {
const QString kPresentationIcons = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/");
const QString kThemeObject = QStringLiteral("SessionTools");
constexpr int kTileWidth = 80;
constexpr int kTileHeight = 96;
constexpr int kTilesPerRow = 3;

// Tiles with ids of their own, after the seventeen whose ids are their places.
enum ExtraTile { ImageOcrTile = 991, WebViewTile, SplitScreenTile, SlideShowTile };
// These three are positions in kTiles; inserting or moving an entry there means adjusting them, or
// clicks start the wrong tool.
constexpr int kQuickPenTile = 15;
constexpr int kMandalaTile = 16;
constexpr int kInkformTile = 14;

// The icon is either a bare file name in the page's icon folder or a full resource path, which
// tileIconPath tells apart by the leading colon. The caption stays untranslated, so a tile can
// translate it again later.
struct TileEntry
{
    const char *icon;
    const char *caption;
};

// The first fourteen request the mini tool of the same number.
const TileEntry kTiles[] = {
        {"Magnifier.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Magnifier")},
        {"ScreenWrap.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Screen Wrap")},
        {"Spotlight.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Spotlight")},
        {"ScreenCamera.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Screen Camera")},
        {"Clock.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Clock")},
        {"Calendar.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Calendar")},
        {"Timer.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Timer")},
        {"Visualiser.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Visualiser")},
        {"PageReplay.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Page Replay")},
        {"BoardInBoard.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Board in Board")},
        {"Screenshot.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Screenshot")},
        {"BlackScreen.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Black Screen")},
        {"Chart.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Chart")},
        {"Table.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Table")},
        {":/icons/icons/Inkform/Inkform.png",
         QT_TRANSLATE_NOOP("SessionPresentationTools", "Inkform")},
        {"QuickPen.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Quick Pen")},
        {"Mandala.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Mandala")},
};

// These ids run from 991 to 994 and stay clear of the table positions, so kTiles can grow without
// clashing with them.
const struct
{
    int id;
    TileEntry entry;
} kExtraTiles[] = {
        {ImageOcrTile,
         {"ImageOcr.png", QT_TRANSLATE_NOOP("SessionPresentationTools", "Image Ocr")}},
        {WebViewTile,
         {":/icons/icons/WebView/WebView.png",
          QT_TRANSLATE_NOOP("SessionPresentationTools", "Web View")}},
        {SplitScreenTile,
         {":/icons/icons/splitscreen/splitscreen.png",
          QT_TRANSLATE_NOOP("SessionPresentationTools", "Split Screen")}},
        {SlideShowTile,
         {":/icons/icons/Tools/slideshow/SlideShow.png",
          QT_TRANSLATE_NOOP("SessionPresentationTools", "Slide Show")}},
};

// "Clock.png" gets the icon folder put in front, while ":/icons/icons/WebView/WebView.png" is
// returned as it is.
QString tileIconPath(const char *icon)
{
    const QString path = QString::fromLatin1(icon);
    return path.startsWith(QLatin1Char(':')) ? path : kPresentationIcons + path;
}
} // namespace

SessionPresentationTools::SessionPresentationTools(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("SessionPresentationTools"));
    setWindowTitle(QStringLiteral("Form"));
    CustomWidget *contents = SessionPageScroller::fillPage(this);
    contents->setObjectName(QStringLiteral("scrollAreaWidget"));
    contents->setThemeObject(kThemeObject);

    auto *column = new QVBoxLayout(contents);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_tileArea = new QWidget(contents);
    m_tileArea->setObjectName(QStringLiteral("widgetPresentation"));
    m_grid = new QGridLayout(m_tileArea);
    m_grid->setObjectName(QStringLiteral("gridLayout_2"));
    column->addWidget(m_tileArea);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The position in the table becomes the id, so the order of kTiles decides both the place in
    // the grid and what a click does.
    for (int i = 0; i < int(std::size(kTiles)); ++i)
        addTile(i, tileIconPath(kTiles[i].icon), kTiles[i].caption);
    for (const auto &extra : kExtraTiles)
        addTile(extra.id, tileIconPath(extra.entry.icon), extra.entry.caption);

    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &SessionPresentationTools::updateScale);
}

// Sizes are cut to whole pixels: at a scale of 1.25 a tile measures 100 by 120. Later scale
// changes go through updateScale, not through here.
void SessionPresentationTools::addTile(int id, const QString &icon, const char *caption)
{
    const double scale = Settings::instance()->uiScale;
    auto *tile = new SessionItemTile(QSize(int(kTileWidth * scale), int(kTileHeight * scale)), icon,
                                     id, tr(caption), m_tileArea);
    // The context must equal the one in the QT_TRANSLATE_NOOP entries, or the caption finds no
    // translation after a language change.
    tile->setCaptionSource("SessionPresentationTools", caption);
    SessionItemTile::addToGrid(m_grid, tile, kTilesPerRow);
    connect(tile, &CustomWidget::clicked, this, &SessionPresentationTools::presentationItemClicked);
    m_tiles.append(tile);
}

// Returns null for an id that no tile has.
SessionItemTile *SessionPresentationTools::tile(int id) const
{
    for (SessionItemTile *tile : m_tiles) {
        if (tile->id() == id)
            return tile;
    }
    return nullptr;
}

// Depends on sender(), so it has to run from a tile's clicked signal; called in any other way the
// id is -1, no tool is requested and only the hide request goes out.
void SessionPresentationTools::presentationItemClicked()
{
    auto *clicked = qobject_cast<SessionItemTile *>(sender());
    const int id = clicked ? clicked->id() : -1;
    ToolSelection *tools = ToolSelection::instance();
    // Ids 0 to 13 are passed on unchanged, so the first fourteen entries of kTiles must keep to
    // the mini tool numbers.
    if (id >= 0 && id < kInkformTile) {
        tools->showMiniTool(id);
    } else if (id == kInkformTile) {
        // Its place is the screen shade's number, which this page does not offer.
        tools->showMiniTool(ToolSelection::MT_INKFORM);
    } else if (id == kQuickPenTile) {
        toggleQuickPenBar(clicked);
    } else if (id == kMandalaTile) {
        emit tools->startMandala();
    } else if (id == ImageOcrTile) {
        emit tools->showImageOcr();
    } else if (id == WebViewTile) {
        emit tools->showWebView(QString());
    } else if (id == SplitScreenTile) {
        emit tools->startSplitScreen();
    } else if (id == SlideShowTile) {
        emit tools->showSlideShowUi();
    }
    // Sent after every branch, also when the quick-pen bar was just hidden or could not be made.
    emit hideWidgetRequest();
}

// The bar is made once and then reused. Because the pointer is a QPointer, it turns null if the
// window deletes the bar, and the next click makes and connects a new one.
void SessionPresentationTools::toggleQuickPenBar(SessionItemTile *tile)
{
    if (!m_quickPenBar) {
        if (!m_quickPenBarMaker) {
            qWarning("The quick pens are not available here.");
            return;
        }
        // Looks up the top-level window at click time, when the page has been placed in its panel;
        // the bar then belongs to that window and not to this page.
        QWidget *window = this;
        while (window->parentWidget())
            window = window->parentWidget();
        m_quickPenBar = m_quickPenBarMaker(window);
        // Nothing is stored or connected in this case, so the next click simply tries again.
        if (!m_quickPenBar)
            return;
        // In a window of 1920 by 1080 a bar 200 high goes to x 1440 and y 540 - 100 = 440: three
        // quarters across and centred vertically.
        m_quickPenBar->move(int(window->width() * 0.75),
                            int(window->height() * 0.5 - m_quickPenBar->height() * 0.5));
        // The tile shows its active background exactly while the bar shows.
        connect(m_quickPenBar, &CustomWidget::visibleChanged, tile, &CustomWidget::setChecked);
    }
    // The checked state stands for the bar's visibility through the connection above, so it is
    // also right after hideQuickPenToolbar or anything else has hidden the bar.
    if (tile->isChecked())
        m_quickPenBar->hideWidget();
    else
        m_quickPenBar->showWidget(false, true);
}

void SessionPresentationTools::hideQuickPenToolbar()
{
    if (m_quickPenBar && m_quickPenBar->isVisible())
        m_quickPenBar->hideWidget();
}

void SessionPresentationTools::updateScale()
{
    // The factor is the step from the previous scale to the new one. The tree goes first because
    // refitCaption reads each tile's new height.
    scaleWidgetTree(m_tileArea, Settings::instance()->scaleChangeFactor);
    for (SessionItemTile *tile : qAsConst(m_tiles))
        tile->refitCaption();
}

#include "moc_sessionpresentationtools.cpp"
