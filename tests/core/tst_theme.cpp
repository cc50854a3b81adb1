/*
 * These tests point Settings::themeXml at a file, have the shared Theme object read it, and check
 * the sections, icons, signals and stored path that result. Theme and Settings are single
 * instances that live as long as the process, so what one test loads is still there when the next
 * begins. The first start can therefore be seen only once per process and is checked first. Cases
 * that need another first start run this same program again as a child, marked by an environment
 * variable, and the parent judges the child by its exit code.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "core/theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

#include <unistd.h>

namespace {
// Set in the copies of this test that run a first start of their own.
const char kChildVariable[] = "TAVRIN_THEME_TEST_CHILD";

// Gives empty bytes if the file cannot be opened, so a caller sees a failed comparison and not a
// separate error.
QByteArray builtInContent()
{
    QFile file(Theme::builtInThemePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Truncating matters because the tests write over the same paths: a shorter theme must not keep
// the tail of a longer one. A short write counts as failure too.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

// Runs one test function of this program in a process of its own, with fresh folders.
bool runChild(const QString &function, QString *output)
{
    QProcess child;
    // The child inherits the whole environment and gets one more variable. Without it the child
    // function would skip itself, and a skipped run also ends with exit code 0.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Both channels are merged so that the parent can print the child's complete log when it
    // fails.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // A function name on the command line makes Qt Test run just that function, so nothing else
    // has created the Theme object before it.
    child.start(QCoreApplication::applicationFilePath(), {function});
    const bool finished = child.waitForFinished(60000);
    *output = QString::fromLocal8Bit(child.readAll());
    // A Qt Test program returns its number of failed tests, so 0 means that the function passed. A
    // timeout or a crash counts as failure as well.
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}
} // namespace

// Qt Test runs the private slots in the order in which they are declared, and all of them share
// one Theme. The first-start test has to stay at the top, because any other test would create the
// Theme object before it could compare the setting from before and after.
class TestTheme : public QObject
{
    Q_OBJECT

private:
    void loadFixture(const QByteArray &content);
    // Path of the file written last by loadFixture(), kept so that a test can check that the file
    // was left as it was.
    QString m_fixturePath;

private slots:
    // First start and the built-in theme.
    void firstStartCopiesBuiltInTheme();
    void builtInTellingRows_data();
    void builtInTellingRows();
    void builtInHasEveryWidgetSection();
    void builtInIconsAreResources();

    // Reading theme files.
    void iconRules();
    void sectionRules();
    void malformedFileEmptiesTheme();
    void missingFileReadsUserCopy();
    void unreadableFileKeepsTheme();

    // Reset and validation.
    void resetToDefaultRestoresPrivateCopy();
    void resetToDefaultFailure();
    void failedRemovalLeavesCopyPrivate();
    void validationLeavesThemeWithIcons();
    void validationReplacesThemeWithoutIcons();
    void firstStartWithoutSettingsFolder();

    // Bodies of the two runs above, each in a process of its own.
    void childValidation();
    void childWithoutSettingsFolder();
};

// Replaces the current theme by the given XML and leaves themeXml pointing at it. It also requires
// that the load succeeds and emits themeChanged exactly once, so each caller checks this too, even
// with broken or empty XML.
void TestTheme::loadFixture(const QByteArray &content)
{
    m_fixturePath = TestEnvironment::current()->tempBase() + QStringLiteral("/fixture.xml");
    QVERIFY(writeFile(m_fixturePath, content));
    Settings::instance()->themeXml = m_fixturePath;
    QSignalSpy changed(Theme::instance(), &Theme::themeChanged);
    QVERIFY(Theme::instance()->loadThemeFile());
    QCOMPARE(changed.count(), 1);
}

void TestTheme::firstStartCopiesBuiltInTheme()
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        QSKIP("run by the parent test only");
    Settings *settings = Settings::instance();
    // This has to be compared before Theme::instance() is first called. Afterwards the setting
    // names the user's copy instead of the built-in file.
    QCOMPARE(settings->themeXml, Theme::builtInThemePath());

    Theme *theme = Theme::instance();
    // The file name is appended directly because settingsPath() already ends with a separator.
    const QString copy = settings->settingsPath() + QStringLiteral("theme.xml");
    QCOMPARE(Theme::userThemePath(), copy);
    QCOMPARE(settings->themeXml, copy);
    QCOMPARE(fileContent(copy), builtInContent());
    const QFile::Permissions permissions = QFile::permissions(copy);
    QVERIFY(permissions & QFile::WriteOwner);
    QVERIFY(!(permissions & QFile::WriteOther));

    const QMap<int, QString> hub = theme->section(QStringLiteral("MessageHub"));
    const QMap<int, QString> expected{{Theme::BgColor, QStringLiteral("236,240,241")},
                                      {Theme::BorderColor, QStringLiteral("38,41,47")},
                                      {Theme::FontColor, QStringLiteral("0,0,0")}};
    // Comparing whole maps also catches a role too many, which looking up the three expected roles
    // would miss.
    QCOMPARE(hub, expected);
}

void TestTheme::builtInTellingRows_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("value");

    // The role number becomes part of the row name, which keeps the four ToolbarButtonIcon rows
    // apart in the log.
    auto row = [](const char *section, int role, const char *value) {
        QTest::addRow("%s %d", section, role)
                << QString::fromLatin1(section) << role << QString::fromLatin1(value);
    };
    row("ToolbarBackground", Theme::BgColor, "30,32,37");
    row("ToolbarButtonIcon", Theme::BgColor, "13,18,19");
    row("ToolbarButtonIcon", Theme::BgColorChecked, "2,180,254");
    row("ToolbarButtonIcon", Theme::FontColor, "255,255,255");
    // Values are handed out as the text in the file. Here the colon and both triples stay
    // together, and nothing is split or turned into a colour.
    row("ToolbarButtonIcon", Theme::ReplaceIconColor, "31,33,38:30,32,37");
    row("ToolDialogButton", Theme::BgColor, "255,255,255");
    row("ToolDialogButton", Theme::BgColorChecked, "29,31,37,50");
    row("ToolDialogButton", Theme::BgColorHover, "29,31,37,20");
    row("ToolDialogButton", Theme::FontColor, "0,0,0");
    row("DialogHomeArrow", Theme::ReplaceIconColor, "50,50,50:30,32,37");
    row("QuickPenButton", Theme::BgColor, "transparent");
    row("QuickPenButton", Theme::BgColorChecked, "2,180,254");
    row("CalendarGridItem", Theme::BgColorChecked, "174,213,227");
    row("CalendarGridItem", Theme::FontColor, "255,255,255");
    row("CalendarGridItem", Theme::FontColorNumber, "0,0,0");
    row("CalendarGridItem", Theme::FontColorNumberOut, "120,120,120");
    row("SessionToolsItemsHeaderButton", Theme::BgColor, "transparent");
    row("SessionToolsItemsHeaderButton", Theme::BgColorChecked, "2,180,254");
}

void TestTheme::builtInTellingRows()
{
    QFETCH(QString, section);
    QFETCH(int, role);
    QFETCH(QString, value);
    // Each row loads the built-in theme itself, so a row can be run alone and does not depend on
    // what was loaded before.
    Settings::instance()->themeXml = Theme::builtInThemePath();
    QVERIFY(Theme::instance()->loadThemeFile());
    // A missing section or role yields an empty string, which differs from each expected value, so
    // both cases fail here.
    QCOMPARE(Theme::instance()->section(section).value(role), value);
}

void TestTheme::builtInHasEveryWidgetSection()
{
    Settings::instance()->themeXml = Theme::builtInThemePath();
    QVERIFY(Theme::instance()->loadThemeFile());
    // The compiler joins the adjacent literals, so each piece but the last must end with a space.
    // Without it two names would fuse, such as "ToolDialogButtonResourceBank". A space after the
    // last piece would add an empty name to the list.
    const QStringList sections
            = QStringLiteral(
                      "ToolbarBackground ToolbarButton ToolbarButtonIcon ToolDialogButton "
                      "ResourceBank "
                      "ResourceBankTitle ResourceBankMenuButtons ResourceBankPathHeader "
                      "ResourceBankPathesWidget ResourceBankSearchWidget ResourceBankItemsWidget "
                      "ResourceBankItemsHeader SessionTools SessionToolsTitle "
                      "SessionToolsMenuButtons "
                      "SessionToolsItemsHeader SessionToolsItemsHeaderButton SessionToolsItem "
                      "SessionToolsCustomToolHeader SessionToolsCustomToolButton PageDialog "
                      "PageDialogTitle PageDialogFooter PageDialogPreviewWidget "
                      "PageDialogGroupWidget "
                      "DialogHeader Dialog DialogHeaderButton Settings SettingsPage SettingsButton "
                      "SettingsFramePens SettingsFrameFont SettingsFrameFill SettingsFrameLine "
                      "SettingsPensButton SettingsScaleWidget PageNavigator TextSearch DialogHome "
                      "DialogHomeButton DialogHomeArrow QuickPen QuickPenButton MessageHub "
                      "ThemeWidget "
                      "ThemeWidgetButton Calculator TeachingClock TeachingClockCheckButton "
                      "ScreenRecorder "
                      "ScreenRecorderButton ScreenRecorderSettings Calendar CalendarLine "
                      "CalendarNavigator CalendarGridItem Timer PageReplay PageReplayButton "
                      "BlackScreen "
                      "BlackScreenButton ChartConfig ChartConfigButton TableConfig ComboBox")
                      .split(QLatin1Char(' '));
    // Only the presence of at least one option is required here. The name is printed because the
    // loop would otherwise not tell which section failed.
    for (const QString &name : sections)
        QVERIFY2(!Theme::instance()->section(name).isEmpty(), qPrintable(name));
}

void TestTheme::builtInIconsAreResources()
{
    Settings::instance()->themeXml = Theme::builtInThemePath();
    QVERIFY(Theme::instance()->loadThemeFile());
    Theme *theme = Theme::instance();
    QCOMPARE(theme->icon(QStringLiteral("menu_home")),
             QStringLiteral(":/icons/icons/modernMenu/Home.png"));
    // The pair is wrapped over two lines in the file.
    QCOMPARE(theme->icon(QStringLiteral("menu_screenshare")),
             QStringLiteral(":/icons/icons/modernMenu/Screenshare.png;"
                            ":/icons/icons/modernMenu/ScreenshareStop.png"));

    // The same rule as for the section names applies: each piece ends with a space except the last
    // one.
    const QStringList names
            = QStringLiteral(
                      "menu_home menu_screenshare menu_save menu_one_touch menu_select menu_scroll "
                      "menu_reset menu_zoom menu_pens menu_multitool menu_shape menu_text "
                      "menu_fill "
                      "menu_scratch menu_eraser menu_vote menu_undo menu_redo menu_copy menu_cut "
                      "menu_paste menu_page_back menu_page_next menu_locate menu_page "
                      "menu_add_page "
                      "menu_move_menu menu_splitscreen_close menu_splitscreen_settings zoom_out "
                      "zoom_in "
                      "pen_hard pen_dotted pen_highlighter pen_paintbrush pen_chinese pen_laser "
                      "pen_magic "
                      "pen_texture draw_shape draw_3d draw_line shape_rectangle shape_circle "
                      "shape_oval "
                      "shape_parralelogram shape_trapezoidal shape_right_angle shape_triangle "
                      "shape_pentagram shape_pentagon shape_hexagon shape_recognition shape3d_cube "
                      "shape3d_cylinder shape3d_round_table shape3d_cone shape3d_three_pyramid "
                      "shape3d_four_pyramind shape3d_sphere shape3d_hemisphere shape3d_dihedral "
                      "line_straight line_arrow line_dotted line_parallel line_wave line_arc "
                      "line_segment line_rubber_band text_text text_handwriting text_stt "
                      "text_search "
                      "scratch_area scratch_reveal eraser_eraser eraser_selection eraser_page")
                      .split(QLatin1Char(' '));
    for (const QString &name : names) {
        const QString value = theme->icon(name);
        QVERIFY2(!value.isEmpty(), qPrintable(name));
        // An icon value may hold several paths separated by semicolons. For menu_screenshare the
        // loop checks two files, Screenshare.png and ScreenshareStop.png.
        for (const QString &path : value.split(QLatin1Char(';'))) {
            // The image is null both when the path does not exist and when its content cannot be
            // decoded, so one check covers both.
            QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(name + QLatin1Char(' ') + path));
            QVERIFY2(image.hasAlphaChannel(), qPrintable(path));
        }
    }
}

void TestTheme::iconRules()
{
    // The fixture has two "Icons" items on purpose, and its values contain line breaks, inner
    // spaces and the $DATAPATH placeholder. Each comparison below covers one of these rules.
    loadFixture(R"(<?xml version="1.0"?>
<root>
  <item name="Icons">
    <wrapped>
        :/icons/icons/
        modernMenu/Home.png
    </wrapped>
    <spaced>:/a b/c.png</spaced>
    <data>$DATAPATH/myicons/a.png</data>
    <pair>$DATAPATH/n.png;
          $DATAPATH/c.png</pair>
    <replaced>:/first.png</replaced>
  </item>
  <item name="Icons">
    <replaced>:/second.png</replaced>
    <added>:/added.png</added>
  </item>
</root>)");
    Theme *theme = Theme::instance();
    const QString settingsPath = Settings::instance()->settingsPath();
    // Line breaks and indentation vanish, so the two halves join into one path.
    QCOMPARE(theme->icon(QStringLiteral("wrapped")),
             QStringLiteral(":/icons/icons/modernMenu/Home.png"));
    // White space is removed inside a path as well, not just at its ends: "/a b/" becomes "/ab/".
    QCOMPARE(theme->icon(QStringLiteral("spaced")), QStringLiteral(":/ab/c.png"));
    // The placeholder is replaced together with the slash after it. As settingsPath() ends with a
    // separator, the result has one slash there and not two.
    QCOMPARE(theme->icon(QStringLiteral("data")), settingsPath + QStringLiteral("myicons/a.png"));
    // The placeholder is replaced in both halves of a pair, and the line break after the semicolon
    // is dropped.
    QCOMPARE(theme->icon(QStringLiteral("pair")),
             settingsPath + QStringLiteral("n.png;") + settingsPath + QStringLiteral("c.png"));
    // A later "Icons" item is merged into the earlier one: the same name takes the newer value,
    // while "wrapped" from the first item is still found above.
    QCOMPARE(theme->icon(QStringLiteral("replaced")), QStringLiteral(":/second.png"));
    QCOMPARE(theme->icon(QStringLiteral("added")), QStringLiteral(":/added.png"));
    QCOMPARE(theme->icon(QStringLiteral("unknown")), QString());
    QCOMPARE(theme->iconPath(QStringLiteral("added")), QStringLiteral(":/added.png"));
}

void TestTheme::sectionRules()
{
    // The "Tags" item repeats an option, uses an unknown tag and spreads a value over two lines,
    // so the order of its lines decides the expected result.
    loadFixture(R"(<?xml version="1.0"?>
<items>
  <item name="Twice">
    <bg_color>1,1,1</bg_color>
    <border_color>2,2,2</border_color>
  </item>
  <item name="Twice">
    <font_color>3,3,3</font_color>
  </item>
  <item name="Tags">
    <!-- a comment between options -->
    <bg_color>10,10,10</bg_color>
    <bg_color>20,20,20</bg_color>
    <colour>30,30,30</colour>
    <font_color> 0, 153,
151</font_color>
    <bg_color_circled>1</bg_color_circled>
    <replace_icon_color>31,33,38:30,32,37</replace_icon_color>
  </item>
  <group>
    <item name="Deep"><font_color>#00ff00</font_color></item>
  </group>
  <item><bg_color>red</bg_color></item>
</items>)");
    Theme *theme = Theme::instance();

    const QMap<int, QString> twice{{Theme::FontColor, QStringLiteral("3,3,3")}};
    // Unlike "Icons", a repeated section replaces the earlier one completely. The background and
    // border colours of the first "Twice" are gone and only the font colour is left.
    QCOMPARE(theme->section(QStringLiteral("Twice")), twice);

    // The unknown tag comes last, so it is the background colour that stays.
    const QMap<int, QString> tags{{Theme::BgColor, QStringLiteral("30,30,30")},
                                  {Theme::FontColor, QStringLiteral(" 0, 153,\n151")},
                                  {Theme::ReplaceIconColor, QStringLiteral("31,33,38:30,32,37")},
                                  {Theme::BgColorCircled, QStringLiteral("1")}};
    // The background goes from 10,10,10 to 20,20,20 and then to 30,30,30, as each later tag
    // overwrites the one before. White space in a section value is kept, unlike in icon paths, so
    // the font colour still has its leading space and line break.
    QCOMPARE(theme->section(QStringLiteral("Tags")), tags);

    // An item is found even when it lies inside another element and not directly below the root.
    QCOMPARE(theme->section(QStringLiteral("Deep")).value(Theme::FontColor),
             QStringLiteral("#00ff00"));
    // An item without a name attribute is stored under the empty name.
    QCOMPARE(theme->section(QString()).value(Theme::BgColor), QStringLiteral("red"));
    QVERIFY(theme->section(QStringLiteral("Nowhere")).isEmpty());
}

void TestTheme::malformedFileEmptiesTheme()
{
    // The closing items tag is missing. The section before the error was complete, but it is
    // dropped all the same, while the load still reports success and emits its signal.
    loadFixture("<items><item name=\"MessageHub\"><bg_color>1,2,3</bg_color></item>");
    QVERIFY(Theme::instance()->section(QStringLiteral("MessageHub")).isEmpty());

    // An empty file is treated in the same way: the load succeeds and both sections and icons end
    // up empty.
    loadFixture(QByteArray());
    QVERIFY(Theme::instance()->section(QStringLiteral("MessageHub")).isEmpty());
    QVERIFY(Theme::instance()->icon(QStringLiteral("menu_home")).isEmpty());
}

void TestTheme::missingFileReadsUserCopy()
{
    Settings *settings = Settings::instance();
    // The copy is written anew so that the test knows its content, whatever earlier tests have
    // left there.
    QVERIFY(writeFile(Theme::userThemePath(), builtInContent()));
    const QString missing = TestEnvironment::current()->tempBase() + QStringLiteral("/gone.xml");
    settings->themeXml = missing;

    // A path that does not exist is no failure: the user's copy is read in its place and the call
    // returns true.
    QVERIFY(Theme::instance()->loadThemeFile());
    QCOMPARE(Theme::instance()->section(QStringLiteral("ToolbarBackground")).value(Theme::BgColor),
             QStringLiteral("30,32,37"));
    // The fallback applies to this load alone, and the setting keeps the path that was asked for.
    QCOMPARE(settings->themeXml, missing);
}

void TestTheme::unreadableFileKeepsTheme()
{
    loadFixture("<items><item name=\"Kept\"><bg_color>1,2,3</bg_color></item></items>");

    // A folder exists but cannot be opened as a file, whoever runs the test.
    const QString folder = TestEnvironment::current()->tempBase() + QStringLiteral("/folder.xml");
    QVERIFY(QDir().mkpath(folder));
    Settings::instance()->themeXml = folder;
    // The spy is created after the fixture has been loaded, so it counts only signals from the
    // failing load.
    QSignalSpy changed(Theme::instance(), &Theme::themeChanged);
    // A path that exists but cannot be opened is handled differently from a missing one: there is
    // no fallback, the call returns false and the old theme stays.
    QVERIFY(!Theme::instance()->loadThemeFile());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(Theme::instance()->section(QStringLiteral("Kept")).value(Theme::BgColor),
             QStringLiteral("1,2,3"));
}

void TestTheme::resetToDefaultRestoresPrivateCopy()
{
    Theme *theme = Theme::instance();
    const QString copy = Theme::userThemePath();
    QVERIFY(writeFile(copy, "<items/>"));
    // Not even the owner may write to the old copy, so the reset has to succeed on a
    // write-protected file.
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // This moves themeXml away from the copy and gives the theme a section that the built-in file
    // lacks. The checks below need both to see what the reset changes and what it leaves.
    loadFixture("<items><item name=\"Before\"><bg_color>1,2,3</bg_color></item></items>");

    QVERIFY(theme->resetToDefault());
    QCOMPARE(fileContent(copy), builtInContent());
    QCOMPARE(Settings::instance()->themeXml, copy);
    // The copy is the user's alone: never writable by group or others.
    QCOMPARE(QFile::permissions(copy) & (QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(QFile::permissions(copy) & QFile::WriteOwner);
    // Resetting does not reload.
    QVERIFY(!theme->section(QStringLiteral("Before")).isEmpty());

    // Only this load brings the restored file into memory. "Before" then disappears and the
    // built-in icons return.
    QVERIFY(theme->loadThemeFile());
    QVERIFY(theme->section(QStringLiteral("Before")).isEmpty());
    QVERIFY(!theme->icon(QStringLiteral("menu_home")).isEmpty());
}

void TestTheme::resetToDefaultFailure()
{
    // A folder in the place of the copy can be neither removed nor overwritten.
    const QString copy = Theme::userThemePath();
    // remove() returns false if there is no file, so the second condition accepts a copy that was
    // already missing.
    QVERIFY(QFile::remove(copy) || !QFile::exists(copy));
    // The inner folder keeps the outer one from being empty, so it cannot be removed as an empty
    // directory either.
    QVERIFY(QDir().mkpath(copy + QStringLiteral("/blocker")));
    // A marker value that no reset would store, which shows that a failed reset leaves the setting
    // alone.
    Settings::instance()->themeXml = QStringLiteral("unchanged.xml");

    // The expected warning has to be announced before the call. Qt Test also fails the test if the
    // announced message does not arrive.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Resetting theme failed")));
    QVERIFY(!Theme::instance()->resetToDefault());
    QCOMPARE(Settings::instance()->themeXml, QStringLiteral("unchanged.xml"));

    // The obstacle is removed and the copy restored, because later tests use the same path.
    QVERIFY(QDir(copy).removeRecursively());
    QVERIFY(Theme::instance()->resetToDefault());
}

void TestTheme::failedRemovalLeavesCopyPrivate()
{
    // Permission bits do not hold root back, so the removal would succeed and there would be no
    // failure to check.
    if (::geteuid() == 0)
        QSKIP("root may remove files from a read-only folder");
    const QString copy = Theme::userThemePath();
    QVERIFY(writeFile(copy, "<items/>"));
    QString folder = Settings::instance()->settingsPath();
    const QFile::Permissions folderPermissions = QFile::permissions(folder);
    // Deleting a file needs write permission on its folder, not on the file. Without it the copy
    // cannot be removed, though it can still be opened and read.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Resetting theme failed")));
    // The result is stored and checked only after the folder's permissions are back. QVERIFY
    // leaves the function on failure, and the folder would then stay read-only for the tests that
    // follow.
    const bool reset = Theme::instance()->resetToDefault();
    QVERIFY(QFile::setPermissions(folder, folderPermissions));
    QVERIFY(!reset);
    // The copy that could not be removed is still the user's alone.
    QCOMPARE(QFile::permissions(copy) & (QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(Theme::instance()->resetToDefault());
}

void TestTheme::validationLeavesThemeWithIcons()
{
    Theme *theme = Theme::instance();
    Settings::instance()->themeXml = Theme::userThemePath();
    // This load makes sure that a theme with icons has been read in this process, even when the
    // test is run alone.
    QVERIFY(theme->loadThemeFile());
    // The check looks at whether any theme read so far had icons, not at the current one.
    loadFixture("<items><item name=\"Mine\"><bg_color>1,2,3</bg_color></item></items>");
    const QByteArray before = fileContent(m_fixturePath);

    QSignalSpy message(theme, &Theme::userMessage);
    theme->checkThemeValidation();
    // The current theme has no icons, yet the check reports nothing because an earlier one had
    // some. The setting and the file are left alone too.
    QCOMPARE(message.count(), 0);
    QCOMPARE(Settings::instance()->themeXml, m_fixturePath);
    QCOMPARE(fileContent(m_fixturePath), before);
}

void TestTheme::validationReplacesThemeWithoutIcons()
{
    // Keeps a child from starting further children.
    if (qEnvironmentVariableIsSet(kChildVariable))
        QSKIP("run by the parent test only");
    QString output;
    // This needs a new process: here a theme with icons has already been read, and
    // checkThemeValidation() would stay quiet.
    QVERIFY2(runChild(QStringLiteral("childValidation"), &output), qPrintable(output));
}

void TestTheme::firstStartWithoutSettingsFolder()
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        QSKIP("run by the parent test only");
    QString output;
    // The built-in fallback is chosen when the Theme object is created, which has already happened
    // in this process, so the case needs a process of its own.
    QVERIFY2(runChild(QStringLiteral("childWithoutSettingsFolder"), &output), qPrintable(output));
}

void TestTheme::childValidation()
{
    // Qt Test treats each private slot as a test, so the parent's run reaches this function too
    // and has to pass over it.
    if (!qEnvironmentVariableIsSet(kChildVariable))
        QSKIP("runs in a process of its own");

    // The user's copy exists from an earlier start and has no "Icons" section.
    const QString copy = Theme::userThemePath();
    // The copy must be in place before Theme::instance() is called below, since that call decides
    // whether to use an existing copy or make a new one.
    QVERIFY(writeFile(copy, "<items><item name=\"Old\"><bg_color>1,2,3</bg_color></item></items>"));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    Theme *theme = Theme::instance();
    QCOMPARE(Settings::instance()->themeXml, copy);
    // The seven bytes of "<items>" show that the existing copy was adopted and not overwritten by
    // the built-in theme.
    QCOMPARE(fileContent(copy).left(7), QByteArray("<items>"));
    QVERIFY(!theme->section(QStringLiteral("Old")).isEmpty());
    QVERIFY(theme->icon(QStringLiteral("menu_home")).isEmpty());

    // Both spies start after the first load, so they count only what the validation itself sends
    // out.
    QSignalSpy message(theme, &Theme::userMessage);
    QSignalSpy changed(theme, &Theme::themeChanged);
    theme->checkThemeValidation();
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.at(0).at(0).toString(),
             QStringLiteral("Theme doesn't contain \"Icons\" section.\n"
                            "Theme was reset to default settings."));
    // Unlike resetToDefault() alone, the validation also reloads the theme, which gives exactly
    // one themeChanged. The new sections and icons are therefore available at once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fileContent(copy), builtInContent());
    // Although the old copy was readable by everyone, the new one must not be writable by group or
    // others.
    QCOMPARE(QFile::permissions(copy) & (QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(Settings::instance()->themeXml, copy);
    QVERIFY(theme->section(QStringLiteral("Old")).isEmpty());
    QCOMPARE(theme->icon(QStringLiteral("menu_home")),
             QStringLiteral(":/icons/icons/modernMenu/Home.png"));

    // Once the theme has icons the check stays quiet.
    theme->checkThemeValidation();
    QCOMPARE(message.count(), 1);
}

void TestTheme::childWithoutSettingsFolder()
{
    if (!qEnvironmentVariableIsSet(kChildVariable))
        QSKIP("runs in a process of its own");

    // A plain file where the settings folder should be: the copy cannot be made, even by root.
    QString folder = Settings::instance()->settingsPath();
    // settingsPath() ends with a separator. It is cut off so that the same path can name a plain
    // file once the folder is gone.
    folder.chop(1);
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(writeFile(folder, "not a folder"));

    // Announced before Theme::instance(), because the message is written while that object is
    // being created.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^Info, unable to copy theme file to:.*"
                                                           "using default read only\\.$")));
    Theme *theme = Theme::instance();
    // With no copy made, the setting stays on the built-in file and does not name a path that
    // cannot exist.
    QCOMPARE(Settings::instance()->themeXml, Theme::builtInThemePath());
    // The theme is still loaded in full, sections and icons alike, so the program can run without
    // a writable settings folder.
    QCOMPARE(theme->section(QStringLiteral("MessageHub")).value(Theme::BgColor),
             QStringLiteral("236,240,241"));
    QVERIFY(!theme->icon(QStringLiteral("menu_home")).isEmpty());
}

TAVRIN_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
