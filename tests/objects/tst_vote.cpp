/*
 * Checks a poll at three levels: the Vote record with its XML, the BVote page object that stores
 * that XML in its properties, and a lesson file saved and loaded again. The tests build a Vote
 * through its setters, write it with toXml(), and then either read the attributes with a separate
 * XML reader or feed the text to a second Vote. BVote wraps the same XML as base64 text around a
 * streamed string, which the helpers undo. The time zone and the default locale are shared by the
 * whole process, so cleanup() puts them back after every test and data row.
 */
#include "base/datastreamcodec.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/bvote.h"
#include "records/toolselection.h"
#include "storage/native/tavrinfile.h"

#include <QDataStream>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdlib>
#include <ctime>

namespace {
// Gives a poll that passes isValid(): a positive timeout and one non-empty question with two
// choices. The tests add questions or peers to their own copy.
Vote colourQuiz()
{
    Vote vote;
    vote.setVoteName(QStringLiteral("Quiz"));
    vote.setTimeout(60);
    vote.setQuestion(QStringLiteral("Colour?"), {QStringLiteral("red"), QStringLiteral("blue")});
    return vote;
}

// The attributes of every element of that name, in order.
QList<QXmlStreamAttributes> elementsNamed(const QString &xml, const QString &name)
{
    QList<QXmlStreamAttributes> found;
    QXmlStreamReader reader(xml);
    // atEnd() also becomes true after a parse error, so for broken XML the elements found before
    // the damage are returned and the loop still ends.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            found.append(reader.attributes());
    }
    return found;
}

// Undoes the storage form of a string property: the base64 text is decoded to bytes and one
// QString is read from them with the stream's default version. If the bytes hold no string, the
// result is empty.
QString streamedString(const QString &base64)
{
    QDataStream stream(fromBase64Text(base64));
    QString text;
    stream >> text;
    return text;
}

// The C library keeps the zone it has read, so changing TZ is not enough: tzset() makes it read
// the variable again. Without that call, local times could still be computed for the former zone.
void setTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}
} // namespace

// The poll a lesson carries: its record and XML, and the page object that shows it.
class TestVote : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void definitionIsWrittenAsAttributes();
    void emptyAnswerListReadsBackAsOneEmptyAnswer();
    void validity_data();
    void validity();
    void peersWithoutNamesAreNumbered();
    void resultsCountShortAnswersUnderTheEmptyText();
    void answerDateKeepsItsInstant_data();
    void answerDateKeepsItsInstant();
    void damagedXml_data();
    void damagedXml();
    void objectRecordAndClone();
    void damagedRecordKeepsWhatWasRead();
    void savedLessonKeepsTheVote_data();
    void savedLessonKeepsTheVote();
};

// Runs once before the tests. The lesson test later expects a loaded page to hand back BVote
// objects, so the kind is registered before a file is read.
void TestVote::initTestCase()
{
    BVote::registerObjectKind();
}

// Qt Test calls this after each test function and each data row, even when a check has failed. A
// zone or locale set by one row therefore cannot reach the next.
void TestVote::cleanup()
{
    QLocale::setDefault(QLocale::c());
    qunsetenv("TZ");
    tzset();
}

// Reads the XML with an independent reader instead of fromXml(), so an error made in the same way
// by writer and reader would still show. The possible answers share one attribute, joined by
// semicolons: red and blue become "red;blue".
void TestVote::definitionIsWrittenAsAttributes()
{
    const QString xml = colourQuiz().toXml(false);
    QVERIFY(xml.startsWith(QStringLiteral("<?xml version=\"1.0\"")));
    const QList<QXmlStreamAttributes> roots = elementsNamed(xml, QStringLiteral("vote"));
    QCOMPARE(roots.size(), 1);
    QCOMPARE(roots.first().value(QStringLiteral("voteName")).toString(), QStringLiteral("Quiz"));
    QCOMPARE(roots.first().value(QStringLiteral("timeout")).toString(), QStringLiteral("60"));
    const QList<QXmlStreamAttributes> questions = elementsNamed(xml, QStringLiteral("question"));
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first().value(QStringLiteral("text")).toString(), QStringLiteral("Colour?"));
    QCOMPARE(questions.first().value(QStringLiteral("possibleAnswers")).toString(),
             QStringLiteral("red;blue"));
    QVERIFY(elementsNamed(xml, QStringLiteral("answer")).isEmpty());
}

// An empty answer list does not survive the round trip as such: it comes back as a list with one
// empty string. Code that wants to know whether a question offers choices therefore cannot go by
// the size of the list.
void TestVote::emptyAnswerListReadsBackAsOneEmptyAnswer()
{
    Vote vote;
    vote.setTimeout(30);
    vote.setQuestion(QStringLiteral("Why?"), {});
    Vote back;
    QVERIFY(back.fromXml(vote.toXml(false)));
    QCOMPARE(back.questions(), QStringList{QStringLiteral("Why?")});
    QCOMPARE(back.possibleAnswers(QStringLiteral("Why?")), QStringList{QString()});
    QCOMPARE(back.timeout(), 30);
}

// A row with an empty "logged" column expects no particular message. The failing rows break one
// condition at a time, so the message shows which check refused the vote.
void TestVote::validity_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("logged");
    QTest::newRow("complete") << 60 << "Colour?" << true << QString();
    QTest::newRow("timeout 0") << 0 << "Colour?" << false << "Timeout is too short: 0";
    QTest::newRow("empty question") << 30 << "" << false << "A question is empty";
}

void TestVote::validity()
{
    QFETCH(int, timeout);
    QFETCH(QString, question);
    QFETCH(bool, valid);
    QFETCH(QString, logged);
    Vote vote;
    vote.setTimeout(timeout);
    vote.setQuestion(question, {QStringLiteral("yes"), QStringLiteral("no")});
    // The capture has to exist before isValid() is called, since the reason for a refusal is
    // logged during that call.
    LogCapture log;
    QCOMPARE(vote.isValid(), valid);
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.lines.join('\n')));
    // A vote nobody has filled in is invalid too; its timeout starts at -1, below the 0 already
    // refused above.
    QVERIFY(!Vote().isValid());
}

// Peers are given ids "a", "b" and "c", and the first two have no name. In the XML they appear as
// "Student 0" and "Student 1", counted from zero in the order they were added, while the third
// keeps the name it was given.
void TestVote::peersWithoutNamesAreNumbered()
{
    Vote vote = colourQuiz();
    const QDateTime when(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    vote.addPeerAnswer(QStringLiteral("a"), QString(), {QStringLiteral("red")}, when, false);
    vote.addPeerAnswer(QStringLiteral("b"), QString(), {QStringLiteral("blue")}, when, false);
    vote.addPeerAnswer(QStringLiteral("c"), QStringLiteral("Ana"), {QStringLiteral("red")}, when,
                       false);
    const QString xml = vote.toXml(true);
    const QList<QXmlStreamAttributes> answers = elementsNamed(xml, QStringLiteral("answer"));
    QCOMPARE(answers.size(), 3);
    QCOMPARE(answers.at(0).value(QStringLiteral("peerName")).toString(),
             QStringLiteral("Student 0"));
    QCOMPARE(answers.at(1).value(QStringLiteral("peerName")).toString(),
             QStringLiteral("Student 1"));
    QCOMPARE(answers.at(2).value(QStringLiteral("peerName")).toString(), QStringLiteral("Ana"));
    QCOMPARE(answers.at(1).value(QStringLiteral("text")).toString(), QStringLiteral("blue"));
    QCOMPARE(vote.newAnswerCount(), 3);

    // Answers read back are old ones; archiving marks the live ones the same way.
    Vote back;
    QVERIFY(back.fromXml(xml));
    QCOMPARE(back.peerAnswerCount(), 3);
    QCOMPARE(back.newAnswerCount(), 0);
    // An answer is looked up by peer id and question text, so the ids have to come through the XML
    // as well as the displayed names.
    QCOMPARE(back.peerAnswer(QStringLiteral("b"), QStringLiteral("Colour?")),
             QStringLiteral("blue"));
    // A tag is set first so that its being empty afterwards shows that archiveAnswers() clears it,
    // along with taking the new-answer count from 3 to 0.
    vote.setRunTag(QStringLiteral("run 1"));
    vote.archiveAnswers();
    QVERIFY(vote.isRunTagEmpty());
    QCOMPARE(vote.newAnswerCount(), 0);
}

// Answers belong to questions by position: the first goes to "Colour?", the second to "Why?". Peer
// "a" sends two, "b" one and "c" none, so for "Why?" the result maps "warm" to "a" and the empty
// text to "b" and "c", in the order they were added.
void TestVote::resultsCountShortAnswersUnderTheEmptyText()
{
    Vote vote = colourQuiz();
    vote.setQuestion(QStringLiteral("Why?"), {});
    const QDateTime when = QDateTime::currentDateTimeUtc();
    vote.addPeerAnswer(QStringLiteral("a"), QString(),
                       {QStringLiteral("red"), QStringLiteral("warm")}, when, false);
    vote.addPeerAnswer(QStringLiteral("b"), QString(), {QStringLiteral("blue")}, when, false);
    vote.addPeerAnswer(QStringLiteral("c"), QString(), {}, when, false);
    const QHash<QString, QStringList> why = vote.results(QStringLiteral("Why?"));
    QCOMPARE(why.value(QStringLiteral("warm")), QStringList{QStringLiteral("a")});
    QCOMPARE(why.value(QString()), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    // Only the peers asked for, and nothing for a question that was never asked.
    const QHash<QString, QStringList> colours
            = vote.results(QStringLiteral("Colour?"), {QStringLiteral("b")});
    QCOMPARE(colours.size(), 1);
    QCOMPARE(colours.value(QStringLiteral("blue")), QStringList{QStringLiteral("b")});
    QVERIFY(vote.results(QStringLiteral("Size?")).isEmpty());
    // A question counts as a choice question when it was set with possible answers; "Why?" was set
    // with an empty list.
    QVERIFY(vote.isChoiceQuestion(QStringLiteral("Colour?")));
    QVERIFY(!vote.isChoiceQuestion(QStringLiteral("Why?")));
    QVERIFY(vote.hasAnswered(QStringLiteral("b")));
    // Peer "c" is listed under the empty text in the results, yet it does not count as having
    // answered, because it sent an empty list.
    QVERIFY(!vote.hasAnswered(QStringLiteral("c")));
}

void TestVote::answerDateKeepsItsInstant_data()
{
    // One zone lies east of UTC and one west, so a shift in either direction shows. On the date
    // used, noon UTC is 13:00 in Berlin and 07:00 in New York.
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("New York") << QByteArray("America/New_York");
}

void TestVote::answerDateKeepsItsInstant()
{
    QFETCH(QByteArray, zone);
    // The zone must be in force before toLocalTime() is called below, since that call does the
    // conversion.
    setTimeZone(zone);
    const QDateTime given(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    Vote vote = colourQuiz();
    vote.addPeerAnswer(QStringLiteral("a"), QStringLiteral("Ana"), {QStringLiteral("red")},
                       given.toLocalTime(), false);
    const QString xml = vote.toXml(true);
    QCOMPARE(elementsNamed(xml, QStringLiteral("answer")).first().value(QStringLiteral("date")),
             QStringLiteral("2024-03-01 12:00:00"));
    Vote back;
    // The text holds UTC without saying so, and the reader has to take it that way. Read as local
    // time, 12:00 in Berlin would be 11:00 UTC, one hour early, and in New York 17:00 UTC, five
    // hours late.
    QVERIFY(back.fromXml(xml));
    QCOMPARE(back.peerAnswerOf(QStringLiteral("a")).date.toMSecsSinceEpoch(),
             given.toMSecsSinceEpoch());
}

void TestVote::damagedXml_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("questionsKept");
    // Each row continues this opening, in which the vote element is still open and one question is
    // complete. What follows decides whether that question is kept.
    const QString start
            = QStringLiteral("<?xml version=\"1.0\"?><vote voteName=\"Q\" timeout=\"5\">"
                             "<question text=\"One\" possibleAnswers=\"a;b\"/>");
    // The text ends inside an attribute of the second question, so that element is never complete
    // and "One" alone remains.
    QTest::newRow("cut off") << start + QStringLiteral("<question text=\"Tw")
                             << QStringList{QStringLiteral("One")};
    QTest::newRow("mismatched end")
            << start + QStringLiteral("</question></vote>") << QStringList{QStringLiteral("One")};
    // An answer without its peer or text empties the record.
    QTest::newRow("answer without peer")
            << start + QStringLiteral("<answer text=\"a\"/></vote>") << QStringList();
    QTest::newRow("answer without text")
            << start + QStringLiteral("<answer peerId=\"p\"/></vote>") << QStringList();
}

void TestVote::damagedXml()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, questionsKept);
    Vote vote;
    // All rows make fromXml() report failure, but failure does not mean that the record is empty:
    // after a syntax error the questions read so far stay in it.
    QVERIFY(!vote.fromXml(xml));
    QCOMPARE(vote.questions(), questionsKept);
}

void TestVote::objectRecordAndClone()
{
    BVote vote{QString()};
    vote.setPosition(QPoint(101, 51));
    QCOMPARE(vote.objectType(), int(ToolSelection::T_VOTE));
    QCOMPARE(vote.icon().size(), QSize(64, 64));
    QVERIFY(!vote.icon().isNull());
    // The outline is drawn around the position, so the rectangle begins one pen width further up
    // and left. With a pen 2 wide it would start at (99, 49).
    QCOMPARE(vote.boundingRect().toAlignedRect().topLeft(),
             QPoint(101, 51) - QPoint(1, 1) * int(vote.pen().widthF()));

    // An object with no vote set still writes a well-formed record: a vote element with an empty
    // name, the timeout -1 and no questions.
    const BProperties record = vote.properties();
    const QString xml = streamedString(record.value(QStringLiteral("embeddedVotePath")));
    const QList<QXmlStreamAttributes> roots = elementsNamed(xml, QStringLiteral("vote"));
    QCOMPARE(roots.size(), 1);
    QCOMPARE(roots.first().value(QStringLiteral("voteName")).toString(), QString());
    QCOMPARE(roots.first().value(QStringLiteral("timeout")).toString(), QStringLiteral("-1"));
    QVERIFY(elementsNamed(xml, QStringLiteral("question")).isEmpty());
    // The position is stored as a streamed QPoint in base64 text, so it is decoded here before it
    // is compared.
    QDataStream position(fromBase64Text(record.value(QStringLiteral("position"))));
    QPoint stored;
    position >> stored;
    QCOMPARE(stored, QPoint(101, 51));

    vote.setVote(colourQuiz());
    // The caller owns the object that clone() returns, so it is held by a smart pointer.
    std::unique_ptr<BObject> clone(vote.clone());
    auto *copy = dynamic_cast<BVote *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->position(), QPoint(101, 51));
    QVERIFY(!copy->icon().isNull());
    // The clone takes over position and icon but not the poll: its vote is null with the timeout
    // -1, although the original was given the quiz just before.
    QVERIFY(copy->vote().isNull());
    QCOMPARE(copy->vote().timeout(), -1);
}

void TestVote::damagedRecordKeepsWhatWasRead()
{
    // Cutting the XML before "possibleAnswers" ends it in the middle of the question element. The
    // root element has been read by then, so the vote name is kept while the object logs its id
    // "v1". The unreadable position leaves the point at its default.
    const QString xml = colourQuiz().toXml(false);
    BVote vote{QStringLiteral("v1")};
    LogCapture log;
    vote.setProperties({{QStringLiteral("embeddedVotePath"),
                         valueToBase64(xml.left(xml.indexOf(QStringLiteral("possibleAnswers"))))},
                        {QStringLiteral("position"), QStringLiteral("@@not base64@@")}});
    QVERIFY(log.contains(QStringLiteral("Vote definition damaged: v1")));
    QCOMPARE(vote.vote().voteName(), QStringLiteral("Quiz"));
    QCOMPARE(vote.position(), QPoint());

    // Bytes that hold no string give an empty vote, silently.
    vote.setProperties({{QStringLiteral("embeddedVotePath"), QStringLiteral("AAAA")}});
    // The "Quiz" vote from the first record does not linger: an unreadable definition replaces it
    // with an empty one.
    QVERIFY(vote.vote().isNull());
}

void TestVote::savedLessonKeepsTheVote_data()
{
    // German writes a decimal comma where C writes a point. The answers "1.5" and "2,5" must come
    // through unchanged under both, so no part of saving or loading may treat them as numbers of
    // the locale.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void TestVote::savedLessonKeepsTheVote()
{
    QFETCH(QLocale, locale);
    // The default locale has to be set before the documents are created and written, so that it
    // applies to the whole round trip.
    QLocale::setDefault(locale);
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("poll.tavrin"));
    const QString second = folder.filePath(QStringLiteral("again.tavrin"));
    QString stored;
    {
        BDocument document(BDocument::BoardDocument);
        auto *vote = new BVote(QStringLiteral("poll"));
        vote->setPosition(QPoint(200, 120));
        Vote poll = colourQuiz();
        poll.setQuestion(QStringLiteral("Size?"), {QStringLiteral("1.5"), QStringLiteral("2,5")});
        vote->setVote(poll);
        document.currentPage()->addObject(vote);
        // The record text is taken before saving and is the reference for both generations of the
        // file, which have to reproduce it character for character.
        stored = vote->properties().value(QStringLiteral("embeddedVotePath"));
        TavrinFile writer;
        writer.setDocument(&document);
        QVERIFY(writer.save(first, QString()));
    }
    BDocument loaded(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&loaded);
    QVERIFY(reader.load(first, QString(), true));
    auto *vote = dynamic_cast<BVote *>(loaded.currentPage()->objectById(QStringLiteral("poll")));
    QVERIFY(vote);
    QCOMPARE(vote->position(), QPoint(200, 120));
    QCOMPARE(vote->vote().questions(),
             (QStringList{QStringLiteral("Colour?"), QStringLiteral("Size?")}));
    // An opened object starts with its record as read; the file holds it whole.
    QCOMPARE(vote->fullProperties(1).value(QStringLiteral("embeddedVotePath")), stored);
    // Saves the loaded document again without changing the vote. This catches a poll that is
    // displayed properly after opening but loses part of its record on the next save.
    TavrinFile writer;
    writer.setDocument(&loaded);
    QVERIFY(writer.save(second, QString()));
    BDocument again(BDocument::BoardDocument);
    TavrinFile rereader;
    rereader.setDocument(&again);
    QVERIFY(rereader.load(second, QString(), true));
    auto *kept = dynamic_cast<BVote *>(again.currentPage()->objectById(QStringLiteral("poll")));
    QVERIFY(kept);
    QCOMPARE(kept->fullProperties(1).value(QStringLiteral("embeddedVotePath")), stored);
}

TAVRIN_TEST_MAIN(TestVote)
#include "tst_vote.moc"
