#ifndef SMARTFILE_SAVEPAGE_H
#define SMARTFILE_SAVEPAGE_H

#include "formats/svg/svgcodec.h"
#include "storage/documents/bobjectaction.h"
#include "storage/documents/bpageaction.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <memory>

class Action;
class QColor;
class BGroup;
class BImage;
class SmartResourceLists;
class ZipFile;
class QXmlStreamWriter;

// Writes each page of a document as a SMART Notebook page document ("page0.svg" onward) into
// the package, and lists the media files the pages refer to.
class SmartFile_SavePage : public BPageAction
{
public:
    // Neither is owned.
    SmartFile_SavePage(ZipFile *zip, SmartResourceLists *lists);
    ~SmartFile_SavePage();

    void apply(BPage *page) override;
    // Which linked files go into the package (see ChosenLinkFiles::mayPack).
    void setLinkedFilePolicy(const QString &mediaFolder, bool anyFile);
    // Why a page could not be written; empty while all went well.
    QString failure() const { return m_failure; }

    // The instruments the page shows on entry, where the reader finds them again.
    static void writeToolActions(const QList<Action *> &actions, QXmlStreamWriter *writer);
    // Turns the codec's elements into SMART's and drops "pt" after a number at the end of an
    // attribute value ("12pt" becomes "12").
    static void fixPageText(QByteArray &bytes);
    // Where the bytes are not well-formed XML, and why; empty when they are.
    static QString xmlFault(const QByteArray &bytes);

    // The SMART attributes of one element, added while its start tag is open.
    class SmartFile_CustomSaving : public BObjectAction
    {
    public:
        // Linked files are packed into the lists' attachments when lists are given.
        explicit SmartFile_CustomSaving(QXmlStreamWriter *writer,
                                        SmartResourceLists *lists = nullptr);
        void apply(BObject *object) override;
        void setLinkedFilePolicy(const QString &mediaFolder, bool anyFile);
        // The end shapes written on the next elements; null names write none.
        void setMarkers(const QString &startName, const QString &endName)
        {
            m_startMarker = startName;
            m_endMarker = endName;
        }
        // The link as the page stores it: a packed file as "file://" and its entry.
        QString storedLink(const QString &link) const;
        // The attributes apply() writes for the object, which the codec must then leave out.
        QStringList attributesFor(const BObject *object) const;

    private:
        static bool writesStrokeWidth(const BObject *object);

        QXmlStreamWriter *m_writer;
        SmartResourceLists *m_lists;
        QString m_mediaFolder;
        bool m_anyLinkedFile = false;
        QString m_startMarker;
        QString m_endMarker;
    };

    // Writes one object (and, as the codec's hook, each member of a group).
    class SmartFile_SaveObject : public BObjectAction
    {
    public:
        SmartFile_SaveObject(QXmlStreamWriter *writer, SmartResourceLists *lists, SvgCodec *codec);
        ~SmartFile_SaveObject();
        void apply(BObject *object) override;
        void setLinkedFilePolicy(const QString &mediaFolder, bool anyFile)
        {
            m_customSaving.setLinkedFilePolicy(mediaFolder, anyFile);
        }
        // The attributes the codec must leave out for an object type.
        static QStringList exclusionsFor(int type);
        // What a chart or scratch card shows, as a picture object in its place; null when it
        // cannot be drawn.
        static std::unique_ptr<BImage> pictureOf(BObject *object);

        // The stroke as points one spacing apart along it; the stroke itself when the spacing
        // gives no sensible number of points.
        static QPainterPath resampledStroke(const QPainterPath &path, double spacing);

    private:
        void writeFancyPen(BObject *object);
        // The attributes and content of an ink group whose texture fills the stroke's band.
        void writeBandInk(const QImage &texture, const QString &penType);
        void writeTable(BObject *object);

        QXmlStreamWriter *m_writer;
        // Each element of a table takes the next number on its page.
        int m_elementCounter = 0;
        // Encoded pen-ink pictures by their pixmap, for inks that share one picture.
        QHash<qint64, QString> m_inkReferences;
        SvgCodec *m_codec;
        SmartFile_CustomSaving m_customSaving;
    };

    // Deletes the groups made for lines of several strokes on the current page.
    static void deleteTemporaryGroups();

private:
    void writeBackground(BPage *page, QXmlStreamWriter *writer);
    // The full-page rect: filled with the colour, or with pattern "1" when it is invalid.
    static void writeBackgroundRect(QXmlStreamWriter *writer, const QColor &color);

    ZipFile *m_zip;
    SmartResourceLists *m_lists;
    SvgCodec m_codec;
    int m_pageCounter = 0;
    int m_backgroundCounter = 0;
    QString m_failure;
    QString m_mediaFolder;
    bool m_anyLinkedFile = false;

    static QList<BGroup *> s_temporaryGroups;
};

#endif // SMARTFILE_SAVEPAGE_H
