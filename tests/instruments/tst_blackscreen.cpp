/*
 * Drives the dialog that blanks the screen with a short message, from typing the text to removing
 * the cover. OK hides the dialog and shows a separate cover window, which is made on the first OK
 * and kept for later ones. Cancel and the header's close request hide the dialog without making a
 * cover. Each test gets its own parent window and dialog, but the interface scale lives in shared
 * settings and has to be put back by the test that changes it.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "instruments/blackscreen.h"
#include "instruments/bscreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <memory>

namespace {
// The centre of the widget's own rectangle stays inside it at any interface scale.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
} // namespace

class TestBlackScreen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensWithTheMessageFieldFocused();
    void okCoversTheScreenWithTheMessage();
    void pressRemovesTheCoverAndTheNextOkReusesIt();
    void cancelAndCloseOnlyHideTheDialog();
    void messageIsShownAsTyped_data();
    void messageIsShownAsTyped();
    void followsTheInterfaceScale();

private:
    // Fields and buttons are found by object name, so a name changed in the dialog yields null
    // here.
    QLineEdit *messageField() const
    {
        return m_dialog->findChild<QLineEdit *>(QStringLiteral("lE_DisplayMessage"));
    }
    CustomWidget *button(const char *name) const
    {
        return m_dialog->findChild<CustomWidget *>(QLatin1String(name));
    }

    std::unique_ptr<QWidget> m_window;
    // Created with m_window as parent; cleanup() relies on that to delete it and then only clears
    // the pointer.
    BlackScreen *m_dialog = nullptr;
};

void TestBlackScreen::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(600, 400);
    m_window->show();
    m_dialog = new BlackScreen(m_window.get());
}

void TestBlackScreen::cleanup()
{
    m_window.reset();
    m_dialog = nullptr;
}

void TestBlackScreen::opensWithTheMessageFieldFocused()
{
    QVERIFY(m_dialog->isWindow());
    QVERIFY(m_dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(messageField()->text(), QStringLiteral("Silence"));

    m_dialog->showWidget();
    QVERIFY(m_dialog->isVisible());
    // Activation and focus arrive from the window system some time after showing, so both are
    // waited for.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog, kConditionDeadlineMs));
    QTRY_VERIFY(messageField()->hasFocus());
    // Placed on the screen.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            m_dialog->frameGeometry()));
}

void TestBlackScreen::okCoversTheScreenWithTheMessage()
{
    m_dialog->showWidget();
    // No cover exists until OK is first clicked.
    QVERIFY(!m_dialog->cover());
    click(button("b_Ok"));

    BScreen *cover = m_dialog->cover();
    QVERIFY(cover);
    QVERIFY(cover->isVisible());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(cover->message(), QStringLiteral("<font color='#ff0000'>Silence</font>"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The cover takes the whole screen, not just the area left free by panels, and starts at y 0.
    QCOMPARE(cover->geometry(), QRect(screen.left(), 0, screen.width(), screen.height()));
    QVERIFY(cover->windowFlags().testFlag(Qt::FramelessWindowHint));

    // Black everywhere but the red letters, which sit in the middle in large type.
    const QImage shot = cover->grab().toImage();
    QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::black));
    QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(Qt::black));
    // Collects the bounding box of all clearly red pixels. Its centre may lie at most a twentieth
    // of the cover's size from the middle, which on a 1920 by 1080 cover is less than 96 pixels
    // across and 54 down.
    QRect red;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    QVERIFY(!red.isEmpty());
    QVERIFY(qAbs(red.center().x() - shot.width() / 2) < shot.width() / 20);
    QVERIFY(qAbs(red.center().y() - shot.height() / 2) < shot.height() / 20);
    const QLabel *label = cover->findChild<QLabel *>();
    // The type size follows the screen height: 1080 gives 72 pixels.
    QCOMPARE(label->font().pixelSize(), screen.height() / 15);
    QVERIFY(label->font().bold());
}

void TestBlackScreen::pressRemovesTheCoverAndTheNextOkReusesIt()
{
    m_dialog->showWidget();
    click(button("b_Ok"));
    BScreen *cover = m_dialog->cover();
    QTest::mouseClick(cover, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QVERIFY(!cover->isVisible());

    m_dialog->showWidget();
    messageField()->setText(QStringLiteral("Pens down"));
    click(button("b_Ok"));
    // The same pointer as before shows that the hidden cover is used again, now with the new text.
    QCOMPARE(m_dialog->cover(), cover);
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->message(), QStringLiteral("<font color='#ff0000'>Pens down</font>"));
}

void TestBlackScreen::cancelAndCloseOnlyHideTheDialog()
{
    m_dialog->showWidget();
    messageField()->setText(QStringLiteral("Eyes on me"));
    click(button("b_Cancel"));
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!m_dialog->cover());

    m_dialog->showWidget();
    QCOMPARE(messageField()->text(), QStringLiteral("Eyes on me"));
    QWidget *header = m_dialog->findChild<QWidget *>(QStringLiteral("header"));
    // The header is found as a plain QWidget, so its signal is called by name.
    QVERIFY(QMetaObject::invokeMethod(header, "hideWidgetRequest"));
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!m_dialog->cover());
    QCOMPARE(messageField()->text(), QStringLiteral("Eyes on me"));
}

// The message sits inside rich text, so typed markup must be escaped to appear as letters. An
// empty message still covers the screen.
void TestBlackScreen::messageIsShownAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");

    QTest::newRow("empty") << QString() << QStringLiteral("<font color='#ff0000'></font>");
    QTest::newRow("markup") << QStringLiteral("<b>5 < 6</b> & done")
                            << QStringLiteral("<font color='#ff0000'>&lt;b&gt;5 &lt; 6&lt;/b&gt; "
                                              "&amp; done</font>");
}

void TestBlackScreen::messageIsShownAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, label);

    m_dialog->showWidget();
    messageField()->setText(typed);
    click(button("b_Ok"));
    QCOMPARE(m_dialog->cover()->message(), label);
    QVERIFY(m_dialog->cover()->isVisible());
}

void TestBlackScreen::followsTheInterfaceScale()
{
    QCOMPARE(m_dialog->size(), QSize(350, 190));
    QCOMPARE(messageField()->font().pixelSize(), 22);
    // Applies to the dialog already built: sizes and fonts double, 350 by 190 becoming 700 by 380.
    setInterfaceScale(2.0);
    QCOMPARE(m_dialog->size(), QSize(700, 380));
    QCOMPARE(messageField()->font().pixelSize(), 44);
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("label"))->font().pixelSize(), 44);
    QCOMPARE(messageField()->height(), 70);
    QCOMPARE(button("b_Ok")->size(), QSize(70, 70));

    // The settings outlive this test, and others expect sizes at scale one.
    Settings::instance()->uiScale = 1.0;
    Settings::instance()->scaleChangeFactor = 1.0;
}

TAVRIN_TEST_MAIN(TestBlackScreen)
#include "tst_blackscreen.moc"
