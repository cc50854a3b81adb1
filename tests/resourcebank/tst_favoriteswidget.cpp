#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "resourcebank/favoriteswidget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

// The tree of standard places and favourite folders: its rows, its reading on a worker thread,
// links that lead back up the tree and closing while a large tree is read.
class TestFavoritesWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsShowPlacesThenNewestFavourites();
    void headerClickNamesNoFolder();
    void linkToAParentEndsTheRead();
    void closingDuringALargeReadReturnsSoon();

private:
    QStringList topTexts(const FavoritesWidget &widget) const;
    // Waits until nothing is left to read.
    bool waitForReads(const FavoritesWidget &widget) const;

    QTemporaryDir home;
};

void TestFavoritesWidget::initTestCase()
{
    // The places are the test's own: HOME's Desktop, Pictures and Documents.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    for (const char *place : {"Desktop", "Pictures", "Documents"})
        QVERIFY(QDir(home.path()).mkpath(QLatin1String(place)));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Pictures/Animals/Cats")));
}

QStringList TestFavoritesWidget::topTexts(const FavoritesWidget &widget) const
{
    QStringList texts;
    QStandardItemModel *model = widget.treeModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row)->text();
    return texts;
}

bool TestFavoritesWidget::waitForReads(const FavoritesWidget &widget) const
{
    return QTest::qWaitFor([&]() {
        return !topTexts(widget).contains(QStringLiteral("Loading..."))
               && topTexts(widget).size() >= 5;
    }, kConditionDeadlineMs);
}

void TestFavoritesWidget::rowsShowPlacesThenNewestFavourites()
{
    const QString older = home.filePath(QStringLiteral("favourites/a"));
    const QString newer = home.filePath(QStringLiteral("favourites/b"));
    const QString added = home.filePath(QStringLiteral("favourites/c"));
    for (const QString &folder : {older, newer, added})
        QVERIFY(QDir().mkpath(folder));

    LogCapture log;
    FavoritesWidget widget;
    QStringList inserted;
    connect(widget.treeModel(), &QStandardItemModel::rowsInserted, this,
            [&](const QModelIndex &parent, int first) {
                if (!parent.isValid())
                    inserted << widget.treeModel()->item(first)->text();
            });
    QVERIFY(log.contains(
            QStringLiteral("Info: FavoritesWidget FileSystemWatcher is disabled: true")));
    // The places are read from half a second on.
    QCOMPARE(topTexts(widget), (QStringList{QStringLiteral("-------PLACES-------"),
                                            QStringLiteral("---Last 15 favorites---")}));
    QTRY_VERIFY(inserted.contains(QStringLiteral("Loading...")));
    QVERIFY(waitForReads(widget));
    widget.setFavorites({older, newer});
    QTRY_COMPARE(topTexts(widget).size(), 7);
    widget.addFavorite(added);
    QTRY_COMPARE(topTexts(widget).size(), 8);
    QTRY_VERIFY(!topTexts(widget).contains(QStringLiteral("Loading...")));

    // Places in the order of their paths, then the favourites, the newest first.
    QCOMPARE(topTexts(widget),
             (QStringList{QStringLiteral("-------PLACES-------"), QStringLiteral("Desktop"),
                          QStringLiteral("Documents"), QStringLiteral("Pictures"),
                          QStringLiteral("---Last 15 favorites---"), added, newer, older}));
    // Every folder below a place is read, to any depth.
    QStandardItem *pictures = widget.treeModel()->item(3);
    QCOMPARE(pictures->accessibleText(), home.filePath(QStringLiteral("Pictures")));
    QCOMPARE(pictures->rowCount(), 1);
    QCOMPARE(pictures->child(0)->child(0)->text(), QStringLiteral("Cats"));
    QCOMPARE(pictures->child(0)->child(0)->toolTip(),
             home.filePath(QStringLiteral("Pictures/Animals/Cats")));
}

void TestFavoritesWidget::headerClickNamesNoFolder()
{
    FavoritesWidget widget;
    widget.resize(400, 300);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, kConditionDeadlineMs));
    QVERIFY(waitForReads(widget));
    QSignalSpy selected(&widget, &FavoritesWidget::selectedItem);
    QTreeView *view = widget.treeView();

    const QModelIndex header = widget.treeModel()->index(0, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(header).center());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.takeFirst().at(0).toString(), QString());
    QCOMPARE(widget.currentPath(), QString());

    const QModelIndex desktop = widget.treeModel()->index(1, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(desktop).center());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.takeFirst().at(0).toString(), home.filePath(QStringLiteral("Desktop")));
    QCOMPARE(widget.currentPath(), home.filePath(QStringLiteral("Desktop")));
}

void TestFavoritesWidget::linkToAParentEndsTheRead()
{
    // Documents/loop leads back to Documents; Documents/elsewhere leads to a folder outside.
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("outside/inner"))));
    QVERIFY(QFile::link(documents, documents + QStringLiteral("/loop")));
    QVERIFY(QFile::link(home.filePath(QStringLiteral("outside")),
                        documents + QStringLiteral("/elsewhere")));

    FavoritesWidget widget;
    QVERIFY(waitForReads(widget));
    QStandardItem *item = widget.treeModel()->item(2);
    QCOMPARE(item->accessibleText(), documents);
    QCOMPARE(item->rowCount(), 2);
    // Another folder's link is read as a folder; the link up the branch shows but is not entered.
    QCOMPARE(item->child(0)->text(), QStringLiteral("elsewhere"));
    QCOMPARE(item->child(0)->rowCount(), 1);
    QCOMPARE(item->child(1)->text(), QStringLiteral("loop"));
    QCOMPARE(item->child(1)->rowCount(), 0);

    QFile::remove(documents + QStringLiteral("/loop"));
    QFile::remove(documents + QStringLiteral("/elsewhere"));
}

void TestFavoritesWidget::closingDuringALargeReadReturnsSoon()
{
    // 50 x 1000 folders: reading them takes far longer than closing may.
    QTemporaryDir large;
    for (int i = 0; i < 50; ++i) {
        const QString branch = large.filePath(QString::number(i));
        QDir().mkpath(branch);
        for (int j = 0; j < 1000; ++j)
            QDir(branch).mkdir(QString::number(j));
    }
    auto widget = std::make_unique<FavoritesWidget>();
    widget->setFavorites({large.path()});
    // A favourite is read at once, before the places.
    QCOMPARE(topTexts(*widget).size(), 3);
    QVERIFY(topTexts(*widget).contains(QStringLiteral("Loading...")));
    QElapsedTimer clock;
    clock.start();
    widget.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

TAVRIN_TEST_MAIN(TestFavoritesWidget)
#include "tst_favoriteswidget.moc"
