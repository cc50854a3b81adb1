/*
 * Exercises the tool selection with Qt Test: its enumerations and static lookups first, then the
 * signals and stored state of the one object that ToolSelection::instance() returns. The static
 * checks are plain tables of numbers and names. The others attach signal spies, call a setter or a
 * show method, and compare what was emitted and what can be read back. That object is shared by
 * the test functions and is not reset between them, so what one function stores is still there for
 * the next. Spies must therefore be created right before the call under test, and checks of
 * initial values depend on earlier functions leaving those values alone.
 */
#include "common/testenvironment.h"
#include "records/toolselection.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {
// Spies on every signal of the tool selection, so a test can say which ones fired.
class AllSignals
{
public:
    // Recording starts here, so anything emitted before construction is not seen. Tests do their
    // setup first and create this object just before the call they examine.
    explicit AllSignals(ToolSelection *selection)
    {
        // methodOffset() skips what is inherited, so QObject's own signals such as destroyed() are
        // not spied on.
        const QMetaObject *meta = selection->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The short forms of signals with an optional argument fire along with the full
            // form; only the full form is counted.
            if (method.methodType() == QMetaMethod::Signal
                && !(method.attributes() & QMetaMethod::Cloned))
                m_spies.emplace_back(std::make_unique<QSignalSpy>(selection, method));
        }
    }

    // Signature of every signal that fired, once per emission.
    QStringList fired() const
    {
        // The result is grouped by spy, in the order the signals are declared, and not by time of
        // emission. It can prove which signals fired and how often, but not which of two came
        // first.
        QStringList names;
        for (const auto &spy : m_spies) {
            for (int i = 0; i < spy->count(); ++i)
                names.append(QString::fromLatin1(spy->signal()));
        }
        return names;
    }

    // Arguments of the first emission of the given signal; later emissions are ignored. The
    // signature must be in Qt's normalized form, such as "changeCursor(QCursor)". The list is
    // empty when the signal did not fire, takes no arguments or is unknown, so callers check
    // fired() before they call first() on it.
    QVariantList arguments(const QByteArray &signature) const
    {
        for (const auto &spy : m_spies) {
            if (spy->signal() == signature && spy->count() > 0)
                return spy->first();
        }
        return {};
    }

private:
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers and can grow
    // without touching the spies.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, and a function with a matching
// _data slot runs once for each row. Moving a declaration thus changes what state of the shared
// object a test finds.
class TestToolSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each test function, and again before each data row.
    void init();

    void enumerationsAreComplete();
    void toolGroup_data();
    void toolGroup();
    void isDrawingToolGroup_data();
    void isDrawingToolGroup();
    void toolNames_data();
    void toolNames();
    void itemDataName();

    void setCurrentTool_data();
    void setCurrentTool();
    void overrideCursorIsRestoredOnce();
    void takeCurrentToolIsSilent();

    void currentParams();
    void fixedParameterSets();
    void backgroundTableSizeAndInkform();

    void showMathTool_data();
    void showMathTool();
    void showMiniTool_data();
    void showMiniTool();
};

void TestToolSelection::initTestCase()
{
    // Must happen before any spy is created: QSignalSpy looks up the metatypes of a signal's
    // arguments when it is constructed, and warns about a type it can't find.
    qRegisterMetaType<QVector<QPainterPath>>();
}

void TestToolSelection::init()
{
    // Override cursors form a stack and each restore pops one entry, hence the loop. A cursor left
    // behind by an earlier test would make setCurrentTool() reset it, which adds a log message and
    // a changeCursor() emission and upsets the counts.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TestToolSelection::enumerationsAreComplete()
{
    const QMetaEnum tools = QMetaEnum::fromType<ToolSelection::Tools>();
    // keyCount() counts names, not distinct values, so adding an enumerator fails here until the
    // number is raised, even if it is only an alias.
    QCOMPARE(tools.keyCount(), 108);
    QCOMPARE(QByteArray(tools.name()), QByteArray("Tools"));
    // Spot checks of the block starts and ends, whose numbers are part of the file formats.
    QCOMPARE(int(ToolSelection::T_PEN_FANCY), 266);
    QCOMPARE(int(ToolSelection::T_ERASER_SCRATCHCARD), 516);
    QCOMPARE(int(ToolSelection::T_ADD_TRIANGLE), 786);
    QCOMPARE(int(ToolSelection::T_FLOWSHAPES_BEGIN), 1039);
    QCOMPARE(int(ToolSelection::T_FLOWSHAPES_END), 1054);
    QCOMPARE(int(ToolSelection::T_INKFORM), 1055);
    QCOMPARE(int(ToolSelection::T_SVG), 1063);
    QCOMPARE(int(ToolSelection::T_IMAGE), 1285);
    QCOMPARE(int(ToolSelection::T_SCRATCHCARD), 1550);
    QCOMPARE(int(ToolSelection::T_SLIDESHOW), 1801);

    // Count and highest value are pinned together. For ItemData, 15 names with 14 as the last
    // value fit a numbering from 0 without gaps, and itemDataName() checks that 15 has no name.
    QCOMPARE(QMetaEnum::fromType<ToolSelection::MathTools>().keyCount(), 12);
    QCOMPARE(int(ToolSelection::MMT_CALCULATOR), 10);
    QCOMPARE(QMetaEnum::fromType<ToolSelection::MiniTools>().keyCount(), 18);
    QCOMPARE(int(ToolSelection::MT_TEACHING_CLOCK), 16);
    QCOMPARE(QMetaEnum::fromType<ToolSelection::ItemData>().keyCount(), 15);
    QCOMPARE(int(ToolSelection::ID_READ_OPACITY), 14);
}

// Most groups here are multiples of 256, and a member is the group plus a small offset: 1038 is
// 1024 + 14 and belongs to 1024. The remaining rows pin the exceptions, so rounding down to a
// multiple of 256 is not enough. Plain numbers are used so that the expectation does not move
// along with the enumeration.
void TestToolSelection::toolGroup_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("group");
    QTest::newRow("pen") << 257 << 256;
    QTest::newRow("highlighter") << int(ToolSelection::T_PEN_HIGHTLIGHTER) << 256;
    QTest::newRow("texture pen") << 264 << 256;
    QTest::newRow("fancy pen") << 266 << 256;
    // By number 265 lies in the 256 block and 780 in the 768 block, yet both belong to 1792.
    QTest::newRow("point to point") << 265 << 1792;
    QTest::newRow("text word") << 780 << 1792;
    QTest::newRow("rubber band") << 1793 << 1792;
    QTest::newRow("physical force") << 1794 << 1792;
    QTest::newRow("line eraser") << 513 << 512;
    QTest::newRow("select delete") << 514 << 512;
    // Stands alone although its neighbours 514 and 516 belong to 512. Fill (776) is the same kind
    // of case in the 768 block.
    QTest::newRow("page clear") << 515 << 515;
    QTest::newRow("scratch eraser") << 516 << 512;
    QTest::newRow("first line") << 769 << 768;
    QTest::newRow("wave line") << 775 << 768;
    QTest::newRow("fill") << 776 << 776;
    QTest::newRow("circle") << 1025 << 1024;
    QTest::newRow("pie") << 1038 << 1024;
    // The begin and end markers, 1039 and 1054, are groups of their own, while the flow shapes
    // tested between them count as ordinary shapes in 1024.
    QTest::newRow("flow begin") << 1039 << 1039;
    QTest::newRow("flow line") << 1040 << 1024;
    QTest::newRow("flow loop end") << 1053 << 1024;
    QTest::newRow("flow end") << 1054 << 1054;
    // 1055 is not a multiple of 256 but still acts as a group: 1056 and 1060 map to it, and 1061
    // is already outside.
    QTest::newRow("inkform") << 1055 << 1055;
    QTest::newRow("pie chart") << 1056 << 1055;
    QTest::newRow("mind map") << 1060 << 1055;
    QTest::newRow("2d coordinates") << 1061 << 1061;
    QTest::newRow("video") << 1281 << 1280;
    QTest::newRow("screen share") << 1283 << 1280;
    QTest::newRow("gif") << 1284 << 1284;
    QTest::newRow("image") << 1285 << 1285;
    QTest::newRow("cube") << 1537 << 1536;
    QTest::newRow("line angle") << 1546 << 1536;
    QTest::newRow("chart") << 1547 << 1547;
    // A group value maps to itself, so applying toolGroup() to this result again changes nothing.
    QTest::newRow("group value itself") << 1024 << 1024;
    // A number without an enumerator comes back unchanged and is not reported as an error.
    QTest::newRow("no enumerator") << 3 << 3;
}

void TestToolSelection::toolGroup()
{
    QFETCH(int, tool);
    QFETCH(int, group);
    QCOMPARE(int(ToolSelection::toolGroup(tool)), group);
}

// The argument is a tool, not a group. The prefix of the name does not settle the answer:
// T_PEN_PEN is a drawing tool, T_PEN_POINT2POINT is not.
void TestToolSelection::isDrawingToolGroup_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("drawing");
    QTest::newRow("pie") << int(ToolSelection::T_SHAPE_PIE) << true;
    QTest::newRow("cube") << int(ToolSelection::T_3DSHAPE_CUBE) << true;
    QTest::newRow("pen") << int(ToolSelection::T_PEN_PEN) << true;
    QTest::newRow("arrow line") << int(ToolSelection::T_LINE_ARROW) << true;
    QTest::newRow("text") << int(ToolSelection::T_TEXT) << false;
    QTest::newRow("line eraser") << int(ToolSelection::T_ERASER_LINE) << false;
    QTest::newRow("point to point") << int(ToolSelection::T_PEN_POINT2POINT) << false;
}

void TestToolSelection::isDrawingToolGroup()
{
    QFETCH(int, tool);
    QFETCH(bool, drawing);
    QCOMPARE(ToolSelection::isDrawingToolGroup(tool), drawing);
}

void TestToolSelection::toolNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    // This exact spelling is what the lookup knows; itemDataName() checks that T_PEN_HIGHLIGHTER
    // yields -1.
    QTest::newRow("highlighter") << 259 << QStringLiteral("T_PEN_HIGHTLIGHTER");
    QTest::newRow("none") << 0 << QStringLiteral("T_NONE");
    QTest::newRow("pen pen") << 257 << QStringLiteral("T_PEN_PEN");
    QTest::newRow("flow document") << 1051 << QStringLiteral("T_FLOWSHAPE_DOCUMENT");
    QTest::newRow("3d coordinates") << 1062 << QStringLiteral("T_SHAPE_3DCOORDSYSTEM");
    QTest::newRow("slide show") << 1801 << QStringLiteral("T_SLIDESHOW");
}

void TestToolSelection::toolNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    // Each row is checked in both directions: 259 must give the name, and the name must give 259
    // through both toolFromName() and toolValue(), which keeps the two lookups in agreement.
    QCOMPARE(ToolSelection::toolName(value), name);
    QCOMPARE(ToolSelection::toolFromName(name), value);
    QCOMPARE(ToolSelection::toolValue(name), value);
}

void TestToolSelection::itemDataName()
{
    QCOMPARE(ToolSelection::itemDataName(ToolSelection::ID_ITEMTRANSFORMATION),
             QStringLiteral("ID_ITEMTRANSFORMATION"));
    QCOMPARE(ToolSelection::itemDataName(0), QStringLiteral("ID_Z"));
    // One past the last value. QCOMPARE treats a null and an empty QString as equal, so either
    // would pass.
    QCOMPARE(ToolSelection::itemDataName(15), QString());

    // Names that no enumerator has.
    QCOMPARE(ToolSelection::toolName(3), QString());
    QCOMPARE(ToolSelection::toolName(-1), QString());
    // Failure is -1 because 0 is a real result, T_NONE. The lookup wants the exact spelling and is
    // case-sensitive, as the lower-case name below shows.
    QCOMPARE(ToolSelection::toolFromName(QStringLiteral("T_PEN_HIGHLIGHTER")), -1);
    QCOMPARE(ToolSelection::toolFromName(QString()), -1);
    QCOMPARE(ToolSelection::toolFromName(QStringLiteral("t_pen_pen")), -1);
}

void TestToolSelection::setCurrentTool_data()
{
    // Whether the pictures are compiled into the test program is found out at run time, and the
    // expected cursor shape follows from that, so the rows hold with and without the resources.
    const bool eraserPicture = QFile::exists(QStringLiteral(":/icons/icons/cursor/eraserMain.png"));
    const bool scratchPicture
            = QFile::exists(QStringLiteral(":/icons/icons/cursor/scratchBrush.png"));

    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("cursorShape"); // -1: no cursor change
    QTest::addColumn<bool>("speechToText");
    QTest::newRow("pen") << int(ToolSelection::T_PEN_PEN) << int(Qt::ArrowCursor) << false;
    QTest::newRow("none") << int(ToolSelection::T_NONE) << int(Qt::ArrowCursor) << false;
    QTest::newRow("cruise") << int(ToolSelection::T_CRUISE) << int(Qt::OpenHandCursor) << false;
    // A picture cursor when the picture is built in, a cross otherwise.
    QTest::newRow("line eraser") << int(ToolSelection::T_ERASER_LINE)
                                 << int(eraserPicture ? Qt::BitmapCursor : Qt::CrossCursor)
                                 << false;
    QTest::newRow("scratch card") << int(ToolSelection::T_ERASER_SCRATCHCARD)
                                  << int(scratchPicture ? Qt::BitmapCursor : Qt::CrossCursor)
                                  << false;
    // Selecting this tool leaves the cursor alone and asks for the speech widget instead. That
    // holds while no override cursor is set, which init() ensures.
    QTest::newRow("speech to text") << int(ToolSelection::T_TEXT_STT) << -1 << true;
}

void TestToolSelection::setCurrentTool()
{
    QFETCH(int, tool);
    QFETCH(int, cursorShape);
    QFETCH(bool, speechToText);

    ToolSelection *selection = ToolSelection::instance();
    QSignalSpy cursors(selection, &ToolSelection::changeCursor);
    QSignalSpy toolChanged(selection, &ToolSelection::currentToolChanged);
    QSignalSpy stt(selection, &ToolSelection::showSTTWidget);
    QSignalSpy paramsChanged(selection, &ToolSelection::currentParamsChanged);

    // Has to be announced before the call and match the text exactly. Qt Test also fails the
    // function if an announced message never arrives, so this checks the logging too.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Selecting tool: ")
                                                + ToolSelection::toolName(tool)));
    selection->setCurrentTool(static_cast<ToolSelection::Tools>(tool));

    QCOMPARE(int(selection->currentTool()), tool);
    QCOMPARE(toolChanged.count(), 1);
    QCOMPARE(stt.count(), speechToText ? 1 : 0);
    // Choosing a tool must not announce new parameters; those have their own setter.
    QCOMPARE(paramsChanged.count(), 0);
    if (cursorShape < 0) {
        QCOMPARE(cursors.count(), 0);
    } else {
        // The count is checked first because first() on an empty spy is invalid. Below, the outer
        // first() is the emission and the inner one its cursor argument.
        QCOMPARE(cursors.count(), 1);
        QCOMPARE(int(cursors.first().first().value<QCursor>().shape()), cursorShape);
    }
}

// T_TEXT_STT is chosen because it emits no changeCursor() by itself, as the rows of
// setCurrentTool() show. The single arrow cursor seen here can therefore only come from resetting
// the override cursor.
void TestToolSelection::overrideCursorIsRestoredOnce()
{
    ToolSelection *selection = ToolSelection::instance();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    AllSignals signalsSeen(selection);
    QTest::ignoreMessage(QtDebugMsg, "Resetting cursors");
    QTest::ignoreMessage(QtDebugMsg, "Selecting tool: T_TEXT_STT");
    selection->setCurrentTool(ToolSelection::T_TEXT_STT);

    QVERIFY(!QGuiApplication::overrideCursor());
    const QStringList fired = signalsSeen.fired();
    QCOMPARE(fired.count(QStringLiteral("changeCursor(QCursor)")), 1);
    QCOMPARE(signalsSeen.arguments("changeCursor(QCursor)").first().value<QCursor>().shape(),
             Qt::ArrowCursor);
    QCOMPARE(fired.count(QStringLiteral("showSTTWidget()")), 1);
    QCOMPARE(fired.count(QStringLiteral("currentToolChanged()")), 1);
    // With the three counts above, a total of 3 proves that no other signal fired.
    QCOMPARE(fired.size(), 3);
    QCOMPARE(selection->currentTool(), ToolSelection::T_TEXT_STT);
}

void TestToolSelection::takeCurrentToolIsSilent()
{
    ToolSelection *selection = ToolSelection::instance();
    QTest::ignoreMessage(QtDebugMsg, "Selecting tool: T_SHAPE_CIRCLE");
    selection->setCurrentTool(ToolSelection::T_SHAPE_CIRCLE);

    // Created after the selection above, whose own signals would otherwise be counted.
    AllSignals signalsSeen(selection);
    // Taking returns the current tool and leaves T_NONE behind, without the currentToolChanged()
    // that setCurrentTool() emits. Code that listens to the signals does not learn of this change.
    QCOMPARE(selection->takeCurrentTool(), ToolSelection::T_SHAPE_CIRCLE);
    QCOMPARE(selection->currentTool(), ToolSelection::T_NONE);
    QVERIFY(signalsSeen.fired().isEmpty());
}

void TestToolSelection::currentParams()
{
    // A fresh local object, so the defaults are checked independently of whatever the shared
    // selection holds.
    const ToolSelection::ToolParams defaults;
    QCOMPARE(defaults.width, 0);
    QCOMPARE(defaults.strokeColor, QColor(Qt::black));
    QVERIFY(!defaults.fillColor.isValid());
    QVERIFY(defaults.texture.isNull());
    QCOMPARE(defaults.penStyle, 0);
    QVERIFY(defaults.dashPattern.isEmpty());
    QVERIFY(defaults.cacheAllowed);

    ToolSelection *selection = ToolSelection::instance();
    QSignalSpy changed(selection, &ToolSelection::currentParamsChanged);

    ToolSelection::ToolParams params;
    params.width = 12;
    params.strokeColor = QColor(10, 20, 30);
    params.fillColor = QColor(Qt::green);
    params.penStyle = Qt::CustomDashLine;
    params.dashPattern = {1.5, 2.5};
    params.cacheAllowed = false;
    // The second argument decides whether currentParamsChanged() is emitted. With false the values
    // are stored all the same, as the reads below confirm.
    selection->setCurrentParams(params, false);
    QCOMPARE(changed.count(), 0);

    ToolSelection::ToolParams read = selection->currentParams();
    QCOMPARE(read.width, 12);
    QCOMPARE(read.strokeColor, QColor(10, 20, 30));
    QCOMPARE(read.fillColor, QColor(Qt::green));
    QCOMPARE(read.penStyle, int(Qt::CustomDashLine));
    QCOMPARE(read.dashPattern, QVector<qreal>({1.5, 2.5}));
    QVERIFY(!read.cacheAllowed);

    // The caller's copy is independent of the stored one.
    params.width = 99;
    QCOMPARE(selection->currentParams().width, 12);
    // The same call with true stores and emits once, bringing the count from 0 to 1.
    selection->setCurrentParams(params, true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(selection->currentParams().width, 99);
}

void TestToolSelection::fixedParameterSets()
{
    const QImage dot = ToolSelection::dotImage();
    QCOMPARE(dot.size(), QSize(8, 8));
    QCOMPARE(dot.format(), QImage::Format_ARGB32);
    // Three areas of the dot are sampled: an orange centre, a fully transparent corner and, below,
    // a yellow rim.
    QCOMPARE(dot.pixelColor(3, 3), QColor(255, 165, 0));
    QCOMPARE(dot.pixelColor(7, 7).alpha(), 0);
    // One pure yellow pixel anywhere in row 0 or row 6 is enough, so the test does not depend on
    // exactly which rim pixels get painted.
    bool yellowRim = false;
    for (int x = 0; x < 8; ++x)
        yellowRim = yellowRim || dot.pixelColor(x, 0) == QColor(Qt::yellow)
                    || dot.pixelColor(x, 6) == QColor(Qt::yellow);
    QVERIFY(yellowRim);

    for (const ToolSelection::ToolParams &lasso :
         {ToolSelection::selectionParams(), ToolSelection::selectDeleteParams()}) {
        QCOMPARE(lasso.width, 100);
        QCOMPARE(lasso.strokeColor, QColor(Qt::black));
        // A pixmap may hold its pixels in another format than the image it was made from, and
        // QImage comparison takes the format into account, so the texture is brought back to
        // ARGB32 first.
        QCOMPARE(lasso.texture.toImage().convertToFormat(QImage::Format_ARGB32), dot);
    }
    const ToolSelection::ToolParams force = ToolSelection::physicalForceParams();
    QCOMPARE(force.width, 4);
    QCOMPARE(force.strokeColor, QColor(Qt::black));
    QVERIFY(force.texture.isNull());
}

void TestToolSelection::backgroundTableSizeAndInkform()
{
    ToolSelection *selection = ToolSelection::instance();
    // These are the initial values of the shared object, so this only holds while no function that
    // runs earlier changes the background, the table size or the text edit flag. Changed values
    // for the first two remain when this function ends.
    QCOMPARE(selection->pageBackground().fillMode, PageBackground::TILED);
    QCOMPARE(selection->tableSize(), qMakePair(1, 1));
    QVERIFY(!selection->isInkformTextEditActive());

    AllSignals signalsSeen(selection);
    PageBackground background;
    background.color = QColor(Qt::cyan);
    background.gradient = QLinearGradient(0, 0, 10, 10);
    background.pixmapPath = QStringLiteral("/somewhere/bg.png");
    background.fillMode = PageBackground::CENTER;
    selection->setPageBackground(background);
    QCOMPARE(signalsSeen.fired(), QStringList{QStringLiteral("sceneBgChanged()")});
    const PageBackground stored = selection->pageBackground();
    QCOMPARE(stored.color, QColor(Qt::cyan));
    QCOMPARE(stored.gradient.type(), QGradient::LinearGradient);
    QCOMPARE(stored.pixmapPath, QStringLiteral("/somewhere/bg.png"));
    QCOMPARE(stored.fillMode, PageBackground::CENTER);

    selection->setTableSize(3, 5);
    QCOMPARE(selection->tableSize(), qMakePair(3, 5));
    // Still the one sceneBgChanged() from above: setting the table size emits nothing.
    QCOMPARE(signalsSeen.fired().size(), 1);

    QSignalSpy inkform(selection, &ToolSelection::inkformTextEditChanged);
    selection->setInkformTextEditActive(true);
    QVERIFY(selection->isInkformTextEditActive());
    QCOMPARE(inkform.count(), 1);
    // The signal carries the new state, true here and false after the second call, which is why
    // that one is read with last().
    QCOMPARE(inkform.first().first().toBool(), true);
    selection->setInkformTextEditActive(false);
    QCOMPARE(inkform.last().first().toBool(), false);
}

void TestToolSelection::showMathTool_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("signal"); // empty: nothing is emitted
    QTest::newRow("set square 45") << 0 << QStringLiteral("showTriangleSquare(QPoint)");
    QTest::newRow("set square 30") << 1 << QStringLiteral("showSetSquare()");
    QTest::newRow("ruler") << 2 << QStringLiteral("showRuler(QPoint)");
    QTest::newRow("protractor") << 3 << QStringLiteral("showProtractor(QPoint)");
    QTest::newRow("geo protractor") << 4 << QStringLiteral("showGeoProtractor(QPoint)");
    QTest::newRow("toggleable") << 5 << QStringLiteral("showProtractorToggleable(QPoint)");
    QTest::newRow("compasses") << 6 << QStringLiteral("showCompass(QPoint)");
    QTest::newRow("function graph") << 7 << QStringLiteral("showFunctionPlot()");
    QTest::newRow("coordinates") << 8 << QStringLiteral("coordinateSystem()");
    QTest::newRow("formula") << 9 << QStringLiteral("formulaRecognition()");
    QTest::newRow("calculator") << 10 << QStringLiteral("showCalculator()");
    // The values on both sides of the valid range 0 to 10 must be ignored silently.
    QTest::newRow("none") << -1 << QString();
    QTest::newRow("past the end") << 11 << QString();
}

void TestToolSelection::showMathTool()
{
    QFETCH(int, tool);
    QFETCH(QString, signal);
    AllSignals signalsSeen(ToolSelection::instance());
    ToolSelection::instance()->showMathTool(tool);
    // Comparing the whole list proves that the expected signal fired exactly once and that nothing
    // else did.
    QCOMPARE(signalsSeen.fired(), signal.isEmpty() ? QStringList() : QStringList{signal});
    if (signal.endsWith(QStringLiteral("(QPoint)"))) {
        // showMathTool() receives no position, so the signal must carry the origin.
        QCOMPARE(signalsSeen.arguments(signal.toLatin1()).first().toPoint(), QPoint(0, 0));
        // Receivers may also connect to the form without the position.
        const QString shortForm
                = signal.left(signal.indexOf(QLatin1Char('('))) + QStringLiteral("()");
        QVERIFY(ToolSelection::staticMetaObject.indexOfSignal(shortForm.toLatin1().constData())
                >= 0);
    }
}

void TestToolSelection::showMiniTool_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("signal");
    // The position in the array is the tool value, so the order matters: index 12 is showChart()
    // and index 16 the last entry. A new tool needs its entry at the matching place and a higher
    // loop limit below.
    const char *const expected[]
            = {"showMagnifier()",    "showScreenWrap()",   "showSpotlight()",  "showScreenCamera()",
               "showClock()",        "showCalendar()",     "showTimer()",      "showPhysicalShow()",
               "showPageReplay()",   "showBoardInBoard()", "showScreenshot()", "showBlackScreen()",
               "showChart()",        "showTable()",        "showShade()",      "showInkform()",
               "showTeachingClock()"};
    const QMetaEnum names = QMetaEnum::fromType<ToolSelection::MiniTools>();
    // Rows are named after the enumerators. valueToKey() returns null for a value without one,
    // which newRow() does not accept, so 0 to 16 must have no gaps.
    for (int value = 0; value <= 16; ++value)
        QTest::newRow(names.valueToKey(value)) << value << QString::fromLatin1(expected[value]);
    QTest::newRow("none") << -1 << QString();
    QTest::newRow("past the end") << 17 << QString();
}

void TestToolSelection::showMiniTool()
{
    QFETCH(int, tool);
    QFETCH(QString, signal);
    AllSignals signalsSeen(ToolSelection::instance());
    ToolSelection::instance()->showMiniTool(tool);
    // An empty name in the row stands for an empty list, so -1 and 17 pass only if no signal
    // fires.
    QCOMPARE(signalsSeen.fired(), signal.isEmpty() ? QStringList() : QStringList{signal});
}

TAVRIN_TEST_MAIN(TestToolSelection)
#include "tst_toolselection.moc"
