// Lessons from elsewhere made to cost minutes or gigabytes, opened as a teacher opens them: Home
// → Open on the touch bar over a lesson saved a moment before, and a notes file through the
// notebook's open button. Each ends with its pages cut to what the program keeps or is refused
// with a message, the saved lesson kept, and nothing of it left in the temporary folder.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "board/graphicsview.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/heldthreadpool.h"
#include "common/hostilefiles.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/iwb/iwbfile.h"
#include "formats/smart/smartfile.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/picturecache.h"
#include "model/texturestamp.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardview.h"
#include "pages/custompagewidget.h"
#include "pages/pagesdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/iopages.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/tooldialogrig.h"

#include <QBuffer>
#include <QDirIterator>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextFrame>
#include <QThreadPool>
#include <QUndoGroup>
#include <QUndoStack>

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

QByteArray nativeLessonWithText(const QString &html)
{
    return HostileFiles::nativeLesson({html});
}

QByteArray nativeLessonWithTexts(const QStringList &htmls)
{
    return HostileFiles::nativeLesson(htmls);
}

// The message the hub gives for a file whose budget cut these parts.
QString leftOutMessage(const QString &name, const QList<DocumentBudget::Part> &parts,
                       const DocumentBudget::Bounds &bounds = DocumentBudget::lessonBounds())
{
    DocumentBudget budget(bounds);
    for (const DocumentBudget::Part part : parts)
        budget.noteLeftOut(part);
    return budget.leftOutMessage(name);
}

// The longest text of the document, in characters.
int longestText(const BDocument *document)
{
    int longest = 0;
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList(false, true)) {
            if (auto *text = dynamic_cast<BText *>(object))
                longest = qMax(longest, text->document()->characterCount());
        }
    }
    return longest;
}

// The most outline points of one stroke or shape of the document, and of one page.
QPair<int, int> mostPoints(const BDocument *document)
{
    int stroke = 0;
    int page = 0;
    for (BPage *each : document->pages()) {
        int onPage = 0;
        for (BObject *object : each->objectList(false, true)) {
            if (auto *path = dynamic_cast<BPath *>(object)) {
                stroke = qMax(stroke, path->path().elementCount());
                onPage += path->path().elementCount();
            }
        }
        page = qMax(page, onPage);
    }
    return {stroke, page};
}

// What the process holds in memory, in megabytes.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

QList<BImage *> picturesOf(const BDocument *document)
{
    QList<BImage *> pictures;
    for (BObject *object : document->currentPage()->objectList(false, true)) {
        if (auto *picture = dynamic_cast<BImage *>(object))
            pictures.append(picture);
    }
    return pictures;
}

// The pixels the pictures of the current page hold of their lesson's budget.
qint64 pixelsOfPictures(const BDocument *document)
{
    qint64 pixels = 0;
    for (const BImage *picture : picturesOf(document))
        pixels += picture->reservedPixels();
    return pixels;
}
// A lesson of one page of fourteen photos of 1600 x 1600 pixels in the colour, each shown at
// 100 x 100.
QByteArray photoLesson(const QColor &colour)
{
    QList<QPair<QString, QByteArray>> photos;
    for (int i = 0; i < 14; ++i)
        photos.append({QStringLiteral("jpg"), HostileFiles::flatJpeg(1600, 1600, colour)});
    return HostileFiles::nativeLessonWithPictures(photos);
}

bool nearColour(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
           && qAbs(a.blue() - b.blue()) < 40;
}

// Bytes this process has handed to write() so far, to files, pipes and logs alike.
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Bytes of the files under the folder, at any depth.
qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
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
    void notesPicturesAreBounded_data();
    void notesPicturesAreBounded();
    void packagesWriteWithinTheAllowance_data();
    void packagesWriteWithinTheAllowance();
    void lessonPicturesAreShownSmall_data();
    void lessonPicturesAreShownSmall();
    void pagePreviewDecodesOffTheWindowsThread();
    void replacingLoadsHoldOneLessonsPictures();
    void failedLoadKeepsTheLessonsPictures();
    void unreadablePicturesLeaveNoUndoStep();
    void unreadablePicturesGiveOneToast();

private:
    void openWindowWithSavedLesson(bool classicBar = false);
    // Home → Open with the file; true when it loaded, false when it was refused.
    bool openFromHome(const QString &path, QString *error);
    BDocument *document() const { return m_window->documents()->document(); }
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    QStringList hubTexts() const;
    // Waits until the board shows every picture of the current page decoded in its colour.
    void waitForPicturesShown(const QColor &colour);
    // Watches the next load of the lesson format: whether, when it has read its file, every
    // picture of the lesson it replaces held none of its pixels, and whether all were still there.
    void watchReplacedPictures(bool *released, bool *kept);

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

void TestMainWindowHostileLessons::openWindowWithSavedLesson(bool classicBar)
{
    MainWindowRig::prepareSettings(classicBar);
    QVERIFY(MainWindowRig::open(m_window));
    // As the program does at start-up.
    m_window->documents()->setHandler(BDocumentManager::SmartFormat, new SmartFile);
    m_window->documents()->setHandler(BDocumentManager::PrometheanFormat, new PrometheanFile);
    m_window->documents()->setHandler(BDocumentManager::IwbFormat, new IwbFile);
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
    // Home fades out after the load: the next Open shows it anew.
    QTest::qWaitFor([home] { return home->isHidden() && !home->isAnimationRunning(); }, 10000);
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
    // A dotted stroke once written with its width twice: the page keeps what came before it.
    QTest::newRow("notebook whose second page breaks off")
            << QStringLiteral("broken.notebook")
            << notebook({SmartFixture::page(QStringLiteral(
                                 "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\"/>")),
                         SmartFixture::page(QStringLiteral(
                                 "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\"/>"
                                 "<polyline points=\"0,0 9,9\" stroke-width=\"3\" "
                                 "stroke-width=\"3\"/><rect width=\"5\" height=\"5\"/>"))})
            << 2
            << QStringLiteral(
                       "broken.notebook is damaged: part of page 2 could not be read and was "
                       "left out. What came before the damage is kept.");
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

    // Each shape that costs by the whole document, at the size that showed it and at ten times
    // it (or as near as a file under 100 KB comes).
    using Part = DocumentBudget::Part;
    const auto cut = [](const QString &name, const QList<Part> &parts) {
        return leftOutMessage(name, parts);
    };
    for (const int megabytes : {2, 20}) {
        const QString name = QStringLiteral("text%1.tavrin").arg(megabytes);
        QTest::newRow(qPrintable(QStringLiteral("lesson of one text of %1 MB").arg(megabytes)))
                << name << nativeLessonWithText(longText(megabytes << 20)) << 1
                << cut(name, {DocumentBudget::Text});
    }
    for (const int megabytes : {2, 20}) {
        const QString name = QStringLiteral("text%1.notebook").arg(megabytes);
        QTest::newRow(qPrintable(QStringLiteral("notebook of one text of %1 MB").arg(megabytes)))
                << name
                << notebook({SmartFixture::page(
                           QStringLiteral("<text x=\"10\" y=\"20\">%1</text>")
                                   .arg(QStringLiteral("word ").repeated((megabytes << 20) / 5)))})
                << 1 << cut(name, {DocumentBudget::Text});
    }
    // Letters with no place to break a line, as a text every reader of other programs' lessons
    // is given.
    const QString letters = QString(20 << 20, QLatin1Char('a'));
    QTest::newRow("notebook of one text of 20 MB of letters")
            << QStringLiteral("letters.notebook")
            << notebook({SmartFixture::page(
                       QStringLiteral("<text x=\"10\" y=\"20\">%1</text>").arg(letters))})
            << 1 << cut(QStringLiteral("letters.notebook"), {DocumentBudget::Text});
    QTest::newRow("IWB lesson of one text of 20 MB of letters")
            << QStringLiteral("letters.iwb")
            << iwbPage(QStringLiteral("<svg:text x=\"10\" y=\"20\">%1</svg:text>").arg(letters))
            << 1 << cut(QStringLiteral("letters.iwb"), {DocumentBudget::Text});
    // Paragraphs whose markup asks for margins of 100,000 pixels, as a lesson's text record or
    // as the markup of an IWB lesson's text: a hundred never finished laying out.
    const QString margins = QStringLiteral("<p style=\"margin-top:100000px\">x</p>").repeated(1000);
    QTest::newRow("lesson of a text of paragraphs with huge margins")
            << QStringLiteral("margins.tavrin") << nativeLessonWithText(margins) << 1
            << cut(QStringLiteral("margins.tavrin"), {DocumentBudget::TextLines});
    QTest::newRow("IWB lesson of a text of paragraphs with huge margins")
            << QStringLiteral("margins.iwb")
            << iwbPage(QStringLiteral("<svg:textarea x=\"10\" y=\"20\" width=\"350\" "
                                      "height=\"100\"><![CDATA[%1]]></svg:textarea>")
                               .arg(margins))
            << 1 << cut(QStringLiteral("margins.iwb"), {DocumentBudget::TextLines});
    // Past 4 x 4 cells, 200 texts and 300 names the files no longer fit 100 KB at ten times:
    // six, two and a half and one and two thirds times.
    for (const int side : {4, 5}) {
        const QString name = QStringLiteral("wide%1.tavrin").arg(side);
        const QString text = wideTables(4, side);
        // The text itself is cut too where its markup alone is longer than a text may be.
        const QList<DocumentBudget::Part> parts
                = text.size() > DocumentBudget::kLongestText
                          ? QList<DocumentBudget::Part>{DocumentBudget::Text,
                                                        DocumentBudget::TableCells}
                          : QList<DocumentBudget::Part>{DocumentBudget::TableCells};
        QTest::newRow(qPrintable(
                QStringLiteral("lesson of a text of tables 4 deep, %1 x %1 cells each").arg(side)))
                << name << nativeLessonWithText(text) << 1 << cut(name, parts);
    }
    for (const int texts : {200, 500}) {
        const QString name = QStringLiteral("tables%1.tavrin").arg(texts);
        QTest::newRow(qPrintable(
                QStringLiteral("lesson of %1 texts of tables 4 deep, 2 x 2 cells each").arg(texts)))
                << name
                << nativeLessonWithTexts(QVector<QString>(texts, wideTables(4, 2)).toList())
                // Their page lays out a million characters: the texts past it are cut or left out.
                << 1
                << cut(name,
                       {DocumentBudget::Objects, DocumentBudget::Text, DocumentBudget::TableCells});
    }
    // Strokes cost by their points: a page keeps those its layout takes, a stroke its first
    // 50,000, and a stroke too long to read is left out before it is parsed.
    QTest::newRow("lesson of one page of 5,000 strokes of 20 points")
            << QStringLiteral("strokes.tavrin") << nativePages(1, QString(), 0, 5000, 20) << 1
            << cut(QStringLiteral("strokes.tavrin"),
                   {DocumentBudget::Objects, DocumentBudget::StrokePoints});
    QTest::newRow("lesson of one stroke of 100,000 points")
            << QStringLiteral("stroke.tavrin") << nativePages(1, QString(), 0, 1, 100000) << 1
            << cut(QStringLiteral("stroke.tavrin"), {DocumentBudget::StrokePoints});
    QTest::newRow("lesson of one stroke of 300,000 points")
            << QStringLiteral("long.tavrin") << nativePages(1, QString(), 0, 1, 300000) << 1
            << cut(QStringLiteral("long.tavrin"), {DocumentBudget::StrokePoints});
    // Other programs' lessons spend the same points: a stroke past its bound, and a page whose
    // strokes together pass what a page lays out.
    // A page spent on points has no layout left for further objects either.
    struct Strokes
    {
        int count;
        int points;
        QList<Part> parts;
    };
    for (const Strokes &strokes :
         {Strokes{1, 100000, {DocumentBudget::StrokePoints}},
          Strokes{20, 20000, {DocumentBudget::Objects, DocumentBudget::StrokePoints}}}) {
        const QString shape
                = QStringLiteral("%1 strokes of %2 points").arg(strokes.count).arg(strokes.points);
        QTest::newRow(qPrintable(QStringLiteral("notebook of a page of ") + shape))
                << QStringLiteral("strokes.notebook")
                << notebook({SmartFixture::page(polylines(strokes.count, strokes.points))}) << 1
                << cut(QStringLiteral("strokes.notebook"), strokes.parts);
        QTest::newRow(qPrintable(QStringLiteral("IWB lesson of a page of ") + shape))
                << QStringLiteral("strokes.iwb")
                << iwbPage(polylines(strokes.count, strokes.points, QStringLiteral("svg:"))) << 1
                << cut(QStringLiteral("strokes.iwb"), strokes.parts);
    }
    QTest::newRow("IWB lesson of 30 pages of 10,000 rectangles")
            << QStringLiteral("pages.iwb") << iwbPages(30, 10000) << 30
            << cut(QStringLiteral("pages.iwb"), {DocumentBudget::Objects});
    QTest::newRow("IWB lesson of 30 pages of 100,000 rectangles")
            << QStringLiteral("dense.iwb") << iwbPages(30, 100000) << 30
            << cut(QStringLiteral("dense.iwb"), {DocumentBudget::Objects});
    for (const int names : {300, 500}) {
        const QString name = QStringLiteral("aliases%1.notebook").arg(names);
        QTest::newRow(
                qPrintable(QStringLiteral("notebook of one 60 MB page under %1 names").arg(names)))
                << name << aliasedPages(names, 60 << 20) << 0
                << QStringLiteral("%1 cannot be opened: The archive is refused: entries "
                                  "\"page0.svg\" and \"page1.svg\" share their stored data.")
                           .arg(name);
    }
    for (const int pictures : {60, 600}) {
        const QString name = QStringLiteral("pictures%1.notebook").arg(pictures);
        QTest::newRow(qPrintable(
                QStringLiteral("notebook of %1 names of one 40 MB picture").arg(pictures)))
                << name << aliasedPictures(pictures, 40 << 20) << 0
                << QStringLiteral("%1 cannot be opened: The archive is refused: entries "
                                  "\"images/picture0.png\" and \"images/picture1.png\" share "
                                  "their stored data.")
                           .arg(name);
    }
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
    // No text is longer, and no document fuller, than a lesson from elsewhere may be.
    const DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    QVERIFY(longestText(document()) <= bounds.charactersPerText + 1);
    int objects = 0;
    for (BPage *page : document()->pages())
        objects += page->objectList(false, false).size();
    QVERIFY2(objects <= bounds.objectsPerDocument, qPrintable(QString::number(objects)));
    const QPair<int, int> points = mostPoints(document());
    QVERIFY2(points.first <= bounds.pointsPerStroke, qPrintable(QString::number(points.first)));
    QVERIFY2(points.second <= bounds.layoutPerPage / bounds.pointLayoutCost,
             qPrintable(QString::number(points.second)));
    QCOMPARE(DocumentFixture::readBytes(m_savedLesson), savedBytes);
    // Nothing that was unpacked for the import and is not shown stays behind.
    const QString temp = Settings::instance()->tempPath();
    QCOMPARE(filesNamed(temp, {QStringLiteral("big*.png"), QStringLiteral("deep.png"),
                               QStringLiteral("clip*.mp4"), QStringLiteral("*.fpg"),
                               QStringLiteral("inner*.notebook"), QStringLiteral("picture*.png"),
                               QStringLiteral("page*.svg")}),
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

void TestMainWindowHostileLessons::notesPicturesAreBounded_data()
{
    QTest::addColumn<int>("records");
    QTest::newRow("20 records of one 8000 x 8000 picture") << 20;
    QTest::newRow("200 records of one 8000 x 8000 picture") << 200;
}

void TestMainWindowHostileLessons::notesPicturesAreBounded()
{
    QFETCH(int, records);
    openWindowWithSavedLesson(true);
    QVERIFY(!QTest::currentTestFailed());
    const QByteArray savedBytes = DocumentFixture::readBytes(m_savedLesson);
    m_window->documents()->setDocumentModified(false);
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Board In Board"));
    BoardInBoard *panel = m_window->findChild<BoardInBoard *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimating());
    BoardInBoardView *view = panel->view();

    const QByteArray bytes = HostileFiles::notesPictures(records, HostileFiles::blackPng(8000));
    QVERIFY2(bytes.size() < 100 * 1024, qPrintable(QString::number(bytes.size())));
    const QString name = QStringLiteral("pictures%1.notes").arg(records);
    const QString file = folder() + QLatin1Char('/') + name;
    QVERIFY(DocumentFixture::writeBytes(file, bytes));

    FileDialogAnswer::chooseNext(this, file);
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("open")));
    // Every record keeps its place, as a frame: no picture of it is decoded.
    QTRY_COMPARE_WITH_TIMEOUT(view->objects().size(), records, kLoadTimeoutMs);
    for (BObject *object : view->objects()) {
        auto *picture = dynamic_cast<BImage *>(object);
        QVERIFY(picture);
        QVERIFY(qint64(picture->pixmap().width()) * picture->pixmap().height()
                <= DocumentBudget::notesBounds().picturePixels);
    }
    const QString message
            = leftOutMessage(name, {DocumentBudget::Pictures}, DocumentBudget::notesBounds());
    QTRY_VERIFY2(hubTexts().contains(message), qPrintable(hubTexts().join('\n')));
    QCOMPARE(hubTexts().count(message), 1);
    // The lesson on the board is the one saved.
    QVERIFY(document()->findObject(kSavedRectangle));
    QCOMPARE(DocumentFixture::readBytes(m_savedLesson), savedBytes);
    QCOMPARE(filesNamed(Settings::instance()->tempPath(), {QStringLiteral("*.png")}),
             QStringList());
}

void TestMainWindowHostileLessons::lessonPicturesAreShownSmall_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Pictures that arrive with their pixels; the others show their frames.
    QTest::addColumn<int>("decoded");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("leftOut");

    using namespace HostileFiles;
    QList<QPair<QString, QByteArray>> ten;
    for (int i = 0; i < 10; ++i)
        ten.append({QStringLiteral("png"), blackPng(8000)});
    QTest::newRow("ten 1-bit PNGs of 8000 x 8000 on a page")
            << QStringLiteral("ten.tavrin") << nativeLessonWithPictures(ten) << 10 << 0 << false;
    QTest::newRow("a drawing declaring 8192 x 8192")
            << QStringLiteral("drawing.tavrin")
            << nativeLessonWithPictures({{QStringLiteral("svg"), largeDeclaredSvg(8192)}}) << 1 << 0
            << false;
    QTest::newRow("a picture of each format declaring 8000 x 8000")
            << QStringLiteral("formats.tavrin")
            << nativeLessonWithPictures({{QStringLiteral("png"), blackPng(8000)},
                                         {QStringLiteral("jpg"), flatJpeg(8000, 8000, Qt::blue)},
                                         {QStringLiteral("png"), interlacedPng(8000)},
                                         {QStringLiteral("bmp"), runLengthBmp(8000)},
                                         {QStringLiteral("gif"), shortGif(8000)},
                                         {QStringLiteral("pbm"), shortPbm(8000)}})
            << 2 << 4 << true;
}

// A lesson's pictures are decoded off the window's thread at the size the page shows them, or
// shown as their frames where that cannot be done without decoding tens of megapixels.
void TestMainWindowHostileLessons::lessonPicturesAreShownSmall()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, decoded);
    QFETCH(int, frames);
    QFETCH(bool, leftOut);
    QVERIFY(!bytes.isEmpty());
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    const QString path = folder() + QLatin1Char('/') + name;
    QVERIFY(DocumentFixture::writeBytes(path, bytes));

    const double before = residentMegabytes();
    QString error;
    QVERIFY2(openFromHome(path, &error), qPrintable(error));
    QList<BImage *> pictures = picturesOf(document());
    QCOMPARE(pictures.size(), decoded + frames);
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(pictures.cbegin(), pictures.cend(),
                                           [](const BImage *picture) {
                                               return picture->isDecoded()
                                                      || !picture->isKeptAsFile();
                                           })
                                     == decoded,
                             60000);
    // How long this takes is the benchmark's to measure; what the pictures hold is checked here.
    QVERIFY2(residentMegabytes() - before < 600,
             qPrintable(QString::number(residentMegabytes() - before)));
    // No picture holds more than the largest screen shows of it.
    const QSize screen = LimitedImageReader::largestScreen();
    for (BImage *picture : qAsConst(pictures)) {
        if (picture->isKeptAsFile())
            continue;
        QVERIFY(picture->pixmap().width() <= screen.width());
        QVERIFY(picture->pixmap().height() <= screen.height());
    }
    const QString message = leftOutMessage(name, {DocumentBudget::Pictures});
    if (leftOut) {
        QTRY_VERIFY2(hubTexts().contains(message), qPrintable(hubTexts().join('\n')));
        QCOMPARE(hubTexts().count(message), 1);
    } else {
        QVERIFY2(!hubTexts().contains(message), qPrintable(hubTexts().join('\n')));
    }
}

// The Pages panel's preview of a page of ten 8000 x 8000 PNGs kept as files shows their frames
// while workers decode them, and their pixels once they have: the window's thread never decodes
// them, so it answers meanwhile. The preview takes what the board decoded, within the lesson's
// budget.
void TestMainWindowHostileLessons::pagePreviewDecodesOffTheWindowsThread()
{
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    QList<QPair<QString, QByteArray>> ten;
    for (int i = 0; i < 10; ++i)
        ten.append({QStringLiteral("png"), HostileFiles::blackPng(8000)});
    const QString path = folder() + QStringLiteral("/ten.tavrin");
    QVERIFY(DocumentFixture::writeBytes(path, HostileFiles::nativeLessonWithPictures(ten)));

    BPage *page = nullptr;
    QList<BImage *> pictures;
    PagesDialog *pagesPanel = m_window->touchMenu()->pagesDialog();
    const auto previewColour = [&page](const QPointF &scenePoint, const GraphicsView *board) {
        const QImage preview = page->preview().toImage();
        const QSize viewport = board->viewport()->size();
        // The preview is the board's view scaled to cover it from its top left.
        const qreal scale = qMax(qreal(preview.width()) / viewport.width(),
                                 qreal(preview.height()) / viewport.height());
        return preview.pixelColor((QPointF(board->mapFromScene(scenePoint)) * scale).toPoint());
    };
    {
        // No worker decodes until the panel has drawn its preview.
        HeldThreadPool held;
        QVERIFY(held.isHeld());
        QString error;
        QVERIFY2(openFromHome(path, &error), qPrintable(error));
        page = document()->currentPage();
        pictures = picturesOf(document());
        QCOMPARE(pictures.size(), 10);
        MainWindowRig::click(m_window->touchMenu()->pagePanel()->pageButton());
        QTRY_VERIFY(pagesPanel->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!page->preview().isNull() && page->isPreviewPending(), 30000);
        for (const BImage *picture : qAsConst(pictures)) {
            QVERIFY(picture->isKeptAsFile());
            QVERIFY(!picture->isDecoded());
            const QColor shown
                    = previewColour(picture->sceneBoundingRect().center(), m_window->boardView());
            QVERIFY2(!nearColour(shown, Qt::black), qPrintable(shown.name()));
        }
    }
    // Decoded, the pictures are drawn into the preview.
    QTRY_VERIFY_WITH_TIMEOUT(!page->isPreviewPending(), 120000);
    qint64 held = 0;
    for (const BImage *picture : qAsConst(pictures)) {
        QVERIFY(picture->isDecoded());
        // Spent from the lesson's budget, as the board's own pictures are.
        QVERIFY(picture->reservedPixels() > 0);
        held += picture->reservedPixels();
        const QColor shown
                = previewColour(picture->sceneBoundingRect().center(), m_window->boardView());
        QVERIFY2(nearColour(shown, Qt::black), qPrintable(shown.name()));
    }
    QVERIFY(held <= DocumentBudget::lessonBounds().picturePixels);
    // The panel's thumbnail shows that preview.
    const QList<CustomPageWidget *> thumbnails = pagesPanel->pageWidgets();
    QVERIFY(!thumbnails.isEmpty());
    QCOMPARE(thumbnails.first()->previewSource(), &page->preview());
}

void TestMainWindowHostileLessons::waitForPicturesShown(const QColor &colour)
{
    const QList<BImage *> pictures = picturesOf(document());
    QVERIFY(!pictures.isEmpty());
    GraphicsView *board = m_window->boardView();
    // A picture the page's preview drew first holds the preview's few pixels until the board,
    // drawn again, has its own decoded: each grab draws the board, until no picture asks for
    // more and each shows the colour.
    const auto shownWhole = [&] {
        const QImage shown = board->viewport()->grab().toImage();
        return std::all_of(pictures.cbegin(), pictures.cend(), [&](const BImage *picture) {
            const QPoint centre = board->mapFromScene(picture->sceneBoundingRect().center());
            return picture->isDecoded() && !picture->isDecoding()
                   && nearColour(shown.pixelColor(centre), colour);
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownWhole(), 60000);
}

void TestMainWindowHostileLessons::watchReplacedPictures(bool *released, bool *kept)
{
    *released = false;
    *kept = false;
    IOPages *reader = m_window->documents()->handler(BDocumentManager::TavrinFormat);
    QVERIFY(reader);
    QList<QPointer<BImage>> replaced;
    for (BImage *picture : picturesOf(document()))
        replaced.append(picture);
    const auto check = [replaced, released, kept] {
        *released = std::all_of(
                replaced.cbegin(), replaced.cend(), [](const QPointer<BImage> &picture) {
                    return !picture || (!picture->isDecoded() && picture->reservedPixels() == 0);
                });
        *kept = std::all_of(replaced.cbegin(), replaced.cend(),
                            [](const QPointer<BImage> &picture) { return !picture.isNull(); });
    };
    // Told inside the load, before the event loop lets the replaced pages go.
    auto *context = new QObject(this);
    connect(reader, &IOPages::loaded, context, [check, context] {
        check();
        context->deleteLater();
    });
    connect(reader, &IOPages::loadError, context, [check, context] {
        check();
        context->deleteLater();
    });
}

// A lesson opened over another lets the other's decoded pictures go before it reads its own,
// while keeping the other whole until it is read: ten loads in a row hold no more pixels than
// one lesson shows, and the memory they take does not grow with each.
void TestMainWindowHostileLessons::replacingLoadsHoldOneLessonsPictures()
{
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    const QString red = folder() + QStringLiteral("/red.tavrin");
    const QString blue = folder() + QStringLiteral("/blue.tavrin");
    QVERIFY(DocumentFixture::writeBytes(red, photoLesson(Qt::red)));
    QVERIFY(DocumentFixture::writeBytes(blue, photoLesson(Qt::blue)));

    QString error;
    QVERIFY2(openFromHome(red, &error), qPrintable(error));
    waitForPicturesShown(Qt::red);
    QVERIFY(!QTest::currentTestFailed());
    const qint64 oneLessonPixels = pixelsOfPictures(document());
    const qint64 oneLessonBytes = PictureCache::instance()->decodedBytes();
    QVERIFY(oneLessonPixels > 0);
    QVERIFY(oneLessonBytes > 0);
    // What budgets of windows gone before this one may still hold: it does not grow.
    const qint64 elsewhere = DocumentBudget::pixelsHeldByAll() - oneLessonPixels;

    double firstMegabytes = 0;
    for (int load = 0; load < 10; ++load) {
        const bool toBlue = load % 2 == 0;
        bool released = false;
        bool kept = false;
        watchReplacedPictures(&released, &kept);
        QVERIFY2(openFromHome(toBlue ? blue : red, &error), qPrintable(error));
        QVERIFY2(released, qPrintable(QStringLiteral("load %1").arg(load)));
        waitForPicturesShown(toBlue ? Qt::blue : Qt::red);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(DocumentBudget::pixelsHeldByAll() - elsewhere <= oneLessonPixels,
                 qPrintable(QStringLiteral("load %1: %2 pixels held, one lesson %3")
                                    .arg(load)
                                    .arg(DocumentBudget::pixelsHeldByAll() - elsewhere)
                                    .arg(oneLessonPixels)));
        QVERIFY(PictureCache::instance()->decodedBytes() <= oneLessonBytes);
        if (load == 0)
            firstMegabytes = residentMegabytes();
    }
    // Generous for a busy machine: one lesson's photos decoded whole would take 140 MB.
    QVERIFY2(residentMegabytes() - firstMegabytes < 100,
             qPrintable(QString::number(residentMegabytes() - firstMegabytes)));
}

// A file that cannot be read, opened over a lesson of photos, leaves that lesson on the board
// with every photo shown, decoded again from its file.
void TestMainWindowHostileLessons::failedLoadKeepsTheLessonsPictures()
{
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    const QString lesson = folder() + QStringLiteral("/photos.tavrin");
    const QByteArray bytes = photoLesson(Qt::red);
    QVERIFY(DocumentFixture::writeBytes(lesson, bytes));
    QString error;
    QVERIFY2(openFromHome(lesson, &error), qPrintable(error));
    waitForPicturesShown(Qt::red);
    QVERIFY(!QTest::currentTestFailed());
    const qint64 oneLessonPixels = pixelsOfPictures(document());
    QVERIFY(oneLessonPixels > 0);
    const QList<BImage *> pictures = picturesOf(document());

    // The lesson's header, then zeros where its package should be.
    const int package = bytes.indexOf(QByteArray("PK\x03\x04", 4));
    QVERIFY(package > 0);
    const QString broken = folder() + QStringLiteral("/broken.tavrin");
    QVERIFY(DocumentFixture::writeBytes(broken, bytes.left(package) + QByteArray(64 * 1024, 0)));
    bool released = false;
    bool kept = false;
    watchReplacedPictures(&released, &kept);
    QVERIFY(!openFromHome(broken, &error));
    QVERIFY2(error.contains(QStringLiteral("broken.tavrin")), qPrintable(error));
    QVERIFY(released);
    QVERIFY(kept);

    QCOMPARE(picturesOf(document()), pictures);
    QVERIFY(!m_window->documents()->isDocumentModified());
    waitForPicturesShown(Qt::red);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(pixelsOfPictures(document()), oneLessonPixels);
}

// Pictures of a lesson that do not decode leave its page as part of reading it: Undo has
// nothing to take back afterwards, where each picture was a step of its own.
void TestMainWindowHostileLessons::unreadablePicturesLeaveNoUndoStep()
{
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    const QString path = folder() + QStringLiteral("/unreadable.iwb");
    QVERIFY(DocumentFixture::writeBytes(path, HostileFiles::iwbPictures(40, 64)));
    QString error;
    QVERIFY2(openFromHome(path, &error), qPrintable(error));
    const auto pictures = [this] {
        int count = 0;
        for (BObject *object : document()->currentPage()->objectList())
            count += dynamic_cast<BImage *>(object) ? 1 : 0;
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(pictures(), 0, kConditionDeadlineMs);
    QCoreApplication::processEvents();
    QUndoStack *stack = m_window->documents()->undoGroup()->activeStack();
    QVERIFY(stack);
    QCOMPARE(stack->count(), 0);
    QVERIFY(!m_window->documents()->undoGroup()->canUndo());
}

void TestMainWindowHostileLessons::packagesWriteWithinTheAllowance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Whether the file is refused whole rather than opened with what fits.
    QTest::addColumn<bool>("refused");
    // Whether the readers reach the allowance, which the message hub then tells; entries
    // that pack too densely are left out before they are unpacked.
    QTest::addColumn<bool>("cut");
    using namespace HostileFiles;
    QTest::newRow("notebook of packages 3 deep, 6 to a level, each showing a 64 MB picture")
            << QStringLiteral("sixwide.notebook") << nestedPictures(6, 3, 64 << 20) << false
            << true;
    QTest::newRow("notebook of packages 3 deep, 2 to a level, each showing a 256 MB picture")
            << QStringLiteral("twowide.notebook") << nestedPictures(2, 3, 256 << 20) << false
            << true;
    QTest::newRow("notebook of packages 4 deep, 4 to a level, each showing a 64 MB picture")
            << QStringLiteral("fourdeep.notebook") << nestedPictures(4, 4, 64 << 20) << true
            << false;
    QTest::newRow("IWB lesson of eight 64 MB pictures")
            << QStringLiteral("pictures.iwb") << iwbPictures(8, 64 << 20) << false << true;
    QTest::newRow("flipchart of five 1 GB entries")
            << QStringLiteral("entries.flipchart") << largeEntries(5, qint64(1) << 30) << false
            << false;
    QTest::newRow("lesson of a 1 GB video")
            << QStringLiteral("video.tavrin") << nativeVideo(qint64(1) << 30) << true << false;
}

// Whatever a file nests or names, its readers together write no more into the temporary
// folder than one lesson may unpack; what was left out is told once, and a file refused whole
// leaves the saved lesson on the board.
void TestMainWindowHostileLessons::packagesWriteWithinTheAllowance()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    QFETCH(bool, cut);
    QVERIFY2(!bytes.isEmpty() && bytes.size() < 1024 * 1024,
             qPrintable(QString::number(bytes.size())));
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    const QString path = folder() + QLatin1Char('/') + name;
    QVERIFY(DocumentFixture::writeBytes(path, bytes));
    const QString temp = Settings::instance()->tempPath();
    const qint64 allowance = DocumentBudget::lessonBounds().unpackedBytes;
    // What a classroom computer's temporary folder bears for one lesson: the allowance, and
    // the few megabytes that the logs of a load and the window's own files take besides.
    const qint64 mostWritten = qint64(480) << 20;
    QVERIFY(allowance < mostWritten);

    const qint64 before = bytesWritten();
    QVERIFY(before >= 0);
    QString error;
    const bool loaded = openFromHome(path, &error);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const qint64 written = bytesWritten() - before;
    qInfo("%s: %lld MB written, %lld MB left in the temporary folder", qPrintable(name),
          written >> 20, folderBytes(temp) >> 20);
    QVERIFY2(written <= mostWritten, qPrintable(QString::number(written >> 20)));
    QVERIFY2(folderBytes(temp) <= mostWritten,
             qPrintable(QString::number(folderBytes(temp) >> 20)));
    if (refused) {
        QVERIFY2(!loaded, "the file was opened");
        QVERIFY2(error.contains(name), qPrintable(error));
        QVERIFY(document()->findObject(kSavedRectangle));
        QVERIFY(!m_window->documents()->isDocumentModified());
        return;
    }
    QVERIFY2(loaded, qPrintable(error));
    QVERIFY(document()->pageCount() >= 1);
    if (!cut)
        return;
    // One message, naming what was cut for its size.
    const QString unpacked
            = QCoreApplication::translate("DocumentBudget", "media past %L1 MB unpacked")
                      .arg(allowance >> 20);
    QTRY_VERIFY2(hubTexts().filter(name).size() == 1, qPrintable(hubTexts().join('\n')));
    QVERIFY2(hubTexts().filter(name).first().contains(unpacked), qPrintable(hubTexts().join('\n')));
}

// A lesson whose pictures do not decode tells the teacher in one toast that counts them, not
// in a toast for each; toasts are held, as during a slide show, so none times out meanwhile.
void TestMainWindowHostileLessons::unreadablePicturesGiveOneToast()
{
    constexpr int kPictures = 120;
    openWindowWithSavedLesson();
    QVERIFY(!QTest::currentTestFailed());
    const QString path = folder() + QStringLiteral("/unreadable.iwb");
    QVERIFY(DocumentFixture::writeBytes(path, HostileFiles::iwbPictures(kPictures, 64)));
    Notification *notification = Notification::instance();
    notification->setHold(true);
    const auto release = qScopeGuard([notification] { notification->setHold(false); });
    const auto pictureToasts = [notification] {
        QStringList titles;
        for (const NotificationWidget *toast : notification->notifications()) {
            if (toast->title().startsWith(QLatin1String("Picture not loaded")))
                titles << toast->title();
        }
        return titles;
    };
    QVERIFY(pictureToasts().isEmpty());

    QString error;
    QVERIFY2(openFromHome(path, &error), qPrintable(error));
    const QStringList counted{QStringLiteral("Picture not loaded (%1)").arg(kPictures)};
    QTRY_VERIFY2_WITH_TIMEOUT(pictureToasts() == counted, qPrintable(pictureToasts().join('\n')),
                              kConditionDeadlineMs);
    for (BObject *object : document()->currentPage()->objectList())
        QVERIFY(!dynamic_cast<BImage *>(object));
}

TAVRIN_TEST_MAIN(TestMainWindowHostileLessons)
#include "tst_mainwindow_hostilelessons.moc"
