#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "orvix/orvixaction.h"
#include "orvix/orvixcontroller.h"
#include "orvix/orvixfilewriter.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QDir>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

// Viewer applications steer the real main window over the remote control's TCP server.
class TestMainWindowOrvix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startAndStopHideAndShowMenus();
    void unsavedDocumentIsBackedUp_data();
    void unsavedDocumentIsBackedUp();
    void openedLessonPagesOnTimer();
    void fileThatCannotBeOpenedLeavesTheBoard_data();
    void fileThatCannotBeOpenedLeavesTheBoard();
    void penStrokesGoOnDuringALargeDownload();
    void protectedLessonIsRefused_data();
    void protectedLessonIsRefused();
    void loadThatFailsAfterItsCheckEndsTheViewing_data();
    void loadThatFailsAfterItsCheckEndsTheViewing();

private:
    QByteArray ask(const QByteArray &request);
    // A stroke of the pen on the board through the window; false when it did not reach page.
    bool drawStroke(BPage *page, const QPointF &start);
    // What the teacher's lesson is while a viewer asks for another: the shown page, its
    // objects, the window's title and whether it holds unsaved changes.
    struct Lesson
    {
        BDocument *document = nullptr;
        BPage *page = nullptr;
        int pages = 0;
        int objects = 0;
        QString title;
    };
    Lesson lesson() const;
    // The lesson stayed on the board as it was, unsaved, with the bar as viewing leaves it.
    bool lessonStayed(const Lesson &before, bool viewing) const;
    BDocument *document() const { return m_window->documents()->document(); }

    std::unique_ptr<MainWindow> m_window;
    QTcpSocket m_viewer;
    quint16 m_port = 0;
};

void TestMainWindowOrvix::initTestCase()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::Any, 0));
    m_port = probe.serverPort();
    probe.close();
    QTcpServer probeWeb;
    QVERIFY(probeWeb.listen(QHostAddress::Any, 0));
    Settings::instance()->orvixViewerTcpPort = m_port;
    Settings::instance()->orvixViewerWSPort = probeWeb.serverPort();
    probeWeb.close();
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowOrvix::cleanupTestCase()
{
    m_window.reset();
}

void TestMainWindowOrvix::init()
{
    m_window->documents()->setDocumentModified(false);
    QCOMPARE(ask(R"({"action":"stop"})"), QByteArray(R"({"status":"ok"})"));
}

QByteArray TestMainWindowOrvix::ask(const QByteArray &request)
{
    if (m_viewer.state() != QAbstractSocket::ConnectedState) {
        m_viewer.connectToHost(QHostAddress::LocalHost, m_port);
        if (!QTest::qWaitFor(
                    [this]() { return m_viewer.state() == QAbstractSocket::ConnectedState; },
                    kConditionDeadlineMs))
            return QByteArray("no connection");
    }
    m_viewer.write(request);
    m_viewer.flush();
    if (!QTest::qWaitFor([this]() { return m_viewer.bytesAvailable() > 0; }, kConditionDeadlineMs))
        return QByteArray("no reply");
    return m_viewer.readAll();
}

void TestMainWindowOrvix::startAndStopHideAndShowMenus()
{
    QCOMPARE(ask(R"({"action":"STATUS"})"), QByteArray(R"({"device":"Tavrin"})"));
    QVERIFY(m_window->touchMenu()->isVisible());
    QCOMPARE(ask(R"({"action":"start"})"), QByteArray(R"({"status":"ok"})"));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("Untitled.tavrin")));
    QVERIFY(!m_window->touchMenu()->isVisible());
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(!handle->isVisible());
    QCOMPARE(ask(R"({"action":"stop","newDocument":false})"), QByteArray(R"({"status":"ok"})"));
    QVERIFY(m_window->touchMenu()->isVisible());
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(handle->isVisible());
}

void TestMainWindowOrvix::unsavedDocumentIsBackedUp_data()
{
    QTest::addColumn<int>("language");
    // The copy of a lesson never saved is named as such in the teacher's language.
    QTest::addColumn<QString>("untitled");
    QTest::newRow("English") << 0 << "Untitled";
    QTest::newRow("Polish") << 1 << "Bez tytułu";
    QTest::newRow("Arabic") << 7 << "بدون عنوان";
}

void TestMainWindowOrvix::unsavedDocumentIsBackedUp()
{
    QFETCH(int, language);
    QFETCH(QString, untitled);
    Settings::instance()->Language = language;
    Settings::instance()->installTranslator();
    const auto english = qScopeGuard([]() {
        Settings::instance()->Language = 0;
        Settings::instance()->installTranslator();
    });
    while (document()->pageCount() < 2)
        document()->addPage(QString(), QString());
    // A lesson never saved: no earlier row's copy is the lesson's file.
    Settings::instance()->_lastSavePath.clear();
    Settings::instance()->saveParameters.clear();
    Settings::instance()->saveParameters.insert(QStringLiteral("filePassword"),
                                                QStringLiteral("lesson-key"));
    m_window->documents()->setDocumentModified(true);
    const QDir backup(
            QDir(Settings::instance()->settingsPath()).filePath(QStringLiteral("backup")));
    const QStringList pattern{untitled + QStringLiteral("*.tavrin")};
    const QStringList before = backup.entryList(pattern, QDir::Files);

    QCOMPARE(ask(R"({"action":"start"})"), QByteArray(R"({"status":"ok"})"));
    QCOMPARE(document()->pageCount(), 1);
    QStringList copies = backup.entryList(pattern, QDir::Files);
    for (const QString &old : before)
        copies.removeAll(old);
    QCOMPARE(copies.size(), 1);
    const QString copy = backup.filePath(copies.first());
    QCOMPARE(QFile::permissions(copy) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    QVERIFY(!entries.isEmpty());
    QVERIFY(entries.first()->text().contains(copy));

    // The copy opens with the same pages and asks for the same password.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    DocumentFixture::PasswordUser user({QStringLiteral("lesson-key")});
    m_window->openFile(copy);
    QTRY_VERIFY(!loaded.isEmpty());
    QCOMPARE(document()->pageCount(), 2);
}

void TestMainWindowOrvix::openedLessonPagesOnTimer()
{
    Settings::instance()->saveParameters.clear();
    while (document()->pageCount() < 3)
        document()->addPage(QString(), QString());
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    const QString lesson = Settings::instance()->savePath() + QStringLiteral("lesson.tavrin");
    m_window->documents()->save(lesson, BDocumentManager::TavrinFormat, QString());
    QTRY_VERIFY(!m_window->documents()->isDocumentModified());
    QCOMPARE(ask(R"({"action":"stop"})"), QByteArray(R"({"status":"ok"})"));
    QCOMPARE(document()->pageCount(), 1);

    // Every page the lesson shows from the moment it has opened, in order, with when its turn
    // began and when it was done. The second turn is a slow one, as on a busy machine: the page
    // after it must still stay up for the whole delay.
    BDocument *shown = document();
    bool opened = false;
    QList<int> seen;
    QList<qint64> begun;
    QList<qint64> done;
    QElapsedTimer clock;
    clock.start();
    int delay = 0;
    const auto record = [&]() {
        const int index = shown->currentPageIndex();
        if (!opened || (!seen.isEmpty() && seen.last() == index))
            return;
        begun.append(clock.elapsed());
        seen.append(index);
        if (seen.size() == 2)
            QThread::msleep(ulong(delay) * 3 / 5);
        done.append(clock.elapsed());
    };
    const QMetaObject::Connection loaded
            = connect(m_window->documents(), &BDocumentManager::fileLoaded, this, [&]() {
                  opened = true;
                  record();
              });
    const QMetaObject::Connection turns = connect(shown, &BDocument::pageChanged, this, record);
    const auto disconnectRecord = qScopeGuard([&]() {
        disconnect(loaded);
        disconnect(turns);
    });
    const qint64 asked = clock.elapsed();
    QCOMPARE(
            ask(R"({"action":"open_file","srcFile":"/elsewhere/lesson.tavrin","overideDelay":true,"delay":"100"})"),
            QByteArray(R"({"status":"ok"})"));
    OrvixAction *paging = OrvixController::instance()->currentAction();
    QVERIFY(paging && paging->isTimerRunning());
    delay = paging->delay;
    QVERIFY(delay > 0);
    QTRY_COMPARE(document()->pageCount(), 3);
    // Opening the lesson lays the window out again; the menus and handles stay away, as
    // after a plain start.
    QCoreApplication::processEvents();
    m_window->resize(m_window->size() + QSize(1, 1));
    QCoreApplication::processEvents();
    QVERIFY(!m_window->touchMenu()->isVisible());
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(!handle->isVisible());
    QCOMPARE(document(), shown);
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 5, kConditionDeadlineMs);
    QCOMPARE(seen.mid(0, 5), (QList<int>{0, 1, 2, 0, 1}));
    // A busy machine delivers turns late, never early: the first no sooner than a delay after
    // the request, each later one no sooner than a delay after the turn before was done (a
    // millisecond or two of the clocks' rounding aside).
    QVERIFY2(begun.at(1) - asked >= delay - 2,
             qPrintable(QStringLiteral("first turn at %1 ms").arg(begun.at(1) - asked)));
    for (int turn = 2; turn < 5; ++turn)
        QVERIFY2(begun.at(turn) - done.at(turn - 1) >= delay - 2,
                 qPrintable(QStringLiteral("page %1 shown for %2 ms of %3")
                                    .arg(turn - 1)
                                    .arg(begun.at(turn) - done.at(turn - 1))
                                    .arg(delay)));
    QCOMPARE(ask(R"({"action":"stop","newDocument":false})"), QByteArray(R"({"status":"ok"})"));
    const int page = document()->currentPageIndex();
    QTest::qWait(800);
    QCOMPARE(document()->currentPageIndex(), page);
    QVERIFY(m_window->touchMenu()->isVisible());
}

void TestMainWindowOrvix::fileThatCannotBeOpenedLeavesTheBoard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // The size the file is stretched to with zeros, without taking the disk; 0 leaves it.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("viewing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("reply");
    const QString notOpened
            = QStringLiteral("A document asked for by a remote viewer could not be opened: ");
    const QByteArray cannotOpen(
            R"({"errorString":"Error, the file cannot be opened.","status":"error"})");
    // What a lesson begins with; nothing of its package follows.
    const QByteArray header
            = TavrinFile::headerMagic() + TavrinFile::headerVersion() + QByteArray(1, '\0');
    QTest::newRow("missing")
            << "absent.tavrin" << QByteArray() << qint64(0) << false
            << QStringLiteral("A document asked for by a remote viewer could not be found: "
                              "absent.tavrin")
            << QByteArray(R"({"errorString":"Error, the file does not exist.","status":"error"})");
    QTest::newRow("text named as a lesson") << "words.tavrin" << QByteArray("only words")
                                            << qint64(0) << false << notOpened << cannotOpen;
    QTest::newRow("no document format") << "words.txt" << QByteArray("only words") << qint64(0)
                                        << false << notOpened << cannotOpen;
    QTest::newRow("while viewing") << "words.tavrin" << QByteArray("only words") << qint64(0)
                                   << true << notOpened << cannotOpen;
    QTest::newRow("header only") << "header.tavrin" << header << qint64(0) << false << notOpened
                                 << cannotOpen;
    QTest::newRow("header only while viewing")
            << "header.tavrin" << header << qint64(0) << true << notOpened << cannotOpen;
    QTest::newRow("header then 1 GiB of zeros")
            << "zeros.tavrin" << header << (qint64(1) << 30) + header.size() << false << notOpened
            << cannotOpen;
    QTest::newRow("header then 1 GiB of zeros while viewing")
            << "zeros.tavrin" << header << (qint64(1) << 30) + header.size() << true << notOpened
            << cannotOpen;
}

// A viewer's document that is missing, no document or only begins like one is read before
// anything changes: viewing mode, the board and its unsaved document stay, nothing goes to the
// backup folder, the message hub says why, the viewer reads the error and the teacher's pen
// still draws on the lesson.
void TestMainWindowOrvix::fileThatCannotBeOpenedLeavesTheBoard()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(bool, viewing);
    QFETCH(QString, message);
    QFETCH(QByteArray, reply);
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    const QString path = Settings::instance()->savePath() + name;
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
        if (size > 0)
            QVERIFY(file.resize(size));
    }
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    if (viewing)
        QCOMPARE(ask(R"({"action":"start"})"), QByteArray(R"({"status":"ok"})"));
    while (document()->pageCount() < 2)
        document()->addPage(QString(), QString());
    m_window->documents()->setDocumentModified(true);
    BDocument *before = document();
    BPage *page = document()->currentPage();
    const QString title = m_window->windowTitle();
    const QDir backup(
            QDir(Settings::instance()->settingsPath()).filePath(QStringLiteral("backup")));
    const QStringList backups = backup.entryList(QDir::Files);
    const int messages = MessageHubForm::instance()->entries().size();

    const QByteArray request
            = QStringLiteral(R"({"action":"open_file","srcFile":"%1"})").arg(name).toUtf8();
    QCOMPARE(ask(request), reply);
    QTRY_COMPARE(MessageHubForm::instance()->entries().size(), messages + 1);
    bool said = false;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        said = said || entry->text().startsWith(message);
    QVERIFY(said);
    QCOMPARE(document(), before);
    QCOMPARE(document()->pageCount(), 2);
    QCOMPARE(document()->currentPage(), page);
    QVERIFY(m_window->documents()->isDocumentModified());
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(m_window->touchMenu()->isVisible(), !viewing);
    QCOMPARE(backup.entryList(QDir::Files), backups);

    // The pen draws on the lesson through the window, as before the request.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    GraphicsView *view = m_window->boardView();
    const auto at = [&](const QPointF &point) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(point));
    };
    const int objects = page->objects().size();
    QWindow *surface = m_window->windowHandle();
    const QPointF start(120, 140);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(start));
    QTest::mouseMove(surface, at(start + QPointF(10, 6)));
    QTest::mouseMove(surface, at(start + QPointF(20, 14)));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(start + QPointF(20, 14)));
    QTRY_COMPARE(page->objects().size(), objects + 1);
    m_window->documents()->setDocumentModified(false);
}

TAVRIN_TEST_MAIN(TestMainWindowOrvix)
// A viewer's large document reaches the disk beside the board: the teacher's pen strokes are
// drawn while it comes, and no byte of it is written on the board's thread.
void TestMainWindowOrvix::penStrokesGoOnDuringALargeDownload()
{
    const qint64 size = 128 * 1024 * 1024;
    LocalHttpServer server;
    LocalHttpServer::Answer large;
    large.body = QByteArray(size, 'x');
    server.serve(QStringLiteral("/large.tavrin"), large);
    QThread *boardThread = QThread::currentThread();
    std::atomic<int> onBoardThread(0);
    std::atomic<qint64> written(0);
    // A slow disk: about two seconds for the whole document, whatever the pieces.
    OrvixFileWriter::setWriteObserver([&](qint64 bytes) {
        if (QThread::currentThread() == boardThread)
            ++onBoardThread;
        QThread::usleep(static_cast<unsigned long>(bytes / 64));
        written += bytes;
    });

    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    GraphicsView *view = m_window->boardView();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPointF &point) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(point));
    };
    const QString request = QStringLiteral(R"({"action":"open_file","srcFile":"%1"})")
                                    .arg(server.url(QStringLiteral("/large.tavrin")));
    QCOMPARE(ask(request.toUtf8()), QByteArray(R"({"status":"ok"})"));
    // A stroke every tenth of a second while the bytes come, each one on the page.
    int strokes = 0;
    qint64 writtenAtFirstStroke = -1;
    qint64 writtenAtLastStroke = -1;
    BPage *page = document()->currentPage();
    while (written.load() < size && strokes < 600) {
        const int before = page->objects().size();
        const QPointF start(100 + (strokes % 20) * 20, 100 + (strokes / 20 % 10) * 20);
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(start));
        QTest::mouseMove(surface, at(start + QPointF(8, 4)));
        QTest::mouseMove(surface, at(start + QPointF(16, 12)));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(start + QPointF(16, 12)));
        QTRY_COMPARE(page->objects().size(), before + 1);
        if (writtenAtFirstStroke < 0)
            writtenAtFirstStroke = written.load();
        writtenAtLastStroke = written.load();
        ++strokes;
        QTest::qWait(100);
    }
    QTRY_COMPARE_WITH_TIMEOUT(written.load(), size, 120000);
    OrvixFileWriter::setWriteObserver(nullptr);
    // Strokes were drawn while the document was being written, and none of it on the board's
    // thread.
    QVERIFY(strokes > 1);
    QVERIFY(writtenAtLastStroke > writtenAtFirstStroke);
    QCOMPARE(onBoardThread.load(), 0);
}

namespace {
// A lesson's header with its password flag set, its 16-byte check and 4,096 zeros after it.
QByteArray passwordFlaggedHeader()
{
    return TavrinFile::headerMagic() + TavrinFile::headerVersion() + QByteArray(1, '\1')
           + QByteArray(1, char(16)) + QByteArray(16, '\x5a') + QByteArray(4096, '\0');
}

// A real lesson of pages pages, saved with password when one is given.
QByteArray savedLesson(const QString &password, int pages = 1)
{
    QTemporaryDir dir;
    BDocument lesson(BDocument::BoardDocument);
    while (lesson.pageCount() < pages)
        lesson.addPage(QString(), QString());
    DocumentFixture::addStroke(lesson.currentPage(), 1);
    TavrinFile writer;
    writer.setDocument(&lesson);
    const QString path = dir.filePath(QStringLiteral("lesson.tavrin"));
    if (!writer.save(path, password))
        return QByteArray();
    return DocumentFixture::readBytes(path);
}

int hubEntries()
{
    return MessageHubForm::instance()->entries().size();
}

// Whether one of the entries that came since the hub held count says text; the newest come first.
bool hubSaysSince(int count, const QString &text)
{
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    for (int i = 0; i < entries.size() - count; ++i) {
        if (entries.at(i)->text().contains(text))
            return true;
    }
    return false;
}
} // namespace

bool TestMainWindowOrvix::drawStroke(BPage *page, const QPointF &start)
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    GraphicsView *view = m_window->boardView();
    const auto at = [&](const QPointF &point) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(point));
    };
    const int objects = page->objects().size();
    QWindow *surface = m_window->windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(start));
    QTest::mouseMove(surface, at(start + QPointF(10, 6)));
    QTest::mouseMove(surface, at(start + QPointF(20, 14)));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(start + QPointF(20, 14)));
    return QTest::qWaitFor([&] { return page->objects().size() == objects + 1; },
                           kConditionDeadlineMs);
}

TestMainWindowOrvix::Lesson TestMainWindowOrvix::lesson() const
{
    Lesson now;
    now.document = document();
    now.page = document()->currentPage();
    now.pages = document()->pageCount();
    now.objects = now.page->objects().size();
    now.title = m_window->windowTitle();
    return now;
}

bool TestMainWindowOrvix::lessonStayed(const Lesson &before, bool viewing) const
{
    bool handlesShown = true;
    for (PullOutWidget *handle : m_window->handles())
        handlesShown = handlesShown && handle->isVisible();
    return document() == before.document && document()->currentPage() == before.page
           && document()->pageCount() == before.pages
           && before.page->objects().size() == before.objects
           && m_window->windowTitle() == before.title && m_window->documents()->isDocumentModified()
           && m_window->touchMenu()->isVisible() == !viewing && handlesShown == !viewing;
}

void TestMainWindowOrvix::protectedLessonIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("overTheWeb");
    QTest::addColumn<bool>("viewing");
    QTest::newRow("password-flagged header") << passwordFlaggedHeader() << false << false;
    QTest::newRow("password-flagged header while viewing")
            << passwordFlaggedHeader() << false << true;
    QTest::newRow("password-flagged header over the web")
            << passwordFlaggedHeader() << true << false;
    QTest::newRow("protected lesson")
            << savedLesson(QStringLiteral("lesson-key")) << false << false;
    QTest::newRow("protected lesson over the web")
            << savedLesson(QStringLiteral("lesson-key")) << true << false;
}

// No viewer can give a lesson's password: a protected lesson a viewer asks for is refused
// before the board changes, no password box comes up, the reply (or, for a download that
// comes after the reply, the message hub) says why, the teacher's unsaved strokes stay, nothing
// goes to the backup folder and the pen draws on.
void TestMainWindowOrvix::protectedLessonIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, overTheWeb);
    QFETCH(bool, viewing);
    QVERIFY(!content.isEmpty());
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    const QString name = QStringLiteral("protected.tavrin");
    const QString path = Settings::instance()->savePath() + name;
    LocalHttpServer server;
    QString source = name;
    if (overTheWeb) {
        LocalHttpServer::Answer answer;
        answer.body = content;
        server.serve(QStringLiteral("/") + name, answer);
        source = server.url(QStringLiteral("/") + name);
    } else {
        QVERIFY(DocumentFixture::writeBytes(path, content));
    }
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    if (viewing)
        QCOMPARE(ask(R"({"action":"start"})"), QByteArray(R"({"status":"ok"})"));
    QVERIFY(drawStroke(document()->currentPage(), QPointF(120, 140)));
    m_window->documents()->setDocumentModified(true);
    const Lesson before = lesson();
    const QDir backup(
            QDir(Settings::instance()->settingsPath()).filePath(QStringLiteral("backup")));
    const QStringList backups = backup.entryList(QDir::Files);
    DocumentFixture::PasswordUser user({QString()});
    const int messages = hubEntries();

    const QByteArray reply
            = ask(QStringLiteral(R"({"action":"open_file","srcFile":"%1"})").arg(source).toUtf8());
    QCOMPARE(reply, overTheWeb ? QByteArray(R"({"status":"ok"})")
                               : QByteArray(R"({"errorString":"Error, the file is protected by a )"
                                            R"(password.","status":"error"})"));
    QTRY_VERIFY(hubSaysSince(messages, name + QStringLiteral("\nIt is protected by a password")));
    QCoreApplication::processEvents();
    QVERIFY(user.questions.isEmpty());
    QVERIFY(lessonStayed(before, viewing));
    QCOMPARE(backup.entryList(QDir::Files), backups);
    QVERIFY(drawStroke(before.page, QPointF(160, 200)));
    m_window->documents()->setDocumentModified(false);
}

void TestMainWindowOrvix::loadThatFailsAfterItsCheckEndsTheViewing_data()
{
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged") << TavrinFile::headerMagic() + TavrinFile::headerVersion()
                                        + QByteArray(1, '\0') + QByteArray(64, 'x')
                             << QStringLiteral("lesson.tavrin");
    QTest::newRow("protected") << savedLesson(QStringLiteral("lesson-key"))
                               << QStringLiteral("It is protected by a password");
}

// A lesson that reads whole when the viewer asks, but not when the board opens it (it changed
// in between): the viewing begun for it ends, the bar comes back and the teacher's lesson, read
// over by nothing, is still on the board with its unsaved strokes. It was never replaced, so no
// copy of it stays in the backup folder and the message hub names none.
void TestMainWindowOrvix::loadThatFailsAfterItsCheckEndsTheViewing()
{
    QFETCH(QByteArray, replacement);
    QFETCH(QString, message);
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    const QString path = Settings::instance()->savePath() + QStringLiteral("lesson.tavrin");
    QVERIFY(DocumentFixture::writeBytes(path, savedLesson(QString(), 3)));
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    QVERIFY(drawStroke(document()->currentPage(), QPointF(120, 140)));
    m_window->documents()->setDocumentModified(true);
    const Lesson before = lesson();
    const QDir backup(
            QDir(Settings::instance()->settingsPath()).filePath(QStringLiteral("backup")));
    const QStringList backups = backup.entryList(QDir::Files);
    DocumentFixture::PasswordUser user({QString()});
    const int messages = hubEntries();

    OrvixController *controller = OrvixController::instance();
    auto *action = new OrvixAction();
    QVERIFY(action->parse(QJsonObject{{QStringLiteral("action"), QStringLiteral("open_file")},
                                      {QStringLiteral("srcFile"), QStringLiteral("lesson.tavrin")},
                                      {QStringLiteral("overideDelay"), true},
                                      {QStringLiteral("delay"), QStringLiteral("100")}}));
    controller->clearQueue();
    QVERIFY(controller->acceptOpenFile(action));
    // Between the viewer's reply and the open the file becomes another.
    QVERIFY(DocumentFixture::writeBytes(path, replacement));
    controller->enqueue(action);
    QTRY_VERIFY(hubSaysSince(messages, message));
    QTRY_VERIFY(m_window->touchMenu()->isVisible());
    QVERIFY(!controller->viewing);
    QVERIFY(user.questions.isEmpty());
    QVERIFY(lessonStayed(before, false));
    QCoreApplication::processEvents();
    QVERIFY(!hubSaysSince(messages, QStringLiteral("Your unsaved document was saved to")));
    QCOMPARE(backup.entryList(QDir::Files), backups);
    QVERIFY(drawStroke(before.page, QPointF(160, 200)));
    m_window->documents()->setDocumentModified(false);
}

#include "tst_mainwindow_orvix.moc"
