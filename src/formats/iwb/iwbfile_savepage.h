#ifndef IWBFILE_SAVEPAGE_H
#define IWBFILE_SAVEPAGE_H

#include "storage/documents/bobjectaction.h"
#include "storage/documents/bpageaction.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class BObject;
class MediaPackList;
class QXmlStreamWriter;

// Writes one "svg:page" of an IWB content document and lists the media files its pictures
// and media objects use, so that the package holds them and an "iwb:link" names each object.
class IwbFile_SavePage : public BPageAction
{
public:
    // Writes one object, group members included, through the SVG codec.
    class SaveObjectAsIwbTag : public BObjectAction
    {
    public:
        explicit SaveObjectAsIwbTag(IwbFile_SavePage *page)
            : m_page(page)
        {
        }
        void apply(BObject *object) override;

    private:
        IwbFile_SavePage *m_page;
    };

    // media names the package entries; with internalStorage off, elements keep the local paths.
    IwbFile_SavePage(QXmlStreamWriter *writer, MediaPackList *media, bool internalStorage);

    void apply(BPage *page) override;
    // Called with each page once its element is open, before its objects.
    void setPageStart(std::function<void(BPage *)> start) { m_pageStart = std::move(start); }

    // The files met, in the order of the objects, each once.
    QStringList mediaFiles() const { return m_mediaFiles; }
    // The ids of the pictures and media objects whose files are package entries.
    QStringList mediaObjectIds() const { return m_mediaObjectIds; }

private:
    // What is written in the object's place: a brush stroke's outline, a line's strokes each on
    // its own, or the picture of what the format has no element for; null for the object itself.
    std::unique_ptr<BObject> standIn(BObject *object);
    // Notes a picture or media object, and the members of a group, for packing.
    void collectMedia(BObject *object);

    QStringList m_mediaFiles;
    QStringList m_mediaObjectIds;
    QXmlStreamWriter *m_writer;
    MediaPackList *m_media;
    bool m_internalStorage;
    // The pictures made for objects, kept until the package is written.
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::function<void(BPage *)> m_pageStart;
};

#endif // IWBFILE_SAVEPAGE_H
