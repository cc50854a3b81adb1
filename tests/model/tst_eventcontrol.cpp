/*
 * Checks that EventControl turns its actions into XML and back, and that running them reaches the
 * tool selection. The text passes through written() and readInto(), which wrap the stream writer
 * and reader. Running an action makes the shared ToolSelection emit a signal, and the lambdas
 * connected in initTestCase() note it in g_requests. That list is the one piece of state shared
 * between the tests, so init() empties it before each of them.
 */
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/eventcontrol.h"
#include "model/instrumentaction.h"
#include "pagefixture.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>


namespace {
// What the actions asked the tool state for, one "name x,y" entry per signal.
QStringList g_requests;

// The point (-1, -1) stands for "no position", so hide signals are noted by name alone. A tool
// shown at exactly that point would be noted without its coordinates too.
void record(const QString &name, const QPoint &position = QPoint(-1, -1))
{
    // With "ruler" and (100, 200) the entry becomes "ruler 100,200". Plain %1 markers ignore the
    // default locale, so the German locale set below does not change the digits.
    g_requests
            << (position == QPoint(-1, -1)
                        ? name
                        : QStringLiteral("%1 %2,%3").arg(name).arg(position.x()).arg(position.y()));
}

// Nothing but the control writes to the stream and automatic formatting stays off, so the result
// has no line breaks or indents and can be compared as one exact string.
QString written(const EventControl &control)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    control.write(&writer);
    return xml;
}

// Reads the text, which starts with the "actions" element, as the page list would.
bool readInto(EventControl &control, const QString &xml)
{
    QXmlStreamReader reader(xml);
    // The control expects a reader that already stands on its element, so this step moves onto
    // "actions" first. Text without any start element gives false and leaves the control as it
    // was.
    if (!reader.readNextStartElement())
        return false;
    return control.read(&reader);
}

// Keeps the order in which the control holds the actions, so a comparison checks sequence as well
// as content.
QList<int> typesOf(const EventControl &control, EventControl::Event event)
{
    QList<int> types;
    for (const Action *action : control.actions(event))
        types << action->type();
    return types;
}
} // namespace

// Qt Test calls initTestCase() once, but init() before every test function and before each data
// row. A slot ending in _data supplies the rows for the slot of the same name.
class TestEventControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void writesActionsPerEvent();
    void roundTripRunsTheInstruments();
    void everyTypeMakesItsAction_data();
    void everyTypeMakesItsAction();
    void readingSkipsWhatItCannotUse();
    void actionsAfterAnEventEndStillCount();
    void readingEndsOnDamagedInput_data();
    void readingEndsOnDamagedInput();
    void pageWithoutActions();
};

// The connections are made once for the whole run. Made in init() they would pile up, and one
// signal would be noted several times.
void TestEventControl::initTestCase()
{
    // Numbers in stored documents never follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
    ToolSelection *tools = ToolSelection::instance();
    // Show signals carry a point and hide signals do not. The leading "-" tells the two apart in
    // the list, so "-ruler" is the hiding of the ruler.
    connect(tools, &ToolSelection::showRuler, this, [](QPoint p) { record("ruler", p); });
    connect(tools, &ToolSelection::hideRuler, this, [] { record("-ruler"); });
    connect(tools, &ToolSelection::showProtractor, this, [](QPoint p) { record("protractor", p); });
    connect(tools, &ToolSelection::hideProtractor, this, [] { record("-protractor"); });
    connect(tools, &ToolSelection::showGeoProtractor, this, [](QPoint p) { record("geo", p); });
    connect(tools, &ToolSelection::hideGeoProtractor, this, [] { record("-geo"); });
    connect(tools, &ToolSelection::showProtractorToggleable, this,
            [](QPoint p) { record("toggleable", p); });
    connect(tools, &ToolSelection::hideProtractorToggleable, this, [] { record("-toggleable"); });
    connect(tools, &ToolSelection::showCompass, this, [](QPoint p) { record("compass", p); });
    connect(tools, &ToolSelection::hideCompass, this, [] { record("-compass"); });
    connect(tools, &ToolSelection::showTriangleSquare, this,
            [](QPoint p) { record("triangle", p); });
    connect(tools, &ToolSelection::hideTriangleSquare, this, [] { record("-triangle"); });
}

void TestEventControl::init()
{
    // Rows of a data-driven test compare the whole list, so an entry left from the row before
    // would make them fail.
    g_requests.clear();
}

void TestEventControl::writesActionsPerEvent()
{
    EventControl control;
    // Added exit first: the element order follows the events, the action order the adding.
    control.addAction(new HideRulerTool, EventControl::PageExit);
    control.addAction(new ShowRulerTool(100, 200), EventControl::PageEnter);
    // The negative x shows that the sign survives writing. Actions with a position get x and y
    // attributes, while the hide action below has its type alone.
    control.addAction(new ShowCompassTool(-5, 7), EventControl::PageEnter);
    QCOMPARE(written(control),
             QStringLiteral("<actions><PageEnter><action type=\"0\" x=\"100\" y=\"200\"/>"
                            "<action type=\"8\" x=\"-5\" y=\"7\"/></PageEnter>"
                            "<PageExit><action type=\"1\"/></PageExit></actions>"));
}

// Writes a control, reads the text into a second one and checks that one in three ways: by its
// types and a position, by writing it again, and by what it asks of the tools when run.
void TestEventControl::roundTripRunsTheInstruments()
{
    EventControl source;
    source.addAction(new ShowRulerTool(100, 200), EventControl::PageEnter);
    source.addAction(new ShowCompassTool(-5, 7), EventControl::PageEnter);
    source.addAction(new HideRulerTool, EventControl::PageExit);

    EventControl read;
    QVERIFY(readInto(read, written(source)));
    QCOMPARE(typesOf(read, EventControl::PageEnter), (QList<int>{0, 8}));
    QCOMPARE(typesOf(read, EventControl::PageExit), (QList<int>{1}));
    // The cast relies on the type check above: entry 1 has type 8, the compass, which has a
    // position. A failed QCOMPARE leaves the function, so a shorter list never gets here.
    QCOMPARE(static_cast<PositionAction *>(read.actions(EventControl::PageEnter).at(1))->position(),
             QPoint(-5, 7));
    QCOMPARE(written(read), written(source));

    // The list keeps the order of the signals, so enter has to run before exit for "-ruler" to
    // come last.
    read.execute(EventControl::PageEnter);
    read.execute(EventControl::PageExit);
    QCOMPARE(g_requests, (QStringList{QStringLiteral("ruler 100,200"),
                                      QStringLiteral("compass -5,7"), QStringLiteral("-ruler")}));
}

void TestEventControl::everyTypeMakesItsAction_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("request");
    // The place in this list is the type number: index 8 is "compass 3,4" and index 9 is
    // "-compass". Even numbers show a tool and odd ones hide it, so moving an entry changes what
    // is tested.
    const QStringList requests{QStringLiteral("ruler 3,4"),      QStringLiteral("-ruler"),
                               QStringLiteral("protractor 3,4"), QStringLiteral("-protractor"),
                               QStringLiteral("geo 3,4"),        QStringLiteral("-geo"),
                               QStringLiteral("toggleable 3,4"), QStringLiteral("-toggleable"),
                               QStringLiteral("compass 3,4"),    QStringLiteral("-compass"),
                               QStringLiteral("triangle 3,4"),   QStringLiteral("-triangle")};
    for (int type = 0; type < requests.size(); ++type)
        QTest::newRow(qPrintable(requests.at(type))) << type << requests.at(type);
}

void TestEventControl::everyTypeMakesItsAction()
{
    QFETCH(int, type);
    QFETCH(QString, request);
    EventControl control;
    // Hide types get x and y as well. Their expected entries have no coordinates, so the
    // attributes must be accepted without any effect.
    QVERIFY(readInto(control, QStringLiteral("<actions><PageEnter><action type=\"%1\" x=\"3\" "
                                             "y=\"4\"/></PageEnter></actions>")
                                      .arg(type)));
    QCOMPARE(typesOf(control, EventControl::PageEnter), (QList<int>{type}));
    control.execute(EventControl::PageEnter);
    // The XML holds nothing for the exit, so running it must add nothing. The list still has the
    // single entry from entering.
    control.execute(EventControl::PageExit);
    QCOMPARE(g_requests, QStringList{request});
}

// Type 12 is one past the twelve types covered above and leaves no action. Of the five elements
// inside PageEnter only the first and third become actions, which gives the types 0 and 0.
void TestEventControl::readingSkipsWhatItCannotUse()
{
    // Has to exist before the read, since the message is logged while the XML is being parsed.
    LogCapture log;
    EventControl control;
    const QString xml = QStringLiteral(
            "<actions>"
            "<action type=\"2\"/>"
            "<PageEnter><action x=\"9\"/><action type=\"12\"/><action type=\"x\" y=\"8\"/>"
            "<Unknown/><action type=\"3\"/></PageEnter>"
            "<PageExit><action type=\"5\"/></PageExit>"
            "</actions>");
    QVERIFY(readInto(control, xml));
    QVERIFY(log.contains(QStringLiteral("BPage::Action::fromString: Unknown action type")));
    // No type reads as a ruler at its position, a type that is not a number as type 0; the
    // action before any event and the one after the unknown element are dropped.
    QCOMPARE(typesOf(control, EventControl::PageEnter), (QList<int>{0, 0}));
    // A coordinate that is not given reads as 0: x="9" alone gives (9, 0), and y="8" alone gives
    // (0, 8) below.
    QCOMPARE(static_cast<PositionAction *>(control.actions(EventControl::PageEnter).at(0))
                     ->position(),
             QPoint(9, 0));
    QCOMPARE(static_cast<PositionAction *>(control.actions(EventControl::PageEnter).at(1))
                     ->position(),
             QPoint(0, 8));
    QCOMPARE(typesOf(control, EventControl::PageExit), (QList<int>{5}));
}

// The end of PageEnter does not close the event for the reader. An action that follows as its
// sibling still goes to PageEnter, unlike one that comes before any event.
void TestEventControl::actionsAfterAnEventEndStillCount()
{
    EventControl control;
    QVERIFY(readInto(control, QStringLiteral("<actions><PageEnter/><action type=\"1\"/>"
                                             "</actions>")));
    QCOMPARE(typesOf(control, EventControl::PageEnter), (QList<int>{1}));
}

// In each row the damage comes after one complete action of type 1, so the same expectation fits
// all three.
void TestEventControl::readingEndsOnDamagedInput_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("cut short") << QStringLiteral("<actions><PageEnter><action type=\"1\"/>");
    QTest::newRow("mismatched end")
            << QStringLiteral("<actions><PageEnter><action type=\"1\"/></PageExit></actions>");
    QTest::newRow("not XML") << QStringLiteral("<actions><PageEnter><action type=\"1\"/><<<");
}

void TestEventControl::readingEndsOnDamagedInput()
{
    QFETCH(QString, xml);
    EventControl control;
    // The read has to return at all as well as report failure: a loop waiting for the closing
    // "actions" tag would not end on the row that is cut short.
    QVERIFY(!readInto(control, xml));
    // What was read before the damage is kept.
    QCOMPARE(typesOf(control, EventControl::PageEnter), (QList<int>{1}));
}

void TestEventControl::pageWithoutActions()
{
    EventControl control;
    QCOMPARE(written(control), QStringLiteral("<actions/>"));
    EventControl read;
    // The reader stops at the end of its element and leaves what follows to the page list.
    QXmlStreamReader reader(QStringLiteral("<page><actions/><object/></page>"));
    // The first call enters "page" and the second "actions", which is where read() expects the
    // reader to stand.
    reader.readNextStartElement();
    reader.readNextStartElement();
    QVERIFY(read.read(&reader));
    QVERIFY(read.actions(EventControl::PageEnter).isEmpty());
    QVERIFY(read.actions(EventControl::PageExit).isEmpty());
    // This succeeds only if read() consumed the end of "actions" and no more. Standing before that
    // end tag the call would return false, and further on "object" would be missed.
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name(), QLatin1String("object"));
    read.execute(EventControl::PageEnter);
    QVERIFY(g_requests.isEmpty());
}

TAVRIN_TEST_MAIN(TestEventControl)
#include "tst_eventcontrol.moc"
