/*
 * Tests which folders Settings chooses, how it reads the files beside its executable, and the life
 * of its temporary folder. Simple cases use a Settings object in this process. The others call
 * runChild, which starts a copy of the test with only reportFolders; that function writes folders,
 * language, messages and log lines to a JSON report, and the calling test compares them with its
 * row. The two processes share nothing but environment variables and files under the case folder.
 * Log lines are gathered in g_log, which is cleared before each capture.
 */
#include "base/diskutils.h"
#include "common/testenvironment.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <unistd.h>

namespace {
// Environment of a child run: where to write its report and which documents base to use
// (the child's own test environment replaces qorvDocumentLocation).
const char *const kReportVariable = "TAVRIN_SETTINGS_REPORT";
const char *const kDocumentsVariable = "TAVRIN_SETTINGS_DOCUMENTS";

// A Qt message handler is a plain function with no user data, so the captured lines need a place
// outside the test object. Clear it before a capture, or lines from an earlier one could satisfy
// the search.
QStringList g_log;

// Type and context are dropped, so tests match on the text alone. While this handler is installed
// the messages are not printed.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

QJsonArray toJson(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// A missing or non-array value gives an empty list, because toArray() then returns an empty array.
QStringList fromJson(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

// True when the owner has all three rights and group and others have none: 0700 passes, 0600 fails
// the first half and 0750 the second. Qt can also report separate flags for the current user;
// neither mask holds them, so they do not affect the result.
bool ownerOnly(const QString &path)
{
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    const QFileDevice::Permissions owner
            = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (permissions & owner) == owner && !(permissions & others);
}

// Matches part of a line, so a row can expect a fragment such as "not set, fall back..." without
// the rest of the message.
bool anyContains(const QStringList &lines, const QString &text)
{
    for (const QString &line : lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

// The case folder is known only at run time, so the data rows write {ROOT} and it is filled in
// here. An empty name stays empty, which lets the caller give it a meaning of its own. The copy is
// needed because replace() edits the string in place.
QString folderOf(const QString &root, const QString &name)
{
    return name.isEmpty() ? QString() : QString(name).replace(QStringLiteral("{ROOT}"), root);
}
} // namespace

// Folder rules: the %NAME% resolver, the locations file beside the executable, the version
// file, the private temporary folder and free space. Cases that need their own executable
// folder or process environment run in a copy of this test started for the one case.
class TestSettingsPaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void resolvePath_data();
    void resolvePath();

    void locationsFile_data();
    void locationsFile();
    void versionFile_data();
    void versionFile();
    void documentsBaseThatDoesNotExist();
    void firstRunLanguageFromSystem_data();
    void firstRunLanguageFromSystem();

    void privateTempFolder();
    void tempFolderRecreatedWhenRemoved();
    void tempFolderWithoutSystemTemp();
    void removeTempFolderBeforeUse();
    void freeSpace();

    // The child side of the runs above; skipped in a normal run.
    void reportFolders();

private:
    // The starting values describe a failed run: when runChild returns before starting the child,
    // exitCode is still -1 and the report is empty, so the callers' first check fails.
    struct ChildRun
    {
        int exitCode = -1;
        QJsonObject report;
        QString output;
    };
    // Runs reportFolders in a copy of this executable placed in <root>/bin, beside the
    // given locations and version files (none or a null array writes no file).
    ChildRun runChild(const QString &root, const std::optional<QString> &locations,
                      const QByteArray &version, const QProcessEnvironment &environment);
};

// Qt Test runs this before any chosen test function, so it takes effect in the child too.
// Environments taken later from systemEnvironment() also lack these two variables.
void TestSettingsPaths::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("PUBLIC");
}

void TestSettingsPaths::resolvePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("resolved");
    QTest::addColumn<QString>("result");
    // An empty value means the log is not checked, not that it has to be empty.
    QTest::addColumn<QString>("logLine");

    // An empty path counts as a failure, while a path without any variable is a success and comes
    // back unchanged.
    QTest::newRow("empty") << QString() << false << QString() << QString();
    QTest::newRow("no variable") << QStringLiteral("/srv/data") << true
                                 << QStringLiteral("/srv/data") << QString();
    QTest::newRow("one variable") << QStringLiteral("%TAVRIN_T_A%/x") << true
                                  << QStringLiteral("/alpha/x")
                                  << QStringLiteral("Resolved path: /alpha/x");
    // The percent sign closing the first name stands right before the one opening the second. They
    // have to be paired correctly for /alpha and /beta to join into /alpha/beta.
    QTest::newRow("two variables back to back")
            << QStringLiteral("%TAVRIN_T_A%%TAVRIN_T_B%") << true << QStringLiteral("/alpha/beta")
            << QString();
    QTest::newRow("UTF-8 value") << QStringLiteral("%TAVRIN_T_U%") << true
                                 << QStringLiteral("/Übung") << QString();
    QTest::newRow("variable not set")
            << QStringLiteral("%TAVRIN_T_UNSET%/x") << false << QStringLiteral("%TAVRIN_T_UNSET%/x")
            << QStringLiteral("Env variable TAVRIN_T_UNSET not set, fall back...");
    // A failed call may still have changed its argument: the first variable is already replaced
    // when the second turns out to be unset. Callers have to go by the return value, not by the
    // text.
    QTest::newRow("replacements kept on failure")
            << QStringLiteral("%TAVRIN_T_A%/%TAVRIN_T_UNSET%") << false
            << QStringLiteral("/alpha/%TAVRIN_T_UNSET%") << QStringLiteral("not set, fall back...");
    QTest::newRow("single percent")
            << QStringLiteral("/data/50%") << false << QStringLiteral("/data/50%")
            << QStringLiteral("Error, unable to find end index.");
    // The variable holds its own marker, so replacing it gives the same text again without end.
    // The resolver is expected to give up and report failure.
    QTest::newRow("value naming itself")
            << QStringLiteral("%TAVRIN_T_LOOP%") << false << QStringLiteral("%TAVRIN_T_LOOP%")
            << QStringLiteral("Guard triggered on resolving path...");
}

void TestSettingsPaths::resolvePath()
{
    QFETCH(QString, path);
    QFETCH(bool, resolved);
    QFETCH(QString, result);
    QFETCH(QString, logLine);

    // Set afresh for each row, so that a single row can be run alone and the order of rows does
    // not matter.
    qputenv("TAVRIN_T_A", "/alpha");
    qputenv("TAVRIN_T_B", "/beta");
    qputenv("TAVRIN_T_U", QStringLiteral("/Übung").toUtf8());
    qputenv("TAVRIN_T_LOOP", "%TAVRIN_T_LOOP%");
    // Guards against a value inherited from the shell, which would turn the failure rows into
    // successes.
    qunsetenv("TAVRIN_T_UNSET");

    g_log.clear();
    // The former handler comes back before the first check. A failing QCOMPARE returns from the
    // function at once and would otherwise leave collectMessage installed, hiding the output of
    // later tests.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    // The path is changed in place, so afterwards the variable holds the result to compare.
    const bool ok = Settings::resolvePath(path);
    qInstallMessageHandler(previous);

    QCOMPARE(ok, resolved);
    QCOMPARE(path, result);
    if (!logLine.isEmpty())
        QVERIFY2(anyContains(g_log, logLine), qPrintable(g_log.join(QLatin1Char('\n'))));
}

// Give each run a root folder of its own. An executable already in bin is used again, and a report
// left by an earlier run would be read as this one's if the child wrote none.
TestSettingsPaths::ChildRun TestSettingsPaths::runChild(const QString &root,
                                                        const std::optional<QString> &locations,
                                                        const QByteArray &version,
                                                        const QProcessEnvironment &environment)
{
    ChildRun run;
    const QString bin = root + QStringLiteral("/bin");
    QDir().mkpath(bin);
    // A real copy is needed and not a symbolic link: on Linux Qt resolves the link when it works
    // out the executable's path, so the child would look beside the original.
    const QString copy = bin + QLatin1Char('/')
                         + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!QFile::exists(copy)) {
        if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
            return run;
        // Whatever rights the original carries, the owner has to be able to start the copy.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
    }
    // An optional holding empty text still writes a file. "Empty file" and "no file" are separate
    // cases with different log lines.
    if (locations) {
        QFile file(bin + QStringLiteral("/locations_settings.data"));
        if (!file.open(QIODevice::WriteOnly))
            return run;
        // The QFile is closed at the end of this block, so the text is on disk before the child
        // starts.
        file.write(locations->toUtf8());
    }
    // Tests for null and not for empty: QByteArray("") creates an empty version file, QByteArray()
    // creates none.
    if (!version.isNull()) {
        QFile file(bin + QStringLiteral("/version"));
        if (!file.open(QIODevice::WriteOnly))
            return run;
        file.write(version);
    }

    const QString reportPath = root + QStringLiteral("/report.json");
    QProcessEnvironment childEnvironment = environment;
    childEnvironment.insert(QString::fromLatin1(kReportVariable), reportPath);
    // A caller may already have chosen the documents base, as documentsBaseThatDoesNotExist does;
    // its value is kept.
    if (!childEnvironment.contains(QString::fromLatin1(kDocumentsVariable)))
        childEnvironment.insert(QString::fromLatin1(kDocumentsVariable),
                                root + QStringLiteral("/documents"));
    // The default base has to exist beforehand, because Settings turns to the desktop's documents
    // folder when the base is missing.
    QDir().mkpath(root + QStringLiteral("/documents"));

    QProcess process;
    process.setProcessEnvironment(childEnvironment);
    // Both output channels end up in run.output, which the callers print when a run fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Naming one function keeps the child from running the tests that call runChild, so it starts
    // no children of its own.
    process.start(copy, {QStringLiteral("reportFolders")});
    // A child still running after 60 seconds is killed, and the second wait collects it. A killed
    // process does not count as a normal exit, so its exit code becomes -1 below.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Exit code 0 alone does not prove success, since a skipped reportFolders also ends with 0. A
    // missing or unreadable report leaves the object empty, which the callers test as well.
    QFile report(reportPath);
    if (report.open(QIODevice::ReadOnly))
        run.report = QJsonDocument::fromJson(report.readAll()).object();
    return run;
}

// The child's half of runChild. The report keys written here are read by name in the tests, so a
// key renamed on one side only would be compared as an empty or zero value.
void TestSettingsPaths::reportFolders()
{
    const QString reportPath = qEnvironmentVariable(kReportVariable);
    if (reportPath.isEmpty())
        QSKIP("Runs only in a copy of this test started for one case.");

    // Comes before the Settings object is built, so that its constructor already sees the
    // documents base and version of this case.
    qputenv("qorvDocumentLocation", qgetenv(kDocumentsVariable));
    // versionFile_data expects this same text wherever the version file gives no version; change
    // both together.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.0.1901"));
    g_log.clear();
    // Installed before construction, because the lines about the locations file that the rows
    // expect may come as early as that.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    QJsonObject report;
    {
        // The block ends the object's life before the handler is restored, so messages from its
        // destructor are collected too.
        Settings settings;
        report.insert(QStringLiteral("settingsPath"), settings.settingsPath());
        report.insert(QStringLiteral("savePath"), settings.savePath());
        report.insert(QStringLiteral("resourcePath"), settings.resourcePath());
        report.insert(QStringLiteral("globalSettingsPath"), settings.globalSettingsPath());
        report.insert(QStringLiteral("startupMessages"), toJson(settings.startupMessages));
        report.insert(QStringLiteral("classicMode"), settings.classicMode);
        report.insert(QStringLiteral("installedVersion"), settings.installedVersion());
        report.insert(QStringLiteral("language"), settings.Language);
        settings.saveSettings();
        // Reads the saved file through a separate QSettings, so the value comes from storage and
        // not from the member. A missing key gives -1, which is no language index in the rows.
        report.insert(QStringLiteral("storedLanguage"),
                      QSettings(settings.settingsFilePath, QSettings::IniFormat)
                              .value(QStringLiteral("Language"), -1)
                              .toInt());
    }
    qInstallMessageHandler(previous);
    report.insert(QStringLiteral("log"), toJson(g_log));

    QFile file(reportPath);
    // A failure here makes the child exit with a non-zero code, which the calling test then
    // notices.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(report).toJson());
}

void TestSettingsPaths::locationsFile_data()
{
    QTest::addColumn<QString>("locations"); // null: no file; {ROOT} is the case folder
    QTest::addColumn<QString>("settingsPath"); // empty: the default folder
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<QString>("resourcePath");
    // Unlike the other folders this one has no default: an empty column means the reported path
    // has to be empty.
    QTest::addColumn<QString>("globalPath");
    // Each entry has to appear in some line of the child's log; further lines are allowed.
    QTest::addColumn<QStringList>("logLines");
    // Stricter than the log: an entry has to equal a whole message, and an empty list means there
    // may be no message at all.
    QTest::addColumn<QStringList>("startupMessages");
    QTest::addColumn<int>("padTo"); // file size in bytes after {ROOT} is filled in; 0 leaves it

    QTest::newRow("no file") << QString() << QString() << QString() << QString() << QString()
                             << QStringList{QStringLiteral(
                                        "Info: custom path file don't exists at:")}
                             << QStringList() << 0;
    // The literal "" is empty but not null, so a file of 0 bytes is written, unlike in the row
    // above.
    QTest::newRow("empty file") << QStringLiteral("") << QString() << QString() << QString()
                                << QString()
                                << QStringList{QStringLiteral(
                                           "Info: custom path file is empty at:")}
                                << QStringList() << 0;
    // The largest size still read. The next row has the same set= line and one more blank, 2049
    // bytes, and the whole file is skipped.
    QTest::newRow("2048 bytes") << QStringLiteral("set={ROOT}/settings\n")
                                << QStringLiteral("{ROOT}/settings/") << QString() << QString()
                                << QString()
                                << QStringList{QStringLiteral(
                                           "Settings path set to: {ROOT}/settings/")}
                                << QStringList() << 2048;
    QTest::newRow("2049 bytes") << QStringLiteral("set={ROOT}/settings\n") << QString() << QString()
                                << QString() << QString()
                                << QStringList{QStringLiteral(
                                           "Info: custom path file is to large (2KB), skipping.")}
                                << QStringList() << 2049;
    // The values have no final slash, but the reported paths end with one. The global folder
    // exists without its file: the path is still taken, and a startup message warns about it.
    QTest::newRow("all four folders")
            << QStringLiteral("res={ROOT}/res\nset={ROOT}/settings\ndoc={ROOT}/"
                              "docs\nglobalSettings={ROOT}/global\n")
            << QStringLiteral("{ROOT}/settings/") << QStringLiteral("{ROOT}/docs/")
            << QStringLiteral("{ROOT}/res/") << QStringLiteral("{ROOT}/global/")
            << QStringList{QStringLiteral("Resource path: {ROOT}/res"),
                           QStringLiteral("Settings path set to:"),
                           QStringLiteral("Settings save document path to: {ROOT}/docs/"),
                           QStringLiteral("Global settings path set to: {ROOT}/global/")}
            << QStringList{QStringLiteral(
                       "Warning, global settings path set but globalsettings.data file is missing "
                       "in: {ROOT}/global/globalsettings.data")}
            << 0;
    // locationsFile sets the variable to the case folder, so the value becomes {ROOT}/settings.
    // The line has no newline and has to be read all the same.
    QTest::newRow("variable in the settings path")
            << QStringLiteral("set=%TAVRIN_CASE_ROOT%/settings")
            << QStringLiteral("{ROOT}/settings/") << QString() << QString() << QString()
            << QStringList{QStringLiteral("Resolving path: %TAVRIN_CASE_ROOT%/settings")}
            << QStringList() << 0;
    // The docs folder exists, yet savePath stays at the default: a value that cannot be resolved
    // ends the reading of the file, not just of its own line.
    QTest::newRow("unset variable stops reading")
            << QStringLiteral("set=%TAVRIN_NOT_SET%/x\ndoc={ROOT}/docs") << QString() << QString()
            << QString() << QString()
            << QStringList{QStringLiteral("Env variable TAVRIN_NOT_SET not set, fall back..."),
                           QStringLiteral("Settings path empty or path resolver error for: "
                                          "%TAVRIN_NOT_SET%/x")}
            << QStringList() << 0;
    // An empty value has the same effect, so the valid set= line after it is not used.
    QTest::newRow("empty value stops reading")
            << QStringLiteral("res=\nset={ROOT}/settings") << QString() << QString() << QString()
            << QString()
            << QStringList{QStringLiteral("Resource path empty or path resolver error for:")}
            << QStringList() << 0;
    // A folder that is merely missing does not end the reading: both lines are logged, and each
    // path falls back to its default.
    QTest::newRow("missing settings and resource folders")
            << QStringLiteral("set={ROOT}/missing\nres={ROOT}/missing") << QString() << QString()
            << QString() << QString()
            << QStringList{QStringLiteral("Error, settings path don't exists, using default."),
                           QStringLiteral("Error, resource path don't exists, using default.")}
            << QStringList() << 0;
    // The tag matters: locationsFile prepares the read-only settings.data only for tags starting
    // with "read-only".
    QTest::newRow("read-only settings file keeps the default folder")
            << QStringLiteral("set={ROOT}/readonly") << QString() << QString() << QString()
            << QString()
            << QStringList{QStringLiteral(
                       "Error, settings file exist but not writable: {ROOT}/readonly/")}
            << QStringList() << 0;
    // Document folders differ from settings and resource folders here: a missing one is created,
    // parents included, instead of being replaced by the default.
    QTest::newRow("missing document folder is created")
            << QStringLiteral("doc={ROOT}/new/docs") << QString()
            << QStringLiteral("{ROOT}/new/docs/") << QString() << QString()
            << QStringList{QStringLiteral(
                       "Info, save document path don't exists, creating: {ROOT}/new/docs")}
            << QStringList() << 0;
    // Blanks around the line and the carriage return are dropped, but the prefix has to match in
    // case. "Res=" is not recognised, so the resource path stays at the default although the
    // folder exists.
    QTest::newRow("white space before a prefix, other case ignored")
            << QStringLiteral("   set={ROOT}/settings   \r\nRes={ROOT}/res\n\n")
            << QStringLiteral("{ROOT}/settings/") << QString() << QString() << QString()
            << QStringList() << QStringList() << 0;
    // Both folders exist, so only the order of the lines decides.
    QTest::newRow("later line wins") << QStringLiteral("doc={ROOT}/docs\ndoc={ROOT}/res")
                                     << QString() << QStringLiteral("{ROOT}/res/") << QString()
                                     << QString() << QStringList() << QStringList() << 0;
    // locationsFile writes classicMode=true into this folder's file, so reading it changes the
    // option from false and produces exactly this message.
    QTest::newRow("global folder with its file")
            << QStringLiteral("globalSettings={ROOT}/withfile") << QString() << QString()
            << QString() << QStringLiteral("{ROOT}/withfile/")
            << QStringList{QStringLiteral(
                       "Reading global settings from: {ROOT}/withfile/globalsettings.data")}
            << QStringList{QStringLiteral(
                       "Changing settings option: classicMode from: false to: true")}
            << 0;
}

void TestSettingsPaths::locationsFile()
{
    QFETCH(QString, locations);
    QFETCH(QString, settingsPath);
    QFETCH(QString, savePath);
    QFETCH(QString, resourcePath);
    QFETCH(QString, globalPath);
    QFETCH(QStringList, logLines);
    QFETCH(QStringList, startupMessages);
    QFETCH(int, padTo);

    // The folder and all in it, the copied executable included, are deleted when the function
    // returns, also after a failed check.
    QTemporaryDir rootDir(TestEnvironment::current()->tempBase()
                          + QStringLiteral("/locations-XXXXXX"));
    const QString root = rootDir.path();
    for (const char *folder : {"settings", "res", "docs", "global", "withfile"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    // The unnamed QSettings is destroyed at the end of the statement, which writes the file out
    // before the child needs it.
    QSettings(root + QStringLiteral("/withfile/globalsettings.data"), QSettings::IniFormat)
            .setValue(QStringLiteral("classicMode"), true);
    if (QByteArray(QTest::currentDataTag()).startsWith("read-only")) {
        if (geteuid() == 0)
            QSKIP("Every file is writable for root.");
        QDir(root).mkpath(QStringLiteral("readonly"));
        QFile readOnly(root + QStringLiteral("/readonly/settings.data"));
        QVERIFY(readOnly.open(QIODevice::WriteOnly));
        readOnly.close();
        QVERIFY(readOnly.setPermissions(QFileDevice::ReadOwner));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRIN_CASE_ROOT"), root);
    // An inherited value would let the "unset variable" row resolve.
    environment.remove(QStringLiteral("TAVRIN_NOT_SET"));
    // Stays without a value for a null column, which tells runChild to write no file.
    std::optional<QString> text;
    if (!locations.isNull()) {
        text = QString(locations).replace(QStringLiteral("{ROOT}"), root);
        // Trailing blanks make a last line that is skipped once simplified.
        if (padTo > 0)
            text = text->leftJustified(padTo, QLatin1Char(' '));
        // Padding counts characters, but the limit is in bytes. This stops the row if the two
        // differ, through a non-ASCII root path or a text already longer than padTo. With padTo 0
        // the size is compared with itself.
        QCOMPARE(text->toUtf8().size(), padTo > 0 ? padTo : text->toUtf8().size());
    }
    const ChildRun run = runChild(root, text, QByteArray(), environment);
    QVERIFY2(run.exitCode == 0 && !run.report.isEmpty(), qPrintable(run.output));

    // Lies under the documents base that runChild hands to the child when the caller names none.
    const QString defaultFolder = root + QStringLiteral("/documents/Tavrin/");
    auto expected = [&](const QString &folder) {
        return folder.isEmpty() ? defaultFolder : folderOf(root, folder);
    };
    QCOMPARE(run.report.value(QStringLiteral("settingsPath")).toString(), expected(settingsPath));
    QCOMPARE(run.report.value(QStringLiteral("savePath")).toString(), expected(savePath));
    QCOMPARE(run.report.value(QStringLiteral("resourcePath")).toString(), expected(resourcePath));
    QCOMPARE(run.report.value(QStringLiteral("globalSettingsPath")).toString(),
             folderOf(root, globalPath));
    // The bank folders follow the resource path: with a res= line they have to be in the named
    // folder, otherwise in the default one.
    QVERIFY(QFileInfo(expected(resourcePath) + QStringLiteral("ResourceBank/UserBank")).isDir());

    const QStringList log = fromJson(run.report.value(QStringLiteral("log")));
    for (const QString &line : qAsConst(logLines))
        QVERIFY2(anyContains(log, folderOf(root, line)), qPrintable(log.join(QLatin1Char('\n'))));
    const QStringList messages = fromJson(run.report.value(QStringLiteral("startupMessages")));
    for (const QString &message : qAsConst(startupMessages))
        QVERIFY2(messages.contains(folderOf(root, message)),
                 qPrintable(messages.join(QLatin1Char('\n'))));
    // With an empty list the loop above checks nothing, so an unexpected message would go
    // unnoticed without this.
    if (startupMessages.isEmpty())
        QVERIFY(messages.isEmpty());
}

void TestSettingsPaths::versionFile_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("version");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("2.1.0.1901");
    QTest::newRow("empty file") << QByteArray("") << QStringLiteral("2.1.0.1901");
    // Blanks at the ends go, while the single one inside the text stays.
    QTest::newRow("white space simplified")
            << QByteArray("  3.0.0 beta\n") << QStringLiteral("3.0.0 beta");
    QTest::newRow("first line only") << QByteArray("4.5\nsecond line\n") << QStringLiteral("4.5");
    // Of the 20 characters on the line the first 15 are kept, so the text ends at "abcde".
    QTest::newRow("line limit") << QByteArray("1234567890abcdefghij\n")
                                << QStringLiteral("1234567890abcde");
    // The first line simplifies to nothing, and the application's own version is used then; 5.0 on
    // the second line is not considered.
    QTest::newRow("blank line") << QByteArray("   \n5.0\n") << QStringLiteral("2.1.0.1901");
}

// No locations file is written, so the rows differ in the version file alone.
void TestSettingsPaths::versionFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);
    QTemporaryDir rootDir(TestEnvironment::current()->tempBase()
                          + QStringLiteral("/version-XXXXXX"));
    const ChildRun run = runChild(rootDir.path(), std::nullopt, content,
                                  QProcessEnvironment::systemEnvironment());
    QVERIFY2(run.exitCode == 0 && !run.report.isEmpty(), qPrintable(run.output));
    QCOMPARE(run.report.value(QStringLiteral("installedVersion")).toString(), version);
}

void TestSettingsPaths::documentsBaseThatDoesNotExist()
{
    // The documents folder of the desktop is taken then; HOME points into the case folder
    // so no real folder is touched.
    QTemporaryDir rootDir(TestEnvironment::current()->tempBase() + QStringLiteral("/home-XXXXXX"));
    const QString root = rootDir.path();
    QDir(root).mkpath(QStringLiteral("home/Documents"));
    QDir(root).mkpath(QStringLiteral("config"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    // Qt looks for user-dirs.dirs in this folder. It is empty, so the documents folder is
    // $HOME/Documents, whatever the real desktop has configured.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    // Being set already, the value is left alone by runChild.
    environment.insert(QString::fromLatin1(kDocumentsVariable),
                       root + QStringLiteral("/no/such/folder"));

    const ChildRun run = runChild(root, std::nullopt, QByteArray(), environment);
    QVERIFY2(run.exitCode == 0 && !run.report.isEmpty(), qPrintable(run.output));
    QCOMPARE(run.report.value(QStringLiteral("settingsPath")).toString(),
             root + QStringLiteral("/home/Documents/Tavrin/"));
    // The missing base must not be created as a side effect of trying it.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/no/such/folder")));
}

void TestSettingsPaths::firstRunLanguageFromSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("Spanish") << QStringLiteral("es_ES.UTF-8") << 5;
    QTest::newRow("Polish") << QStringLiteral("pl_PL.UTF-8") << 1;
    QTest::newRow("Swiss German") << QStringLiteral("gsw_CH.UTF-8") << 3;
    QTest::newRow("English") << QStringLiteral("en_US.UTF-8") << 0;
}

void TestSettingsPaths::firstRunLanguageFromSystem()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    // A new folder holds no settings file yet, which makes this a first run for the child.
    QTemporaryDir rootDir(TestEnvironment::current()->tempBase()
                          + QStringLiteral("/language-XXXXXX"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over the other locale variables, so inherited LC_ settings cannot
    // change the outcome.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    const ChildRun run = runChild(rootDir.path(), std::nullopt, QByteArray(), environment);
    QVERIFY2(run.exitCode == 0 && !run.report.isEmpty(), qPrintable(run.output));
    QCOMPARE(run.report.value(QStringLiteral("language")).toInt(), language);
    // Kept at the next save, even where no translation exists.
    QCOMPARE(run.report.value(QStringLiteral("storedLanguage")).toInt(), language);
}

void TestSettingsPaths::privateTempFolder()
{
    // Set before the first tempPath(), since the folder's name is expected to start with
    // TAVRINTMP.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TAVRIN"));
    Settings settings;
    const QString folder = settings.tempPath();
    // Asking again has to return the same folder and not make another one.
    QCOMPARE(settings.tempPath(), folder);
    const QFileInfo info(folder);
    QVERIFY(info.isDir());
    // Canonical paths are compared because the temporary base may be reached through a symbolic
    // link, where the plain texts would differ.
    QCOMPARE(QFileInfo(info.absolutePath()).canonicalFilePath(),
             QFileInfo(TestEnvironment::current()->tempBase()).canonicalFilePath());
    QVERIFY(info.fileName().startsWith(QStringLiteral("TAVRINTMP")));
    QVERIFY(ownerOnly(folder));

    // A second object (a second run) gets a folder of its own.
    Settings other;
    QVERIFY(other.tempPath() != folder);

    // With a file inside, the removal below has to deal with a folder that is not empty.
    QFile content(folder + QStringLiteral("/ulvekDocumentCache.tavrin"));
    QVERIFY(content.open(QIODevice::WriteOnly));
    content.close();
    settings.removeTempFolder();
    QVERIFY(!QFileInfo::exists(folder));
    // Only the private folder may go; the base that holds it has to remain.
    QVERIFY(QFileInfo(TestEnvironment::current()->tempBase()).isDir());
    QVERIFY(QFileInfo(other.tempPath()).isDir());
    other.removeTempFolder();
}

// The object keeps the path it chose first. When the folder is deleted from outside, the next
// tempPath() makes it again under the same name and with owner-only rights, so paths built from it
// earlier still fit.
void TestSettingsPaths::tempFolderRecreatedWhenRemoved()
{
    Settings settings;
    const QString folder = settings.tempPath();
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(settings.tempPath(), folder);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(ownerOnly(folder));
    settings.removeTempFolder();
    QVERIFY(!QFileInfo::exists(folder));
}

void TestSettingsPaths::tempFolderWithoutSystemTemp()
{
    const QByteArray systemTemp = qgetenv("TMPDIR");
    // On Unix QDir::tempPath() follows TMPDIR, which here names a folder that this test never
    // creates.
    qputenv("TMPDIR",
            QFile::encodeName(TestEnvironment::current()->tempBase() + QStringLiteral("/gone")));
    Settings settings;
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    const QString folder = settings.tempPath();
    qInstallMessageHandler(previous);
    // Restored before the first check, since a failing one returns at once and would leave the
    // later tests with a missing temporary folder.
    qputenv("TMPDIR", systemTemp);

    QVERIFY(anyContains(g_log, QStringLiteral("Info: temp directory don't exists.")));
    // The per-user folder holds it then; removing it leaves that folder alone.
    QCOMPARE(QFileInfo(QFileInfo(folder).absolutePath()).canonicalFilePath(),
             QFileInfo(settings.resourcePath()).canonicalFilePath());
    settings.removeTempFolder();
    QVERIFY(!QFileInfo::exists(folder));
    // A sibling in the per-user folder shows that the removal did not reach up to the parent.
    QVERIFY(QFileInfo(settings.resourcePath() + QStringLiteral("ResourceBank")).isDir());
}

// Without an earlier tempPath() the object has no folder to remove, and the call has to leave the
// system's temporary folder and the settings folder in place.
void TestSettingsPaths::removeTempFolderBeforeUse()
{
    Settings settings;
    settings.removeTempFolder();
    QVERIFY(QFileInfo(QDir::tempPath()).isDir());
    QVERIFY(QFileInfo(settings.settingsPath()).isDir());
}

void TestSettingsPaths::freeSpace()
{
    Settings settings;
    // Before the first tempPath() there is no folder to measure: the space is unknown, which
    // refuses nothing.
    QCOMPARE(settings.freeTempSpaceMb(), qint64(-1));
    QVERIFY(settings.hasEnoughTempSpace());

    const QString folder = settings.tempPath();
    const qint64 megabytes = settings.freeTempSpaceMb();
    QVERIFY(megabytes > 0);
    // Shifting by 20 divides by 1048576 and drops the rest: 52428800 bytes give 50 and meet the
    // limit below, one byte less gives 49 and does not.
    QCOMPARE(megabytes, DiskUtils::freeSpace(folder) >> 20);
    QCOMPARE(settings.hasEnoughTempSpace(), megabytes >= 50);
    QCOMPARE(settings.freeTempSpaceMb(QStringLiteral("/no/such/folder")), qint64(-1));
    // Compared as a number, -1 would fall short of 50, so the unknown case has to be accepted
    // separately.
    QVERIFY(settings.hasEnoughTempSpace(QStringLiteral("/no/such/folder")));
    QVERIFY(settings.commonDataPath().endsWith(QStringLiteral("/Tavrin/")));
    settings.removeTempFolder();
}

// The child enters through this same main, so its own test environment is in place before
// reportFolders replaces the documents base.
TAVRIN_TEST_MAIN(TestSettingsPaths)
#include "tst_settings_paths.moc"
