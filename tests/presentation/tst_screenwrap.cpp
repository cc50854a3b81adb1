/*
 * Exercises a picture that covers the screen and can be pulled aside, put back, cut to a chosen
 * rectangle or given another picture. The tests click the icons and drag the cover by pointer
 * events, then read back two rectangles: where the cover is now and where the restore icon will
 * return it. Dragging changes only the first; choosing a rectangle after the resize icon changes
 * both.
 */
#include "common/filedialoganswer.h"
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "pointer.h"
#include "presentation/screenwrap.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

class TestScreenWrap : public QObject
{
    Q_OBJECT
private slots:
    void coverFillsTheScreenWithIconsAtTheRight();
    void coverShowsItsPictureAndKeepsItForAFileThatIsNoPicture();
    void dragPullsTheCoverAndRestoreBringsItBack();
    void clickWithoutMovementKeepsTheCover();
    void chosenRectangleBecomesTheRestorePlace();
    void rectangleDraggedToTheEdgeReachesIt();

private:
    static QRect screen() { return Settings::instance()->currentScreenGeometry(); }
    // Sends no move between press and release. The cover treats such a click differently from a
    // drag, so the helper must not add one.
    static void click(ScreenWrap *wrap, const QPoint &local)
    {
        const QPoint global = wrap->mapToGlobal(local);
        sendPointer(wrap, QEvent::MouseButtonPress, global);
        sendPointer(wrap, QEvent::MouseButtonRelease, global);
    }
    static void drag(ScreenWrap *wrap, const QPoint &from, const QPoint &to)
    {
        dragPointer(wrap, wrap->mapToGlobal(from), wrap->mapToGlobal(to), 3);
    }
};

void TestScreenWrap::coverFillsTheScreenWithIconsAtTheRight()
{
    ScreenWrap wrap;
    wrap.showScreenWrap();
    const QRect s = screen();
    QCOMPARE(wrap.geometry(), s);
    // The cover is measured in the window's own coordinates and starts at (0, 0) wherever the
    // screen itself begins.
    QCOMPARE(wrap.coverRect(), QRect(0, 0, s.width(), s.height()));
    QVERIFY(!wrap.isPulled());
    // Each icon is 40 wide, which leaves 25 free to the right of it. They stand 50 apart, so there
    // is a gap of 10 between two of them.
    const int x = s.width() - 65;
    QCOMPARE(wrap.restoreRect(), QRect(x, s.height() - 300, 40, 40));
    QCOMPARE(wrap.resizeRect(), QRect(x, s.height() - 250, 40, 40));
    QCOMPARE(wrap.settingsRect(), QRect(x, s.height() - 200, 40, 40));
    QCOMPARE(wrap.closeRect(), QRect(x, s.height() - 150, 40, 40));
}

void TestScreenWrap::coverShowsItsPictureAndKeepsItForAFileThatIsNoPicture()
{
    // Makes the file chooser a Qt widget of this program; the prepared answer below is handed a
    // QFileDialog, which a native chooser would not offer in the same way.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    ScreenWrap wrap;
    wrap.showScreenWrap();
    QVERIFY(!wrap.cover().isNull());
    const QImage shown = wrap.grab().toImage();
    // A third of the way across is well clear of the icons at the right, so the pixel belongs to
    // the cover's picture.
    QVERIFY(shown.pixelColor(shown.width() / 3, shown.height() / 2) != QColor(Qt::lightGray));
    QCOMPARE(shown.pixelColor(shown.width() / 3, shown.height() / 2).alpha(), 255);
    // The cache key identifies the pixmap's content. If it is the same at the end, the picture was
    // neither replaced nor loaded again.
    const qint64 picture = wrap.cover().cacheKey();

    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Homework: page 12\n");
    file.close();
    QSignalSpy told(&wrap, &ScreenWrap::userMessage);
    bool asked = false;
    // The answer has to be waiting before the click, because the dialog opens and is answered
    // inside it; asked is checked straight afterwards.
    FileDialogAnswer::chooseNext(this, notes, [&asked](QFileDialog *) { asked = true; });
    click(&wrap, wrap.settingsRect().center());
    QVERIFY(asked);
    QCOMPARE(told.count(), 1);
    // The message names the file without its folder.
    QCOMPARE(told.first().first().toString(),
             QStringLiteral("The picture could not be read: notes.txt"));
    QCOMPARE(wrap.cover().cacheKey(), picture);
}

void TestScreenWrap::dragPullsTheCoverAndRestoreBringsItBack()
{
    ScreenWrap wrap;
    wrap.showScreenWrap();
    const QRect full = wrap.coverRect();
    drag(&wrap, QPoint(100, 100), QPoint(250, 40));
    QVERIFY(wrap.isPulled());
    // The cover follows the pointer by the whole distance, (250 - 100, 40 - 100), and may leave
    // the screen: its top is now at -60.
    QCOMPARE(wrap.coverRect(), full.translated(150, -60));

    // The restore icon reacts only while the cover is pulled away.
    click(&wrap, wrap.restoreRect().center());
    QVERIFY(!wrap.isPulled());
    QCOMPARE(wrap.coverRect(), full);
}

void TestScreenWrap::clickWithoutMovementKeepsTheCover()
{
    ScreenWrap wrap;
    wrap.showScreenWrap();
    const QRect full = wrap.coverRect();
    click(&wrap, wrap.resizeRect().center());
    QVERIFY(wrap.isSelecting());
    QVERIFY(wrap.isVisible());
    // A click gives no rectangle to choose. It still ends the selecting, and both the cover and
    // its restore place stay as they were.
    click(&wrap, QPoint(300, 200));
    QVERIFY(!wrap.isSelecting());
    QCOMPARE(wrap.coverRect(), full);
    QCOMPARE(wrap.savedRect(), full);
}

void TestScreenWrap::chosenRectangleBecomesTheRestorePlace()
{
    ScreenWrap wrap;
    wrap.showScreenWrap();
    click(&wrap, wrap.resizeRect().center());
    // Dragged from bottom right to top left, so the corners have to be put in order. The size is
    // the plain distance, 300 - 100 = 200 and 200 - 50 = 150, with no extra pixel for the end
    // point.
    drag(&wrap, QPoint(300, 200), QPoint(100, 50));
    const QRect chosen(100, 50, 200, 150);
    QCOMPARE(wrap.coverRect(), chosen);
    QCOMPARE(wrap.savedRect(), chosen);

    drag(&wrap, QPoint(150, 100), QPoint(160, 130));
    QCOMPARE(wrap.coverRect(), chosen.translated(10, 30));
    // Restoring now leads to the chosen rectangle and no longer to the full screen.
    click(&wrap, wrap.restoreRect().center());
    QCOMPARE(wrap.coverRect(), chosen);
}

void TestScreenWrap::rectangleDraggedToTheEdgeReachesIt()
{
    ScreenWrap wrap;
    wrap.showScreenWrap();
    const QRect s = screen();
    click(&wrap, wrap.resizeRect().center());
    // The pointer cannot get past the last pixel. On a screen 800 wide it stops at 799, and the
    // plain distance from 100 would be 699; the cover has to be 700 wide, or a strip of one pixel
    // would stay open at the edge.
    drag(&wrap, QPoint(100, 50), QPoint(s.width() - 1, s.height() - 1));
    QCOMPARE(wrap.coverRect(), QRect(100, 50, s.width() - 100, s.height() - 50));
}

TAVRIN_TEST_MAIN(TestScreenWrap)
#include "tst_screenwrap.moc"
