/*
 * Clicks the sketch palette's buttons, found by object name, and checks what this does to the
 * shared ToolSelection, Inkform and Settings instances. A button click selects a tool there, but a
 * recogniser is made only once Inkform::setTool() is told the kind, as at the start of a stroke.
 * Counting recognisers registered for the sketch kinds show which commands get through. The shared
 * instances outlive each test, so init() puts back the pen, the handwriting mode and the scale,
 * while nothing here undoes the registrations. The last test calls a recogniser directly, without
 * palette or controller.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "recognition/inkform/inkform.h"
#include "recognition/inkform/inkformrecognizer.h"
#include "recognition/inkform/moderninkformdialog.h"

#include <QGridLayout>
#include <QSignalSpy>

#include <memory>

namespace {
// A sketch recogniser that counts what the palette and the controller ask of it.
class CountingRecognizer : public InkformRecognizer
{
public:
    bool handleStroke(BObject *, const QPainterPath &) override
    {
        // The true result comes back through Inkform::handleStroke(), so a test can tell a stroke
        // that reached a recogniser from one that found none current.
        ++strokes;
        return true;
    }
    void buildObjects() override { ++builds; }
    void reset() override { ++resets; }

    int strokes = 0;
    int builds = 0;
    int resets = 0;
};

// The map lets a test reach a recogniser that a factory has handed out; nothing is deleted through
// it. It is keyed by kind, and insert() replaces an earlier entry, so its size does not reveal a
// second recogniser of the same kind.
QMap<int, CountingRecognizer *> &created()
{
    static QMap<int, CountingRecognizer *> recognizers;
    return recognizers;
}

void registerCountingRecognizers()
{
    // A kind is covered only while its enum value lies between the pie chart's and the mind map's.
    for (int kind = ToolSelection::T_INKFORM_PIE_CHART; kind <= ToolSelection::T_INKFORM_MIND_MAP;
         ++kind) {
        // Registering makes no recogniser yet. The factory runs later, when the controller needs
        // the kind, so it must capture the kind by value: the loop variable is gone by then.
        Inkform::registerRecognizer(kind, [kind] {
            auto *recognizer = new CountingRecognizer();
            created().insert(kind, recognizer);
            return recognizer;
        });
    }
}

// Gives null when no CustomWidget of that name lies below the palette, so the object names are
// part of what these tests rely on.
CustomWidget *button(QWidget *palette, const char *name)
{
    return palette->findChild<CustomWidget *>(QLatin1String(name));
}
} // namespace

class TestModernInkformDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingSelectsThePieChartAndClosingRestoresThePen();
    void toolButtonsSelectTheirKind_data();
    void toolButtonsSelectTheirKind();
    void startAndClearDriveTheCurrentRecognizer();
    void theControllerKeepsOneRecognizerPerKind();
    void scalesWithTheInterface();
    void recognizerTextReadFixesLoneNumerals_data();
    void recognizerTextReadFixesLoneNumerals();

private:
    std::unique_ptr<QWidget> m_window;
};

// A child widget counts as visible only while its parent is shown, so the palette's isVisible()
// checks need this window on screen first. The window is also wider than the 1005 pixels the
// palette takes at scale 1.5.
void TestModernInkformDialog::initTestCase()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
}

void TestModernInkformDialog::init()
{
    // The pen is the tool that closing a palette must bring back, so it has to be current before a
    // test constructs one.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    ToolSelection::instance()->setInkformTextEditActive(false);
    Settings::instance()->uiScale = 1.0;
}

// Runs also after a failed check has left a test early, so the handwriting mode never leaks out of
// a test that switched it on.
void TestModernInkformDialog::cleanup()
{
    ToolSelection::instance()->setInkformTextEditActive(false);
}

void TestModernInkformDialog::openingSelectsThePieChartAndClosingRestoresThePen()
{
    ModernInkformDialog palette(m_window.get());
    QCOMPARE(palette.objectName(), QStringLiteral("ModernInkformDialog"));
    QVERIFY(palette.isHidden());
    // The constructor alone selects the pie chart, while the palette is still hidden; showWidget()
    // is not needed for it.
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_INKFORM_PIE_CHART);
    QVERIFY(button(&palette, "pieChart")->isChecked());

    palette.showWidget(false, true);
    QVERIFY(palette.isVisible());
    QTest::mouseClick(button(&palette, "buttonClose"), Qt::LeftButton);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(!palette.isVisible());
}

void TestModernInkformDialog::toolButtonsSelectTheirKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("handwritingOffered");
    QTest::newRow("bar chart") << "barChart" << int(ToolSelection::T_INKFORM_BAR_CHART) << true;
    QTest::newRow("line chart") << "lineChart" << int(ToolSelection::T_INKFORM_LINE_CHART) << true;
    QTest::newRow("flow chart") << "flowChart" << int(ToolSelection::T_INKFORM_FLOW_CHART) << false;
    QTest::newRow("mind map") << "mindMap" << int(ToolSelection::T_INKFORM_MIND_MAP) << false;
    // The palette already opens with the pie chart, so this row picks the kind it started with and
    // still expects exactly one change signal.
    QTest::newRow("pie chart") << "pieChart" << int(ToolSelection::T_INKFORM_PIE_CHART) << true;
}

void TestModernInkformDialog::toolButtonsSelectTheirKind()
{
    QFETCH(QString, name);
    QFETCH(int, tool);
    QFETCH(bool, handwritingOffered);
    ModernInkformDialog palette(m_window.get());
    palette.showWidget(false, true);

    // The handwriting mode is on; choosing a tool always leaves it.
    QTest::mouseClick(button(&palette, "buttonText"), Qt::LeftButton);
    QVERIFY(ToolSelection::instance()->isInkformTextEditActive());
    QVERIFY(button(&palette, "buttonText")->isChecked());

    // Made after the handwriting click, so that it counts only the signals of the click on the
    // tool.
    QSignalSpy toolChanges(ToolSelection::instance(), &ToolSelection::currentToolChanged);
    QTest::mouseClick(button(&palette, name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(int(ToolSelection::instance()->currentTool()), tool);
    QCOMPARE(toolChanges.count(), 1);
    QVERIFY(!ToolSelection::instance()->isInkformTextEditActive());
    QVERIFY(!button(&palette, "buttonText")->isChecked());
    // The handwriting button is hidden for the flow chart and the mind map. The check means
    // something only because the palette itself is shown.
    QCOMPARE(button(&palette, "buttonText")->isVisible(), handwritingOffered);
    for (const char *other : {"pieChart", "barChart", "lineChart", "flowChart", "mindMap"})
        QCOMPARE(button(&palette, other)->isChecked(), name == QLatin1String(other));

    // The tool outside the group is still the one closing brings back.
    QTest::mouseClick(button(&palette, "buttonClose"), Qt::LeftButton);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
}

void TestModernInkformDialog::startAndClearDriveTheCurrentRecognizer()
{
    ModernInkformDialog palette(m_window.get());
    palette.showWidget(false, true);
    Inkform *inkform = Inkform::instance();
    // Before any stroke no recogniser is current: the commands do nothing.
    QVERIFY(!inkform->currentRecognizer());
    // With nothing current there is no counter to read; the two clicks pass if they return without
    // harm.
    QTest::mouseClick(button(&palette, "startRecognition"), Qt::LeftButton);
    QTest::mouseClick(button(&palette, "buttonClear"), Qt::LeftButton);

    registerCountingRecognizers();
    // The board tells the controller the kind of each stroke it starts.
    inkform->setTool(ToolSelection::T_INKFORM_BAR_CHART);
    // The factory has run inside setTool(), so the map now holds the very recogniser the
    // controller uses.
    auto *bar = created().value(ToolSelection::T_INKFORM_BAR_CHART);
    QVERIFY(bar);
    QCOMPARE(inkform->currentRecognizer(), bar);
    QVERIFY(inkform->handleStroke(nullptr, QPainterPath()));
    QCOMPARE(bar->strokes, 1);

    QTest::mouseClick(button(&palette, "startRecognition"), Qt::LeftButton);
    QCOMPARE(bar->builds, 1);
    QTest::mouseClick(button(&palette, "buttonClear"), Qt::LeftButton);
    QCOMPARE(bar->resets, 1);

    // Picking a tool on the palette withdraws the sketch and leaves no recogniser current
    // until the next stroke.
    QTest::mouseClick(button(&palette, "barChart"), Qt::LeftButton);
    // One reset came from the clear button, the second from choosing the tool, even though the
    // same kind was chosen again.
    QCOMPARE(bar->resets, 2);
    QVERIFY(!inkform->currentRecognizer());
    // The counting recogniser would answer true, so false shows that the stroke was not passed on
    // to it.
    QVERIFY(!inkform->handleStroke(nullptr, QPainterPath()));
    QTest::mouseClick(button(&palette, "startRecognition"), Qt::LeftButton);
    QCOMPARE(bar->builds, 1);
}

void TestModernInkformDialog::theControllerKeepsOneRecognizerPerKind()
{
    registerCountingRecognizers();
    // Emptied so that whatever the map holds from here on was made in this test.
    created().clear();
    Inkform *inkform = Inkform::instance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_INKFORM_PIE_CHART);
    // Selecting a sketch tool does not make it the controller's tool; that stays 0 until setTool()
    // is called.
    QCOMPARE(inkform->currentTool(), 0);

    ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
    params.width = 0;
    ToolSelection::instance()->setCurrentParams(params, false);
    // Created after the test's own change of the width, so only a signal caused by setTool() would
    // be counted.
    QSignalSpy paramChanges(ToolSelection::instance(), &ToolSelection::currentParamsChanged);

    inkform->setTool(ToolSelection::T_INKFORM_PIE_CHART);
    auto *pie = created().value(ToolSelection::T_INKFORM_PIE_CHART);
    QVERIFY(pie);
    // A sketch needs a visible pen; the width is set without a change notification.
    QCOMPARE(ToolSelection::instance()->currentParams().width,
             Settings::instance()->penWidthMinimum);
    QCOMPARE(paramChanges.count(), 0);

    inkform->setTool(ToolSelection::T_INKFORM_PIE_CHART);
    // Naming the same kind again keeps the sketch; only the change to the line chart below resets
    // the recogniser being left.
    QCOMPARE(pie->resets, 0);
    inkform->setTool(ToolSelection::T_INKFORM_LINE_CHART);
    QCOMPARE(pie->resets, 1);
    QCOMPARE(inkform->currentTool(), int(ToolSelection::T_INKFORM_LINE_CHART));
    const int made = created().size();
    inkform->setTool(ToolSelection::T_INKFORM_PIE_CHART);
    // The pointer comparison is what proves the reuse: a second pie chart recogniser would
    // overwrite its map entry and leave the size unchanged.
    QCOMPARE(inkform->currentRecognizer(), pie);
    QCOMPARE(created().size(), made);

    // The recognisers' results reach the board through the controller.
    QSignalSpy finished(inkform, &Inkform::recognitionFinished);
    QSignalSpy auxiliary(inkform, &Inkform::processAuxilaryObjects);
    emit pie->recognitionFinished({}, {});
    // The line chart recogniser is no longer current here, yet its signal still gets through. One
    // signal each also shows that naming the pie chart three times did not connect it repeatedly.
    emit created().value(ToolSelection::T_INKFORM_LINE_CHART)->processAuxilaryObjects({}, {});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(auxiliary.count(), 1);
}

void TestModernInkformDialog::scalesWithTheInterface()
{
    ModernInkformDialog palette(m_window.get());
    auto *grid = palette.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QCOMPARE(palette.size(), QSize(670, 85));

    Settings::instance()->uiScale = 1.5;
    emit Settings::instance()->scaleUpdateRequest();
    // Fractions are cut off, not rounded: 85 * 1.5 = 127.5 gives 127.
    QCOMPARE(palette.size(), QSize(1005, 127));
    QCOMPARE(button(&palette, "pieChart")->maximumSize(), QSize(97, 97));
    QCOMPARE(button(&palette, "startRecognition")->maximumSize(), QSize(97, 97));
    QCOMPARE(button(&palette, "buttonText")->maximumSize(), QSize(45, 45));
    QCOMPARE(button(&palette, "buttonClose")->maximumSize(), QSize(60, 60));
    QCOMPARE(grid->contentsMargins(), QMargins(30, 15, 15, 15));
    QCOMPARE(grid->horizontalSpacing(), 15);

    Settings::instance()->uiScale = 1.0;
    emit Settings::instance()->scaleUpdateRequest();
    // Sizes must be worked out from the unscaled values each time. Going back from the current
    // height, 127 / 1.5 would give 84 instead of 85.
    QCOMPARE(palette.size(), QSize(670, 85));
    QCOMPARE(grid->contentsMargins(), QMargins(20, 10, 10, 10));
    QCOMPARE(grid->horizontalSpacing(), 10);
}

void TestModernInkformDialog::recognizerTextReadFixesLoneNumerals_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QString>("kept");
    QTest::newRow("O is zero") << "O" << false << "0";
    QTest::newRow("g is nine") << "g" << false << "9";
    QTest::newRow("caret is one") << "^" << false << "1";
    QTest::newRow("longer text unchanged") << "IO" << false << "IO";
    QTest::newRow("a digit stays") << "7" << false << "7";
    QTest::newRow("text mode keeps letters") << "O" << true << "O";
}

void TestModernInkformDialog::recognizerTextReadFixesLoneNumerals()
{
    QFETCH(QString, read);
    QFETCH(bool, textMode);
    QFETCH(QString, kept);
    ToolSelection::instance()->setInkformTextEditActive(textMode);
    CountingRecognizer recognizer;
    QSignalSpy ready(&recognizer, &InkformRecognizer::textIsReady);
    // The spy is read straight after the call, so textIsReady must be emitted before
    // textRecognized() returns, also when the text was left as it was.
    recognizer.textRecognized(read);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(recognizer.recognizedText(), kept);
}

TAVRIN_TEST_MAIN(TestModernInkformDialog)
#include "tst_moderninkformdialog.moc"
