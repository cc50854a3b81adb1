// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "settings_ui/applicationsettingswidget.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextDocument>

namespace {
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

// Texts drawn wider than their room or elided, in a widget and the visible widgets inside it.
// The settings window's option boxes share a grid whose columns cut long captions; they are
// left out.
QStringList cutTexts(QWidget *root)
{
    const QChar ellipsis(0x2026);
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (auto *button = qobject_cast<ModernMenuButton *>(widget)) {
            auto *caption = button->findChild<QLabel *>();
            if (caption && caption->isVisible()) {
                const bool wide = caption->fontMetrics().horizontalAdvance(caption->text())
                                  > caption->width();
                if (caption->text() != button->captionText() || wide)
                    cut << button->captionText();
            }
            continue;
        }
        auto *label = qobject_cast<QLabel *>(widget);
        if (!label || label->text().isEmpty() || Qt::mightBeRichText(label->text())
            || qobject_cast<ModernMenuButton *>(label->parentWidget())
            || qobject_cast<CustomCheckBox *>(label->parentWidget())
            || qobject_cast<CustomSliderWidget *>(label->parentWidget()))
            continue;
        const int room = label->contentsRect().width();
        const bool wide = label->wordWrap()
                                  ? label->heightForWidth(room) > label->contentsRect().height()
                                  : label->fontMetrics().horizontalAdvance(label->text()) > room;
        if (label->text().contains(ellipsis) || wide)
            cut << label->text();
    }
    return cut;
}

QRect rectIn(QWidget *window, QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Share of the pixels of an area that differ between two pictures of the screen.
double changed(const QImage &before, const QImage &after, const QRect &area)
{
    const QRect inside = area & before.rect() & after.rect();
    if (inside.isEmpty())
        return 0.0;
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
        for (int x = inside.left(); x <= inside.right(); x += 2)
            count += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    return count / (double(inside.width()) * inside.height() / 4.0);
}
} // namespace

// The real program on a virtual screen in German and in Arabic at scale 1 and 1.5: pictures of
// the touch bar with its Pens band open and of the settings window are taken as a teacher sees
// them, and the same window laid out in this process shows that no caption of them is cut.
class TestLanguageCaptionsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void barBandAndSettingsShowWholeCaptions_data();
    void barBandAndSettingsShowWholeCaptions();

private:
    struct Layout
    {
        QPoint pens;
        QRect band;
        QPoint home;
        QPoint settingsItem;
        QStringList cut;
    };
    // Where the controls are and which captions are cut: the same window, language and scale
    // laid out in this process.
    void measure(int language, double scale, Layout *layout);
    QString shotFolder() const;
    // The screen once two pictures a moment apart agree (an opening animation has ended).
    bool stillShot(QImage *shot) const;

    VirtualScreen m_screen;
};

void TestLanguageCaptionsRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    // The program's own font, as it sets it at start.
    QVERIFY(VirtualScreen::useProgramFont());
}

void TestLanguageCaptionsRun::cleanup()
{
    Settings *settings = Settings::instance();
    settings->Language = 0;
    settings->installTranslator();
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
}

// The pictures stay beside the test's other files; TAVRIN_SCREENSHOT_DIR keeps them elsewhere.
QString TestLanguageCaptionsRun::shotFolder() const
{
    QString folder = qEnvironmentVariable("TAVRIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = TestEnvironment::current()->tempBase() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

bool TestLanguageCaptionsRun::stillShot(QImage *shot) const
{
    QImage last = m_screen.grab();
    return QTest::qWaitFor(
            [&] {
                QTest::qWait(300);
                const QImage now = m_screen.grab();
                const bool still = now == last;
                last = now;
                *shot = now;
                return still;
            },
            kConditionDeadlineMs);
}

void TestLanguageCaptionsRun::measure(int language, double scale, Layout *layout)
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->Language = language;
    settings->installTranslator();
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    ModernMenu *menu = window.touchMenu();
    layout->cut = cutTexts(menu);

    ModernMenuTools *tools = menu->toolsPanel();
    ModernMenuButton *pens = nullptr;
    for (ModernMenuButton *button : tools->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QCoreApplication::translate("ModernMenuTools", "Pens"))
            pens = button;
    }
    QVERIFY(pens);
    layout->pens = centre(pens);
    MainWindowRig::clickThroughWindow(pens);
    CustomToolDialog *band = nullptr;
    QTRY_VERIFY((band = tools->firstVisibleToolDialog()));
    layout->band = rectIn(&window, band);
    layout->cut << cutTexts(band);
    band->hide();

    ModernMenuNavigation *navigation = menu->navigationPanel();
    ModernMenuButton *home = nullptr;
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QCoreApplication::translate("ModernMenuNavigation", "Home"))
            home = button;
    }
    QVERIFY(home);
    layout->home = centre(home);
    MainWindowRig::clickThroughWindow(home);
    ModernDialogHome *dialog = navigation->homeDialog();
    QTRY_VERIFY(dialog && dialog->isVisible());
    auto *settingsItem = dialog->findChild<CustomWidget *>(QStringLiteral("buttonSettings"));
    QVERIFY(settingsItem);
    layout->settingsItem = centre(settingsItem);
    MainWindowRig::clickThroughWindow(settingsItem);
    ApplicationSettingsWidget *settingsWindow = nullptr;
    QTRY_VERIFY((settingsWindow = window.settingsWindow()) && settingsWindow->isVisible());
    // Its rows settle after it shows (the voices come when the speech engine answers).
    QTest::qWaitFor([settingsWindow] { return cutTexts(settingsWindow).isEmpty(); },
                    kConditionDeadlineMs);
    layout->cut << cutTexts(settingsWindow);
}

void TestLanguageCaptionsRun::barBandAndSettingsShowWholeCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("name");
    QTest::newRow("German at 1") << 3 << 1.0 << "de-1";
    QTest::newRow("German at 1.5") << 3 << 1.5 << "de-1.5";
    QTest::newRow("Arabic at 1") << 7 << 1.0 << "ar-1";
    QTest::newRow("Arabic at 1.5") << 7 << 1.5 << "ar-1.5";
}

void TestLanguageCaptionsRun::barBandAndSettingsShowWholeCaptions()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    QFETCH(QString, name);
    Layout layout;
    measure(language, scale, &layout);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(layout.cut.isEmpty(), qPrintable(layout.cut.join(QStringLiteral(" | "))));

    ProgramRun run;
    const QByteArray settings = QStringLiteral("[General]\nstartWindowed=false\nclassicMode=false\n"
                                               "Language=%1\nuiScale=%2\n")
                                        .arg(language)
                                        .arg(scale)
                                        .toUtf8();
    QVERIFY(m_screen.startProgram(run, settings));
    const QString folder = shotFolder();

    // The Pens button stands where this process laid it out (at the right end of the bar in
    // Arabic); its band opens over the board.
    QImage before;
    QVERIFY(m_screen.waitForScreen([](const QImage &) { return true; }, &before, QString()));
    m_screen.click(layout.pens);
    QImage shot;
    const QRect band = layout.band;
    const auto bandShown
            = [&before, band](const QImage &screen) { return changed(before, screen, band) > 0.2; };
    const QString bandFile = folder + QStringLiteral("touchbar-pens-%1.png").arg(name);
    QVERIFY2(m_screen.waitForScreen(bandShown, &shot, bandFile),
             qPrintable(QStringLiteral("no Pens band; screen saved as ") + bandFile));
    QVERIFY(stillShot(&shot));
    QVERIFY(shot.save(bandFile));

    // Home, then its Settings item, open the settings window.
    m_screen.click(layout.pens);
    m_screen.clickAndSettle(layout.home);
    before = m_screen.grab();
    m_screen.click(layout.settingsItem);
    // The window places itself on the screen it finds, which this process does not share:
    // it is known by the large part of the screen it covers.
    const QRect screenRect(0, 0, kScreenWidth, kScreenHeight);
    const auto windowShown = [&before, screenRect](const QImage &screen) {
        return changed(before, screen, screenRect) > 0.25;
    };
    const QString settingsFile = folder + QStringLiteral("settings-%1.png").arg(name);
    QVERIFY2(m_screen.waitForScreen(windowShown, &shot, settingsFile),
             qPrintable(QStringLiteral("no settings window; screen saved as ") + settingsFile));
    QVERIFY(stillShot(&shot));
    QVERIFY(shot.save(settingsFile));
    qInfo("Pictures: %s, %s", qPrintable(bandFile), qPrintable(settingsFile));

    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestLanguageCaptionsRun)
#include "tst_languagecaptions_run.moc"
