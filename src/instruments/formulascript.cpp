/*
 * Rewrites a keypad formula as the source of a JavaScript function of x, and tests whether a given
 * source has that form. translate() works by ordered text replacement and script() wraps its
 * result in a fixed head and tail. In the other direction isPlotScript() strips the same head and
 * tail and passes the middle to isArithmetic(), which accepts only a small vocabulary. script()
 * does not test its own result, so a caller that wants a verdict has to ask for one. Nothing is
 * kept between calls except constant tables.
 */
#include "formulascript.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// Both building and testing use these two strings, and the match is exact: a script with different
// spacing is refused.
const QString kScriptHead = QStringLiteral("function f(x) { return ");
const QString kScriptTail = QStringLiteral("; }");
const QString kMath = QStringLiteral("Math");
// Deeper nesting than any formula needs would only strain the script parser.
constexpr int kMaximumDepth = 64;

const QSet<QString> &mathMembers()
{
    // These are exactly the members translate() can write. A function added there needs its member
    // here too, or isArithmetic() will refuse the translated formula.
    static const QSet<QString> members = {
            QStringLiteral("sin"),  QStringLiteral("cos"),  QStringLiteral("tan"),
            QStringLiteral("asin"), QStringLiteral("acos"), QStringLiteral("atan"),
            QStringLiteral("log"),  QStringLiteral("pow"),  QStringLiteral("PI"),
    };
    return members;
}

// Words of the script language: none of them belongs in a formula.
const QSet<QString> &reservedWords()
{
    static const QSet<QString> words = {
            QStringLiteral("arguments"),  QStringLiteral("break"),     QStringLiteral("case"),
            QStringLiteral("catch"),      QStringLiteral("class"),     QStringLiteral("const"),
            QStringLiteral("continue"),   QStringLiteral("debugger"),  QStringLiteral("default"),
            QStringLiteral("delete"),     QStringLiteral("do"),        QStringLiteral("else"),
            QStringLiteral("enum"),       QStringLiteral("eval"),      QStringLiteral("export"),
            QStringLiteral("extends"),    QStringLiteral("false"),     QStringLiteral("finally"),
            QStringLiteral("for"),        QStringLiteral("function"),  QStringLiteral("if"),
            QStringLiteral("implements"), QStringLiteral("import"),    QStringLiteral("in"),
            QStringLiteral("instanceof"), QStringLiteral("interface"), QStringLiteral("let"),
            QStringLiteral("new"),        QStringLiteral("null"),      QStringLiteral("package"),
            QStringLiteral("private"),    QStringLiteral("protected"), QStringLiteral("public"),
            QStringLiteral("return"),     QStringLiteral("static"),    QStringLiteral("super"),
            QStringLiteral("switch"),     QStringLiteral("this"),      QStringLiteral("throw"),
            QStringLiteral("true"),       QStringLiteral("try"),       QStringLiteral("typeof"),
            QStringLiteral("var"),        QStringLiteral("void"),      QStringLiteral("while"),
            QStringLiteral("with"),       QStringLiteral("yield"),
    };
    return words;
}

bool isLetter(QChar c)
{
    // Limited to ASCII on purpose of the scan: QChar's own test would admit letters of other
    // alphabets, which here fall through to the final refusal in isArithmetic(), as do the
    // underscore and the dollar sign.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Where the number starting at position ends: digits with at most one point, then an
// exponent only when digits follow it. Scanned by hand: a pattern match per number looked at
// the whole expression each time.
int numberEnd(const QString &text, int position)
{
    const int size = text.size();
    int i = position;
    while (i < size && isDigit(text.at(i)))
        ++i;
    if (i < size && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < size && isDigit(text.at(i)))
            ++i;
    }
    if (i < size && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        // The exponent is looked at ahead of i, which moves only once a digit is found. "1.5e-3"
        // is consumed whole, while "2e+x" ends after the 2 and leaves the "e" for the caller to
        // refuse.
        int exponent = i + 1;
        if (exponent < size
            && (text.at(exponent) == QLatin1Char('+') || text.at(exponent) == QLatin1Char('-')))
            ++exponent;
        if (exponent < size && isDigit(text.at(exponent))) {
            while (exponent < size && isDigit(text.at(exponent)))
                ++exponent;
            i = exponent;
        }
    }
    return i;
}

QString identifierAt(const QString &text, int position)
{
    // Returns an empty string when no letter or digit stands at the position, including the
    // position just past the end.
    int end = position;
    while (end < text.size() && (isLetter(text.at(end)) || isDigit(text.at(end))))
        ++end;
    return text.mid(position, end - position);
}
} // namespace

QString FormulaScript::translate(const QString &formula)
{
    QString t = formula;
    // Spaces go first so that names and the logarithm pattern below match however the formula was
    // spaced. Other white space stays, and isArithmetic() refuses it.
    t.replace(QStringLiteral(" "), QString(), Qt::CaseSensitive);
    // The order matters: sin, cos and tan are replaced before cot, sec and csc, whose replacements
    // contain those names. With cot first, its "1/Math.tan" would be matched again and become
    // "1/Math.Math.tan".
    t.replace(QStringLiteral("sin"), QStringLiteral("Math.sin"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("cos"), QStringLiteral("Math.cos"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("tan"), QStringLiteral("Math.tan"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("cot"), QStringLiteral("1/Math.tan"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("sec"), QStringLiteral("1/Math.cos"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("csc"), QStringLiteral("1/Math.sin"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("ln"), QStringLiteral("Math.log"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("pow"), QStringLiteral("Math.pow"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("pi"), QStringLiteral("Math.PI"), Qt::CaseInsensitive);
    // A logarithm to a numeric base, "log(2,x)", becomes a change of base.
    static const QRegularExpression logBase(QStringLiteral("log\\(([0-9\\.]+),"));
    // "log(2,x)" becomes "1/Math.log(2)*Math.log(x)", evaluated from left to right as ln(x) /
    // ln(2), which is 3 for x = 8. The opening bracket written here is closed by the one that
    // closed the original call.
    t.replace(logBase, QStringLiteral("1/Math.log(\\1)*Math.log("));
    // The plain replacements above have already turned "arcsin" into "arcMath.sin", so the inverse
    // functions are recognised by that intermediate form and these lines must stay after them.
    t.replace(QStringLiteral("arcMath.sin"), QStringLiteral("Math.asin"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("arcMath.cos"), QStringLiteral("Math.acos"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("arcMath.tan"), QStringLiteral("Math.atan"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("arc1/Math.tan"), QStringLiteral("1/Math.atan"), Qt::CaseInsensitive);
    return t;
}

QString FormulaScript::script(const QString &formula)
{
    return kScriptHead + translate(formula) + kScriptTail;
}

bool FormulaScript::isArithmetic(const QString &expression)
{
    // One pass over the text in which each branch either refuses or moves i forward by at least
    // one character. The vocabulary is tested, not the grammar, so "2+*x" is accepted here.
    int depth = 0;
    int i = 0;
    while (i < expression.size()) {
        const QChar c = expression.at(i);
        // A point may start a number only when a digit follows, as in ".5"; any other point
        // reaching this level ends in refusal.
        if (isDigit(c)
            || (c == QLatin1Char('.') && i + 1 < expression.size()
                && isDigit(expression.at(i + 1)))) {
            i = numberEnd(expression, i);
            // "2.x" or "2..constructor" would reach the number's own members.
            if (i < expression.size()
                && (isLetter(expression.at(i)) || expression.at(i) == QLatin1Char('.')))
                return false;
        } else if (isLetter(c)) {
            const QString name = identifierAt(expression, i);
            i += name.size();
            if (name == kMath) {
                if (i >= expression.size() || expression.at(i) != QLatin1Char('.'))
                    return false;
                // A bare "Math" was refused above, and a point with nothing after it yields an
                // empty name, which is not in the table either.
                const QString member = identifierAt(expression, i + 1);
                if (!mathMembers().contains(member))
                    return false;
                i += 1 + member.size();
            } else if (reservedWords().contains(name)) {
                return false;
            }
            // Applies to ordinary names and to Math members alike: "x.constructor" and
            // "Math.sin.call" both stop here, because the only point allowed after a name is the
            // one directly behind "Math".
            if (i < expression.size() && expression.at(i) == QLatin1Char('.'))
                return false;
        } else if (c == QLatin1Char('(')) {
            if (++depth > kMaximumDepth)
                return false;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --depth;
            ++i;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*')
                   || c == QLatin1Char('/') || c == QLatin1Char(',')) {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

bool FormulaScript::isPlotScript(const QString &script)
{
    if (!script.startsWith(kScriptHead) || !script.endsWith(kScriptTail))
        return false;
    // For "function f(x) { return Math.sin(x); }" this is 37 - 23 - 3 = 11, the length of
    // "Math.sin(x)".
    const int length = script.size() - kScriptHead.size() - kScriptTail.size();
    // mid() reads a length of -1 as "up to the end", so a negative difference must not reach it.
    if (length < 0)
        return false;
    return isArithmetic(script.mid(kScriptHead.size(), length));
}
