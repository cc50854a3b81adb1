#ifndef BIMAGE_H
#define BIMAGE_H

#include "bobject.h"

#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <memory>

class BPage;
class DocumentBudget;
class ImageReader;
class QMovie;

// A picture on a page: a raster file, an SVG file rendered once, an animated picture played
// frame by frame, or a bitmap handed over by other code. Files are decoded on the global
// thread pool by default; the media object derives from it and shows its frames through
// the frame fields.
class BImage : public QObject, public BObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // Load states.
    enum LoadState { Idle = 0, Loading = 1, Loaded = 2 };

    explicit BImage(const QString &objectId = QString());
    BImage(const BImage &other);
    ~BImage() override;

    // BObject.
    BObject *clone() const override;
    // Mode 1 (the document writers') carries no picture bytes: they store the files.
    BProperties properties(int mode = 0) override;
    // The content rectangle as stored, its x and y included.
    QRectF objectRect() const override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Loading. A missing file returns false and changes nothing.
    bool loadImage(const QString &path);
    // Places the picture at the point and lets the next loaded picture give its size.
    bool loadImageAt(const QPointF &topLeft, const QString &path, bool notify);
    bool loadImageDirect(const QString &path);
    bool loadAnimatedImage(const QPointF &topLeft, const QString &path);
    bool loadAnimatedImage(const QString &path);
    // Keeps the picture as its file until it is painted or its pixels are asked for; a picture
    // that no view shows is then released again when the decoded pictures pass their budget.
    // The size comes from the file's header when the record gave none. A file whose header
    // does not read is loaded as loadImage() does.
    bool loadImageOnDemand(const QString &path);
    // Whether the pixels are in memory; a picture kept as its file may have none.
    bool isDecoded() const { return !_pixmap.isNull(); }
    // Whether a worker is decoding its file for a view: pixels drawn smaller stay meanwhile.
    bool isDecoding() const { return m_paintReader != nullptr; }
    bool isKeptAsFile() const { return m_keptAsFile; }
    // Drops the pixels of a picture kept as its file; others keep theirs.
    void releaseDecoded();
    // Drops the pixels of a picture that its file can give again, making one decoded from its
    // file a picture kept as it: another lesson is about to be read, and should that fail,
    // this one's pictures are decoded again when painted. Others keep their pixels.
    void releaseDecodedForLoad();
    // The pixels of this picture counted in the budget of its lesson.
    qint64 reservedPixels() const { return m_reservedPixels; }
    bool threadedLoading() const { return _threadedLoading; }
    void setThreadedLoading(bool threaded) { _threadedLoading = threaded; }
    QSizeF requestedSize() const { return _requestedSize; }
    // The size the next loaded picture is scaled to; set before the load.
    void setRequestedSize(const QSizeF &size) { _requestedSize = size; }
    // A transform applied to the item once a threaded load has finished.
    void addPendingTransform(const QTransform &transform) { _pendingTransforms.append(transform); }
    int loadState() const { return _loadState; }
    // The whole file; empty bytes when it cannot be read.
    static QByteArray readFileBytes(const QString &path);

    // Picture and geometry. A picture kept as its file is decoded no larger than its page
    // shows it, nor than a screen, and within its lesson's budget; null when the budget
    // refused it or it shows as its frame.
    QPixmap pixmap() const;
    void setPixmap(const QPointF &topLeft, const QPixmap &pixmap);
    // Moves the object's origin to the point, for a transform without scale or rotation.
    void setPosition(const QPointF &position);
    // Scales the item so that the content shows at the size; the content size stays.
    void scaleTo(const QSizeF &size);
    QRectF contentRect() const;
    void setContentRect(const QRectF &rect) { _contentRect = rect; }
    QPainterPath clipPath() const { return _shapePath; }
    void setClipPath(const QPainterPath &path) { _shapePath = path; }
    QString sourcePath() const { return _fileSource; }
    void setSourcePath(const QString &path);
    bool isMovie() const { return _isMovie; }
    // The picture at full resolution, read from its file for a picture kept as it: for
    // exporting, cutting or recognising it, not for showing.
    QImage toImage() const;
    // PNG for pictures with transparency, JPEG otherwise; mode 0 at the live quality, mode 1
    // at the stored quality. Empty bytes when the encoder fails.
    QByteArray encodeImage(const QImage &image, int mode) const;
    // The same encoding for any picture (no colour-order fix for video frames).
    static QByteArray imageFileBytes(const QImage &image, int mode);
    QByteArray encodePixmap(const QPixmap &pixmap, int mode) const;

signals:
    // After a threaded load of a picture that asked to be told, once each, in this order.
    void requestRectUpdate();
    void imageThreadedLoaded();

public slots:
    void updateMovie();

private slots:
    void setImageData(QImage image);

protected:
    void ensureMovie();

    QMovie *_movie = nullptr;
    QRectF _contentRect;
    QPixmap _pixmap;
    QImage _image;
    QString _fileSource;
    bool _hasVlcMedia = false;
    bool _keepImage = false;
    QVector<QTransform> _pendingTransforms;
    bool _frameBuffered = false;
    QImage *_frontFrame = nullptr;
    QImage *_backFrame = nullptr;
    QPainterPath _shapePath;
    bool _isMovie = false;
    bool _notifyWhenLoaded = false;
    QSizeF _requestedSize = QSizeF(-1, -1);
    int _loadState = Idle;
    bool _threadedLoading = true;

private:
    // The page pixels a drawing is shown at: the size asked for, else that of its record;
    // invalid when neither gave one.
    QSize shownDrawingSize() const;
    // The size the picture shows at when its record gave none: that of its file.
    void adoptNaturalSize(const QSize &size);
    // Open size from the pixmap, default shape and requested size, after a picture arrived.
    void adoptLoadedPixmap();
    void forgetReader(ImageReader *reader);
    // Decodes the file of a picture kept as it at the size, within its lesson's budget.
    void decodeKeptFile(const QSize &size);
    // Decodes for the painter at shownSize() of the drawn size: for a view on a worker thread,
    // the picture coming when it is ready, and for any other painter at once.
    void decodeForPainting(const QPainter *painter, const QRect &target, bool inView);
    void decodeKeptFileLater(const QSize &size);
    void adoptDecodedFile(ImageReader *reader, const QImage &decoded);
    // The decoded pixels of a picture kept as its file, spent from the budget of its lesson.
    void setDecoded(const QImage &decoded, qint64 reserved);
    void dropDecoded();
    // Gives the pixels the picture holds of its budget back, and counts those of the new ones.
    void returnReservedPixels();
    void adoptReservedPixels(std::shared_ptr<DocumentBudget> budget, qint64 pixels);
    // A decode for a view under way is not wanted any more; its pixels go back to the budget.
    void cancelPaintDecode();
    // The page whose preview showed the picture's frame is told that its decode ended.
    void endPreviewWait();
    // Turns a picture decoded whole from its file into one kept as its file; false when the
    // file cannot give the same picture again.
    bool keepFileAgain();
    // The page pixels the picture is shown at, its item's scale included.
    QSize pageSize() const;
    // Whether the file still reads: a picture it did not decode into was refused, not broken.
    bool fileStillReads() const;
    // The size a picture kept as its file is decoded at when drawn at drawn device pixels:
    // no larger than drawn, than its file, nor than the largest screen.
    QSize shownSize(const QSize &drawn) const;
    // The picture's pixels come from somewhere else than its file from now on.
    void stopKeepingFile();
    // A picture whose file did not decode leaves its page and the user is told.
    void discardUndecodablePicture(const QString &path, const QString &reason);

    // Readers whose result has not arrived; they are released, not deleted, by this object.
    QList<ImageReader *> m_readers;
    QString m_readerError;
    // The pixels are those of _fileSource, which may be decoded again at any time.
    bool m_keptAsFile = false;
    // The picture's own size in the file.
    QSize m_fileSize;
    // The budget of the load that kept the picture as its file: its later decodes spend it.
    std::shared_ptr<DocumentBudget> m_budget;
    qint64 m_reservedPixels = 0;
    // A decode for a view under way, and the size it decodes at.
    ImageReader *m_paintReader = nullptr;
    QSize m_paintReaderSize;
    // The page whose preview waits for that decode.
    QPointer<BPage> m_previewWaiting;
    // A picture kept as its file that is not decoded to be shown: it shows its frame.
    bool m_shownAsFrame = false;
    // The smallest size a decode was refused at; no larger one is tried until pixels are freed.
    QSize m_refusedSize;
    // The pixels are those its file decodes to, whole or scaled for the page.
    bool m_pixmapFromFile = false;
};

#endif // BIMAGE_H
