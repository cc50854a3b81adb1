#include "board/boardwindowfactory.h"
#include "common/logcapture.h"
#include "common/scopedenvironment.h"
#include "common/testenvironment.h"
#include "common/unusableplugin.h"
#include "webview/webenginesandbox.h"
#include "webview/webviewloader.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

// Finding and loading the browser plugin: a plugin that is missing, damaged or of another kind
// leaves the program running with a message that says what to do.
class TestWebViewLoader : public QObject
{
    Q_OBJECT
private slots:
    // First: the engine must not have started in this process before.
    void engineIsNotStartedWithoutItsSandbox_data();
    void engineIsNotStartedWithoutItsSandbox();
    void unusablePluginIsReportedClearly_data();
    void unusablePluginIsReportedClearly();
    void boardReportsAMissingBrowserAndOpensNothing();
    void pluginBesideTheProgramIsLoadedOnce();
    void programExportsWhatThePluginTakes();

private:
    // The dynamic symbols nm lists for the file, without version tags; empty without nm.
    static QSet<QString> dynamicSymbols(const QString &path, const QString &which)
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), which, path});
        QSet<QString> symbols;
        if (!nm.waitForFinished(30000) || nm.exitCode() != 0)
            return symbols;
        const QStringList lines
                = QString::fromLatin1(nm.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Weak references ("w", "v") may stay unresolved.
            if (words.size() >= 2 && words.at(words.size() - 2) != QLatin1String("w")
                && words.at(words.size() - 2) != QLatin1String("v"))
                symbols.insert(words.last());
        }
        return symbols;
    }

    // What the program offers a plugin: its own exported symbols and those of the program's
    // libraries that the loader brings in with it (a build of shared libraries).
    static QSet<QString> programSymbols(const QString &program)
    {
        QSet<QString> symbols = dynamicSymbols(program, QStringLiteral("--defined-only"));
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {program});
        if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
            return symbols;
        const QStringList lines
                = QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // "libtavrin_core.so => /path/libtavrin_core.so (0x...)"
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (words.size() >= 3 && words.at(0).startsWith(QLatin1String("libtavrin_"))
                && words.at(1) == QLatin1String("=>"))
                symbols.unite(dynamicSymbols(words.at(2), QStringLiteral("--defined-only")));
        }
        return symbols;
    }
};

void TestWebViewLoader::engineIsNotStartedWithoutItsSandbox_data()
{
    QTest::addColumn<bool>("root");
    // Null: the variable is not set.
    QTest::addColumn<QByteArray>("sandboxOff");
    QTest::addColumn<QByteArray>("engineFlags");
    QTest::addColumn<bool>("refused");
    const QByteArray unset;
    QTest::newRow("root") << true << unset << unset << true;
    QTest::newRow("root, other flags") << true << unset << QByteArray("--disable-gpu") << true;
    QTest::newRow("root, a flag that only begins alike")
            << true << unset << QByteArray("--no-sandboxing") << true;
    QTest::newRow("root, --no-sandbox after the flags' end")
            << true << unset << QByteArray("-- --no-sandbox") << true;
    QTest::newRow("root, sandbox switched off") << true << QByteArray("1") << unset << false;
    QTest::newRow("root, sandbox switched off by an empty variable")
            << true << QByteArray("") << unset << false;
    QTest::newRow("root, --no-sandbox among the flags")
            << true << unset << QByteArray("--disable-gpu  --no-sandbox") << false;
    QTest::newRow("root, -no-sandbox among the flags")
            << true << unset << QByteArray("-no-sandbox") << false;
    QTest::newRow("ordinary user, sandbox switched off")
            << false << QByteArray("1") << unset << false;
}

void TestWebViewLoader::engineIsNotStartedWithoutItsSandbox()
{
    QFETCH(bool, root);
    QFETCH(QByteArray, sandboxOff);
    QFETCH(QByteArray, engineFlags);
    QFETCH(bool, refused);
    ScopedEnvironment environment;
    environment.set("QTWEBENGINE_DISABLE_SANDBOX", sandboxOff);
    environment.set("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags);
    WebEngineSandbox::setRootForTesting(root);
    const auto restore = qScopeGuard([] { WebEngineSandbox::setRootForTesting(std::nullopt); });

    const QString refusal = WebEngineSandbox::refusal();
    QCOMPARE(!refusal.isEmpty(), refused);
    if (!refused)
        return;
    QVERIFY(refusal.contains(QStringLiteral("not available to this user account")));
    // The plugin is there, but neither it nor its engine is loaded: the engine would end the
    // process. Each request says so again.
    WebViewLoader loader(QStringLiteral(TAVRIN_PROGRAM_DIR));
    QVERIFY(QFile::exists(loader.pluginPath()));
    QWidget parent;
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        QVERIFY(!loader.createBrowser(&parent));
        QObject *sceneRoot = nullptr;
        QVERIFY(!loader.createScenePage(QUrl(QStringLiteral("qrc:/none.qml")), &sceneRoot));
        QVERIFY(!loader.isLoaded());
        QCOMPARE(loader.errorString(), refusal);
        QVERIFY(!log.contains(QStringLiteral("Web browser plugin loaded")));
    }
    QVERIFY(parent.findChildren<QWidget *>().isEmpty());
    // The sandbox stays on: nothing switched it off behind the user's back.
    QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), !sandboxOff.isNull());
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), engineFlags);
}

void TestWebViewLoader::unusablePluginIsReportedClearly_data()
{
    UnusablePlugin::addRows();
}

void TestWebViewLoader::unusablePluginIsReportedClearly()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(WebViewLoader::pluginFileName());
    const UnusablePlugin::Placed placed = UnusablePlugin::place(content, copiedFrom, path);
    if (placed == UnusablePlugin::Placed::Unavailable)
        QSKIP("Qt's minimal platform plugin is not installed");
    QVERIFY(placed == UnusablePlugin::Placed::Done);

    WebViewLoader loader(folder.path());
    QCOMPARE(loader.pluginPath(), path);
    QWidget parent;
    // A second request meets the same fault and says so again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        QVERIFY(!loader.createBrowser(&parent));
        QVERIFY(!loader.isLoaded());
        QVERIFY2(loader.errorString().contains(expected), qPrintable(loader.errorString()));
        QVERIFY(loader.errorString().contains(path));
        QVERIFY(log.contains(QStringLiteral("Web browser plugin not")));
    }
    QVERIFY(parent.findChildren<QWidget *>().isEmpty());
}

void TestWebViewLoader::boardReportsAMissingBrowserAndOpensNothing()
{
    // The program looks only in its own folder; a test's folder holds no plugin.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + WebViewLoader::pluginFileName()));
    QStringList reports;
    WebViewLoader::registerWithBoard([&reports](const QString &text) { reports << text; });
    QVERIFY(BoardWindowFactory::hasMaker(BoardWindowFactory::WebView));
    QWidget mainWindow;
    QVERIFY(!BoardWindowFactory::create(BoardWindowFactory::WebView, &mainWindow));
    QVERIFY(!BoardWindowFactory::create(BoardWindowFactory::WebView, &mainWindow));
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports.first().startsWith(QStringLiteral("The web browser cannot be opened")));
    QVERIFY(reports.first().contains(WebViewLoader::pluginFileName()));
    QVERIFY(mainWindow.findChildren<QWidget *>().isEmpty());
}

void TestWebViewLoader::pluginBesideTheProgramIsLoadedOnce()
{
    WebViewLoader loader(QStringLiteral(TAVRIN_PROGRAM_DIR));
    QVERIFY(!loader.isLoaded());
    QWidget mainWindow;
    LogCapture log;
    const std::unique_ptr<QWidget> first(loader.createBrowser(&mainWindow));
    QVERIFY2(first, qPrintable(loader.errorString()));
    QVERIFY(loader.isLoaded());
    QVERIFY(loader.errorString().isEmpty());
    const std::unique_ptr<QWidget> second(loader.createBrowser(&mainWindow));
    QVERIFY(second);
    QCOMPARE(second->metaObject(), first->metaObject());
    QCOMPARE(first->parentWidget(), &mainWindow);
    QCOMPARE(log.lines.filter(QStringLiteral("Web browser plugin loaded:")).size(), 1);
}

void TestWebViewLoader::programExportsWhatThePluginTakes()
{
    // The plugin takes the program's own classes from the program's exported symbols; one
    // missing there would make the browser fail to load in the program alone.
    const QString program = QString::fromLocal8Bit(qgetenv("TAVRIN_BINARY"));
    if (program.isEmpty())
        QSKIP("Run through CTest, which names the program");
    const QString plugin = QFileInfo(program).absolutePath() + QLatin1Char('/')
                           + WebViewLoader::pluginFileName();
    const QSet<QString> taken = dynamicSymbols(plugin, QStringLiteral("--undefined-only"));
    if (taken.isEmpty())
        QSKIP("nm (binutils) is not installed");
    const QSet<QString> exported = programSymbols(program);
    QStringList missing;
    for (const QString &symbol : taken) {
        // Symbols with a version tag come from Qt and the system libraries; a sanitizer's
        // runtime, which a build with one links into the program, exports its own unversioned.
        static const QRegularExpression sanitizerRuntime(
                QStringLiteral("^__(asan|ubsan|tsan|lsan|sanitizer)_"));
        if (!symbol.contains(QLatin1Char('@')) && !exported.contains(symbol)
            && !sanitizerRuntime.match(symbol).hasMatch())
            missing << symbol;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    QVERIFY(taken.contains(QStringLiteral("_ZN8Settings8instanceEv")));
}

int main(int argc, char *argv[])
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestWebViewLoader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webviewloader.moc"
