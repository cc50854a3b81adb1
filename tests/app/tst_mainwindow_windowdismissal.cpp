// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "instruments/functionplot.h"
#include "model/bpath.h"
#include "objects/smartanimationsettingsform.h"
#include "objects/tableconfig.h"
#include "records/toolselection.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/base/boardarea.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/custommessagebox.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QSet>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <memory>

// The program's windows that open over the board, each reached through its control: Escape
// pressed where the keyboard is closes each one, without a window manager to hand it the
// keys, and so does a press on the board beside it (the full-screen plotter has no beside).
// A window holding a typed entry not yet applied asks first.
class TestMainWindowWindowDismissal : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void escapeAndAPressBesideClose_data();
    void escapeAndAPressBesideClose();
    void typedLinkIsAskedAbout();

private:
    QWidget *openWindow(const QString &which);
    QWidget *openTile(const char *page, const QString &caption);
    // The rectangle selected and an entry of its selection menu's More list chosen.
    void chooseMoreEntry(const QString &caption);
    void pressEscape();
    // Presses the button of the next question that shows, and notes that it was asked.
    void answerNextQuestion(const QString &button, bool *asked);

    std::unique_ptr<MainWindow> m_window;
};

namespace {
template<typename T>
T *shownWidget()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}
} // namespace

void TestMainWindowWindowDismissal::cleanup()
{
    m_window.reset();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->close();
    }
}

QWidget *TestMainWindowWindowDismissal::openTile(const char *page, const QString &caption)
{
    SessionToolsDialog *tools = SessionToolsRig::pullOutPanel(m_window.get());
    if (!tools)
        return nullptr;
    MainWindowRig::clickThroughWindow(tools->findChild<CustomWidget *>(QLatin1String(page)));
    SessionItemTile *tile = SessionToolsRig::tile(tools->currentPage(), caption);
    if (!tile)
        return nullptr;
    MainWindowRig::clickThroughWindow(tile);
    return tile;
}

void TestMainWindowWindowDismissal::chooseMoreEntry(const QString &caption)
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(300, 200, 240, 160));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController *controller = ViewController::getInstance();
    controller->addToCurrentPage(rectangle, false);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
    QTRY_COMPARE(controller->selection()->selectedObjects().size(), 1);
    SelectionMenu *menu = controller->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == caption && entry->isVisible()) {
            MainWindowRig::click(entry);
            return;
        }
    }
    QFAIL(qPrintable(caption));
}

QWidget *TestMainWindowWindowDismissal::openWindow(const QString &which)
{
    QWidget *shown = nullptr;
    const auto waitFor = [&shown](const std::function<QWidget *()> &find) {
        return QTest::qWaitFor([&]() { return (shown = find()) != nullptr; }, kConditionDeadlineMs)
                       ? shown
                       : nullptr;
    };
    if (which == QLatin1String("save as image")) {
        ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
        MainWindowRig::clickThroughWindow(navigation->homeButton());
        ModernDialogHome *home = navigation->homeDialog();
        if (!QTest::qWaitFor([home] { return home && home->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        MainWindowRig::clickThroughWindow(
                home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
        CustomWidget *panel = nullptr;
        if (!QTest::qWaitFor([&] { return (panel = home->saveAsPanel()) && panel->isVisible(); },
                             kConditionDeadlineMs))
            return nullptr;
        MainWindowRig::clickThroughWindow(
                panel->findChild<CustomWidget *>(QStringLiteral("buttonSaveAsPicture")));
        return waitFor([] { return shownWidget<SaveImageDialog>(); });
    }
    if (which == QLatin1String("plotter")) {
        if (!openTile("menuSubjects", QStringLiteral("Function Graph")))
            return nullptr;
        return waitFor([] { return shownWidget<FunctionPlot>(); });
    }
    if (which == QLatin1String("table")) {
        if (!openTile("menuPresentation", QStringLiteral("Table")))
            return nullptr;
        return waitFor([] { return shownWidget<TableConfig>(); });
    }
    if (which == QLatin1String("hyperlink")) {
        chooseMoreEntry(QStringLiteral("Edit Hyperlink"));
        return waitFor([] { return shownWidget<EditHyperLink>(); });
    }
    chooseMoreEntry(QStringLiteral("Animation"));
    return waitFor([] { return shownWidget<SmartAnimationSettingsForm>(); });
}

void TestMainWindowWindowDismissal::pressEscape()
{
    // Where the keyboard is, as a person's key arrives.
    QWindow *focused = QGuiApplication::focusWindow();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Escape);
}

void TestMainWindowWindowDismissal::escapeAndAPressBesideClose_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("hasBeside");
    QTest::newRow("save as image") << QStringLiteral("save as image") << true;
    QTest::newRow("plotter") << QStringLiteral("plotter") << false;
    QTest::newRow("hyperlink") << QStringLiteral("hyperlink") << true;
    QTest::newRow("animation") << QStringLiteral("animation") << true;
    QTest::newRow("table") << QStringLiteral("table") << true;
}

void TestMainWindowWindowDismissal::escapeAndAPressBesideClose()
{
    QFETCH(QString, which);
    QFETCH(bool, hasBeside);
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));

    QWidget *window = openWindow(which);
    QVERIFY(window);
    if (auto *cross = window->findChild<CustomWidget *>(QStringLiteral("tB_Cancel"))) {
        // The cross shows on the window's white: its picture has colours of its own.
        const QImage shot = cross->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 2) {
            for (int x = 0; x < shot.width(); x += 2)
                colours.insert(shot.pixel(x, y));
        }
        QVERIFY2(colours.size() > 2, "the cross draws nothing");
    }
    // The keys come to the window that opened, with no window manager to give them. The
    // animation form, which applies itself when the keys leave it, is handed them by a window
    // system as it is mapped.
    if (which == QLatin1String("animation"))
        window->activateWindow();
    QTRY_VERIFY(QGuiApplication::focusWindow() == window->windowHandle());
    pressEscape();
    QTRY_VERIFY(!window->isVisible());
    if (!hasBeside)
        return;

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    window = openWindow(which);
    QVERIFY(window);
    const QRect board = BoardArea::of(m_window.get());
    const QRect taken(window->frameGeometry());
    QPoint beside = board.topLeft() + QPoint(30, 30);
    QVERIFY2(!taken.contains(m_window->mapToGlobal(beside)), "no room beside the window");
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    QCursor::setPos(m_window->mapToGlobal(beside));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, beside);
    QTRY_VERIFY(!window->isVisible());
}

void TestMainWindowWindowDismissal::typedLinkIsAskedAbout()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    auto *editor = qobject_cast<EditHyperLink *>(openWindow(QStringLiteral("hyperlink")));
    QVERIFY(editor);
    // Only opened: Escape closes it without a question.
    QTRY_VERIFY(QGuiApplication::focusWindow() == editor->windowHandle());
    pressEscape();
    QTRY_VERIFY(!editor->isVisible());
    QVERIFY(!shownWidget<CustomMessageBox>());

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    ViewController::getInstance()->selection()->removeSelectedItems();
    editor = qobject_cast<EditHyperLink *>(openWindow(QStringLiteral("hyperlink")));
    QVERIFY(editor);
    MainWindowRig::clickThroughWindow(editor->linkEdit());
    QTRY_VERIFY(editor->linkEdit()->hasFocus());
    MainWindowRig::typeThroughWindow(QGuiApplication::focusWindow(), QStringLiteral("example.org"));
    QCOMPARE(editor->linkEdit()->text(), QStringLiteral("example.org"));
    // The question waits for its answer in a loop of its own: it is answered from there.
    bool asked = false;
    answerNextQuestion(QStringLiteral("noButton"), &asked);
    pressEscape();
    QTRY_VERIFY(asked);
    // "No": the window stays with what was typed.
    QTRY_VERIFY(!shownWidget<CustomMessageBox>());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->linkEdit()->text(), QStringLiteral("example.org"));
    // A press beside it, on the board, leaves it open with what was typed and asks nothing.
    const QPoint beside = BoardArea::of(m_window.get()).topLeft() + QPoint(30, 30);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, beside);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QVERIFY(!shownWidget<CustomMessageBox>());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->linkEdit()->text(), QStringLiteral("example.org"));
    // Escape asks again; "yes" closes it.
    asked = false;
    answerNextQuestion(QStringLiteral("yesButton"), &asked);
    editor->activateWindow();
    editor->linkEdit()->setFocus();
    QTRY_VERIFY(QGuiApplication::focusWindow() == editor->windowHandle());
    pressEscape();
    QTRY_VERIFY(asked);
    QTRY_VERIFY(!editor->isVisible());
}

void TestMainWindowWindowDismissal::answerNextQuestion(const QString &button, bool *asked)
{
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, button, asked]() {
        CustomMessageBox *question = shownWidget<CustomMessageBox>();
        auto *answer = question ? question->findChild<CustomWidget *>(button) : nullptr;
        if (!answer || !answer->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        *asked = true;
        emit answer->clicked();
    });
    timer->start();
}

TAVRIN_TEST_MAIN(TestMainWindowWindowDismissal)
#include "tst_mainwindow_windowdismissal.moc"
