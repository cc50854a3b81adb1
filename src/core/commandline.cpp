/*
 * Turns the program's arguments into a file list, proxy settings and actions. parse() lets Qt's
 * parser judge the line and ends early on an error, a help request or a version request; otherwise
 * it gathers the files and copies the proxy options into Settings. processActions() is a separate
 * pass that hands each "--action" group to CommandLineActions. Text for the user goes to the
 * terminal or a StartupDialog, so setTerminalOutput() must be called before parse() to affect it.
 */
#include "commandline.h"

#include "commandlineactions.h"
#include "settings.h"
#include "startupdialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>

namespace {
// Compared with whole words, so a group opens only when its first word stands apart from the
// option.
const QString kActionWord = QStringLiteral("--action");
const QString kOptionAction = QStringLiteral("action");
const QString kOptionProxyAddress = QStringLiteral("proxy-address");
const QString kOptionProxyPort = QStringLiteral("proxy-port");
const QString kOptionProxyUserName = QStringLiteral("proxy-username");
const QString kOptionProxyPassword = QStringLiteral("proxy-password");
// Read by the logger before this parser runs; declared so that using them is not an error.
const QString kOptionLog = QStringLiteral("log");
const QString kOptionNoLog = QStringLiteral("no-log");
constexpr int kExitBadCommandLine = 3;
} // namespace

// Made on the first call and kept until the process ends.
CommandLine *CommandLine::instance()
{
    static CommandLine *commandLine = new CommandLine();
    return commandLine;
}

bool CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The option's name doubles as the value's name in the help; the default is empty, so isSet()
    // tells whether the option was given.
    const auto valueOption = [](const QString &name, const QString &description) {
        return QCommandLineOption(name, description, name, QString());
    };
    parser.addOption(valueOption(kOptionAction, tr("Application action")));
    parser.addOption(valueOption(kOptionProxyAddress, tr("Proxy address")));
    parser.addOption(valueOption(kOptionProxyPort, tr("Proxy port")));
    parser.addOption(valueOption(kOptionProxyUserName, tr("Proxy username")));
    parser.addOption(valueOption(kOptionProxyPassword, tr("Proxy password")));
    // The logger reads these two itself; they are listed so that the help names the levels.
    parser.addOption(QCommandLineOption(kOptionLog,
                                        tr("Log level: NoLog, Default or Verbose (or 0, 1, 2)"),
                                        QStringLiteral("level"), QString()));
    parser.addOption(QCommandLineOption(kOptionNoLog, tr("Writes no log lines")));

    // The logger also takes a bare "--log" (default level); the parser would want a value.
    QStringList words = arguments;
    // Only the bare word goes; "--log=2" stays and is parsed with its value.
    words.removeAll(QStringLiteral("--log"));

    // QCommandLineParser's parse() reports a bad line by its result, where process() would print
    // and end the program itself; the caller needs the exit code and the message may need a
    // dialog.
    if (!parser.parse(words)) {
        m_exitCode = kExitBadCommandLine;
        showHelp(parser.errorText(), parser.helpText());
        return false;
    }
    // Help is tested before version, so it wins when both are given; neither request reaches the
    // files or proxy settings below.
    if (parser.isSet(help)) {
        m_exitCode = 0;
        showHelp(QString(), parser.helpText());
        return false;
    }
    if (parser.isSet(version)) {
        m_exitCode = 0;
        const QString text = QStringLiteral("Application version: ")
                             + Settings::instance()->installedVersion();
        if (m_terminal)
            std::fprintf(stdout, "%s\n", qPrintable(text));
        else
            StartupDialog::show(QMessageBox::Information, tr("Information"), text);
        return false;
    }
    collectFiles(words);

    Settings *settings = Settings::instance();
    // The address stands last on purpose: updateProxy() runs once it is stored, and by then the
    // port, user name and password from the same command line are in place. Keep it last when
    // adding an entry.
    const struct
    {
        const QString &option;
        QString *member;
    } proxyOptions[] = {{kOptionProxyPort, &settings->proxyPort},
                        {kOptionProxyUserName, &settings->proxyUserName},
                        {kOptionProxyPassword, &settings->proxyPassword},
                        {kOptionProxyAddress, &settings->proxyAddress}};
    for (const auto &proxyOption : proxyOptions) {
        if (!parser.isSet(proxyOption.option))
            continue;
        *proxyOption.member = parser.value(proxyOption.option);
        settings->proxyFromCommandLine = true;
        // Compares the identity of the constants, not their text; this works because the table
        // holds references to them.
        if (&proxyOption.option == &kOptionProxyAddress)
            settings->updateProxy();
    }
    m_exitCode = 0;
    return true;
}

// The parser's help lays options out in columns of spaces; as preformatted text it is wider than
// a message box may grow and was cut off. A table lets the descriptions wrap instead.
QString CommandLine::helpAsHtml(const QString &helpText)
{
    // The option column ends at the first run of two spaces: "  -h, --help  Shows help" yields
    // "-h, --help" and "Shows help". Single spaces stay inside the option, and a deeper indent
    // does not match.
    static const QRegularExpression optionRow(QStringLiteral("^ {2}(\\S.*?) {2,}(\\S.*)$"));
    static const QRegularExpression continuation(QStringLiteral("^ {4,}(\\S.*)$"));
    // Room for about thirty letters keeps a description on one or two lines, as far as the
    // widest message box the screen allows has room beside the longest option.
    const QFont font = QApplication::font();
    // The options are shown in the fixed font at the application font's size. pixelSize() is -1
    // for a font sized in points, hence the two branches.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.pixelSize() > 0)
        fixed.setPixelSize(font.pixelSize());
    else
        fixed.setPointSizeF(font.pointSizeF());
    // A first pass finds the widest option, because every row written later needs the width that
    // is left for the descriptions.
    int optionWidth = 0;
    for (const QString &line : helpText.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch option = optionRow.match(line);
        if (option.hasMatch())
            optionWidth
                    = qMax(optionWidth, QFontMetrics(fixed).horizontalAdvance(option.captured(1)));
    }
    // Without a screen, 1024 is assumed. A width of 1920 gives min(1440, 1000) - 120 = 880 for the
    // box, and 1280 gives 800 - 120 = 680.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // The widest a message box grows, less its icon and margins.
    const int boxWidth = (screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000)) - 120;
    // Between 8 and 30 average letters wide. With a box of 880, options of 300 and letters of 8,
    // the free 580 is cut to 240.
    const int descriptionWidth
            = qBound(QFontMetrics(font).averageCharWidth() * 8, boxWidth - optionWidth,
                     QFontMetrics(font).averageCharWidth() * 30);
    QString html;
    QStringList row;
    bool inTable = false;
    // A row is held back until the next one starts or the table ends, since continuation lines may
    // still add to its description.
    const auto closeRow = [&] {
        if (row.isEmpty())
            return;
        html += QStringLiteral("<tr><td style=\"white-space:nowrap\"><code>")
                + row.at(0).toHtmlEscaped()
                + QStringLiteral("</code></td><td style=\"padding-left:12px\" width=\"%1\">")
                          .arg(descriptionWidth)
                + row.at(1).toHtmlEscaped() + QStringLiteral("</td></tr>");
        row.clear();
    };
    // Writes the held row first, so that it lands inside the table; harmless when no table is
    // open.
    const auto closeTable = [&] {
        closeRow();
        if (inTable)
            html += QStringLiteral("</table>");
        inTable = false;
    };
    for (const QString &line : helpText.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch option = optionRow.match(line);
        if (option.hasMatch()) {
            closeRow();
            if (!inTable)
                html += QStringLiteral("<table cellspacing=\"2\">");
            inTable = true;
            row = QStringList{option.captured(1), option.captured(2)};
            continue;
        }
        // Counts as a continuation only while a row is held; otherwise an indented line becomes a
        // paragraph.
        const QRegularExpressionMatch more = continuation.match(line);
        if (more.hasMatch() && !row.isEmpty()) {
            row[1] += QLatin1Char(' ') + more.captured(1);
            continue;
        }
        // Any other line, even a blank one, ends the table; a later option row opens a new one.
        closeTable();
        if (!line.trimmed().isEmpty())
            html += QStringLiteral("<p>") + line.trimmed().toHtmlEscaped() + QStringLiteral("</p>");
    }
    // The text may end on an option row, which is still held and unclosed here.
    closeTable();
    return html;
}

// Starts from empty results, so a call before parse() and the one inside it do not add up. For
// "prog a --proxy-port 80 b --action load c" the files are a and b: 80 belongs to its option and c
// to the action.
void CommandLine::collectFiles(const QStringList &words)
{
    static const QStringList valueOptions
            = {QStringLiteral("--") + kOptionProxyAddress, QStringLiteral("--") + kOptionProxyPort,
               QStringLiteral("--") + kOptionProxyUserName,
               QStringLiteral("--") + kOptionProxyPassword, QStringLiteral("--") + kOptionLog};
    m_files.clear();
    m_hasActions = false;
    bool inAction = false;
    // Word 0 is the program path.
    for (int i = 1; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (word == kActionWord) {
            inAction = true;
            m_hasActions = true;
            continue;
        }
        // An option also ends an action group, so plain words after it are files again.
        // "--proxy-port=80" is not in the list and skips no word, as it carries its value.
        if (word.startsWith(QLatin1Char('-'))) {
            inAction = false;
            // A value given as the next word belongs to its option.
            if (valueOptions.contains(word))
                ++i;
            continue;
        }
        if (!inAction)
            m_files.append(word);
    }
}

// With an error, both the message and the help go to stderr; help that was asked for goes to
// stdout. In the dialog the message is escaped, because it may quote what the user typed.
void CommandLine::showHelp(const QString &errorText, const QString &helpText)
{
    if (m_terminal) {
        if (!errorText.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(errorText));
        std::fprintf(errorText.isEmpty() ? stdout : stderr, "%s", qPrintable(helpText));
        return;
    }
    QString text = QStringLiteral("<html><head/><body>");
    if (!errorText.isEmpty())
        text += QStringLiteral("<p>") + errorText.toHtmlEscaped() + QStringLiteral("</p>");
    text += helpAsHtml(helpText) + QStringLiteral("</body></html>");
    StartupDialog::show(QMessageBox::Information, tr("Information"), text);
}

// Uses up its own copy of the words. "--action load a --action quit" gives the groups "load a" and
// "quit"; words before the first "--action" are skipped.
void CommandLine::processActions(QStringList arguments)
{
    bool collecting = false;
    QStringList group;
    while (!arguments.isEmpty()) {
        const QString word = arguments.takeFirst();
        if (!collecting) {
            if (word == kActionWord)
                collecting = true;
            continue;
        }
        // Closes the running group and stays in collecting mode for the next one. Two "--action"
        // words in a row pass an empty group, which parseAction() refuses.
        if (word == kActionWord) {
            CommandLineActions::instance()->parseAction(group);
            group.clear();
        } else if (word.startsWith(QLatin1Char('-'))) {
            // Another option ends the group, and what follows is skipped until the next
            // "--action".
            CommandLineActions::instance()->parseAction(group);
            group.clear();
            collecting = false;
        } else {
            group.append(word);
        }
    }
    // The last group has no following word to close it.
    if (!group.isEmpty())
        CommandLineActions::instance()->parseAction(group);
}

#include "moc_commandline.cpp"
