// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "tooldialogrig.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QImage>
#include <QSignalSpy>

#include <memory>

namespace {
using ToolDialogRig::settle;

// A window with a bar along one edge and the navigation panel in it, as the touch bar builds
// them; the panel is as large as its buttons, its top-left corner at panelPos in the bar.
struct Rig
{
    Rig(ModernMenuPos position, const QRect &barRect, const QPoint &panelPos)
        : window(std::make_unique<QWidget>())
    {
        window->resize(1280, 800);
        bar = new CustomWidget(window.get());
        bar->setGeometry(barRect);
        panel = new ModernMenuNavigation(position, bar);
        // Shown first, so that the panel sizes its buttons as it is resized.
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get(), kConditionDeadlineMs))
            qWarning("The test window did not become active");
        if (isHorizontalMenuPos(position)) {
            panel->arrangeHorizontally();
            panel->resize(200, barRect.height() - 4);
        } else {
            panel->arrangeVertically();
            panel->resize(barRect.width() - 4, 250);
        }
        panel->setGeometry(QRect(panelPos, panel->sizeHint()));
    }

    ModernDialogHome *home() const { return panel->homeDialog(); }
    QRect homeButtonRect() const
    {
        return QRect(panel->homeButton()->mapTo(window.get(), QPoint(0, 0)),
                     panel->homeButton()->size());
    }

    std::unique_ptr<QWidget> window;
    CustomWidget *bar = nullptr;
    ModernMenuNavigation *panel = nullptr;
};

// A touch in the middle of a menu button's picture.
void touch(ModernMenuButton *button, const QPoint &at = QPoint(-1, -1))
{
    QVERIFY(button->isVisible());
    const int side = qMin(button->width(), button->height());
    const QPoint point = at.x() < 0 ? QPoint(side / 2, side / 2) : at;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
}

void touch(CustomWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
} // namespace

class TestModernMenuNavigation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void homeOpensBesideItsButton_data();
    void homeOpensBesideItsButton();
    void secondHomeTouchLeavesTheDialogAlone();
    void messageDotTellsOfUnreadMessages();
    void saveAsksForAQuickSave();
    void blockedPanelStillOpensHome();
    void oneTouchTogglesThePalette();
    void sidePanelsShowWhenHandedOver();
};

void TestModernMenuNavigation::initTestCase()
{
    // The main window makes the hub before any menu.
    MessageHubForm::instance(nullptr)->hide();
}

void TestModernMenuNavigation::cleanup()
{
    OneTouchTool::instance()->hide();
    MessageHubForm::instance()->hide();
}

void TestModernMenuNavigation::homeOpensBesideItsButton_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QPoint>("panelPos");
    QTest::addColumn<QRect>("homeButton");
    QTest::addColumn<QPoint>("dialogPos");

    // The dialog is 250 x 518; horizontal Home buttons are 56 x 73, vertical ones 46 x 56.
    QTest::newRow("bottom") << int(MP_BOTTOM) << QRect(0, 723, 818, 77) << QPoint(100, 2)
                            << QRect(100, 725, 56, 73) << QPoint(95, 197);
    QTest::newRow("top") << int(MP_TOP) << QRect(0, 0, 818, 77) << QPoint(100, 2)
                         << QRect(100, 2, 56, 73) << QPoint(95, 84);
    QTest::newRow("left") << int(MP_LEFT) << QRect(0, 0, 50, 800) << QPoint(2, 100)
                          << QRect(2, 100, 46, 46) << QPoint(52, 100);
    QTest::newRow("right") << int(MP_RIGHT) << QRect(1230, 0, 50, 800) << QPoint(2, 100)
                           << QRect(1232, 100, 46, 46) << QPoint(962, 100);
    QTest::newRow("bottom, at the left edge")
            << int(MP_BOTTOM) << QRect(0, 723, 818, 77) << QPoint(2, 2) << QRect(2, 725, 56, 73)
            << QPoint(0, 197);
    QTest::newRow("bottom, at the right edge")
            << int(MP_BOTTOM) << QRect(0, 723, 1280, 77) << QPoint(1200, 2)
            << QRect(1200, 725, 56, 73) << QPoint(1030, 197);
}

void TestModernMenuNavigation::homeOpensBesideItsButton()
{
    QFETCH(int, position);
    QFETCH(QRect, bar);
    QFETCH(QPoint, panelPos);
    QFETCH(QRect, homeButton);
    QFETCH(QPoint, dialogPos);

    Rig rig(ModernMenuPos(position), bar, panelPos);
    QCOMPARE(rig.homeButtonRect(), homeButton);
    QCOMPARE(rig.home()->parentWidget(), rig.window.get());
    QVERIFY(rig.home()->isHidden());

    touch(rig.panel->homeButton());
    QTRY_VERIFY(rig.home()->isVisible());
    settle(rig.home());
    // Beside a bar on a side edge the menu has no pointer band, which would point up, but a
    // pointer at its side instead, level with the button.
    const bool side = position == MP_LEFT || position == MP_RIGHT;
    auto *pointerDown = rig.home()->findChild<QWidget *>(QStringLiteral("widgetArrowBottom"));
    auto *pointerUp = rig.home()->findChild<QWidget *>(QStringLiteral("widgetArrowTop"));
    const int band = pointerDown->height();
    QCOMPARE(rig.home()->geometry(),
             QRect(dialogPos, side ? QSize(250 + band, 518 - band) : QSize(250, 518)));
    QVERIFY(rig.panel->homeButton()->isChecked());
    // Otherwise the pointer band faces the button.
    const bool down = position == MP_BOTTOM;
    QCOMPARE(pointerDown->isVisible(), down);
    QCOMPARE(pointerUp->isVisible(), !down && !side);
    auto *sideways = rig.home()->findChild<QWidget *>(QStringLiteral("arrowSide"));
    QCOMPARE(sideways && sideways->isVisible(), side);
    if (side) {
        const QRect pointer(sideways->mapTo(rig.window.get(), QPoint()), sideways->size());
        QCOMPARE(pointer.center().y(), homeButton.center().y());
        if (position == MP_LEFT)
            QCOMPARE(pointer.left(), dialogPos.x());
        else
            QCOMPARE(pointer.right(), dialogPos.x() + 250 + band - 1);
        // The entries stand beside it, not under it.
        auto *entries = rig.home()->findChild<QWidget *>(QStringLiteral("widgetButtons"));
        QVERIFY(!entries->geometry().intersects(sideways->geometry()));
        // Its tip, the narrow end of the picture, faces the bar.
        const QImage picture = qobject_cast<CustomWidget *>(sideways)->icon().toImage();
        const auto opaqueIn = [&picture](int column) {
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                count += qAlpha(picture.pixel(column, y)) > 128 ? 1 : 0;
            return count;
        };
        const int nearBar = opaqueIn(position == MP_LEFT ? 1 : picture.width() - 2);
        const int farFromBar = opaqueIn(position == MP_LEFT ? picture.width() - 2 : 1);
        QVERIFY2(2 * nearBar < farFromBar,
                 qPrintable(QStringLiteral("%1 against %2").arg(nearBar).arg(farFromBar)));
    }
}

void TestModernMenuNavigation::secondHomeTouchLeavesTheDialogAlone()
{
    Rig rig(MP_BOTTOM, QRect(0, 723, 818, 77), QPoint(100, 2));
    touch(rig.panel->homeButton());
    settle(rig.home());
    const QRect opened = rig.home()->geometry();

    // The bar changed meanwhile; the open dialog stays where it is, and open.
    rig.panel->move(300, 2);
    touch(rig.panel->homeButton());
    QCoreApplication::processEvents();
    QVERIFY(rig.home()->isVisible());
    QVERIFY(!rig.home()->isAnimationRunning());
    QCOMPARE(rig.home()->geometry(), opened);
    QVERIFY(rig.panel->homeButton()->isChecked());

    // Closed by other means, the button follows, and the next touch places the dialog anew.
    rig.home()->hideWidget();
    QTRY_VERIFY(rig.home()->isHidden());
    QVERIFY(!rig.panel->homeButton()->isChecked());
    touch(rig.panel->homeButton());
    settle(rig.home());
    QVERIFY(rig.home()->isVisible());
    QCOMPARE(rig.home()->pos(), QPoint(295, 197));
}

void TestModernMenuNavigation::messageDotTellsOfUnreadMessages()
{
    Rig rig(MP_LEFT, QRect(0, 0, 54, 800), QPoint(2, 100));
    ModernMenuButton *home = rig.panel->homeButton();
    QCOMPARE(home->width(), 50);
    CustomWidget *dot = rig.panel->messageDot();
    QCOMPARE(dot->parentWidget(), home);
    QCOMPARE(dot->geometry(), QRect(30, 5, 15, 15));
    QVERIFY(dot->isHidden());

    QImage image(dot->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    dot->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(image.pixel(7, 7)), QColor(Qt::red));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);

    MessageHubForm *hub = MessageHubForm::instance();
    hub->addMessage(QStringLiteral("Saved."));
    QVERIFY(dot->isVisible());

    // A touch on the dot opens Home like a touch anywhere else on its picture.
    touch(home, dot->geometry().center());
    QTRY_VERIFY(rig.home()->isVisible());

    MessageHubEntry *entry = hub->entries().value(0);
    QVERIFY(entry);
    entry->findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
    QVERIFY(dot->isHidden());
}

void TestModernMenuNavigation::saveAsksForAQuickSave()
{
    Rig rig(MP_BOTTOM, QRect(0, 723, 818, 77), QPoint(100, 2));
    QSignalSpy quickSave(Settings::instance(), &Settings::quickSave);
    touch(rig.panel->saveButton());
    QCOMPARE(quickSave.count(), 1);
    QVERIFY(rig.home()->isHidden());
}

void TestModernMenuNavigation::blockedPanelStillOpensHome()
{
    Rig rig(MP_BOTTOM, QRect(0, 723, 818, 77), QPoint(100, 2));
    QSignalSpy quickSave(Settings::instance(), &Settings::quickSave);
    QSignalSpy newDocument(Settings::instance(), &Settings::newDocument);
    rig.panel->disconnectButtons();

    touch(rig.panel->saveButton());
    touch(rig.panel->oneTouchButton());
    QCoreApplication::processEvents();
    QCOMPARE(quickSave.count(), 0);
    QVERIFY(OneTouchTool::instance()->isHidden());

    touch(rig.panel->homeButton());
    settle(rig.home());
    QVERIFY(rig.home()->isVisible());
    touch(rig.home()->findChild<CustomWidget *>(QStringLiteral("buttonNew")));
    QCoreApplication::processEvents();
    QCOMPARE(newDocument.count(), 0);
    QVERIFY(rig.home()->isVisible());

    // Connected again, however often, every button answers once.
    rig.panel->connectButtons();
    rig.panel->connectButtons();
    touch(rig.home()->findChild<CustomWidget *>(QStringLiteral("buttonNew")));
    QCOMPARE(newDocument.count(), 1);
    touch(rig.panel->saveButton());
    QCOMPARE(quickSave.count(), 1);
}

void TestModernMenuNavigation::oneTouchTogglesThePalette()
{
    Rig rig(MP_BOTTOM, QRect(0, 723, 818, 77), QPoint(100, 2));
    OneTouchTool *palette = OneTouchTool::instance();
    ModernMenuButton *button = rig.panel->oneTouchButton();
    QVERIFY(palette->isHidden());
    QVERIFY(!button->isChecked());

    touch(button);
    QTRY_VERIFY(palette->isVisible());
    QVERIFY(button->isChecked());
    settle(palette);

    touch(button);
    QTRY_VERIFY(palette->isHidden());
    QVERIFY(!button->isChecked());

    // Shown and closed from elsewhere (the main window, the palette's own close button).
    palette->showWidget(false);
    QTRY_VERIFY(button->isChecked());
    settle(palette);
    palette->hideWidget();
    QTRY_VERIFY(!button->isChecked());
}

void TestModernMenuNavigation::sidePanelsShowWhenHandedOver()
{
    Rig rig(MP_BOTTOM, QRect(0, 723, 818, 77), QPoint(100, 2));
    // Nothing to show yet: nothing happens.
    rig.panel->showSessionToolsDialog();
    rig.panel->showResourceBankDialog();

    auto *sessionTools = new SessionToolsDialog(rig.window.get());
    auto *resourceBank = new ResourceBankDialog(rig.window.get());
    sessionTools->hide();
    resourceBank->hide();
    rig.panel->setSessionToolsDialog(sessionTools);
    rig.panel->setResourceBankDialog(resourceBank);

    rig.panel->showSessionToolsDialog();
    QTRY_VERIFY(sessionTools->isVisible());
    rig.panel->showResourceBankDialog();
    QTRY_VERIFY(resourceBank->isVisible());
    // Their showing is no business of the panel's buttons.
    QVERIFY(!rig.panel->homeButton()->isChecked());
    QVERIFY(!rig.panel->oneTouchButton()->isChecked());
}

TAVRIN_TEST_MAIN(TestModernMenuNavigation)
#include "tst_modernmenunavigation.moc"
