/*
 * Turns tool tip events over the text into a textCoords signal carrying the word's stored tip, and
 * sends an empty one when the pointer leaves.
 */
#include "textbrowser.h"

#include <QHelpEvent>
#include <QTextCursor>

TextBrowser::TextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
}

bool TextBrowser::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (m_emitCoords) {
            auto *help = static_cast<QHelpEvent *>(event);
            // cursorForPosition counts from the viewport's corner, not the widget's.
            const QPoint inViewport = viewport()->mapFromGlobal(help->globalPos());
            const QString coords = cursorForPosition(inViewport).charFormat().toolTip();
            if (!coords.isEmpty())
                emit textCoords(coords);
        }
        if (!m_showToolTips) {
            // Ends here, so the base class does not show the tip.
            event->accept();
            return true;
        }
    }
    return QTextBrowser::event(event);
}

void TextBrowser::leaveEvent(QEvent *event)
{
    if (m_emitCoords)
        emit textCoords(QString());
    QTextBrowser::leaveEvent(event);
}

#include "moc_textbrowser.cpp"
