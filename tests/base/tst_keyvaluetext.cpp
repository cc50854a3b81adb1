#include "base/keyvaluetext.h"
#include "common/testenvironment.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using Pairs = QHash<QString, QString>;

class TestKeyValueText : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void matchesTheLineExpression();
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

// The pairs are those the line expression finds, whatever the text: blanks of every kind,
// colons and line ends in odd places, and characters beyond ASCII.
void TestKeyValueText::matchesTheLineExpression()
{
    const QRegularExpression line(QStringLiteral("[\\s\\n]*([^:\\s\\n]+):\\s(\\S+)\\n"));
    const QString alphabet
            = QStringLiteral("ab:: \n\n\t\r\v\f") + QChar(0x00a0) + QChar(0x00e9) + QChar(0x2028);
    QRandomGenerator random(60);
    int withPairs = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(random.bounded(40));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random.bounded(alphabet.size())));
        Pairs expected;
        QRegularExpressionMatchIterator matches = line.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            expected.insert(match.captured(1), match.captured(2));
        }
        withPairs += expected.isEmpty() ? 0 : 1;
        if (parseKeyValueText(text) != expected)
            QFAIL(qPrintable(QStringLiteral("differs for %1")
                                     .arg(QString::fromLatin1(text.toUtf8().toPercentEncoding()))));
    }
    // The texts are not all pairless, or the comparison would show nothing.
    QVERIFY2(withPairs > 1000, qPrintable(QString::number(withPairs)));
}

TAVRIN_TEST_MAIN(TestKeyValueText)
#include "tst_keyvaluetext.moc"
