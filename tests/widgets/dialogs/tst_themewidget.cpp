/*
 * Checks that the theme page loads a chosen file, returns to the built-in theme, and ignores a
 * choice that leads nowhere. A file chooser function takes the place of the file dialog, so a
 * click on the load button gets its path at once. Theme and Settings are shared by all the tests
 * here, so the state one test leaves is what the next one finds. A probe widget bound to a theme
 * object shows whether a change reaches widgets that already exist.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "core/theme.h"
#include "widgets/dialogs/themewidget.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {
// Creates the parent folders first, since QFile does not. Returns true only if the file opened and
// write() accepted every byte.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

const QByteArray kDarkTheme
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n"
          "  <item name=\"ToolbarBackground\"><bg_color>10,20,30</bg_color></item>\n"
          "  <item name=\"Icons\"></item>\n</items>\n";
} // namespace

// The theme page loads a theme file where it lies or goes back to the built-in theme.
class TestThemeWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadShowsNameAndRepaints();
    void resetRestoresBuiltInTheme();
    void cancelledOrUnreadableChoiceChangesNothing();

private:
    void clickButton(ThemeWidget &page, const char *name);
    QString m_darkPath;
};

void TestThemeWidget::initTestCase()
{
    m_darkPath = TestEnvironment::current()->tempBase() + QStringLiteral("/t/dark.xml");
    QVERIFY(writeFile(m_darkPath, kDarkTheme));
    // Loads the default theme, so the first test starts from colours other than those of the file
    // just written.
    Theme::instance()->resetToDefault();
    QVERIFY(Theme::instance()->loadThemeFile());
}

void TestThemeWidget::clickButton(ThemeWidget &page, const char *name)
{
    QTest::mouseClick(page.findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
}

void TestThemeWidget::loadShowsNameAndRepaints()
{
    ThemeWidget page;
    page.setFileChooser([this](QWidget *) { return m_darkPath; });
    page.show();
    CustomWidget probe;
    probe.setThemeObject(QStringLiteral("ToolbarBackground"));
    // Confirms that the probe has another colour beforehand, so the match after the click must
    // come from the loaded file.
    QVERIFY(probe.backgroundColor() != QColor(10, 20, 30));
    QSignalSpy changed(Theme::instance(), &Theme::themeChanged);

    QCOMPARE(page.description(), QStringLiteral("Theme"));
    clickButton(page, "buttonLoad");

    // The shown name is the file name without folder and suffix: /t/dark.xml becomes dark.
    QCOMPARE(page.description(), QStringLiteral("dark"));
    QCOMPARE(Settings::instance()->themeXml, m_darkPath);
    QCOMPARE(Settings::instance()->themeName, QStringLiteral("dark"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(probe.backgroundColor(), QColor(10, 20, 30));
    // Used where it lies: nothing is copied into the settings folder.
    QVERIFY(!QFile::exists(Settings::instance()->settingsPath() + QStringLiteral("dark.xml")));
}

void TestThemeWidget::resetRestoresBuiltInTheme()
{
    ThemeWidget page;
    page.setFileChooser([this](QWidget *) { return m_darkPath; });
    clickButton(page, "buttonLoad");
    QCOMPARE(page.description(), QStringLiteral("dark"));
    CustomWidget probe;
    probe.setThemeObject(QStringLiteral("ToolbarBackground"));
    // Makes sure the dark theme is in force before the reset; without this the colour check
    // afterwards could pass with nothing undone.
    QCOMPARE(probe.backgroundColor(), QColor(10, 20, 30));

    clickButton(page, "buttonReset");
    QCOMPARE(Settings::instance()->themeXml, Theme::userThemePath());
    QCOMPARE(probe.backgroundColor(), QColor(30, 32, 37));
    QCOMPARE(page.description(), QStringLiteral("dark"));
}

void TestThemeWidget::cancelledOrUnreadableChoiceChangesNothing()
{
    // Earlier tests leave their own theme behind, so the default is loaded again before the values
    // to compare with are read.
    Theme::instance()->resetToDefault();
    QVERIFY(Theme::instance()->loadThemeFile());
    Settings *settings = Settings::instance();
    const QString xml = settings->themeXml;
    const QString name = settings->themeName;

    ThemeWidget page;
    // Captured by reference: the first click gets an empty path, as from a cancelled dialog, and
    // the second gets a path to a file that does not exist.
    QString chosen;
    page.setFileChooser([&chosen](QWidget *) { return chosen; });
    QSignalSpy changed(Theme::instance(), &Theme::themeChanged);
    clickButton(page, "buttonLoad");

    chosen = TestEnvironment::current()->tempBase() + QStringLiteral("/t/missing.xml");
    clickButton(page, "buttonLoad");
    // The spy has watched both clicks, so neither of them may have announced a change.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(page.description(), QStringLiteral("Theme"));
    QCOMPARE(settings->themeXml, xml);
    QCOMPARE(settings->themeName, name);
}

TAVRIN_TEST_MAIN(TestThemeWidget)
#include "tst_themewidget.moc"
