/*
 * Unpacks and lists small real archives with ZipWrapper and checks the signals, the log lines and
 * the files that result. A typical test builds an archive with makeArchive, lets record turn the
 * wrapper's signals into strings in m_events, and only then starts the work, so that no signal is
 * missed. QSignalSpy::wait counts signals that arrive after it is called, so finishedExtraction
 * has to come through the event loop and not from inside the start call. m_dir and m_events are
 * shared by the tests and renewed by init.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "storage/zip/bzipwriter.h"
#include "storage/zip/zipwrapper.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

class TestZipWrapper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unpacksIntoDestination();
    void failedExtractionReportsErrorThenFinished_data();
    void failedExtractionReportsErrorThenFinished();
    void emptyPathsEndWithoutError_data();
    void emptyPathsEndWithoutError();
    void listsEntriesInArchiveOrder();
    void startsAgainAfterFinishing();
    void destroyingWhileRunningWaitsForTheWorker();

private:
    QString makeArchive(const QString &name, const QStringList &entries);
    // Records the wrapper's signals in the order they arrive.
    void record(ZipWrapper *wrapper);

    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_events;
};

// Runs before every test and every data row. Assigning the new directory deletes the old one with
// its contents, and m_events must be cleared because one test object serves the whole run.
void TestZipWrapper::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_events.clear();
}

// Gives each entry its own name followed by " content" as data, so doc/readme.txt holds
// "doc/readme.txt content" and a mixed-up file would be noticed. Entries go in as listed, which
// listsEntriesInArchiveOrder relies on.
QString TestZipWrapper::makeArchive(const QString &name, const QStringList &entries)
{
    const QString path = m_dir->filePath(name);
    BZipWriter writer(path);
    for (const QString &entry : entries)
        writer.addFile(entry, entry.toUtf8() + QByteArrayLiteral(" content"));
    writer.close();
    return path;
}

void TestZipWrapper::record(ZipWrapper *wrapper)
{
    connect(wrapper, &ZipWrapper::errorExtraction, this,
            [this]() { m_events << QStringLiteral("error"); });
    connect(wrapper, &ZipWrapper::finishedExtraction, this,
            [this]() { m_events << QStringLiteral("finished"); });
    // The whole list becomes one string, {a.txt, b.txt} giving "names:a.txt,b.txt", so one
    // comparison of m_events covers the order of the names as well as the order of the signals.
    connect(wrapper, &ZipWrapper::fileNames, this, [this](const QStringList &names) {
        m_events << QStringLiteral("names:") + names.join(QLatin1Char(','));
    });
}

void TestZipWrapper::unpacksIntoDestination()
{
    const QString archive
            = makeArchive(QStringLiteral("package.zip"),
                          {QStringLiteral("setup.run"), QStringLiteral("doc/readme.txt")});
    // Only a path: neither out nor out/doc exists yet, so unpacking has to create both.
    const QString destination = m_dir->filePath(QStringLiteral("out"));
    ZipWrapper wrapper;
    record(&wrapper);
    QSignalSpy finished(&wrapper, &ZipWrapper::finishedExtraction);
    wrapper.setPaths(archive, destination);
    wrapper.startUnpacking();
    QVERIFY(finished.wait(kConditionDeadlineMs));

    QCOMPARE(m_events, QStringList{QStringLiteral("finished")});
    QFile unpacked(destination + QStringLiteral("/doc/readme.txt"));
    QVERIFY(unpacked.open(QIODevice::ReadOnly));
    QCOMPARE(unpacked.readAll(), QByteArrayLiteral("doc/readme.txt content"));
    QVERIFY(QFile::exists(destination + QStringLiteral("/setup.run")));
}

void TestZipWrapper::failedExtractionReportsErrorThenFinished_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // No file at all: the reader cannot open it (status 2).
    QTest::newRow("missing archive")
            << QByteArray() << QStringLiteral("Extraction error: zip file open error");
    // Readable but not a zip: the reader fails with status 0, which has no message line.
    QTest::newRow("not a zip") << QByteArrayLiteral("plain text, not an archive") << QString();
}

// The end signal comes on failure too, after the error, so a listener can treat finishedExtraction
// as the one end of a run.
void TestZipWrapper::failedExtractionReportsErrorThenFinished()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString archive = m_dir->filePath(QStringLiteral("broken.zip"));
    // The inner scope closes the file, which flushes the text before the wrapper opens it. The row
    // without content skips this and leaves the path missing.
    if (!content.isEmpty()) {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    LogCapture log;
    ZipWrapper wrapper;
    record(&wrapper);
    QSignalSpy finished(&wrapper, &ZipWrapper::finishedExtraction);
    wrapper.setPaths(archive, m_dir->filePath(QStringLiteral("out")));
    wrapper.startUnpacking();
    QVERIFY(finished.wait(kConditionDeadlineMs));

    QCOMPARE(m_events, (QStringList{QStringLiteral("error"), QStringLiteral("finished")}));
    if (message.isEmpty())
        QVERIFY(!log.contains(QStringLiteral("Extraction error:")));
    else
        QVERIFY(log.contains(message));
}

void TestZipWrapper::emptyPathsEndWithoutError_data()
{
    QTest::addColumn<bool>("emptyArchive");
    QTest::newRow("empty archive path") << true;
    QTest::newRow("empty destination") << false;
}

// One path is empty at a time while the other stays usable, so each case is tried alone. Both rows
// expect the same log line, also when it is the destination that is empty.
void TestZipWrapper::emptyPathsEndWithoutError()
{
    QFETCH(bool, emptyArchive);
    const QString archive = makeArchive(QStringLiteral("package.zip"), {QStringLiteral("a.txt")});
    LogCapture log;
    ZipWrapper wrapper;
    record(&wrapper);
    QSignalSpy finished(&wrapper, &ZipWrapper::finishedExtraction);
    wrapper.setPaths(emptyArchive ? QString() : archive, emptyArchive ? m_dir->path() : QString());
    wrapper.startUnpacking();
    QVERIFY(finished.wait(kConditionDeadlineMs));

    QCOMPARE(m_events, QStringList{QStringLiteral("finished")});
    QVERIFY(log.contains(QStringLiteral("File name is empty!")));
}

// b.txt goes in before a.txt, so a sorted list, a.txt,b.txt,c/d.txt, would fail.
void TestZipWrapper::listsEntriesInArchiveOrder()
{
    const QString archive = makeArchive(
            QStringLiteral("three.zip"),
            {QStringLiteral("b.txt"), QStringLiteral("a.txt"), QStringLiteral("c/d.txt")});
    LogCapture log;
    ZipWrapper wrapper;
    record(&wrapper);
    QSignalSpy finished(&wrapper, &ZipWrapper::finishedExtraction);
    wrapper.startFileNamesGet(archive);
    QVERIFY(finished.wait(kConditionDeadlineMs));

    QCOMPARE(m_events, (QStringList{QStringLiteral("names:b.txt,a.txt,c/d.txt"),
                                    QStringLiteral("finished")}));
    const QStringList fileLines = log.lines.filter(QStringLiteral("file:"));
    QCOMPARE(fileLines.size(), 3);
    QVERIFY(fileLines.at(2).contains(QStringLiteral("c/d.txt")));
}

void TestZipWrapper::startsAgainAfterFinishing()
{
    const QString first = makeArchive(QStringLiteral("first.zip"), {QStringLiteral("one.txt")});
    const QString second = makeArchive(QStringLiteral("second.zip"), {QStringLiteral("two.txt")});
    const QString destination = m_dir->filePath(QStringLiteral("out"));
    ZipWrapper wrapper;
    record(&wrapper);
    QSignalSpy finished(&wrapper, &ZipWrapper::finishedExtraction);

    wrapper.setPaths(first, destination);
    wrapper.startUnpacking();
    QVERIFY(finished.wait(kConditionDeadlineMs));
    // A listing in between must not leave its slot attached to the next start.
    wrapper.startFileNamesGet(first);
    QVERIFY(finished.wait(kConditionDeadlineMs));
    wrapper.setPaths(second, destination);
    wrapper.startUnpacking();
    QVERIFY(finished.wait(kConditionDeadlineMs));

    // Three runs give four events, since the listing adds its names before its finished. A listing
    // slot still attached would put a second names: string into the third run.
    QCOMPARE(m_events, (QStringList{QStringLiteral("finished"), QStringLiteral("names:one.txt"),
                                    QStringLiteral("finished"), QStringLiteral("finished")}));
    // one.txt must survive the second run, so unpacking adds to a destination that already holds
    // files.
    QVERIFY(QFile::exists(destination + QStringLiteral("/one.txt")));
    QVERIFY(QFile::exists(destination + QStringLiteral("/two.txt")));
}

// No event loop runs between the start and the end of the inner scope, so waiting for the worker
// is left to the destructor alone. Fifty entries make it likely that work is still going on by
// then.
void TestZipWrapper::destroyingWhileRunningWaitsForTheWorker()
{
    QStringList entries;
    for (int i = 0; i < 50; ++i)
        entries << QStringLiteral("file%1.txt").arg(i);
    const QString archive = makeArchive(QStringLiteral("many.zip"), entries);
    const QString destination = m_dir->filePath(QStringLiteral("out"));
    {
        ZipWrapper wrapper;
        wrapper.setPaths(archive, destination);
        wrapper.startUnpacking();
    }
    // The destructor returned only after the worker was done, so every file is complete.
    QFile last(destination + QStringLiteral("/file49.txt"));
    QVERIFY(last.open(QIODevice::ReadOnly));
    QCOMPARE(last.readAll(), QByteArrayLiteral("file49.txt content"));
}

TAVRIN_TEST_MAIN(TestZipWrapper)
#include "tst_zipwrapper.moc"
