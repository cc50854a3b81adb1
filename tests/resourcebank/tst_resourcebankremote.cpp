// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/localhttpserver.h"
#include "common/testenvironment.h"
#include "common/toasts.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"
#include "onlinesources/classflowimitationremoteresourcemanager.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "widgets/controls/customlineedit.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {
// A source over the local server: its searches and its sign-in go there.
class ServerSource : public RemoteResourceManager
{
public:
    // The flag lands in the base class's _needsSignIn. The failing-search test passes false and
    // can search at once; the sign-in test passes true and has to get through signIn first.
    ServerSource(const QString &id, const QString &searchUrl, bool signInFirst)
        : RemoteResourceManager(id, QDir::tempPath())
        , searchUrl(searchUrl)
    {
        _needsSignIn = signInFirst;
    }
    // Answers on the spot with one of two signals and sends no request, so refuseSignIn has to be
    // set before the source is tapped.
    void signIn() override
    {
        if (refuseSignIn)
            emit authorizationFailed();
        else
            emit signedIn();
    }
    void signOut() override { ++signOuts; }
    QString searchUrl;
    bool refuseSignIn = false;
    // Lets a test check that one tap on Sign out reached the source exactly once.
    int signOuts = 0;

protected:
    // Sends one request per call and returns before the answer is there. The lambda later either
    // reports searchError and leaves the cache alone, or adds one result and finishes the page.
    void fetchMissingCache() override
    {
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(searchUrl)));
        connect(reply, &QNetworkReply::finished, this, [this, reply]() {
            // The reply is still emitting its signal here, so it is deleted later; the status can
            // still be read from it below.
            reply->deleteLater();
            // Without an HTTP answer the attribute is an invalid variant and toInt gives 0, so a
            // refused connection takes the error branch as well.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status != 200) {
                emit searchError(QStringLiteral("The service answered %1").arg(status));
                return;
            }
            // The body of the answer is not read: a 200 with "[]" still gives this one fixed
            // result.
            RemoteResource result;
            result.url = QStringLiteral("http://example.invalid/a.png");
            result.iconPath = QStringLiteral("/nowhere.png");
            result.title = QStringLiteral("a.png");
            _resultsCache.append(result);
            setSearchResultsCount(1);
            // Comes last, when the cache and the count already hold the answer.
            finalizePagedRequest();
        });
    }

private:
    QNetworkAccessManager network;
};

} // namespace

// The Remote category: the registered sources' buttons, choosing and signing in to a source,
// its pages of tiles, searching it, and what the panel shows when the source fails.
class TestResourceBankRemote : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sampleSourceListsAndSearches();
    void failedSearchEndsTheLoading();
    void refusedSignInAndSignOut();

private:
    void tap(CustomWidget *button);
    bool loadingShown() const;

    QTemporaryDir home;
    std::unique_ptr<QWidget> board;
    // Made on board and not deleted on its own; cleanup clears the pointer as soon as board is
    // gone.
    ResourceBankDialog *bank = nullptr;
};

void TestResourceBankRemote::initTestCase()
{
    // Both variables are set before this class first touches Notification or Settings, so paths
    // read from them afterwards lie in the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    Notification::instance();
}

void TestResourceBankRemote::init()
{
    Settings::instance()->uiScale = 1.0;
    Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
    // A toast left by an earlier test could otherwise satisfy the Toasts::shown checks of the next
    // one.
    Notification::instance()->removeAll();
    board = std::make_unique<QWidget>();
    board->resize(1200, 1600);
    bank = new ResourceBankDialog(board.get());
    board->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.get(), kConditionDeadlineMs));
    bank->setGeometry(0, 0, 706, 1000);
    bank->show();
}

void TestResourceBankRemote::cleanup()
{
    board.reset();
    bank = nullptr;
}

// Presses a button through real pointer events. The checks inside return only from tap, so after a
// failure the calling test still runs on.
void TestResourceBankRemote::tap(CustomWidget *button)
{
    QSignalSpy pressed(button, &CustomWidget::pressed);
    const QPoint centre = button->rect().center();
    const int screenMiddle = QGuiApplication::primaryScreen()->geometry().center().y();
    // The board can be taller than the screen, so it is moved until the button's centre is at
    // mid-height. With the middle at 539 and the centre at 1300, the board moves by 539 - 1300 =
    // -761.
    board->move(board->x(), board->y() + screenMiddle - button->mapToGlobal(centre).y());
    // The move may take effect late. The wait ends when the button, or a child lying over its
    // centre, is the widget found there.
    QTRY_VERIFY(QApplication::widgetAt(button->mapToGlobal(centre)) == button
                || button->isAncestorOf(QApplication::widgetAt(button->mapToGlobal(centre))));
    // The pointer is where the teacher presses: a toast that takes the focus then leaves the
    // panel open.
    QCursor::setPos(button->mapToGlobal(centre));
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    // The press arrives through the event loop, so the release waits until the button has reported
    // it.
    QTRY_COMPARE(pressed.count(), 1);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
}

// Looks through the labels below widgetItems afresh on each call and goes by the exact text, not
// by whether the label is visible.
bool TestResourceBankRemote::loadingShown() const
{
    for (QLabel *label : bank->form().widgetItems->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Loading..."))
            return true;
    }
    return false;
}

void TestResourceBankRemote::sampleSourceListsAndSearches()
{
    const QString samples = home.filePath(QStringLiteral("samples"));
    QDir().mkpath(samples);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    for (const QString &name : {QStringLiteral("cat"), QStringLiteral("dog")}) {
        QVERIFY(picture.save(QDir(samples).filePath(name + QStringLiteral(".png"))));
        // The suffix .thm names no image format, so JPG has to be given.
        QVERIFY(picture.save(QDir(samples).filePath(name + QStringLiteral(".thm")), "JPG"));
    }
    // The folder is captured by value because the registered function can be called after this
    // test's locals are gone.
    ResourceController::registerSource(ResourceController::CLASSFLOW, [samples]() {
        return new ClassFlowImitationRemoteResourceManager(samples);
    });
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceClassFlow->isVisible());
    // Holds only while no earlier test has registered DROPBOX. refusedSignInAndSignOut does so and
    // is therefore declared last.
    QVERIFY(form.sourceDropbox->isHidden());
    tap(form.sourceClassFlow);
    QCOMPARE(form.remoteResourceTitle->text(), QStringLiteral("ClassFlow"));
    QVERIFY(loadingShown());
    QTRY_VERIFY_WITH_TIMEOUT(bank->tiles().size() == 2, kConditionDeadlineMs);
    QVERIFY(!loadingShown());
    const QList<CustomResourceFileWidget *> tiles = bank->tiles();
    QCOMPARE(tiles.first()->path(), QStringLiteral("csfw>") + QDir(samples).filePath("cat.png"));
    QCOMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 2"));
    QVERIFY(QFileInfo::exists(QDir(Settings::instance()->tempPath()).filePath("cat.jpg")));

    form.lineSearch->setText(QStringLiteral("CAT"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QVERIFY(loadingShown());
    // Upper-case CAT has to find cat.png. Both conditions are awaited together, since the old
    // tiles and the loading label go at their own time.
    QTRY_VERIFY_WITH_TIMEOUT(bank->tiles().size() == 1 && !loadingShown(), kConditionDeadlineMs);
    QCOMPARE(bank->tiles().first()->name(), QStringLiteral("cat.png"));
}

void TestResourceBankRemote::failedSearchEndsTheLoading()
{
    LocalHttpServer server;
    server.serve(QStringLiteral("/search"), QByteArray("broken"), 500);
    auto *source = new ServerSource(QStringLiteral("srv1"), server.url(QStringLiteral("/search")),
                                    false);
    // The function hands back this one object each time, so the test knows exactly which source
    // the panel uses.
    ResourceController::registerSource(ResourceController::SMART, [source]() { return source; });
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceSMART->isVisible());
    tap(form.sourceSMART);
    QVERIFY(form.lineSearch->isVisible());
    form.lineSearch->setText(QStringLiteral("frogs"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QVERIFY(loadingShown());
    // The 500 travels from fetchMissingCache through searchError into the toast, which carries the
    // source's own text.
    QTRY_VERIFY(Toasts::shown(QStringLiteral("Error"), QStringLiteral("The service answered 500")));
    QVERIFY(!loadingShown());
    QVERIFY(bank->tiles().isEmpty());
    // The search button takes presses again.
    for (CustomWidget *button : form.lineSearch->findChildren<CustomWidget *>())
        QVERIFY(button->isEnabled());
    // One hit shows that the failed search was not repeated by itself.
    QCOMPARE(server.hits(QStringLiteral("/search")), 1);

    // Answered, the same search shows the source's tile.
    server.serve(QStringLiteral("/search"), QByteArray("[]"));
    QVERIFY(bank->isVisible());
    QVERIFY(form.widgetTotalItems->isVisible());
    QVERIFY(form.lineSearch->isVisible());
    // The typed text has survived the failure, so Return alone repeats the search.
    QCOMPARE(form.lineSearch->text(), QStringLiteral("frogs"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_COMPARE(bank->tiles().size(), 1);
    QCOMPARE(bank->tiles().first()->path(), QStringLiteral("srv1>http://example.invalid/a.png"));
}

void TestResourceBankRemote::refusedSignInAndSignOut()
{
    auto *source
            = new ServerSource(QStringLiteral("dbx1"), QStringLiteral("http://127.0.0.1:1/"), true);
    // Set before the tap, because signIn answers at once.
    source->refuseSignIn = true;
    ResourceController::registerSource(ResourceController::DROPBOX, [source]() { return source; });
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceDropbox->isVisible());
    tap(form.sourceDropbox);
    QTRY_VERIFY(Toasts::shown(QStringLiteral("Error"), QStringLiteral("Authorization failed")));
    QVERIFY(bank->tiles().isEmpty());
    QVERIFY(form.signOut->isHidden());

    // Accepted, the sign-in shows Sign out, which empties the panel.
    auto *accepting
            = new ServerSource(QStringLiteral("dbx2"), QStringLiteral("http://127.0.0.1:1/"), true);
    // A second registration under DROPBOX takes the place of the refusing source; the signOuts
    // count below proves that the new one is in use.
    ResourceController::registerSource(ResourceController::DROPBOX,
                                       [accepting]() { return accepting; });
    // The category is left and entered again so that the panel picks up the newly registered
    // source.
    tap(form.buttonMyComputer);
    tap(form.buttonRemoteResources);
    tap(form.sourceDropbox);
    QTRY_VERIFY(form.signOut->isVisible());
    tap(form.signOut);
    QTRY_VERIFY(form.signOut->isHidden());
    QCOMPARE(accepting->signOuts, 1);
    QVERIFY(bank->tiles().isEmpty());
    QVERIFY(!loadingShown());
}

TAVRIN_TEST_MAIN(TestResourceBankRemote)
#include "tst_resourcebankremote.moc"
