#ifndef SLIDESHOW_H
#define SLIDESHOW_H

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVector>

class BDocumentManager;
class QShortcut;
class QTimer;

// The seconds each page of the board document is shown for, one entry per page in page order.
using SlideShowData = QVector<int>;

// Plays the board document's pages one after another, each for its own number of seconds,
// wrapping from the last page to the first until it is stopped. It only asks for pages by
// index; whoever owns the board turns them.
class SlideShow : public QObject
{
    Q_OBJECT
public:
    explicit SlideShow(QObject *parent = nullptr);

    // The manager whose document is played; without one the show runs on the delays alone.
    void setDocumentManager(BDocumentManager *manager);

    bool isRunning() const;
    // The delays of the last start, kept after a stop for the next set-up.
    SlideShowData pageDelays() const { return m_delays; }
    // The page being shown, -1 while the show is idle.
    int currentIndex() const { return m_index; }

    // The pointer on the board while the show runs, positions in screen pixels. A release
    // goes on to the next page, or stops the show after the right button or after a left
    // press held still for a second (a finger on a touch board has no right button).
    // The hold is measured between the input's own times when the window system gives them
    // (timestamp, milliseconds; 0 when unknown): a busy program may take a press and its
    // release one after the other, long after the finger came down.
    void pointerPressed(const QPointF &screenPosition, ulong timestamp = 0);
    void pointerMoved(const QPointF &screenPosition);
    void pointerReleased(const QPointF &screenPosition, Qt::MouseButton button,
                         ulong timestamp = 0);

public slots:
    void startSlideShow(SlideShowData data);
    void stopSlideShow();
    void progressSlideShow();

signals:
    void toggleUi(bool visible);
    void setCurrentPageTo(int page);
    // A message for the teacher, shown by the message hub.
    void userMessage(const QString &message);

private:
    void setUndoRecording(bool on);

    QPointer<BDocumentManager> m_documentManager;
    SlideShowData m_delays;
    QTimer *m_timer = nullptr;
    int m_index = -1;
    // Esc in the window that owns the show; on only while the show runs.
    QShortcut *m_escape = nullptr;
    QElapsedTimer m_pressClock;
    ulong m_pressTimestamp = 0;
    QPointF m_pressOrigin;
    bool m_pressStill = false;
};

#endif // SLIDESHOW_H
