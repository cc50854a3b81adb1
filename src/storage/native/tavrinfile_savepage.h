#ifndef TAVRINFILE_SAVEPAGE_H
#define TAVRINFILE_SAVEPAGE_H

#include "pagerecords.h"
#include "records/bproperties.h"
#include "storage/documents/bobjectaction.h"
#include "storage/documents/bpageaction.h"

#include <QList>
#include <QString>

class BObject;
class BPage;
class MediaPackList;

// Reads one page for "pages.xml": its record, its actions and its objects from the bottom to
// the top, into records that are written out later. With a media list the objects' files
// are listed for packing and their records name the package entries; without one the records
// keep the paths they have.
class TavrinFile_SavePage : public BPageAction
{
public:
    explicit TavrinFile_SavePage(PageRecords *records, MediaPackList *media = nullptr);

    void apply(BPage *page) override;
    // Linked files are packed only from this folder (the document's media folder) or when the
    // teacher chose them herself; anyFile packs every linked file, as the user allowed.
    void setLinkedFilePolicy(const QString &mediaFolder, bool anyFile);

    class TavrinFile_SaveObject : public BObjectAction
    {
    public:
        explicit TavrinFile_SaveObject(QList<BProperties> *records, MediaPackList *media = nullptr);

        void apply(BObject *object) override;
        void setLinkedFilePolicy(const QString &mediaFolder, bool anyFile);
        // Lists the file for packing; the path becomes the name of its entry.
        void collectMedia(QString &path);
        // The picture part of a record: the object itself, or the member whose keys carry
        // the prefix ("Sub" + number + "_" for each level of grouping).
        void savePicture(BObject *picture, BProperties &record, const QString &prefix);

    private:
        void saveMedia(BObject *object, BProperties &record, const QString &prefix);
        void saveMultimedia(BProperties &record, const QString &prefix);
        void saveHyperlink(BProperties &record, const QString &prefix);
        bool mayPackLinkedFile(const QString &path) const;

        QList<BProperties> *m_records;
        MediaPackList *m_media;
        QString m_mediaFolder;
        bool m_anyLinkedFile = false;
    };

private:
    // Lists the background's picture for packing; the record names its entry.
    void packBackground(BProperties &record);

    PageRecords *m_records;
    MediaPackList *m_media;
    QString m_mediaFolder;
    bool m_anyLinkedFile = false;
};

#endif // TAVRINFILE_SAVEPAGE_H
