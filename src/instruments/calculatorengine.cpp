/*
 * Evaluates what is typed on a calculator by rewriting its display text. pressKey() turns a key's
 * text into an action; the action usually cuts the display into operands and operators with
 * splitText(), folds them with result(), and writes text made by format() back through
 * setDisplay(). Since format() can produce exponents, "inf" and "nan", the splitter and the entry
 * keys must cope with those forms when the text is read again. "nan" doubles as the error state:
 * the arithmetic keys leave it alone, while a digit, the point or a clearing key replaces it. The
 * memory value is held beside the text.
 */
#include "calculatorengine.h"

#include <QHash>
#include <QVector>

#include <cmath>

namespace {
const QString kZero = QStringLiteral("0");
// The same text that QString::number() gives for a NaN, so a refused division and the square root
// of a negative number end in one error state, which isError() recognises.
const QString kErrorText = QStringLiteral("nan");

bool isNumberCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.');
}

const QString kInfinity = QStringLiteral("inf");

// The length of the exponent ("e", an optional sign and at least one digit) that starts at
// `at`, right after a digit; 0 when there is none.
int exponentLength(const QString &text, int at)
{
    // The digit before the "e" is required so that a stray "e" is not taken for part of a number.
    // For "1e+06" with `at` 1, the sign moves `end` to 3, the digits move it to 5, and the length
    // is 4.
    if (at <= 0 || at >= text.size() || text.at(at) != QLatin1Char('e')
        || !text.at(at - 1).isDigit())
        return 0;
    int end = at + 1;
    if (end < text.size() && (text.at(end) == QLatin1Char('+') || text.at(end) == QLatin1Char('-')))
        ++end;
    const int digits = end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return end > digits ? end - at : 0;
}

// The display text cut into operands and operator characters. A result written in exponent
// form ("1e+06") or as "inf" is one operand, so that the keys can go on computing with it.
struct SplitText
{
    QStringList values;
    QStringList calculations;
    // Index of each operator character in the text.
    QVector<int> operatorAt;
    // Where the digits of the last operand begin (a leading sign stays before them).
    int lastOperandStart = 0;
};

SplitText splitText(const QString &text)
{
    SplitText split;
    if (text.isEmpty())
        return split;
    QString current;
    int i = 0;
    // A leading sign belongs to the first operand.
    if (!text.at(0).isDigit() && !text.startsWith(kInfinity)) {
        // Without this the "-" of "-5+3" would be cut off as an operator behind an empty operand;
        // with it the values are "-5" and "3" and the one operator is "+".
        current = text.at(0);
        i = 1;
    }
    split.lastOperandStart = i;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (isNumberCharacter(c)) {
            current.append(c);
            ++i;
        } else if (const int exponent = exponentLength(text, i)) {
            current.append(text.midRef(i, exponent));
            i += exponent;
        } else if (text.midRef(i, kInfinity.size()) == kInfinity) {
            current.append(kInfinity);
            i += kInfinity.size();
        } else {
            // Exponents and "inf" were consumed above, so the "+" inside "1e+06" does not get here
            // and is not mistaken for an operator.
            split.values.append(current);
            split.calculations.append(c);
            split.operatorAt.append(i);
            current.clear();
            ++i;
            split.lastOperandStart = i;
        }
    }
    // A trailing operator adds no empty operand: "5+" gives one value and one operator, "5+3" two
    // values and one operator. hasPendingOperator() and clearEntry() tell the two apart by these
    // counts.
    if (!current.isEmpty())
        split.values.append(current);
    return split;
}

double toNumber(const QString &text)
{
    return text.toDouble();
}

// `unchanged` comes back for a character that is not one of the four operators, so the fold in
// result() carries its value past it.
double applyOperator(QChar op, double a, double b, double unchanged)
{
    switch (op.unicode()) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    default:
        return unchanged;
    }
}

double squareRootOf(double x)
{
    return std::sqrt(x);
}

double reciprocalOf(double x)
{
    return 1.0 / x;
}

// The table is built once, on the first lookup. Its keys must match the key texts character for
// character, because a text that is not found is entered into the display as if it were a digit.
const QHash<QString, int> &actionCodes()
{
    static const QHash<QString, int> codes = {
            {QStringLiteral("MC"), CalculatorEngine::MemoryClear},
            {QStringLiteral("MR"), CalculatorEngine::MemoryRecall},
            {QStringLiteral("MS"), CalculatorEngine::MemoryStore},
            {QStringLiteral("M+"), CalculatorEngine::MemoryAdd},
            {QStringLiteral("M-"), CalculatorEngine::MemorySubtract},
            {QString(QChar(0x2190)), CalculatorEngine::Back},
            {QStringLiteral("CE"), CalculatorEngine::ClearEntry},
            {QStringLiteral("C"), CalculatorEngine::Clear},
            {QString(QChar(0x221A)), CalculatorEngine::SquareRoot},
            {QStringLiteral("+/-"), CalculatorEngine::PlusMinus},
            {QStringLiteral("%"), CalculatorEngine::Percent},
            {QStringLiteral("1/x"), CalculatorEngine::Reciprocal},
            {QStringLiteral("/"), CalculatorEngine::Divide},
            {QStringLiteral("*"), CalculatorEngine::Multiply},
            {QStringLiteral("+"), CalculatorEngine::Plus},
            {QStringLiteral("-"), CalculatorEngine::Minus},
            {QStringLiteral("="), CalculatorEngine::Equal},
            {QStringLiteral("."), CalculatorEngine::Dot},
    };
    return codes;
}
} // namespace

CalculatorEngine::CalculatorEngine()
    : m_display(kZero)
{
}

void CalculatorEngine::setDisplay(const QString &text)
{
    // An empty display would leave the keys nothing to split; it reads as zero.
    m_display = text.isEmpty() ? kZero : text;
}

int CalculatorEngine::actionCode(const QString &keyText)
{
    return actionCodes().value(keyText, DigitEntry);
}

void CalculatorEngine::pressKey(const QString &keyText)
{
    switch (actionCode(keyText)) {
    case DigitEntry:
        appendKeyText(keyText);
        break;
    case MemoryClear:
        memoryClear();
        break;
    case MemoryRecall:
        memoryRecall();
        break;
    case MemoryStore:
        memoryStore();
        break;
    case MemoryAdd:
        memoryAdd();
        break;
    case MemorySubtract:
        memorySubtract();
        break;
    case Back:
        back();
        break;
    case ClearEntry:
        clearEntry();
        break;
    case Clear:
        clear();
        break;
    case SquareRoot:
        squareRoot();
        break;
    case PlusMinus:
        plusMinus();
        break;
    case Percent:
        percent();
        break;
    case Reciprocal:
        reciprocal();
        break;
    case Divide:
        divide();
        break;
    case Multiply:
        multiple();
        break;
    case Plus:
        plus();
        break;
    case Minus:
        minus();
        break;
    case Equal:
        equal();
        break;
    case Dot:
        dot();
        break;
    default:
        break;
    }
}

QStringList CalculatorEngine::values() const
{
    return splitText(m_display).values;
}

QStringList CalculatorEngine::calculations() const
{
    return splitText(m_display).calculations;
}

// Checks the operand behind the first "/". The operator keys work out a finished product or
// quotient before adding another operator, so they do not chain divisions. A missing divisor reads
// as an empty string, hence as 0, and is refused like a typed 0.
bool CalculatorEngine::isOperationValid(const QStringList &values, const QStringList &calculations)
{
    const int i = calculations.indexOf(QStringLiteral("/"));
    if (i < 0)
        return true;
    return toNumber(values.value(i + 1)) != 0.0;
}

// For "2+3*4" the loop starts at the last operator: 3*4 gives 12, then 2+12 gives 14. The same
// order would turn "8-3+2" into 8-(3+2), which is why additive() works out a finished sum before
// it appends another operator.
double CalculatorEngine::result(const QStringList &values, const QStringList &calculations)
{
    // A right-to-left fold: a op1 (b op2 (c op3 d)); for the forms the keys build (a op b,
    // a+b*c) it gives the usual precedence.
    double value = values.isEmpty() ? 0.0 : toNumber(values.last());
    const int n = calculations.size();
    for (int i = n - 1; i >= 0; --i) {
        const QChar op = calculations.at(i).isEmpty() ? QChar() : calculations.at(i).at(0);
        const double left = toNumber(values.value(i));
        // The first step reads its right operand from the list, not from `value`: when the last
        // operator has no operand behind it, the right side is then 0 rather than the left operand
        // used twice.
        const double right = i == n - 1 ? toNumber(values.value(i + 1)) : value;
        value = applyOperator(op, left, right, value);
    }
    return value;
}

// Keeps six significant digits and switches to exponent form for large or tiny values: 1234567
// becomes "1.23457e+06". Whatever is later computed from the display starts from this rounded
// text.
QString CalculatorEngine::format(double value)
{
    return QString::number(value, 'g', 6);
}

bool CalculatorEngine::isError() const
{
    return m_display.contains(kErrorText, Qt::CaseInsensitive);
}

bool CalculatorEngine::hasPendingOperator(const QStringList &values,
                                          const QStringList &calculations) const
{
    return !calculations.isEmpty() && values.size() == calculations.size();
}

// A leading minus counts only when it belongs to the operand: "-inf" gives 4, while in "5-inf" the
// minus is an operator and the result is 3.
int CalculatorEngine::trailingInfinityLength() const
{
    if (!m_display.endsWith(kInfinity))
        return 0;
    const QStringList v = values();
    const QString last = v.value(v.size() - 1);
    return last == kInfinity || last == QLatin1Char('-') + kInfinity ? last.size() : 0;
}

void CalculatorEngine::appendKeyText(const QString &keyText)
{
    // After an error a digit starts a new number rather than writing behind "nan"; behind
    // "inf" it would make a text that reads as 0, so it replaces that number too.
    if (m_display == kZero || isError()) {
        setDisplay(keyText);
        return;
    }
    // Cutting zero characters leaves an ordinary number to grow, "12" to "123"; with "5-inf" the
    // key "7" gives "5-7".
    setDisplay(m_display.left(m_display.size() - trailingInfinityLength()) + keyText);
}

// Keeps at most one point in an operand. Where no number has been started, as after "5+", it
// supplies the zero itself and gives "5+0."; "0" simply becomes "0.", and a second point in "1.5"
// is ignored.
void CalculatorEngine::dot()
{
    const QString startOfNumber = QStringLiteral("0.");
    if (isError()) {
        setDisplay(startOfNumber);
        return;
    }
    if (const int infinity = trailingInfinityLength()) {
        setDisplay(m_display.left(m_display.size() - infinity) + startOfNumber);
        return;
    }
    const QStringList v = values();
    const QStringList o = calculations();
    if (hasPendingOperator(v, o)) {
        setDisplay(m_display + startOfNumber);
        return;
    }
    // A point has no place in an exponent or in "inf" either.
    const QString last = v.value(v.size() - 1);
    if (!last.contains(QLatin1Char('.')) && !last.contains(QLatin1Char('e'))
        && !last.contains(kInfinity))
        setDisplay(m_display + QLatin1Char('.'));
}

// Appends "+" or "-" once whatever stands before it has been reduced to one number, so the text
// holds no two additive operators in a row for result() to fold in the wrong order.
void CalculatorEngine::additive(const QString &op)
{
    if (isError())
        return;
    const QStringList v = values();
    QStringList o = calculations();
    if (o.isEmpty()) {
        setDisplay(m_display + op);
    } else if (hasPendingOperator(v, o) && o.size() > 1) {
        // "5-3*" then "+": the product waits no longer, so what stands before it is worked out
        // first ("2+") instead of leaving two additive operators to fold right to left.
        o.removeLast();
        setDisplay(isOperationValid(v, o) ? format(result(v, o)) + op : kErrorText);
    } else if (hasPendingOperator(v, o)) {
        // Another operator key pressed straight away replaces the waiting one: "5*" then "+" gives
        // "5+". Operators are one character long, so one character is cut.
        setDisplay(m_display.left(m_display.size() - 1) + op);
    } else if (isOperationValid(v, o)) {
        // "8-3" followed by "+" becomes "5+".
        setDisplay(format(result(v, o)) + op);
    } else {
        setDisplay(kErrorText);
    }
}

// Unlike additive(), this can leave a sum open, because the product binds tighter: "2+3" then "*"
// gives "2+3*", and result() later takes the product first. A finished product is worked out at
// once, so "2*3" then "*" gives "6*".
void CalculatorEngine::multiplicative(const QString &op)
{
    if (isError())
        return;
    const QStringList v = values();
    const QStringList o = calculations();
    if (o.isEmpty()) {
        setDisplay(m_display + op);
    } else if (hasPendingOperator(v, o)) {
        setDisplay(m_display.left(m_display.size() - 1) + op);
    } else if (!isOperationValid(v, o)) {
        setDisplay(kErrorText);
    } else if (o.contains(QStringLiteral("*")) || o.contains(QStringLiteral("/"))) {
        setDisplay(format(result(v, o)) + op);
    } else {
        // The pending sum waits for the product or quotient.
        setDisplay(m_display + op);
    }
}

// An expression without an operator, or one still waiting for its last operand, stays as typed.
// "6/0" turns into the error text.
void CalculatorEngine::equal()
{
    if (isError())
        return;
    const QStringList v = values();
    const QStringList o = calculations();
    if (o.isEmpty() || hasPendingOperator(v, o))
        return;
    setDisplay(isOperationValid(v, o) ? format(result(v, o)) : kErrorText);
}

void CalculatorEngine::clear()
{
    setDisplay(kZero);
}

void CalculatorEngine::clearEntry()
{
    if (isError()) {
        setDisplay(kZero);
        return;
    }
    // The trailing operand goes as a whole, exponent included; a trailing operator stays.
    const SplitText split = splitText(m_display);
    if (split.values.size() == split.calculations.size())
        return;
    // "12+1e+06" is cut at index 3 and leaves "12+". A lone unsigned number leaves nothing, which
    // setDisplay() turns into "0".
    setDisplay(m_display.left(split.lastOperandStart));
}

// Removes one character, be it digit, point or operator; removing the last one gives "0". The
// error text goes as a whole, since a part of "nan" would no longer be recognised as an error.
void CalculatorEngine::back()
{
    if (isError()) {
        setDisplay(kZero);
        return;
    }
    QString text = m_display;
    text.chop(1);
    setDisplay(text);
}

// Flips the nearest additive sign, searching from the end of the text: "5+3" becomes "5-3", and
// "2-3*4" becomes "2+3*4" because the "*" is passed over. When no sign is found, a minus goes in
// front, so "5*3" becomes "-5*3" and "1e+06" becomes "-1e+06".
void CalculatorEngine::plusMinus()
{
    if (m_display == kZero || isError())
        return;
    QString text = m_display;
    // Only operators and a leading sign count: the sign of an exponent belongs to its number.
    QVector<int> signs = splitText(text).operatorAt;
    // Index 0 is not among the operators, so it is added to have a leading sign looked at last. It
    // is a valid index because setDisplay() does not let the text become empty.
    signs.prepend(0);
    for (int k = signs.size() - 1; k >= 0; --k) {
        const int i = signs.at(k);
        if (text.at(i) == QLatin1Char('+')) {
            text[i] = QLatin1Char('-');
            setDisplay(text);
            return;
        }
        if (text.at(i) == QLatin1Char('-')) {
            if (i == 0)
                text.remove(0, 1);
            else
                text[i] = QLatin1Char('+');
            // A lone "-" loses its sign and becomes zero rather than an empty display.
            setDisplay(text);
            return;
        }
    }
    setDisplay(QLatin1Char('-') + text);
}

// Rebuilds the text up to the last operand and puts the function's value in its place: the square
// root on "9+16" gives "9+4". A trailing operator is dropped, so "16+" gives "4". A NaN anywhere
// in the new text makes the whole display an error, while 1/0 gives "inf", which remains an
// operand.
void CalculatorEngine::replaceLastOperand(double (*function)(double))
{
    if (isError())
        return;
    const QStringList v = values();
    const QStringList o = calculations();
    const double y = function(toNumber(v.value(v.size() - 1)));
    QString text;
    for (int i = 0; i + 1 < v.size(); ++i)
        text += v.at(i) + o.value(i);
    setDisplay(text + format(y));
}

void CalculatorEngine::squareRoot()
{
    replaceLastOperand(squareRootOf);
}

void CalculatorEngine::reciprocal()
{
    replaceLastOperand(reciprocalOf);
}

// Takes the last operand as a percentage of everything before it and applies the last operator to
// that share. For "200+10" the base is 200, the share 10 * 0.01 * 200 = 20, and the display 220.
// With no operator there is no base, and the display becomes "0".
void CalculatorEngine::percent()
{
    if (isError())
        return;
    QStringList v = values();
    QStringList o = calculations();
    if (o.isEmpty()) {
        setDisplay(kZero);
        return;
    }
    if (hasPendingOperator(v, o))
        return;
    const double last = toNumber(v.takeLast());
    const QString op = o.takeLast();
    if (!isOperationValid(v, o)) {
        setDisplay(kErrorText);
        return;
    }
    const double base = result(v, o);
    const double share = last * 0.01 * base;
    // result() takes texts, so both numbers pass through format() and are rounded to six digits
    // before the last step.
    setDisplay(format(result({format(base), format(share)}, {op})));
}

void CalculatorEngine::memoryClear()
{
    m_memoryInUse = false;
    m_memory = 0.0;
}

void CalculatorEngine::memoryRecall()
{
    // Replaces the whole expression, a waiting operator included, and not just the last operand.
    if (m_memoryInUse)
        setDisplay(format(m_memory));
}

// Stores the value of the whole expression and also shows it, leaving out an operator that still
// waits: "5+3*" stores and shows 8. Memory receives the full double, while the display gets the
// rounded text.
void CalculatorEngine::memoryStore()
{
    m_memoryInUse = true;
    const QStringList v = values();
    QStringList o = calculations();
    if (o.isEmpty()) {
        m_memory = toNumber(m_display);
        return;
    }
    if (hasPendingOperator(v, o))
        o.removeLast();
    if (isOperationValid(v, o)) {
        const double r = result(v, o);
        m_memory = r;
        setDisplay(format(r));
    }
}

// `sign` is 1 for adding and -1 for subtracting. The expression is evaluated as in memoryStore(),
// but the display stays as it is: with 10 in memory, M- on "5+3" leaves 2. A division by zero does
// not touch the stored value.
void CalculatorEngine::memoryAccumulate(double sign)
{
    m_memoryInUse = true;
    const QStringList v = values();
    QStringList o = calculations();
    if (o.isEmpty()) {
        m_memory += sign * toNumber(m_display);
        return;
    }
    if (hasPendingOperator(v, o))
        o.removeLast();
    if (isOperationValid(v, o))
        m_memory += sign * result(v, o);
}
