/*
 * Paints each block of a document from an ordered list of pattern and format pairs that the
 * constructor builds once. highlightBlock() runs the whole list over a block, and since a later
 * rule paints over an earlier one, the order of the appends decides which colour wins. Comments
 * that run over several blocks are followed through the state number stored with each block
 * instead. detachFromDocument() clears those numbers before it releases the document.
 */
#include "texteditsyntaxhighlighter.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// A block whose text ends inside an unclosed /* comment.
constexpr int kInsideComment = 1;
// A block that never had a state reads as -1, which also counts as outside, because the code tests
// for kInsideComment alone.
constexpr int kOutsideComment = 0;
constexpr int kBold = 75;

const QStringList kKeywords
        = {QStringLiteral("char"),     QStringLiteral("class"),     QStringLiteral("const"),
           QStringLiteral("double"),   QStringLiteral("enum"),      QStringLiteral("explicit"),
           QStringLiteral("friend"),   QStringLiteral("inline"),    QStringLiteral("int"),
           QStringLiteral("long"),     QStringLiteral("namespace"), QStringLiteral("operator"),
           QStringLiteral("private"),  QStringLiteral("protected"), QStringLiteral("public"),
           QStringLiteral("short"),    QStringLiteral("signals"),   QStringLiteral("signed"),
           QStringLiteral("slots"),    QStringLiteral("static"),    QStringLiteral("struct"),
           QStringLiteral("template"), QStringLiteral("typedef"),   QStringLiteral("typename"),
           QStringLiteral("union"),    QStringLiteral("unsigned"),  QStringLiteral("virtual"),
           QStringLiteral("void"),     QStringLiteral("volatile")};

const QStringList kHtmlWords
        = {QStringLiteral("html"),  QStringLiteral("DOCTYPE"), QStringLiteral("meta"),
           QStringLiteral("name"),  QStringLiteral("link"),    QStringLiteral("title"),
           QStringLiteral("tr"),    QStringLiteral("br"),      QStringLiteral("body"),
           QStringLiteral("lang"),  QStringLiteral("table"),   QStringLiteral("p"),
           QStringLiteral("span"),  QStringLiteral("img"),     QStringLiteral("href"),
           QStringLiteral("media"), QStringLiteral("style"),   QStringLiteral("a"),
           QStringLiteral("td"),    QStringLiteral("head"),    QStringLiteral("script"),
           QStringLiteral("div"),   QStringLiteral("border"),  QStringLiteral("cellpadding"),
           QStringLiteral("width"), QStringLiteral("type"),    QStringLiteral("src")};

// The \b on both sides keeps "int" from matching inside "print". The word goes in unescaped, so a
// character with a meaning in regular expressions would act as one.
QRegExp wordPattern(const QString &word)
{
    return QRegExp(QStringLiteral("\\b") + word + QStringLiteral("\\b"));
}
} // namespace

TextEditSyntaxHighlighter::TextEditSyntaxHighlighter(QTextDocument *parent)
    : QSyntaxHighlighter(parent)
    , m_commentStart(QStringLiteral("/\\*"))
    , m_commentEnd(QStringLiteral("\\*/"))
{
    m_keywordFormat.setForeground(QBrush(Qt::darkBlue));
    m_keywordFormat.setFontWeight(kBold);
    for (const QString &word : kKeywords)
        m_rules.append({wordPattern(word), m_keywordFormat});

    // HTML words share the keyword look in another colour; the rules above keep theirs.
    QTextCharFormat htmlFormat = m_keywordFormat;
    htmlFormat.setForeground(QBrush(Qt::darkMagenta));
    for (const QString &word : kHtmlWords)
        m_rules.append({wordPattern(word), htmlFormat});

    m_classFormat.setFontWeight(kBold);
    m_classFormat.setForeground(QBrush(Qt::darkMagenta));
    m_rules.append({QRegExp(QStringLiteral("\\bQ[A-Za-z]+\\b")), m_classFormat});

    m_singleLineCommentFormat.setForeground(QBrush(Qt::red));
    m_rules.append({QRegExp(QStringLiteral("//[^\n]*")), m_singleLineCommentFormat});

    m_multiLineCommentFormat.setForeground(QBrush(Qt::red));

    m_quotationFormat.setForeground(QBrush(Qt::darkGreen));
    // Placed after the // rule, so a quoted "a//b" ends up green as a whole.
    m_rules.append({QRegExp(QStringLiteral("\".*\"")), m_quotationFormat});

    m_functionFormat.setFontItalic(true);
    m_functionFormat.setForeground(QBrush(Qt::blue));
    // The bracket is looked ahead at but not matched: in "run(1)" just the three letters of "run"
    // are painted.
    m_rules.append({QRegExp(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat});
}

void TextEditSyntaxHighlighter::detachFromDocument()
{
    // document() is null after setDocument(nullptr), so the states have to be reset first.
    if (QTextDocument *current = document()) {
        for (QTextBlock block = current->begin(); block.isValid(); block = block.next())
            block.setUserState(-1);
    }
    setDocument(nullptr);
}

void TextEditSyntaxHighlighter::highlightBlock(const QString &text)
{
    for (const HighlightingRule &rule : qAsConst(m_rules)) {
        QRegExp expression(rule.pattern);
        int index = expression.indexIn(text);
        while (index >= 0) {
            const int length = expression.matchedLength();
            setFormat(index, length, rule.format);
            // An empty match would find itself again for ever.
            index = expression.indexIn(text, index + qMax(length, 1));
        }
    }

    // Comments that span blocks are laid over whatever the rules gave.
    setCurrentBlockState(kOutsideComment);
    QRegExp start(m_commentStart);
    QRegExp end(m_commentEnd);
    int startIndex = previousBlockState() == kInsideComment ? 0 : start.indexIn(text);
    while (startIndex >= 0) {
        const int endIndex = end.indexIn(text, startIndex);
        int commentLength;
        if (endIndex < 0) {
            // A changed state makes Qt highlight the next block too, which carries an opened or
            // closed comment down the document. An empty block inside a comment passes the state
            // on with a length of 0.
            setCurrentBlockState(kInsideComment);
            commentLength = text.length() - startIndex;
        } else {
            commentLength = endIndex - startIndex + end.matchedLength();
        }
        setFormat(startIndex, commentLength, m_multiLineCommentFormat);
        startIndex = start.indexIn(text, startIndex + commentLength);
    }
}

#include "moc_texteditsyntaxhighlighter.cpp"
