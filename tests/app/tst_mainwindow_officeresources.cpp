// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/officefixtures.h"
#include "common/resourcebankrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/office/importofficewindow.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "pages/custompagewidget.h"
#include "pages/pagesdialog.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

using namespace MainWindowRig;

// LibreOffice starts and converts slowly on a busy machine.
constexpr int kConversionDeadlineMs = 120000;

// Office documents put on the page from the resource bank of the real main window: the touch
// interface's left handle and the classic bar's "Resource Bank" open the panel, a tap on a
// document's tile and the add button bring up the import window, and Import adds the pages.
class TestMainWindowOfficeResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void touchBankImportsATextDocument();
    void classicBankImportsAPdf();

private:
    void openWindow(bool classic);
    // Lists the test's folder under My Computer, taps the file's tile and the add button.
    void addFromBank(ResourceBankDialog *bank, const QString &file);
    // Waits for the page count, imports at the lowest resolution and waits for the pages.
    void importAndCheck(int pages);
    BDocument *document() const { return m_window->documents()->document(); }
    ImportOfficeWindow *importWindow() const { return m_window->findChild<ImportOfficeWindow *>(); }
    QStringList pageIds() const;

    QTemporaryDir m_home;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowOfficeResources::initTestCase()
{
    // My Computer starts at the home folder: the test's own.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    for (const char *place : {"Desktop", "Pictures", "Documents", "lessons"})
        QVERIFY(QDir(m_home.path()).mkpath(QLatin1String(place)));
}

void TestMainWindowOfficeResources::init()
{
    Settings::instance()->libreOfficePath.clear();
}

void TestMainWindowOfficeResources::cleanup()
{
    m_window.reset();
}

void TestMainWindowOfficeResources::openWindow(bool classic)
{
    prepareSettings(classic);
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    // Wide enough for the bar's "Resource Bank" item, tall enough for a row of tiles.
    m_window->resize(1280, 900);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(m_window->height(), 900);
}

QStringList TestMainWindowOfficeResources::pageIds() const
{
    QStringList ids;
    for (BPage *page : document()->pages())
        ids.append(page->id());
    return ids;
}

void TestMainWindowOfficeResources::addFromBank(ResourceBankDialog *bank, const QString &file)
{
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    const ResourceBankDialog::Form &form = bank->form();
    ResourceBankRig::tap(form.buttonMyComputer);
    QTRY_VERIFY(form.buttonMyComputer->isChecked());
    ResourceBankRig::openFolder(bank, QFileInfo(file).absolutePath());
    CustomResourceFileWidget *tile = nullptr;
    const auto found = [&] {
        for (CustomResourceFileWidget *candidate : bank->tiles()) {
            if (QFileInfo(candidate->path()).fileName() == QFileInfo(file).fileName())
                tile = candidate;
        }
        return tile != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(found(), kConditionDeadlineMs);
    ResourceBankRig::tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    ResourceBankRig::tap(form.buttonAddToDocument);
}

void TestMainWindowOfficeResources::importAndCheck(int pages)
{
    const QStringList lessonPages = pageIds();
    QTRY_VERIFY_WITH_TIMEOUT(importWindow() && importWindow()->isVisible(), kConditionDeadlineMs);
    ImportOfficeWindow *window = importWindow();
    QCOMPARE(window->findChild<CustomDialogHeader *>()->title(), QStringLiteral("Import Settings"));
    auto *end = window->findChild<QSpinBox *>(QStringLiteral("sB_Range_End"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("label_Status"));
    QTRY_VERIFY_WITH_TIMEOUT(end->maximum() == pages && status->text() == QStringLiteral("Idle"),
                             kConversionDeadlineMs);
    window->findChild<QComboBox *>(QStringLiteral("cB_Resolution"))
            ->setCurrentText(QStringLiteral("50"));
    click(window->findChild<QPushButton *>(QStringLiteral("pB_Import")));
    QTRY_COMPARE_WITH_TIMEOUT(document()->pageCount(), lessonPages.size() + pages,
                              kConversionDeadlineMs);
    QTRY_VERIFY(!importWindow()->isVisible());

    // After the lesson's own pages, each a picture of one page of the document; the pages
    // dialog lists them in that order.
    const QStringList ids = pageIds();
    QCOMPARE(ids.mid(0, lessonPages.size()), lessonPages);
    for (int i = lessonPages.size(); i < ids.size(); ++i) {
        BPage *page = document()->page(i);
        QCOMPARE(page->objects().size(), 1);
        QVERIFY(dynamic_cast<BImage *>(page->objects().first()));
    }
    QStringList shown;
    for (CustomPageWidget *widget : m_window->touchMenu()->pagesDialog()->pageWidgets())
        shown.append(widget->pageId());
    QCOMPARE(shown, ids);
}

void TestMainWindowOfficeResources::touchBankImportsATextDocument()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const QString odt = m_home.filePath(QStringLiteral("lessons/report.odt"));
    QVERIFY(OfficeFixtures::writeOdt(odt, 3));

    ResourceBankDialog *bank = m_window->touchMenu()->resourceBankDialog();
    QVERIFY(bank->isHidden());
    clickThroughWindow(m_window->handles().at(0));
    addFromBank(bank, odt);
    QVERIFY(!QTest::currentTestFailed());
    importAndCheck(3);
    QVERIFY(QFile::exists(odt));
}

void TestMainWindowOfficeResources::classicBankImportsAPdf()
{
    openWindow(true);
    QVERIFY(!QTest::currentTestFailed());
    const QString pdf = m_home.filePath(QStringLiteral("lessons/colours.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 2));

    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    CustomWidget *item = bar->item(QStringLiteral("Resource Bank"));
    QVERIFY(item);
    if (!item->isVisible()) {
        clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(item->isVisible());
    }
    clickThroughWindow(item);
    addFromBank(m_window->touchMenu()->resourceBankDialog(), pdf);
    QVERIFY(!QTest::currentTestFailed());
    importAndCheck(2);
    // The teacher's own PDF stays where it was.
    QVERIFY(QFile::exists(pdf));
}

TAVRIN_TEST_MAIN(TestMainWindowOfficeResources)
#include "tst_mainwindow_officeresources.moc"
