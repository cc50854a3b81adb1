#ifndef PAGEDESCRIPTIONSCAN_H
#define PAGEDESCRIPTIONSCAN_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

// One pass over a page description that says whether it can be read and, when asked, where
// each page's content lies in its text together with what the document holds outside the
// pages (metadata, storage mode, notes). A page can then be read later on its own.
class PageDescriptionScan
{
public:
    struct Page
    {
        QXmlStreamAttributes attributes;
        // The page's content, in bytes of content(): what follows its element up to the next
        // page or the end of the root.
        int contentStart = 0;
        int contentLength = 0;
        // The namespace declarations in force for the content, as attributes of a start tag.
        QString namespaces;
        // The records of objects in the content, not counting the members of groups.
        int objects = 0;
    };

    // Why the description cannot be read, naming the file; empty when it can be. More pages
    // than pageRoom refuse it. With split, the pages' places are noted as well.
    QString scan(const QByteArray &content, const QString &name, int pageRoom, bool split);
    // The teacher's words for a description whose XML breaks at line, and for a page count the
    // reader refuses (none, or more than pageRoom; empty when the count is fine). The writer
    // refuses with the same words.
    static QString damagedProblem(const QString &name, qint64 line, const QString &error);
    static QString pageCountProblem(const QString &name, int pages, int pageRoom);

    int pageCount() const { return m_pageCount; }
    // The pages begun before the XML broke off, when that was the problem; 0 otherwise.
    int pagesBeforeFault() const { return m_pagesBeforeFault; }
    // Whether the pages' places are known: not for descriptions in other encodings than
    // UTF-8, with a document type, or whose places do not check out.
    bool isSplit() const { return m_split; }
    // The description the places refer to, as scanned.
    const QByteArray &content() const { return m_content; }
    const QVector<Page> &pages() const { return m_pages; }
    const QVector<QXmlStreamAttributes> &metadata() const { return m_metadata; }
    const QVector<QXmlStreamAttributes> &notes() const { return m_notes; }
    // The storage mode the description gives last; -1 when it gives none.
    int internalStorage() const { return m_internalStorage; }

    // The page's content as a document of its own, its namespaces declared on its root.
    QString pageDocument(int index) const;

    struct RecordBounds
    {
        int longestText;
        int largestOutline;
        int objectsPerPage;
        qint64 largestPage;
    };
    struct RecordCuts
    {
        int texts = 0;
        int outlines = 0;
        int objects = 0;
    };
    // The description with each text's markup (an object's or a group member's "htmlText")
    // cut just past longestText characters, each outline ("path") longer than largestOutline
    // bytes emptied, and the object records of a page past objectsPerPage or largestPage bytes
    // left out, before an XML reader spends seconds on them: it parses each character of a
    // record, twice, and holds the records twice over. The description itself when nothing is
    // cut; what was is counted in cuts.
    static QByteArray withBoundedRecords(const QByteArray &content, const RecordBounds &bounds,
                                         RecordCuts *cuts = nullptr);

private:
    void clear();

    QByteArray m_content;
    QVector<Page> m_pages;
    QVector<QXmlStreamAttributes> m_metadata;
    QVector<QXmlStreamAttributes> m_notes;
    int m_internalStorage = -1;
    int m_pageCount = 0;
    int m_pagesBeforeFault = 0;
    bool m_split = false;
};

#endif // PAGEDESCRIPTIONSCAN_H
