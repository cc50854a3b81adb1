// The collection search window: opening a collection whose catalogue script holds 10,000
// INSERT statements (the first time, when the database is built, and every later time, when
// the script runs again over it), and repainting a result of 500 picture rows while it is
// scrolled. Goals: an opening under 1 s; a scrolled repaint under 50 ms.
#include "benchmain.h"
#include "core/settings.h"
#include "resourcebank/collection/sqlcollectionwidget.h"
#include "resourcebank/collection/sqltableview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {
QString collectionFolder()
{
    return Settings::instance()->resourcePath() + QStringLiteral("Collections/TeachingPrimary");
}

// A catalogue of rows naming pictures of the collection; pictures counts how many distinct
// pictures the rows share.
bool makeCollection(int rows, int pictures)
{
    QDir folder(collectionFolder());
    if (!folder.removeRecursively() || !QDir().mkpath(folder.path()))
        return false;
    QImage picture(800, 600, QImage::Format_RGB32);
    for (int i = 0; i < pictures; ++i) {
        picture.fill(QColor::fromHsv(i * 7 % 360, 200, 200));
        if (!picture.save(folder.filePath(QStringLiteral("p%1.jpg").arg(i))))
            return false;
    }
    QFile script(folder.filePath(QStringLiteral("collection.sql")));
    if (!script.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    script.write("CREATE TABLE TeachingPrimaryCollection (Id INTEGER PRIMARY KEY, Type TEXT, "
                 "Title TEXT, Creator TEXT, Subject TEXT, Path TEXT, Extra TEXT, Size TEXT);\n");
    for (int i = 0; i < rows; ++i) {
        script.write(QStringLiteral("INSERT OR IGNORE INTO TeachingPrimaryCollection VALUES (%1, "
                                    "'Image', 'Picture %1', 'Ann', 'animals,plants', '%2', '', "
                                    "'800,600');\n")
                             .arg(i)
                             .arg(folder.filePath(QStringLiteral("p%1.jpg").arg(i % pictures)))
                             .toUtf8());
    }
    return true;
}

SqlCollectionWidget *openCollection()
{
    return SqlCollectionWidget::instance("UlvekCollection.db",
                                         collectionFolder().toUtf8().constData(), QString(), false,
                                         nullptr);
}

void openCollection(benchmark::State &state, bool firstTime)
{
    if (!makeCollection(10000, 1)) {
        state.SkipWithError("the collection could not be made");
        return;
    }
    const QString database = QDir(collectionFolder()).filePath(QStringLiteral("UlvekCollection.db"));
    delete openCollection();
    for (auto _ : state) {
        if (firstTime) {
            state.PauseTiming();
            QFile::remove(database);
            state.ResumeTiming();
        }
        SqlCollectionWidget *window = openCollection();
        if (!window->isDbReady())
            state.SkipWithError("the database did not open");
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

void openCollectionFirstTime(benchmark::State &state)
{
    openCollection(state, true);
}

void openCollectionAgain(benchmark::State &state)
{
    openCollection(state, false);
}

void scrollPictureRows(benchmark::State &state)
{
    if (!makeCollection(500, 50)) {
        state.SkipWithError("the collection could not be made");
        return;
    }
    SqlCollectionWidget *window = openCollection();
    window->resize(800, 900);
    window->form()._lineEditSearchSubject->setText(QStringLiteral("animals"));
    window->show();
    QCoreApplication::processEvents();
    SqlTableView *table = window->form()._tableView;
    // SQLite does not tell the result's size: the rows come in batches as the table asks.
    while (table->model()->canFetchMore(QModelIndex()))
        table->model()->fetchMore(QModelIndex());
    QCoreApplication::processEvents();
    QScrollBar *bar = table->verticalScrollBar();
    if (table->model()->rowCount() != 500) {
        state.SkipWithError("the search did not find the rows");
        return;
    }
    for (auto _ : state) {
        // A page down, wrapping round at the end, and the repaint it brings.
        bar->setValue((bar->value() + bar->pageStep()) % (bar->maximum() + 1));
        table->viewport()->repaint();
    }
    delete window;
}
} // namespace

BENCHMARK(openCollectionFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(openCollectionAgain)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(scrollPictureRows)->Unit(benchmark::kMillisecond)->Iterations(40);

TAVRIN_QUIET_BENCHMARK_MAIN()
