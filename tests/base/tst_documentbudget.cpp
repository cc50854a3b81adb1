// What one document from elsewhere may lay out: each page a share of objects and text counted
// alike, the pages built while it opens a share together, and pages built later, when first
// shown, their own page's share alone.
#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "common/testenvironment.h"

#include <memory>

namespace {
// Objects taken on page until the budget refuses one, at most limit.
int objectsTaken(DocumentBudget *budget, const void *page, int limit = 1000000)
{
    int taken = 0;
    while (taken < limit && budget->takeObject(page))
        ++taken;
    return taken;
}
} // namespace

class TestDocumentBudget : public QObject
{
    Q_OBJECT
private slots:
    void pagesLayOutTheirShare_data();
    void pagesLayOutTheirShare();
    void textsAndObjectsShareAPage();
    void pixelsHeldAreCountedAcrossBudgets();
    void strokesSpendTheirPoints();
    void picturesKeptAndPaintedShareTheirBounds();
    void itemLinesAreToldOncePerKind();
    void outsideValuesAreLoggedInPart_data();
    void outsideValuesAreLoggedInPart();
};

void TestDocumentBudget::pagesLayOutTheirShare_data()
{
    QTest::addColumn<int>("phase");
    // Objects each of three pages keeps.
    QTest::addColumn<QList<int>>("kept");
    const DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    const int page = int(bounds.layoutPerPage / bounds.objectLayoutCost);
    const int opening = int(bounds.layoutPerLoad / bounds.objectLayoutCost);
    QTest::newRow("built as the document opens")
            << int(DocumentBudget::Opening) << QList<int>{page, opening - page, 0};
    QTest::newRow("built when first shown")
            << int(DocumentBudget::PageShown) << QList<int>{page, page, page};
}

void TestDocumentBudget::pagesLayOutTheirShare()
{
    QFETCH(int, phase);
    QFETCH(QList<int>, kept);
    auto budget = std::make_shared<DocumentBudget>();
    const DocumentBudget::Scope scope(budget, DocumentBudget::Phase(phase));
    const int pages[3] = {};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(objectsTaken(budget.get(), &pages[i]), kept.at(i));
    QVERIFY(budget->leftOut(DocumentBudget::Objects));
    QVERIFY(budget->leftOutMessage(QStringLiteral("a.iwb")).contains(QStringLiteral("objects")));
}

void TestDocumentBudget::textsAndObjectsShareAPage()
{
    auto budget = std::make_shared<DocumentBudget>();
    const DocumentBudget::Scope scope(budget);
    const DocumentBudget::Bounds &bounds = budget->bounds();
    const int page = 0;
    const int objects = 4000;
    QCOMPARE(objectsTaken(budget.get(), &page, objects), objects);
    // The text of the last object gets what the objects left of the page.
    const qint64 left = bounds.layoutPerPage - qint64(objects) * bounds.objectLayoutCost;
    QCOMPARE(budget->charactersLeft(), left);
    QCOMPARE(budget->takeCharacters(DocumentBudget::kLongestText), int(left));
    QVERIFY(budget->leftOut(DocumentBudget::Text));
    QVERIFY(!budget->takeObject(&page));
    // The next page starts afresh, within what the document still may.
    const int next = 0;
    QVERIFY(budget->takeObject(&next));
    QCOMPARE(budget->charactersLeft(),
             qMin(bounds.layoutPerPage, bounds.charactersPerDocument - left)
                     - bounds.objectLayoutCost);
}

// What every lesson open holds decoded is counted together; a budget that goes takes what
// was still reserved in it with it, and a refused reservation takes nothing.
void TestDocumentBudget::pixelsHeldAreCountedAcrossBudgets()
{
    const qint64 before = DocumentBudget::pixelsHeldByAll();
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    bounds.picturePixels = 1000;
    auto first = std::make_unique<DocumentBudget>(bounds);
    DocumentBudget second(bounds);
    QVERIFY(first->reservePixels(600));
    QVERIFY(second.reservePixels(300));
    QVERIFY(!first->reservePixels(500));
    QCOMPARE(first->pixelsHeld(), qint64(600));
    QCOMPARE(DocumentBudget::pixelsHeldByAll() - before, qint64(900));
    second.releasePixels(300);
    QCOMPARE(second.pixelsHeld(), qint64(0));
    first.reset();
    QCOMPARE(DocumentBudget::pixelsHeldByAll(), before);
}

void TestDocumentBudget::strokesSpendTheirPoints()
{
    auto budget = std::make_shared<DocumentBudget>();
    const DocumentBudget::Scope scope(budget, DocumentBudget::PageShown);
    const DocumentBudget::Bounds &bounds = budget->bounds();
    const int page = 0;
    // A stroke keeps its first points, up to what one stroke may.
    QVERIFY(budget->takeObject(&page));
    QCOMPARE(budget->takePoints(1000), 1000);
    QVERIFY(budget->takeObject(&page));
    QCOMPARE(budget->takePoints(10 * bounds.pointsPerStroke), bounds.pointsPerStroke);
    QVERIFY(budget->leftOut(DocumentBudget::StrokePoints));
    // The page's points and objects share its layout: once the points have taken it, no
    // object follows.
    int strokes = 0;
    while (budget->takeObject(&page)
           && budget->takePoints(bounds.pointsPerStroke) == bounds.pointsPerStroke)
        ++strokes;
    QCOMPARE(strokes,
             int(bounds.layoutPerPage / bounds.pointLayoutCost / bounds.pointsPerStroke) - 2);
    QVERIFY(!budget->roomForObject(&page));
    QVERIFY(!budget->takeObject(&page));
    QCOMPARE(budget->takePoints(1), 0);
    QVERIFY(budget->leftOutMessage(QStringLiteral("a.tavrin"))
                    .contains(QStringLiteral("stroke points past")));
    // The next page has room again.
    const int next = 0;
    QVERIFY(budget->roomForObject(&next));
    QVERIFY(budget->takeObject(&next));
    QCOMPARE(budget->takePoints(1000), 1000);
}

// The bytes of pictures kept packed count together; once they are spent, nothing more is
// painted to be packed, and the message tells the bound.
void TestDocumentBudget::picturesKeptAndPaintedShareTheirBounds()
{
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    bounds.keptPictureBytes = 1000;
    bounds.paintedPixels = 500;
    DocumentBudget budget(bounds);
    QVERIFY(budget.takePaintedPixels(400));
    QVERIFY(!budget.takePaintedPixels(200));
    QVERIFY(budget.takePaintedPixels(100));
    QVERIFY(budget.leftOut(DocumentBudget::Pictures));

    DocumentBudget kept(bounds);
    QVERIFY(kept.takeKeptPictureBytes(600));
    QVERIFY(!kept.takeKeptPictureBytes(500));
    QCOMPARE(kept.keptPictureBytes(), qint64(600));
    kept.releaseKeptPictureBytes(200);
    QVERIFY(kept.takeKeptPictureBytes(500));
    QVERIFY(kept.takePaintedPixels(1));
    QVERIFY(kept.takeKeptPictureBytes(100));
    QVERIFY(!kept.takePaintedPixels(1));
    QVERIFY(kept.leftOutMessage(QStringLiteral("a.notebook")).contains(QStringLiteral("MB kept")));
}

void TestDocumentBudget::itemLinesAreToldOncePerKind()
{
    QVERIFY(firstItemOfKind("picture"));
    QVERIFY(firstItemOfKind("picture"));
    {
        const DocumentBudget::Scope scope(std::make_shared<DocumentBudget>());
        QVERIFY(firstItemOfKind("picture"));
        QVERIFY(!firstItemOfKind("picture"));
        QVERIFY(firstItemOfKind("reference"));
        // A package nested in the lesson spends its budget, and tells nothing twice either.
        const DocumentBudget::Scope nested(DocumentBudget::currentShared());
        QVERIFY(!firstItemOfKind("reference"));
    }
    const DocumentBudget::Scope next(std::make_shared<DocumentBudget>());
    QVERIFY(firstItemOfKind("picture"));
}

void TestDocumentBudget::outsideValuesAreLoggedInPart_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a file name") << QStringLiteral("images/cat.png") << true;
    QTest::newRow("the longest") << QString(kLongestLoggedValue, QLatin1Char('a')) << true;
    QTest::newRow("one longer") << QString(kLongestLoggedValue + 1, QLatin1Char('a')) << false;
    QTest::newRow("an address of 60 MB")
            << QStringLiteral("data:image/png;base64,") + QString(60 << 20, QLatin1Char('A'))
            << false;
    // Characters beyond 16 bits are not split where the value is cut.
    QString wide;
    for (int i = 0; i < kLongestLoggedValue; ++i)
        wide += QString::fromUcs4(U"\U0001F600");
    QTest::newRow("characters beyond 16 bits") << wide << false;
}

void TestDocumentBudget::outsideValuesAreLoggedInPart()
{
    QFETCH(QString, value);
    QFETCH(bool, whole);
    const QString logged = loggedValue(value);
    if (whole) {
        QCOMPARE(logged, value);
        return;
    }
    QVERIFY(logged.size() <= kLongestLoggedValue);
    QVERIFY(logged.contains(QString::number(value.size())));
    const QString kept = logged.left(logged.indexOf(QChar(0x2026)));
    QVERIFY(value.startsWith(kept));
    QVERIFY(!kept.isEmpty() && !kept.back().isHighSurrogate());
}

TAVRIN_TEST_MAIN(TestDocumentBudget)
#include "tst_documentbudget.moc"
