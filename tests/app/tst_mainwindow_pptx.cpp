// A teacher hands the lesson to a presentation program: Home, Save As, PPTX on the touch bar,
// or File, "Save Pptx" on the classic bar, writes one slide per page; the touch bar's Save
// afterwards saves the lesson, not the presentation, and a presentation that cannot be written
// leaves the earlier file alone and says so.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/pagebackground.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/savefiledialog.h"
#include "storage/zip/bzipreader.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using ToolDialogRig::settle;

namespace {
constexpr int kPages = 3;
const QString kNotAvailable
        = QStringLiteral("Saving as a presentation is not available in this version.");

QColor pageColor(int index)
{
    return QColor(40 + index * 70, 200 - index * 60, 90 + index * 40);
}

bool closeTo(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 10 && qAbs(a.green() - b.green()) <= 10
           && qAbs(a.blue() - b.blue()) <= 10;
}

// Answers every file dialog that opens by typing the name into its name field, as the
// teacher does; asked counts the dialogs, and suggested keeps the name the last one offered.
void answerSaveDialogs(QTimer &timer, const QString &name, int &asked,
                       QString *suggested = nullptr)
{
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, &timer, [name, &asked, suggested]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++asked;
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field) {
            dialog->reject();
            return;
        }
        if (suggested)
            *suggested = field->text();
        field->clear();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    });
    timer.start();
}

bool hubSays(const QString &start)
{
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    return std::any_of(entries.begin(), entries.end(), [&start](MessageHubEntry *entry) {
        return entry->text().startsWith(start);
    });
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestMainWindowPptx : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void touchHomeSaveAsWritesOneSlidePerPage();
    void classicFileSavePptxWritesOneSlidePerPage();
    void failedExportKeepsTheEarlierFile_data();
    void failedExportKeepsTheEarlierFile();

private:
    void openWindow(bool classic);
    // One slide per page, each picture showing its page's background.
    void checkPresentation(const QString &file);
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    QString target() const { return QDir(folder()).filePath(QStringLiteral("lesson.pptx")); }

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPptx::init()
{
    // Without a desktop dialog the program's own save dialog stands in for the system's.
    Settings::instance()->systemSaveDialog = true;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Settings::instance()->saveParameters.clear();
    Settings::instance()->_lastSavePath = QDir(folder()).filePath(QStringLiteral("start"));
    QFile::remove(target());
}

void TestMainWindowPptx::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowPptx::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    BDocument *document = m_window->documents()->document();
    while (document->pageCount() < kPages)
        document->addPage(QString(), QStringLiteral("Default"));
    for (int i = 0; i < kPages; ++i) {
        BPage *page = document->page(i);
        PageBackground background = page->background();
        background.color = pageColor(i);
        page->setBackground(background);
        DocumentFixture::addStroke(page, i);
    }
    document->setCurrentPage(0);
}

void TestMainWindowPptx::checkPresentation(const QString &file)
{
    BZipReader package(file);
    QVERIFY(package.isReadable());
    int slides = 0;
    const QRegularExpression slideName(QStringLiteral("^ppt/slides/slide\\d+\\.xml$"));
    for (const BZipReader::FileInfo &info : package.entries())
        slides += slideName.match(info.filePath).hasMatch() ? 1 : 0;
    QCOMPARE(slides, kPages);
    for (int k = 1; k <= kPages; ++k) {
        const QImage picture = QImage::fromData(
                package.fileData(QStringLiteral("ppt/media/image%1.jpeg").arg(k)), "JPEG");
        QVERIFY(!picture.isNull());
        // The strokes lie near the top left; the bottom right corner shows the background.
        const QColor corner = picture.pixelColor(picture.width() - 4, picture.height() - 4);
        QVERIFY2(closeTo(corner, pageColor(k - 1)),
                 qPrintable(QStringLiteral("slide %1 shows %2").arg(k).arg(corner.name())));
    }
}

void TestMainWindowPptx::touchHomeSaveAsWritesOneSlidePerPage()
{
    openWindow(false);
    QTimer answer;
    int asked = 0;
    QString suggested;
    answerSaveDialogs(answer, QStringLiteral("lesson"), asked, &suggested);

    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    MainWindowRig::click(navigation->homeButton());
    ModernDialogHome *home = navigation->homeDialog();
    QTRY_VERIFY(home && home->isVisible());
    settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    QVERIFY(home->saveAsPanel());
    settle(home->saveAsPanel());
    MainWindowRig::click(
            home->saveAsPanel()->findChild<CustomWidget *>(QStringLiteral("buttonSaveAsPptx")));

    QTRY_VERIFY(QFile::exists(target()));
    QCOMPARE(asked, 1);
    // A lesson never saved offers "Untitled", never a bare suffix that would hide the file.
    QCOMPARE(suggested, QStringLiteral("Untitled.pptx"));
    checkPresentation(target());
    // An export is not the lesson's file.
    const QMap<QString, QString> parameters = Settings::instance()->saveParameters;
    QVERIFY(parameters.value(QStringLiteral("filePath")).isEmpty());
    QVERIFY(!parameters.contains(QStringLiteral("fileExtension")));
    QVERIFY(m_window->findChildren<QProgressBar *>().isEmpty());
    QVERIFY(!hubSays(kNotAvailable));

    // The touch bar's Save then saves the lesson: having no file yet, it asks for a name, and
    // writes no presentation.
    QVERIFY(QFile::remove(target()));
    QTRY_VERIFY(!home->isVisible());
    answer.stop();
    MainWindowRig::click(navigation->saveButton());
    QTRY_VERIFY(m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible());
    QVERIFY(!QFile::exists(target()));
    m_window->ownSaveDialog()->reject();
}

void TestMainWindowPptx::classicFileSavePptxWritesOneSlidePerPage()
{
    openWindow(true);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    QTimer answer;
    int asked = 0;
    QString suggested;
    answerSaveDialogs(answer, QStringLiteral("lesson"), asked, &suggested);
    // The lesson has a file of its own: its name is offered for the presentation.
    Settings::instance()->saveParameters.insert(
            QStringLiteral("filePath"), QFileInfo(target()).absolutePath()
                                                + QStringLiteral("/Plant cells.tavrin"));

    MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("File")));
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(row->isVisible());
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Save Pptx")));

    QTRY_VERIFY(QFile::exists(target()));
    QCOMPARE(asked, 1);
    QCOMPARE(suggested, QStringLiteral("Plant cells.pptx"));
    Settings::instance()->saveParameters.clear();
    checkPresentation(target());
    QVERIFY(!Settings::instance()->saveParameters.contains(QStringLiteral("fileExtension")));
    QVERIFY(!hubSays(kNotAvailable));
}

void TestMainWindowPptx::failedExportKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("folder without write access") << false;
    QTest::newRow("disk full") << true;
}

void TestMainWindowPptx::failedExportKeepsTheEarlierFile()
{
    QFETCH(bool, diskFull);
    openWindow(false);
    const QString locked
            = QDir(folder()).filePath(diskFull ? QStringLiteral("full") : QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    const QString file = QDir(locked).filePath(QStringLiteral("lesson.pptx"));
    const QByteArray earlier("last week's slides");
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }

    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    auto oldHandler = SIG_DFL;
    if (diskFull) {
        // A file size limit makes every write past it fail, as a full disk does.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = 8192;
        setrlimit(RLIMIT_FSIZE, &limited);
    } else {
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        if (::access(QFile::encodeName(locked).constData(), W_OK) == 0) {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("This user writes into folders without write access (root): the disk-full "
                  "row covers the failed export");
        }
    }
    // The name is the one the teacher chose in the export's dialog.
    m_window->savePptxPresentation(file);
    if (diskFull) {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QCOMPARE(readAll(file), earlier);
    QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lesson.pptx")});
    QVERIFY(hubSays(QStringLiteral("The presentation could not be written:\n") + file));
    QVERIFY(m_window->findChildren<QProgressBar *>().isEmpty());
}

TAVRIN_TEST_MAIN(TestMainWindowPptx)
#include "tst_mainwindow_pptx.moc"
