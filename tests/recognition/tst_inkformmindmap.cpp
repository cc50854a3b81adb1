/*
 * Feeds InkformMindMap with pen strokes and checks which ones it takes, what it says about the
 * rest, and which maps come out. Nodes must be drawn before the connections and the writing that
 * refer to them, and buildObjects then turns the sketch into maps. These are handed to the
 * registered ObjectEditingAccess, here a recorder that keeps them for inspection, while the used
 * strokes are reported by a signal. Each test gets a new recogniser, but the recorder, the pen's
 * parameters, the last message and the reader's folder are shared and have to be put back between
 * tests.
 */
#include "recognition/inkform/inkformmindmap.h"

#include "chartsketchrig.h"
#include "common/sketchstrokes.h"
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "objects/mindmap.h"
#include "objects/mindmaptree.h"
#include "objects/objecteditingaccess.h"

#include <QLineF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using SketchStrokes::roughEllipse;
using SketchStrokes::straightLine;

namespace {
// The boxes lie apart, A and B side by side with a gap of 60, C below B, and D and E in a row
// further down. A connection is drawn from centre to centre, and the pairs used here cross no
// third node on the way.
const QRectF kA(100, 100, 240, 140);
const QRectF kB(400, 100, 240, 140);
const QRectF kC(400, 400, 240, 140);
const QRectF kD(100, 700, 160, 100);
const QRectF kE(400, 700, 160, 100);

// The board's side of the built maps: it keeps them as the board would, without a page.
class MapRecorder : public ObjectEditingAccess
{
public:
    void addMindMapToScene(MindMap *map) override
    {
        // The owner is the parent only as a safety net for maps still there at the end. Deleting a
        // map earlier, as cleanup does, takes it off its parent, so it is not deleted twice.
        map->setParent(&owner);
        maps.append(map);
    }
    QObject owner;
    QList<MindMap *> maps;
};

QList<MindMapTree::Record> recordsOf(const MindMap *map)
{
    // A map without a tree gives an empty list, so that a size check fails plainly instead of
    // following a null pointer.
    return map->tree() ? map->tree()->records().values() : QList<MindMapTree::Record>();
}
} // namespace

// Mind maps sketched with the pen: closed shapes become nodes, strokes between them
// connections, writing inside them titles, and the start command lays the trees out.
class TestInkformMindMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void strokesAreTakenOrRefused();
    void ringsBuildNothing_data();
    void ringsBuildNothing();
    void connectionGetsAnArrowHead();
    void unconnectedNodesBecomeMapsOfTheirOwn();
    void treeRecordsFollowTheSketch();
    // Has to stay ahead of the engine test: Qt runs the slots in the order declared here, and a
    // reader's plugin that was loaded once stays for the run, whatever folder is set later.
    void readerThatCannotStartLeavesTitlesEmpty();
    void wholeMapWithTheEngine();

private:
    BPath *node(ChartSketchRig &rig, const QRectF &rect, bool *kept = nullptr);
    // The name hides QObject::connect inside this class, so a signal connection made here would
    // have to be written with the QObject:: prefix.
    bool connect(ChartSketchRig &rig, const QRectF &from, const QRectF &to, BPath **made = nullptr);

    std::unique_ptr<InkformMindMap> m_mindMap;
    // Registered by plain address in initTestCase and shared by all tests, so its list must be
    // emptied after each one.
    MapRecorder m_recorder;
};

void TestInkformMindMap::initTestCase()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    Settings::instance()->hrLanguage.clear();
    // The recorder must be in place before the first buildObjects, which hands its finished maps
    // to whatever is registered here.
    ObjectEditingAccess::setRegistered(&m_recorder);
}

void TestInkformMindMap::init()
{
    m_mindMap = std::make_unique<InkformMindMap>();
    ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
    // The size of an arrow head depends on the pen's width, so the width is fixed before any
    // stroke is drawn. A width left over from elsewhere would break the test that expects strokes
    // 18 long.
    params.width = 3;
    ToolSelection::instance()->setCurrentParams(params, false);
    ChartSketchRig::lastMessage();
}

void TestInkformMindMap::cleanup()
{
    // Runs after a failed test too, which is why the clearing up is done here and not at the end
    // of each test. The list is cleared after the deletion, since it would otherwise hold dead
    // pointers and spoil the next count of maps. The folder is set again for the test that points
    // it at an empty directory.
    m_mindMap.reset();
    qDeleteAll(m_recorder.maps);
    m_recorder.maps.clear();
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
}

BPath *TestInkformMindMap::node(ChartSketchRig &rig, const QRectF &rect, bool *kept)
{
    // The stroke is returned whether it was taken or not; a caller who cares passes kept.
    BPath *stroke = rig.stroke(roughEllipse(rect));
    const bool taken = m_mindMap->handleStroke(stroke, stroke->path());
    if (kept)
        *kept = taken;
    return stroke;
}

bool TestInkformMindMap::connect(ChartSketchRig &rig, const QRectF &from, const QRectF &to,
                                 BPath **made)
{
    // The direction matters: the node under the line's start becomes the parent and the one under
    // its end the child. The line is handed out through made even when the connection is refused.
    BPath *line = rig.line(from.center(), to.center(), 24);
    if (made)
        *made = line;
    return m_mindMap->handleStroke(line, line->path());
}

void TestInkformMindMap::strokesAreTakenOrRefused()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_MIND_MAP);
    QVERIFY(!connect(rig, kA, kB));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Draw base first"));

    bool kept = false;
    BPath *a = node(rig, kA, &kept);
    QVERIFY(kept);
    BPath *b = node(rig, kB, &kept);
    QVERIFY(kept);
    QCOMPARE(m_mindMap->nodeStrokes(), (BObjectList{a, b}));

    // The second rectangle is no node, only a place to end the line: its centre (805, 805) lies
    // outside everything drawn.
    QVERIFY(!connect(rig, kA, QRectF(800, 800, 10, 10)));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Cannot find object to connect"));
    QVERIFY(connect(rig, kA, kB));
    QCOMPARE(ChartSketchRig::lastMessage(), QString());
    QVERIFY(!connect(rig, kA, kB));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Connection already exists"));
    // A connection counts for both directions, so the way back from B to A is a duplicate and not
    // a second parent for A.
    QVERIFY(!connect(rig, kB, kA));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Connection already exists"));
    node(rig, kC);
    // B already hangs under A. C is still without any connection, so the only thing against this
    // line is the second parent for B.
    QVERIFY(!connect(rig, kC, kB));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Node can have only one parent"));

    // A stroke that starts and ends in A is writing in A, and so is a hexagon across A.
    BPath *inA = rig.line(kA.center() - QPointF(40, 0), kA.center() + QPointF(40, 10));
    QVERIFY(m_mindMap->handleStroke(inA, inA->path()));
    // Closed shapes normally become nodes. This one lies partly over A and is kept as its writing,
    // so there are still three nodes below and A has two descriptions.
    BPath *hexagon = rig.stroke(SketchStrokes::roughPolygon(kA.topLeft(), 50, 6));
    QVERIFY(m_mindMap->handleStroke(hexagon, hexagon->path()));
    QCOMPARE(ChartSketchRig::lastMessage(), QString());
    QCOMPARE(m_mindMap->nodeStrokes().size(), 3);
    QCOMPARE(m_mindMap->sketchNode(a)->descriptions.size(), 2);
    // The refused lines must have left nothing behind: B still has A as its parent, and A has B as
    // its only child.
    QCOMPARE(m_mindMap->sketchNode(b)->parent.get(), static_cast<BObject *>(a));
    QCOMPARE(m_mindMap->sketchNode(a)->children.size(), 1);

    // Writing beside every node has nothing to describe.
    BPath *beside = rig.line(QPointF(900, 900), QPointF(950, 905));
    QVERIFY(!m_mindMap->findDescribedObject(beside, beside->path()));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Cannot find object for description"));
}

void TestInkformMindMap::ringsBuildNothing_data()
{
    QTest::addColumn<bool>("withTree");
    QTest::addColumn<int>("maps");
    QTest::newRow("a ring alone") << false << 0;
    QTest::newRow("a tree beside a ring") << true << 1;
}

// Nodes joined in a ring have no root: they are never built, the teacher is told, and the
// whole sketch leaves the board.
void TestInkformMindMap::ringsBuildNothing()
{
    QFETCH(bool, withTree);
    QFETCH(int, maps);
    ChartSketchRig rig(ToolSelection::T_INKFORM_MIND_MAP);
    // The titles do not matter here, so the reader answers with nothing and the engine is not
    // needed.
    rig.readAllAs(QString());
    QSignalSpy removed(m_mindMap.get(), &InkformRecognizer::processAuxilaryObjects);
    BObjectList strokes;
    if (withTree) {
        strokes << node(rig, kD) << node(rig, kE);
        BPath *line = nullptr;
        QVERIFY(connect(rig, kD, kE, &line));
        strokes << line;
    }
    strokes << node(rig, kA) << node(rig, kB) << node(rig, kC);
    // Each of the three nodes gets exactly one parent, so the rule of a single parent stops none
    // of these lines, not even the one that closes the ring. That no root is left shows only when
    // the maps are built.
    for (const auto &pair : {qMakePair(kA, kB), qMakePair(kB, kC), qMakePair(kC, kA)}) {
        BPath *line = nullptr;
        QVERIFY(connect(rig, pair.first, pair.second, &line));
        strokes << line;
    }
    m_mindMap->buildObjects();
    QCOMPARE(ChartSketchRig::lastMessage(),
             QStringLiteral("Cannot create MindMap without root object"));
    QCOMPARE(m_recorder.maps.size(), maps);
    // The tree of D and E is built although the ring beside it fails.
    if (maps == 1)
        QCOMPARE(recordsOf(m_recorder.maps.first()).size(), 2);
    QCOMPARE(removed.size(), 1);
    const BObjectList gone = removed.first().at(1).value<BObjectList>();
    // Everything goes in one signal: three nodes and three lines of the ring make 6 strokes, and
    // the tree adds two nodes and a line for 9.
    QCOMPARE(gone.size(), strokes.size());
    for (BObject *stroke : qAsConst(strokes))
        QVERIFY(gone.contains(stroke));
    QVERIFY(m_mindMap->nodeStrokes().isEmpty());
}

// With a pen 3 wide the head's two strokes are 18 long and stand 30 degrees off the
// connection's last tenth.
void TestInkformMindMap::connectionGetsAnArrowHead()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_MIND_MAP);
    node(rig, kA);
    node(rig, kB);
    BPath *line = nullptr;
    QVERIFY(connect(rig, kA, kB, &line));
    // Taking the connection changes the stroke's own path, so it is fetched only now. The head is
    // its last four elements, move, line, move, line, with both moves at the tip; at least two
    // more elements before them are the connection itself, hence the 6.
    const QPainterPath path = line->path();
    const int n = path.elementCount();
    QVERIFY(n >= 6);
    QVERIFY(path.elementAt(n - 4).isMoveTo());
    QVERIFY(path.elementAt(n - 2).isMoveTo());
    const QPointF tip = path.elementAt(n - 4);
    QCOMPARE(QPointF(path.elementAt(n - 2)), tip);
    QVERIFY(QLineF(tip, kB.center()).length() < 1.0);
    for (int end : {n - 3, n - 1}) {
        const QLineF stroke(tip, path.elementAt(end));
        QVERIFY2(qAbs(stroke.length() - 18.0) < 0.01, qPrintable(QString::number(stroke.length())));
        // The connection runs to the right, so the head's strokes point back to the left.
        const double off = qAbs(stroke.angleTo(QLineF(tip, kA.center())));
        // QLineF::angleTo gives 0 to 360 degrees in one direction of turning, so a stroke on one
        // side of the connection reads as about 30 and one on the other side as about 330.
        QVERIFY2(qAbs(off - 30.0) < 0.5 || qAbs(off - 330.0) < 0.5, qPrintable(QString::number(off)));
    }
}

// Each unconnected node is a map of its own, centred where it was drawn, in the fixed style.
void TestInkformMindMap::unconnectedNodesBecomeMapsOfTheirOwn()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_MIND_MAP);
    node(rig, kA);
    node(rig, kC);
    rig.readAllAs(QString());
    m_mindMap->buildObjects();
    QCOMPARE(ChartSketchRig::lastMessage(), QString());
    QCOMPARE(m_recorder.maps.size(), 2);
    // The centre of what the hand drew, which shakes a little round the ellipse.
    QVERIFY(QLineF(m_recorder.maps.at(0)->centre(), kA.center()).length() < 2);
    QVERIFY(QLineF(m_recorder.maps.at(1)->centre(), kC.center()).length() < 2);
    QVERIFY(m_recorder.maps.at(0)->mindMapId() != m_recorder.maps.at(1)->mindMapId());
    for (MindMap *map : qAsConst(m_recorder.maps)) {
        QCOMPARE(map->mindMapId().size(), 6);
        QCOMPARE(map->nodes().size(), 1);
        const MindMapTree::Record record = map->tree()->root();
        QCOMPARE(record->id.size(), 6);
        QCOMPARE(record->penColor, QColor(Qt::black));
        // The pen was set to 3 in init, yet the node's border is 2: the style is fixed and does
        // not follow the pen that drew the sketch.
        QCOMPARE(record->penSize, 2);
        QCOMPARE(record->fillColor, QColor(153, 204, 51, 255));
        QCOMPARE(record->fontColor, QColor(Qt::black));
        QCOMPARE(record->font, Settings::instance()->defaultFont);
    }
}

void TestInkformMindMap::treeRecordsFollowTheSketch()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_MIND_MAP);
    BPath *a = node(rig, kA);
    BPath *b = node(rig, kB);
    BPath *c = node(rig, kC);
    QVERIFY(connect(rig, kA, kB));
    QVERIFY(connect(rig, kA, kC));
    for (BPath *stroke : rig.written(QStringLiteral("T"), kA.center(), 30))
        QVERIFY(m_mindMap->handleStroke(stroke, stroke->path()));
    // The reader would answer for B as well, though nothing is written there. This lets the end of
    // the test show that a node without strokes gets no title from it.
    rig.readAs({{kA, QStringLiteral("Root")}, {kB, QStringLiteral("Right")}});
    // The ids are copied before the build, because building empties the sketch and its nodes can't
    // be asked afterwards. The records must carry these same ids.
    const QString aId = m_mindMap->sketchNode(a)->id;
    const QString bId = m_mindMap->sketchNode(b)->id;
    const QString cId = m_mindMap->sketchNode(c)->id;
    m_mindMap->buildObjects();
    QCOMPARE(m_recorder.maps.size(), 1);
    const MindMapTree *tree = m_recorder.maps.first()->tree();
    QCOMPARE(tree->root()->id, aId);
    QCOMPARE(tree->root()->title, QStringLiteral("Root"));
    QCOMPARE(tree->root()->connections, (QStringList{bId, cId}));
    QCOMPARE(tree->record(bId)->parentId, aId);
    QCOMPARE(tree->record(cId)->parentId, aId);
    // B lies to the right of A; C lies right and below, counter-clockwise as the board shows.
    QCOMPARE(tree->record(bId)->angle, 0.0);
    // From (220, 170) to (520, 470) is 300 right and 300 down. QLineF counts counter-clockwise
    // with up as 90, so this is 315 degrees and not 45.
    const double down = QLineF(kA.center(), kC.center()).angle();
    QCOMPARE(tree->record(cId)->angle, down);
    QVERIFY(down > 270 && down < 360);
    // B has no writing and reads as empty, whatever the reader would say about it.
    QCOMPARE(tree->record(bId)->title, QString());
    QCOMPARE(m_recorder.maps.first()->nodes().size(), 3);
}

void TestInkformMindMap::readerThatCannotStartLeavesTitlesEmpty()
{
    // An empty directory, so the plugin is not found there. The object must live until the build,
    // because its destructor removes the directory.
    QTemporaryDir withoutPlugin;
    OcrEngineLoader::setFolder(withoutPlugin.path());
    ChartSketchRig rig(ToolSelection::T_INKFORM_MIND_MAP);
    node(rig, kA);
    node(rig, kB);
    QVERIFY(connect(rig, kA, kB));
    for (const QRectF &rect : {kA, kB}) {
        for (BPath *stroke :
             rig.written(QStringLiteral("TEA"), rect.center() - QPointF(50, 20), 40))
            QVERIFY(m_mindMap->handleStroke(stroke, stroke->path()));
    }
    // The map must be built all the same, with both nodes and their connection; only the titles
    // are missing.
    m_mindMap->buildObjects();
    QCOMPARE(m_recorder.maps.size(), 1);
    const QList<MindMapTree::Record> records = recordsOf(m_recorder.maps.first());
    QCOMPARE(records.size(), 2);
    for (const MindMapTree::Record &record : records)
        QCOMPARE(record->title, QString());
    const QVector<NotificationWidget *> toasts = Notification::instance()->notifications();
    // Both nodes have writing that can't be read, but the failure is told once for the map and not
    // once per node.
    QCOMPARE(toasts.size(), 1);
    const QString message = toasts.first()->message();
    QVERIFY2(message.startsWith(QStringLiteral("The titles of the mind map could not be read.\n")),
             qPrintable(message));
    QVERIFY2(message.contains(OcrEngineLoader::pluginFileName()), qPrintable(message));
    // Notifications belong to the whole program; one left here would be counted by a later test.
    Notification::instance()->removeAll();
}

// Block capitals inside two connected ellipses, read by the real engine.
void TestInkformMindMap::wholeMapWithTheEngine()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_MIND_MAP);
    node(rig, kA);
    node(rig, kB);
    QVERIFY(connect(rig, kA, kB));
    const QList<QPair<QRectF, QString>> titles{{kA, QStringLiteral("TEA")},
                                               {kB, QStringLiteral("HAT")}};
    // The letters are handed over one stroke at a time. Each stroke starts and ends inside its
    // node, which makes it writing there and not a connection.
    for (const auto &title : titles) {
        for (BPath *stroke :
             rig.written(title.second, title.first.center() - QPointF(55, 25), 50))
            QVERIFY(m_mindMap->handleStroke(stroke, stroke->path()));
    }
    m_mindMap->buildObjects();
    QCOMPARE(m_recorder.maps.size(), 1);
    const MindMapTree *tree = m_recorder.maps.first()->tree();
    QCOMPARE(tree->root()->title, QStringLiteral("TEA"));
    // The child is found through the root's list of connections, so this also checks that the id
    // listed there leads to a record.
    QCOMPARE(tree->record(tree->root()->connections.value(0))->title, QStringLiteral("HAT"));
}

TAVRIN_TEST_MAIN(TestInkformMindMap)
#include "tst_inkformmindmap.moc"
