// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/restoreuiscaledialog.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/modernmenubutton.h"

#include <QFile>
#include <QSettings>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
const QByteArray kTouchSettings = "[General]\nstartWindowed=false\nclassicMode=false\n";

// The settings file's interface scale; 1 when the file names none (the program's default).
double storedScale(const ProgramRun &run)
{
    return QSettings(run.userFolder() + QStringLiteral("settings.data"), QSettings::IniFormat)
            .value(QStringLiteral("uiScale"), 1.0)
            .toDouble();
}

// How high the touch bar along the bottom edge stands: rows up from the bottom at the
// column that keep the colour of the bottom row.
int barHeight(const QImage &screen, int column)
{
    const QRgb bar = screen.pixel(column, screen.height() - 2);
    int y = screen.height() - 2;
    while (y > 0 && screen.pixel(column, y - 1) == bar)
        --y;
    return screen.height() - y;
}
} // namespace

// The real program on a virtual screen: Home, Settings, the interface scale dragged to 1.5 and
// confirmed; the next start shows the bar at that scale. Killed during the count-down instead,
// the program keeps its old scale.
class TestSettingsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedDuringTheCountDownKeepsTheOldScale();
    void confirmedScaleShowsAtTheNextStart();

private:
    // Where the controls are: the same windows laid out in this process.
    void measureLayout();
    // Opens the settings window through Home and moves its scale slider to 1.5 and presses
    // OK; gives the confirmation's window geometry (empty on failure).
    QRect chooseScaleThroughTheWindow(ProgramRun &run, QImage *before);
    QRect geometryOf(const QString &window) const;
    QString newWindow(qint64 pid, const QStringList &before, int width) const;

    VirtualScreen m_screen;
    QPoint m_home;
    QPoint m_settings;
    int m_barColumn = 0;
    QPoint m_sliderHandle; // in the settings window
    QPoint m_sliderTarget; // in the settings window
    QPoint m_okFromBottomRight;
    QPoint m_accept; // in the confirmation
};

void TestSettingsRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measureLayout();
}

void TestSettingsRun::measureLayout()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = 1.0;
    // The program's own font, as its start-up sets it, so that the settings page lays out as
    // it does there.
    QVERIFY(VirtualScreen::useProgramFont());
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    ModernMenu *menu = window.touchMenu();
    // Right of the last button the bar shows its own colour at every scale.
    m_barColumn = menu->geometry().right() - 8;
    ModernMenuNavigation *navigation = menu->navigationPanel();
    ModernMenuButton *home = nullptr;
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Home"))
            home = button;
    }
    QVERIFY(home);
    m_home = home->mapTo(&window, home->rect().center());
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_home);
    ModernDialogHome *dialog = navigation->homeDialog();
    QTRY_VERIFY(dialog->isVisible());
    auto *settingsButton = dialog->findChild<QWidget *>(QStringLiteral("buttonSettings"));
    m_settings = settingsButton->mapTo(&window, settingsButton->rect().center());

    // The settings window's top part is laid out the same on any screen: the slider, and where
    // along its track the value 15 lies.
    emit settings->settings();
    ApplicationSettingsWidget *settingsWindow = window.settingsWindow();
    QVERIFY(settingsWindow);
    // This process's own screen is smaller than the virtual one, where the window has room
    // for its whole page: it is given that room here too.
    settingsWindow->setAreaProvider([] { return QRect(0, 0, kScreenWidth, kScreenHeight); });
    settingsWindow->hide();
    settingsWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(settingsWindow, kConditionDeadlineMs));
    QTRY_COMPARE(settingsWindow->height(), 770);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto *slider = settingsWindow->findChild<CustomSliderWidget *>(QStringLiteral("sliderUiScale"));
    QCOMPARE(slider->value(), 10);
    auto *handle = slider->findChild<CustomWidget *>();
    QVERIFY(handle);
    m_sliderHandle = handle->mapTo(settingsWindow, handle->rect().center());
    // Taps along the track, each after one at the far end, so that no two taps in a row are
    // close enough to make a double click.
    int x = 0;
    const int y = slider->height() / 2;
    for (; x < slider->width() - 1 && slider->value() != 15; ++x) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, y));
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, y));
    }
    QCOMPARE(slider->value(), 15);
    // One pixel further, so that a drag that lands a pixel short still reaches 15.
    m_sliderTarget = slider->mapTo(settingsWindow, QPoint(x, y));
    auto *ok = settingsWindow->findChild<QWidget *>(QStringLiteral("okButton"));
    const QPoint okCentre = ok->mapTo(settingsWindow, ok->rect().center());
    m_okFromBottomRight = QPoint(settingsWindow->width() - okCentre.x(),
                                 settingsWindow->height() - okCentre.y());

    RestoreUiScaleDialog confirmation;
    confirmation.showDialog(1.0, 1.5);
    QVERIFY(QTest::qWaitForWindowExposed(&confirmation, kConditionDeadlineMs));
    auto *accept = confirmation.findChild<QWidget *>(QStringLiteral("buttonAccept"));
    m_accept = accept->mapTo(&confirmation, accept->rect().center());
    confirmation.hide();
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->confirmedUiScale = 0.0;
}

QRect TestSettingsRun::geometryOf(const QString &window) const
{
    return m_screen.windowGeometry(window);
}

QString TestSettingsRun::newWindow(qint64 pid, const QStringList &before, int width) const
{
    QString found;
    QTest::qWaitFor(
            [&] {
                for (const QString &id : m_screen.windows(pid)) {
                    if (!before.contains(id) && geometryOf(id).width() == width)
                        found = id;
                }
                return !found.isEmpty();
            },
            30000);
    return found;
}

QRect TestSettingsRun::chooseScaleThroughTheWindow(ProgramRun &run, QImage *before)
{
    const qint64 pid = run.process().processId();
    m_screen.settle(QImage());
    *before = m_screen.grab();
    const QStringList windows = m_screen.windows(pid);
    m_screen.clickAndSettle(m_home);
    m_screen.click(m_settings);
    const QString settingsWindow = newWindow(pid, windows, 720);
    if (settingsWindow.isEmpty())
        return QRect();
    // Each step waits until the window has shown what the next one presses.
    m_screen.settle(QImage());
    const QRect frame = geometryOf(settingsWindow);
    const QImage beforeDrag = m_screen.grab();
    m_screen.drag(frame.topLeft() + m_sliderHandle, frame.topLeft() + m_sliderTarget);
    m_screen.settle(beforeDrag);
    const QStringList withSettings = m_screen.windows(pid);
    m_screen.click(frame.bottomRight() + QPoint(1, 1) - m_okFromBottomRight);
    const QString confirmation = newWindow(pid, withSettings, int(380 * 1.5));
    if (confirmation.isEmpty())
        return QRect();
    // No waiting for the screen to rest: the confirmation counts down while the bar rescales,
    // and on a busy machine that can outlast its count.
    return geometryOf(confirmation);
}

void TestSettingsRun::killedDuringTheCountDownKeepsTheOldScale()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, kTouchSettings));
    QImage before;
    const QRect confirmation = chooseScaleThroughTheWindow(run, &before);
    QVERIFY2(confirmation.isValid(), "the confirmation of the new scale did not come up");
    // The new scale is on the screen but not in the file.
    QCOMPARE(storedScale(run), 1.0);
    run.process().kill();
    QVERIFY(run.waitForFinished());
    QCOMPARE(storedScale(run), 1.0);

    ProgramRun again;
    again.shareFoldersWith(run);
    QVERIFY(m_screen.startProgram(
            again,
            ProgramRun::readText(run.userFolder() + QStringLiteral("settings.data")).toUtf8()));
    m_screen.settle(QImage());
    const QImage shot = m_screen.grab();
    QCOMPARE(barHeight(shot, m_barColumn), barHeight(before, m_barColumn));
    again.terminate();
    QVERIFY(again.waitForFinished());
}

void TestSettingsRun::confirmedScaleShowsAtTheNextStart()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, kTouchSettings));
    QImage before;
    const QRect confirmation = chooseScaleThroughTheWindow(run, &before);
    QVERIFY2(confirmation.isValid(), "the confirmation of the new scale did not come up");
    m_screen.click(confirmation.topLeft() + m_accept);
    QTRY_COMPARE_WITH_TIMEOUT(storedScale(run), 1.5, kConditionDeadlineMs);
    run.terminate();
    QVERIFY(run.waitForFinished());
    QCOMPARE(storedScale(run), 1.5);

    ProgramRun next;
    next.shareFoldersWith(run);
    QVERIFY(m_screen.startProgram(
            next,
            ProgramRun::readText(run.userFolder() + QStringLiteral("settings.data")).toUtf8()));
    m_screen.settle(QImage());
    const QImage shot = m_screen.grab();
    const int atOne = barHeight(before, m_barColumn);
    const int atOneAndAHalf = barHeight(shot, m_barColumn);
    QVERIFY2(qAbs(atOneAndAHalf - int(atOne * 1.5)) <= 2,
             qPrintable(QStringLiteral("%1 at 1.0, %2 now").arg(atOne).arg(atOneAndAHalf)));
    next.terminate();
    QVERIFY(next.waitForFinished());
}

TAVRIN_TEST_MAIN(TestSettingsRun)
#include "tst_settings_run.moc"
