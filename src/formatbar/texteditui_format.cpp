#include "texteditui.h"

#include "model/btext.h"

#include <QColorDialog>
#include <QDebug>
#include <QPointer>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

// Character formats, alignment and lists of the bound text.

bool TextEditUi::formatAtCursor(QTextCharFormat *format) const
{
    if (!m_textItem)
        return false;
    *format = m_textItem->textCursor().charFormat();
    return true;
}

void TextEditUi::applyCharFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = m_textItem->textCursor();
    const int position = cursor.position();
    // Without a selection the word under the cursor takes the format.
    const bool wordSelected = !cursor.hasSelection();
    if (wordSelected)
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    if (wordSelected)
        cursor.setPosition(position);
    m_textItem->setTextCursor(cursor);
}

void TextEditUi::finishCharAction(const QTextCharFormat &format)
{
    applyCharFormat(format);
    focusBoardView();
    publishTextChange();
}

void TextEditUi::boldText()
{
    qDebug() << Q_FUNC_INFO;
    QTextCharFormat format;
    if (!formatAtCursor(&format))
        return;
    format.setFontWeight(m_bold->isChecked() ? QFont::Bold : QFont::Normal);
    finishCharAction(format);
}

void TextEditUi::italicText()
{
    QTextCharFormat format;
    if (!formatAtCursor(&format))
        return;
    format.setFontItalic(m_italic->isChecked());
    finishCharAction(format);
}

void TextEditUi::underlineText()
{
    QTextCharFormat format;
    if (!formatAtCursor(&format))
        return;
    format.setFontUnderline(m_underline->isChecked());
    finishCharAction(format);
}

void TextEditUi::setFont(QFont font)
{
    QTextCharFormat format;
    if (!formatAtCursor(&format))
        return;
    format.setFontFamily(font.family());
    finishCharAction(format);
}

void TextEditUi::setFontSize(QString sTextSize)
{
    QTextCharFormat format;
    if (!formatAtCursor(&format))
        return;
    bool isNumber = false;
    const double size = sTextSize.toDouble(&isNumber);
    if (!isNumber || size < 1)
        return;
    format.setFontPointSize(size);
    finishCharAction(format);
}

void TextEditUi::setTextColorFormat()
{
    qDebug() << Q_FUNC_INFO << m_color;
    if (!m_textItem)
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(m_color, Qt::SolidPattern));
    finishCharAction(format);
}

void TextEditUi::setTextColor()
{
    qDebug() << Q_FUNC_INFO;
    const ColorChooser &chooser = colorChooserSlot();
    const QColor chosen = chooser ? chooser(m_color, this)
                                  : QColorDialog::getColor(m_color, this, QString(),
                                                           QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid()) {
        qDebug() << "Invalid color";
        return;
    }
    m_color = chosen;
    setTextColorFormat();
}

void TextEditUi::alignText()
{
    if (!m_document || !m_textItem)
        return;
    auto *button = qobject_cast<CustomWidget *>(sender());
    Qt::Alignment alignment;
    if (button && button->isChecked()) {
        if (button == m_alignLeft)
            alignment = Qt::AlignLeft;
        else if (button == m_alignCenter)
            alignment = Qt::AlignHCenter;
        else if (button == m_alignRight)
            alignment = Qt::AlignRight;
        else if (button == m_alignJustify)
            alignment = Qt::AlignJustify;
    }
    for (CustomWidget *other : {m_alignLeft, m_alignCenter, m_alignRight, m_alignJustify}) {
        if (other != button)
            other->setChecked(false);
    }
    QTextBlockFormat format;
    format.setAlignment(alignment);
    QTextCursor cursor = m_textItem->textCursor();
    cursor.mergeBlockFormat(format);
    m_textItem->setTextCursor(cursor);
    focusBoardView();
    publishTextChange();
}

QList<QTextBlock> TextEditUi::selectedBlocks(const QTextCursor &cursor) const
{
    QList<QTextBlock> blocks;
    if (cursor.isNull() || !cursor.hasSelection() || cursor.selection().isEmpty())
        return blocks;
    const QTextDocument *document = cursor.document();
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        blocks.append(block);
        if (block == last)
            break;
    }
    return blocks;
}

void TextEditUi::styleText()
{
    if (!m_document || !m_textItem)
        return;
    QObject *from = sender();
    if (from == m_bullet)
        m_numbering->setChecked(false);
    else if (from == m_numbering)
        m_bullet->setChecked(false);
    const QTextListFormat::Style wanted
            = from == m_numbering ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;

    QTextCursor cursor = m_textItem->textCursor();
    cursor.beginEditBlock();
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    bool allInLists = !blocks.isEmpty();
    for (const QTextBlock &block : blocks)
        allInLists = allInLists && block.textList();

    if (blocks.isEmpty()) {
        if (QTextList *list = cursor.currentList()) {
            if (list->format().style() == wanted)
                unsetListInTextCursor(cursor);
            else
                changeListFormatType(list, wanted);
        } else {
            cursor.createList(wanted);
        }
    } else if (allInLists) {
        QTextList *first = blocks.first().textList();
        bool oneList = true;
        for (const QTextBlock &block : blocks)
            oneList = oneList && block.textList() == first;
        // Paragraphs of different lists are left as they are.
        if (oneList) {
            if (first->format().style() == wanted)
                unsetListInTextCursor(QTextCursor(blocks.first()));
            else
                changeListFormatType(first, wanted);
        }
    } else {
        QTextList *made = nullptr;
        for (const QTextBlock &block : blocks) {
            if (block.textList())
                unsetListInTextCursor(QTextCursor(block));
            if (!made)
                made = QTextCursor(block).createList(wanted);
            else
                made->add(block);
        }
    }
    cursor.endEditBlock();
    focusBoardView();
    publishTextChange();
}

void TextEditUi::changeListFormatType(QTextList *list, QTextListFormat::Style style)
{
    if (!list) {
        qDebug() << "Warning: list == NULL in " << Q_FUNC_INFO;
        return;
    }
    QTextListFormat format = list->format();
    const bool toDecimal
            = style == QTextListFormat::ListDecimal && format.style() == QTextListFormat::ListDisc;
    format.setStyle(toDecimal ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
    list->setFormat(format);
}

void TextEditUi::unsetListInTextCursor(QTextCursor cursor)
{
    if (cursor.isNull()) {
        qDebug() << "Warning: Problem with  cursor in " << Q_FUNC_INFO;
        return;
    }
    const int indent = cursor.blockFormat().indent();
    // The document drops a list once its last block has left it.
    QPointer<QTextList> list = cursor.currentList();
    if (!list)
        return;
    QList<QTextBlock> removed;
    while (list && list->count() > 0) {
        const QTextBlock block = list->item(0);
        list->remove(block);
        removed.append(block);
    }
    for (const QTextBlock &block : qAsConst(removed)) {
        QTextBlockFormat format = block.blockFormat();
        format.setIndent(indent);
        QTextCursor(block).setBlockFormat(format);
    }
}
