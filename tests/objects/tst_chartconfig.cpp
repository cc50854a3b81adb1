// The chart editor: rows typed into its table, what Apply sends and when it may, the edited
// chart it keeps an eye on, and a record loaded into its form.
#include "objects/chartconfig.h"

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "objects/chart.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customsliderwidget.h"

#include <QSignalSpy>
#include <QTableWidget>

namespace {
// Enters a row the way a user does, through both fields and the button, so the editor's own checks
// apply: with an empty value no row is added.
void typeRow(ChartConfig &config, const QString &title, const QString &value)
{
    config.chartEntryTitle()->setText(title);
    config.chartEntryValue()->setText(value);
    QTest::mouseClick(config.addEntryButton(), Qt::LeftButton);
}

// Reads one column from top to bottom, 0 for the titles and 1 for the values. A cell without an
// item gives an empty text, so it looks the same as a cell with an empty one.
QStringList column(const ChartConfig &config, int index)
{
    QStringList texts;
    for (int row = 0; row < config.chartData()->rowCount(); ++row) {
        const QTableWidgetItem *item = config.chartData()->item(row, index);
        texts.append(item ? item->text() : QString());
    }
    return texts;
}
} // namespace

class TestChartConfig : public QObject
{
    Q_OBJECT
private slots:
    void applySendsTheTypedRows_data();
    void applySendsTheTypedRows();
    void applyNeedsEnoughRows();
    void rowsAreAddedEditedAndDeleted();
    void editedChartIsWatched();
    void recordFillsTheForm();
};

void TestChartConfig::applySendsTheTypedRows_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("German") << QLocale(QLocale::German);
}

void TestChartConfig::applySendsTheTypedRows()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    ChartConfig config;
    // The board connects by signature, so the record travels by its registered name.
    QSignalSpy created(&config, SIGNAL(createChart(ChartData)));
    // A mistyped signature would otherwise only show as a signal that never arrives.
    QVERIFY(created.isValid());
    // Shown first, so that the check for a hidden editor at the end has something to prove.
    config.showWidgetOnScreen();
    typeRow(config, QStringLiteral("A"), QStringLiteral("3"));
    // The decimal comma has to read as 2.5 in both locales.
    typeRow(config, QStringLiteral("B"), QStringLiteral("2,5"));
    // Not a number, yet the row is accepted; on Apply it is sent as 0 and logged.
    typeRow(config, QStringLiteral("C"), QStringLiteral("-"));
    QVERIFY(config.chartEntryTitle()->text().isEmpty());
    QVERIFY(config.chartEntryValue()->text().isEmpty());

    LogCapture log;
    QTest::mouseClick(config.createChartButton(), Qt::LeftButton);
    QCOMPARE(created.count(), 1);
    const auto data = created.first().first().value<ChartData>();
    QCOMPARE(data.title, QString());
    QCOMPARE(data.type, 0);
    QCOMPARE(data.labels, (QStringList{"A", "B", "C"}));
    QCOMPARE(data.values, (QList<double>{3, 2.5, 0}));
    QCOMPARE(data.backgroundColor, QColor(Qt::lightGray));
    QCOMPARE(data.opacity, 1.0);
    // The editor sends no colours; a chart completes them when it is given the record.
    QVERIFY(data.colors.isEmpty());
    QVERIFY(log.contains(QStringLiteral("ChartConfig: error converting to double:")));
    // Waits for the editor to hide, since that need not have happened when the click returns.
    QTRY_VERIFY(!config.isVisible());
    QLocale::setDefault(QLocale::c());
}

void TestChartConfig::applyNeedsEnoughRows()
{
    ChartConfig config;
    QSignalSpy created(&config, &ChartConfig::createChart);
    // Calls Apply directly, past the disabled button, so the refusal to send without rows is
    // checked on its own.
    config.setChart();
    QCOMPARE(created.count(), 0);
    QVERIFY(!config.createChartButton()->isEnabled());

    // For this type one row is too few and the second enables the button.
    config.chartType()->setCurrentIndex(1);
    // The editor is never shown in this test, so visibility is asked relative to it; isVisible()
    // would be false in any case.
    QVERIFY(!config.pieChartBorder()->isVisibleTo(&config));
    typeRow(config, QStringLiteral("A"), QStringLiteral("1"));
    QVERIFY(!config.createChartButton()->isEnabled());
    typeRow(config, QStringLiteral("B"), QStringLiteral("2"));
    QVERIFY(config.createChartButton()->isEnabled());
    config.chartType()->setCurrentIndex(0);
    QVERIFY(config.pieChartBorder()->isVisibleTo(&config));

    config.chartType()->setCurrentIndex(3);
    config.chartTitle()->setText(QStringLiteral("Growth"));
    config.setChart();
    QCOMPARE(created.count(), 1);
    const auto data = created.first().first().value<ChartData>();
    QCOMPARE(data.type, int(ChartData::Bubbles));
    QCOMPARE(data.title, QStringLiteral("Growth"));
}

void TestChartConfig::rowsAreAddedEditedAndDeleted()
{
    ChartConfig config;
    // An empty value adds nothing and keeps the typed title.
    typeRow(config, QStringLiteral("kept"), QString());
    QCOMPARE(config.chartData()->rowCount(), 0);
    QCOMPARE(config.chartEntryTitle()->text(), QStringLiteral("kept"));

    for (const QString &name :
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")})
        typeRow(config, name, QStringLiteral("1"));
    QCOMPARE(column(config, 0), (QStringList{"a", "b", "c", "d"}));

    config.cellSelected(1, 0);
    QCOMPARE(config.chartEntryTitle()->text(), QStringLiteral("b"));
    // Unlike the value when adding, the title may be empty when a row is edited.
    config.chartEntryTitle()->clear();
    config.chartEntryValue()->setText(QStringLiteral("8"));
    QTest::mouseClick(config.editEntryButton(), Qt::LeftButton);
    QCOMPARE(column(config, 0), (QStringList{"a", "", "c", "d"}));
    QCOMPARE(column(config, 1), (QStringList{"1", "8", "1", "1"}));

    // Delete in the table presses the button; each press takes the row above next.
    config.cellSelected(2, 0);
    QTest::keyClick(config.chartData(), Qt::Key_Delete);
    QCOMPARE(column(config, 0), (QStringList{"a", "", "d"}));
    // After row 2 is gone, row 1 with the empty title is selected, then row 0 with a, which leaves
    // only d.
    config.deleteDataEntry();
    config.deleteDataEntry();
    QCOMPARE(column(config, 0), (QStringList{"d"}));
    // The last press removed the top row, so there was none above to select, and this one must
    // leave d alone.
    config.deleteDataEntry();
    QCOMPARE(column(config, 0), (QStringList{"d"}));
}

void TestChartConfig::editedChartIsWatched()
{
    ChartConfig config;
    QVERIFY(!config.isEditingChart());
    // On the heap so that it can be deleted while the editor still watches it; the editor must
    // then forget it by itself.
    auto *chart = new Chart(QString());
    ChartData data;
    data.title = QStringLiteral("Weather");
    data.type = ChartData::Lines;
    data.labels = QStringList{QStringLiteral("Mon"), QStringLiteral("Tue")};
    data.values = QList<double>{12.5, 14};
    chart->setChartData(data);

    config.setEditedChart(chart);
    QVERIFY(config.isEditingChart());
    QCOMPARE(config.editedChart(), chart);
    QCOMPARE(config.chartTitle()->text(), QStringLiteral("Weather"));
    QCOMPARE(config.chartType()->currentIndex(), 2);
    QCOMPARE(column(config, 1), (QStringList{"12.5", "14"}));
    delete chart;
    QVERIFY(!config.isEditingChart());
    QVERIFY(!config.editedChart());

    // The board's form of the call.
    Chart other{QString()};
    config.setChart(&other);
    QCOMPARE(config.editedChart(), &other);
    config.clearEditedChart();
    QVERIFY(!config.isEditingChart());
    // A new chart starts from the form a fresh editor shows, not from the last chart's.
    ChartConfig fresh;
    // Compared with a second, untouched editor, so the test does not depend on what the starting
    // values are.
    QCOMPARE(config.chartTitle()->text(), fresh.chartTitle()->text());
    QCOMPARE(column(config, 1), column(fresh, 1));
}

void TestChartConfig::recordFillsTheForm()
{
    ChartConfig config;
    ChartData data;
    data.labels = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    // One value more than there are labels: the third row appears with an empty title.
    data.values = QList<double>{1, 2, 1234567};
    data.backgroundColor = Qt::yellow;
    data.opacity = 0.45;
    data.pieBorder = true;
    data.flatPie = true;
    config.setData(data);
    QCOMPARE(column(config, 0), (QStringList{"x", "y", ""}));
    // Values are written with six significant digits, so 1234567 turns into the exponent form.
    QCOMPARE(column(config, 1), (QStringList{"1", "2", "1.23457e+06"}));
    QCOMPARE(config.colorWidget()->backgroundColor(), QColor(Qt::yellow));
    // The slider counts in whole tenths: 0.45 is 4.5 tenths, cut down to 4.
    QCOMPARE(config.transparency()->value(), 4);
    QVERIFY(config.pieChartBorder()->isChecked());
    QVERIFY(config.flatPieChart()->isChecked());
}

TAVRIN_TEST_MAIN(TestChartConfig)
#include "tst_chartconfig.moc"
