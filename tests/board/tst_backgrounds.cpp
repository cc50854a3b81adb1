/*
 * Checks how pictures and stored defaults become page backgrounds, what editObject() opens, when
 * the classic context menu appears and what desktop mode moves. FakeClassicMenu and FakeTextEditor
 * take the place of the real widgets and note what they are told, so the tests can read it back.
 * The window, view and controller last for the whole run, and so does the fake menu; init() and
 * cleanup() exchange the document. Tests that change the menu, the settings or the tool windows
 * therefore put them back themselves or leave it to cleanup().
 */
#include "board/viewcontroller.h"

#include "board/classiccontextmenu.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectiontexteditor.h"
#include "boardrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/ruler.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/chart.h"
#include "objects/chartconfig.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/dialogs/itemsetasbackgroundwidget.h"

#include <QBuffer>
#include <QImageReader>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

// Stands in for the classic right-click menu: remembers what it was told and closes itself as
// soon as it is shown, so that the controller's modal run returns.
class FakeClassicMenu : public QMenu, public ClassicContextMenu
{
    Q_OBJECT
public:
    FakeClassicMenu() { addAction(QStringLiteral("Cut")); }
    QMenu *menu() override { return this; }
    void updateForSelection(const QList<int> &newTypes) override { types = newTypes; }
    void setPenWidth(int width) override { penWidth = width; }
    void setPenColor(const QColor &color) override { penColor = color; }
    void setFillColor(const QColor &color) override { fillColor = color; }

    // Counts the times the menu came up. The same menu serves all tests, and some expect exactly 1
    // without a reset first, so a test that opens it sets this back to 0 at its end.
    int shown = 0;
    QList<int> types;
    // Starts at -1, which is no width a pen can have, so a width that was not passed on is
    // noticed.
    int penWidth = -1;
    QColor penColor;
    QColor fillColor;
    bool pasteEnabled = false;

public slots:
    void pasteAvailable() { pasteEnabled = true; }
    void pasteNotAvailable() { pasteEnabled = false; }

signals:
    // The controller acts on these: cloneItem() copies the selected object and
    // objectBorderChanged() records a width drag. Names and arguments are part of that wiring.
    void cut();
    void copy();
    void paste();
    void itemDelete();
    void showVoteSettings();
    void selectAll();
    void group();
    void ungroup();
    void itemToBack();
    void itemToBottom();
    void itemToFront();
    void itemToTop();
    void center();
    void radius();
    void inscribed();
    void setAsBackground();
    void editObject();
    void lock();
    void replay();
    void cloneItem();
    void mirrored();
    void reversal();
    void smartAnimation();
    void copyToDocument();
    void showPropertyBrowser();
    void widthChanged(int width);
    void objectBorderChanged();
    void penColorChanged(QColor color);
    void fillColorChanged(QColor color);
    void objectFillChanged();

protected:
    void showEvent(QShowEvent *event) override
    {
        ++shown;
        QMenu::showEvent(event);
        // A timer of 0 ms lets the menu finish showing and fires from the event loop of its modal
        // run. Closing it directly from here would come before that loop has started.
        QTimer::singleShot(0, this, &QMenu::close);
    }
};

// Records what the selection asked of the text bar.
class FakeTextEditor : public SelectionTextEditor
{
public:
    void setTextItem(BText *text, Selection *) override { editedText = text; }
    void finishEditing() override { editedText = nullptr; }
    void moveTo(const QPointF &) override { }
    bool isUnderCursor() const override { return false; }
    QWidget *barWidget() override { return &bar; }
    // Null while no text is being edited, which is how editObject() tells the text row from the
    // others.
    BText *editedText = nullptr;
    QWidget bar;
};

using ObjectMaker = std::function<BObject *()>;
// Lets a table column hold a function that makes an object. Table rows are built before init() has
// opened the document, so each row carries the recipe and the test makes the object.
Q_DECLARE_METATYPE(ObjectMaker)

class TestBackgrounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pictureBecomesTiledBackgroundInTwoUndoSteps();
    void largePictureBecomesBackgroundAtTheSizeShown_data();
    void largePictureBecomesBackgroundAtTheSizeShown();
    void twoSelectedObjectsShowNoPopup();
    void defaultBackground_data();
    void defaultBackground();
    void editObject_data();
    void editObject();
    void contextMenuShowsTheFirstObjectsStyle();
    void touchInterfaceNoLongerOpensTheMenu();
    void switchingBackDoublesNoConnection();
    void blockedPaintingOpensNothing();
    void desktopModeMovesToolWindowsAndDrivesTheSnapshot();

private:
    BPath *addRectangle(const QRectF &rect);
    BImage *addPicture();
    void select(const BObjectList &objects);
    int visibleExtraItems() const;
    BPage *page() const { return controller->currentPage(); }
    BDocument *document() const { return documents->document(); }
    QUndoStack *undoStack() const { return document()->undoStack(); }
    FakeClassicMenu *fakeMenu() const
    {
        // The cast holds because the maker set in initTestCase() creates nothing but
        // FakeClassicMenu.
        return static_cast<FakeClassicMenu *>(ClassicContextMenu::instance());
    }

    ViewController *controller = nullptr;
    GraphicsView *view = nullptr;
    std::unique_ptr<BDocumentManager> documents;
    std::unique_ptr<QWidget> window;
};

BPath *TestBackgrounds::addRectangle(const QRectF &rect)
{
    return addRectangleShape(controller, rect, true);
}

BImage *TestBackgrounds::addPicture()
{
    // Red and 20 x 10, two marks by which pictureBecomesTiledBackgroundInTwoUndoSteps() knows it
    // again as the background.
    auto *image = new BImage();
    QPixmap pixels(20, 10);
    pixels.fill(Qt::red);
    image->setPixmap(QPointF(30, 30), pixels);
    controller->addToCurrentPage(image, true);
    return image;
}

void TestBackgrounds::select(const BObjectList &objects)
{
    Selection *frame = controller->selection();
    frame->removeSelectedItems();
    for (BObject *object : objects)
        frame->addObject(object, false);
}

// Items of the page scene that are neither page objects nor the selection frame: the desktop
// snapshot is one of them while it shows.
int TestBackgrounds::visibleExtraItems() const
{
    QSet<QGraphicsItem *> known;
    for (BObject *object : page()->objects())
        known.insert(object->graphicsItem());
    int count = 0;
    for (QGraphicsItem *item : page()->items()) {
        // Items with a parent belong to something counted already. Other items may be on the scene
        // too, so callers compare the result with an earlier one and not with a fixed number.
        if (!item->parentItem() && item->isVisible() && !known.contains(item)
            && item != controller->selection())
            ++count;
    }
    return count;
}

void TestBackgrounds::initTestCase()
{
    // Has to come before the controller is created, so that no menu can be made without the maker.
    ClassicContextMenu::setMaker([] { return new FakeClassicMenu; });
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    controller = ViewController::instance(window.get());
    view = new GraphicsView(window.get(), ToolSelection::instance());
    view->resize(640, 480);
    controller->setView(view);
    // A child widget counts as visible only when its window is shown, and the tests ask the popup
    // and the chart editor for just that.
    window->show();
}

void TestBackgrounds::init()
{
    documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
    controller->setPage(document()->currentPage());
    documents->setDocumentModified(false);
}

void TestBackgrounds::cleanup()
{
    // The settings and the controller outlast the test. Resetting both here also covers a test
    // that a failed check ended early, so that the next one starts unblocked and with the touch
    // interface.
    Settings::instance()->paintingUiBlocked = false;
    controller->setMenuMode(false);
    controller->selection()->removeSelectedItems();
    controller->setPage(nullptr);
    controller->setDocumentManager(nullptr);
    documents.reset();
}

void TestBackgrounds::pictureBecomesTiledBackgroundInTwoUndoSteps()
{
    BImage *picture = addPicture();
    const QString pictureId = picture->objectId();
    select({picture});
    // Read after the picture was added, so the two steps counted below belong to the change of
    // background.
    const int steps = undoStack()->count();

    controller->setAsBackground();
    auto *popup = window->findChild<ItemSetAsBackgroundWidget *>();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->imageId(), pictureId);
    auto *padding = popup->findChild<QWidget *>(QStringLiteral("wPadding"));
    QVERIFY(padding);
    // The popup is left by choosing a fill mode; clicking this widget chooses TILED.
    QTest::mouseClick(padding, Qt::LeftButton);

    QVERIFY(!popup->isVisible());
    QVERIFY(!page()->objectById(pictureId));
    const PageBackground background = page()->background();
    QCOMPARE(int(background.fillMode), int(PageBackground::TILED));
    QCOMPARE(background.pixmap().size(), QSize(20, 10));
    QCOMPARE(background.pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(undoStack()->count(), steps + 2);
    QCOMPARE(undoStack()->text(steps), QStringLiteral("Object removed"));
    QCOMPARE(undoStack()->text(steps + 1), QStringLiteral("Changing page background"));

    // Steps are undone in reverse: first the background goes while the picture is still missing,
    // then the picture returns to the page.
    undoStack()->undo();
    QVERIFY(page()->background().pixmap().isNull());
    QVERIFY(!page()->objectById(pictureId));
    undoStack()->undo();
    QVERIFY(page()->objectById(pictureId));
}

// A picture of 8000 x 8000 pixels (a few hundred bytes as a 1-bit PNG) set as the background is
// held no larger than the board shows the page at its highest zoom, while a save still stores
// the file as it is, and undoing and redoing keeps it as small.
void TestBackgrounds::largePictureBecomesBackgroundAtTheSizeShown_data()
{
    QTest::addColumn<QByteArray>("format");
    // Either is kept as its file: a photo is not stored as the PNG of what the page shows.
    QTest::newRow("PNG") << QByteArray("PNG");
    QTest::newRow("JPEG") << QByteArray("JPEG");
}

void TestBackgrounds::largePictureBecomesBackgroundAtTheSizeShown()
{
    QFETCH(QByteArray, format);
    const bool png = format == "PNG";
    QTemporaryDir folder;
    const QString path
            = folder.filePath(png ? QStringLiteral("large.png") : QStringLiteral("large.jpg"));
    {
        // One plain colour compresses to a small file, yet the picture has 64 million pixels,
        // about 256 MB at four bytes each. JPEG has no 1-bit form, hence the grey format. The
        // block frees the image before the file is read.
        QImage large(8000, 8000, png ? QImage::Format_Mono : QImage::Format_Grayscale8);
        large.fill(png ? 1 : 255);
        QVERIFY(large.save(path, format.constData()));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray fileBytes = file.readAll();
    QVERIFY(fileBytes.size() < 2 * 1024 * 1024);
    // What a record keeps: the name of a file that holds the picture's file as it is, whatever
    // its format, and none of its bytes.
    const auto storedAsItShould = [&](const BProperties &record) {
        QFile kept(record.value(PageBackground::pictureFileKey()));
        return record.value(QStringLiteral("backgroundPixmap")).isEmpty()
               && kept.open(QIODevice::ReadOnly) && kept.readAll() == fileBytes;
    };

    auto *picture = new BImage();
    // Shown at 200 x 200 on the page, far below the 8000 x 8000 of the file, so the stored bytes
    // can be right only if they come from the file.
    picture->setRequestedSize(QSizeF(200, 200));
    QVERIFY(picture->loadImageOnDemand(path));
    controller->addToCurrentPage(picture, true);
    const QString pictureId = picture->objectId();
    select({picture});
    controller->setAsBackground();
    auto *popup = window->findChild<ItemSetAsBackgroundWidget *>();
    QVERIFY(popup);
    QTest::mouseClick(popup->findChild<QWidget *>(QStringLiteral("wPadding")), Qt::LeftButton);
    // Its file is read on a worker; the picture leaves the page once it arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!page()->objectById(pictureId), 60000);

    // The largest size at which the board can show the page. With a viewport of 600 x 400 and a
    // highest zoom of 3 it would be 1800 x 1200, and a square picture could then be at most 1200
    // wide, as the height is the tighter limit.
    const QSize most = QSizeF(QSizeF(view->viewport()->size()) * view->maximumZoom()).toSize();
    const auto shownSmall = [&](const QPixmap &pixmap) {
        // Equal sides show that the proportions were kept. The total number of pixels has a limit
        // of its own besides the one set by the view.
        return !pixmap.isNull() && pixmap.width() == pixmap.height()
               && pixmap.width() <= most.height()
               && qint64(pixmap.width()) * pixmap.height() <= PageBackground::largestShownPixels();
    };
    QVERIFY2(shownSmall(page()->background().pixmap()),
             qPrintable(QStringLiteral("%1 x %2")
                                .arg(page()->background().pixmap().width())
                                .arg(page()->background().pixmap().height())));
    const BProperties record = page()->properties();
    QVERIFY(storedAsItShould(record));

    // The record read back, as an undo step or a reopened lesson does, is shown as small.
    undoStack()->undo();
    QVERIFY(page()->background().pixmap().isNull());
    undoStack()->redo();
    QVERIFY(shownSmall(page()->background().pixmap()));
    // A background filled from the record alone, with no page or undo step involved, has to show
    // as small and write the same record again.
    PageBackground read;
    read.fromProperties(record);
    QVERIFY(shownSmall(read.pixmap()));
    QVERIFY(storedAsItShould(read.toProperties()));
}

void TestBackgrounds::twoSelectedObjectsShowNoPopup()
{
    select({addPicture(), addRectangle(QRectF(100, 100, 40, 40))});
    // Has to be announced before the call. It is a check as well: the test fails if the message
    // does not come.
    QTest::ignoreMessage(QtDebugMsg, "One object should be selected only. Error.");
    controller->setAsBackground();
    auto *popup = window->findChild<ItemSetAsBackgroundWidget *>();
    // An earlier test may have left its popup in the window, hidden, so finding one is no error as
    // long as it does not show.
    QVERIFY(!popup || !popup->isVisible());
}

void TestBackgrounds::defaultBackground_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("expectedFlag");
    QTest::addColumn<QColor>("expectedColor");
    // The settings start from a stored blue default each time.
    QTest::newRow("store") << true << true << true << QColor(Qt::green);
    QTest::newRow("clear") << true << false << false << QColor();
    // Without a page there is nothing to store or clear, so the flag and the blue default stay as
    // they were, although the request was to clear.
    QTest::newRow("no page") << false << false << true << QColor(Qt::blue);
}

void TestBackgrounds::defaultBackground()
{
    QFETCH(bool, withPage);
    QFETCH(bool, save);
    QFETCH(bool, expectedFlag);
    QFETCH(QColor, expectedColor);
    Settings *settings = Settings::instance();
    PageBackground stored;
    stored.color = Qt::blue;
    // Differs from TILED on purpose of the check below: clearing has to reset the fill mode and
    // not just the colour.
    stored.fillMode = PageBackground::CENTER;
    settings->defaultBackground = stored;
    settings->hasDefaultBg = true;
    PageBackground green;
    green.color = Qt::green;
    page()->setBackground(green);
    if (!withPage) {
        controller->setPage(nullptr);
        QTest::ignoreMessage(QtDebugMsg,
                             "ViewController: error set default background, page is null");
    }

    emit settings->updateDefaultBackground(save);

    QCOMPARE(settings->hasDefaultBg, expectedFlag);
    QCOMPARE(settings->defaultBackground.color, expectedColor);
    if (withPage && !save) {
        QCOMPARE(int(settings->defaultBackground.fillMode), int(PageBackground::TILED));
        QVERIFY(settings->defaultBackground.pixmap().isNull());
    }
    // The settings are shared by the whole run, so the default is removed again for the tests that
    // follow.
    settings->hasDefaultBg = false;
    settings->defaultBackground = PageBackground();
}

void TestBackgrounds::editObject_data()
{
    QTest::addColumn<ObjectMaker>("make");
    QTest::addColumn<bool>("chartEditor");
    QTest::addColumn<bool>("textEditing");
    QTest::newRow("chart") << ObjectMaker([] { return new Chart(QRectF(10, 10, 200, 150), {}); })
                           << true << false;
    QTest::newRow("text") << ObjectMaker([] {
        return new BText(QRectF(10, 10, 200, 50), QStringLiteral("Hello"));
    }) << false << true;
    QTest::newRow("picture") << ObjectMaker([] {
        auto *image = new BImage();
        QPixmap pixels(20, 20);
        pixels.fill(Qt::blue);
        image->setPixmap(QPointF(10, 10), pixels);
        return image;
    }) << false << false;
}

// One call to editObject() has to choose by the kind of object: a chart opens its editor, a text
// goes to the text bar and a picture opens neither.
void TestBackgrounds::editObject()
{
    QFETCH(ObjectMaker, make);
    QFETCH(bool, chartEditor);
    QFETCH(bool, textEditing);
    FakeTextEditor editor;
    Selection *frame = controller->selection();
    frame->setTextEditUi(&editor);
    // The chart editor can be left from an earlier row. It is hidden first so that its visibility
    // below is the work of this call.
    if (ChartConfig *config = controller->chartConfig())
        config->hide();
    BObject *object = make();
    controller->addToCurrentPage(object, true);
    select({object});

    controller->editObject();

    // Asked for again, since it may not have existed before the call. A missing editor counts as
    // hidden.
    ChartConfig *config = controller->chartConfig();
    QCOMPARE(config && config->isVisible(), chartEditor);
    if (chartEditor)
        QCOMPARE(static_cast<BObject *>(config->editedChart()), object);
    QCOMPARE(editor.editedText != nullptr, textEditing);
    if (textEditing)
        QCOMPARE(static_cast<BObject *>(editor.editedText), object);
    // Text mode is ended while the fake bar is still attached. The bar is a local object, so the
    // selection has to let go of it before the test returns.
    frame->setEditTextMode(false);
    frame->removeSelectedItems();
    frame->setTextEditUi(nullptr);
    if (config)
        config->hide();
}

void TestBackgrounds::contextMenuShowsTheFirstObjectsStyle()
{
    BPath *first = addRectangle(QRectF(10, 10, 40, 40));
    first->setPen(QPen(QColor(Qt::darkGreen), 7));
    first->setBrush(QColor(Qt::yellow));
    BImage *second = addPicture();
    controller->setMenuMode(true);
    QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
    select({first, second});

    // Stands for a right click. The call comes back because the fake menu closes itself, so the
    // checks below see the finished run.
    emit view->customContextMenuRequested(QPoint(20, 20));

    FakeClassicMenu *menu = fakeMenu();
    QVERIFY(menu);
    QCOMPARE(menu->shown, 1);
    // The menu is told the types of both objects in the order of selection, but the width and
    // colours below come from the first, the rectangle.
    QCOMPARE(menu->types, (QList<int>{ToolSelection::T_SHAPE_RECTANGLE, ToolSelection::T_IMAGE}));
    QCOMPARE(menu->penWidth, 7);
    QCOMPARE(menu->penColor, QColor(Qt::darkGreen));
    QCOMPARE(menu->fillColor, QColor(Qt::yellow));
    QCOMPARE(controller->selection()->widgetMenu(), static_cast<ClassicContextMenu *>(menu));

    // The tool bar's own request opens it as well.
    emit ToolSelection::instance()->showClassicMenu();
    QCOMPARE(menu->shown, 2);
    menu->shown = 0;
}

void TestBackgrounds::touchInterfaceNoLongerOpensTheMenu()
{
    controller->setMenuMode(true);
    emit view->customContextMenuRequested(QPoint(20, 20));
    FakeClassicMenu *menu = fakeMenu();
    QCOMPARE(menu->shown, 1);

    controller->setMenuMode(false);
    emit view->customContextMenuRequested(QPoint(20, 20));
    // Still 1: the same request no longer has any effect once the mode is off.
    QCOMPARE(menu->shown, 1);
    QVERIFY(!controller->selection()->widgetMenu());
    QCOMPARE(controller->selection()->selectionMenu(), controller->selectionMenu());
    menu->shown = 0;
}

// Classic mode is switched on three times in all here. If each switch added its connections anew,
// one signal from the menu would be answered up to three times.
void TestBackgrounds::switchingBackDoublesNoConnection()
{
    BPath *shape = addRectangle(QRectF(10, 10, 40, 40));
    FakeClassicMenu *menu = fakeMenu();
    controller->setMenuMode(true);
    emit view->customContextMenuRequested(QPoint(20, 20));
    controller->setMenuMode(false);
    // Objects on the clipboard enable Paste as soon as the classic menu is back.
    select({shape});
    controller->itemCopy();
    // Cleared after the copy, so a true value below can come only from the switch back to the
    // classic menu.
    menu->pasteEnabled = false;
    controller->setMenuMode(true);
    QVERIFY(menu->pasteEnabled);
    controller->setMenuMode(false);
    controller->setMenuMode(true);

    select({shape});
    const int objects = page()->objects().size();
    emit menu->cloneItem();
    // One request gives one copy; leftover connections would add more.
    QCOMPARE(page()->objects().size(), objects + 1);

    // A width drag: the setter follows every step, the release is one recorded edit.
    select({shape});
    const int steps = undoStack()->count();
    QSignalSpy edits(controller, &ViewController::objectPropertiesChangedNotify);
    // Both widths reach the shape at once, but neither is announced as an edit. The release
    // records one step that ends at 11, so the 9 in between is no state to undo to.
    emit menu->widthChanged(9);
    emit menu->widthChanged(11);
    QCOMPARE(qRound(shape->pen().widthF()), 11);
    QCOMPARE(edits.count(), 0);
    emit menu->objectBorderChanged();
    QCOMPARE(edits.count(), 1);
    QCOMPARE(undoStack()->count(), steps + 1);

    menu->shown = 0;
    emit view->customContextMenuRequested(QPoint(20, 20));
    // The view's request has to be connected once as well, or the menu would come up again for the
    // same click.
    QCOMPARE(menu->shown, 1);
    menu->shown = 0;
}

void TestBackgrounds::blockedPaintingOpensNothing()
{
    controller->setMenuMode(true);
    select({addRectangle(QRectF(10, 10, 40, 40))});
    FakeClassicMenu *menu = fakeMenu();
    menu->shown = 0;
    // The menu still holds the types of an earlier test. Cleared, they show that a blocked request
    // does not even update the menu.
    menu->types.clear();
    Settings::instance()->paintingUiBlocked = true;
    emit view->customContextMenuRequested(QPoint(20, 20));
    emit ToolSelection::instance()->showClassicMenu();
    QCOMPARE(menu->shown, 0);
    QVERIFY(menu->types.isEmpty());
}

void TestBackgrounds::desktopModeMovesToolWindowsAndDrivesTheSnapshot()
{
    QWidget *const boardWindow = window.get();
    controller->showRuler();
    Ruler *ruler = controller->ruler();
    QVERIFY(ruler);
    QCOMPARE(ruler->parentWidget(), boardWindow);

    QWidget overlay;
    overlay.setObjectName(QStringLiteral("appMode"));
    auto *touchBar = new QWidget(&overlay);
    QWidget *const previousBar = controller->_modernMenu;
    controller->_modernMenu = touchBar;
    // The parent is changed first, because the switch of mode moves the tool windows to whatever
    // parent the controller has at that moment.
    controller->setParent(&overlay);
    controller->setDesktopMode(true);

    QCOMPARE(ruler->parentWidget(), &overlay);
    QVERIFY(!ruler->isHidden());
    const QObjectList order = overlay.children();
    // Child widgets are stacked in the order of this list, so the ruler lies below the touch bar
    // and cannot cover it.
    QVERIFY(order.indexOf(ruler) < order.indexOf(touchBar));
    QCOMPARE(view->alignment(), Qt::AlignLeft | Qt::AlignTop);

    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    // Counted with the selection tool in desktop mode. The pen adds one item, the snapshot, and
    // going back to selection hides it again.
    const int base = visibleExtraItems();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    QCOMPARE(visibleExtraItems(), base + 1);
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    QCOMPARE(visibleExtraItems(), base);

    // Must happen before the test returns: the overlay is a local widget and would delete the
    // ruler along with its other children. The parent again comes before the mode.
    controller->setParent(boardWindow);
    controller->setDesktopMode(false);
    controller->_modernMenu = previousBar;
    QCOMPARE(ruler->parentWidget(), boardWindow);
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    // Outside desktop mode the pen shows no snapshot, so the count stays at the base.
    QCOMPARE(visibleExtraItems(), base);
    tools->setCurrentTool(ToolSelection::T_SELECTION);
}

TAVRIN_TEST_MAIN(TestBackgrounds)
#include "tst_backgrounds.moc"
