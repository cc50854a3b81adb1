// A table cell holds one object: a text fills the cell from its corner, anything else is
// centred and scaled into it; the cell owns what it shows.
#include "objects/tablecell.h"

#include "common/testenvironment.h"
#include "model/bpath.h"
#include "model/btext.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

class TestTableCell : public QObject
{
    Q_OBJECT
private slots:
    void textFillsTheCellFromItsCorner();
    void otherObjectsAreCentredAndFitted();
    void replacedContentIsDeletedOnlyWhenAsked();
    void copyShowsACloneAndCellDeletesItsContent();
    void narrowCellLaysTextOutAFewLettersWide_data();
    void narrowCellLaysTextOutAFewLettersWide();
};

void TestTableCell::textFillsTheCellFromItsCorner()
{
    TableCell cell(QRectF(20, 30, 150, 60), nullptr, QStringLiteral("cell01"));
    QCOMPARE(cell.objectType(), int(ToolSelection::T_TABLECELL));
    QCOMPARE(cell.objectId(), QStringLiteral("cell01"));
    QVERIFY(!cell.textObject());

    auto *text = new BText(QRectF(0, 0, 40, 20), QStringLiteral("cell text"));
    cell.setTextObject(text, true);
    QCOMPARE(cell.textObject(), text);
    QCOMPARE(text->parentItem(), &cell);
    QCOMPARE(text->BObject::parentObject(), &cell);
    QCOMPARE(text->parentItemId(), QStringLiteral("cell01"));
    QCOMPARE(text->zValue(), 2.0);
    QVERIFY(!(text->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(text->transform(), QTransform::fromTranslate(20, 30));
    QCOMPARE(text->textWidth(), 150.0);
    QVERIFY(dynamic_cast<TableCell *>(text->parentItem()));
}

void TestTableCell::otherObjectsAreCentredAndFitted()
{
    TableCell cell(QRectF(0, 0, 110, 60));
    auto *shape = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    shape->setPen(Qt::NoPen);
    shape->makeRectangle(QRectF(0, 0, 200, 100));
    shape->finishDrawing();
    cell.setTextObject(shape, true);
    // Scaled to the cell less five units each side, keeping its proportions.
    const QRectF bounds = shape->boundingRect().toRect();
    const QRectF placed = shape->transform().mapRect(bounds);
    QCOMPARE(placed.center(), QPointF(55, 30));
    QVERIFY(placed.width() <= 100.0 + 1e-9);
    QVERIFY(placed.height() <= 50.0 + 1e-9);
    QVERIFY(qAbs(placed.width() - 100.0) < 1e-9 || qAbs(placed.height() - 50.0) < 1e-9);
    QVERIFY(qAbs(placed.width() / placed.height() - bounds.width() / bounds.height()) < 1e-9);
}

void TestTableCell::replacedContentIsDeletedOnlyWhenAsked()
{
    TableCell cell(QRectF(0, 0, 100, 40));
    QPointer<QGraphicsTextItem> first = new BText(QRectF(0, 0, 10, 10), QStringLiteral("one"));
    cell.setTextObject(dynamic_cast<BText *>(first.data()), false);
    auto *second = new BText(QRectF(0, 0, 10, 10), QStringLiteral("two"));
    cell.setTextObject(second, false);
    QVERIFY(first);
    // What the cell let go of is no longer its child, so the cell cannot delete it twice.
    QVERIFY(!first->parentItem());
    delete first.data();

    cell.setTextObject(new BText(QRectF(0, 0, 10, 10), QStringLiteral("three")), true);
    QPointer<QGraphicsTextItem> third = dynamic_cast<BText *>(cell.textObject());
    cell.setTextObject(nullptr, true);
    QVERIFY(!third);
    QVERIFY(!cell.textObject());
}

void TestTableCell::copyShowsACloneAndCellDeletesItsContent()
{
    QPointer<QGraphicsTextItem> original;
    QPointer<QGraphicsTextItem> copied;
    {
        TableCell cell(QRectF(0, 0, 100, 40));
        auto *text = new BText(QRectF(0, 0, 10, 10), QStringLiteral("<p>copied</p>"));
        original = text;
        cell.setTextObject(text, false);
        std::unique_ptr<BObject> clone(cell.clone());
        auto *cellCopy = dynamic_cast<TableCell *>(clone.get());
        QVERIFY(cellCopy);
        QCOMPARE(cellCopy->rect(), cell.rect());
        auto *copiedText = dynamic_cast<BText *>(cellCopy->textObject());
        QVERIFY(copiedText);
        QVERIFY(copiedText != text);
        QCOMPARE(copiedText->plainText(), QStringLiteral("copied"));
        QCOMPARE(copiedText->parentItem(), cellCopy);
        copied = copiedText;
    }
    QVERIFY(!original);
    QVERIFY(!copied);
}

void TestTableCell::narrowCellLaysTextOutAFewLettersWide_data()
{
    QTest::addColumn<double>("width");
    QTest::newRow("1 px") << 1.0;
    QTest::newRow("8 px") << 8.0;
    QTest::newRow("50 px") << 50.0;
    QTest::newRow("no width") << 0.0;
}

// A cell narrower than a few letters would lay its text out a letter a line: the text keeps the
// width every text has at least, and a long run typed into it lays out in a bounded number of
// lines.
void TestTableCell::narrowCellLaysTextOutAFewLettersWide()
{
    QFETCH(double, width);
    TableCell cell(QRectF(10, 10, width, 40));
    auto *text = new BText(QRectF(0, 0, 200, 20), QString());
    cell.setTextObject(text, true);
    const double narrowest = BText::narrowestLayoutWidth(text->document()->defaultFont());
    QVERIFY(narrowest > 8.0);
    QCOMPARE(text->textWidth(), qMax(width, narrowest));

    const int letters = 4000;
    QString run;
    while (run.size() < letters)
        run += QStringLiteral("abcdefghij");
    QTextCursor(text->document()).insertText(run);
    text->document()->size();
    QVERIFY2(text->laidOutLines() <= letters / 2,
             qPrintable(QStringLiteral("%1 lines").arg(text->laidOutLines())));
}

TAVRIN_TEST_MAIN(TestTableCell)
#include "tst_tablecell.moc"
