/*
 * Follows a message window from setMessage() and showMessage() to its closing, and checks what a
 * clicked link leads to. The second argument of setMessage() decides the ending: zero leaves the
 * auto-close timer stopped and shows the header's close button, while leaving it out gives 10000
 * ms with the button hidden. The link tests put a recording handler into LinkOpener, which is
 * shared by the whole process, so cleanup() takes it out after each test. Link clicks and the
 * close request are emitted directly on the child objects, which keeps the tests independent of
 * text layout.
 */
#include "base/linkopener.h"
#include "common/testenvironment.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/messagewindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>

// The message window closes itself after its time or waits with a close button, and its
// links go through the link opener.
class TestMessageWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void waitsWithCloseButtonAtZero();
    void closesItselfAfterTenSeconds();
    void iconShownOrHidden();
    void scriptLinkIsRefused();
    void documentLinkIsOpened();

private:
    static CustomDialogHeader *header(MessageWindow &window)
    {
        return window.findChild<CustomDialogHeader *>(QStringLiteral("header"));
    }
};

void TestMessageWindow::cleanup()
{
    // The handlers installed below capture a local list by reference. Left in place, one would
    // refer to a list that ended with its test.
    LinkOpener::setHandler(nullptr);
}

void TestMessageWindow::waitsWithCloseButtonAtZero()
{
    MessageWindow window;
    QVERIFY(header(window)->closeButton()->isHidden());
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    window.setTitle(QStringLiteral("Note"));
    // Zero means no time limit, and 14 is the point size that must appear in the style sheet
    // below.
    window.setMessage(QStringLiteral("<b>Saved</b>"), 0, 14);
    window.showMessage();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    QCOMPARE(header(window)->title(), QStringLiteral("Note"));
    QVERIFY(!header(window)->closeButton()->isHidden());
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("t_Message"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Saved"));
    QCOMPARE(text->styleSheet(), QStringLiteral("font: 14pt; text-align:center;"));
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("autoCloseTimer"))->isActive());

    // The header's close button is the user's way out.
    emit header(window)->hideWidgetRequest();
    QVERIFY(!window.isVisible());
}

void TestMessageWindow::closesItselfAfterTenSeconds()
{
    MessageWindow window;
    window.setMessage(QStringLiteral("Bye"));
    QCOMPARE(window.autoCloseTime(), 10000);
    // A window shown before with a close button hides it again for a timed message.
    window.setCloseButtonVisible(true);
    QElapsedTimer shown;
    shown.start();
    window.showMessage();
    QVERIFY(window.isVisible());
    QVERIFY(header(window)->closeButton()->isHidden());
    QCOMPARE(window.findChild<QTimer *>(QStringLiteral("autoCloseTimer"))->interval(), 10000);

    // It goes, and not early: a fixed look at eight seconds would find it gone on a machine
    // that stalls past ten.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000 + kConditionDeadlineMs);
    // The clock starts before showMessage(), so it never reads less than the time on screen. Qt's
    // coarse timers may fire about 5% early, here near 9500 ms, and the 8000 limit leaves room for
    // that.
    QVERIFY2(shown.elapsed() >= 8000, qPrintable(QString::number(shown.elapsed())));
}

void TestMessageWindow::iconShownOrHidden()
{
    MessageWindow window;
    window.setMessage(QStringLiteral("text"), 0);
    window.showMessage();
    auto *icon = window.findChild<QLabel *>(QStringLiteral("l_Icon"));
    // Showing the window leaves the label's initial text alone; only setIcon() changes the label.
    QCOMPARE(icon->text(), QStringLiteral("TextLabel"));

    window.setIcon(QPixmap());
    QVERIFY(icon->isHidden());

    // Width and height differ, so a label that swapped them or forced a square would fail the size
    // checks.
    QPixmap picture(24, 16);
    picture.fill(Qt::red);
    window.setIcon(picture);
    QVERIFY(!icon->isHidden());
    QCOMPARE(icon->size(), QSize(24, 16));
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(24, 16));
}

void TestMessageWindow::scriptLinkIsRefused()
{
    QList<QUrl> opened;
    // The handler claims success and records the address, so an empty list at the end means the
    // link was stopped before it got here.
    LinkOpener::setHandler([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    const QString script = TestEnvironment::current()->tempBase() + QStringLiteral("/run.sh");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\ntouch /tmp/should-not-exist\n");
    file.close();
    // The execute permission is set on purpose: together with the script content it makes this a
    // file that can be run, unlike the plain text file in documentLinkIsOpened().
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));

    MessageWindow window;
    window.setMessage(
            QStringLiteral("<a href=\"%1\">notes</a>").arg(QUrl::fromLocalFile(script).toString()),
            0);
    window.showMessage();
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("t_Message"));
    emit text->anchorClicked(QUrl::fromLocalFile(script));

    QVERIFY(opened.isEmpty());
    QVERIFY(window.linkRefusal().contains(QStringLiteral("run.sh")));
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("l_LinkRefusal"))->isVisible());
    // A refusal is shown inside the message, so the window has to stay open for the user to read
    // it.
    QVERIFY(window.isVisible());
}

void TestMessageWindow::documentLinkIsOpened()
{
    QList<QUrl> opened;
    LinkOpener::setHandler([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    const QString document = TestEnvironment::current()->tempBase() + QStringLiteral("/plan.txt");
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plan\n");
    file.close();

    MessageWindow window;
    window.setMessage(QStringLiteral("see the plan"), 0);
    window.showMessage();
    emit window.findChild<QTextBrowser *>(QStringLiteral("t_Message"))
            ->anchorClicked(QUrl::fromLocalFile(document));
    // Exactly one entry: the address arrives unchanged and is not handed on twice.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(document)});
    QVERIFY(window.linkRefusal().isEmpty());
}

TAVRIN_TEST_MAIN(TestMessageWindow)
#include "tst_messagewindow.moc"
