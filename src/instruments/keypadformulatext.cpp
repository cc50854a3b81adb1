/*
 * Rewrites a typed formula in three stages. tokenize cuts the line into tokens and refuses unknown
 * words and characters; pieces groups each closed bracket pair, with its function, into one
 * operand; convert folds carets into pow() and joins the texts. pieces and convert call each other
 * for the inside of brackets, so powers and roots nested there are rewritten first. Failure at any
 * depth makes the whole result a null string.
 */
#include "keypadformulatext.h"

#include <QStringList>
#include <QVector>

#include <memory>

namespace {
// The functions the keypad's keys write; the plot knows exactly these.
const QStringList kFunctions
        = {QStringLiteral("sin"),    QStringLiteral("cos"),    QStringLiteral("tan"),
           QStringLiteral("cot"),    QStringLiteral("sec"),    QStringLiteral("csc"),
           QStringLiteral("arcsin"), QStringLiteral("arccos"), QStringLiteral("arctan"),
           QStringLiteral("arccot"), QStringLiteral("ln"),     QStringLiteral("log"),
           QStringLiteral("pow")};
// Kept out of kFunctions because it is not written through: "sqrt(x+1)" becomes "pow(x+1,0.5)".
const QString kRoot = QStringLiteral("sqrt");

enum class Kind { Value, Sign, Operator, Comma, Open, Close, Function };

struct Token
{
    Kind kind;
    QString text;
};

// Splits the line into tokens; false on a character or a word the keypad does not have.
bool tokenize(const QString &line, QVector<Token> *tokens)
{
    int i = 0;
    const int n = line.size();
    while (i < n) {
        const QChar c = line.at(i);
        // Spaces only separate tokens and are not kept, so "x ^ 2" reads like "x^2".
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit() || c == QLatin1Char('.')) {
            int end = i;
            int points = 0;
            while (end < n && (line.at(end).isDigit() || line.at(end) == QLatin1Char('.'))) {
                points += line.at(end) == QLatin1Char('.') ? 1 : 0;
                ++end;
            }
            const QString number = line.mid(i, end - i);
            // ".5" and "2." pass as numbers, while "1.2.3" and a lone point are refused.
            if (points > 1 || number == QLatin1String("."))
                return false;
            tokens->append({Kind::Value, number});
            i = end;
        } else if (c.isLetter()) {
            // A run of letters is one word, so "sinx" is refused rather than split. A letter
            // outside ASCII ends the run at once; when it comes first the word is empty, matches
            // nothing and is refused, so the loop cannot stall on it.
            int end = i;
            while (end < n && line.at(end).isLetter() && line.at(end).unicode() < 128)
                ++end;
            const QString word = line.mid(i, end - i);
            if (word == QLatin1String("x") || word == QLatin1String("pi"))
                tokens->append({Kind::Value, word});
            else if (kFunctions.contains(word) || word == kRoot)
                tokens->append({Kind::Function, word});
            else
                return false;
            i = end;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            tokens->append({Kind::Sign, QString(c)});
            ++i;
        } else if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('^')) {
            tokens->append({Kind::Operator, QString(c)});
            ++i;
        } else if (c == QLatin1Char(',')) {
            tokens->append({Kind::Comma, QString(c)});
            ++i;
        } else if (c == QLatin1Char('(')) {
            tokens->append({Kind::Open, QString(c)});
            ++i;
        } else if (c == QLatin1Char(')')) {
            tokens->append({Kind::Close, QString(c)});
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// A piece of the line: plain text, or an operand that a power can take (a value or a closed
// bracket group, with the function in front of it).
struct Piece
{
    QString text;
    bool operand = false;
    bool caret = false;
    bool sign = false;
};

// Declared ahead because pieces needs it for the inside of a bracket pair.
bool convert(const QVector<Token> &tokens, int from, int to, QString *out);

// Reads the pieces of tokens [from, to); a bracket left open stays as written.
bool pieces(const QVector<Token> &tokens, int from, int to, QVector<Piece> *result)
{
    int i = from;
    while (i < to) {
        const Token &token = tokens.at(i);
        if (token.kind == Kind::Function || token.kind == Kind::Open) {
            const bool function = token.kind == Kind::Function;
            const int open = function ? i + 1 : i;
            if (open >= to || tokens.at(open).kind != Kind::Open) {
                // A function name needs its bracket.
                return false;
            }
            // Finds the partner of the bracket at open by counting depth: in "(x+(2))" the first
            // closing bracket only brings it from 2 to 1, and the second gives 0.
            int depth = 0;
            int close = -1;
            for (int j = open; j < to; ++j) {
                if (tokens.at(j).kind == Kind::Open)
                    ++depth;
                else if (tokens.at(j).kind == Kind::Close && --depth == 0) {
                    close = j;
                    break;
                }
            }
            if (close < 0) {
                // An open bracket whose end the teacher types on the keypad.
                if (function && token.text == kRoot)
                    return false;
                // Not an operand, since no power can apply to half a group. Reading goes on just
                // after the bracket, so the rest of the line is still converted: "sin(x^2" gives
                // "sin(pow(x,2)".
                result->append({token.text + (function ? QStringLiteral("(") : QString()), false,
                                false, false});
                i = open + 1;
                continue;
            }
            QString inner;
            if (!convert(tokens, open + 1, close, &inner))
                return false;
            QString text;
            if (function && token.text == kRoot)
                text = QStringLiteral("pow(") + inner + QStringLiteral(",0.5)");
            else
                text = (function ? token.text : QString()) + QLatin1Char('(') + inner
                       + QLatin1Char(')');
            result->append({text, true, false, false});
            i = close + 1;
        } else {
            // Operators, commas and closing brackets without a partner pass through as plain text.
            // Their order is not checked, so "x+" stays "x+".
            Piece piece;
            piece.text = token.text;
            piece.operand = token.kind == Kind::Value;
            piece.caret = token.text == QLatin1String("^");
            piece.sign = token.kind == Kind::Sign;
            result->append(piece);
            ++i;
        }
    }
    return true;
}

// Folds from the right: in "2^x^3" the last caret gives "pow(x,3)", which then serves as the
// exponent for "pow(2,pow(x,3))".
bool convert(const QVector<Token> &tokens, int from, int to, QString *out)
{
    QVector<Piece> list;
    if (!pieces(tokens, from, to, &list))
        return false;
    // Powers bind to the right: the last caret is taken first.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (!list.at(i).caret)
            continue;
        // The base is just the one piece before the caret: "-x^2" becomes "-pow(x,2)" and
        // "sin(x)^2" becomes "pow(sin(x),2)".
        if (i == 0 || !list.at(i - 1).operand)
            return false;
        int last = i + 1;
        QString exponent;
        // One sign may lead the exponent, so "x^-2" gives "pow(x,-2)".
        if (last < list.size() && list.at(last).sign) {
            exponent = list.at(last).text;
            ++last;
        }
        if (last >= list.size() || !list.at(last).operand)
            return false;
        exponent += list.at(last).text;
        const Piece power{QStringLiteral("pow(") + list.at(i - 1).text + QLatin1Char(',') + exponent
                                  + QLatin1Char(')'),
                          true, false, false};
        // Removes base, caret, optional sign and exponent, which are the pieces i - 1 to last: for
        // "x^-2", i is 1 and last is 3, so 4 pieces go. The power takes their place as an operand
        // for a caret further left.
        list.remove(i - 1, last - i + 2);
        list.insert(i - 1, power);
        i = i - 1;
    }
    for (const Piece &piece : qAsConst(list))
        out->append(piece.text);
    return true;
}
} // namespace

QString KeypadFormulaText::fromLine(const QString &line)
{
    QVector<Token> tokens;
    if (!tokenize(line, &tokens) || tokens.isEmpty())
        return QString();
    QString text;
    if (!convert(tokens, 0, tokens.size(), &text))
        return QString();
    return text;
}
