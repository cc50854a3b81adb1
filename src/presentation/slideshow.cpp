/*
 * Runs a timed tour of pages from a list of delays in seconds. startSlideShow checks and pads the
 * list, hides the interface, stops undo recording and calls progressSlideShow, which asks for a
 * page and arms a single-shot timer whose timeout calls it again. A tap takes the same step early,
 * while Esc, a right click or a still hold ends in stopSlideShow, which turns the interface and
 * undo recording back on. An active timer is what counts as running.
 */
#include "slideshow.h"

#include "core/notification.h"
#include "model/bdocument.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QLineF>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
constexpr int kDefaultDelaySeconds = 10;
constexpr qint64 kMillisecondsPerSecond = 1000;
// A press held this long without leaving this distance stops the show.
constexpr qint64 kHoldMilliseconds = 1000;
constexpr double kHoldSlackPixels = 10.0;
} // namespace

SlideShow::SlideShow(QObject *parent)
    : QObject(parent)
{
    // The controller and the set-up dialog meet through string-based connections.
    qRegisterMetaType<SlideShowData>("SlideShowData");
    if (auto *window = qobject_cast<QWidget *>(parent)) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        m_escape->setContext(Qt::WindowShortcut);
        // Off while idle, so that Esc stays free for the window's other uses.
        m_escape->setEnabled(false);
        connect(m_escape, &QShortcut::activated, this, [this]() {
            if (isRunning())
                stopSlideShow();
        });
    }
}

void SlideShow::setDocumentManager(BDocumentManager *manager)
{
    m_documentManager = manager;
}

bool SlideShow::isRunning() const
{
    // Also false in slots that setCurrentPageTo calls directly from progressSlideShow, as the
    // timer is stopped at that point.
    return m_timer && m_timer->isActive();
}

void SlideShow::startSlideShow(SlideShowData data)
{
    BDocument *document = m_documentManager ? m_documentManager->document() : nullptr;
    const int pageCount = document ? document->pageCount() : data.size();
    if (data.size() != pageCount) {
        qDebug().noquote() << QStringLiteral(
                "SlideShow error, page count is different... appending");
        // Pages without an entry get the default: 3 delays for 5 pages become 5, the last two 10
        // seconds each.
        while (data.size() < pageCount)
            data.append(kDefaultDelaySeconds);
    }
    // Nothing to play (a document without pages): the board and its menus stay as they are.
    if (data.isEmpty()) {
        qDebug().noquote() << QStringLiteral("SlideShow error, no pages to show.");
        return;
    }
    // Without a single page that stays a while the show would turn a page on every pass of the
    // event loop: it does not start, and nothing is hidden.
    if (std::none_of(data.cbegin(), data.cend(), [](int delay) { return delay > 0; })) {
        qDebug().noquote() << QStringLiteral("SlideShow error, nothing to show.");
        emit userMessage(
                tr("The slide show did not start: no page has a delay of one second or more."));
        return;
    }

    emit toggleUi(false);
    m_delays = data;
    // One before the first page, so that progressSlideShow below starts at page 0.
    m_index = -1;
    setUndoRecording(false);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SLIDESHOW);
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &SlideShow::progressSlideShow);
    }
    // A press begun before the start must not count as a hold when it is released.
    m_pressClock.invalidate();
    if (m_escape)
        m_escape->setEnabled(true);
    Notification::instance()->infoNotification(
            tr("Slide show: tap for the next page; hold a finger still for a second or press Esc "
               "to stop."));
    progressSlideShow();
}

void SlideShow::progressSlideShow()
{
    if (m_delays.isEmpty() || !m_timer)
        return;
    m_index = m_index < m_delays.size() - 1 ? m_index + 1 : 0;
    m_timer->stop();
    emit setCurrentPageTo(m_index);
    // A huge delay typed into the dialog would overflow the timer's milliseconds.
    const qint64 interval = qBound<qint64>(0, m_delays.at(m_index) * kMillisecondsPerSecond,
                                           std::numeric_limits<int>::max());
    // 9999999 seconds would be 9999999000 ms and is cut to 2147483647, about 24.8 days. A zero or
    // negative delay gives 0, so that page is left on the next pass of the event loop.
    m_timer->setInterval(int(interval));
    m_timer->start();
}

void SlideShow::stopSlideShow()
{
    m_index = -1;
    if (m_timer)
        m_timer->stop();
    m_pressClock.invalidate();
    if (m_escape)
        m_escape->setEnabled(false);
    emit setCurrentPageTo(0);
    setUndoRecording(true);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    emit toggleUi(true);
}

void SlideShow::setUndoRecording(bool on)
{
    BDocument *document = m_documentManager ? m_documentManager->document() : nullptr;
    if (document)
        document->setUndoRecording(on);
}

void SlideShow::pointerPressed(const QPointF &screenPosition, ulong timestamp)
{
    m_pressOrigin = screenPosition;
    m_pressStill = true;
    m_pressTimestamp = timestamp;
    m_pressClock.start();
}

void SlideShow::pointerMoved(const QPointF &screenPosition)
{
    // Once too far, the press stays marked as moved even if the pointer comes back, so a long
    // press that wandered goes on to the next page.
    if (m_pressClock.isValid() && QLineF(m_pressOrigin, screenPosition).length() > kHoldSlackPixels)
        m_pressStill = false;
}

void SlideShow::pointerReleased(const QPointF &screenPosition, Qt::MouseButton button,
                                ulong timestamp)
{
    // A press at 5000 released at 6000 is a hold, at 5999 a tap; a missing press time or an
    // earlier release time falls back to the clock.
    const bool timed = m_pressTimestamp != 0 && timestamp >= m_pressTimestamp;
    const bool held = m_pressClock.isValid()
                      && (timed ? timestamp - m_pressTimestamp >= ulong(kHoldMilliseconds)
                                : m_pressClock.elapsed() >= kHoldMilliseconds);
    // The release point counts as a move too, and has to be checked before the clock is
    // invalidated, since pointerMoved ignores an invalid clock.
    pointerMoved(screenPosition);
    const bool still = m_pressStill;
    m_pressClock.invalidate();
    if (!isRunning())
        return;
    if (button == Qt::RightButton || (button == Qt::LeftButton && held && still))
        stopSlideShow();
    else if (button == Qt::LeftButton)
        progressSlideShow();
}

#include "moc_slideshow.cpp"
