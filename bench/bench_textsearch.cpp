// One search of the text search window over 100 pages of 100 text objects each, 1000 of
// which hold the search text: the first search takes each text's snapshot, later ones only
// read them.
#include "benchmain.h"
#include "board/viewcontroller.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "storage/documents/bdocumentmanager.h"
#include "textsearch/textsearchdialog.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/controls/customlineedit.h"

#include <QElapsedTimer>

#include <memory>

namespace {
constexpr int kPages = 100;
constexpr int kTextsPerPage = 100;
// Every tenth text holds the word searched for.
constexpr int kHitEvery = 10;

// The setup and the first search run once per call, outside the state loop, so the framework's own
// time covers the repeated searches only; the first search is reported through a counter.
void textSearch(benchmark::State &state)
{
    QWidget window;
    ViewController *controller = ViewController::instance(&window);
    auto documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
    BDocument *document = documents->document();
    // Tops the document up to 100 pages, counting any it already has.
    while (document->pages().size() < kPages)
        document->appendPage(QString(), QString());
    for (int p = 0; p < kPages; ++p) {
        BPage *page = document->pages().at(p);
        for (int t = 0; t < kTextsPerPage; ++t) {
            auto *text = new BText(QRectF(t * 10, t * 8, 200, 40), QString());
            // t = 0, 10, ... 90 match, ten texts a page; "delta" doesn't contain "beta", so the
            // others never do.
            text->setPlainText(t % kHitEvery == 0 ? QStringLiteral("alpha beta gamma %1").arg(t)
                                                  : QStringLiteral("alpha delta gamma %1").arg(t));
            page->addObject(text);
        }
    }
    TextSearchDialog dialog(&window);
    auto *field = dialog.findChild<CustomLineEdit *>(QStringLiteral("lE_Search"));
    auto *results = dialog.findChild<CustomComboBoxList *>(QStringLiteral("cB_SearchResults"));
    // Blocks the field's signals until the function ends, so that setText can't set off a search
    // before the clock starts.
    const QSignalBlocker quiet(field);
    field->setText(QStringLiteral("beta"));

    QElapsedTimer clock;
    clock.start();
    // Dialog and caller share a thread, so the call runs directly and has finished when the clock
    // is read.
    QMetaObject::invokeMethod(&dialog, "search");
    state.counters["first_search_ms"] = clock.nsecsElapsed() / 1e6;
    double lastMs = 0;
    for (auto _ : state) {
        clock.start();
        QMetaObject::invokeMethod(&dialog, "search");
        // Overwritten on each pass: search_ms is the last search, not a mean.
        lastMs = clock.nsecsElapsed() / 1e6;
    }
    state.counters["search_ms"] = lastMs;
    state.counters["goal_ms"] = 100.0;
    state.counters["hits"] = results->count();
    // The controller must let go of the manager before documents deletes it on return.
    controller->setDocumentManager(nullptr);
}

BENCHMARK(textSearch)->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
