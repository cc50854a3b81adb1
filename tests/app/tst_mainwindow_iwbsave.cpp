// A lesson on the board saved as IWB under a name the teacher gave, then opened again.
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbfixture.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"

#include <QSignalSpy>

#include <memory>

using namespace IwbFixture;

class TestMainWindowIwbSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savedPageHasTheBoardsSizeAndPlaces();

private:
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowIwbSave::initTestCase()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    // As the program's start joins the whiteboard format to the window's documents.
    m_window->documents()->setHandler(BDocumentManager::IwbFormat, new IwbFile);
}

void TestMainWindowIwbSave::savedPageHasTheBoardsSizeAndPlaces()
{
    BPage *page = m_window->documents()->document()->currentPage();
    const QString cat
            = DocumentFixture::writePicture(folder() + QStringLiteral("/cat.png"), Qt::green);
    BImage *picture = DocumentFixture::addPicture(page, cat, QRectF(100, 120, 16, 12));
    QVERIFY(picture);
    const QString id = picture->objectId();

    // What the Save dialog does with the name the teacher accepted.
    const QString file = folder() + QStringLiteral("/volcanoes.iwb");
    m_window->saveFileDialogAccepted(file);
    QVERIFY(QFile::exists(file));

    // Other programs show the page as large as the board showed it, not as its content.
    const QList<Element> all = elements(entryData(file, QStringLiteral("content.xml")));
    const Element svg = named(all, QStringLiteral("svg:svg")).value(0);
    const QSize board = m_window->boardView()->viewport()->size();
    QCOMPARE(svg.value(QStringLiteral("width")), QString::number(board.width()));
    QCOMPARE(svg.value(QStringLiteral("height")), QString::number(board.height()));
    QVERIFY(!find(all, QStringLiteral("svg:image"), QStringLiteral("id"), id).name.isEmpty());

    // Opened again, the picture is where it was.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->openFile(file);
    QVERIFY(!loaded.isEmpty() || loaded.wait(10000));
    BObject *read = m_window->documents()->document()->currentPage()->objectById(id);
    QVERIFY(read);
    QCOMPARE(read->graphicsItem()->sceneTransform().map(QPointF(0, 0)), QPointF(100, 120));
}

TAVRIN_TEST_MAIN(TestMainWindowIwbSave)
#include "tst_mainwindow_iwbsave.moc"
