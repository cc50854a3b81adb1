// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "records/toolselection.h"
#include "tooldialogrig.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "ui/touch/moderndialogeraser.h"
#include "ui/touch/moderndialogmagnifier.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/palettes/moderndialogcolor.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QSignalSpy>
#include <QUndoCommand>

#include <memory>

namespace {
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

// The bar's rectangle in the window for each edge, as the touch bar takes it at scale 1.
QRect barRect(ModernMenuPos position)
{
    switch (position) {
    case MP_TOP:
        return QRect(0, 0, kWindowWidth, 77);
    case MP_LEFT:
        return QRect(0, 0, 50, kWindowHeight);
    case MP_RIGHT:
        return QRect(kWindowWidth - 50, 0, 50, kWindowHeight);
    case MP_BOTTOM:
        break;
    }
    return QRect(0, kWindowHeight - 77, kWindowWidth, 77);
}

// A window with a bar along one edge and the tools panel inside the bar, 2 px in from its
// edges, as long as panelLength.
struct Rig
{
    explicit Rig(ModernMenuPos position = MP_BOTTOM, int kind = 0, int panelLength = 900)
    {
        window.resize(kWindowWidth, kWindowHeight);
        bar = new CustomWidget(&window);
        bar->setGeometry(barRect(position));
        panel = new ModernMenuTools(position, kind, bar);
        panel->setMenuPosition(position);
        if (isHorizontalMenuPos(position)) {
            panel->arrangeHorizontally();
            panel->setGeometry(2, 2, panelLength, bar->height() - 4);
        } else {
            panel->arrangeVertically();
            panel->setGeometry(2, 2, bar->width() - 4, panelLength);
        }
        window.show();
        if (!QTest::qWaitForWindowActive(&window, kConditionDeadlineMs))
            qWarning("The test window did not become active");
    }

    ModernMenuButton *button(const QString &caption) const
    {
        for (ModernMenuButton *b : panel->findChildren<ModernMenuButton *>()) {
            if (b->captionText() == caption)
                return b;
        }
        return nullptr;
    }

    ModernMenuButton *pens() const { return panel->findChild<ModernMenuButton *>("_buttonPen"); }

    template<typename T>
    T *dialog() const
    {
        return window.findChild<T *>();
    }

    QStringList checkedButtons() const
    {
        QStringList checked;
        for (ModernMenuButton *b : panel->findChildren<ModernMenuButton *>()) {
            if (b->isChecked())
                checked << b->captionText();
        }
        return checked;
    }

    QWidget window;
    CustomWidget *bar = nullptr;
    ModernMenuTools *panel = nullptr;
};

using ToolDialogRig::click;
using ToolDialogRig::settle;

ToolSelection *tools()
{
    return ToolSelection::instance();
}

// Notes whether the window was on the screen when the first child was added to it.
class FirstChildWatch : public QObject
{
public:
    explicit FirstChildWatch(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    bool seen = false;
    bool exposedAtFirst = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::ChildAdded && !seen) {
            seen = true;
            exposedAtFirst = m_window->windowHandle() && m_window->windowHandle()->isExposed();
        }
        return false;
    }

private:
    QWidget *m_window;
};

void pushEdit(BDocument *document)
{
    QVERIFY(document->pushUndoCommand(new QUndoCommand(QStringLiteral("edit"))));
}
} // namespace

class TestModernMenuTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolDialogsComeAfterTheWindowIsOnScreen_data();
    void toolDialogsComeAfterTheWindowIsOnScreen();
    void stripHoldsTheButtonsOfItsKind_data();
    void stripHoldsTheButtonsOfItsKind();
    void pensOpenABandAlongTheBar_data();
    void pensOpenABandAlongTheBar();
    void zoomKeepsThePenBandOpen();
    void clickDuringTheOpeningFadeIsTaken();
    void plainToolsAndReset();
    void undoRedoFollowTheBoundDocument();
    void undoRedoClickActOnTheBoundDocument();
    void blockedPanelKeepsScrolling_data();
    void blockedPanelKeepsScrolling();
    void colourBoxStaysInsideTheWindow_data();
    void colourBoxStaysInsideTheWindow();
    void fillStartsWithTheStoredColourOrBlack_data();
    void fillStartsWithTheStoredColourOrBlack();
    void negativeResizeChangesNothing();
    void showingChoosesTheButtonOfTheTool_data();
    void showingChoosesTheButtonOfTheTool();
};

void TestModernMenuTools::toolDialogsComeAfterTheWindowIsOnScreen_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("window shown") << true;
    QTest::newRow("window never shown") << false;
}

// The six tool dialogs are made without a click; a window being shown reaches the screen
// before the first of them is made. Made meanwhile, they leave the tool in use, its settings
// and whatever follows a tool change alone: a person may already be at work.
void TestModernMenuTools::toolDialogsComeAfterTheWindowIsOnScreen()
{
    QFETCH(bool, shown);
    QWidget window;
    window.resize(kWindowWidth, kWindowHeight);
    auto *bar = new CustomWidget(&window);
    bar->setGeometry(barRect(MP_BOTTOM));
    auto *panel = new ModernMenuTools(MP_BOTTOM, 0, bar);
    panel->setToolDialogsAfterFirstShow(true);
    FirstChildWatch watch(&window);
    if (shown)
        window.show();
    // Chosen once the bar has shown, which chooses the tool of its checked button.
    ToolSelection::ToolParams inUse;
    inUse.width = 17;
    inUse.strokeColor = QColor(12, 34, 56);
    tools()->setCurrentTool(ToolSelection::T_TEXT);
    tools()->setCurrentParams(inUse, false);
    QSignalSpy toolChanges(tools(), &ToolSelection::currentToolChanged);
    QSignalSpy paramChanges(tools(), &ToolSelection::currentParamsChanged);
    QTRY_COMPARE_WITH_TIMEOUT(window.findChildren<CustomToolDialog *>().size(), 6, 20000);
    QVERIFY(watch.seen);
    if (shown)
        QVERIFY(watch.exposedAtFirst);
    for (CustomToolDialog *dialog : window.findChildren<CustomToolDialog *>())
        QVERIFY(!dialog->isVisible());
    QCOMPARE(tools()->currentTool(), ToolSelection::T_TEXT);
    QCOMPARE(tools()->currentParams().width, 17);
    QCOMPARE(tools()->currentParams().strokeColor, QColor(12, 34, 56));
    QCOMPARE(toolChanges.count(), 0);
    QCOMPARE(paramChanges.count(), 0);
    tools()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestModernMenuTools::initTestCase()
{
    qRegisterMetaType<ToolSelection::Tools>();
}

void TestModernMenuTools::init()
{
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->modernButtonsDescription = true;
    settings->linedToolColors = false;
    settings->autoHideModernToolDialogs = true;
    settings->modernMenuPos = MP_BOTTOM;
    settings->fillColor = QColor(Qt::black);
}

void TestModernMenuTools::cleanup()
{
    init();
}

void TestModernMenuTools::stripHoldsTheButtonsOfItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("captions");
    const QStringList all{"Select", "Scroll", "Reset",   "Zoom",   "Pens", "Draw",
                          "Text",   "Fill",   "Scratch", "Eraser", "Undo", "Redo"};
    QStringList split = all;
    split.removeAll("Scratch");
    QTest::newRow("main window") << 0 << all;
    QTest::newRow("split view") << 1 << split;
}

void TestModernMenuTools::stripHoldsTheButtonsOfItsKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, captions);
    Rig rig(MP_BOTTOM, kind, 1200);

    // The hidden reset button has no place on screen, so the order is read from the strip.
    auto *strip = qobject_cast<QGridLayout *>(rig.pens()->parentWidget()->layout());
    QVERIFY(strip);
    QStringList order;
    for (int column = 0; column < strip->columnCount(); ++column) {
        QLayoutItem *item = strip->itemAtPosition(0, column);
        if (auto *button = qobject_cast<ModernMenuButton *>(item ? item->widget() : nullptr))
            order << button->captionText();
    }
    QCOMPARE(rig.panel->findChildren<ModernMenuButton *>().size(), captions.size());
    QCOMPARE(order, captions);
    QCOMPARE(rig.pens()->captionText(), QStringLiteral("Pens"));

    // Reset waits for the scroll tool, and the strip is one button shorter meanwhile.
    QVERIFY(rig.button("Reset")->isHidden());
    QCOMPARE(rig.checkedButtons(), QStringList{"Select"});
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SELECTION);
    QVERIFY(!rig.panel->firstVisibleToolDialog());
}

void TestModernMenuTools::pensOpenABandAlongTheBar_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QRect>("band");
    QTest::newRow("bottom") << int(MP_BOTTOM) << QRect(0, 723 - 60, kWindowWidth, 60);
    // A top or left band shares its first line with the bar's last.
    QTest::newRow("top") << int(MP_TOP) << QRect(0, 76, kWindowWidth, 60);
    QTest::newRow("left") << int(MP_LEFT) << QRect(49, 0, 83, kWindowHeight);
    QTest::newRow("right") << int(MP_RIGHT) << QRect(kWindowWidth - 50 - 83, 0, 83, kWindowHeight);
}

void TestModernMenuTools::pensOpenABandAlongTheBar()
{
    QFETCH(int, position);
    QFETCH(QRect, band);
    Rig rig(static_cast<ModernMenuPos>(position), 0, 600);
    auto *pen = rig.dialog<ModernDialogPen>();
    QVERIFY(pen);

    click(rig.pens());
    QVERIFY(pen->isVisible());
    if (!isHorizontalMenuPos(ModernMenuPos(position))) {
        // "Chinese Brush" widens its button at the reading size, and the band's line with it.
        QVERIFY(pen->widestItem() > 73);
        const int thickness = pen->widestItem() + 10;
        if (position == MP_RIGHT)
            band.setLeft(band.right() + 1 - thickness);
        else
            band.setWidth(thickness);
    }
    QCOMPARE(pen->geometry(), band);
    QCOMPARE(rig.panel->firstVisibleToolDialog(), pen);
    QCOMPARE(rig.checkedButtons(), QStringList{"Pens"});
    QCOMPARE(ToolSelection::toolGroup(tools()->currentTool()), ToolSelection::T_PEN);
    settle(pen);

    // A second tap closes the band; the pen stays the tool.
    click(rig.pens());
    QTRY_VERIFY(pen->isHidden());
    QCOMPARE(rig.checkedButtons(), QStringList{"Pens"});
    QCOMPARE(ToolSelection::toolGroup(tools()->currentTool()), ToolSelection::T_PEN);
    QVERIFY(!rig.panel->firstVisibleToolDialog());
}

void TestModernMenuTools::zoomKeepsThePenBandOpen()
{
    // The magnifier takes the focus; with auto-hide on the pen band would leave with it.
    Settings::instance()->autoHideModernToolDialogs = false;
    Rig rig;
    auto *pen = rig.dialog<ModernDialogPen>();
    auto *magnifier = rig.dialog<ModernDialogMagnifier>();
    ModernMenuButton *zoom = rig.button("Zoom");
    click(rig.pens());
    settle(pen);

    click(zoom);
    QVERIFY(magnifier->isVisible());
    QVERIFY(zoom->isChecked());
    settle(magnifier);
    QVERIFY(pen->isVisible());
    QVERIFY(rig.pens()->isChecked());
    QCOMPARE(rig.panel->firstVisibleToolDialog(), pen);

    // The zoom button follows the magnifier, whatever closes it.
    magnifier->hideWidget();
    QTRY_VERIFY(magnifier->isHidden());
    QVERIFY(!zoom->isChecked());
    QVERIFY(pen->isVisible());
    QCOMPARE(rig.checkedButtons(), QStringList{"Pens"});
}

void TestModernMenuTools::clickDuringTheOpeningFadeIsTaken()
{
    Rig rig;
    auto *pen = rig.dialog<ModernDialogPen>();
    auto *eraser = rig.dialog<ModernDialogEraser>();
    click(rig.pens());
    QVERIFY(pen->isAnimationRunning());

    // Another tool tapped while the band fades in is chosen with that tap; the band goes.
    click(rig.button("Eraser"));
    QCOMPARE(rig.checkedButtons(), QStringList{"Eraser"});
    QCOMPARE(ToolSelection::toolGroup(tools()->currentTool()), ToolSelection::T_ERASER);
    QVERIFY(eraser->isVisible());
    QTRY_VERIFY(pen->isHidden());

    // The band's own button, tapped while it fades in, closes it again.
    click(rig.pens());
    QVERIFY(pen->isAnimationRunning());
    QCOMPARE(rig.checkedButtons(), QStringList{"Pens"});
    click(rig.pens());
    QTRY_VERIFY(pen->isHidden());
    QTRY_VERIFY(!pen->isAnimationRunning());
    QVERIFY(pen->isHidden());
    click(rig.pens());
    QVERIFY(pen->isVisible());
    QCOMPARE(rig.checkedButtons(), QStringList{"Pens"});

    // Once open, another tool closes the band.
    settle(pen);
    click(rig.button("Eraser"));
    QTRY_VERIFY(pen->isHidden());
    QVERIFY(eraser->isVisible());
    QCOMPARE(rig.checkedButtons(), QStringList{"Eraser"});
    QCOMPARE(ToolSelection::toolGroup(tools()->currentTool()), ToolSelection::T_ERASER);
}

void TestModernMenuTools::plainToolsAndReset()
{
    Rig rig;
    QSignalSpy reset(rig.panel, &ModernMenuTools::resetPageTransform);
    ModernMenuButton *resetButton = rig.button("Reset");
    const int shortStrip = rig.pens()->parentWidget()->width();

    click(rig.button("Scroll"));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_CRUISE);
    QVERIFY(resetButton->isVisible());
    const int b = rig.pens()->width();
    QCOMPARE(rig.pens()->parentWidget()->width(), shortStrip + b + 5);

    click(resetButton);
    QCOMPARE(reset.count(), 1);
    QVERIFY(resetButton->isVisible());
    QCOMPARE(tools()->currentTool(), ToolSelection::T_CRUISE);
    QCOMPARE(rig.checkedButtons(), QStringList{"Scroll"});

    click(rig.button("Select"));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SELECTION);
    QVERIFY(resetButton->isHidden());
    QCOMPARE(rig.pens()->parentWidget()->width(), shortStrip);
    QCOMPARE(rig.checkedButtons(), QStringList{"Select"});
}

void TestModernMenuTools::undoRedoFollowTheBoundDocument()
{
    Rig rig;
    BDocument first(0);
    BDocument second(0);
    ModernMenuButton *undo = rig.button("Undo");
    ModernMenuButton *redo = rig.button("Redo");

    pushEdit(&first);
    rig.panel->setDocument(&first);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    first.undo();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());

    // Another document takes over; the first one's stack no longer reaches the buttons.
    rig.panel->setDocument(&second);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    first.redo();
    QVERIFY(!undo->isEnabled());
    pushEdit(&second);
    QVERIFY(undo->isEnabled());

    rig.panel->setDocument(&first);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    second.undo();
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    first.undo();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());

    rig.panel->setDocument(nullptr);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

void TestModernMenuTools::undoRedoClickActOnTheBoundDocument()
{
    Rig rig;
    // Without a document the buttons do nothing and break nothing.
    click(rig.button("Undo"));
    click(rig.button("Redo"));

    auto document = std::make_unique<BDocument>(0);
    pushEdit(document.get());
    pushEdit(document.get());
    rig.panel->setDocument(document.get());
    click(rig.button("Undo"));
    QCOMPARE(document->undoStack()->index(), 1);
    click(rig.button("Undo"));
    QCOMPARE(document->undoStack()->index(), 0);
    click(rig.button("Redo"));
    QCOMPARE(document->undoStack()->index(), 1);
    QCOMPARE(rig.checkedButtons(), QStringList{"Select"});

    // A document that goes away leaves nothing behind to call.
    document.reset();
    click(rig.button("Select"));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SELECTION);
}

void TestModernMenuTools::blockedPanelKeepsScrolling_data()
{
    QTest::addColumn<bool>("keepZoom");
    QTest::newRow("painting blocked") << true;
    QTest::newRow("all off") << false;
}

void TestModernMenuTools::blockedPanelKeepsScrolling()
{
    QFETCH(bool, keepZoom);
    Rig rig;
    BDocument document(0);
    pushEdit(&document);
    rig.panel->setDocument(&document);
    auto *magnifier = rig.dialog<ModernDialogMagnifier>();
    QSignalSpy reset(rig.panel, &ModernMenuTools::resetPageTransform);

    rig.panel->disconnectButtons(keepZoom);
    QCOMPARE(tools()->currentTool(), ToolSelection::T_CRUISE);
    QCOMPARE(rig.checkedButtons(), QStringList{"Scroll"});
    ModernMenuButton *resetButton = rig.button("Reset");
    QVERIFY(resetButton->isVisible());

    for (const char *caption : {"Select", "Pens", "Eraser", "Draw", "Text", "Fill", "Scratch"})
        click(rig.button(caption));
    click(rig.button("Undo"));
    QCOMPARE(document.undoStack()->index(), 1);
    QVERIFY(!rig.panel->firstVisibleToolDialog());
    QCOMPARE(tools()->currentTool(), ToolSelection::T_CRUISE);
    QCOMPARE(rig.checkedButtons(), QStringList{"Scroll"});

    // Reset answers in both cases.
    click(resetButton);
    QCOMPARE(reset.count(), 1);

    click(rig.button("Zoom"));
    QCOMPARE(magnifier->isVisible(), keepZoom);
    if (keepZoom) {
        // Zoom hid the reset button; scroll brings it back.
        QVERIFY(resetButton->isHidden());
        click(rig.button("Scroll"));
        QVERIFY(resetButton->isVisible());
        settle(magnifier);
        magnifier->hideWidget();
        QTRY_VERIFY(magnifier->isHidden());
    }

    // Connected again, each button answers once.
    rig.panel->connectButtons();
    rig.panel->connectButtons();
    click(rig.button("Undo"));
    QCOMPARE(document.undoStack()->index(), 0);
    click(rig.button("Select"));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SELECTION);
    QCOMPARE(rig.checkedButtons(), QStringList{"Select"});
}

void TestModernMenuTools::colourBoxStaysInsideTheWindow_data()
{
    QTest::addColumn<bool>("farRight");
    QTest::newRow("right edge") << true;
    QTest::newRow("left edge") << false;
}

void TestModernMenuTools::colourBoxStaysInsideTheWindow()
{
    QFETCH(bool, farRight);
    Rig rig;
    ModernMenuButton *fill = rig.button("Fill");
    // Moves the panel so that the fill button ends 2 px from the window's right edge, or
    // starts 2 px from its left edge.
    const int fillInPanel = fill->mapTo(rig.panel, QPoint(0, 0)).x();
    const int panelX = farRight ? kWindowWidth - 2 - fill->width() - fillInPanel : 2 - fillInPanel;
    rig.panel->move(panelX, rig.panel->y());

    click(fill);
    // The tool dialogs have colour boxes of their own; the panel's is the one that opened.
    ModernDialogColorBox *box = nullptr;
    for (auto *candidate : rig.window.findChildren<ModernDialogColorBox *>()) {
        if (candidate->isVisible())
            box = candidate;
    }
    QVERIFY(box);
    QCOMPARE(tools()->currentTool(), ToolSelection::T_FILL);
    QCOMPARE(tools()->currentParams().fillColor, QColor(Qt::black));
    const QRect button(fill->mapTo(&rig.window, QPoint(0, 0)), fill->size());
    QCOMPARE(box->x(), farRight ? kWindowWidth - box->width() : 0);
    QCOMPARE(box->y(), button.y() - box->height() - 10);
    QVERIFY(box->width() > 0);
    QVERIFY(rig.window.rect().contains(box->geometry()));

    // The chosen colour becomes the fill tool's.
    emit box->colorChanged(QColor(Qt::red));
    QCOMPARE(tools()->currentParams().fillColor, QColor(Qt::red));
    QCOMPARE(tools()->currentParams().width, 0);
}

void TestModernMenuTools::fillStartsWithTheStoredColourOrBlack_data()
{
    QTest::addColumn<QColor>("stored");
    QTest::addColumn<QColor>("expected");
    // A settings file without the key stores "no fill"; the fill tool then paints black.
    QTest::newRow("no fill stored") << QColor() << QColor(Qt::black);
    QTest::newRow("red stored") << QColor(Qt::red) << QColor(Qt::red);
}

void TestModernMenuTools::fillStartsWithTheStoredColourOrBlack()
{
    QFETCH(QColor, stored);
    QFETCH(QColor, expected);
    Settings::instance()->fillColor = stored;
    Rig rig;
    click(rig.button("Fill"));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_FILL);
    QCOMPARE(tools()->currentParams().fillColor, expected);
    ModernDialogColorBox *box = nullptr;
    for (auto *candidate : rig.window.findChildren<ModernDialogColorBox *>()) {
        if (candidate->isVisible())
            box = candidate;
    }
    QVERIFY(box);
    QCOMPARE(box->grid()->currentColor(), expected);
}

void TestModernMenuTools::negativeResizeChangesNothing()
{
    Rig rig;
    auto *area = rig.panel->findChild<QScrollArea *>();
    QVERIFY(area);
    const QRect before = area->geometry();
    const QSize buttonSize = rig.pens()->size();
    QVERIFY(!before.isEmpty());

    QResizeEvent event(QSize(-1, -1), rig.panel->size());
    QCoreApplication::sendEvent(rig.panel, &event);
    QCOMPARE(area->geometry(), before);
    QCOMPARE(area->minimumSize(), before.size());
    QCOMPARE(rig.pens()->size(), buttonSize);
}

void TestModernMenuTools::showingChoosesTheButtonOfTheTool_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("after");
    // A button with a dialog opens it again, and the dialog hands over its own variant.
    QTest::newRow("highlighter") << 0 << int(ToolSelection::T_PEN_HIGHTLIGHTER)
                                 << QStringList{"Pens"} << int(ToolSelection::T_PEN_PEN);
    QTest::newRow("arrow") << 0 << int(ToolSelection::T_LINE_ARROW) << QStringList{"Draw"}
                           << int(ToolSelection::T_SHAPE_RECTANGLE);
    QTest::newRow("scroll") << 0 << int(ToolSelection::T_CRUISE) << QStringList{"Scroll"}
                            << int(ToolSelection::T_CRUISE);
    QTest::newRow("scratch-card eraser")
            << 0 << int(ToolSelection::T_ERASER_SCRATCHCARD) << QStringList{"Scratch"}
            << int(ToolSelection::T_SCRATCHCARD);
    // No button of a split-view bar matches: the tool stays the board's.
    QTest::newRow("scratch-card eraser, split view")
            << 1 << int(ToolSelection::T_ERASER_SCRATCHCARD) << QStringList()
            << int(ToolSelection::T_ERASER_SCRATCHCARD);
    // Handwriting is offered by the text dialog, which hands over its own variant.
    QTest::newRow("word text") << 0 << int(ToolSelection::T_TEXT_WORD) << QStringList{"Text"}
                               << int(ToolSelection::T_TEXT);
    // A tool the bar does not offer lights no button and stays the board's.
    QTest::newRow("inkform chart") << 0 << int(ToolSelection::T_INKFORM_PIE_CHART) << QStringList()
                                   << int(ToolSelection::T_INKFORM_PIE_CHART);
}

void TestModernMenuTools::showingChoosesTheButtonOfTheTool()
{
    QFETCH(int, kind);
    QFETCH(int, tool);
    QFETCH(QStringList, checked);
    QFETCH(int, after);
    Rig rig(MP_BOTTOM, kind);

    rig.bar->hide();
    QVERIFY(rig.checkedButtons().isEmpty());
    tools()->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    rig.bar->show();
    QCOMPARE(rig.checkedButtons(), checked);
    QCOMPARE(int(tools()->currentTool()), after);
}

TAVRIN_TEST_MAIN(TestModernMenuTools)
#include "tst_modernmenutools.moc"
