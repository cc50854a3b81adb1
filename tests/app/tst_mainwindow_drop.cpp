/*
 * Sends hand-made drag and drop events to the board's viewport and checks what reaches the
 * document: a picture, appended pages, a text, or nothing when the data cannot be decoded. Each
 * test function first writes its file to the temporary folder, then passes the address to
 * dropOnBoard(), which plays the whole drag. The window is new for each test function, yet counts
 * of objects, undo steps and toasts are compared with values read just before the drop. Results
 * are mostly awaited, because they may arrive after the drop event has returned.
 */
#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "board/selection.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/foreignhtml.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUndoStack>

#include <memory>

// Files dragged from the desktop's file manager onto the board of the real main window.
class TestMainWindowDrop : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileManagerDropPlacesPicture();
    void droppedBoardDocumentIsAppended();
    void undecodablePictureLeavesNoTrace();
    void droppedHtmlWithDeepTablesBecomesText();

private:
    // A drag from a file manager: addresses as "text/uri-list", each line ended by CR LF, and
    // no plain text. Returns where the drop landed on the page.
    QPointF dropOnBoard(const QByteArray &uriList, const QPoint &viewportPoint);
    // Asked from the manager on each call, so a check made after a load sees whichever document is
    // current then.
    BDocument *document() const { return m_window->documents()->document(); }

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowDrop::init()
{
    Settings::instance()->classicMode = false;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1200, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
}

// Qt Test runs this after a failed test function too, so the next init() does not start with an
// old window still open.
void TestMainWindowDrop::cleanup()
{
    m_window.reset();
}

// Coordinates go in as viewport pixels and come back as a scene position. A refused drag gives
// (-1, -1) and no drop event is sent, which callers check where a refusal would otherwise go
// unnoticed.
QPointF TestMainWindowDrop::dropOnBoard(const QByteArray &uriList, const QPoint &viewportPoint)
{
    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    QMimeData mimeData;
    mimeData.setData(QStringLiteral("text/uri-list"), uriList);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    // sendEvent() delivers at once, so the events and the mime data can live on the stack. The
    // order enter, move, drop is the one a real drag follows.
    QDragEnterEvent enter(viewportPoint, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(viewportPoint, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // The board takes the drop only after taking the drag.
    if (!move.isAccepted())
        return QPointF(-1, -1);
    QDropEvent drop(viewportPoint, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return view->mapToScene(viewportPoint);
}

void TestMainWindowDrop::fileManagerDropPlacesPicture()
{
    QVERIFY(m_window->boardView()->viewport()->acceptDrops());
    const QString folder = QDir::tempPath() + QStringLiteral("/x");
    QVERIFY(QDir().mkpath(folder));
    QImage photo(80, 50, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(folder + QStringLiteral("/my photo.png")));

    BPage *page = document()->currentPage();
    const int objectsBefore = page->objects().size();
    const int stepsBefore = document()->undoStack()->count();
    // The file on disk has a space in its name while the address has %20, so the picture is found
    // only if the board decodes the address.
    const QByteArray uriList
            = QUrl::fromLocalFile(folder).toEncoded() + QByteArrayLiteral("/my%20photo.png\r\n");
    const QPointF dropPoint = dropOnBoard(uriList, QPoint(300, 200));
    QVERIFY(dropPoint != QPointF(-1, -1));

    // The whole drop must cost a single undo step. The undo near the end relies on that: one step
    // back has to remove the picture.
    QTRY_COMPARE(document()->undoStack()->count(), stepsBefore + 1);
    QCOMPARE(page->objects().size(), objectsBefore + 1);
    auto *picture = dynamic_cast<BImage *>(page->objects().last());
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), QSize(80, 50));
    // The picture's own top left corner lies on the drop point; it is not centred there.
    QCOMPARE(picture->mapToScene(QPointF(0, 0)), dropPoint);
    // Nothing else arrives later.
    QTest::qWait(100);
    QCOMPARE(document()->undoStack()->count(), stepsBefore + 1);

    document()->undoStack()->undo();
    QCOMPARE(page->objects().size(), objectsBefore);
}

void TestMainWindowDrop::droppedBoardDocumentIsAppended()
{
    // Two pages or more make the outcomes distinct. Starting from 2, appending the whole lesson
    // gives 4, appending one page would give 3, and replacing the document would leave 2.
    while (document()->pageCount() < 2)
        document()->addPage(QString(), QString());
    const int pages = document()->pageCount();
    const QString lesson = QDir::tempPath() + QStringLiteral("/lesson one.tavrin");
    m_window->documents()->save(lesson, BDocumentManager::TavrinFormat, QString());
    QVERIFY(QFile::exists(lesson));

    BPage *page = document()->currentPage();
    const int objectsBefore = page->objects().size();
    // Connected before the drop, so a load that finishes inside the drop event is counted as well.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    dropOnBoard(QUrl::fromLocalFile(lesson).toEncoded() + QByteArrayLiteral("\r\n"),
                QPoint(100, 100));
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(document()->pageCount(), 2 * pages);
    // The lesson comes in as pages, so nothing may land on the page it was dropped on.
    QCOMPARE(page->objects().size(), objectsBefore);
}

void TestMainWindowDrop::undecodablePictureLeavesNoTrace()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/undecodable");
    QVERIFY(QDir().mkpath(folder));
    QFile broken(folder + QStringLiteral("/broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    QByteArray noise(2048, Qt::Uninitialized);
    // A fixed seed gives the same noise on each run, and quint32 arithmetic simply wraps. Bits 16
    // to 23 are used because the lowest bits of such a generator repeat quickly. The first byte is
    // 0xDC, whereas a PNG begins with 0x89.
    quint32 seed = 12345;
    for (char &byte : noise) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 16);
    }
    broken.write(noise);
    broken.close();

    BPage *page = document()->currentPage();
    const int objectsBefore = page->objects().size();
    QUndoStack *stack = document()->undoStack();
    const int stepsBefore = stack->count();
    const bool couldUndo = stack->canUndo();
    QSignalSpy published(ViewController::getInstance(), &ViewController::documentUpdate);
    // The notification list is shared by the whole process, so earlier toasts may still be in it.
    const int toastsBefore = Notification::instance()->notifications().size();

    QVERIFY(dropOnBoard(QUrl::fromLocalFile(broken.fileName()).toEncoded()
                                + QByteArrayLiteral("\r\n"),
                        QPoint(300, 200))
            != QPointF(-1, -1));
    // The toast shows that the failure has been handled. Checking the page before it could pass
    // merely because nothing had happened yet.
    QTRY_COMPARE(Notification::instance()->notifications().size(), toastsBefore + 1);
    QCOMPARE(Notification::instance()->notifications().constLast()->title(),
             QStringLiteral("Picture not loaded"));
    QTRY_COMPARE(page->objects().size(), objectsBefore);
    // A further pause gives a late object, undo step or update signal the time to show itself.
    QTest::qWait(100);
    QCOMPARE(page->objects().size(), objectsBefore);
    QCOMPARE(stack->count(), stepsBefore);
    QCOMPARE(stack->canUndo(), couldUndo);
    QCOMPARE(published.count(), 0);
    QVERIFY(ViewController::getInstance()->selection()->selectedObjects().isEmpty());
}

// A page saved from a web site with tables 30 levels deep, which the text layout would take
// minutes over: it arrives as a text whose tables go no deeper than the limit, words kept.
void TestMainWindowDrop::droppedHtmlWithDeepTablesBecomesText()
{
    QString html;
    const int levels = 30;
    // The loop leaves 30 tables open, each inside the second cell of the one before, and the
    // repeated closing tags below end them all. Each level holds one word, cell0 to cell29.
    for (int level = 0; level < levels; ++level)
        html += QStringLiteral("<table><tr><td>cell%1</td><td>").arg(level);
    html += QStringLiteral("</td></tr></table>").repeated(levels);
    const QString file = QDir::tempPath() + QStringLiteral("/deep tables.html");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(html.toUtf8());
    out.close();

    BPage *page = document()->currentPage();
    const int objectsBefore = page->objects().size();
    dropOnBoard(QUrl::fromLocalFile(file).toEncoded() + QByteArrayLiteral("\r\n"),
                QPoint(200, 150));
    QTRY_COMPARE(page->objects().size(), objectsBefore + 1);
    auto *text = dynamic_cast<BText *>(page->objects().last());
    QVERIFY(text);
    int depth = 0;
    // Follows the first child frame downwards and counts the tables. The root frame is not
    // counted, and the last round casts a null pointer, which adds 0: root, table, table gives 2.
    for (QTextFrame *frame = text->document()->rootFrame(); frame;) {
        const QList<QTextFrame *> children = frame->childFrames();
        frame = children.isEmpty() ? nullptr : children.first();
        depth += qobject_cast<QTextTable *>(frame) ? 1 : 0;
    }
    QCOMPARE(depth, ForeignHtml::kMostTableDepth);
    const QString words = text->document()->toPlainText();
    QVERIFY(words.contains(QStringLiteral("cell0")));
    // The word of the innermost table, far below the depth limit, proves that flattening keeps the
    // text.
    QVERIFY(words.contains(QStringLiteral("cell29")));
}

TAVRIN_TEST_MAIN(TestMainWindowDrop)
#include "tst_mainwindow_drop.moc"
