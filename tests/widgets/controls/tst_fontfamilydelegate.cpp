/*
 * Exercises a font-list item delegate without a view: rows are painted straight into an image, and
 * the static helpers are called directly. The pixel test counts green near the left edge and holds
 * the result against the same predicate the delegate exposes, so drawing and lookup can't drift
 * apart. The script tests feed tables of writing systems to the two mapping helpers, with enums
 * carried as plain ints. The size test compares the hint with font metrics it works out itself. No
 * state passes from one test to another.
 */
#include "common/testenvironment.h"
#include "widgets/controls/fontfamilydelegate.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

// QTest keeps data columns by meta-type, so addColumn() and QFETCH() of this list don't compile
// without the type being declared.
Q_DECLARE_METATYPE(QList<QFontDatabase::WritingSystem>)

class TestFontFamilyDelegate : public QObject
{
    Q_OBJECT
private slots:
    void checkMarkGoesBeforeMarkedFamilies_data();
    void checkMarkGoesBeforeMarkedFamilies();
    void scriptsMapToWritingSystems_data();
    void scriptsMapToWritingSystems();
    void sampleFollowsTheFamilysScripts_data();
    void sampleFollowsTheFamilysScripts();
    void sizeIsTheEnlargedName();

private:
    QImage paintRow(const QString &family) const;
};

// Renders one row for a family. The option's rectangle and the image are both 300 x 32, so the row
// fills the picture from its top left corner, and the white fill means that other colours come
// from the delegate. The option carries no state flags: the row is neither selected nor under the
// mouse.
QImage TestFontFamilyDelegate::paintRow(const QString &family) const
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(family));
    FontFamilyDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 32);
    option.font = QFont();
    option.palette = QPalette();
    QImage image(300, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

void TestFontFamilyDelegate::checkMarkGoesBeforeMarkedFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("marked");
    // Membership alone counts, whether the family is installed or not.
    QTest::newRow("Consolas") << QStringLiteral("Consolas") << true;
    QTest::newRow("Trajan Pro") << QStringLiteral("Trajan Pro") << true;
    // The lookup is case-sensitive: "consolas" is not "Consolas".
    QTest::newRow("other case") << QStringLiteral("consolas") << false;
    QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans") << false;
}

void TestFontFamilyDelegate::checkMarkGoesBeforeMarkedFamilies()
{
    QFETCH(QString, family);
    QFETCH(bool, marked);
    const QImage image = paintRow(family);
    // The mark is green; the name is drawn in the text colour after it.
    int green = 0;
    // Only the leftmost 32 columns are searched, a square at the row's height. A pixel counts when
    // green leads both red and blue by more than 40: (0, 128, 0) does, while white, black and
    // greys, with equal channels, don't.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++green;
        }
    }
    // The margin of 10 pixels keeps a few tinted edge pixels, as subpixel text smoothing can give,
    // from passing for a mark.
    QCOMPARE(green > 10, marked);
    QCOMPARE(FontFamilyDelegate::isMarkedFamily(family), marked);
}

void TestFontFamilyDelegate::scriptsMapToWritingSystems_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<int>("system");
    QTest::newRow("Cyrillic") << int(QLocale::CyrillicScript) << int(QFontDatabase::Cyrillic);
    QTest::newRow("simplified Han")
            << int(QLocale::SimplifiedHanScript) << int(QFontDatabase::SimplifiedChinese);
    QTest::newRow("traditional Han")
            << int(QLocale::TraditionalHanScript) << int(QFontDatabase::TraditionalChinese);
    QTest::newRow("Japanese") << int(QLocale::JapaneseScript) << int(QFontDatabase::Japanese);
    QTest::newRow("N'Ko") << int(QLocale::NkoScript) << int(QFontDatabase::Nko);
    // QFontDatabase has no writing system for Cherokee, so Any stands for "no match".
    QTest::newRow("Cherokee") << int(QLocale::CherokeeScript) << int(QFontDatabase::Any);
}

void TestFontFamilyDelegate::scriptsMapToWritingSystems()
{
    QFETCH(int, script);
    QFETCH(int, system);
    QCOMPARE(int(FontFamilyDelegate::writingSystemFromScript(QLocale::Script(script))), system);
}

void TestFontFamilyDelegate::sampleFollowsTheFamilysScripts_data()
{
    using W = QFontDatabase;
    QTest::addColumn<QList<W::WritingSystem>>("systems");
    QTest::addColumn<int>("localeSystem");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("hasLatin");
    // Any plays two parts in this table: as the locale's system it means no preference, as the
    // expected result it means that no particular script is picked for the sample.
    const int none = W::Any;
    QTest::newRow("Latin and Greek")
            << QList<W::WritingSystem>{W::Latin, W::Greek} << none << none << true;
    QTest::newRow("Latin and Japanese")
            << QList<W::WritingSystem>{W::Latin, W::Japanese} << none << int(W::Japanese) << true;
    // Vietnamese beside Latin doesn't count as a script of its own.
    QTest::newRow("Latin alone") << QList<W::WritingSystem>{W::Latin, W::Vietnamese} << none << none
                                 << true;
    QTest::newRow("Latin and Cyrillic")
            << QList<W::WritingSystem>{W::Latin, W::Cyrillic} << none << none << true;
    QTest::newRow("Latin and Arabic")
            << QList<W::WritingSystem>{W::Latin, W::Arabic} << none << int(W::Arabic) << true;
    QTest::newRow("Latin, Greek and Hebrew")
            << QList<W::WritingSystem>{W::Latin, W::Greek, W::Hebrew} << none << int(W::Hebrew)
            << true;
    // Hebrew won in the row above with Greek beside it; adding Cyrillic and Vietnamese tips the
    // family to no particular script.
    QTest::newRow("three European scripts and Hebrew")
            << QList<W::WritingSystem>{W::Latin, W::Greek, W::Cyrillic, W::Hebrew, W::Vietnamese}
            << none << none << true;
    // Of several East Asian systems the last in the list, Korean, is expected.
    QTest::newRow("East Asian") << QList<W::WritingSystem>{W::Latin, W::SimplifiedChinese,
                                                           W::Japanese, W::Korean}
                                << none << int(W::Korean) << true;
    QTest::newRow("no Latin") << QList<W::WritingSystem>{W::Greek, W::Cyrillic} << none
                              << int(W::Cyrillic) << false;
    // The locale's system wins when the family has it, though Greek and Cyrillic beside Latin give
    // none without a locale.
    QTest::newRow("the interface's script")
            << QList<W::WritingSystem>{W::Latin, W::Greek, W::Cyrillic} << int(W::Greek)
            << int(W::Greek) << true;
    // The family lacks the locale's Traditional Chinese, so Simplified Chinese stands in for it,
    // ahead of the Thai that comes later in the list.
    QTest::newRow("the other Chinese")
            << QList<W::WritingSystem>{W::Latin, W::SimplifiedChinese, W::Thai}
            << int(W::TraditionalChinese) << int(W::SimplifiedChinese) << true;
}

void TestFontFamilyDelegate::sampleFollowsTheFamilysScripts()
{
    QFETCH(QList<QFontDatabase::WritingSystem>, systems);
    QFETCH(int, localeSystem);
    QFETCH(int, expected);
    QFETCH(bool, hasLatin);
    // Starts as the opposite of the expected value, so a call that never writes to it fails the
    // comparison below.
    bool latin = !hasLatin;
    QCOMPARE(int(FontFamilyDelegate::chooseWritingSystem(
                     systems, QFontDatabase::WritingSystem(localeSystem), &latin)),
             expected);
    QCOMPARE(latin, hasLatin);
}

void TestFontFamilyDelegate::sizeIsTheEnlargedName()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Some family")));
    FontFamilyDelegate delegate;
    QStyleOptionViewItem option;
    QFont font;
    font.setPointSize(10);
    option.font = font;
    // The enlargement is one and a half times the option's font: 10 points become 15. The expected
    // width is the bare text advance, with no margin added.
    QFont enlarged = font;
    enlarged.setPointSize(15);
    const QFontMetrics metrics(enlarged);
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)),
             QSize(metrics.horizontalAdvance(QStringLiteral("Some family")), metrics.height()));
}

TAVRIN_TEST_MAIN(TestFontFamilyDelegate)
#include "tst_fontfamilydelegate.moc"
