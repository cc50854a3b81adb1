// A teacher saves the lesson as a whiteboard document and opens it again from the touch bar's
// Home menu: Save As, the "White Board (*.iwb)" type in the save dialog, and Open with the
// same type in the open dialog, on the real main window.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/iwb/iwbfile.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {
using ToolDialogRig::click;
using ToolDialogRig::settle;
// Must match the entry in the dialogs' type list letter for letter, since findText looks for the
// exact text by default.
const QString kIwbType = QStringLiteral("White Board (*.iwb)");

// Chooses the type in the dialog's type list as the user does.
bool chooseType(QFileDialog *dialog, const QString &type)
{
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return false;
    const int index = types->findText(type);
    if (index < 0)
        return false;
    types->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
    // so it is emitted by hand for a dialog that listens to it.
    emit types->activated(index);
    // Asking the dialog, not the list, makes a choice that the dialog did not take up count as
    // failed.
    return dialog->selectedNameFilter() == type;
}
} // namespace

// Qt Test runs the slots in the order they are declared, between initTestCase and cleanupTestCase.
// Both tests work on the one window, so the second starts with whatever document the first left in
// it.
class TestIwbHome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedAndOpenedThroughHome();
    void missingPicturesAreCountedForTheTeacher();

private:
    ModernDialogHome *openHome();
    QString folder() const { return TestEnvironment::current()->tempBase(); }

    std::unique_ptr<MainWindow> m_window;
};

void TestIwbHome::initTestCase()
{
    // Without a desktop dialog the program's own save dialog stands in for the system's.
    Settings::instance()->systemSaveDialog = true;
    m_window = std::make_unique<MainWindow>();
    // As the program does at start-up.
    m_window->documents()->setHandler(BDocumentManager::IwbFormat, new IwbFile);
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
}

void TestIwbHome::cleanupTestCase()
{
    // This runs after a failed test too, so the flag may still be set here.
    m_window->documents()->setDocumentModified(false);
    m_window.reset();
}

// Gives the Home dialog once it is visible, or nullptr when the touch menu or its panel is missing
// or a wait of 5 seconds runs out. Callers check the result before they click in it.
ModernDialogHome *TestIwbHome::openHome()
{
    ModernMenu *menu = m_window->touchMenu();
    if (!menu || !menu->navigationPanel())
        return nullptr;
    // A menu still closing from the last choice would be toggled shut again.
    ModernDialogHome *shown = menu->navigationPanel()->homeDialog();
    if (shown && !QTest::qWaitFor([shown]() { return shown->isHidden(); }, 5000))
        return nullptr;
    menu->navigationPanel()->showHomeDialog();
    // Asked for again after showing, because there may have been no dialog before the first time.
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    if (!home || !QTest::qWaitFor([home]() { return home->isVisible(); }, 5000))
        return nullptr;
    return home;
}

void TestIwbHome::savedAndOpenedThroughHome()
{
    BDocument *document = m_window->documents()->document();
    BObject *rect = document->currentPage()->addRectangle(QRectF(20, 30, 120, 80));
    QVERIFY(rect);
    // The id is kept as text because the rectangle itself is removed below, and the reopened
    // lesson is searched by id.
    const QString rectId = rect->objectId();
    // Set by hand so that the later wait for an unmodified document shows that the save cleared
    // it.
    m_window->documents()->setDocumentModified(true);
    Settings::instance()->_lastSavePath = folder() + QStringLiteral("/");

    // Home, Save As, the program's own format button: the save dialog, where the type is chosen.
    ModernDialogHome *home = openHome();
    QVERIFY(home);
    settle(home);
    click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    QVERIFY(home->saveAsPanel());
    settle(home->saveAsPanel());
    click(home->saveAsPanel()->findChild<CustomWidget *>(QStringLiteral("buttonSaveAsUlvek")));
    SaveFileDialog *dialog = nullptr;
    // The dialog is looked up anew on each try, and the null check comes before isVisible.
    QTRY_VERIFY((dialog = m_window->ownSaveDialog()) && dialog->isVisible());
    QVERIFY(chooseType(dialog, kIwbType));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->clear();
    // Typed without an ending: "fractions" must become "fractions.iwb" through the chosen type.
    QTest::keyClicks(name, QStringLiteral("fractions"));
    QTest::keyClick(name, Qt::Key_Return);

    const QString saved = folder() + QStringLiteral("/fractions.iwb");
    QTRY_VERIFY(QFile::exists(saved));
    // The file can exist before it is fully written, so the package is read after the flag has
    // cleared.
    QTRY_VERIFY(!m_window->documents()->isDocumentModified());
    BZipReader package(saved);
    QVERIFY(package.isReadable());
    QVERIFY(package.fileData(QStringLiteral("content.xml")).contains(rectId.toUtf8()));

    // The board moves on; Home, Open, the whiteboard type and the file bring the lesson back.
    document->currentPage()->removeObject(rect, true);
    // If the id were still found here, the last check would pass without anything having been
    // loaded.
    QVERIFY(!document->findObject(rectId));
    Settings::instance()->_lastLoadPath = folder();
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    bool typeOffered = false;
    QTimer answer;
    answer.setInterval(100);
    // The timer answers the dialog from within the event loop, as a modal dialog can hold up the
    // click that opens it. It therefore has to be started before that click.
    connect(&answer, &QTimer::timeout, this, [&answer, &typeOffered, &saved]() {
        auto *open = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // No file dialog yet: the timer keeps running and looks again 100 ms later.
        if (!open)
            return;
        // Stopped first, since handling the key press below could let another tick in and answer
        // twice.
        answer.stop();
        // Remembered and checked after loading, because a QVERIFY in here would leave just the
        // lambda and not the test.
        typeOffered = chooseType(open, kIwbType);
        auto *field = open->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field) {
            // Closing the dialog lets the test go on and fail on the missing load instead of
            // hanging.
            open->reject();
            return;
        }
        field->setText(saved);
        QTest::keyClick(field, Qt::Key_Return);
    });
    answer.start();
    home = openHome();
    QVERIFY(home);
    settle(home);
    click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(typeOffered);
    // The document is fetched again, not taken from the earlier pointer, as loading may have
    // replaced it.
    QVERIFY(m_window->documents()->document()->findObject(rectId));
}

// The lesson's pictures are gone from its package: it opens without them, and the message hub
// says how many could not be found.
void TestIwbHome::missingPicturesAreCountedForTheTeacher()
{
    BDocument *document = m_window->documents()->document();
    QImage content(60, 40, QImage::Format_ARGB32);
    content.fill(QColor(200, 40, 40));
    // Two files with the same pixels at x 50 and x 150, so the pictures stand 40 apart. The
    // package must hold them as two entries for the count below to come out.
    for (int i = 0; i < 2; ++i) {
        const QString file = folder() + QStringLiteral("/picture%1.png").arg(i);
        QVERIFY(content.save(file));
        QVERIFY(document->currentPage()->addImage(QRectF(50 + 100 * i, 50, 60, 40), file, QString(),
                                                  false));
    }
    document->currentPage()->addRectangle(QRectF(20, 200, 120, 80));
    const QString whole = folder() + QStringLiteral("/pictures-whole.iwb");
    QSignalSpy saved(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFile(whole);
    QTRY_VERIFY(saved.count() >= 1);
    // The same package without its picture files.
    const QString lesson = folder() + QStringLiteral("/pictures.iwb");
    {
        // The block ends the reader and the writer before the program opens the stripped package.
        BZipReader package(whole);
        QVERIFY(package.isReadable());
        BZipWriter stripped(lesson);
        int left = 0;
        QStringList names;
        for (const BZipReader::FileInfo &entry : package.entries()) {
            names << entry.filePath;
            if (!entry.isFile)
                continue;
            // A PNG with "background" in its path is copied like other files and not counted, so
            // that just the lesson's own pictures go missing.
            if (entry.filePath.endsWith(QLatin1String(".png"))
                && !entry.filePath.contains(QLatin1String("background"))) {
                ++left;
                continue;
            }
            stripped.addFile(entry.filePath, package.fileData(entry.filePath));
        }
        // A zip file's directory stands at its end, so the package is complete only once it is
        // closed.
        stripped.close();
        // The message expected at the end names 2 pictures, so exactly two must have been dropped.
        // On failure the names of all entries are printed.
        QVERIFY2(left == 2, qPrintable(names.join(QLatin1Char(' '))));
    }
    m_window->documents()->setDocumentModified(false);
    // The hub may already hold messages, so the test waits for growth beyond this count.
    const int messages = MessageHubForm::instance()->entries().size();

    Settings::instance()->_lastLoadPath = folder();
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    QTimer answer;
    answer.setInterval(100);
    connect(&answer, &QTimer::timeout, this, [&answer, &lesson]() {
        auto *open = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!open)
            return;
        answer.stop();
        chooseType(open, kIwbType);
        auto *field = open->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field) {
            open->reject();
            return;
        }
        field->setText(lesson);
        QTest::keyClick(field, Qt::Key_Return);
    });
    answer.start();
    ModernDialogHome *home = openHome();
    QVERIFY(home);
    settle(home);
    click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(m_window->windowTitle().contains(QStringLiteral("pictures.iwb")));
    // Waited for separately, since the message may come after fileLoaded.
    QTRY_VERIFY(MessageHubForm::instance()->entries().size() > messages);
    // Searches all the entries, so the place of the message in the hub does not matter.
    bool said = false;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        said = said
               || entry->text()
                          == QStringLiteral("pictures.iwb: 2 pictures could not be found "
                                            "and were left out.");
    QVERIFY(said);
}

TAVRIN_TEST_MAIN(TestIwbHome)
#include "tst_iwbhome.moc"
