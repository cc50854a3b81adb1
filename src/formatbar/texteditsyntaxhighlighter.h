#ifndef TEXTEDITSYNTAXHIGHLIGHTER_H
#define TEXTEDITSYNTAXHIGHLIGHTER_H

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

// Colours C-like code and HTML in a text document by regular-expression rules: keywords, HTML
// words, Qt class names, comments, quoted strings and function names. The colours are display
// formats only; the document's own formats and its HTML stay as they are.
class TextEditSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit TextEditSyntaxHighlighter(QTextDocument *parent = nullptr);

    // Lets go of the document and takes back the block states it left there, which the
    // document would otherwise write into its HTML.
    void detachFromDocument();

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule
    {
        QRegExp pattern;
        QTextCharFormat format;
    };

    QVector<HighlightingRule> m_rules;
    QRegExp m_commentStart;
    QRegExp m_commentEnd;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_classFormat;
    QTextCharFormat m_singleLineCommentFormat;
    QTextCharFormat m_multiLineCommentFormat;
    QTextCharFormat m_quotationFormat;
    QTextCharFormat m_functionFormat;
};

#endif // TEXTEDITSYNTAXHIGHLIGHTER_H
