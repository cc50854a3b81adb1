/*
 * Feeds stored program descriptions to ExternalApplication and checks the outcome from outside: a
 * recording script writes down the folder and arguments it was started with, while failures are
 * read from the captured log and the message hub. A description is one string holding program
 * path, parameters, work path and note, joined by "~;". Programs that should start are looked up
 * by name in the settings lists, as a user's click would do it; broken descriptions are handed to
 * the class directly. Qt Test calls init() before each data row, so every row gets a fresh folder
 * and cannot read the recording of the row before.
 */
#include "settings_ui/externalapplication.h"

#include "common/logcapture.h"
#include "common/recorderscript.h"
#include "common/testenvironment.h"
#include "core/settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// Stands in for the touch interface's message hub, which the lower layers find by its class
// name and reach through its addMessage slot.
class MessageHubForm : public QWidget
{
    Q_OBJECT
public:
    QStringList messages;

public slots:
    // Dropping the modal flag means a test can count and read the messages but cannot tell a modal
    // one from another.
    void addMessage(const QString &message, bool isModal)
    {
        Q_UNUSED(isModal)
        messages.append(message);
    }
};

// How a stored program of the teacher's is started: on its own path with an argument list, in
// its work folder, and what a description that cannot start says.
class TestExternalApplication : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void startRunsTheProgramWithItsArguments_data();
    void startRunsTheProgramWithItsArguments();
    void entriesThatCannotStartSayWhy_data();
    void entriesThatCannotStartSayWhy();
    void separatorIsNoStorableText();

private:
    // Assigning a new folder in init() destroys the previous QTemporaryDir, which also removes its
    // files from disk.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestExternalApplication::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// The parameters column is the stored text and the arguments column is what the script must
// receive. Only commas split: "a,,b" gives three arguments with an empty one in the middle, while
// "one two" stays a single argument despite its space.
void TestExternalApplication::startRunsTheProgramWithItsArguments_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("scriptName");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<bool>("withWorkPath");
    QTest::addColumn<bool>("fullDescription");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("empty argument kept")
            << QStringLiteral("bin") << QStringLiteral("rec.sh") << QStringLiteral("a,,b") << true
            << true << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // Splitting an empty text at commas would yield one empty argument, so this row pins down that
    // no parameters means an empty list.
    QTest::newRow("no parameters, no work path") << QStringLiteral("bin") << QStringLiteral("rec")
                                                 << QString() << false << true << QStringList();
    // As one command line, the quotes and spaces would split or end the path.
    QTest::newRow("spaces and quotes in the path")
            << QStringLiteral("it's a \"tool\" folder") << QStringLiteral("my rec \"x\".sh")
            << QStringLiteral("one two") << true << true << QStringList{QStringLiteral("one two")};
    // A description edited by hand down to path and parameters reads the rest as empty.
    QTest::newRow("fields missing at the end")
            << QStringLiteral("bin") << QStringLiteral("rec") << QStringLiteral("x,y") << false
            << false << QStringList{QStringLiteral("x"), QStringLiteral("y")};
}

void TestExternalApplication::startRunsTheProgramWithItsArguments()
{
    QFETCH(QString, folderName);
    QFETCH(QString, scriptName);
    QFETCH(QString, parameters);
    QFETCH(bool, withWorkPath);
    QFETCH(bool, fullDescription);
    QFETCH(QStringList, arguments);
    QDir folder(m_folder->path());
    QVERIFY(folder.mkpath(folderName));
    QVERIFY(folder.mkpath(QStringLiteral("work")));
    const QString out = m_folder->filePath(QStringLiteral("out"));
    const QString program = RecorderScript::write(
            folder.filePath(folderName + QLatin1Char('/') + scriptName), out);
    QVERIFY(!program.isEmpty());
    const QString workPath = withWorkPath ? folder.filePath(QStringLiteral("work")) : QString();
    // The short form stops after the second field, for example the program path followed by
    // "~;x,y", so work path and note are absent rather than empty.
    const QString description = fullDescription ? ExternalApplication::describe(
                                        program, parameters, workPath, QStringLiteral("note"))
                                                : program + QStringLiteral("~;") + parameters;

    // Started by name, as the bars' items do; a stale name starts nothing.
    Settings *settings = Settings::instance();
    // Name and description belong together by index: "recorder" and the script's description both
    // sit at index 1. The entry at index 0 points to a path that does not exist, so a lookup that
    // ignored the index would start nothing.
    settings->customToolsName = QStringList{QStringLiteral("other"), QStringLiteral("recorder")};
    settings->customToolsDescription
            = QStringList{QStringLiteral("/nonexistent~;~;~;"), description};
    QVERIFY(!ExternalApplication::startByName(QStringLiteral("gone")));
    QVERIFY(ExternalApplication::startByName(QStringLiteral("recorder")));

    // Without a work path the program is expected to inherit the test's own current folder.
    // canonicalPath() resolves symbolic links, so the recorded folder has to match in its resolved
    // form.
    const QString expectedFolder
            = QDir(withWorkPath ? workPath : QDir::currentPath()).canonicalPath();
    // The recording begins with the folder and continues with one entry per argument, so the first
    // row compares against the work folder, "a", an empty string and "b".
    QCOMPARE(RecorderScript::recorded(out), QStringList{expectedFolder} + arguments);
}

// A description without a program is only logged, while one that names a program that cannot start
// is also reported to the user. The logged text doubles as the text the hub message must contain.
void TestExternalApplication::entriesThatCannotStartSayWhy_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("reported");
    QTest::newRow("no description") << QString() << QStringLiteral("names no program") << false;
    QTest::newRow("no program") << QStringLiteral("~;a~;~;") << QStringLiteral("~;a~;~;") << false;
    QTest::newRow("program missing") << QStringLiteral("/nonexistent/tool~;~;~;")
                                     << QStringLiteral("/nonexistent/tool") << true;
    // The failure comes from the folder alone, yet the expected text is the program's path,
    // because that is what the message has to name.
    QTest::newRow("work path missing") << QStringLiteral("/bin/true~;~;/nonexistent/folder~;")
                                       << QStringLiteral("/bin/true") << true;
}

void TestExternalApplication::entriesThatCannotStartSayWhy()
{
    QFETCH(QString, description);
    QFETCH(QString, logged);
    QFETCH(bool, reported);
    // Both the hub and the log capture must exist before start() runs, since the message and the
    // log line are produced during that call.
    MessageHubForm hub;
    LogCapture log;
    QVERIFY(!ExternalApplication(description).start());
    QVERIFY2(log.contains(logged), qPrintable(log.lines.join(QLatin1Char('\n'))));
    QCOMPARE(hub.messages.size(), reported ? 1 : 0);
    if (reported)
        QVERIFY(hub.messages.first().contains(logged));
}

// The characters "~" and ";" may be stored apart or in other places; only the pair "~;" is
// refused. Stored as a field, "quiz~;x" would be read back as two fields and push the following
// ones out of place.
void TestExternalApplication::separatorIsNoStorableText()
{
    QVERIFY(ExternalApplication::isStorableField(QStringLiteral("a~b;c")));
    QVERIFY(!ExternalApplication::isStorableField(QStringLiteral("quiz~;x")));
    QVERIFY(!ExternalApplication::placeholderIcon().isNull());
}

TAVRIN_TEST_MAIN(TestExternalApplication)
#include "tst_externalapplication.moc"
