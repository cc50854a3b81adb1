// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <memory>

namespace {
// Answers Qt's own save dialog as a person would: picks the filter and types the name.
void answerSaveDialog(const QString &filter, const QString &name, int attemptsLeft = 200)
{
    QTimer::singleShot(20, [=]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *edit
                = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit || !dialog->isVisible()) {
            if (attemptsLeft > 0)
                answerSaveDialog(filter, name, attemptsLeft - 1);
            return;
        }
        dialog->selectNameFilter(filter);
        edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
} // namespace

// On the real main window a person selects a shape with the pointer, chooses "Export" under
// "more" in the selection's command column and saves the picture through the dialog.
class TestMainWindowObjectExport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportFromTheEditMenuWritesThePicture();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowObjectExport::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowObjectExport::cleanup()
{
    m_window.reset();
}

void TestMainWindowObjectExport::exportFromTheEditMenuWritesThePicture()
{
    ModernMenu *bar = m_window->touchMenu();
    ModernMenuButton *select = nullptr;
    for (ModernMenuButton *button : bar->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Select"))
            select = button;
    }
    MainWindowRig::click(select);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);

    ViewController *controller = ViewController::getInstance();
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(300, 200, 240, 160));
    rectangle->setPath(outline, false);
    rectangle->setPen(QPen(Qt::black, 4));
    rectangle->setBrush(QBrush());
    rectangle->finishDrawing();
    controller->addToCurrentPage(rectangle, false);

    GraphicsView *view = m_window->boardView();
    const QPoint onEdge
            = view->viewport()->mapTo(m_window.get(), view->mapFromScene(QPointF(420, 200)));
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(onEdge));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{rectangle});

    SelectionMenu *menu = controller->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *exportEntry = nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QStringLiteral("Export"))
            exportEntry = entry;
    }
    answerSaveDialog(QStringLiteral("PNG (*.png)"), QStringLiteral("lesson-shape"));
    MainWindowRig::click(exportEntry);

    const QString written
            = QDir(Settings::instance()->savePath()).filePath(QStringLiteral("lesson-shape.png"));
    QTRY_VERIFY(QFile::exists(written));
    const QImage picture(written);
    QVERIFY(!picture.isNull());
    QVERIFY(qAbs(picture.width() - 244) <= 2 && qAbs(picture.height() - 164) <= 2);
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha(), 0);
}

TAVRIN_TEST_MAIN(TestMainWindowObjectExport)
#include "tst_mainwindow_objectexport.moc"
