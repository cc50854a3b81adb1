// Lessons from elsewhere made to cost minutes or gigabytes, opened as a teacher opens them: Home
// → Open on the touch bar over a lesson saved a moment before, and a notes file through the
// notebook's open button. Each ends with its pages cut to what the program keeps or is refused
// with a message, the saved lesson kept, and nothing of it left in the temporary folder.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/hostilefiles.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/smart/smartfile.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/texturestamp.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardview.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"

#include <QBuffer>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

namespace {
// Generous for a loaded machine: every file here is read well within its two seconds alone.
constexpr int kLoadTimeoutMs = 120000;
const QString kSavedRectangle = QStringLiteral("saved-rectangle");

// How deep frames lie inside each other in the text, the root counted.
int frameDepth(QTextFrame *frame)
{
    int deepest = 0;
    for (QTextFrame *child : frame->childFrames())
        deepest = qMax(deepest, frameDepth(child));
    return deepest + 1;
}

// The picture inks of every pen of the document.
int pictureInks(const BDocument *document)
{
    int inks = 0;
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList(false, true)) {
            if (auto *pen = dynamic_cast<BPath *>(object)) {
                for (const TextureStamp &stamp : pen->penInks())
                    inks += stamp.hasPixmap() ? 1 : 0;
            }
        }
    }
    return inks;
}

// Files under the folder whose names match, at any depth.
QStringList filesNamed(const QString &folder, const QStringList &patterns)
{
    QStringList found;
    QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// The deepest nesting of frames in any text of the document, the root counted.
int deepestText(const BDocument *document)
{
    int deepest = 0;
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList(false, true)) {
            if (auto *text = dynamic_cast<BText *>(object))
                deepest = qMax(deepest, frameDepth(text->document()->rootFrame()));
        }
    }
    return deepest;
}

// A native lesson of one text whose HTML is put into the page description in place of the
// words the program wrote there.
QByteArray nativeLessonWithText(const QString &html)
{
    const QString marker = QStringLiteral("HOSTILEMARKER");
    BDocument lesson(BDocument::BoardDocument);
    lesson.currentPage()->addText(QRectF(20, 20, 400, 100),
                                  QStringLiteral("<p>%1</p>").arg(marker));
    const QString plain = TestEnvironment::current()->tempBase() + QStringLiteral("/plain.tavrin");
    TavrinFile writer;
    writer.setDocument(&lesson);
    if (!writer.save(plain))
        return QByteArray();
    // The document's header, then its package.
    const QByteArray saved = DocumentFixture::readBytes(plain);
    const int start = saved.indexOf(QByteArray("PK\x03\x04", 4));
    QBuffer source;
    source.setData(saved);
    source.open(QIODevice::ReadOnly);
    source.seek(start);
    BZipReader reader(&source);
    QByteArray bytes = saved.left(start);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    BZipWriter package(&buffer);
    for (const BZipReader::FileInfo &entry : reader.entries()) {
        QByteArray data = reader.fileData(entry.filePath);
        data.replace(marker.toUtf8(), html.toHtmlEscaped().toUtf8());
        package.addFile(entry.filePath, data);
    }
    package.close();
    return bytes;
}
} // namespace

class TestMainWindowHostileLessons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openedOverASavedLesson_data();
    void openedOverASavedLesson();
    void notesFileIsBounded();

private:
    void openWindowWithSavedLesson();
    // Home → Open with the file; true when it loaded, false when it was refused.
    bool openFromHome(const QString &path, QString *error);
    BDocument *document() const { return m_window->documents()->document(); }
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    QStringList hubTexts() const;

    std::unique_ptr<MainWindow> m_window;
    QString m_savedLesson;
    QStringList m_savedPageIds;
};

void TestMainWindowHostileLessons::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestMainWindowHostileLessons::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
}

void TestMainWindowHostileLessons::openWindowWithSavedLesson()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    // As the program does at start-up.
    m_window->documents()->setHandler(BDocumentManager::SmartFormat, new SmartFile);
    m_window->documents()->setHandler(BDocumentManager::PrometheanFormat, new PrometheanFile);
    document()->currentPage()->addRectangle(QRectF(40, 40, 200, 100), kSavedRectangle);
    document()->addPage(QString(), QString());
    m_savedLesson = folder() + QStringLiteral("/saved.tavrin");
    QSignalSpy saved(m_window->documents(), &BDocumentManager::fileSaved);
    m_window->documents()->save(m_savedLesson, BDocumentManager::TavrinFormat, QString());
    QTRY_VERIFY(!saved.isEmpty());
    m_window->documents()->setDocumentModified(false);
    m_savedPageIds.clear();
    for (BPage *page : document()->pages())
        m_savedPageIds << page->id();
}

bool TestMainWindowHostileLessons::openFromHome(const QString &path, QString *error)
{
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_window->documents(), &BDocumentManager::loadError);
    FileDialogAnswer::chooseNext(this, path);
    ModernMenu *menu = m_window->touchMenu();
    menu->navigationPanel()->showHomeDialog();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    if (!home || !QTest::qWaitFor([home] { return home->isVisible(); }, 10000))
        return false;
    ToolDialogRig::settle(home);
    ToolDialogRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTest::qWaitFor([&] { return !loaded.isEmpty() || !failed.isEmpty(); }, kLoadTimeoutMs);
    if (!failed.isEmpty() && error)
        *error = failed.first().first().toString();
    return !loaded.isEmpty();
}

QStringList TestMainWindowHostileLessons::hubTexts() const
{
    QStringList texts;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        texts << entry->text();
    return texts;
}

void TestMainWindowHostileLessons::openedOverASavedLesson_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // 0 when the file is refused; else the pages the cut document holds.
    QTest::addColumn<int>("pages");
    // What the refusal or the message hub says, or empty.
    QTest::addColumn<QString>("message");

    using namespace HostileFiles;
    QTest::newRow("lesson whose text nests tables 40 deep")
            << QStringLiteral("tables.tavrin") << nativeLessonWithText(nestedTables(40)) << 1
            << QString();
    QTest::newRow("notebook of pens with wide drawn inks")
            << QStringLiteral("pens.notebook") << notebook({fancyPensPage(40, 64, 1024, false)})
            << 1 << QString();
    QTest::newRow("notebook of pens with wide picture inks")
            << QStringLiteral("pictures.notebook") << notebook({fancyPensPage(40, 64, 1024, true)})
            << 1 << QString();
    QTest::newRow("notebook naming a nested package 200 times, 3 levels")
            << QStringLiteral("fanout.notebook") << nestedFanOut(200, 3) << 1 << QString();
    QTest::newRow("notebook naming a 60 MB page 300 times")
            << QStringLiteral("large.notebook") << repeatedPage(300, 60 << 20) << 1 << QString();
    QStringList names;
    for (int i = 0; i < 10000; ++i)
        names << QStringLiteral("page0.svg");
    QTest::newRow("notebook of 10,000 page names")
            << QStringLiteral("names.notebook")
            << notebookNaming(names, {QStringLiteral("page0.svg")}) << 1 << QString();
    QTest::newRow("notebook of missing pages only")
            << QStringLiteral("missing.notebook")
            << notebookNaming({QStringLiteral("page0.svg"), QStringLiteral("page1.svg")}, {}) << 0
            << QStringLiteral("missing.notebook cannot be opened: none of the pages it names is "
                              "in the file.");
    QTest::newRow("notebook with pages missing")
            << QStringLiteral("some.notebook")
            << notebookNaming({QStringLiteral("page0.svg"), QStringLiteral("gone1.svg"),
                               QStringLiteral("gone2.svg")},
                              {QStringLiteral("page0.svg")})
            << 1
            << QStringLiteral("some.notebook: these pages are missing from the file and were "
                              "left out: gone1.svg, gone2.svg");
    QTest::newRow("flipchart of three nested containers of 1 GB entries")
            << QStringLiteral("nested.flipchart") << nestedBombs(3, qint64(1) << 30) << 1
            << QString();
    QTest::newRow("flipchart of five 1 GB entries")
            << QStringLiteral("entries.flipchart") << largeEntries(5, qint64(1) << 30) << 1
            << QString();
    // Entries that claim as much as an entry may hold are stopped by how densely they pack.
    QTest::newRow("flipchart of three nested containers of 1 GB entries claiming 120 MB")
            << QStringLiteral("claiming.flipchart")
            << nestedBombs(3, qint64(1) << 30, quint32(120) << 20) << 1 << QString();
    QTest::newRow("flipchart of five 1 GB entries claiming 120 MB")
            << QStringLiteral("claimed.flipchart")
            << largeEntries(5, qint64(1) << 30, quint32(120) << 20) << 1 << QString();
    QTest::newRow("flipchart of 300 pages") << QStringLiteral("pages.flipchart")
                                            << FlipchartFixture::pages(300) << 300 << QString();
}

void TestMainWindowHostileLessons::openedOverASavedLesson()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, pages);
    QFETCH(QString, message);
    QVERIFY2(bytes.size() < 100 * 1024, qPrintable(QString::number(bytes.size())));
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    const QByteArray savedBytes = DocumentFixture::readBytes(m_savedLesson);
    const QString path = folder() + QLatin1Char('/') + name;
    QVERIFY(DocumentFixture::writeBytes(path, bytes));

    const QString titleBefore = m_window->windowTitle();
    QString error;
    const bool loaded = openFromHome(path, &error);
    if (pages == 0) {
        QVERIFY2(!loaded, "the file was opened");
        QCOMPARE(error, message);
        // The saved lesson is on the board as it was, and not taken for changed.
        QStringList ids;
        for (BPage *page : document()->pages())
            ids << page->id();
        QCOMPARE(ids, m_savedPageIds);
        QVERIFY(document()->findObject(kSavedRectangle));
        QVERIFY(!m_window->documents()->isDocumentModified());
        QCOMPARE(m_window->windowTitle(), titleBefore);
    } else {
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(document()->pageCount(), pages);
        if (!message.isEmpty())
            QTRY_VERIFY2(hubTexts().contains(message), qPrintable(hubTexts().join('\n')));
    }
    // A page holds no more ink pictures than fit its share: 48 MB of 1024 x 1024 pictures;
    // no text lays out tables more than four deep.
    QVERIFY(pictureInks(document()) <= 12);
    QVERIFY(deepestText(document()) <= 5);
    QCOMPARE(DocumentFixture::readBytes(m_savedLesson), savedBytes);
    // Nothing that was unpacked for the import and is not shown stays behind.
    const QString temp = Settings::instance()->tempPath();
    QCOMPARE(filesNamed(temp, {QStringLiteral("big*.png"), QStringLiteral("deep.png"),
                               QStringLiteral("clip*.mp4"), QStringLiteral("*.fpg"),
                               QStringLiteral("inner*.notebook")}),
             QStringList());
}

void TestMainWindowHostileLessons::notesFileIsBounded()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Board In Board"));
    BoardInBoard *panel = m_window->findChild<BoardInBoard *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimating());
    BoardInBoardView *view = panel->view();

    // Texts of 5,000 characters, 5,000 of them, behind a deep table and two links.
    BPropertiesList records;
    records.append({{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                    {QStringLiteral("objectId"), QStringLiteral("tables")},
                    {QStringLiteral("htmlText"), HostileFiles::nestedTables(40)}});
    records.append({{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                    {QStringLiteral("objectId"), QStringLiteral("local")},
                    {QStringLiteral("htmlText"), QStringLiteral("<p>a</p>")},
                    {QStringLiteral("hyperlink"), QStringLiteral("file:///etc/passwd")}});
    records.append({{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                    {QStringLiteral("objectId"), QStringLiteral("web")},
                    {QStringLiteral("htmlText"), QStringLiteral("<p>b</p>")},
                    {QStringLiteral("hyperlink"), QStringLiteral("https://example.org/")}});
    const QString html
            = QStringLiteral("<p>") + QString(5000, QLatin1Char('a')) + QStringLiteral("</p>");
    for (int i = 0; i < 5000; ++i)
        records.append({{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                        {QStringLiteral("htmlText"), html}});
    const QByteArray bytes = HostileFiles::notes(records);
    QVERIFY2(bytes.size() < 100 * 1024, qPrintable(QString::number(bytes.size())));
    const QString file = folder() + QStringLiteral("/hostile.notes");
    QVERIFY(DocumentFixture::writeBytes(file, bytes));

    FileDialogAnswer::chooseNext(this, file);
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("open")));
    QTRY_VERIFY_WITH_TIMEOUT(!view->objects().isEmpty(), kLoadTimeoutMs);
    // The texts the notebook takes: about a million characters of them.
    const int kept = view->objects().size();
    QVERIFY2(kept > 150 && kept < 260, qPrintable(QString::number(kept)));
    QMap<QString, BObject *> byId;
    for (BObject *object : view->objects())
        byId.insert(object->objectId(), object);
    QVERIFY(byId.contains(QStringLiteral("tables")));
    auto *tables = dynamic_cast<BText *>(byId.value(QStringLiteral("tables")));
    QVERIFY(tables);
    QVERIFY(frameDepth(tables->document()->rootFrame()) <= 5);
    QVERIFY(tables->document()->toPlainText().contains(QStringLiteral("39")));
    QCOMPARE(byId.value(QStringLiteral("local"))->hyperlink(), QString());
    QCOMPARE(byId.value(QStringLiteral("web"))->hyperlink(),
             QStringLiteral("https://example.org/"));
}

TAVRIN_TEST_MAIN(TestMainWindowHostileLessons)
#include "tst_mainwindow_hostilelessons.moc"
