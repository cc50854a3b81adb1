#include "foreignhtml.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <QVector>

namespace {
const QString kDataScheme = QStringLiteral("data");

bool isEmbedded(const QString &name)
{
    return QUrl(name).scheme().compare(kDataScheme, Qt::CaseInsensitive) == 0;
}

// Parses the text without ever reading a file: every resource but an embedded one answers
// with nothing that the layout would try to fetch by itself.
class SealedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.scheme().compare(kDataScheme, Qt::CaseInsensitive) == 0)
            return QTextDocument::loadResource(type, name);
        if (type == QTextDocument::ImageResource) {
            QImage nothing(1, 1, QImage::Format_ARGB32);
            nothing.fill(Qt::transparent);
            return nothing;
        }
        return QString();
    }
};

void clearBackgroundPicture(QTextFrame *frame)
{
    QTextFrameFormat format = frame->frameFormat();
    if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        frame->setFrameFormat(format);
    }
    if (auto *table = qobject_cast<QTextTable *>(frame)) {
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                if (!cellFormat.hasProperty(QTextFormat::BackgroundImageUrl))
                    continue;
                cellFormat.clearProperty(QTextFormat::BackgroundImageUrl);
                cell.setFormat(cellFormat);
            }
        }
    }
    for (QTextFrame *child : frame->childFrames())
        clearBackgroundPicture(child);
}
} // namespace

QString ForeignHtml::withoutOutsideResources(const QString &html)
{
    SealedDocument document;
    document.setHtml(html);

    // Fragments are collected first: editing while walking the blocks would move them.
    struct Piece
    {
        int position;
        int length;
        bool remove;
        QTextCharFormat format;
    };
    QVector<Piece> pieces;
    QVector<QTextBlock> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            blocks.append(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QTextCharFormat format = fragment.charFormat();
            const bool outsidePicture
                    = format.isImageFormat() && !isEmbedded(format.toImageFormat().name());
            const bool background = format.hasProperty(QTextFormat::BackgroundImageUrl);
            if (outsidePicture || background)
                pieces.append({fragment.position(), fragment.length(), outsidePicture, format});
        }
    }

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const QTextBlock &block : qAsConst(blocks)) {
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    // From the end, so that removals leave the positions before them as they were.
    for (int i = pieces.size() - 1; i >= 0; --i) {
        const Piece &piece = pieces.at(i);
        cursor.setPosition(piece.position);
        cursor.setPosition(piece.position + piece.length, QTextCursor::KeepAnchor);
        if (piece.remove) {
            cursor.removeSelectedText();
        } else {
            QTextCharFormat format = piece.format;
            format.clearProperty(QTextFormat::BackgroundImageUrl);
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
    clearBackgroundPicture(document.rootFrame());
    return document.toHtml();
}
