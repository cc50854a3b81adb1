// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/testpart.h"
#include "common/virtualscreen.h"
#include "formats/iwb/iwbfile.h"
#include "formats/smart/smartfile.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "notebook/boardinboard.h"
#include "notebook/notesstream.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <sys/stat.h>

namespace {
constexpr int kStartDeadlineMs = 60000;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;
constexpr int kOldPages = 1;
constexpr int kNewPages = 16;
// How long a write may take to show its temporary file before the kill comes anyway.
constexpr int kWriteDeadlineMs = 180000;
const QByteArray kSettings = "[General]\nstartWindowed=false\nclassicMode=false\n"
                             "autoSaveFile=false\n";
const QByteArray kClassicSettings = "[General]\nstartWindowed=false\nclassicMode=true\n"
                                    "autoSaveFile=false\n";
// The exported picture is large, so that encoding it takes a while.
const QSize kOldPicture(120, 90);
const QSize kNewPicture(5000, 3750);
// The old notes hold two records; the notebook saved over them holds none.
const BPropertiesList kOldNotes{{{QStringLiteral("type"), QStringLiteral("old")}},
                                {{QStringLiteral("type"), QStringLiteral("older")}}};

enum Output { Pdf, Picture, Iwb, Smart, Notes };
enum KillPoint {
    // The moment the temporary file is seen beside the target.
    TemporaryAppears,
    // Once the temporary file has been seen growing: the write is under way.
    TemporaryGrows,
    // Once the temporary file holds half of what the lesson weighs: the write is near its end.
    TemporaryHalfWritten,
};

QString suffixOf(Output output)
{
    switch (output) {
    case Pdf:
        return QStringLiteral("pdf");
    case Picture:
        return QStringLiteral("png");
    case Iwb:
        return QStringLiteral("iwb");
    case Smart:
        return QStringLiteral("notebook");
    case Notes:
        return QStringLiteral("notes");
    }
    return QString();
}

BDocumentManager::SupportedFormats formatOf(Output output)
{
    return output == Iwb ? BDocumentManager::IwbFormat : BDocumentManager::SmartFormat;
}

// Noise does not compress: the pictures make every write take a while.
QString writeNoise(const QString &path, int seed)
{
    QImage image(900, 700, QImage::Format_RGB32);
    QRandomGenerator random(quint32(seed + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    image.save(path, "PNG");
    return path;
}

void fillLesson(BDocument *document, int pages, const QString &pictureFolder)
{
    while (document->pageCount() < pages)
        document->addPage(QString(), QStringLiteral("Default"));
    for (int i = 0; i < pages; ++i) {
        BPage *page = document->page(i);
        for (int s = 0; s < 30; ++s)
            DocumentFixture::addStroke(page, s, 40);
        if (!pictureFolder.isEmpty()) {
            DocumentFixture::addPicture(
                    page,
                    writeNoise(QDir(pictureFolder).filePath(QStringLiteral("noise%1.png").arg(i)),
                               i),
                    QRectF(60, 60, 900, 700));
        }
    }
}

// Pages poppler reads from the file; -1 when it cannot read it.
int pdfPages(const QString &path)
{
    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    if (!info.waitForFinished(60000) || info.exitStatus() != QProcess::NormalExit
        || info.exitCode() != 0)
        return -1;
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption)
                               .match(QString::fromLocal8Bit(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Pages the program's own reader finds in the lesson file; -1 when it cannot read it.
int lessonPages(const QString &path, Output output)
{
    BDocumentManager reader;
    reader.setHandler(BDocumentManager::IwbFormat, new IwbFile);
    reader.setHandler(BDocumentManager::SmartFormat, new SmartFile);
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    QSignalSpy failed(&reader, &BDocumentManager::loadError);
    reader.load(path, formatOf(output), true);
    if (!QTest::qWaitFor([&] { return !loaded.isEmpty() || !failed.isEmpty(); }, 60000)
        || !failed.isEmpty())
        return -1;
    return reader.document()->pageCount();
}

// The size of the file that the process is writing in the folder under a name of its own (a
// temporary file, named or without a name), as its open descriptors show it; -1 while none.
qint64 writtenBeside(qint64 pid, const QString &folder, const QString &target)
{
    const QString prefix = QDir(folder).canonicalPath() + QLatin1Char('/');
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QStringList names = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QString link = descriptors.filePath(name);
        const QString file = QFile::symLinkTarget(link);
        if (!file.startsWith(prefix) || file == QFileInfo(target).canonicalFilePath()
            || file.mid(prefix.size()).contains(QLatin1Char('/')))
            continue;
        // The descriptor leads to the file even when it has no name.
        struct stat status;
        if (::stat(QFile::encodeName(link).constData(), &status) == 0)
            return qint64(status.st_size);
    }
    return -1;
}

// The files of the folder, hidden ones too, with their sizes.
QHash<QString, qint64> filesIn(const QString &folder)
{
    QHash<QString, qint64> files;
    const auto entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries)
        files.insert(entry.fileName(), entry.size());
    return files;
}
} // namespace

Q_DECLARE_METATYPE(Output)
Q_DECLARE_METATYPE(KillPoint)

// The real program killed in the middle of writing over an existing file: what lies under the
// file's name afterwards is always a whole file, the old one or the new one, and the next start
// leaves nothing half-written beside it.
class TestInterruptedWritesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedWriteLeavesAWholeFile_data();
    void killedWriteLeavesAWholeFile();

private:
    void measurePdfRoute();
    void measurePictureRoute();
    void measureNotesRoute();
    void writeOldFiles();
    // Starts the write in the run; false when it could not be started.
    bool startWrite(ProgramRun &run, Output output, const QString &target);
    bool answerFileDialog(qint64 pid, const QStringList &before, const QString &target);
    QString newWindow(qint64 pid, const QStringList &known) const;

    VirtualScreen m_screen;
    QTemporaryDir m_fixtures;
    QString m_lesson;
    QHash<Output, QString> m_oldFiles;
    QList<QPoint> m_pdfClicks;
    // File and Export of the classic bar; then the picture dialog's name, width and height
    // fields and its accept button.
    QList<QPoint> m_pictureClicks;
    QPoint m_pictureName;
    QPoint m_pictureWidth;
    QPoint m_pictureHeight;
    QPoint m_pictureAccept;
    // Others and Board In Board of the classic bar, then the notebook's Save.
    QList<QPoint> m_notesClicks;
};

void TestInterruptedWritesRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("needs pdfinfo (poppler-utils) to read the PDF");
    QVERIFY(m_fixtures.isValid());
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measurePdfRoute();
    // The picture dialog is laid out by its text: measured in the program's own font.
    QVERIFY(VirtualScreen::useProgramFont());
    measurePictureRoute();
    measureNotesRoute();

    // The new version: many pages, each with a picture that does not compress.
    BDocumentManager manager;
    fillLesson(manager.document(), kNewPages, m_fixtures.path());
    m_lesson = m_fixtures.filePath(QStringLiteral("lesson.tavrin"));
    QSignalSpy saved(&manager, &BDocumentManager::fileSaved);
    manager.save(m_lesson, BDocumentManager::TavrinFormat, QString());
    QVERIFY(!saved.isEmpty() || saved.wait(60000));
    writeOldFiles();
}

// Home, Save As and PDF of the touch bar, where a window of the screen's size shows them.
void TestInterruptedWritesRun::measurePdfRoute()
{
    MainWindowRig::prepareSettings(false);
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(window.get(), widget->rect().center());
    };
    ModernMenuNavigation *navigation = window->touchMenu()->navigationPanel();
    ModernMenuButton *home = nullptr;
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Home"))
            home = button;
    }
    QVERIFY(home);
    m_pdfClicks << centre(home);
    MainWindowRig::click(home);
    ModernDialogHome *dialog = navigation->homeDialog();
    QTRY_VERIFY(dialog->isVisible());
    QWidget *saveAs = dialog->findChild<QWidget *>(QStringLiteral("buttonSaveAs"));
    QVERIFY(saveAs);
    m_pdfClicks << centre(saveAs);
    MainWindowRig::click(saveAs);
    QWidget *pdf = nullptr;
    QTRY_VERIFY([&]() {
        for (QWidget *widget : window->findChildren<QWidget *>(QStringLiteral("buttonSaveAsPdf")))
            if (widget->isVisible())
                pdf = widget;
        return pdf != nullptr;
    }());
    m_pdfClicks << centre(pdf);
}

// File and Export of the classic bar and the fields of the picture dialog they open.
void TestInterruptedWritesRun::measurePictureRoute()
{
    MainWindowRig::prepareSettings(true);
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const auto centre = [&origin](QWidget *widget) {
        return widget->mapToGlobal(widget->rect().center()) - origin;
    };
    ClassicMenu *bar = window->classicBar();
    CustomWidget *file = bar->item(QStringLiteral("File"));
    QVERIFY(file && file->isVisible());
    m_pictureClicks << centre(file);
    MainWindowRig::clickThroughWindow(file);
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(row->isVisible());
    auto *exportItem = row->findChild<CustomWidget *>(QStringLiteral("Export"));
    QVERIFY(exportItem && exportItem->isVisible());
    m_pictureClicks << centre(exportItem);
    MainWindowRig::clickThroughWindow(exportItem);
    QTRY_VERIFY(window->imageDialog() && window->imageDialog()->isVisible());
    SaveImageDialog *dialog = window->imageDialog();
    // The dialog's own place depends on the screen; its fields are found from its corner.
    const auto inDialog = [dialog](const QString &name) {
        QWidget *widget = dialog->findChild<QWidget *>(name);
        return widget ? widget->mapTo(dialog, widget->rect().center()) : QPoint();
    };
    m_pictureName = inDialog(QStringLiteral("lE_SavePathFile"));
    m_pictureWidth = inDialog(QStringLiteral("sB_Width"));
    m_pictureHeight = inDialog(QStringLiteral("sB_Height"));
    m_pictureAccept = inDialog(QStringLiteral("tB_Apply"));
}

void TestInterruptedWritesRun::measureNotesRoute()
{
    MainWindowRig::prepareSettings(true);
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    ClassicBarRig::openOthersItemNotingClicks(window.get(), window->classicBar(),
                                              QStringLiteral("Board In Board"), &m_notesClicks);
    BoardInBoard *panel = nullptr;
    QTRY_VERIFY((panel = window->findChild<BoardInBoard *>()) && panel->isVisible());
    QTRY_VERIFY(!panel->isAnimating());
    QWidget *save = panel->toolBar()->findChild<QWidget *>(QStringLiteral("saveNotebook"));
    QVERIFY(save && save->isVisible());
    m_notesClicks << save->mapTo(window.get(), save->rect().center());
}

// The old versions: one page in every format, written by the program's own writers.
void TestInterruptedWritesRun::writeOldFiles()
{
    BDocumentManager manager;
    manager.setHandler(BDocumentManager::IwbFormat, new IwbFile);
    manager.setHandler(BDocumentManager::SmartFormat, new SmartFile);
    fillLesson(manager.document(), kOldPages, QString());
    for (Output output : {Iwb, Smart}) {
        const QString path = m_fixtures.filePath(QStringLiteral("old.") + suffixOf(output));
        QSignalSpy saved(&manager, &BDocumentManager::fileSaved);
        manager.save(path, formatOf(output), QString());
        QVERIFY(!saved.isEmpty() || saved.wait(60000));
        QCOMPARE(lessonPages(path, output), kOldPages);
        m_oldFiles.insert(output, path);
    }
    const QString notes = m_fixtures.filePath(QStringLiteral("old.notes"));
    QVERIFY(DocumentFixture::writeBytes(notes, NotesStream::encode(kOldNotes)));
    m_oldFiles.insert(Notes, notes);
    QImage picture(kOldPicture, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString png = m_fixtures.filePath(QStringLiteral("old.png"));
    QVERIFY(picture.save(png, "PNG"));
    m_oldFiles.insert(Picture, png);
    const QString pdf = m_fixtures.filePath(QStringLiteral("old.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("The old worksheet"));
    }
    QCOMPARE(pdfPages(pdf), kOldPages);
    m_oldFiles.insert(Pdf, pdf);
}

// The window of the process that was not there before; when the program shows more than one
// (the on-screen keyboard beside a dialog), the one with the focus.
QString TestInterruptedWritesRun::newWindow(qint64 pid, const QStringList &known) const
{
    QStringList added;
    // An empty answer tells that none came.
    (void)QTest::qWaitFor(
            [&] {
                added.clear();
                for (const QString &id : m_screen.windows(pid)) {
                    if (!known.contains(id))
                        added << id;
                }
                return !added.isEmpty();
            },
            kStartDeadlineMs);
    if (added.size() > 1) {
        // The new windows settle first, so that the focus has gone where it goes.
        m_screen.settle(QImage(), 10000);
        QString focused;
        m_screen.xdotool({QStringLiteral("getwindowfocus")}, &focused);
        if (added.contains(focused.trimmed()))
            return focused.trimmed();
    }
    return added.value(0);
}

bool TestInterruptedWritesRun::answerFileDialog(qint64 pid, const QStringList &before,
                                                const QString &target)
{
    // The file dialog, and then its question.
    const QString dialog = newWindow(pid, before);
    if (dialog.isEmpty())
        return false;
    m_screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    m_screen.settle(QImage(), 10000);
    m_screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    m_screen.xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), target});
    const QStringList withDialog = m_screen.windows(pid);
    m_screen.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    // The name is taken: the dialog asks whether to replace the file, and the answer is yes.
    const QString question = newWindow(pid, withDialog);
    if (question.isEmpty())
        return false;
    m_screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question});
    m_screen.settle(QImage(), 10000);
    return m_screen.xdotool({QStringLiteral("key"), QStringLiteral("y")});
}

bool TestInterruptedWritesRun::startWrite(ProgramRun &run, Output output, const QString &target)
{
    if (output == Iwb || output == Smart) {
        // The lesson is opened and saved in the other format, as the command line asks; the
        // page changes between give the opening its time.
        return run.start({QStringLiteral("--action"), QStringLiteral("load"), m_lesson,
                          QStringLiteral("--action"), QStringLiteral("setpage"),
                          QStringLiteral("1"), QStringLiteral("--action"),
                          QStringLiteral("setpage"), QStringLiteral("1"),
                          QStringLiteral("--action"), QStringLiteral("save"), target});
    }
    if (!m_screen.startProgram(run, output == Pdf ? kSettings : kClassicSettings,
                               {QStringLiteral("--action"), QStringLiteral("load"), m_lesson}))
        return false;
    const qint64 pid = run.process().processId();
    // The lesson is open once the window is named after it.
    if (!QTest::qWaitFor([&] { return !m_screen.windows(pid, QStringLiteral("lesson")).isEmpty(); },
                         kStartDeadlineMs)) {
        qWarning("the lesson was not opened");
        return false;
    }
    const QStringList before = m_screen.windows(pid);
    if (output == Picture) {
        for (const QPoint &at : qAsConst(m_pictureClicks))
            m_screen.clickAndSettle(at);
        // Each field is filled as a person fills it: a click, all of it chosen, the new text.
        const auto fill = [this](const QPoint &field, const QString &text) {
            m_screen.click(field);
            m_screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            m_screen.xdotool({QStringLiteral("type"), QStringLiteral("--delay"),
                              QStringLiteral("20"), text});
        };
        const QString dialog = newWindow(pid, before);
        QString geometry;
        if (!dialog.isEmpty()
            && m_screen.xdotool(
                    {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), dialog},
                    &geometry)) {
            const auto value = [&geometry](const QString &key) {
                return QRegularExpression(QStringLiteral("^%1=(\\d+)").arg(key),
                                          QRegularExpression::MultilineOption)
                        .match(geometry)
                        .captured(1)
                        .toInt();
            };
            const QPoint corner(value(QStringLiteral("X")), value(QStringLiteral("Y")));
            fill(corner + m_pictureName, target);
            fill(corner + m_pictureWidth, QString::number(kNewPicture.width()));
            fill(corner + m_pictureHeight, QString::number(kNewPicture.height()));
            m_screen.click(corner + m_pictureAccept);
            return true;
        }
    } else {
        for (const QPoint &at : qAsConst(output == Pdf ? m_pdfClicks : m_notesClicks))
            m_screen.clickAndSettle(at);
        if (answerFileDialog(pid, before, target))
            return true;
    }
    m_screen.grab().save(QStringLiteral("interruptedwrites-failure.png"));
    qWarning("the export could not be asked for; the screen is saved as "
             "interruptedwrites-failure.png");
    return false;
}

void TestInterruptedWritesRun::killedWriteLeavesAWholeFile_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<KillPoint>("point");
    const QList<QPair<KillPoint, QString>> points{
            {TemporaryAppears, QStringLiteral(", temporary file appears")},
            {TemporaryGrows, QStringLiteral(", temporary file grows")},
            {TemporaryHalfWritten, QStringLiteral(", temporary file half written")}};
    // Every row starts the program twice: CTest runs them in several parts side by side.
    int row = 0;
    for (Output output : {Pdf, Picture, Iwb, Smart, Notes}) {
        for (const auto &point : points) {
            if (TestPart::runsRow(row++))
                QTest::newRow(qPrintable(suffixOf(output) + point.second)) << output << point.first;
        }
    }
}

void TestInterruptedWritesRun::killedWriteLeavesAWholeFile()
{
    QFETCH(Output, output);
    QFETCH(KillPoint, point);
    ProgramRun run;
    const QString folder = run.documentsBase();
    QVERIFY(QDir().mkpath(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("worksheet.") + suffixOf(output));
    QVERIFY(QFile::copy(m_oldFiles.value(output), target));
    const QDateTime oldTime = QFileInfo(target).lastModified();

    QVERIFY(startWrite(run, output, target));
    // Watches the writing closely: the kill comes at the chosen moment of the write, or after
    // it when the write ended before that moment could be seen.
    const qint64 pid = run.process().processId();
    const qint64 half = QFileInfo(m_lesson).size() / 2;
    QList<qint64> sizes;
    QElapsedTimer watch;
    watch.start();
    while (watch.elapsed() < kWriteDeadlineMs) {
        const qint64 size = writtenBeside(pid, folder, target);
        if (size >= 0 && (sizes.isEmpty() || sizes.constLast() != size))
            sizes.append(size);
        const bool replaced = QFileInfo(target).lastModified() != oldTime;
        if (replaced || (point == TemporaryAppears && !sizes.isEmpty())
            || (point == TemporaryGrows && sizes.size() >= 3)
            || (point == TemporaryHalfWritten && size > half))
            break;
        if (run.process().state() == QProcess::NotRunning)
            break;
        QThread::usleep(200);
    }
    QVERIFY2(watch.elapsed() < kWriteDeadlineMs, "the write never began");
    const bool replacedBeforeKill = QFileInfo(target).lastModified() != oldTime;
    run.process().kill();
    QVERIFY(run.waitForFinished());

    // The next start clears what the killed run left beside the file.
    ProgramRun next;
    next.shareFoldersWith(run);
    // Without a window: the start alone is what clears.
    next.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QVERIFY(next.start({}));
    if (!next.waitUntilRunning(kWriteDeadlineMs)) {
        next.process().kill();
        next.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the next start never ran:\n%1\n%2")
                                 .arg(next.output().right(3000),
                                      ProgramRun::readText(next.userFolder()
                                                           + QStringLiteral("ulvek-current.log"))
                                              .right(3000))));
    }
    next.terminate();
    if (!next.waitForFinished()) {
        const QString log
                = ProgramRun::readText(next.userFolder() + QStringLiteral("ulvek-current.log"));
        next.process().kill();
        next.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the next start did not end when asked:\n%1\n%2")
                                 .arg(next.output().right(3000), log.right(6000))));
    }
    QCOMPARE(filesIn(folder).keys(), QStringList{QFileInfo(target).fileName()});

    if (output == Notes) {
        BPropertiesList records;
        const bool whole = NotesStream::decode(DocumentFixture::readBytes(target), &records);
        qInfo() << "killed after" << sizes.size()
                << "sizes of the file beside; replaced before:" << replacedBeforeKill
                << "; records afterwards:" << records.size();
        QVERIFY(whole);
        QVERIFY(records == kOldNotes || records.isEmpty());
        return;
    }
    if (output == Picture) {
        const QSize size = QImage(target).size();
        qInfo() << "killed after" << sizes.size() << "sizes of the file beside, the last"
                << sizes.value(sizes.size() - 1, -1)
                << "; replaced before the kill:" << replacedBeforeKill << "; picture:" << size;
        QVERIFY(size == kOldPicture || size == kNewPicture);
        return;
    }
    const int pages = output == Pdf ? pdfPages(target) : lessonPages(target, output);
    qInfo().noquote() << "killed after" << sizes.size() << "sizes of the file beside, the last"
                      << sizes.value(sizes.size() - 1, -1)
                      << "; replaced before the kill:" << replacedBeforeKill << "after"
                      << watch.elapsed() << "ms; pages afterwards:" << pages
                      << QFileInfo(target).size();
    QVERIFY2(pages == kOldPages || pages == kNewPages,
             qPrintable(QStringLiteral("%1 pages under the name").arg(pages)));
}

TAVRIN_TEST_MAIN(TestInterruptedWritesRun)
#include "tst_interruptedwrites_run.moc"
