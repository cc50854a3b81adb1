#ifndef OFFICEPAGECOUNT_H
#define OFFICEPAGECOUNT_H

#include <QString>

// What an office document states of its own length, read from its package without converting
// it: OOXML's docProps/app.xml (<Pages>, <Slides>) and OpenDocument's meta.xml
// (meta:page-count). The count is the saving program's, a guide for asking the teacher before
// a long conversion; documents that state none are converted whole, as before.
class OfficePageCount
{
public:
    enum class Kind { Unknown, Text, Presentation, Spreadsheet, Drawing };

    // The stated pages, or -1 when the document states none; the kind of document, which
    // names the export filter a page range is given to.
    static OfficePageCount read(const QString &path);

    int pages() const { return m_pages; }
    Kind kind() const { return m_kind; }
    // LibreOffice's PDF export filter for the kind; empty when the kind is not known.
    QString pdfFilter() const;

private:
    int m_pages = -1;
    Kind m_kind = Kind::Unknown;
};

#endif // OFFICEPAGECOUNT_H
