#include "base/filereplacement.h"
#include "base/writejournal.h"
#include "common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <unistd.h>

// A file written by name replaces its target only when committed, and the temporary files of a
// run that ended before they were done are removed at the next start: those alone, nothing the
// notes merely name.
class TestWriteJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void replacementTakesTheNameOnlyWhenCommitted();
    void replacementBesideAMissingFolderIsRefused();
    void leftoversOfEndedRunsAreRemoved();
    void notesOnlyRemoveWhatTheyMayRemove();

private:
    QString journal() const { return m_folder->filePath(QStringLiteral("pendingWrites")); }
    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    static bool write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The number of a process that has ended.
    static qint64 endedProcess()
    {
        QProcess process;
        process.start(QStringLiteral("true"), {});
        if (!process.waitForStarted())
            return -1;
        const qint64 number = process.processId();
        process.waitForFinished();
        return number;
    }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWriteJournal::init()
{
    m_folder = std::make_unique<QTemporaryDir>(TestEnvironment::current()->tempBase()
                                               + QStringLiteral("/journal-XXXXXX"));
    QVERIFY(m_folder->isValid());
    WriteJournal::open(journal());
}

void TestWriteJournal::cleanup()
{
    WriteJournal::close();
    m_folder.reset();
}

void TestWriteJournal::replacementTakesTheNameOnlyWhenCommitted()
{
    const QString target = m_folder->filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(write(target, "old"));
    {
        FileReplacement discarded(target);
        QVERIFY(discarded.isValid());
        QVERIFY(QFileInfo(discarded.temporaryPath())
                        .fileName()
                        .startsWith(QStringLiteral(".sheet.pdf.")));
        QVERIFY(discarded.temporaryPath().endsWith(QStringLiteral(".pdf")));
        QVERIFY(write(discarded.temporaryPath(), "half"));
        // Never committed: the work failed.
    }
    QCOMPARE(read(target), QByteArray("old"));
    QCOMPARE(filesIn(m_folder->path()),
             QStringList({QStringLiteral("pendingWrites"), QStringLiteral("sheet.pdf")}));

    FileReplacement empty(target);
    QVERIFY(!empty.commit());
    QCOMPARE(read(target), QByteArray("old"));

    FileReplacement committed(target);
    QVERIFY(write(committed.temporaryPath(), "new"));
    QVERIFY(committed.commit());
    QCOMPARE(read(target), QByteArray("new"));
    QCOMPARE(filesIn(m_folder->path()),
             QStringList({QStringLiteral("pendingWrites"), QStringLiteral("sheet.pdf")}));
}

void TestWriteJournal::replacementBesideAMissingFolderIsRefused()
{
    FileReplacement nowhere(m_folder->filePath(QStringLiteral("missing/out.pdf")));
    QVERIFY(!nowhere.isValid());
    QVERIFY(!nowhere.errorString().isEmpty());
    QVERIFY(!nowhere.commit());
}

void TestWriteJournal::leftoversOfEndedRunsAreRemoved()
{
    // This run's own temporary files, left as a kill leaves them.
    const QString target = m_folder->filePath(QStringLiteral("lesson.notes"));
    QString named;
    QByteArray notes;
    {
        FileReplacement left(target);
        named = left.temporaryPath();
        QVERIFY(write(named, "part"));
        // What the journal holds when a kill comes now; a kill runs no destructor.
        notes = read(journal());
    }
    QVERIFY(write(named, "part"));
    QSaveFile saving(m_folder->filePath(QStringLiteral("other.iwb")));
    QVERIFY(saving.open(QIODevice::WriteOnly));
    const SaveFileNote note(saving);
    notes = read(journal()).left(notes.size());
    QVERIFY(notes.startsWith('+'));

    // The next start: the process that noted them is gone.
    notes.replace(QByteArray::number(qint64(::getpid())), QByteArray::number(endedProcess()));
    WriteJournal::close();
    QVERIFY(write(journal(), notes));
    QCOMPARE(WriteJournal::open(journal()), 1);
    QVERIFY(!QFileInfo::exists(named));
    QCOMPARE(read(journal()), QByteArray());
    saving.cancelWriting();
}

void TestWriteJournal::notesOnlyRemoveWhatTheyMayRemove()
{
    const qint64 ended = endedProcess();
    const QString kept = m_folder->filePath(QStringLiteral("kept.pdf"));
    const QString finished = m_folder->filePath(QStringLiteral(".finished.part"));
    const QString folder = m_folder->filePath(QStringLiteral("a folder"));
    const QString link = m_folder->filePath(QStringLiteral("link.part"));
    const QString cut = m_folder->filePath(QStringLiteral("cut"));
    const QString running = m_folder->filePath(QStringLiteral(".running.part"));
    QVERIFY(write(kept, "teacher's"));
    QVERIFY(write(finished, "done"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(kept, link));
    QVERIFY(write(cut, "teacher's"));
    QVERIFY(write(running, "still written"));
    const auto note = [](char mark, qint64 process, const QString &path) -> QByteArray {
        return QByteArray(1, mark) + QByteArray::number(process) + ' '
               + QUrl::toPercentEncoding(path, "/") + '\n';
    };
    QByteArray notes;
    // Struck off: the write ended, the file is the teacher's now.
    notes += note('+', ended, finished) + note('-', ended, finished);
    // Not plain files: never removed.
    notes += note('+', ended, folder) + note('+', ended, link);
    // A process that still runs keeps its note and its file.
    notes += note('+', qint64(::getppid()), running);
    // A line a kill cut short names nothing.
    notes += note('+', ended, cut + QStringLiteral("-longer"))
                     .left(note('+', ended, cut).size() - 1);
    WriteJournal::close();
    QVERIFY(write(journal(), notes));

    QCOMPARE(WriteJournal::open(journal()), 0);
    for (const QString &path : {kept, finished, folder, link, cut, running})
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(read(journal()), note('+', qint64(::getppid()), running));
}

TAVRIN_TEST_MAIN(TestWriteJournal)
#include "tst_writejournal.moc"
