// The real program killed, as a power cut ends it, in the middle of saving a lesson: the title
// never said the lesson was saved before its file was whole, the file under the lesson's name is
// the old one, and the next start offers the work back.
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>

namespace {
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;
constexpr int kHoldDeadlineMs = 120000;
const QString kOffer
        = QStringLiteral("A document to restore was found.\nDo you want to restore it?");
// Auto-save is off: what brings the work back is the save's own recovery copy.
const QByteArray kSettings = "[General]\nstartWindowed=false\nclassicMode=false\n"
                             "autoSaveFile=false\n";

QStringList objectIds(const QString &file)
{
    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(file, BDocumentManager::TavrinFormat, true);
    if (loaded.isEmpty() && !loaded.wait(kConditionDeadlineMs))
        return {QStringLiteral("not loaded")};
    QStringList ids;
    for (BPage *page : reader.document()->pages()) {
        for (BObject *object : page->objectList())
            ids.append(object->objectId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

class TestInterruptedSaveRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedSaveOffersTheWorkBack_data();
    void killedSaveOffersTheWorkBack();

private:
    VirtualScreen m_screen;
};

void TestInterruptedSaveRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
}

void TestInterruptedSaveRun::killedSaveOffersTheWorkBack_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QString>("moment");
    // "recovered": the recovery copy is on the disk and the file is not begun; "written": the
    // file's content is written beside it but has not taken the lesson's name.
    for (const char *moment : {"recovered", "written"}) {
        QTest::newRow(qPrintable(QStringLiteral("lesson, %1").arg(QLatin1String(moment))))
                << false << QString::fromLatin1(moment);
        QTest::newRow(qPrintable(QStringLiteral("untitled, %1").arg(QLatin1String(moment))))
                << true << QString::fromLatin1(moment);
    }
}

void TestInterruptedSaveRun::killedSaveOffersTheWorkBack()
{
    QFETCH(bool, untitled);
    QFETCH(QString, moment);
    ProgramRun run;
    const QString folder = run.documentsBase();
    QVERIFY(QDir().mkpath(folder));
    const QString lesson = QDir(folder).filePath(QStringLiteral("lesson.tavrin"));
    QStringList before;
    QByteArray oldBytes;
    QStringList arguments;
    if (!untitled) {
        BDocumentManager writer;
        DocumentFixture::addStroke(writer.document()->currentPage(), 1);
        DocumentFixture::addStroke(writer.document()->addPage(QString(), QStringLiteral("Default")),
                                   2);
        QVERIFY(writer.save(lesson, BDocumentManager::TavrinFormat, QString()));
        before = objectIds(lesson);
        QCOMPARE(before.size(), 2);
        oldBytes = DocumentFixture::readBytes(lesson);
        arguments << QStringLiteral("--action") << QStringLiteral("load") << lesson;
    }
    arguments << QStringLiteral("--action") << QStringLiteral("add_circle")
              << QStringLiteral("100x100_80x80") << QStringLiteral("--action")
              << QStringLiteral("save") << lesson;

    run.environment().insert(QStringLiteral("TAVRIN_HOLD_SAVE"), moment);
    QVERIFY(m_screen.startProgram(run, kSettings, arguments));
    const qint64 pid = run.process().processId();
    QString said;
    const QString held = QStringLiteral("Save held: ") + moment;
    const bool reached = QTest::qWaitFor(
            [&]() {
                said += QString::fromLocal8Bit(run.process().readAll());
                return said.contains(held);
            },
            kHoldDeadlineMs);
    QVERIFY2(reached, qPrintable(said.right(3000)));

    // The save is under way: the title still marks the lesson as unsaved.
    const QStringList mains = m_screen.windows(pid, QStringLiteral("Tavrin \\(.*\\) - "));
    QCOMPARE(mains.size(), 1);
    QString title;
    QVERIFY(m_screen.xdotool({QStringLiteral("getwindowname"), mains.first()}, &title));
    title = title.trimmed();
    QVERIFY2(title.endsWith(QLatin1Char('*')), qPrintable(title));
    QVERIFY2(title.contains(untitled ? QStringLiteral("Untitled") : QStringLiteral("lesson")),
             qPrintable(title));

    // The power goes.
    run.process().kill();
    QVERIFY(run.waitForFinished());
    if (untitled)
        QVERIFY(!QFile::exists(lesson));
    else
        QCOMPARE(DocumentFixture::readBytes(lesson), oldBytes);

    // The next start offers the work; taking it and saving it elsewhere gives the lesson with
    // its new circle.
    ProgramRun next;
    next.shareFoldersWith(run);
    next.environment().remove(QStringLiteral("TAVRIN_HOLD_SAVE"));
    next.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString restored = QDir(folder).filePath(QStringLiteral("restored.tavrin"));
    QVERIFY(next.start({QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
                        QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
                        QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
                        QStringLiteral("--action"), QStringLiteral("save"), restored}));
    const bool saved = ProgramRun::waitForFile(restored, kHoldDeadlineMs);
    next.terminate();
    QVERIFY(next.waitForFinished());
    QVERIFY2(saved, qPrintable(next.output().right(3000)));
    QVERIFY2(next.output().contains(kOffer), qPrintable(next.output().right(3000)));
    const QStringList after = objectIds(restored);
    QCOMPARE(after.size(), before.size() + 1);
    for (const QString &id : qAsConst(before))
        QVERIFY(after.contains(id));
}

TAVRIN_TEST_MAIN(TestInterruptedSaveRun)
#include "tst_interruptedsave_run.moc"
