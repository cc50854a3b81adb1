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
    // One pass that copies the source into a new text: replacing each placeholder in place
    // went over the whole text once per run.
    QString html;
    html.reserve(source.size());
    int copied = 0;
    int missing = 0;
    int position = source.indexOf(QLatin1Char('#'));
    while (position >= 0) {
        const int end = source.indexOf(QLatin1Char('>'), position);
        if (end < 0)
            break;
        const QString name = source.mid(position + 1, end - position - 1);
        const auto style = styles.constFind(name);
        if (style == styles.constEnd()) {
            if (missing++ == 0)
                qWarning("BText object (id=%s) contains style named #%s but given styles map does "
                         "not have such style",
                         qPrintable(objectId), qPrintable(name));
            position = source.indexOf(QLatin1Char('#'), end + 1);
            continue;
        }
        html += source.midRef(copied, position - copied);
        QString css = style.value().trimmed();
        copied = end + 1;
        if (css.startsWith(kListMark)) {
            css = css.mid(kListMark.size());
            html += QLatin1Char('"') + css + QStringLiteral("\">");
            // Only this run's own text becomes the list, not the same words elsewhere.
            const int stop = listTextEnd(source, copied);
            const QString listText = source.mid(copied, stop - copied);
            if (!listText.isEmpty()) {
                html += QStringLiteral("<ul>");
                const QStringList items = listText.split(kItemSeparator);
                for (const QString &item : items)
                    html += QStringLiteral("<li>") + item + QStringLiteral("</li>");
                html += QStringLiteral("</ul>");
                copied = stop;
            }
        } else {
            html += QLatin1Char('"') + css + QStringLiteral("\">");
        }
        position = source.indexOf(QLatin1Char('#'), copied);
    }
    html += source.midRef(copied);
    if (missing > 1)
        qWarning("BText object (id=%s) names %d styles that the styles map does not have",
                 qPrintable(objectId), missing);
    return html;
}
