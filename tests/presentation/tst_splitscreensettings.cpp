/*
 * Checks the split-screen mode dialog against the single settings object it reads from and writes
 * to. Each test puts a mode into splitScreenViewMode, opens a dialog with showSettings(), drives
 * its combo box and buttons, then compares the stored value. Dialogs that are shown delete
 * themselves when closed, so those tests hold them in a QPointer and confirm that it turns null.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "presentation/splitscreensettings.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

class TestSplitScreenSettings : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void dialogLooksAsItShould();
    void showSelectsTheStoredMode_data();
    void showSelectsTheStoredMode();
    void applyStoresTheChosenMode();
    void cancelAndHeaderCloseKeepTheSetting_data();
    void cancelAndHeaderCloseKeepTheSetting();

private:
    static QComboBox *modeBox(SplitScreenSettings *dialog)
    {
        return dialog->findChild<QComboBox *>(QStringLiteral("cB_Mode"));
    }
    static QPushButton *button(SplitScreenSettings *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    static bool deleted(const QPointer<SplitScreenSettings> &dialog)
    {
        // A widget that deletes itself on close does so through a deferred delete, which waits for
        // the event loop. No loop is running here, so the pending deletes are delivered by hand;
        // the null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }
};

void TestSplitScreenSettings::cleanup()
{
    // The settings object outlives each test. Qt Test runs cleanup() after a failed test too, so a
    // mode left at 1 cannot leak into the next one.
    Settings::instance()->splitScreenViewMode = 0;
}

void TestSplitScreenSettings::dialogLooksAsItShould()
{
    auto *dialog = new SplitScreenSettings;
    QPointer<SplitScreenSettings> guard(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("SplitScreen Settings"));
    QCOMPARE(dialog->findChild<CustomDialogHeader *>(QStringLiteral("header"))->title(),
             QStringLiteral("SplitScreen Settings"));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    // Window types share bits, so testing for Qt::Dialog alone would also succeed for other
    // top-level types. Masking first compares the whole type.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->backgroundColor(), QColor(236, 240, 241));
    QVERIFY(dialog->drawBorder());
    QCOMPARE(dialog->borderColor(), QColor(38, 41, 47));

    QComboBox *box = modeBox(dialog);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Full Screen"));
    QCOMPARE(box->itemData(0).toUInt(), 0u);
    QCOMPARE(box->itemText(1), QStringLiteral("Window Mode"));
    QCOMPARE(box->itemData(1).toUInt(), 1u);
    // This dialog is never shown or closed, so delete-on-close does not free it.
    delete dialog;
}

void TestSplitScreenSettings::showSelectsTheStoredMode_data()
{
    QTest::addColumn<uint>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full screen") << 0u << QStringLiteral("Full Screen");
    QTest::newRow("window mode") << 1u << QStringLiteral("Window Mode");
    // A value from a damaged settings file shows the default rather than an empty box.
    QTest::newRow("unknown value") << 7u << QStringLiteral("Full Screen");
}

void TestSplitScreenSettings::showSelectsTheStoredMode()
{
    QFETCH(uint, stored);
    QFETCH(QString, shown);
    Settings::instance()->splitScreenViewMode = stored;
    QPointer<SplitScreenSettings> dialog = new SplitScreenSettings;
    dialog->showSettings();
    QVERIFY(dialog->isVisible());
    QCOMPARE(modeBox(dialog)->currentText(), shown);
    dialog->close();
    QVERIFY(deleted(dialog));
    // Showing a mode must not write it back: with 7 stored the box displays "Full Screen", yet 7
    // is still stored after closing.
    QCOMPARE(Settings::instance()->splitScreenViewMode, stored);
}

void TestSplitScreenSettings::applyStoresTheChosenMode()
{
    QPointer<SplitScreenSettings> dialog = new SplitScreenSettings;
    dialog->showSettings();
    modeBox(dialog)->setCurrentIndex(1);
    button(dialog, "pB_Apply")->click();
    QCOMPARE(Settings::instance()->splitScreenViewMode, 1u);
    QVERIFY(deleted(dialog));

    // A second dialog has to start from the 1 that the first one stored, and then takes the
    // setting back to 0.
    dialog = new SplitScreenSettings;
    dialog->showSettings();
    QCOMPARE(modeBox(dialog)->currentIndex(), 1);
    modeBox(dialog)->setCurrentIndex(0);
    button(dialog, "pB_Apply")->click();
    QCOMPARE(Settings::instance()->splitScreenViewMode, 0u);
    QVERIFY(deleted(dialog));
}

void TestSplitScreenSettings::cancelAndHeaderCloseKeepTheSetting_data()
{
    QTest::addColumn<bool>("byHeader");
    QTest::newRow("cancel") << false;
    QTest::newRow("header close button") << true;
}

void TestSplitScreenSettings::cancelAndHeaderCloseKeepTheSetting()
{
    QFETCH(bool, byHeader);
    // The stored 1 differs from index 0 chosen below, so an unwanted write would show up as 0.
    Settings::instance()->splitScreenViewMode = 1;
    QPointer<SplitScreenSettings> dialog = new SplitScreenSettings;
    dialog->showSettings();
    QVERIFY(QTest::qWaitForWindowExposed(dialog, kConditionDeadlineMs));
    modeBox(dialog)->setCurrentIndex(0);
    if (byHeader) {
        CustomWidget *close
                = dialog->findChild<CustomDialogHeader *>(QStringLiteral("header"))->closeButton();
        QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    } else {
        button(dialog, "pB_Cancel")->click();
    }
    QVERIFY(deleted(dialog));
    QCOMPARE(Settings::instance()->splitScreenViewMode, 1u);
}

TAVRIN_TEST_MAIN(TestSplitScreenSettings)
#include "tst_splitscreensettings.moc"
