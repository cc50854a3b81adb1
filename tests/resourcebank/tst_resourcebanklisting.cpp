// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/resourcebankrig.h"
#include "common/testenvironment.h"
#include "core/devicenotificator.h"
#include "core/settings.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/remoteresourcemanager.h"
#include "widgets/controls/customlineedit.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

namespace {
// An online source that hands out nothing by itself: the test gives the panel its pages.
class PageSource : public RemoteResourceManager
{
public:
    explicit PageSource(const QString &folder)
        : RemoteResourceManager(QStringLiteral("test"), folder)
    {
    }
    void downloadFile(const QString &, const QString &, int) override { }
    void cancelDownload(const QString &) override { }
};
} // namespace

// The listing of a folder as pages of tiles: counting, paging, searching, the tiles' widths,
// captions and pictures, and the pages that an online source hands over.
class TestResourceBankListing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyFolderShowsNoPages();
    void thirteenPicturesMakeTwoPages();
    void tallerPanelShowsMoreTilesPerPage();
    void searchListsMatchingNamesOnly();
    void firstRowSharesTheWidth();
    void captionsDropTheExtension();
    void scaleChangeLaysTheTilesOutAgain();
    void damagedPictureShowsTheTypeIcon();
    void onlinePageShowsTheSourcesItems();
    void mediaChangeRebuildsTheTreeAndKeepsTheFolder();
    void rescansDuringAScanListEachFileOnce();
    void closingDuringAScanEndsIt();

private:
    // A folder of the test's own holding the given files, pictures unless stated otherwise.
    QString makeFolder(const QString &name, const QStringList &pictures,
                       const QStringList &others = {});
    // Shows the panel at a height that gives 12 tiles a page.
    void openPanel();
    // Makes the panel as tall as a page of 12 tiles needs, as it is now.
    void fitTwelveTiles();
    // Opens the folder in My Computer's tree with a click, as a person does.
    void openFolder(const QString &path);
    void waitForListing(int count);
    QStringList tileNames() const;
    // A folder of many empty picture files, so that its scan takes a while.
    QString makeLargeFolder(const QString &name, int count);
    // A tap on a button in the scrolling part of the panel, which holds a press back until it
    // is sure that no drag follows.
    void tap(CustomWidget *button);

    QTemporaryDir home;
    std::unique_ptr<QWidget> board;
    ResourceBankDialog *bank = nullptr;
};

void TestResourceBankListing::initTestCase()
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
}

void TestResourceBankListing::init()
{
    Settings::instance()->uiScale = 1.0;
    Settings::instance()->resourceDialogSplitter.clear();
    board = std::make_unique<QWidget>();
    board->resize(1200, 1600);
    bank = new ResourceBankDialog(board.get());
    board->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.get(), kConditionDeadlineMs));
}

void TestResourceBankListing::cleanup()
{
    board.reset();
    bank = nullptr;
}

QString TestResourceBankListing::makeFolder(const QString &name, const QStringList &pictures,
                                            const QStringList &others)
{
    const QString folder = home.filePath(name);
    QDir().mkpath(folder);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (const QString &file : pictures)
        picture.save(QDir(folder).filePath(file));
    for (const QString &file : others) {
        QFile plain(QDir(folder).filePath(file));
        plain.open(QIODevice::WriteOnly);
        plain.write("not what its name says");
    }
    return folder;
}

void TestResourceBankListing::openPanel()
{
    bank->setGeometry(0, 0, 706, 700);
    bank->show();
    fitTwelveTiles();
}

void TestResourceBankListing::fitTwelveTiles()
{
    // The page size follows the room left for the tiles: the panel grows or shrinks until the
    // room holds three rows.
    for (int step = 0; step < 200 && bank->pageSize() != 12; ++step) {
        bank->resize(706, bank->height() + (bank->pageSize() < 12 ? 10 : -10));
        QCoreApplication::processEvents();
    }
    QCOMPARE(bank->pageSize(), 12);
}

void TestResourceBankListing::openFolder(const QString &path)
{
    QTest::mouseClick(bank->form().buttonMyComputer, Qt::LeftButton);
    ResourceBankRig::openFolder(bank, path);
}

void TestResourceBankListing::waitForListing(int count)
{
    // A press that missed its row lists another folder first: the count and the tiles of the
    // folder asked for come together only once its own listing is done.
    const QString expected = QStringLiteral("Items found: %1").arg(count);
    QTRY_VERIFY_WITH_TIMEOUT(bank->form().labelTotalItems->text() == expected
                                     && bank->tiles().isEmpty() == (count == 0),
                             kConditionDeadlineMs);
}

void TestResourceBankListing::tap(CustomWidget *button)
{
    QSignalSpy pressed(button, &CustomWidget::pressed);
    const QPoint centre = button->rect().center();
    // Touch scrolling hands the held press to the widget it finds at the pointer, which must
    // be on the screen: the tall panel's window is moved to bring the button there.
    const int screenMiddle = QGuiApplication::primaryScreen()->geometry().center().y();
    board->move(board->x(), board->y() + screenMiddle - button->mapToGlobal(centre).y());
    QTRY_COMPARE(QApplication::widgetAt(button->mapToGlobal(centre)), button);
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    QTRY_COMPARE(pressed.count(), 1);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
}

QStringList TestResourceBankListing::tileNames() const
{
    QStringList names;
    const QList<CustomResourceFileWidget *> shown = bank->tiles();
    for (CustomResourceFileWidget *tile : shown)
        names << tile->name();
    return names;
}

void TestResourceBankListing::emptyFolderShowsNoPages()
{
    const QString folder = makeFolder(QStringLiteral("empty"), {}, {QStringLiteral("notes.xyz")});
    openPanel();
    openFolder(folder);
    waitForListing(0);
    QCOMPARE(bank->form().labelPage->text(), QStringLiteral("0/0"));
    QVERIFY(bank->form().widgetItemsCount->isHidden());
    QVERIFY(bank->form().buttonAddToFavorite->isHidden());
    QVERIFY(bank->tiles().isEmpty());
}

void TestResourceBankListing::thirteenPicturesMakeTwoPages()
{
    QStringList pictures;
    for (int i = 0; i < 13; ++i)
        pictures << QStringLiteral("picture%1.png").arg(i, 2, 10, QLatin1Char('0'));
    const QString folder = makeFolder(QStringLiteral("thirteen"), pictures);
    openPanel();
    openFolder(folder);
    waitForListing(13);
    // The paging row took some of the tiles' room.
    fitTwelveTiles();
    const ResourceBankDialog::Form &form = bank->form();
    QCOMPARE(form.labelPage->text(), QStringLiteral("1/2"));
    QCOMPARE(bank->tiles().size(), 12);
    QVERIFY(form.widgetItemsCount->isVisible());

    tap(form.buttonBackPage);
    QCOMPARE(form.labelPage->text(), QStringLiteral("1/2"));
    QCOMPARE(bank->tiles().size(), 12);

    tap(form.buttonNextPage);
    QCOMPARE(form.labelPage->text(), QStringLiteral("2/2"));
    QCOMPARE(bank->tiles().size(), 1);
    QCOMPARE(bank->tiles().first()->path(), QDir(folder).filePath(QStringLiteral("picture12.png")));

    tap(form.buttonNextPage);
    QCOMPARE(form.labelPage->text(), QStringLiteral("2/2"));
    QCOMPARE(bank->tiles().size(), 1);

    tap(form.buttonBackPage);
    QCOMPARE(form.labelPage->text(), QStringLiteral("1/2"));
    QCOMPARE(bank->tiles().size(), 12);
    QCOMPARE(bank->tiles().first()->name(), QStringLiteral("picture00.png"));
}

void TestResourceBankListing::tallerPanelShowsMoreTilesPerPage()
{
    QStringList pictures;
    for (int i = 0; i < 30; ++i)
        pictures << QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
    const QString folder = makeFolder(QStringLiteral("thirty"), pictures);
    openPanel();
    openFolder(folder);
    waitForListing(30);
    fitTwelveTiles();
    QCOMPARE(bank->form().labelPage->text(), QStringLiteral("1/3"));
    QCOMPARE(bank->tiles().size(), 12);

    bank->resize(706, bank->height() + 300);
    QTRY_VERIFY(bank->pageSize() > 12);
    const int size = bank->pageSize();
    QCOMPARE(bank->tiles().size(), size);
    QCOMPARE(tileNames().first(), QStringLiteral("p00.png"));
    QCOMPARE(tileNames().last(), QStringLiteral("p%1.png").arg(size - 1, 2, 10, QLatin1Char('0')));
    const int pages = (30 + size - 1) / size;
    QCOMPARE(bank->form().labelPage->text(), QStringLiteral("1/%1").arg(pages));
}

void TestResourceBankListing::searchListsMatchingNamesOnly()
{
    const QString folder = makeFolder(QStringLiteral("pets"),
                                      {QStringLiteral("Cat.png"), QStringLiteral("dog.png")});
    openPanel();
    openFolder(folder);
    waitForListing(2);

    CustomLineEdit *search = bank->form().lineSearch;
    QTest::keyClicks(search, QStringLiteral("cat"));
    QTest::keyClick(search, Qt::Key_Return);
    waitForListing(1);
    QCOMPARE(tileNames(), QStringList{QStringLiteral("Cat.png")});
}

void TestResourceBankListing::firstRowSharesTheWidth()
{
    QStringList pictures;
    for (int i = 0; i < 6; ++i)
        pictures << QStringLiteral("w%1.png").arg(i);
    const QString folder = makeFolder(QStringLiteral("six"), pictures);
    openPanel();
    openFolder(folder);
    waitForListing(6);
    const QList<CustomResourceFileWidget *> shown = bank->tiles();
    QCOMPARE(shown.size(), 6);
    const int spacing = bank->form().layoutItems->spacing();
    const int rowWidth = bank->width() - 4;
    const int expected = (rowWidth - 3 * spacing) / 4;
    for (CustomResourceFileWidget *tile : shown)
        QCOMPARE(tile->minimumWidth(), expected);
}

void TestResourceBankListing::captionsDropTheExtension()
{
    const QString folder = makeFolder(QStringLiteral("dots"),
                                      {QStringLiteral("a.b.png"), QStringLiteral("c.png")});
    openPanel();
    openFolder(folder);
    waitForListing(2);
    QTRY_COMPARE_WITH_TIMEOUT(tileNames(),
                              (QStringList{QStringLiteral("a.b.png"), QStringLiteral("c.png")}),
                              kConditionDeadlineMs);
    const QList<CustomResourceFileWidget *> shown = bank->tiles();
    QCOMPARE(shown.size(), 2);
    // The first tile was narrowed when the second came: its caption was made again.
    QCOMPARE(shown.at(0)->caption(), QStringLiteral("a.b"));
    QCOMPARE(shown.at(0)->toolTip(), QStringLiteral("a.b"));
    QCOMPARE(shown.at(1)->caption(), QStringLiteral("c"));
}

void TestResourceBankListing::scaleChangeLaysTheTilesOutAgain()
{
    const QString folder = makeFolder(QStringLiteral("scaled"),
                                      {QStringLiteral("a.png"), QStringLiteral("b.png")});
    openPanel();
    openFolder(folder);
    waitForListing(2);
    Settings::instance()->uiScale = 1.5;
    emit Settings::instance()->scaleUpdateRequest();
    QCOMPARE(bank->width(), 1059);
    // The two tiles share the new width, as a first row does, at the new height.
    const int spacing = bank->form().layoutItems->spacing();
    for (CustomResourceFileWidget *tile : bank->tiles()) {
        QCOMPARE(tile->minimumWidth(), (1059 - 4 - spacing) / 2);
        QCOMPARE(tile->minimumHeight(), 150);
    }
    Settings::instance()->uiScale = 1.0;
    emit Settings::instance()->scaleUpdateRequest();
}

void TestResourceBankListing::damagedPictureShowsTheTypeIcon()
{
    const QString folder = makeFolder(QStringLiteral("damaged"), {QStringLiteral("good.png")},
                                      {QStringLiteral("x.png")});
    // A bitmap whose header claims 100,000 x 100,000 pixels: far above what may be decoded.
    QByteArray header("BM");
    QDataStream out(&header, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(54) << quint32(0) << quint32(54) << quint32(40) << qint32(100000)
        << qint32(100000) << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(0)
        << qint32(0) << quint32(0) << quint32(0);
    QFile huge(QDir(folder).filePath(QStringLiteral("y.bmp")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(header);
    huge.close();

    openPanel();
    openFolder(folder);
    waitForListing(3);
    const QList<CustomResourceFileWidget *> shown = bank->tiles();
    QCOMPARE(tileNames(), (QStringList{QStringLiteral("good.png"), QStringLiteral("x.png"),
                                       QStringLiteral("y.bmp")}));
    for (CustomResourceFileWidget *tile : shown)
        QTRY_VERIFY(!tile->isLoading());
    // The thumbnail keeps the picture's own shape; the others show their type's icon.
    QCOMPARE(shown.at(0)->picture().size(), QSize(75, 56));
    const QImage typeIcon = QPixmap(Settings::instance()->fileFormatIcon(QStringLiteral("png")))
                                    .scaled(75, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .toImage();
    for (int i : {1, 2})
        QCOMPARE(shown.at(i)->picture().toImage().convertToFormat(typeIcon.format()), typeIcon);
}

void TestResourceBankListing::onlinePageShowsTheSourcesItems()
{
    PageSource source(home.filePath(QStringLiteral("downloads")));
    openPanel();
    bank->setCurrentRemoteManager(&source);
    const QString thumbnail = home.filePath(QStringLiteral("thumb.png"));
    QImage(20, 20, QImage::Format_RGB32).save(thumbnail);
    // A source's thumbnail of 8000 x 8000 pixels: a quarter of a gigabyte decoded whole.
    const QString hugeThumbnail = home.filePath(QStringLiteral("huge-thumb.png"));
    {
        QImage huge(8000, 4000, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(hugeThumbnail, "PNG"));
    }

    RemoteResourcesVector page(3);
    page[0].url = QStringLiteral("https://example.org/items/1");
    page[0].title = QStringLiteral("First");
    page[0].iconPath = thumbnail;
    page[1].url = QStringLiteral("https://example.org/items/2");
    page[1].title = QStringLiteral("Second");
    page[2].url = QStringLiteral("https://example.org/items/3");
    page[2].title = QStringLiteral("Third");
    page[2].iconPath = hugeThumbnail;
    QVERIFY(QMetaObject::invokeMethod(bank, "remoteFilesLoaded",
                                      Q_ARG(RemoteResourcesVector, page)));

    const QList<CustomResourceFileWidget *> shown = bank->tiles();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0)->path(), QStringLiteral("test>https://example.org/items/1"));
    QCOMPARE(shown.at(1)->path(), QStringLiteral("test>https://example.org/items/2"));
    QVERIFY(!shown.at(1)->isLoading());
    const QImage defaultIcon
            = QPixmap(Settings::instance()->fileFormatIcon(QStringLiteral("default"))).toImage();
    QCOMPARE(shown.at(1)->picture().toImage(), defaultIcon);
    // Thumbnails are decoded at the tile's size, keeping their shape.
    QTRY_VERIFY_WITH_TIMEOUT(!shown.at(2)->isLoading(), kConditionDeadlineMs);
    QCOMPARE(shown.at(2)->picture().size(), QSize(75, 37));
    QCOMPARE(qGray(shown.at(2)->picture().toImage().pixel(37, 18)), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.at(0)->isLoading(), kConditionDeadlineMs);
    QVERIFY(!shown.at(0)->picture().isNull());

    // The board takes an online item only with the program's own type beside the text.
    std::unique_ptr<QMimeData> drag(shown.at(0)->iconWidget()->dragMimeData());
    QVERIFY(drag->hasFormat(RemoteResourceManager::dropMimeType()));
    QCOMPARE(drag->text(), QStringLiteral("test>https://example.org/items/1"));
}

void TestResourceBankListing::mediaChangeRebuildsTheTreeAndKeepsTheFolder()
{
    const QString folder = makeFolder(QStringLiteral("kept"),
                                      {QStringLiteral("one.png"), QStringLiteral("two.png")});
    openPanel();
    openFolder(folder);
    waitForListing(2);
    QTreeView *tree = bank->form().dirTree;
    QAbstractItemModel *before = tree->model();
    // A stick comes or goes: the computer's tree is made again, still at the listed folder.
    QPointer<QAbstractItemModel> old(before);
    emit DeviceNotificator::instance()->onMediaChanged();
    QVERIFY(old.isNull());
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QVERIFY(model);
    QCOMPARE(model->filePath(tree->currentIndex()), folder);
    // The folder is listed again.
    QTRY_COMPARE_WITH_TIMEOUT(tileNames(),
                              (QStringList{QStringLiteral("one.png"), QStringLiteral("two.png")}),
                              kConditionDeadlineMs);
    QCOMPARE(bank->form().labelTotalItems->text(), QStringLiteral("Items found: 2"));
}

QString TestResourceBankListing::makeLargeFolder(const QString &name, int count)
{
    const QString folder = home.filePath(name);
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(
                QDir(folder).filePath(QStringLiteral("f%1.png").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
    }
    return folder;
}

void TestResourceBankListing::rescansDuringAScanListEachFileOnce()
{
    const int count = 4000;
    const QString folder = makeLargeFolder(QStringLiteral("large"), count);
    QVERIFY(!folder.isEmpty());
    const QString other = makeFolder(QStringLiteral("other"), {QStringLiteral("one.png")});
    openPanel();
    QStringList firstPage;
    for (int i = 0; i < 12; ++i)
        firstPage << QStringLiteral("f%1.png").arg(i, 5, 10, QLatin1Char('0'));
    for (int round = 0; round < 3; ++round) {
        openFolder(folder);
        // Sticks plugged in and out while the folder is scanned: each change lists it again.
        for (int change = 0; change < 4; ++change) {
            emit DeviceNotificator::instance()->onMediaChanged();
            QCoreApplication::processEvents();
        }
        waitForListing(count);
        // The paging row took some of the tiles' room.
        fitTwelveTiles();
        QCOMPARE(tileNames(), firstPage);
        QCOMPARE(bank->form().labelPage->text(), QStringLiteral("1/%1").arg((count + 11) / 12));
        // Back to another folder, so that the next round's click lists the large one anew.
        openFolder(other);
        waitForListing(1);
    }
}

void TestResourceBankListing::closingDuringAScanEndsIt()
{
    const QString folder = makeLargeFolder(QStringLiteral("closing"), 8000);
    QVERIFY(!folder.isEmpty());
    openPanel();
    openFolder(folder);
    QPointer<ResourceBankDialog> panel(bank);
    // The program closes while the folder is still scanned: the panel goes at once, and the
    // scan's result, should it come, finds nobody to hand it to.
    board.reset();
    bank = nullptr;
    QVERIFY(panel.isNull());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // A new panel lists the same folder whole.
    init();
    openPanel();
    openFolder(folder);
    waitForListing(8000);
}

TAVRIN_TEST_MAIN(TestResourceBankListing)
#include "tst_resourcebanklisting.moc"
