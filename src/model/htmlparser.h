#ifndef HTMLPARSER_H
#define HTMLPARSER_H

#include <QObject>
#include <QString>

// Rewrites the point font sizes of rich-text HTML for another screen resolution by plain
// text splitting; everything but the rewritten sizes passes through unchanged.
class HtmlParser : public QObject
{
    Q_OBJECT
public:
    explicit HtmlParser(QObject *parent = nullptr);

    // Every "font-size:" given in points, multiplied by dpi / the current screen DPI.
    QString scaleFontSizes(const QString &html, double dpi) const;
    // Within one tag: each double-quoted part that names "font-size" and no "px".
    QString scaleQuotedParts(const QString &piece, double dpi) const;
    // Within one quoted part: each ";"-separated declaration that names "font-size".
    static QString scaleDeclarations(const QString &text, double factor);
};

#endif // HTMLPARSER_H
