/*
 * Checks how a page object turns its state into key/value records and takes such records back, and
 * how style locks, animations and copying affect that state. A minimal object logs the calls of
 * its style hooks, and a fake animation comes from a static factory that is set once, before the
 * first test. Tests build their own objects, change them and compare the record that comes out.
 * The order of calls inside a test matters, because reading a record also marks the values in it
 * as reported, and a later record leaves them out until they change or the tracking is cleared.
 */
#include "common/testenvironment.h"
#include "core/logger.h"
#include "core/settings.h"
#include "records/recordcodec.h"
#include "model/bobject.h"
#include "model/smartanimationinterface.h"

#include <QRegularExpression>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QXmlStreamWriter>

namespace {
// The smallest page-object kind: a 10 x 10 item that counts its style hooks.
class TestKind : public BObject, public QGraphicsItem
{
public:
    // With the null default the base class makes an id itself, 6 characters long as
    // copyGetsNewIdentity checks; a given id is kept as it is.
    explicit TestKind(int type = ToolSelection::T_GROUP, const QString &id = QString())
        : BObject(id)
    {
        setObjectType(type);
        // Has to run in this body, not in the BObject constructor: there the QGraphicsItem part
        // would not exist yet, and the virtual call would not reach this class.
        setupItem();
    }
    // QGraphicsItem cannot be copied, so the copy gets a new item. The hook counters are not
    // copied either and start from their defaults, so a copy's counts hold only its own calls.
    TestKind(const TestKind &other)
        : BObject(other)
        , QGraphicsItem()
    {
        setupItem();
    }

    // The rectangle ignores the pen, so a change of pen width needs no prepareGeometryChange call.
    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }

    BObject *clone() const override { return new TestKind(*this); }
    void setupItem() override { setGraphicsItem(this); }
    // Receives the pen from before the change. The length of the list therefore counts the hook
    // calls, and each entry shows the state that one change started from.
    void penChanged(const QPen &oldPen) override { penHistory.append(oldPen); }
    void brushChanged(const QBrush &) override { ++brushChanges; }

    QList<QPen> penHistory;
    int brushChanges = 0;
};

// Stands in for the animation kinds that register themselves above the object model.
class FakeAnimation : public SmartAnimationInterface
{
public:
    // Takes over the options alone. The copy is not running and has no object, so the new owner
    // has to call setObject on it.
    SmartAnimationInterface *clone() const override
    {
        auto *copy = new FakeAnimation;
        copy->options = options;
        return copy;
    }
    void setObject(BObject *target) override { object = target; }
    bool isRunning() const override { return running; }
    // Differs from the translations that the tests give to objects, so a record with (7, 9) must
    // have asked the animation.
    QTransform initialTransform() const override { return QTransform::fromTranslate(7, 9); }
    BProperties properties() const override { return options; }
    // Can be given a whole object record: it picks out its two keys, ignores the others, and keeps
    // the old value of a key that the record lacks.
    void setProperties(const BProperties &record) override
    {
        for (const QString &key : {QStringLiteral("smartType"), QStringLiteral("smartTrigger")}) {
            if (record.contains(key))
                options.insert(key, record.value(key));
        }
    }
    // Shows up in a record as text with six decimals, "42.500000".
    double optionValue() const override { return 42.5; }
    // Reacts to Click alone; another trigger leaves the flag as it was.
    void start(int trigger) override
    {
        if (trigger == Click)
            running = true;
    }
    void stop() override { running = false; }

    // Not owned. Tests read it to see which object the animation was attached to.
    BObject *object = nullptr;
    bool running = false;
    // The "1" lets a test tell this default from a value that came in through a record, such as
    // the "4" in animationRecords.
    BProperties options{{QStringLiteral("smartType"), QStringLiteral("1")}};
};

// Reduces a record to its keys, so that two records can be compared by what they report even where
// values such as the timestamp differ.
QSet<QString> keysOf(const BProperties &record)
{
    // Both iterators must come from one list; calling keys() twice would pair iterators of two
    // different temporaries.
    const QList<QString> keys = record.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}
} // namespace

// Qt Test calls initTestCase first and then the test slots in turn. A slot ending in _data fills
// the table for its namesake, which runs once for each row.
class TestBObject : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void recordsReportOnlyChanges();
    void fullRecordTracksLikeAClearedOne();
    void undoKeepsValueReportedBeforeLastChange();
    void undoOfUnchangedObject();
    void readerTakesKnownKeys();
    void transformInsideParents();
    void animationStateFromRecord_data();
    void animationStateFromRecord();
    void animationRecords();
    void creationTime();
    void brushLocks_data();
    void brushLocks();
    void penLocksApplyComponentWise();
    void highlighterStaysTranslucent();
    void copyGetsNewIdentity();
    void xmlElement();
};

void TestBObject::initTestCase()
{
    // The logger takes over the message handler when it is first used; the test framework's
    // handler must stay in front so that expected log lines can be checked.
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    // Installing a null handler above was a way to read the current one, since Qt returns the
    // handler it replaces. Qt's default is in force only until the saved handler goes back in.
    Logger::instance();
    qInstallMessageHandler(testHandler);
    // The lambda ignores the object it is given; the fake learns its object through setObject. As
    // no other kind is made here, tests may cast animation() to FakeAnimation.
    SmartAnimationInterface::setFactory([](BObject *) { return new FakeAnimation; });
}

// Follows one object through the tracking: the first record holds everything, the second nothing
// new, the third the changed z value but not the pen, and the one after clearing has all the first
// keys again.
void TestBObject::recordsReportOnlyChanges()
{
    TestKind object;
    object.setPageId(QStringLiteral("page.ab12"));
    object.setHyperlink(QStringLiteral("https://example.org"));
    const BProperties first = object.properties();
    QVERIFY(first.contains(QStringLiteral("pen")));
    QVERIFY(first.contains(QStringLiteral("transform")));
    QCOMPARE(first.value(QStringLiteral("objectType")), QStringLiteral("T_GROUP"));
    QCOMPARE(first.value(QStringLiteral("hyperlink")), QStringLiteral("https://example.org"));
    QCOMPARE(first.value(QStringLiteral("zValue")), QStringLiteral("0"));

    const QSet<QString> always{QStringLiteral("objectId"), QStringLiteral("objectType"),
                               QStringLiteral("pageId"), QStringLiteral("timestamp")};
    // Subtracting leaves just the keys beyond the four named ones. The check tolerates those four
    // but does not require them.
    QVERIFY(keysOf(object.properties()).subtract(always).isEmpty());

    object.setZValue(2.5);
    const BProperties changed = object.properties();
    QCOMPARE(changed.value(QStringLiteral("zValue")), QStringLiteral("2.5"));
    QVERIFY(!changed.contains(QStringLiteral("pen")));

    object.clearTrackedProperties();
    // Only the keys are compared, since zValue has gone from 0 to 2.5 in the meantime.
    QCOMPARE(keysOf(object.properties()), keysOf(first));
}

// fullProperties must give the same keys as clearing the tracking and then reading a record, and
// must leave the tracking in the same state as such a read.
void TestBObject::fullRecordTracksLikeAClearedOne()
{
    TestKind object;
    object.setPageId(QStringLiteral("page.ab12"));
    object.setHyperlink(QStringLiteral("https://example.org"));
    // Marks all values as reported. Without this read a plain record would be full as well, and
    // the comparison below would show nothing.
    object.properties();
    object.setZValue(3);
    const BProperties full = object.fullProperties(1);
    object.clearTrackedProperties();
    QCOMPARE(keysOf(object.properties(1)), keysOf(full));
    QCOMPARE(full.value(QStringLiteral("zValue")), QStringLiteral("3"));

    // After it only changes are reported, and an undo gives back what it reported.
    object.fullProperties(1);
    const QSet<QString> always{QStringLiteral("objectId"), QStringLiteral("objectType"),
                               QStringLiteral("pageId"), QStringLiteral("timestamp")};
    QVERIFY(keysOf(object.properties()).subtract(always).isEmpty());
    object.setPen(QPen(Qt::red, 3));
    const BProperties changed = object.properties();
    QVERIFY(changed.contains(QStringLiteral("pen")));
    QVERIFY(!changed.contains(QStringLiteral("zValue")));
    // The pen was last reported by the full record, so that is the value the undo has to restore,
    // not the red one just reported.
    QCOMPARE(object.takeUndoProperties().value(QStringLiteral("pen")),
             full.value(QStringLiteral("pen")));
}

// The pen goes from the default to red and then to blue, with a record read after each step. The
// undo must go back one step, to red, and not to the default.
void TestBObject::undoKeepsValueReportedBeforeLastChange()
{
    TestKind object;
    // Reports the default pen, so that there are two earlier values the undo could pick from.
    object.properties();
    object.setPen(QPen(Qt::red, 3));
    const QString redPen = object.properties().value(QStringLiteral("pen"));
    object.setPen(QPen(Qt::blue, 5));
    object.properties();

    const BProperties undo = object.takeUndoProperties();
    QCOMPARE(undo.value(QStringLiteral("pen")), redPen);
    QCOMPARE(undo.value(QStringLiteral("objectId")), object.objectId());
    QVERIFY(undo.contains(QStringLiteral("pageId")));
}

// A first record has no earlier values to go back to, so it leaves the undo empty. Taking the undo
// also starts a new one, which is why two calls in a row give different results.
void TestBObject::undoOfUnchangedObject()
{
    TestKind object;
    object.setPageId(QStringLiteral("page.0001"));
    object.properties();
    QVERIFY(object.takeUndoProperties().isEmpty());
    // The next undo record is seeded with the ids and the type.
    const BProperties next = object.takeUndoProperties();
    QCOMPARE(next.value(QStringLiteral("objectId")), object.objectId());
    QCOMPARE(next.value(QStringLiteral("pageId")), QStringLiteral("page.0001"));
    QCOMPARE(next.value(QStringLiteral("objectType")), QStringLiteral("T_GROUP"));
}

// One record covers the reader's cases: plain values, flags, an unknown tool name, an encoded pen
// and a key it does not know, which is skipped.
void TestBObject::readerTakesKnownKeys()
{
    TestKind object;
    const QString oldId = object.objectId();
    QPen pen(Qt::green, 7);
    BProperties record{{QStringLiteral("objectId"), QStringLiteral("abcdef")},
                       {QStringLiteral("objectType"), QStringLiteral("T_NO_SUCH_TOOL")},
                       {QStringLiteral("pageId"), QStringLiteral("page.9999")},
                       {QStringLiteral("locked"), QStringLiteral("1")},
                       {QStringLiteral("replicate"), QStringLiteral("0")},
                       {QStringLiteral("revealer"), QStringLiteral("2")},
                       {QStringLiteral("hyperlink"), QStringLiteral("x")},
                       {QStringLiteral("pen"), penToBase64(pen)},
                       {QStringLiteral("zValue"), QStringLiteral("12.25")},
                       {QStringLiteral("unknownKey"), QStringLiteral("ignored")}};
    // Keys are applied in the hash's order: the type named in the line is the old one or,
    // when "objectType" came first, the unknown one (no name).
    QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^This should not be happening\\.\\.\\. changing object ID from %1 "
                                              "to abcdef object type: (T_GROUP)?$")
                                       .arg(oldId)));
    // All locks are on before the record arrives, so the pen can only get through if the reader
    // goes past them.
    object.addStyleLocks(BObject::AllStyleLocks);
    object.setProperties(record);
    QCOMPARE(object.objectId(), QStringLiteral("abcdef"));
    // An unknown tool name gives -1; the object does not keep its former T_GROUP.
    QCOMPARE(object.objectType(), -1);
    QCOMPARE(object.pageId(), QStringLiteral("page.9999"));
    QVERIFY(object.isLocked());
    QVERIFY(!object.isReplicate());
    // The record says "2" here, so the flag is also set by a number other than 1.
    QVERIFY(object.isRevealer());
    QCOMPARE(object.hyperlink(), QStringLiteral("x"));
    // Records carry the whole pen, past the locks and without the hooks.
    QCOMPARE(object.pen(), pen);
    QVERIFY(object.penHistory.isEmpty());
    QCOMPARE(object.zValue(), 12.25);
}

// Whether a record's transform is applied depends on the parent: a child of a group ignores it,
// while the content of a table cell and an object without a parent take it.
void TestBObject::transformInsideParents()
{
    const QString moved = transformToBase64(QTransform::fromTranslate(30, 40));

    // The parent has to be declared before the child. Locals are destroyed in reverse order, and a
    // QGraphicsItem deletes the children it still has, which must not happen to an object on the
    // stack.
    TestKind group(ToolSelection::T_GROUP);
    TestKind child;
    child.setParentItem(&group);
    // The Qt item parent and the model's parent object are set by separate calls, and both are
    // made here.
    child.setParentObject(&group);
    QCOMPARE(child.parentItemId(), group.objectId());
    child.setProperties({{QStringLiteral("transform"), moved}});
    // The (30, 40) from the record is dropped and the identity stays.
    QCOMPARE(child.transform(), QTransform());

    TestKind cell(ToolSelection::T_TABLECELL);
    TestKind content;
    content.setParentItem(&cell);
    content.setParentObject(&cell);
    content.setProperties({{QStringLiteral("transform"), moved}});
    QCOMPARE(content.transform(), QTransform::fromTranslate(30, 40));

    TestKind free;
    free.setProperties({{QStringLiteral("transform"), moved}});
    QCOMPARE(free.transform(), QTransform::fromTranslate(30, 40));
}

// Each row begins with a running animation, so false means that the record stopped it.
void TestBObject::animationStateFromRecord_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("runningAfter");
    // A null string tells the test to leave the key out; an empty but non-null one would be
    // inserted as a value.
    QTest::newRow("no key stops") << QString() << false;
    QTest::newRow("0 stops") << QStringLiteral("0") << false;
    QTest::newRow("1 starts") << QStringLiteral("1") << true;
    QTest::newRow("other value leaves it") << QStringLiteral("x") << true;
}

void TestBObject::animationStateFromRecord()
{
    QFETCH(QString, state);
    QFETCH(bool, runningAfter);
    TestKind object;
    object.createAnimation();
    auto *animation = static_cast<FakeAnimation *>(object.animation());
    QVERIFY(animation);
    QCOMPARE(animation->object, &object);
    animation->running = true;

    // Carries the object's own id, so the record changes no identity and the animation state is
    // all that can differ.
    BProperties record{{QStringLiteral("objectId"), object.objectId()}};
    if (!state.isNull())
        record.insert(QStringLiteral("startSmartAnimation"), state);
    // The expectation must be set before the record is applied; Qt Test fails the test if the
    // announced message does not come.
    if (state == QLatin1String("x"))
        QTest::ignoreMessage(QtDebugMsg, "Info: animation state not specified.");
    object.setProperties(record);
    QCOMPARE(animation->running, runningAfter);
}

void TestBObject::animationRecords()
{
    TestKind object;
    QTest::ignoreMessage(QtDebugMsg,
                         "Error, getting animation properties on null animation object.");
    // Without an animation the call logs a message and still returns a record, one that lacks the
    // options key.
    QVERIFY(!object.animationProperties().contains(QStringLiteral("smartAnimationOptions")));

    // Animation keys in a record create the animation and reach it.
    object.setProperties({{QStringLiteral("smartType"), QStringLiteral("4")}});
    // No animation existed before the record, so the object must have made it through the factory.
    QVERIFY(object.animation());
    QCOMPARE(object.animationProperties().value(QStringLiteral("smartAnimationOptions")),
             QStringLiteral("42.500000"));
    // "0" is the value that stops an animation when a record is read, as animationStateFromRecord
    // checks.
    QCOMPARE(object.stopAnimationProperties().value(QStringLiteral("startSmartAnimation")),
             QStringLiteral("0"));
    QCOMPARE(object.properties().value(QStringLiteral("smartType")), QStringLiteral("4"));

    // A document keeps a running animation's start transform.
    static_cast<FakeAnimation *>(object.animation())->running = true;
    object.setTransform(QTransform::fromTranslate(1, 1));
    // Clearing makes the next record report the transform whatever was reported earlier. With
    // argument 1 it holds the animation's (7, 9), with argument 0 the object's own (1, 1).
    object.clearTrackedProperties();
    QCOMPARE(transformFromBase64(object.properties(1).value(QStringLiteral("transform"))),
             QTransform::fromTranslate(7, 9));
    object.clearTrackedProperties();
    QCOMPARE(transformFromBase64(object.properties(0).value(QStringLiteral("transform"))),
             QTransform::fromTranslate(1, 1));

    // Needs no object, just the two ids. The size check fails as soon as a further key joins the
    // record.
    const BProperties deletion
            = BObject::deletionProperties(QStringLiteral("a"), QStringLiteral("p"));
    QCOMPARE(deletion.value(QStringLiteral("deleteObject")), QStringLiteral("1"));
    QCOMPARE(deletion.size(), 3);
}

// An elapsed time of up to 60000 is kept as it is, and a longer one is replaced by 50: 60000
// stays, 60001 becomes 50.
void TestBObject::creationTime()
{
    QCOMPARE(BObject::creationTimeFromElapsed(60000), 60000);
    QCOMPARE(BObject::creationTimeFromElapsed(60001), 50);
    QCOMPARE(BObject::creationTimeFromElapsed(1234), 1234);

    TestKind object;
    QTest::qWait(5);
    object.recordCreationTime();
    const int recorded = object.animationCreationTime();
    QVERIFY(recorded >= 5 && recorded < 60000);
    QTest::qWait(5);
    // Only the first recording counts; the further wait must not change the stored time.
    object.recordCreationTime();
    QCOMPARE(object.animationCreationTime(), recorded);

    // A copy was never drawn: it gets the stand-in, not a negative or huge time.
    TestKind copy(object);
    copy.recordCreationTime();
    QCOMPARE(copy.animationCreationTime(), 50);
}

// The brush starts as blue and solid and is set to red and Dense4Pattern. Each row names the
// locks, the colour and style that must result, and the number of hook calls.
void TestBObject::brushLocks_data()
{
    QTest::addColumn<quint32>("locks");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("hooks");
    QTest::newRow("unlocked") << quint32(0) << QColor(Qt::red) << int(Qt::Dense4Pattern) << 1;
    QTest::newRow("colour locked")
            << quint32(BObject::LockBrushColor) << QColor(Qt::blue) << int(Qt::Dense4Pattern) << 1;
    QTest::newRow("style locked") << quint32(BObject::LockBrushStyle) << QColor(Qt::red)
                                  << int(Qt::SolidPattern) << 1;
    // One setBrush call gives one hook call even if both parts change, and none when the locks
    // leave nothing to change.
    QTest::newRow("both locked") << quint32(BObject::LockBrushColor | BObject::LockBrushStyle)
                                 << QColor(Qt::blue) << int(Qt::SolidPattern) << 0;
}

void TestBObject::brushLocks()
{
    QFETCH(quint32, locks);
    QFETCH(QColor, color);
    QFETCH(int, style);
    QFETCH(int, hooks);
    TestKind object;
    object.setBrush(QBrush(Qt::blue, Qt::SolidPattern));
    // Drops the calls made during setup, so that the count covers just the change made under the
    // locks.
    object.brushChanges = 0;
    // The locks go on after the first brush is set, or they would already apply to it. The extra
    // 0x80 must not be kept: the next line expects the row's own bits alone.
    object.setStyleLocks(locks | 0x80);
    QCOMPARE(object.styleLocks(), locks);
    object.setBrush(QBrush(Qt::red, Qt::Dense4Pattern));
    QCOMPARE(object.brush().color(), color);
    QCOMPARE(int(object.brush().style()), style);
    QCOMPARE(object.brushChanges, hooks);
}

// setPen applies a pen part by part, and a lock holds back its own part without stopping the
// others.
void TestBObject::penLocksApplyComponentWise()
{
    TestKind object;
    // Differs from the second pen in all five parts, so each part that gets through can be seen.
    object.setPen(QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    object.penHistory.clear();
    object.addStyleLocks(BObject::LockPenWidth);
    object.setPen(QPen(QBrush(Qt::red), 9, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    QCOMPARE(object.pen().color(), QColor(Qt::red));
    QCOMPARE(object.pen().width(), 2);
    QCOMPARE(object.pen().capStyle(), Qt::RoundCap);
    QCOMPARE(object.pen().joinStyle(), Qt::RoundJoin);
    QCOMPARE(object.pen().style(), Qt::DashLine);
    // Colour, cap, join and style each call the hook once; the locked width does not, which makes
    // 4 out of 5.
    QCOMPARE(object.penHistory.size(), 4);
    // Each hook sees the pen as it was just before its own component.
    QCOMPARE(object.penHistory.at(0).color(), QColor(Qt::black));
    // Already red, so the colour is the first part to be applied.
    QCOMPARE(object.penHistory.at(1).color(), QColor(Qt::red));

    object.penHistory.clear();
    // A setter for a single locked part does nothing at all: the width stays 2 and the hook is not
    // called.
    object.setPenWidth(20);
    QCOMPARE(object.pen().width(), 2);
    QVERIFY(object.penHistory.isEmpty());
    object.removeStyleLocks(BObject::LockPenWidth);
    QVERIFY(object.isStyleUnlocked(BObject::LockPenWidth));
    object.setPenWidthF(4.5);
    QCOMPARE(object.pen().widthF(), 4.5);

    object.setBrush(QBrush(Qt::green));
    object.setBrushAlpha(0.5);
    // Half of 255 is 127.5, which ends up as 128.
    QCOMPARE(object.brush().color().alpha(), 128);
}

// A highlighter takes red, green and blue from the given colour but its alpha from the tool
// settings, so an opaque red does not make it opaque. A normal pen keeps the alpha of 10 it is
// given.
void TestBObject::highlighterStaysTranslucent()
{
    TestKind highlighter(ToolSelection::T_PEN_HIGHTLIGHTER);
    highlighter.setPenColor(QColor(Qt::red));
    const Settings *settings = Settings::instance();
    // The expected alpha is read from the settings in use. Without an entry for the tool the
    // opaque 255 is expected.
    const int expected = settings->penTools.contains(ToolSelection::T_PEN_HIGHTLIGHTER)
                                 ? settings->penTools.value(ToolSelection::T_PEN_HIGHTLIGHTER)
                                           .pen.color()
                                           .alpha()
                                 : 255;
    QCOMPARE(highlighter.pen().color().alpha(), expected);
    QCOMPARE(highlighter.pen().color().red(), 255);

    TestKind pen(ToolSelection::T_PEN_PEN);
    pen.setPenColor(QColor(255, 0, 0, 10));
    QCOMPARE(pen.pen().color().alpha(), 10);
}

// A copy takes over look, link and flags, but not what ties the source to its place: id, page and
// parent.
void TestBObject::copyGetsNewIdentity()
{
    TestKind source;
    source.setPageId(QStringLiteral("page.1234"));
    source.setParentItemId(QStringLiteral("parent"));
    source.setPen(QPen(Qt::red, 4));
    source.setBrush(QBrush(Qt::yellow));
    source.setHyperlink(QStringLiteral("link"));
    source.setLocked(true);
    source.setRevealer(true);
    source.createAnimation();

    TestKind copy(source);
    // Copies get ids of 8 characters, while a newly made object gets 6, as checked at the end of
    // this test.
    QCOMPARE(copy.objectId().size(), 8);
    QVERIFY(copy.objectId() != source.objectId());
    QVERIFY(copy.pageId().isEmpty());
    QVERIFY(copy.parentItemId().isEmpty());
    QCOMPARE(copy.pen(), source.pen());
    QCOMPARE(copy.brush(), source.brush());
    QCOMPARE(copy.hyperlink(), source.hyperlink());
    QVERIFY(copy.isLocked());
    QVERIFY(copy.isRevealer());
    QVERIFY(!copy.isReplicate());
    // The animation must be a separate one; with a shared pointer, two objects would steer one
    // animation.
    QVERIFY(copy.animation() && copy.animation() != source.animation());
    QCOMPARE(static_cast<FakeAnimation *>(copy.animation())->object, &copy);
    // Tracking starts afresh in the copy, so its first record reports the cloned animation's
    // options too.
    QCOMPARE(copy.properties().value(QStringLiteral("smartType")), QStringLiteral("1"));

    QCOMPARE(TestKind().objectId().size(), 6);
    QCOMPARE(TestKind(ToolSelection::T_GROUP, QStringLiteral("given")).objectId(),
             QStringLiteral("given"));
}

// Each property becomes an attribute of one empty element, with quotes escaped by the XML writer.
// A single key keeps the expected text independent of the hash's order.
void TestBObject::xmlElement()
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    BObject::writePropertiesXml(&writer, {{QStringLiteral("objectId"), QStringLiteral("a\"b")}});
    QCOMPARE(xml, QStringLiteral("<BObject objectId=\"a&quot;b\"/>"));
}

TAVRIN_TEST_MAIN(TestBObject)
#include "tst_bobject.moc"
