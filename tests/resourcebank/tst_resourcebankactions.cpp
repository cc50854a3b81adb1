// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/filedialoganswer.h"
#include "common/resourcebankrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/boardviewaccess.h"
#include "model/bpage.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "widgets/controls/customlineedit.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <memory>

namespace {
// A board that shows one page, which is all the add button needs of it.
class PageBoard : public BoardViewAccess
{
public:
    // The scale, and the mapping below, are fixed: a scene point such as (10.4, 20.6) becomes (10,
    // 21) whatever a view has scrolled to, so no test here may read real screen positions out of
    // this board.
    double zoom() const override { return 1.0; }
    QPoint mapSceneToGlobal(const QPointF &point) const override { return point.toPoint(); }
    void removeSceneObject(BObject *) override { }
    void restoreObjectParent(BObject *) override { }
    BPage *currentPage() const override { return page; }
    // Borrowed, not owned: null until a test sets it, and the page has to stay alive for as long
    // as the board is registered.
    BPage *page = nullptr;
};

// Keeps what the drops posted to a page carried.
class DropRecorder : public QObject
{
public:
    // Holds copies of what a drop carried, because the event and its mime data may be gone by the
    // time a test looks at the list.
    struct Drop
    {
        QList<QUrl> urls;
        QString text;
        QPointF scenePos;
        // True when the mime data also had the format that asks for placing in the view; the
        // format's contents are not kept.
        bool placed = false;
    };
    QList<Drop> drops;

protected:
    // Installed on the page itself, so it sees a drop before the page does. Returning true ends
    // the delivery there: the page makes no objects from the pictures, and the test compares
    // nothing but what was posted. Other events pass through untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::GraphicsSceneDrop) {
            auto *drop = static_cast<QGraphicsSceneDragDropEvent *>(event);
            drops.append({drop->mimeData()->urls(), drop->mimeData()->text(), drop->scenePos(),
                          drop->mimeData()->hasFormat(BoardViewAccess::placeInViewFormat())});
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// What the teacher does with the listing: selecting tiles, putting them on the page, copying
// them into the bank, the folders of My Items and the favourite folders.
class TestResourceBankActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clicksSelectOneTileOrManyInTheMode();
    void addButtonPostsOneDropPerSelectedTile();
    void copyingGoesOnlyIntoTheBank_data();
    void copyingGoesOnlyIntoTheBank();
    void newFolderNames_data();
    void newFolderNames();
    void folderMenuRenamesAndDeletesTheFolderUnderThePointer();
    void favouritesKeepTheNewestFifteen();

private:
    // Fills the folder with p0.png, p1.png and so on, making missing parents too, and returns the
    // same path so that a call can stand inside an expression. Files already in the folder stay
    // there.
    QString makeFolder(const QString &path, int pictures);
    void openPanel();
    void openFolder(CustomWidget *category, const QString &path);
    void tap(CustomWidget *button);
    // Right-clicks the folder's row and chooses the menu entry.
    void chooseFromFolderMenu(const QString &folder, const QString &entry);
    QString userBank() const;

    // Lives as long as the test object, so folders made by one test are still there for the next;
    // tests therefore use different names or clean up.
    QTemporaryDir home;
    std::unique_ptr<QWidget> board;
    // A child of the board, which deletes it. The pointer is good just between init() and
    // cleanup().
    ResourceBankDialog *bank = nullptr;
};

void TestResourceBankActions::initTestCase()
{
    // Done before init() builds the first panel, so that on Unix Qt's home and configuration paths
    // lead into the temporary folder and not into those of the person running the test.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
}

void TestResourceBankActions::init()
{
    // The settings are one object shared by the tests, so values that a test changes are put back
    // here. Favourites left over from an earlier run of a test would otherwise count towards the
    // limit of fifteen.
    Settings::instance()->uiScale = 1.0;
    Settings::instance()->favoritePaths.clear();
    board = std::make_unique<QWidget>();
    board->resize(1200, 1600);
    bank = new ResourceBankDialog(board.get());
    board->show();
    // The taps look up the widget under a point on the screen, which works once the window is
    // really there.
    QVERIFY(QTest::qWaitForWindowExposed(board.get(), kConditionDeadlineMs));
    openPanel();
}

void TestResourceBankActions::cleanup()
{
    // Deleting the board deletes the panel with it, hence the null pointer next. The panel goes
    // before its folders do, so it never sees them vanish from under its tree.
    board.reset();
    bank = nullptr;
    QDir(userBank()).removeRecursively();
    // An empty bank folder is put back at once, because the tests take it to exist and list its
    // contents.
    QDir().mkpath(userBank());
}

QString TestResourceBankActions::userBank() const
{
    return QDir(Settings::instance()->resourcePath())
            .filePath(QStringLiteral("ResourceBank/UserBank"));
}

QString TestResourceBankActions::makeFolder(const QString &path, int pictures)
{
    // Creates the whole chain of folders and succeeds when they are there already. With 0 pictures
    // the loop below does nothing and the folder stays empty.
    QDir().mkpath(path);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < pictures; ++i)
        picture.save(QDir(path).filePath(QStringLiteral("p%1.png").arg(i)));
    return path;
}

void TestResourceBankActions::openPanel()
{
    bank->setGeometry(0, 0, 706, 1000);
    bank->show();
}

void TestResourceBankActions::openFolder(CustomWidget *category, const QString &path)
{
    // The category is chosen first, since the rig then looks for the path in the panel's tree as
    // that category shows it.
    QTest::mouseClick(category, Qt::LeftButton);
    ResourceBankRig::openFolder(bank, path);
}

// Presses a button in two steps, waiting in between for its own pressed signal. The scrolling part
// of the panel holds a press back until it knows that no drag follows, so a release sent straight
// after the press could come too early.
void TestResourceBankActions::tap(CustomWidget *button)
{
    QSignalSpy pressed(button, &CustomWidget::pressed);
    const QPoint centre = button->rect().center();
    // The board is 1600 high and may reach past the screen, where no widget can be found under a
    // point. It is moved so that the button's centre comes to the middle: with the middle at 540
    // and the button at 1200, the board goes up by 660.
    const int screenMiddle = QGuiApplication::primaryScreen()->geometry().center().y();
    board->move(board->x(), board->y() + screenMiddle - button->mapToGlobal(centre).y());
    // The move takes effect some time later, so the lookup is repeated. A child of the button,
    // such as a label over its centre, counts as a hit as well.
    QTRY_VERIFY(QApplication::widgetAt(button->mapToGlobal(centre)) == button
                || button->isAncestorOf(QApplication::widgetAt(button->mapToGlobal(centre))));
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    QTRY_COMPARE(pressed.count(), 1);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
}

// The menu is answered from a timer that is set before the right-click is sent. The menu runs its
// own event loop inside sendEvent(), so code after that call would run too late to choose an
// entry.
void TestResourceBankActions::chooseFromFolderMenu(const QString &folder, const QString &entry)
{
    QTreeView *tree = bank->form().dirTree;
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QModelIndex index;
    // The file system model reads folders in the background, so a folder made a moment ago may
    // need several tries before it has a valid index.
    QTRY_VERIFY((index = model->index(folder)).isValid());
    // A row has no rectangle while one of its parents is collapsed, so every level above it is
    // opened before the tree is asked where the row is.
    for (QModelIndex level = index.parent(); level.isValid(); level = level.parent())
        tree->expand(level);
    tree->scrollTo(index);
    QTRY_VERIFY(tree->visualRect(index).isValid());
    bool answered = false;
    QTimer::singleShot(0, this, [&]() {
        // The open menu is the active popup at this moment. If there is none, answered stays false
        // and the check at the end fails.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == entry) {
                // Return triggers the active entry, so that entry is set first. The flag is set
                // before the key, because the key may start the entry's action at once.
                menu->setActiveAction(action);
                answered = true;
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // Without the wanted entry the menu is closed, so that sendEvent() returns and the test
        // fails instead of waiting on an open menu.
        menu->close();
    });
    const QPoint at = tree->visualRect(index).center();
    // The row's rectangle is in the viewport's coordinates, so the event is sent to the viewport
    // and not to the tree, with the same point mapped for the menu's place on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    QVERIFY(answered);
}

void TestResourceBankActions::clicksSelectOneTileOrManyInTheMode()
{
    const QString folder = makeFolder(home.filePath(QStringLiteral("three")), 3);
    openFolder(bank->form().buttonMyComputer, folder);
    // Listing a folder takes a while, so the tiles are waited for. The list copied next holds
    // plain pointers, valid until the panel lists again.
    QTRY_COMPARE(bank->tiles().size(), 3);
    const QList<CustomResourceFileWidget *> tiles = bank->tiles();
    tap(tiles.at(0)->iconWidget());
    tap(tiles.at(1)->iconWidget());
    // Outside the mode the second tap replaces the first one's selection.
    QVERIFY(!tiles.at(0)->isChecked());
    QVERIFY(tiles.at(1)->isChecked());

    // The multiple-selection mode keeps every tapped tile and offers the copy button.
    QVERIFY(bank->form().buttonSelectItems->isVisible());
    tap(bank->form().buttonSelectItems);
    QTRY_VERIFY(bank->form().buttonAddItemsToResource->isVisible());
    tap(tiles.at(2)->iconWidget());
    QVERIFY(tiles.at(1)->isChecked());
    QVERIFY(tiles.at(2)->isChecked());
    // In the mode a second tap on the same tile takes it out of the selection again.
    tap(tiles.at(1)->iconWidget());
    QVERIFY(!tiles.at(1)->isChecked());

    // Leaving the mode lets go of the selection.
    tap(bank->form().buttonSelectItems);
    QTRY_VERIFY(bank->form().buttonAddItemsToResource->isHidden());
    QVERIFY(!tiles.at(2)->isChecked());

    // The mode is offered only in My Computer.
    openFolder(bank->form().buttonMyResource, userBank());
    QVERIFY(bank->form().buttonSelectItems->isHidden());
}

void TestResourceBankActions::addButtonPostsOneDropPerSelectedTile()
{
    BPage page;
    page.setSceneRect(0, 0, 2000, 1500);
    PageBoard view;
    view.page = &page;
    // The add button finds its target through this registration. The board is a local object, so
    // the registration is cleared further down, as soon as the drops have arrived.
    BoardViewAccess::setRegistered(&view);
    // What the board shows, scrolled away from the page's corner.
    // It stands off the screen, clear of the panel that the taps reach.
    QGraphicsView shown(&page);
    shown.setGeometry(-3000, -3000, 400, 300);
    shown.show();
    QVERIFY(shown.isVisible());
    shown.centerOn(700, 500);
    // Taken back from the view instead of assuming (700, 500): frame, scroll bars and whole pixels
    // can shift the real middle a little, and the drops are compared with it exactly.
    const QPointF middle = shown.mapToScene(shown.viewport()->rect().center());
    DropRecorder recorder;
    page.installEventFilter(&recorder);

    const QString folder = makeFolder(home.filePath(QStringLiteral("four")), 4);
    openFolder(bank->form().buttonMyComputer, folder);
    QTRY_COMPARE(bank->tiles().size(), 4);
    const QList<CustomResourceFileWidget *> tiles = bank->tiles();
    tap(bank->form().buttonSelectItems);
    // Tapped out of order on purpose: the tiles go in as 3, 0, 2, while the drops are expected as
    // 0, 2, 3, in the order of the listing.
    for (int i : {3, 0, 2})
        tap(tiles.at(i)->iconWidget());
    tap(bank->form().buttonAddToDocument);
    // Posted, not sent: the drops arrive once the event loop runs.
    QTRY_COMPARE(recorder.drops.size(), 3);
    BoardViewAccess::setRegistered(nullptr);
    for (int i = 0; i < 3; ++i) {
        // Drop 0 belongs to tile 0, drop 1 to tile 2 and drop 2 to tile 3; tile 1 was never tapped
        // and must not turn up.
        const int tile = QList<int>{0, 2, 3}.at(i);
        QCOMPARE(recorder.drops.at(i).urls,
                 QList<QUrl>{QUrl::fromLocalFile(tiles.at(tile)->path())});
        // Each is dropped on the middle of what the board shows, asking to be placed there.
        QCOMPARE(recorder.drops.at(i).scenePos, middle);
        QVERIFY(recorder.drops.at(i).placed);
    }
}

void TestResourceBankActions::copyingGoesOnlyIntoTheBank_data()
{
    // A keyword, not a path: the real folder depends on the settings and the temporary home, and
    // the test works it out.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("copied");
    QTest::newRow("into My Items") << QStringLiteral("UserBank") << true;
    QTest::newRow("outside the bank") << QStringLiteral("outside") << false;
    // Stands for a folder beside the bank named ResourceBankCopy. Its path begins with the same
    // letters as the bank's, so comparing the start of the path without the separator would
    // wrongly let it in.
    QTest::newRow("name only starts like the bank") << QStringLiteral("lookalike") << false;
}

void TestResourceBankActions::copyingGoesOnlyIntoTheBank()
{
    QFETCH(QString, target);
    QFETCH(bool, copied);
    const QString root
            = QDir(Settings::instance()->resourcePath()).filePath(QStringLiteral("ResourceBank"));
    QString folder;
    if (target == QLatin1String("UserBank"))
        folder = userBank();
    else if (target == QLatin1String("outside"))
        folder = home.filePath(QStringLiteral("elsewhere"));
    else
        folder = root + QStringLiteral("Copy");
    // The chosen folder must exist in each row, so that a refusal comes from where it lies and not
    // from its being missing.
    QDir().mkpath(folder);

    const QString source = makeFolder(home.filePath(QStringLiteral("two")), 2);
    openFolder(bank->form().buttonMyComputer, source);
    QTRY_COMPARE(bank->tiles().size(), 2);
    tap(bank->form().buttonSelectItems);
    // The second tile is p1.png. The first, p0.png, stays unselected and must not be copied in any
    // row.
    tap(bank->tiles().at(1)->iconWidget());
    // The answer is prepared before the tap, because the tap opens a modal dialog and the next
    // line runs after it has been dealt with.
    FileDialogAnswer::chooseNext(this, folder);
    tap(bank->form().buttonAddItemsToResource);
    const QString copy = QDir(folder).filePath(QStringLiteral("p1.png"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(QFileInfo::exists(copy), copied);
    QCOMPARE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("p0.png"))), false);
    // A refused target keeps the mode, so the teacher can choose again.
    QCOMPARE(bank->form().buttonSelectItems->isChecked(), !copied);
    QCOMPARE(bank->form().buttonAddItemsToResource->isVisible(), !copied);
    // Needed for the two folders that cleanup() does not touch; the bank's own folder is made
    // again there.
    QDir(folder).removeRecursively();
}

void TestResourceBankActions::newFolderNames_data()
{
    QTest::addColumn<QString>("name");
    // An empty error marks a name that must be accepted.
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QString() << QStringLiteral("Folder name cannot be empty");
    QTest::newRow("taken") << QStringLiteral("Taken") << QStringLiteral("Folder already exists");
    QTest::newRow("parent") << QStringLiteral("../x") << QStringLiteral("Invalid folder name");
    // On Linux a backslash is an ordinary character in a file name, yet the panel refuses it.
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("Invalid folder name");
    // Has no separator in it, so a check for slashes alone would let it through.
    QTest::newRow("dots") << QStringLiteral("..") << QStringLiteral("Invalid folder name");
    QTest::newRow("plain") << QStringLiteral("Lesson 2") << QString();
}

void TestResourceBankActions::newFolderNames()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    // Made for every row, so that the name is taken before the panel lists the folder.
    QDir().mkpath(QDir(userBank()).filePath(QStringLiteral("Taken")));
    const ResourceBankDialog::Form &form = bank->form();
    openFolder(form.buttonMyResource, userBank());
    tap(form.buttonAddDir);
    QTRY_VERIFY(form.widgetDialog->isVisible());
    QVERIFY(bank->isKeptOpen());
    // Taken before the name is entered and already holding the folder Taken, so any folder that a
    // refused name makes here shows up as a difference.
    const QStringList before = QDir(userBank()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    form.lineDialog->setText(name);
    tap(form.buttonDialogOk);
    if (error.isEmpty()) {
        QTRY_VERIFY(form.widgetDialog->isHidden());
        QVERIFY(QFileInfo(QDir(userBank()).filePath(name)).isDir());
        QVERIFY(!bank->isKeptOpen());
        return;
    }
    QCOMPARE(form.labelDialogError->text(), error);
    QVERIFY(form.widgetDialog->isVisible());
    QCOMPARE(QDir(userBank()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    // From My Items the name ../x would lead to ResourceBank/x, one level up, where the comparison
    // of the lists above cannot see it.
    QVERIFY(!QFileInfo::exists(
            QDir(Settings::instance()->resourcePath()).filePath(QStringLiteral("ResourceBank/x"))));
}

void TestResourceBankActions::folderMenuRenamesAndDeletesTheFolderUnderThePointer()
{
    const ResourceBankDialog::Form &form = bank->form();
    // Holds a picture so that the test can tell a real rename, which keeps the contents, from a
    // new empty folder.
    const QString old = makeFolder(QDir(userBank()).filePath(QStringLiteral("Old")), 1);
    makeFolder(QDir(userBank()).filePath(QStringLiteral("Other")), 0);
    openFolder(form.buttonMyResource, userBank());

    // The teacher's own root folder is neither renamed nor deleted.
    chooseFromFolderMenu(userBank(), QStringLiteral("Rename Folder"));
    QVERIFY(form.widgetDialog->isHidden());
    chooseFromFolderMenu(userBank(), QStringLiteral("Delete Folder"));
    QVERIFY(form.widgetDialog->isHidden());

    // Renaming acts on the folder under the pointer, not on the tree's current one.
    chooseFromFolderMenu(old, QStringLiteral("Rename Folder"));
    QTRY_VERIFY(form.widgetDialog->isVisible());
    QCOMPARE(form.labelDialogText->text(), QStringLiteral("Rename Folder"));
    QCOMPARE(form.lineDialog->text(), QStringLiteral("Old"));
    // A refused name leaves the box open, so the same box is given a taken name, then one that
    // leads out of the folder, and at last a good one.
    form.lineDialog->setText(QStringLiteral("Other"));
    tap(form.buttonDialogOk);
    QCOMPARE(form.labelDialogError->text(), QStringLiteral("Folder already exists"));
    form.lineDialog->setText(QStringLiteral("../Escaped"));
    tap(form.buttonDialogOk);
    QCOMPARE(form.labelDialogError->text(), QStringLiteral("Invalid folder name"));
    form.lineDialog->setText(QStringLiteral("New"));
    tap(form.buttonDialogOk);
    QTRY_VERIFY(form.widgetDialog->isHidden());
    const QString renamed = QDir(userBank()).filePath(QStringLiteral("New"));
    QVERIFY(QFileInfo(renamed).isDir());
    QVERIFY(QFileInfo::exists(QDir(renamed).filePath(QStringLiteral("p0.png"))));
    QVERIFY(!QFileInfo::exists(old));

    chooseFromFolderMenu(renamed, QStringLiteral("Delete Folder"));
    QTRY_VERIFY(form.widgetDialog->isVisible());
    QCOMPARE(form.labelDialogText->text(), QStringLiteral("Do you want remove the folder 'New'?"));
    // Renaming and deleting share one box; the deletion asks a question and has no use for the
    // name field.
    QVERIFY(form.lineDialog->isHidden());
    tap(form.buttonDialogOk);
    QTRY_VERIFY(form.widgetDialog->isHidden());
    // The folder still held p0.png, so deleting works on a folder that is not empty.
    QVERIFY(!QFileInfo::exists(renamed));
    QVERIFY(QFileInfo(userBank()).isDir());
    QVERIFY(QFileInfo(QDir(userBank()).filePath(QStringLiteral("Other"))).isDir());
}

void TestResourceBankActions::favouritesKeepTheNewestFifteen()
{
    const ResourceBankDialog::Form &form = bank->form();
    QStringList folders;
    // Sixteen folders, f00 to f15, one more than the panel shows as favourites. The padded numbers
    // keep the order by name the same as the order of adding.
    for (int i = 0; i < 16; ++i)
        folders << makeFolder(
                QDir(userBank()).filePath(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'))),
                0);
    openFolder(form.buttonMyResource, userBank());
    auto *model = qobject_cast<QFileSystemModel *>(form.dirTree->model());
    for (const QString &folder : qAsConst(folders)) {
        QModelIndex index;
        QTRY_VERIFY((index = model->index(folder)).isValid());
        // The button adds the tree's current folder, so that is set before the signal is sent. The
        // signal stands in for a tap, which would have to move the board sixteen times.
        form.dirTree->setCurrentIndex(index);
        emit form.buttonAddToFavorite->clicked();
    }
    // The same folder again is not kept twice.
    emit form.buttonAddToFavorite->clicked();
    // The oldest, f00, falls out of the panel's list and f01 to f15 remain, in the order they were
    // added.
    QCOMPARE(bank->favoriteFolders(), folders.mid(1));
    QStringList kept;
    for (const QVariant &path : qAsConst(Settings::instance()->favoritePaths))
        kept << path.toString();
    // The limit applies to what the panel offers, not to what is stored: the settings still hold
    // all sixteen paths, with f15 there once despite the second click.
    QCOMPARE(kept, folders);
    QVERIFY(!form.buttonAddToFavorite->isChecked());
}

TAVRIN_TEST_MAIN(TestResourceBankActions)
#include "tst_resourcebankactions.moc"
