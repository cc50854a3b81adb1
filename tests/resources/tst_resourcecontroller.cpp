/*
 * Checks the bookkeeping of ResourceController: the set of paths being loaded, with the signal
 * sent when a finish leaves it empty, and the sources made from registered makers. The tests run
 * in the order of their declaration against one shared controller, so what one leaves there is
 * seen by the next. The last test registers four makers, shows that loading a picture runs none of
 * them, and then asks for all the sources at once and for some again.
 */
#include "common/testenvironment.h"
#include "resources/remoteresourcemanager.h"
#include "resources/resourcecontroller.h"

#include <QSignalSpy>

class TestResourceController : public QObject
{
    Q_OBJECT
private slots:
    void reportsWhenTheLastResourceFinishes();
    void resetForgetsResourcesAndListeners();
    void sourcesAreMadeOnFirstAskInTheirOrder();
};

namespace {
class NamedSource : public RemoteResourceManager
{
public:
    explicit NamedSource(const QString &id)
        : RemoteResourceManager(id, QString())
    {
    }
};
} // namespace

void TestResourceController::reportsWhenTheLastResourceFinishes()
{
    ResourceController *controller = ResourceController::instance();
    QCOMPARE(ResourceController::instance(), controller);
    QSignalSpy loaded(controller, &ResourceController::allResourcesLoaded);

    controller->resourceLoadingStarted(QStringLiteral("/a.png"));
    controller->resourceLoadingStarted(QStringLiteral("/b.png"));
    // A second start of the same path is one entry: one finish ends it.
    controller->resourceLoadingStarted(QStringLiteral("/a.png"));
    controller->resourceLoadingFinished(QStringLiteral("/a.png"));
    QCOMPARE(loaded.count(), 0);
    // An unknown path takes nothing out of the set; /b.png is still loading, so nothing is
    // reported.
    controller->resourceLoadingFinished(QStringLiteral("/never-started.png"));
    QCOMPARE(loaded.count(), 0);
    controller->resourceLoadingFinished(QStringLiteral("/b.png"));
    QCOMPARE(loaded.count(), 1);
    // Every finish that leaves the set empty reports again.
    controller->resourceLoadingFinished(QStringLiteral("/b.png"));
    QCOMPARE(loaded.count(), 2);
}

void TestResourceController::resetForgetsResourcesAndListeners()
{
    ResourceController *controller = ResourceController::instance();
    controller->resourceLoadingStarted(QStringLiteral("/c.png"));
    QVERIFY(!controller->noResourcesLoading());
    int heard = 0;
    // The lambda writes to a local variable, so the connection must be gone before this function
    // returns; reset() cuts it.
    connect(controller, &ResourceController::allResourcesLoaded, this, [&heard]() { ++heard; });
    controller->reset();
    QVERIFY(controller->noResourcesLoading());
    // A finish on an empty set does report, as the test above shows, so heard staying 0 means the
    // listener was dropped.
    controller->resourceLoadingFinished(QStringLiteral("/c.png"));
    QCOMPARE(heard, 0);
}

void TestResourceController::sourcesAreMadeOnFirstAskInTheirOrder()
{
    QStringList made;
    const auto maker = [&made](const QString &id) {
        // The id is copied because the parameter it comes from is gone when the controller runs
        // this lambda; made is shared by reference to record the calls.
        return [&made, id]() -> RemoteResourceManager * {
            made << id;
            return new NamedSource(id);
        };
    };
    ResourceController::registerSource(ResourceController::SMART, maker(QStringLiteral("smrt")));
    ResourceController::registerSource(ResourceController::GOOGLE_DRIVE,
                                       maker(QStringLiteral("gdrv")));
    ResourceController::registerSource(ResourceController::DROPBOX, maker(QStringLiteral("dbox")));
    ResourceController::registerSource(ResourceController::CLASSFLOW,
                                       maker(QStringLiteral("csfw")));
    ResourceController *controller = ResourceController::instance();
    // Picture loading uses the controller at start-up without making any source.
    controller->resourceLoadingStarted(QStringLiteral("/d.png"));
    controller->resourceLoadingFinished(QStringLiteral("/d.png"));
    QVERIFY(made.isEmpty());

    const QMap<int, RemoteResourceManager *> sources = controller->remoteManagers();
    // The order of making follows neither the registration nor the keys: gdrv was registered
    // second and has key 2, yet it is made last.
    QCOMPARE(made, (QStringList{QStringLiteral("smrt"), QStringLiteral("dbox"),
                                QStringLiteral("csfw"), QStringLiteral("gdrv")}));
    QCOMPARE(sources.keys(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(sources.value(2)->backendId(), QStringLiteral("gdrv"));
    // As the QObject parent, the controller owns the source and deletes it with itself.
    QCOMPARE(sources.value(1)->parent(), controller);
    QCOMPARE(controller->remoteManagerById(QStringLiteral("csfw")), sources.value(4));
    QVERIFY(controller->hasRemoteManagerId(QStringLiteral("dbox")));
    QVERIFY(!controller->remoteManagerById(QStringLiteral("ab")));
    QVERIFY(!controller->remoteManager(5));
    QVERIFY(!controller->hasRemoteManager(0));
    // Asking again gives the same objects, and made staying at four entries shows that no maker
    // ran twice.
    QCOMPARE(controller->remoteManagers(), sources);
    QCOMPARE(made.size(), 4);
}

TAVRIN_TEST_MAIN(TestResourceController)
#include "tst_resourcecontroller.moc"
