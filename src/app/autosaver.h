#ifndef AUTOSAVER_H
#define AUTOSAVER_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class BDocumentManager;
class CustomWidget;
class QTimer;
class QWidget;

// Keeps a copy of the open document in the settings folder so that work survives a crash.
// It owns the interval timer and a small "please wait" window and asks its receiver to do
// the writing through autoSaveRequest().
class AutoSaver : public QObject
{
    Q_OBJECT
public:
    explicit AutoSaver(QWidget *parent);
    ~AutoSaver() override;

    // The documents whose copy is written in the background: a tick while it is still being
    // written is skipped, and removing the copy waits for it first.
    void setDocumentManager(BDocumentManager *documents);
    // Asked at each tick: while it answers true the board holds no document state (a page
    // replay is open) and the tick is skipped.
    void setReplayCheck(std::function<bool()> isReplayOpen)
    {
        m_replayOpen = std::move(isReplayOpen);
    }
    bool isActive() const;
    int interval() const;
    // Deletes the copy and forgets its path and the name it was built from; a copy kept for
    // the next start or still on offer stays.
    void removeAutoSaveFile();
    // A copy left by an earlier run waits for the teacher's answer: until then nothing (no
    // save, no close, no copy tick) replaces or deletes it.
    void holdCopyForOffer();
    bool isCopyOnOffer() const { return m_heldForOffer; }
    // This run has written the copy (a tick, or a save's recovery copy) and not removed it
    // since: it holds this run's work, not an earlier run's.
    bool writesOwnCopy() const { return m_ownCopy; }
    // The offer has been dealt with without deleting the copy: it was restored (and is the
    // board's copy from now on) or could not be read.
    void releaseCopy();
    // The teacher declined the copy: it goes, and a document saved or opened while the
    // question waited names the next copy.
    void declineRestore();
    // The board's document is now the file at path (saved or opened): the old copy goes and
    // the next one is named after it.
    void recordDocumentPath(const QString &path);
    void hideWaitWindow();
    void showWaitWindow();
    bool isWaitWindowVisible() const;
    // The interval in minutes that a setting asks for, held to the range the settings window
    // offers.
    static int boundedMinutes(int minutes);
    // The copy's path for the current last-saved document, without creating anything.
    static QString autoSaveFileName();
    // Where a save writes the document first, so that a crash before the file itself is in
    // place still leaves the work to offer at the next start: the copy's own path. Empty while
    // a copy from an earlier run waits for the teacher's answer, which must not be replaced.
    QString recoveryCopyPath();
    // The program is being ended from outside (logout, shutdown, kill) and nobody can answer a
    // question: writes the copy at once, with the document's password, and keeps it past the
    // window's end so that the next start offers it. False when the copy could not be written.
    bool keepCopyForRestore();

public slots:
    void startTimer();
    void stopTimer();
    void restartTimer();
    void pauseTimer();
    void resumeTimer();
    void setAutoSaveIterval(int minutes);
    // One auto-save, as the timer runs it.
    void onTimeout();

signals:
    void autoSaveRequest(QString fileName, QString password, bool autosave);

private slots:
    void onAppStateChanged(Qt::ApplicationState state);

private:
    void applyInterval(int minutes);
    // The copy's path, chosen and recorded on first need; empty when its folder cannot be made.
    QString copyPath();
    static QString copyPassword();

    QTimer *timer = nullptr;
    CustomWidget *waitWindow = nullptr;
    int remainingTime = -1;
    QPointer<BDocumentManager> m_documents;
    bool m_keepCopy = false;
    bool m_heldForOffer = false;
    bool m_ownCopy = false;
    std::function<bool()> m_replayOpen;
    // The document named while a copy was on offer, recorded once the offer is declined.
    QString m_pendingLastPath;
};

#endif // AUTOSAVER_H
