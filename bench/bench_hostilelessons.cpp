// Lessons from elsewhere built to cost minutes or gigabytes, each at the size that first showed
// the cost and at ten times it (goal: every one under 2 s and 200 MB above the empty program).
// Each run reports the objects the load kept and "rss_mb", what the process grew while the
// loaded content was held. A run ends once the pictures read on worker threads have reached
// their objects, as the board's event loop would let them.
#include "benchmain.h"
#include "benchmemory.h"
#include "common/hostilefiles.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/iwb/iwbfile.h"
#include "formats/smart/smartfile.h"
#include "instruments/formulascript.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/foreignhtml.h"
#include "notebook/boardinboardview.h"
#include "notebook/notesstream.h"
#include "storage/documents/documentmediafolder.h"
#include "storage/zip/bzipwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThreadPool>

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

void loadLesson(benchmark::State &state, const QString &body,
                const QList<QPair<QString, QByteArray>> &media = {})
{
    QTemporaryDir dir;
    const QString path = writeLesson(dir, body, media);
    int objects = 0;
    double grown = 0;
    for (auto _ : state) {
        const double before = BenchMemory::residentMegabytes();
        BDocument document(BDocument::BoardDocument);
        IwbFile file;
        file.setDocument(&document);
        file.load(path, QString(), true);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        objects = document.currentPage() ? document.currentPage()->objects().size() : 0;
        grown = qMax(grown, BenchMemory::residentMegabytes() - before);
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = objects;
    state.counters["rss_mb"] = grown;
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
void openFile(benchmark::State &state, IOPages &handler, const QString &name,
              const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    int pages = 0;
    double peak = 0;
    for (auto _ : state) {
        BDocument document(BDocument::BoardDocument);
        document.setUndoRecording(false);
        handler.setDocument(&document);
        QThreadPool::globalInstance()->waitForDone();
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        handler.load(path, QString(), true);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        pages = document.pageCount();
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
        handler.setDocument(nullptr);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["peak_mb"] = peak;
    state.counters["goal_mb"] = 200;
    state.counters["goal_ms"] = 2000.0;
    state.counters["file_kb"] = bytes.size() / 1024.0;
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
    openFlipchart(state,
                  HostileFiles::nestedBombs(int(state.range(0)), qint64(1) << 30, declared));
}

// Entries of 1 GB side by side, claiming as above.
void flipchartLargeEntries(benchmark::State &state)
{
    const quint32 declared = state.range(1) ? quint32(120) << 20 : quint32(1) << 20;
    openFlipchart(state,
                  HostileFiles::largeEntries(int(state.range(0)), qint64(1) << 30, declared));
}

// Notes of 5,000 texts of this many characters (none: the count of texts alone), read into the
// notebook as its open button does.
void notesTexts(benchmark::State &state)
{
    const QByteArray data = HostileFiles::notesTexts(5000, int(state.range(0)));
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
BENCHMARK(notebookPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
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

TAVRIN_QUIET_BENCHMARK_MAIN()
