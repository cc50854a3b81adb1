/*
 * Shows a pocket calculator whose arithmetic and memory live in m_engine, while the code here
 * builds the keys, scales them and shows the engine's state. A key press is turned into the key's
 * text, handed to the engine, and followed by refresh(), which copies the display and the memory
 * mark back to the labels. The wide button under the keys bypasses the engine and emits the
 * displayed text instead. The form is built once at design size; each later scale is computed from
 * the same design values, and is lowered step by step when a limited room has been set.
 */
#include "calculator.h"

#include "keylook.h"

#include "core/settings.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>

namespace {
const QString kPictureFolder
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Calculator/");
const QString kThemeObject = QStringLiteral("Calculator");
const QString kFontFamily = QStringLiteral("Source Sans Pro");
const QColor kKeyFace(38, 41, 47);
// The faces of the key pictures, a gradient from top to bottom, and their outline.
const QColor kFaceTop(44, 47, 54);
const QColor kFaceBottom(34, 36, 42);
const QColor kFaceOutline(20, 21, 25);
const QColor kPressedTop(2, 180, 254);
const QColor kPressedBottom(0, 150, 214);
const QColor kPressedOutline(255, 255, 255, 150);
// The key pictures' corner radius and inset, as parts of a key's side.
constexpr double kFaceRadius = 0.14;
constexpr double kFaceInset = 0.03;
// Part of a key's side taken by the letters of the wide button: 17 pixels for a side of 50.
constexpr double kCaptionPerKey = 0.34;
// The keys fill grid rows 1 to 6, so this is the first free row below them.
constexpr int kAddToSceneRow = 7;
constexpr int kColumns = 5;
constexpr int kWidth = 330;
constexpr int kHeight = 520;
constexpr int kHeaderHeight = 40;
constexpr int kKey = 50;
constexpr int kMemoryLabelWidth = 15;
constexpr int kScreenLabelHeight = 50;
constexpr int kMemoryPixelSize = 20;
constexpr int kScreenPixelSize = 28;
constexpr double kScaleStep = 0.05;

// A key face as the key pictures draw it, at the size given, without a sign: the caption is
// the widget's own text, so that it can be translated.
QPixmap keyFace(const QSize &size, int keySide, bool pressed)
{
    // Filled with transparency first, so that the corners outside the rounded body let the
    // background through.
    QPixmap face(size);
    face.fill(Qt::transparent);
    // A pixmap without area is null and cannot be painted on, so it is returned as it is.
    if (size.isEmpty())
        return face;
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves room for the outline at the edge, at least one pixel: a side of 50 gives 1.5, a side
    // of 20 would give 0.6 and is raised to 1.
    const double inset = qMax(1.0, keySide * kFaceInset);
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, pressed ? kPressedTop : kFaceTop);
    shade.setColorAt(1, pressed ? kPressedBottom : kFaceBottom);
    painter.setPen(QPen(pressed ? kPressedOutline : kFaceOutline, 1));
    painter.setBrush(shade);
    const double radius = keySide * kFaceRadius;
    painter.drawRoundedRect(body, radius, radius);
    return face;
}
} // namespace

Calculator::Calculator(QWidget *parent)
    : CustomWidget(parent)
{
    // The form must exist before updateScale(), which resizes its labels and keys and walks the
    // m_keyTexts map that addKey() fills.
    buildForm();
    updateScale();

    setCloseOnCtrlW(true);
    m_header->setTitle(QString());
    m_header->setMoveRequestMode(true, this);
    m_memoryLabel->hide();
    setThemeObject(kThemeObject);

    m_buttonAddToScene->setText(tr("Copy to document"));
    m_buttonAddToScene->setTextColor(Qt::white);
    m_buttonAddToScene->installEventFilter(this);
    paintAddToSceneFace();

    // The frame's children also include its grid layout, which the cast turns into null. The class
    // name is compared exactly, so an instance of a class derived from CustomWidget would not be
    // connected. The wide button is a plain CustomWidget in the same frame and is connected here
    // too; buttonClicked() tells it apart.
    for (QObject *child : m_buttonFrame->children()) {
        auto *key = qobject_cast<CustomWidget *>(child);
        if (key
            && QString::fromLatin1(key->metaObject()->className()) == QLatin1String("CustomWidget"))
            connect(key, &CustomWidget::clicked, this, &Calculator::buttonClicked);
    }

    m_screenWidget->setBackgroundColor(Qt::white);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Calculator::updateScale);
    // Fills the display before the first key press, and lets the engine decide from here on
    // whether the memory mark is visible.
    refresh();
}

Calculator::~Calculator() = default;

// Everything is laid out at design size, for scale 1; applyScale() later replaces the sizes of the
// window, header, labels and keys. The object names matter beyond labelling: applyScale()
// recognises the two oversized keys by theirs.
void Calculator::buildForm()
{
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(tr("Form"));
    resize(kWidth, kHeight);

    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinMaxHeight(kHeaderHeight);
    gridLayout->addWidget(m_header, 0, 0);

    m_bgWidget = new CustomWidget(this);
    m_bgWidget->setObjectName(QStringLiteral("bgWidget"));
    m_bgWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout->addWidget(m_bgWidget, 1, 0);
    auto *gridLayout6 = new QGridLayout(m_bgWidget);
    gridLayout6->setObjectName(QStringLiteral("gridLayout_6"));

    m_screenWidget = new CustomWidget(m_bgWidget);
    m_screenWidget->setObjectName(QStringLiteral("screenWidget"));
    m_screenWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *screenLayout = new QHBoxLayout(m_screenWidget);
    screenLayout->setObjectName(QStringLiteral("horizontalLayout"));
    screenLayout->setSpacing(0);

    m_memoryLabel = new QLabel(m_screenWidget);
    m_memoryLabel->setObjectName(QStringLiteral("memoryLabel"));
    m_memoryLabel->setText(QStringLiteral("M"));
    m_memoryLabel->setMaximumWidth(kMemoryLabelWidth);
    QFont memoryFont(kFontFamily, 11);
    memoryFont.setBold(true);
    m_memoryLabel->setFont(memoryFont);
    m_memoryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    screenLayout->addWidget(m_memoryLabel);

    m_screenLabel = new QLabel(m_screenWidget);
    m_screenLabel->setObjectName(QStringLiteral("screenLabel"));
    m_screenLabel->setMinimumHeight(kScreenLabelHeight);
    QFont screenFont(kFontFamily, 18);
    screenFont.setBold(true);
    m_screenLabel->setFont(screenFont);
    m_screenLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_screenLabel->setWordWrap(true);
    m_screenLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    screenLayout->addWidget(m_screenLabel);
    gridLayout6->addWidget(m_screenWidget, 0, 0);

    m_buttonFrame = new QFrame(m_bgWidget);
    m_buttonFrame->setObjectName(QStringLiteral("buttonFrame"));
    m_buttonFrame->setFrameShape(QFrame::StyledPanel);
    m_buttonFrame->setFrameShadow(QFrame::Raised);
    auto *keys = new QGridLayout(m_buttonFrame);
    keys->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout6->addWidget(m_buttonFrame, 1, 0);

    // A key as wide as the key grid under the keys: it reads as a button of the calculator,
    // not as a note over its keys.
    m_buttonAddToScene = new CustomWidget(m_buttonFrame);
    m_buttonAddToScene->setObjectName(QStringLiteral("buttonAddToScene"));
    m_buttonAddToScene->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_buttonAddToScene->setMinimumSize(kColumns * kKey, kKey);
    m_buttonAddToScene->setMaximumHeight(kKey);
    m_buttonAddToScene->setTextFont(QFont(kFontFamily));
    keys->addWidget(m_buttonAddToScene, kAddToSceneRow, 0, 1, kColumns);

    // In each call the second argument is the text the engine receives when the key is pressed, as
    // well as the text handed to setKeyLook(), so changing it changes what the key does. The two
    // numbers at the end are the grid row and column, followed by row and column spans where a key
    // is larger than one cell.
    addKey(QStringLiteral("buttonMC"), QStringLiteral("MC"), QStringLiteral("MC.png"),
           QStringLiteral("MCa.png"), 1, 0);
    addKey(QStringLiteral("buttonMR"), QStringLiteral("MR"), QStringLiteral("MR.png"),
           QStringLiteral("MRa.png"), 1, 1);
    addKey(QStringLiteral("buttonMS"), QStringLiteral("MS"), QStringLiteral("MS.png"),
           QStringLiteral("MSa.png"), 1, 2);
    addKey(QStringLiteral("buttonMplus"), QStringLiteral("M+"), QStringLiteral("MPlus.png"),
           QStringLiteral("MPlusA.png"), 1, 3);
    addKey(QStringLiteral("buttonMminus"), QStringLiteral("M-"), QStringLiteral("MNeg.png"),
           QStringLiteral("MNegA.png"), 1, 4);
    // The engine is handed the single character U+2190 for this key, just as the root key below
    // hands it U+221A.
    addKey(QStringLiteral("buttonBack"), QString(QChar(0x2190)), QStringLiteral("Backspace.png"),
           QStringLiteral("BackspaceA.png"), 2, 0);
    addKey(QStringLiteral("buttonCE"), QStringLiteral("CE"), QStringLiteral("CE.png"),
           QStringLiteral("CEa.png"), 2, 1);
    addKey(QStringLiteral("buttonC"), QStringLiteral("C"), QStringLiteral("Clear.png"),
           QStringLiteral("ClearA.png"), 2, 2);
    addKey(QStringLiteral("buttonPlusMinus"), QStringLiteral("+/-"),
           QStringLiteral("AddSubtract.png"), QStringLiteral("AddSubtractA.png"), 2, 3);
    addKey(QStringLiteral("buttonSqrt"), QString(QChar(0x221A)), QStringLiteral("Formula.png"),
           QStringLiteral("FormulaA.png"), 2, 4);
    addKey(QStringLiteral("button7"), QStringLiteral("7"), QStringLiteral("7.png"),
           QStringLiteral("7a.png"), 3, 0);
    addKey(QStringLiteral("button8"), QStringLiteral("8"), QStringLiteral("8.png"),
           QStringLiteral("8a.png"), 3, 1);
    addKey(QStringLiteral("button9"), QStringLiteral("9"), QStringLiteral("9.png"),
           QStringLiteral("9a.png"), 3, 2);
    addKey(QStringLiteral("buttonDivide"), QStringLiteral("/"), QStringLiteral("Slash.png"),
           QStringLiteral("SlashA.png"), 3, 3);
    addKey(QStringLiteral("buttonPercent"), QStringLiteral("%"), QStringLiteral("Percentage.png"),
           QStringLiteral("PercentageA.png"), 3, 4);
    addKey(QStringLiteral("button4"), QStringLiteral("4"), QStringLiteral("4.png"),
           QStringLiteral("4a.png"), 4, 0);
    addKey(QStringLiteral("button5"), QStringLiteral("5"), QStringLiteral("5.png"),
           QStringLiteral("5a.png"), 4, 1);
    addKey(QStringLiteral("button6"), QStringLiteral("6"), QStringLiteral("6.png"),
           QStringLiteral("6a.png"), 4, 2);
    addKey(QStringLiteral("buttonMultiple"), QStringLiteral("*"), QStringLiteral("Star.png"),
           QStringLiteral("StarA.png"), 4, 3);
    addKey(QStringLiteral("buttonOneX"), QStringLiteral("1/x"), QStringLiteral("1X.png"),
           QStringLiteral("1Xa.png"), 4, 4);
    addKey(QStringLiteral("button1"), QStringLiteral("1"), QStringLiteral("1.png"),
           QStringLiteral("1a.png"), 5, 0);
    addKey(QStringLiteral("button2"), QStringLiteral("2"), QStringLiteral("2.png"),
           QStringLiteral("2a.png"), 5, 1);
    addKey(QStringLiteral("button3"), QStringLiteral("3"), QStringLiteral("3.png"),
           QStringLiteral("3a.png"), 5, 2);
    addKey(QStringLiteral("buttonMinus"), QStringLiteral("-"), QStringLiteral("Neg.png"),
           QStringLiteral("NegA.png"), 5, 3);
    // Spans rows 5 and 6 in the last column, which is why row 6 ends with the plus key in column
    // 3.
    addKey(QStringLiteral("buttonEqual"), QStringLiteral("="), QStringLiteral("Equal.png"),
           QStringLiteral("EqualA.png"), 5, 4, 2, 1);
    // Spans columns 0 and 1, so the next key in this row starts at column 2.
    addKey(QStringLiteral("button0"), QStringLiteral("0"), QStringLiteral("0.png"),
           QStringLiteral("0a.png"), 6, 0, 1, 2);
    addKey(QStringLiteral("buttonDot"), QStringLiteral("."), QStringLiteral("Decimal.png"),
           QStringLiteral("DecimalA.png"), 6, 2);
    addKey(QStringLiteral("buttonPlus"), QStringLiteral("+"), QStringLiteral("Add.png"),
           QStringLiteral("AddA.png"), 6, 3);
}

// Makes one key as a child of the button frame, where the constructor's loop later finds it and
// connects it. The key is also entered in m_keyTexts, which serves both as the lookup from key to
// engine text and as the list of keys that applyScale() resizes.
CustomWidget *Calculator::addKey(const QString &name, const QString &keyText,
                                 const QString &picture, const QString &pressedPicture, int row,
                                 int column, int rowSpan, int columnSpan)
{
    auto *key = new CustomWidget(m_buttonFrame);
    key->setObjectName(name);
    // The cast holds because buildForm() gives the frame its grid layout before it adds the first
    // key.
    auto *keys = static_cast<QGridLayout *>(m_buttonFrame->layout());
    keys->addWidget(key, row, column, rowSpan, columnSpan);
    m_keyTexts.insert(key, keyText);
    // Sizes are set by updateScale; the caption fallback reads them.
    key->setMinimumSize(kKey, kKey);
    setKeyLook(key, kPictureFolder + picture, kPictureFolder + pressedPicture, keyText, kKeyFace,
               Qt::white);
    return key;
}

// Applies the full scale first; if fitRoom() has stored a room, the fit is then repeated, so that
// a larger scale chosen in the settings still respects it.
void Calculator::updateScale()
{
    applyScale(Settings::instance()->uiScale);
    if (m_room.isValid())
        fitRoom(m_room);
}

// Tries the usual scale and goes down by 0.05 until the window fits. With a usual scale of 1.5 and
// a room 700 high, the window height alone goes 780, 754, 728, 702 and 676, so the search ends at
// 1.3 at the latest if width and layout fit there. The room is remembered for later calls of
// updateScale().
void Calculator::fitRoom(const QSize &room)
{
    m_room = room;
    const double usual = Settings::instance()->uiScale;
    // The largest key scale whose layout fits the room, in small steps down to scale 1.
    double s = usual;
    for (;;) {
        applyScale(s);
        // The new key sizes count at once, from the keys up, not once the posted layout
        // requests arrive.
        const QList<QWidget *> parts = findChildren<QWidget *>();
        // findChildren() lists a parent before its children, so walking the list backwards reaches
        // the keys before the frame and layouts that add up their sizes.
        for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
            (*part)->updateGeometry();
            if (QLayout *own = (*part)->layout())
                own->invalidate();
        }
        layout()->invalidate();
        layout()->activate();
        // Takes the larger value on each side, since the layout may need more than the size asked
        // for: 330 by 520 with a layout minimum of 340 by 500 counts as 340 by 520.
        const QSize needed = size().expandedTo(layout()->totalMinimumSize());
        // Scale 1 is the floor and is accepted even when the window does not fit, which also
        // guarantees that the loop ends. A usual scale of 1 or less is therefore applied once and
        // never lowered.
        if ((needed.width() <= room.width() && needed.height() <= room.height()) || s <= 1.0)
            break;
        // The last step is cut short so as not to pass the floor: 1.02 goes to 1, not to 0.97.
        s = qMax(1.0, s - kScaleStep);
    }
}

// Products are cut to whole pixels: at scale 1.25 the window is 412 by 650 and a key 62 wide.
void Calculator::applyScale(double s)
{
    resize(int(kWidth * s), int(kHeight * s));
    m_memoryLabel->setMinimumWidth(int(kMemoryLabelWidth * s));
    m_memoryLabel->setMaximumWidth(int(kMemoryLabelWidth * s));
    m_screenLabel->setMinimumHeight(int(kScreenLabelHeight * s));

    QFont font = m_memoryLabel->font();
    // Pixel sizes replace the point sizes given in buildForm(), so from here on the letters follow
    // the scale alone.
    font.setPixelSize(int(kMemoryPixelSize * s));
    m_memoryLabel->setFont(font);
    // The same font object goes on to the screen label, which thus shares the memory label's
    // family and bold weight and differs only in size.
    font.setPixelSize(int(kScreenPixelSize * s));
    m_screenLabel->setFont(font);

    // Sizes are set from the design values each time, so repeated changes never drift.
    m_header->setMinMaxHeight(int(kHeaderHeight * s));
    const int key = int(kKey * s);
    for (auto it = m_keyTexts.constBegin(); it != m_keyTexts.constEnd(); ++it) {
        CustomWidget *k = it.key();
        if (k->objectName() == QLatin1String("button0")) {
            // At least two keys wide, with no upper limit, so that it can also fill the grid's gap
            // between the two columns it spans. Its height stays that of a single key.
            k->setMinimumSize(2 * key, key);
            k->setMaximumSize(QWIDGETSIZE_MAX, key);
        } else if (k->objectName() == QLatin1String("buttonEqual")) {
            // The same turned upright: two keys high at least, free to fill the gap between its
            // two rows.
            k->setMinimumSize(key, 2 * key);
            k->setMaximumSize(key, QWIDGETSIZE_MAX);
        } else {
            k->setFixedSize(key, key);
        }
        // A key without text of its own has no letters to size. For the others a side of 50 gives
        // 20 pixels, and 8 is the lower limit.
        if (!k->text().isEmpty())
            k->setTextPixelSize(qMax(8, int(key * 0.4)));
    }
    // Five keys without the gaps between them, 250 pixels at scale 1; the expanding size policy
    // lets the button take the rest of the row.
    m_buttonAddToScene->setMinimumSize(kColumns * key, key);
    m_buttonAddToScene->setMaximumHeight(key);
    m_buttonAddToScene->setTextPixelSize(qMax(8, int(key * kCaptionPerKey)));
    paintAddToSceneFace();
}

// Draws the normal and the pressed face anew at the button's present size. The shorter side stands
// in for the key side, so a button of 250 by 50 gets corners of radius 7 like a key, not 35.
void Calculator::paintAddToSceneFace()
{
    const QSize size = m_buttonAddToScene->size();
    const int keySide = qMin(size.width(), size.height());
    m_buttonAddToScene->setBackgroundImage(keyFace(size, keySide, false),
                                           keyFace(size, keySide, true), Qt::IgnoreAspectRatio);
}

bool Calculator::eventFilter(QObject *watched, QEvent *event)
{
    // The face is drawn at the button's own size, so its corners stay those of the keys.
    if (watched == m_buttonAddToScene && event->type() == QEvent::Resize)
        paintAddToSceneFace();
    // The resize is only observed here, not consumed: the event takes the base class's usual
    // course.
    return CustomWidget::eventFilter(watched, event);
}

QString Calculator::displayText() const
{
    return m_screenLabel->text();
}

QStringList Calculator::getValues() const
{
    return m_engine.values();
}

QStringList Calculator::getCalculations() const
{
    return m_engine.calculations();
}

// A static call on the lists given, so this calculator's own engine object is not involved; the
// same goes for isOperationValid().
double Calculator::getResult(const QStringList &values, const QStringList &calculations) const
{
    return CalculatorEngine::result(values, calculations);
}

bool Calculator::isOperationValid(const QStringList &values, const QStringList &calculations) const
{
    return CalculatorEngine::isOperationValid(values, calculations);
}

void Calculator::appendKeyText(const QString &keyText)
{
    m_engine.appendKeyText(keyText);
    refresh();
}

// Shared by the keys and the wide button, with sender() telling which was clicked. A direct call
// has no sender and does nothing.
void Calculator::buttonClicked()
{
    auto *key = qobject_cast<CustomWidget *>(sender());
    if (!key)
        return;
    // Tested before the lookup, because this button has no entry in m_keyTexts and would otherwise
    // send the engine an empty text.
    if (key == m_buttonAddToScene) {
        emit addTextToScene(m_screenLabel->text());
        return;
    }
    m_engine.pressKey(m_keyTexts.value(key));
    refresh();
}

// Each change to the engine has to be followed by this call, since the labels do not follow it by
// themselves. displayText() and the text sent to the document are read from the label, so they too
// would be out of date without it.
void Calculator::refresh()
{
    m_screenLabel->setText(m_engine.display());
    m_memoryLabel->setVisible(m_engine.memoryInUse());
}

// Writes the body of a slot that runs one engine operation and then refreshes the labels;
// dotClicked(), for instance, becomes m_engine.dot() followed by refresh().
#define CALCULATOR_KEY(slot, operation) \
    void Calculator::slot() \
    { \
        m_engine.operation(); \
        refresh(); \
    }

// These slots call the engine's operations by name, whereas a click on a key goes through
// buttonClicked() and pressKey() with the key's text.
CALCULATOR_KEY(dotClicked, dot)
CALCULATOR_KEY(plusClicked, plus)
CALCULATOR_KEY(minusClicked, minus)
CALCULATOR_KEY(multipleClicked, multiple)
CALCULATOR_KEY(divideClicked, divide)
CALCULATOR_KEY(equalClicked, equal)
CALCULATOR_KEY(ceClicked, clearEntry)
CALCULATOR_KEY(plusMinusClicked, plusMinus)
CALCULATOR_KEY(sqrtClicked, squareRoot)
CALCULATOR_KEY(oneXClicked, reciprocal)
CALCULATOR_KEY(percentClicked, percent)
CALCULATOR_KEY(mcClicked, memoryClear)
CALCULATOR_KEY(mrClicked, memoryRecall)
CALCULATOR_KEY(msClicked, memoryStore)
CALCULATOR_KEY(mPlusClicked, memoryAdd)
CALCULATOR_KEY(mMinusClicked, memorySubtract)

#undef CALCULATOR_KEY

#include "moc_calculator.cpp"
