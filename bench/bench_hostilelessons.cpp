// Lessons from elsewhere built to cost minutes or gigabytes, each at the size that first showed
// the cost and at ten times it (goal: every one under 2 s and 200 MB above the empty program).
// Each run reports the objects the load kept and "rss_mb", what the process grew while the
// loaded content was held. A run ends once the pictures read on worker threads have reached
// their objects, as the board's event loop would let them.
#include "benchmain.h"
#include "benchmemory.h"
#include "formats/iwb/iwbfile.h"
#include "instruments/formulascript.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/foreignhtml.h"
#include "notebook/notesstream.h"
#include "storage/documents/documentmediafolder.h"
#include "storage/zip/bzipwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTextDocument>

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

TAVRIN_QUIET_BENCHMARK_MAIN()
