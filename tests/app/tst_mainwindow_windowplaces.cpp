// Pointer events go through the window system, as a user's would, so that a window blocked
// by a modal one does not take them.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/officefixtures.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/office/importofficewindow.h"
#include "instruments/blackscreen.h"
#include "instruments/calculator.h"
#include "instruments/onetouchtool.h"
#include "instruments/teachingclock.h"
#include "instruments/timer.h"
#include "model/bdocument.h"
#include "model/bpath.h"
#include "objects/chartconfig.h"
#include "objects/smartanimationsettingsform.h"
#include "recognition/inkform/moderninkformdialog.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/restoreuiscaledialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "textsearch/textsearchdialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenutools.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
}

// The first visible widget of a kind, a window or inside the main window.
template<typename Kind>
Kind *shownOf()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *found = qobject_cast<Kind *>(widget);
        if (found && found->isVisible())
            return found;
    }
    return nullptr;
}
} // namespace

// Every window, palette and question of the program opens over the board that the bar and the
// pull-out handles leave free, centred on the program's window and inside the screen, with no
// window manager to place it; a message about a modal window's field leaves the field in sight
// and closes while that window is open; the interface-scale question opens over the settings.
class TestMainWindowWindowPlaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowsOpenOverTheFreeBoard_data();
    void windowsOpenOverTheFreeBoard();
    void importMessageLeavesTheRangeInSightAndCloses();
    void scaleQuestionOpensOverTheSettingsEachTime();

private:
    void openWindow(bool classic, double scale);
    QWidget *bar() const;
    enum Expected { Centred, AlongTheTop, BelowTheRows, Anywhere };
    void verifyPlace(const QWidget *shown, Expected expected = Centred) const;
    QWidget *openAndFind(const QString &name);
    void tapTile(int page, const QString &caption, const QString &tile);
    void pressHomeOpen();

    std::unique_ptr<MainWindow> m_window;
    QRect m_fileDialogPlace;
};

void TestMainWindowWindowPlaces::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Settings::instance()->systemSaveDialog = false;
}

void TestMainWindowWindowPlaces::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    if (OneTouchTool *palette = OneTouchTool::instance())
        palette->hide();
    m_window.reset();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->close();
    }
    MainWindowRig::prepareSettings(false);
}

// The program's window over the whole screen, as it opens in a classroom.
void TestMainWindowWindowPlaces::openWindow(bool classic, double scale)
{
    MainWindowRig::prepareSettings(classic);
    Settings::instance()->uiScale = scale;
    Settings::instance()->scaleChangeFactor = scale;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->setGeometry(screen);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(m_window->size(), screen.size());
    QTRY_VERIFY(bar() && bar()->isVisible());
}

QWidget *TestMainWindowWindowPlaces::bar() const
{
    return Settings::instance()->classicMode ? static_cast<QWidget *>(m_window->classicBar())
                                             : static_cast<QWidget *>(m_window->touchMenu());
}

// Inside the screen; clear of the bar and of the handles at the screen's edges, and centred on
// the program's window, as far as the window fits beside them.
void TestMainWindowWindowPlaces::verifyPlace(const QWidget *shown, Expected expected) const
{
    QVERIFY(shown);
    const QRect placed = globalRect(shown);
    const QRect screen = m_window->screen()->availableGeometry();
    if (placed.width() > screen.width() || placed.height() > screen.height()) {
        // Larger than the screen: its header and its top-left controls stay on it.
        QVERIFY2(screen.contains(placed.topLeft()), qPrintable(text(placed)));
        return;
    }
    QVERIFY2(screen.contains(placed), qPrintable(text(placed)));

    // The classic bar's More row, when open, is part of the bar's strip.
    QRect covered = globalRect(bar());
    if (ClassicMenu *classic = m_window->classicBar(); classic && classic->isVisible()
                                                       && classic->moreDialog()
                                                       && classic->moreDialog()->isVisible())
        covered |= globalRect(classic->moreDialog());
    QRect free = screen;
    if (covered.center().y() > screen.center().y())
        free.setBottom(covered.top() - 1);
    else
        free.setTop(covered.bottom() + 1);
    int handleWidth = 0;
    QList<QRect> handles;
    const QRect window = m_window->geometry();
    for (const PullOutWidget *handle : m_window->handles()) {
        const QRect area = globalRect(handle);
        if (!handle->isVisible()
            || (area.left() > window.left() + 4 && area.right() < window.right() - 4))
            continue;
        handles.append(area);
        handleWidth = qMax(handleWidth, area.width());
        if (area.center().x() < screen.center().x())
            free.setLeft(qMax(free.left(), area.right() + 1));
        else
            free.setRight(qMin(free.right(), area.left() - 1));
    }
    if (placed.height() <= free.height()) {
        QVERIFY2(!placed.intersects(covered),
                 qPrintable(text(placed) + QStringLiteral(" over the bar ") + text(covered)));
    }
    if (placed.width() <= free.width()) {
        for (const QRect &handle : qAsConst(handles))
            QVERIFY2(!placed.intersects(handle),
                     qPrintable(text(placed) + QStringLiteral(" over a handle ") + text(handle)));
    }
    if (expected == AlongTheTop) {
        // A palette that works on the board stands along its top, out of the middle.
        QVERIFY2(qAbs(placed.top() - free.top()) <= 4
                         && qAbs(placed.center().x() - window.center().x()) <= handleWidth / 2 + 4,
                 qPrintable(text(placed) + QStringLiteral(" not along the top of ") + text(free)));
    }
    if (expected == BelowTheRows) {
        // It steps aside from the middle, beside the Line column, only to show larger there
        // than at its smallest.
        const auto *palette = qobject_cast<const OneTouchTool *>(shown);
        const bool aside = qAbs(placed.center().x() - window.center().x()) > handleWidth / 2 + 4;
        QVERIFY2(free.contains(placed)
                         && (!aside || (palette && placed.width() > palette->smallestOuterSize())),
                 qPrintable(text(placed) + QStringLiteral(" not across the middle of ")
                            + text(free)));
    }
    if (expected == Centred && placed.width() <= free.width() && placed.height() <= free.height()) {
        // The bar and the handles take their strips off the middle.
        const QPoint centre = window.center();
        QVERIFY2(qAbs(placed.center().x() - centre.x()) <= handleWidth / 2 + 4
                         && qAbs(placed.center().y() - centre.y()) <= covered.height() / 2 + 4,
                 qPrintable(text(placed) + QStringLiteral(" not centred on ")
                            + text(m_window->geometry())));
    }
}

void TestMainWindowWindowPlaces::tapTile(int page, const QString &caption, const QString &tile)
{
    QWidget *shown = SessionToolsRig::openPage(m_window.get(), page, caption);
    QVERIFY2(shown, qPrintable(caption));
    SessionItemTile *item = SessionToolsRig::tile(shown, tile);
    QVERIFY2(item, qPrintable(tile));
    MainWindowRig::click(item);
}

void TestMainWindowWindowPlaces::pressHomeOpen()
{
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    MainWindowRig::click(navigation->homeButton());
    ModernDialogHome *home = navigation->homeDialog();
    QTRY_VERIFY(home && home->isVisible());
    ToolDialogRig::settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
}

// Opens a window through the control a teacher uses and gives it back once it shows.
QWidget *TestMainWindowWindowPlaces::openAndFind(const QString &name)
{
    const QString subjects = QStringLiteral("Subjects\n ");
    const QString presentation = QStringLiteral("Presentation\nTools");
    std::function<QWidget *()> find;
    if (name == QLatin1String("calculator")) {
        tapTile(1, subjects, QStringLiteral("Calculator"));
        find = [] { return shownOf<Calculator>(); };
    } else if (name == QLatin1String("teaching clock")) {
        tapTile(1, subjects, QStringLiteral("Teaching Clock"));
        find = [] { return shownOf<TeachingClock>(); };
    } else if (name == QLatin1String("timer")) {
        tapTile(2, presentation, QStringLiteral("Timer"));
        find = [] { return shownOf<Timer>(); };
    } else if (name == QLatin1String("black screen")) {
        tapTile(2, presentation, QStringLiteral("Black Screen"));
        find = [] { return shownOf<BlackScreen>(); };
    } else if (name == QLatin1String("inkform palette")) {
        tapTile(2, presentation, QStringLiteral("Inkform"));
        find = [] { return shownOf<ModernInkformDialog>(); };
    } else if (name == QLatin1String("text search")) {
        ModernMenuButton *textTools = nullptr;
        for (auto *button :
             m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
            if (button->captionText() == QLatin1String("Text"))
                textTools = button;
        }
        MainWindowRig::tapBarButton(*m_window, textTools);
        ModernDialogText *tools = m_window->findChild<ModernDialogText *>();
        if (!tools
            || !QTest::qWaitFor([tools] { return tools->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        ToolDialogRig::settle(tools);
        MainWindowRig::click(tools->toolButton(ToolSelection::T_TEXT_SEARCH));
        find = [] { return shownOf<TextSearchDialog>(); };
    } else if (name == QLatin1String("one-touch palette")) {
        for (ModernMenuButton *button : m_window->touchMenu()->findChildren<ModernMenuButton *>()) {
            if (button->captionText() == QLatin1String("One Touch")
                && (button->isVisible() || button->isOverflowed())) {
                MainWindowRig::tapBarButton(*m_window, button);
                break;
            }
        }
        find = [] { return shownOf<OneTouchTool>(); };
    } else if (name == QLatin1String("floating menu")) {
        ClassicMenu *classic = m_window->classicBar();
        CustomWidget *item = classic->item(QStringLiteral("Floating Menu"));
        if (!item)
            return nullptr;
        if (!item->isVisible()) {
            MainWindowRig::clickThroughWindow(classic->item(QStringLiteral("More...")));
            if (!QTest::qWaitFor([item] { return item->isVisible(); }, kConditionDeadlineMs))
                return nullptr;
            ClassicBarRig::revealInMoreRow(classic, item);
        }
        MainWindowRig::clickThroughWindow(item);
        find = [] { return shownOf<OneTouchTool>(); };
    } else if (name == QLatin1String("chart editor")) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Insert"),
                                    ClassicMenu::InsertPanel, QStringLiteral("Chart"));
        find = [] { return shownOf<ChartConfig>(); };
    } else if (name == QLatin1String("animation window")) {
        auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
        QPainterPath outline;
        outline.addRect(QRectF(200, 150, 200, 120));
        rectangle->setPath(outline, false);
        rectangle->finishDrawing();
        ViewController *controller = ViewController::getInstance();
        controller->addToCurrentPage(rectangle, false);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
        MainWindowRig::pressOnBoard(m_window.get(), QPointF(300, 150));
        if (!QTest::qWaitFor([&] { return controller->selection()->selectedObjects().size() == 1; },
                             kConditionDeadlineMs))
            return nullptr;
        SelectionMenu *menu = controller->selectionMenu();
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
        EditMenu *edit = menu->editMenu();
        if (!QTest::qWaitFor([edit] { return edit->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        for (EditMenuEntry *entry : edit->entries()) {
            if (entry->caption() == QLatin1String("Animation") && entry->isVisible())
                MainWindowRig::click(entry);
        }
        find = [] { return shownOf<SmartAnimationSettingsForm>(); };
    } else if (name == QLatin1String("unsaved-work question")) {
        m_window->documents()->setDocumentModified(true);
        pressHomeOpen();
        find = [] {
            MessageHubForm *hub = MessageHubForm::instance();
            return hub->isVisible() ? hub : nullptr;
        };
    } else if (name == QLatin1String("open file dialog")) {
        // The dialog is modal: its place is taken while it shows, and it is closed unanswered.
        m_fileDialogPlace = QRect();
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->deleteLater();
            poll->stop();
            m_fileDialogPlace = globalRect(dialog);
            dialog->reject();
        });
        poll->start();
        pressHomeOpen();
        if (!QTest::qWaitFor([this] { return m_fileDialogPlace.isValid(); }, kConditionDeadlineMs))
            return nullptr;
        // A stand-in of the dialog's size where it stood, for the same checks.
        auto *standIn = new QWidget(m_window.get(), Qt::Tool);
        standIn->setAttribute(Qt::WA_DeleteOnClose);
        standIn->setGeometry(m_fileDialogPlace);
        return standIn;
    }
    if (!find)
        return nullptr;
    QWidget *shown = nullptr;
    return QTest::qWaitFor([&] { return (shown = find()) != nullptr; }, kConditionDeadlineMs)
                   ? shown
                   : nullptr;
}

void TestMainWindowWindowPlaces::windowsOpenOverTheFreeBoard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<double>("scale");
    const QList<QPair<const char *, bool>> windows = {
            {"calculator", false},
            {"teaching clock", false},
            {"timer", false},
            {"black screen", false},
            {"inkform palette", false},
            {"text search", false},
            {"one-touch palette", false},
            {"floating menu", true},
            {"chart editor", true},
            {"animation window", false},
            {"unsaved-work question", false},
            {"open file dialog", false},
    };
    for (double scale : {1.0, 1.5}) {
        for (const auto &window : windows)
            QTest::addRow("%s, scale %g", window.first, scale)
                    << QString::fromLatin1(window.first) << window.second << scale;
    }
}

void TestMainWindowWindowPlaces::windowsOpenOverTheFreeBoard()
{
    QFETCH(QString, window);
    QFETCH(bool, classic);
    QFETCH(double, scale);
    openWindow(classic, scale);
    QWidget *shown = openAndFind(window);
    QVERIFY2(shown, qPrintable(window));
    // Animated windows are measured where they come to rest.
    if (auto *custom = qobject_cast<CustomWidget *>(shown))
        QTRY_VERIFY(!custom->isAnimationRunning());
    // The classic floating palette keeps the rows the bar opens below it free as well; its
    // own test checks those rows.
    verifyPlace(shown, window == QLatin1String("inkform palette") ? AlongTheTop
                       : window == QLatin1String("floating menu") ? BelowTheRows
                                                                  : Centred);
    // Above its smallest it had the room it needs off the rows: the Line column, from the bar
    // or from the More row, opens clear of it.
    const auto *palette = qobject_cast<const OneTouchTool *>(shown);
    if (window == QLatin1String("floating menu") && palette
        && palette->width() > palette->smallestOuterSize()) {
        ClassicMenu *classic = m_window->classicBar();
        CustomWidget *line = classic->item(QStringLiteral("Line"));
        QVERIFY(line);
        if (!line->isVisible()) {
            MainWindowRig::clickThroughWindow(classic->item(QStringLiteral("More...")));
            QTRY_VERIFY(line->isVisible());
            ClassicBarRig::revealInMoreRow(classic, line);
        }
        MainWindowRig::clickThroughWindow(line);
        CustomWidget *column = classic->panel(ClassicMenu::LinePanel);
        QTRY_VERIFY(column->isVisible() && !column->isAnimationRunning());
        QVERIFY(palette->isVisible());
        QVERIFY2(!globalRect(palette).intersects(globalRect(column)),
                 qPrintable(text(globalRect(palette)) + QStringLiteral(" over the Line column ")
                            + text(globalRect(column))));
    }
}

// "From" after "To" in the PDF import: the message about it stands clear of the range, its
// text runs across the message panel, and its ✕ closes it while the import window is open.
void TestMainWindowWindowPlaces::importMessageLeavesTheRangeInSightAndCloses()
{
    if (!OfficeFixtures::sandboxStarts())
        QSKIP("outside programs cannot run in a sandbox here");
    openWindow(true, 1.0);
    QTemporaryDir files;
    const QString pdf = files.filePath(QStringLiteral("pages.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 3));
    FileDialogAnswer::chooseNext(this, pdf);
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                ClassicMenu::FilePanel, QStringLiteral("Import"));
    ImportOfficeWindow *import = nullptr;
    QTRY_VERIFY((import = m_window->findChild<ImportOfficeWindow *>()) && import->isVisible());
    auto *from = import->findChild<QSpinBox *>(QStringLiteral("sB_Range_Start"));
    auto *to = import->findChild<QSpinBox *>(QStringLiteral("sB_Range_End"));
    QTRY_VERIFY_WITH_TIMEOUT(to->maximum() == 3, 30000);
    from->setValue(3);
    to->setValue(1);
    MainWindowRig::clickThroughWindow(
            import->findChild<QPushButton *>(QStringLiteral("pB_Import")));

    MessageHubForm *hub = MessageHubForm::instance();
    QTRY_VERIFY(hub->isVisible());
    MessageHubEntry *entry = hub->entries().value(0);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Incorrect import page range."));
    verifyPlace(hub, Anywhere);
    for (QSpinBox *field : {from, to}) {
        QVERIFY2(!globalRect(hub).intersects(globalRect(field)),
                 qPrintable(text(globalRect(hub)) + QStringLiteral(" over ")
                            + text(globalRect(field))));
    }
    // The text takes the panel's width rather than a narrow column of its own.
    QTRY_VERIFY2(entry->textLabel()->width() >= hub->width() * 3 / 4,
                 qPrintable(QString::number(entry->textLabel()->width())));

    QVERIFY(QApplication::activeModalWidget() == import);
    QWidget *close = hub->header()->closeButton();
    QVERIFY(close);
    QTRY_VERIFY(close->isVisible());
    MainWindowRig::clickThroughWindow(close);
    QTRY_VERIFY(!hub->isVisible());
    QVERIFY(import->isVisible());

    // The panel goes back to the program's window with the import window, and is not lost with it.
    MainWindowRig::clickThroughWindow(
            import->findChild<QPushButton *>(QStringLiteral("pB_Cancel")));
    QTRY_VERIFY(!import->isVisible());
    QTRY_COMPARE(hub->parentWidget(), m_window.get());
}

// Settings, scale 1.5, OK, and the question is answered No; the second time the question opens
// again over the settings window, clear of the bar, while it counts down.
void TestMainWindowWindowPlaces::scaleQuestionOpensOverTheSettingsEachTime()
{
    openWindow(true, 1.0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        QVERIFY(ClassicBarRig::chooseSystemMenuItem(m_window->classicBar(),
                                                    QStringLiteral("System Settings")));
        ApplicationSettingsWidget *settings = nullptr;
        QTRY_VERIFY((settings = m_window->settingsWindow()) && settings->isVisible());
        auto *slider = settings->findChild<CustomSliderWidget *>(QStringLiteral("sliderUiScale"));
        QVERIFY(slider);
        slider->setValue(15);
        QTRY_COMPARE(slider->value(), 15);
        MainWindowRig::clickThroughWindow(
                settings->findChild<CustomWidget *>(QStringLiteral("okButton")));
        QTRY_COMPARE(Settings::instance()->uiScale, 1.5);

        RestoreUiScaleDialog *question = settings->scaleConfirmation();
        QVERIFY(question);
        QTRY_VERIFY(question->isVisible());
        QTRY_VERIFY(!question->isAnimationRunning());
        verifyPlace(question);
        // Over the settings window that asked, not beside or under its edge.
        QVERIFY(globalRect(settings).contains(globalRect(question).center()));
        MainWindowRig::clickThroughWindow(
                question->findChild<CustomWidget *>(QStringLiteral("buttonCancel")));
        QTRY_COMPARE(Settings::instance()->uiScale, 1.0);
        QTRY_VERIFY(!question->isVisible());
        if (settings->isVisible())
            settings->close();
    }
}

TAVRIN_TEST_MAIN(TestMainWindowWindowPlaces)
#include "tst_mainwindow_windowplaces.moc"
