#ifndef PAGECONTENTREADER_H
#define PAGECONTENTREADER_H

#include "records/bproperties.h"

#include <QMultiHash>
#include <QPointer>
#include <QString>

#include <memory>

class BDocument;
class BObject;
class BPage;
class OpenedPackage;
class QXmlStreamAttributes;
class QXmlStreamReader;

// Builds a page's objects and actions from the page description of an opened document: each
// object's record has the media it names unpacked from the package (or, where the user allows
// it, left pointing outside) before the page applies it.
class PageContentReader
{
public:
    PageContentReader(BDocument *document, std::shared_ptr<OpenedPackage> package,
                      bool externalReferencesAllowed);

    bool internalStorage() const { return m_internalStorage; }
    void setInternalStorage(bool internal) { m_internalStorage = internal; }
    // Objects of an opened document start reported as read, so that Undo after their first
    // change puts them back; appended objects are left unreported, to be recorded as created.
    void setMarkReported(bool mark) { m_markReported = mark; }

    static BProperties readAttributes(const QXmlStreamReader &reader);
    // The attributes as a record, by their qualified names.
    static BProperties recordOf(const QXmlStreamAttributes &attributes);
    // The object of the reader's current "BObject" element, built on the page.
    void readObject(const QXmlStreamReader &reader, BPage *page);
    // Objects and actions of a page read on its own (see PageDescriptionScan::pageDocument).
    void readPage(const QString &pageDocument, BPage *page);

private:
    // The record with its keys and short values shared with the records read before it.
    BProperties sharedRecordOf(const QXmlStreamAttributes &attributes);
    QString shared(const QStringRef &text);
    void resolveReferences(BProperties &record);
    QString resolveSource(const QString &source);
    QString resolveHyperlink(const QString &link);
    QString extractEntry(const QString &name);
    static void loadPictures(BObject *object);

    QPointer<BDocument> m_document;
    std::shared_ptr<OpenedPackage> m_package;
    bool m_externalReferencesAllowed = false;
    bool m_internalStorage = true;
    bool m_markReported = false;
    // The strings the records of the page being read share, by hash.
    QMultiHash<uint, QString> m_strings;
};

#endif // PAGECONTENTREADER_H
