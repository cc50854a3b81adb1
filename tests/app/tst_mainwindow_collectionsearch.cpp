// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/resourcebankwindow.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "resourcebank/collection/icondelegate.h"
#include "resourcebank/collection/sqlcollectionwidget.h"
#include "resourcebank/collection/sqltableview.h"
#include "resourcebank/resourcebankdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>

#include <memory>

using namespace MainWindowRig;

namespace {
// Answers the coming modal message boxes in turn and keeps their texts.
class BoxAnswers : public QObject
{
public:
    // Polling begins at once, so an object of this class has to exist before the action that opens
    // the first box. A modal box runs an event loop of its own, and the timer keeps firing inside
    // it while the test's own code is held up.
    explicit BoxAnswers(QList<QMessageBox::StandardButton> buttons) : buttons(buttons)
    {
        poll();
    }
    // One entry for each answered box, as its text and informative text joined by "|".
    QStringList texts;

private:
    void poll()
    {
        // With the last answer given no new timer is started, so later boxes are left alone.
        if (buttons.isEmpty())
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            // The texts are read before the click, because the click ends the box. takeFirst()
            // uses up one answer for each box, so the answers must be listed in the order the
            // boxes appear.
            texts.append(box->text() + QLatin1Char('|') + box->informativeText());
            box->button(buttons.takeFirst())->click();
        }
        // Bound to this object, so a pending call is dropped if the object is destroyed first.
        QTimer::singleShot(20, this, [this]() { poll(); });
    }
    QList<QMessageBox::StandardButton> buttons;
};
} // namespace

// The collection search on the real window: Return in the resource bank's search field while
// a collection is open brings the collection's search window, and its checked items land on
// the page.
class TestMainWindowCollectionSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void touchSearchPutsCheckedPicturesOnThePage();
    void classicBarReachesTheSameSearch();
    void collectionWithoutCatalogueFallsBackToFileNames();

private:
    ResourceBankDialog *openCollections();
    void search(ResourceBankDialog *bank, const QString &text);
    QString collections() const;
    // The colour in the middle of the preview the result table draws for a row.
    static QColor previewColour(SqlCollectionWidget *found, int row);

    // The folder is deleted together with the test object. The window is declared after it and so
    // is destroyed before its files go.
    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
};

void TestMainWindowCollectionSearch::initTestCase()
{
    // Set before the first use of the settings in this class, so that paths derived from these
    // variables point into the temporary folder and not into the user's home.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    const QDir primary(collections() + QStringLiteral("/TeachingPrimary"));
    QVERIFY(QDir().mkpath(primary.path()));
    QVERIFY(QDir().mkpath(collections() + QStringLiteral("/TeachingSecondary")));
    QImage picture(60, 40, QImage::Format_RGB32);
    for (const char *name : {"cat", "catkin", "dog"}) {
        // The red value is twice the code of the first letter: "cat" and "catkin" both get 198 and
        // "dog" gets 200. The preview checks later recognise a picture by this value.
        picture.fill(QColor(name[0] * 2, 90, 120));
        QVERIFY(picture.save(primary.filePath(QLatin1String(name) + QStringLiteral(".png"))));
    }
    // The collection without a catalogue still holds a picture the file-name search finds.
    QVERIFY(picture.save(collections() + QStringLiteral("/TeachingSecondary/owl.png")));
    // After the loop the picture still has the colour of "dog", which does not matter here as
    // these two files are only found by name.
    QVERIFY(picture.save(collections() + QStringLiteral("/TeachingSecondary/bat.png")));
    // The collections folder itself holds a catalogue of its own.
    QFile rootScript(collections() + QStringLiteral("/collection.sql"));
    QVERIFY(rootScript.open(QIODevice::WriteOnly | QIODevice::Text));
    // The table is named after its folder with "Collection" added, and the search window later
    // shows that name as its title. The folder Collections thus has CollectionsCollection, and
    // TeachingPrimary has TeachingPrimaryCollection.
    rootScript.write("CREATE TABLE CollectionsCollection (Id INTEGER PRIMARY KEY, Type TEXT, "
                     "Title TEXT, Creator TEXT, Subject TEXT, Path TEXT, Extra TEXT, Size TEXT);\n"
                     "INSERT OR IGNORE INTO CollectionsCollection VALUES "
                     "(1, 'Image', 'Root owl', 'Ann', 'birds', 'owl.png', '', '');\n");
    // Closing writes out what is still buffered. The second script is closed when its QFile leaves
    // the function.
    rootScript.close();
    QFile script(primary.filePath(QStringLiteral("collection.sql")));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Text));
    script.write("CREATE TABLE TeachingPrimaryCollection (Id INTEGER PRIMARY KEY, Type TEXT, "
                 "Title TEXT, Creator TEXT, Subject TEXT, Path TEXT, Extra TEXT, Size TEXT);\n");
    // Two rows as a catalogue made on another computer names them.
    const QStringList rows = {"1, 'Image', 'Cat', 'Ann', 'pets', '%1/cat.png', '', '60,40'",
                              "2, 'Image', 'Dog', 'Ben', 'pets', "
                              "'C:\\Users\\x\\Collections\\TeachingPrimary\\dog.png', '', '60,40'",
                              "3, 'Image', 'Catkin', 'Cy', 'trees', "
                              "'C:\\Users\\x\\Collections\\TeachingPrimary\\catkin.png', '', ''"};
    // Only the first row has a %1, which becomes the real folder of the pictures. The other two
    // keep their foreign Windows paths, so the program has to find those pictures by itself.
    for (const QString &row : rows)
        script.write(QStringLiteral("INSERT OR IGNORE INTO TeachingPrimaryCollection VALUES (%1);\n")
                             .arg(row.arg(primary.path()))
                             .toUtf8());
}

void TestMainWindowCollectionSearch::cleanup()
{
    // A test that stopped early may leave its search window open. When there is none the pointer
    // is null, and deleting that does nothing.
    delete SqlCollectionWidget::existing();
    window.reset();
}

QString TestMainWindowCollectionSearch::collections() const
{
    // Joined without a slash, so this counts on resourcePath() ending in one.
    return Settings::instance()->resourcePath() + QStringLiteral("Collections");
}

QColor TestMainWindowCollectionSearch::previewColour(SqlCollectionWidget *found, int row)
{
    // visualRect() answers in viewport coordinates, so the viewport is grabbed and not the whole
    // table, whose headers would shift the point. The centre of the cell lies within the drawn
    // preview.
    SqlTableView *table = found->form()._tableView;
    const QRect cell
            = table->visualRect(found->resultModel()->index(row, IconDelegate::kTypeColumn));
    return table->viewport()->grab().toImage().pixelColor(cell.center());
}

void TestMainWindowCollectionSearch::search(ResourceBankDialog *bank, const QString &text)
{
    CustomLineEdit *field = bank->form().lineSearch;
    QTRY_VERIFY(field->isVisible());
    field->setFocus();
    QTest::keyClicks(field, text);
    // Confirms that each typed letter arrived before Return starts the search, so a wrong result
    // cannot be due to lost input.
    QCOMPARE(field->text(), text);
    QTest::keyClick(field, Qt::Key_Return);
}

void TestMainWindowCollectionSearch::touchSearchPutsCheckedPicturesOnThePage()
{
    prepareSettings(false);
    // Set ahead of opening the window, as is the choice of interface, so the panel is built with
    // this entry setting in force.
    Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    clickThroughWindow(form.buttonCollections);
    QTRY_VERIFY(form.buttonCollections->isChecked());
    ResourceBankRig::openFolder(bank, collections() + QStringLiteral("/TeachingPrimary"));
    search(bank, QStringLiteral("cat"));

    SqlCollectionWidget *found = nullptr;
    QTRY_VERIFY((found = SqlCollectionWidget::existing()) && found->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(found, kConditionDeadlineMs));
    QCOMPARE(found->windowTitle(), QStringLiteral("TeachingPrimaryCollection"));
    // The setup wrote only collection.sql, so this database must have been created from it by the
    // search.
    QVERIFY(QFileInfo::exists(collections() + QStringLiteral("/TeachingPrimary/UlvekCollection.db")));
    QSqlQueryModel *rows = found->resultModel();
    QVERIFY(rows);
    // "cat" finds the titles Cat and Catkin whatever their case, and leaves out Dog. Column 2 in
    // the next lines is the title, after the id and the type.
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(rows->index(0, 2).data().toString(), QStringLiteral("Cat"));
    QCOMPARE(rows->index(1, 2).data().toString(), QStringLiteral("Catkin"));
    // Both previews, the one named as on another computer too.
    QTRY_COMPARE(previewColour(found, 0), QColor('c' * 2, 90, 120));
    QTRY_COMPARE(previewColour(found, 1), QColor('c' * 2, 90, 120));

    BDocument *document = window->documents()->document();
    BPage *page = document->currentPage();
    const int objects = page->objects().size();
    const int steps = document->undoStack()->count();
    SqlTableView *table = found->form()._tableView;
    // One click in a row's cell checks that row. Both rows are checked, which the two new objects
    // on the page confirm.
    for (int row : {0, 1}) {
        const QRect cell = table->visualRect(rows->index(row, 7));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    clickThroughWindow(found->form()._buttonBoxOpen->button(QDialogButtonBox::Open));
    QTRY_COMPARE(page->objects().size(), objects + 2);
    // Opening the items must also destroy the window, not just hide it: existing() has to come
    // back empty.
    QTRY_VERIFY(!SqlCollectionWidget::existing());
    const QSize view = window->boardView()->viewport()->size();
    // Two items: n = 2, cells of (W - 10) / 3 by (H - 10) / 2, side by side in the first row.
    const int cellWidth = (view.width() - 10) / 3;
    for (int i = 0; i < 2; ++i) {
        auto *image = dynamic_cast<BImage *>(page->objects().at(objects + i));
        QVERIFY(image);
        // Decoded on a worker thread, the picture takes its cell when it is read.
        QTRY_COMPARE(image->mapRectToScene(image->contentRect()).topLeft(),
                     QPointF(i * cellWidth + 10, 10));
    }
    // Both pictures are one step of the undo history.
    QTRY_COMPARE(document->undoStack()->count(), steps + 1);
}

void TestMainWindowCollectionSearch::classicBarReachesTheSameSearch()
{
    prepareSettings(true);
    Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
    window = std::make_unique<MainWindow>();
    window->showNormal();
    // A fixed size makes the bar's layout repeatable. The window system may apply it late, so the
    // width is awaited before the bar is used.
    window->resize(900, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(window->width(), 900);
    ClassicMenu *bar = window->classicBar();
    // The classic interface uses the same panel object, which the touch menu holds.
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    CustomWidget *item = bar->item(QStringLiteral("Resource Bank"));
    QVERIFY(item);
    if (!item->isVisible()) {
        clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(item->isVisible());
    }
    clickThroughWindow(item);
    // Clicks are aimed at a position on screen, so the panel has to have stopped moving before its
    // buttons are pressed.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    clickThroughWindow(bank->form().buttonCollections);
    QTRY_VERIFY(bank->form().buttonCollections->isChecked());
    // A folder below a collection searches that collection.
    QVERIFY(QDir().mkpath(collections() + QStringLiteral("/TeachingPrimary/animals")));
    ResourceBankRig::openFolder(bank, collections() + QStringLiteral("/TeachingPrimary/animals"));
    search(bank, QStringLiteral("Dog"));

    SqlCollectionWidget *found = nullptr;
    QTRY_VERIFY((found = SqlCollectionWidget::existing()) && found->isVisible());
    QCOMPARE(found->windowTitle(), QStringLiteral("TeachingPrimaryCollection"));
    QCOMPARE(found->resultModel()->rowCount(), 1);
    // The words typed in the panel are carried over to the title field of the search window.
    QCOMPARE(found->form()._lineEditSearchTitle->text(), QStringLiteral("Dog"));
    QVERIFY(QTest::qWaitForWindowExposed(found, kConditionDeadlineMs));
    QTRY_COMPARE(previewColour(found, 0), QColor('d' * 2, 90, 120));
    clickThroughWindow(found->form()._buttonBoxOpen->button(QDialogButtonBox::Cancel));
    QTRY_VERIFY(!SqlCollectionWidget::existing());
}

void TestMainWindowCollectionSearch::collectionWithoutCatalogueFallsBackToFileNames()
{
    prepareSettings(false);
    Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    clickThroughWindow(form.buttonCollections);
    QTRY_VERIFY(form.buttonCollections->isChecked());

    // The category opens at the collections root, where the root's own catalogue is searched.
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 0"));
    search(bank, QStringLiteral("owl"));
    SqlCollectionWidget *found = nullptr;
    QTRY_VERIFY((found = SqlCollectionWidget::existing()) && found->isVisible());
    QCOMPARE(found->windowTitle(), QStringLiteral("CollectionsCollection"));
    QCOMPARE(found->databasePath(), collections() + QStringLiteral("/UlvekCollection.db"));
    // Only the root's own row is found. The file owl.png in TeachingSecondary is not listed, as
    // the search stays within one catalogue.
    QCOMPARE(found->resultModel()->rowCount(), 1);
    clickThroughWindow(found->form()._buttonBoxOpen->button(QDialogButtonBox::Cancel));
    QTRY_VERIFY(!SqlCollectionWidget::existing());
    // Closing the search window leaves the panel standing, ready for the next folder.
    QVERIFY(bank->isVisible() && !bank->isAnimationRunning());

    ResourceBankRig::openFolder(bank, collections() + QStringLiteral("/TeachingSecondary"));
    // Waits until both owl and bat are counted, so that the 1 seen at the end can only come from
    // the search.
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 2"));

    // Made before the search because the boxes hold it up until they are answered. Ignore declines
    // the update offered by the first box, and Cancel closes the report of the second.
    BoxAnswers answers({QMessageBox::Ignore, QMessageBox::Cancel});
    search(bank, QStringLiteral("owl"));
    QTRY_COMPARE(answers.texts.size(), 2);
    QCOMPARE(answers.texts.at(0),
             QStringLiteral("The database files may be out of date - |Do you want to update?"));
    QCOMPARE(answers.texts.at(1),
             QStringLiteral("Unable to connect to the database...|Please check the installation"));
    QTRY_VERIFY(!SqlCollectionWidget::existing());
    // The panel's own search by file name ran instead.
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 1"));
    QTRY_COMPARE(bank->tiles().size(), 1);
    // A search that finds no catalogue must not leave a database file behind, which a later search
    // could take for a real one.
    QVERIFY(!QFileInfo::exists(collections() + QStringLiteral("/TeachingSecondary/UlvekCollection.db")));
}

TAVRIN_TEST_MAIN(TestMainWindowCollectionSearch)
#include "tst_mainwindow_collectionsearch.moc"
