/*
 * Builds the formula keypad window and keeps its text. A list of lexemes is the formula itself and
 * the label shows them joined, so each edit changes the list first and then writes the label again
 * from it. Applying hides the window and sends the label's text out through formulaCreated; the
 * list stays as it was, so the same formula can be shown again for editing. Construction has a
 * fixed order: the form, then the two mode blocks, then the scaling, which touches both. Later
 * scale changes compute the sizes afresh from the constants below.
 */
#include "formulawidget.h"

#include "formulablockmode1.h"
#include "formulablockmode2.h"
#include "keylook.h"

#include "core/settings.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <functional>

namespace {
const QString kPictureFolder = QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/");
const QString kFontFamily = QStringLiteral("Source Sans Pro");
const QColor kBackground(236, 240, 241);
const QColor kDark(38, 41, 47);
const QColor kKeyFace(Qt::white);
// Sizes are pixels at a UI scale of 1; updateScale multiplies them by the current scale.
constexpr int kWidth = 1000;
constexpr int kHeight = 480;
constexpr int kFrameHeight = 80;
constexpr int kKey = 70;
// Exactly four rows of keys: 4 * 70 for the keys, 3 * 10 for the gaps and 2 * 10 for the margins
// make 330. Another row or wider spacing in buildForm needs a larger value.
constexpr int kPanelHeight = 330;
constexpr int kModePanelWidth = 330;
// Five keys need 5 * 70 + 4 * 10 + 2 * 10 = 410 pixels, which leaves 10 over.
constexpr int kKeyPanelWidth = 420;
constexpr int kModeButtonWidth = 80;
constexpr int kModeButtonHeight = 40;
constexpr int kCommandKey = 60;

// Filters the display frame's resizes, which the kit's geometry signal does not report.
class FrameResizeFilter : public QObject
{
public:
    FrameResizeFilter(QObject *parent, std::function<void()> onResize)
        : QObject(parent)
        , m_onResize(std::move(onResize))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A resize event arrives when the widget already has its new size, so the callback can
        // read it from the frame.
        if (event->type() == QEvent::Resize)
            m_onResize();
        // The base filter returns false, so the frame still receives the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onResize;
};
} // namespace

FormulaWidget::FormulaWidget(QWidget *parent)
    : CustomWidget(parent)
{
    buildForm();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setBackgroundColor(kBackground);
    setBorder(true, kDark, 2);

    // Both blocks must exist before updateScale, which calls applyScale on each. The second starts
    // hidden, so that only one of them takes up the panel.
    m_block1 = new FormulaBlockMode1(m_widgetMode);
    m_block2 = new FormulaBlockMode2(m_widgetMode);
    m_block2->hide();
    updateScale();
    m_widgetMode->layout()->addWidget(m_block1);
    m_widgetMode->layout()->addWidget(m_block2);

    m_widgetButtons->setBackgroundColor(kDark);
    m_widgetMode->setBackgroundColor(kDark);
    m_modeButton->setCheckable(true);

    connect(m_block1, &FormulaBlockMode1::userMessage, this, &FormulaWidget::userMessage);
    connect(m_applyButton, &CustomWidget::clicked, this, &FormulaWidget::applyFormula);
    // Cancel keeps the lexemes; FunctionPlot::createFormula clears them when it next opens the
    // keypad.
    connect(m_cancelButton, &CustomWidget::clicked, this, &QWidget::hide);
    connect(m_backspace, &CustomWidget::clicked, this, &FormulaWidget::removeLastLexem);
    connect(m_modeButton, &CustomWidget::clicked, this, &FormulaWidget::toggleMode);
    connect(m_frame, &CustomWidget::geometryChanged, this,
            &FormulaWidget::textFrameGeometryChanged);
    // The filter is a child of the keypad and is deleted with it. The slot ignores its rectangle,
    // so an empty one will do.
    m_frame->installEventFilter(
            new FrameResizeFilter(this, [this] { textFrameGeometryChanged(QRect()); }));
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &FormulaWidget::updateScale);
}

void FormulaWidget::buildForm()
{
    setObjectName(QStringLiteral("FormulaWidget"));
    setWindowTitle(tr("Form"));
    resize(kWidth, kHeight);
    setAutoFillBackground(false);

    // Row 0 holds the formula frame across all five columns. Row 1 holds the mode panel, a
    // stretch, the key panel, another stretch and the column of command buttons.
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(30, 0, 30, 0);

    m_frame = new CustomWidget(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setMaximumHeight(kFrameHeight);
    m_frame->setMinimumHeight(kFrameHeight);
    // The frame has no layout, so textFrameGeometryChanged places the label and the backspace key
    // by hand; the geometry given here is only a start.
    m_formulaText = new QLabel(m_frame);
    m_formulaText->setObjectName(QStringLiteral("formulaText"));
    m_formulaText->setGeometry(0, 0, 940, kFrameHeight);
    m_formulaText->setFixedHeight(kFrameHeight);
    // The family set here lasts, but the style sheet from updateScale sets the text size in pixels
    // and overrides the 24 points.
    m_formulaText->setFont(QFont(kFontFamily, 24));
    m_backspace = new CustomWidget(m_frame);
    m_backspace->setObjectName(QStringLiteral("backspace"));
    m_backspace->setGeometry(850, 5, kKey, kKey);
    m_backspace->setMinimumSize(kKey, kKey);
    setKeyLook(m_backspace, kPictureFolder + QStringLiteral("Backspace.png"),
               kPictureFolder + QStringLiteral("BackspaceA.png"), QString(QChar(0x2190)), kKeyFace,
               Qt::black);
    outer->addWidget(m_frame, 0, 0, 1, 5);

    m_widgetMode = new CustomWidget(this);
    m_widgetMode->setObjectName(QStringLiteral("widgetMode"));
    auto *modeLayout = new QHBoxLayout(m_widgetMode);
    modeLayout->setObjectName(QStringLiteral("horizontalLayout"));
    modeLayout->setSpacing(0);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_widgetMode, 1, 0);
    outer->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    outer->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);

    m_widgetButtons = new CustomWidget(this);
    m_widgetButtons->setObjectName(QStringLiteral("widgetButtons"));
    auto *keys = new QGridLayout(m_widgetButtons);
    keys->setObjectName(QStringLiteral("gridLayout"));
    keys->setSpacing(10);
    keys->setContentsMargins(10, 10, 10, 10);
    outer->addWidget(m_widgetButtons, 1, 2);

    struct Key
    {
        const char *name;
        int row;
        int column;
        const char *picture;
        const char *pressed;
        const char *caption;
        void (FormulaWidget::*slot)();
    };
    // Each row gives a key's grid cell, pictures, caption and the slot its click runs. The
    // variable and the product are separate keys: the one with the Multiply pictures appends "x",
    // the one with the Star pictures appends "*".
    const Key table[] = {
            {"digit7Button", 0, 0, "7.png", "7a.png", "7", &FormulaWidget::addDigit7},
            {"digit8Button", 0, 1, "8.png", "8a.png", "8", &FormulaWidget::addDigit8},
            {"digit9Button", 0, 2, "9.png", "9a.png", "9", &FormulaWidget::addDigit9},
            {"leftBracketButton", 0, 3, "LeftBracket.png", "LeftBracketA.png", "(",
             &FormulaWidget::addLeftBracket},
            {"rightBracketButton", 0, 4, "RightBracket.png", "RightBracketA.png", ")",
             &FormulaWidget::addRightBracket},
            {"digit4Button", 1, 0, "4.png", "4a.png", "4", &FormulaWidget::addDigit4},
            {"digit5Button", 1, 1, "5.png", "5a.png", "5", &FormulaWidget::addDigit5},
            {"digit6Button", 1, 2, "6.png", "6a.png", "6", &FormulaWidget::addDigit6},
            {"xButton", 1, 3, "Multiply.png", "MultiplyA.png", "x", &FormulaWidget::addX},
            {"piButton", 1, 4, "Pi.png", "PiA.png", "\xcf\x80", &FormulaWidget::addPi},
            {"digit1Button", 2, 0, "1.png", "1a.png", "1", &FormulaWidget::addDigit1},
            {"digit2Button", 2, 1, "2.png", "2a.png", "2", &FormulaWidget::addDigit2},
            {"digit3Button", 2, 2, "3.png", "3a.png", "3", &FormulaWidget::addDigit3},
            {"plusButton", 2, 3, "add.png", "AddA.png", "+", &FormulaWidget::addPlus},
            {"multiplyButton", 2, 4, "Star.png", "StarA.png", "*", &FormulaWidget::addMultiply},
            {"clearButton", 3, 0, "c.png", "Ca.png", "C", &FormulaWidget::clearFormula},
            {"digit0Button", 3, 1, "0.png", "0a.png", "0", &FormulaWidget::addDigit0},
            {"dotButton", 3, 2, "Decimal.png", "DecimalA.png", ".", &FormulaWidget::addDot},
            {"minusButton", 3, 3, "Dash.png", "DashA.png", "-", &FormulaWidget::addMinus},
            {"divideButton", 3, 4, "Slash.png", "SlashA.png", "/", &FormulaWidget::addDivide},
    };
    for (const Key &k : table) {
        // The caption is read as UTF-8 because pi's takes two bytes, which Latin-1 would turn into
        // two wrong characters.
        CustomWidget *key = addKey(m_widgetButtons, QString::fromLatin1(k.name),
                                   QString::fromLatin1(k.picture), QString::fromLatin1(k.pressed),
                                   QString::fromUtf8(k.caption));
        keys->addWidget(key, k.row, k.column);
        connect(key, &CustomWidget::clicked, this, k.slot);
    }

    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    // The expanding spacer takes the spare height and pushes the three buttons to the bottom.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_modeButton = new CustomWidget(this);
    m_modeButton->setObjectName(QStringLiteral("modeButton"));
    m_modeButton->setMinimumSize(kModeButtonWidth, kModeButtonHeight);
    setKeyLook(m_modeButton, kPictureFolder + QStringLiteral("ToggleOff.png"),
               kPictureFolder + QStringLiteral("ToggleOn.png"), QStringLiteral("f(x)"), kKeyFace,
               Qt::black);
    column->addWidget(m_modeButton);
    auto *applyRow = new QHBoxLayout();
    applyRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_applyButton = new CustomWidget(this);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_applyButton->setIconPath(kPictureFolder + QStringLiteral("OK.png"), QString(),
                               Qt::IgnoreAspectRatio);
    applyRow->addWidget(m_applyButton);
    column->addLayout(applyRow);
    auto *cancelRow = new QHBoxLayout();
    cancelRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_cancelButton = new CustomWidget(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setIconPath(kPictureFolder + QStringLiteral("Cancel.png"), QString(),
                                Qt::IgnoreAspectRatio);
    cancelRow->addWidget(m_cancelButton);
    column->addLayout(cancelRow);
    outer->addLayout(column, 1, 4);
}

CustomWidget *FormulaWidget::addKey(QWidget *parent, const QString &name, const QString &picture,
                                    const QString &pressedPicture, const QString &caption)
{
    auto *key = new CustomWidget(parent);
    key->setObjectName(name);
    key->setFixedSize(kKey, kKey);
    setKeyLook(key, kPictureFolder + picture, kPictureFolder + pressedPicture, caption, kKeyFace,
               Qt::black);
    // updateScale walks this list, so a key left out of it would keep its unscaled size. The list
    // does not own the keys; their parent widget does.
    m_keys.append(key);
    return key;
}

QString FormulaWidget::formulaString() const
{
    // Nothing is put between the pieces: "2", "*" and "pi" give "2*pi".
    return m_lexemes.join(QString());
}

QString FormulaWidget::displayText() const
{
    return m_formulaText->text();
}

void FormulaWidget::addFormulaElement(const QString &e)
{
    // The caller decides what one piece is: "pi" arrives as a single lexeme, so one backspace
    // later takes both letters away. The text is not checked here; a formula that makes no sense
    // is turned down only by the plot.
    m_lexemes.append(e);
    m_formulaText->setText(formulaString());
}

void FormulaWidget::applyFormula()
{
    // Hidden first: a formula the plot cannot draw opens the keypad again to be corrected.
    const QString formula = m_formulaText->text();
    hide();
    // With nothing typed, OK just closes the keypad.
    if (!formula.isEmpty())
        emit formulaCreated(formula);
}

void FormulaWidget::removeLastLexem()
{
    // QList::removeLast must not be called on an empty list, so backspace does nothing once the
    // formula is gone.
    if (m_lexemes.isEmpty())
        return;
    m_lexemes.removeLast();
    m_formulaText->setText(formulaString());
}

void FormulaWidget::setMode(bool mode1)
{
    // The two calls take opposite values, so exactly one block is switched on.
    m_block1->setVisible(mode1);
    m_block2->setVisible(!mode1);
}

void FormulaWidget::toggleMode()
{
    // If the first block is hidden it comes back; otherwise the second takes its place.
    setMode(m_block1->isHidden());
}

void FormulaWidget::clearFormula()
{
    m_lexemes.clear();
    m_formulaText->setText(QString());
}

void FormulaWidget::initUiState()
{
    // isHidden reads the block's own flag. isVisible would be false for both blocks while the
    // keypad is closed, which is usually the case when this is called before showing it. Call it
    // after setMode; the button ends up checked when the first block is chosen.
    m_modeButton->setChecked(!m_block1->isHidden());
}

void FormulaWidget::textFrameGeometryChanged(const QRect &)
{
    m_formulaText->setMinimumSize(m_frame->size());
    m_formulaText->resize(m_frame->size());
    // The key stands half its own width from the right edge and is centred in height. At scale 1
    // in a frame 940 wide, x is 940 - 1.5 * 70 = 835 and y is (80 - 70) * 0.5 = 5.
    m_backspace->move(int(m_frame->width() - 1.5 * m_backspace->width()),
                      int((m_frame->height() - m_backspace->height()) * 0.5));
    // The label covers the whole frame, so the key must lie above it to be seen and clicked.
    m_backspace->raise();
}

void FormulaWidget::updateScale()
{
    // Sizes come from the constants and not from the present sizes, so rounding does not build up
    // over several changes. Fractions are cut off: a key at scale 1.25 is 87 pixels, not 87.5.
    const double s = Settings::instance()->uiScale;
    setMinMaxDimensions(int(kWidth * s), int(kHeight * s));
    m_frame->setMinimumHeight(int(kFrameHeight * s));
    m_frame->setMaximumHeight(int(kFrameHeight * s));
    m_formulaText->setFixedHeight(int(kFrameHeight * s));
    // At scale 2 this gives a border of 10, a corner radius of 30 and text 72 pixels high.
    m_formulaText->setStyleSheet(
            QStringLiteral("border-width: %1px; border-color:rgb(46,53,61); border-radius: %2px; "
                           "background: white; font-size: %3px;")
                    .arg(5 * s)
                    .arg(15 * s)
                    .arg(36 * s));

    const int key = int(kKey * s);
    m_backspace->setFixedSize(key, key);
    for (CustomWidget *k : qAsConst(m_keys))
        k->setFixedSize(key, key);
    m_modeButton->setFixedSize(int(kModeButtonWidth * s), int(kModeButtonHeight * s));
    m_applyButton->setFixedSize(int(kCommandKey * s), int(kCommandKey * s));
    m_cancelButton->setFixedSize(int(kCommandKey * s), int(kCommandKey * s));
    m_widgetButtons->setFixedSize(int(kKeyPanelWidth * s), int(kPanelHeight * s));
    m_widgetMode->setFixedSize(int(kModePanelWidth * s), int(kPanelHeight * s));
    // Called outright because the backspace key's new size moves its place even if the frame's own
    // size did not change. It must follow the resizing of that key.
    textFrameGeometryChanged(QRect());
    m_block1->applyScale(s);
    m_block2->applyScale(s);
}

#include "moc_formulawidget.cpp"
