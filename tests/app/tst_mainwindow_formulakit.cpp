// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/formulakitloader.h"
#include "instruments/formulawidget.h"
#include "instruments/functionplot.h"
#include "instruments/functionplotdata.h"
#include "instruments/functionplotgraphicsview.h"
#include "instruments/functionplotpath.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/base/customwidget.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {
// Whether a library whose file name holds this text is mapped into this process.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

const char kQtScript[] = "libQt5Script.so";
const char kPlugin[] = "libtavrin_formula.so";

QStringList messages()
{
    QStringList texts;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        texts.append(entry->text());
    return texts;
}
} // namespace

// Qt Script comes with the formula plugin, loaded when a teacher plots the first formula in the
// function plotter: neither the window's start nor opening the plotter loads it. Without the
// plugin a formula is refused as one the plot cannot draw, and the teacher is told why.
class TestMainWindowFormulaKit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // First: once loaded, the plugin stays for the rest of the process.
    void missingPluginIsToldWhenAFormulaIsPlotted();
    void firstPlottedFormulaLoadsThePlugin();

private:
    FunctionPlot *openPlotter();
    // Types the keys' formula on the plotter's keypad and applies it.
    void plotOnKeypad(FunctionPlot *plot, const QStringList &keys);

    std::unique_ptr<MainWindow> m_window;
    QString m_programFolder;
};

void TestMainWindowFormulaKit::initTestCase()
{
    m_programFolder = QFileInfo(FormulaKitLoader::pluginPath()).absolutePath();
    QVERIFY2(QFile::exists(FormulaKitLoader::pluginPath()),
             qPrintable(FormulaKitLoader::pluginPath()));
    QVERIFY(!mapped(kQtScript));
}

void TestMainWindowFormulaKit::cleanup()
{
    m_window.reset();
    FormulaKitLoader::setFolder(m_programFolder);
}

FunctionPlot *TestMainWindowFormulaKit::openPlotter()
{
    MainWindowRig::prepareSettings(true);
    if (!MainWindowRig::open(m_window))
        return nullptr;
    // The window is up and nothing of the formula plugin came with it.
    if (mapped(kQtScript) || mapped(kPlugin))
        return nullptr;
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Math Tools"),
                                ClassicMenu::MathPanel, QStringLiteral("Function"));
    FunctionPlot *plot = nullptr;
    if (!QTest::qWaitFor(
                [&] {
                    plot = m_window->findChild<FunctionPlot *>();
                    return plot && plot->isVisible();
                },
                kConditionDeadlineMs))
        return nullptr;
    return QTest::qWaitForWindowExposed(plot, kConditionDeadlineMs) ? plot : nullptr;
}

void TestMainWindowFormulaKit::plotOnKeypad(FunctionPlot *plot, const QStringList &keys)
{
    MainWindowRig::click(plot->findChild<CustomWidget *>(QStringLiteral("formulaButton")));
    FormulaWidget *keypad = plot->keypad();
    QTRY_VERIFY_WITH_TIMEOUT(keypad->isVisible(), kConditionDeadlineMs);
    for (const QString &name : keys) {
        CustomWidget *key = nullptr;
        // Keys of the same name live on several pages: the one shown is pressed.
        for (CustomWidget *candidate : keypad->findChildren<CustomWidget *>(name)) {
            if (candidate->isVisible())
                key = candidate;
        }
        QVERIFY2(key, qPrintable(name));
        MainWindowRig::click(key);
    }
}

void TestMainWindowFormulaKit::missingPluginIsToldWhenAFormulaIsPlotted()
{
    QTemporaryDir empty;
    FormulaKitLoader::setFolder(empty.path());
    FunctionPlot *plot = openPlotter();
    QVERIFY(plot);
    QVERIFY(!mapped(kQtScript));
    const int before = messages().size();

    plotOnKeypad(plot, {QStringLiteral("digit2Button"), QStringLiteral("multiplyButton"),
                        QStringLiteral("xButton"), QStringLiteral("applyButton")});
    if (QTest::currentTestFailed())
        return;
    // The formula is refused as one the plot cannot draw, and the message panel says why.
    QTRY_VERIFY_WITH_TIMEOUT(messages().size() >= before + 2, kConditionDeadlineMs);
    const QStringList added = messages().mid(before);
    QVERIFY2(added.contains(QStringLiteral("This formula cannot be plotted: 2*x")),
             qPrintable(added.join('\n')));
    const QStringList why = added.filter(QStringLiteral("Function graphs cannot be drawn"));
    QCOMPARE(why.size(), 1);
    QVERIFY2(why.first().contains(empty.filePath(FormulaKitLoader::pluginFileName())),
             qPrintable(why.first()));
    QVERIFY(plot->view()->plots().isEmpty());
    // The keypad comes back with the formula, and the plotter goes on working.
    QTRY_VERIFY_WITH_TIMEOUT(plot->keypad()->isVisible(), kConditionDeadlineMs);
    QCOMPARE(plot->keypad()->displayText(), QStringLiteral("2*x"));
    QVERIFY(plot->isVisible());

    QVERIFY(!FormulaKitLoader::isLoaded());
    QVERIFY(!mapped(kQtScript));
}

void TestMainWindowFormulaKit::firstPlottedFormulaLoadsThePlugin()
{
    FunctionPlot *plot = openPlotter();
    QVERIFY(plot);
    // Opening the plotter is not yet plotting.
    QVERIFY(!FormulaKitLoader::isLoaded());
    QVERIFY(!mapped(kQtScript));

    const int before = messages().size();
    plotOnKeypad(plot, {QStringLiteral("digit2Button"), QStringLiteral("multiplyButton"),
                        QStringLiteral("xButton"), QStringLiteral("applyButton")});
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(plot->view()->plots().size(), 1, kConditionDeadlineMs);
    QVERIFY(FormulaKitLoader::isLoaded());
    QVERIFY(mapped(kPlugin));
    QVERIFY(mapped(kQtScript));
    FunctionPlotData *curve = plot->view()->plots().first();
    QVERIFY(!curve->error);
    QVERIFY(!curve->path->path().isEmpty());
    QCOMPARE(messages().size(), before);
}

TAVRIN_TEST_MAIN(TestMainWindowFormulaKit)
#include "tst_mainwindow_formulakit.moc"
