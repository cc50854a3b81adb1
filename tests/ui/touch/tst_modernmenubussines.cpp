/*
 * Taps the pens of a quick-pen bar, or changes the tool state behind its back, and compares the
 * two. They are linked through the ToolSelection singleton: a tap writes tool, colour and width
 * there, and a change made there moves the check mark on the bar. Because ToolSelection and
 * Settings outlive a test, init() resets scale, parameters and tool before each test function and
 * data row, and the test builds its own bar after that. Pens are looked up by object name, and
 * checkedPens() turns the check marks into a list of names that one comparison can cover.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "ui/touch/modernmenubussines.h"

#include <QMouseEvent>

namespace {
ToolSelection *tools()
{
    return ToolSelection::instance();
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Names of the pens shown as active.
QStringList checkedPens(const ModernMenuBussines &bar)
{
    QStringList names;
    for (CustomWidget *pen : bar.penButtons()) {
        if (pen->isChecked())
            names.append(pen->objectName());
    }
    return names;
}

// Finds a pen by object name among the bar's direct children. An unknown name gives null, which
// click() would dereference, so the names used here must match the bar's.
CustomWidget *pen(const ModernMenuBussines &bar, const QString &name)
{
    return bar.findChild<CustomWidget *>(name, Qt::FindDirectChildrenOnly);
}

// Delivers one event at once, without the event loop. The global position is worked out from where
// the widget stands at the call, so the same local point gives another global one after the bar
// has moved.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

// The quick-pen bar on its own: its twelve pens and how it follows the tool state.
class TestModernMenuBussines : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void buttonSizesFollowTheScale();
    void tappedPenIsCurrentAndStaysChecked();
    void toolChosenElsewhereChecksTheMatchingPen_data();
    void toolChosenElsewhereChecksTheMatchingPen();
    void widthChangedElsewhereIsKept();
    void moveHandleDragsTheBarAndCloseHidesIt();
};

void TestModernMenuBussines::init()
{
    // buttonSizesFollowTheScale() leaves the scale at 1.5, so it is put back here, before the next
    // bar is built.
    Settings::instance()->uiScale = 1.0;
    tools()->setCurrentParams(ToolSelection::ToolParams(), false);
    tools()->setCurrentTool(ToolSelection::T_NONE);
}

void TestModernMenuBussines::buttonSizesFollowTheScale()
{
    ModernMenuBussines bar;
    QVERIFY(bar.isHidden());
    QCOMPARE(bar.penButtons().size(), 12);
    const QList<CustomWidget *> buttons
            = bar.findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 14);
    for (CustomWidget *button : buttons)
        QCOMPARE(button->size(), QSize(35, 35));
    QCOMPARE(bar.width(), 45);
    // Handle, twelve pens and close button, 5 pixels apart inside a 5-pixel margin.
    QCOMPARE(bar.height(), 14 * 35 + 13 * 5 + 10);

    Settings::instance()->uiScale = 1.5;
    bar.updateScale();
    // 35 * 1.5 is 52.5, cut to 52. The list was taken at scale 1.0, so the same widgets must be
    // resized in place.
    for (CustomWidget *button : buttons)
        QCOMPARE(button->size(), QSize(52, 52));
    // 52 plus the two 5-pixel margins, which do not grow with the scale.
    QCOMPARE(bar.width(), 62);
}

void TestModernMenuBussines::tappedPenIsCurrentAndStaysChecked()
{
    ModernMenuBussines bar;
    click(pen(bar, QStringLiteral("BlackLine")));
    click(pen(bar, QStringLiteral("YellowHighlighter")));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_PEN_HIGHTLIGHTER);
    const ToolSelection::ToolParams params = tools()->currentParams();
    QCOMPARE(params.strokeColor, QColor(255, 204, 0, 150));
    QCOMPARE(params.width,
             Settings::instance()->penTools.value(ToolSelection::T_PEN_HIGHTLIGHTER).pen.width());
    QCOMPARE(checkedPens(bar), QStringList{QStringLiteral("YellowHighlighter")});
    // Lets queued events run, as a late update must not take the check mark away again.
    QCoreApplication::processEvents();
    QCOMPARE(checkedPens(bar), QStringList{QStringLiteral("YellowHighlighter")});

    click(pen(bar, QStringLiteral("RedDashLine")));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_LINE_DOT);
    QCOMPARE(tools()->currentParams().penStyle, int(Qt::DotLine));
    // A dotted line has its own tool but takes its width from the T_PEN_PEN entry.
    QCOMPARE(tools()->currentParams().width,
             Settings::instance()->penTools.value(ToolSelection::T_PEN_PEN).pen.width());
    QCOMPARE(checkedPens(bar), QStringList{QStringLiteral("RedDashLine")});
}

void TestModernMenuBussines::toolChosenElsewhereChecksTheMatchingPen_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QColor>("stroke");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("blue line") << int(ToolSelection::T_LINE_LINE) << QColor(0, 51, 153)
                               << QStringList{QStringLiteral("BlueLine")};
    // One step of blue, 154 for 153, is enough to match no pen.
    QTest::newRow("nearly blue line")
            << int(ToolSelection::T_LINE_LINE) << QColor(0, 51, 154) << QStringList();
    QTest::newRow("red highlighter")
            << int(ToolSelection::T_PEN_HIGHTLIGHTER) << QColor(255, 10, 10, 150)
            << QStringList{QStringLiteral("RedHighlighter")};
    QTest::newRow("opaque red highlighter")
            << int(ToolSelection::T_PEN_HIGHTLIGHTER) << QColor(255, 10, 10) << QStringList();
    QTest::newRow("tool without a quick pen")
            << int(ToolSelection::T_PEN_PEN) << QColor(Qt::black) << QStringList();
}

void TestModernMenuBussines::toolChosenElsewhereChecksTheMatchingPen()
{
    QFETCH(int, tool);
    QFETCH(QColor, stroke);
    QFETCH(QStringList, checked);
    ModernMenuBussines bar;
    // A pen tapped before is no longer current once the state changes elsewhere.
    click(pen(bar, QStringLiteral("GreenLine")));
    ToolSelection::ToolParams params;
    // Tool and stroke colour alone decide the match: width is 4 in each row and the pen style
    // keeps its default.
    params.strokeColor = stroke;
    params.width = 4;
    tools()->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    tools()->setCurrentParams(params, true);
    QCOMPARE(checkedPens(bar), checked);
}

void TestModernMenuBussines::widthChangedElsewhereIsKept()
{
    ModernMenuBussines bar;
    click(pen(bar, QStringLiteral("RedLine")));
    ToolSelection::ToolParams params = tools()->currentParams();
    params.width = 9;
    tools()->setCurrentParams(params, true);
    QCOMPARE(checkedPens(bar), QStringList{QStringLiteral("RedLine")});
    // RedLine stayed checked at width 9, and BlackLine takes that width over while changing the
    // colour.
    click(pen(bar, QStringLiteral("BlackLine")));
    QCOMPARE(tools()->currentParams().width, 9);
    QCOMPARE(tools()->currentParams().strokeColor, QColor(Qt::black));
    // Pens of other tools keep their own width.
    click(pen(bar, QStringLiteral("BlackArrow")));
    QCOMPARE(tools()->currentParams().width,
             Settings::instance()->penTools.value(ToolSelection::T_PEN_PEN).pen.width());
}

void TestModernMenuBussines::moveHandleDragsTheBarAndCloseHidesIt()
{
    ModernMenuBussines bar;
    bar.move(100, 100);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar, kConditionDeadlineMs));
    CustomWidget *handle = bar.moveHandle();
    const QPoint handleAt = handle->pos();
    const QPoint start = handle->rect().center();
    sendMouse(handle, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseMove, start + QPoint(30, 20), Qt::LeftButton);
    sendMouse(handle, QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::NoButton);
    // 100 + 30 and 100 + 20. The release repeats the local offset, which lies further out on the
    // screen if the bar has already moved, and it must not move the bar a second time.
    QCOMPARE(bar.pos(), QPoint(130, 120));
    QCOMPARE(handle->pos(), handleAt);

    click(bar.closeButton());
    QTRY_VERIFY(!bar.isVisible());
}

TAVRIN_TEST_MAIN(TestModernMenuBussines)
#include "tst_modernmenubussines.moc"
