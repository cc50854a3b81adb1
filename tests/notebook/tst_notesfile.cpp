/*
 * Takes notebooks through the notes stream and back: objects made with the view's own tools are
 * written by toNotesData(), read by loadNotesData() and compared record by record. The stream is a
 * compressed block that holds a record count and then the records as strings, and the tests also
 * use NotesStream directly to build or inspect such data. Others hand in data that is empty, cut,
 * corrupt, too long or random, and check that the notebook keeps its objects or that list and
 * scene still agree. init() builds a new notebook for each test.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bimage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "notebook/notesstream.h"
#include "notebookrig.h"
#include "records/toolselection.h"

#include <QDataStream>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {
const QString kObjectType = QStringLiteral("objectType");
const QString kObjectId = QStringLiteral("objectId");

// The keys that legitimately differ between a record and the record of its copy.
BProperties stable(BProperties record)
{
    record.remove(QStringLiteral("timestamp"));
    return record;
}

// Originals and loaded copies both pass through here, so the two sides are compared from the same
// state. The call changes the object, whose tracked properties are cleared before the record is
// taken.
BProperties recordOf(BObject *object)
{
    object->clearTrackedProperties();
    return stable(object->properties());
}
} // namespace

class TestNotesFile : public QObject, private NotebookRig
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { buildNotebook(); }
    void cleanup() { dropNotebook(); }

    void emptyNotebookWritesZeroCount();
    void strokeTextAndAnchorComeBack();
    void unsupportedRecordIsSkipped();
    void readingReplacesContent();
    void damagedData_data();
    void damagedData();
    void emptyDataKeepsContent();
    void recordsPastTheLimitAreLeftOut();
    void randomDamageNeverCrashes();

private:
    // One stroke, one text and one anchor made with the notebook's own tools.
    void drawThreeObjects();
};

void TestNotesFile::initTestCase()
{
    // Numbers in the records must not follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestNotesFile::drawThreeObjects()
{
    // Tests rely on the order stroke, text, anchor and reach for the objects by index 0, 1 and 2.
    notebook->setTool(BoardInBoardEdge::Pen);
    drag(QPoint(50, 60), QPoint(200, 120));
    notebook->setTool(BoardInBoardEdge::Text);
    press(QPoint(300, 300));
    release(QPoint(300, 300));
    auto *text = dynamic_cast<BText *>(notebook->objects().last());
    QVERIFY(text);
    // A text left empty would be deleted when its editing ends, and only two objects would remain.
    text->setPlainText(QStringLiteral("Stunde 3 – Brüche"));
    notebook->setTool(BoardInBoardEdge::Anchor);
    press(QPoint(500, 100));
    release(QPoint(500, 100));
    // The link itself is the page-link test's; here any text travels.
    notebook->objects().last()->setHyperlink(QStringLiteral("notes://10x20_0@page.abcd"));
    notebook->setTool(BoardInBoardEdge::Select);
    // The press on an empty spot leaves nothing picked.
    press(QPoint(700, 500));
    release(QPoint(700, 500));
    QCOMPARE(notebook->objects().size(), 3);
}

void TestNotesFile::emptyNotebookWritesZeroCount()
{
    const QByteArray data = notebook->toNotesData();
    // The content of an empty notebook is just its record count, a 32-bit zero.
    QCOMPARE(qUncompress(data), QByteArray(4, '\0'));
    // The framing is zlib's with the big-endian length in front, at zlib's default level.
    QCOMPARE(data, QByteArray::fromHex("00000004789c63606060000000040001"));

    notebook->loadNotesData(data);
    QVERIFY(notebook->objects().isEmpty());
}

void TestNotesFile::strokeTextAndAnchorComeBack()
{
    drawThreeObjects();
    BPropertiesList before;
    for (BObject *object : notebook->objects())
        before.append(recordOf(object));

    // Written twice, so that a save which disturbs the notebook shows up in the second result;
    // both are read back below.
    const QByteArray first = notebook->toNotesData();
    const QByteArray second = notebook->toNotesData();

    for (const QByteArray &data : {first, second}) {
        // A second notebook with its own page, so that the source objects cannot be mistaken for
        // loaded ones.
        NotebookRig other;
        other.buildNotebook();
        other.notebook->loadNotesData(data);
        const QList<BObject *> loaded = other.notebook->objects();
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(loaded.at(0)->objectType(), int(ToolSelection::T_PEN_PEN));
        QCOMPARE(loaded.at(1)->objectType(), int(ToolSelection::T_TEXT));
        QCOMPARE(loaded.at(2)->objectType(), int(ToolSelection::T_IMAGE));
        QVERIFY(dynamic_cast<BPath *>(loaded.at(0)));
        // A loaded stroke must count as finished, as a drawn one does after the release.
        QVERIFY(!static_cast<BPath *>(loaded.at(0))->isDrawing());
        QCOMPARE(static_cast<BText *>(loaded.at(1))->plainText(),
                 QStringLiteral("Stunde 3 – Brüche"));
        QVERIFY(!static_cast<BImage *>(loaded.at(2))->boundingRect().isEmpty());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(loaded.at(i)->objectId(), before.at(i).value(kObjectId));
            const BProperties got = recordOf(loaded.at(i));
            // Each key of the original has to come back; the size check after the loop then rules
            // out additional keys.
            for (auto it = before.at(i).constBegin(); it != before.at(i).constEnd(); ++it) {
                // The object model lays a text out again and may differ by a pixel or two.
                if (i == 1
                    && (it.key() == QLatin1String("width")
                        || it.key() == QLatin1String("height"))) {
                    QVERIFY(qAbs(got.value(it.key()).toDouble() - it.value().toDouble()) < 3.0);
                    continue;
                }
                QVERIFY2(got.value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("object %1, key %2: %3 / %4")
                                            .arg(i)
                                            .arg(it.key(), got.value(it.key()).left(60),
                                                 it.value().left(60))));
            }
            QCOMPARE(got.size(), before.at(i).size());
            QVERIFY(loaded.at(i)->graphicsItem()->scene() == other.notebookPage.get());
        }
        QVERIFY(other.notebook->currentObjects().isEmpty());
        other.dropNotebook();
    }
}

void TestNotesFile::unsupportedRecordIsSkipped()
{
    drawThreeObjects();
    BPropertiesList records;
    QVERIFY(NotesStream::decode(notebook->toNotesData(), &records));
    BProperties dotted = records.first();
    dotted.insert(kObjectType, QStringLiteral("T_PEN_DOTTED"));
    dotted.insert(kObjectId, QStringLiteral("dotted01"));
    BProperties nameless = records.first();
    nameless.remove(kObjectType);
    // One bad record goes near the front and one at the end, five in total. Three must load, so a
    // bad record is passed over without ending the reading.
    records.insert(1, dotted);
    records.append(nameless);

    LogCapture log;
    notebook->loadNotesData(NotesStream::encode(records));
    QVERIFY(log.contains(QStringLiteral("Error, read unsupported tool.")));
    QCOMPARE(notebook->objects().size(), 3);
    for (BObject *object : notebook->objects())
        QVERIFY(object->objectId() != QStringLiteral("dotted01"));
}

void TestNotesFile::readingReplacesContent()
{
    drawThreeObjects();
    const QByteArray three = notebook->toNotesData();
    notebook->loadNotesData(three);
    QCOMPARE(notebook->objects().size(), 3);
    // Nothing of the old content stays in the scene either.
    QCOMPARE(notebookPage->items().size(), 3);

    BPropertiesList one;
    QVERIFY(NotesStream::decode(three, &one));
    // Index 1 is the text, so the smaller notebook holds an object from the middle of the old one.
    one = {one.at(1)};
    notebook->loadNotesData(NotesStream::encode(one));
    QCOMPARE(notebook->objects().size(), 1);
    QCOMPARE(notebook->objects().first()->objectType(), int(ToolSelection::T_TEXT));
    QCOMPARE(notebookPage->items().size(), 1);
}

void TestNotesFile::damagedData_data()
{
    QTest::addColumn<QByteArray>("data");

    QByteArray valid;
    {
        BProperties record{{kObjectType, QStringLiteral("T_TEXT")},
                           {kObjectId, QStringLiteral("t1")}};
        valid = NotesStream::encode({record, record});
    }
    QTest::newRow("not compressed") << QByteArray("this is no notebook at all");
    // Claims 16 bytes of content and brings none.
    QTest::newRow("length only") << QByteArray::fromHex("00000010");
    QTest::newRow("cut in the deflate data") << valid.left(valid.size() / 2);
    // zlib ends its data with a four-byte checksum; half of it is cut off here.
    QTest::newRow("checksum missing") << valid.left(valid.size() - 2);
    QByteArray corrupt = valid;
    // Bytes 0 to 3 are the length and 4 and 5 the zlib header, so index 6 is the first byte of the
    // deflate data.
    corrupt[6] = char(corrupt[6] ^ 0x55);
    QTest::newRow("corrupt deflate data") << corrupt;
    QByteArray huge = valid;
    // The length is big-endian, so this is its highest byte: the stream now claims at least
    // 0xff000000 bytes, close to 4 GiB.
    huge[0] = char(0xff);
    QTest::newRow("length beyond the limit") << huge;

    // Well-framed streams whose content is damaged.
    auto frame = [](const QByteArray &content) { return qCompress(content, -1); };
    QByteArray manyRecords;
    {
        QDataStream out(&manyRecords, QIODevice::WriteOnly);
        // Claims 2147483647 records although only four more bytes follow, so the count must not be
        // trusted for reserving memory.
        out << qint32(0x7fffffff) << qint32(0);
    }
    QTest::newRow("count far beyond the data") << frame(manyRecords);
    QByteArray negative;
    {
        QDataStream out(&negative, QIODevice::WriteOnly);
        out << qint32(-5);
    }
    QTest::newRow("negative count") << frame(negative);
    QByteArray longString;
    {
        QDataStream out(&longString, QIODevice::WriteOnly);
        // One record with one entry, whose first string claims 0x7ffffffe bytes. That number is
        // even, so a check for odd lengths does not catch it; it has to be held against the data
        // that is left.
        out << qint32(1) << qint32(1) << quint32(0x7ffffffe);
    }
    QTest::newRow("string longer than the data") << frame(longString);
    QByteArray oddString;
    {
        QDataStream out(&oddString, QIODevice::WriteOnly);
        // QDataStream gives a string's length in bytes, two for each UTF-16 unit, so 3 cannot be
        // right even though three bytes do follow.
        out << qint32(1) << qint32(1) << quint32(3) << quint8(0) << quint8(65) << quint8(0);
    }
    QTest::newRow("odd string length") << frame(oddString);
    QTest::newRow("count cut short") << frame(QByteArray::fromHex("0000"));
    // Thirty bytes end inside the first of the two records.
    QTest::newRow("record cut short") << frame(qUncompress(valid).left(30));
}

void TestNotesFile::damagedData()
{
    QFETCH(QByteArray, data);
    drawThreeObjects();
    // The object pointers are compared later, so replacing the objects by equal ones would be
    // noticed.
    const QList<BObject *> before = notebook->objects();
    const int items = notebookPage->items().size();
    // A damaged stream is refused whole: the notebook keeps its three objects and its scene.
    QVERIFY(!notebook->loadNotesData(data));
    QCOMPARE(notebook->objects(), before);
    QCOMPARE(notebookPage->items().size(), items);
    BPropertiesList records;
    QString error;
    // The decoder itself must give a reason and hand out no records, not even those it could read
    // before the damage.
    QVERIFY(!NotesStream::decode(data, &records, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(records.isEmpty());
}

void TestNotesFile::emptyDataKeepsContent()
{
    drawThreeObjects();
    LogCapture log;
    notebook->loadNotesData(QByteArray());
    // Empty data must not be taken for an empty notebook, which is written as a record count of
    // zero.
    QVERIFY(log.contains(QStringLiteral("Error, provided content data is empty...")));
    QCOMPARE(notebook->objects().size(), 3);
}

// A small notes stream that claims and holds far more records than a notebook shows: the
// first ones are read, the rest left out with a log line.
void TestNotesFile::recordsPastTheLimitAreLeftOut()
{
    // The test needs a number above MaxRecords. The ids count upwards, so the id of the last
    // loaded object shows that the first records were the ones kept.
    const int count = 200000;
    BPropertiesList records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append({{kObjectType, QStringLiteral("T_PEN_PEN")},
                        {kObjectId, QStringLiteral("p%1").arg(i)}});
    const QByteArray data = NotesStream::encode(records);
    // Frees the 200000 records before the load builds its own.
    records.clear();

    LogCapture log;
    notebook->loadNotesData(data);
    QCOMPARE(notebook->objects().size(), NotesStream::MaxRecords);
    QCOMPARE(notebook->objects().last()->objectId(),
             QStringLiteral("p%1").arg(NotesStream::MaxRecords - 1));
    QVERIFY(log.contains(
            QStringLiteral("Notes records past the first %1 left out (%2 in the notes)")
                    .arg(NotesStream::MaxRecords)
                    .arg(count)));
}

void TestNotesFile::randomDamageNeverCrashes()
{
    drawThreeObjects();
    const QByteArray valid = notebook->toNotesData();
    // The fixed seed gives the same 300 inputs on each run, so a failure can be repeated.
    QRandomGenerator random(20261214);
    for (int round = 0; round < 300; ++round) {
        QByteArray data;
        switch (round % 3) {
        case 0: // bytes flipped in a good file
            data = valid;
            // The limit is drawn anew before each pass, so a file gets between one and four flips.
            for (int i = 0; i < 1 + int(random.bounded(4)); ++i) {
                const int at = int(random.bounded(data.size()));
                data[at] = char(data.at(at) ^ (1 << random.bounded(8)));
            }
            break;
        case 1: // a good file cut anywhere
            // bounded() excludes its argument, so at least the last byte is missing, and the
            // result may be empty.
            data = valid.left(int(random.bounded(valid.size())));
            break;
        default: // noise
            data.resize(1 + int(random.bounded(200)));
            for (char &c : data)
                c = char(random.bounded(256));
            break;
        }
        notebook->loadNotesData(data);
        // Refusal is not demanded, since two flips of the same bit cancel out and leave a good
        // file. The notebook is not rebuilt between rounds, so harm done by one input would carry
        // over into the next.
        QVERIFY(notebook->objects().size() <= 3);
        QCOMPARE(notebookPage->items().size(), notebook->objects().size());
    }
    // A good file still reads after all that.
    notebook->loadNotesData(valid);
    QCOMPARE(notebook->objects().size(), 3);
}

TAVRIN_TEST_MAIN(TestNotesFile)
#include "tst_notesfile.moc"
