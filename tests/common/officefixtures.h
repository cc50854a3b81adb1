#ifndef OFFICEFIXTURES_H
#define OFFICEFIXTURES_H

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

// Documents an office import reads, made by Qt: a PDF whose pages are filled each with a
// colour of its own, and an OpenDocument text with a page break before every page.
namespace OfficeFixtures {

inline QColor pageColour(int page)
{
    return QColor::fromHsv((page * 67) % 360, 255, 200);
}

inline bool writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A6));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(painter.viewport(), pageColour(page));
    }
    return painter.end();
}

inline bool writeOdt(const QString &path, int pages)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    for (int page = 0; page < pages; ++page) {
        QTextBlockFormat format;
        if (page > 0) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(format);
        }
        cursor.insertText(QStringLiteral("Page %1 of the report").arg(page + 1));
    }
    QTextDocumentWriter writer(path, "odf");
    return writer.write(&document);
}

// A file that claims to be an OpenDocument text and is no zip package.
inline bool writeDamagedOdt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray("PK\x03\x04", 4) + QByteArray(400, 'x'));
    return true;
}

// The colour in the middle of a rendered page.
inline QColor middleColour(const QString &pngPath)
{
    const QImage picture(pngPath);
    return picture.isNull() ? QColor()
                            : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

inline bool similar(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
           && qAbs(a.blue() - b.blue()) < 12;
}

} // namespace OfficeFixtures

#endif // OFFICEFIXTURES_H
