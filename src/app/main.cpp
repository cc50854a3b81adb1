#include "autosaver.h"
#include "base/backgroundimagereader.h"
#include "base/firstexposewatcher.h"
#include "base/writejournal.h"
#include "core/appexit.h"
#include "core/appinstancemonitor.h"
#include "core/appupdate.h"
#include "core/backgroundfontloader.h"
#include "core/commandline.h"
#include "core/commandlineactions.h"
#include "core/crashhandler.h"
#include "core/logger.h"
#include "core/programfolders.h"
#include "core/screendetection.h"
#include "core/settings.h"
#include "core/startupdialog.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/iwb/iwbfile.h"
#include "formats/smart/smartfile.h"
#include "mainwindow.h"
#include "onlinesources/classflowremoteresourcemanager.h"
#include "onlinesources/dropboxremoteresourcemanager.h"
#include "onlinesources/googledriveremoteresourcemanager.h"
#include "onlinesources/smartremoteresourcemanager.h"
#include "platform/displaycheck.h"
#include "platform/terminationsignalwatcher.h"
#include "records/bproperties.h"
#include "resources/resourcecontroller.h"
#include "resources/webscenepages.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/zip/zipwrapper.h"
#include "webview/webviewloader.h"

#include <QApplication>
#include <QDir>
#include <QPainterPath>
#include <QSplashScreen>
#include <QTimer>
#include <QVector>
#include <QWindow>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {
const QString kFontFile = QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf");
const QString kSplashPicture = QStringLiteral(":/splash/icons/appSplash/SplashUlvek.png");
constexpr int kFontPointSize = 16;
constexpr int kExitAnotherInstance = 1;
constexpr int kExitUpdateStarted = 4;
constexpr int kExitNoDisplay = 1;
constexpr int kTerminationRetryMs = 50;

// Logout, shutdown or kill: nobody is there to answer the question about unsaved changes, so
// they go into the auto-save copy that the next start offers, and the window closes as a normal
// close does. Only when that copy cannot be written is the question asked; a second signal then
// ends the program all the same.
void endOnTermination(MainWindow *window, int signalNumber)
{
    // A load under way stops at its next page first: its half-read pages are not the work to
    // keep, and the window may close only once the load has ended.
    // A save that is writing the file ends first: its file, or its recovery copy, is then
    // whole.
    if (window->stopLoading() || window->documents()->isSaving()) {
        QTimer::singleShot(kTerminationRetryMs, window,
                           [window, signalNumber] { endOnTermination(window, signalNumber); });
        return;
    }
    static int requests = 0;
    ++requests;
    qInfo("Termination signal %d received", signalNumber);
    BDocumentManager *documents = window->documents();
    // The copy kept for the next start is the document, never a replay's in-between page.
    window->closeOpenReplay();
    if (documents->isDocumentModified()
        && (window->autoSaves()->keepCopyForRestore() || requests > 1))
        documents->setDocumentModified(false);
    window->closeFromAnyMode();
}

// Lesson files given with command-line actions are opened first, so that the actions work
// on them. A single file without actions is the window's to open once the restore offer has
// been dealt with, wherever it stands among the options.
void queueGivenFiles(const CommandLine *commandLine)
{
    const QStringList files = commandLine->givenFiles();
    if (!commandLine->hasActions() && files.size() <= 1)
        return;
    for (const QString &file : files)
        CommandLineActions::instance()->parseAction({QStringLiteral("load"), file});
}

// Without a display the window system would abort the process; the help and the version
// still reach the terminal, and anything else ends with a plain word on what is missing.
int endWithoutDisplay(int argc, char *argv[], const QString &display)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(Settings::internalVersion());
    CommandLine *commandLine = CommandLine::instance();
    commandLine->setTerminalOutput(true);
    if (!commandLine->parse(QCoreApplication::arguments()))
        return commandLine->exitCode();
    const QString text
            = display.isEmpty()
                      ? QStringLiteral("Tavrin: no display could be opened: DISPLAY is not set.")
                      : QStringLiteral("Tavrin: no display could be opened: \"%1\".").arg(display);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return kExitNoDisplay;
}
} // namespace

int main(int argc, char *argv[])
{
    // Installed before anything can fail: a start that aborts before its log opens (no
    // display, a broken plug-in) still leaves its back-trace on stderr.
    CrashHandler::instance();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    Logger::instance();

    QString display;
    if (!DisplayCheck::displayReachable(argc, argv, &display))
        return endWithoutDisplay(argc, argv, display);

    QApplication app(argc, argv);
    // Every pointer move is a point of the teacher's stroke: merged while the program is busy
    // (a first stroke, a loaded machine), they would cut an ellipse down to a short arc. Set
    // after the application is made, since the X11 platform turns the merging on as it starts.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // QApplication has just taken the user's locale. Numbers in the OCR engine's data files
    // are read with the C library, so the numeric part is "C" for the whole run; it is set
    // here, once, because setlocale is not safe while other threads read the locale.
    std::setlocale(LC_NUMERIC, "C");
    // The interface font is added beside the splash and its graphics set-up: the font
    // database that this fills is most of what the first text would cost.
    BackgroundFontLoader fontLoader(kFontFile);
    BackgroundImageReader splashPicture(kSplashPicture);
    // An early end of the process lets both threads finish first: the process's exit must not
    // tear down what they still read.
    const auto endStartupThreads = [&fontLoader, &splashPicture] {
        fontLoader.families();
        splashPicture.image();
    };
    // The log header names the version, so it must be known before the log opens.
    QApplication::setApplicationVersion(Settings::internalVersion());
    Logger::instance()->setArguments(QCoreApplication::arguments());

    // The interface font is set once the splash shows, which has no text; a start-up box
    // shown before that (another copy running, the help) sets it first.
    QFont font;
    bool fontSet = false;
    const auto useInterfaceFont = [&fontLoader, &font, &fontSet] {
        if (fontSet)
            return;
        fontSet = true;
        font = QFont(fontLoader.families().value(0), kFontPointSize);
        QApplication::setFont(font);
    };
    StartupDialog::setPreparation(useInterfaceFont);

    AppInstanceMonitor instanceMonitor;
    Settings *settings = Settings::instance();
    if (settings->singleAppInstance) {
        // A copy that starts at the same moment is found only when the name is taken.
        if (instanceMonitor.isAnotherInstanceRunning() || !instanceMonitor.startListening()) {
            // Lessons named without actions (a double click in the file manager) are opened
            // by the running copy; anything else is refused as before.
            CommandLine *commandLine = CommandLine::instance();
            commandLine->collectFiles(QCoreApplication::arguments());
            if (!commandLine->hasActions() && !commandLine->givenFiles().isEmpty()
                && instanceMonitor.handOver(commandLine->givenFiles())) {
                qInfo("Files handed to the running copy");
                endStartupThreads();
                std::exit(0);
            }
            StartupDialog::show(QMessageBox::Warning,
                                QCoreApplication::translate("main", "Application running"),
                                QCoreApplication::translate(
                                        "main", "Another instance of Tavrin or Nelvora or Nelvora "
                                                "Teacher is already running.")
                                        + QCoreApplication::translate(
                                                "main", "\nPlease close the app and try again."));
            endStartupThreads();
            std::exit(kExitAnotherInstance);
        }
    }

    // Files a killed run was writing when it ended: only this copy of the program may clear
    // them, so the single-copy check comes first.
    WriteJournal::open(QDir(settings->settingsPath()).filePath(QStringLiteral("pendingWrites")));

    qRegisterMetaType<BProperties>("BProperties");
    qRegisterMetaType<BPropertiesList>("BPropertiesList");
    qRegisterMetaType<QPainterPath>("QPainterPath");
    qRegisterMetaType<QVector<QRect>>("QVector<QRect>");

    QApplication::setApplicationVersion(Settings::internalVersion());
    QApplication::setApplicationName(QStringLiteral("TAVRIN"));

    QSplashScreen splash;
    // The program's first window starts the graphics system, which takes longer than
    // unpacking the splash picture beside it: the window is made now, its picture comes
    // before it shows.
    splash.winId();

    // The update checker sits below the zip reader; it unpacks downloaded packages with this.
    AppUpdate::setUnpackerFactory([](QObject *parent) { return new ZipWrapper(parent); });
    if (AppUpdate::instance()->isReadyToInstall()) {
        AppUpdate::instance()->installUpdate();
        endStartupThreads();
        exitApplication(kExitUpdateStarted);
    }

    qInfo("Parse...");
    CommandLine *commandLine = CommandLine::instance();
    if (!commandLine->parse(QCoreApplication::arguments())) {
        endStartupThreads();
        exitApplication(commandLine->exitCode());
    }

    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments.append(argv[i] ? QString::fromUtf8(argv[i]) : QString());
    queueGivenFiles(commandLine);
    commandLine->processActions(rawArguments);

    splash.setPixmap(QPixmap::fromImage(splashPicture.image()));
    ScreenDetection *screens = ScreenDetection::instance();
    screens->placeOnScreen(&splash, true, false);
    splash.show();
    QApplication::processEvents();
    StartupDialog::setPreparation({});
    useInterfaceFont();

    QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::BrightText})
        palette.setBrush(QPalette::All, role, QBrush(Qt::black));
    QApplication::setPalette(palette);
    QApplication::setFont(font);

    // The online sources sit above the resource controller; it makes them on first request.
    ResourceController::registerSource(ResourceController::SMART,
                                       [] { return new SMARTRemoteResourceManager; });
    ResourceController::registerSource(ResourceController::CLASSFLOW,
                                       [] { return new ClassFlowRemoteResourceManager; });
    ResourceController::registerSource(ResourceController::DROPBOX,
                                       [] { return new DropBoxRemoteResourceManager; });
    ResourceController::registerSource(ResourceController::GOOGLE_DRIVE,
                                       [] { return new GoogleDriveRemoteResourceManager; });
    // Their web pages come from the browser plugin, loaded on the first page.
    WebScenePages::setMaker([](const QUrl &scene, QObject **root, QString *error) {
        static WebViewLoader loader(ProgramFolders::plugins());
        QWindow *page = loader.createScenePage(scene, root);
        if (!page)
            *error = loader.errorString();
        return page;
    });

    auto window = std::make_unique<MainWindow>();
    // The whiteboard format sits above the document manager's layer, so it joins here.
    window->documents()->setHandler(BDocumentManager::IwbFormat, new IwbFile);
    window->documents()->setHandler(BDocumentManager::PrometheanFormat, new PrometheanFile);
    window->documents()->setHandler(BDocumentManager::SmartFormat, new SmartFile);
    // Lessons that later starts hand over, also any that came during this start, open as the
    // open dialog opens a file.
    window->watchHandOvers(&instanceMonitor);
    screens->placeOnScreen(window.get(), false, !settings->classicMode && !settings->startWindowed);
    if (QScreen *chosen = screens->screen(-1)) {
        if (QWindow *handle = window->windowHandle())
            handle->setScreen(chosen);
    }

    if (settings->startInDesktopMode)
        window->showDesktopMode();
    else if (settings->classicMode)
        window->showMaximized();
    else if (settings->startWindowed)
        window->showNormal();
    else
        window->showFullScreen();
    // The splash leaves the moment the window is on the screen; the start-up never waits for
    // that. The desktop mode keeps the window hidden, so the splash leaves at once there.
    if (window->isVisible())
        FirstExposeWatcher::watch(window->windowHandle(), [&splash] { splash.close(); });
    else
        splash.close();

    // SIGTERM and SIGINT close the window as the user would, so settings and log are kept.
    TerminationSignalWatcher terminationWatcher;
    QObject::connect(&terminationWatcher, &TerminationSignalWatcher::terminationRequested,
                     window.get(),
                     [&window](int signalNumber) { endOnTermination(window.get(), signalNumber); });

    qDebug("Entering event loop (process %lld)", QCoreApplication::applicationPid());
    const int result = QApplication::exec();
    window.reset();
    return result;
}
