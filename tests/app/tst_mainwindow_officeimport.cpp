#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/officefixtures.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/office/importofficewindow.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "pages/custompagewidget.h"
#include "pages/pagesdialog.h"
#include "platform/processsandbox.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

// Calls back for every event of one type that reaches any object, while it lives.
class EventWatch : public QObject
{
public:
    EventWatch(QEvent::Type type, std::function<void(QObject *)> seen)
        : m_type(type)
        , m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            m_seen(watched);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QObject *)> m_seen;
};

// LibreOffice starts and converts slowly on a busy machine.
constexpr int kConversionDeadlineMs = 120000;

// Office documents and PDF files brought onto the board of the real main window: through the
// classic bar's Insert and File rows and by a drop on the touch interface's board.
class TestMainWindowOfficeImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textDocumentFromTheInsertRow();
    void pdfFromTheFileRow();
    void droppedLongPdfAsksFirst();
    void veryLongPdfShowsProgressAndStops();
    void longPresentationAsksBeforeConverting();
    void damagedDocumentLeavesTheLessonAlone();
    void droppedDocumentBringsOnlyWhatItHolds();

private:
    // A drag from a file manager, dropped on the board as it receives it.
    void dropOnBoard(const QString &path);
    void openWindow(bool classic);
    BDocument *document() const { return m_window->documents()->document(); }
    ImportOfficeWindow *importWindow() const;
    // Waits for the window to know the page count, then imports at the lowest resolution.
    void importAllPages(int pages);
    // Drops a document of so many pages, keeps the first 300 it offers, at 300 dpi, and presses
    // Import; the message hub then asks whether to go on.
    void importFirstPagesOfLong(const QString &path, int pages);
    // Answers that question, waits for the pages to render, and cancels: the lesson keeps
    // only its own pages and no rendered page stays behind.
    void cancelWhileRendering(const QStringList &lessonPages);
    QStringList pageIds() const;

    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_files;
};

void TestMainWindowOfficeImport::init()
{
    Settings::instance()->libreOfficePath.clear();
}

void TestMainWindowOfficeImport::cleanup()
{
    m_window.reset();
}

void TestMainWindowOfficeImport::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

ImportOfficeWindow *TestMainWindowOfficeImport::importWindow() const
{
    return m_window->findChild<ImportOfficeWindow *>();
}

QStringList TestMainWindowOfficeImport::pageIds() const
{
    QStringList ids;
    for (BPage *page : document()->pages())
        ids.append(page->id());
    return ids;
}

void TestMainWindowOfficeImport::importAllPages(int pages)
{
    QTRY_VERIFY(importWindow() && importWindow()->isVisible());
    ImportOfficeWindow *window = importWindow();
    QCOMPARE(window->findChild<CustomDialogHeader *>()->title(), QStringLiteral("Import Settings"));
    auto *end = window->findChild<QSpinBox *>(QStringLiteral("sB_Range_End"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("label_Status"));
    QTRY_VERIFY_WITH_TIMEOUT(end->maximum() == pages && status->text() == QStringLiteral("Idle"),
                             kConversionDeadlineMs);
    QCOMPARE(end->value(), pages);
    window->findChild<QComboBox *>(QStringLiteral("cB_Resolution"))
            ->setCurrentText(QStringLiteral("50"));
    MainWindowRig::click(window->findChild<QPushButton *>(QStringLiteral("pB_Import")));
}

void TestMainWindowOfficeImport::textDocumentFromTheInsertRow()
{
    openWindow(true);
    QVERIFY(!QTest::currentTestFailed());
    const QStringList lessonPages = pageIds();
    const QString odt = m_files.filePath(QStringLiteral("report one.odt"));
    QVERIFY(OfficeFixtures::writeOdt(odt, 3));

    // The first import of the run shows its window at once: whether the converter's sandbox
    // starts is found out beside it, and told only after the window is shown.
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    QCOMPARE(sandbox->state(), ProcessSandbox::State::Unknown);
    QStringList events;
    const QString probedEvent = QStringLiteral("probed");
    const QString shownEvent = QStringLiteral("shown");
    connect(sandbox, &ProcessSandbox::probed, this, [&] { events.append(probedEvent); });
    EventWatch watch(QEvent::Show, [&](QObject *watched) {
        if (qobject_cast<ImportOfficeWindow *>(watched) && !events.contains(shownEvent))
            events.append(shownEvent);
    });
    FileDialogAnswer::chooseNext(this, odt);
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Insert"),
                                ClassicMenu::InsertPanel, QStringLiteral("Office"));
    importAllPages(3);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(events.mid(0, 2), (QStringList{shownEvent, probedEvent}));
    QTRY_COMPARE_WITH_TIMEOUT(document()->pageCount(), lessonPages.size() + 3, 30000);
    QTRY_VERIFY(!importWindow()->isVisible());

    // The new pages follow the lesson's own, each holding one picture kept as a media file.
    const QStringList ids = pageIds();
    QCOMPARE(ids.mid(0, lessonPages.size()), lessonPages);
    QList<QSize> sizes;
    for (int i = lessonPages.size(); i < ids.size(); ++i) {
        BPage *page = document()->page(i);
        QCOMPARE(page->objects().size(), 1);
        auto *picture = dynamic_cast<BImage *>(page->objects().first());
        QVERIFY(picture && picture->isKeptAsFile());
        QVERIFY(picture->sourcePath().startsWith(document()->mediaFolder()));
        sizes.append(picture->contentRect().size().toSize());
    }
    QCOMPARE(document()->currentPage()->id(), ids.last());
    QStringList shown;
    for (CustomPageWidget *widget : m_window->touchMenu()->pagesDialog()->pageWidgets())
        shown.append(widget->pageId());
    QCOMPARE(shown, ids);

    // Saved and opened again, the lesson shows the pictures.
    const QString lesson = m_files.filePath(QStringLiteral("with report.tavrin"));
    m_window->documents()->save(lesson, BDocumentManager::TavrinFormat, QString());
    QVERIFY(QFile::exists(lesson));
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->documents()->load(lesson, BDocumentManager::TavrinFormat, true);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QCOMPARE(document()->pageCount(), lessonPages.size() + 3);
    for (int i = 0; i < 3; ++i) {
        BPage *page = document()->page(lessonPages.size() + i);
        auto *picture = dynamic_cast<BImage *>(page->objects().value(0));
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().size(), sizes.at(i));
    }
}

void TestMainWindowOfficeImport::pdfFromTheFileRow()
{
    openWindow(true);
    QVERIFY(!QTest::currentTestFailed());
    const int lessonPages = document()->pageCount();
    const QString pdf = m_files.filePath(QStringLiteral("colours.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 3));

    FileDialogAnswer::chooseNext(this, pdf);
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                ClassicMenu::FilePanel, QStringLiteral("Import"));
    importAllPages(3);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(document()->pageCount(), lessonPages + 3, 30000);
    for (int i = 0; i < 3; ++i) {
        auto *picture
                = dynamic_cast<BImage *>(document()->page(lessonPages + i)->objects().value(0));
        QVERIFY(picture);
        const QImage shown = picture->pixmap().toImage();
        QVERIFY(OfficeFixtures::similar(shown.pixelColor(shown.width() / 2, shown.height() / 2),
                                        OfficeFixtures::pageColour(i)));
    }
    QVERIFY(QFile::exists(pdf));
}

void TestMainWindowOfficeImport::dropOnBoard(const QString &path)
{
    GraphicsView *view = m_window->boardView();
    QMimeData mimeData;
    mimeData.setData(QStringLiteral("text/uri-list"),
                     QUrl::fromLocalFile(path).toEncoded() + QByteArrayLiteral("\r\n"));
    const QPoint at(300, 200);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
}

void TestMainWindowOfficeImport::droppedLongPdfAsksFirst()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const int lessonPages = document()->pageCount();
    const QString pdf = m_files.filePath(QStringLiteral("long handout.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 28));

    dropOnBoard(pdf);
    QVERIFY(!QTest::currentTestFailed());
    importAllPages(28);
    QVERIFY(!QTest::currentTestFailed());
    MessageHubForm *hub = MessageHubForm::instance();
    QTRY_VERIFY(hub->isVisible() && !hub->entries().isEmpty());
    MessageHubEntry *question = hub->entries().first();
    QCOMPARE(question->text(), QStringLiteral("Import may take long time. Continue?"));
    QCOMPARE(document()->pageCount(), lessonPages);
    question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE_WITH_TIMEOUT(document()->pageCount(), lessonPages + 28, kConversionDeadlineMs);

    // The pages dialog lists them after the lesson's own.
    const QList<CustomPageWidget *> shown = m_window->touchMenu()->pagesDialog()->pageWidgets();
    QCOMPARE(shown.size(), lessonPages + 28);
    QCOMPARE(shown.last()->pageId(), pageIds().last());
    // Each page gets its preview, drawn one page at a time after the import.
    const auto previewed = [this] {
        for (BPage *page : document()->pages()) {
            if (page->preview().isNull())
                return false;
        }
        return true;
    };
    QTRY_VERIFY(previewed());
}

void TestMainWindowOfficeImport::importFirstPagesOfLong(const QString &path, int pages)
{
    dropOnBoard(path);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(importWindow() && importWindow()->isVisible());
    ImportOfficeWindow *window = importWindow();
    auto *end = window->findChild<QSpinBox *>(QStringLiteral("sB_Range_End"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("label_Status"));
    QTRY_VERIFY_WITH_TIMEOUT(end->maximum() == pages && status->text() == QStringLiteral("Idle"),
                             kConversionDeadlineMs);
    QCOMPARE(end->value(), 300);
    // Rendered large, the pages come slowly enough to be counted and stopped.
    window->findChild<QComboBox *>(QStringLiteral("cB_Resolution"))
            ->setCurrentText(QStringLiteral("300"));
    MainWindowRig::click(window->findChild<QPushButton *>(QStringLiteral("pB_Import")));
    MessageHubForm *hub = MessageHubForm::instance();
    QTRY_VERIFY(hub->isVisible() && !hub->entries().isEmpty());
    QCOMPARE(hub->entries().first()->text(),
             QStringLiteral("Import may take long time. Continue?"));
}

void TestMainWindowOfficeImport::cancelWhileRendering(const QStringList &lessonPages)
{
    MessageHubForm::instance()
            ->entries()
            .first()
            ->findChild<QDialogButtonBox *>()
            ->button(QDialogButtonBox::Ok)
            ->click();
    ImportOfficeWindow *window = importWindow();
    auto *status = window->findChild<QLabel *>(QStringLiteral("label_Status"));
    auto *progress = window->findChild<QProgressBar *>(QStringLiteral("prBar_Import"));
    QTRY_VERIFY_WITH_TIMEOUT(progress->maximum() == 300 && progress->value() > 0,
                             kConversionDeadlineMs);
    QVERIFY2(status->text().startsWith(QStringLiteral("Importing page ")),
             qPrintable(status->text()));
    QVERIFY(status->text().endsWith(QStringLiteral(" of 300 ... please wait")));
    MainWindowRig::click(window->findChild<QPushButton *>(QStringLiteral("pB_Cancel")));
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(pageIds(), lessonPages);
    QDirIterator rendered(Settings::instance()->tempPath(), {QStringLiteral("*.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
    QVERIFY2(!rendered.hasNext(), qPrintable(rendered.hasNext() ? rendered.next() : QString()));
}

// A document of hundreds of pages offers a few hundred of them at first; while they render the
// window counts them, and its Cancel stops the import with nothing of it on the board or disk.
void TestMainWindowOfficeImport::veryLongPdfShowsProgressAndStops()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const QStringList lessonPages = pageIds();
    const QString pdf = m_files.filePath(QStringLiteral("year of handouts.pdf"));
    QVERIFY(OfficeFixtures::writePdf(pdf, 420));

    importFirstPagesOfLong(pdf, 420);
    QVERIFY(!QTest::currentTestFailed());
    cancelWhileRendering(lessonPages);
}

// A presentation that states more slides than are imported at first offers the first few
// hundred, and its question comes before LibreOffice is started; only that range is
// converted. The office program here is the real one behind a script that notes each start.
void TestMainWindowOfficeImport::longPresentationAsksBeforeConverting()
{
    QTemporaryDir office;
    const QString converter = office.filePath(QStringLiteral("program/soffice"));
    QVERIFY(QDir().mkpath(QFileInfo(converter).absolutePath()));
    QFile script(converter);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The conversion's profile is the one folder it may write to besides the output's.
    script.write("#!/bin/sh\n"
                 "for argument; do case \"$argument\" in -env:UserInstallation=file://*)\n"
                 "  profile=\"${argument#-env:UserInstallation=file://}\";; esac; done\n"
                 "printf '%s\\n' \"$*\" >> \"$profile/conversions\"\n"
                 "exec /usr/lib/libreoffice/program/soffice \"$@\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Settings::instance()->libreOfficePath = QFileInfo(converter).absolutePath();
    const QString started
            = Settings::instance()->tempPath() + QStringLiteral("/officeProfile/conversions");
    QFile::remove(started);

    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const QStringList lessonPages = pageIds();
    const QString odp = m_files.filePath(QStringLiteral("year of slides.odp"));
    QVERIFY(OfficeFixtures::writeSlides(odp, 320, 320));

    importFirstPagesOfLong(odp, 320);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(!QFile::exists(started), "LibreOffice was started before the question");
    cancelWhileRendering(lessonPages);
    QVERIFY(!QTest::currentTestFailed());
    QFile log(started);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> starts = log.readAll().trimmed().split('\n');
    QCOMPARE(starts.size(), 1);
    QVERIFY2(starts.first().contains(R"(--convert-to pdf:impress_pdf_Export:)"
                                     R"({"PageRange":{"type":"string","value":"1-300"}})"),
             starts.first().constData());
}

void TestMainWindowOfficeImport::damagedDocumentLeavesTheLessonAlone()
{
    openWindow(true);
    QVERIFY(!QTest::currentTestFailed());
    const QStringList lessonPages = pageIds();
    const QString odt = m_files.filePath(QStringLiteral("damaged.odt"));
    QVERIFY(OfficeFixtures::writeDamagedOdt(odt));

    FileDialogAnswer::chooseNext(this, odt);
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Insert"),
                                ClassicMenu::InsertPanel, QStringLiteral("Office"));
    QTRY_VERIFY(importWindow() && importWindow()->isVisible());
    auto *status = importWindow()->findChild<QLabel *>(QStringLiteral("label_Status"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                              QStringLiteral("Error during document import. Unable to import "
                                             "Office documen... close this window and try again"),
                              kConversionDeadlineMs);
    MainWindowRig::click(importWindow()->findChild<QPushButton *>(QStringLiteral("pB_Cancel")));
    QTRY_VERIFY(!importWindow()->isVisible());
    QCOMPARE(pageIds(), lessonPages);
    QVERIFY(!m_window->documents()->isDocumentModified());
}

// A document that links pictures on the teacher's disk and on the network, dropped on the
// board, brings its own picture and nothing of the linked ones, and nothing is fetched.
void TestMainWindowOfficeImport::droppedDocumentBringsOnlyWhatItHolds()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const int lessonPages = document()->pageCount();
    const QColor canary(255, 0, 0);
    const QColor held(0, 0, 255);
    const QString picture = m_files.filePath(QStringLiteral("canary.png"));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(OfficeFixtures::pictureBytes(canary));
    file.close();
    LocalHttpServer server;
    server.serve(QStringLiteral("/canary.png"), OfficeFixtures::pictureBytes(canary));
    const QString odt = m_files.filePath(QStringLiteral("worksheet/linked.odt"));
    QVERIFY(OfficeFixtures::writeFramedOdt(
            odt,
            {OfficeFixtures::frame(QUrl::fromLocalFile(picture).toString()),
             OfficeFixtures::frame(server.url(QStringLiteral("/canary.png"))),
             OfficeFixtures::frame(QStringLiteral("Pictures/held.png"))},
            OfficeFixtures::pictureBytes(held)));

    dropOnBoard(odt);
    QVERIFY(!QTest::currentTestFailed());
    importAllPages(1);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(document()->pageCount(), lessonPages + 1, 60000);
    auto *page = dynamic_cast<BImage *>(document()->page(lessonPages)->objects().value(0));
    QVERIFY(page);
    const QImage shown = page->pixmap().toImage();
    QCOMPARE(OfficeFixtures::pixelsOf(shown, canary), 0);
    QVERIFY(OfficeFixtures::pixelsOf(shown, held) > 0);
    QCOMPARE(server.requests().size(), 0);
}

TAVRIN_TEST_MAIN(TestMainWindowOfficeImport)
#include "tst_mainwindow_officeimport.moc"
