// The copy that auto-save left behind survives every way a run can end before the teacher has
// answered for it: the real program on a virtual screen, ended from outside as a logout does.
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
const QString kOffer
        = QStringLiteral("A document to restore was found.\nDo you want to restore it?");
const QString kCopyName = QStringLiteral("~autosave-lesson.tavrin");

QStringList objectIds(BDocument *document)
{
    QStringList ids;
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList())
            ids.append(object->objectId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

class TestRestoreOfferRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void endedWhileTheQuestionWaits();
    void endedAfterARestore();
    void savedBeforeTheQuestion();

private:
    // A two-page lesson's copy, as a run that lost its power left it, and the settings that
    // name it.
    QByteArray leaveCopy(const ProgramRun &run);
    QString copyPath(const ProgramRun &run) const
    {
        return run.userFolder() + QStringLiteral("autoSave/") + kCopyName;
    }
    // Starts a run in the folders of an earlier one, with the settings that run left.
    bool startAgain(ProgramRun &again, const ProgramRun &earlier,
                    const QStringList &arguments = QStringList());
    // Waits until the board shows the restored lesson, marked as changed.
    bool showsRestoredLesson(ProgramRun &run);
    // Ends the run from outside and checks that the copy and its record outlive it.
    void endAndKeepCopy(ProgramRun &run);

    VirtualScreen m_screen;
    QStringList m_lesson;
};

void TestRestoreOfferRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
}

QByteArray TestRestoreOfferRun::leaveCopy(const ProgramRun &run)
{
    QDir().mkpath(run.userFolder() + QStringLiteral("autoSave"));
    BDocumentManager manager;
    BDocument *document = manager.document();
    DocumentFixture::addStroke(document->currentPage(), 1);
    DocumentFixture::addStroke(document->addPage(QString(), QStringLiteral("Default")), 2);
    QSignalSpy saved(&manager, &BDocumentManager::fileSaved);
    manager.save(copyPath(run), BDocumentManager::TavrinFormat, QString());
    m_lesson = saved.isEmpty() ? QStringList() : objectIds(document);
    const QString lesson = QDir(run.documentsBase()).filePath(QStringLiteral("lesson.tavrin"));
    return QStringLiteral("[General]\nstartWindowed=true\nclassicMode=false\nautoSaveFile=true\n"
                          "autoSaveInterval=15\nautoSaveFilePath=%1\nautoSaveLastFilePath=%2\n")
            .arg(copyPath(run), lesson)
            .toUtf8();
}

bool TestRestoreOfferRun::startAgain(ProgramRun &again, const ProgramRun &earlier,
                                     const QStringList &arguments)
{
    again.shareFoldersWith(earlier);
    // Unattended, the question is answered with its accepting button: the copy is taken.
    again.environment().insert(QStringLiteral("TAVRIN_AUTO_ANSWER_DIALOGS"), QStringLiteral("1"));
    const QString settings = ProgramRun::readText(again.userFolder() + "settings.data");
    return m_screen.startProgram(again, settings.toUtf8(), arguments);
}

bool TestRestoreOfferRun::showsRestoredLesson(ProgramRun &run)
{
    const qint64 pid = run.process().processId();
    return QTest::qWaitFor(
            [&] {
                return !m_screen.windows(pid, QStringLiteral(" - lesson\\.tavrin \\(.+\\)\\*$"))
                                .isEmpty();
            },
            20000);
}

void TestRestoreOfferRun::endAndKeepCopy(ProgramRun &run)
{
    run.terminate();
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(QFile::exists(copyPath(run)), qPrintable(run.output()));
    QVERIFY(ProgramRun::readText(run.userFolder() + "settings.data").contains(kCopyName));
    // The copy still holds the whole lesson.
    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(copyPath(run), BDocumentManager::TavrinFormat, true);
    QVERIFY(!loaded.isEmpty() || loaded.wait(10000));
    QCOMPARE(objectIds(reader.document()), m_lesson);
}

void TestRestoreOfferRun::endedWhileTheQuestionWaits()
{
    ProgramRun first;
    const QByteArray settings = leaveCopy(first);
    QCOMPARE(m_lesson.size(), 2);
    // Nobody answers: the question stays on the screen until the session ends.
    first.environment().remove(QStringLiteral("TAVRIN_AUTO_ANSWER_DIALOGS"));
    QVERIFY(m_screen.startProgram(first, settings));
    const qint64 pid = first.process().processId();
    QVERIFY(QTest::qWaitFor(
            [&] { return !m_screen.windows(pid, QStringLiteral("^Messages$")).isEmpty(); }, 20000));
    endAndKeepCopy(first);
    if (QTest::currentTestFailed())
        return;

    // The next start offers the copy again, and taking it brings the lesson back.
    ProgramRun second;
    QVERIFY(startAgain(second, first));
    QVERIFY2(showsRestoredLesson(second), "the lesson was not restored");
    endAndKeepCopy(second);
    QVERIFY(second.output().contains(kOffer));
}

void TestRestoreOfferRun::endedAfterARestore()
{
    ProgramRun first;
    QVERIFY(m_screen.startProgram(first, leaveCopy(first)));
    QVERIFY2(showsRestoredLesson(first), "the lesson was not restored");
    // Restored but never saved: the end of the session keeps the work for the next start.
    endAndKeepCopy(first);
    if (QTest::currentTestFailed())
        return;

    ProgramRun second;
    QVERIFY(startAgain(second, first));
    QVERIFY2(showsRestoredLesson(second), "the lesson was not restored");
    endAndKeepCopy(second);
    QVERIFY(second.output().contains(kOffer));
}

void TestRestoreOfferRun::savedBeforeTheQuestion()
{
    // A script saves the board as soon as the window shows, before the question comes.
    ProgramRun run;
    const QByteArray settings = leaveCopy(run);
    const QString early = QDir(run.documentsBase()).filePath(QStringLiteral("early.tavrin"));
    QVERIFY(m_screen.startProgram(run, settings,
                                  {QStringLiteral("--action"), QStringLiteral("save"), early}));
    QVERIFY2(showsRestoredLesson(run), "the lesson was not restored");
    QVERIFY(QFile::exists(early));
    endAndKeepCopy(run);
    QVERIFY(run.output().contains(kOffer));
}

TAVRIN_TEST_MAIN(TestRestoreOfferRun)
#include "tst_restoreoffer_run.moc"
