#include "base/idgenerator.h"
#include "common/testenvironment.h"

#include <QRegularExpression>
#include <QSet>

class TestIdGenerator : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void callsInOneMillisecondDiffer();
    void drawsAgainOnClash();
    void lengthensWhenTheShortIdsAreTaken();
};

void TestIdGenerator::format_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("length");
    QTest::newRow("page") << 4 << 4;
    QTest::newRow("object") << 6 << 6;
    QTest::newRow("copy") << 8 << 8;
    QTest::newRow("whole digest") << 40 << 40;
    QTest::newRow("longer than the digest") << 50 << 40;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -3 << 0;
}

void TestIdGenerator::format()
{
    QFETCH(int, n);
    QFETCH(int, length);
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]*$"));
    for (int i = 0; i < 20; ++i) {
        const QByteArray id = makeUniqueId(n);
        QCOMPARE(id.size(), length);
        QVERIFY2(hex.match(QString::fromLatin1(id)).hasMatch(), id.constData());
    }
}

void TestIdGenerator::callsInOneMillisecondDiffer()
{
    // Many ids are made within the same millisecond here; the random part keeps them apart.
    QSet<QByteArray> ids;
    for (int i = 0; i < 500; ++i)
        ids.insert(makeUniqueId(16));
    QCOMPARE(ids.size(), 500);
}

void TestIdGenerator::drawsAgainOnClash()
{
    QList<QByteArray> asked;
    const QByteArray id = makeUniqueId(6, [&asked](const QByteArray &candidate) {
        asked.append(candidate);
        return asked.size() <= 3; // the first three are "taken"
    });
    QCOMPARE(asked.size(), 4);
    QCOMPARE(id, asked.last());
    QCOMPARE(id.size(), 6);

    // Without a check the first draw is taken as it is.
    QCOMPARE(makeUniqueId(6, nullptr).size(), 6);
}

void TestIdGenerator::lengthensWhenTheShortIdsAreTaken()
{
    int checks = 0;
    const QByteArray id = makeUniqueId(4, [&checks](const QByteArray &candidate) {
        ++checks;
        return candidate.size() <= 4;
    });
    QCOMPARE(id.size(), 5);
    QVERIFY(checks > 1);
}

TAVRIN_TEST_MAIN(TestIdGenerator)
#include "tst_idgenerator.moc"
