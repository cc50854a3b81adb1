/*
 * Opens the mandala settings window on a real Mandala, clicks its tiles and boxes and checks what
 * arrives in the mandala. setMandala() comes before any tile is looked up, because a window
 * without a mandala has none. Clicks go to the tile and box widgets themselves, while strokes are
 * sent as mouse events to a scene that owns the mandala. The mandala, or its scene, is declared
 * before the window, so the window is gone before the object it points to.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "presentation/mandala.h"
#include "presentation/mandalasettingswidget.h"
#include "presentation/modecolorwidget.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

class TestMandalaSettingsWidget : public QObject
{
    Q_OBJECT
private slots:
    void windowShowsItsTilesAndBoxes();
    void nullMandalaIsRefused();
    void flipAndRotateAreAnExclusivePair_data();
    void flipAndRotateAreAnExclusivePair();
    void colourTilesOpenAGroupEachTime();
    void modeTileSetsTheModeAndKeepsStrokes();
    void releaseOutsideATileChoosesNothing();
    void headerCloseOnlyHides();

private:
    // Mode and colour tiles are the same class, so kind() tells them apart. The result keeps the
    // order of findChildren(), and tests that use at(5) or last() rely on it.
    static QList<ModeColorWidget *> tiles(QWidget *window, int kind)
    {
        QList<ModeColorWidget *> result;
        for (ModeColorWidget *tile : window->findChildren<ModeColorWidget *>()) {
            if (tile->kind() == kind)
                result << tile;
        }
        return result;
    }
    // Sends press and release, both at the centre. A tile needs the release to fall inside it as
    // well before it reports a choice.
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
};

void TestMandalaSettingsWidget::windowShowsItsTilesAndBoxes()
{
    Mandala mandala;
    MandalaSettingsWidget window;
    window.setMandala(&mandala);
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    QCOMPARE(window.findChild<CustomDialogHeader *>(QStringLiteral("header"))->title(),
             QStringLiteral("Mandala Pen"));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.backgroundColor(), QColor(236, 240, 241));
    QCOMPARE(window.borderColor(), QColor(38, 41, 47));
    // A new mandala starts with plain turning and without colour groups, and the boxes have to
    // show that.
    QVERIFY(window.rotateBox()->isChecked());
    QVERIFY(!window.flipBox()->isChecked());
    QVERIFY(!window.colorsBox()->isChecked());

    const QList<ModeColorWidget *> modeTiles = tiles(&window, ModeColorWidget::ModeTile);
    QCOMPARE(modeTiles.size(), 6);
    for (ModeColorWidget *tile : modeTiles) {
        QCOMPARE(tile->pixmap().size(), QSize(120, 120));
        // Every picture shows the mode's guide rays on white.
        const QImage picture = tile->pixmap().toImage();
        // (10, 30) is 50 left of and 30 above the middle (60, 60), so it lies on neither an axis
        // nor a diagonal.
        QCOMPARE(picture.pixelColor(10, 30), QColor(Qt::white));
    }
    const QList<ModeColorWidget *> colorTiles = tiles(&window, ModeColorWidget::ColorTile);
    QCOMPARE(colorTiles.size(), 16);
    QCOMPARE(colorTiles.first()->color(), QColor(0, 0, 0));
    QCOMPARE(colorTiles.last()->color(), QColor(128, 128, 128));
}

void TestMandalaSettingsWidget::nullMandalaIsRefused()
{
    MandalaSettingsWidget window;
    // Shown first, so that the refused call has a visible window to hide.
    window.showNormal();
    LogCapture log;
    window.setMandala(nullptr);
    QVERIFY(log.contains(QStringLiteral("Error, mandal object is null.")));
    QVERIFY(!window.isVisible());
    // The tiles are made only once a mandala has been accepted.
    QVERIFY(window.findChildren<ModeColorWidget *>().isEmpty());
}

void TestMandalaSettingsWidget::flipAndRotateAreAnExclusivePair_data()
{
    QTest::addColumn<bool>("clickFlip");
    QTest::addColumn<bool>("flipAfter");
    QTest::addColumn<bool>("mirrorAfter");
    QTest::newRow("ticking flip mirrors") << true << true << true;
    // Rotate starts ticked, so a click unticks it, and flip has to take over because one of the
    // pair stays ticked.
    QTest::newRow("unticking rotate mirrors") << false << true << true;
}

void TestMandalaSettingsWidget::flipAndRotateAreAnExclusivePair()
{
    QFETCH(bool, clickFlip);
    QFETCH(bool, flipAfter);
    QFETCH(bool, mirrorAfter);
    Mandala mandala;
    MandalaSettingsWidget window;
    window.setMandala(&mandala);
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    click(clickFlip ? window.flipBox() : window.rotateBox());
    QCOMPARE(window.flipBox()->isChecked(), flipAfter);
    // Exactly one box is ticked after either click, so rotate is the opposite of flip.
    QCOMPARE(window.rotateBox()->isChecked(), !flipAfter);
    QCOMPARE(mandala.mirror(), mirrorAfter);

    // The other box of the pair turns it back.
    click(clickFlip ? window.rotateBox() : window.flipBox());
    // In the first row this click ticked rotate; in the second it unticked flip. Both have to end
    // in the starting state.
    QCOMPARE(window.flipBox()->isChecked(), !flipAfter);
    QCOMPARE(window.rotateBox()->isChecked(), flipAfter);
    QCOMPARE(mandala.mirror(), !mirrorAfter);
}

void TestMandalaSettingsWidget::colourTilesOpenAGroupEachTime()
{
    // The scene owns the mandala and is declared before the window, so it is destroyed after it.
    QGraphicsScene scene(0, 0, 200, 100);
    auto *mandala = new Mandala;
    scene.addItem(mandala);
    mandala->setArea(scene.sceneRect());
    MandalaSettingsWidget window;
    window.setMandala(mandala);
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    const QList<ModeColorWidget *> colorTiles = tiles(&window, ModeColorWidget::ColorTile);
    // Colour groups are still off, so this choice sets the pen colour but opens no group. That is
    // why the first group below is number 1.
    click(colorTiles.at(5));
    QCOMPARE(mandala->penColor(), QColor(255, 0, 0));

    click(window.colorsBox());
    QVERIFY(mandala->colorGroups());
    // Draws one horizontal stroke from x 110 to 130 at the given height; the release is at the
    // place of the move.
    auto drawStroke = [&scene](qreal y) {
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove,
                                  QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(QPointF(type == QEvent::GraphicsSceneMousePress ? 110 : 130, y));
            event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton
                                                                       : Qt::LeftButton);
            QCoreApplication::sendEvent(&scene, &event);
        }
    };
    // The same colour twice still opens two groups.
    click(colorTiles.at(1));
    drawStroke(10);
    click(colorTiles.at(1));
    // Each click is followed by a stroke, because a group without strokes gives no record.
    drawStroke(20);
    const auto paths = mandala->paths();
    QCOMPARE(paths.size(), 2);
    // Nothing was drawn before the first blue click, so there is no record for group 0.
    QCOMPARE(paths.at(0).second, 1);
    QCOMPARE(paths.at(1).second, 2);
    QCOMPARE(mandala->pathColor(1), QColor(0, 0, 255));
}

void TestMandalaSettingsWidget::modeTileSetsTheModeAndKeepsStrokes()
{
    QGraphicsScene scene(0, 0, 200, 100);
    auto *mandala = new Mandala;
    scene.addItem(mandala);
    mandala->setArea(scene.sceneRect());
    MandalaSettingsWidget window;
    window.setMandala(mandala);
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // The same mandala serves all tiles, so the strokes add up, and each is drawn in the mode
    // chosen in the round before.
    for (ModeColorWidget *tile : tiles(&window, ModeColorWidget::ModeTile)) {
        // A press and release without a move in between already count as a stroke.
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(QPointF(110, 40));
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &press);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setScenePos(QPointF(110, 40));
        release.setButton(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &release);
        QVERIFY(mandala->hasStrokes());

        // The number of path elements in the first record before the click. If the mode change
        // rebuilt the earlier strokes with another number of copies, the comparison below would
        // fail.
        const int copies
                = mandala->paths().isEmpty() ? 0 : mandala->paths().first().first.elementCount();
        click(tile);
        QCOMPARE(mandala->mode(), tile->mode());
        // The strokes drawn so far stay as the canvas shows them.
        QVERIFY(mandala->hasStrokes());
        QCOMPARE(mandala->paths().first().first.elementCount(), copies);
    }
}

void TestMandalaSettingsWidget::releaseOutsideATileChoosesNothing()
{
    Mandala mandala;
    MandalaSettingsWidget window;
    window.setMandala(&mandala);
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    ModeColorWidget *tile = tiles(&window, ModeColorWidget::ColorTile).at(3);
    QSignalSpy chosen(tile, &ModeColorWidget::onPen);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
    // Positions are relative to the tile, so (-5, -5) lies beyond its top left corner. The release
    // still goes to the tile, which has to ignore it.
    QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    QCOMPARE(chosen.count(), 0);
    // Black is the pen colour a new mandala starts with.
    QCOMPARE(mandala.penColor(), QColor(Qt::black));
}

void TestMandalaSettingsWidget::headerCloseOnlyHides()
{
    Mandala mandala;
    // QPointer turns null when the window is deleted, which is what the check further down relies
    // on.
    QPointer<MandalaSettingsWidget> window = new MandalaSettingsWidget;
    window->setMandala(&mandala);
    window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window, kConditionDeadlineMs));
    click(window->flipBox());
    emit window->findChild<CustomDialogHeader *>(QStringLiteral("header"))->hideWidgetRequest();
    // Carries out any pending deleteLater() at once. Without it, a window merely marked for
    // deletion would still look alive here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    window->showNormal();
    // The box was ticked before the hide, so finding it ticked shows that the window kept its
    // state.
    QVERIFY(window->flipBox()->isChecked());
    // The window has no parent to delete it, and it goes here while the mandala it refers to still
    // exists.
    delete window;
}

TAVRIN_TEST_MAIN(TestMandalaSettingsWidget)
#include "tst_mandalasettingswidget.moc"
