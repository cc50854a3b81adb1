/*
 * Reads from an office document's own metadata how many pages it states and which kind of document
 * it is, without converting it. The file is opened as a zip package; its mimetype entry, or
 * failing that the presence of a known main part, decides the kind and so which metadata entry and
 * element hold the count. Small entries are loaded whole, searched as XML and the number found is
 * range-checked. The kind then selects the PDF export filter, so a count is kept only with a known
 * kind.
 */
#include "officepagecount.h"

#include "storage/zip/bzipreader.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace {
// Metadata entries are a few kilobytes; a larger one is not read into memory.
constexpr qint64 kLargestMetadata = 1024 * 1024;
// A count past this is damage, not a document.
constexpr int kMostStatedPages = 1000 * 1000;

QByteArray smallEntry(const BZipReader &package, const QString &name)
{
    const qint64 size = package.entrySize(name);
    // A negative size means the entry is absent; absent, empty and oversized entries all give an
    // empty array, which later yields no count.
    if (size <= 0 || size > kLargestMetadata)
        return QByteArray();
    return package.fileData(name);
}

int statedCount(const QString &text)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    // " 12 " gives 12, while "0", "-3", "12.5" and "1000001" all give -1.
    return ok && count > 0 && count <= kMostStatedPages ? count : -1;
}

// The count the first element of the local name holds, or with an attribute named, that
// attribute of it; -1 when there is none.
int countIn(const QByteArray &xml, const QString &element, const QString &attribute = QString())
{
    QXmlStreamReader reader(xml);
    // Malformed XML also ends the loop, since the reader counts as at its end after an error.
    while (!reader.atEnd()) {
        // The name is compared without its namespace prefix, so meta:document-statistic matches
        // "document-statistic".
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != element)
            continue;
        if (attribute.isEmpty())
            return statedCount(reader.readElementText());
        for (const QXmlStreamAttribute &each : reader.attributes()) {
            if (each.name() == attribute)
                return statedCount(each.value().toString());
        }
        // The first matching element decides; later ones are not searched when it lacks the
        // attribute.
        return -1;
    }
    return -1;
}
} // namespace

OfficePageCount OfficePageCount::read(const QString &path)
{
    OfficePageCount stated;
    BZipReader package(path);
    if (!package.isReadable())
        return stated;
    const QByteArray mimeType = smallEntry(package, QStringLiteral("mimetype")).trimmed();
    if (mimeType.startsWith("application/vnd.oasis.opendocument.")) {
        const QByteArray kind = mimeType.mid(int(qstrlen("application/vnd.oasis.opendocument.")));
        // Matching by prefix takes in variants such as "text-template".
        if (kind.startsWith("text"))
            stated.m_kind = Kind::Text;
        else if (kind.startsWith("presentation"))
            stated.m_kind = Kind::Presentation;
        else if (kind.startsWith("spreadsheet"))
            stated.m_kind = Kind::Spreadsheet;
        else if (kind.startsWith("graphics"))
            stated.m_kind = Kind::Drawing;
        stated.m_pages
                = countIn(smallEntry(package, QStringLiteral("meta.xml")),
                          QStringLiteral("document-statistic"), QStringLiteral("page-count"));
    } else {
        if (package.entrySize(QStringLiteral("word/document.xml")) >= 0)
            stated.m_kind = Kind::Text;
        else if (package.entrySize(QStringLiteral("ppt/presentation.xml")) >= 0)
            stated.m_kind = Kind::Presentation;
        else if (package.entrySize(QStringLiteral("xl/workbook.xml")) >= 0)
            stated.m_kind = Kind::Spreadsheet;
        const QByteArray properties = smallEntry(package, QStringLiteral("docProps/app.xml"));
        // A spreadsheet gets its kind here but no count from the properties.
        if (stated.m_kind == Kind::Text)
            stated.m_pages = countIn(properties, QStringLiteral("Pages"));
        else if (stated.m_kind == Kind::Presentation)
            stated.m_pages = countIn(properties, QStringLiteral("Slides"));
    }
    // A count without a kind cannot be given to an export filter: the document is taken
    // whole.
    if (stated.m_kind == Kind::Unknown)
        stated.m_pages = -1;
    return stated;
}

QString OfficePageCount::pdfFilter() const
{
    switch (m_kind) {
    case Kind::Text:
        return QStringLiteral("writer_pdf_Export");
    case Kind::Presentation:
        return QStringLiteral("impress_pdf_Export");
    case Kind::Spreadsheet:
        return QStringLiteral("calc_pdf_Export");
    case Kind::Drawing:
        return QStringLiteral("draw_pdf_Export");
    case Kind::Unknown:
        break;
    }
    return QString();
}
