#include "texteditui.h"

#include "model/btext.h"
#include "model/foreignhtml.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
const QString kRichTextFormat = QStringLiteral("application/x-qrichtext");
const QString kRichTextMarker = QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />");

bool holdsRichText(const QMimeData *data)
{
    return data && (data->hasFormat(kRichTextFormat) || data->hasHtml());
}
} // namespace

// The clipboard and the HTML source view.

void TextEditUi::textOperation()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_textItem || !m_document)
        return;
    QObject *from = sender();
    QTextCursor cursor = m_textItem->textCursor();
    QClipboard *clipboard = QApplication::clipboard();
    if (from == m_paste) {
        pasteMimeData(clipboard->mimeData(QClipboard::Clipboard));
    } else if (from == m_cut || from == m_copy) {
        if (cursor.hasSelection()) {
            auto *data = new QMimeData();
            data->setHtml(cursor.selection().toHtml());
            clipboard->setMimeData(data, QClipboard::Clipboard);
            if (from == m_cut) {
                cursor.removeSelectedText();
                m_textItem->setTextCursor(cursor);
            }
        }
    } else if (from == m_html) {
        if (m_html->isChecked()) {
            qDebug() << "Set plain text";
            m_htmlSource = m_document->toHtml();
            m_document->setPlainText(m_htmlSource);
        } else {
            qDebug() << "Set html text";
            m_document->setHtml(m_htmlSource);
            m_htmlSource.clear();
        }
        m_textItem->update();
    }
    focusBoardView();
    publishTextChange();
}

bool TextEditUi::pasteMimeData(const QMimeData *data)
{
    if (!m_textItem || !m_document)
        return false;
    return insertFragmentFrom(data, m_textItem->textCursor());
}

bool TextEditUi::insertFragmentFrom(const QMimeData *data, QTextCursor cursor)
{
    if (!data)
        return false;
    QTextDocumentFragment fragment;
    QString html;
    bool rich = false;
    if (data->hasFormat(kRichTextFormat)) {
        const QByteArray bytes = data->data(kRichTextFormat);
        // Counted before decoding: a huge paste is refused without building its text.
        if (bytes.size() <= ForeignHtml::kMaxLength)
            html = kRichTextMarker + QString::fromUtf8(bytes);
        else
            html = QString(ForeignHtml::kMaxLength + 1, QLatin1Char(' '));
        rich = true;
    } else if (data->hasHtml()) {
        html = data->html();
        rich = true;
    }
    if (rich) {
        if (!ForeignHtml::isAcceptableSize(html)) {
            qDebug() << "Pasted text refused, too large:" << html.size();
            emit userMessage(tr("The pasted text is too large to be inserted."));
            return false;
        }
        // Pictures and style sheets from files or addresses are dropped; the layout would
        // otherwise read whatever the pasted text names.
        fragment = QTextDocumentFragment::fromHtml(ForeignHtml::withoutOutsideResources(html),
                                                   m_document);
    } else if (!data->text().isNull()) {
        fragment = QTextDocumentFragment::fromPlainText(data->text());
    }
    if (fragment.isEmpty())
        return false;
    cursor.insertFragment(fragment);
    m_textItem->setTextCursor(cursor);
    return true;
}

bool TextEditUi::dropOnText(QGraphicsSceneDragDropEvent *event)
{
    // A drag from within the program carries text it made itself and moves as usual.
    if (!m_textItem || !m_document || event->source() || !holdsRichText(event->mimeData()))
        return false;
    QTextCursor cursor = m_textItem->textCursor();
    const int position = m_document->documentLayout()->hitTest(event->pos(), Qt::FuzzyHit);
    if (position >= 0)
        cursor.setPosition(position);
    m_textItem->recordTextVersion();
    if (insertFragmentFrom(event->mimeData(), cursor))
        publishTextChange();
    event->acceptProposedAction();
    return true;
}
