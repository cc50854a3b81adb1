/*
 * Imports an office document or a PDF as a list of page pictures by running outside programs in a
 * sandbox: a converter to PDF, a page counter and a rasteriser. The end of one program starts the
 * next through procFinished(), with a stop for the user's choice in the import window. A document
 * that states its length is offered for a range before it is converted; others are converted whole
 * and then counted. The steps share the temp folder, m_pdfPath and the window. cleanUp() stops
 * what still runs and deletes the import's files.
 */
#include "iofficedocuments.h"

#include "base/diskutils.h"
#include "base/documentbudget.h"
#include "core/settings.h"
#include "importofficewindow.h"
#include "officepagecount.h"
#include "platform/platformprocesses.h"
#include "platform/processsandbox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {
const QString kOfficeProgram = QStringLiteral("soffice");
const QString kPageCountTool = QStringLiteral("pdfinfo");
const QString kRasteriserTool = QStringLiteral("pdftoppm");
const QString kProfileFolder = QStringLiteral("officeProfile");
// Used in two ways: passed to LibreOffice, and looked for in the command lines of running
// processes to recognise the private profile.
const QString kProfileOption = QStringLiteral("-env:UserInstallation=");
const QString kPagesLine = QStringLiteral("Pages:");
// Settings of the conversion's profile: a document's links to pictures, objects and data,
// local or on the network, stay unloaded; only what the document holds is converted.
const char kProfileSettings[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="BlockUntrustedRefererLinks" oor:op="fuse"><value>true</value></prop></item>
<item oor:path="/org.openoffice.Office.Writer/Content/Update"><prop oor:name="Link" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Content/Update"><prop oor:name="Link" oor:op="fuse"><value>1</value></prop></item>
</oor:items>
)";
// The rasteriser gets a prefix without a file name, so its files begin with the "-". cleanUp()
// deletes by this pattern.
const QString kRenderedPages = QStringLiteral("-*.png");
constexpr qint64 kBytesPerMegabyte = 1024 * 1024;
// The longest side of a rendered page, as of the largest picture the board decodes.
constexpr int kLongestRenderedSide = 16384;
// How often the rendered pages' bytes are looked at, and the free space they always leave.
constexpr int kRenderWatchMs = 500;
constexpr qint64 kDiskReserve = 256 * kBytesPerMegabyte;

// Folders to search in place of the standard install locations; while the list is empty, the
// standard ones are searched.
QStringList &installFolders()
{
    static QStringList folders;
    return folders;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The page number a rendered file carries after its last "-" ("-07.png" is page 7).
int renderedPageNumber(const QString &fileName)
{
    // A name without "-" is read whole, since lastIndexOf() then gives -1 and mid() starts at 0. A
    // name that yields no number gives -1 and sorts before the pages.
    const QString base = QFileInfo(fileName).completeBaseName();
    bool ok = false;
    const int number = base.mid(base.lastIndexOf(QLatin1Char('-')) + 1).toInt(&ok);
    return ok ? number : -1;
}

// The program's own LibreOffice processes run on a private profile; only one on the
// teacher's profile takes a conversion over. One that ended between the look for it and the
// read of its command line has none left and holds nothing.
bool runsOnTheTeachersProfile(qint64 pid)
{
    const QStringList arguments = PlatformProcesses::arguments(pid);
    return !arguments.isEmpty()
           && std::none_of(arguments.cbegin(), arguments.cend(), [](const QString &argument) {
                  return argument.startsWith(kProfileOption);
              });
}
} // namespace

IOfficeDocuments::IOfficeDocuments(QObject *parent)
    : QObject(parent)
    , m_appTempPath(Settings::instance()->tempPath())
    , m_appFolder(QCoreApplication::applicationDirPath())
{
    // Found out beside the first import's window, never in its way.
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    // Connected before the probe is asked for, so that a result that comes at once is not missed.
    connect(sandbox, &ProcessSandbox::probed, this, &IOfficeDocuments::sandboxProbed);
    sandbox->probe();
}

IOfficeDocuments::~IOfficeDocuments()
{
    // An import still open when the program ends leaves no files behind.
    if (m_tempFolder.isEmpty())
        forceProcStop();
    else
        cleanUp();
}

// Locating the tools ---------------------------------------------------------------------

bool IOfficeDocuments::checkLibrePath(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // Looks only for a file of that name; findLibreOfficePath() also wants it to be executable.
    const QFileInfo program(withSlash(folder) + kOfficeProgram);
    return program.exists() && program.isFile();
}

void IOfficeDocuments::setInstallFolders(const QStringList &folders)
{
    // Stands in for /usr/lib and /opt in the search; an empty list brings those back. The stored
    // folder, the folders beside the program and the PATH are still tried first.
    installFolders() = folders;
}

// Tries the stored folder, then folders beside the program, then the PATH, then the install
// locations. The first one found that holds an executable soffice is stored in the settings, so
// that the next import stops at the first test. An empty string means that none was found.
QString IOfficeDocuments::findLibreOfficePath()
{
    Settings *settings = Settings::instance();
    const auto isProgramFolder = [](const QString &folder) {
        const QFileInfo program(withSlash(folder) + kOfficeProgram);
        return !folder.isEmpty() && program.isFile() && program.isExecutable();
    };
    // A stored folder counts only while it still holds the program.
    const QString stored = settings->libreOfficePath;
    if (isProgramFolder(stored))
        return stored;

    const QString appFolder = QCoreApplication::applicationDirPath();
    const QStringList besideProgram
            = QDir(appFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : besideProgram) {
        // A folder "LibreOffice" beside the program is tried as "LibreOffice/program/"; the case
        // of the letters does not matter.
        if (!entry.startsWith(QLatin1String("libre"), Qt::CaseInsensitive))
            continue;
        const QString candidate
                = appFolder + QDir::separator() + entry + QStringLiteral("/program/");
        if (isProgramFolder(candidate)) {
            qDebug() << "Using in app LO:" << candidate;
            settings->libreOfficePath = candidate;
            return candidate;
        }
    }

    // What the PATH finds first, then where Debian and LibreOffice's own packages install it.
    QStringList installed;
    const QString onPath = QStandardPaths::findExecutable(kOfficeProgram);
    // The PATH may lead to a link such as /usr/bin/soffice. The canonical path gives the folder of
    // the real program, from which startConverter() works out the installation folder.
    if (!onPath.isEmpty())
        installed.append(
                withSlash(QFileInfo(QFileInfo(onPath).canonicalFilePath()).absolutePath()));
    if (!installFolders().isEmpty()) {
        installed.append(installFolders());
    } else {
        installed.append(QStringLiteral("/usr/lib/libreoffice/program/"));
        // Sorted by name, so of several installations under /opt the one whose name sorts first is
        // taken.
        const QStringList optFolders
                = QDir(QStringLiteral("/opt"))
                          .entryList({QStringLiteral("libreoffice*")},
                                     QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : optFolders)
            installed.append(QStringLiteral("/opt/") + entry + QStringLiteral("/program/"));
    }
    for (const QString &candidate : qAsConst(installed)) {
        if (isProgramFolder(candidate)) {
            qDebug() << "Found installed LO path:" << candidate;
            settings->libreOfficePath = candidate;
            return candidate;
        }
    }
    return QString();
}

// Returns an empty string when both tools are on the PATH, else the text to show for the first one
// missing.
QString IOfficeDocuments::checkPdfTools() const
{
    if (QStandardPaths::findExecutable(kPageCountTool).isEmpty())
        return tr(" Unable to find pdfinfo tool. Check installation.");
    if (QStandardPaths::findExecutable(kRasteriserTool).isEmpty())
        return tr(" Unable to find pdftopng tool. Check installation.");
    return QString();
}

// One process on the user's own profile is enough for a yes. startImport() asks only for documents
// that need converting, so a PDF can be imported while LibreOffice is open.
bool IOfficeDocuments::isLibreOfficeRunning() const
{
    for (const QString &name : {QStringLiteral("soffice.bin"), QStringLiteral("soffice.exe")}) {
        const QList<qint64> found = PlatformProcesses::processesNamed(name);
        for (qint64 pid : found) {
            if (runsOnTheTeachersProfile(pid))
                return true;
        }
    }
    return false;
}

// Folders --------------------------------------------------------------------------------

void IOfficeDocuments::createTempDir()
{
    if (m_appTempPath.isEmpty()) {
        qDebug() << "Temp dir is empty!";
        return;
    }
    // The name is the UTC time down to the millisecond: 14:05:09.123 gives "140509123".
    const QString folder = withSlash(m_appTempPath)
                           + QDateTime::currentDateTimeUtc().toString(QStringLiteral("hhmmsszzz"));
    // The name holds no date, so a folder left from another day may have the same one; it is then
    // used as it is.
    if (QFileInfo::exists(folder)) {
        qDebug() << "Temp directory already exists";
    } else if (QDir().mkpath(folder)) {
        qDebug() << "Temp dir created:" << folder;
    } else {
        qDebug() << "Unable to create dir:" << folder;
    }
    m_tempFolder = folder;
}

QString IOfficeDocuments::tempFilePath(const QString &path) const
{
    // Folders in the path are dropped, so that the result lies directly in the temp folder.
    return m_tempFolder + QLatin1Char('/') + QFileInfo(path).fileName();
}

bool IOfficeDocuments::writeProfileSettings() const
{
    // Written before every conversion: whatever the last run of LibreOffice left in the
    // profile, the settings that keep links unloaded hold.
    const QString userFolder = withSlash(m_appTempPath) + kProfileFolder + QStringLiteral("/user");
    if (!QDir().mkpath(userFolder))
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // does not leave half a settings file in the profile.
    QSaveFile settings(userFolder + QStringLiteral("/registrymodifications.xcu"));
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text(kProfileSettings);
    // Both the full length and the commit must succeed; startImport() refuses the conversion
    // otherwise.
    return settings.write(text) == text.size() && settings.commit();
}

// Fully encoded, so a blank in the path becomes %20 in the option. forceProcStop() looks for
// exactly this text in command lines, so the start and the search must both take it from here.
QString IOfficeDocuments::profileUrl() const
{
    // A profile of the program's own: the conversion never changes or waits for the teacher's
    // LibreOffice settings.
    return QUrl::fromLocalFile(withSlash(m_appTempPath) + kProfileFolder)
            .toString(QUrl::FullyEncoded);
}

// The import -----------------------------------------------------------------------------

void IOfficeDocuments::getDocument(const QString &path)
{
    // Gives each new document its one retry in retryFromCopy().
    m_retriedFromCopy = false;
    startImport(path);
}

// Checks the file, LibreOffice, the PDF tools and the sandbox in turn, and returns with a message
// at the first that fails. A PDF needs LibreOffice to be found as well, because that check comes
// before the file type is looked at.
void IOfficeDocuments::startImport(const QString &path)
{
    if (path.isEmpty()) {
        qDebug() << "Empty path to document!";
        emit message(tr("path to the document is empty internall error."));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        qDebug() << "Document not found:" << path;
        emit message(tr("The document cannot be found: %1").arg(QFileInfo(path).fileName()));
        return;
    }
    const QString officeFolder = findLibreOfficePath();
    if (!checkLibrePath(officeFolder)) {
        emit message(tr("Unable to find LibreOffice Location. Please specify location in settings "
                        "and try again."));
        return;
    }
    const QString toolsError = checkPdfTools();
    if (!toolsError.isEmpty()) {
        emit message(toolsError);
        return;
    }
    // The outside programs run only where they see nothing but the document: no sandbox, no
    // conversion.
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    sandbox->probe();
    // A probe still running is no failure: the step then waits in runWhenSandboxKnown() and is
    // judged when the result comes.
    if (sandbox->isKnown() && sandbox->state() != ProcessSandbox::State::Ready) {
        emit message(sandboxMissingText());
        return;
    }
    const QString source = QFileInfo(path).absoluteFilePath();
    // Values left from an earlier import would mislead this one: m_convertOnImport sends
    // importRange() to the converter, and m_renderAfterCount makes parsePageCount() render at
    // once.
    m_statedPages = -1;
    m_convertOnImport = false;
    m_renderAfterCount = false;
    // The suffix alone decides, in capitals or not: "Plan.PDF" goes straight to the page count.
    if (QFileInfo(source).suffix().compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0) {
        // cleanUp() deletes the folder but keeps its name, so a name that is set does not prove
        // that the folder is there. A PDF needs the folder too, for its rendered pages and for the
        // copy made by retryFromCopy().
        if (m_tempFolder.isEmpty() || !QFileInfo::exists(m_tempFolder))
            createTempDir();
        qDebug() << "Converting PDF file";
        // Marks m_pdfPath as the user's own file, which cleanUp() must not delete.
        m_sourceIsPdf = true;
        m_pdfPath = source;
        m_source = source;
        prepareImportWindow();
        m_window->setPageRange(-1, -1, -1);
        runWhenSandboxKnown(Step::CountPages);
        return;
    }
    if (isLibreOfficeRunning()) {
        emit message(tr("Please close LibreOffice and try again."));
        return;
    }
    if (!writeProfileSettings()) {
        qDebug() << "Unable to prepare the office profile in:" << m_appTempPath;
        emit message(tr("The document was not converted: the settings that keep its links to "
                        "other files and addresses unloaded could not be written."));
        return;
    }
    // Comes before prepareImportWindow(), which asks for the free space of this folder.
    if (m_tempFolder.isEmpty() || !QFileInfo::exists(m_tempFolder))
        createTempDir();
    m_sourceIsPdf = false;
    prepareImportWindow();
    m_window->setPageRange(-1, -1, -1);
    const QFileInfo sourceInfo(source);
    QString baseName = sourceInfo.fileName();
    // Cuts the suffix but keeps the dot: "a.b.docx" becomes "a.b." and then "a.b.pdf". LibreOffice
    // gives its output this name, and procFinished() looks for the file under it.
    baseName.chop(sourceInfo.suffix().size());
    m_pdfPath = tempFilePath(baseName + QStringLiteral("pdf"));
    qDebug() << "Temp output file:" << m_pdfPath;

    m_source = source;
    m_officeFolder = officeFolder;
    // A long document takes minutes to convert whole: one that states its length is asked
    // about first, and only the pages chosen are converted.
    const OfficePageCount stated = OfficePageCount::read(source);
    m_pdfFilter = stated.pdfFilter();
    // A stated count is used only together with a filter name, since startConverter() needs the
    // filter to pass the chosen range on.
    m_statedPages = m_pdfFilter.isEmpty() ? -1 : stated.pages();
    qDebug() << "Pages the document states:" << m_statedPages << m_pdfFilter;
    // Without a usable count the document is converted whole at once, and the window gets its
    // range later from parsePageCount().
    runWhenSandboxKnown(m_statedPages > 0 ? Step::ChooseRange : Step::Convert);
}

// Holds one step until the sandbox's state is known. There is room for a single step: a later call
// replaces one that still waits.
void IOfficeDocuments::runWhenSandboxKnown(Step step)
{
    m_waitingStep = step;
    if (ProcessSandbox::instance()->isKnown()) {
        // Takes the same way as the signal, so that the state is tested and the step cleared in
        // one place.
        sandboxProbed();
        return;
    }
    qDebug() << "Waiting for the sandbox probe";
    if (m_window)
        m_window->setStatus(0, tr("Preparing Office Document ... please wait"));
}

void IOfficeDocuments::sandboxProbed()
{
    if (!ProcessSandbox::instance()->isKnown())
        return;
    // The step is taken out before it runs, so a repeated signal finds nothing left to start.
    const Step step = m_waitingStep;
    m_waitingStep = Step::None;
    // The probe asked for by the constructor ends here when no import is waiting.
    if (step == Step::None)
        return;
    if (ProcessSandbox::instance()->state() != ProcessSandbox::State::Ready) {
        emit message(sandboxMissingText());
        // The window's own cleanUp signal comes from closeWidget(), which is not what is called
        // here, so the files are removed explicitly.
        cleanUp();
        if (m_window)
            m_window->close();
        return;
    }
    if (step == Step::CountPages)
        startPDFInfo();
    else if (step == Step::ChooseRange)
        offerStatedRange();
    else
        startConverter();
}

// Meant for a sandbox that is not ready: a missing program has its own text, and other states get
// the one about starting it.
QString IOfficeDocuments::sandboxMissingText() const
{
    if (ProcessSandbox::instance()->state() == ProcessSandbox::State::Missing)
        return tr("The document was not imported: bubblewrap (bwrap), which keeps the converter "
                  "away from your files, is not installed.");
    return tr("The document was not imported: bubblewrap (bwrap), which keeps the converter "
              "away from your files, cannot start a sandbox on this system (user namespaces "
              "may be turned off).");
}

// Returns false when nothing was started, with the message already sent. True says only that
// start() was called: a program that fails to start is reported later, through procError().
bool IOfficeDocuments::startSandboxed(QProcess *process, const QString &program,
                                      const QStringList &arguments, const QStringList &readOnly,
                                      const QStringList &writable, QIODevice::OpenMode mode)
{
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    if (sandbox->state() != ProcessSandbox::State::Ready) {
        qDebug() << "No sandbox to run" << program;
        emit message(sandboxMissingText());
        return false;
    }
    const ProcessSandbox::Command command
            = sandbox->command(program, arguments, readOnly, writable);
    qDebug() << "Sandboxed:" << command.program << command.arguments;
    process->start(command.program, command.arguments, mode);
    return true;
}

void IOfficeDocuments::startConverter()
{
    // Program and arguments apart: a quote or blank in a name stays part of that name.
    const QString program = withSlash(m_officeFolder) + kOfficeProgram;
    const QString profile = withSlash(m_appTempPath) + kProfileFolder;
    // The converter is given a folder and not a file name; it must be the folder of m_pdfPath for
    // the result to be found there.
    const QString outputFolder = QFileInfo(m_pdfPath).absolutePath();
    // The chosen range, as the export filter's own option: LibreOffice lays the document out
    // but writes only those pages.
    QString target = QStringLiteral("pdf");
    // With filter writer_pdf_Export and pages 3 to 7 the target reads
    // pdf:writer_pdf_Export:{"PageRange":{"type":"string","value":"3-7"}}. Without a chosen range
    // it stays "pdf" and the whole document is written.
    if (m_renderAfterCount && !m_pdfFilter.isEmpty())
        target += QStringLiteral(":%1:{\"PageRange\":{\"type\":\"string\",\"value\":\"%2-%3\"}}")
                          .arg(m_pdfFilter)
                          .arg(m_rangeStart)
                          .arg(m_rangeEnd);
    const QStringList arguments{kProfileOption + profileUrl(),
                                QStringLiteral("--headless"),
                                QStringLiteral("--convert-to"),
                                target,
                                m_source,
                                QStringLiteral("--outdir"),
                                outputFolder};
    QStringList readOnly{m_source};
    // An office installed outside the system's folders (beside the program, under /opt) is
    // seen as a whole, and nothing beside it.
    QDir installation(m_officeFolder);
    // cdUp() goes from the program folder to the installation: /opt/libreoffice/program becomes
    // /opt/libreoffice, which also holds the shared files the office needs.
    if (!ProcessSandbox::isSystemPath(program) && installation.cdUp())
        readOnly.append(installation.absolutePath());
    qDebug() << "LO run:" << program << arguments;
    // The process object is made once and used for later imports, so its signals are connected
    // only once.
    if (!m_converter)
        m_converter = makeProcess();
    // The profile has to be writable, since LibreOffice keeps its state there; the source is
    // passed as read-only.
    startSandboxed(m_converter, program, arguments, readOnly, {profile, outputFolder},
                   QIODevice::ReadOnly);
}

// The same slots serve the converter, the page counter and the rasteriser, and tell them apart by
// sender().
QProcess *IOfficeDocuments::makeProcess()
{
    auto *process = new QProcess(this);
    connect(process, &QProcess::started, this, &IOfficeDocuments::procStarted);
    // With this object as the context of the lambda, sender() still names the process inside
    // procFinished(). A crash goes no further than this, except for a rasteriser that
    // watchRenderedBytes() killed: its finished pages are handed over by renderingCut().
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int code, QProcess::ExitStatus status) {
                // A crash has no exit code of its own; the error slot has told the teacher.
                if (status == QProcess::NormalExit)
                    procFinished(code);
                else if (process == m_rasteriser && m_renderCut)
                    renderingCut();
            });
    // For a killed process QProcess reports the error before it reports the end. procError() must
    // therefore leave m_renderCut set, or the lambda above would not call renderingCut().
    connect(process, &QProcess::errorOccurred, this, &IOfficeDocuments::procError);
    return process;
}

void IOfficeDocuments::prepareImportWindow()
{
    // The window is kept between imports. Connecting it again each time would make one click start
    // the import several times.
    if (!m_window) {
        QWidget *parentWidget = qobject_cast<QWidget *>(parent());
        m_window = new ImportOfficeWindow(parentWidget);
        // Owned by the parent window when there is one; by this engine otherwise.
        if (!parentWidget)
            connect(this, &QObject::destroyed, m_window, &QObject::deleteLater);
        connect(m_window, &ImportOfficeWindow::import, this, &IOfficeDocuments::importRange);
        connect(m_window, &ImportOfficeWindow::cleanUp, this, &IOfficeDocuments::cleanUp);
        connect(m_window, &ImportOfficeWindow::userMessage, this, &IOfficeDocuments::message);
        connect(m_window, &ImportOfficeWindow::questionRequested, this,
                &IOfficeDocuments::questionRequested);
    }
    const qint64 freeBytes = DiskUtils::freeSpace(m_tempFolder);
    // -1 tells the window that the space is unknown, and it then asks nothing. Known space is
    // rounded down to whole megabytes.
    m_window->setFreeSpace(freeBytes == DiskUtils::UnknownSpace ? -1
                                                                : freeBytes / kBytesPerMegabyte);
    qDebug() << "Free space for the import, MB:"
             << (freeBytes < 0 ? QStringLiteral("unknown")
                               : QString::number(freeBytes / kBytesPerMegabyte));
    m_window->setStatus(1, QCoreApplication::translate("ImportOfficeWindow", "Idle"));
    // Stays off until startPDFInfo() or offerStatedRange() turns it on.
    m_window->isAbleToStartImport(false);
    if (m_window->isWindow())
        m_window->show();
    else
        m_window->showNormal();
    m_window->raise();
}

void IOfficeDocuments::startPDFInfo()
{
    if (m_window) {
        m_window->setStatus(0, tr("Checking Office Document pages... please wait"));
        // After a conversion of a chosen range the button stays off: the choice is already made,
        // and the rendering follows the count by itself.
        m_window->isAbleToStartImport(!m_renderAfterCount);
    }
    if (!m_pageCounter)
        m_pageCounter = makeProcess();
    const QString program = QStandardPaths::findExecutable(kPageCountTool);
    qDebug() << "Current path:" << QDir::currentPath();
    qDebug() << "PDF info started" << program << m_pdfPath;
    startSandboxed(m_pageCounter, program, {m_pdfPath}, {m_pdfPath}, {}, QIODevice::ReadWrite);
}

void IOfficeDocuments::parsePageCount(const QString &output)
{
    if (!output.contains(kPagesLine)) {
        qDebug() << "Unable to find pages init string in output!";
        return;
    }
    const QStringList lines = output.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &line : lines) {
        // The word must open the line; a document title with "Pages:" in it stands behind its own
        // label and is passed over.
        if (!line.startsWith(kPagesLine))
            continue;
        bool ok = false;
        // A line "Pages:          12" leaves "12" once the label and the blanks are gone.
        const int count = line.mid(kPagesLine.size()).simplified().toInt(&ok);
        if (!ok) {
            qDebug() << "Converting to int failed!";
            return;
        }
        // The count has two uses: after the conversion of a chosen range it leads straight to
        // rendering, else it fills the range in the window.
        if (m_renderAfterCount) {
            renderConvertedRange(count);
            return;
        }
        if (m_window) {
            m_window->setPageRange(0, count, count);
            m_window->setStatus(1, QCoreApplication::translate("ImportOfficeWindow", "Idle"));
        }
        return;
    }
    qDebug() << "Unable to parse page count";
}

void IOfficeDocuments::offerStatedRange()
{
    // From here the import button leads to the converter: importRange() tests this flag before it
    // renders.
    m_convertOnImport = true;
    if (!m_window)
        return;
    m_window->setPageRange(1, m_statedPages, m_statedPages);
    m_window->setStatus(1, QCoreApplication::translate("ImportOfficeWindow", "Idle"));
    m_window->isAbleToStartImport(true);
}

void IOfficeDocuments::importRange(int startPage, int endPage, int dpi, bool useFontAliasing)
{
    // Without the flag the PDF is there already, either as the source itself or as a document
    // converted whole.
    if (!m_convertOnImport) {
        startPDFtoPNG(startPage, endPage, dpi, useFontAliasing);
        return;
    }
    // The flags change over: the choice has been made, and the next page count is to go on to
    // rendering. Range, resolution and smoothing are stored because the converter and the page
    // counter run before they are needed again.
    m_convertOnImport = false;
    m_renderAfterCount = true;
    m_rangeStart = startPage;
    m_rangeEnd = endPage;
    m_renderDpi = dpi;
    m_renderAliasing = useFontAliasing;
    if (m_window)
        m_window->isAbleToStartImport(false);
    runWhenSandboxKnown(Step::Convert);
}

void IOfficeDocuments::renderConvertedRange(int convertedPages)
{
    m_renderAfterCount = false;
    // More pages than were asked for: the converter took the whole document, and the range
    // is rendered from it; never more than the teacher chose.
    const int chosen = m_rangeEnd - m_rangeStart + 1;
    // Pages 3 to 7 are 5 pages. A PDF of 5 pages holds just those, now numbered 1 to 5; one of 40
    // is the whole document, and 3 to 7 are rendered from it. qMin() keeps the end within the PDF:
    // with 6 pages, 3 to 6 are rendered.
    if (convertedPages > chosen)
        startPDFtoPNG(m_rangeStart, qMin(m_rangeEnd, convertedPages), m_renderDpi,
                      m_renderAliasing);
    else
        startPDFtoPNG(1, convertedPages, m_renderDpi, m_renderAliasing);
}

void IOfficeDocuments::startPDFtoPNG(int startPage, int endPage, int dpi, bool useFontAliasing)
{
    if (m_tempFolder.isEmpty() || !QFileInfo::exists(m_tempFolder))
        createTempDir();
    if (m_window)
        m_window->setStatus(0, tr("Importing Office Document ... please wait"));
    if (!m_rasteriser)
        m_rasteriser = makeProcess();
    QStringList arguments{QStringLiteral("-png")};
    // -1 stands for an unknown page count; without -f and -l pdftoppm renders the whole document.
    if (startPage != -1) {
        arguments << QStringLiteral("-f") << QString::number(startPage) << QStringLiteral("-l")
                  << QString::number(endPage);
    }
    arguments << QStringLiteral("-r") << QString::number(dpi);
    // A page may name any size: the renderer draws no more of one than a picture may hold on a
    // side, so a poster of metres at a high resolution cannot take gigabytes of memory.
    arguments << QStringLiteral("-W") << QString::number(kLongestRenderedSide)
              << QStringLiteral("-H") << QString::number(kLongestRenderedSide);
    // pdftoppm smooths by default: an unchecked box must turn it off.
    const QString smoothing = useFontAliasing ? QStringLiteral("yes") : QStringLiteral("no");
    arguments << QStringLiteral("-aa") << smoothing << QStringLiteral("-aaVector") << smoothing;
    // The prefix ends in a slash, so pdftoppm puts files such as "-01.png" into the folder.
    // kRenderedPages and renderedPageNumber() depend on that form.
    arguments << m_pdfPath << withSlash(m_tempFolder);
    const QString program = QStandardPaths::findExecutable(kRasteriserTool);
    qDebug() << "PDF to PNG started" << program << arguments;
    // A flag left from an earlier run would make an ordinary crash look like a stop by the watch.
    m_renderCut = false;
    // Pages 3 to 7 give 5. For an unknown range 0 is kept, and watchRenderedBytes() then shows no
    // progress.
    m_pagesToRender = startPage == -1 ? 0 : qMax(0, endPage - startPage + 1);
    if (startSandboxed(m_rasteriser, program, arguments, {m_pdfPath}, {m_tempFolder},
                       QIODevice::ReadOnly)) {
        // The timer is made at the first rendering and started again for later ones, but only when
        // a process was really started.
        if (!m_renderWatch) {
            m_renderWatch = new QTimer(this);
            m_renderWatch->setInterval(kRenderWatchMs);
            connect(m_renderWatch, &QTimer::timeout, this, &IOfficeDocuments::watchRenderedBytes);
        }
        m_renderWatch->start();
    }
}

void IOfficeDocuments::watchRenderedBytes()
{
    // The watch ends itself here, at the first tick after the rasteriser has ended; procFinished()
    // does not stop it.
    if (!m_rasteriser || m_rasteriser->state() == QProcess::NotRunning) {
        m_renderWatch->stop();
        return;
    }
    // The rendered pages stay in the lesson's media folder: together they may take what a
    // lesson opened from elsewhere may unpack, and never the last of the disk.
    qint64 bytes = 0;
    // Only pictures are counted, so a converted PDF in the same folder does not use up the
    // lesson's share.
    const QFileInfoList files
            = QDir(m_tempFolder).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    for (const QFileInfo &file : files)
        bytes += file.size();
    // The page being written is not done yet.
    if (m_window && m_pagesToRender > 0)
        m_window->setProgress(qMax(0, int(files.size()) - 1), m_pagesToRender);
    const qint64 freeBytes = DiskUtils::freeSpace(m_tempFolder);
    // Unknown free space does not count as low; a known figure must be below 256 MB.
    const bool diskLow
            = freeBytes != DiskUtils::UnknownSpace && freeBytes >= 0 && freeBytes < kDiskReserve;
    if (bytes <= DocumentBudget::lessonBounds().unpackedBytes && !diskLow)
        return;
    qWarning() << "Rendering stopped after" << bytes << "bytes, free:" << freeBytes;
    // Set before the kill, because procError() and the lambda in makeProcess() read it to tell
    // this stop from a crash.
    m_renderCut = true;
    // When both limits are passed, the message names the disk.
    m_renderCutForDisk = diskLow;
    m_renderWatch->stop();
    m_rasteriser->kill();
}

void IOfficeDocuments::renderingCut()
{
    m_renderCut = false;
    // Sorted by page number so that the last entry is the page that was being written.
    QFileInfoList files = QDir(m_tempFolder).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return renderedPageNumber(a.fileName()) < renderedPageNumber(b.fileName());
    });
    // The page being written when the renderer stopped is cut short.
    if (!files.isEmpty())
        QFile::remove(files.takeLast().absoluteFilePath());
    const QString name = sourceName();
    // An empty list here means that not even the first picture was complete.
    if (files.isEmpty())
        emit message(m_renderCutForDisk
                             ? tr("%1 was not imported: the disk is nearly full.").arg(name)
                             : tr("%1 was not imported: its first page alone takes more disk "
                                  "space than a lesson may.")
                                       .arg(name));
    else
        emit message((m_renderCutForDisk ? tr("The pages of %1 after page %2 were left out: the "
                                              "disk is nearly full.")
                                         : tr("The pages of %1 after page %2 were left out: "
                                              "they would take more disk space than a lesson "
                                              "may."))
                             .arg(name)
                             .arg(renderedPageNumber(files.last().fileName())));
    // Lists the folder again, which is why the cut picture had to go from the disk and not only
    // from the list above.
    emitPages();
    cleanUp();
    if (m_window)
        m_window->close();
}

QString IOfficeDocuments::sourceName() const
{
    // Taken from m_source, because m_pdfPath may name the converted file or a copy with a made-up
    // name.
    return QFileInfo(m_source).fileName();
}

// Process signals ------------------------------------------------------------------------

void IOfficeDocuments::procStarted()
{
    QObject *process = sender();
    if (process == m_converter) {
        qDebug() << "Libre Started";
        if (m_window)
            m_window->setStatus(0, tr("Preparing Office Document ... please wait"));
    } else if (process == m_rasteriser) {
        qDebug() << "PDF to PNG Started";
    } else if (process == m_pageCounter) {
        qDebug() << "PDF INFO Started";
    }
}

// Carries the import on after a program that ended normally: the converter leads to the page
// count, the count to the range or the rendering, and the rasteriser to the result.
void IOfficeDocuments::procFinished(int retCode)
{
    QObject *process = sender();
    if (process == m_pageCounter) {
        qDebug() << "PDF INFO finished" << retCode;
        if (retCode == 0) {
            const QString output = QString::fromLocal8Bit(m_pageCounter->readAllStandardOutput());
            if (!output.isEmpty())
                parsePageCount(output);
            return;
        }
        // pdfinfo returns 1 when it cannot open the PDF. A copy under a plain name gets one try
        // before the error is shown; on true the counter has been asked to run again, and nothing
        // may be cleaned up yet.
        if (retCode == 1 && retryFromCopy())
            return;
        QString text;
        if (retCode == 1)
            text = tr("Error opening a PDF file. Unicode characters are not supported by pdfinfo "
                      "tool. If that's case rename file.");
        else if (retCode == 2)
            text = tr("Error opening an output file.");
        else if (retCode == 3)
            text = tr("Error related to PDF permissions.");
        if (m_window)
            m_window->setStatus(1, tr("Pdf info error. ") + text);
        cleanUp();
        return;
    }
    if (process == m_rasteriser) {
        qDebug() << "PDF to PNG finished" << retCode;
        if (retCode == 0) {
            if (m_window)
                m_window->setStatus(1, QCoreApplication::translate("ImportOfficeWindow", "Idle"));
            emitPages();
            // Deletes the page pictures, so a receiver of pages() has to take them over while the
            // signal is being delivered.
            cleanUp();
            if (m_window)
                m_window->close();
        } else {
            if (m_window)
                m_window->setStatus(1, tr("Error during document import. Unable to import Office "
                                          "documen...  close this window and try again"));
            // The files go, but the window stays open to show the error.
            cleanUp();
        }
        return;
    }
    qDebug() << "Libre finished" << retCode << m_pdfPath;
    if (m_pdfPath.isEmpty()) {
        qDebug() << "Output path name is empty!";
    } else {
        if (retCode != 0)
            qDebug() << "LibreOffice didnt close cleanly!";
        // The file decides and not the exit code: a converter that ended with an error but left a
        // PDF still leads on to the page count.
        if (QFileInfo::exists(m_pdfPath)) {
            qDebug() << "Document converted to:" << m_pdfPath;
            startPDFInfo();
            return;
        }
        qDebug() << "Error. Converted file dont exists!";
    }
    if (m_window)
        m_window->setStatus(1, tr("Error during document import. Unable to import Office "
                                  "documen... close this window and try again"));
}

bool IOfficeDocuments::retryFromCopy()
{
    // Allows one retry for a document, and only with a PDF to copy and a folder to copy it into.
    if (m_retriedFromCopy || !QFileInfo::exists(m_pdfPath) || m_tempFolder.isEmpty())
        return false;
    // Set before the new count starts: if the copy cannot be opened either, procFinished() comes
    // back here and must get false, or the retries would not end.
    m_retriedFromCopy = true;
    // A name of figures only, in the import's own folder, so that clean-up removes it.
    const QString copy = m_tempFolder + QLatin1Char('/')
                         + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhmszzz"))
                         + QStringLiteral(".pdf");
    if (!QFile::copy(m_pdfPath, copy))
        return false;
    qDebug() << "Retrying the page count from a copy:" << copy;
    // A converted PDF is replaced by its copy and can go; the user's own PDF stays. The flag must
    // be read here, before it changes below.
    if (!m_sourceIsPdf)
        QFile::remove(m_pdfPath);
    m_pdfPath = copy;
    // m_pdfPath now names the import's own copy even when the source was a PDF. cleanUp() has to
    // delete it, or the temp folder would not be empty and could not be removed.
    m_sourceIsPdf = false;
    startPDFInfo();
    return true;
}

// Puts a status into the window and leaves the files alone; cleanUp() removes them when the user
// closes the window.
void IOfficeDocuments::procError(QProcess::ProcessError err)
{
    QObject *process = sender();
    const char *name = QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(err);
    QString status;
    if (process == m_converter) {
        qDebug() << "Libre error" << name;
        status = tr("Libre Office error!");
    } else if (process == m_pageCounter) {
        qDebug() << "PDF Info error" << name;
        status = tr("PDF Info error!");
    } else if (process == m_rasteriser) {
        qDebug() << "PDF to PNG error" << name;
        // Stopped for its size: the pages rendered so far are imported.
        if (m_renderCut)
            return;
        status = tr("Import Office document error!");
    }
    if (m_window && !status.isEmpty())
        m_window->setStatus(1, status);
}

// Results and clean-up -------------------------------------------------------------------

void IOfficeDocuments::emitPages()
{
    QFileInfoList files = QDir(m_tempFolder).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    // The listing's order is the file system's: the page number decides.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        // Compared as numbers, "-9.png" comes before "-10.png"; compared as text it would come
        // after.
        return renderedPageNumber(a.fileName()) < renderedPageNumber(b.fileName());
    });
    QStringList pageFiles;
    for (const QFileInfo &file : qAsConst(files))
        pageFiles.append(file.absoluteFilePath());
    emit pages(pageFiles);
}

// Ends an import at whatever point it has reached. A second call does no harm: files already gone
// only give a failed removal in the log.
void IOfficeDocuments::cleanUp()
{
    if (m_tempFolder.isEmpty()) {
        qDebug() << "Temp dir is empty!";
        return;
    }
    // A step still waiting for the probe must not start once the import has been given up.
    m_waitingStep = Step::None;
    // Comes before the deletions, since a running program could go on writing into the folder.
    forceProcStop();
    if (m_sourceIsPdf) {
        qDebug() << "Skipping source, it's PDF";
    } else if (!m_pdfPath.isEmpty()) {
        qDebug() << "Removing PDF file:" << m_pdfPath << QFile::remove(m_pdfPath);
    }
    QDir folder(m_tempFolder);
    const QStringList rendered = folder.entryList({kRenderedPages}, QDir::Files);
    for (const QString &name : rendered) {
        const QString path = folder.filePath(name);
        qDebug() << "Removing file:" << path << QFile::remove(path);
    }
    if (folder.exists()) {
        // rmdir() removes only an empty folder, so one that holds a file other than the import's
        // own is kept together with that file.
        if (QDir().rmdir(m_tempFolder))
            qDebug() << "Deleted temp directory:" << m_tempFolder;
        else
            qDebug() << "Unable to delete temp directory:" << m_tempFolder;
    }
}

void IOfficeDocuments::forceProcStop()
{
    // Noted before the loop, because afterwards the converter no longer counts as running.
    const bool converterRan = m_converter && m_converter->state() != QProcess::NotRunning;
    for (QProcess *process : {m_converter, m_rasteriser, m_pageCounter}) {
        if (process && process->state() != QProcess::NotRunning) {
            // Stopped on purpose: no error status for the window.
            const QSignalBlocker quiet(process);
            // The blocked signals also keep procFinished() from starting the next step of an
            // import that is being stopped.
            process->close();
            process->kill();
            process->waitForFinished(1000);
        }
    }
    // LibreOffice's launcher leaves the office process behind when it is killed; one on this
    // program's profile would hold that profile for the next import.
    if (converterRan) {
        const QString profile = kProfileOption + profileUrl();
        for (qint64 pid : PlatformProcesses::processesNamed(QStringLiteral("soffice.bin"))) {
            // contains() compares whole arguments, so only processes started with exactly this
            // profile are ended; a LibreOffice on the user's own profile runs on.
            if (PlatformProcesses::arguments(pid).contains(profile))
                PlatformProcesses::terminate(pid);
        }
    }
}

// The present flags are passed along because setParent() without them would turn the window into a
// plain child widget. Qt hides a widget when its parent changes, so it has to be shown again to be
// seen.
void IOfficeDocuments::setParentWidget(QWidget *parent)
{
    // It stays a window of its own, now over the new parent.
    if (m_window)
        m_window->setParent(parent, m_window->windowFlags());
}

#include "moc_iofficedocuments.cpp"
