#ifndef TAVRINFILE_H
#define TAVRINFILE_H

#include "model/bdocument.h"
#include "pagerecords.h"
#include "records/bproperties.h"
#include "storage/documents/iopages.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

class BPage;
class MediaPackList;
class OpenedPackage;
class PageDescriptionScan;
class QXmlStreamAttributes;
class QXmlStreamReader;

// The program's own document file: a short header ("MTAVRIN", the version "0001", the
// password flag, and for a protected file a block that proves the password) followed by a
// zip package of "pages.xml" and the document's media. A protected file stores the package
// as one AES-256-CBC stream.
//
// Opening a file unpacks the media that its records name into the document's own media
// folder; references to anything outside the package are dropped unless the user allowed
// them. An opened document shows its current page at once; the other pages are built from
// the description when first needed, or one after another while the program is idle.
class TavrinFile : public IOPages
{
public:
    explicit TavrinFile(QObject *parent = nullptr);
    ~TavrinFile() override;

    QByteArray readContent(const QString &password, QIODevice *device) override;
    bool saveContent(const QString &password, QIODevice *device) override;
    // Reads the page description and the list of media from the document; the rest of the
    // save works on these copies.
    std::shared_ptr<PreparedSave> prepareSave(const QString &password) override;
    void parseContent(const QByteArray &content, bool clearDocument) override;
    QString checkContent(const QByteArray &content) const override;

    // "pages.xml" of the document; with a media list its media are listed for packing and
    // the records name their entries.
    QByteArray pageDescription(MediaPackList *media);
    // The same in two steps: the records read from the document, and their XML, which needs
    // no document and may be written in any thread.
    PageRecords pageRecords(MediaPackList *media);
    static QByteArray writePageDescription(const PageRecords &records);
    // The file's opening bytes ("MTAVRIN" and the format version) and the text whose
    // encrypted form tells a right password from a wrong one.
    static QByteArray headerMagic();
    static QByteArray headerVersion();
    static QByteArray passwordCheckText();
    // The cipher of a protected file's check block and package.
    static QString cipherName();
    // What a lesson may hold, one statement for its reader and its writer: a save that would
    // pass a bound is refused before it replaces a file, so the program writes no lesson that it
    // refuses to open. The largest page description, in bytes.
    static qint64 largestPageDescription();
    // A smaller bound for both, for tests that would otherwise write a description of 128 MB;
    // 0 restores the lesson's own.
    static void setLargestPageDescription(qint64 bytes);
    // What the package may unpack to beyond the bytes of its file, which an open allows on top.
    static qint64 largestUnpackedExcess();
    // Why a package of these entries (name and unpacked size, the page description first) in a
    // file of fileBytes cannot be opened again, naming what is too large; empty when it can.
    static QString packageOversize(const QList<QPair<QString, qint64>> &entries, qint64 fileBytes);
    static BProperties readAttributes(const QXmlStreamReader &reader);

protected:
    void releaseContent() override;

private:
    QByteArray refuse(const QString &message);
    bool refuseSave(const QString &message);
    bool decryptPackage(const QString &password, QIODevice *device);
    // Ids already taken, so that checking a page's id costs no walk over all pages.
    QSet<QString> takenPageIds() const;
    BPage *addPage(const QXmlStreamAttributes &attributes, QSet<QString> *takenIds);
    void readMetadata(const QXmlStreamAttributes &attributes);
    void readNotes(const QXmlStreamAttributes &attributes);
    // Reads the whole description at once: for inserted files and descriptions whose pages
    // cannot be read on their own.
    void parseWholeContent(const QByteArray &content, bool clearDocument);
    // Makes the pages the scan found, each built when first needed, and the last one now.
    void parseScannedPages(const std::shared_ptr<PageDescriptionScan> &scan);

    std::shared_ptr<OpenedPackage> m_package;
    QByteArray m_decryptedBytes;
    // The last checked description, with its pages' places when they can be read alone.
    mutable std::shared_ptr<PageDescriptionScan> m_scan;
    // The pages the checked content holds, for the progress of its parse.
    mutable int m_pagesToRead = 0;
};

#endif // TAVRINFILE_H
