// The table size dialog: the size it starts with, what its button stores and starts, the
// limits of its fields and how it follows the interface scale.
#include "objects/tableconfig.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "objects/table.h"
#include "widgets/controls/customspinbox.h"

#include <QLabel>
#include <QSignalSpy>

class TestTableConfig : public QObject
{
    Q_OBJECT
private slots:
    void buttonStoresTheSizeAndAsksForATable();
    void fieldsKeepToTheirRange();
    void followsTheInterfaceScale();
};

void TestTableConfig::buttonStoresTheSizeAndAsksForATable()
{
    // The shared selection starts at 1 x 1, so the 3 x 3 read back after the click must have come
    // from the dialog's own fields.
    ToolSelection::instance()->setTableSize(1, 1);
    TableConfig config;
    QSignalSpy created(&config, SIGNAL(createTable()));
    QVERIFY(!config.isVisible());
    QCOMPARE(config.rowsCount()->value(), 3);
    QCOMPARE(config.columnsCount()->value(), 3);
    config.showWidgetOnScreen();
    QVERIFY(config.isVisible());

    QTest::mouseClick(config.createButton(), Qt::LeftButton);
    QCOMPARE(created.count(), 1);
    QCOMPARE(ToolSelection::instance()->tableSize(), qMakePair(3, 3));
    // Hiding is polled for, because the dialog need not be gone yet when the click returns.
    QTRY_VERIFY(!config.isVisible());
    Table table{QPointF(), QSizeF(), QString()};
    // The table is given an empty size, so its rectangle follows the stored selection: 3 columns
    // over 300 and 3 rows over 90, or 100 by 30 for a cell.
    QCOMPARE(table.tableRect(), QRect(0, 0, 300, 90));

    config.rowsCount()->setValue(5);
    config.columnsCount()->setValue(2);
    // Called directly, setTable() stores 5 rows and 2 columns but asks for no table: the signal
    // count stays at 1.
    config.setTable();
    QCOMPARE(ToolSelection::instance()->tableSize(), qMakePair(5, 2));
    QCOMPARE(created.count(), 1);
}

void TestTableConfig::fieldsKeepToTheirRange()
{
    TableConfig config;
    config.rowsCount()->setValue(150);
    QCOMPARE(config.rowsCount()->value(), 99);
    config.columnsCount()->setValue(0);
    QCOMPARE(config.columnsCount()->value(), 1);
}

void TestTableConfig::followsTheInterfaceScale()
{
    setInterfaceScale(1.0);
    TableConfig config;
    QCOMPARE(config.rowsLabel()->font().pixelSize(), 22);
    // The size at scale 1.0 is the base for the later comparison, just as the 22-pixel label font
    // grows to 22 * 1.5 = 33.
    const QSize button = config.createButton()->size();
    setInterfaceScale(1.5);
    QCOMPARE(config.rowsLabel()->font().pixelSize(), 33);
    QCOMPARE(config.columnsLabel()->font().pixelSize(), 33);
    QCOMPARE(config.createButton()->size(), button * 1.5);
    setInterfaceScale(1.0);
}

TAVRIN_TEST_MAIN(TestTableConfig)
#include "tst_tableconfig.moc"
