/*
 * Stands in for the main window in the remote control's tests: it registers itself as the board
 * instance while it lives, answers from plain fields a test can set, and writes down in calls,
 * pageSteps and notes what it was asked to do, in order. Opening a file reports success to the
 * controller at once, inside openFile.
 */
#ifndef BOARDRECORDER_H
#define BOARDRECORDER_H

#include "orvix/orvixboardaccess.h"
#include "orvix/orvixcontroller.h"

#include <QStringList>

// The main window as the remote control sees it, recording what it is asked to do.
class BoardRecorder : public OrvixBoardAccess
{
public:
    BoardRecorder() { setInstance(this); }
    ~BoardRecorder() override { setInstance(nullptr); }

    bool startViewingMode(bool newDocument) override
    {
        // The flag is written as a digit, so a start with a new document reads "start 1".
        calls << QStringLiteral("start %1").arg(newDocument);
        viewing = true;
        if (newDocument)
            unsaved = false;
        return true;
    }
    void stopViewingMode(bool newDocument) override
    {
        calls << QStringLiteral("stop %1").arg(newDocument);
        viewing = false;
        if (newDocument)
            unsaved = false;
    }
    QString checkDocument(const QString &path) const override
    {
        // An empty text means the document is acceptable.
        return path.endsWith(QLatin1String(".txt")) ? QStringLiteral("not a document") : QString();
    }
    void openFile(const QString &path) override
    {
        calls << QStringLiteral("open ") + path;
        page = 0;
        // The board reports the end of its load, as the main window does.
        OrvixController::instance()->openEnded(true);
    }
    bool hasUnsavedChanges() const override { return unsaved; }
    QString keepUnsavedDocument() override
    {
        calls << QStringLiteral("keep");
        // An empty backupPath plays a failed save: the document stays unsaved.
        if (backupPath.isEmpty())
            return QString();
        unsaved = false;
        return backupPath;
    }
    int pageCount() const override { return pages; }
    int currentPage() const override { return page; }
    void setCurrentPage(int index) override
    {
        page = index;
        pageSteps << index;
    }
    void notifyTeacher(const QString &text) override { notes << text; }
    QWidget *boardWidget() const override { return nullptr; }

    QStringList calls;
    QStringList notes;
    QList<int> pageSteps;
    bool viewing = false;
    bool unsaved = false;
    QString backupPath;
    int pages = 3;
    int page = 0;
};

#endif // BOARDRECORDER_H
