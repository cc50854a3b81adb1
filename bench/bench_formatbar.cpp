// The text format bar: a key press in a 50 KB text object (the bar's watch on the text and
// the snapshot it keeps before each key, then the key itself), and the source view's
// highlighting of 1 MB of HTML.
#include "benchmain.h"
#include "board/boardwindowfactory.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "formatbar/texteditsyntaxhighlighter.h"
#include "formatbar/texteditui.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int kTextBytes = 50 * 1024;
constexpr int kKeys = 2000;
constexpr int kSourceBytes = 1024 * 1024;

// Takes its own copy of the samples, so sorting leaves the caller's order alone. An even count
// gives the upper of the two middle values: 2000 samples yield the sorted one at index 1000. No
// samples give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Paragraphs of lesson text with some formatting, about the given size as plain text.
QString lessonHtml(int bytes)
{
    // The count includes the bold and italic tags but not the paragraph tags, so the visible text
    // comes out somewhat shorter than asked: paragraph 0 counts 88 characters, 14 of them tags.
    // The loop stops after the paragraph that reaches the size and never cuts one short.
    QString html;
    int written = 0;
    for (int i = 0; written < bytes; ++i) {
        const QString line = QStringLiteral("Paragraph %1: the river <b>Danube</b> flows "
                                            "through <i>ten</i> countries on its way east.")
                                     .arg(i);
        html += QStringLiteral("<p>") + line + QStringLiteral("</p>");
        written += line.size();
    }
    return html;
}

// Members are destroyed in reverse order, so the document manager goes before the window. The
// controller and the view are plain pointers that this struct does not delete.
struct Board
{
    Board()
    {
        TextEditUi::registerWithBoard(nullptr);
        window.resize(1920, 1080);
        controller = ViewController::instance(&window);
        documents = std::make_unique<BDocumentManager>(controller);
        controller->setDocumentManager(documents.get());
        view = new GraphicsView(&window, ToolSelection::instance());
        view->resize(1920, 1080);
        controller->setView(view);
        controller->setPage(documents->document()->currentPage());
        window.show();
        // Delivers the events that showing the window queued, so that they do not fall into the
        // first timed key.
        QCoreApplication::processEvents();
    }
    QWidget window;
    ViewController *controller = nullptr;
    std::unique_ptr<BDocumentManager> documents;
    GraphicsView *view = nullptr;
};

void keyPressInLargeText(benchmark::State &state)
{
    Board &board = BenchMain::kept<Board>();
    BPage *page = board.documents->document()->currentPage();
    auto *text = new BText(QRectF(20, 20, 900, 400), lessonHtml(kTextBytes));
    board.controller->addToCurrentPage(text, true);
    Selection *frame = board.controller->selection();
    frame->addObject(text, false);
    frame->setEditTextMode(true);
    // The cursor is a copy: moving it to the end has no effect on the text object until it is set
    // back.
    QTextCursor cursor = text->textCursor();
    cursor.movePosition(QTextCursor::End);
    text->setTextCursor(cursor);

    std::vector<double> times;
    QElapsedTimer clock;
    for (auto _ : state) {
        for (int i = 0; i < kKeys; ++i) {
            // Key code and letter advance together through the alphabet: i = 27 gives 'b' with
            // Qt::Key_B. The event is built before the clock starts, so only its handling is
            // timed.
            const QChar letter(QLatin1Char(char('a' + i % 26)));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, letter);
            clock.start();
            // Delivered directly to the text object and handled before the call returns, so the
            // elapsed time covers the whole key press.
            page->sendEvent(text, &press);
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    qint64 snapshotBytes = 0;
    for (const QString &snapshot : text->textVersions())
        snapshotBytes += snapshot.size();
    state.counters["key_median_ms"] = median(times);
    state.counters["median_goal_ms"] = 8.0;
    state.counters["snapshots"] = text->textVersions().size();
    // Base64 text, one byte a character once written.
    state.counters["snapshot_kb_after_2000_keys"] = snapshotBytes / 1024.0;
    frame->removeSelectedItems();
}

void highlightSource(benchmark::State &state)
{
    QString source;
    while (source.size() < kSourceBytes) {
        QTextDocument page;
        page.setHtml(lessonHtml(64 * 1024));
        source += page.toHtml();
    }
    // Every round appends a complete HTML document, so the last one overshoots; the cut makes the
    // length exact and may fall inside a tag.
    source.truncate(kSourceBytes);
    QTextDocument document;
    // Set as plain text so that the tags stay visible characters for the highlighter to colour.
    document.setPlainText(source);
    QElapsedTimer clock;
    double lastMs = 0;
    for (auto _ : state) {
        TextEditSyntaxHighlighter highlighter;
        clock.start();
        highlighter.setDocument(&document);
        // Attaching a highlighter only schedules its pass for the event loop; this call runs it at
        // once, inside the timed span.
        highlighter.rehighlight();
        lastMs = clock.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(document.firstBlock().layout()->formats().size());
        // Detaching clears the formats from the document, so the next iteration starts from
        // unhighlighted text.
        highlighter.setDocument(nullptr);
    }
    // The figure of the last iteration alone, without making or detaching the highlighter, which
    // the benchmark's own time includes.
    state.counters["highlight_1mb_ms"] = lastMs;
    state.counters["goal_ms"] = 1000.0;
}

// A single iteration keeps the snapshot counters true to their 2000 keys, since a second would
// type into the same text.
BENCHMARK(keyPressInLargeText)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(highlightSource)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
