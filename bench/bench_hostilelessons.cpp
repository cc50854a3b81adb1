// Lessons from elsewhere built to cost minutes or gigabytes, each at the size that first showed
// the cost and at ten times it (goal: every one under 2 s and 200 MB above the empty program).
// Each run reports the objects the load kept and "rss_mb", what the process grew while the
// loaded content was held. A run ends once the pictures read on worker threads have reached
// their objects, as the board's event loop would let them.
#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "base/xmlruns.h"
#include "benchmain.h"
#include "benchmemory.h"
#include "common/hostilefiles.h"
#include "core/logger.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/iwb/iwbfile.h"
#include "formats/smart/smartfile.h"
#include "instruments/formulascript.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/foreignhtml.h"
#include "model/picturecache.h"
#include "notebook/boardinboardview.h"
#include "notebook/notesstream.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/documentmediafolder.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThreadPool>

#include <malloc.h>

namespace {
const QString kPage = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" xmlns:svg=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.0\"><svg:svg width=\"800\" "
        "height=\"600\"><svg:pageset><svg:page id=\"p1\">%1</svg:page></svg:pageset></svg:svg>"
        "</iwb>");
const QString kRect = QStringLiteral("<svg:rect x=\"1\" y=\"1\" width=\"2\" height=\"2\"/>");

QString writeLesson(const QTemporaryDir &dir, const QString &body,
                    const QList<QPair<QString, QByteArray>> &media = {})
{
    const QString path = dir.filePath(QStringLiteral("lesson.iwb"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    BZipWriter writer(&file);
    writer.addFile(QStringLiteral("content.xml"), kPage.arg(body).toUtf8());
    for (const auto &entry : media)
        writer.addFile(entry.first, entry.second);
    writer.close();
    return path;
}

// What the program's log has grown to, in kilobytes.
double logKb()
{
    return QFileInfo(Logger::instance()->filePath()).size() / 1024.0;
}

void loadLesson(benchmark::State &state, const QString &body,
                const QList<QPair<QString, QByteArray>> &media = {})
{
    QTemporaryDir dir;
    const QString path = writeLesson(dir, body, media);
    int objects = 0;
    double grown = 0;
    double logged = 0;
    for (auto _ : state) {
        const double before = BenchMemory::residentMegabytes();
        const double logBefore = logKb();
        BDocument document(BDocument::BoardDocument);
        IwbFile file;
        file.setDocument(&document);
        file.load(path, QString(), true);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        objects = document.currentPage() ? document.currentPage()->objects().size() : 0;
        grown = qMax(grown, BenchMemory::residentMegabytes() - before);
        logged = logKb() - logBefore;
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = objects;
    state.counters["rss_mb"] = grown;
    state.counters["log_kb"] = logged;
    state.counters["goal_ms"] = 2000.0;
}

void nestedGroups(benchmark::State &state)
{
    const int levels = int(state.range(0));
    loadLesson(state, QStringLiteral("<svg:group>").repeated(levels) + kRect
                              + QStringLiteral("</svg:group>").repeated(levels));
}

void textRuns(benchmark::State &state)
{
    loadLesson(state, QStringLiteral("<svg:text x=\"5\" y=\"5\">")
                              + QStringLiteral("<svg:tspan font-weight=\"bold\">a</svg:tspan>")
                                        .repeated(int(state.range(0)))
                              + QStringLiteral("</svg:text>"));
}

void rectangles(benchmark::State &state)
{
    loadLesson(state, kRect.repeated(int(state.range(0))));
}

// Media entries that all have one file name, in folders of their own; a package holds at most
// 65,535 entries, so the larger run stays below that.
void sameNamedMedia(benchmark::State &state)
{
    const int count = int(state.range(0));
    QList<QPair<QString, QByteArray>> media;
    QString body;
    for (int i = 0; i < count; ++i) {
        media.append({QStringLiteral("m%1/a.png").arg(i), QByteArray("x")});
        body += QStringLiteral("<svg:image x=\"0\" y=\"0\" width=\"4\" height=\"4\" "
                               "xlink:href=\"m%1/a.png\"/>")
                        .arg(i);
    }
    loadLesson(state, body, media);
}

void notesRecords(benchmark::State &state)
{
    BPropertiesList records;
    for (int i = 0; i < state.range(0); ++i)
        records.append({{QStringLiteral("objectType"), QStringLiteral("T_PEN_PEN")}});
    const QByteArray data = NotesStream::encode(records);
    records.clear();
    int read = 0;
    for (auto _ : state) {
        BPropertiesList decoded;
        NotesStream::decode(data, &decoded);
        read = decoded.size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["records"] = read;
    state.counters["bytes"] = data.size();
}

void nestedHtmlTables(benchmark::State &state)
{
    const int levels = int(state.range(0));
    QString html;
    for (int level = 0; level < levels; ++level)
        html += QStringLiteral("<table><tr><td>%1</td><td>").arg(level);
    html += QStringLiteral("</td></tr></table>").repeated(levels);
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(ForeignHtml::withoutOutsideResources(html));
        document.setTextWidth(600);
        benchmark::DoNotOptimize(document.size());
    }
    state.counters["bytes"] = html.size();
}

// Opens the file with the format's handler over a lesson of one page, as Home → Open does, and
// reports the pages kept, the peak growth of the process ("peak_mb") beside its goal of 200 MB,
// and the file's size.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Once the lesson is open, the board's idle time builds pages ahead of need until its
// allowance: "idle_ms" and "idle_peak_mb" are that step's time and the growth of the process
// until then. Where the format builds its pages only when shown, allPages builds every page
// afterwards, as paging through the whole lesson would: "built_ms" and "built_peak_mb" are that
// step's time and the growth of the process until then.
void openFile(benchmark::State &state, IOPages &handler, const QString &name,
              const QByteArray &bytes, bool allPages = false)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, name, bytes);
    int pages = 0;
    int objects = 0;
    double peak = 0;
    double builtMs = 0;
    double builtPeak = 0;
    double idleMs = 0;
    double idlePeak = 0;
    double logged = 0;
    // What the teacher is told: the load's notices and its error, each a message.
    int messages = 0;
    for (auto _ : state) {
        // What making the lesson left behind (objects deleted later, pictures drawn on worker
        // threads) is done before the open is timed.
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        malloc_trim(0);
        state.ResumeTiming();
        BDocument document(BDocument::BoardDocument);
        document.setUndoRecording(false);
        handler.setDocument(&document);
        QThreadPool::globalInstance()->waitForDone();
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        const double logBefore = logKb();
        messages = 0;
        const auto countMessage = [&messages](const QString &) { ++messages; };
        const QMetaObject::Connection notices
                = QObject::connect(&handler, &IOPages::loadNotice, countMessage);
        const QMetaObject::Connection errors
                = QObject::connect(&handler, &IOPages::loadError, countMessage);
        handler.load(path, QString(), true);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QObject::disconnect(notices);
        QObject::disconnect(errors);
        pages = document.pageCount();
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
        logged = logKb() - logBefore;
        // What the board's idle time builds ahead of need once the lesson is open.
        state.PauseTiming();
        QElapsedTimer idle;
        idle.start();
        while (document.isBuildingPendingPages())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        idleMs = idle.elapsed();
        idlePeak = qMax(idlePeak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
        state.ResumeTiming();
        if (allPages) {
            state.PauseTiming();
            QElapsedTimer timer;
            timer.start();
            for (BPage *page : document.pages())
                page->buildPendingContent();
            QThreadPool::globalInstance()->waitForDone();
            builtMs = timer.elapsed();
            builtPeak = qMax(builtPeak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
            state.ResumeTiming();
        }
        // Counting the objects builds every page still waiting: no part of the open.
        state.PauseTiming();
        objects = 0;
        for (BPage *page : document.pages())
            objects += page->objectList(false, false).size();
        state.ResumeTiming();
        handler.setDocument(nullptr);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["objects"] = objects;
    state.counters["peak_mb"] = peak;
    state.counters["goal_mb"] = 200;
    state.counters["goal_ms"] = 2000.0;
    state.counters["idle_ms"] = idleMs;
    state.counters["idle_peak_mb"] = idlePeak;
    if (allPages) {
        state.counters["built_ms"] = builtMs;
        state.counters["built_peak_mb"] = builtPeak;
    }
    state.counters["file_kb"] = bytes.size() / 1024.0;
    state.counters["log_kb"] = logged;
    state.counters["messages"] = messages;
}

void openNotebook(benchmark::State &state, const QByteArray &bytes)
{
    SmartFile handler;
    openFile(state, handler, QStringLiteral("lesson.notebook"), bytes);
}

void openFlipchart(benchmark::State &state, const QByteArray &bytes)
{
    PrometheanFile handler;
    openFile(state, handler, QStringLiteral("lesson.flipchart"), bytes);
}

// Texts of any reader whose HTML nests tables: a record of a native page or notes file.
void nestedTablesInText(benchmark::State &state)
{
    const QString html = HostileFiles::nestedTables(int(state.range(0)));
    for (auto _ : state) {
        BText text;
        text.setProperties({{QStringLiteral("htmlText"), html},
                            {QStringLiteral("width"), QStringLiteral("600")}});
        benchmark::DoNotOptimize(text.document()->size());
    }
    state.counters["goal_ms"] = 2000.0;
}

// Pens of 64 inks of width 1024, drawn or pictures.
void notebookPenInks(benchmark::State &state)
{
    openNotebook(state, HostileFiles::notebook({HostileFiles::fancyPensPage(
                                int(state.range(0)), 64, 1024, state.range(1) != 0)}));
}

// One nested package named this many times, three levels deep.
void notebookNestedFanOut(benchmark::State &state)
{
    openNotebook(state, HostileFiles::nestedFanOut(int(state.range(0)), 3));
}

// One 60 MB page named this many times.
void notebookRepeatedLargePage(benchmark::State &state)
{
    openNotebook(state, HostileFiles::repeatedPage(int(state.range(0)), 60 << 20));
}

// Pages whose background is a picture pattern painted on a canvas of the page's declared side:
// thirty classroom pages of 1200 x 900 photos, or pages declaring 8000 x 8000 around a small
// picture, each canvas 64 megapixels.
void notebookPictureFills(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const int side = int(state.range(1));
    QImage picture(side == 8000 ? QSize(16, 16) : QSize(1200, 900), QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    const QString fill
            = QStringLiteral("<defs><pattern id=\"p\" x=\"0\" y=\"0\"><image x=\"0\" y=\"0\" "
                             "width=\"%1\" height=\"%2\" xlink:href=\"data:;base64,%3\"/>"
                             "</pattern></defs><rect x=\"0\" y=\"0\" width=\"100%%\" "
                             "height=\"100%%\" fill=\"url(#p)\"/>")
                      .arg(picture.width())
                      .arg(picture.height())
                      .arg(QString::fromLatin1(HostileFiles::encoded(picture, "PNG").toBase64()));
    const int height = side == 8000 ? 8000 : 900;
    const QByteArray page = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><svg "
                                           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                           "width=\"%1\" height=\"%2\"><title>Page</title>%3"
                                           "<g class=\"foreground\"/></svg>")
                                    .arg(side)
                                    .arg(height)
                                    .arg(fill)
                                    .toUtf8();
    QList<QByteArray> all;
    for (int i = 0; i < pages; ++i)
        all.append(page);
    openNotebook(state, HostileFiles::notebook(all));
    state.counters["bound_mpixels"] = double(DocumentBudget::lessonBounds().picturePixels) / 1e6;
}

// Page names: all of one page, or all of pages the package does not hold.
void notebookPageNames(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names << (state.range(1) ? QStringLiteral("gone%1.svg").arg(i)
                                 : QStringLiteral("page0.svg"));
    openNotebook(state, HostileFiles::notebookNaming(names, {QStringLiteral("page0.svg")}));
}

// Distinct pages of one rectangle each.
void notebookPages(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names << QStringLiteral("page%1.svg").arg(i);
    openNotebook(state, HostileFiles::notebookNaming(names, names));
}

void flipchartPages(benchmark::State &state)
{
    openFlipchart(state, FlipchartFixture::pages(int(state.range(0))));
}

// Containers nested this many levels, each with an entry of 1 GB that claims 1 MB or, the
// worst case, as much as an entry may hold.
void flipchartNestedBombs(benchmark::State &state)
{
    const quint32 declared = state.range(1) ? quint32(120) << 20 : quint32(1) << 20;
    openFlipchart(state, HostileFiles::nestedBombs(int(state.range(0)), qint64(1) << 30, declared));
}

// Entries of 1 GB side by side, claiming as above.
void flipchartLargeEntries(benchmark::State &state)
{
    const quint32 declared = state.range(1) ? quint32(120) << 20 : quint32(1) << 20;
    openFlipchart(state,
                  HostileFiles::largeEntries(int(state.range(0)), qint64(1) << 30, declared));
}

// Reads the notes into the notebook as its open button does, and prints what that kept and cost.
void readNotes(benchmark::State &state, const QByteArray &data)
{
    int objects = 0;
    double peak = 0;
    for (auto _ : state) {
        QWidget window;
        BPage page{QString()};
        auto *view = new BoardInBoardView(&page, &window);
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        view->loadNotesData(data);
        objects = view->objects().size();
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
        view->clearContent();
        delete view;
    }
    state.counters["objects"] = objects;
    state.counters["peak_mb"] = peak;
    state.counters["goal_mb"] = 200;
    state.counters["goal_ms"] = 2000.0;
    state.counters["file_kb"] = data.size() / 1024.0;
}

// Notes of 5,000 texts of this many characters (none: the count of texts alone), read into the
// notebook as its open button does.
void notesTexts(benchmark::State &state)
{
    const QByteArray data = HostileFiles::notesTexts(5000, int(state.range(0)));
    readNotes(state, data);
}

// The shapes bounded by the budget of the whole document, each at the size that showed its cost
// and at ten times it or as near as a file of 100 KB comes.
void openNative(benchmark::State &state, const QByteArray &bytes, bool allPages = false)
{
    TavrinFile handler;
    openFile(state, handler, QStringLiteral("lesson.tavrin"), bytes, allPages);
}

// The bounds of objects and text beside the figures of a shape that meets them.
void layoutBounds(benchmark::State &state)
{
    const DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    state.counters["bound_page_objects"] = bounds.objectsPerPage;
    state.counters["bound_objects"] = bounds.objectsPerDocument;
    state.counters["bound_page_layout"] = double(bounds.layoutPerPage);
    state.counters["bound_text"] = bounds.charactersPerText;
    state.counters["bound_doc_text"] = double(bounds.charactersPerDocument);
}

void openIwb(benchmark::State &state, const QByteArray &bytes)
{
    IwbFile handler;
    openFile(state, handler, QStringLiteral("lesson.iwb"), bytes);
}

// One text of 60 MB of letters on one page of a notebook (0) or an IWB lesson (1), in one run
// between two tags.
void longCharacterData(benchmark::State &state)
{
    const QString text = QString(60 << 20, QLatin1Char('a'));
    if (state.range(0) == 0)
        openNotebook(state, HostileFiles::notebook({SmartFixture::page(
                                    QStringLiteral("<text x=\"5\" y=\"5\">%1</text>").arg(text))}));
    else
        openIwb(state,
                HostileFiles::iwbPage(
                        QStringLiteral("<svg:text x=\"5\" y=\"5\">%1</svg:text>").arg(text)));
}

// One text of 1,000 runs of 1,001 letters in a box of range(1) pixels, on one page of a
// notebook (range(0) 0), an IWB lesson (1) or a native lesson whose text record names the
// width (2): a box of a few pixels laid each run out in as many lines as it has letters, past
// 100 s. The narrow box's figures stand beside those of the wide one (600).
void narrowBoxText(benchmark::State &state)
{
    const QString runs = QString(QString(1001, QLatin1Char('a')) + QLatin1Char(' ')).repeated(1000);
    const int width = int(state.range(1));
    if (state.range(0) == 0) {
        openNotebook(state, HostileFiles::notebook({SmartFixture::page(
                                    QStringLiteral("<text x=\"5\" y=\"5\" editwidth=\"%2\" "
                                                   "editheight=\"100\">%1</text>")
                                            .arg(runs)
                                            .arg(width))}));
    } else if (state.range(0) == 1) {
        openIwb(state, HostileFiles::iwbPage(QStringLiteral("<svg:textarea x=\"5\" y=\"5\" "
                                                            "width=\"%2\" height=\"100\">%1"
                                                            "</svg:textarea>")
                                                     .arg(runs)
                                                     .arg(width)));
    } else {
        QByteArray lesson = HostileFiles::nativeLesson({QStringLiteral("<p>%1</p>").arg(runs)});
        lesson = HostileFiles::repackedLesson(lesson, [width](const QString &, QByteArray data) {
            static const QRegularExpression textWidth(QStringLiteral(" width=\"400\""));
            return QString::fromUtf8(data)
                    .replace(textWidth, QStringLiteral(" width=\"%1\"").arg(width))
                    .toUtf8();
        });
        openNative(state, lesson);
    }
    state.counters["width"] = width;
}

// One text of this many paragraphs, each asking for a top margin of 100,000 pixels, in a box
// 350 pixels wide, on one page of a notebook (range(0) 0) or an IWB lesson (1), the markup given
// as the text's CDATA, or of a native lesson (2): 100 such paragraphs laid out past eight
// million pixels, where Qt's layout never ended.
void hostileMarkupText(benchmark::State &state)
{
    const QString paragraphs = QStringLiteral("<p style=\"margin-top:100000px\">x</p>")
                                       .repeated(int(state.range(1)));
    if (state.range(0) == 0) {
        openNotebook(state, HostileFiles::notebook({SmartFixture::page(
                                    QStringLiteral("<text x=\"5\" y=\"5\" editwidth=\"350\" "
                                                   "editheight=\"100\"><![CDATA[%1]]></text>")
                                            .arg(paragraphs))}));
    } else if (state.range(0) == 1) {
        openIwb(state, HostileFiles::iwbPage(QStringLiteral("<svg:textarea x=\"5\" y=\"5\" "
                                                            "width=\"350\" height=\"100\">"
                                                            "<![CDATA[%1]]></svg:textarea>")
                                                     .arg(paragraphs)));
    } else {
        openNative(state, HostileFiles::nativeLesson({paragraphs}));
    }
    state.counters["paragraphs"] = double(state.range(1));
}

// One text of this many megabytes of words, or of markup that styles every word.
void nativeLongText(benchmark::State &state)
{
    const int characters = int(state.range(0)) << 20;
    openNative(state,
               HostileFiles::nativeLesson({state.range(1) ? HostileFiles::richText(characters)
                                                          : HostileFiles::longText(characters)}));
    layoutBounds(state);
}

// Pages of one text each just under what a page may lay out, opened and every page built.
void nativeLongTextPages(benchmark::State &state)
{
    openNative(state,
               HostileFiles::nativePages(int(state.range(0)), HostileFiles::longText(999000)),
               true);
    layoutBounds(state);
}

// One page of this many pen strokes of this many points each.
void nativeStrokes(benchmark::State &state)
{
    openNative(state, HostileFiles::nativePages(1, QString(), 0, int(state.range(0)),
                                                int(state.range(1))));
    layoutBounds(state);
}

// One SMART Notebook page (range 2 = 0) or IWB page (1) of this many polylines of this many
// points each.
void foreignStrokes(benchmark::State &state)
{
    const int strokes = int(state.range(0));
    const int points = int(state.range(1));
    if (state.range(2) == 0)
        openNotebook(state, HostileFiles::notebook({SmartFixture::page(
                                    HostileFiles::polylines(strokes, points))}));
    else
        openIwb(state, HostileFiles::iwbPage(
                               HostileFiles::polylines(strokes, points, QStringLiteral("svg:"))));
    layoutBounds(state);
}

// Every bound of objects and text just under at once: four pages of a text of 499,000
// characters, 2,400 rectangles and 99 strokes of 200 points each, just under what a page lays
// out and, together, the text of a lesson; or 24 pages of 4,999 rectangles, just under the
// objects of a page and of a lesson. Opened and every page built.
void nativeAllBoundsJustUnder(benchmark::State &state)
{
    openNative(state,
               state.range(0) ? HostileFiles::nativePages(24, QString(), 4999)
                              : HostileFiles::nativePages(4, HostileFiles::longText(499000), 2400,
                                                          99, 200),
               true);
    layoutBounds(state);
}

// One text of tables four deep with this many cells a side at each level.
void nativeWideTables(benchmark::State &state)
{
    openNative(state,
               HostileFiles::nativeLesson({HostileFiles::wideTables(4, int(state.range(0)))}));
}

// This many texts on one page, each of tables four deep of 2 x 2 cells.
void nativeManyTables(benchmark::State &state)
{
    openNative(state, HostileFiles::nativeLesson(
                              QVector<QString>(int(state.range(0)), HostileFiles::wideTables(4, 2))
                                      .toList()));
}

// Pages of this many rectangles each.
void iwbManyPages(benchmark::State &state)
{
    openIwb(state, HostileFiles::iwbPages(int(state.range(1)), int(state.range(0))));
    layoutBounds(state);
}

// One 60 MB page stored once and named this many times in the package's directory.
void notebookAliasedPages(benchmark::State &state)
{
    openNotebook(state, HostileFiles::aliasedPages(int(state.range(0)), 60 << 20));
}

// One page showing this many pictures, each a name of one stored entry of 40 MB.
void notebookAliasedPictures(benchmark::State &state)
{
    openNotebook(state, HostileFiles::aliasedPictures(int(state.range(0)), 40 << 20));
}

// Notes of this many records of one 1-bit 8000 x 8000 picture, read as the notebook's open
// button reads them.
void notesLargePictures(benchmark::State &state)
{
    const QByteArray data
            = HostileFiles::notesPictures(int(state.range(0)), HostileFiles::blackPng(8000));
    readNotes(state, data);
}

// A native lesson of one page of these pictures, opened and its page shown at 1280 x 800, the
// classroom screen, waiting for every picture to arrive: "shown_ms" is the time until then,
// "decoded_mb" what the pictures hold, beside the lesson's picture bound.
void showPictures(benchmark::State &state, const QList<QPair<QString, QByteArray>> &pictures)
{
    const QByteArray bytes = HostileFiles::nativeLessonWithPictures(pictures);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("pictures.tavrin"), bytes);
    double peak = 0;
    double shownMs = 0;
    double decodedMb = 0;
    int decoded = 0;
    for (auto _ : state) {
        BDocument document(BDocument::BoardDocument);
        document.setUndoRecording(false);
        TavrinFile handler;
        handler.setDocument(&document);
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        QElapsedTimer timer;
        timer.start();
        handler.load(path, QString(), true);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        BPage *page = document.currentPage();
        QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&screen);
        page->render(&painter, QRectF(screen.rect()), QRectF(0, 0, 1280, 800));
        painter.end();
        shownMs = timer.elapsed();
        decoded = 0;
        decodedMb = 0;
        for (BObject *object : page->objectList(false, true)) {
            if (auto *picture = dynamic_cast<BImage *>(object); picture && picture->isDecoded()) {
                ++decoded;
                decodedMb += picture->isKeptAsFile()
                                     ? 0
                                     : picture->pixmap().width() * picture->pixmap().height() * 4.0
                                               / (1 << 20);
            }
        }
        decodedMb += PictureCache::instance()->decodedBytes() / double(1 << 20);
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
        handler.setDocument(nullptr);
    }
    state.counters["pictures"] = pictures.size();
    state.counters["decoded"] = decoded;
    state.counters["shown_ms"] = shownMs;
    state.counters["goal_ms"] = 2000.0;
    state.counters["peak_mb"] = peak;
    state.counters["goal_mb"] = 200;
    state.counters["decoded_mb"] = decodedMb;
    state.counters["bound_decoded_mb"]
            = double(DocumentBudget::lessonBounds().picturePixels) * 4 / (1 << 20);
    state.counters["file_kb"] = bytes.size() / 1024.0;
}

// This many 1-bit PNGs of 8000 x 8000 on one page.
void largePngsShown(benchmark::State &state)
{
    QList<QPair<QString, QByteArray>> pictures;
    const QByteArray png = HostileFiles::blackPng(8000);
    for (int i = 0; i < state.range(0); ++i)
        pictures.append({QStringLiteral("png"), png});
    showPictures(state, pictures);
}

// One picture declaring 8000 x 8000 (a drawing 8192 x 8192) in each format the program reads:
// PNG, interlaced PNG, JPEG, run-length BMP, GIF, PBM and SVG.
void largePictureFormatsShown(benchmark::State &state)
{
    using namespace HostileFiles;
    const QList<QPair<QString, QByteArray>> formats{
            {QStringLiteral("png"), blackPng(8000)},
            {QStringLiteral("png"), interlacedPng(8000)},
            {QStringLiteral("jpg"), flatJpeg(8000, 8000, Qt::blue)},
            {QStringLiteral("bmp"), runLengthBmp(8000)},
            {QStringLiteral("gif"), shortGif(8000)},
            {QStringLiteral("pbm"), shortPbm(8000)},
            {QStringLiteral("svg"), largeDeclaredSvg(8192)}};
    showPictures(state, {formats.at(int(state.range(0)))});
}

// Pictures decoded while a lesson is read: this many records of one 1-bit 8000 x 8000 PNG each
// in a notes file, read under a lesson's bounds; the bound of pixels read stops them.
void picturesReadInALoad(benchmark::State &state)
{
    const QByteArray png = HostileFiles::blackPng(8000);
    int kept = 0;
    double peak = 0;
    for (auto _ : state) {
        auto budget = std::make_shared<DocumentBudget>();
        const DocumentBudget::Scope scope(budget);
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        kept = 0;
        for (int i = 0; i < state.range(0); ++i)
            kept += LimitedImageReader::fromData(png).isNull() ? 0 : 1;
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
    }
    state.counters["kept"] = kept;
    state.counters["peak_mb"] = peak;
    state.counters["goal_mb"] = 200;
    state.counters["goal_ms"] = 2000.0;
    state.counters["bound_read_mpixels"]
            = double(DocumentBudget::lessonBounds().picturePixelsRead) / 1e6;
}

// The largest real lesson the budget must leave whole: 100 pages of 1,000 objects, a text of
// 100 KB on every tenth page, a 30-megapixel photo on ten pages and a video of 300 MB on the
// last, which the open unpacks into the lesson's media folder. (Noise stands in for the video's
// frames: like them it packs no smaller, so the file is as large as a real one and its unpacking
// costs the same.) Its objects, pages and video must all be there; its time is the figure to
// compare with the open time before the budget.
const QString kVideoEntry = QStringLiteral("lessonvideo.mp4");
constexpr qint64 kVideoBytes = qint64(300) << 20;

QByteArray largestRealLesson()
{
    static QByteArray bytes;
    if (!bytes.isEmpty())
        return bytes;
    QTemporaryDir folder;
    QImage photo(6000, 5000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    const QString photoFile = folder.filePath(QStringLiteral("photo.jpg"));
    photo.save(photoFile, "JPEG", 90);
    photo = QImage();
    BDocument lesson(BDocument::BoardDocument);
    for (int page = 0; page < 100; ++page) {
        if (page > 0)
            lesson.addPage(QString(), QString());
        BPage *current = lesson.currentPage();
        for (int i = 0; i < 990; ++i)
            current->addRectangle(QRectF(i % 40 * 20, i / 40 * 20, 15, 15));
        if (page % 10 == 0) {
            current->addText(QRectF(10, 600, 800, 400), HostileFiles::longText(100 * 1024));
            DocumentFixture::addPicture(current, photoFile, QRectF(100, 100, 600, 500));
        }
    }
    const QString path = folder.filePath(QStringLiteral("largest.tavrin"));
    TavrinFile writer;
    writer.setDocument(&lesson);
    writer.save(path);

    // The video joins the package as the program packs a teacher's video, and the last page,
    // the one an open shows at once, shows it.
    QFile video(folder.filePath(kVideoEntry));
    video.open(QIODevice::ReadWrite);
    QByteArray frames(1 << 20, Qt::Uninitialized);
    quint32 noise = 2463534242u;
    for (qint64 written = 0; written < kVideoBytes; written += frames.size()) {
        for (char &byte : frames) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            byte = char(noise >> 24);
        }
        video.write(frames);
    }
    video.seek(0);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    bytes = HostileFiles::repackedLesson(
            file.readAll(),
            [](const QString &name, QByteArray data) {
                if (name == QLatin1String("pages.xml")) {
                    const int first = data.indexOf("<BObject ", data.lastIndexOf("<page "));
                    data.insert(first, QStringLiteral("<BObject objectType=\"T_VIDEO_VLC\" "
                                                      "objectId=\"lessonvideo\" fileSource=\"%1\" "
                                                      "isLocal=\"1\"/>")
                                               .arg(kVideoEntry)
                                               .toUtf8());
                }
                return data;
            },
            {{kVideoEntry, &video}});
    return bytes;
}

// The open time of the largest real lesson, its video unpacked, before the budget: the same open
// at the commit before the budget came in, the median of five runs (1,540-2,318 ms) taken in
// turn with five of this one (1,506-1,923 ms, median 1,722 ms). Measured on 16 Dec 2026 on the
// shared 8-core Debian 12 build machine (2.6 GHz, load about 9 from other builds and two fuzz
// workers). That lesson's video was of zeros and packed to nothing; since the lesson unpacks
// at most 300 MB beyond its file's size it was refused so, and its video is now noise, which
// unpacks at a real video's cost: compare this figure only with a run of the same fixture.
constexpr double kLargestLessonBeforeMs = 1977;

void largestLesson(benchmark::State &state)
{
    const QByteArray bytes = largestRealLesson();
    openNative(state, bytes);
    state.counters["before_ms"] = kLargestLessonBeforeMs;
    // Every page built, as they are when shown: the budget must cut nothing of it. The open
    // with every page built ("whole_ms") is what the figure from before the budget measured.
    BDocument document(BDocument::BoardDocument);
    TavrinFile handler;
    handler.setDocument(&document);
    QTemporaryDir folder;
    const QString path = writeFile(folder, QStringLiteral("largest.tavrin"), bytes);
    QElapsedTimer whole;
    whole.start();
    handler.load(path, QString(), true);
    int objects = 0;
    for (BPage *page : document.pages())
        objects += page->objectList(false, false).size();
    state.counters["whole_ms"] = whole.elapsed();
    state.counters["objects"] = objects;
    const QDir media(DocumentMediaFolder::folderOf(&document));
    state.counters["video_mb"] = double(QFileInfo(media.filePath(kVideoEntry)).size() >> 20);
    const DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    state.counters["bound_objects"] = bounds.objectsPerDocument;
    state.counters["bound_text"] = bounds.charactersPerText;
    state.counters["bound_cells"] = bounds.cellsPerText;
    state.counters["bound_mpixels"] = double(bounds.picturePixels) / 1e6;
    state.counters["bound_read_mpixels"] = double(bounds.picturePixelsRead) / 1e6;
    state.counters["bound_unpacked_mb"] = double(bounds.unpackedBytes >> 20);
}

// The shapes whose cost a bound of each item let through, counted now over the whole document.
// Each reports "log_kb", what the program's log grew while the lesson opened (goal 100 KB).

// Noise of side x side pixels as a PNG, which packs no smaller than its pixels.
QByteArray noisePng(int side)
{
    QImage noise(side, side, QImage::Format_RGB32);
    quint32 state = 2463534242u;
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
        for (int x = 0; x < side; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            line[x] = 0xff000000u | (state & 0xffffff);
        }
    }
    return HostileFiles::encoded(noise, "PNG");
}

// Pages whose background is a canvas of the page's declared side, a pattern of a picture of
// noise scaled to nearly the canvas placed on it off its corner: this many pages of that side.
void notebookPaintedCanvases(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const int side = int(state.range(1));
    const QString fill = QStringLiteral("<defs><pattern id=\"p\" x=\"0\" y=\"0\"><image x=\"0\" "
                                        "y=\"0\" width=\"%1\" height=\"%1\" "
                                        "xlink:href=\"data:;base64,%2\"/></pattern></defs>"
                                        "<rect x=\"1\" y=\"1\" width=\"100%%\" height=\"100%%\" "
                                        "fill=\"url(#p)\"/>")
                                 .arg(side - 1)
                                 .arg(QString::fromLatin1(noisePng(64).toBase64()));
    const QByteArray page
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><svg "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" "
                             "height=\"%1\"><title>Page</title>%2<g class=\"foreground\"/></svg>")
                      .arg(side)
                      .arg(fill)
                      .toUtf8();
    openNotebook(state, HostileFiles::notebook(QVector<QByteArray>(pages, page).toList()));
    const DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    state.counters["bound_painted_mpixels"] = double(bounds.paintedPixels) / 1e6;
    state.counters["bound_kept_mb"] = double(bounds.keptPictureBytes >> 20);
}

// Pictures given by an address ("data:") of this many megabytes, this many of them, on a page
// of a notebook (range 2 = 0) or of an IWB lesson (1).
void pictureAddresses(benchmark::State &state)
{
    const QString address = QStringLiteral("data:image/png;base64,")
                            + QString(int(state.range(0)) << 20, QLatin1Char('A'));
    const bool iwb = state.range(2) != 0;
    const QString element = QStringLiteral("<%1image x=\"10\" y=\"10\" width=\"40\" height=\"40\" "
                                           "xlink:href=\"%2\"/>")
                                    .arg(iwb ? QStringLiteral("svg:") : QString(), address)
                                    .repeated(int(state.range(1)));
    if (iwb)
        openIwb(state, HostileFiles::iwbPage(element));
    else
        openNotebook(state, HostileFiles::notebook({SmartFixture::page(element)}));
    state.counters["bound_address_mb"]
            = double(DocumentBudget::lessonBounds().longestAddress >> 20);
}

// Texts each one byte under the longest text between two tags: this many on one page of an IWB
// lesson (range 1 = 1) or of a notebook (0).
void textsJustUnderTheCut(benchmark::State &state)
{
    const QString text = QString(XmlRuns::longestText() - 1, QLatin1Char('a'));
    const bool iwb = state.range(1) != 0;
    const QString element = QStringLiteral("<%1text x=\"5\" y=\"5\">%2</%1text>")
                                    .arg(iwb ? QStringLiteral("svg:") : QString(), text)
                                    .repeated(int(state.range(0)));
    if (iwb)
        openIwb(state, HostileFiles::iwbPage(element));
    else
        openNotebook(state, HostileFiles::notebook({SmartFixture::page(element)}));
    state.counters["bound_xml_text_mb"]
            = double(DocumentBudget::lessonBounds().xmlTextBytes) / (1 << 20);
}

// A notebook page of one text of 30 MB between two tags, with a comment naming a document type
// before it (range 0 = 1), or the page in UTF-16 (2); 0 is the plain page to compare with.
void prologOfTheCut(benchmark::State &state)
{
    const QString comment
            = state.range(0) == 1 ? QStringLiteral("<!-- <!DOCTYPE svg> -->") : QString();
    QByteArray page = SmartFixture::page(comment
                                         + QStringLiteral("<text x=\"5\" y=\"5\">%1</text>")
                                                   .arg(QString(30 << 20, QLatin1Char('a'))));
    if (state.range(0) == 2) {
        const QString characters = QString::fromUtf8(page).replace(
                QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
        page = QByteArray("\xff\xfe", 2)
               + QByteArray(reinterpret_cast<const char *>(characters.utf16()),
                            characters.size() * 2);
    }
    openNotebook(state, HostileFiles::notebook({page}));
}

// One IWB page of this many pictures, each an entry of its own that is no picture.
void unreadablePictures(benchmark::State &state)
{
    openIwb(state, HostileFiles::iwbPictures(int(state.range(0)), 16));
}

// One page of this many pictures, each an entry of its own: a PNG of noise of 64 KB, in an IWB
// lesson (range 1 = 0) or a lesson of the program's own (1).
void readablePictures(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray png = noisePng(148);
    QStringList names;
    QString elements;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("images/noise%1.png").arg(i);
        elements += QStringLiteral("<svg:image x=\"%1\" y=\"%2\" width=\"12\" height=\"8\" "
                                   "xlink:href=\"%3\"/>")
                            .arg(10 + i % 60 * 13)
                            .arg(10 + i / 60 * 9)
                            .arg(names.last());
    }
    const QString content
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" "
                             "xmlns:svg=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "version=\"1.0\"><svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                             "<svg:page id=\"p0\">%1</svg:page></svg:pageset></svg:svg></iwb>")
                      .arg(elements);
    if (state.range(1) != 0) {
        // The same pictures in a lesson of the program's own.
        openNative(state,
                   HostileFiles::nativeLessonWithPictures(
                           QVector<QPair<QString, QByteArray>>(count, {QStringLiteral("png"), png})
                                   .toList()));
    } else {
        SmartFixture::Entries entries{{QStringLiteral("content.xml"), content.toUtf8()}};
        for (const QString &name : qAsConst(names))
            entries.append({name, png});
        openIwb(state, SmartFixture::packageBytes(entries));
    }
    state.counters["picture_kb"] = png.size() / 1024.0;
    state.counters["pictures_mb"] = double(png.size()) * count / (1 << 20);
}

// Saving the largest lesson the bounds allow, 24 pages of 5,000 rectangles (120,000 objects), as
// Save does: a recovery copy, then the file from its bytes, each written in a worker.
// "save_peak_mb" is what the process grew by while it saved, beside the lesson it holds,
// "kept_mb" what it still holds more once the save is done, and "board_ms" how long the board
// waits while the records are taken from it.
void savingTheLargestLesson(benchmark::State &state)
{
    BDocumentManager manager;
    BDocument *lesson = manager.document();
    lesson->setUndoRecording(false);
    for (int page = 0; page < 24; ++page) {
        if (page > 0)
            lesson->addPage(QString(), QString());
        BPage *current = lesson->currentPage();
        for (int i = 0; i < 5000; ++i)
            current->addRectangle(QRectF(i % 70 * 12, i / 70 * 8, 10, 6));
        // The records the board holds of what it showed, as the main window marks an opened
        // lesson's objects: a lesson drawn by hand holds the same.
        current->markBuiltObjectsReported();
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("largest.tavrin"));
    const QString recovery = folder.filePath(QStringLiteral("largest.recovery.tavrin"));
    IOPages *native = manager.handler(BDocumentManager::TavrinFormat);
    native->setDocument(lesson);
    QElapsedTimer board;
    board.start();
    native->prepareSave(QString());
    const double boardMs = board.elapsed();
    double peak = 0;
    double kept = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        manager.save(path, BDocumentManager::TavrinFormat, QString(), recovery);
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
        malloc_trim(0);
        kept = BenchMemory::residentMegabytes() - before;
    }
    state.counters["objects"] = 24 * 5000;
    state.counters["save_peak_mb"] = peak;
    state.counters["kept_mb"] = kept;
    state.counters["board_ms"] = boardMs;
    state.counters["goal_mb"] = 200;
    state.counters["goal_ms"] = 2000.0;
    state.counters["file_kb"] = QFileInfo(path).size() / 1024.0;
}

// A lesson of 30 phone photos (12 megapixels, some 3 MB each as JPEG, about 90 MB in all), one
// on each page, saved as Save does, without a password (0) and with one (1). "save_peak_mb" is
// what the process grew by while it saved, beside the lesson it holds: each photo goes from its
// file through the package (and the cipher) into the file a chunk at a time, so no copy of the
// package is held. "before_peak_mb" is the protected save's figure when the whole package was
// built in memory and encrypted after: 97.4 and 97.5 MB in two runs (1.4 to 2.3 s), beside 8.4
// MB for the save without a password, on 18 Dec 2026 on the shared 8-core Debian 12 build
// machine; streamed, the same runs gave 3.7 MB (0.6 s).
constexpr double kProtectedPhotoSaveBeforeMb = 97.5;

void savingAPhotoLesson(benchmark::State &state)
{
    const bool protect = state.range(0) != 0;
    QTemporaryDir folder;
    QImage photo(4032, 3024, QImage::Format_RGB32);
    quint32 grain = 2463534242u;
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            const int noise = int(grain >> 28);
            line[x] = qRgb((x / 16 + noise) % 256, (y / 12 + noise) % 256, ((x + y) / 32) % 256);
        }
    }
    QByteArray jpeg;
    QBuffer encoded(&jpeg);
    encoded.open(QIODevice::WriteOnly);
    photo.save(&encoded, "JPEG", 90);
    photo = QImage();
    BDocumentManager manager;
    BDocument *lesson = manager.document();
    lesson->setUndoRecording(false);
    qint64 photoBytes = 0;
    for (int page = 0; page < 30; ++page) {
        if (page > 0)
            lesson->addPage(QString(), QString());
        // Each photo its own: bytes after the picture's end, which decoders skip, tell them apart.
        const QString file = folder.filePath(QStringLiteral("IMG_%1.jpg").arg(page));
        DocumentFixture::writeBytes(file, jpeg + QByteArray::number(page));
        photoBytes += QFileInfo(file).size();
        DocumentFixture::addPicture(lesson->currentPage(), file, QRectF(100, 100, 400, 300));
    }
    jpeg = QByteArray();
    QThreadPool::globalInstance()->waitForDone();
    const QString password = protect ? QStringLiteral("geheim") : QString();
    const QString path = folder.filePath(QStringLiteral("photos.tavrin"));
    const QString recovery = folder.filePath(QStringLiteral("photos.recovery.tavrin"));
    double peak = 0;
    double seconds = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        QElapsedTimer clock;
        clock.start();
        if (!manager.save(path, BDocumentManager::TavrinFormat, password, recovery))
            state.SkipWithError("the save failed");
        seconds = clock.nsecsElapsed() / 1e9;
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
    }
    state.counters["photos_mb"] = double(photoBytes) / (1 << 20);
    state.counters["file_mb"] = double(QFileInfo(path).size()) / (1 << 20);
    state.counters["save_peak_mb"] = peak;
    state.counters["save_s"] = seconds;
    state.counters["goal_mb"] = 200;
    if (protect)
        state.counters["before_peak_mb"] = kProtectedPhotoSaveBeforeMb;
}

void longFormula(benchmark::State &state)
{
    const QString formula
            = QStringLiteral("1+").repeated(int(state.range(0)) / 2) + QLatin1Char('1');
    for (auto _ : state)
        benchmark::DoNotOptimize(FormulaScript::isArithmetic(formula));
    state.counters["chars"] = formula.size();
}
} // namespace

BENCHMARK(nestedGroups)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(textRuns)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(rectangles)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(sameNamedMedia)->Arg(8000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(notesRecords)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(nestedHtmlTables)
        ->Arg(20)
        ->Arg(30)
        ->Arg(300)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(longFormula)
        ->Arg(256 * 1024)
        ->Arg(2560 * 1024)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

// Each shape of the lessons from elsewhere at the size that showed its cost and at ten times it.
BENCHMARK(nestedTablesInText)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(notebookPenInks)
        ->Args({40, 0})
        ->Args({400, 0})
        ->Args({40, 1})
        ->Args({400, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(notebookNestedFanOut)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(notebookRepeatedLargePage)
        ->Arg(300)
        ->Arg(3000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(notebookPageNames)
        ->Args({10000, 0})
        ->Args({100000, 0})
        ->Args({10000, 1})
        ->Args({100000, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(notebookPictureFills)
        ->Args({30, 1200})
        ->Args({6, 8000})
        ->Args({60, 8000})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(notebookPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(longCharacterData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(narrowBoxText)
        ->ArgsProduct({{0, 1, 2}, {8, 50, 600}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(hostileMarkupText)
        ->ArgsProduct({{0, 1, 2}, {100, 1000}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(flipchartPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(flipchartNestedBombs)
        ->Args({3, 0})
        ->Args({30, 0})
        ->Args({3, 1})
        ->Args({30, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(flipchartLargeEntries)
        ->Args({5, 0})
        ->Args({50, 0})
        ->Args({5, 1})
        ->Args({50, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(notesTexts)
        ->Arg(0)
        ->Arg(5000)
        ->Arg(25000)
        ->Arg(50000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

BENCHMARK(nativeLongText)
        ->Args({2, 0})
        ->Args({20, 0})
        ->Args({2, 1})
        ->Args({20, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(nativeLongTextPages)->Arg(2)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(nativeStrokes)
        ->Args({5000, 20})
        ->Args({50000, 20})
        ->Args({1000, 2000})
        ->Args({1, 1000000})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(foreignStrokes)
        ->Args({1, 1000000, 0})
        ->Args({50, 20000, 0})
        ->Args({1, 1000000, 1})
        ->Args({50, 20000, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(nativeAllBoundsJustUnder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(nativeWideTables)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(nativeManyTables)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(iwbManyPages)
        ->Args({10000, 30})
        ->Args({100000, 30})
        ->Args({9999, 12})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(notebookAliasedPages)->Arg(300)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(notebookAliasedPictures)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(notesLargePictures)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(largePngsShown)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(largePictureFormatsShown)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(picturesReadInALoad)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(largestLesson)->Unit(benchmark::kMillisecond)->Iterations(1);

// The shapes counted over the whole document: at the size that showed the cost and past it.
BENCHMARK(notebookPaintedCanvases)
        ->Args({40, 3000})
        ->Args({40, 5000})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(pictureAddresses)
        ->Args({60, 1, 1})
        ->Args({60, 4, 1})
        ->Args({60, 1, 0})
        ->Args({15, 8, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(textsJustUnderTheCut)
        ->Args({70, 1})
        ->Args({15, 0})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(prologOfTheCut)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(unreadablePictures)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(readablePictures)
        ->Args({4000, 0})
        ->Args({4000, 1})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
BENCHMARK(savingTheLargestLesson)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(savingAPhotoLesson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program writes its log at its default level while it reads a lesson: the figures count
// that too.
int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv, false, [] { Logger::instance()->setArguments({}); });
}
