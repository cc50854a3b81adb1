#include "common/testenvironment.h"
#include "resources/resourcecontroller.h"

#include <QSignalSpy>

class TestResourceController : public QObject
{
    Q_OBJECT
private slots:
    void reportsWhenTheLastResourceFinishes();
};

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
    controller->resourceLoadingFinished(QStringLiteral("/never-started.png"));
    QCOMPARE(loaded.count(), 0);
    controller->resourceLoadingFinished(QStringLiteral("/b.png"));
    QCOMPARE(loaded.count(), 1);
    // Every finish that leaves the set empty reports again.
    controller->resourceLoadingFinished(QStringLiteral("/b.png"));
    QCOMPARE(loaded.count(), 2);
}

TAVRIN_TEST_MAIN(TestResourceController)
#include "tst_resourcecontroller.moc"
