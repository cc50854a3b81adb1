#include "base/keyvaluetext.h"
#include "common/testenvironment.h"

using Pairs = QHash<QString, QString>;

class TestKeyValueText : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestKeyValueText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pairs>("pairs");
    QTest::newRow("only complete one-word lines")
            << QStringLiteral("a: 1\nb: two words\nc: 3")
            << Pairs{{QStringLiteral("a"), QStringLiteral("1")}};
    QTest::newRow("several, leading blank lines")
            << QStringLiteral("\n\n  name: tavrin\nversion: 2.1.0\n")
            << Pairs{{QStringLiteral("name"), QStringLiteral("tavrin")},
                     {QStringLiteral("version"), QStringLiteral("2.1.0")}};
    QTest::newRow("later key wins") << QStringLiteral("k: first\nk: second\n")
                                    << Pairs{{QStringLiteral("k"), QStringLiteral("second")}};
    QTest::newRow("colon needs a blank") << QStringLiteral("k:v\n") << Pairs();
    QTest::newRow("value may hold colons")
            << QStringLiteral("url: http://x/y\n")
            << Pairs{{QStringLiteral("url"), QStringLiteral("http://x/y")}};
    QTest::newRow("empty") << QString() << Pairs();
}

void TestKeyValueText::parse()
{
    QFETCH(QString, text);
    QFETCH(Pairs, pairs);
    QCOMPARE(parseKeyValueText(text), pairs);
}

TAVRIN_TEST_MAIN(TestKeyValueText)
#include "tst_keyvaluetext.moc"
