/*
 * Checks what the program makes of its command line: whether the start-up goes on and with which
 * exit code, which settings and queued actions the words leave behind, and how the help and
 * version boxes look on screen. The tests work on instances shared by the whole process, so
 * settings and queued actions outlive the test that made them. Tests that queue actions therefore
 * note the queue's length first and look only at what came after it. The two box tests lift the
 * automatic answer, close the box from a timer while parse() is still running, and set the answer
 * back afterwards.
 */
#include "common/testenvironment.h"
#include "core/commandline.h"
#include "core/commandlineactions.h"
#include "core/settings.h"
#include "core/startupdialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

// Qt Test runs the private slots in the order they are declared and calls each _data slot for the
// rows of the test it is named after, so initTestCase() sets the automatic answer before parse()
// meets its help and version rows.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void proxyOptions();
    void helpBoxShowsEveryOptionWhole();
    void boxWaitsForTheStartupsPreparation();
    void groups_data();
    void groups();
    void parseAction_data();
    void parseAction();
    void parseColor_data();
    void parseColor();

private:
    // The actions queued since the queue held the given number of entries.
    QList<CommandLineAction> newActions(int before) const;
};

void TestCommandLine::initTestCase()
{
    // The help and version boxes must not wait for a person.
    qputenv("TAVRIN_AUTO_ANSWER_DIALOGS", "1");
}

QList<CommandLineAction> TestCommandLine::newActions(int before) const
{
    // Relies on new actions being appended at the end. With nothing added, the position equals the
    // queue's length and mid() gives an empty list.
    return CommandLineActions::instance()->queuedActions().mid(before);
}

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("program path only") << QStringList{"tavrin"} << true << 0;
    QTest::newRow("action words") << QStringList{"tavrin", "--action", "load", "/tmp/a.tavrin"}
                                  << true << 0;
    QTest::newRow("log level") << QStringList{"tavrin", "--log=2"} << true << 0;
    QTest::newRow("bare log") << QStringList{"tavrin", "--log"} << true << 0;
    QTest::newRow("no log") << QStringList{"tavrin", "--no-log"} << true << 0;
    // A false goesOn has two meanings that only the exit code tells apart: 3 for a line that
    // cannot be understood, 0 for a box that was asked for. As the rows share one instance, the
    // help row also proves that the 3 from the rows before it does not linger.
    QTest::newRow("unknown option") << QStringList{"tavrin", "--frobnicate"} << false << 3;
    QTest::newRow("value missing") << QStringList{"tavrin", "--proxy-port"} << false << 3;
    QTest::newRow("help") << QStringList{"tavrin", "--help"} << false << 0;
    QTest::newRow("version") << QStringList{"tavrin", "--version"} << false << 0;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, goesOn);
    QFETCH(int, exitCode);
    QCOMPARE(CommandLine::instance()->parse(arguments), goesOn);
    QCOMPARE(CommandLine::instance()->exitCode(), exitCode);
}

void TestCommandLine::proxyOptions()
{
    Settings *settings = Settings::instance();
    // Cleared first, so that the check below proves this parse set the flag and not an earlier
    // one.
    settings->proxyFromCommandLine = false;
    QVERIFY(CommandLine::instance()->parse({"tavrin", "--proxy-port", "8080"}));
    QCOMPARE(settings->proxyPort, QStringLiteral("8080"));
    QVERIFY(settings->proxyFromCommandLine);

    // Mixes the two ways of giving a value, after an equals sign and as the next word; both must
    // reach the settings.
    QVERIFY(CommandLine::instance()->parse({"tavrin", "--proxy-address=proxy.school.example",
                                            "--proxy-username", "teacher", "--proxy-password",
                                            "pw"}));
    QCOMPARE(settings->proxyAddress, QStringLiteral("proxy.school.example"));
    QCOMPARE(settings->proxyUserName, QStringLiteral("teacher"));
    QCOMPARE(settings->proxyPassword, QStringLiteral("pw"));
}

// "tavrin --help" on a 1920-pixel screen: the box may wrap the descriptions but must show every
// line whole, with nothing cut off at its right edge.
void TestCommandLine::helpBoxShowsEveryOptionWhole()
{
    // With the automatic answer on, the box would not stay for the timer to measure it.
    qunsetenv("TAVRIN_AUTO_ANSWER_DIALOGS");
    // The interface font at a board's reading size, as the program sets it before it starts.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPixelSize(22);
    QApplication::setFont(large);
    int labelWidth = 0;
    int neededWidth = 0;
    QString shown;
    QTimer answer;
    answer.setInterval(20);
    // parse() does not return while the box is open, so the measuring has to happen from inside
    // the box's own event loop. The timer is therefore set up and started before parse() is
    // called.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Ticks that come before the box is up find no modal widget and leave the timer running
        // for another try 20 ms later.
        if (!box)
            return;
        answer.stop();
        // The object name QMessageBox itself gives to the label that holds its text.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            labelWidth = label->width();
            neededWidth = label->minimumSizeHint().width();
            // The label's text is markup; going through a document leaves the plain words that the
            // option names are looked for in.
            QTextDocument document;
            document.setHtml(label->text());
            shown = document.toPlainText();
        }
        box->accept();
    });
    answer.start();
    const bool goesOn = CommandLine::instance()->parse({"tavrin", "--help"});
    // Put back before the first check, because a failing QVERIFY leaves the function at once and
    // later tests would otherwise run with the large font and with boxes that nobody answers.
    qputenv("TAVRIN_AUTO_ANSWER_DIALOGS", "1");
    QApplication::setFont(before);
    QVERIFY(!goesOn);
    // Both widths stay 0 when no label was found, and the comparison below would then pass with 0
    // <= 0.
    QVERIFY(labelWidth > 0);
    QVERIFY2(neededWidth <= labelWidth,
             qPrintable(QStringLiteral("%1 > %2").arg(neededWidth).arg(labelWidth)));
    for (const QString &option : {QStringLiteral("--proxy-password"), QStringLiteral("--no-log"),
                                  QStringLiteral("Log level: NoLog, Default or Verbose")})
        QVERIFY2(shown.contains(option), qPrintable(option));
}

// The start-up sets the interface font only once the splash shows; a box shown before that
// (the help, the version) has the start-up's preparation run first, and only once.
void TestCommandLine::boxWaitsForTheStartupsPreparation()
{
    qunsetenv("TAVRIN_AUTO_ANSWER_DIALOGS");
    const QFont before = QApplication::font();
    int prepared = 0;
    // The preparation counts its runs and sets a font size of its own, 23 pixels, by which the
    // boxes show whether it ran before they were built.
    StartupDialog::setPreparation([&prepared, before] {
        ++prepared;
        QFont interfaceFont = before;
        interfaceFont.setPixelSize(23);
        QApplication::setFont(interfaceFont);
    });
    QList<int> shownPixelSizes;
    QTimer answer;
    answer.setInterval(20);
    // Unlike in the help test, the timer keeps running after closing a box, since two boxes come
    // one after the other. Each adds its label's font size to the list.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            shownPixelSizes.append(label->font().pixelSize());
        box->accept();
    });
    answer.start();
    const bool firstGoesOn = CommandLine::instance()->parse({"tavrin", "--version"});
    const bool secondGoesOn = CommandLine::instance()->parse({"tavrin", "--help"});
    answer.stop();
    // The preparation holds a reference to the local counter, so it must be gone before this
    // function returns.
    StartupDialog::setPreparation({});
    qputenv("TAVRIN_AUTO_ANSWER_DIALOGS", "1");
    QApplication::setFont(before);
    QVERIFY(!firstGoesOn);
    QVERIFY(!secondGoesOn);
    QCOMPARE(prepared, 1);
    // The second box has 23 as well, although the preparation ran only once, because the font it
    // set stays the application's until it is put back above.
    QCOMPARE(shownPixelSizes, (QList<int>{23, 23}));
}

void TestCommandLine::groups_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("nothing") << QStringList{"tavrin"} << QStringList{};
    // A group runs from one --action word to the next option: here "load /x.tavrin" and "setpage
    // 2" become two actions.
    QTest::newRow("two groups") << QStringList{"tavrin",   "--action", "load", "/x.tavrin",
                                               "--action", "setpage",  "2"}
                                << QStringList{"load", "setpage"};
    QTest::newRow("equals form is no group")
            << QStringList{"tavrin", "--action=load", "/x.tavrin"} << QStringList{};
    QTest::newRow("empty first group")
            << QStringList{"tavrin", "--action", "--action", "load", "/x.tavrin"}
            << QStringList{"load"};
    // The word "quit" comes after another option, so it belongs to no group and only "close" is
    // queued.
    QTest::newRow("option ends a group")
            << QStringList{"tavrin", "--action", "close", "--no-log", "quit"}
            << QStringList{"close"};
}

void TestCommandLine::groups()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kinds);
    CommandLineActions *actions = CommandLineActions::instance();
    const int before = actions->queuedActions().size();
    CommandLine::instance()->processActions(arguments);
    QStringList queued;
    for (const CommandLineAction &action : newActions(before))
        queued.append(actions->actionName(action));
    QCOMPARE(queued, kinds);
}

void TestCommandLine::parseAction_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<int>("type");
    // -1 stands for no index. The type numbers are compared as they are, so renumbering the action
    // types means changing these rows. In rows that queue nothing, the columns from type onwards
    // are not checked.
    QTest::addColumn<int>("index");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("text");

    const QRectF none;
    QTest::newRow("unknown kind") << QStringList{"fly"} << false << 0 << -1 << none << QPointF()
                                  << "";
    QTest::newRow("load without path")
            << QStringList{"load"} << false << 1 << -1 << none << QPointF() << "";
    // Queued even without a path, whereas load without one is refused.
    QTest::newRow("save without path")
            << QStringList{"save"} << true << 2 << -1 << none << QPointF() << "";
    QTest::newRow("add_file with position") << QStringList{"add_file", "/p.png", "10x20", "note"}
                                            << true << 6 << -1 << none << QPointF(10, 20) << "note";
    QTest::newRow("bad position keeps origin") << QStringList{"add_file", "/p.png", "10"} << true
                                               << 6 << -1 << none << QPointF() << "";
    QTest::newRow("circle") << QStringList{"add_circle", "100x100_50x50", "example.org"} << true
                            << 7 << -1 << QRectF(100, 100, 50, 50) << QPointF() << "example.org";
    QTest::newRow("circle without size")
            << QStringList{"add_circle", "100x100"} << true << 7 << -1 << none << QPointF() << "";
    // The position before the underscore is kept when the size cannot be read: "5x6_7" gives the
    // point 5, 6 with width and height -1.
    QTest::newRow("square with bad size") << QStringList{"add_square", "5x6_7"} << true << 8 << -1
                                          << QRectF(5, 6, -1, -1) << QPointF() << "";
    // Pages are counted from 1 on the command line and from 0 in the action, so "3" becomes index
    // 2.
    QTest::newRow("setpage") << QStringList{"setpage", "3"} << true << 13 << 2 << none << QPointF()
                             << "";
    QTest::newRow("setpage malformed")
            << QStringList{"setpage"} << true << 13 << -1 << none << QPointF() << "";
    QTest::newRow("ruller") << QStringList{"mathTool", "ruller"} << true << 14 << 2 << none
                            << QPointF() << "";
    QTest::newRow("ruler is not a word")
            << QStringList{"mathTool", "ruler"} << false << 14 << -1 << none << QPointF() << "";
    // A missing tool word is accepted with index -1, while a tool word that is not known, as in
    // the row above, refuses the whole action.
    QTest::newRow("math tool alone")
            << QStringList{"mathTool"} << true << 14 << -1 << none << QPointF() << "";
    QTest::newRow("inkform") << QStringList{"miniTool", "inkform"} << true << 15 << 15 << none
                             << QPointF() << "";
    QTest::newRow("image ocr") << QStringList{"widgetTool", "imageOcr"} << true << 16 << 1 << none
                               << QPointF() << "";
    QTest::newRow("bad colour") << QStringList{"backgroundColor", "300.0.0"} << false << 12 << -1
                                << none << QPointF() << "";
}

void TestCommandLine::parseAction()
{
    QFETCH(QStringList, words);
    QFETCH(bool, queued);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, point);
    QFETCH(QString, text);

    CommandLineActions *actions = CommandLineActions::instance();
    const int before = actions->queuedActions().size();
    QCOMPARE(actions->parseAction(words), queued);
    const QList<CommandLineAction> added = newActions(before);
    QCOMPARE(added.size(), queued ? 1 : 0);
    // Nothing was added in this case, so there is no first action to compare.
    if (!queued)
        return;
    const CommandLineAction &action = added.first();
    QCOMPARE(action.type, type);
    QCOMPARE(action.index, index);
    QCOMPARE(action.rect, rect);
    QCOMPARE(action.point, point);
    QCOMPARE(action.text, text);
}

void TestCommandLine::parseColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("orange") << "255.128.0" << QColor(255, 128, 0);
    // Refused texts give an invalid colour, which does not compare equal to black, so a fallback
    // to black would fail here.
    QTest::newRow("out of range") << "300.0.0" << QColor();
    QTest::newRow("two parts") << "1.2" << QColor();
    QTest::newRow("name ignoring case") << "DarkBlue" << QColor(Qt::darkBlue);
    // Qt::lightGray is 192, 192, 192, while QColor's own lookup by name gives a lighter grey for
    // "lightgray". Together with "teal", which QColor knows but which is refused here, this row
    // fails if names are simply passed on to QColor.
    QTest::newRow("light gray is Qt's") << "lightGray" << QColor(192, 192, 192);
    QTest::newRow("unknown name") << "teal" << QColor();
    QTest::newRow("empty") << "" << QColor();
}

void TestCommandLine::parseColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QCOMPARE(CommandLineActions::parseColor(text), color);
}

TAVRIN_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
