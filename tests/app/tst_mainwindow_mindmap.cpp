// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "objects/bmindmap.h"
#include "objects/mindmapconfig.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/controls/customlineedit.h"

#include <QTableWidget>

#include <memory>

// On the real main window a teacher taps a mind-map node: the selection menu offers to select
// the whole map and to edit the nodes, and both do so.
class TestMainWindowMindMap : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selectionMenuSelectsAndEditsTheMap();

private:
    BMindMap *addNode(const QString &mapId, const QString &title, const QPointF &at);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowMindMap::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowMindMap::cleanup()
{
    m_window.reset();
}

BMindMap *TestMainWindowMindMap::addNode(const QString &mapId, const QString &title,
                                         const QPointF &at)
{
    auto *node = new BMindMap(QString());
    auto data = QSharedPointer<MindMapNodeData>::create();
    data->id = node->objectId();
    data->title = title;
    data->penSize = 2;
    data->penColor = Qt::black;
    data->fillColor = QColor(153, 204, 51);
    data->fontColor = Qt::black;
    node->setNodeData(data);
    node->setMindMapId(mapId);
    node->setTransform(QTransform::fromTranslate(at.x(), at.y()));
    ViewController::getInstance()->addToCurrentPage(node, false);
    return node;
}

void TestMainWindowMindMap::selectionMenuSelectsAndEditsTheMap()
{
    ViewController *controller = ViewController::getInstance();
    BMindMap *root = addNode(QStringLiteral("map"), QStringLiteral("Root"), QPointF(300, 200));
    BMindMap *child = addNode(QStringLiteral("map"), QStringLiteral("Child"), QPointF(600, 200));
    addNode(QStringLiteral("other"), QStringLiteral("Elsewhere"), QPointF(300, 450));

    MainWindowRig::pressOnBoard(m_window.get(), QPointF(365, 235));
    Selection *frame = controller->selection();
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{root});
    SelectionMenu *menu = controller->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonSelectMindMap")));
    QTRY_COMPARE(frame->selectedObjects(), (BObjectList{root, child}));

    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonEditMindMap")));
    auto *editor = m_window->findChild<MindMapConfig *>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->tableWidget()->rowCount(), 2);
    QCOMPARE(editor->tableWidget()->item(1, 1)->text(), QStringLiteral("Child"));
    QCOMPARE(editor->editTitle()->text(), QStringLiteral("Root"));
    MainWindowRig::click(editor->buttonOk());
    QTRY_VERIFY(!editor->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowMindMap)
#include "tst_mainwindow_mindmap.moc"
