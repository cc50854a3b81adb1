// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>

#include <memory>

// Posts toasts through one Notification shared by all tests and reads them back from
// notifications(), in the order of posting. Expected places are worked out from the screen area at
// run time, so no screen size is written into them. As the notifier, the main window and Settings
// outlive each test, cleanup() undoes holding, disabling and scaling and empties the list; a test
// that changes more shared state has to reset that too.
class TestNotification : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void toastsStackFromTheTopRightCorner();
    void fullColumnContinuesToTheLeft();
    void burstsShowUpToALimit();
    void countedNewsShareOneToast();
    void closingTheFirstMovesTheOthersUp();
    void closingTheNewestKeepsTheNextBelowTheOthers();
    void clickRemovesAToastAtOnce();
    void timeUpRemovesAToast();
    void kindChoosesTheIcon_data();
    void kindChoosesTheIcon();
    void titleIsShownOrElided();
    void disabledAndHeldPosts();
    void unknownObjectIsLoggedAndIgnored();
    void toastFollowsTheInterfaceScale();
    void toastsInARowShowTheirWholeMessages();
    void hugeTextsKeepTheToastOnTheScreen_data();
    void hugeTextsKeepTheToastOnTheScreen();

private:
    static QRect area() { return Settings::instance()->currentScreenAvailableGeometry(); }
    // Left edge of a toast in the given column, counted from 1 at the right. The first term is the
    // last pixel column of the area, and each column takes a toast's width plus a gap of 5. With
    // an area 800 wide from 0 and a toast of 330, column 1 starts at 799 - 335 = 464 and column 2
    // at 129.
    static int rightColumnX(const QWidget *toast, int column)
    {
        return (area().left() + area().width() - 1) - (toast->width() + 5) * column;
    }
    // Brings the widgets to rest after a removal. processEvents() alone leaves objects handed to
    // deleteLater() alive when called from the same event-loop level, so their DeferredDelete
    // events are sent first; nullptr means for every receiver. The second call then handles what
    // the deletions have posted.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> m_window;
    Notification *m_notification = nullptr;
};

void TestNotification::initTestCase()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    Settings::instance()->mainWindow = m_window.get();
    m_notification = Notification::instance(m_window.get());
    QCOMPARE(Notification::instance(), m_notification);
}

// Runs after each test, also a failed one, so a test may return early from a QVERIFY without
// cleaning up. settle() comes last so that widgets whose deletion is left to the event loop are
// gone before the next test counts toasts.
void TestNotification::cleanup()
{
    m_notification->setHold(false);
    m_notification->enable();
    m_notification->removeAll();
    Settings::instance()->uiScale = 1.0;
    settle();
}

void TestNotification::cleanupTestCase()
{
    // Cleared while the window still exists, so Settings doesn't refer to it when m_window is
    // destroyed with the test object.
    Settings::instance()->mainWindow = nullptr;
}

void TestNotification::toastsStackFromTheTopRightCorner()
{
    for (int i = 0; i < 3; ++i)
        m_notification->infoNotification(QStringLiteral("Title"),
                                         QStringLiteral("Message %1").arg(i));
    const QVector<NotificationWidget *> toasts = m_notification->notifications();
    QCOMPARE(toasts.size(), 3);

    // The three messages differ in one digit only, so one height serves for all. A slot takes h +
    // 5 pixels: with h = 63 the tops lie 5, 73 and 141 below the top of the area.
    const int h = toasts.first()->height();
    QCOMPARE(toasts.first()->width(), 330);
    QVERIFY(h >= 63);
    const int top = area().top();
    QCOMPARE(toasts.at(0)->pos(), QPoint(rightColumnX(toasts.at(0), 1), top + 5));
    QCOMPARE(toasts.at(1)->pos(), QPoint(rightColumnX(toasts.at(1), 1), top + 10 + h));
    QCOMPARE(toasts.at(2)->pos(), QPoint(rightColumnX(toasts.at(2), 1), top + 15 + 2 * h));
    // Column 1 ends six pixels inside the right edge of the area.
    QCOMPARE(toasts.at(0)->geometry().right(), area().left() + area().width() - 1 - 5 - 1);
    for (const NotificationWidget *toast : toasts)
        QVERIFY(toast->isVisible());
}

void TestNotification::fullColumnContinuesToTheLeft()
{
    const int h = NotificationWidget(QString(), QString()).height();
    // Each toast needs h + 5 pixels and the column 5 more at the top. With an area 600 high and h
    // = 63 that is 595 / 68 = 8, rounded down; the loop's <= posts a ninth, which must open the
    // second column.
    const int perColumn = (area().height() - 5) / (h + 5);
    for (int i = 0; i <= perColumn; ++i)
        m_notification->addNotification(Notification::Warning, QStringLiteral("T"),
                                        QString::number(i));
    const QVector<NotificationWidget *> toasts = m_notification->notifications();

    const NotificationWidget *last = toasts.constLast();
    QCOMPARE(last->pos(), QPoint(rightColumnX(last, 2), area().top() + 5));
    QCOMPARE(last->x(), toasts.first()->x() - (last->width() + 5));
    for (int i = 0; i < toasts.size(); ++i) {
        QVERIFY(area().contains(toasts.at(i)->geometry()));
        for (int j = i + 1; j < toasts.size(); ++j)
            QVERIFY(!toasts.at(i)->geometry().intersects(toasts.at(j)->geometry()));
    }
}

// A burst of faults (a lesson with thousands of unreadable pictures) fills the screen only up
// to a limit; the rest is logged. Once a toast has gone, the next one shows again.
void TestNotification::burstsShowUpToALimit()
{
    LogCapture log;
    for (int i = 0; i < 2000; ++i)
        m_notification->addNotification(Notification::Warning, QStringLiteral("Picture not loaded"),
                                        QStringLiteral("\"a-%1.png\" could not be read").arg(i));
    QCOMPARE(m_notification->notifications().size(), Notification::kMostShown);
    // The first posts keep their places and later ones are turned away: the newest toast carries
    // the number kMostShown - 1, not 1999. That last text is then looked for in the log.
    QCOMPARE(m_notification->notifications().last()->message(),
             QStringLiteral("\"a-%1.png\" could not be read").arg(Notification::kMostShown - 1));
    QVERIFY(log.contains(QStringLiteral("a-1999.png")));

    // Deleted outright, without close() or the event loop, so the list must drop the widget as it
    // is destroyed. Only then does the next post find a free place, which brings the count back to
    // the limit.
    delete m_notification->notifications().first();
    m_notification->infoNotification(QStringLiteral("Next"));
    QCOMPARE(m_notification->notifications().size(), Notification::kMostShown);
    QCOMPARE(m_notification->notifications().last()->message(), QStringLiteral("Next"));
}

// Counted news (each unreadable picture of a damaged lesson) keeps to one toast that counts
// them while it is shown; other toasts stack as before, and once it has gone the next news
// shows a toast of its own again.
void TestNotification::countedNewsShareOneToast()
{
    const QString title = QStringLiteral("Picture not loaded");
    // Another toast is put in after the first of the counted posts, so the remaining 1999 have to
    // find a counted toast that is no longer the newest.
    for (int i = 0; i < 2000; ++i) {
        m_notification->addCountedNotification(
                Notification::Warning, title,
                QStringLiteral("\"a-%1.png\" could not be read").arg(i));
        if (i == 0)
            m_notification->infoNotification(QStringLiteral("Saved"), QStringLiteral("Saved"));
    }
    QVector<NotificationWidget *> toasts = m_notification->notifications();
    QCOMPARE(toasts.size(), 2);
    NotificationWidget *counted = toasts.first();
    QCOMPARE(counted->title(), QStringLiteral("Picture not loaded (2000)"));
    QCOMPARE(counted->message(), QStringLiteral("\"a-0.png\" could not be read"));
    const QSize size = counted->size();
    QCOMPARE(toasts.at(1)->title(), QStringLiteral("Saved"));

    m_notification->addCountedNotification(Notification::Warning, QStringLiteral("Other"),
                                           QStringLiteral("other"));
    QCOMPARE(m_notification->notifications().size(), 3);
    QCOMPARE(counted->size(), size);

    // Deleting the toast ends its count. The next post with that title starts afresh with the bare
    // title, not with (2001), and goes to the end behind Saved and Other, which makes three again.
    delete counted;
    m_notification->addCountedNotification(Notification::Warning, title,
                                           QStringLiteral("\"b.png\" could not be read"));
    toasts = m_notification->notifications();
    QCOMPARE(toasts.size(), 3);
    QCOMPARE(toasts.last()->title(), title);
    QCOMPARE(toasts.last()->message(), QStringLiteral("\"b.png\" could not be read"));
}

void TestNotification::closingTheFirstMovesTheOthersUp()
{
    for (int i = 0; i < 3; ++i)
        m_notification->infoNotification(QStringLiteral("Title"), QString::number(i));
    QVector<NotificationWidget *> toasts = m_notification->notifications();
    const int h = toasts.first()->height();
    QPointer<NotificationWidget> second = toasts.at(1);
    QPointer<NotificationWidget> third = toasts.at(2);

    toasts.first()->close();
    settle();

    QCOMPARE(m_notification->notifications(), (QVector<NotificationWidget *>{second, third}));
    QCOMPARE(second->pos(), QPoint(rightColumnX(second, 1), area().top() + 5));
    QCOMPARE(third->pos(), QPoint(rightColumnX(third, 1), area().top() + 10 + h));
    QVERIFY(second->isVisible() && third->isVisible());

    // The next toast goes below the moved ones.
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("next"));
    QCOMPARE(m_notification->notifications().constLast()->y(), area().top() + 15 + 2 * h);
}

void TestNotification::closingTheNewestKeepsTheNextBelowTheOthers()
{
    for (int i = 0; i < 3; ++i)
        m_notification->infoNotification(QStringLiteral("Title"), QString::number(i));
    // A copy of the list: its third entry dangles once the closed toast is deleted, so only the
    // first two are used after settle().
    const QVector<NotificationWidget *> toasts = m_notification->notifications();
    const QRect second = toasts.at(1)->geometry();
    toasts.at(2)->close();
    settle();

    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("after"));
    const NotificationWidget *fresh = m_notification->notifications().constLast();
    // Just below the second toast, the place the closed one left: with the second at 73 and 63
    // high, 73 + 63 + 5 = 141 from the top of the area.
    QCOMPARE(fresh->y(), second.y() + second.height() + 5);
    QVERIFY(!fresh->geometry().intersects(toasts.at(0)->geometry()));
}

void TestNotification::clickRemovesAToastAtOnce()
{
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("Click me"));
    QPointer<NotificationWidget> toast = m_notification->notifications().first();
    QVERIFY(QTest::qWaitForWindowExposed(toast, kConditionDeadlineMs));

    QTest::mouseClick(toast->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Right after the click the toast may be deleted already or only hidden with its deletion
    // pending; the user sees no difference. After settle() only the first is accepted.
    QVERIFY(!toast || !toast->isVisible());
    settle();
    QVERIFY(toast.isNull());
    QVERIFY(m_notification->notifications().isEmpty());
}

void TestNotification::timeUpRemovesAToast()
{
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("Soon gone"));
    QPointer<NotificationWidget> toast = m_notification->notifications().first();
    // The same timer that addNotification starts for five seconds, made short here.
    toast->showFor(20);
    // QTRY_VERIFY runs the event loop while it waits, deferred deletions included, so no settle()
    // is needed.
    QTRY_VERIFY(toast.isNull());
    QVERIFY(m_notification->notifications().isEmpty());
}

void TestNotification::kindChoosesTheIcon_data()
{
    // Held as int so that a row can carry a value that names no kind; 7 must fall back to the
    // information icon.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon");
    QTest::newRow("information") << 0
                                 << QStringLiteral(":/notifyIcons/icons/notification/info.png");
    QTest::newRow("warning") << 1 << QStringLiteral(":/notifyIcons/icons/notification/warning.png");
    QTest::newRow("error") << 2 << QStringLiteral(":/notifyIcons/icons/notification/critical.png");
    QTest::newRow("unknown kind") << 7
                                  << QStringLiteral(":/notifyIcons/icons/notification/info.png");
}

void TestNotification::kindChoosesTheIcon()
{
    QFETCH(int, kind);
    QFETCH(QString, icon);
    m_notification->addNotification(Notification::Kind(kind), QStringLiteral("Title"),
                                    QStringLiteral("Message"));
    const auto *label = m_notification->notifications().first()->findChild<QLabel *>(
            QStringLiteral("labelIcon"));
    QVERIFY(label);
    // A missing resource gives a null pixmap, and two null images compare equal; without this
    // check the comparison below could pass with no icon at all.
    QVERIFY(!QPixmap(icon).isNull());
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), QPixmap(icon).toImage());
}

void TestNotification::titleIsShownOrElided()
{
    m_notification->infoNotification(QStringLiteral("Saved"));
    m_notification->errorNotification(QStringLiteral("Export failed"),
                                      QStringLiteral("The disk is full."));
    const QString longTitle
            = QStringLiteral("A title far too long to fit into the one line a toast has for it");
    m_notification->infoNotification(longTitle, QStringLiteral("Message"));

    const QVector<NotificationWidget *> toasts = m_notification->notifications();
    QCOMPARE(toasts.at(0)->title(), QStringLiteral("Information"));
    QCOMPARE(toasts.at(0)->message(), QStringLiteral("Saved"));
    QCOMPARE(toasts.at(1)->title(), QStringLiteral("Export failed"));
    QCOMPARE(toasts.at(1)->message(), QStringLiteral("The disk is full."));

    const auto *label = toasts.at(2)->findChild<QLabel *>(QStringLiteral("labelTitle"));
    // 0x2026 is the ellipsis. With it chopped off, the rest must be an unchanged start of the long
    // title, and the whole must fit the label in the label's own font.
    QVERIFY(toasts.at(2)->title().endsWith(QChar(0x2026)));
    QVERIFY(longTitle.startsWith(toasts.at(2)->title().chopped(1)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
}

void TestNotification::disabledAndHeldPosts()
{
    m_notification->disable();
    // A post made while disabled is dropped, not kept: after enable() the two held posts make a
    // list of two, not three.
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("ignored"));
    QVERIFY(m_notification->notifications().isEmpty());
    m_notification->enable();

    m_notification->setHold(true);
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("held 1"));
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("held 2"));
    // Held toasts are already in the list, only hidden. Lifting the hold shows these same widgets,
    // stacked from the top as if posted normally.
    const QVector<NotificationWidget *> toasts = m_notification->notifications();
    QCOMPARE(toasts.size(), 2);
    QVERIFY(!toasts.at(0)->isVisible() && !toasts.at(1)->isVisible());

    m_notification->setHold(false);
    const int h = toasts.at(0)->height();
    QVERIFY(toasts.at(0)->isVisible() && toasts.at(1)->isVisible());
    QCOMPARE(toasts.at(0)->y(), area().top() + 5);
    QCOMPARE(toasts.at(1)->y(), area().top() + 10 + h);
}

void TestNotification::unknownObjectIsLoggedAndIgnored()
{
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("stays"));
    QObject stranger;
    // ignoreMessage() also demands the message: the test fails if it doesn't come, so it is set up
    // before the call. The pattern leaves the addresses open, as they change from run to run, but
    // needs a list that isn't empty; the toast posted above sees to that.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                             "^Notification error: unable to find notification "
                                             "widget on list QVector\\(.+\\)$")));
    m_notification->removeNotify(&stranger);
    QCOMPARE(m_notification->notifications().size(), 1);
    QCOMPARE(m_notification->notifications().first()->y(), area().top() + 5);
}

void TestNotification::toastFollowsTheInterfaceScale()
{
    // Set before posting, as the toast has to be built at this scale. 330 x 1.5 = 495, and the
    // least height 63 x 1.5 = 94.5 rounds up to 95. The gap isn't scaled: rightColumnX() still
    // adds 5.
    Settings::instance()->uiScale = 1.5;
    m_notification->infoNotification(QStringLiteral("Title"), QStringLiteral("Bigger"));
    const NotificationWidget *toast = m_notification->notifications().first();
    QCOMPARE(toast->width(), 495);
    QVERIFY(toast->height() >= 95);
    QCOMPARE(toast->findChild<QLabel *>(QStringLiteral("labelIcon"))->size(), QSize(48, 48));
    QCOMPARE(toast->x(), rightColumnX(toast, 1));
}

void TestNotification::toastsInARowShowTheirWholeMessages()
{
    const QString first = QStringLiteral(
            "lesson.tavrin cannot be saved: the folder /home/teacher/Documents/Fractions and "
            "decimals of class 7b is not writable. Choose another folder and save again.");
    const QString second = QStringLiteral("Line one of three\nLine two of three\nLine three of "
                                          "three, which is long enough to wrap once more");
    m_notification->addNotification(Notification::Warning, QStringLiteral("Error"), first);
    m_notification->addNotification(Notification::Warning, QStringLiteral("Error"), second);
    const QVector<NotificationWidget *> toasts = m_notification->notifications();
    QCOMPARE(toasts.size(), 2);
    for (NotificationWidget *toast : toasts)
        QVERIFY(QTest::qWaitForWindowExposed(toast, kConditionDeadlineMs));
    QCoreApplication::processEvents();

    const int oneLineHeight = NotificationWidget(QStringLiteral("x"), QString()).height();
    for (const NotificationWidget *toast : toasts) {
        // Grown for the message, every line of which the label has room for.
        QVERIFY(toast->height() > oneLineHeight);
        QCOMPARE(toast->width(), 330);
        const auto *label = toast->findChild<QLabel *>(QStringLiteral("labelMessage"));
        QVERIFY(label->height() >= label->sizeHint().height());
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(!toast->shownMessage().contains(QChar(0x2026)));
    }
    // Every character is there; only the breaks between lines differ.
    const QRegularExpression spaces(QStringLiteral("\\s"));
    // Wrapping may put a line break where a space was, so all white space is taken out of both
    // sides. remove() changes the string it is called on, hence the copy of first.
    QCOMPARE(toasts.at(0)->shownMessage().remove(spaces), QString(first).remove(spaces));
    // Three breaks make four lines: the two written into the text and one more from wrapping its
    // long last line.
    QCOMPARE(toasts.at(1)->shownMessage().count(QLatin1Char('\n')), 3);
    QVERIFY(toasts.at(1)->shownMessage().startsWith(QStringLiteral("Line one of three\n")));
    // The second sits below the first as shown, not as it was before it grew.
    QCOMPARE(toasts.at(1)->y(), toasts.at(0)->y() + toasts.at(0)->height() + 5);
    QVERIFY(!toasts.at(0)->geometry().intersects(toasts.at(1)->geometry()));
}

void TestNotification::hugeTextsKeepTheToastOnTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale");
    const QString word = QString(100000, QLatin1Char('x'));
    QString words;
    while (words.size() < 100000)
        words += QStringLiteral("word ");
    QTest::newRow("one long word") << word << 1.0;
    QTest::newRow("many words") << words << 1.0;
    QTest::newRow("many words, large interface") << words << 8.0;
}

void TestNotification::hugeTextsKeepTheToastOnTheScreen()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    Settings::instance()->uiScale = scale;
    m_notification->addNotification(Notification::Error, text,
                                    text + QStringLiteral(" cannot be saved: name too long"));
    NotificationWidget *toast = m_notification->notifications().value(0);
    QVERIFY(toast);
    QVERIFY(QTest::qWaitForWindowExposed(toast, kConditionDeadlineMs));
    QCoreApplication::processEvents();

    QVERIFY2(area().contains(toast->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(toast->x())
                                                                    .arg(toast->y())
                                                                    .arg(toast->width())
                                                                    .arg(toast->height())));
    // These are the lines the toast has broken the message into. At most 12 are shown, and as the
    // text is longer by far, the last one must end in an ellipsis.
    const QStringList lines = toast->shownMessage().split(QLatin1Char('\n'));
    QVERIFY(lines.size() <= 12);
    QVERIFY(lines.last().endsWith(QChar(0x2026)));
    QVERIFY(toast->title().endsWith(QChar(0x2026)));
    const auto *label = toast->findChild<QLabel *>(QStringLiteral("labelMessage"));
    // Keeping to the area isn't enough: a line wider than the label would be cut off, so every
    // line is measured, the long word's pieces included.
    for (const QString &line : lines)
        QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->width());
}

TAVRIN_TEST_MAIN(TestNotification)
#include "tst_notification.moc"
