// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "ocr_speech/imageocr.h"
#include "ocr_speech/imageocrwidget.h"
#include "ocr_speech/languageupdater.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

// On the real main window a teacher selects a picture and opens "Image OCR" from its menu
// (the right-click menu of the classic interface, the selection menu's "more" of the touch
// one); on the window's languages page languages are downloaded from a server on this
// machine.
class TestMainWindowImageOcr : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, and init() and cleanup() around every test
    // and every data row. If a check in here fails, none of the tests run.
    void initTestCase();
    void init();
    void cleanup();
    void rightClickMenuOpensTheWindowWithThePicture();
    void photoIsFittedToTheView();
    void recognisedTextLandsOverItsPicture();
    // Qt Test pairs this with the slot of the same name without "_data" and runs that one once for
    // each row, so both names must change together.
    void fullSizePreviewScrollsToEveryEdge_data();
    void fullSizePreviewScrollsToEveryEdge();
    void touchLanguagesPageDownloadsGerman();
    void classicLanguagesPageCancelsADownload();
    void languageInTwoFoldersIsListedOnce_data();
    void languageInTwoFoldersIsListedOnce();

private:
    // Returns nothing because QVERIFY expands to a plain return. The helpers that hand back a
    // pointer wait with qWaitFor and give null on a timeout instead, so their callers have to
    // check the result.
    void openWindow(bool classic);
    // A plain picture of the size, or the content given, shown at onBoard when that is set.
    BImage *addPicture(const QSize &size = QSize(160, 120), const QImage &given = QImage(),
                       const QSizeF &onBoard = QSizeF());
    ImageOcrWidget *openOcrFromRightClick(const QSize &pictureSize = QSize(160, 120),
                                          const QImage &given = QImage(),
                                          const QSizeF &onBoard = QSizeF());
    // Needs a window opened with openWindow(false) or its equivalent, since it starts from the
    // touch menu's tools panel.
    ImageOcrWidget *openOcrFromSelectionMenu(const QSize &pictureSize = QSize(160, 120));
    // Shows the languages page and fills its list through its buttons.
    QTreeWidget *showLanguages(ImageOcrWidget *window);
    // Leaves the row as the tree's current item, which the download tests then read with
    // currentItem() to follow its status.
    void clickRow(QTreeWidget *tree, const QString &name);

    // The engine's English data, read once. It stands in as the body of the German and Russian
    // downloads and is written out as the second copy of English in the two-folders test.
    QByteArray m_english;
    // Made anew for each test, so requests() counts just the current test's requests.
    std::unique_ptr<LocalHttpServer> m_server;
    // Declared after the server so that it is also destroyed before it; cleanup() keeps the same
    // order.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowImageOcr::initTestCase()
{
    // The downloaded language is checked by the engine plugin beside the program.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    QFile english(ImageOCR::defaultDataPath() + QStringLiteral("/eng.traineddata"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    m_english = english.readAll();
}

void TestMainWindowImageOcr::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    // Set before a test opens its window, so that a download started there goes to this test's
    // server and not to a real host.
    Settings::instance()->ocrLanguageHost = m_server->url(QString());
}

void TestMainWindowImageOcr::cleanup()
{
    // A failed test can leave a menu open. Closing one popup may uncover another, so this goes on
    // until none is active, and it happens before the window under them is destroyed.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // The window goes before the server because it may still have a download running from it.
    m_window.reset();
    m_server.reset();
    // The settings object outlives the window, so what a test changed is put back here; otherwise
    // a scale of 1.5 would carry over into the next test.
    Settings::instance()->classicMode = false;
    Settings::instance()->uiScale = 1.0;
    Settings::instance()->scaleChangeFactor = 1.0;
    // Removes downloaded and copied languages. The cancel test expects no files in this folder,
    // and a leftover one would make it fail.
    QDir(LanguageUpdater::localFolder()).removeRecursively();
}

void TestMainWindowImageOcr::openWindow(bool classic)
{
    // The settings have to be in place before the window is built. The scale test needs to change
    // more of them between these two steps, which is why it makes both calls itself.
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

BImage *TestMainWindowImageOcr::addPicture(const QSize &size, const QImage &given,
                                           const QSizeF &onBoard)
{
    // Content that is given wins and the size is then ignored; that is why the recognition test
    // can pass an empty QSize together with its own image.
    QImage content = given;
    if (content.isNull()) {
        content = QImage(size, QImage::Format_ARGB32);
        content.fill(QColor(20, 140, 60));
    }
    auto *picture = new BImage(QString());
    // The top left corner goes to (300, 200) on the scene. The default 160 x 120 picture then
    // reaches to (460, 320), and its centre is (380, 260), the very point both opening helpers
    // press. Move one and the other must follow.
    picture->setPixmap(QPointF(300, 200), QPixmap::fromImage(content));
    // A default QSizeF is -1 x -1 and so not valid, which leaves the picture at its pixel size.
    if (onBoard.isValid())
        picture->scaleTo(onBoard);
    ViewController::getInstance()->addToCurrentPage(picture, false);
    return picture;
}

// Selects the picture with a left press, opens the menu with a right press at the same point, and
// lets a timer click the entry while the menu is up. Returns null if the selection, the menu or
// the window does not come within the deadline.
ImageOcrWidget *TestMainWindowImageOcr::openOcrFromRightClick(const QSize &pictureSize,
                                                              const QImage &given,
                                                              const QSizeF &onBoard)
{
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    BImage *picture = addPicture(pictureSize, given, onBoard);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(380, 260));
    // The press is handled through the event loop, so the selection may follow later. It must hold
    // this picture and nothing else before the right press acts on it.
    if (!QTest::qWaitFor(
                [&] { return controller->selection()->selectedObjects() == BObjectList{picture}; },
                kConditionDeadlineMs))
        return nullptr;
    bool chosen = false;
    // The menu runs modally; the entry is picked from inside its loop once it is up.
    QTimer poll;
    poll.setInterval(20);
    // The lambda refers to local variables. That holds because the timer is local too: it is gone
    // when the function returns and can't fire afterwards.
    connect(&poll, &QTimer::timeout, this, [&] {
        // The cast gives null when no popup is up or when it is of another kind; the next tick, 20
        // ms later, looks again.
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        // Marked and stopped before the click, because the click can run further events, and
        // another tick among them would choose the entry twice.
        chosen = true;
        poll.stop();
        QAction *ocr = menu->action(QStringLiteral("Image Ocr"));
        QVERIFY(ocr && ocr->isVisible() && ocr->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(ocr).center());
    });
    // Has to run before the right press: while the menu's own loop is running, control does not
    // come back to this function, and only the timer can act.
    poll.start();
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(380, 260), Qt::RightButton);
    if (!QTest::qWaitFor([&] { return chosen; }, kConditionDeadlineMs))
        return nullptr;
    const bool shown = QTest::qWaitFor(
            [controller] {
                return controller->imageOcrWidget() && controller->imageOcrWidget()->isVisible();
            },
            kConditionDeadlineMs);
    return shown ? controller->imageOcrWidget() : nullptr;
}

// Goes the touch way throughout: the Select button of the tools panel, a press on the picture,
// "more" on the selection menu, then the entry. Each step waits for the one before to show its
// effect, and null is returned as soon as one fails.
ImageOcrWidget *TestMainWindowImageOcr::openOcrFromSelectionMenu(const QSize &pictureSize)
{
    ViewController *controller = ViewController::getInstance();
    ModernMenuButton *select = nullptr;
    for (ModernMenuButton *button :
         m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        // Buttons and menu entries are found by their English captions, so a changed caption or
        // another interface language makes this helper return null.
        if (button->captionText() == QLatin1String("Select"))
            select = button;
    }
    if (!select)
        return nullptr;
    MainWindowRig::click(select);
    if (!QTest::qWaitFor(
                [] {
                    return ToolSelection::instance()->currentTool() == ToolSelection::T_SELECTION;
                },
                kConditionDeadlineMs))
        return nullptr;
    BImage *picture = addPicture(pictureSize);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(380, 260));
    if (!QTest::qWaitFor(
                [&] { return controller->selection()->selectedObjects() == BObjectList{picture}; },
                kConditionDeadlineMs))
        return nullptr;
    SelectionMenu *menu = controller->selectionMenu();
    // A missing menu counts as not visible, so it ends in the timeout and not in a null access.
    if (!QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    if (!QTest::qWaitFor([edit] { return edit->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    EditMenuEntry *ocr = nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QLatin1String("Image OCR"))
            ocr = entry;
    }
    if (!ocr)
        return nullptr;
    MainWindowRig::click(ocr);
    const bool shown = QTest::qWaitFor(
            [controller] {
                return controller->imageOcrWidget() && controller->imageOcrWidget()->isVisible();
            },
            kConditionDeadlineMs);
    return shown ? controller->imageOcrWidget() : nullptr;
}

QTreeWidget *TestMainWindowImageOcr::showLanguages(ImageOcrWidget *window)
{
    // This button switches between the two pages: pressed here it shows the languages, and the
    // German test presses it again to get back to the language box.
    MainWindowRig::click(window->findChild<QToolButton *>(QStringLiteral("tB_Settings")));
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("tW_Langauges"));
    // The tree is found even while its page is hidden, so finding it proves nothing. The next
    // button lies on the same page and can be clicked only once that page is shown.
    if (!QTest::qWaitFor([tree] { return tree->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::click(window->findChild<QWidget *>(QStringLiteral("pB_GetAvailableLanguages")));
    // The list may still be filling at this point; callers wait for its row count before they look
    // up a row.
    return tree;
}

void TestMainWindowImageOcr::clickRow(QTreeWidget *tree, const QString &name)
{
    // Matches the whole name in the first column. value(0) gives null for an empty result, where
    // first() would not be allowed.
    QTreeWidgetItem *row = tree->findItems(name, Qt::MatchExactly).value(0);
    QVERIFY(row);
    // The row's rectangle is in viewport coordinates and may lie outside the visible part.
    // Scrolling first brings it where a click can reach it, and for the same reason the click is
    // sent to the viewport and not to the tree.
    tree->scrollToItem(row);
    const QPoint at = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(tree->currentItem(), row);
}

void TestMainWindowImageOcr::rightClickMenuOpensTheWindowWithThePicture()
{
    openWindow(true);
    ViewController *controller = ViewController::getInstance();
    QVERIFY(openOcrFromRightClick());
    QTRY_VERIFY(controller->imageOcrWidget() && controller->imageOcrWidget()->isVisible());
    ImageOcrWidget *window = controller->imageOcrWidget();
    QCOMPARE(window->image().size(), QSize(160, 120));
    // The fill colour from addPicture(), which shows that the window holds this picture's content
    // and not just an image of the right size.
    QCOMPARE(window->image().pixel(10, 10), qRgb(20, 140, 60));
    QCOMPARE(window->parentWidget(), m_window.get());

    // The window keeps its size once shown, its controls on the screen: it does not grow
    // while the picture is fitted to it.
    const QSize opened = window->size();
    // Gives late layout passes and the fitting of the picture a full second to change the size;
    // comparing at once would prove nothing.
    QTest::qWait(1000);
    QCOMPARE(window->size(), opened);
    // Nor does the least size it asks for leave the screen.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(window->minimumWidth() <= screen.width() && window->minimumHeight() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2")
                                .arg(window->minimumWidth())
                                .arg(window->minimumHeight())));
}

// A phone's photo is many times the window's size: it opens whole in the view.
void TestMainWindowImageOcr::photoIsFittedToTheView()
{
    openWindow(true);
    const QSize photo(3000, 2000);
    ImageOcrWidget *window = openOcrFromRightClick(photo);
    QVERIFY(window);
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("imageScrollArea"));
    auto *preview = window->findChild<QWidget *>(QStringLiteral("imagePreview"));
    auto *zoom = window->findChild<CustomSliderWidget *>(QStringLiteral("hS_Zoom"));
    QVERIFY(scroll && preview && zoom);
    QCOMPARE(window->image().size(), photo);
    // The hidden scroll bars are checked as well as the sizes, because a visible bar takes room
    // from the viewport the preview is measured against.
    const auto fits = [&]() {
        const QSize room = scroll->viewport()->size();
        return preview->width() <= room.width() && preview->height() <= room.height()
               && !scroll->horizontalScrollBar()->isVisible()
               && !scroll->verticalScrollBar()->isVisible();
    };
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("preview %1x%2 in %3x%4")
                                            .arg(preview->width())
                                            .arg(preview->height())
                                            .arg(scroll->viewport()->width())
                                            .arg(scroll->viewport()->height())));
    // The view is far smaller than 3000 x 2000, so a fitted photo must have a zoom below 100. In a
    // view 600 pixels wide, for example, it could be at most 20.
    QVERIFY(zoom->value() < 100);
    // Nor is it shown as a speck: one side fills most of the view.
    QVERIFY(preview->width() > scroll->viewport()->width() / 2
            || preview->height() > scroll->viewport()->height() / 2);
}

// The word read from a picture on the board, shown there at half its size, is put over the
// picture it came from, where the teacher looks.
void TestMainWindowImageOcr::recognisedTextLandsOverItsPicture()
{
    openWindow(true);
    QImage words(720, 160, QImage::Format_RGB32);
    words.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is copied into the picture.
        QPainter painter(&words);
        QFont font(QStringLiteral("Liberation Sans"));
        // Set in pixels, so the letters fill the 160 pixel high image alike whatever the screen's
        // resolution.
        font.setPixelSize(110);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(words.rect(), Qt::AlignCenter, QStringLiteral("HELLO"));
    }
    ImageOcrWidget *window = openOcrFromRightClick(QSize(), words, QSizeF(360, 80));
    QVERIFY(window);
    BPage *page = m_window->documents()->document()->currentPage();
    // The picture was the last object added, so it is the last on the page. Its area and the
    // object count are taken now, before the inserted text becomes the last one.
    BObject *source = page->objects().last();
    const QRectF pictureArea = source->graphicsItem()->sceneBoundingRect();
    const int before = page->objects().size();

    // The word marked as text with the pointer, read, and inserted.
    MainWindowRig::click(window->findChild<QToolButton *>(QStringLiteral("tB_AreaText")));
    auto *preview = window->findChild<QWidget *>(QStringLiteral("imagePreview"));
    QVERIFY(preview);
    QTRY_VERIFY(preview->isVisible() && preview->width() > 20);
    const QPoint from(2, 2);
    // Mirrors the starting point. A preview of 360 x 80 gives (357, 77), two pixels short of its
    // last pixel (359, 79), so the drag covers the whole word without touching the border.
    const QPoint to(preview->width() - 3, preview->height() - 3);
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, from);
    // A stop halfway makes this a real drag with the button held, not a jump from press to
    // release.
    QTest::mouseMove(preview, (from + to) / 2);
    QTest::mouseMove(preview, to);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, to);
    auto *ocr = window->findChild<QWidget *>(QStringLiteral("ocrImage"));
    auto *insert = window->findChild<QWidget *>(QStringLiteral("insertToDocument"));
    QVERIFY(ocr && insert);
    MainWindowRig::click(ocr);
    // The insert button becoming enabled is the sign that reading is done. Recognition can take
    // far longer than the usual five seconds of a QTRY check, hence the longer limit.
    QTRY_VERIFY_WITH_TIMEOUT(insert->isEnabled(), 30000);
    QVERIFY(!window->detectedAreas().isEmpty());
    // Looks for the word inside the text, so that white space or line ends around it do no harm.
    QVERIFY2(window->detectedAreas().first().text.contains(QLatin1String("HELLO")),
             qPrintable(window->detectedAreas().first().text));
    MainWindowRig::click(insert);
    QTRY_COMPARE(page->objects().size(), before + 1);
    auto *text = dynamic_cast<BText *>(page->objects().last());
    QVERIFY(text);
    const QRectF placed = text->graphicsItem()->sceneBoundingRect();
    // Only the top left corner and the centre have to lie on the picture; the text's box may reach
    // beyond its right or bottom edge.
    QVERIFY2(pictureArea.contains(placed.topLeft()) && pictureArea.contains(placed.center()),
             qPrintable(QStringLiteral("text at %1,%2 %3x%4, picture at %5,%6 %7x%8")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(pictureArea.x())
                                .arg(pictureArea.y())
                                .arg(pictureArea.width())
                                .arg(pictureArea.height())));
}

// A picture larger than the window, shown at 100 %: the window stays on the screen, the
// preview keeps the picture's size and the view scrolls to each of its edges.
void TestMainWindowImageOcr::fullSizePreviewScrollsToEveryEdge_data()
{
    // The column names and types must match the QFETCH lines of the test.
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("classic");
    QTest::newRow("classic at 1") << 1.0 << true;
    QTest::newRow("classic at 1.5") << 1.5 << true;
    // The test's screen (800 x 600) is too small for the window's controls at scale 2.
    QTest::newRow("touch at 1.5") << 1.5 << false;
}

void TestMainWindowImageOcr::fullSizePreviewScrollsToEveryEdge()
{
    QFETCH(double, scale);
    QFETCH(bool, classic);
    MainWindowRig::prepareSettings(classic);
    // Set after prepareSettings() and before the window opens, so the window is built at this
    // scale; cleanup() sets both values back to 1.
    Settings::instance()->uiScale = scale;
    Settings::instance()->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));
    const QSize large(1500, 1100);
    ImageOcrWidget *window
            = classic ? openOcrFromRightClick(large) : openOcrFromSelectionMenu(large);
    QVERIFY(window);
    auto *zoom = window->findChild<CustomSliderWidget *>(QStringLiteral("hS_Zoom"));
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("imageScrollArea"));
    auto *preview = window->findChild<QWidget *>(QStringLiteral("imagePreview"));
    QVERIFY(zoom && scroll && preview);
    // The picture opens fitted to the view; one step of the zoom's plus takes it to 100 %.
    QVERIFY(zoom->value() < 100);
    // Starts exactly one step short, so a single step up must land on 100. With a step of 10 that
    // is from 90 to 100.
    zoom->setValue(100 - zoom->getStep());
    zoom->stepUp();
    QCOMPARE(zoom->value(), 100);
    QTRY_COMPARE(preview->size(), large);
    // Returns an empty text when every part of the picture can be reached, and otherwise the list
    // of what is wrong, which becomes the failure message.
    const auto reachable = [&]() {
        QStringList faults;
        const QRect shown(preview->mapTo(scroll->widget(), QPoint()), preview->size());
        if (!scroll->widget()->rect().contains(shown))
            faults << QStringLiteral("preview cut by its page");
        const QSize room = scroll->viewport()->size();
        const QSize page = scroll->widget()->size();
        // The bar must travel at least as far as the page exceeds the view. A page 1500 wide in a
        // view of 600 needs a maximum of 900 or more, or its right edge can't be shown.
        if (scroll->horizontalScrollBar()->maximum() < page.width() - room.width())
            faults << QStringLiteral("right edge out of reach");
        if (scroll->verticalScrollBar()->maximum() < page.height() - room.height())
            faults << QStringLiteral("bottom edge out of reach");
        if (page.width() > room.width() && !scroll->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("no horizontal scroll bar");
        if (page.height() > room.height() && !scroll->verticalScrollBar()->isVisible())
            faults << QStringLiteral("no vertical scroll bar");
        return faults.join(QStringLiteral("; "));
    };
    // Tried repeatedly, since the scroll area adjusts its bars only after the preview has changed
    // size.
    QTRY_VERIFY2(reachable().isEmpty(), qPrintable(reachable()));
    // The window stays on the screen, and the controls under the preview inside the window.
    const QRect screen = window->screen()->availableGeometry();
    // Uses the frame geometry, so a title bar or border beyond the screen's edge counts too.
    QVERIFY2(screen.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
    // The zoom slider stands for the controls under the preview. Its rectangle is mapped to the
    // window, so a control pushed out at the bottom or side shows up here.
    const QRect inside(zoom->mapTo(window, QPoint()), zoom->size());
    QVERIFY2(window->rect().contains(inside), qPrintable(QStringLiteral("zoom at %1,%2 in %3x%4")
                                                                 .arg(inside.right())
                                                                 .arg(inside.bottom())
                                                                 .arg(window->width())
                                                                 .arg(window->height())));
}

void TestMainWindowImageOcr::touchLanguagesPageDownloadsGerman()
{
    // The English data serves as the German file: the engine's check needs real language data, and
    // this test does not read any text with it.
    m_server->serve(LanguageUpdater::remotePath() + QStringLiteral("deu.traineddata"), m_english);
    openWindow(false);
    ImageOcrWidget *window = openOcrFromSelectionMenu();
    QVERIFY(window);
    QTreeWidget *tree = showLanguages(window);
    QVERIFY(tree);
    QTRY_COMPARE(tree->topLevelItemCount(), 107);
    // Listed from A to Z under an ascending arrow, and no name is cut.
    QCOMPARE(tree->header()->sortIndicatorSection(), 0);
    QCOMPARE(tree->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    int widest = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QString name = tree->topLevelItem(i)->text(0);
        if (i > 0)
            QVERIFY2(tree->topLevelItem(i - 1)->text(0).compare(name, Qt::CaseInsensitive) <= 0,
                     qPrintable(name));
        // Remembers the widest name in pixels. The column must then be wider than that, not equal,
        // as a cell also needs some margin around its text.
        widest = qMax(widest, tree->fontMetrics().horizontalAdvance(name));
    }
    QVERIFY(tree->columnWidth(0) > widest);
    clickRow(tree, QStringLiteral("German"));
    MainWindowRig::click(window->findChild<QWidget *>(QStringLiteral("pB_Download")));
    QTreeWidgetItem *german = tree->currentItem();
    QTRY_COMPARE_WITH_TIMEOUT(german->text(2), QStringLiteral("Done"), 20000);
    // A single request in all: filling the list asked the server for nothing, and German took one
    // file.
    QCOMPARE(m_server->requests().size(), 1);

    MainWindowRig::click(window->findChild<QToolButton *>(QStringLiteral("tB_Settings")));
    auto *languages = window->findChild<CustomComboBox *>(QStringLiteral("cB_Languages"));
    QTRY_VERIFY(languages->isVisible());
    // findText() gives -1 for a missing name, so this shows that the open window offers the new
    // language without being opened again.
    QVERIFY(languages->findText(QStringLiteral("German")) >= 0);
}

void TestMainWindowImageOcr::classicLanguagesPageCancelsADownload()
{
    // The server answers slowly, so the download is still running when Cancel is pressed.
    for (const QString &name : LanguageUpdater().languageFiles(QStringLiteral("rus"))) {
        LocalHttpServer::Answer slow;
        // Files ending in .traineddata get real language data, and other files of the language a
        // few bytes, as the test cancels before their content matters.
        slow.body = name.endsWith(QLatin1String(".traineddata")) ? m_english : QByteArray("cube");
        slow.delay = 4000;
        m_server->serve(LanguageUpdater::remotePath() + name, slow);
    }
    openWindow(true);
    ImageOcrWidget *window = openOcrFromRightClick();
    QVERIFY(window);
    QTreeWidget *tree = showLanguages(window);
    QVERIFY(tree);
    QTRY_COMPARE(tree->topLevelItemCount(), 107);
    clickRow(tree, QStringLiteral("Russian"));
    MainWindowRig::click(window->findChild<QWidget *>(QStringLiteral("pB_Download")));
    // Cancel is pressed only after the request has reached the server, so it stops a running
    // download and not one that has yet to start. From then on there are about four seconds before
    // the answer comes.
    QTRY_COMPARE(m_server->requests().size(), 1);
    MainWindowRig::click(window->findChild<QWidget *>(QStringLiteral("pB_DownloadCancel")));
    QTreeWidgetItem *russian = tree->currentItem();
    QTRY_COMPARE(russian->text(2), QStringLiteral("Canceled download"));
    QCOMPARE(russian->text(1), QStringLiteral("No"));
    // A cancelled download must leave nothing behind, not even part of a file. A folder that was
    // never made gives an empty list as well.
    QCOMPARE(QDir(LanguageUpdater::localFolder()).entryList(QDir::Files), QStringList());
}

void TestMainWindowImageOcr::languageInTwoFoldersIsListedOnce_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// English lies in the engine's folder and in the teacher's own: the language list holds it once.
void TestMainWindowImageOcr::languageInTwoFoldersIsListedOnce()
{
    QFETCH(bool, classic);
    // cleanup() removes the whole folder after each test, so it has to be made again before the
    // copy can be written.
    QVERIFY(QDir().mkpath(LanguageUpdater::localFolder()));
    QFile copy(QDir(LanguageUpdater::localFolder()).filePath(QStringLiteral("eng.traineddata")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(m_english), qint64(m_english.size()));
    // Closing writes out what is still buffered. The copy has to be complete before the window
    // opens and its language box is read.
    copy.close();
    openWindow(classic);
    ImageOcrWidget *window = classic ? openOcrFromRightClick() : openOcrFromSelectionMenu();
    QVERIFY(window);
    auto *languages = window->findChild<CustomComboBox *>(QStringLiteral("cB_Languages"));
    QVERIFY(languages);
    QStringList names;
    for (int i = 0; i < languages->count(); ++i)
        names << languages->itemText(i);
    // Counts exact matches, so the test fails both when English is listed twice and when it is
    // missing.
    QCOMPARE(names.count(QStringLiteral("English")), 1);
}

TAVRIN_TEST_MAIN(TestMainWindowImageOcr)
#include "tst_mainwindow_imageocr.moc"
