/*
 * Drives the collection search window from catalogue to page. A test usually writes a
 * collection.sql script into a freshly emptied folder and then opens the window, which builds its
 * database there; the script must exist before the window opens. Searches fill a result model,
 * marks are kept per row of it, and the open buttons turn the marked rows into objects on the
 * current page. That page is reached through one registered board, which gets a new page for each
 * test. Modal boxes block the caller, so their answers are queued before the action that opens
 * them.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bimage.h"
#include "model/boardviewaccess.h"
#include "model/bpage.h"
#include "resourcebank/collection/checkdelegate.h"
#include "resourcebank/collection/icondelegate.h"
#include "resourcebank/collection/sqlcollectionwidget.h"
#include "resourcebank/collection/sqltableview.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {
// A board of a known size that shows one page.
class PageBoard : public BoardViewAccess
{
public:
    // Zoom 1 and an unchanged mapping keep scene and global coordinates equal, so expected
    // positions can be written as plain page numbers.
    double zoom() const override { return 1.0; }
    QPoint mapSceneToGlobal(const QPointF &point) const override { return point.toPoint(); }
    void removeSceneObject(BObject *) override { }
    void restoreObjectParent(BObject *) override { }
    BPage *currentPage() const override { return page; }
    // After a margin of 10 this leaves 1000 by 600, which the grid test divides into cells of 250
    // by 200.
    QSize pageSize() const override { return QSize(1010, 610); }
    // Not owned; null between tests.
    BPage *page = nullptr;
};

// Where a picture lies on its page and how large it is shown.
QRectF placedRect(BImage *image)
{
    // The content rectangle is in the image's own coordinates, so position and scaling only count
    // once it is mapped to the scene.
    return image->mapRectToScene(image->contentRect());
}

// One catalogue row without its Id and Extra columns, which writeCatalogue fills in itself.
struct Item
{
    QString type;
    QString title;
    QString creator;
    QString subject;
    QString path;
    // Width and height as text, such as "100,50", or empty when the catalogue gives none.
    QString size;
};

// Makes an SQL string literal by doubling the apostrophes: o'clock becomes 'o''clock'. The text is
// taken by value because replace changes it in place.
QString quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''"))
           + QLatin1Char('\'');
}

// Answers the next modal message box with the button and keeps its texts.
struct BoxAnswer
{
    QString text;
    QString informative;
    // Call this before the action that opens the box: the timer then fires inside the box's own
    // event loop. The object must outlive the polling, since the timers hold its address.
    void answer(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button]() { poll(button); });
    }
    void poll(QMessageBox::StandardButton button)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // No box is up yet, so look again in 20 ms. There is no upper limit; the polling goes
            // on until a message box appears.
            QTimer::singleShot(20, [this, button]() { poll(button); });
            return;
        }
        // The texts are copied before the click, because the click closes the box and its owner
        // may then destroy it.
        text = box->text();
        informative = box->informativeText();
        // The box must really have this standard button; button() gives null for one it lacks.
        box->button(button)->click();
    }
};
} // namespace

// The collection search window: the catalogue script built into a database, the search by
// title, creator and subject, the check marks and the grid the checked items take on the page.
class TestSqlCollectionWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchConditions_data();
    void searchConditions();
    void freshnessFileDecidesOnRebuilding_data();
    void freshnessFileDecidesOnRebuilding();
    void missingCatalogueAsksAndIsNotReady();
    void accentedCollectionFolder();
    void checkedItemsFillTheGrid();
    void clicksAndButtonsSetTheMarks();
    void yesToAllTakesRowsNotFetchedYet();
    void onlyFilesOfTheCollectionsArePlaced();
    void previewsOfMissingAndBrokenFiles();
    void previewsShowWhatOpenPlaces();

private:
    QString collection() const;
    void writeCatalogue(const QList<Item> &items);
    SqlCollectionWidget *openWindow(const QString &searchText = QString());
    QStringList shownTitles(SqlCollectionWidget *window) const;
    QString picture(const QString &name, const QSize &size);

    QTemporaryDir home;
    PageBoard board;
    std::unique_ptr<BPage> page;
    // Turns null when the window deletes itself, which lets a test see that it closed and makes
    // the delete in cleanup do nothing.
    QPointer<SqlCollectionWidget> window;
};

void TestSqlCollectionWidget::initTestCase()
{
    qputenv("HOME", home.path().toLocal8Bit());
    // Registered by address once for all tests; only the page behind it changes.
    BoardViewAccess::setRegistered(&board);
}

void TestSqlCollectionWidget::init()
{
    // Takes away the script, the built database and the freshness file of the previous test, each
    // of which would change how the next window opens.
    QDir(collection()).removeRecursively();
    QVERIFY(QDir().mkpath(collection()));
    page = std::make_unique<BPage>();
    board.page = page.get();
}

void TestSqlCollectionWidget::cleanup()
{
    // The window goes first, while its page still exists. The board then lets go of the page
    // before it is destroyed, so currentPage never returns a dead one.
    delete window;
    board.page = nullptr;
    page.reset();
}

QString TestSqlCollectionWidget::collection() const
{
    // The folder's name also decides the table: TeachingPrimary gives TeachingPrimaryCollection,
    // which the script must create under that name.
    return Settings::instance()->resourcePath() + QStringLiteral("Collections/TeachingPrimary");
}

// Writes a plain darkCyan picture into the collection folder and returns its full path. The
// preview test relies on the colour to tell it from a red one stored elsewhere.
QString TestSqlCollectionWidget::picture(const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = QDir(collection()).filePath(name);
    image.save(path);
    return path;
}

void TestSqlCollectionWidget::writeCatalogue(const QList<Item> &items)
{
    QFile script(QDir(collection()).filePath(QStringLiteral("collection.sql")));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Text));
    // A statement over two lines, and one that fails every later time.
    QString text = QStringLiteral(
            "CREATE TABLE TeachingPrimaryCollection (Id INTEGER PRIMARY KEY, Type TEXT, "
            "\nTitle TEXT, Creator TEXT, Subject TEXT, Path TEXT, Extra TEXT, Size TEXT);\n");
    for (int i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        // The Id is put in first and the six texts in one call, so a percent sign in a title is
        // not taken for a placeholder. OR IGNORE keeps an existing row with the same Id when the
        // script runs again.
        text += QStringLiteral("INSERT OR IGNORE INTO TeachingPrimaryCollection VALUES "
                               "(%1, %2, %3, %4, %5, %6, '', %7);\n")
                        .arg(i + 1)
                        .arg(quoted(item.type), quoted(item.title), quoted(item.creator),
                             quoted(item.subject), quoted(item.path), quoted(item.size));
    }
    // The text reaches the disk when script is destroyed at the end of this method, before a
    // caller opens the window.
    script.write(text.toUtf8());
}

SqlCollectionWidget *TestSqlCollectionWidget::openWindow(const QString &searchText)
{
    // Kept in the member so that cleanup can delete the window even when a test returns early.
    window = SqlCollectionWidget::instance("UlvekCollection.db", collection().toUtf8().constData(),
                                           searchText, false, nullptr);
    return window;
}

// Reads column 2, Title, after Id and Type. Only rows fetched so far are listed, and a window
// without a model gives an empty list.
QStringList TestSqlCollectionWidget::shownTitles(SqlCollectionWidget *shown) const
{
    QStringList titles;
    QSqlQueryModel *model = shown->resultModel();
    for (int row = 0; model && row < model->rowCount(); ++row)
        titles.append(model->index(row, 2).data().toString());
    return titles;
}

void TestSqlCollectionWidget::searchConditions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("creator");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QStringList>("found");

    // Cat and Rabbit have an "a" in the title. Dog comes in through its creator Ben, as LIKE
    // ignores the case of ASCII letters.
    QTest::newRow("title or creator")
            << "a" << "b" << ""
            << "select * from TeachingPrimaryCollection where (Title like '%a%') OR "
               "(Creator like '%b%');"
            << QStringList{"Cat", "Dog", "Rabbit"};
    // The subject is split at commas, the pieces are trimmed and the empty one is dropped, which
    // leaves three conditions.
    QTest::newRow("three keywords")
            << "" << "" << "cats, dogs ,,birds"
            << "select * from TeachingPrimaryCollection where (Subject like '%cats%') OR "
               "(Subject like '%dogs%') OR (Subject like '%birds%');"
            << QStringList{"Cat", "Dog", "Owl"};
    // The logged statement shows the apostrophe as typed and would not run as SQL, yet the row is
    // found. The log line is thus for reading, not the statement to execute.
    QTest::newRow("apostrophe")
            << "o'clock" << "" << ""
            << "select * from TeachingPrimaryCollection where (Title like '%o'clock%');"
            << QStringList{"o'clock"};
    // The whole text counts as one pattern, so neither the OR nor the DROP takes effect and no
    // title matches.
    QTest::newRow("text that would close the pattern")
            << "x%') OR 1=1; DROP TABLE TeachingPrimaryCollection; --" << "" << ""
            << "select * from TeachingPrimaryCollection where (Title like '%x%') OR 1=1; DROP "
               "TABLE TeachingPrimaryCollection; --%');"
            << QStringList{};
    // In LIKE an underscore stands for any one character, so C_t finds Cat.
    QTest::newRow("underscore keeps its meaning")
            << "C_t" << "" << ""
            << "select * from TeachingPrimaryCollection where (Title like '%C_t%');"
            << QStringList{"Cat"};
    // With no condition at all the result is empty, not the whole catalogue.
    QTest::newRow("nothing typed")
            << "" << "" << "" << "select * from TeachingPrimaryCollection where ;"
            << QStringList{};
}

void TestSqlCollectionWidget::searchConditions()
{
    QFETCH(QString, title);
    QFETCH(QString, creator);
    QFETCH(QString, subject);
    QFETCH(QString, logged);
    QFETCH(QStringList, found);
    writeCatalogue({{"Image", "Cat", "Ann", "cats,pets", "cat.png", ""},
                    {"Image", "Dog", "Ben", "dogs", "dog.png", ""},
                    {"Image", "Owl", "Cy", "birds", "owl.png", ""},
                    {"Video", "Rabbit", "Dee", "pets", "rabbit.mp4", ""},
                    {"Text", "o'clock", "Eve", "time", "clock.txt", ""}});
    SqlCollectionWidget *shown = openWindow();
    QVERIFY(shown->isDbReady());
    QCOMPARE(shown->windowTitle(), QStringLiteral("TeachingPrimaryCollection"));
    QVERIFY(QFileInfo::exists(QDir(collection()).filePath(QStringLiteral("UlvekCollection.db"))));

    const SqlCollectionWidget::Form &form = shown->form();
    form._lineEditSearchTitle->setText(title);
    form._lineEditSearchCreator->setText(creator);
    form._lineEditSearchSubject->setText(subject);
    // Starts just before the click, so the lines belong to this search and not to the opening of
    // the window.
    LogCapture log;
    form._buttonBoxSearch->button(QDialogButtonBox::Apply)->click();
    QVERIFY2(log.contains(QStringLiteral("Searching DB, expression:\n\t") + logged),
             qPrintable(log.lines.join(QLatin1Char('\n'))));
    QCOMPARE(shownTitles(shown), found);

    // Whatever was typed, the catalogue is whole afterwards.
    form._lineEditSearchTitle->setText(QStringLiteral("%"));
    // Conditions are joined with OR; with these fields empty only the title's "%" counts. It
    // matches every title, so five rows show that none was lost.
    form._lineEditSearchCreator->clear();
    form._lineEditSearchSubject->clear();
    QTest::keyClick(form._lineEditSearchTitle, Qt::Key_Return);
    QCOMPARE(shownTitles(shown).size(), 5);
    // The preview and check columns are shown, the path and the other columns are not.
    QVERIFY(form._tableView->isColumnHidden(5) && form._tableView->isColumnHidden(0));
    // Column 1 is Type, where the preview is drawn, and column 7 is Size, where the check marks
    // sit. Columns 0 and 5 are Id and Path.
    QVERIFY(!form._tableView->isColumnHidden(1) && !form._tableView->isColumnHidden(7));
}

void TestSqlCollectionWidget::freshnessFileDecidesOnRebuilding_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<bool>("rebuilt");
    // One day ahead is later than a database built moments ago, whenever the test runs.
    QTest::newRow("later") << QDateTime::currentDateTime().addDays(1).toString(Qt::ISODate)
                           << true;
    QTest::newRow("earlier") << QStringLiteral("2001-02-03T04:05:06") << false;
}

void TestSqlCollectionWidget::freshnessFileDecidesOnRebuilding()
{
    QFETCH(QString, changed);
    QFETCH(bool, rebuilt);
    writeCatalogue({{"Image", "Cat", "Ann", "cats", "cat.png", ""}});
    QVERIFY(openWindow()->isDbReady());
    // The first window is gone before another connection writes to its database, and the next
    // openWindow has to decide again about rebuilding.
    delete window;
    const QString dbPath = QDir(collection()).filePath(QStringLiteral("UlvekCollection.db"));
    {
        // A row the script does not make shows whether the database was built anew.
        QSqlDatabase marker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("marker"));
        marker.setDatabaseName(dbPath);
        QVERIFY(marker.open());
        QSqlQuery insert(marker);
        // Id 99 cannot clash with the script, which numbers its single row 1.
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO TeachingPrimaryCollection (Id, Title) "
                                           "VALUES (99, 'Marker')")));
        marker.close();
    }
    // A connection can only be removed cleanly once no QSqlDatabase or QSqlQuery uses it, hence
    // the block above.
    QSqlDatabase::removeDatabase(QStringLiteral("marker"));
    QFile stamp(QDir(collection()).filePath(QStringLiteral("collection.sql.lastModified")));
    QVERIFY(stamp.open(QIODevice::WriteOnly | QIODevice::Text));
    // Both cases write the file now and differ only in this date, so it is the content that
    // decides, not the file's own time.
    stamp.write(changed.toUtf8() + "\n");
    stamp.close();

    SqlCollectionWidget *shown = openWindow();
    QVERIFY(shown->isDbReady());
    shown->form()._lineEditSearchTitle->setText(QStringLiteral("%"));
    shown->applySearch();
    // A rebuild loses the marker row; without one it stays. Cat comes from the script and is there
    // either way.
    QCOMPARE(shownTitles(shown).contains(QStringLiteral("Marker")), !rebuilt);
    QVERIFY(shownTitles(shown).contains(QStringLiteral("Cat")));
}

void TestSqlCollectionWidget::missingCatalogueAsksAndIsNotReady()
{
    BoxAnswer question;
    // init leaves the folder without a script, so opening the window asks at once and would block
    // here without a queued answer.
    question.answer(QMessageBox::Ignore);
    SqlCollectionWidget *shown = openWindow();
    QCOMPARE(question.text, QStringLiteral("The database files may be out of date - "));
    QCOMPARE(question.informative, QStringLiteral("Do you want to update?"));
    QVERIFY(!shown->isDbReady());
    // After the refusal not even an empty database file may be left, as a later opening could take
    // it for a built one.
    QVERIFY(!QFileInfo::exists(QDir(collection()).filePath(QStringLiteral("UlvekCollection.db"))));
}

void TestSqlCollectionWidget::accentedCollectionFolder()
{
    const QString folder =
            Settings::instance()->resourcePath() + QStringLiteral("Collections/Naturkunde\u00e9");
    // init clears only the usual collection folder, so this one is emptied here.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    QFile script(QDir(folder).filePath(QStringLiteral("collection.sql")));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Text));
    script.write(QStringLiteral("CREATE TABLE \"Naturkunde\u00e9Collection\" (Id INTEGER, Type TEXT, "
                                "Title TEXT, Creator TEXT, Subject TEXT, Path TEXT, Extra TEXT, "
                                "Size TEXT);\nINSERT INTO \"Naturkunde\u00e9Collection\" VALUES "
                                "(1, 'Image', 'K\u00e4fer', 'Ann', 'insects', 'k.png', '', '');\n")
                         .toUtf8());
    // Closed by hand because the window reads the script while this QFile is still in scope.
    script.close();
    // openWindow always uses the usual folder, so the window is made directly. It is still kept in
    // the member for cleanup.
    window = SqlCollectionWidget::instance("UlvekCollection.db", folder.toUtf8().constData(),
                                           QStringLiteral("K\u00e4fer"), false, nullptr);
    QVERIFY(window->isDbReady());
    QCOMPARE(window->windowTitle(), QStringLiteral("Naturkunde\u00e9Collection"));
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("UlvekCollection.db"))));
    // The window is never shown here, so the search that comes with showing it has to be started
    // by hand.
    window->applySearch();
    QCOMPARE(shownTitles(window), QStringList{QStringLiteral("K\u00e4fer")});
}

void TestSqlCollectionWidget::checkedItemsFillTheGrid()
{
    QList<Item> items;
    for (int i = 0; i < 5; ++i) {
        // The files are 40 by 20, the same 2:1 shape as the catalogue's 100,50, so the item
        // without a size must end up as large as the others.
        picture(QStringLiteral("p%1.png").arg(i), QSize(40, 20));
        // The catalogue's size wins over the file's; the last item has none.
        items.append({"Image", QStringLiteral("Pic %1").arg(i), "Ann", "grid",
                      QDir(collection()).filePath(QStringLiteral("p%1.png").arg(i)),
                      i < 4 ? QStringLiteral("100,50") : QString()});
    }
    writeCatalogue(items);
    // "grid" stands in the Subject column, not in the titles, so all five rows are found by
    // subject.
    SqlCollectionWidget *shown = openWindow(QStringLiteral("grid"));
    QVERIFY(shown->isDbReady());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown, kConditionDeadlineMs));
    // The text from the resource bank searched as the window came up.
    QCOMPARE(shownTitles(shown).size(), 5);
    QSignalSpy placed(shown, &SqlCollectionWidget::objectsPlaced);
    shown->form()._buttonBoxOpen->button(QDialogButtonBox::YesToAll)->click();

    // One signal for the whole batch, not one per picture.
    QCOMPARE(placed.size(), 1);
    const QList<BObject *> objects = page->objects();
    QCOMPARE(objects.size(), 5);
    // n = 3: cells of (1010 - 10) / 4 by (610 - 10) / 3, pictures at 0.95 of the cell.
    const QList<QRectF> expected = {{10, 10, 237, 118},  {260, 10, 237, 118},
                                    {510, 10, 237, 118}, {760, 10, 237, 118},
                                    {10, 210, 237, 118}};
    // The cells are 250 by 200, which allows a width of 237.5; at 2:1 that gives 237 by 118. Four
    // cells start at x 10, 260, 510 and 760, and the fifth item opens the second row at y 10 + 200
    // = 210.
    for (int i = 0; i < 5; ++i) {
        auto *image = dynamic_cast<BImage *>(objects.at(i));
        QVERIFY(image);
        // The picture is decoded on a worker thread and takes its place when it is read.
        QTRY_COMPARE(placedRect(image), expected.at(i));
    }
    // The window closes itself after placing, though not necessarily within the click, so its end
    // is awaited.
    QTRY_VERIFY(!window);
}

void TestSqlCollectionWidget::clicksAndButtonsSetTheMarks()
{
    QList<Item> items;
    for (int i = 0; i < 3; ++i)
        items.append({"Image", QStringLiteral("Pic %1").arg(i), "Ann", "marks",
                      picture(QStringLiteral("m%1.png").arg(i), QSize(30, 30)), "30,30"});
    writeCatalogue(items);
    SqlCollectionWidget *shown = openWindow(QStringLiteral("marks"));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown, kConditionDeadlineMs));
    SqlTableView *table = shown->form()._tableView;
    QCOMPARE(table->model()->rowCount(), 3);
    CheckDelegate *marks = shown->checkMarks();
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the table itself.
    const auto clickCell = [table](int row, int column) {
        const QModelIndex index = table->model()->index(row, column);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(index).center());
    };

    // Nothing checked: the window says so and stays.
    BoxAnswer none;
    // Open with nothing checked brings up a modal box, so the answer is queued before the click.
    none.answer(QMessageBox::Cancel);
    shown->form()._buttonBoxOpen->button(QDialogButtonBox::Open)->click();
    QCOMPARE(none.text, QStringLiteral("No objects selected..."));
    QVERIFY(window && page->objects().isEmpty());

    clickCell(0, 7);
    QVERIFY(marks->isChecked(0));
    clickCell(1, 2);
    QVERIFY(marks->isChecked(1));
    // The check column toggles; another column only checks.
    clickCell(0, 7);
    QVERIFY(!marks->isChecked(0));
    clickCell(2, 3);
    // Row 1 was already checked through column 2. A second click outside the check column must not
    // clear it.
    clickCell(1, 3);
    QVERIFY(marks->isChecked(1) && marks->isChecked(2));
    QCOMPARE(marks->checkedRows(), (QList<int>{1, 2}));

    shown->form()._buttonBoxOpen->button(QDialogButtonBox::Reset)->click();
    QVERIFY(marks->checkedRows().isEmpty());
    // Unlike Open, Reset leaves the window up.
    QVERIFY(window);
    // A new search starts with no marks.
    clickCell(0, 7);
    shown->applySearch();
    // Asked from the window again rather than through marks, so the check does not depend on the
    // delegate staying the same object.
    QVERIFY(shown->checkMarks()->checkedRows().isEmpty());
}

void TestSqlCollectionWidget::yesToAllTakesRowsNotFetchedYet()
{
    // More rows than the table fetches at first; their files are missing, so each checked
    // row is named in a message.
    QList<Item> items;
    // QSqlQueryModel fetches 255 rows at a time when the driver cannot tell the size of a result,
    // as with SQLite. 300 is enough to need a second batch; with fewer than 256 the test would
    // show nothing.
    for (int i = 0; i < 300; ++i)
        items.append({"Image", QStringLiteral("Gone %1").arg(i), "Ann", "many",
                      QStringLiteral("Collections/TeachingPrimary/gone%1.png").arg(i), ""});
    writeCatalogue(items);
    SqlCollectionWidget *shown = openWindow(QStringLiteral("many"));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown, kConditionDeadlineMs));
    // Confirms that rows are still unfetched before the button is pressed.
    QVERIFY(shown->resultModel()->rowCount() < 300);
    QSignalSpy messages(shown, &SqlCollectionWidget::userMessage);
    shown->form()._buttonBoxOpen->button(QDialogButtonBox::YesToAll)->click();
    // One message for each row, so the rows beyond the first batch were checked and tried too.
    QCOMPARE(messages.size(), 300);
    QVERIFY(page->objects().isEmpty());
}

void TestSqlCollectionWidget::onlyFilesOfTheCollectionsArePlaced()
{
    // A file beside the collections that exists both as named and as reached from the
    // working folder.
    QTemporaryDir outside;
    // The working folder is two levels below outside, so "../../secret.txt" really reaches the
    // file and a refusal cannot be put down to a missing one.
    QVERIFY(QDir(outside.path()).mkpath(QStringLiteral("a/b")));
    QFile secret(outside.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("private");
    secret.close();
    // The working folder belongs to the whole process and is put back after the click, before
    // outside is removed.
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(outside.filePath(QStringLiteral("a/b"))));
    const QString cat = picture(QStringLiteral("cat.png"), QSize(40, 40));
    Q_UNUSED(cat);
    QImage hostPicture(10, 10, QImage::Format_RGB32);
    hostPicture.fill(Qt::red);
    const QString hostFile = outside.filePath(QStringLiteral("elsewhere.png"));
    QVERIFY(hostPicture.save(hostFile));

    // Only the Cat row may be placed. The others name a system file, a picture elsewhere, a
    // relative way out, and a path that contains Collections but climbs out of it again.
    writeCatalogue({{"Image", "Host", "x", "s", "/etc/hostname", ""},
                    {"Image", "Elsewhere", "x", "s", hostFile, "10,10"},
                    {"Text", "Secret", "x", "s", "../../secret.txt", ""},
                    {"Image", "Cat", "x", "s",
                     "C:\\Users\\Other\\Documents\\Tavrin\\Collections\\TeachingPrimary\\cat.png",
                     "40,40"},
                    {"Image", "Escape", "x", "s", "D:\\Collections\\..\\..\\..\\secret.txt", ""}});
    SqlCollectionWidget *shown = openWindow(QStringLiteral("s"));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown, kConditionDeadlineMs));
    QCOMPARE(shownTitles(shown).size(), 5);
    QSignalSpy messages(shown, &SqlCollectionWidget::userMessage);
    LogCapture log;
    // Relative paths are resolved during this click, so the working folder must still be a/b here.
    shown->form()._buttonBoxOpen->button(QDialogButtonBox::YesToAll)->click();
    QDir::setCurrent(previousFolder);
    QCoreApplication::processEvents();

    const QList<BObject *> objects = page->objects();
    QCOMPARE(objects.size(), 1);
    auto *image = dynamic_cast<BImage *>(objects.first());
    QVERIFY(image);
    // The other machine's path is found under this machine's collections, in the fourth cell.
    QTRY_COMPARE(placedRect(image).topLeft(), QPointF(760, 10));
    // The refused rows keep their cells empty: the picture in row 4 stands at x = 10 + 3 * 250 =
    // 760, not in the first cell. Each refused row gives one message.
    QCOMPARE(messages.size(), 4);
    QStringList told;
    for (const QList<QVariant> &message : qAsConst(messages))
        told.append(message.first().toString());
    for (const QString &named : {QStringLiteral("/etc/hostname"), hostFile,
                                 QStringLiteral("../../secret.txt")})
        QVERIFY2(!told.filter(named).isEmpty(), qPrintable(named));
    // Of the four refused rows, three are expected to leave this line in the log.
    QCOMPARE(log.lines.filter(QStringLiteral("Collection, failed to correct path.")).size(), 3);
}

void TestSqlCollectionWidget::previewsOfMissingAndBrokenFiles()
{
    IconDelegate delegate;
    const QPixmap failed = delegate.preview(QStringLiteral("/no/such/file.png"),
                                            QStringLiteral("Image"), 40);
    const QPixmap failedText = delegate.preview(QStringLiteral("/no/such/file.txt"),
                                                QStringLiteral("Text"), 40);
    QVERIFY(!failed.isNull());
    // The picture is 6 less than the given size of 40, here and for real pictures below.
    QCOMPARE(failed.height(), 34);
    // The failure icon is the same whatever type the row has.
    QCOMPARE(failed.toImage(), failedText.toImage());

    QFile broken(QDir(collection()).filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // A file that exists but cannot be decoded gives a null pixmap, while a missing one gives the
    // failure icon.
    QVERIFY(delegate.preview(broken.fileName(), QStringLiteral("Image"), 40).isNull());

    // A picture is drawn from one decoding at the cell's size.
    const QString wide = picture(QStringLiteral("wide.png"), QSize(400, 100));
    const QPixmap shown = delegate.preview(wide, QStringLiteral("Image"), 40);
    // 400 by 100 brought to a height of 34 is 34 * 4 = 136 wide; the width may go beyond 40.
    QCOMPARE(shown.size(), QSize(136, 34));
    QFile::remove(wide);
    // With the file gone the same path gives the failure icon again, so no earlier preview is
    // handed out for it.
    QCOMPARE(delegate.preview(wide, QStringLiteral("Image"), 40).toImage(), failed.toImage());
    QVERIFY(delegate.preview(wide, QStringLiteral("Other"), 40).toImage() == failed.toImage());
}

void TestSqlCollectionWidget::previewsShowWhatOpenPlaces()
{
    picture(QStringLiteral("cat.png"), QSize(40, 40));
    QTemporaryDir outside;
    QImage elsewhere(40, 40, QImage::Format_RGB32);
    elsewhere.fill(Qt::red);
    const QString outsideFile = outside.filePath(QStringLiteral("elsewhere.png"));
    QVERIFY(elsewhere.save(outsideFile));
    // One row from another computer, one existing picture outside the collections and one missing
    // file inside them. The previews must judge each as opening would.
    writeCatalogue({{"Image", "Cat", "x", "s",
                     "C:\\Users\\x\\Collections\\TeachingPrimary\\cat.png", "40,40"},
                    {"Image", "Elsewhere", "x", "s", outsideFile, "40,40"},
                    {"Image", "Gone", "x", "s", collection() + QStringLiteral("/gone.png"), ""}});
    SqlCollectionWidget *shown = openWindow(QStringLiteral("s"));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown, kConditionDeadlineMs));
    QCOMPARE(shownTitles(shown).size(), 3);
    SqlTableView *table = shown->form()._tableView;
    // Taken from the table, so the test works with the delegate that the window installed and not
    // one of its own.
    auto *icons
            = qobject_cast<IconDelegate *>(table->itemDelegateForColumn(IconDelegate::kTypeColumn));
    QVERIFY(icons);
    // Made by a separate delegate, as the picture to compare the refused rows with.
    const QPixmap failed = IconDelegate().preview(QString(), QStringLiteral("Image"), 40);
    QSqlQueryModel *rows = shown->resultModel();
    // Reads the path from the model, where it is available although its column is hidden in the
    // table.
    auto rowPreview = [&](int row) {
        return icons->rowPreview(rows->index(row, IconDelegate::kPathColumn).data().toString(),
                                 QStringLiteral("Image"), 40);
    };
    // The other computer's path is found in this computer's collections folder.
    const QImage cat = rowPreview(0).toImage();
    // A square picture fills 34 by 34, and its middle pixel tells by colour that the right file
    // was decoded.
    QCOMPARE(cat.size(), QSize(34, 34));
    QCOMPARE(QColor(cat.pixel(17, 17)), QColor(Qt::darkCyan));
    // A picture outside the collections folder is not decoded, only the failure icon shown.
    QCOMPARE(rowPreview(1).toImage(), failed.toImage());
    // This path lies within the collections folder, but there is no file behind it.
    QCOMPARE(rowPreview(2).toImage(), failed.toImage());

    // What the table paints is that same preview.
    const QRect cell = table->visualRect(rows->index(0, IconDelegate::kTypeColumn));
    // The viewport is grabbed, not the table, because the cell's rectangle is in viewport
    // coordinates and headers would shift it.
    const QImage painted = table->viewport()->grab().toImage();
    QCOMPARE(QColor(painted.pixel(cell.center())), QColor(Qt::darkCyan));
}

TAVRIN_TEST_MAIN(TestSqlCollectionWidget)
#include "tst_sqlcollectionwidget.moc"
