// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "base/limitedimagereader.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/filedialoganswer.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/ruler.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/picturecache.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/classic/classicbarcommon.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/classicmenubackgroungs.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/itemsetasbackgroundwidget.h"

#include <QFontDatabase>
#include <QFutureWatcher>
#include <QImageWriter>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

// The classic bar's command rows on the real main window, reached by clicks as a teacher
// reaches them.
class TestMainWindowClassicRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void printCurrentPageOpensThePrintDialog();
    void rulerFromMathToolsIsShown();
    void gridPictureTilesThePageBackground();
    void hugeBrowsedPictureIsDecodedAtTheSizeTheBoardShows_data();
    void hugeBrowsedPictureIsDecodedAtTheSizeTheBoardShows();
    void lateBrowsedPictureIsDropped_data();
    void lateBrowsedPictureIsDropped();
    void photoBackgroundsAreGivenBackOnPagesLeft_data();
    void photoBackgroundsAreGivenBackOnPagesLeft();
    void alignLeftFromTheContextMenu();
    void circleMenuOffersItsEntriesAndDeletes();
    void shapeRowSpellsParallelogram();
    void externalAppsRowSaysHowToAddAProgram();
    // Browse opens on one filter that lists every picture type the program reads.
    void browseShowsEveryPictureTypeAtOnce();

private:
    void click(QWidget *widget);
    // Clicks a bar item, through the More row when it does not fit on the bar.
    void clickBarItem(const QString &name);
    // Opens the background chooser from the Insert row; null when it does not show.
    ClassicMenuBackgroungs *openBackgroundChooser();
    // Picks the file through the chooser's Browse item; true once the file dialog took it.
    bool browseBackground(const QString &path);
    // Places the picture file on the board as the teacher's pictures are kept, selects it and
    // takes Set As Background from the right-click menu, Fit; the picture, or null when a step
    // failed.
    BImage *setAsBackgroundOnBoard(const QString &path);
    // The picture as the background: browsed in the classic bar, or set from the board.
    bool pickBackground(const QString &path, bool onBoard);
    // Right-clicks the board at a point of the window and hands the menu that opens to
    // choose, which picks its entry; every pop-up is closed afterwards.
    void rightClickBoard(const QPoint &inWindow,
                         const std::function<void(ClassicAppMenu *)> &choose);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowClassicRows::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    QVERIFY(id >= 0);
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    settings->uiScale = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(m_window->size(), QSize(1000, 800));
    QVERIFY(m_window->classicBar() && m_window->classicBar()->isVisible());
}

void TestMainWindowClassicRows::cleanupTestCase()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowClassicRows::click(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    const QPoint centre = widget->mapTo(m_window.get(), widget->rect().center());
    QCursor::setPos(m_window->mapToGlobal(centre));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

void TestMainWindowClassicRows::clickBarItem(const QString &name)
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *item = bar->item(name);
    QVERIFY(item);
    if (!item->isVisible()) {
        click(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(bar->moreDialog()->isVisible());
        QTRY_VERIFY(item->isVisible());
    }
    click(item);
}

ClassicMenuBackgroungs *TestMainWindowClassicRows::openBackgroundChooser()
{
    ClassicMenu *bar = m_window->classicBar();
    clickBarItem(QStringLiteral("Insert"));
    CustomWidget *row = bar->panel(ClassicMenu::InsertPanel);
    if (!QTest::qWaitFor([row] { return row->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    click(row->findChild<CustomWidget *>(QStringLiteral("Background Image")));
    ClassicMenuBackgroungs *chooser = bar->backgroundChooser();
    if (!QTest::qWaitFor([chooser] { return chooser->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return chooser;
}

void TestMainWindowClassicRows::rightClickBoard(const QPoint &inWindow,
                                                const std::function<void(ClassicAppMenu *)> &choose)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || ran)
            return;
        ran = true;
        poll.stop();
        choose(menu);
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    poll.start();
    QWindow *surface = m_window->windowHandle();
    QTest::mousePress(surface, Qt::RightButton, Qt::NoModifier, inWindow);
    QTest::mouseRelease(surface, Qt::RightButton, Qt::NoModifier, inWindow);
    QTRY_VERIFY(ran);
}

void TestMainWindowClassicRows::printCurrentPageOpensThePrintDialog()
{
    ClassicMenu *bar = m_window->classicBar();
    clickBarItem(QStringLiteral("File"));
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(row->isVisible());

    bool found = false;
    bool pageRange = true;
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [&]() {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        found = true;
        pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        timer->stop();
        dialog->reject();
    });
    timer->start();
    click(row->findChild<CustomWidget *>(QStringLiteral("Print Current Page")));
    QTRY_VERIFY(found);
    timer->deleteLater();
    // Only the current page is offered: no range of pages.
    QVERIFY(!pageRange);
    QVERIFY(!row->isVisible());
}

void TestMainWindowClassicRows::rulerFromMathToolsIsShown()
{
    ClassicMenu *bar = m_window->classicBar();
    clickBarItem(QStringLiteral("Math Tools"));
    CustomWidget *row = bar->panel(ClassicMenu::MathPanel);
    QTRY_VERIFY(row->isVisible());
    click(row->findChild<CustomWidget *>(QStringLiteral("Ruler")));
    QTRY_VERIFY(!row->isVisible());
    QList<Ruler *> shown;
    QTRY_VERIFY([&]() {
        shown.clear();
        for (Ruler *ruler : m_window->findChildren<Ruler *>())
            if (ruler->isVisible())
                shown.append(ruler);
        return shown.size() == 1;
    }());
}

void TestMainWindowClassicRows::gridPictureTilesThePageBackground()
{
    ClassicMenuBackgroungs *chooser = openBackgroundChooser();
    QVERIFY(chooser);

    CustomWidget *picture = nullptr;
    for (CustomWidget *widget : chooser->findChildren<CustomWidget *>()) {
        if (widget->isVisible() && widget->iconPath().contains(QLatin1String("/Box/"))
            && widget->iconPath().endsWith(QLatin1String("/3.png"))) {
            picture = widget;
            break;
        }
    }
    QVERIFY(picture);
    const QString path = picture->iconPath();
    click(picture);
    QTRY_VERIFY(!chooser->isVisible());
    BPage *page = m_window->documents()->document()->currentPage();
    QTRY_COMPARE(page->background().pixmapPath, path);
    QCOMPARE(page->background().fillMode, PageBackground::TILED);
    QVERIFY(!page->background().pixmap().isNull());
}

// A 1-bit PNG of a few kilobytes, black on the left half and white on the right.
static bool writeHalves(const QString &path, int side)
{
    QImage picture(side, side, QImage::Format_Mono);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const int halfBytes = side / 16;
    for (int y = 0; y < side; ++y) {
        uchar *line = picture.scanLine(y);
        std::memset(line, 0x00, halfBytes);
        std::memset(line + halfBytes, 0xff, picture.bytesPerLine() - halfBytes);
    }
    return QImageWriter(path, "png").write(picture);
}

// Waits until every background read the board started has ended and handed over what it read
// (its watcher is gone); the thread pool's other work is not this test's to wait for.
static bool backgroundReadsDone(int timeoutMs)
{
    QObject *board = ViewController::getInstance();
    return QTest::qWaitFor(
            [board]() {
                const QList<QFutureWatcherBase *> watchers
                        = board->findChildren<QFutureWatcherBase *>(QString(),
                                                                    Qt::FindDirectChildrenOnly);
                return std::none_of(
                        watchers.cbegin(), watchers.cend(), [](QFutureWatcherBase *watcher) {
                            return dynamic_cast<QFutureWatcher<PageBackground::FileRead> *>(watcher)
                                   != nullptr;
                        });
            },
            timeoutMs);
}

bool TestMainWindowClassicRows::browseBackground(const QString &path)
{
    ClassicMenuBackgroungs *chooser = openBackgroundChooser();
    CustomWidget *browse
            = chooser ? chooser->findChild<CustomWidget *>(QStringLiteral("Browse")) : nullptr;
    if (!browse)
        return false;
    bool answered = false;
    FileDialogAnswer::chooseNext(this, path, [&answered](QFileDialog *) { answered = true; });
    click(browse->findChild<CustomWidget *>(QStringLiteral("iconWidget")));
    return QTest::qWaitFor([&answered]() { return answered; }, kConditionDeadlineMs);
}

void TestMainWindowClassicRows::browseShowsEveryPictureTypeAtOnce()
{
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString jpeg = folder.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(picture.save(jpeg));
    QVERIFY(picture.save(folder.filePath(QStringLiteral("drawing.png"))));
    ClassicMenuBackgroungs *chooser = openBackgroundChooser();
    CustomWidget *browse
            = chooser ? chooser->findChild<CustomWidget *>(QStringLiteral("Browse")) : nullptr;
    QVERIFY(browse);
    QString filter;
    FileDialogAnswer::chooseNext(
            this, jpeg, [&filter](QFileDialog *dialog) { filter = dialog->selectedNameFilter(); });
    click(browse->findChild<CustomWidget *>(QStringLiteral("iconWidget")));
    QTRY_VERIFY(!filter.isEmpty());
    for (const char *pattern : {"*.jpg", "*.jpeg", "*.png", "*.bmp", "*.gif"})
        QVERIFY2(filter.contains(QLatin1String(pattern)), qPrintable(filter));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

BImage *TestMainWindowClassicRows::setAsBackgroundOnBoard(const QString &path)
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    ViewController *controller = ViewController::getInstance();
    controller->selection()->removeSelectedItems();
    auto *picture = new BImage();
    picture->setRequestedSize(QSizeF(200, 200));
    if (!picture->loadImageOnDemand(path)) {
        delete picture;
        return nullptr;
    }
    controller->addToCurrentPage(picture, true);
    GraphicsView *view = m_window->boardView();
    const QPoint inWindow = view->viewport()->mapTo(
            m_window.get(), view->mapFromScene(picture->sceneBoundingRect().center()));
    QCursor::setPos(m_window->mapToGlobal(inWindow));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    if (!QTest::qWaitFor(
                [&] { return controller->selection()->selectedObjects() == BObjectList{picture}; },
                kConditionDeadlineMs))
        return nullptr;
    rightClickBoard(inWindow, [](ClassicAppMenu *menu) {
        if (QAction *entry = menu->action(QStringLiteral("Set As Background")))
            entry->trigger();
    });
    auto *popup = m_window->findChild<ItemSetAsBackgroundWidget *>();
    if (!popup || !QTest::qWaitFor([popup] { return popup->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    // The popup is a window of its own above the board.
    QWidget *fit = popup->findChild<QWidget *>(QStringLiteral("wFit"));
    if (!fit)
        return nullptr;
    QTest::mouseClick(fit, Qt::LeftButton);
    if (!QTest::qWaitFor([popup] { return !popup->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return picture;
}

bool TestMainWindowClassicRows::pickBackground(const QString &path, bool onBoard)
{
    return onBoard ? setAsBackgroundOnBoard(path) != nullptr : browseBackground(path);
}

void TestMainWindowClassicRows::hugeBrowsedPictureIsDecodedAtTheSizeTheBoardShows_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("onBoard");
    // A quarter of a gigabyte as a pixmap: scaled while it is read, row by row.
    QTest::newRow("8000 square") << 8000 << true << false;
    // Past what any picture may hold: refused, and the page keeps its background.
    QTest::newRow("20000 square") << 20000 << false << false;
    // A picture on the page made the background from the board reads its file alike.
    QTest::newRow("8000 square set on the board") << 8000 << true << true;
}

void TestMainWindowClassicRows::hugeBrowsedPictureIsDecodedAtTheSizeTheBoardShows()
{
    QFETCH(int, side);
    QFETCH(bool, shown);
    QFETCH(bool, onBoard);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.png"));
    QVERIFY(writeHalves(path, side));

    BPage *page = m_window->documents()->document()->currentPage();
    PageBackground before;
    before.color = Qt::yellow;
    ToolSelection::instance()->setPageBackground(before);
    QTRY_COMPARE(page->background().color, QColor(Qt::yellow));

    LogCapture log;
    const int objects = page->objects().size();
    QVERIFY(pickBackground(path, onBoard));

    if (!shown) {
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Background image not set")),
                                 kConditionDeadlineMs);
        // The teacher learns why: the picture's size and the largest one allowed.
        const QLocale locale;
        const QString told = QStringLiteral("The picture \"huge.png\" is too large to be shown: it "
                                            "has %1 x %1 pixels, and at most %2 pixels can be "
                                            "shown.")
                                     .arg(locale.toString(side),
                                          locale.toString(LimitedImageReader::largestPixels()));
        const auto hubTexts = []() {
            QStringList texts;
            for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
                texts << entry->text();
            return texts;
        };
        QTRY_VERIFY2(hubTexts().contains(told), qPrintable(hubTexts().join(QLatin1Char('\n'))));
        QCOMPARE(page->background().color, QColor(Qt::yellow));
        QVERIFY(page->background().pixmap().isNull());
        return;
    }
    // The pick returns before the picture is decoded: a worker reads it while the window's
    // thread goes on, and the page gets it when it arrives.
    QCOMPARE(page->background().color, QColor(Qt::yellow));
    QVERIFY(page->background().pixmapPath.isEmpty());
    QCOMPARE(page->objects().size(), objects + (onBoard ? 1 : 0));
    QTRY_COMPARE_WITH_TIMEOUT(page->background().pixmapPath, path, kConditionDeadlineMs);
    // The picture set from the board left the page as it became the background.
    QCOMPARE(page->objects().size(), objects);
    const PageBackground background = page->background();
    QCOMPARE(background.fillMode, PageBackground::STRETCHED);
    const QSize decoded = background.pixmap().size();
    QVERIFY(!decoded.isEmpty());
    QCOMPARE(decoded.width(), decoded.height());
    const QString sizeText = QStringLiteral("%1 x %2").arg(decoded.width()).arg(decoded.height());
    QVERIFY2(qint64(decoded.width()) * decoded.height() <= PageBackground::largestShownPixels(),
             qPrintable(sizeText));
    const QSize board = ViewController::getInstance()->backgroundPictureBound();
    QVERIFY(board.isValid());
    QVERIFY2(decoded.width() <= board.width() && decoded.height() <= board.height(),
             qPrintable(sizeText));
    // Scaled, not cut or blanked: the halves are still black and white.
    const QImage pixels = background.pixmap().toImage();
    QCOMPARE(qGray(pixels.pixel(decoded.width() / 4, decoded.height() / 2)), 0);
    QCOMPARE(qGray(pixels.pixel(decoded.width() * 3 / 4, decoded.height() / 2)), 255);
}

// A picture that arrives after another one was picked, or after the board turned to another
// page, is dropped: the page keeps what the teacher chose last.
void TestMainWindowClassicRows::lateBrowsedPictureIsDropped_data()
{
    QTest::addColumn<bool>("onBoard");
    QTest::newRow("browsed") << false;
    QTest::newRow("set on the board") << true;
}

void TestMainWindowClassicRows::lateBrowsedPictureIsDropped()
{
    QFETCH(bool, onBoard);
    QTemporaryDir folder;
    const QString huge = folder.filePath(QStringLiteral("huge.png"));
    QVERIFY(writeHalves(huge, 8000));
    const QString small = folder.filePath(QStringLiteral("small.png"));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(small, "PNG"));
    BDocument *document = m_window->documents()->document();
    document->addPage(QString(), QString());
    m_window->previousPage();
    BPage *page = document->currentPage();
    PageBackground plain;
    plain.color = Qt::yellow;
    ToolSelection::instance()->setPageBackground(plain);
    QTRY_COMPARE(page->background().color, QColor(Qt::yellow));

    // The slow picture, then at once the small one, as the Insert row's item picks it.
    const int objects = page->objects().size();
    QVERIFY(pickBackground(huge, onBoard));
    ClassicBarCommon::setBackgroundImage(small);
    // The 8000 x 8000 picture costs a few seconds of a core to read (ten at load 30 on eight
    // cores); a busy two-core machine gives its worker a fifth of one, and the small picture
    // may wait behind it.
    const int readDeadlineMs = 3 * kConditionDeadlineMs;
    QTRY_COMPARE_WITH_TIMEOUT(page->background().pixmapPath, small, readDeadlineMs);
    QVERIFY(backgroundReadsDone(readDeadlineMs));
    QCOMPARE(page->background().pixmapPath, small);
    QCOMPARE(page->background().pixmap().size(), QSize(40, 30));
    // A picture set from the board whose read was dropped stays on the page.
    QCOMPARE(page->objects().size(), objects + (onBoard ? 1 : 0));

    ToolSelection::instance()->setPageBackground(plain);
    QTRY_VERIFY(!page->background().hasPixmap());
    QVERIFY(pickBackground(huge, onBoard));
    m_window->nextPage();
    BPage *next = document->currentPage();
    QVERIFY(next != page);
    QVERIFY(backgroundReadsDone(readDeadlineMs));
    QCOMPARE(page->background().color, QColor(Qt::yellow));
    QVERIFY(!page->background().hasPixmap());
    QVERIFY(!next->background().hasPixmap());
    QCOMPARE(page->objects().size(), objects + (onBoard ? 2 : 0));
}

// A photo made a page's background keeps its file's bytes, a fraction of its pixels: on a page
// the teacher left, the pixels are given back when pictures need the room, and the page shows
// them again on its return. What a save writes of it does not change.
void TestMainWindowClassicRows::photoBackgroundsAreGivenBackOnPagesLeft_data()
{
    QTest::addColumn<bool>("onBoard");
    QTest::newRow("browsed") << false;
    QTest::newRow("set on the board") << true;
}

void TestMainWindowClassicRows::photoBackgroundsAreGivenBackOnPagesLeft()
{
    QFETCH(bool, onBoard);
    QTemporaryDir folder;
    const QList<QColor> colours{QColor(200, 40, 40), QColor(40, 40, 200)};
    QStringList photos;
    for (const QColor &colour : colours) {
        QImage photo(1200, 900, QImage::Format_RGB32);
        photo.fill(colour);
        photos << folder.filePath(QStringLiteral("photo-%1.jpg").arg(photos.size()));
        QVERIFY(photo.save(photos.last(), "JPEG", 90));
    }
    PictureCache *cache = PictureCache::instance();
    const qint64 budget = cache->budget();
    const auto restore = qScopeGuard([cache, budget]() { cache->setBudget(budget); });
    BDocument *document = m_window->documents()->document();
    document->addPage(QString(), QString());
    m_window->previousPage();
    BPage *first = document->currentPage();
    QVERIFY(pickBackground(photos.at(0), onBoard));
    QTRY_COMPARE_WITH_TIMEOUT(first->background().pixmapPath, photos.at(0), kConditionDeadlineMs);
    const QSize decoded = first->background().decodedSize();
    QVERIFY(!decoded.isEmpty());
    const QString key = QStringLiteral("backgroundPixmap");
    const QString record = first->background().toProperties().value(key);
    // Room for about one picture: the next page's photo takes it.
    cache->setBudget(qint64(decoded.width()) * decoded.height() * 4);

    m_window->nextPage();
    BPage *second = document->currentPage();
    QVERIFY(second != first);
    QVERIFY(pickBackground(photos.at(1), onBoard));
    QTRY_COMPARE_WITH_TIMEOUT(second->background().pixmapPath, photos.at(1), kConditionDeadlineMs);
    QTRY_VERIFY(first->background().isReleased());
    QCOMPARE(first->background().decodedBytes(), qint64(0));
    QCOMPARE(first->background().toProperties().value(key), record);

    m_window->previousPage();
    QTRY_COMPARE(document->currentPage(), first);
    // Decoded on a worker no larger than the screen, and drawn at the picture's size.
    QTRY_VERIFY_WITH_TIMEOUT(!first->background().isReleased() && !first->isDecodingBackground(),
                             kConditionDeadlineMs);
    GraphicsView *board = ViewController::getInstance()->view();
    const QPixmap shown = board->pageBackground().pixmap();
    const QSize screen = LimitedImageReader::screenSize(decoded);
    QVERIFY2(shown.size() == screen,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    QCOMPARE(qRound(shown.width() / shown.devicePixelRatioF()), decoded.width());
    const QImage pixels = shown.toImage();
    const QColor centre = pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
    QVERIFY2(qAbs(centre.red() - colours.at(0).red()) < 8
                     && qAbs(centre.blue() - colours.at(0).blue()) < 8,
             qPrintable(centre.name()));
    QVERIFY(!first->background().isReleased());
    QCOMPARE(first->background().toProperties().value(key), record);
}

void TestMainWindowClassicRows::alignLeftFromTheContextMenu()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    ViewController *controller = ViewController::getInstance();
    const auto addRectangle = [controller](const QRectF &rect) {
        auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
        QPainterPath outline;
        outline.addRect(rect);
        rectangle->setPath(outline, false);
        rectangle->finishDrawing();
        controller->addToCurrentPage(rectangle, false);
        return rectangle;
    };
    BPath *first = addRectangle(QRectF(300, 250, 120, 80));
    BPath *second = addRectangle(QRectF(500, 400, 60, 40));
    GraphicsView *view = m_window->boardView();
    const QPoint inWindow
            = view->viewport()->mapTo(m_window.get(), view->mapFromScene(QPointF(360, 250)));
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(inWindow));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, inWindow);
    Selection *frame = controller->selection();
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{first});
    frame->addObject(second, false);
    const qreal left = first->graphicsItem()->sceneBoundingRect().left();
    QUndoStack *stack = m_window->documents()->document()->undoStack();
    const int steps = stack->count();

    rightClickBoard(inWindow, [](ClassicAppMenu *menu) {
        QAction *align = menu->action(QStringLiteral("Align"));
        if (!align || !align->menu())
            return;
        for (QAction *entry : align->menu()->actions()) {
            if (entry->text() == QLatin1String("Left"))
                entry->trigger();
        }
    });

    QTRY_COMPARE(second->graphicsItem()->sceneBoundingRect().left(), left);
    QCOMPARE(first->graphicsItem()->sceneBoundingRect().left(), left);
    QCOMPARE(stack->count(), steps + 1);
}

void TestMainWindowClassicRows::circleMenuOffersItsEntriesAndDeletes()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    ViewController *controller = ViewController::getInstance();
    controller->selection()->removeSelectedItems();
    auto *circle = new BPath(ToolSelection::T_SHAPE_CIRCLE);
    QPainterPath outline;
    outline.addEllipse(QRectF(600, 150, 100, 100));
    circle->setPath(outline, false);
    circle->finishDrawing();
    controller->addToCurrentPage(circle, false);
    BPage *page = m_window->documents()->document()->currentPage();
    QVERIFY(page->objects().contains(circle));

    // A press on the outline selects the circle, as a teacher's tap does.
    GraphicsView *view = m_window->boardView();
    const QPoint inWindow
            = view->viewport()->mapTo(m_window.get(), view->mapFromScene(QPointF(650, 150)));
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(inWindow));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, inWindow);
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{circle});
    QUndoStack *stack = m_window->documents()->document()->undoStack();
    const int steps = stack->count();

    QStringList shown;
    rightClickBoard(inWindow, [&shown](ClassicAppMenu *menu) {
        for (QAction *entry : menu->actions()) {
            if (entry->isVisible() && !entry->isSeparator())
                shown << entry->text();
        }
        if (QAction *remove = menu->action(QStringLiteral("Delete")))
            remove->trigger();
    });

    for (const char *entry : {"Center", "Radius", "Fill colour", "Delete"})
        QVERIFY2(shown.contains(QLatin1String(entry)), entry);
    for (const char *entry : {"Inscribed Circle", "Edit"})
        QVERIFY2(!shown.contains(QLatin1String(entry)), entry);
    QTRY_VERIFY(!page->objects().contains(circle));
    QCOMPARE(stack->count(), steps + 1);
}

// The item keeps its old name where settings and records know it; the teacher reads it spelt
// right and it still chooses the parallelogram.
void TestMainWindowClassicRows::shapeRowSpellsParallelogram()
{
    ClassicMenu *bar = m_window->classicBar();
    clickBarItem(QStringLiteral("Shape"));
    CustomWidget *row = bar->panel(ClassicMenu::ShapePanel);
    QTRY_VERIFY(row->isVisible());
    auto *item = row->findChild<CustomWidget *>(QStringLiteral("Parellelogram"));
    QVERIFY(item);
    QStringList captions;
    for (QLabel *label : item->findChildren<QLabel *>())
        captions << label->text();
    QCOMPARE(captions, QStringList{QStringLiteral("Parallelogram")});
    QCOMPARE(item->toolTip(), QStringLiteral("Parallelogram"));
    click(item);
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_PARALLELOGRAM);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

// Without a program the row is no empty box: it says, whole, how one is added; the first
// program takes its place.
void TestMainWindowClassicRows::externalAppsRowSaysHowToAddAProgram()
{
    Settings *settings = Settings::instance();
    settings->customToolsName.clear();
    settings->customToolsDescription.clear();
    settings->customToolsPixmap.clear();
    emit settings->customToolsChanged();
    ClassicMenu *bar = m_window->classicBar();
    clickBarItem(QStringLiteral("External Apps"));
    CustomWidget *row = bar->panel(ClassicMenu::ExternalAppsPanel);
    QTRY_VERIFY(row->isVisible());
    auto *hint = row->findChild<QLabel *>(QStringLiteral("emptyHint"));
    QVERIFY(hint && hint->isVisible());
    QVERIFY(hint->text().contains(QLatin1String("External Apps List")));
    const QRect inRow(hint->mapTo(row, QPoint()), hint->size());
    QVERIFY2(row->rect().contains(inRow),
             qPrintable(QStringLiteral("%1 px of %2").arg(inRow.right()).arg(row->width())));
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
    QVERIFY(QRect(QPoint(), m_window->size()).contains(QRect(row->pos(), row->size())));
    row->hideWidget();
    QTRY_VERIFY(!row->isVisible());

    settings->customToolsName << QStringLiteral("Editor");
    settings->customToolsDescription << QStringLiteral("/usr/bin/true");
    settings->customToolsPixmap << QPixmap();
    emit settings->customToolsChanged();
    QTRY_VERIFY(!row->findChild<QLabel *>(QStringLiteral("emptyHint")));
    QVERIFY(row->findChild<CustomWidget *>(QStringLiteral("Editor")));
    settings->customToolsName.clear();
    settings->customToolsDescription.clear();
    settings->customToolsPixmap.clear();
    emit settings->customToolsChanged();
}

TAVRIN_TEST_MAIN(TestMainWindowClassicRows)
#include "tst_mainwindow_classicrows.moc"
