/*
 * Drives the mind-map node editor with real nodes and no board. One test fills the editor with
 * three nodes, selects a row and types a title, comparing the node records and the change signal
 * as it goes. The other builds the editor at one UI scale and then switches to another. The
 * settings object is shared by the whole process, so the scale set at the start must be back at 1
 * when the test ends.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "objects/bmindmap.h"
#include "objects/mindmapconfig.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>

// The node editor: rows load nodes without changing them, and the panel follows the UI scale.
class TestMindMapConfig : public QObject
{
    Q_OBJECT
private slots:
    void choosingRowsChangesNothing();
    void followsTheUiScale();
};

namespace {
BMindMap *makeNode(const QString &title, int pointSize)
{
    auto *node = new BMindMap(QString());
    auto data = QSharedPointer<MindMapNodeData>::create();
    // The record takes the id the node itself reports, so both name the same object.
    data->id = node->objectId();
    data->title = title;
    data->font.setPointSize(pointSize);
    data->fontColor = QColor(200, 10, 10);
    node->setNodeData(data);
    // The result is dropped on purpose: a later properties(0) is expected to hold only what
    // changed after this call.
    node->properties(0);
    return node;
}
} // namespace

void TestMindMapConfig::choosingRowsChangesNothing()
{
    std::unique_ptr<BMindMap> first(makeNode(QStringLiteral("one"), 12));
    // 13 is not among the offered sizes.
    std::unique_ptr<BMindMap> second(makeNode(QStringLiteral("two"), 13));
    std::unique_ptr<BMindMap> third(makeNode(QStringLiteral("three"), 20));
    MindMapConfig editor;
    QSignalSpy changed(&editor, &MindMapConfig::objectPropertyChanged);
    editor.setNodes({first.get(), second.get(), third.get()});
    QCOMPARE(editor.tableWidget()->rowCount(), 3);
    QCOMPARE(editor.editTitle()->text(), QStringLiteral("one"));

    editor.tableWidget()->selectRow(1);
    QCOMPARE(editor.editedNode(), second.get());
    QCOMPARE(editor.editTitle()->text(), QStringLiteral("two"));
    QCOMPARE(editor.widgetFontColor()->backgroundColor(), QColor(200, 10, 10));
    // A size list that snapped 13 to an offered size while loading the row would show up here, in
    // the signal count or in the changed properties.
    QCOMPARE(second->nodeData()->font.pointSize(), 13);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!second->properties(0).contains(QStringLiteral("mmFont")));

    editor.editTitle()->setText(QStringLiteral("renamed"));
    QCOMPARE(second->nodeData()->title, QStringLiteral("renamed"));
    QCOMPARE(editor.tableWidget()->item(1, 1)->text(), QStringLiteral("renamed"));
    QCOMPARE(changed.count(), 0);
}

void TestMindMapConfig::followsTheUiScale()
{
    Settings *settings = Settings::instance();
    settings->uiScale = 1.5;
    MindMapConfig editor;
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("labelTitle"))->font().pixelSize(), 25);
    // 40 pixels at scale 1 become 60 at 1.5; equal minimum and maximum fix the button's size.
    QCOMPARE(editor.buttonOk()->minimumSize(), QSize(60, 60));
    QCOMPARE(editor.buttonOk()->maximumSize(), QSize(60, 60));
    settings->uiScale = 1.0;
    // Emitted after the value is stored, so that a slot reading the setting finds 1.0.
    emit settings->scaleUpdateRequest();
    QCOMPARE(editor.buttonOk()->maximumSize(), QSize(40, 40));
}

TAVRIN_TEST_MAIN(TestMindMapConfig)
#include "tst_mindmapconfig.moc"
