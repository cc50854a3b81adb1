// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "base/widgetscaling.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/modernmenubutton.h"

#include <QFontDatabase>
#include <QLabel>
#include <QSignalSpy>

// The touch menu's button: its size with and without captions, the caption shrinking until
// it fits, and the clicks and long presses on its icon.
class TestModernMenuButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sizes_data();
    void sizes();
    void tallButtonKeepsItsSizeWhenShown();
    void captionShrinksUntilItFits_data();
    void captionShrinksUntilItFits();
    void tinyButtonWidensForItsCaption();
    void largeButtonWidensForItsCaptionAtItsSmallestSize();
    void captionTakesTheThemeColour();
    void scalingKeepsTheSizeRule();
    void iconReportsClicksAndLongPresses();

private:
    static QLabel *caption(ModernMenuButton *button)
    {
        return button->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    }
    static CustomWidget *icon(ModernMenuButton *button)
    {
        return button->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
};

void TestModernMenuButton::initTestCase()
{
    // Captions are measured in the program's own font, the same on every machine.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    QVERIFY(id >= 0);
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
}

void TestModernMenuButton::init()
{
    Settings::instance()->modernButtonsDescription = true;
}

void TestModernMenuButton::sizes_data()
{
    QTest::addColumn<bool>("captions");
    QTest::addColumn<bool>("tall");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("captionShown");
    QTest::newRow("captions, regular 80")
            << true << false << 80 << QSize(61, 80) << QSize(61, 61) << 15 << true;
    // Along a side bar the caption would shrink to a few pixels: the icon names itself in its
    // tool tip instead.
    QTest::newRow("captions, tall 64")
            << true << true << 64 << QSize(64, 64) << QSize(64, 64) << -1 << false;
    QTest::newRow("no captions, regular 64")
            << false << false << 64 << QSize(64, 64) << QSize(64, 64) << 12 << false;
    QTest::newRow("no captions, tall 64")
            << false << true << 64 << QSize(64, 64) << QSize(64, 64) << -1 << false;
}

void TestModernMenuButton::sizes()
{
    QFETCH(bool, captions);
    QFETCH(bool, tall);
    QFETCH(int, size);
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, iconSize);
    QFETCH(int, pixelSize);
    QFETCH(bool, captionShown);
    Settings::instance()->modernButtonsDescription = captions;
    QWidget window;
    window.resize(300, 200);
    auto *button = new ModernMenuButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    button->setIcon(40, QStringLiteral(":/icons/icons/modernMenu/Pens.png"),
                    QStringLiteral("Pens"));
    if (tall)
        button->setButtonSizeTall(size);
    else
        button->setButtonSize(size);
    QCOMPARE(button->size(), buttonSize);
    QCOMPARE(icon(button)->size(), iconSize);
    QCOMPARE(caption(button)->isVisible(), captionShown);
    QCOMPARE(caption(button)->text(), QStringLiteral("Pens"));
    if (pixelSize > 0)
        QCOMPARE(caption(button)->font().pixelSize(), pixelSize);
    QCOMPARE(caption(button)->toolTip(), QStringLiteral("Pens"));
    // Without a caption under it the icon names itself.
    QCOMPARE(icon(button)->toolTip(), captionShown ? QString() : QStringLiteral("Pens"));
}

void TestModernMenuButton::tallButtonKeepsItsSizeWhenShown()
{
    // Sized before its window shows, as the menu does: the resize delivered at showing
    // must not turn it into a regular button.
    QWidget window;
    window.resize(300, 200);
    auto *button = new ModernMenuButton(&window);
    button->setIcon(40, QStringLiteral(":/icons/icons/modernMenu/Pens.png"),
                    QStringLiteral("Pens"));
    button->setButtonSizeTall(64);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QCOMPARE(button->size(), QSize(64, 64));
    QCOMPARE(icon(button)->size(), QSize(64, 64));
}

void TestModernMenuButton::captionShrinksUntilItFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("elided");
    QTest::addColumn<int>("top");
    // At size 80 the caption is 61 wide; the icon is 61 high, so the caption starts at 57
    // and one pixel lower for every step down.
    QTest::newRow("fits at once") << QStringLiteral("Pens") << 15 << false << 57;
    QTest::newRow("fits two steps down") << QStringLiteral("Highlighter") << 13 << false << 59;
    // Never below the reading size, 12 pixels at scale 1: a caption too wide there widens
    // its button instead.
    QTest::newRow("a little too wide at the reading size")
            << QStringLiteral("Screenshare") << 12 << false << 60;
    QTest::newRow("far too wide at the reading size")
            << QStringLiteral("Interactive whiteboard") << 12 << false << 60;
}

void TestModernMenuButton::captionShrinksUntilItFits()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, elided);
    QFETCH(int, top);
    QWidget window;
    window.resize(300, 200);
    auto *button = new ModernMenuButton(&window);
    button->setIcon(80, QStringLiteral(":/icons/icons/modernMenu/Pens.png"), text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    QLabel *label = caption(button);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().weight(), int(QFont::Medium));
    QCOMPARE(label->text().endsWith(QChar(0x2026)), elided);
    QCOMPARE(label->text() == text, !elided);
    QVERIFY(button->width() >= 61);
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= button->width());
    QCOMPARE(label->toolTip(), text);
    QCOMPARE(label->geometry(), QRect(QPoint(0, top), QPoint(button->width() - 1, 79)));
}

void TestModernMenuButton::tinyButtonWidensForItsCaption()
{
    QWidget window;
    window.resize(300, 200);
    auto *button = new ModernMenuButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    const QString text = QStringLiteral("Interactive whiteboard");
    button->setIcon(3, QStringLiteral(":/icons/icons/modernMenu/Pens.png"), text);

    // The caption keeps the reading size however small the button, which widens for it.
    QCOMPARE(button->height(), 3);
    QCOMPARE(caption(button)->font().pixelSize(), 12);
    QCOMPARE(caption(button)->text(), text);
    QVERIFY(QFontMetrics(caption(button)->font()).horizontalAdvance(text) <= button->width());
    QCOMPARE(caption(button)->toolTip(), text);
}

// A tall button's caption shrinks only to three quarters of its usual size (16 pixels at
// height 120), well above the reading size: a caption too wide there widens the button.
void TestModernMenuButton::largeButtonWidensForItsCaptionAtItsSmallestSize()
{
    QWidget window;
    window.resize(400, 200);
    auto *button = new ModernMenuButton(&window);
    const QString text = QStringLiteral("Interactive whiteboard");
    button->setIcon(120, QStringLiteral(":/icons/icons/modernMenu/Pens.png"), text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    QLabel *label = caption(button);
    QCOMPARE(label->font().pixelSize(), 16);
    QCOMPARE(label->text(), text);
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= button->width());
    QCOMPARE(button->width(), button->widthFor(120));
}

void TestModernMenuButton::captionTakesTheThemeColour()
{
    QWidget window;
    window.resize(300, 200);
    window.setStyleSheet(QStringLiteral("QWidget#board { background: black; }"));
    window.setObjectName(QStringLiteral("board"));
    auto *button = new ModernMenuButton(&window);
    button->setIcon(80, QStringLiteral(":/icons/icons/modernMenu/Pens.png"),
                    QStringLiteral("Pens"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // The menu's theme writes captions in white, to be read on its dark bar.
    const QRect area = caption(button)->geometry();
    const QImage shown = window.grab(area).toImage();
    int white = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            white += shown.pixelColor(x, y).lightness() > 240 ? 1 : 0;
    }
    QVERIFY(white > 10);
}

void TestModernMenuButton::scalingKeepsTheSizeRule()
{
    QWidget window;
    window.resize(300, 200);
    auto *regular = new ModernMenuButton(&window);
    regular->setIcon(40, QStringLiteral(":/icons/icons/modernMenu/Pens.png"),
                     QStringLiteral("Pens"));
    auto *tall = new ModernMenuButton(&window);
    tall->setIcon(40, QStringLiteral(":/icons/icons/modernMenu/Text.png"), QStringLiteral("Text"));
    tall->setButtonSizeTall(40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    scaleWidgetTree(regular, 2.0);
    QCOMPARE(regular->size(), QSize(61, 80));
    QCOMPARE(icon(regular)->size(), QSize(61, 61));
    scaleWidgetTree(tall, 2.0);
    QCOMPARE(tall->size(), QSize(80, 80));
    QCOMPARE(icon(tall)->size(), QSize(80, 80));
}

void TestModernMenuButton::iconReportsClicksAndLongPresses()
{
    QWidget window;
    window.resize(300, 200);
    auto *button = new ModernMenuButton(&window);
    button->setIcon(80, QStringLiteral(":/icons/icons/modernMenu/Pens.png"),
                    QStringLiteral("Pens"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    QSignalSpy clicked(button, &ModernMenuButton::buttonClicked);
    QSignalSpy longPress(button, &CustomWidget::longPress);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(longPress.count(), 0);

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(longPress.wait(kConditionDeadlineMs));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(longPress.count(), 1);
    // A long press is no click.
    QCOMPARE(clicked.count(), 1);

    // The checked state shows on the icon too.
    button->setChecked(true);
    QVERIFY(button->isChecked());
    QVERIFY(icon(button)->isChecked());
}

TAVRIN_TEST_MAIN(TestModernMenuButton)
#include "tst_modernmenubutton.moc"
