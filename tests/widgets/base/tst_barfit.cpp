#include "common/testenvironment.h"
#include "widgets/base/barfit.h"

#include <QFont>
#include <QFontMetrics>

// A caption broken into lines for a narrow item keeps every character and no line is wider
// than the item: between words where they fit, inside a word only where it alone is wider.
class TestBarFit : public QObject
{
    Q_OBJECT
private slots:
    void wrappedKeepsEveryCharacterWithinTheWidth_data();
    void wrappedKeepsEveryCharacterWithinTheWidth();
};

void TestBarFit::wrappedKeepsEveryCharacterWithinTheWidth_data()
{
    QTest::addColumn<QString>("text");
    // The width as a share of the whole text's.
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("lines");
    QTest::newRow("fits") << QStringLiteral("Farbe") << 1.0 << 1;
    QTest::newRow("two words") << QStringLiteral("Pióro kropkowane") << 0.7 << 2;
    QTest::newRow("one long word") << QStringLiteral("Przezroczysty") << 0.55 << 2;
    QTest::newRow("a long word after a short one")
            << QStringLiteral("Le Surligneurfluorescent") << 0.5 << 3;
}

void TestBarFit::wrappedKeepsEveryCharacterWithinTheWidth()
{
    QFETCH(QString, text);
    QFETCH(double, share);
    QFETCH(int, lines);
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const int width = int(metrics.horizontalAdvance(text) * share) + 1;
    const QString wrapped = BarFit::wrapped(text, font, width);
    const QStringList parts = wrapped.split(QLatin1Char('\n'));
    QCOMPARE(parts.size(), lines);
    for (const QString &part : parts)
        QVERIFY2(metrics.horizontalAdvance(part) <= width, qPrintable(part));
    QCOMPARE(QString(wrapped).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
             QString(text).remove(QLatin1Char(' ')));
}

TAVRIN_TEST_MAIN(TestBarFit)
#include "tst_barfit.moc"
