#ifndef ORVIXCONTROLLER_H
#define ORVIXCONTROLLER_H

#include <QObject>
#include <QString>

#include <vector>

class OrvixAction;

// Carries out the viewers' requests on the board: holds the reply state, the queue of the
// document to open and whether the remote control put the board into viewing mode.
class OrvixController : public QObject
{
    Q_OBJECT
public:
    static OrvixController *instance(QObject *parent = nullptr);
    ~OrvixController() override;

    void enqueue(OrvixAction *action);
    void clearQueue();
    bool startViewing(bool newDocument);
    void stopViewing(bool newDocument);
    // Opens the file on the board once it has been found to be a document; false when it was
    // not opened. shownName names it for the teacher (the file's name when empty).
    bool openDocument(QString path, const QString &shownName = QString());
    // A viewer's request to open a file of the documents folder, checked while the viewer
    // waits for the reply: false, with errorString set and the teacher told, when the file
    // cannot be opened. A download is checked once it has come.
    bool acceptOpenFile(OrvixAction *action);
    OrvixAction *currentAction() const;
    // The board's load of the file openDocument() handed it has ended: a file that did not open
    // (an error, a refused or cancelled password) ends the viewing that began for it.
    void openEnded(bool opened);

    bool succeeded = true;
    QString errorString;
    bool viewing = false;

public slots:
    void processQueue();
    void onFileDownloaded();
    void onSwitchPage();

private slots:
    void onDownloadFailed();
    // Tells the teacher how far a large download has come, a quarter at a time.
    void onDownloadProgress(qint64 received, qint64 total);

private:
    explicit OrvixController(QObject *parent);
    // Before a remote request throws the board's document away: false when it holds unsaved
    // changes that could not be kept, so the document must stay. The copy is announced to the
    // teacher at once, or, given keptPath, left for the caller to announce.
    bool keepUnsavedDocument(QString *keptPath = nullptr);
    void announceKept(const QString &path);
    // Whether the file is there and reads whole as a document; else the teacher is told.
    bool checkDocument(const QString &path, const QString &shownName);

    std::vector<OrvixAction *> queue;
    // The file acceptOpenFile() found to open, until it opens.
    QString m_checkedPath;
    // The board is reading the file openDocument() handed it.
    bool m_opening = false;
    bool m_openFailed = false;
    // The copy of the lesson written for the file being read, told once the file replaced it.
    QString m_keptPath;
    // Viewing mode was entered for the file being read, not by a start request before it.
    bool m_viewingStartedByOpen = false;
};

#endif // ORVIXCONTROLLER_H
