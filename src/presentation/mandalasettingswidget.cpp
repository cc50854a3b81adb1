/*
 * Builds a frameless settings dialog and passes each choice made in it straight on to a Mandala.
 * The constructor lays out, scales and connects the form, while the clickable tiles wait for the
 * first non-null setMandala, because the mandala itself draws the mode pictures. Tiles and check
 * boxes report by signal to slots here, and those slots call the mandala only while the QPointer
 * to it is set. Text and header sizes follow the scale held by Settings.
 */
#include "mandalasettingswidget.h"

#include "core/settings.h"
#include "modecolorwidget.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/palettes/colorpaletewidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kWindowWidth = 543;
constexpr int kWindowHeight = 313;
constexpr int kFormHeaderHeight = 65;
constexpr int kHeaderHeight = 40;
constexpr int kFontPixelSize = 12;
constexpr int kBoxHeight = 32;
constexpr int kBorderSize = 2;
constexpr int kModePictureSize = 120;
constexpr int kModeTileMinimum = 60;
constexpr int kColorTileWidth = 48;
constexpr int kColorTileHeight = 24;
constexpr int kColorsPerRow = 4;
constexpr double kModePenWidth = 2.0;
constexpr double kPointsPerInch = 72.0;
const QColor kBackgroundColor(236, 240, 241);
const QColor kBorderColor(38, 41, 47);

// Gives the check boxes one common look. The parent passed in owns the box, and the caller still
// has to add it to a layout.
CustomCheckBox *makeBox(QWidget *parent, const char *name, const QString &text)
{
    auto *box = new CustomCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinMaxHeight(kBoxHeight);
    box->setText(text);
    box->setTextColor(Qt::black);
    return box;
}
} // namespace

MandalaSettingsWidget::MandalaSettingsWidget(QWidget *parent)
    : CustomWidget(parent)
{
    // The form comes first, since updateScale, the tool tips and the connections below use the
    // widgets it creates.
    buildForm();
    setCloseOnCtrlW(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColor(kBackgroundColor);
    setBorder(true, kBorderColor, kBorderSize);
    updateScale();
    m_header->setMoveRequestMode(true, this);
    m_header->setTitle(tr("Mandala Pen"));
    // The boxes take their caption as tool tip; these explain them instead.
    m_flip->setToolTip(tr("<html><head/><body><p>Rotate and flip each node.</p></body></html>"));
    m_rotate->setToolTip(
            tr("<html><head/><body><p>Roate mode rotates each node.</p></body></html>"));
    m_colors->setToolTip(
            tr("<html><head/><body><p>Keeps multiple colours for created Mandalas.</p><p>Disabling "
               "will produce Mandala using one (last) coulour.</p></body></html>"));

    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this,
            &MandalaSettingsWidget::onClose);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &MandalaSettingsWidget::updateScale);
    // Connected after buildForm has already checked Rotate, so that starting value does not run
    // onCheckBoxToggled.
    for (CustomCheckBox *box : {m_flip, m_rotate, m_colors})
        connect(box, &CustomWidget::toggled, this, &MandalaSettingsWidget::onCheckBoxToggled);
}

void MandalaSettingsWidget::buildForm()
{
    setObjectName(QStringLiteral("MandalaSettingsWidget"));
    setWindowTitle(tr("Form"));
    resize(kWindowWidth, kWindowHeight);
    setAutoFillBackground(true);

    auto *rootLayout = new QVBoxLayout(this);
    rootLayout->setSpacing(0);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    // This height lasts only until the constructor calls updateScale, which sets kHeaderHeight
    // times the scale instead.
    m_header->setFixedHeight(kFormHeaderHeight);
    rootLayout->addWidget(m_header);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("contentWidget"));
    auto *contentLayout = new QVBoxLayout(content);

    auto *modesRow = new QHBoxLayout;
    auto *labelColumn = new QVBoxLayout;
    m_modesLabel = new QLabel(tr("Mode:"), content);
    m_modesLabel->setObjectName(QStringLiteral("label_Modes"));
    labelColumn->addWidget(m_modesLabel);
    // The expanding spacer takes the spare height and so keeps the label at the top of its column.
    labelColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    modesRow->addLayout(labelColumn);

    auto *modes = new QWidget(content);
    modes->setObjectName(QStringLiteral("widget_Modes"));
    m_modesGrid = new QGridLayout(modes);
    m_modesGrid->setObjectName(QStringLiteral("gridLayout_Modes"));
    modesRow->addWidget(modes, 1);

    auto *boxColumn = new QVBoxLayout;
    auto *boxPair = new QHBoxLayout;
    m_flip = makeBox(content, "checkBox_Flip", tr("Flip"));
    m_rotate = makeBox(content, "checkBox_Rotate", tr("Rotate"));
    m_rotate->setChecked(true);
    boxPair->addWidget(m_flip);
    boxPair->addWidget(m_rotate);
    boxColumn->addLayout(boxPair);
    m_colors = makeBox(content, "checkBox_Colors", tr("Colour"));
    boxColumn->addWidget(m_colors);
    boxColumn->addStretch(1);
    modesRow->addLayout(boxColumn);
    contentLayout->addLayout(modesRow);

    m_colorsLabel = new QLabel(tr("Colours"), content);
    m_colorsLabel->setObjectName(QStringLiteral("label_Colors"));
    contentLayout->addWidget(m_colorsLabel);
    auto *colors = new QWidget(content);
    colors->setObjectName(QStringLiteral("widget_Colors"));
    m_colorsGrid = new QGridLayout(colors);
    m_colorsGrid->setObjectName(QStringLiteral("gridLayout_Colors"));
    contentLayout->addWidget(colors, 1);

    rootLayout->addWidget(content);
}

// May be called again with another mandala: the pointer is replaced and tiles already made are
// kept. Null closes the window and clears the pointer, after which buildTiles returns early and
// the slots leave the mandala alone.
void MandalaSettingsWidget::setMandala(Mandala *mandala)
{
    if (!mandala) {
        qDebug().noquote() << QStringLiteral("Error, mandal object is null.");
        close();
    }
    m_mandala = mandala;
    buildTiles();
    adjustSize();
}

void MandalaSettingsWidget::setParentWidget(QWidget *parent)
{
    // Giving a widget a new parent resets its window flags and hides it, so the flags are read
    // first and set again afterwards. The caller has to show the window again.
    const Qt::WindowFlags flags = windowFlags();
    setParent(parent);
    setWindowFlags(flags);
}

void MandalaSettingsWidget::buildTiles()
{
    // The tiles talk to whichever mandala is set, so they are made once.
    if (!m_mandala || m_tilesBuilt)
        return;
    m_tilesBuilt = true;
    // The six modes fill two rows of three, column by column.
    addModeTile(HORIZONTAL, 0, 0);
    addModeTile(VERTICAL, 1, 0);
    addModeTile(QUAD, 0, 1);
    addModeTile(QUAD_DIAGONAL, 1, 1);
    addModeTile(QUAD_STAR, 0, 2);
    addModeTile(STAR, 1, 2);

    const QVector<QColor> colors = ColorPaleteWidget::standardColors();
    // Colour rows start at 1, so row 0 stays empty. The sixth colour (i = 5) goes to row 1 + 5 / 4
    // = 2 and column 5 % 4 = 1.
    for (int i = 0; i < colors.size(); ++i)
        addColorTile(colors.at(i), QString(), 1 + i / kColorsPerRow, i % kColorsPerRow);
}

// Needs m_mandala to be set, which buildTiles has checked. The picture is drawn once, 120 pixels
// square, and the tile stretches it to its own size whenever it paints.
void MandalaSettingsWidget::addModeTile(int mode, int row, int column)
{
    auto *tile = new ModeColorWidget(m_modesGrid->parentWidget(), ModeColorWidget::ModeTile);
    tile->setMode(mode);
    tile->setMinimumSize(kModeTileMinimum, kModeTileMinimum);

    QPixmap picture(kModePictureSize, kModePictureSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPen pen(Qt::darkGray, kModePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_mandala->drawAxes(&painter, mode, QRectF(0, 0, kModePictureSize, kModePictureSize), pen);
    // Painting ends before the picture is handed over, so the tile receives finished contents.
    painter.end();
    tile->setPixmap(picture);

    connect(tile, &ModeColorWidget::onMode, this, &MandalaSettingsWidget::onModeChange);
    m_modesGrid->addWidget(tile, row, column);
}

void MandalaSettingsWidget::addColorTile(const QColor &color, const QString &text, int row,
                                         int column)
{
    auto *tile = new ModeColorWidget(m_colorsGrid->parentWidget(), ModeColorWidget::ColorTile);
    tile->setColor(color);
    tile->setText(text);
    tile->setMinimumSize(kColorTileWidth, kColorTileHeight);
    connect(tile, &ModeColorWidget::onPen, this, &MandalaSettingsWidget::onPenChanged);
    m_colorsGrid->addWidget(tile, row, column);
}

// Works from the base sizes and the current uiScale, so repeated calls do not add up. At a scale
// of 1.5 the text gets 18 pixels and the header 60.
void MandalaSettingsWidget::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    const int pixelSize = int(kFontPixelSize * scale);
    QFont font = m_flip->font();
    font.setPixelSize(pixelSize);
    for (QLabel *label : {m_modesLabel, m_colorsLabel})
        label->setFont(font);
    // The kit's check box sizes its caption in points.
    const int pointSize = qMax(1, qRound(pixelSize * kPointsPerInch / m_flip->logicalDpiY()));
    // At 96 dots per inch, 12 pixels become 12 * 72 / 96 = 9 points; the lower limit of 1 keeps a
    // tiny scale from giving zero.
    for (CustomCheckBox *box : {m_flip, m_rotate, m_colors})
        box->setTextPointSize(pointSize);
    m_header->setFixedHeight(int(kHeaderHeight * scale));
}

void MandalaSettingsWidget::onClose()
{
    close();
}

void MandalaSettingsWidget::onModeChange(Modes mode)
{
    // The QPointer turns null when the mandala is deleted, so a tile clicked after that has no
    // effect.
    if (m_mandala)
        m_mandala->setMode(mode);
}

void MandalaSettingsWidget::onPenChanged(QColor penColor)
{
    if (m_mandala)
        m_mandala->setPenColor(penColor);
}

// Flip and Rotate exclude each other: changing one sets the other to the opposite, so unchecking a
// box checks its partner. The colour box stands alone.
void MandalaSettingsWidget::onCheckBoxToggled(bool checked)
{
    QObject *box = sender();
    if (box == m_flip || box == m_rotate) {
        CustomCheckBox *other = box == m_flip ? m_rotate : m_flip;
        // Without the block, the other box's toggled signal would run this slot again and set the
        // mirror a second time. The earlier blocking state is restored, not simply switched off.
        const bool blocked = other->blockSignals(true);
        other->setChecked(!checked);
        other->blockSignals(blocked);
        // The mirror setting equals the state of Flip whichever box was clicked: unchecking Rotate
        // arrives as false, checks Flip and passes true.
        if (m_mandala)
            m_mandala->setMirror(box == m_flip ? checked : !checked);
    } else if (box == m_colors && m_mandala) {
        m_mandala->setColorGroups(checked);
    }
}

#include "moc_mandalasettingswidget.cpp"
