/*
 * Multiplies point font sizes in HTML by splitting the text at ever finer separators: tags at "<",
 * attribute values at double quotes, declarations at semicolons. Each level rewrites only pieces
 * that mention a font size and joins the rest back untouched. Nothing in the result marks it as
 * scaled, so a second pass scales it again.
 */
#include "htmlparser.h"

#include "core/settings.h"

#include <QStringList>

namespace {
const QString kFontSize = QStringLiteral("font-size");
const QString kFontSizeDeclaration = QStringLiteral("font-size:");
const QString kPoints = QStringLiteral("pt");
const QString kPixels = QStringLiteral("px");
} // namespace

HtmlParser::HtmlParser(QObject *parent)
    : QObject(parent)
{
}

QString HtmlParser::scaleFontSizes(const QString &html, double dpi) const
{
    if (!html.contains(kFontSizeDeclaration))
        return html;
    const QStringList parts = html.split(QLatin1Char('<'));
    QString result;
    result.reserve(html.size());
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        result += part.contains(kFontSizeDeclaration) ? scaleQuotedParts(part, dpi) : part;
        if (i + 1 < parts.size())
            result += QLatin1Char('<');
    }
    return result;
}

QString HtmlParser::scaleQuotedParts(const QString &piece, double dpi) const
{
    // With dpi 144 and a current screen of 96 the factor is 1.5, so 12pt becomes 18pt.
    const double factor = dpi / Settings::instance()->currentScreenDpi();
    const QStringList parts = piece.split(QLatin1Char('"'));
    QString result;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // One "px" anywhere in the quoted part leaves all of it as it is, point sizes included.
        const bool scaled = part.contains(kFontSize) && !part.contains(kPixels);
        result += scaled ? scaleDeclarations(part, factor) : part;
        if (i + 1 < parts.size())
            result += QLatin1Char('"');
    }
    return result;
}

QString HtmlParser::scaleDeclarations(const QString &text, double factor)
{
    const QStringList declarations = text.split(QLatin1Char(';'));
    QString result;
    for (int i = 0; i < declarations.size(); ++i) {
        QString declaration = declarations.at(i);
        if (declaration.contains(kFontSize)) {
            declaration.remove(kFontSizeDeclaration);
            declaration.remove(kPoints);
            // A size that does not read is 0, as the number conversion gives it.
            const double size = declaration.trimmed().toDouble();
            // The declaration is rebuilt from the number alone, so spaces around it are dropped.
            // Six significant digits are kept: 10pt times 4/3 becomes 13.3333pt.
            declaration = kFontSizeDeclaration + QString::number(size * factor, 'g', 6) + kPoints;
        }
        result += declaration;
        if (i + 1 < declarations.size())
            result += QLatin1Char(';');
    }
    return result;
}

#include "moc_htmlparser.cpp"
