/*
 * Builds a grid of function keys and turns each press into text for the formula keypad. Most keys
 * pass a fixed opening text straight to add(). The logarithm and power keys instead record a
 * request, open the number pad and finish in numberCreated(), which picks the text by that
 * request. Handwritten input takes a third path: it is created on demand, and its text is
 * converted before it reaches the same add(). One pending request is kept at a time, shared by
 * both keys that use the pad.
 */
#include "formulablockmode1.h"

#include "formulanumberwidget.h"
#include "formulawidget.h"
#include "handwrittenformulainput.h"
#include "keypadformulatext.h"

#include "widgets/base/customwidget.h"

#include <QDebug>
#include <QGridLayout>

namespace {
const QColor kPressedFace(154, 225, 255);
constexpr int kSide = 330;
constexpr int kKey = 70;
constexpr int kCaptionPixelSize = 21;
const QString kRecoPicture
        = QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/Formula.png");
} // namespace

FormulaBlockMode1::FormulaBlockMode1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormulaBlockMode1"));
    setWindowTitle(tr("Form"));
    resize(kSide, kSide);
    setStyleSheet(QStringLiteral("border:0; background: rgba(0,0,0,0);"));
    // The keypad is expected two levels up, as the parent of this page's parent. With any other
    // nesting the cast gives null, the page still works as a widget, and add() drops the text.
    if (parent)
        m_keypad = qobject_cast<FormulaWidget *>(parent->parentWidget());

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(10, 10, 10, 10);

    struct Key
    {
        const char *name;
        const char *caption;
        void (FormulaBlockMode1::*slot)();
    };
    // The order of this table is the order on screen, four to a row. Fourteen entries fill rows 0
    // to 2 and the first two cells of row 3; the handwriting key takes the other two, so a further
    // entry would land on top of it.
    const Key keys[] = {
            {"sinButton", "sin", &FormulaBlockMode1::addSin},
            {"cosButton", "cos", &FormulaBlockMode1::addCos},
            {"tanButton", "tan", &FormulaBlockMode1::addTan},
            {"cotButton", "cot", &FormulaBlockMode1::addCot},
            {"secButton", "sec", &FormulaBlockMode1::addSec},
            {"cscButton", "csc", &FormulaBlockMode1::addCsc},
            {"arcsinButton", "arcsin", &FormulaBlockMode1::addArcsin},
            {"arccosButton", "arccos", &FormulaBlockMode1::addArccos},
            {"arctanButton", "arctan", &FormulaBlockMode1::addArctan},
            {"arccotButton", "arccot", &FormulaBlockMode1::addArccot},
            {"logButton", "log", &FormulaBlockMode1::addLog},
            {"lnButton", "ln", &FormulaBlockMode1::addLn},
            {"powxuButton", "xu", &FormulaBlockMode1::addXu},
            {"powaxButton", "ax", &FormulaBlockMode1::addAx},
    };
    int index = 0;
    for (const Key &k : keys) {
        auto *key = new CustomWidget(this);
        key->setObjectName(QString::fromLatin1(k.name));
        key->setFixedSize(kKey, kKey);
        key->setBackgroundColors(Qt::white, kPressedFace);
        key->setText(QString::fromLatin1(k.caption));
        key->setTextPixelSize(kCaptionPixelSize);
        grid->addWidget(key, index / 4, index % 4);
        connect(key, &CustomWidget::clicked, this, k.slot);
        m_keys.append(key);
        ++index;
    }

    m_recoButton = new CustomWidget(this);
    m_recoButton->setObjectName(QStringLiteral("recoButton"));
    // This key spans two columns, so only its height is fixed and its width follows the grid. That
    // is why it stays out of m_keys, whose members applyScale() makes square.
    m_recoButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_recoButton->setFixedHeight(kKey);
    m_recoButton->setBackgroundImagePath(kRecoPicture, QString(), Qt::IgnoreAspectRatio);
    grid->addWidget(m_recoButton, 3, 2, 1, 2);
    connect(m_recoButton, &CustomWidget::clicked, this, &FormulaBlockMode1::addReco);

    m_numberPad = new FormulaNumberWidget(this);
    m_numberPad->hide();
    connect(m_numberPad, &FormulaNumberWidget::numberCreated, this,
            &FormulaBlockMode1::numberCreated);
    // A cancelled pad answers no key: the next number goes only to the key that asked for it.
    connect(m_numberPad, &CustomWidget::visibleChanged, this, [this](bool visible) {
        if (!visible)
            m_request = Request::None;
    });
}

void FormulaBlockMode1::applyScale(double s)
{
    // Sizes are worked out from the unscaled constants each time, so repeated calls do not
    // accumulate: a scale of 1.5 gives keys of 105 whatever the scale was before.
    resize(int(kSide * s), int(kSide * s));
    for (CustomWidget *key : qAsConst(m_keys)) {
        key->setFixedSize(int(kKey * s), int(kKey * s));
        key->setTextPixelSize(int(kCaptionPixelSize * s));
    }
    m_recoButton->setFixedHeight(int(kKey * s));
    m_numberPad->applyScale(s);
}

void FormulaBlockMode1::add(const QString &text)
{
    if (m_keypad)
        m_keypad->addFormulaElement(text);
}

void FormulaBlockMode1::addSin()
{
    add(QStringLiteral("sin("));
}
void FormulaBlockMode1::addCos()
{
    add(QStringLiteral("cos("));
}
void FormulaBlockMode1::addTan()
{
    add(QStringLiteral("tan("));
}
void FormulaBlockMode1::addCot()
{
    add(QStringLiteral("cot("));
}
void FormulaBlockMode1::addSec()
{
    add(QStringLiteral("sec("));
}
void FormulaBlockMode1::addCsc()
{
    add(QStringLiteral("csc("));
}
void FormulaBlockMode1::addArcsin()
{
    add(QStringLiteral("arcsin("));
}
void FormulaBlockMode1::addArccos()
{
    add(QStringLiteral("arccos("));
}
void FormulaBlockMode1::addArctan()
{
    add(QStringLiteral("arctan("));
}
void FormulaBlockMode1::addArccot()
{
    add(QStringLiteral("arccot("));
}
void FormulaBlockMode1::addLn()
{
    add(QStringLiteral("ln("));
}
void FormulaBlockMode1::addXu()
{
    add(QStringLiteral("pow(x,"));
}

void FormulaBlockMode1::addLog()
{
    askForNumber(Request::LogBase);
}

void FormulaBlockMode1::addAx()
{
    askForNumber(Request::PowerBase);
}

void FormulaBlockMode1::addLogString(const QString &s)
{
    // The bracket is left open for the argument: a base of "2" gives "log(2,", and the user goes
    // on from there.
    add(QStringLiteral("log(") + s + QLatin1Char(','));
}

void FormulaBlockMode1::addAxString(const QString &s)
{
    add(QStringLiteral("pow(") + s + QLatin1Char(','));
}

void FormulaBlockMode1::askForNumber(Request request)
{
    // Centres the pad on the keypad, or on this page's window when there is no keypad. With an
    // anchor at x = 100 that is 500 wide and a pad 380 wide, the pad goes to 100 + 250 - 190 =
    // 160.
    QWidget *anchor = m_keypad ? static_cast<QWidget *>(m_keypad) : window();
    const QPoint centre(int(anchor->x() + anchor->width() * 0.5 - m_numberPad->width() * 0.5),
                        int(anchor->y() + anchor->height() * 0.5 - m_numberPad->height() * 0.5));
    m_numberPad->move(centre);
    m_numberPad->clearNumber();
    m_numberPad->show();
    // A second request while the pad is open replaces the first and starts with an empty number,
    // so pressing log, then the power key, then entering 2 gives "pow(2,".
    m_request = request;
}

void FormulaBlockMode1::numberCreated(const QString &s)
{
    // The pad emits its number before it hides, so the request is still set here. It is cleared
    // before use, so one request yields at most one piece of text.
    const Request request = m_request;
    m_request = Request::None;
    if (request == Request::LogBase)
        addLogString(s);
    else if (request == Request::PowerBase)
        addAxString(s);
}

void FormulaBlockMode1::addReco()
{
    // A failed creation leaves the pointer null, so the next press tries again.
    if (!m_handwriting) {
        m_handwriting = HandwrittenFormulaInput::create(this);
        if (!m_handwriting) {
            qDebug() << "No handwritten formula input is available";
            return;
        }
        // Connected only when the input is created. Connecting on every press would add the same
        // formula several times.
        connect(m_handwriting, &HandwrittenFormulaInput::formulaWritten, this,
                &FormulaBlockMode1::formulaWritten);
    }
    m_handwriting->show();
}

void FormulaBlockMode1::formulaWritten(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    const QString keypadText = KeypadFormulaText::fromLine(text);
    // A null result means the text has no keypad form. The user is then shown the text as it was
    // written, and nothing reaches the formula.
    if (keypadText.isNull()) {
        emit userMessage(tr("This formula cannot be plotted: %1").arg(text));
        return;
    }
    add(keypadText);
}

#include "moc_formulablockmode1.cpp"
