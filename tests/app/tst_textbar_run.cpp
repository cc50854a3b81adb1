// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectiontexteditor.h"
#include "board/viewcontroller.h"
#include "common/inputready.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>

namespace {
// Names the step of the measurement that went wrong.
int failedLine = 0;
QString failedWhy;
bool failed(int line)
{
    failedLine = line;
    qWarning("measuring failed at %d", line);
    return false;
}

// Pixels of the area that are darker than mid grey: ink on the white board.
int darkPixels(const QImage &screen, const QRect &area)
{
    int dark = 0;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(screen.pixel(x, y)) < 128)
                ++dark;
        }
    }
    return dark;
}

bool near(const QColor &a, const QColor &b)
{
    constexpr int kTolerance = 24;
    return qAbs(a.red() - b.red()) <= kTolerance && qAbs(a.green() - b.green()) <= kTolerance
           && qAbs(a.blue() - b.blue()) <= kTolerance;
}

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 900;
const QString kTyped = QStringLiteral("hello world");
} // namespace

// The real program on a virtual screen, used as a teacher would: the Text tool, a click on the
// board, typing, a double-click on a word, Bold on the format bar, a click beside the text and
// Save As; the saved document holds the text with its bold word. The classic interface's Text
// row does the same.
class TestTextBarRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void touchTextToolTypesAndFormats();
    void classicTextRowTypes();

private:
    // Where things are: the same window driven in this process at the same size.
    struct Layout
    {
        QList<QPoint> toolClicks; // what picks the Text tool
        QPoint board; // where the text is made
        int boardClicks = 1; // in the classic layout a first click may only close the Text row
        QPoint word; // inside "hello"
        QRect wordArea; // where "hell" is written, clear of the cursor after the word
        QRect lastLetter; // where the "d" of "world" is written
        QPoint bold;
        // A point of the format bar's face, clear of its icons, and its colour there: the bar
        // is up when the screen shows that colour at that point.
        QPoint barFace;
        QColor barColour;
        QPoint outside;
        QList<QPoint> saveClicks; // Save As, up to the file dialog
    };
    bool measure(bool classic, Layout *layout);
    // Runs the program through the layout and gives the saved document's texts.
    QList<BText *> runAndSave(bool classic, const Layout &layout, BDocumentManager *reader);

    VirtualScreen m_screen;
    Layout m_touch;
    Layout m_classic;
};

void TestTextBarRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    QVERIFY(VirtualScreen::useProgramFont());
    QVERIFY2(measure(false, &m_touch), qPrintable(QString::number(failedLine) + failedWhy));
    QVERIFY2(measure(true, &m_classic), qPrintable(QString::number(failedLine) + failedWhy));
}

bool TestTextBarRun::measure(bool classic, Layout *layout)
{
    Settings *settings = Settings::instance();
    settings->classicMode = classic;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    if (!QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs)
        || !QTest::qWaitFor(
                [&window]() { return window.size() == QSize(kScreenWidth, kScreenHeight); },
                kConditionDeadlineMs))
        return failed(95);
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    const auto click = [&window](const QPoint &at) {
        // The pointer stands where the click is, as on a screen.
        QCursor::setPos(window.mapToGlobal(at));
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        QTest::qWait(300);
    };
    ToolSelection *tools = ToolSelection::instance();
    layout->toolClicks.clear();
    if (classic) {
        ClassicMenu *bar = window.classicBar();
        layout->toolClicks.append(centre(bar->item(QStringLiteral("Text"))));
        click(layout->toolClicks.last());
        CustomWidget *row = bar->panel(ClassicMenu::TextPanel);
        if (!QTest::qWaitFor([row]() { return row->isVisible(); }, kConditionDeadlineMs))
            return failed(111);
        layout->toolClicks.append(centre(row->findChild<CustomWidget *>(
                QStringLiteral("Text"), Qt::FindDirectChildrenOnly)));
        click(layout->toolClicks.last());
    } else {
        for (auto *button : window.touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
            if (button->captionText() == QLatin1String("Text"))
                layout->toolClicks.append(centre(button));
        }
        if (layout->toolClicks.size() != 1)
            return failed(121);
        click(layout->toolClicks.last());
    }
    if (tools->currentTool() != ToolSelection::T_TEXT)
        return failed(125);
    // The Text band or row takes the keyboard once it has faded in: a text made on the board
    // before then would lose its keys to it.
    if (!MainWindowRig::waitForFadesToEnd())
        return failed(127);

    // The board click makes a text that takes the keys at once.
    ViewController *controller = ViewController::getInstance();
    Selection *frame = controller->selection();
    layout->board = QPoint(kScreenWidth / 3, kScreenHeight / 4);
    const QImage withoutBar = window.grab().toImage();
    click(layout->board);
    layout->boardClicks = 1;
    // The touch bar's Text band never takes the teacher's first tap on the board; the classic
    // Text row may close with it.
    if (!frame->isEditTextMode() && classic) {
        click(layout->board);
        layout->boardClicks = 2;
    }
    if (!frame->isEditTextMode() || frame->selectedObjects().size() != 1)
        return failed(139);
    auto *text = dynamic_cast<BText *>(frame->selectedObjects().first());
    GraphicsView *view = window.boardView();
    if (!text || !InputReady::waitForKeyboard(view, text)) {
        QWidget *active = QApplication::activeWindow();
        QWidget *focus = QApplication::focusWidget();
        QGraphicsItem *focusItem = view->scene() ? view->scene()->focusItem() : nullptr;
        failedWhy
                = QStringLiteral(" shown %1 active %2 (%3) focus %4 scene active %5 text focus %6 "
                                 "scene focus %7 editing %8")
                          .arg(InputReady::isShown(view))
                          .arg(window.isActiveWindow())
                          .arg(active ? QString::fromLatin1(active->metaObject()->className())
                                      : QStringLiteral("none"))
                          .arg(focus ? QString::fromLatin1(focus->metaObject()->className())
                                     : QStringLiteral("none"))
                          .arg(view->scene() && view->scene()->isActive())
                          .arg(text && text->hasFocus())
                          .arg(focusItem == text ? QStringLiteral("text")
                               : focusItem       ? QStringLiteral("other")
                                                 : QStringLiteral("none"))
                          .arg(frame->isEditTextMode());
        return failed(143);
    }
    QTest::keyClicks(view->viewport(), kTyped);
    if (text->toPlainText() != kTyped)
        return failed(144);
    const QTextLine line = text->document()->firstBlock().layout()->lineAt(0);
    const auto onWindow = [&](const QPointF &inText) {
        return view->viewport()->mapTo(&window, view->mapFromScene(text->mapToScene(inText)));
    };
    const QPointF inWord(line.cursorToX(2), line.y() + line.height() / 2);
    layout->word = onWindow(inWord);
    layout->wordArea = QRect(onWindow(QPointF(line.cursorToX(0), line.y())),
                             onWindow(QPointF(line.cursorToX(4), line.y() + line.height())));
    layout->lastLetter
            = QRect(onWindow(QPointF(line.cursorToX(kTyped.size() - 1), line.y())),
                    onWindow(QPointF(line.cursorToX(kTyped.size()) - 1, line.y() + line.height())));
    if (darkPixels(window.grab().toImage(), layout->lastLetter) == 0)
        return failed(150);
    QWidget *bar = frame->textEditUi()->barWidget();
    QWidget *bold = bar->findChild<QWidget *>(QStringLiteral("bBold"));
    layout->bold = centre(bold);
    // A point of the bar that differs from the board, away from Bold, whose look changes
    // when it is pressed.
    const QImage withBar = window.grab().toImage();
    layout->barFace = QPoint(-1, -1);
    for (int y = 2; y < bar->height() - 2 && layout->barFace.x() < 0; y += 2) {
        for (int x = 2; x < bar->width() - 2 && layout->barFace.x() < 0; x += 2) {
            const QPoint at = bar->mapTo(&window, QPoint(x, y));
            QWidget *under = bar->childAt(x, y);
            if (under && under != bold && !bold->isAncestorOf(under)
                && !near(withBar.pixelColor(at), withoutBar.pixelColor(at)))
                layout->barFace = at;
        }
    }
    if (layout->barFace.x() < 0) {
        failedWhy = QStringLiteral(" the format bar looks like the board behind it");
        return failed(156);
    }
    layout->barColour = withBar.pixelColor(layout->barFace);
    layout->outside = QPoint(kScreenWidth * 3 / 4, kScreenHeight / 2);

    // The word is bold after a double-click and Bold, here as on the screen.
    QCursor::setPos(window.mapToGlobal(layout->word));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->viewport()->mapFrom(&window, layout->word));
    if (text->textCursor().selectedText() != QLatin1String("hello"))
        return failed(156);
    click(layout->bold);
    QTextCursor probe(text->document());
    probe.setPosition(2);
    if (probe.charFormat().fontWeight() != QFont::Bold) {
        QWidget *hit = window.childAt(layout->bold);
        failedWhy = QStringLiteral("bar %1 %2,%3 hit %4 bold %5 sel %6 tool %7")
                            .arg(bar->isVisible())
                            .arg(bar->x())
                            .arg(bar->y())
                            .arg(hit ? hit->objectName() : QStringLiteral("none"))
                            .arg(bold->property("isChecked").toBool())
                            .arg(text->textCursor().selectedText())
                            .arg(frame->isEditTextMode());
        return failed(161);
    }

    layout->saveClicks.clear();
    if (classic) {
        ClassicMenu *bar = window.classicBar();
        layout->saveClicks.append(centre(bar->item(QStringLiteral("File"))));
        click(layout->saveClicks.last());
        CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
        if (!QTest::qWaitFor([row]() { return row->isVisible(); }, kConditionDeadlineMs))
            return failed(170);
        layout->saveClicks.append(centre(row->findChild<CustomWidget *>(
                QStringLiteral("Save As"), Qt::FindDirectChildrenOnly)));
    } else {
        ModernMenuNavigation *navigation = window.touchMenu()->navigationPanel();
        ModernMenuButton *home = nullptr;
        for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
            if (button->captionText() == QStringLiteral("Home"))
                home = button;
        }
        if (!home)
            return failed(181);
        layout->saveClicks.append(centre(home));
        click(layout->saveClicks.last());
        ModernDialogHome *dialog = navigation->homeDialog();
        if (!QTest::qWaitFor([dialog]() { return dialog->isVisible(); }, kConditionDeadlineMs))
            return failed(186);
        layout->saveClicks.append(
                centre(dialog->findChild<QWidget *>(QStringLiteral("buttonSaveAs"))));
        click(layout->saveClicks.last());
        CustomWidget *native = nullptr;
        QTest::qWaitFor(
                [&]() {
                    for (CustomWidget *widget : window.findChildren<CustomWidget *>()) {
                        if (widget->iconPath().endsWith(QStringLiteral("StartMenu/SaveTavrin.png"))
                            && widget->isVisible())
                            native = widget;
                    }
                    return native != nullptr;
                },
                kConditionDeadlineMs);
        if (!native)
            return failed(199);
        layout->saveClicks.append(centre(native));
    }
    settings->classicMode = false;
    return true;
}

QList<BText *> TestTextBarRun::runAndSave(bool classic, const Layout &layout,
                                          BDocumentManager *reader)
{
    ProgramRun run;
    const QByteArray settings = classic ? "[General]\nstartWindowed=false\nclassicMode=true\n"
                                        : "[General]\nstartWindowed=false\nclassicMode=false\n";
    if (!m_screen.startProgram(run, settings))
        return {};
    const qint64 pid = run.process().processId();
    const QString failure = classic ? QStringLiteral("textbar-classic-failure.png")
                                    : QStringLiteral("textbar-touch-failure.png");
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");
    // A step that fails says whether the program still ran and what it logged last.
    const auto explain = [&]() {
        if (run.process().state() == QProcess::NotRunning)
            qWarning("the program had ended: exit code %d, %s", run.process().exitCode(),
                     run.process().exitStatus() == QProcess::CrashExit ? "crashed" : "normal exit");
        const QStringList lines = ProgramRun::readText(log).split(QLatin1Char('\n'));
        qWarning("the program's log ended with:\n%s",
                 qPrintable(lines.mid(qMax(0, lines.size() - 40)).join(QLatin1Char('\n'))));
        return QList<BText *>();
    };
    QImage shot;
    // Each step waits until the screen shows that the program took the one before.
    const auto waitFor = [&](const std::function<bool(const QImage &)> &shown, const char *step) {
        if (m_screen.waitForScreen(shown, &shot, failure))
            return true;
        qWarning("%s; screen saved as %s", step, qPrintable(failure));
        return false;
    };
    const QString textChosen = QStringLiteral("Selecting tool: T_TEXT\n");
    const int chosenBefore = ProgramRun::readText(log).count(textChosen);
    for (int i = 0; i < layout.toolClicks.size() - 1; ++i)
        m_screen.clickAndSettle(layout.toolClicks.at(i));
    // The screen settles once the Text band or row has faded in and taken the keyboard, before
    // the board is clicked.
    m_screen.clickAndSettle(layout.toolClicks.last());
    if (!QTest::qWaitFor(
                [&]() { return ProgramRun::readText(log).count(textChosen) > chosenBefore; },
                60000)) {
        qWarning("the Text tool was not chosen");
        return explain();
    }
    for (int i = 0; i < layout.boardClicks - 1; ++i)
        m_screen.clickAndSettle(layout.board);
    m_screen.click(layout.board);
    const auto barShown = [&](const QImage &screen) {
        return near(screen.pixelColor(layout.barFace), layout.barColour);
    };
    if (!waitFor(barShown, "no format bar came up"))
        return explain();
    m_screen.xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), kTyped});
    if (!waitFor([&](const QImage &screen) { return darkPixels(screen, layout.lastLetter) > 0; },
                 "the typed text did not show"))
        return explain();
    m_screen.xdotool({QStringLiteral("mousemove"), QString::number(layout.word.x()),
                      QString::number(layout.word.y())});
    const QImage unselected = m_screen.grab().copy(layout.wordArea);
    m_screen.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                      QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    if (!waitFor([&](const QImage &screen) { return screen.copy(layout.wordArea) != unselected; },
                 "the double-click did not select the word"))
        return explain();
    const QImage plain = m_screen.grab().copy(layout.wordArea);
    m_screen.click(layout.bold);
    if (!waitFor([&](const QImage &screen) { return screen.copy(layout.wordArea) != plain; },
                 "Bold did not change the word"))
        return explain();
    m_screen.click(layout.outside);
    if (!waitFor([&](const QImage &screen) { return !barShown(screen); },
                 "the format bar stayed after the click beside the text"))
        return explain();

    const QString target = QDir(run.documentsBase()).filePath(QStringLiteral("typed.tavrin"));
    const bool saved = m_screen.saveThroughDialog(pid, layout.saveClicks, target, failure);
    if (!saved)
        explain();
    run.terminate();
    run.waitForFinished();
    if (!saved)
        return {};

    QSignalSpy loaded(reader, &BDocumentManager::fileLoaded);
    reader->load(target, BDocumentManager::formatForFile(target), true);
    if (!QTest::qWaitFor([&loaded]() { return loaded.count() == 1; }, kConditionDeadlineMs)) {
        qWarning("the saved lesson did not load");
        return {};
    }
    QList<BText *> texts;
    for (BObject *object : reader->document()->page(0)->objectList()) {
        if (auto *text = dynamic_cast<BText *>(object))
            texts.append(text);
    }
    return texts;
}

void TestTextBarRun::touchTextToolTypesAndFormats()
{
    BDocumentManager reader(nullptr);
    const QList<BText *> texts = runAndSave(false, m_touch, &reader);
    QCOMPARE(texts.size(), 1);
    BText *text = texts.first();
    QCOMPARE(text->toPlainText(), kTyped);
    QTextCursor cursor(text->document());
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    cursor.setPosition(8);
    QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));
    // In the saved HTML the span of "hello" has weight 600.
    const QString html = text->toHtml();
    const int word = html.indexOf(QLatin1String(">hello</span>"));
    QVERIFY2(word > 0, qPrintable(html));
    const int span = html.lastIndexOf(QLatin1String("<span"), word);
    QVERIFY2(html.mid(span, word - span).contains(QLatin1String("font-weight:600")),
             qPrintable(html));
}

void TestTextBarRun::classicTextRowTypes()
{
    BDocumentManager reader(nullptr);
    const QList<BText *> texts = runAndSave(true, m_classic, &reader);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->toPlainText(), kTyped);
}

TAVRIN_TEST_MAIN(TestTextBarRun)
#include "tst_textbar_run.moc"
