#ifndef MAINWINDOWRIG_H
#define MAINWINDOWRIG_H

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/inputready.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/touch/baroverflowpanel.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QPointF>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

// The real main window as the board's widget tests drive it: 1280 x 800 at scale 1 with the
// bar at the bottom, and a person's clicks on its widgets and its board.
namespace MainWindowRig {

// The settings a window made next starts from: the touch or the classic interface.
inline void prepareSettings(bool classic)
{
    Settings *settings = Settings::instance();
    settings->classicMode = classic;
    settings->modernMenuPos = MP_BOTTOM;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
}

// Makes and shows the window; false when it is not exposed at its size in time.
inline bool open(std::unique_ptr<MainWindow> &window)
{
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(1280, 800);
    MainWindow *shown = window.get();
    return QTest::qWaitForWindowExposed(shown, kConditionDeadlineMs)
           && QTest::qWaitFor([shown]() { return shown->height() == 800; }, kConditionDeadlineMs);
}

// A click on the middle of a widget once it is shown, the pointer over it.
inline void click(QWidget *widget)
{
    QVERIFY(InputReady::waitForShown(widget));
    const QPoint centre = widget->rect().center();
    QCursor::setPos(widget->mapToGlobal(centre));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// A tap on a touch bar button where a person finds it: on the bar, or, when the bar has no
// room for it, through the bar's overflow control and the entry that stands for it. On a busy
// machine the bar may lay its buttons out again just after the window changed, which closes the
// overflow panel or brings the button back onto the bar: the tap looks for the button again
// until it reached it.
inline void tapBarButton(MainWindow &window, ModernMenuButton *button)
{
    QVERIFY(button);
    ModernMenu *bar = window.touchMenu();
    const auto tap = [&]() {
        if (!button->isOverflowed()) {
            if (!InputReady::isShown(button))
                return false;
            click(button);
            return true;
        }
        if (!bar->overflowPanel() || !bar->overflowPanel()->isVisible()) {
            if (!InputReady::isShown(bar->overflowButton()))
                return false;
            click(bar->overflowButton());
        }
        BarOverflowPanel *panel = bar->overflowPanel();
        if (!panel || !QTest::qWaitFor([panel]() { return InputReady::isShown(panel); }, 2000))
            return false;
        ModernMenuButton *entry = panel->entryFor(button);
        if (!InputReady::isShown(entry))
            return false;
        click(entry);
        return !panel->isVisible();
    };
    QVERIFY(QTest::qWaitFor(tap, kConditionDeadlineMs));
}

// A tap on Home until its menu shows, the menu returned. On a busy machine a tap can land while
// the bar lays itself out again after the window changed, and a person taps again.
inline ModernDialogHome *openHome(MainWindow &window)
{
    ModernMenuNavigation *navigation = window.touchMenu()->navigationPanel();
    ModernMenuButton *button = navigation->homeButton();
    // A menu fading out is closing: a tap brings it back.
    const auto open
            = [](ModernDialogHome *home) { return home->isVisible() && !home->isFadingOut(); };
    const auto shown = [&]() {
        ModernDialogHome *home = navigation->homeDialog();
        if (open(home))
            return true;
        if (!InputReady::isShown(button))
            return false;
        click(button);
        return QTest::qWaitFor([&]() { return open(home); }, 2000);
    };
    if (!QTest::qWaitFor(shown, kConditionDeadlineMs)) {
        // What stood in the way, for the failure's report.
        qWarning() << "Home did not open: button shown" << InputReady::isShown(button) << "checked"
                   << button->isChecked() << "fading out" << navigation->homeDialog()->isFadingOut()
                   << "active window" << QApplication::activeWindow() << "modal"
                   << QApplication::activeModalWidget() << "pop-up"
                   << QApplication::activePopupWidget();
        for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
            qWarning() << "Message hub holds:" << entry->text();
        return nullptr;
    }
    return navigation->homeDialog();
}

// True once no panel of the program fades in or out. A panel takes the keyboard when its
// fade-in ends: a tap on the board before then makes a text that loses its keys to the panel.
inline bool fadesEnded()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const auto *own = qobject_cast<CustomWidget *>(top);
        if (own && own->isAnimationRunning())
            return false;
        for (const CustomWidget *widget : top->findChildren<CustomWidget *>()) {
            if (widget->isAnimationRunning())
                return false;
        }
    }
    return true;
}

inline bool waitForFadesToEnd(int timeout = kConditionDeadlineMs)
{
    return QTest::qWaitFor(fadesEnded, timeout);
}

// Touch Home, Save As and the program's own format, clicked in turn; the middle of each, in the
// window's coordinates, is added to clicks for a run of the real program laid out alike.
inline bool touchSaveAsRoute(MainWindow &window, QList<QPoint> *clicks)
{
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    ModernMenuNavigation *navigation = window.touchMenu()->navigationPanel();
    ModernMenuButton *home = nullptr;
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Home"))
            home = button;
    }
    if (!home)
        return false;
    clicks->append(centre(home));
    click(home);
    ModernDialogHome *dialog = navigation->homeDialog();
    if (!QTest::qWaitFor([dialog]() { return dialog->isVisible(); }, kConditionDeadlineMs))
        return false;
    QWidget *saveAs = dialog->findChild<QWidget *>(QStringLiteral("buttonSaveAs"));
    if (!saveAs)
        return false;
    clicks->append(centre(saveAs));
    click(saveAs);
    CustomWidget *native = nullptr;
    const bool shown = QTest::qWaitFor(
            [&]() {
                for (CustomWidget *widget : window.findChildren<CustomWidget *>()) {
                    if (widget->iconPath().endsWith(QStringLiteral("StartMenu/SaveTavrin.png"))
                        && widget->isVisible())
                        native = widget;
                }
                return native != nullptr;
            },
            kConditionDeadlineMs);
    if (!shown)
        return false;
    clicks->append(centre(native));
    return true;
}

// A click on the middle of a widget once it is shown, through the window system of the
// top-level window that holds it, as a person's click arrives.
inline void clickThroughWindow(QWidget *widget)
{
    QVERIFY(InputReady::waitForShown(widget));
    QWidget *window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    QCursor::setPos(window->mapToGlobal(centre));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Types the text into the window as the window system hands a person's keys over: to the
// window's focus, wherever that is.
inline void typeThroughWindow(QWindow *window, const QString &text)
{
    QVERIFY(window);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// A press and release at a point of the board's page, through the window as the pointer
// gives it.
inline void pressOnBoard(MainWindow *window, const QPointF &scenePoint,
                         Qt::MouseButton button = Qt::LeftButton)
{
    GraphicsView *view = window->boardView();
    const QPoint at = view->viewport()->mapTo(window, view->mapFromScene(scenePoint));
    QWindow *surface = window->windowHandle();
    QCursor::setPos(window->mapToGlobal(at));
    QTest::mousePress(surface, button, Qt::NoModifier, at);
    QTest::mouseRelease(surface, button, Qt::NoModifier, at);
}

} // namespace MainWindowRig

#endif // MAINWINDOWRIG_H
