#ifndef AUTOSAVER_H
#define AUTOSAVER_H

#include <QObject>
#include <QPointer>
#include <QString>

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
    bool isActive() const;
    int interval() const;
    // Deletes the copy and forgets its path and the name it was built from.
    void removeAutoSaveFile();
    void hideWaitWindow();
    void showWaitWindow();
    bool isWaitWindowVisible() const;
    // The copy's path for the current last-saved document, without creating anything.
    static QString autoSaveFileName();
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
};

#endif // AUTOSAVER_H
