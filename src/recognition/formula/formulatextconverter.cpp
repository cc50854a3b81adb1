/*
 * Turns a line of text into MathML, and handwritten characters with their boxes into such a line.
 * toMathMl() splits the line into tokens, which Parser reads from left to right by recursive
 * descent: its methods share m_position, take the tokens they use and return finished XML.
 * expression() builds rows and fractions, scripted() adds powers and indices, primary() reads
 * single items, roots and groups, and operand() reads the part of a script, fraction or root.
 * textFromSymbols() writes the ^, _ and parentheses that this parser understands.
 */
#include "formulatextconverter.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

namespace {
// Names are matched with case and at any letter, so "xsin" gives x and sin, while "Sin" gives
// three variables.
const QStringList kFunctions = {
        QStringLiteral("sqrt"), QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),
        QStringLiteral("cot"),  QStringLiteral("log"), QStringLiteral("ln"),  QStringLiteral("exp"),
        QStringLiteral("lim"),  QStringLiteral("max"), QStringLiteral("min")};
const QString kRootSign = QStringLiteral("\u221a");

enum class TokenKind { Number, Identifier, Function, Symbol, End };

struct Token
{
    TokenKind kind = TokenKind::End;
    QString text;
};

QVector<Token> tokenize(const QString &text)
{
    QVector<Token> tokens;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit()) {
            // A point belongs to the number only when a digit follows: "1.5" is one token, but
            // "1." gives the number 1 and the symbol ".".
            int end = i + 1;
            while (end < text.size()
                   && (text.at(end).isDigit()
                       || (text.at(end) == QLatin1Char('.') && end + 1 < text.size()
                           && text.at(end + 1).isDigit())))
                ++end;
            tokens.append({TokenKind::Number, text.mid(i, end - i)});
            i = end;
        } else if (c.isLetter()) {
            QString function;
            for (const QString &name : kFunctions) {
                if (text.midRef(i, name.size()) == name) {
                    function = name;
                    break;
                }
            }
            if (!function.isEmpty()) {
                tokens.append({TokenKind::Function, function});
                i += function.size();
            } else {
                // Written formulas name their variables with one letter each: "xy" is x times y.
                tokens.append({TokenKind::Identifier, QString(c)});
                ++i;
            }
        } else {
            tokens.append({TokenKind::Symbol, QString(c)});
            ++i;
        }
    }
    return tokens;
}

// The content goes in unescaped because it is often XML itself; callers must escape plain text
// first.
QString element(const QString &name, const QString &content)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + content + QStringLiteral("</") + name
           + QLatin1Char('>');
}

// The hyphen and the asterisk become the minus sign and the dot operator; other symbols are
// escaped, since a bare "<" would break the XML.
QString operatorText(const QString &symbol)
{
    if (symbol == QLatin1String("-"))
        return QStringLiteral("\u2212");
    if (symbol == QLatin1String("*"))
        return QStringLiteral("\u22c5");
    return symbol.toHtmlEscaped();
}

// One item of a row; a group in parentheses also keeps its inside, which a fraction or a
// script uses without the parentheses.
struct Item
{
    QString xml;
    // Empty when the item has no form without parentheses; partOf() then falls back to xml.
    QString inner;
};

// A single item needs no mrow around it. No items give an empty mrow, which still counts as one
// argument of the element around it.
QString rowOf(const QVector<Item> &items)
{
    if (items.size() == 1)
        return items.first().xml;
    QString xml;
    for (const Item &item : items)
        xml += item.xml;
    return element(QStringLiteral("mrow"), xml);
}

class Parser
{
public:
    explicit Parser(const QVector<Token> &tokens)
        : m_tokens(tokens)
    {
    }

    QString document()
    {
        QVector<Item> items;
        // With an empty closing symbol expression() does not stop early, so stray closing symbols
        // end up in the formula too.
        while (!atEnd())
            items += expression(QString());
        if (items.isEmpty())
            return QString();
        return QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">") + rowOf(items)
               + QStringLiteral("</math>");
    }

private:
    bool atEnd() const { return m_position >= m_tokens.size(); }
    const Token &peek() const
    {
        // Past the end a token of kind End is returned, so isSymbol() can be asked without
        // checking the position first.
        static const Token end;
        return atEnd() ? end : m_tokens.at(m_position);
    }
    bool isSymbol(const QString &symbol) const
    {
        return peek().kind == TokenKind::Symbol && peek().text == symbol;
    }

    // Items up to the closing symbol (not taken) or the end; a stray closing symbol of another
    // kind is kept as an operator.
    QVector<Item> expression(const QString &closing)
    {
        QVector<Item> items;
        while (!atEnd()) {
            if (!closing.isEmpty() && isSymbol(closing))
                break;
            if (closing.isEmpty()
                && (isSymbol(QStringLiteral(")")) || isSymbol(QStringLiteral("}")))) {
                items.append({element(QStringLiteral("mo"), peek().text), QString()});
                ++m_position;
                continue;
            }
            if (isSymbol(QStringLiteral("/"))) {
                ++m_position;
                // Only the item just before the slash becomes the numerator: "1+a/b" puts a alone
                // over b. In "a/b/c" that item is the fraction a/b, so division groups from the
                // left. A leading slash gets an empty numerator, because mfrac needs two
                // arguments.
                const QString numerator = items.isEmpty()
                                                  ? element(QStringLiteral("mrow"), QString())
                                                  : partOf(items.takeLast());
                const QString denominator = operand(true);
                items.append(
                        {element(QStringLiteral("mfrac"), numerator + denominator), QString()});
                continue;
            }
            items.append(scripted());
        }
        return items;
    }

    static QString partOf(const Item &item) { return item.inner.isEmpty() ? item.xml : item.inner; }

    // A primary with its powers and indices.
    Item scripted()
    {
        Item base = primary();
        QString sub, sup;
        while (isSymbol(QStringLiteral("^")) || isSymbol(QStringLiteral("_"))) {
            const bool isSup = peek().text == QLatin1String("^");
            ++m_position;
            (isSup ? sup : sub) = operand();
        }
        if (sub.isEmpty() && sup.isEmpty())
            return base;
        if (sub.isEmpty())
            return {element(QStringLiteral("msup"), base.xml + sup), QString()};
        if (sup.isEmpty())
            return {element(QStringLiteral("msub"), base.xml + sub), QString()};
        // MathML wants the index before the power, so "x_1^2" and "x^2_1" give the same element.
        // The base keeps its parentheses, as in "(a+b)^2", since base.xml is used and not
        // partOf().
        return {element(QStringLiteral("msubsup"), base.xml + sub + sup), QString()};
    }

    // The part of a script, fraction or root: one primary, a signed primary, or a group whose
    // parentheses or braces only group. A fraction's denominator takes its own powers along
    // ("1/x^2"); a script does not, so "x_1^2" has both scripts on x.
    QString operand(bool withScripts = false)
    {
        // A script or fraction still being typed, such as "x^", gets an empty row, so that its
        // element keeps the right number of arguments.
        if (atEnd())
            return element(QStringLiteral("mrow"), QString());
        // The sign and its operand form one row, so "x^-2" raises both; the recursion also takes
        // several signs in a row.
        if (isSymbol(QStringLiteral("-")) || isSymbol(QStringLiteral("+"))) {
            const QString sign = element(QStringLiteral("mo"), operatorText(peek().text));
            ++m_position;
            return element(QStringLiteral("mrow"), sign + operand(withScripts));
        }
        return partOf(withScripts ? scripted() : primary());
    }

    Item primary()
    {
        // The token is taken before its kind is known, so the operand() and expression() calls
        // below start right after it.
        const Token token = peek();
        ++m_position;
        switch (token.kind) {
        case TokenKind::Number:
            return {element(QStringLiteral("mn"), token.text), QString()};
        case TokenKind::Identifier:
            return {element(QStringLiteral("mi"), token.text.toHtmlEscaped()), QString()};
        case TokenKind::Function:
            if (token.text == QLatin1String("sqrt"))
                return {element(QStringLiteral("msqrt"), operand()), QString()};
            return {element(QStringLiteral("mi"), token.text), QString()};
        case TokenKind::End:
            return {element(QStringLiteral("mrow"), QString()), QString()};
        case TokenKind::Symbol:
            break;
        }
        if (token.text == kRootSign)
            return {element(QStringLiteral("msqrt"), operand()), QString()};
        if (token.text == QLatin1String("(") || token.text == QLatin1String("[")
            || token.text == QLatin1String("{")) {
            const QString closing = token.text == QLatin1String("(")   ? QStringLiteral(")")
                                    : token.text == QLatin1String("[") ? QStringLiteral("]")
                                                                       : QStringLiteral("}");
            // A nested group calls expression() with its own closing symbol, so in "((a)b)" the
            // inner call stops at the first ")" and the outer one at the second.
            const QString inner = rowOf(expression(closing));
            const bool closed = isSymbol(closing);
            if (closed)
                ++m_position;
            const QString innerRow
                    = inner.isEmpty() ? element(QStringLiteral("mrow"), QString()) : inner;
            // Braces only group; parentheses and brackets are shown.
            if (token.text == QLatin1String("{"))
                return {innerRow, innerRow};
            QString fenced = element(QStringLiteral("mo"), token.text) + inner;
            if (closed)
                fenced += element(QStringLiteral("mo"), closing);
            // In "(a+b)/2" the fraction takes innerRow, without parentheses; in "(a+b)c" the row
            // shows the fenced form. An unclosed group offers no inner form, so "1/(a+b" keeps its
            // parenthesis visible.
            return {element(QStringLiteral("mrow"), fenced), closed ? innerRow : QString()};
        }
        return {element(QStringLiteral("mo"), operatorText(token.text)), QString()};
    }

    // A reference, so the token list must outlive the parser.
    const QVector<Token> &m_tokens;
    int m_position = 0;
};
} // namespace

// Walks the characters once and places each against base, the box of the last base-line character.
// With base from y = 100 to 140, a character whose bottom is at 120 or higher up starts a power,
// and one whose top is at 124 or lower starts an index. A power goes on while centres lie above
// 114, an index while they lie below 130.
QString FormulaTextConverter::textFromSymbols(const QList<TesseractReader::Symbol> &symbols)
{
    // Operators sit on the middle line with boxes of their own shape: they never start a
    // script nor serve as the base line.
    static const QString operators = QStringLiteral("+-=*/<>()[]{},.\u2212\u00d7\u22c5\u00f7");
    enum Level { Baseline, Raised, Lowered };

    QString text;
    QString script;
    Level level = Baseline;
    QRectF base;
    const auto closeScript = [&] {
        if (level == Baseline)
            return;
        // Parentheses keep a longer script together: "n" and "1" around a "+" become "^(n+1)",
        // while a lone "2" becomes "^2".
        text += QLatin1Char(level == Raised ? '^' : '_');
        text += script.size() > 1 ? QLatin1Char('(') + script + QLatin1Char(')') : script;
        script.clear();
        level = Baseline;
    };

    for (const TesseractReader::Symbol &symbol : symbols) {
        const QRectF box = symbol.box;
        const bool isOperator = symbol.text.size() == 1 && operators.contains(symbol.text.at(0));
        // Until the first character that is no operator there is nothing to measure against, so
        // leading signs are copied as they are.
        if (base.isNull()) {
            text += symbol.text;
            if (!isOperator)
                base = box;
            continue;
        }
        const double middle = base.top() + base.height() * 0.5;
        // A script goes on while its characters stay clearly off the middle line, where the
        // operators between base-line characters sit.
        if (level == Raised && box.center().y() < base.top() + base.height() * 0.35) {
            // Operators may continue a script although they cannot start one, as the plus in a
            // raised "n+1" does.
            script += symbol.text;
            continue;
        }
        if (level == Lowered && box.center().y() > base.top() + base.height() * 0.75) {
            script += symbol.text;
            continue;
        }
        // The open script is closed before the character is placed anew. The base stays the same
        // meanwhile, so a power followed by an index gives "x^2_1", with both measured against x.
        closeScript();
        if (!isOperator && box.bottom() <= middle) {
            level = Raised;
            script = symbol.text;
        } else if (!isOperator && box.top() >= base.top() + base.height() * 0.6) {
            level = Lowered;
            script = symbol.text;
        } else {
            text += symbol.text;
            if (!isOperator)
                base = box;
        }
    }
    closeScript();
    return text;
}

QString FormulaTextConverter::toMathMl(const QString &text)
{
    const QVector<Token> tokens = tokenize(text);
    Parser parser(tokens);
    return parser.document();
}
