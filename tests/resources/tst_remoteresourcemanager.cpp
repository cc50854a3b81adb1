/*
 * Checks how RemoteResourceManager turns item ids into local file names, which ids it accepts, and
 * how ResourceController finds a source by id and forgets it once it is destroyed. Two of the
 * tests are driven by tables: Qt Test calls the matching _data function first and then runs the
 * test once for each row. The last test registers a source under DROPBOX in the shared controller
 * and destroys it while the controller still knows it.
 */
#include "resources/remoteresourcemanager.h"

#include "common/testenvironment.h"
#include "resources/resourcecontroller.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {
// Both transfers have empty bodies, so a test can ask for file names without anything being
// fetched.
class NullSource : public RemoteResourceManager
{
public:
    NullSource(const QString &id, const QString &folder)
        : RemoteResourceManager(id, folder)
    {
    }
    void downloadFile(const QString &, const QString &, int) override { }
    void cancelDownload(const QString &) override { }
};
} // namespace

class TestRemoteResourceManager : public QObject
{
    Q_OBJECT
private slots:
    void localFileStaysInFolder_data();
    void localFileStaysInFolder();
    void itemIds_data();
    void itemIds();
    void sourcesAreFoundByIdUntilTheyGo();
};

void TestRemoteResourceManager::localFileStaysInFolder_data()
{
    QTest::addColumn<QString>("itemId");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("web address") << QStringLiteral("https://example.org/clip/frog.PNG")
                                 << QStringLiteral("png");
    QTest::newRow("parent folders") << QStringLiteral("../../../home/user/.bashrc") << QString();
    QTest::newRow("absolute path") << QStringLiteral("/etc/passwd") << QString();
    QTest::newRow("windows path") << QStringLiteral("..\\..\\evil.exe") << QStringLiteral("exe");
    // The suffix is taken from the end of the whole id, query included: ../a.svg gives svg.
    QTest::newRow("query") << QStringLiteral("https://x.org/get?file=../a.svg")
                           << QStringLiteral("svg");
    // What follows the last dot holds a slash and a space, so the suffix is dropped whole rather
    // than trimmed to png.
    QTest::newRow("odd suffix") << QStringLiteral("item.p/n g") << QString();
    QTest::newRow("plain id") << QStringLiteral("42") << QString();
}

void TestRemoteResourceManager::localFileStaysInFolder()
{
    QFETCH(QString, itemId);
    QFETCH(QString, suffix);
    const QString folder = QDir(TestEnvironment::current()->tempBase()).filePath("downloads");
    NullSource source(QStringLiteral("TEST"), folder);
    const QString file = source.localFileFor(itemId);
    const QFileInfo info(file);
    // The folders must be equal: a file in a subfolder of downloads would fail as well.
    QCOMPARE(QDir::cleanPath(info.absolutePath()), QDir::cleanPath(folder));
    QVERIFY(!info.fileName().contains(QStringLiteral("..")));
    QCOMPARE(info.suffix(), suffix);
    // The same item always lands in the same file, another item elsewhere.
    QCOMPARE(source.localFileFor(itemId), file);
    QVERIFY(source.localFileFor(itemId + QLatin1Char('x')) != file);
}

void TestRemoteResourceManager::itemIds_data()
{
    QTest::addColumn<QString>("itemId");
    QTest::addColumn<bool>("valid");
    QTest::newRow("address") << QStringLiteral("https://example.org/a b.png") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("new line") << QStringLiteral("a\nb") << false;
    // The explicit length keeps the nul inside; without it the text would end after the a.
    QTest::newRow("nul") << QString::fromUtf8("a\0b", 3) << false;
    QTest::newRow("huge") << QString(5000, QLatin1Char('a')) << false;
}

void TestRemoteResourceManager::itemIds()
{
    QFETCH(QString, itemId);
    QFETCH(bool, valid);
    QCOMPARE(RemoteResourceManager::isValidItemId(itemId), valid);
}

void TestRemoteResourceManager::sourcesAreFoundByIdUntilTheyGo()
{
    ResourceController *controller = ResourceController::instance();
    auto source = std::make_unique<NullSource>(QStringLiteral("ABCD"), QString());
    NullSource *made = source.get();
    // The maker hands out an object the test owns, so the test decides when it dies.
    ResourceController::registerSource(ResourceController::DROPBOX, [made]() { return made; });
    QCOMPARE(controller->remoteManagerById(QStringLiteral("ABCD")), made);
    QCOMPARE(controller->remoteManager(ResourceController::DROPBOX), made);
    // Ids match whole and by case: neither abcd nor the beginning AB finds ABCD.
    QVERIFY(!controller->remoteManagerById(QStringLiteral("abcd")));
    QVERIFY(!controller->remoteManagerById(QStringLiteral("AB")));
    // Both kinds of lookup must come back empty now, without giving out the pointer the registered
    // maker still holds.
    source.reset();
    QVERIFY(!controller->remoteManagerById(QStringLiteral("ABCD")));
    QVERIFY(!controller->hasRemoteManager(ResourceController::DROPBOX));
}

TAVRIN_TEST_MAIN(TestRemoteResourceManager)
#include "tst_remoteresourcemanager.moc"
