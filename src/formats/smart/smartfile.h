#ifndef SMARTFILE_H
#define SMARTFILE_H

#include "storage/documents/iopages.h"
#include "storage/zip/zipfile.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPainterPath>
#include <QPixmap>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class ApplyPageShortcuts;
class BObject;
class BPage;
class BPath;
class PageBackground;
class SvgCodec;
class QXmlStreamReader;

// SMART Notebook documents: ".notebook" lessons, ".gallery" collections and single
// ".galleryitem" entries. Each is a zip package with a manifest ("imsmanifest.xml") that names
// the page groups and their pages, one SVG document per page, and media folders.
//
// A package's media are unpacked into the document's own media folder, one subfolder per
// package read, each entry keeping its folder. A gallery's items are packages of their own,
// read into this handler's document up to a few levels deep.
class SmartFile : public IOPages
{
    Q_OBJECT
public:
    explicit SmartFile(QObject *parent = nullptr);
    ~SmartFile() override;

    // Packages inside packages are followed this many levels deep.
    static constexpr int kMostNesting = 3;
    // Far beyond any screen; a larger size in a file is a mistake, not a page.
    static constexpr int kMaxPageSide = 100000;
    // Pixels of pen ink pictures, in bytes, that one page and one document may hold: each ink
    // is a square picture of its pen's width.
    static constexpr qint64 kMostInkBytesPerPage = qint64(48) << 20;
    static constexpr qint64 kMostInkBytesPerDocument = qint64(96) << 20;
    // Missing pages named in the message about them; the rest are only counted.
    static constexpr int kMostNamedMissingPages = 10;

    QByteArray readContent(const QString &password, QIODevice *device) override;
    bool saveContent(const QString &password, QIODevice *device) override;
    void parseContent(const QByteArray &content, bool clearDocument) override;
    QString checkContent(const QByteArray &content) const override;

    // The file in the document's media folder that a package entry was unpacked to; empty
    // when the package holds no such entry or the name would reach outside the folder.
    QString extractEntry(const QString &reference);
    // The index in the document of the page a "page://" link of the page being linked names;
    // -1 when that page was not read or its group came before the linking page's.
    int linkedPageIndex(const QString &entry) const;

    // Reads one page document into the page (already in the document).
    void readPage(BPage *page, const QByteArray &data);

    // The line-end shapes of SMART lines, each inside the square (-2, -2)–(2, 2).
    static const QMap<QString, QPainterPath> &markerShapes();
    // The shape a "marker-start" or "marker-end" value names; null when none.
    static QString markerNameOf(const QString &value);
    // The outline with the named shapes joined at its ends: each scaled by the stroke width,
    // centred on the end point and turned along the outline there. A null or unknown name adds
    // nothing.
    static QPainterPath withMarkers(const QPainterPath &outline, qreal strokeWidth,
                                    const QString &startName, const QString &endName);
    // Takes apart what withMarkers joined: the outline and the names of its end shapes, at
    // whatever width they were joined. False when the outline ends in no such shapes.
    static bool splitMarkers(const QPainterPath &joined, QPainterPath *outline, QString *startName,
                             QString *endName);
    // Makes the background an 8 x 8 tile of a two-colour hatch ("1" across, "2" down).
    static void applyHatchPattern(PageBackground &background, const QString &foreground,
                                  const QString &backgroundColor, const QString &style);
    // Whether the last "<span" of the text is empty.
    static bool endsWithEmptySpan(const QString &text);

protected:
    void releaseContent() override;

private:
    struct GroupEntry;
    // What one load may still spend, shared by the packages nested in it.
    struct ReadBudget
    {
        qint64 inkBytesLeft = kMostInkBytesPerDocument;
        // Pages the manifests name that their packages do not hold: how many, and the first
        // names.
        int missingCount = 0;
        QStringList missingPages;
        // Pages (from 1) whose XML broke off: read up to the fault.
        QList<int> damagedPages;
    };
    // What countPages() found.
    struct PageCount
    {
        int pages = 0;
        int missing = 0;
    };
    void setNestingLevel(int level) { m_nesting = level; }
    QByteArray refuse(const QString &message);
    // The pages the manifest gives that the package holds, nested packages followed, each
    // package once and no more than packagesLeft of them; nothing when it cannot be read.
    static PageCount countPages(const QByteArray &manifest, ZipFile &zip, int nesting,
                                int *packagesLeft, QString *error);
    // Takes the room for one ink picture of that side from the page's and the document's
    // share; false, the ink left out, when either is spent.
    bool takeInkRoom(int side, BPage *page);
    // Tells of the pages the manifests named that were not in the file.
    void reportMissingPages();
    // Tells of the pages that could be read only in part.
    void reportDamagedPages();

    void readOrganization(QXmlStreamReader &reader);
    void readGroupResource(QXmlStreamReader &reader, const QString &itemId);
    void readPagesResource(QXmlStreamReader &reader);
    void readNestedPackage(const QString &entry);
    BPage *readPageEntry(const QString &entry, const QString &group);
    bool readPageHeader(QXmlStreamReader &reader, BPage *page);
    void readPageBackground(QXmlStreamReader &reader, BPage *page);
    // On the start of a "table" or "fancypen" group: reads up to its end; the object made is
    // on the page.
    BObject *readTable(QXmlStreamReader &reader, BPage *page);
    BObject *readFancyPen(QXmlStreamReader &reader, BPage *page, SvgCodec &codec);
    // An ink drawn by a path element or a metafile group, as a stamp of the pen's width.
    void readFancyPenPath(BPath *path, int side, QXmlStreamReader &reader, BPage *page);
    void readFancyPenMetafile(BPath *path, int side, QXmlStreamReader &reader);
    void readObjectAttributes(QXmlStreamReader &reader, BPage *page, BObject *object,
                              int &openSpans, QString &text, QVector<GroupEntry> &groups);
    // The link an element's "soundtoken" or "shortcut" gives.
    QString elementLink(const QXmlStreamReader &reader);
    // A "file://" link made to point at the unpacked entry; empty when it names none.
    QString resolveFileLink(const QString &link);
    BObject *createFlashPlaceholder(qreal x, qreal y, const QString &link, BPage *page);
    QString packageFolder();

    QMap<QString, QString> m_organizationRefs;
    QMap<QString, QString> m_groupTitles;
    QMap<QString, QString> m_pageGroups;
    ZipFile m_zip;
    QHash<QString, int> m_pageIndexes;
    ApplyPageShortcuts *m_shortcuts = nullptr;
    bool m_hasOrganizationItems = false;

    bool m_packageOpen = false;
    int m_nesting = 0;
    // This package's own folder inside the document's media folder.
    QString m_packageFolder;
    // Entry → unpacked file, so that an entry used twice is unpacked once.
    QHash<QString, QString> m_extracted;
    // Page entries and nested packages already read: a name given again is read once.
    QSet<QString> m_entriesRead;
    // The ids of the document's pages, for the ids of new ones.
    QSet<QString> m_pageIds;
    // The page each page entry of the groups became and the group resource it was read in,
    // for the links to pages: a link reaches the pages of its own group and the groups after.
    QHash<QString, QString> m_groupPages;
    QHash<QString, int> m_entryGroup;
    // The group resource being read when a page came, for pages of this load.
    QHash<QString, int> m_pageGroupRead;
    int m_groupsRead = 0;
    int m_linkingGroup = 0;
    int m_repeatsReported = 0;
    std::shared_ptr<ReadBudget> m_budget;
    qint64 m_pageInkBytes = 0;
    bool m_pageInkReported = false;
    // A page's pen inks by their picture and side: a pen repeats one picture in many inks, and
    // each would otherwise be decoded and scaled again.
    QHash<QByteArray, QPixmap> m_pageInkStamps;
    mutable int m_pagesToRead = 0;
    int m_pagesRead = 0;
    // What the page being read held that is read as something plainer, for its log line.
    QStringList m_pageNotes;
    // Gallery pages keep the page defaults: no header or background is read.
    bool m_galleryPages = false;
    // The page's stored size, as the file gives it, for the background canvas.
    QSizeF m_pageCanvas;
};

#endif // SMARTFILE_H
