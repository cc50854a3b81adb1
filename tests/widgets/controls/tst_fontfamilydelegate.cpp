#include "common/testenvironment.h"
#include "widgets/controls/fontfamilydelegate.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

class TestFontFamilyDelegate : public QObject
{
    Q_OBJECT
private slots:
    void checkMarkGoesBeforeMarkedFamilies_data();
    void checkMarkGoesBeforeMarkedFamilies();
    void scriptsMapToWritingSystems_data();
    void scriptsMapToWritingSystems();
    void latinAndGreekShowNoSample();
    void sizeIsTheEnlargedName();

private:
    QImage paintRow(const QString &family) const;
};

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
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++green;
        }
    }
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
    QTest::newRow("Cherokee") << int(QLocale::CherokeeScript) << int(QFontDatabase::Any);
}

void TestFontFamilyDelegate::scriptsMapToWritingSystems()
{
    QFETCH(int, script);
    QFETCH(int, system);
    QCOMPARE(int(FontFamilyDelegate::writingSystemFromScript(QLocale::Script(script))), system);
}

void TestFontFamilyDelegate::latinAndGreekShowNoSample()
{
    // Any installed family of Latin and Greek alone (Vietnamese aside) gets no sample.
    QFontDatabase database;
    int checked = 0;
    for (const QString &family : database.families()) {
        QList<QFontDatabase::WritingSystem> systems = database.writingSystems(family);
        systems.removeAll(QFontDatabase::Vietnamese);
        std::sort(systems.begin(), systems.end());
        if (systems
            != QList<QFontDatabase::WritingSystem>{QFontDatabase::Latin, QFontDatabase::Greek})
            continue;
        bool hasLatin = false;
        QCOMPARE(FontFamilyDelegate::writingSystemForFont(QFont(family), &hasLatin),
                 QFontDatabase::Any);
        QVERIFY(hasLatin);
        ++checked;
    }
    if (checked == 0)
        QSKIP("No family of Latin and Greek alone is installed");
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
    QFont enlarged = font;
    enlarged.setPointSize(15);
    const QFontMetrics metrics(enlarged);
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)),
             QSize(metrics.horizontalAdvance(QStringLiteral("Some family")), metrics.height()));
}

TAVRIN_TEST_MAIN(TestFontFamilyDelegate)
#include "tst_fontfamilydelegate.moc"
