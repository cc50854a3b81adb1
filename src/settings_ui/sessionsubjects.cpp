/*
 * Builds a page of three foldable subject sections, each a checkable header, a line and a grid of
 * tiles, stacked in one scrolling column. buildForm creates the sections and stores them in
 * m_sections; the constructor then adds tiles and connects each header so that its checked state
 * shows or hides its tiles. Within a section a tile's id is its position, and the section's click
 * slot maps that id to a tool of the shared ToolSelection before asking for the page to be hidden.
 * The order of the addTile calls and the mappings in the slots therefore have to match.
 */
#include "sessionsubjects.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "customsessionsubmenubutton.h"
#include "records/toolselection.h"
#include "sessionitemtile.h"
#include "sessionpagescroller.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iterator>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/SessionTools/Subjects/");
const QString kTeachingClockIcon
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/TeachingClock.png");
const QString kLineStyle = QStringLiteral("color: rgb(66, 71, 82);");
const QString kThemeObject = QStringLiteral("SessionTools");
constexpr int kTileWidth = 80;
constexpr int kTileHeight = 96;
constexpr int kTilesPerRow = 3;

// Indexes into m_sections, in the order in which buildForm fills the list.
enum SectionIndex { Maths, Geometry, Geography };
} // namespace

SessionSubjects::SessionSubjects(QWidget *parent)
    : CustomWidget(parent)
{
    // Has to come first: everything below uses m_contents and the sections it creates.
    buildForm();
    m_contents->setThemeObject(kThemeObject);

    // References into the list, so m_sections must not be changed while the tiles are being added.
    const Section &maths = m_sections.at(Maths);
    const Section &geometry = m_sections.at(Geometry);
    const Section &geography = m_sections.at(Geography);
    retranslate();

    // The ids count up from 0 in call order, and mathItemClicked switches on them: Function Graph
    // is 0, Teaching Clock is 4. A new tile belongs at the end, or the cases have to be
    // renumbered.
    addTile(maths, kIconFolder + QStringLiteral("FunctionGraph.png"), QT_TR_NOOP("Function Graph"),
            &SessionSubjects::mathItemClicked);
    addTile(maths, kIconFolder + QStringLiteral("XYaxis.png"), QT_TR_NOOP("x/y Axis"),
            &SessionSubjects::mathItemClicked);
    addTile(maths, kIconFolder + QStringLiteral("FormulaRecognition.png"),
            QT_TR_NOOP("Formula Recognition"), &SessionSubjects::mathItemClicked);
    addTile(maths, kIconFolder + QStringLiteral("Calculator.png"), QT_TR_NOOP("Calculator"),
            &SessionSubjects::mathItemClicked);
    addTile(maths, kTeachingClockIcon, QT_TR_NOOP("Teaching Clock"),
            &SessionSubjects::mathItemClicked);

    // Same order as kTools in geometryItemClicked; the ids start at 0 again because each section
    // counts its own grid.
    addTile(geometry, kIconFolder + QStringLiteral("45SetSquare.png"), QT_TR_NOOP("45 Set Square"),
            &SessionSubjects::geometryItemClicked);
    addTile(geometry, kIconFolder + QStringLiteral("60SetSquare.png"),
            QT_TR_NOOP("30/60 Set Square"), &SessionSubjects::geometryItemClicked);
    addTile(geometry, kIconFolder + QStringLiteral("Ruler.png"), QT_TR_NOOP("Ruler"),
            &SessionSubjects::geometryItemClicked);
    addTile(geometry, kIconFolder + QStringLiteral("Protractor.png"), QT_TR_NOOP("Protractor"),
            &SessionSubjects::geometryItemClicked);
    addTile(geometry, kIconFolder + QStringLiteral("Compass.png"), QT_TR_NOOP("Compass"),
            &SessionSubjects::geometryItemClicked);
    addTile(geometry, kIconFolder + QStringLiteral("protractor_180_360.png"),
            QT_TR_NOOP("Protractor 180/360"), &SessionSubjects::geometryItemClicked);

    addTile(geography, kIconFolder + QStringLiteral("GeoProtractor.png"),
            QT_TR_NOOP("Geo Protractor"), &SessionSubjects::geographyItemClicked);

    // Hidden by hand because toggled reports only changes, and these two headers are not checked
    // here.
    geometry.tiles->hide();
    geography.tiles->hide();
    // Found by the object names given in buildForm. Renaming a line there without changing it here
    // yields a null pointer, which the code below uses unchecked.
    auto *lineUnderGeography
            = m_contents->findChild<QFrame *>(QStringLiteral("lineUnderGeography"));
    auto *lineMath = m_contents->findChild<QFrame *>(QStringLiteral("lineMath"));
    lineUnderGeography->hide();

    // Connected before the header is checked at the end of the constructor, since it is that
    // toggled signal which opens the section through these connections.
    connect(maths.header, &CustomWidget::toggled, maths.tiles, &QWidget::setVisible);
    connect(maths.header, &CustomWidget::toggled, lineMath, &QWidget::setVisible);
    connect(geometry.header, &CustomWidget::toggled, geometry.tiles, &QWidget::setVisible);
    // This line sits between the geometry tiles and the geography header, so it follows the
    // Geometry section and closes it off while it is open.
    connect(geometry.header, &CustomWidget::toggled, lineUnderGeography, &QWidget::setVisible);
    connect(geography.header, &CustomWidget::toggled, geography.tiles, &QWidget::setVisible);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &SessionSubjects::updateScale);

    // The page opens on Maths, the other subjects closed.
    maths.header->setChecked(true);
}

// Covers the headers only; the tiles translate their own captions through their caption source.
void SessionSubjects::retranslate()
{
    m_sections.at(Maths).header->setText(tr("Maths"));
    m_sections.at(Geometry).header->setText(tr("Geometry"));
    m_sections.at(Geography).header->setText(tr("Geography"));
}

void SessionSubjects::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // Until buildForm has filled the list, at() in retranslate would be out of range, hence the
    // check for empty.
    if (event->type() == QEvent::LanguageChange && !m_sections.isEmpty())
        retranslate();
}

void SessionSubjects::buildForm()
{
    setObjectName(QStringLiteral("SessionSubjects"));
    setWindowTitle(QStringLiteral("Form"));
    m_contents = SessionPageScroller::fillPage(this);

    auto *column = new QVBoxLayout(m_contents);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    // The calls append to the column, so their order is the order on screen: header, line and
    // tiles of a subject, then a separating line before the next one.
    const Section maths = addSection(QStringLiteral("buttonMaths"), QStringLiteral("lineMath"),
                                     QStringLiteral("widgetMaths"), QStringLiteral("gridLayout"));
    addLine(QStringLiteral("line_1"));
    const Section geometry
            = addSection(QStringLiteral("buttonGeometry"), QStringLiteral("line"),
                         QStringLiteral("widgetGeometry"), QStringLiteral("gridLayout_2"));
    addLine(QStringLiteral("lineUnderGeography"));
    const Section geography
            = addSection(QStringLiteral("buttonGeography"), QStringLiteral("lineMath_2"),
                         QStringLiteral("widgetGeography"), QStringLiteral("gridLayout_7"));
    // The stretching spacer takes up spare height, which keeps the sections at the top when most
    // of them are closed.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The order must match SectionIndex, or headers get the wrong names and tiles land under the
    // wrong subject.
    m_sections = {maths, geometry, geography};
}

// Appends to the layout of m_contents, so that layout has to exist before the first call. The name
// is what findChild looks for later.
void SessionSubjects::addLine(const QString &name)
{
    auto *line = new QFrame(m_contents);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    line->setStyleSheet(kLineStyle);
    m_contents->layout()->addWidget(line);
}

// The returned struct holds plain pointers and may be copied freely; the widgets belong to
// m_contents, and the grid to the tiles widget.
SessionSubjects::Section SessionSubjects::addSection(const QString &headerName,
                                                     const QString &lineName,
                                                     const QString &tilesName,
                                                     const QString &gridName)
{
    Section section;
    section.header = new CustomSessionSubmenuButton(m_contents);
    section.header->setObjectName(headerName);
    m_contents->layout()->addWidget(section.header);
    addLine(lineName);
    section.tiles = new QWidget(m_contents);
    section.tiles->setObjectName(tilesName);
    section.grid = new QGridLayout(section.tiles);
    section.grid->setObjectName(gridName);
    m_contents->layout()->addWidget(section.tiles);
    return section;
}

// The grid's count before insertion serves as the id, and addToGrid derives the cell from the same
// number. Compass, fifth in Geometry, gets id 4 and lands in row 1, column 1, counted from zero.
void SessionSubjects::addTile(const Section &section, const QString &icon, const char *caption,
                              void (SessionSubjects::*slot)())
{
    const double scale = Settings::instance()->uiScale;
    auto *tile = new SessionItemTile(QSize(int(kTileWidth * scale), int(kTileHeight * scale)), icon,
                                     section.grid->count(), tr(caption), this);
    // Has to name the same context that tr uses for this class, so that a later language change
    // finds the same translations.
    tile->setCaptionSource("SessionSubjects", caption);
    // Adding the tile to the grid also makes the section's tiles widget its parent, so it is
    // hidden and scaled along with its section.
    SessionItemTile::addToGrid(section.grid, tile, kTilesPerRow);
    connect(tile, &CustomWidget::clicked, this, slot);
    m_tiles.append(tile);
}

// Valid only while a slot runs from a signal. Without a sender the result is -1, which matches no
// tile; a sender lacking the property would read as 0, so connect only tiles to these slots.
int SessionSubjects::senderId() const
{
    const QObject *tile = sender();
    return tile ? tile->property("id").toInt() : -1;
}

void SessionSubjects::mathItemClicked()
{
    ToolSelection *tools = ToolSelection::instance();
    switch (senderId()) {
    case 0:
        tools->showMathTool(ToolSelection::MMT_FUNCTION_GRAPH);
        break;
    case 1:
        tools->showMathTool(ToolSelection::MMT_COORDINATE_SYSTEM);
        break;
    case 2:
        tools->showMathTool(ToolSelection::MMT_FORMULA_RECOGNITION);
        break;
    case 3:
        tools->showMathTool(ToolSelection::MMT_CALCULATOR);
        break;
    // The teaching clock counts as a mini tool, so it takes a different call from the other maths
    // tiles.
    case 4:
        tools->showMiniTool(ToolSelection::MT_TEACHING_CLOCK);
        break;
    default:
        break;
    }
    emit hideWidgetRequest();
}

void SessionSubjects::geometryItemClicked()
{
    // Indexed by tile id: a click on Ruler, the third tile, has id 2 and picks MMT_RULER.
    static const ToolSelection::MathTools kTools[]
            = {ToolSelection::MMT_SETQUARD_45, ToolSelection::MMT_SETQUARD_30,
               ToolSelection::MMT_RULER,       ToolSelection::MMT_PROTRACTOR,
               ToolSelection::MMT_COMPASSES,   ToolSelection::MMT_PROTRACTOR_TOGGLEABLE};
    const int id = senderId();
    // The lower bound catches the -1 for a missing sender, the upper one a tile added without an
    // entry in kTools.
    if (id >= 0 && id < int(std::size(kTools)))
        ToolSelection::instance()->showMathTool(kTools[id]);
    emit hideWidgetRequest();
}

void SessionSubjects::geographyItemClicked()
{
    if (senderId() == 0)
        ToolSelection::instance()->showMathTool(ToolSelection::MMT_GEOPROTRACTOR);
    // Sent even if no tool was chosen, as in the other two slots.
    emit hideWidgetRequest();
}

// Scales tiles and headers of closed sections too, so they have the right size when opened. The
// separating lines keep their width.
void SessionSubjects::updateScale()
{
    const double factor = Settings::instance()->scaleChangeFactor;
    for (const Section &section : qAsConst(m_sections)) {
        scaleWidgetTree(section.tiles, factor);
        scaleWidgetTree(section.header, factor);
    }
    // Runs after all sections are scaled, because refitCaption works from the height a tile has by
    // then.
    for (SessionItemTile *tile : qAsConst(m_tiles))
        tile->refitCaption();
}

#include "moc_sessionsubjects.cpp"
