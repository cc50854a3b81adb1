#include "applytextstyles.h"

#include "model/btext.h"

#include <QDebug>

namespace {
const char *const kHtmlSource = "html-src";
const char *const kStyledHtml = "styled-html-src";
const QString kListMark = QStringLiteral("#UL");
const QString kItemSeparator = QStringLiteral("</br>");

// Where the text of a list run ends: at the next tag that is no item separator.
int listTextEnd(const QString &html, int from)
{
    int position = html.indexOf(QLatin1Char('<'), from);
    while (position >= 0 && html.midRef(position, kItemSeparator.size()) == kItemSeparator)
        position = html.indexOf(QLatin1Char('<'), position + kItemSeparator.size());
    return position >= 0 ? position : html.size();
}
} // namespace

ApplyTextStyles::ApplyTextStyles(const QMap<QString, QString> *styles)
    : m_styles(styles)
{
}

ApplyTextStyles::~ApplyTextStyles() = default;

void ApplyTextStyles::apply(BObject *object)
{
    auto *text = dynamic_cast<BText *>(object);
    if (!text || !m_styles)
        return;
    const QVariant source = text->property(kHtmlSource);
    // Texts that came from elsewhere (a foreignObject, a record) keep their HTML.
    if (!source.isValid())
        return;
    const QString html = resolve(source.toString(), *m_styles, text->objectId());
    text->setHtml(html);
    text->setProperty(kStyledHtml, html);
}

QString ApplyTextStyles::resolve(const QString &source, const QMap<QString, QString> &styles,
                                 const QString &objectId)
{
    QString html = source;
    int position = html.indexOf(QLatin1Char('#'));
    while (position >= 0) {
        const int end = html.indexOf(QLatin1Char('>'), position);
        if (end < 0)
            break;
        const QString name = html.mid(position + 1, end - position - 1);
        const QString placeholder = QLatin1Char('#') + name + QLatin1Char('>');
        if (!styles.contains(name)) {
            qWarning("BText object (id=%s) contains style named #%s but given styles map does "
                     "not have such style",
                     qPrintable(objectId), qPrintable(name));
            position = html.indexOf(QLatin1Char('#'), end + 1);
            continue;
        }
        QString css = styles.value(name).trimmed();
        if (css.startsWith(kListMark)) {
            css = css.mid(kListMark.size());
            // Only this run's own text becomes the list, not the same words elsewhere.
            const int start = position + placeholder.size();
            const int stop = listTextEnd(html, start);
            const QString listText = html.mid(start, stop - start);
            if (!listText.isEmpty()) {
                QString list = QStringLiteral("<ul>");
                const QStringList items = listText.split(kItemSeparator);
                for (const QString &item : items)
                    list += QStringLiteral("<li>") + item + QStringLiteral("</li>");
                list += QStringLiteral("</ul>");
                html.replace(start, listText.size(), list);
            }
        }
        html.replace(placeholder, QLatin1Char('"') + css + QStringLiteral("\">"));
        position = html.indexOf(QLatin1Char('#'), position + css.size() + 1);
    }
    return html;
}
