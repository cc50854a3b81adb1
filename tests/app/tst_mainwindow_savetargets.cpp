// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/savefiledialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <memory>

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

private:
    void openWindow(bool classic);
    // Home, Save As and the export's button on the touch bar, or the File row's item.
    void pressExport(bool classic, const QString &kind);
    void pressSave(bool classic);
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    BDocument *document() const { return m_window->documents()->document(); }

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
        auto *field = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                             : nullptr;
        if (!field || !dialog->isVisible())
            return;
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
    const QString button = kind == QLatin1String("pdf")       ? QStringLiteral("buttonSaveAsPdf")
                           : kind == QLatin1String("picture") ? QStringLiteral("buttonSaveAsPicture")
                                                              : QStringLiteral("buttonSaveAsPptx");
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    MainWindowRig::click(navigation->homeButton());
    ModernDialogHome *home = navigation->homeDialog();
    QTRY_VERIFY(home && home->isVisible());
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
    typeIntoNextDialog(this, QStringLiteral("notes"),
                       [&](QFileDialog *dialog, QLineEdit *field) {
                           shownName = field->text();
                           selected = field->selectedText();
                           shownFolder = dialog->directory().absolutePath();
                       });
    const QString expected = QDir(lessonName.isEmpty() ? Settings::instance()->savePath()
                                                       : lessonFolder)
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

TAVRIN_TEST_MAIN(TestMainWindowSaveTargets)
#include "tst_mainwindow_savetargets.moc"
