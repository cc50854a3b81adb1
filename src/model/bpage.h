#ifndef BPAGE_H
#define BPAGE_H

#include "bobject.h"
#include "eventcontrol.h"
#include "records/bproperties.h"
#include "records/pagebackground.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

class DocumentBudget;
class ImageReader;
class PageShade;
class QGraphicsView;
class QXmlStreamWriter;

// One page of a document: the graphics scene of its objects, with the page's identity, its
// background, its enter and leave actions, its preview, its screen shade and the view state
// that the board restores when the page is shown again. The page owns its top-level objects;
// objects inside a group belong to the group.
class BPage : public QGraphicsScene
{
    Q_OBJECT
public:
    // An empty id gives the page a new one: "page." and four hexadecimal characters.
    explicit BPage(const QString &id = QString());
    // A copy with clones of the source's objects, its background and preview, a new id of
    // six hexadecimal characters and neither title, group nor actions.
    BPage(const BPage &other);
    ~BPage() override;
    BPage &operator=(const BPage &) = delete;

    // "page." followed by length hexadecimal characters, drawn again while isTaken says so.
    static QString makePageId(int length,
                              const std::function<bool(const QString &)> &isTaken = nullptr);
    // A new object id of the given length that no object on this page has.
    QString makeObjectId(int length) const;

    // Identity and plain state.
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString pageGroup() const { return m_pageGroup; }
    void setPageGroup(const QString &group) { m_pageGroup = group; }
    PageBackground background() const { return m_background; }
    void setBackground(const PageBackground &background);
    // A fresh background from the record's background keys.
    void setBackgroundProperties(const BProperties &properties);
    // Gives back the background's decoded picture when it decodes again from the bytes it
    // keeps; showing the page decodes it again.
    void releaseDecodedBackground();
    // The background for a view to show. A picture given back is decoded again on a worker, at
    // no more than the largest screen shows it and from the lesson's budget, while a small
    // copy of it stands in; the page's views are given it when it arrives. A decoded picture
    // spends from the picture cache as the page's pictures do.
    PageBackground shownBackground();
    // The background with its picture decoded at once, for an export or a print.
    PageBackground decodedBackground();
    // The pixels the background's picture holds of its lesson's budget.
    qint64 backgroundReservedPixels() const { return m_backgroundPixels; }
    // Whether a worker decodes the background's given-back picture.
    bool isDecodingBackground() const { return m_backgroundReader != nullptr; }
    QGraphicsScene *scene()
    {
        buildPendingContent();
        return this;
    }
    int sceneWidth() const;
    int sceneHeight() const;
    // The size a document file gave the page, kept for saving it in that format again; empty
    // when the board's view decides it.
    QSize pageSize() const { return m_pageSize; }
    void setPageSize(const QSize &size) { m_pageSize = size; }
    void addGraphicsItem(QGraphicsItem *item);
    void removeGraphicsItem(QGraphicsItem *item);
    void installEventFilterOn(QObject *filter);
    void removeEventFilterIfAny(QObject *filter);
    EventControl &eventControl()
    {
        buildPendingContent();
        return m_pageActions;
    }

    // A page of an opened document may come without its objects and actions: build makes them
    // the first time anything asks for them (or when the document has time for it). It runs
    // once, with the page's content built and nothing pending. objects is what the build is
    // expected to make, for the document to weigh building it ahead of need.
    void setPendingContent(std::function<void(BPage *)> build, int objects = 0);
    bool hasPendingContent() const { return bool(m_pendingContent); }
    int pendingObjects() const { return m_pendingContent ? m_pendingObjects : 0; }
    // Whether the page was built after its preview was last asked for; asking clears it.
    bool takePreviewOwed() { return std::exchange(m_previewOwed, false); }
    void buildPendingContent() const
    {
        if (m_pendingContent)
            runPendingContent();
    }

    // Objects.
    void addObject(BObject *object);
    // Takes the object off the page; destroy deletes it, otherwise its item stays in the
    // scene for a caller that took the object over. False when it is not on the page.
    bool removeObject(BObject *object, bool destroy);
    bool removeObjectById(const QString &objectId, bool destroy);
    // Off the list and out of the scene, not deleted.
    void takeObject(BObject *object);
    // The object list, or a copy sorted by ascending z-value.
    const QList<BObject *> &objects(bool byZ = false);
    QList<BObject *> objectsByZ() { return objects(true); }
    QList<BObject *> objectList(bool sortByZ = false, bool withGroupChildren = false) const;
    // Objects built by a document's loader without being reported start reported as they
    // stand. A page still waiting to be built is left so: its reader marks its objects.
    void markBuiltObjectsReported();
    // The first object with the id, top-level objects before the members of groups. Ids are
    // expected to change only through records the page applies.
    BObject *objectById(const QString &objectId, bool withGroupChildren = false) const;

    // Creation helpers: each builds one object with the id (a new one when empty), puts it on
    // the page and returns it.
    BObject *addDot(const QPointF &center, float radius, const QString &objectId = QString());
    BObject *addEllipse(const QPointF &center, double radiusX, double radiusY,
                        const QString &objectId = QString());
    BObject *addLine(const QRectF &rect, const QString &objectId = QString());
    BObject *addPath(const QVector<QPointF> &points, const QString &objectId = QString());
    BObject *addPolygon(const QVector<QPointF> &points, const QString &objectId = QString());
    BObject *addRectangle(const QRectF &rect, const QString &objectId = QString());
    BObject *addShapePath(const QPainterPath &path, const QString &objectId = QString());
    BObject *addText(const QRectF &rect, const QString &html, const QString &objectId = QString());
    BObject *addTextLine(const QString &html, const QString &objectId = QString());
    // A picture or a media file; null, with the page unchanged, when it does not load.
    BObject *addImage(const QRectF &rect, const QString &fileName,
                      const QString &objectId = QString(), bool threaded = true);
    BObject *addMultimedia(const QRectF &rect, const QString &fileName,
                           const QString &objectId = QString());

    // Records.
    BProperties properties() const;
    void setProperties(const BProperties &properties);
    static void writePropertiesXml(QXmlStreamWriter *writer, const BProperties &properties);
    static BProperties deletePageRecord(const QString &pageId);
    // Updates, deletes or builds the object the record names; the object, or null.
    BObject *applyProperties(const BProperties &properties);

    // Preview, shade and view state.
    QPixmap &preview() { return m_preview; }
    static QSize previewSize();
    static void setPreviewSize(const QSize &size);
    // Renders the page as the view shows it into the preview; the view then shows this page.
    // Pictures kept as files that hold no pixels for it show their frames and are decoded on
    // a worker; once they arrive previewOutdated() asks for the preview to be drawn again.
    void updatePreview(QGraphicsView *view);
    // Whether the preview is being drawn: its pictures are decoded off the window's thread.
    bool drawsPreview() const { return m_drawingPreview; }
    // Whether a view paints the page into a picture of its own (the board's layer): its
    // pictures then come from a worker, as when it paints on its viewport.
    bool paintsForView() const { return m_paintingForView; }
    void setPaintingForView(bool painting) { m_paintingForView = painting; }
    // Whether the preview still waits for pictures it showed as their frames, or to be drawn
    // again with those that arrived.
    bool isPreviewPending() const { return !m_previewPictures.isEmpty() || m_previewRedrawOwed; }
    // A picture the preview showed as its frame is being decoded, or its decode ended.
    void notePreviewPictureDecoding(const void *picture);
    void notePreviewPictureArrived(const void *picture);
    // A page with nothing on it over plain white takes the preview every new page shares
    // instead of a drawing of its own; whether it did.
    bool takeBlankPreview();
    void showInView(QGraphicsView *view);
    QTransform viewTransform() const { return m_viewTransform; }
    void setViewTransform(const QTransform &transform) { m_viewTransform = transform; }
    QPoint scrollPosition() const { return m_scrollPosition; }
    void setScrollPosition(const QPoint &position) { m_scrollPosition = position; }
    bool hasShade() const { return m_hasShade; }
    void setHasShade(bool hasShade) { m_hasShade = hasShade; }
    void showShade();
    void showShadeAt(const QRect &rect);
    QRect shadeGeometry() const;

    // Order and grouping.
    // The highest z-value of the top-level objects between -1 and the selection frame's;
    // -1 when none counts.
    double topZValue() const;
    // For code that changes z-values of the page's objects directly: the top is looked up
    // again at the next need.
    void invalidateTopZValue() { m_topZValid = false; }
    static bool zValueLessThan(BObject *first, BObject *second);
    BObject *objectAtZ(int z) const;
    static BObject *topmostObject(const QList<BObject *> &objects);
    QList<BObject *> objectsAt(const QPainterPath &area, Qt::ItemSelectionMode mode,
                               Qt::SortOrder order, const QTransform &deviceTransform) const;
    // A path of more than two elements selects like a lasso; otherwise it is a tap that adds
    // the topmost object under its first point to the selection.
    void selectInPath(const QPainterPath &path, Qt::ItemSelectionMode mode,
                      const QTransform &deviceTransform);
    // A new group of the listed top-level objects, on top of the page; null when no group
    // kind is registered (the objects then stay as they are).
    BObject *addGroup(const QList<BObject *> &objects);
    // The same group kept off the page, for a reader that builds nested groups from the
    // inside out: top-level objects of the page leave it, objects on no page (groups made
    // this way) go in as they are. The caller puts the group on the page with addObject() or
    // into another group; finished groups are never moved again.
    BObject *makeGroup(const QList<BObject *> &objects);
    // Dissolves a group; its former children, in their group order.
    QList<BObject *> ungroup(BObject *group);
    void restoreParent(BObject *object);
    void restoreParents();
    void centerViewsOn(const QPointF &scenePoint);

signals:
    // The preview was drawn anew.
    void previewChanged();
    // Pictures the preview showed as their frames arrived: it is to be drawn again.
    void previewOutdated();

public slots:
    void hideShade();
    void removeShade();
    void shadeChanged();

private:
    void initPage();
    PageShade *ensureShade();
    BProperties backgroundRecord() const;
    // Puts the background's picture into a file of the picture store, unless it is kept in a
    // file a record may name already, so that the page's records name it and carry no bytes.
    void keepBackgroundInFile() const;
    // Tells the picture cache what the background holds decoded now.
    void noteDecodedBackground();
    void decodeBackgroundLater();
    void adoptDecodedBackground(ImageReader *reader, const QImage &image);
    // A decode under way is not wanted any more; its pixels go back to the budget.
    void cancelBackgroundDecode();
    // The background's picture holds these pixels of the budget from now on, instead of those
    // it held.
    void holdBackgroundPixels(std::shared_ptr<DocumentBudget> budget, qint64 pixels);
    void invalidateBackgroundRecord() { m_backgroundRecordValid = false; }
    // Drops a background picture path, or a picture file, that records may not name.
    BProperties withAllowedBackgroundPath(const BProperties &record) const;
    // Whether the record's background keys (all five, when whole) say what the page has.
    bool backgroundMatches(const BProperties &record, bool whole) const;
    // A fresh background from the record, or the record's keys over the present one.
    void applyBackgroundRecord(const BProperties &record, bool fresh);
    BObject *applyRecord(const BProperties &record, int depth);
    void updateObject(BObject *object, const BProperties &record);
    BObject *buildObject(int type, const QString &id, const BProperties &record, int depth);
    BObject *buildGroup(const QString &id, const BProperties &record, int depth);
    BObject *buildTable(const QString &id, const BProperties &record, int depth);
    // Puts a built object on the page and applies its record, keeping the top z-value.
    void addBuiltObject(BObject *object, const BProperties &record, bool recordFirst);
    BObject *finishPathHelper(BObject *object);
    BObject *buildForFile(int type, const QRectF &rect, const QString &fileName,
                          const QString &objectId, bool threaded, bool fileUrls);

    // Bookkeeping that keeps lookups and new z-values from walking every object.
    void indexObject(BObject *object);
    void unindexObject(BObject *object);
    void rebuildIndex() const;
    void noteZValue(double z);
    void forgetZValue(double z);

    EventControl m_pageActions;
    QString m_id;
    QString m_title;
    QString m_pageGroup;
    QList<BObject *> m_objects;
    QList<BObject *> m_objectsByZ;
    PageBackground m_background;
    // The budget of the lesson the background was read with, what its picture holds of it,
    // and the decode of a given-back picture under way.
    std::shared_ptr<DocumentBudget> m_backgroundBudget;
    qint64 m_backgroundPixels = 0;
    ImageReader *m_backgroundReader = nullptr;
    QSize m_pageSize;
    QPixmap m_preview;
    bool m_drawingPreview = false;
    bool m_paintingForView = false;
    // The pictures whose decode the preview waits for, and whether some arrived since it was
    // last drawn.
    QSet<const void *> m_previewPictures;
    bool m_previewRedrawOwed = false;
    PageShade *m_shade = nullptr;
    // The board's filter goes before the scene part is torn down: the scene's destructor
    // still sends events, and the filter must not see a page that is only a scene by then.
    QPointer<QObject> m_eventFilter;
    bool m_hasShade = false;
    // The shade's geometry while the page has no shade widget.
    QRect m_shadeRect;
    QTransform m_viewTransform;
    QPoint m_scrollPosition;

    mutable BProperties m_backgroundRecord;
    mutable bool m_backgroundRecordValid = false;
    mutable QHash<QString, BObject *> m_index;
    mutable bool m_indexValid = true;
    mutable bool m_duplicateIds = false;
    mutable int m_groupCount = 0;
    // Groups whose children are being built from their record, innermost last.
    QList<BObject *> m_groupsInBuild;
    mutable double m_topZ = -1.0;
    mutable bool m_topZValid = true;

    void runPendingContent() const;

    // Whatever builds the page's objects when they are first needed; empty once they are.
    mutable std::function<void(BPage *)> m_pendingContent;
    int m_pendingObjects = 0;
    mutable bool m_previewOwed = false;

    static QPixmap blankPreview();
    static QSize s_previewSize;
};

#endif // BPAGE_H
