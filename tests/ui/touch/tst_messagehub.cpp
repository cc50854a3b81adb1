// Pointer events go through the window system, so a modal window blocks them as it would
// block a user's.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

// Stands for a part of the program that asks the user something and waits for the answer.
class Asker : public QObject
{
    Q_OBJECT
public:
    // Lists and not single values, so that comparing with a one-element list proves both the
    // answer and that it came exactly once.
    QList<bool> accepted;
    QList<QDialogButtonBox::ButtonRole> roles;

public slots:
    // Both slots are named through SLOT() strings, so a renamed slot or a changed parameter type
    // shows up at run time and not when compiling.
    void onAccepted(bool result) { accepted.append(result); }
    void onRole(QDialogButtonBox::ButtonRole role) { roles.append(role); }
};

// Runs all tests against one main window and one hub, both set up once in initTestCase. Tests may
// leave entries, a modal state or another scale behind; cleanup answers and resets them, so each
// test starts with an empty, hidden hub at scale 1.
class TestMessageHub : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void panelLooksAsItShould();
    void newestEntryIsOnTop();
    void answeringHidesTheHubWhenItIsEmpty();
    void answerIsReported_data();
    void answerIsReported();
    void modalQuestionBlocksTheProgramUntilAnswered();
    void nonModalMessageUnderAModalQuestion();
    void questionOfAGoneAskerGoesWithIt();
    void callerSlotReceivesFlagOrRole();
    void missingCallerSlotLeavesTheEntryWorking();
    void entriesFollowTheInterfaceScale();
    void headerCloseHidesTheHub();

private:
    // Gives null when the hub has no entries. Entries are kept newest first, so this is the one
    // added last.
    MessageHubEntry *top() const { return m_hub->entries().value(0); }
    // Gives null when the entry's box lacks that standard button, which newestEntryIsOnTop uses to
    // test for Ok and Cancel. The box is found by its object name, so the entry must keep the name
    // "buttonBox".
    static QAbstractButton *button(MessageHubEntry *entry, QDialogButtonBox::StandardButton which)
    {
        return entry->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    // Clicks the middle of a widget inside the hub. The event is sent to the hub's window at the
    // mapped position, so the target must be visible and is hit the way a user would hit it.
    void click(QWidget *target)
    {
        QVERIFY(QTest::qWaitForWindowExposed(m_hub, kConditionDeadlineMs));
        // Lets the list lay out a freshly added entry before its button is looked for.
        QCoreApplication::processEvents();
        QVERIFY(target->isVisible());
        QTest::mouseClick(m_hub->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(m_hub, target->rect().center()));
    }
    // Entries may be removed by deferred deletion, which processEvents does not carry out by
    // itself here. The deletions are therefore forced first, and the events they cause, such as
    // layout changes, are handled after them.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Owns the window, and through the parent link the hub and the button as well; the two raw
    // pointers below must not be deleted.
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_windowButton = nullptr;
    MessageHubForm *m_hub = nullptr;
};

void TestMessageHub::initTestCase()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    m_windowButton = new QPushButton(QStringLiteral("New page"), m_window.get());
    m_windowButton->setGeometry(10, 10, 120, 40);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    // The shared settings hold a plain pointer to the window this class owns.
    Settings::instance()->mainWindow = m_window.get();

    // The first call passes the parent; the call without one must then give back the same hub.
    m_hub = MessageHubForm::instance(m_window.get());
    m_hub->hide();
    QCOMPARE(MessageHubForm::instance(), m_hub);
    QCOMPARE(m_hub->parentWidget(), m_window.get());
}

void TestMessageHub::cleanup()
{
    // Answer whatever a failed test left waiting.
    const QList<MessageHubEntry *> waiting = m_hub->entries();
    for (MessageHubEntry *entry : waiting)
        entry->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                ->buttons()
                .constFirst()
                ->click();
    settle();
    m_hub->hide();
    Settings *settings = Settings::instance();
    if (settings->uiScale != 1.0) {
        // Worked out before uiScale is overwritten: after a test at 1.5 the factor is 1 / 1.5,
        // about 0.67, while afterwards it would come out as 1. Both values must be set when the
        // signal goes out.
        settings->scaleChangeFactor = 1.0 / settings->uiScale;
        settings->uiScale = 1.0;
        emit settings->scaleUpdateRequest();
    }
}

void TestMessageHub::panelLooksAsItShould()
{
    QCOMPARE(m_hub->windowTitle(), QStringLiteral("Messages"));
    QCOMPARE(m_hub->header()->title(), QStringLiteral("Messages"));
    QVERIFY(m_hub->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_hub->size(), QSize(450, 300));

    m_hub->addMessage(QStringLiteral("Saved."));
    MessageHubEntry *entry = top();
    // The colour of the theme's "MessageHub" section.
    QCOMPARE(entry->textLabel()->styleSheet(), QStringLiteral("QLabel { color: #000000; }"));
    const auto *time = entry->findChild<QLabel *>(QStringLiteral("timeLabel"));
    // Checks just the shape, two digits three times, since the time itself changes with every run.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(time->text())
                    .hasMatch());
    QCOMPARE(entry->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->standardButtons(),
             QDialogButtonBox::Close);
    QVERIFY(m_hub->isVisible());
    QVERIFY(m_hub->header()->closeButton()->isVisible());
}

void TestMessageHub::newestEntryIsOnTop()
{
    QSignalSpy available(m_hub, &MessageHubForm::newMessageAvailable);
    m_hub->addMessage(QStringLiteral("first"));
    m_hub->addQuestion(QStringLiteral("second"), false);
    QCOMPARE(m_hub->entries().size(), 2);
    QCOMPARE(m_hub->entries().at(0)->text(), QStringLiteral("second"));
    QCOMPARE(m_hub->entries().at(1)->text(), QStringLiteral("first"));
    // The order in the list must match the order on the screen, so the newest entry also lies
    // higher.
    QVERIFY(m_hub->entries().at(0)->y() < m_hub->entries().at(1)->y());
    QCOMPARE(available.count(), 2);
    // The flag is true when an entry was added.
    QCOMPARE(available.at(1).at(0).toBool(), true);
    QVERIFY(button(top(), QDialogButtonBox::Ok) && button(top(), QDialogButtonBox::Cancel));
}

void TestMessageHub::answeringHidesTheHubWhenItIsEmpty()
{
    m_hub->addMessage(QStringLiteral("older"));
    m_hub->addMessage(QStringLiteral("newer"));
    QSignalSpy available(m_hub, &MessageHubForm::newMessageAvailable);
    QSignalSpy finished(m_hub, &MessageHubForm::messageFinished);

    // Closes the newer entry first, so the hub has to stay open for the older one.
    click(button(top(), QDialogButtonBox::Close));
    settle();
    QVERIFY(m_hub->isVisible());
    QCOMPARE(m_hub->entries().size(), 1);
    QCOMPARE(top()->text(), QStringLiteral("older"));

    click(button(top(), QDialogButtonBox::Close));
    settle();
    QVERIFY(!m_hub->isVisible());
    QVERIFY(m_hub->entries().isEmpty());
    QCOMPARE(available.count(), 2);
    // False although one entry was still waiting at that moment: the flag tells an answer from an
    // arrival and does not say whether the hub is empty.
    QCOMPARE(available.at(0).at(0).toBool(), false);
    QCOMPARE(finished.count(), 2);
}

void TestMessageHub::answerIsReported_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("role");
    // Close has the reject role and yet counts as accepted, because a plain message has nothing to
    // refuse. The flag therefore cannot be derived from the role alone.
    QTest::newRow("Close of a message")
            << int(QDialogButtonBox::Close) << int(QDialogButtonBox::Close) << true
            << int(QDialogButtonBox::RejectRole);
    QTest::newRow("Ok of a question")
            << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << int(QDialogButtonBox::Ok)
            << true << int(QDialogButtonBox::AcceptRole);
    QTest::newRow("Cancel of a question")
            << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << int(QDialogButtonBox::Cancel)
            << false << int(QDialogButtonBox::RejectRole);
    const int unsaved
            = QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel;
    QTest::newRow("Save") << unsaved << int(QDialogButtonBox::Save) << true
                          << int(QDialogButtonBox::AcceptRole);
    // Discard and Cancel both give false; a caller that must tell them apart needs the role.
    QTest::newRow("Discard") << unsaved << int(QDialogButtonBox::Discard) << false
                             << int(QDialogButtonBox::DestructiveRole);
    QTest::newRow("Cancel of unsaved changes") << unsaved << int(QDialogButtonBox::Cancel) << false
                                               << int(QDialogButtonBox::RejectRole);
}

void TestMessageHub::answerIsReported()
{
    QFETCH(int, buttons);
    QFETCH(int, pressed);
    QFETCH(bool, accepted);
    QFETCH(int, role);

    Asker flag;
    Asker roles;
    // The flag travels through the slot handed to the hub, while the role is taken directly from
    // the entry's signal below, so both ways of reporting are checked with one click.
    m_hub->addMessage(QStringLiteral("Answer me"), false,
                      QDialogButtonBox::StandardButtons(buttons), &flag, SLOT(onAccepted(bool)));
    // Connected after the entry exists and before it is answered; top() is the entry just added.
    QObject::connect(top(), qOverload<QDialogButtonBox::ButtonRole>(&MessageHubEntry::finished),
                     &roles, &Asker::onRole);
    QSignalSpy finished(m_hub, &MessageHubForm::messageFinished);

    // Has to be announced before the click, and the test fails if the line is not logged. The role
    // appears as its number, for example 2 for Discard.
    QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^Message (not )?accepted\\. Text: \"Answer me\" "
                                              "role %1 button .+")
                                       .arg(role)));
    click(button(top(), QDialogButtonBox::StandardButton(pressed)));
    QCOMPARE(flag.accepted, QList<bool>{accepted});
    QCOMPARE(roles.roles, QList<QDialogButtonBox::ButtonRole>{QDialogButtonBox::ButtonRole(role)});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), accepted);
}

void TestMessageHub::modalQuestionBlocksTheProgramUntilAnswered()
{
    // Counts the clicks that reach the main window's button, once while the question waits and
    // once after the answer.
    QSignalSpy windowClicks(m_windowButton, &QPushButton::clicked);
    Asker asker;
    m_hub->addMessage(QStringLiteral("Save changes to the document?"), true,
                      QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel,
                      &asker, SLOT(onRole(QDialogButtonBox::ButtonRole)));
    QVERIFY(QTest::qWaitForWindowExposed(m_hub, kConditionDeadlineMs));

    QCOMPARE(m_hub->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), m_hub);
    QVERIFY(m_hub->windowFlags() & Qt::WindowStaysOnTopHint);
    // Without a close button the header offers no way to hide the question unanswered.
    QVERIFY(!m_hub->header()->closeButton()->isVisible());
    QVERIFY(top()->isModalMessage());
    QVERIFY(top()->styleSheet().contains(QStringLiteral("rgba(220,0,0,160)")));

    // The rest of the program does not react while the question waits.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      m_windowButton->geometry().center());
    QCOMPARE(windowClicks.count(), 0);

    click(button(top(), QDialogButtonBox::Discard));
    settle();
    QCOMPARE(asker.roles, QList<QDialogButtonBox::ButtonRole>{QDialogButtonBox::DestructiveRole});
    QCOMPARE(m_hub->windowModality(), Qt::NonModal);
    QVERIFY(!(m_hub->windowFlags() & Qt::WindowStaysOnTopHint));
    // The hub is hidden by now, so isVisible would be false for anything in it; isVisibleTo asks
    // whether the button would show along with the hub.
    QVERIFY(m_hub->header()->closeButton()->isVisibleTo(m_hub));
    QVERIFY(!m_hub->isVisible());

    // The same click at the same place now arrives, which shows that the earlier one was held back
    // by the modality and did not simply miss.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      m_windowButton->geometry().center());
    QCOMPARE(windowClicks.count(), 1);
}

void TestMessageHub::nonModalMessageUnderAModalQuestion()
{
    // Asked without further arguments, a question is modal.
    m_hub->addQuestion(QStringLiteral("Replace the page?"));
    QCOMPARE(m_hub->windowModality(), Qt::ApplicationModal);
    // A plain message lifts the modality until an entry is answered...
    m_hub->addMessage(QStringLiteral("Download finished."));
    QCOMPARE(m_hub->windowModality(), Qt::NonModal);
    QVERIFY(m_hub->isVisible());

    // ...and answering it brings the modality of the waiting question back.
    click(button(top(), QDialogButtonBox::Close));
    settle();
    QCOMPARE(m_hub->entries().size(), 1);
    QCOMPARE(m_hub->windowModality(), Qt::ApplicationModal);
    QVERIFY(m_hub->isVisible());
    // The close button goes away again together with the return of the modality.
    QVERIFY(!m_hub->header()->closeButton()->isVisibleTo(m_hub));
}

void TestMessageHub::questionOfAGoneAskerGoesWithIt()
{
    QSignalSpy windowClicks(m_windowButton, &QPushButton::clicked);
    // On the heap, so that it can be destroyed while its questions are still waiting.
    auto *asker = new Asker;
    m_hub->addQuestion(QStringLiteral("Keep the copy?"), asker, SLOT(onAccepted(bool)), true);
    // Placed between the two questions and tied to no asker, so removal has to go by the asker and
    // not by position.
    m_hub->addMessage(QStringLiteral("Download finished."));
    m_hub->addQuestion(QStringLiteral("Save changes to the document?"), asker,
                       SLOT(onRole(QDialogButtonBox::ButtonRole)), true);
    QCOMPARE(m_hub->windowModality(), Qt::ApplicationModal);
    delete asker;
    // Its questions go; the plain message stays, and the program takes input again.
    settle();
    QCOMPARE(m_hub->entries().size(), 1);
    QCOMPARE(top()->text(), QStringLiteral("Download finished."));
    QCOMPARE(m_hub->windowModality(), Qt::NonModal);
    QVERIFY(m_hub->isVisible());
    // A click that reaches the window proves that the modality ended with the questions and did
    // not just disappear from the property.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      m_windowButton->geometry().center());
    QCOMPARE(windowClicks.count(), 1);
}

void TestMessageHub::callerSlotReceivesFlagOrRole()
{
    Asker asker;
    // Two questions from one asker, each with its own slot. The hub passes what the slot's
    // signature takes, the flag for bool and the button role for the other.
    m_hub->addQuestion(QStringLiteral("Delete the page?"), &asker, SLOT(onAccepted(bool)), false);
    m_hub->addQuestion(QStringLiteral("Close the class?"), &asker,
                       SLOT(onRole(QDialogButtonBox::ButtonRole)), false);
    // The newest entry is answered first, so this click belongs to "Close the class?" and the next
    // one to "Delete the page?".
    click(button(top(), QDialogButtonBox::Ok));
    settle();
    click(button(top(), QDialogButtonBox::Ok));
    QCOMPARE(asker.roles, QList<QDialogButtonBox::ButtonRole>{QDialogButtonBox::AcceptRole});
    QCOMPARE(asker.accepted, QList<bool>{true});
}

void TestMessageHub::missingCallerSlotLeavesTheEntryWorking()
{
    Asker asker;
    // The warning comes while the question is being added, so it is announced before that call.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                                 "^Message hub: no method noSuchSlot\\(bool\\) in Asker$")));
    m_hub->addQuestion(QStringLiteral("Still works?"), &asker, SLOT(noSuchSlot(bool)), false);
    QSignalSpy finished(m_hub, &MessageHubForm::messageFinished);
    // With no slot to call, the answer must still end the entry and be reported by the hub's own
    // signal.
    click(button(top(), QDialogButtonBox::Cancel));
    QCOMPARE(finished.count(), 1);
    QVERIFY(asker.accepted.isEmpty() && asker.roles.isEmpty());
}

void TestMessageHub::entriesFollowTheInterfaceScale()
{
    m_hub->addQuestion(QStringLiteral("Scaled?"), false);
    MessageHubEntry *entry = top();
    QCOMPARE(m_hub->width(), 450);
    QVERIFY(entry->width() <= 450);

    Settings *settings = Settings::instance();
    // uiScale is the absolute scale and scaleChangeFactor the step from the previous one. They are
    // equal here because the test starts at 1.0.
    settings->uiScale = 1.5;
    settings->scaleChangeFactor = 1.5;
    emit settings->scaleUpdateRequest();

    const auto *box = entry->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // Sizes in the style sheet keep their fractions: 25 * 1.5 = 37.5 and 75 * 1.5 = 112.5. The
    // hub's width goes from 450 to 450 * 1.5 = 675.
    QCOMPARE(box->styleSheet(),
             QStringLiteral("QPushButton{min-height: 37.5px; min-width: 112.5px; "
                            "max-height: 37.5px; max-width: 135px; font-size: 24px}"));
    QCOMPARE(entry->textLabel()->font().pixelSize(), 25);
    QCOMPARE(entry->findChild<QLabel *>(QStringLiteral("timeLabel"))->font().pixelSize(), 25);
    QCOMPARE(m_hub->width(), 675);
    QVERIFY(m_hub->height() >= 450);
    QCOMPARE(m_hub->header()->height(), 75);
    // The entry gets its new geometry from the layout, which may need a few turns of the event
    // loop, so this is polled.
    QTRY_VERIFY(entry->geometry().right() < m_hub->width());

    // An entry posted after the change starts at the new scale.
    m_hub->addMessage(QStringLiteral("Posted later"));
    QCOMPARE(top()->textLabel()->font().pixelSize(), 25);
    QVERIFY(top()->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                    ->styleSheet()
                    .contains(QStringLiteral("min-height: 37.5px")));
}

void TestMessageHub::headerCloseHidesTheHub()
{
    m_hub->addMessage(QStringLiteral("Read me"));
    QVERIFY(m_hub->isVisible());
    click(m_hub->header()->closeButton());
    QVERIFY(!m_hub->isVisible());
    // Hiding is not answering: the entry still waits.
    QCOMPARE(m_hub->entries().size(), 1);
}

TAVRIN_TEST_MAIN(TestMessageHub)
#include "tst_messagehub.moc"
