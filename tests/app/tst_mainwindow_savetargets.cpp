// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/iopages.h"
#include "storage/documents/savefiledialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The lesson's Save saves the lesson: an export to pictures, PDF or a presentation is never
// its target afterwards. The PDF and presentation dialogs suggest the lesson's own name (or
// "Untitled") with the export's ending, its base selected so that typing replaces it.
class TestMainWindowSaveTargets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveAfterAnExportSavesTheLesson_data();
    void saveAfterAnExportSavesTheLesson();
    void exportDialogSuggestsTheLessonName_data();
    void exportDialogSuggestsTheLessonName();
    void pictureSizesAreListedOnce();
    void restoredLessonIsSavedAsTheLessonItWas_data();
    void restoredLessonIsSavedAsTheLessonItWas();
    void savingOverALessonKeepsItsModeAndOwner_data();
    void savingOverALessonKeepsItsModeAndOwner();
    void fullDiskIsNamedAsTheCause_data();
    void fullDiskIsNamedAsTheCause();
    void pictureExportStartsInTheTeachersFolder_data();
    void pictureExportStartsInTheTeachersFolder();
    void picturesAreNamedInTheLanguage_data();
    void picturesAreNamedInTheLanguage();
    void sameNamedLessonsShowTheirFolders_data();
    void sameNamedLessonsShowTheirFolders();

private:
    void openWindow(bool classic);
    // Home, Save As and the export's button on the touch bar, or the File row's item.
    void pressExport(bool classic, const QString &kind);
    void pressSave(bool classic);
    void pressOpen(bool classic);
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    BDocument *document() const { return m_window->documents()->document(); }
    // A lesson saved through its dialog earlier, the Save target from then on.
    QString savedLesson(const QString &name);
    QString latestMessage() const;

    std::unique_ptr<MainWindow> m_window;
};

namespace {
// Answers the next modal file dialog: inspect sees it first, then the name is typed over
// what is selected in the name field and Return is pressed, as a teacher does.
void typeIntoNextDialog(QObject *owner, const QString &typed,
                        const std::function<void(QFileDialog *, QLineEdit *)> &inspect = {})
{
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, typed, inspect] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *field
                = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!field || !dialog->isVisible())
            return;
        // Typed before the dialog has the keyboard, each folder of the path stays selected in
        // its list and Return opens a folder. Without a window manager nothing hands a modal
        // dialog the keyboard for sure: the teacher's click on it does.
        if (QApplication::focusWidget() != field) {
            dialog->activateWindow();
            field->setFocus(Qt::MouseFocusReason);
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (inspect)
            inspect(dialog, field);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QTimer::singleShot(2000, dialog, &QFileDialog::reject);
    });
    timer->start();
}
} // namespace

void TestMainWindowSaveTargets::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestMainWindowSaveTargets::init()
{
    Settings *settings = Settings::instance();
    settings->systemSaveDialog = false;
    settings->saveParameters.clear();
    settings->_lastSavePath = settings->savePath();
}

void TestMainWindowSaveTargets::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
    if (Settings::instance()->Language != 0) {
        Settings::instance()->Language = 0;
        Settings::instance()->installTranslator();
    }
}

void TestMainWindowSaveTargets::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSaveTargets::pressExport(bool classic, const QString &kind)
{
    if (classic) {
        const QString item = kind == QLatin1String("pdf")       ? QStringLiteral("Save PDF")
                             : kind == QLatin1String("picture") ? QStringLiteral("Save Image")
                                                                : QStringLiteral("Save Pptx");
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, item);
        return;
    }
    const QString button = kind == QLatin1String("pdf") ? QStringLiteral("buttonSaveAsPdf")
                           : kind == QLatin1String("picture")
                                   ? QStringLiteral("buttonSaveAsPicture")
                                   : QStringLiteral("buttonSaveAsPptx");
    ModernDialogHome *home = MainWindowRig::openHome(*m_window);
    QVERIFY(home);
    ToolDialogRig::settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    QVERIFY(home->saveAsPanel());
    ToolDialogRig::settle(home->saveAsPanel());
    MainWindowRig::click(home->saveAsPanel()->findChild<CustomWidget *>(button));
}

void TestMainWindowSaveTargets::pressSave(bool classic)
{
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Save"));
        return;
    }
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    if (ModernDialogHome *home = navigation->homeDialog())
        QTRY_VERIFY(!home->isVisible());
    MainWindowRig::click(navigation->saveButton());
}

void TestMainWindowSaveTargets::pressOpen(bool classic)
{
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Open"));
        return;
    }
    ModernDialogHome *home = MainWindowRig::openHome(*m_window);
    QVERIFY(home);
    ToolDialogRig::settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
}

void TestMainWindowSaveTargets::saveAfterAnExportSavesTheLesson_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("lessonHasFile");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        for (const char *kind : {"picture", "pdf", "pptx"}) {
            QTest::addRow("%s %s, lesson saved before", bar, kind)
                    << classic << QString::fromLatin1(kind) << true;
        }
        QTest::addRow("%s pdf, lesson never saved", bar) << classic << "pdf" << false;
    }
}

void TestMainWindowSaveTargets::saveAfterAnExportSavesTheLesson()
{
    QFETCH(bool, classic);
    QFETCH(QString, kind);
    QFETCH(bool, lessonHasFile);
    openWindow(classic);
    const QString out = QDir(folder()).filePath(QStringLiteral("out-%1-%2").arg(kind).arg(classic));
    QDir(out).removeRecursively();
    QVERIFY(QDir().mkpath(out));
    const QString lesson = QDir(folder()).filePath(QStringLiteral("lesson.tavrin"));
    QFile::remove(lesson);
    if (lessonHasFile) {
        // Saved through its dialog earlier: the lesson's file is the save target.
        m_window->saveFileDialogAccepted(lesson);
        QVERIFY(QFile::exists(lesson));
        QFile::remove(lesson);
    }

    if (kind == QLatin1String("picture")) {
        pressExport(classic, kind);
        SaveImageDialog *dialog = m_window->imageDialog();
        QTRY_VERIFY(dialog && dialog->isVisible());
        dialog->outputPathEdit()->setText(out);
        dialog->prefixEdit()->setText(QStringLiteral("file"));
        MainWindowRig::click(dialog->findChild<CustomWidget *>(QStringLiteral("tB_Apply")));
    } else {
        typeIntoNextDialog(this, QDir(out).filePath(QStringLiteral("export")));
        pressExport(classic, kind);
    }
    // One page: one picture, or one file.
    QTRY_COMPARE(QDir(out).entryList(QDir::Files).size(), 1);
    const QStringList exported = QDir(out).entryList(QDir::Files);

    // The teacher goes on with the lesson and presses Save.
    DocumentFixture::addStroke(document()->currentPage(), 1);
    m_window->documents()->setDocumentModified(true);
    pressSave(classic);
    if (lessonHasFile) {
        QTRY_VERIFY(QFile::exists(lesson));
        QVERIFY(!m_window->documents()->isDocumentModified());
    } else {
        // The lesson has no file yet: its own save dialog asks for one.
        QTRY_VERIFY(m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible());
        QCOMPARE(m_window->ownSaveDialog()->defaultSuffix(), QStringLiteral("tavrin"));
        m_window->ownSaveDialog()->reject();
        QVERIFY(m_window->documents()->isDocumentModified());
    }
    QCOMPARE(QDir(out).entryList(QDir::Files), exported);
}

void TestMainWindowSaveTargets::exportDialogSuggestsTheLessonName_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lessonName");
    QTest::addColumn<QString>("suggested");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        for (const char *kind : {"pdf", "pptx"}) {
            const QString suffix = QStringLiteral(".") + QString::fromLatin1(kind);
            QTest::addRow("%s %s, new lesson", bar, kind)
                    << classic << QString::fromLatin1(kind) << QString()
                    << QStringLiteral("Untitled") + suffix;
            QTest::addRow("%s %s, saved lesson", bar, kind)
                    << classic << QString::fromLatin1(kind) << QStringLiteral("week 3.tavrin")
                    << QStringLiteral("week 3") + suffix;
        }
    }
}

void TestMainWindowSaveTargets::exportDialogSuggestsTheLessonName()
{
    QFETCH(bool, classic);
    QFETCH(QString, kind);
    QFETCH(QString, lessonName);
    QFETCH(QString, suggested);
    openWindow(classic);
    const QString lessonFolder = QDir(folder()).filePath(QStringLiteral("lessons"));
    QVERIFY(QDir().mkpath(lessonFolder));
    if (!lessonName.isEmpty())
        m_window->saveFileDialogAccepted(QDir(lessonFolder).filePath(lessonName));

    QString shownName;
    QString selected;
    QString shownFolder;
    typeIntoNextDialog(this, QStringLiteral("notes"), [&](QFileDialog *dialog, QLineEdit *field) {
        shownName = field->text();
        selected = field->selectedText();
        shownFolder = dialog->directory().absolutePath();
    });
    const QString expected
            = QDir(lessonName.isEmpty() ? Settings::instance()->savePath() : lessonFolder)
                      .filePath(QStringLiteral("notes.") + kind);
    QFile::remove(expected);
    pressExport(classic, kind);
    QTRY_VERIFY(QFile::exists(expected));
    QCOMPARE(shownName, suggested);
    QCOMPARE(selected, QFileInfo(suggested).completeBaseName());
    if (!lessonName.isEmpty())
        QCOMPARE(QDir(shownFolder), QDir(lessonFolder));
    // No hidden file beside it.
    QVERIFY(QDir(QFileInfo(expected).absolutePath())
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(QRegularExpression(QStringLiteral("^\\.")))
                    .isEmpty());
}

void TestMainWindowSaveTargets::pictureSizesAreListedOnce()
{
    openWindow(false);
    pressExport(false, QStringLiteral("picture"));
    SaveImageDialog *dialog = m_window->imageDialog();
    QTRY_VERIFY(dialog && dialog->isVisible());
    QStringList sizes;
    for (int i = 0; i < dialog->resolutionBox()->count(); ++i)
        sizes << dialog->resolutionBox()->itemText(i);
    // The screen's own size is offered, and a size the presets hold already only once.
    const QSize screen = m_window->screen()->geometry().size();
    QVERIFY(sizes.contains(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height())));
    QVERIFY(sizes.contains(QStringLiteral("1920x1080")));
    QCOMPARE(sizes.removeDuplicates(), 0);
    dialog->closeWidget();
}

QString TestMainWindowSaveTargets::savedLesson(const QString &name)
{
    const QString lesson = QDir(folder()).filePath(name);
    QFile::remove(lesson);
    m_window->saveFileDialogAccepted(lesson);
    return QFile::exists(lesson) ? lesson : QString();
}

QString TestMainWindowSaveTargets::latestMessage() const
{
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    return entries.isEmpty() ? QString() : entries.first()->text();
}

void TestMainWindowSaveTargets::restoredLessonIsSavedAsTheLessonItWas_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<bool>("named");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        QTest::addRow("%s, a saved lesson", bar) << classic << true;
        QTest::addRow("%s, an untitled lesson", bar) << classic << false;
    }
}

// After a crash the teacher takes the offered copy: it is the lesson it was, by name and
// folder, or an untitled one saved where the teacher's lessons are, never the copy in the
// program's own folder.
void TestMainWindowSaveTargets::restoredLessonIsSavedAsTheLessonItWas()
{
    QFETCH(bool, classic);
    QFETCH(bool, named);
    Settings *settings = Settings::instance();
    settings->autoSaveFile = true;
    settings->autoSaveFilePath.clear();
    openWindow(classic);
    // The window looks for a copy left by a crash a moment after it is first shown; on a busy
    // machine that look could come after the copy below was offered and offer it again. Its
    // copy timer runs once it has looked.
    QTRY_VERIFY(m_window->autoSaves()->isActive());
    const QString lessonFolder = QDir(folder()).filePath(QStringLiteral("week three"));
    QVERIFY(QDir().mkpath(lessonFolder));
    const QString lesson = QDir(lessonFolder).filePath(QStringLiteral("Fractions.tavrin"));
    // The copy the crashed run left, of a lesson with two strokes.
    DocumentFixture::addStroke(document()->currentPage(), 1);
    DocumentFixture::addStroke(document()->currentPage(), 2);
    const QString copy = AutoSaver::autoSaveFileName();
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    m_window->documents()->save(copy, BDocumentManager::TavrinFormat, QString());
    QVERIFY(QFile::exists(copy));
    m_window->documents()->clearDocuments();
    m_window->autoSaves()->stopTimer();
    settings->autoSaveFilePath = copy;
    settings->autoSaveLastFilePath = named ? lesson : QString();
    settings->_lastSavePath.clear();
    const auto removeCopy = qScopeGuard([this] {
        m_window->autoSaves()->releaseCopy();
        m_window->autoSaves()->removeAutoSaveFile();
    });

    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->checkRestoreFile();
    MessageHubEntry *question = MessageHubForm::instance()->entries().value(0);
    QVERIFY(question);
    MainWindowRig::click(question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
    QVERIFY(!loaded.isEmpty() || loaded.wait(5000));
    QCOMPARE(document()->currentPage()->objectList().size(), 2);
    const QString shownName
            = named ? QStringLiteral("Fractions.tavrin") : QStringLiteral("Untitled.tavrin");
    const QString shownFolder
            = named ? QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(lessonFolder))
                    : QString();
    QCOMPARE(m_window->windowTitle(),
             m_window->windowBaseTitle() + " - " + shownName + shownFolder + "*");

    pressSave(classic);
    SaveFileDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = m_window->ownSaveDialog()) && dialog->isVisible());
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    QCOMPARE(QDir(dialog->directory().absolutePath()),
             QDir(named ? lessonFolder : settings->savePath()));
    if (named)
        QCOMPARE(field->text(), shownName);
    else
        QVERIFY2(field->text().startsWith(QLatin1String("Untitled")), qPrintable(field->text()));
    const QString expected = QDir(dialog->directory().absolutePath()).filePath(field->text());
    QFile::remove(expected);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(QFile::exists(expected));
    QTRY_VERIFY(!m_window->documents()->isDocumentModified());
    QVERIFY(!QFile::exists(copy));
}

void TestMainWindowSaveTargets::savingOverALessonKeepsItsModeAndOwner_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("replaced");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        QTest::addRow("%s, read-only", bar) << classic << 0444 << false;
        QTest::addRow("%s, owner only", bar) << classic << 0600 << true;
        QTest::addRow("%s, shared with the group", bar) << classic << 0664 << true;
    }
}

// Save writes over the lesson with the file's own mode and owner; a lesson made read-only is
// refused with a message and stays as it was, even for the administrator.
void TestMainWindowSaveTargets::savingOverALessonKeepsItsModeAndOwner()
{
    QFETCH(bool, classic);
    QFETCH(int, mode);
    QFETCH(bool, replaced);
    openWindow(classic);
    const QString lesson = savedLesson(QStringLiteral("kept mode.tavrin"));
    QVERIFY(!lesson.isEmpty());
    const QByteArray before = DocumentFixture::readBytes(lesson);
    const QByteArray path = QFile::encodeName(lesson);
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    // Another teacher's file, where the administrator may give it away.
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    if (root)
        QCOMPARE(::chown(path.constData(), owner, group), 0);
    const auto cleanup = qScopeGuard([&path] { ::chmod(path.constData(), 0644); });

    DocumentFixture::addStroke(document()->currentPage(), 3);
    m_window->documents()->setDocumentModified(true);
    pressSave(classic);
    if (replaced) {
        QTRY_VERIFY(!m_window->documents()->isDocumentModified());
        QVERIFY(DocumentFixture::readBytes(lesson) != before);
    } else {
        QTRY_COMPARE(latestMessage(),
                     QStringLiteral("kept mode.tavrin cannot be saved: the file is read-only."));
        QVERIFY(m_window->documents()->isDocumentModified());
        QVERIFY(m_window->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(DocumentFixture::readBytes(lesson), before);
    }
    struct stat status
    {
    };
    QCOMPARE(::stat(path.constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), mode);
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
}

void TestMainWindowSaveTargets::fullDiskIsNamedAsTheCause_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// A save that runs out of room says so, whatever part of the lesson it was writing; the old
// file and the changes stay.
void TestMainWindowSaveTargets::fullDiskIsNamedAsTheCause()
{
    QFETCH(bool, classic);
    openWindow(classic);
    // A picture that does not pack small, so the write runs out of room while packing it.
    QImage noise(240, 240, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate() | 0xff000000u);
    }
    const QString pictureFile = QDir(folder()).filePath(QStringLiteral("noise.png"));
    QVERIFY(noise.save(pictureFile, "PNG"));
    QVERIFY(DocumentFixture::addPicture(document()->currentPage(), pictureFile,
                                        QRectF(40, 40, 240, 240)));
    const QString lesson = savedLesson(QStringLiteral("full disk.tavrin"));
    QVERIFY(!lesson.isEmpty());
    const QByteArray before = DocumentFixture::readBytes(lesson);
    DocumentFixture::addStroke(document()->currentPage(), 4);
    m_window->documents()->setDocumentModified(true);
    const QString title = m_window->windowTitle();

    // The disk is full: files of this process may not grow past a few kilobytes, and the disk
    // has no room left for the user.
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 8 * 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    IOPages::setFreeSpaceQuery([](const QString &) { return qint64(4096); });
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
        IOPages::setFreeSpaceQuery({});
    });
    pressSave(classic);
    QTRY_VERIFY(latestMessage().contains(QLatin1String("not enough room")));
    setrlimit(RLIMIT_FSIZE, &previous);

    QCOMPARE(latestMessage(),
             QStringLiteral("Saving error: There is not enough room for full disk.tavrin on the "
                            "disk that holds ")
                     + QDir::toNativeSeparators(folder()) + QLatin1Char('.'));
    QCOMPARE(DocumentFixture::readBytes(lesson), before);
    QVERIFY(m_window->documents()->isDocumentModified());
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(QDir(folder())
                    .entryList({QStringLiteral(".full disk*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
}

void TestMainWindowSaveTargets::pictureExportStartsInTheTeachersFolder_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("before");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        QTest::addRow("%s, saved lesson", bar) << classic << "saved";
        QTest::addRow("%s, no folder known", bar) << classic << "none";
        QTest::addRow("%s, last save in the auto-save folder", bar) << classic << "autosave";
    }
}

// The picture export's folder box starts in the lesson's folder, or where the teacher's lessons
// are: never the program's working folder nor one of its own folders.
void TestMainWindowSaveTargets::pictureExportStartsInTheTeachersFolder()
{
    QFETCH(bool, classic);
    QFETCH(QString, before);
    openWindow(classic);
    Settings *settings = Settings::instance();
    QString expected = settings->savePath();
    if (before == QLatin1String("saved")) {
        expected = QDir(folder()).filePath(QStringLiteral("pictures lesson"));
        QVERIFY(QDir().mkpath(expected));
        m_window->saveFileDialogAccepted(QDir(expected).filePath(QStringLiteral("birds.tavrin")));
    } else if (before == QLatin1String("none")) {
        settings->_lastSavePath.clear();
    } else {
        settings->_lastSavePath = AutoSaver::autoSaveFileName();
    }
    pressExport(classic, QStringLiteral("picture"));
    SaveImageDialog *dialog = m_window->imageDialog();
    QTRY_VERIFY(dialog && dialog->isVisible());
    QCOMPARE(QDir(dialog->outputPathEdit()->text()), QDir(expected));
    QVERIFY(QFileInfo(dialog->outputPathEdit()->text()).isAbsolute());
    dialog->close();
}

void TestMainWindowSaveTargets::picturesAreNamedInTheLanguage_data()
{
    QTest::addColumn<bool>("classic");
    // The language the window starts in, and the one the teacher switches to after a first
    // export (the same when there is no switch).
    QTest::addColumn<int>("startLanguage");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("touch, English") << false << 0 << 0 << "file";
    QTest::newRow("touch, Polish") << false << 1 << 1 << "plik";
    QTest::newRow("classic, French") << true << 2 << 2 << "fichier";
    QTest::newRow("touch, Arabic") << false << 7 << 7 << "ملف";
    QTest::newRow("classic, English then German") << true << 0 << 3 << "Datei";
    QTest::newRow("touch, Polish then Dutch") << false << 1 << 4 << "bestand";
}

// Home → Save As → Picture (File → Save Image on the classic bar) names the pictures in the
// interface's language, also once the language changed after the dialog was first shown; a
// name the teacher typed is the teacher's and stays.
void TestMainWindowSaveTargets::picturesAreNamedInTheLanguage()
{
    QFETCH(bool, classic);
    QFETCH(int, startLanguage);
    QFETCH(int, language);
    QFETCH(QString, name);
    Settings *settings = Settings::instance();
    settings->Language = startLanguage;
    settings->installTranslator();
    openWindow(classic);
    const QString out = QDir(folder()).filePath(QStringLiteral("named pictures"));
    QDir(out).removeRecursively();
    QVERIFY(QDir().mkpath(out));
    SaveImageDialog *dialog = nullptr;
    if (language != startLanguage) {
        pressExport(classic, QStringLiteral("picture"));
        QTRY_VERIFY((dialog = m_window->imageDialog()) && dialog->isVisible());
        QCOMPARE(dialog->prefixEdit()->text(), SaveImageDialog::defaultPrefix());
        dialog->close();
        QTRY_VERIFY(!dialog->isVisible());
        settings->Language = language;
        settings->installTranslator();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    pressExport(classic, QStringLiteral("picture"));
    QTRY_VERIFY((dialog = m_window->imageDialog()) && dialog->isVisible());
    QCOMPARE(dialog->prefixEdit()->text(), name);
    dialog->outputPathEdit()->setText(out);
    MainWindowRig::click(dialog->findChild<CustomWidget *>(QStringLiteral("tB_Apply")));
    QTRY_COMPARE(QDir(out).entryList(QDir::Files),
                 QStringList{name + QStringLiteral("_0.") + dialog->suffix()});

    // The teacher's own name is kept through a switch of the language.
    pressExport(classic, QStringLiteral("picture"));
    QTRY_VERIFY(dialog->isVisible());
    dialog->prefixEdit()->setText(QStringLiteral("birds"));
    settings->Language = language == 0 ? 1 : 0;
    settings->installTranslator();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dialog->prefixEdit()->text(), QStringLiteral("birds"));
    dialog->close();
}

void TestMainWindowSaveTargets::sameNamedLessonsShowTheirFolders_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// Two lessons of one name from two folders, opened one after the other: the title names the
// folder of the one on the board, also once it is changed and saved again.
void TestMainWindowSaveTargets::sameNamedLessonsShowTheirFolders()
{
    QFETCH(bool, classic);
    openWindow(classic);
    QStringList lessons;
    for (const char *term : {"term 1", "term 2"}) {
        const QString lessonFolder = QDir(folder()).filePath(QLatin1String(term));
        QVERIFY(QDir().mkpath(lessonFolder));
        lessons << QDir(lessonFolder).filePath(QStringLiteral("Fractions.tavrin"));
        m_window->documents()->save(lessons.last(), BDocumentManager::TavrinFormat, QString());
        QVERIFY(QFile::exists(lessons.last()));
    }
    QStringList titles;
    for (const QString &lesson : qAsConst(lessons)) {
        QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
        FileDialogAnswer::chooseNext(this, lesson);
        pressOpen(classic);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
        const QString folderShown = QDir::toNativeSeparators(QFileInfo(lesson).absolutePath());
        QTRY_COMPARE(m_window->windowTitle(),
                     m_window->windowBaseTitle() + " - Fractions.tavrin (" + folderShown + ")");
        titles << m_window->windowTitle();

        DocumentFixture::addStroke(document()->currentPage(), titles.size());
        m_window->documents()->setDocumentModified(true);
        QCOMPARE(m_window->windowTitle(), titles.last() + "*");
        pressSave(classic);
        QTRY_VERIFY(!m_window->documents()->isDocumentModified());
        QCOMPARE(m_window->windowTitle(), titles.last());
    }
    QVERIFY(titles.first() != titles.last());
}

TAVRIN_TEST_MAIN(TestMainWindowSaveTargets)
#include "tst_mainwindow_savetargets.moc"
