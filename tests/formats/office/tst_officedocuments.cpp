/*
 * Runs imports of PDF and office files through the IOfficeDocuments engine and its
 * ImportOfficeWindow, and checks the page pictures, the messages and what is left on disk. A
 * typical test calls getDocument, waits until the window offers the page range, sets range and
 * resolution, clicks Import and takes the pictures from the pages signal, whose files are gone
 * once the import has ended. init makes a new engine for each test, so windows and connections do
 * not carry over. ToolPath swaps the PATH, which lets a test slow down, replace or withhold the
 * outside tools. Some tests drive the window alone, without engine or sandbox.
 */
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/officefixtures.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/office/importofficewindow.h"
#include "formats/office/iofficedocuments.h"
#include "platform/processsandbox.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {
// The status text while the window waits for the user. waitForRange insists on it, because a range
// can be on show before the work behind it has ended.
const QString kIdle = QStringLiteral("Idle");

// A PATH of links to some of the real tools and scripts standing in for others, for as long
// as it lives.
class ToolPath
{
public:
    // The old PATH is replaced, not extended: a tool that was neither linked nor scripted cannot
    // be found through it. Processes started later inherit the new value, so scripts have to name
    // the real tools by absolute path.
    ToolPath()
        : m_previous(qgetenv("PATH"))
    {
        qputenv("PATH", m_dir.path().toLocal8Bit());
    }
    // Puts the old PATH back when the test function is left, also when a failed check or a skip
    // returns early. Otherwise the following tests would look for their tools in a deleted folder.
    ~ToolPath() { qputenv("PATH", m_previous); }
    void link(const QString &tool)
    {
        // /usr/bin is named outright because PATH already points to the folder of links, where the
        // real tool would not be found.
        const QString real = QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/bin")});
        QFile::link(real, m_dir.filePath(tool));
    }
    // Writes a shell script under the tool's name. The body is placed between the interpreter line
    // and a final line break, and the owner's execute permission is needed for the file to count
    // as a program.
    void script(const QString &tool, const QByteArray &body)
    {
        QFile file(m_dir.filePath(tool));
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    // Holds the bytes as qgetenv gave them, so the value goes back without a conversion to text
    // and from it.
    QByteArray m_previous;
};

// Conversions need a sandbox; a system that refuses one (a container without user
// namespaces) is tested by withoutSandboxNothingIsConverted instead.
#define REQUIRE_SANDBOX() \
    do { \
        if (!OfficeFixtures::sandboxStarts()) \
            QSKIP("This system refuses the sandbox that conversions run in."); \
    } while (false)

// Plain red marks a picture that has to stay outside the import, plain blue one that belongs to
// the document. The tests count pixels of exactly these colours on the imported pages, so the
// documents must not use them for anything else.
const QColor kCanary(255, 0, 0);
const QColor kEmbedded(0, 0, 255);
using OfficeFixtures::frame;
using OfficeFixtures::pictureBytes;
using OfficeFixtures::pixelsOf;
using OfficeFixtures::writeFramedOdt;
} // namespace

// The import of office documents and PDF files into page pictures, through the real
// LibreOffice, pdfinfo and pdftoppm, and its settings window.
class TestOfficeDocuments : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pdfBecomesPagesInPageOrder();
    void missingDocumentIsNamed();
    void textDocumentIsConvertedFirst();
    void statedRangeIsConvertedAlone();
    void closingTheWindowRemovesTheFiles();
    void missingTools_data();
    void missingTools();
    void runningLibreOfficeOnTheTeachersProfile();
    void pageCountErrors_data();
    void pageCountErrors();
    void damagedTextDocument();
    void presentationsFromOtherPrograms_data();
    void presentationsFromOtherPrograms();
    void rangeAndQuestions_data();
    void rangeAndQuestions();
    void resolutionThatIsNoNumber();
    void linkedPicturesStayOutside();
    void remoteLinksAreNeverFetched();
    void embeddedPicturesStay();
    void hostileDocumentsSeeNothingOutside_data();
    void hostileDocumentsSeeNothingOutside();
    void sandboxShowsOnlyWhatItIsGiven();
    void withoutSandboxNothingIsConverted_data();
    void withoutSandboxNothingIsConverted();
    void windowShowsBeforeTheSandboxIsKnown();
    void renderingPastWhatALessonHoldsStops();

private:
    // Imports the document at 50 dpi and returns its pages.
    QList<QImage> importPages(const QString &path);
    // Finds a child of the import window by object name and type. The result is null before the
    // window exists and when no child has that name and type, so renaming a widget in the window
    // breaks the tests that look for it.
    template<typename T>
    T *part(const char *name) const
    {
        return m_engine->window() ? m_engine->window()->findChild<T *>(QLatin1String(name))
                                  : nullptr;
    }
    // Needs the window to exist, since the label is used without a null check. Tests call it after
    // getDocument has opened the window; waitForRange calls it only once it has found the spin
    // box.
    QString status() const { return part<QLabel>("label_Status")->text(); }
    bool waitForRange(int pages, int timeout = 120000);
    // Folders of the program's temporary folder named as an import's ("hhmmsszzz").
    QStringList importFolders() const;
    // The canary picture, in a folder of its own beside the documents' folder.
    QString writeCanary();

    // Replaced by init before each test and destroyed by cleanup after it. Its destruction also
    // ends the connections whose lambdas refer to a test's local variables.
    std::unique_ptr<IOfficeDocuments> m_engine;
    // Lives as long as the test object, not for one test: documents of earlier tests are still
    // here. A file that must be absent, such as gone.docx, therefore needs a name that no other
    // test writes.
    QTemporaryDir m_files;
};

void TestOfficeDocuments::init()
{
    // missingTools points this setting at a temporary folder of its own, and the settings object
    // is shared by the whole program. Without clearing it, later tests would look for LibreOffice
    // in a folder that is gone.
    Settings::instance()->libreOfficePath.clear();
    m_engine = std::make_unique<IOfficeDocuments>();
}

void TestOfficeDocuments::cleanup()
{
    // Qt Test calls this after a failed test as well, so an import left half done does not reach
    // into the next one.
    m_engine.reset();
}

bool TestOfficeDocuments::waitForRange(int pages, int timeout)
{
    // Runs the event loop until the end box has the expected maximum and the status is idle. The
    // maximum tells how many pages the document has, not which range is chosen. A wrong count is
    // not reported at once: the wait runs to its timeout and returns false.
    return QTest::qWaitFor(
            [this, pages] {
                auto *end = part<QSpinBox>("sB_Range_End");
                return end && end->maximum() == pages && status() == kIdle;
            },
            timeout);
}

QStringList TestOfficeDocuments::importFolders() const
{
    // Two digits each for hours, minutes and seconds and three for milliseconds make nine, as in
    // 093015250. The anchors keep out longer names that merely contain nine digits, so other
    // folders in the shared temporary folder are not counted.
    const QRegularExpression name(QStringLiteral("^\\d{9}$"));
    return QDir(Settings::instance()->tempPath())
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .filter(name);
}

void TestOfficeDocuments::pdfBecomesPagesInPageOrder()
{
    REQUIRE_SANDBOX();
    // Slowed down so that each step's status can be seen; the sandbox's command line is
    // kept for a look.
    ToolPath tools;
    // The real tool is called by absolute path, as PATH now leads back to this script. With exec
    // it takes the script's place, so its exit code is the one the program sees.
    tools.script(QStringLiteral("pdfinfo"), "sleep 0.5; exec /usr/bin/pdfinfo \"$@\"");
    tools.script(QStringLiteral("pdftoppm"), "sleep 0.5; exec /usr/bin/pdftoppm \"$@\"");
    const QString arguments = m_files.filePath(QStringLiteral("arguments"));
    // The single > empties the file at each start, so it holds only the latest command line. After
    // an import that is the pdftoppm call, not the pdfinfo call made before it.
    tools.script(QStringLiteral("bwrap"),
                 "echo \"$@\" > '" + arguments.toLocal8Bit() + "'; exec /usr/bin/bwrap \"$@\"");
    const QString pdf = m_files.filePath(QStringLiteral("three pages.PDF"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 3));

    QList<QColor> colours;
    QStringList received;
    // The colours are read inside the handler because the files are removed when the import ends.
    // The list of names is kept to check just that afterwards.
    connect(m_engine.get(), &IOfficeDocuments::pages, this, [&](const QStringList &files) {
        received = files;
        for (const QString &file : files)
            colours.append(OfficeFixtures::middleColour(file));
    });
    m_engine->getDocument(pdf);
    ImportOfficeWindow *window = m_engine->window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->findChild<CustomDialogHeader *>(QStringLiteral("header"))->title(),
             QStringLiteral("Import Settings"));
    auto *dpi = part<QComboBox>("cB_Resolution");
    QCOMPARE(dpi->count(), 12);
    QCOMPARE(dpi->itemText(0), QStringLiteral("50"));
    QCOMPARE(dpi->itemText(11), QStringLiteral("600"));
    QCOMPARE(dpi->currentText(), QStringLiteral("150"));
    QVERIFY(part<QCheckBox>("cB_FontAliasing")->isChecked());

    // The half second that pdfinfo sleeps leaves time for the polling to meet this status. Import
    // is already enabled here, as a PDF needs no conversion first; compare
    // textDocumentIsConvertedFirst, where it is disabled while the PDF is being made.
    QTRY_COMPARE(status(), QStringLiteral("Checking Office Document pages... please wait"));
    QVERIFY(part<QPushButton>("pB_Import")->isEnabled());
    QVERIFY(waitForRange(3));
    QCOMPARE(part<QSpinBox>("sB_Range_Start")->value(), 1);
    QCOMPARE(part<QSpinBox>("sB_Range_End")->value(), 3);
    // One folder for one import, and it stays for as long as the window is open.
    QCOMPARE(importFolders().size(), 1);

    dpi->setCurrentText(QStringLiteral("50"));
    part<QPushButton>("pB_Import")->click();
    // Checked without waiting, so the status has to change within the click itself.
    QCOMPARE(status(), QStringLiteral("Importing Office Document ... please wait"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);

    QCOMPARE(received.size(), 3);
    // Each page has a colour of its own, so pages delivered in another order fail here although
    // their number is right. The file name is the failure text.
    for (int page = 0; page < 3; ++page)
        QVERIFY2(OfficeFixtures::similar(colours.at(page), OfficeFixtures::pageColour(page)),
                 qPrintable(received.at(page)));
    for (const QString &file : qAsConst(received))
        QVERIFY(!QFile::exists(file));
    QVERIFY(importFolders().isEmpty());
    QVERIFY(QFile::exists(pdf));
    QFile given(arguments);
    QVERIFY(given.open(QIODevice::ReadOnly));
    const QByteArray command = given.readAll();
    QVERIFY(command.startsWith("--unshare-all --die-with-parent "));
    // The window's choices as arguments: pages 1 to 3, 50 dpi and both kinds of smoothing on,
    // because the box was left checked. The slash before the name shows that the tool is started
    // by its full path.
    QVERIFY(command.contains(
            "/pdftoppm -png -f 1 -l 3 -r 50 -W 16384 -H 16384 -aa yes -aaVector yes "));
    // Closed so that the same QFile can be opened again below; by then the script has written the
    // next command line into it.
    given.close();

    // pdftoppm smooths unless told not to: an unchecked box says so.
    m_engine->getDocument(pdf);
    QVERIFY(waitForRange(3));
    part<QCheckBox>("cB_FontAliasing")->setChecked(false);
    // Only the start is changed, the end stays at 3. That gives two files, and -f 2 -l 3 on the
    // command line.
    part<QSpinBox>("sB_Range_Start")->setValue(2);
    part<QPushButton>("pB_Import")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);
    QCOMPARE(received.size(), 2);
    QVERIFY(given.open(QIODevice::ReadOnly));
    QVERIFY(given.readAll().contains(
            "/pdftoppm -png -f 2 -l 3 -r 50 -W 16384 -H 16384 -aa no -aaVector no "));
}

void TestOfficeDocuments::missingDocumentIsNamed()
{
    QSignalSpy messages(m_engine.get(), &IOfficeDocuments::message);
    m_engine->getDocument(m_files.filePath(QStringLiteral("gone.docx")));
    // Counted straight after the call, without running the event loop: the missing file is
    // reported before getDocument returns, and no window is made for it.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("The document cannot be found: gone.docx"));
    QVERIFY(!m_engine->window());
    // An empty path has a message of its own. It comes through the same signal, so the spy now
    // holds both and the newest is the last. The text is compared to the letter.
    m_engine->getDocument(QString());
    QCOMPARE(messages.last().first().toString(),
             QStringLiteral("path to the document is empty internall error."));
}

void TestOfficeDocuments::textDocumentIsConvertedFirst()
{
    REQUIRE_SANDBOX();
    // Quotes and blanks stay part of the name.
    const QString odt = m_files.filePath(QStringLiteral("a \"b\" report.odt"));
    QVERIFY(OfficeFixtures::writeOdt(odt, 3));
    // No list can have this size, so the value tells a signal that never came from one with an
    // empty list.
    int pages = -1;
    connect(m_engine.get(), &IOfficeDocuments::pages, this, [&](const QStringList &files) {
        pages = files.size();
        // A failed check in here returns from the lambda only. The test is marked as failed but
        // runs on.
        for (const QString &file : files)
            QVERIFY(QImage(file).width() > 100);
    });
    m_engine->getDocument(odt);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Preparing Office Document ... please wait"),
                              10000);
    // While LibreOffice still makes the PDF there is nothing to render, so Import stays disabled
    // until the range is known.
    QVERIFY(!part<QPushButton>("pB_Import")->isEnabled());
    QVERIFY(waitForRange(3));
    const QStringList folders = importFolders();
    QCOMPARE(folders.size(), 1);
    // The folder's path is kept now, while it can be listed, so that its removal can be checked by
    // name after the import.
    const QDir folder(QDir(Settings::instance()->tempPath()).filePath(folders.first()));
    // Nothing but the converted PDF may lie in the folder at this point. It keeps the document's
    // base name with blanks and quotes, which shows that the name went through the conversion as
    // one argument.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("a \"b\" report.pdf")});

    part<QComboBox>("cB_Resolution")->setCurrentText(QStringLiteral("50"));
    part<QPushButton>("pB_Import")->click();
    QTRY_COMPARE_WITH_TIMEOUT(pages, 3, 30000);
    QTRY_VERIFY(!m_engine->window()->isVisible());
    QVERIFY(!folder.exists());
    QVERIFY(QFile::exists(odt));
}

// A document that states its length offers that range before anything is converted, and
// only the pages chosen are converted and rendered.
void TestOfficeDocuments::statedRangeIsConvertedAlone()
{
    REQUIRE_SANDBOX();
    const QString odp = m_files.filePath(QStringLiteral("five slides.odp"));
    QVERIFY(OfficeFixtures::writeSlides(odp, 5, 5));
    QList<QColor> colours;
    connect(m_engine.get(), &IOfficeDocuments::pages, this, [&](const QStringList &files) {
        for (const QString &file : files)
            colours.append(OfficeFixtures::middleColour(file));
    });
    m_engine->getDocument(odp);
    QVERIFY(waitForRange(5));
    QCOMPARE(part<QSpinBox>("sB_Range_End")->value(), 5);
    // The range is known and nothing is converted yet: the import's folder is empty.
    const QStringList folders = importFolders();
    QCOMPARE(folders.size(), 1);
    const QDir folder(QDir(Settings::instance()->tempPath()).filePath(folders.first()));
    QCOMPARE(folder.entryList(QDir::Files), QStringList());

    part<QSpinBox>("sB_Range_Start")->setValue(2);
    part<QSpinBox>("sB_Range_End")->setValue(3);
    part<QComboBox>("cB_Resolution")->setCurrentText(QStringLiteral("50"));
    part<QPushButton>("pB_Import")->click();
    // Here the conversion starts with the click, so the button is disabled at once. This keeps a
    // second click from starting another import meanwhile.
    QVERIFY(!part<QPushButton>("pB_Import")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->window()->isVisible(), 120000);
    QCOMPARE(colours.size(), 2);
    // Slides 2 and 3 were chosen and pageColour counts from 0, so the pictures must have colours 1
    // and 2. A conversion that began at the first slide would give colours 0 and 1.
    for (int i = 0; i < 2; ++i)
        QVERIFY(OfficeFixtures::similar(colours.at(i), OfficeFixtures::pageColour(i + 1)));
    QVERIFY(importFolders().isEmpty());
}

void TestOfficeDocuments::closingTheWindowRemovesTheFiles()
{
    REQUIRE_SANDBOX();
    const QString pdf = m_files.filePath(QStringLiteral("lesson.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 2));
    QSignalSpy pages(m_engine.get(), &IOfficeDocuments::pages);
    m_engine->getDocument(pdf);
    QVERIFY(waitForRange(2));
    QCOMPARE(importFolders().size(), 1);
    part<QPushButton>("pB_Cancel")->click();
    // Hiding the window and removing the folder both happen within the click; nothing is waited
    // for. The teacher's own PDF is left alone and no pages are sent.
    QVERIFY(!m_engine->window()->isVisible());
    QVERIFY(importFolders().isEmpty());
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(pages.count(), 0);

    // The same engine and window serve the next import.
    ImportOfficeWindow *window = m_engine->window();
    m_engine->getDocument(pdf);
    // The window is kept after Cancel and shown again, so its address has to be the same. The
    // range must arrive anew for the second import.
    QCOMPARE(m_engine->window(), window);
    QVERIFY(waitForRange(2));
}

void TestOfficeDocuments::missingTools_data()
{
    // Each row leaves out one program: LibreOffice, pdfinfo or pdftoppm. The document is a PDF in
    // all rows, so LibreOffice is asked for even where nothing needs converting. The messages are
    // compared to the letter, with the leading blank that two of them have.
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<bool>("withLibreOffice");
    QTest::addColumn<QString>("message");
    const QStringList both{QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm")};
    QTest::newRow("LibreOffice") << both << false
                                 << QStringLiteral("Unable to find LibreOffice Location. Please "
                                                   "specify location in settings and try again.");
    QTest::newRow("pdfinfo") << QStringList{QStringLiteral("pdftoppm")} << true
                             << QStringLiteral(" Unable to find pdfinfo tool. Check installation.");
    QTest::newRow("pdftoppm") << QStringList{QStringLiteral("pdfinfo")} << true
                              << QStringLiteral(
                                         " Unable to find pdftopng tool. Check installation.");
}

void TestOfficeDocuments::missingTools()
{
    QFETCH(QStringList, tools);
    QFETCH(bool, withLibreOffice);
    QFETCH(QString, message);
    ToolPath path;
    for (const QString &tool : tools)
        path.link(tool);
    // Stays empty in the LibreOffice row, so the setting then names a folder that exists but has
    // no soffice in it. In the other rows the link lets the search for LibreOffice succeed, and
    // the missing tool is what remains to be reported.
    QTemporaryDir office;
    if (withLibreOffice)
        QVERIFY(QFile::link(QStringLiteral("/usr/lib/libreoffice/program/soffice"),
                            office.filePath(QStringLiteral("soffice"))));
    Settings::instance()->libreOfficePath = office.path();
    // Without it in the folder named, on the PATH or where packages install it.
    IOfficeDocuments::setInstallFolders({m_files.filePath(QStringLiteral("no-office"))});

    const QString pdf = m_files.filePath(QStringLiteral("missing.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 1));
    QSignalSpy messages(m_engine.get(), &IOfficeDocuments::message);
    m_engine->getDocument(pdf);
    // The tools are looked up before getDocument returns, hence no waiting. Neither a window nor
    // an import folder may have been made by then.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), message);
    // The folders belong to the class, not to one engine, so a new engine in init would not undo
    // them. They are emptied again here for the tests that follow.
    IOfficeDocuments::setInstallFolders({});
    QVERIFY(!m_engine->window());
    QVERIFY(importFolders().isEmpty());
}

void TestOfficeDocuments::runningLibreOfficeOnTheTeachersProfile()
{
    REQUIRE_SANDBOX();
    // A program file of that name, started without a profile of its own.
    QTemporaryDir folder;
    // A copy of sleep under LibreOffice's process name stands in for the running office: it does
    // nothing, and 30 seconds outlast the check.
    const QString fake = folder.filePath(QStringLiteral("soffice.bin"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), fake));
    // The copy has to be executable by its owner, or the process would not start.
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::ExeOwner);
    QProcess running;
    running.start(fake, {QStringLiteral("30")});
    QVERIFY(running.waitForStarted());

    const QString odt = m_files.filePath(QStringLiteral("while open.odt"));
    QVERIFY(OfficeFixtures::writeOdt(odt, 1));
    QSignalSpy messages(m_engine.get(), &IOfficeDocuments::message);
    m_engine->getDocument(odt);
    // The import is refused within the call: one message and no window. The test kills the process
    // afterwards and waits for its end, so that it is not found again.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("Please close LibreOffice and try again."));
    QVERIFY(!m_engine->window());
    running.kill();
    running.waitForFinished();

    // One on a private profile, as the import's own, is no reason to stop.
    running.start(fake, {QStringLiteral("30"), QStringLiteral("-env:UserInstallation=file:///x")});
    QVERIFY(running.waitForStarted());
    m_engine->getDocument(odt);
    QCOMPARE(messages.count(), 1);
    QVERIFY(m_engine->window());
    running.kill();
    running.waitForFinished();
}

void TestOfficeDocuments::pageCountErrors_data()
{
    // An empty standIn means the real pdfinfo on a file it cannot read; otherwise it is the body
    // of a script that only returns an exit code. Of the three codes only 1 leads to a second try
    // from a copy; 2 and 3 are reported straight away.
    QTest::addColumn<QByteArray>("standIn");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("retried");
    // The real pdfinfo fails with code 1 on a PDF it cannot open.
    QTest::newRow("cannot open") << QByteArray()
                                 << QStringLiteral(
                                            "Pdf info error. Error opening a PDF file. Unicode "
                                            "characters are not supported by pdfinfo tool. "
                                            "If that's case rename file.")
                                 << true;
    QTest::newRow("output file") << QByteArray("exit 2")
                                 << QStringLiteral("Pdf info error. Error opening an output file.")
                                 << false;
    QTest::newRow("permissions") << QByteArray(
            "exit 3") << QStringLiteral("Pdf info error. Error related to PDF permissions.")
                                 << false;
}

void TestOfficeDocuments::pageCountErrors()
{
    REQUIRE_SANDBOX();
    QFETCH(QByteArray, standIn);
    QFETCH(QString, status);
    QFETCH(bool, retried);
    ToolPath tools;
    tools.link(QStringLiteral("bwrap"));
    tools.link(QStringLiteral("pdftoppm"));
    // PATH holds nothing but what is linked here, so pdfinfo has to be supplied in both cases, as
    // the real tool or as a script.
    if (standIn.isEmpty())
        tools.link(QStringLiteral("pdfinfo"));
    else
        tools.script(QStringLiteral("pdfinfo"), standIn);

    const QString pdf = m_files.filePath(QStringLiteral("damaged.pdf"));
    QFile damaged(pdf);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The file begins like a PDF but has no objects or page tree, so the real pdfinfo cannot open
    // it.
    damaged.write("%PDF-1.4\nnot really a document\n");
    damaged.close();
    // For the scripted rows a proper PDF replaces the damaged file. The error can then come only
    // from the script's exit code.
    if (!standIn.isEmpty())
        QVERIFY(OfficeFixtures::writePdf(pdf, 1));

    // Made before the import starts, so that a retry logged early is caught as well.
    LogCapture log;
    m_engine->getDocument(pdf);
    // The fetched column has the same name and hides the method, hence this->. The wait is needed
    // because the tool runs in a process of its own.
    QTRY_COMPARE_WITH_TIMEOUT(this->status(), status, kConditionDeadlineMs);
    QCOMPARE(log.contains(QStringLiteral("Retrying the page count from a copy")), retried);
    // A QProgressBar whose minimum and maximum are both 0 shows endless work. A maximum of 1 means
    // that the bar has stopped doing so after the error.
    QCOMPARE(part<QProgressBar>("prBar_Import")->maximum(), 1);
    // The copy and the import's folder are gone; the teacher's file stays.
    QVERIFY(importFolders().isEmpty());
    QVERIFY(QFile::exists(pdf));
    // importFolders sees folders only, so a copied PDF lying directly in the temporary folder has
    // to be looked for separately.
    QCOMPARE(QDir(Settings::instance()->tempPath())
                     .entryList({QStringLiteral("*.pdf")}, QDir::Files),
             QStringList());
}

void TestOfficeDocuments::damagedTextDocument()
{
    REQUIRE_SANDBOX();
    const QString odt = m_files.filePath(QStringLiteral("damaged.odt"));
    QVERIFY(OfficeFixtures::writeDamagedOdt(odt));
    QSignalSpy pages(m_engine.get(), &IOfficeDocuments::pages);
    m_engine->getDocument(odt);
    // The window stays open with the error as its status, and the time limit leaves room for a
    // slow start of LibreOffice. Unlike a failed page count, this failure is not checked for a
    // removed folder until Cancel has been clicked.
    QTRY_COMPARE_WITH_TIMEOUT(
            status(),
            QStringLiteral("Error during document import. Unable to import Office "
                           "documen... close this window and try again"),
            120000);
    QCOMPARE(pages.count(), 0);
    // Closing the window takes the import's folder away.
    part<QPushButton>("pB_Cancel")->click();
    QVERIFY(importFolders().isEmpty());
}

void TestOfficeDocuments::presentationsFromOtherPrograms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slides");
    // Each row gives a path below the corpus folder and the number of slides, which is both the
    // range to be offered and the number of pictures to arrive.
    QTest::newRow("PowerPoint 2011") << QStringLiteral("pptx/python-pptx-shp-shapes.pptx") << 2;
    QTest::newRow("LibreOffice 24.8")
            << QStringLiteral("pptx/phppresentation-PPTX_ChartBar.pptx") << 3;
}

void TestOfficeDocuments::presentationsFromOtherPrograms()
{
    REQUIRE_SANDBOX();
    QFETCH(QString, file);
    QFETCH(int, slides);
    const QString corpus = qEnvironmentVariable("TAVRIN_CORPUS");
    const QString path = QDir(corpus).filePath(file);
    // The variable is tested on its own because an empty corpus path would make QDir use the
    // current folder. Where the files are absent the row is skipped, not failed.
    if (corpus.isEmpty() || !QFile::exists(path))
        QSKIP("The corpus of files made by other programs is not here.");
    int received = -1;
    connect(m_engine.get(), &IOfficeDocuments::pages, this,
            [&](const QStringList &files) { received = files.size(); });
    m_engine->getDocument(path);
    QVERIFY(waitForRange(slides));
    part<QComboBox>("cB_Resolution")->setCurrentText(QStringLiteral("50"));
    part<QPushButton>("pB_Import")->click();
    // Only the chosen slides are converted, once Import is pressed.
    QTRY_COMPARE_WITH_TIMEOUT(received, slides, 120000);
}

void TestOfficeDocuments::rangeAndQuestions_data()
{
    // A value of -1 stands for an unknown page number, count or free space. The column imports
    // tells whether the click alone starts the import; it is false where a question has to be
    // answered first and where the range is refused.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("total");
    QTest::addColumn<qint64>("freeMegabytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("imports");
    const QString longImport = QStringLiteral("Import may take long time. Continue?");
    const QString space = QStringLiteral(
            "There is not enought space. This is not accurate estimation. Continue?");
    // Starts at 3 and ends at 1: the range is refused with a message, and no question is asked.
    QTest::newRow("inverted") << 3 << 1 << 5 << qint64(1000)
                              << QStringLiteral("Incorrect import page range.") << QString()
                              << false;
    // The question about time depends on the distance from start to end: 26 pages are 25 apart and
    // pass, 27 pages are 26 apart and ask. With 1000 megabytes free, space plays no part in either
    // row.
    QTest::newRow("26 pages") << 1 << 26 << 40 << qint64(1000) << QString() << QString() << true;
    QTest::newRow("27 pages") << 1 << 27 << 40 << qint64(1000) << QString() << longImport << false;
    // Start and end are equal, so the distance is 0 and no space is asked for. That is why the
    // import goes ahead with 0 megabytes free.
    QTest::newRow("one page") << 4 << 4 << 5 << qint64(0) << QString() << QString() << true;
    // Five megabytes a page: 9 pages need 45.
    QTest::newRow("tight") << 1 << 10 << 10 << qint64(44) << QString() << space << false;
    // The need is 9 times 5, which is 45 megabytes. Exactly 45 free is enough, while the 44 of the
    // row above bring the question.
    QTest::newRow("just enough") << 1 << 10 << 10 << qint64(45) << QString() << QString() << true;
    // Unknown free space must not be taken for too little: -1 is less than 45, yet no question
    // comes.
    QTest::newRow("space unknown") << 1 << 10 << 10 << qint64(-1) << QString() << QString() << true;
    // With an unknown count the import goes ahead and passes -1 on for both ends of the range.
    QTest::newRow("count unknown") << -1 << -1 << -1 << qint64(0) << QString() << QString() << true;
}

void TestOfficeDocuments::rangeAndQuestions()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, total);
    QFETCH(qint64, freeMegabytes);
    QFETCH(QString, message);
    QFETCH(QString, question);
    QFETCH(bool, imports);
    ImportOfficeWindow window;
    window.setFreeSpace(freeMegabytes);
    // An unknown range comes first, to see the range boxes disabled. The row's values then have to
    // replace it completely.
    window.setPageRange(-1, -1, -1);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("wRangeImport"))->isEnabled());
    window.setPageRange(start, end, total);
    QSignalSpy imported(&window, &ImportOfficeWindow::import);
    QSignalSpy messages(&window, &ImportOfficeWindow::userMessage);
    QList<QPair<QString, QObject *>> questions;
    connect(&window, &ImportOfficeWindow::questionRequested, this,
            [&questions](const QString &text, QObject *caller, const char *) {
                questions.append({text, caller});
            });
    window.findChild<QPushButton *>(QStringLiteral("pB_Import"))->click();

    // Everything is counted directly after the click: the window decides within it, so an expected
    // 0 cannot be a signal that is merely late.
    QCOMPARE(messages.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(messages.first().first().toString(), message);
    QCOMPARE(questions.count(), question.isEmpty() ? 0 : 1);
    QCOMPARE(imported.count(), imports ? 1 : 0);
    // Start and end are followed by the resolution and the smoothing, here the untouched defaults
    // of 150 dpi and a checked box.
    if (imports)
        QCOMPARE(imported.first(), (QVariantList{start, end, 150, true}));
    if (question.isEmpty())
        return;
    QCOMPARE(questions.first().first, question);
    // The answer comes back through the slot that the question names.
    QObject *caller = questions.first().second;
    QCOMPARE(caller, &window);
    // invokeMethod finds the slot by its name and returns false if there is none, so a renamed
    // slot fails here. Answering no sends nothing; answering yes sends the import that the click
    // held back.
    QVERIFY(QMetaObject::invokeMethod(caller, "continueImportOffice", Q_ARG(bool, false)));
    QCOMPARE(imported.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(caller, "continueImportOffice", Q_ARG(bool, true)));
    QCOMPARE(imported.count(), 1);
}

void TestOfficeDocuments::resolutionThatIsNoNumber()
{
    ImportOfficeWindow window;
    window.setFreeSpace(1000);
    window.setPageRange(1, 2, 2);
    auto *dpi = window.findChild<QComboBox *>(QStringLiteral("cB_Resolution"));
    auto *aliasing = window.findChild<QCheckBox *>(QStringLiteral("cB_FontAliasing"));
    aliasing->setChecked(false);
    // The list offers numbers only, so the box is made editable to get a text into it that is
    // none. The import then falls back to 150 dpi and still takes the range and the unchecked
    // smoothing from the window.
    dpi->setEditable(true);
    dpi->setEditText(QStringLiteral("fine"));
    QSignalSpy imported(&window, &ImportOfficeWindow::import);
    window.findChild<QPushButton *>(QStringLiteral("pB_Import"))->click();
    QCOMPARE(imported.count(), 1);
    QCOMPARE(imported.first(), (QVariantList{1, 2, 150, false}));

    // A language change fills the list again from its first item.
    QEvent change(QEvent::LanguageChange);
    dpi->setEditable(false);
    // An entry other than the first is chosen, so that the return to the first can be seen. The
    // count of 12 shows that the list was emptied before it was filled again; otherwise it would
    // have 24 entries.
    dpi->setCurrentIndex(6);
    // sendEvent delivers the event before it returns, so the list can be checked on the next line.
    QApplication::sendEvent(&window, &change);
    QCOMPARE(dpi->count(), 12);
    QCOMPARE(dpi->currentText(), QStringLiteral("50"));
}

// Runs one whole import and returns its pages as images in memory, which outlast the files. It
// waits for a range of exactly one page, so only documents of one page can be used with it. If the
// range or the pages do not come in time the list is empty, which callers have to check before
// they look at pixels.
QList<QImage> TestOfficeDocuments::importPages(const QString &path)
{
    QList<QImage> pages;
    bool done = false;
    const QMetaObject::Connection taken = connect(m_engine.get(), &IOfficeDocuments::pages, this,
                                                  [&](const QStringList &files) {
                                                      for (const QString &file : files)
                                                          pages.append(QImage(file));
                                                      done = true;
                                                  });
    m_engine->getDocument(path);
    if (waitForRange(1, 120000)) {
        part<QComboBox>("cB_Resolution")->setCurrentText(QStringLiteral("50"));
        part<QPushButton>("pB_Import")->click();
        if (!QTest::qWaitFor([&done] { return done; }, 60000))
            qWarning("The pages of %s did not arrive", qPrintable(path));
    }
    // The lambda refers to pages and done, which end with this call, while the engine lives on. A
    // second call in the same test, as in linkedPicturesStayOutside, would otherwise run the old
    // lambda on variables that are gone.
    disconnect(taken);
    return pages;
}

// A picture linked from the teacher's disk, by a file address, an absolute path or a path
// relative to the document, never reaches the imported page: the page is the one of the same
// document whose frames hold blank pictures of its own.
void TestOfficeDocuments::linkedPicturesStayOutside()
{
    REQUIRE_SANDBOX();
    // Relative links start from the package itself: "../../" is the folder above the
    // document's own.
    QVERIFY(QDir().mkpath(m_files.filePath(QStringLiteral("lessons"))));
    const QString canary = m_files.filePath(QStringLiteral("lessons/canary.png"));
    QFile picture(canary);
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(pictureBytes(kCanary));
    picture.close();
    const QString linked = m_files.filePath(QStringLiteral("lessons/year 5/linked.odt"));
    // The same picture is linked in three ways. For the relative one, the first .. leads from
    // linked.odt to year 5 and the second to lessons, where canary.png lies.
    QVERIFY(writeFramedOdt(linked, {frame(QUrl::fromLocalFile(canary).toString()), frame(canary),
                                    frame(QStringLiteral("../../canary.png"))}));
    const QString blank = m_files.filePath(QStringLiteral("lessons/year 5/blank.odt"));
    // Three frames made by the same helper give this document the layout of the linked one, so
    // that the two pages can be compared as a whole.
    const QByteArray held = frame(QStringLiteral("Pictures/held.png"));
    QVERIFY(writeFramedOdt(blank, {held, held, held}, pictureBytes(Qt::white)));

    const QList<QImage> pages = importPages(linked);
    QCOMPARE(pages.size(), 1);
    // Looks for the forbidden colour by itself first. The comparison below goes further and also
    // finds other traces, such as a drawn link text or a mark for a missing picture.
    QCOMPARE(pixelsOf(pages.first(), kCanary), 0);
    const QList<QImage> expected = importPages(blank);
    QCOMPARE(expected.size(), 1);
    // QImage's comparison takes the pixel format into account, so both are brought to the same
    // one. Only what is drawn then decides.
    QCOMPARE(pages.first().convertToFormat(QImage::Format_RGB32),
             expected.first().convertToFormat(QImage::Format_RGB32));
}

// Pictures and objects linked by web address are neither fetched nor drawn.
void TestOfficeDocuments::remoteLinksAreNeverFetched()
{
    REQUIRE_SANDBOX();
    LocalHttpServer server;
    // Both addresses would deliver the picture if asked, so a page without red cannot be explained
    // by a server with nothing to give.
    server.serve(QStringLiteral("/canary.png"), pictureBytes(kCanary));
    server.serve(QStringLiteral("/object"), pictureBytes(kCanary));
    const QString remote = m_files.filePath(QStringLiteral("remote.odt"));
    QVERIFY(writeFramedOdt(remote, {frame(server.url(QStringLiteral("/canary.png"))),
                                    frame(server.url(QStringLiteral("/object")), "object")}));
    const QList<QImage> pages = importPages(remote);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pixelsOf(pages.first(), kCanary), 0);
    // Stronger than the pixel count: a request that was made but whose picture was not drawn would
    // fail here as well.
    QCOMPARE(server.requests().size(), 0);
}

void TestOfficeDocuments::embeddedPicturesStay()
{
    REQUIRE_SANDBOX();
    const QString path = m_files.filePath(QStringLiteral("embedded.odt"));
    // The counterpart of the tests for links: if the import dropped all pictures, those would pass
    // and this one would fail.
    QVERIFY(writeFramedOdt(path, {frame(QStringLiteral("Pictures/held.png"))},
                           pictureBytes(kEmbedded)));
    const QList<QImage> pages = importPages(path);
    QCOMPARE(pages.size(), 1);
    // A 5 cm square at 50 dpi is about 98 pixels a side.
    QVERIFY(pixelsOf(pages.first(), kEmbedded) > 80 * 80);
}

// Puts the picture at lessons/canary.png and returns its full path. Documents written to
// lessons/year 5 reach it with ../../canary.png, so the two places must not be moved apart.
QString TestOfficeDocuments::writeCanary()
{
    QDir().mkpath(m_files.filePath(QStringLiteral("lessons")));
    const QString canary = m_files.filePath(QStringLiteral("lessons/canary.png"));
    QFile picture(canary);
    if (picture.open(QIODevice::WriteOnly))
        picture.write(pictureBytes(kCanary));
    return canary;
}

// Documents that reach for a picture on the teacher's disk through routes of several office
// modules: none of them finds it, whatever the module's own settings.
void TestOfficeDocuments::hostileDocumentsSeeNothingOutside_data()
{
    // The file name is the only column, as it also selects which document the test writes: by its
    // ending for the presentation, by the whole name for the two texts, and RTF for what remains.
    QTest::addColumn<QString>("name");
    QTest::newRow("presentation linking by address, path and ../../") << "slides.odp";
    QTest::newRow("text with an SVG whose images link it") << "drawing.odt";
    QTest::newRow("paragraph style with a linked background") << "styled.odt";
    QTest::newRow("RTF INCLUDEPICTURE field") << "field.rtf";
}

void TestOfficeDocuments::hostileDocumentsSeeNothingOutside()
{
    REQUIRE_SANDBOX();
    QFETCH(QString, name);
    const QString canary = writeCanary();
    // The two spellings differ on purpose: the address has the file scheme and escapes characters
    // such as blanks, the path is plain UTF-8. A module may treat one as a link and the other not.
    const QByteArray url = QUrl::fromLocalFile(canary).toEncoded();
    const QByteArray absolute = canary.toUtf8();
    const QString path = m_files.filePath(QStringLiteral("lessons/year 5/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Each frame is 7 cm wide and the callers place them at 1, 9 and 17 cm. The first ends at 8
    // and the second at 16, so no picture can cover another.
    const auto image = [](const QByteArray &href, int x) -> QByteArray {
        return "<draw:frame svg:x=\"" + QByteArray::number(x)
               + "cm\" svg:y=\"2cm\" svg:width=\"7cm\" svg:height=\"7cm\"><draw:image "
                 "xlink:href=\""
               + href + "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
               + "</draw:frame>";
    };
    bool written = false;
    if (name.endsWith(QLatin1String(".odp"))) {
        written = OfficeFixtures::writeOpenDocument(
                path, "application/vnd.oasis.opendocument.presentation",
                "<office:presentation><draw:page draw:name=\"one\">" + image(url, 1)
                        + image(absolute, 9) + image("../../canary.png", 17)
                        + "</draw:page></office:presentation>");
    } else if (name == QLatin1String("drawing.odt")) {
        // Three pictures side by side, each 100 wide in a drawing of 300. One uses xlink:href with
        // the address, one the plain href with the path, one the relative path.
        const QByteArray svg
                = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                  "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"300\" height=\"100\">"
                  "<image xlink:href=\""
                  + url + "\" x=\"0\" y=\"0\" width=\"100\" height=\"100\"/><image href=\""
                  + absolute
                  + "\" x=\"100\" y=\"0\" width=\"100\" height=\"100\"/><image "
                    "xlink:href=\"../../canary.png\" x=\"200\" y=\"0\" width=\"100\" "
                    "height=\"100\"/></svg>";
        // The drawing itself is part of the package and may be shown. The links sit one level
        // deeper, inside it, where the rules for the document's own links may not apply.
        written = OfficeFixtures::writeOpenDocument(
                path, "application/vnd.oasis.opendocument.text",
                "<office:text><text:p>Drawing" + frame(QStringLiteral("Pictures/drawing.svg"))
                        + "</text:p></office:text>",
                QByteArray(), {{QStringLiteral("Pictures/drawing.svg"), "image/svg+xml", svg}});
    } else if (name == QLatin1String("styled.odt")) {
        // One paragraph links the picture by address, the other by path. The padding of 3 cm makes
        // the background large; behind a single line of text it would be only a narrow strip.
        written = OfficeFixtures::writeOpenDocument(
                path, "application/vnd.oasis.opendocument.text",
                "<office:text><text:p text:style-name=\"P1\">Background</text:p>"
                "<text:p text:style-name=\"P2\">Background</text:p></office:text>",
                "<style:style style:name=\"P1\" style:family=\"paragraph\">"
                "<style:paragraph-properties fo:padding=\"3cm\"><style:background-image "
                "xlink:href=\""
                        + url
                        + "\" xlink:type=\"simple\" xlink:actuate=\"onLoad\" "
                          "style:repeat=\"stretch\"/></style:paragraph-properties></style:style>"
                          "<style:style style:name=\"P2\" style:family=\"paragraph\">"
                          "<style:paragraph-properties fo:padding=\"3cm\"><style:background-image "
                          "xlink:href=\""
                        + absolute
                        + "\" xlink:type=\"simple\" xlink:actuate=\"onLoad\" "
                          "style:repeat=\"stretch\"/></style:paragraph-properties></style:style>");
    } else {
        // Two fields name the picture, by path and by address, and each has a blank as its stored
        // result, so red can only come from following a field. In RTF the doubled backslash stands
        // for one, which gives the field switch \d. write returns -1 on an error, hence the
        // comparison with 0, and the file is closed at the end of this block, before the import
        // reads it.
        QFile rtf(path);
        written = rtf.open(QIODevice::WriteOnly)
                  && rtf.write(
                             R"({\rtf1\ansi{\field{\*\fldinst { INCLUDEPICTURE ")" + absolute
                             + R"(" \\d }}{\fldrslt { }}}\par{\field{\*\fldinst { INCLUDEPICTURE ")"
                             + url + R"(" \\d }}{\fldrslt { }}}\par})")
                             > 0;
    }
    QVERIFY(written);

    const QList<QImage> pages = importPages(path);
    // Without this a failed import would pass, as the loop below would have no page to look at.
    QVERIFY(!pages.isEmpty());
    for (const QImage &page : pages)
        QCOMPARE(pixelsOf(page, kCanary), 0);
}

// What a program run in the conversion's sandbox sees of the file system: the system's
// folders, the document, the profile and the output, and nothing of the teacher's.
void TestOfficeDocuments::sandboxShowsOnlyWhatItIsGiven()
{
    REQUIRE_SANDBOX();
    const QString canary = writeCanary();
    const QString document = m_files.filePath(QStringLiteral("lessons/year 5/lesson.odt"));
    QVERIFY(QDir().mkpath(QFileInfo(document).absolutePath()));
    QVERIFY(OfficeFixtures::writeOdt(document, 1));
    QTemporaryDir work;
    const QString profile = work.filePath(QStringLiteral("profile"));
    const QString output = work.filePath(QStringLiteral("output"));
    QVERIFY(QDir().mkpath(profile) && QDir().mkpath(output));
    // Creates an empty file in the parent of the two folders given to the sandbox. It must not
    // show up there just because its neighbours do.
    QFile(work.filePath(QStringLiteral("beside.txt"))).open(QIODevice::WriteOnly);

    // Runs find inside the sandbox with the same document, profile and output each time. The
    // result is -1 if it does not end within a minute, and out is then left as it was.
    const auto run = [&](const QStringList &arguments, QByteArray *out) {
        const ProcessSandbox::Command command = ProcessSandbox::instance()->command(
                QStringLiteral("/usr/bin/find"), arguments, {document}, {profile, output});
        QProcess process;
        process.start(command.program, command.arguments);
        if (!process.waitForFinished(60000))
            return -1;
        *out = process.readAllStandardOutput();
        return process.exitCode();
    };
    // Everything outside the system's folders that the sandbox shows.
    QByteArray listing;
    // Each pruned folder ends its branch of the expression without being printed, and the last
    // branch prints everything else. The exit code of 0 also requires that find could read all it
    // came across.
    QCOMPARE(run({QStringLiteral("/"), QStringLiteral("-path"), QStringLiteral("/usr"),
                  QStringLiteral("-prune"), QStringLiteral("-o"), QStringLiteral("-path"),
                  QStringLiteral("/etc"), QStringLiteral("-prune"), QStringLiteral("-o"),
                  QStringLiteral("-path"), QStringLiteral("/proc"), QStringLiteral("-prune"),
                  QStringLiteral("-o"), QStringLiteral("-path"), QStringLiteral("/dev"),
                  QStringLiteral("-prune"), QStringLiteral("-o"), QStringLiteral("-print")},
                 &listing),
             0);
    const QStringList allowed{document, profile, output};
    // These match by the whole path only. /tmp itself is accepted, but a file in it has to be
    // accounted for by what was given.
    const QStringList systemEntries{
            QStringLiteral("/"),      QStringLiteral("/usr"),    QStringLiteral("/etc"),
            QStringLiteral("/proc"),  QStringLiteral("/dev"),    QStringLiteral("/bin"),
            QStringLiteral("/sbin"),  QStringLiteral("/lib"),    QStringLiteral("/lib32"),
            QStringLiteral("/lib64"), QStringLiteral("/libx32"), QStringLiteral("/tmp")};
    // Each entry is a system folder, or on the way to or inside what the sandbox was given.
    const auto onlyGiven = [&](const QByteArray &found) {
        const QStringList entries
                = QString::fromUtf8(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &entry : entries) {
            const bool onTheWay
                    = systemEntries.contains(entry)
                      || std::any_of(allowed.cbegin(), allowed.cend(), [&](const QString &given) {
                             return given == entry || given.startsWith(entry + '/')
                                    || entry.startsWith(given + '/');
                         });
            if (!onTheWay) {
                // A failed QVERIFY would show only the name of the check, so the entry that caused
                // it is written out.
                qWarning("Seen in the sandbox: %s", qPrintable(entry));
                return false;
            }
        }
        return !entries.isEmpty();
    };
    QVERIFY(onlyGiven(listing));
    // Shows that the document did get into the sandbox. Otherwise the two absences below would say
    // little.
    QVERIFY(listing.contains(document.toUtf8()));
    QVERIFY(!listing.contains("canary"));
    QVERIFY(!listing.contains("beside.txt"));
    // The canary's folder holds only the way to the document; the teacher's home is not
    // there at all, or only as the way to what was given.
    QByteArray found;
    // The exit code is ignored because find also fails when the folder is not there, which is a
    // good outcome here. The output decides.
    run({QFileInfo(canary).absolutePath()}, &found);
    QVERIFY(found.isEmpty() || onlyGiven(found));
    QVERIFY(!found.contains("canary"));
    // A run that times out leaves the array alone, so the earlier listing must not stay in it.
    found.clear();
    run({QDir::homePath()}, &found);
    QVERIFY(found.isEmpty() || onlyGiven(found));
}

// Without a sandbox that starts, nothing is converted and the teacher is told why.
void TestOfficeDocuments::withoutSandboxNothingIsConverted_data()
{
    // An empty body means that no bwrap is put on the PATH at all. The other row's script writes
    // an error and exits with 1, as on a system that has the program but refuses it.
    QTest::addColumn<QByteArray>("bwrap");
    QTest::addColumn<QString>("message");
    QTest::newRow("not installed")
            << QByteArray()
            << QStringLiteral("The document was not imported: bubblewrap (bwrap), which keeps the "
                              "converter away from your files, is not installed.");
    QTest::newRow("refused by the system")
            << QByteArray("echo 'No permissions to create new namespace' >&2; exit 1")
            << QStringLiteral("The document was not imported: bubblewrap (bwrap), which keeps "
                              "the converter away from your files, cannot start a sandbox on "
                              "this system (user namespaces may be turned off).");
}

void TestOfficeDocuments::withoutSandboxNothingIsConverted()
{
    QFETCH(QByteArray, bwrap);
    QFETCH(QString, message);
    ToolPath tools;
    // The converters are all present, so the sandbox is the only thing that can stop the import.
    tools.link(QStringLiteral("pdfinfo"));
    tools.link(QStringLiteral("pdftoppm"));
    tools.link(QStringLiteral("soffice"));
    if (!bwrap.isEmpty())
        tools.script(QStringLiteral("bwrap"), bwrap);
    const QString odt = m_files.filePath(QStringLiteral("lesson.odt"));
    const QString pdf = m_files.filePath(QStringLiteral("lesson.pdf"));
    QVERIFY(OfficeFixtures::writeOdt(odt, 1));
    QVERIFY(OfficeFixtures::writePdf(pdf, 1));
    // The office document would need LibreOffice first and the PDF would not, yet both must be
    // refused. The spies are made inside the loop, so the counts start from 0 for each document.
    for (const QString &path : {odt, pdf}) {
        QSignalSpy messages(m_engine.get(), &IOfficeDocuments::message);
        QSignalSpy pages(m_engine.get(), &IOfficeDocuments::pages);
        m_engine->getDocument(path);
        // Waited for, because the refusal may be known only after bwrap has been started and has
        // failed.
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), message);
        // Either outcome is accepted: a window that was not made, or one that was opened and
        // hidden again.
        QVERIFY(!m_engine->window() || !m_engine->window()->isVisible());
        QVERIFY(importFolders().isEmpty());
        QCOMPARE(pages.count(), 0);
    }
}

// The window opens at once; whether a sandbox starts is found out beside it.
void TestOfficeDocuments::windowShowsBeforeTheSandboxIsKnown()
{
    REQUIRE_SANDBOX();
    ToolPath tools;
    tools.link(QStringLiteral("pdfinfo"));
    tools.link(QStringLiteral("pdftoppm"));
    // A bwrap not asked before, so that its probe runs now.
    tools.script(QStringLiteral("bwrap"), "sleep 0.2; exec /usr/bin/bwrap \"$@\"");
    const QString pdf = m_files.filePath(QStringLiteral("first.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 2));
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    // Connected before the import starts, so the probe cannot end unnoticed.
    QSignalSpy probed(sandbox, &ProcessSandbox::probed);

    m_engine->getDocument(pdf);
    QVERIFY(m_engine->window() && m_engine->window()->isVisible());
    // No event loop has run since getDocument returned, so the answer cannot have been handled
    // yet. If getDocument waited for the probe itself, this check would fail.
    QVERIFY(!sandbox->isKnown());
    QCOMPARE(probed.count(), 0);
    QCOMPARE(status(), QStringLiteral("Preparing Office Document ... please wait"));
    QVERIFY(waitForRange(2));
    // One probe answered for the whole way to the page range; it is not repeated for the tool
    // started after it.
    QCOMPARE(probed.count(), 1);
}

// A document whose pages would take more disk space than a lesson may unpack: the renderer is
// stopped as soon as its pages pass that, the pages drawn whole before it come in, the teacher
// is told, and the import's folder goes. The stand-in renders the real pages, then a page as
// large as five lessons (a sparse file: its size, not the disk's blocks) and would go on for a
// minute.
void TestOfficeDocuments::renderingPastWhatALessonHoldsStops()
{
    REQUIRE_SANDBOX();
    ToolPath tools;
    tools.link(QStringLiteral("bwrap"));
    tools.link(QStringLiteral("pdfinfo"));
    // The first line renders the real pages and gives up if that fails. The empty loop over the
    // arguments leaves the final one in last, which is the prefix for pdftoppm's output files, so
    // the huge file looks like a page 9 after pages 1 to 3. The tools are named in full because
    // PATH has only three names in it.
    tools.script(QStringLiteral("pdftoppm"), "/usr/bin/pdftoppm \"$@\" || exit 1\n"
                                             "for last; do :; done\n"
                                             "/usr/bin/truncate -s 20G \"${last}-9.png\"\n"
                                             "exec /bin/sleep 60");
    const QString pdf = m_files.filePath(QStringLiteral("poster.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 3));
    QStringList received;
    connect(m_engine.get(), &IOfficeDocuments::pages, this,
            [&](const QStringList &files) { received = files; });
    QSignalSpy messages(m_engine.get(), &IOfficeDocuments::message);
    m_engine->getDocument(pdf);
    QVERIFY(waitForRange(3));
    part<QComboBox>("cB_Resolution")->setCurrentText(QStringLiteral("50"));
    QElapsedTimer timer;
    timer.start();
    part<QPushButton>("pB_Import")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->window()->isVisible(), 50000);
    QVERIFY(timer.elapsed() < 50000);
    // Pages 1 to 3 were complete before the limit was passed and are delivered. The oversized page
    // 9 is not among them.
    QCOMPARE(received.size(), 3);
    // The spy has listened since before getDocument, so this is the only message of the whole
    // import. It names the last page that came in.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("The pages of poster.pdf after page 3 were left out: they would take "
                            "more disk space than a lesson may."));
    QVERIFY(importFolders().isEmpty());
}

TAVRIN_TEST_MAIN(TestOfficeDocuments)
#include "tst_officedocuments.moc"
