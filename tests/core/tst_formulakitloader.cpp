#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/unusableplugin.h"
#include "core/formulaengine.h"
#include "core/formulafunction.h"
#include "core/formulakit.h"
#include "core/formulakitloader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

// The formula plugin beside the program: one that is missing, damaged or of another kind leaves
// the program running and says what to do, logged once for the same fault; the real one is
// loaded once and its engines evaluate formulas as the plotter needs.
class TestFormulaKitLoader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unusablePluginIsReportedClearly_data();
    void unusablePluginIsReportedClearly();
    void pluginBesideTheProgramIsLoadedOnce();
    void pluginLinksNoneOfTheProgramsLibraries();

private:
    QString m_programFolder;
};

void TestFormulaKitLoader::initTestCase()
{
    m_programFolder = QFileInfo(FormulaKitLoader::pluginPath()).absolutePath();
}

void TestFormulaKitLoader::unusablePluginIsReportedClearly_data()
{
    UnusablePlugin::addRows();
}

void TestFormulaKitLoader::unusablePluginIsReportedClearly()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(FormulaKitLoader::pluginFileName());
    const UnusablePlugin::Placed placed = UnusablePlugin::place(content, copiedFrom, path);
    if (placed == UnusablePlugin::Placed::Unavailable)
        QSKIP("Qt's minimal platform plugin is not installed");
    QVERIFY(placed == UnusablePlugin::Placed::Done);

    FormulaKitLoader::setFolder(folder.path());
    QCOMPARE(FormulaKitLoader::pluginPath(), path);
    LogCapture log;
    // Every request fails closed with the message; the log hears it once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString error;
        QVERIFY(!FormulaKitLoader::kit(&error));
        QVERIFY(!FormulaKitLoader::kit());
        QVERIFY(!FormulaKitLoader::isLoaded());
        QVERIFY2(error.startsWith(QStringLiteral("Function graphs cannot be drawn")),
                 qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY(error.contains(path));
    }
    QCOMPARE(log.lines.filter(QStringLiteral("Formula plugin not")).size(), 1);
}

void TestFormulaKitLoader::pluginBesideTheProgramIsLoadedOnce()
{
    FormulaKitLoader::setFolder(m_programFolder);
    QVERIFY(!FormulaKitLoader::isLoaded());
    LogCapture log;
    FormulaKit *kit = FormulaKitLoader::kit();
    QVERIFY(kit);
    QCOMPARE(FormulaKitLoader::kit(), kit);
    QVERIFY(FormulaKitLoader::isLoaded());
    QCOMPARE(log.lines.filter(QStringLiteral("Formula plugin loaded:")).size(), 1);

    std::unique_ptr<FormulaEngine> engine(kit->createEngine());
    QVERIFY(engine);
    // A script that raises while it runs gives no function.
    QVERIFY(!std::unique_ptr<FormulaFunction>(engine->compile(QStringLiteral("throw 1;"))));
    // A function that raises for some x reports it for those alone, and the engine stays
    // ready for the next call.
    std::unique_ptr<FormulaFunction> halfLine(engine->compile(
            QStringLiteral("function f(x) { if (x > 0) throw 1; return Math.sqrt(-x); }")));
    QVERIFY(halfLine);
    bool raised = true;
    QCOMPARE(halfLine->value(-4.0, &raised), 2.0);
    QVERIFY(!raised);
    halfLine->value(1.0, &raised);
    QVERIFY(raised);
    QCOMPARE(halfLine->value(-9.0, &raised), 3.0);
    QVERIFY(!raised);
    // The script's own globals are out of reach: only Math is there.
    std::unique_ptr<FormulaFunction> outside(engine->compile(
            QStringLiteral("function f(x) { return typeof parseInt + typeof Object; }")));
    QVERIFY(outside);
    QVERIFY(std::isnan(outside->value(0.0, &raised)));
    QVERIFY(!raised);
    std::unique_ptr<FormulaFunction> objectName(
            engine->compile(QStringLiteral("function f(x) { return Object(x); }")));
    QVERIFY(objectName);
    objectName->value(0.0, &raised);
    QVERIFY(raised);

    // A folder set later does not unload the plugin in use.
    QTemporaryDir empty;
    FormulaKitLoader::setFolder(empty.path());
    QCOMPARE(FormulaKitLoader::kit(), kit);
}

void TestFormulaKitLoader::pluginLinksNoneOfTheProgramsLibraries()
{
    // A second copy of the program's libraries would bring a second copy of their state.
    bool available = false;
    const QStringList needed = UnusablePlugin::neededLibraries(
            QDir(m_programFolder).filePath(FormulaKitLoader::pluginFileName()), &available);
    if (!available)
        QSKIP("objdump (binutils) is not installed");
    QVERIFY(!needed.filter(QStringLiteral("libQt5Script")).isEmpty());
    QVERIFY2(needed.filter(QStringLiteral("libtavrin_")).isEmpty(), qPrintable(needed.join(',')));
}

TAVRIN_TEST_MAIN(TestFormulaKitLoader)
#include "tst_formulakitloader.moc"
