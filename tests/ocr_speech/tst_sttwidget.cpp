/*
 * Drives the speech-to-text window as child of a plain board widget, in a process where no
 * microphone can be found. Each window test builds an STTWidget and then waits until audioInput()
 * returns an object, because engine state, capturing and recognised text are read through that
 * object. The checks look at labels and buttons found by object name, and at signals caught by
 * spies that are set up before the action.
 */
#include "common/testenvironment.h"
#include "ocr_speech/stt.h"
#include "ocr_speech/sttaudioinput.h"
#include "ocr_speech/sttwidget.h"
#include "widgets/controls/customcombobox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

// The machine's sound plug-ins are kept out of this process, so the window meets a computer
// without any microphone, as on a test machine without a sound card.
class TestSTTWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensInitialisingAndThenShowsTheEngineState();
    void withoutMicrophoneTheStartButtonsStayOff();
    void recognisedTextIsHandedOn();
    void closingHidesTheWindow();

private:
    QLabel *status(STTWidget &window) const
    {
        return window.findChild<QLabel *>(QStringLiteral("labelSttStatus"));
    }
    CustomWidget *button(STTWidget &window, const QString &name) const
    {
        return window.findChild<CustomWidget *>(name);
    }
    // Polls while events are processed, so the window can make its input after its constructor has
    // returned.
    void waitForEngine(STTWidget &window) const
    {
        QTRY_VERIFY_WITH_TIMEOUT(window.audioInput() != nullptr, kConditionDeadlineMs);
    }

    // Kept as a member because QTemporaryDir deletes its folder when destroyed; the empty folder
    // has to last through all the tests.
    QTemporaryDir m_noPlugins;
};

void TestSTTWidget::initTestCase()
{
    // Replaces the whole search list, so plug-ins loaded from here on are looked for only in the
    // empty folder.
    QCoreApplication::setLibraryPaths({m_noPlugins.path()});
    QVERIFY(STTAudioInput::deviceNames().isEmpty());
}

void TestSTTWidget::opensInitialisingAndThenShowsTheEngineState()
{
    QWidget board;
    // The board owns the window and deletes it on leaving scope, also when a failed check returns
    // early.
    auto *window = new STTWidget(&board);
    board.show();
    // Has to come before the first event loop turn, while the engine cannot yet have changed the
    // label.
    QCOMPARE(status(*window)->text(), QStringLiteral("Initializing"));
    for (const QString &name : {QStringLiteral("buttonAuto"), QStringLiteral("buttonManual"),
                                QStringLiteral("buttonUpdateDevices")}) {
        QVERIFY2(!button(*window, name)->isEnabled(), qPrintable(name));
    }

    waitForEngine(*window);
    // Both outcomes pass, as the result depends on whether the speech model is installed on this
    // machine.
    if (window->audioInput()->isReady()) {
        // Ready, but there is no microphone to start with.
        QCOMPARE(status(*window)->text(), QStringLiteral("No microphone found"));
        QVERIFY(button(*window, QStringLiteral("buttonUpdateDevices"))->isEnabled());
    } else {
        QVERIFY(!SpeechModel::installed().missingPart().isEmpty());
        QCOMPARE(status(*window)->text(), QStringLiteral("STT Error"));
        QVERIFY(!status(*window)->toolTip().isEmpty());
    }
}

void TestSTTWidget::withoutMicrophoneTheStartButtonsStayOff()
{
    QWidget board;
    auto *window = new STTWidget(&board);
    board.show();
    waitForEngine(*window);
    auto *combo = window->findChild<CustomComboBox *>(QStringLiteral("comboDevices"));
    QCOMPARE(combo->count(), 0);
    CustomWidget *automatic = button(*window, QStringLiteral("buttonAuto"));
    CustomWidget *manual = button(*window, QStringLiteral("buttonManual"));
    QVERIFY(!automatic->isEnabled());
    QVERIFY(!manual->isEnabled());

    // Refreshing finds nothing new and keeps them off.
    CustomWidget *refresh = button(*window, QStringLiteral("buttonUpdateDevices"));
    if (refresh->isEnabled())
        QTest::mouseClick(refresh, Qt::LeftButton, {}, refresh->rect().center());
    QVERIFY(!automatic->isEnabled());
    QVERIFY(!manual->isEnabled());

    // Even a start asked for directly records nothing and springs back.
    manual->setEnabled(true);
    // A disabled widget ignores clicks, hence the forced enabling just before.
    QTest::mouseClick(manual, Qt::LeftButton, {}, manual->rect().center());
    QVERIFY(!manual->isChecked());
    QCOMPARE(manual->text(), QStringLiteral("Start"));
    QVERIFY(!window->audioInput()->isCapturing());
}

void TestSTTWidget::recognisedTextIsHandedOn()
{
    QWidget board;
    auto *window = new STTWidget(&board);
    waitForEngine(*window);
    QSignalSpy texts(window, &STTWidget::textRecognized);
    // Raised on the input by hand, so no sound or model is needed to check that the window passes
    // the text on.
    emit window->audioInput()->textFound(QStringLiteral("good morning class"));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().first().toString(), QStringLiteral("good morning class"));
}

void TestSTTWidget::closingHidesTheWindow()
{
    QWidget board;
    auto *window = new STTWidget(&board);
    // A child is visible only if its parent is; without this the later check for a hidden window
    // would hold even before closing.
    board.show();
    window->show();
    waitForEngine(*window);
    QSignalSpy closed(window, &CustomWidget::closed);
    window->closeSTTWidget();
    QVERIFY(!window->isVisible());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window->audioInput()->isCapturing());
}

TAVRIN_TEST_MAIN(TestSTTWidget)
#include "tst_sttwidget.moc"
