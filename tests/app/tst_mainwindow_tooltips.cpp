// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/pulloutwidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <memory>

namespace {
// Reads who listens to a widget's signal, which QObject keeps to itself and its kin.
struct Listeners : QObject
{
    static int of(const QObject *object, const char *signal)
    {
        return static_cast<const Listeners *>(object)->receivers(signal);
    }
};

// A control a press acts on: Qt's buttons and sliders, and the program's own widgets whose
// clicks something answers.
bool takesPresses(const QWidget *widget)
{
    // Qt's own controls count even when nothing is connected to them; only the program's widgets
    // need a listener.
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QSlider *>(widget))
        return true;
    // A tile that shows only a colour is named by that colour.
    const auto *custom = qobject_cast<const CustomWidget *>(widget);
    // A swatch has no icon, a fully opaque background and no children. With alpha 254, or with one
    // child object, the widget is no longer a swatch and needs a name.
    const bool swatch = custom && custom->iconPath().isEmpty()
                        && custom->backgroundColor().alpha() == 255 && custom->children().isEmpty();
    return custom && !swatch && Listeners::of(widget, SIGNAL(clicked())) > 0;
}

// What a control shows in words: its own text, or a caption inside it.
bool showsText(const QWidget *widget)
{
    // A button without text is not settled here: it may still hold a caption label, which the loop
    // below finds.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && !button->text().isEmpty())
        return true;
    // Text made only of spaces shows nothing, so it is trimmed before the test.
    if (const auto *custom = qobject_cast<const CustomWidget *>(widget);
        custom && !custom->text().trimmed().isEmpty())
        return true;
    // The search goes through all levels below the widget, and isVisible() is false for a label
    // inside a hidden parent, so only captions on show count.
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

// Accepts a tool tip, an accessible name or visible words, first on the widget itself and then on
// its direct parent.
bool named(const QWidget *widget)
{
    if (!widget->toolTip().isEmpty() || !widget->accessibleName().isEmpty() || showsText(widget))
        return true;
    // A picture inside a captioned or named item is named by that item.
    const QWidget *up = widget->parentWidget();
    // Only one level up is asked, and never a window: a label somewhere in a window would
    // otherwise excuse every control placed directly in it. A picture beside a visible label in
    // the same small panel does pass, as showsText() finds that label from the parent.
    return up && !up->isWindow()
           && (!up->toolTip().isEmpty() || !up->accessibleName().isEmpty() || showsText(up));
}

// Parts of Qt's own controls (a field's clear button, a box's arrows) name themselves by
// the control they belong to.
bool partOfQtControl(const QWidget *widget)
{
    // The whole chain of parents is walked, since the part may sit several levels below the
    // control. The widget itself is not tested against these types.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QLineEdit *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QComboBox *>(up) || qobject_cast<const CustomComboBox *>(up))
            return true;
    }
    // Qt gives many of its internal helper widgets object names with this prefix.
    return widget->objectName().startsWith(QLatin1String("qt_"));
}

// Finds the first widget of the kind that is visible and at rest. It returns null until there is
// one, so callers can poll it while a window is being made or is sliding in.
template<typename Kind>
Kind *shownOf()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *found = qobject_cast<Kind *>(widget);
        if (found && found->isVisible() && !found->isAnimationRunning())
            return found;
    }
    return nullptr;
}
} // namespace

// Every control that shows only a picture names itself in a tool tip, in both interfaces: on
// the bars, in the rows and panels they open and in the windows those open. Each is looked at
// while it shows, opened through its control.
class TestMainWindowToolTips : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void iconOnlyControlsHaveToolTips_data();
    void iconOnlyControlsHaveToolTips();

private:
    // Adds the silent controls of every window shown now.
    void look(const QString &where);
    void touchRound();
    void classicRound();
    void settingsRound();

    // Filled by the test function and emptied in cleanup(), so each data row has its own window.
    std::unique_ptr<MainWindow> m_window;
    // Collected through all the rounds and judged once at the end, so one run lists every silent
    // control found instead of stopping at the first.
    QStringList m_silent;
};

void TestMainWindowToolTips::cleanup()
{
    m_window.reset();
    // Windows that are not owned by the main window outlive it. Left open, they would be searched
    // by look() in the next data row.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->close();
    }
    // The classic row changes the shared settings, so the touch interface is put back for whatever
    // runs next.
    MainWindowRig::prepareSettings(false);
    m_silent.clear();
}

// Surveys everything on screen, not just the panel named by the argument, which serves only as a
// label in the report. Callers therefore close each panel before opening the next, or its controls
// would be listed again under the wrong place.
void TestMainWindowToolTips::look(const QString &where)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        // findChildren() leaves out the widget it is called on, and a top-level window can itself
        // be a control.
        widgets.prepend(top);
        for (QWidget *widget : qAsConst(widgets)) {
            // A widget of one pixel or less in either direction gives nothing to press. The
            // remaining tests keep only controls that take presses, do not belong to a Qt control
            // and have no name.
            if (!widget->isVisible() || widget->width() <= 1 || widget->height() <= 1
                || !takesPresses(widget) || partOfQtControl(widget) || named(widget))
                continue;
            // An entry reads like "CustomWidget buttonX in ClassicMenu (More row)": class, object
            // name, parent's class and the place.
            const QString entry
                    = QStringLiteral("%1 %2 in %3 (%4)")
                              .arg(QLatin1String(widget->metaObject()->className()),
                                   widget->objectName(),
                                   QLatin1String(widget->parentWidget() ? widget->parentWidget()
                                                                                  ->metaObject()
                                                                                  ->className()
                                                                        : "nothing"),
                                   where);
            // Unnamed controls of one class under parents of one class give the same entry, so a
            // row of them is reported once per place. The same control seen in another place is a
            // new entry.
            if (!m_silent.contains(entry))
                m_silent << entry;
        }
    }
}

// Opens, inspects and closes one panel after another. A failed check returns from this function
// only, so the caller has to ask whether the test has failed.
void TestMainWindowToolTips::touchRound()
{
    look(QStringLiteral("touch bar"));
    PullOutWidget *bankHandle = nullptr;
    PullOutWidget *toolsHandle = nullptr;
    for (PullOutWidget *handle : m_window->handles()) {
        if (handle->kind() == PullOutWidget::ResourceBank)
            bankHandle = handle;
        else if (handle->kind() == PullOutWidget::SessionTools)
            toolsHandle = handle;
    }
    QVERIFY(bankHandle && toolsHandle);
    MainWindowRig::clickThroughWindow(bankHandle);
    ResourceBankDialog *bank = nullptr;
    // The lookup is part of the polled condition, because the dialog may not exist until the press
    // has been handled.
    QTRY_VERIFY((bank = shownOf<ResourceBankDialog>()));
    look(QStringLiteral("resource bank"));
    bank->hideWidget();
    QTRY_VERIFY(!bank->isVisible());

    SessionToolsDialog *tools = m_window->touchMenu()->sessionToolsDialog();
    MainWindowRig::clickThroughWindow(toolsHandle);
    QTRY_VERIFY(tools->isVisible() && !tools->isAnimationRunning());
    // Each page is inspected on its own, since look() skips the controls of pages that are not
    // visible.
    for (int page = 0; page < tools->menuButtons().size(); ++page) {
        MainWindowRig::clickThroughWindow(tools->menuButtons().at(page));
        QTRY_VERIFY(tools->currentPage() && tools->currentPage()->isVisible()
                    && !tools->isAnimationRunning());
        look(QStringLiteral("session tools page %1").arg(page));
    }
    tools->hideWidget();
    QTRY_VERIFY(!tools->isVisible());

    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    MainWindowRig::clickThroughWindow(navigation->oneTouchButton());
    OneTouchTool *palette = nullptr;
    // The close button is waited for as well, so that it is on show when the palette is inspected.
    QTRY_VERIFY((palette = OneTouchTool::instance()) && palette->isVisible()
                && palette->closeButton()->isVisible());
    look(QStringLiteral("one-touch palette"));
    palette->hide();

    MainWindowRig::clickThroughWindow(navigation->homeButton());
    ModernDialogHome *home = nullptr;
    // The pointer is fetched again at each poll, and the menu must have stopped moving before a
    // button inside it is pressed.
    QTRY_VERIFY((home = navigation->homeDialog()) && home->isVisible()
                && !home->isAnimationRunning());
    look(QStringLiteral("Home menu"));
    MainWindowRig::clickThroughWindow(
            home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    CustomWidget *saveAs = nullptr;
    QTRY_VERIFY((saveAs = m_window->findChild<CustomWidget *>(QStringLiteral("saveAsPanel")))
                && saveAs->isVisible() && !saveAs->isAnimationRunning());
    look(QStringLiteral("Save As"));
    saveAs->hide();
    home->hide();
}

// Inspects the bar itself, then the More row, then each item's panel, and last the floating
// palette.
void TestMainWindowToolTips::classicRound()
{
    ClassicMenu *bar = m_window->classicBar();
    look(QStringLiteral("classic bar"));
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    // The More row is inspected by itself only when its button is on the bar.
    if (more && more->isVisible()) {
        MainWindowRig::clickThroughWindow(more);
        QTRY_VERIFY(bar->moreDialog()->isVisible() && !bar->moreDialog()->isAnimationRunning());
        look(QStringLiteral("More row"));
        bar->moreDialog()->hideWidget();
        QTRY_VERIFY(!bar->moreDialog()->isVisible());
    }
    // Each row, opened by its item of the bar.
    const QList<QPair<const char *, ClassicMenu::Panel>> rows
            = {{"File", ClassicMenu::FilePanel},
               {"Zoom", ClassicMenu::ZoomPanel},
               {"Pens", ClassicMenu::PensPanel},
               {"Line", ClassicMenu::LinePanel},
               {"Shape", ClassicMenu::ShapePanel},
               {"3D Shape", ClassicMenu::Shape3DPanel},
               {"Eraser", ClassicMenu::EraserPanel},
               {"Insert", ClassicMenu::InsertPanel},
               {"Scratch Card", ClassicMenu::ScratchPanel},
               {"Math Tools", ClassicMenu::MathPanel},
               {"Others", ClassicMenu::OthersPanel},
               {"External Apps", ClassicMenu::ExternalAppsPanel},
               {"Text", ClassicMenu::TextPanel}};
    // Each pair joins the caption that finds the item on the bar with the panel this item must
    // open. The caption also labels the report and the failure messages.
    for (const auto &row : rows) {
        CustomWidget *opener = bar->item(QLatin1String(row.first));
        QVERIFY2(opener, row.first);
        // A press on More may first close what the last row left open.
        for (int tries = 0; tries < 3 && !opener->isVisible(); ++tries) {
            // An item that already shows needs no press on More. Otherwise up to three presses are
            // made, each given a third of the deadline, so the waits together stay within about
            // one full deadline.
            MainWindowRig::clickThroughWindow(more);
            QTest::qWaitFor([opener] { return opener->isVisible(); }, kConditionDeadlineMs / 3);
        }
        QVERIFY2(opener->isVisible(), row.first);
        // An item in the More row can be visible to Qt and still need bringing into view before a
        // real pointer press can reach it.
        ClassicBarRig::revealInMoreRow(bar, opener);
        MainWindowRig::clickThroughWindow(opener);
        CustomWidget *panel = bar->panel(row.second);
        QTRY_VERIFY2(panel->isVisible() && !panel->isAnimationRunning(), row.first);
        look(QLatin1String(row.first));
        panel->hideWidget();
        bar->moreDialog()->hideWidget();
        // Both must be gone before the next row starts, or look() would count their controls under
        // the next caption.
        QTRY_VERIFY(!panel->isVisible() && !bar->moreDialog()->isVisible());
    }

    // Handled apart from the rows above because it opens the one-touch palette, which is not a
    // panel of the bar.
    CustomWidget *item = bar->item(QStringLiteral("Floating Menu"));
    if (!item->isVisible()) {
        MainWindowRig::clickThroughWindow(more);
        QTRY_VERIFY(item->isVisible());
        ClassicBarRig::revealInMoreRow(bar, item);
    }
    MainWindowRig::clickThroughWindow(item);
    OneTouchTool *palette = nullptr;
    QTRY_VERIFY((palette = OneTouchTool::instance()) && palette->isVisible()
                && palette->closeButton()->isVisible());
    look(QStringLiteral("Floating Menu"));
    palette->hide();
}

// Run after either interface's round, adding to the same list of silent controls.
void TestMainWindowToolTips::settingsRound()
{
    m_window->showSettings();
    ApplicationSettingsWidget *settings = nullptr;
    QTRY_VERIFY((settings = m_window->settingsWindow()) && settings->isVisible());
    for (const char *page :
         {"buttonPageSettings", "buttonPageUpdate", "buttonPageLibrary", "buttonPageTheme"}) {
        auto *button = settings->findChild<CustomWidget *>(QLatin1String(page));
        // A page whose button is missing or hidden is passed over without failing the test.
        if (!button || !button->isVisible())
            continue;
        MainWindowRig::clickThroughWindow(button);
        look(QStringLiteral("settings %1").arg(QLatin1String(page)));
    }
    settings->close();
}

void TestMainWindowToolTips::iconOnlyControlsHaveToolTips_data()
{
    // One row for each interface; init() is not needed, as the test opens its own window after
    // choosing the settings.
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

void TestMainWindowToolTips::iconOnlyControlsHaveToolTips()
{
    QFETCH(bool, classic);
    // The interface is chosen before the window is opened, so that the window is built with it.
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    if (classic) {
        // The bar is tested for null first, so polling can begin before it exists.
        QTRY_VERIFY(m_window->classicBar() && m_window->classicBar()->isVisible());
        classicRound();
    } else {
        touchRound();
    }
    // A failed check inside a round ends only that round. Without this return the settings would
    // be opened on a window left in an unknown state.
    if (QTest::currentTestFailed())
        return;
    settingsRound();
    // Each entry gets a line of its own in the log, while the failure message below joins them all
    // into one.
    for (const QString &entry : qAsConst(m_silent))
        qWarning("%s", qPrintable(entry));
    QVERIFY2(m_silent.isEmpty(), qPrintable(m_silent.join(QStringLiteral(" | "))));
}

TAVRIN_TEST_MAIN(TestMainWindowToolTips)
#include "tst_mainwindow_tooltips.moc"
