// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/contrast.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/calculator.h"
#include "instruments/onetouchtool.h"
#include "instruments/timer.h"
#include "ocr_speech/platform/speechkit.h"
#include "onlinesources/classflowimitationremoteresourcemanager.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/restoreuiscaledialog.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "textinput/keyboard.h"
#include "textinput/keyboardicon.h"
#include "ui/classic/classicbarcommon.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/classicmenubackgroungs.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/base/barfit.h"
#include "widgets/base/boardarea.h"
#include "widgets/base/windowplacement.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

QString text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
}

// Whether the widget lies in what a scroll area holds, where the part out of its view is
// reached by scrolling.
bool scrolledContent(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up->parentWidget())
            && up == static_cast<const QAbstractScrollArea *>(up->parentWidget())->viewport())
            return true;
    }
    return false;
}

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

// A window of its own is kept inside the test platform's screen, which may be smaller than
// the set-up's (the main window then reaches past it): its pages are laid out for that screen,
// not for the set-up's board.
bool boundedByPlatformScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return window->isWindow() && screen
           && (screen->size().width() < window->window()->parentWidget()->width()
               || screen->size().height() < window->window()->parentWidget()->height());
}

// Whether a rectangle of the size fits inside free without covering any of taken: tried at
// free's sides and beside each of taken, where the place nearest a taken rectangle lies.
bool roomBeside(const QRect &free, const QSize &size, const QList<QRect> &taken)
{
    QList<int> lefts{free.left(), free.right() + 1 - size.width()};
    QList<int> tops{free.top(), free.bottom() + 1 - size.height()};
    for (const QRect &rect : taken) {
        lefts << rect.left() - size.width() << rect.right() + 1;
        tops << rect.top() - size.height() << rect.bottom() + 1;
    }
    for (int left : qAsConst(lefts)) {
        for (int top : qAsConst(tops)) {
            const QRect place(QPoint(left, top), size);
            if (free.contains(place)
                && std::none_of(taken.cbegin(), taken.cend(),
                                [&place](const QRect &rect) { return rect.intersects(place); }))
                return true;
        }
    }
    return false;
}

bool settled(const QWidget *widget)
{
    const auto *custom = qobject_cast<const CustomWidget *>(widget);
    return widget->isVisible() && (!custom || !custom->isAnimationRunning());
}

// An item past the edge of the test platform's screen, which may be smaller than the window,
// is pressed by its signal: the pointer, held inside that screen, cannot stand on it.
void pressItem(CustomWidget *item)
{
    const QScreen *screen = item->screen();
    if (screen && screen->geometry().contains(item->mapToGlobal(item->rect().center())))
        MainWindowRig::clickThroughWindow(item);
    else
        emit item->clicked();
}

// Why a check box's caption does not show whole at the reading size (wrapped where it wraps),
// or an empty text when it does.
QString captionFault(CustomCheckBox *box)
{
    auto *label = box->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!label || label->text() != box->text())
        return QStringLiteral("shows \"%1\"").arg(label ? label->text() : QString());
    const int pixels = QFontInfo(label->font()).pixelSize();
    if (pixels < BarFit::readingPixelSize(Settings::instance()->uiScale))
        return QStringLiteral("%1 px").arg(pixels);
    const int needs = label->wordWrap() ? label->heightForWidth(label->width()) - label->height()
                                        : label->fontMetrics().horizontalAdvance(label->text())
                                                  - label->contentsRect().width();
    return needs > 0 ? QStringLiteral("%1 px short").arg(needs) : QString();
}

// Why a caption does not show whole at the reading size (on the lines it is broken into, if
// any, inside its label and its label inside what holds it), or an empty text when it does.
QString labelFault(const QLabel *label, const QString &whole)
{
    const QString shown = label->text();
    if (QString(shown).remove(QLatin1Char('\n')).remove(QLatin1Char(' '))
        != QString(whole).remove(QLatin1Char(' ')))
        return QStringLiteral("shows \"%1\"").arg(shown);
    const int pixels = QFontInfo(label->font()).pixelSize();
    if (pixels < BarFit::readingPixelSize(Settings::instance()->uiScale))
        return QStringLiteral("%1 px").arg(pixels);
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > room.width())
            return QStringLiteral("\"%1\" needs %2 px of %3")
                    .arg(line)
                    .arg(metrics.horizontalAdvance(line))
                    .arg(room.width());
    }
    if (lines.size() * metrics.lineSpacing() - metrics.leading() > room.height())
        return QStringLiteral("%1 lines in %2 px").arg(lines.size()).arg(room.height());
    if (!label->parentWidget()->rect().contains(label->geometry()))
        return QStringLiteral("cut by its holder");
    return QString();
}
} // namespace

// The real main window at a classroom board's screen and a laptop's, at the three interface
// scales, with the touch bar at the bottom, the left and the right, and with the classic bar:
// each pull-out panel, tool window and the settings window, opened through its control, stands
// inside the screen and off the bar with every control whole, and its control, Escape and
// (for a panel) a press outside it close it. Each is photographed into "panelfit" beside the
// test, or into the folder TAVRIN_TEST_SHOTS names.
class TestMainWindowPanelFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyPanelFitsTheFreeBoard_data();
    void everyPanelFitsTheFreeBoard();
    void boardCornerShowsThePage_data();
    void boardCornerShowsThePage();
    // Every row the classic bar opens, from the bar or its More row, wraps inside the screen
    // and off the bar.
    void everyClassicRowFitsTheFreeBoard_data();
    void everyClassicRowFitsTheFreeBoard();
    // The bar's captions, the pens' names in the settings window, and the classic desktop
    // column's and background chooser's captions show whole at the reading size in the
    // languages whose words are longest.
    void captionsReadWholeInEachLanguage_data();
    void captionsReadWholeInEachLanguage();
    // In Arabic the Save As column opens towards the window's inside at every edge and scale.
    void saveAsTargetsStayOnScreenInArabic_data();
    void saveAsTargetsStayOnScreenInArabic();
    // The resource bank's category captions, chosen or not, stand out from what is drawn
    // behind them and read at least at the scale's reading size.
    void bankCategoryCaptionsRead_data();
    // Another scale chosen in the settings window and not confirmed falls back: the window
    // shows every part again at the size it had at the scale it falls back to, and its
    // options' captions whole.
    void settingsShowAgainAfterScaleFallsBack_data();
    void settingsShowAgainAfterScaleFallsBack();
    // The keyboard icon stands beside the field it serves, and the keyboard it opens stands
    // on the board beside the bar and the handles.
    void keyboardStandsBesideTheBar_data();
    void keyboardStandsBesideTheBar();
    // Every item of the classic More row is in sight, or its arrow brings it in: no drag.
    void classicMoreRowShowsEveryItem_data();
    void classicMoreRowShowsEveryItem();
    void bankCategoryCaptionsRead();

private:
    void openWindow(const QSize &screen, double scale, int position, bool classic);
    // The columns of a set-up row, and its window opened at the row's screen, scale and bar.
    static void addSetUpColumns();
    // The columns and a row for each set-up a teacher meets: both screens at the three scales
    // with the touch bar at each edge, and the classic bar at scales 1 and 1.5.
    static void addEverySetUp();
    void openRowSetUp();
    // The resource bank opened with its handle, or the classic bar's item, as a teacher does;
    // null when it did not open.
    ResourceBankDialog *openBank();
    QWidget *bar() const;
    // Inside the screen, off the bar, and every control it shows whole.
    void checkFits(QWidget *shown, const QString &name);
    void shoot(QWidget *shown, const QString &name);
    // Escape pressed where the keyboard is in the window; the window's focus is taken inside
    // it first with a press on target (or, without one, on the window's margin), as a
    // person's press on it gives it.
    void pressEscapeIn(QWidget *shown, QWidget *target);
    // A pull-out panel opened by its handle: it fits, Escape closes it, its handle closes it,
    // and a press on the board beside it closes it. A press on title gives it the keys.
    void checkPullOut(PullOutWidget *handle, QWidget *panel, QWidget *title, const QString &name);
    // A tool window from a tile of the session tools panel: it fits, Escape closes it, and so
    // does its header's ✕.
    void checkToolWindow(int page, const QString &tile, const std::function<QWidget *()> &find,
                         const QString &name);
    // A press on the board beside what is taken, where the board shows; false without room.
    bool pressBeside(const QRect &taken);
    // The session tools panel pulled out by a tap on its handle, and a page of it opened.
    QWidget *openToolsPage(int page);
    void checkSettings();
    // The Home menu's pointer stands between it and the bar, and points from its button's
    // height at a side bar.
    void checkHomePointer(ModernDialogHome *home);
    void checkFloatingMenu();
    // The Floating Menu opened from its classic bar item, as a person finds it.
    OneTouchTool *openFloatingMenu();
    // The pens' names in the settings window: whole, at least at the reading size.
    void checkPenCaptions(ApplicationSettingsWidget *settings);
    // The classic desktop column's Property pop-up, reached through "Desktop Mode".
    void checkDesktopPropertyCaptions();
    void checkBackgroundChooserCaptions();
    // Home → Save As: the four targets stand in one column, one under the other, inside the
    // panel.
    void checkSaveAsTargets();
    // The resource bank from the classic bar's item: it fits, its count of items found reads
    // whole, and Escape and a press beside it close it.
    void checkClassicBank();
    // In each category that lists items (My Items, Collections, an online source of Remote),
    // chosen by its tab: the count of items found reads whole beside the search field, in
    // sight, and the tiles stand under the search row, not over it, their first row in sight.
    void checkBankCount(ResourceBankDialog *bank);

    std::unique_ptr<MainWindow> m_window;
    // The pictures of My Items and of the online source the bank lists.
    QTemporaryDir m_samples;
    QString m_shots;
    QString m_tag;
};

void TestMainWindowPanelFit::initTestCase()
{
    const QByteArray named = qgetenv("TAVRIN_TEST_SHOTS");
    m_shots = named.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("panelfit"))
                              : QString::fromLocal8Bit(named);
    QVERIFY(QDir().mkpath(m_shots));
    // An online source answering from a local folder, as Remote lists one.
    QVERIFY(m_samples.isValid());
    const QString samples = m_samples.filePath(QStringLiteral("online"));
    QVERIFY(QDir().mkpath(samples));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(QDir(samples).filePath(QStringLiteral("owl.png"))));
    QVERIFY(picture.save(QDir(samples).filePath(QStringLiteral("owl.thm")), "JPG"));
    ResourceController::registerSource(ResourceController::CLASSFLOW, [samples]() {
        return new ClassFlowImitationRemoteResourceManager(samples);
    });
    // A page of tiles in My Items, which the bank lists first.
    const QString items = Settings::instance()->resourcePath() + QStringLiteral("ResourceBank");
    QVERIFY(QDir().mkpath(items));
    for (int i = 0; i < 13; ++i)
        QVERIFY(picture.save(QDir(items).filePath(QStringLiteral("p%1.png").arg(i))));
}

void TestMainWindowPanelFit::cleanup()
{
    m_window.reset();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->close();
    }
    MainWindowRig::prepareSettings(false);
    if (Settings::instance()->Language != 0) {
        Settings::instance()->Language = 0;
        Settings::instance()->installTranslator();
    }
}

void TestMainWindowPanelFit::openWindow(const QSize &screen, double scale, int position,
                                        bool classic)
{
    MainWindowRig::prepareSettings(classic);
    Settings *settings = Settings::instance();
    settings->modernMenuPos = position;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->setGeometry(QRect(QPoint(), screen));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->size(), screen);
    QTRY_VERIFY(bar() && bar()->isVisible());
}

void TestMainWindowPanelFit::addSetUpColumns()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("classic");
}

void TestMainWindowPanelFit::addEverySetUp()
{
    addSetUpColumns();
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        for (double scale : {1.0, 1.5, 2.0}) {
            for (int position : {int(MP_BOTTOM), int(MP_LEFT), int(MP_RIGHT)}) {
                QTest::addRow("%dx%d-scale%g-%s", screen.width(), screen.height(), scale,
                              position == MP_BOTTOM ? "bottom"
                              : position == MP_LEFT ? "left"
                                                    : "right")
                        << screen << scale << position << false;
            }
        }
    }
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        for (double scale : {1.0, 1.5})
            QTest::addRow("classic-%dx%d-scale%g", screen.width(), screen.height(), scale)
                    << screen << scale << int(MP_BOTTOM) << true;
    }
}

void TestMainWindowPanelFit::openRowSetUp()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, position);
    QFETCH(bool, classic);
    m_tag = QString::fromLatin1(QTest::currentDataTag());
    openWindow(screen, scale, position, classic);
}

QWidget *TestMainWindowPanelFit::bar() const
{
    return Settings::instance()->classicMode ? static_cast<QWidget *>(m_window->classicBar())
                                             : static_cast<QWidget *>(m_window->touchMenu());
}

void TestMainWindowPanelFit::shoot(QWidget *shown, const QString &name)
{
    // A panel inside the main window is photographed with it; a window of its own alone.
    QWidget *subject = shown->window() == m_window.get() ? m_window.get() : shown;
    QVERIFY(subject->grab().save(
            QDir(m_shots).filePath(m_tag + QLatin1Char('-') + name + QStringLiteral(".png"))));
}

void TestMainWindowPanelFit::checkFits(QWidget *shown, const QString &name)
{
    QTRY_VERIFY2(settled(shown), qPrintable(name));
    // Photographed first, so that a failure can be seen.
    shoot(shown, name);
    QRect screen = onScreen(m_window.get());
    // A bar along a side shares its last line with what opens beside it.
    const QRect covered = onScreen(bar()).adjusted(1, 1, -1, -1);
    const QRect placed = shown->isWindow() ? shown->frameGeometry() : onScreen(shown);
    // A window of its own stands on the test platform's screen, which may be smaller than the
    // set-up's; where even the free part of that has no room for it, the bar cannot be kept.
    bool roomForIt = true;
    if (shown->isWindow() && boundedByPlatformScreen(shown)) {
        screen &= shown->screen()->geometry();
        const QRect free = WindowPlacement::instance()->freeArea();
        roomForIt = placed.width() <= free.width() && placed.height() <= free.height();
    }
    QVERIFY2(screen.contains(placed),
             qPrintable(name + QStringLiteral(" at ") + text(placed)
                        + QStringLiteral(" leaves the screen ") + text(screen)));
    QVERIFY2(!roomForIt || !placed.intersects(covered),
             qPrintable(name + QStringLiteral(" at ") + text(placed)
                        + QStringLiteral(" covers the bar at ") + text(covered)));
    for (QWidget *item : shown->findChildren<QWidget *>()) {
        if (!item->isVisibleTo(shown) || item->window() != shown->window() || item->width() <= 1
            || item->height() <= 1 || scrolledContent(item, shown))
            continue;
        const QString what = name + QStringLiteral(": ")
                             + QString::fromLatin1(item->metaObject()->className())
                             + QLatin1Char(' ') + item->objectName() + QStringLiteral(" at ")
                             + text(onScreen(item));
        QVERIFY2(placed.contains(onScreen(item)), qPrintable(what + QStringLiteral(" cut")));
        // A page as wide as its view: nothing stands behind its side, cut or to be scrolled to.
        if (auto *area = qobject_cast<QScrollArea *>(item)) {
            if (area->widget() && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                && !boundedByPlatformScreen(shown))
                QVERIFY2(area->widget()->width() <= area->viewport()->width(),
                         qPrintable(what
                                    + QStringLiteral(": its page is %1 px wide in a view of %2")
                                              .arg(area->widget()->width())
                                              .arg(area->viewport()->width())));
            // What it cannot show scrolls, and the scroll bar shows it does.
            if (area->widget() && area->widget()->height() > area->viewport()->height())
                QVERIFY2(area->verticalScrollBar()->isVisible(),
                         qPrintable(what + QStringLiteral(": a longer page without a scroll bar")));
        }
    }
}

void TestMainWindowPanelFit::pressEscapeIn(QWidget *shown, QWidget *target)
{
    const auto inside = [shown](QWidget *widget) {
        return widget && (widget == shown || shown->isAncestorOf(widget));
    };
    QWidget *focus = QApplication::focusWidget();
    if (!inside(focus)) {
        if (target) {
            MainWindowRig::clickThroughWindow(target);
        } else {
            // A corner of the window's own margin: a press there opens no control's popup.
            QWidget *window = shown->window();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        }
        QTRY_VERIFY(inside(QApplication::focusWidget())
                    || QApplication::activeWindow() == shown->window());
        focus = inside(QApplication::focusWidget()) ? QApplication::focusWidget() : shown;
    }
    QTest::keyClick(focus, Qt::Key_Escape);
}

void TestMainWindowPanelFit::checkPullOut(PullOutWidget *handle, QWidget *panel, QWidget *title,
                                          const QString &name)
{
    QVERIFY2(handle && handle->isVisible(), qPrintable(name));
    const auto open = [&]() {
        MainWindowRig::clickThroughWindow(handle);
        QTRY_VERIFY2(settled(panel), qPrintable(name));
    };
    if (!panel || !settled(panel))
        open();
    if (QTest::currentTestFailed())
        return;
    checkFits(panel, name);
    if (QTest::currentTestFailed())
        return;
    // Its handle stays on the board beside it, to close it again.
    const QRect screen = onScreen(m_window.get());
    QVERIFY2(screen.contains(onScreen(handle))
                     && onScreen(handle).intersected(onScreen(panel)).width() <= 1,
             qPrintable(name + QStringLiteral(" handle at ") + text(onScreen(handle))));
    QVERIFY2(!onScreen(handle).intersects(onScreen(bar()).adjusted(1, 1, -1, -1)),
             qPrintable(name + QStringLiteral(" handle on the bar")));

    pressEscapeIn(panel, title);
    QTRY_VERIFY2(!panel->isVisible(), qPrintable(name + QStringLiteral(" stays after Escape")));

    open();
    MainWindowRig::clickThroughWindow(handle);
    QTRY_VERIFY2(!panel->isVisible(), qPrintable(name + QStringLiteral(" stays after its handle")));

    // A press on the board beside it, where the board shows beside the panel and its handle.
    open();
    if (!pressBeside(onScreen(panel).united(onScreen(handle)))) {
        MainWindowRig::clickThroughWindow(handle);
        QTRY_VERIFY(!panel->isVisible());
        return;
    }
    QTRY_VERIFY2(!panel->isVisible(),
                 qPrintable(name + QStringLiteral(" stays after a press beside it")));
}

bool TestMainWindowPanelFit::pressBeside(const QRect &taken)
{
    const QRect board = BoardArea::globalOf(m_window.get());
    QRect beside = board;
    if (taken.center().x() < board.center().x())
        beside.setLeft(taken.right() + 1);
    else
        beside.setRight(taken.left() - 1);
    if (beside.width() < 20)
        return false;
    const QPoint local = m_window->mapFromGlobal(beside.center());
    QCursor::setPos(beside.center());
    QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, local);
    return true;
}

QWidget *TestMainWindowPanelFit::openToolsPage(int page)
{
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    for (PullOutWidget *handle : m_window->handles()) {
        if (handle->kind() == PullOutWidget::SessionTools && !panel->isVisible())
            MainWindowRig::clickThroughWindow(handle);
    }
    if (!QTest::qWaitFor([panel] { return settled(panel); }, kConditionDeadlineMs))
        return nullptr;
    CustomWidget *button = panel->menuButtons().value(page);
    if (!button || !button->isVisible())
        return nullptr;
    MainWindowRig::clickThroughWindow(button);
    QWidget *shown = nullptr;
    return QTest::qWaitFor([&] { return (shown = panel->currentPage()) && shown->isVisible(); },
                           kConditionDeadlineMs)
                   ? shown
                   : nullptr;
}

void TestMainWindowPanelFit::checkToolWindow(int page, const QString &tile,
                                             const std::function<QWidget *()> &find,
                                             const QString &name)
{
    QWidget *shown = nullptr;
    const auto open = [&]() {
        QWidget *tiles = openToolsPage(page);
        QVERIFY2(tiles, qPrintable(tile));
        SessionItemTile *item = SessionToolsRig::tile(tiles, tile);
        QVERIFY2(item, qPrintable(tile));
        MainWindowRig::clickThroughWindow(item);
        QTRY_VERIFY2((shown = find()) && settled(shown), qPrintable(name));
        // The panel goes as the tool comes.
        SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
        if (panel->isVisible())
            panel->hideWidget();
        QTRY_VERIFY(!panel->isVisible());
    };
    open();
    if (QTest::currentTestFailed())
        return;
    checkFits(shown, name);
    if (QTest::currentTestFailed())
        return;
    // Its ✕: in its header, or a button of its own.
    auto *header = shown->findChild<CustomDialogHeader *>();
    QWidget *close = header ? header->closeButton()
                            : shown->findChild<QWidget *>(QStringLiteral("buttonClose"));
    QVERIFY2(close && close->isVisible(), qPrintable(name));
    QWidget *title = header ? static_cast<QWidget *>(header) : shown;
    pressEscapeIn(shown, title);
    QTRY_VERIFY2(!shown->isVisible(), qPrintable(name + QStringLiteral(" stays after Escape")));
    open();
    if (QTest::currentTestFailed())
        return;
    MainWindowRig::clickThroughWindow(close);
    QTRY_VERIFY2(!shown->isVisible(), qPrintable(name + QStringLiteral(" stays after its ✕")));
}

void TestMainWindowPanelFit::checkHomePointer(ModernDialogHome *home)
{
    // One pointer shows, between the menu's entries and the bar, level with the Home button
    // along the bar.
    QList<QWidget *> pointers;
    for (const char *name : {"arrowTop", "arrowBottom", "arrowSide"}) {
        auto *pointer = home->findChild<QWidget *>(QLatin1String(name));
        if (pointer && pointer->isVisible())
            pointers.append(pointer);
    }
    QCOMPARE(pointers.size(), 1);
    const QRect pointer = onScreen(pointers.constFirst());
    const QRect entries = onScreen(home->findChild<QWidget *>(QStringLiteral("widgetButtons")));
    const QRect barRect = onScreen(bar());
    const QRect button = onScreen(m_window->touchMenu()->navigationPanel()->homeButton());
    const QString found = text(pointer) + QStringLiteral(" beside entries ") + text(entries);
    switch (Settings::instance()->modernMenuPos) {
    case MP_BOTTOM:
        QVERIFY2(pointer.top() >= entries.bottom() && pointer.bottom() < barRect.top(),
                 qPrintable(found));
        break;
    case MP_LEFT:
        QVERIFY2(pointer.right() <= entries.left() && pointer.left() > barRect.right(),
                 qPrintable(found));
        QVERIFY2(qAbs(pointer.center().y() - button.center().y()) <= 1, qPrintable(found));
        break;
    case MP_RIGHT:
        QVERIFY2(pointer.left() >= entries.right() && pointer.right() < barRect.left(),
                 qPrintable(found));
        QVERIFY2(qAbs(pointer.center().y() - button.center().y()) <= 1, qPrintable(found));
        break;
    default:
        break;
    }
}

void TestMainWindowPanelFit::checkSettings()
{
    // Through the system menu of the classic bar, or touch Home → Settings.
    ModernDialogHome *home = nullptr;
    if (Settings::instance()->classicMode) {
        QVERIFY(ClassicBarRig::chooseSystemMenuItem(
                m_window->classicBar(),
                QCoreApplication::translate("ClassicMenu", "System Settings")));
    } else {
        ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
        MainWindowRig::click(navigation->homeButton());
        QTRY_VERIFY((home = navigation->homeDialog()) && settled(home));
        checkHomePointer(home);
        if (QTest::currentTestFailed())
            return;
        MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonSettings")));
    }
    ApplicationSettingsWidget *settings = nullptr;
    QTRY_VERIFY((settings = m_window->settingsWindow()) && settled(settings));
    // The menu it was chosen from goes as the window comes.
    if (home)
        QTRY_VERIFY2(home->isHidden(), "the Home menu stays open over the settings window");
    checkFits(settings, QStringLiteral("settings"));
    if (QTest::currentTestFailed())
        return;
    // Every option's caption whole; the page lays its rows out again once shown.
    for (CustomCheckBox *box : settings->findChildren<CustomCheckBox *>()) {
        if (box->isVisible() && !box->text().isEmpty())
            QTRY_VERIFY2(captionFault(box).isEmpty(),
                         qPrintable(box->text() + QStringLiteral(": ") + captionFault(box)));
    }
    checkPenCaptions(settings);
    if (QTest::currentTestFailed())
        return;
    // The Theme page's heading follows the scale as the window's other texts do.
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("buttonPageTheme")));
    auto *theme = settings->findChild<QWidget *>(QStringLiteral("ThemeWidget"));
    QVERIFY(theme);
    auto *themeHeading = theme->findChild<QLabel *>(QStringLiteral("description"));
    QVERIFY(themeHeading);
    QTRY_VERIFY(themeHeading->isVisible());
    QVERIFY2(labelFault(themeHeading, themeHeading->text()).isEmpty(),
             qPrintable(QStringLiteral("Theme page: ")
                        + labelFault(themeHeading, themeHeading->text())));
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("cancelButton")));
    QTRY_VERIFY2(!settings->isVisible(), "settings stay after Cancel");
    // Shown again as its route shows it, Escape leaves it too.
    m_window->showSettings();
    QTRY_VERIFY(settled(settings));
    pressEscapeIn(settings, nullptr);
    QTRY_VERIFY2(!settings->isVisible(), "settings stay after Escape");
}

// The Floating Menu, opened from the classic bar, leaves the bar and its More row free.
OneTouchTool *TestMainWindowPanelFit::openFloatingMenu()
{
    ClassicMenu *classic = m_window->classicBar();
    CustomWidget *item = classic->item(QStringLiteral("Floating Menu"));
    if (!item)
        return nullptr;
    if (!item->isVisible()) {
        pressItem(classic->item(QStringLiteral("More...")));
        if (!QTest::qWaitFor([item] { return item->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        ClassicBarRig::revealInMoreRow(classic, item);
    }
    pressItem(item);
    OneTouchTool *palette = nullptr;
    return QTest::qWaitFor(
                   [&palette] { return (palette = shownOf<OneTouchTool>()) && settled(palette); },
                   kConditionDeadlineMs)
                   ? palette
                   : nullptr;
}

void TestMainWindowPanelFit::checkFloatingMenu()
{
    ClassicMenu *classic = m_window->classicBar();
    CustomWidget *more = classic->item(QStringLiteral("More..."));
    OneTouchTool *palette = openFloatingMenu();
    QVERIFY(palette);
    checkFits(palette, QStringLiteral("floating-menu"));
    if (QTest::currentTestFailed())
        return;
    if (more && more->isVisible()) {
        if (!classic->moreDialog()->isVisible())
            MainWindowRig::clickThroughWindow(more);
        QTRY_VERIFY(settled(classic->moreDialog()));
        // Where the free board has room for it (the test platform's screen may be smaller).
        const QRect free = WindowPlacement::instance()->freeArea();
        const bool roomForIt = palette->frameGeometry().height() <= free.height();
        QVERIFY2(!roomForIt
                         || !palette->frameGeometry().intersects(onScreen(classic->moreDialog())),
                 qPrintable(text(palette->frameGeometry()) + QStringLiteral(" over the More row ")
                            + text(onScreen(classic->moreDialog()))));
        shoot(palette, QStringLiteral("floating-menu-more"));
    }
    palette->hide();
}

void TestMainWindowPanelFit::checkClassicBank()
{
    ClassicMenu *classic = m_window->classicBar();
    CustomWidget *item = classic->item(QStringLiteral("Resource Bank"));
    QVERIFY(item);
    const auto press = [&]() {
        if (!item->isVisible()) {
            MainWindowRig::clickThroughWindow(classic->item(QStringLiteral("More...")));
            QTRY_VERIFY(item->isVisible());
            ClassicBarRig::revealInMoreRow(classic, item);
        }
        // Past the test platform's screen the item is pressed by its signal.
        pressItem(item);
    };
    press();
    ResourceBankDialog *bank = nullptr;
    QTRY_VERIFY((bank = shownOf<ResourceBankDialog>()) && settled(bank));
    checkFits(bank, QStringLiteral("classic-resource-bank"));
    if (QTest::currentTestFailed())
        return;
    checkBankCount(bank);
    if (QTest::currentTestFailed())
        return;
    pressEscapeIn(bank, bank->form().widgetHeader);
    QTRY_VERIFY2(!bank->isVisible(), "the bank stays after Escape");
    press();
    QTRY_VERIFY(settled(bank));
    if (pressBeside(onScreen(bank)))
        QTRY_VERIFY2(!bank->isVisible(), "the bank stays after a press beside it");
}

namespace {
// The heights down the bank's panes, each beside the least its parts need, for a failure's
// message.
QString paneHeights(const ResourceBankDialog *bank)
{
    const ResourceBankDialog::Form &form = bank->form();
    QString found = QStringLiteral("panel %1, view %2")
                            .arg(bank->height())
                            .arg(form.scrollArea->viewport()->height());
    const QList<const QWidget *> parts{
            form.scrollAreaWidget, form.splitter,         form.widget,     form.widget_2,
            form.widgetTotalItems, form.widgetItemsCount, form.widgetItems};
    for (const QWidget *part : parts) {
        found += QStringLiteral(", %1 %2 (least %3)")
                         .arg(part->objectName())
                         .arg(part->isVisible() ? QString::number(part->height())
                                                : QStringLiteral("hidden"))
                         .arg(part->minimumHeight() > 0 ? part->minimumHeight()
                                                        : part->minimumSizeHint().height());
    }
    return found;
}
} // namespace

void TestMainWindowPanelFit::checkBankCount(ResourceBankDialog *bank)
{
    const ResourceBankDialog::Form &form = bank->form();
    const QLabel *count = form.labelTotalItems;
    const QWidget *row = form.widgetTotalItems;
    const QWidget *tiles = form.widgetItems;
    const QWidget *view = form.scrollArea->viewport();
    // What the teacher sees once the panes are laid out, or an empty text when it is whole:
    // each pane at least as high as its parts need, the search row in the view with the tiles
    // under it, the first row of tiles in the view too, and the count read whole inside every
    // holder up to the panel, with no scrolling.
    const auto fault = [&]() -> QString {
        for (const QWidget *pane : {form.widget, form.widget_2}) {
            if (pane->height() < pane->minimumSizeHint().height())
                return pane->objectName() + QStringLiteral(" squeezed");
        }
        if (!onScreen(view).contains(onScreen(row)))
            return QStringLiteral("the search row at ") + text(onScreen(row))
                   + QStringLiteral(" out of the view at ") + text(onScreen(view));
        if (onScreen(tiles).top() <= onScreen(row).bottom())
            return QStringLiteral("the tiles at ") + text(onScreen(tiles))
                   + QStringLiteral(" over the search row at ") + text(onScreen(row));
        const QList<CustomResourceFileWidget *> shown = bank->tiles();
        if (!shown.isEmpty() && !onScreen(view).contains(onScreen(shown.first())))
            return QStringLiteral("the first tile at ") + text(onScreen(shown.first()))
                   + QStringLiteral(" out of the view at ") + text(onScreen(view));
        const QString read = labelFault(count, count->text());
        if (!read.isEmpty())
            return QStringLiteral("the count ") + read;
        const QRect placed = onScreen(count);
        for (const QWidget *up = count->parentWidget(); up && up != bank->parentWidget();
             up = up->parentWidget()) {
            if (!onScreen(up).contains(placed))
                return QStringLiteral("the count at ") + text(placed) + QStringLiteral(" cut by ")
                       + up->objectName() + QStringLiteral(" at ") + text(onScreen(up));
        }
        return QString();
    };
    for (CustomWidget *tab :
         {form.buttonMyResource, form.buttonCollections, form.buttonRemoteResources}) {
        const QString name = tab->objectName();
        QVERIFY2(tab->isVisible(), qPrintable(name));
        MainWindowRig::clickThroughWindow(tab);
        QTRY_VERIFY2(tab->isChecked(), qPrintable(name));
        if (tab == form.buttonRemoteResources) {
            // Remote lists, and counts, once one of its sources is chosen.
            QTRY_VERIFY(settled(form.sourceClassFlow));
            MainWindowRig::clickThroughWindow(form.sourceClassFlow);
            QTRY_VERIFY_WITH_TIMEOUT(bank->tiles().size() == 1, kConditionDeadlineMs);
        } else if (tab == form.buttonMyResource) {
            QTRY_VERIFY_WITH_TIMEOUT(!bank->tiles().isEmpty(), kConditionDeadlineMs);
        }
        QTRY_VERIFY2(count->isVisible(), qPrintable(name));
        QTRY_VERIFY2_WITH_TIMEOUT(fault().isEmpty(),
                                  qPrintable(name + QStringLiteral(": ") + fault()
                                             + QStringLiteral("; ") + paneHeights(bank)),
                                  kConditionDeadlineMs);
        shoot(bank, QStringLiteral("bank-count-") + name);
    }
}

void TestMainWindowPanelFit::checkSaveAsTargets()
{
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    MainWindowRig::clickThroughWindow(navigation->homeButton());
    ModernDialogHome *home = nullptr;
    QTRY_VERIFY((home = navigation->homeDialog()) && settled(home));
    MainWindowRig::clickThroughWindow(
            home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    CustomWidget *panel = nullptr;
    QTRY_VERIFY((panel = home->saveAsPanel()) && settled(panel));
    checkFits(panel, QStringLiteral("save-as"));
    if (QTest::currentTestFailed())
        return;
    QRect column;
    int below = -1;
    for (const char *name :
         {"buttonSaveAsPicture", "buttonSaveAsUlvek", "buttonSaveAsPdf", "buttonSaveAsPptx"}) {
        auto *target = panel->findChild<CustomWidget *>(QLatin1String(name));
        QVERIFY2(target && target->isVisible(), name);
        const QRect placed = onScreen(target);
        if (column.isNull())
            column = placed;
        const QString found = QLatin1String(name) + QStringLiteral(" at ") + text(placed)
                              + QStringLiteral(", the column at ") + text(column);
        QVERIFY2(placed.left() == column.left() && placed.width() == column.width(),
                 qPrintable(found));
        QVERIFY2(placed.top() > below, qPrintable(found));
        below = placed.bottom();
    }
    MainWindowRig::clickThroughWindow(navigation->homeButton());
    QTRY_VERIFY(!home->isVisible() && !panel->isVisible());
}

void TestMainWindowPanelFit::everyPanelFitsTheFreeBoard_data()
{
    addEverySetUp();
}

void TestMainWindowPanelFit::everyPanelFitsTheFreeBoard()
{
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;

    if (Settings::instance()->classicMode) {
        checkFloatingMenu();
        if (QTest::currentTestFailed())
            return;
        checkClassicBank();
        if (QTest::currentTestFailed())
            return;
        checkSettings();
        return;
    }

    checkSaveAsTargets();
    if (QTest::currentTestFailed())
        return;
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
    ResourceBankDialog *bank = m_window->touchMenu()->madeResourceBankDialog();
    QTRY_VERIFY(bank && settled(bank));
    checkPullOut(bankHandle, bank, bank->form().widgetHeader, QStringLiteral("resource-bank"));
    if (QTest::currentTestFailed())
        return;
    MainWindowRig::clickThroughWindow(bankHandle);
    QTRY_VERIFY(settled(bank));
    checkBankCount(bank);
    if (QTest::currentTestFailed())
        return;
    MainWindowRig::clickThroughWindow(bankHandle);
    QTRY_VERIFY(!bank->isVisible());
    SessionToolsDialog *tools = m_window->touchMenu()->sessionToolsDialog();
    QVERIFY(tools);
    checkPullOut(toolsHandle, tools, tools->findChild<QWidget *>(QStringLiteral("titleWidget")),
                 QStringLiteral("session-tools"));
    if (QTest::currentTestFailed())
        return;
    // The panel's pages, each as long as its tiles: they scroll where the board is shorter.
    for (int page : {1, 2}) {
        SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
        QVERIFY2(openToolsPage(page), qPrintable(QString::number(page)));
        checkFits(panel, QStringLiteral("session-tools-page%1").arg(page));
        if (QTest::currentTestFailed())
            return;
        panel->hideWidget();
        QTRY_VERIFY(!panel->isVisible());
    }
    checkToolWindow(
            1, QStringLiteral("Calculator"), [] { return shownOf<Calculator>(); },
            QStringLiteral("calculator"));
    if (QTest::currentTestFailed())
        return;
    checkToolWindow(
            2, QStringLiteral("Timer"), [] { return shownOf<Timer>(); }, QStringLiteral("timer"));
    if (QTest::currentTestFailed())
        return;
    checkSettings();
}

void TestMainWindowPanelFit::everyClassicRowFitsTheFreeBoard_data()
{
    addSetUpColumns();
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        for (double scale : {1.0, 1.5, 2.0}) {
            QTest::addRow("classic-%dx%d-scale%g", screen.width(), screen.height(), scale)
                    << screen << scale << int(MP_BOTTOM) << true;
        }
    }
    // A window no larger than the test platform's screen, where the palette, the More row
    // and a row wrapped onto several lines must share the board's height.
    for (double scale : {1.25, 1.5})
        QTest::addRow("classic-800x600-scale%g", scale)
                << QSize(800, 600) << scale << int(MP_BOTTOM) << true;
}

void TestMainWindowPanelFit::everyClassicRowFitsTheFreeBoard()
{
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    ClassicMenu *classic = m_window->classicBar();
    // The Floating Menu stays open beside every row, and leaves each of its items free.
    OneTouchTool *palette = openFloatingMenu();
    QVERIFY(palette);
    const QRect free = WindowPlacement::instance()->freeArea();
    const QList<QPair<QString, ClassicMenu::Panel>> rows
            = {{QStringLiteral("File"), ClassicMenu::FilePanel},
               {QStringLiteral("Zoom"), ClassicMenu::ZoomPanel},
               {QStringLiteral("Pens"), ClassicMenu::PensPanel},
               {QStringLiteral("Line"), ClassicMenu::LinePanel},
               {QStringLiteral("Shape"), ClassicMenu::ShapePanel},
               {QStringLiteral("3D Shape"), ClassicMenu::Shape3DPanel},
               {QStringLiteral("Property"), ClassicMenu::PropertyPanel},
               {QStringLiteral("Eraser"), ClassicMenu::EraserPanel},
               {QStringLiteral("Insert"), ClassicMenu::InsertPanel},
               {QStringLiteral("Text"), ClassicMenu::TextPanel},
               {QStringLiteral("Scratch Card"), ClassicMenu::ScratchPanel},
               {QStringLiteral("Math Tools"), ClassicMenu::MathPanel},
               {QStringLiteral("Others"), ClassicMenu::OthersPanel},
               {QStringLiteral("External Apps"), ClassicMenu::ExternalAppsPanel}};
    for (const auto &entry : rows) {
        CustomWidget *opener = classic->item(entry.first);
        QVERIFY2(opener, qPrintable(entry.first));
        if (!opener->isVisible()) {
            pressItem(classic->item(QStringLiteral("More...")));
            QTRY_VERIFY2(opener->isVisible(), qPrintable(entry.first));
            ClassicBarRig::revealInMoreRow(classic, opener);
        }
        CustomWidget *row = classic->panel(entry.second);
        pressItem(opener);
        const QString name = QStringLiteral("classic-row-") + entry.first;
        QTRY_VERIFY2(settled(row), qPrintable(name));
        checkFits(row, name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(palette->isVisible(), qPrintable(name + QStringLiteral(" closed the palette")));
        // Where the free board holds the palette at its smallest beside the rows from the bar
        // to this one's far edge (the test platform's screen may be smaller than the set-up's).
        const QRect placed = onScreen(row);
        const int rowsSpan = classic->y() == 0 ? placed.bottom() + 1 - free.top()
                                               : free.bottom() + 1 - placed.top();
        const bool roomForIt = rowsSpan + palette->smallestOuterSize() <= free.height();
        for (QWidget *rowItem :
             row->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (roomForIt && rowItem->isVisible())
                QVERIFY2(!palette->frameGeometry().intersects(onScreen(rowItem)),
                         qPrintable(name + QStringLiteral(": ") + rowItem->objectName()
                                    + QStringLiteral(" at ") + text(onScreen(rowItem))
                                    + QStringLiteral(" under the palette at ")
                                    + text(palette->frameGeometry())));
        }
        // A second press on its item closes it.
        pressItem(opener);
        QTRY_VERIFY2(!row->isVisible(), qPrintable(name));
    }
}

void TestMainWindowPanelFit::checkPenCaptions(ApplicationSettingsWidget *settings)
{
    for (const char *name :
         {"buttonPen", "buttonDottedPen", "buttonHighlighter", "buttonPaintbrush",
          "buttonChineseBrush", "buttonLaserPen", "buttonMagicPen", "buttonTexturePen"}) {
        auto *pen = settings->findChild<CustomWidget *>(QLatin1String(name));
        QVERIFY2(pen, name);
        if (!pen->isVisible())
            continue;
        auto *caption = pen->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY2(caption, name);
        QTRY_VERIFY2(
                labelFault(caption, pen->text()).isEmpty(),
                qPrintable(pen->text() + QStringLiteral(": ") + labelFault(caption, pen->text())));
    }
}

void TestMainWindowPanelFit::checkDesktopPropertyCaptions()
{
    ClassicMenu *classic = m_window->classicBar();
    CustomWidget *desktopItem = classic->item(QStringLiteral("Desktop Mode"));
    QVERIFY(desktopItem);
    if (!desktopItem->isVisible()) {
        pressItem(classic->item(QStringLiteral("More...")));
        QTRY_VERIFY(desktopItem->isVisible());
        ClassicBarRig::revealInMoreRow(classic, desktopItem);
    }
    pressItem(desktopItem);
    QTRY_VERIFY(m_window->isDesktopModeShown());
    DesktopClassicMenu *menu = nullptr;
    QTRY_VERIFY((menu = m_window->classicDesktopMenu()) && menu->isVisible());
    CustomWidget *item = menu->item(QStringLiteral("Property"));
    QVERIFY(item);
    const QRect screen(menu->parentWidget()->mapToGlobal(QPoint()), menu->parentWidget()->size());
    if (!item->isVisible()) {
        MainWindowRig::clickThroughWindow(menu->item(QStringLiteral("More...")));
        QTRY_VERIFY(item->isVisible());
        // The More pop-up's every item stands on the screen, in more columns where it is short.
        for (CustomWidget *other : menu->items()) {
            if (other->isVisible())
                QVERIFY2(screen.contains(onScreen(other)),
                         qPrintable(other->toolTip() + QStringLiteral(" at ")
                                    + text(onScreen(other))));
        }
    }
    CustomWidget *popup = menu->popup(DesktopClassicMenu::SettingsPopup);
    MainWindowRig::clickThroughWindow(item);
    QTRY_VERIFY(settled(popup));
    QVERIFY(popup->grab().save(
            QDir(m_shots).filePath(m_tag + QStringLiteral("-desktop-property.png"))));
    QVERIFY2(screen.contains(onScreen(popup)), qPrintable(text(onScreen(popup))));
    QVERIFY2(!onScreen(popup).intersects(onScreen(menu)), qPrintable(text(onScreen(popup))));
    const QStringList sources
            = {QStringLiteral("Colour"), QStringLiteral("Transparent"), QStringLiteral("Size")};
    const QList<QLabel *> captions = popup->findChildren<QLabel *>();
    QCOMPARE(captions.size(), sources.size());
    for (int i = 0; i < captions.size(); ++i) {
        const QString whole
                = QCoreApplication::translate("DesktopClassicMenu", qPrintable(sources.at(i)));
        QVERIFY2(labelFault(captions.at(i), whole).isEmpty(),
                 qPrintable(whole + QStringLiteral(": ") + labelFault(captions.at(i), whole)));
    }
    MainWindowRig::clickThroughWindow(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(!m_window->isDesktopModeShown());
}

void TestMainWindowPanelFit::checkBackgroundChooserCaptions()
{
    ClassicMenu *classic = m_window->classicBar();
    CustomWidget *insert = classic->item(QStringLiteral("Insert"));
    QVERIFY(insert);
    if (!insert->isVisible()) {
        pressItem(classic->item(QStringLiteral("More...")));
        QTRY_VERIFY(insert->isVisible());
        ClassicBarRig::revealInMoreRow(classic, insert);
    }
    pressItem(insert);
    CustomWidget *row = classic->panel(ClassicMenu::InsertPanel);
    QTRY_VERIFY(settled(row));
    auto *backgrounds = row->findChild<CustomWidget *>(QStringLiteral("Background Image"));
    QVERIFY(backgrounds);
    pressItem(backgrounds);
    ClassicMenuBackgroungs *chooser = classic->backgroundChooser();
    QTRY_VERIFY(settled(chooser));
    shoot(chooser, QStringLiteral("background-chooser"));
    const QRect placed = onScreen(chooser);
    for (const QString &name :
         {QStringLiteral("Grid"), QStringLiteral("Spotted"), QStringLiteral("Line"),
          QStringLiteral("Pattern"), QStringLiteral("Browse")}) {
        auto *tab = chooser->findChild<CustomWidget *>(name);
        QVERIFY2(tab && tab->isVisible(), qPrintable(name));
        QVERIFY2(placed.contains(onScreen(tab)), qPrintable(name + QStringLiteral(" cut")));
        auto *caption = tab->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY2(caption, qPrintable(name));
        QVERIFY2(labelFault(caption, name).isEmpty(),
                 qPrintable(name + QStringLiteral(": ") + labelFault(caption, name)));
    }
    chooser->hideWidget();
    QTRY_VERIFY(!chooser->isVisible());
}

void TestMainWindowPanelFit::captionsReadWholeInEachLanguage_data()
{
    addSetUpColumns();
    QTest::addColumn<int>("language");
    const QList<QPair<const char *, int>> languages = {{"pl", 1}, {"fr", 2}, {"de", 3}};
    for (const auto &language : languages) {
        QTest::addRow("1920x1080-scale1-bottom-%s", language.first)
                << QSize(1920, 1080) << 1.0 << int(MP_BOTTOM) << false << language.second;
        QTest::addRow("1280x800-scale2-bottom-%s", language.first)
                << QSize(1280, 800) << 2.0 << int(MP_BOTTOM) << false << language.second;
        QTest::addRow("classic-1280x800-scale1-%s", language.first)
                << QSize(1280, 800) << 1.0 << int(MP_BOTTOM) << true << language.second;
        QTest::addRow("classic-1280x800-scale2-%s", language.first)
                << QSize(1280, 800) << 2.0 << int(MP_BOTTOM) << true << language.second;
    }
}

void TestMainWindowPanelFit::captionsReadWholeInEachLanguage()
{
    QFETCH(int, language);
    Settings::instance()->Language = language;
    Settings::instance()->installTranslator();
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    if (Settings::instance()->classicMode) {
        checkBackgroundChooserCaptions();
        if (QTest::currentTestFailed())
            return;
        checkSettings();
        if (QTest::currentTestFailed())
            return;
        // Last: the desktop's column takes the place of the window.
        checkDesktopPropertyCaptions();
        return;
    } else {
        shoot(m_window.get(), QStringLiteral("bar"));
        for (ModernMenuButton *button : m_window->touchMenu()->barButtons()) {
            auto *caption = button->findChild<QLabel *>();
            if (!button->isVisible() || !caption || !caption->isVisibleTo(button))
                continue;
            QTRY_VERIFY2(labelFault(caption, button->captionText()).isEmpty(),
                         qPrintable(button->captionText() + QStringLiteral(": ")
                                    + labelFault(caption, button->captionText())));
        }
    }
    checkSettings();
}

void TestMainWindowPanelFit::saveAsTargetsStayOnScreenInArabic_data()
{
    addSetUpColumns();
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        for (double scale : {1.0, 2.0}) {
            for (int position : {int(MP_BOTTOM), int(MP_LEFT), int(MP_RIGHT)}) {
                QTest::addRow("%dx%d-scale%g-%s", screen.width(), screen.height(), scale,
                              position == MP_BOTTOM ? "bottom"
                              : position == MP_LEFT ? "left"
                                                    : "right")
                        << screen << scale << position << false;
            }
        }
    }
}

void TestMainWindowPanelFit::saveAsTargetsStayOnScreenInArabic()
{
    Settings::instance()->Language = 7;
    Settings::instance()->installTranslator();
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    checkSaveAsTargets();
}

namespace {
// The colour most of a widget's drawing shows: what stands behind its caption.
QColor mostDrawn(QWidget *widget)
{
    const QImage shot = widget->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor::fromRgb(most);
}
} // namespace

void TestMainWindowPanelFit::bankCategoryCaptionsRead_data()
{
    addSetUpColumns();
    for (double scale : {1.0, 1.5, 2.0})
        QTest::addRow("1280x800-scale%g-bottom", scale)
                << QSize(1280, 800) << scale << int(MP_BOTTOM) << false;
    QTest::addRow("1920x1080-scale2-right") << QSize(1920, 1080) << 2.0 << int(MP_RIGHT) << false;
}

ResourceBankDialog *TestMainWindowPanelFit::openBank()
{
    if (Settings::instance()->classicMode) {
        ClassicMenu *classic = m_window->classicBar();
        CustomWidget *item = classic->item(QStringLiteral("Resource Bank"));
        if (!item)
            return nullptr;
        if (!item->isVisible()) {
            pressItem(classic->item(QStringLiteral("More...")));
            if (!QTest::qWaitFor([item] { return item->isVisible(); }, kConditionDeadlineMs))
                return nullptr;
            ClassicBarRig::revealInMoreRow(classic, item);
        }
        pressItem(item);
        ResourceBankDialog *bank = nullptr;
        return QTest::qWaitFor(
                       [&] { return (bank = shownOf<ResourceBankDialog>()) && settled(bank); },
                       kConditionDeadlineMs)
                       ? bank
                       : nullptr;
    }
    for (PullOutWidget *handle : m_window->handles()) {
        if (handle->kind() != PullOutWidget::ResourceBank)
            continue;
        MainWindowRig::clickThroughWindow(handle);
        ResourceBankDialog *bank = nullptr;
        if (QTest::qWaitFor(
                    [&]() {
                        bank = m_window->touchMenu()->madeResourceBankDialog();
                        return bank && settled(bank);
                    },
                    kConditionDeadlineMs))
            return bank;
        return nullptr;
    }
    return nullptr;
}

void TestMainWindowPanelFit::bankCategoryCaptionsRead()
{
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    ResourceBankDialog *bank = openBank();
    QVERIFY(bank);
    const int reading = BarFit::readingPixelSize(Settings::instance()->uiScale);
    int unchosen = 0;
    for (CustomWidget *tab : {bank->form().buttonMyComputer, bank->form().buttonMyResource,
                              bank->form().buttonCollections, bank->form().buttonFavorite,
                              bank->form().buttonRemoteResources}) {
        if (!tab->isVisible())
            continue;
        unchosen += tab->isChecked() ? 0 : 1;
        const QColor behind = mostDrawn(tab);
        const double ratio = Contrast::ratio(tab->textColor().rgb(), behind.rgb());
        const QString what = QStringLiteral("%1: %2 on %3, %4:1, %5 px")
                                     .arg(tab->text(), tab->textColor().name(), behind.name())
                                     .arg(ratio, 0, 'f', 1)
                                     .arg(QFontInfo(tab->getTextFont()).pixelSize());
        QVERIFY2(ratio >= 4.5, qPrintable(what));
        QVERIFY2(QFontInfo(tab->getTextFont()).pixelSize() >= reading, qPrintable(what));
    }
    QVERIFY(unchosen >= 2);
}

void TestMainWindowPanelFit::settingsShowAgainAfterScaleFallsBack_data()
{
    addSetUpColumns();
    QTest::addColumn<double>("trial");
    // Every set-up, each trying a scale of its own: 1.5 from 1 or 2, 2 from 1.5.
    const auto add = [](const QString &tag, const QSize &screen, double scale, int position,
                        bool classic) {
        QTest::newRow(qPrintable(tag))
                << screen << scale << position << classic << (scale == 1.5 ? 2.0 : 1.5);
    };
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        for (double scale : {1.0, 1.5, 2.0}) {
            for (int position : {int(MP_BOTTOM), int(MP_LEFT), int(MP_RIGHT)}) {
                add(QStringLiteral("%1x%2-scale%3-%4")
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(scale)
                            .arg(QLatin1String(position == MP_BOTTOM ? "bottom"
                                               : position == MP_LEFT ? "left"
                                                                     : "right")),
                    screen, scale, position, false);
            }
        }
        for (double scale : {1.0, 1.5})
            add(QStringLiteral("classic-%1x%2-scale%3")
                        .arg(screen.width())
                        .arg(screen.height())
                        .arg(scale),
                screen, scale, int(MP_BOTTOM), true);
    }
}

void TestMainWindowPanelFit::settingsShowAgainAfterScaleFallsBack()
{
    // Voices that come at once: the speech lists stand in the page before and after alike.
    SpeechKit::useStandInVoices({{QStringLiteral("en/anna"), QStringLiteral("anna")},
                                 {QStringLiteral("en/ben"), QStringLiteral("ben")}});
    const auto engineBack = qScopeGuard([] { SpeechKit::useEngine(); });
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    QFETCH(double, scale);
    QFETCH(double, trial);
    m_window->showSettings();
    ApplicationSettingsWidget *settings = nullptr;
    QTRY_VERIFY((settings = m_window->settingsWindow()) && settled(settings));
    QTRY_VERIFY(settings->findChild<QWidget *>(QStringLiteral("wSpeechControl"))->isVisible());
    // What the window shows: each part that shows, by its name (or its place under a named
    // one), with its size and its text's size.
    struct Part
    {
        QSize size;
        int pixels = 0;
        bool operator==(const Part &other) const
        {
            return size == other.size && pixels == other.pixels;
        }
    };
    const auto shown = [settings]() {
        QMap<QString, Part> parts;
        QHash<const QWidget *, QString> keys;
        for (QWidget *part : settings->findChildren<QWidget *>()) {
            if (!part->isVisibleTo(settings))
                continue;
            QString key = part->objectName();
            if (key.isEmpty()) {
                // Parents come before their children in the list; a part is told from its
                // siblings by its kind and its place among those of its kind.
                int place = 0;
                for (QObject *sibling : part->parentWidget()->children()) {
                    if (sibling == part)
                        break;
                    place += sibling->metaObject() == part->metaObject() ? 1 : 0;
                }
                key = QStringLiteral("%1/%2 %3")
                              .arg(keys.value(part->parentWidget()),
                                   QLatin1String(part->metaObject()->className()))
                              .arg(place);
            }
            keys.insert(part, key);
            const auto *label = qobject_cast<const QLabel *>(part);
            parts.insert(key, {part->size(), label ? QFontInfo(label->font()).pixelSize() : 0});
        }
        return parts;
    };
    // Read once the rows are laid out: the requests the layouts posted are handled until a read
    // no longer changes. A page wider than its view is fitted again later, so until it fits
    // (where the test platform's screen leaves the window its room).
    auto *scroll = settings->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(scroll);
    const auto laidOut = [&]() {
        QMap<QString, Part> last;
        for (int round = 0; round < 50; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QMap<QString, Part> now = shown();
            if (now == last)
                break;
            last = now;
        }
        return last;
    };
    QMap<QString, Part> before;
    QTRY_VERIFY(((before = laidOut()),
                 boundedByPlatformScreen(settings)
                         || scroll->widget()->width() <= scroll->viewport()->width()));
    shoot(settings, QStringLiteral("settings-before-fallback"));
    auto *theme = settings->findChild<QWidget *>(QStringLiteral("ThemeWidget"));
    QVERIFY(theme);
    auto *themeHeading = theme->findChild<QLabel *>(QStringLiteral("description"));
    QVERIFY(themeHeading);
    const int headingPixels = QFontInfo(themeHeading->font()).pixelSize();

    auto *slider = settings->findChild<CustomSliderWidget *>(QStringLiteral("sliderUiScale"));
    QVERIFY(slider);
    // The slider taken to the trial scale, as its knob dragged there leaves it.
    slider->setValue(qRound(trial * 10));
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("okButton")));
    RestoreUiScaleDialog *question = nullptr;
    QTRY_VERIFY((question = settings->scaleConfirmation()) && settled(question));
    QCOMPARE(Settings::instance()->uiScale, trial);
    MainWindowRig::clickThroughWindow(
            question->findChild<CustomWidget *>(QStringLiteral("buttonCancel")));
    QTRY_VERIFY(!question->isVisible());
    QCOMPARE(Settings::instance()->uiScale, scale);
    QTRY_VERIFY(settled(settings));
    checkFits(settings, QStringLiteral("settings-after-fallback"));
    if (QTest::currentTestFailed())
        return;
    // As it was: the same parts, of the same sizes (a pixel of rounding aside).
    const auto differences = [&]() {
        QStringList found;
        const QMap<QString, Part> after = shown();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const Part now = after.value(it.key());
            if (!after.contains(it.key()))
                found << it.key() + QStringLiteral(" gone");
            else if (qAbs(now.size.width() - it->size.width()) > 2
                     || qAbs(now.size.height() - it->size.height()) > 2 || now.pixels != it->pixels)
                found << QStringLiteral("%1 %2x%3 (%4 px) now %5x%6 (%7 px)")
                                 .arg(it.key())
                                 .arg(it->size.width())
                                 .arg(it->size.height())
                                 .arg(it->pixels)
                                 .arg(now.size.width())
                                 .arg(now.size.height())
                                 .arg(now.pixels);
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key()))
                found << it.key() + QStringLiteral(" came");
        }
        return found.join(QStringLiteral(", "));
    };
    QTRY_VERIFY2(differences().isEmpty(), qPrintable(differences()));
    // Every option's caption whole, as before.
    for (CustomCheckBox *box : settings->findChildren<CustomCheckBox *>()) {
        if (box->isVisible() && !box->text().isEmpty())
            QTRY_VERIFY2(captionFault(box).isEmpty(),
                         qPrintable(box->text() + QStringLiteral(": ") + captionFault(box)));
    }
    // The Theme page's heading is back at its size too, whole.
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("buttonPageTheme")));
    QTRY_VERIFY(themeHeading->isVisible());
    QCOMPARE(QFontInfo(themeHeading->font()).pixelSize(), headingPixels);
    QVERIFY2(labelFault(themeHeading, themeHeading->text()).isEmpty(),
             qPrintable(labelFault(themeHeading, themeHeading->text())));
}

void TestMainWindowPanelFit::keyboardStandsBesideTheBar_data()
{
    addEverySetUp();
}

void TestMainWindowPanelFit::keyboardStandsBesideTheBar()
{
    // No keyboard program: the program's own keyboard opens.
    Settings::instance()->keyboardMode = Settings::DEFAULT;
    Settings::instance()->onScreenKeyboardProgram.clear();
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    ResourceBankDialog *bank = openBank();
    QVERIFY(bank);
    MainWindowRig::clickThroughWindow(bank->form().buttonMyResource);
    QWidget *field = bank->form().lineSearch;
    QTRY_VERIFY(field->isVisible());
    MainWindowRig::clickThroughWindow(field);
    Keyboard *keyboard = Keyboard::instance();
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    // Beside its field: touching it or a few pixels off. The icon is a window of its own, kept
    // on the test platform's screen, which may be smaller than the set-up's: where the field
    // lies past that screen's edge, the icon stands on the screen, as near as it can.
    const QRect icon = keyboard->keyboardIconGeometry();
    const QRect served = onScreen(field);
    const QRect platform = field->screen()->geometry();
    const QString found
            = QStringLiteral("the icon at ") + text(icon) + QStringLiteral(" for ") + text(served);
    if (platform.contains(served))
        QVERIFY2(served.adjusted(-20, -20, 20, 20).intersects(icon), qPrintable(found));
    else
        QVERIFY2(platform.contains(icon), qPrintable(found));
    MainWindowRig::clickThroughWindow(keyboard->keyboardIconWidget());
    QTRY_VERIFY(settled(keyboard));
    shoot(m_window.get(), QStringLiteral("keyboard"));
    const QRect placed = keyboard->frameGeometry();
    const QRect screen = onScreen(m_window.get());
    QVERIFY2(screen.contains(placed), qPrintable(text(placed)));
    QVERIFY2(
            !placed.intersects(onScreen(bar()).adjusted(1, 1, -1, -1)),
            qPrintable(text(placed) + QStringLiteral(" over the bar at ") + text(onScreen(bar()))));
    QList<QRect> handles;
    for (PullOutWidget *handle : m_window->handles()) {
        if (handle->isVisible())
            handles.append(onScreen(handle));
    }
    // Off the handles wherever the free board holds it beside them and its field. The
    // keyboard, a window of its own, is kept on the test platform's screen, which may be
    // smaller than the set-up's: where it spans the free part of that screen across, it has no
    // side to step to.
    const QRect free = WindowPlacement::instance()->freeArea() & keyboard->screen()->geometry();
    if (placed.width() < free.width()
        && roomBeside(free, placed.size(), handles + QList<QRect>{served})) {
        for (const QRect &handle : qAsConst(handles))
            QVERIFY2(
                    !placed.intersects(handle),
                    qPrintable(text(placed) + QStringLiteral(" over a handle at ") + text(handle)));
    }
    keyboard->hideKeyboard();
}

void TestMainWindowPanelFit::classicMoreRowShowsEveryItem_data()
{
    addSetUpColumns();
    for (double scale : {1.5, 2.0})
        QTest::addRow("classic-1280x800-scale%g", scale)
                << QSize(1280, 800) << scale << int(MP_BOTTOM) << true;
    QTest::addRow("classic-1920x1080-scale2") << QSize(1920, 1080) << 2.0 << int(MP_BOTTOM) << true;
}

void TestMainWindowPanelFit::classicMoreRowShowsEveryItem()
{
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    ClassicMenu *classic = m_window->classicBar();
    CustomWidget *more = classic->item(QStringLiteral("More..."));
    QVERIFY(more && more->isVisible());
    pressItem(more);
    CustomWidget *row = classic->moreDialog();
    QTRY_VERIFY(settled(row));
    shoot(row, QStringLiteral("more-row"));
    const QRect window = onScreen(m_window.get());
    auto *area = row->findChild<QScrollArea *>();
    QVERIFY(area);
    auto *forward = row->findChild<CustomWidget *>(QStringLiteral("moreRowOn"));
    auto *back = row->findChild<CustomWidget *>(QStringLiteral("moreRowBack"));
    QVERIFY(forward && back);
    QVERIFY2(window.contains(onScreen(row)), qPrintable(text(onScreen(row))));
    // Each item is in sight, or a tap on the row's arrow brings it in; the arrows show only
    // where the row holds more than it shows.
    const bool scrolls = area->horizontalScrollBar()->maximum() > 0;
    QCOMPARE(forward->isVisible(), scrolls);
    QCOMPARE(back->isVisible(), scrolls);
    int items = 0;
    for (auto *item : classic->moreContent()->findChildren<CustomWidget *>(
                 QString(), Qt::FindDirectChildrenOnly)) {
        if (!item->isVisible())
            continue;
        ++items;
        const QString name = ClassicBarCommon::itemName(item);
        const auto inSight = [&]() { return onScreen(area->viewport()).contains(onScreen(item)); };
        for (int tap = 0; tap < 20 && !inSight() && forward->isVisible(); ++tap)
            MainWindowRig::clickThroughWindow(forward);
        QVERIFY2(inSight(), qPrintable(name + QStringLiteral(" at ") + text(onScreen(item))
                                       + QStringLiteral(", the row shows ")
                                       + text(onScreen(area->viewport()))));
        QVERIFY2(window.contains(onScreen(item)), qPrintable(name));
    }
    QVERIFY(items > 0);
    // Back to its start by the other arrow.
    for (int tap = 0; tap < 20 && scrolls && area->horizontalScrollBar()->value() > 0; ++tap)
        MainWindowRig::clickThroughWindow(back);
    QCOMPARE(area->horizontalScrollBar()->value(), 0);
}

void TestMainWindowPanelFit::boardCornerShowsThePage_data()
{
    addSetUpColumns();
    QTest::addRow("classic-1920x1080-scale1") << QSize(1920, 1080) << 1.0 << int(MP_BOTTOM) << true;
    QTest::addRow("classic-1280x800-scale2") << QSize(1280, 800) << 2.0 << int(MP_BOTTOM) << true;
    QTest::addRow("1280x800-scale1-bottom") << QSize(1280, 800) << 1.0 << int(MP_BOTTOM) << false;
    QTest::addRow("1920x1080-scale1.5-left") << QSize(1920, 1080) << 1.5 << int(MP_LEFT) << false;
}

// The free board's top-left corner, under a bar along the top or at the screen's corner, shows
// the blank page and no mark of the board's own.
void TestMainWindowPanelFit::boardCornerShowsThePage()
{
    openRowSetUp();
    if (QTest::currentTestFailed())
        return;
    const QRect board = BoardArea::of(m_window.get());
    const auto cornerMatchesPage = [&](QString *found) {
        const QImage shot = m_window->grab().toImage();
        const QRgb page = shot.pixel(board.center());
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = shot.pixel(board.topLeft() + QPoint(x, y));
                if (pixel != page) {
                    *found = QStringLiteral("%1 at %2,%3 on a page of %4")
                                     .arg(QColor(pixel).name())
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(page).name());
                    return false;
                }
            }
        }
        return true;
    };
    // The board is painted once the window has settled.
    QString found;
    const bool blank
            = QTest::qWaitFor([&] { return cornerMatchesPage(&found); }, kConditionDeadlineMs);
    shoot(m_window.get(), QStringLiteral("board-corner"));
    QVERIFY2(blank, qPrintable(found));
}

TAVRIN_TEST_MAIN(TestMainWindowPanelFit)
#include "tst_mainwindow_panelfit.moc"
