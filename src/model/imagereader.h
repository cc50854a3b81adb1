#ifndef IMAGEREADER_H
#define IMAGEREADER_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class DocumentBudget;

// Decodes one picture file on a worker of the thread pool and hands the picture back through
// a signal. A reader made while a document loads spends that load's budget. The pool never deletes
// it: its owner calls release() once it needs it no more.
class ImageReader : public QObject, public QRunnable
{
    Q_OBJECT
public:
    // A requested size with both sides above 0 scales the picture into it, keeping its aspect.
    ImageReader(const QString &path, const QSize &requestedSize);
    ~ImageReader() override;

    // A picture decoded to be shown, after its document was read: it spends only the pixels it
    // holds of the document's budget, not its time to read.
    void setDecodedToShow(bool toShow) { m_toShow = toShow; }
    // Decodes these bytes of a raster picture instead of the file at the path, which may be
    // empty then.
    void setSourceBytes(const QByteArray &bytes) { m_bytes = bytes; }
    // The colour behind a rendered SVG; transparent when invalid.
    void setBackgroundColor(const QColor &color) { _backgroundColor = color; }
    QString path() const { return _path; }
    // The picture's size in its file, or for a drawing the size it was rendered for; invalid
    // until the reader has run, and when the file does not tell it.
    QSize naturalSize() const { return m_naturalSize; }

    // Hands the reader to a worker of the global thread pool.
    void start(int priority = 0);
    void run() override;

    // Instead of deleting: the reader goes once its run has ended, which may be later than
    // the owner wants to be rid of it.
    void release();

    // The pixels the decoded picture holds of the budget; the owner that keeps the picture
    // takes them over, once, after image() arrived. A reader released with its pixels not
    // taken (its owner went while it decoded) gives them back to the budget as it goes.
    qint64 takeReservedPixels();
    std::shared_ptr<DocumentBudget> budget() const { return m_budget; }

signals:
    // Always sent at the end of a run; a null picture when the file did not decode.
    void image(QImage image);
    // Sent before image() when the file did not decode.
    void error(QString msg);

private:
    QImage decode();

    const QString _path;
    const QSize _requestedSize;
    QByteArray m_bytes;
    QColor _backgroundColor;
    QSize m_naturalSize;
    bool m_toShow = false;
    // The budget of the load that made the reader, if any: null outside a load.
    std::shared_ptr<DocumentBudget> m_budget;
    // Written by the run before image() is sent, read on the owner's thread after it arrived.
    std::atomic<qint64> m_reservedPixels{0};

    // A standard mutex: the race checker sees its ordering, which Qt's own mutex hides from it.
    std::mutex m_stateMutex;
    bool m_finished = false;
    bool m_released = false;
};

#endif // IMAGEREADER_H
