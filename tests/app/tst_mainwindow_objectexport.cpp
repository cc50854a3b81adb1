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
#include <QImageReader>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {
// Answers Qt's own save dialog as a person would: picks the filter and types the name.
void answerSaveDialog(const QString &filter, const QString &name, int attemptsLeft = 200)
{
    // Looks every 20 ms and arranges the next look itself, giving up after about 4 seconds. The
    // timer also fires inside a modal dialog's own event loop, so the answer arrives while the
    // dialog is open.
    QTimer::singleShot(20, [=]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *edit
                = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit || !dialog->isVisible()) {
            if (attemptsLeft > 0)
                answerSaveDialog(filter, name, attemptsLeft - 1);
            return;
        }
        // The filter comes before the name, because choosing a filter in Qt's save dialog can
        // change the ending of a name already entered.
        dialog->selectNameFilter(filter);
        edit->setText(name);
        // Called by name, since accept() is protected in QFileDialog.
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
    void exportFromTheEditMenuWritesThePicture_data();
    void exportFromTheEditMenuWritesThePicture();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowObjectExport::init()
{
    MainWindowRig::prepareSettings(false);
    // The folder is made before the window opens, as the export is saved there. It is no error if
    // it exists already.
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowObjectExport::cleanup()
{
    m_window.reset();
    // Each row starts from a folder without the pictures the rows before wrote.
    QDir folder(Settings::instance()->savePath());
    // Both PDF rows write "sheet.pdf": left in place, the first one's file would end the second
    // one's wait before anything was exported. "lesson-shape" needs its own pattern, because a
    // pattern has to match from the start of the name.
    for (const QString &name :
         folder.entryList({QStringLiteral("shape*"), QStringLiteral("sheet*"),
                           QStringLiteral("lesson-shape*")},
                          QDir::Files))
        folder.remove(name);
}

void TestMainWindowObjectExport::exportFromTheEditMenuWritesThePicture_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The format the file really holds, as the picture reader names it; "pdf" for PDF.
    QTest::addColumn<QByteArray>("format");
    // Follows the format written, not the filter chosen: expected for BMP and JPEG, not for PNG or
    // PDF. So "shape.PNG" under the BMP filter expects none.
    QTest::addColumn<bool>("transparencyNotice");

    QTest::newRow("png filter, bare name") << "PNG (*.png)" << "lesson-shape" << "lesson-shape.png"
                                           << QByteArray("png") << false;
    QTest::newRow("bmp filter, bare name")
            << "BMP (*.bmp)" << "shape" << "shape.bmp" << QByteArray("bmp") << true;
    QTest::newRow("bmp filter, jpg name keeps its ending")
            << "BMP (*.bmp)" << "shape.jpg" << "shape.jpg" << QByteArray("jpeg") << true;
    QTest::newRow("bmp filter, png name keeps its ending")
            << "BMP (*.bmp)" << "shape.PNG" << "shape.PNG" << QByteArray("png") << false;
    // "v2" is not taken for a picture ending, so it stays part of the name and ".bmp" is added
    // after it.
    QTest::newRow("bmp filter, unknown ending gets the filter's")
            << "BMP (*.bmp)" << "shape.v2" << "shape.v2.bmp" << QByteArray("bmp") << true;
    QTest::newRow("pdf filter, no notice")
            << "PDF (*.pdf)" << "sheet" << "sheet.pdf" << QByteArray("pdf") << false;
    // A known ending in the typed name outranks the filter, for PDF as for pictures.
    QTest::newRow("bmp filter, pdf name")
            << "BMP (*.bmp)" << "sheet.pdf" << "sheet.pdf" << QByteArray("pdf") << false;
}

void TestMainWindowObjectExport::exportFromTheEditMenuWritesThePicture()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    QFETCH(bool, transparencyNotice);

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
    // Without a fill the inside stays see-through, which the check of the middle pixel at the end
    // relies on.
    rectangle->setBrush(QBrush());
    rectangle->finishDrawing();
    controller->addToCurrentPage(rectangle, false);

    GraphicsView *view = m_window->boardView();
    // The middle of the top edge: 300 plus half of 240, at y 200. The press lands on the drawn
    // outline, so it does not depend on the empty inside counting as part of the shape.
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
    // The spy and the dialog's answer are both in place before the click, so no message goes
    // unnoticed and the dialog finds its answer waiting.
    QSignalSpy messages(controller, &ViewController::userMessage);
    answerSaveDialog(filter, typed);
    MainWindowRig::click(exportEntry);

    const QString path = QDir(Settings::instance()->savePath()).filePath(written);
    QTRY_VERIFY(QFile::exists(path));
    bool noticed = false;
    for (const QList<QVariant> &message : messages)
        noticed = noticed || message.first().toString().contains(QStringLiteral("transparency"));
    QCOMPARE(noticed, transparencyNotice);
    // Only the one file: no second ending was added to the typed name.
    const QDir folder(Settings::instance()->savePath());
    // Matches everything that begins with the typed name. For "shape", a file "shape.bmp.bmp"
    // beside or instead of "shape.bmp" would fail the comparison.
    QCOMPARE(folder.entryList({typed + QLatin1Char('*')}, QDir::Files), QStringList{written});

    // A PDF is recognised by its first five bytes, and the picture checks below are skipped for
    // it.
    if (format == "pdf") {
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5).startsWith("%PDF-"));
        return;
    }
    QImageReader reader(path);
    // The reader must ignore the file's ending, otherwise the name could steer the answer. This
    // way BMP data saved as "shape.jpg" would be reported as bmp and fail.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage picture = reader.read();
    QVERIFY(!picture.isNull());
    // The outline is 240 by 160 and the pen of 4 reaches 2 beyond it on each side, giving 244 by
    // 164. Two pixels either way are allowed.
    QVERIFY(qAbs(picture.width() - 244) <= 2 && qAbs(picture.height() - 164) <= 2);
    if (format == "png")
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha(), 0);
}

TAVRIN_TEST_MAIN(TestMainWindowObjectExport)
#include "tst_mainwindow_objectexport.moc"
