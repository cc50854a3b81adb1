// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/graphicsview.h"
#include "common/contrast.h"
#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/resourcebankwindow.h"
#include "common/testenvironment.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "onlinesources/classflowimitationremoteresourcemanager.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/favoriteswidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "textinput/key.h"
#include "textinput/keyboard.h"
#include "textinput/keyboardicon.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

using namespace MainWindowRig;

// The resource bank on the real window: the touch interface's left handle slides it in, its
// folders list as pages of tiles, and the classic bar opens the same panel.
class TestMainWindowResourceBank : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void handleOpensThePanelWithItsListing();
    void classicBarOpensTheSamePanel();
    void sideMenuShowsThePanelOverTheDesktop();
    void myItemsFolderIsCreatedAndKeptAsFavourite();
    void onlineTileLandsThroughTheDownloadPath();
    void onScreenKeyboardSearchKeepsThePanelOpen();
    void picturesGoOnThePageByTouch();
    void heldTreeRowStaysWhileFoldersChange_data();
    void heldTreeRowStaysWhileFoldersChange();

private:
    // The main window made tall, with the panel slid in on its left handle.
    ResourceBankDialog *openByHandle();

    // A press held until the touch scrolling hands it on, on a widget brought on the screen.

    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
};

namespace {
// What the panel shows after a folder of 4:3 pictures is listed: the unchecked categories'
// icons stand out from their dark buttons, and the tiles keep the pictures' proportions.
void checkReadable(ResourceBankDialog *bank)
{
    const ResourceBankDialog::Form &form = bank->form();
    const QImage shown = bank->grab().toImage();
    for (CustomWidget *button : {form.buttonMyResource, form.buttonFavorite}) {
        QVERIFY(!button->isChecked());
        const QRect area(button->mapTo(bank, QPoint(0, 0)), button->size());
        const double contrast = Contrast::ofArea(shown, area);
        QVERIFY2(contrast >= 3.0, qPrintable(button->objectName() + QStringLiteral(": ")
                                             + QString::number(contrast)));
    }
    // Every category's caption stands out from the background it is drawn on, checked or
    // not, and the category names itself in a tool tip.
    for (CustomWidget *button :
         {form.buttonMyComputer, form.buttonMyResource, form.buttonCollections, form.buttonFavorite,
          form.buttonRemoteResources}) {
        if (!button->isVisible())
            continue;
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        auto *caption = button->findChild<QLabel *>();
        QVERIFY2(caption && caption->isVisible(), qPrintable(button->objectName()));
        const QRect area(caption->mapTo(bank, QPoint(0, 0)), caption->size());
        const double contrast
                = Contrast::ratio(Contrast::background(shown, area), button->textColor().rgb());
        QVERIFY2(contrast >= 4.5, qPrintable(button->objectName() + QStringLiteral(" caption: ")
                                             + QString::number(contrast)));
    }
    CustomResourceFileWidget *tile = bank->tiles().first();
    QTRY_VERIFY(!tile->picture().isNull());
    // The thumbnail is decoded in the background and drawn once it has arrived.
    const auto shownPicture = [tile]() {
        const QImage thumbnail = tile->iconWidget()->grab().toImage();
        QRect found;
        for (int y = 0; y < thumbnail.height(); ++y) {
            for (int x = 0; x < thumbnail.width(); ++x) {
                const QRgb pixel = thumbnail.pixel(x, y);
                if (qAbs(qRed(pixel) - 128) < 24 && qAbs(qGreen(pixel) - 128) < 24
                    && qBlue(pixel) < 24)
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    };
    QRect picture;
    QTRY_VERIFY_WITH_TIMEOUT(!(picture = shownPicture()).isEmpty(), 10000);
    const double aspect = double(picture.width()) / picture.height();
    QVERIFY2(qAbs(aspect - 4.0 / 3.0) < 0.06,
             qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
}
} // namespace

void TestMainWindowResourceBank::initTestCase()
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    for (const char *place : {"Desktop", "Pictures", "Documents"})
        QVERIFY(QDir(home.path()).mkpath(QLatin1String(place)));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("pictures13")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    for (int i = 0; i < 13; ++i)
        QVERIFY(picture.save(home.filePath(QStringLiteral("pictures13/p%1.png").arg(i))));
}

void TestMainWindowResourceBank::cleanup()
{
    window.reset();
}

void TestMainWindowResourceBank::handleOpensThePanelWithItsListing()
{
    prepareSettings(false);
    window = std::make_unique<MainWindow>();
    window->showNormal();
    // Tall enough for three rows of tiles under the folder tree.
    window->resize(1280, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(window->height(), 1300);

    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    PullOutWidget *handle = window->handles().at(0);
    QVERIFY(bank->isHidden());
    clickThroughWindow(handle);
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    QCOMPARE(bank->width(), 706);
    QCOMPARE(bank->x(), 0);

    const ResourceBankDialog::Form &form = bank->form();
    clickThroughWindow(form.buttonMyComputer);
    QTRY_VERIFY(form.buttonMyComputer->isChecked());
    ResourceBankRig::openFolder(bank, home.filePath(QStringLiteral("pictures13")));
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 13"));
    QVERIFY2(bank->pageSize() >= 7 && bank->pageSize() <= 12,
             qPrintable(QString::number(bank->pageSize())));
    QCOMPARE(form.labelPage->text(), QStringLiteral("1/2"));
    QCOMPARE(bank->tiles().size(), bank->pageSize());
    checkReadable(bank);

    ResourceBankRig::tap(form.buttonNextPage);
    QTRY_COMPARE(form.labelPage->text(), QStringLiteral("2/2"));
    QCOMPARE(bank->tiles().size(), 13 - bank->pageSize());

    // A tap on a tile and the add button put its picture on the page as one undo step.
    BDocument *document = window->documents()->document();
    BPage *page = document->currentPage();
    const int objects = page->objects().size();
    const int steps = document->undoStack()->count();
    CustomResourceFileWidget *tile = bank->tiles().last();
    // Each tile names its file under its picture, in ink that shows on the light panel.
    QVERIFY(tile->caption().startsWith(QLatin1Char('p')));
    QLabel *name = nullptr;
    for (QLabel *label : tile->findChildren<QLabel *>()) {
        if (label->text() == tile->caption())
            name = label;
    }
    QVERIFY(name && name->isVisible());
    const QImage shot = bank->form().scrollAreaWidget->grab().toImage();
    const QRect written(name->mapTo(bank->form().scrollAreaWidget, QPoint()), name->size());
    int ink = 0;
    for (int y = written.top(); y <= written.bottom(); ++y) {
        for (int x = written.left(); x <= written.right(); ++x)
            ink += shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
    }
    QVERIFY(ink > 10);
    ResourceBankRig::tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    ResourceBankRig::tap(form.buttonAddToDocument);
    QTRY_COMPARE(page->objects().size(), objects + 1);
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
    QTRY_COMPARE(document->undoStack()->count(), steps + 1);

    clickThroughWindow(form.buttonFavorite);
    QTRY_VERIFY(form.buttonFavorite->isChecked());
    QTRY_VERIFY(form.favoriteWidget->isVisible());
    QStandardItemModel *places = form.favoriteWidget->treeModel();
    QTRY_COMPARE(places->rowCount(), 5);
    QTRY_COMPARE(places->item(1)->text(), QStringLiteral("Desktop"));
    QTRY_COMPARE(places->item(2)->text(), QStringLiteral("Documents"));
    QTRY_COMPARE(places->item(3)->text(), QStringLiteral("Pictures"));
    // No favourite chosen yet: nothing is listed.
    QCOMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 0"));
}

namespace {
// Two taps in quick succession on a widget brought on the screen.
void doubleTap(QWidget *target)
{
    QWidget *top = target->window();
    const QPoint at = target->rect().center();
    const int middle = QGuiApplication::primaryScreen()->geometry().center().y();
    top->move(top->x(), top->y() + middle - target->mapToGlobal(at).y());
    QTRY_VERIFY(target->isAncestorOf(QApplication::widgetAt(target->mapToGlobal(at)))
                || QApplication::widgetAt(target->mapToGlobal(at)) == target);
    QCursor::setPos(target->mapToGlobal(at));
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}

QPointF shownCentre(GraphicsView *view)
{
    return view->mapToScene(view->viewport()->rect().center());
}
} // namespace

void TestMainWindowResourceBank::classicBarOpensTheSamePanel()
{
    prepareSettings(true);
    // A narrow window keeps the bank's item in the bar's "More..." row.
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(900, 800);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(window->width(), 900);
    ClassicMenu *bar = window->classicBar();
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();

    CustomWidget *more = bar->item(QStringLiteral("More..."));
    QVERIFY(more && more->isVisible());
    clickThroughWindow(more);
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    clickThroughWindow(bar->item(QStringLiteral("Resource Bank")));
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    QCOMPARE(bank->width(), 706);
    // Below the bar, which stays whole in sight.
    QCOMPARE(bank->pos(), QPoint(0, bar->height()));
    QCOMPARE(bank->form().labelHeader->text(), QStringLiteral("Resource Items"));

    // The same panel puts a tapped tile on the page.
    const ResourceBankDialog::Form &form = bank->form();
    ResourceBankRig::tap(form.buttonMyComputer);
    QTRY_VERIFY(form.buttonMyComputer->isChecked());
    ResourceBankRig::openFolder(bank, home.filePath(QStringLiteral("pictures13")));
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 13"));
    checkReadable(bank);
    BPage *page = window->documents()->document()->currentPage();
    const int objects = page->objects().size();
    // Pinned open, the bank stays for the next item, placed by a double tap.
    ResourceBankRig::tap(form.buttonPin);
    QTRY_VERIFY(bank->isKeptOpen());
    doubleTap(bank->tiles().at(1)->iconWidget());
    QTRY_COMPARE(page->objects().size(), objects + 1);
    QVERIFY(bank->isVisible());
    ResourceBankRig::tap(form.buttonPin);
    QTRY_VERIFY(!bank->isKeptOpen());

    CustomResourceFileWidget *tile = bank->tiles().first();
    ResourceBankRig::tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    ResourceBankRig::tap(form.buttonAddToDocument);
    QTRY_COMPARE(page->objects().size(), objects + 2);
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
    // The bank stood over the middle of the board, where the picture went: it steps aside.
    QTRY_VERIFY(!bank->isVisible());
}

void TestMainWindowResourceBank::sideMenuShowsThePanelOverTheDesktop()
{
    prepareSettings(true);
    Settings::instance()->startInDesktopMode = false;
    QVERIFY(open(window));
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    Settings::instance()->desktopMode();
    QTRY_VERIFY(window->isDesktopModeShown());
    GraphicsView *desktop = window->desktopBoardView();
    QVERIFY(QTest::qWaitForWindowExposed(desktop, kConditionDeadlineMs));
    DesktopClassicMenu *menu = window->classicDesktopMenu();
    QVERIFY(menu && menu->isVisible());

    CustomWidget *item = menu->item(QStringLiteral("Resource Bank"));
    QVERIFY(item);
    if (!item->isVisible()) {
        clickThroughWindow(menu->item(QStringLiteral("More...")));
        QTRY_VERIFY(item->isVisible());
    }
    clickThroughWindow(item);
    // The panel lies in the desktop view, over the desktop, not in the hidden window.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    QCOMPARE(bank->window(), static_cast<QWidget *>(desktop));
    QCOMPARE(bank->pos(), QPoint(0, 0));
    QCOMPARE(bank->width(), 706);

    clickThroughWindow(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(!window->isDesktopModeShown());
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(bank->window(), static_cast<QWidget *>(window.get()));
    QVERIFY(bank->isHidden());
}

void TestMainWindowResourceBank::myItemsFolderIsCreatedAndKeptAsFavourite()
{
    prepareSettings(false);
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    clickThroughWindow(form.buttonMyResource);
    QTRY_VERIFY(form.buttonMyResource->isChecked());
    const QString userBank = QDir(Settings::instance()->resourcePath())
                                     .filePath(QStringLiteral("ResourceBank/UserBank"));
    // A picture in the folder brings the listing's favourite button.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(QDir(userBank).filePath(QStringLiteral("kept.png"))));
    ResourceBankRig::openFolder(bank, userBank);
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 1"));

    QTRY_VERIFY(form.buttonAddDir->isVisible());
    ResourceBankRig::tap(form.buttonAddDir);
    QTRY_VERIFY(form.widgetDialog->isVisible());
    QCOMPARE(form.labelDialogText->text(), QStringLiteral("New Folder"));
    form.lineDialog->setText(QStringLiteral("Lesson 1"));
    ResourceBankRig::tap(form.buttonDialogOk);
    QTRY_VERIFY2(form.widgetDialog->isHidden(), qPrintable(form.labelDialogError->text()));
    const QString lesson = QDir(userBank).filePath(QStringLiteral("Lesson 1"));
    QVERIFY(QFileInfo(lesson).isDir());
    // The tree shows the new folder and has it current.
    auto *model = qobject_cast<QFileSystemModel *>(form.dirTree->model());
    QTRY_COMPARE(model->filePath(form.dirTree->currentIndex()), lesson);

    // The favourite button keeps the open folder under Favourites.
    QTRY_VERIFY(form.buttonAddToFavorite->isVisible());
    ResourceBankRig::tap(form.buttonAddToFavorite);
    QTRY_VERIFY(Settings::instance()->favoritePaths.contains(lesson));
    ResourceBankRig::tap(form.buttonFavorite);
    QStandardItemModel *places = form.favoriteWidget->treeModel();
    // Favourites are listed by their paths, under the places.
    QTRY_COMPARE(places->findItems(lesson).size(), 1);
}

void TestMainWindowResourceBank::onlineTileLandsThroughTheDownloadPath()
{
    const QString samples = home.filePath(QStringLiteral("samples"));
    QVERIFY(QDir().mkpath(samples));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    QVERIFY(picture.save(QDir(samples).filePath(QStringLiteral("owl.png"))));
    QVERIFY(picture.save(QDir(samples).filePath(QStringLiteral("owl.thm")), "JPG"));
    ResourceController::registerSource(ResourceController::CLASSFLOW, [samples]() {
        return new ClassFlowImitationRemoteResourceManager(samples);
    });
    prepareSettings(false);
    Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    ResourceBankRig::tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceClassFlow->isVisible());
    // The source's name stands whole beside its picture, at a reading size, not over it.
    {
        CustomWidget *source = form.sourceClassFlow;
        auto *name = source->findChild<QLabel *>();
        QVERIFY(name && name->isVisible());
        QCOMPARE(name->text(), QStringLiteral("ClassFlow"));
        QVERIFY(name->font().pixelSize() >= BarFit::readingPixelSize());
        QVERIFY2(name->x() >= source->height() / 2, qPrintable(QString::number(name->x())));
        QVERIFY(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->width());
        QVERIFY(source->rect().contains(name->geometry()));
    }
    ResourceBankRig::tap(form.sourceClassFlow);
    QTRY_VERIFY_WITH_TIMEOUT(bank->tiles().size() == 1, kConditionDeadlineMs);

    BDocument *document = window->documents()->document();
    BPage *page = document->currentPage();
    const int objects = page->objects().size();
    CustomResourceFileWidget *tile = bank->tiles().first();
    ResourceBankRig::tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    ResourceBankRig::tap(form.buttonAddToDocument);
    QTRY_COMPARE(page->objects().size(), objects + 1);
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
}

void TestMainWindowResourceBank::onScreenKeyboardSearchKeepsThePanelOpen()
{
    const QString animals = home.filePath(QStringLiteral("animals"));
    QVERIFY(QDir().mkpath(animals));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (const char *name : {"cat", "catkin", "dog"})
        QVERIFY(picture.save(QDir(animals).filePath(QLatin1String(name) + QStringLiteral(".png"))));
    prepareSettings(false);
    // No keyboard program set: the program's own keyboard is the one that opens.
    Settings::instance()->keyboardMode = Settings::DEFAULT;
    Settings::instance()->onScreenKeyboardProgram.clear();
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    clickThroughWindow(form.buttonMyComputer);
    QTRY_VERIFY(form.buttonMyComputer->isChecked());
    ResourceBankRig::openFolder(bank, animals);
    QTRY_COMPARE(bank->tiles().size(), 3);

    CustomLineEdit *field = form.lineSearch;
    ResourceBankRig::tap(field);
    QTRY_VERIFY(field->hasFocus());
    Keyboard *keyboard = Keyboard::instance();
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    clickThroughWindow(keyboard->keyboardIconWidget());
    QTRY_VERIFY(keyboard->isVisible());
    QVERIFY(bank->isVisible());

    for (uint code : {uint(Qt::Key_C), uint(Qt::Key_A), uint(Qt::Key_T)}) {
        Key *key = keyboard->key(code);
        QVERIFY(key);
        clickThroughWindow(key);
        // Gives a hide that a key should not cause its chance to start.
        QTest::qWait(50);
        QVERIFY(bank->isVisible());
    }
    QTRY_COMPARE(field->text().toLower(), QStringLiteral("cat"));
    Key *enter = nullptr;
    for (Key *key : keyboard->findChildren<Key *>()) {
        if (key->type() == Key::EnterKey)
            enter = key;
    }
    clickThroughWindow(enter);
    QTRY_COMPARE(bank->tiles().size(), 2);
    QVERIFY(bank->isVisible());
    for (CustomResourceFileWidget *tile : bank->tiles())
        QVERIFY(QFileInfo(tile->path()).fileName().startsWith(QStringLiteral("cat")));

    // A click on the board afterwards slides the panel away.
    GraphicsView *view = window->boardView();
    pressOnBoard(window.get(), view->mapToScene(QPoint(view->viewport()->width() - 100,
                                                       view->viewport()->height() / 2)));
    QTRY_VERIFY(!bank->isVisible());
}

ResourceBankDialog *TestMainWindowResourceBank::openByHandle()
{
    prepareSettings(false);
    // The folder tree and the tiles share the panel's height evenly, whatever earlier panels
    // left.
    Settings::instance()->resourceDialogSplitter.clear();
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(1280, 1300);
    if (!QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs))
        return nullptr;
    if (!QTest::qWaitFor([this]() { return window->height() == 1300; }, kConditionDeadlineMs))
        return nullptr;
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    clickThroughWindow(window->handles().at(0));
    if (!QTest::qWaitFor([bank]() { return bank->isVisible() && !bank->isAnimationRunning(); },
                         kConditionDeadlineMs))
        return nullptr;
    return bank;
}

void TestMainWindowResourceBank::picturesGoOnThePageByTouch()
{
    const QDir pictures(home.filePath(QStringLiteral("Pictures")));
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    QVERIFY(picture.save(pictures.filePath(QStringLiteral("sunflower.png"))));
    picture = QImage(60, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(pictures.filePath(QStringLiteral("tree.png"))));

    ResourceBankDialog *bank = openByHandle();
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    // The tree opens on the teacher's pictures, listed, with her documents beside them and
    // the folders above within reach.
    QVERIFY(form.buttonMyComputer->isChecked());
    QTreeView *tree = form.dirTree;
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QVERIFY(model);
    QTRY_COMPARE(model->filePath(tree->currentIndex()), pictures.absolutePath());
    const QModelIndex documents = model->index(home.filePath(QStringLiteral("Documents")));
    QVERIFY(documents.isValid());
    QVERIFY(tree->isExpanded(documents.parent()));
    QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
    QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(documents)));
    QCOMPARE(model->filePath(model->index(0, 0, tree->rootIndex())), QDir::rootPath());
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 2"));
    QTRY_COMPARE(bank->tiles().size(), 2);
    CustomResourceFileWidget *sunflower = bank->tiles().at(0);
    CustomResourceFileWidget *treeTile = bank->tiles().at(1);
    QCOMPARE(sunflower->caption(), QStringLiteral("sunflower"));
    QCOMPARE(treeTile->caption(), QStringLiteral("tree"));

    // Scroll the board away from the page's corner: the pictures follow what it shows.
    GraphicsView *view = window->boardView();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + 150);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 90);
    BDocument *document = window->documents()->document();
    BPage *page = document->currentPage();
    const int objects = page->objects().size();
    const auto placed = [page](int index, const QSizeF &size) -> BImage * {
        auto *image = dynamic_cast<BImage *>(page->objects().value(index));
        return image && image->mapRectToScene(image->contentRect()).size() == size ? image
                                                                                   : nullptr;
    };
    const auto checkCentred = [view](BImage *image, const QPointF &step) {
        const QPointF off
                = image->mapRectToScene(image->contentRect()).center() - shownCentre(view) - step;
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    };

    // A tap chooses the tile and the add button puts it on the page.
    ResourceBankRig::tap(sunflower->iconWidget());
    QTRY_VERIFY(sunflower->isChecked());
    ResourceBankRig::tap(form.buttonAddToDocument);
    QTRY_COMPARE(page->objects().size(), objects + 1);
    BImage *first = nullptr;
    QTRY_VERIFY((first = placed(objects, QSizeF(120, 80))));
    checkCentred(first, QPointF());

    // A double tap puts a tile on the page without the add button.
    doubleTap(treeTile->iconWidget());
    QTRY_COMPARE(page->objects().size(), objects + 2);
    BImage *second = nullptr;
    QTRY_VERIFY((second = placed(objects + 1, QSizeF(60, 90))));
    // The first picture stands on the centre: the second stands beside it, in view.
    const QRectF firstArea = first->mapRectToScene(first->contentRect());
    const QRectF secondArea = second->mapRectToScene(second->contentRect());
    QVERIFY(!secondArea.intersects(firstArea));
    QVERIFY(view->mapToScene(view->viewport()->rect()).boundingRect().contains(secondArea));
    QVERIFY(bank->isVisible());
}

void TestMainWindowResourceBank::heldTreeRowStaysWhileFoldersChange_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("removed");
    QTest::newRow("a folder made above") << QStringLiteral("a-new") << QString();
    QTest::newRow("a folder removed above") << QString() << QStringLiteral("m05");
}

void TestMainWindowResourceBank::heldTreeRowStaysWhileFoldersChange()
{
    QFETCH(QString, made);
    QFETCH(QString, removed);
    QTemporaryDir folders(home.filePath(QStringLiteral("many-XXXXXX")));
    QVERIFY(folders.isValid());
    const QDir many(folders.path());
    for (int i = 0; i < 40; ++i)
        QVERIFY(many.mkdir(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0'))));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    // The folder listed first is empty; those around the held row hold a picture each.
    for (int i = 10; i < 40; ++i) {
        if (i != 25)
            QVERIFY(picture.save(many.filePath(QStringLiteral("m%1/held.png").arg(i))));
    }

    ResourceBankDialog *bank = openByHandle();
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    ResourceBankRig::openFolder(bank, many.filePath(QStringLiteral("m25")));
    QTreeView *tree = form.dirTree;
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    const QPersistentModelIndex listed = tree->currentIndex();
    // Aimed a few rows from the listed folder: other programs' folders coming and going in
    // the levels above may shift the rows by one or two before the press arrives.
    const QModelIndex aimed = model->index(many.filePath(QStringLiteral("m20")));
    QVERIFY(aimed.isValid());

    // The teacher's finger rests on a row while another program changes its folder. Other
    // programs change folders above it too, so the row held is the one the press reached.
    tree->scrollTo(aimed);
    const QPoint at = tree->visualRect(aimed).center();
    QWidget *top = tree->window();
    const int middle = QGuiApplication::primaryScreen()->geometry().center().y();
    top->move(top->x(), top->y() + middle - tree->viewport()->mapToGlobal(at).y());
    QTRY_COMPARE(QApplication::widgetAt(tree->viewport()->mapToGlobal(at)), tree->viewport());
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(tree->currentIndex() != listed);
    const QPersistentModelIndex held = tree->currentIndex();
    QCOMPARE(held.parent(), aimed.parent());
    QVERIFY(held.row() > 10);

    const int rows = model->rowCount(held.parent());
    if (!made.isEmpty())
        QVERIFY(many.mkdir(made));
    if (!removed.isEmpty())
        QVERIFY(many.rmdir(removed));
    const QString changed = many.filePath(made.isEmpty() ? removed : made);
    const auto changeShown = [&]() {
        if (model->rowCount(held.parent()) == rows)
            return false;
        const QModelIndex other = model->index(changed);
        // The new row has found its sorted place above the held one.
        return made.isEmpty() ? !other.isValid() : other.isValid() && other.row() < held.row();
    };
    QTRY_VERIFY_WITH_TIMEOUT(changeShown(), kConditionDeadlineMs);
    // The row stays under the finger, however the rows above it came and went since the press.
    QTRY_VERIFY(tree->visualRect(held).contains(at));

    // The release lands on the same row and lists its folder.
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 1"));
    QTRY_COMPARE(bank->tiles().size(), 1);
    const QFileInfo shown(bank->tiles().first()->path());
    QCOMPARE(shown.fileName(), QStringLiteral("held.png"));
    QCOMPARE(shown.absolutePath(), model->filePath(held));
}

TAVRIN_TEST_MAIN(TestMainWindowResourceBank)
#include "tst_mainwindow_resourcebank.moc"
