/*
 * Drives the coordinate settings dialog with key and mouse events and checks what it emits, shows
 * and hides. Qt Test calls init() before each test function and each data row, so a test starts
 * from a new dialog inside a shown parent window, and cleanup() destroys both. Child widgets are
 * reached by object name through part(), which makes those names part of what is tested. A signal
 * spy has to exist before the click it watches, because it records only later emissions.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "instruments/coordinatesettingswidget.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QLabel>
#include <QSignalSpy>

#include <memory>

class TestCoordinateSettingsWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void applyChecksTheFields_data();
    void applyChecksTheFields();
    void choiceIsAnExclusivePair();
    void fieldsTakeFifteenCharacters();
    void closeButtonsHide();
    void followsTheInterfaceScale();

private:
    // Gives null when no child matches both the object name and the type.
    template<typename T>
    T *part(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    void click(QWidget *widget) const { QTest::mouseClick(widget, Qt::LeftButton); }

    std::unique_ptr<QWidget> m_window;
    // Deleted by m_window as its Qt parent, so the pointer is good only between init() and
    // cleanup().
    CoordinateSettingsWidget *m_dialog = nullptr;
};

void TestCoordinateSettingsWidget::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    m_dialog = new CoordinateSettingsWidget(m_window.get());
    // The parent has to be shown too: isVisible() on a child is true only when its ancestors are
    // visible.
    m_window->show();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));
}

void TestCoordinateSettingsWidget::cleanup()
{
    m_window.reset();
}

void TestCoordinateSettingsWidget::applyChecksTheFields_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QStringList>("texts"); // X, Y and Z fields; empty keeps the field as it is
    QTest::addColumn<QList<int>>("emitted"); // empty: refused
    // The expected list holds the four signal arguments: 1 for 3D or 0 for 2D, then X, Y and Z.
    // Untouched fields give 1 and 1, and Z is sent as 0 in 2D.
    QTest::newRow("2D defaults") << false << QStringList() << QList<int>{0, 1, 1, 0};
    QTest::newRow("2D values") << false << QStringList{"5", "10"} << QList<int>{0, 5, 10, 0};
    // The third text goes to the Z field, which is hidden in 2D. Letters there must neither refuse
    // the input nor reach the signal.
    QTest::newRow("2D does not read Z")
            << false << QStringList{"2", "3", "zz"} << QList<int>{0, 2, 3, 0};
    QTest::newRow("negative numbers pass")
            << false << QStringList{"-3", "4"} << QList<int>{0, -3, 4, 0};
    QTest::newRow("a letter") << false << QStringList{"a", "1"} << QList<int>();
    QTest::newRow("a zero") << false << QStringList{"1", "0"} << QList<int>();
    // An empty string differs from an empty list: the field is cleared and nothing is typed, so
    // the default 1 is gone.
    QTest::newRow("an empty field") << false << QStringList{"", "1"} << QList<int>();
    QTest::newRow("3D values") << true << QStringList{"2", "3", "4"} << QList<int>{1, 2, 3, 4};
    QTest::newRow("3D zero in Z") << true << QStringList{"2", "3", "0"} << QList<int>();
}

void TestCoordinateSettingsWidget::applyChecksTheFields()
{
    QFETCH(bool, threeD);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, emitted);
    QSignalSpy systems(m_dialog, &CoordinateSettingsWidget::coordSystem);
    QSignalSpy messages(m_dialog, &CoordinateSettingsWidget::userMessage);
    if (threeD)
        click(part<CustomCheckBox>("rB_3DSystem"));
    const char *fields[] = {"lE_XAxis", "lE_YAxis", "lE_ZAxis"};
    // The loop follows the texts, not the fields: two texts leave Z alone and none keeps the
    // defaults. A row may give at most three.
    for (int i = 0; i < texts.size(); ++i) {
        auto *edit = part<CustomLineEdit>(fields[i]);
        // Typing adds to what the field holds, so the default has to go first.
        edit->clear();
        QTest::keyClicks(edit, texts.at(i));
    }

    click(part<CustomWidget>("tB_Apply"));

    // A refusal gives exactly one message and no signal, and the dialog stays open with its input.
    if (emitted.isEmpty()) {
        QCOMPARE(systems.count(), 0);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(),
                 QStringLiteral("Please enter a valid number"));
        QVERIFY(m_dialog->isVisible());
        return;
    }
    QCOMPARE(messages.count(), 0);
    QCOMPARE(systems.count(), 1);
    QList<int> values;
    // toInt() brings the arguments to one type so that they compare as a single list.
    for (const QVariant &value : systems.first())
        values << value.toInt();
    QCOMPARE(values, emitted);
    QVERIFY(m_dialog->isHidden());
}

void TestCoordinateSettingsWidget::choiceIsAnExclusivePair()
{
    auto *twoD = part<CustomCheckBox>("rB_2DSystem");
    auto *threeD = part<CustomCheckBox>("rB_3DSystem");
    auto *zLabel = part<QLabel>("label_Z");
    auto *zField = part<CustomLineEdit>("lE_ZAxis");
    QVERIFY(twoD->isChecked());
    QVERIFY(!threeD->isChecked());
    QVERIFY(zLabel->isHidden() && zField->isHidden());

    // A click on the checked box must not clear it, or neither system would be chosen.
    click(twoD);
    QVERIFY(twoD->isChecked());
    QVERIFY(!threeD->isChecked());

    click(threeD);
    QVERIFY(threeD->isChecked());
    QVERIFY(!twoD->isChecked());
    QVERIFY(zLabel->isVisible() && zField->isVisible());

    click(threeD);
    QVERIFY(threeD->isChecked());

    click(twoD);
    QVERIFY(twoD->isChecked());
    QVERIFY(!threeD->isChecked());
    QVERIFY(zLabel->isHidden() && zField->isHidden());
}

void TestCoordinateSettingsWidget::fieldsTakeFifteenCharacters()
{
    auto *edit = part<CustomLineEdit>("lE_XAxis");
    QCOMPARE(edit->text(), QStringLiteral("1"));
    edit->clear();
    // Twenty characters are sent one at a time; the last five must be dropped.
    QTest::keyClicks(edit, QStringLiteral("12345678901234567890"));
    QCOMPARE(edit->text(), QStringLiteral("123456789012345"));
}

void TestCoordinateSettingsWidget::closeButtonsHide()
{
    QSignalSpy systems(m_dialog, &CoordinateSettingsWidget::coordSystem);
    click(part<CustomWidget>("tB_Close"));
    QVERIFY(m_dialog->isHidden());

    // Shown again, or the next isHidden() check would pass because of the first close.
    m_dialog->show();
    auto *header = part<CustomDialogHeader>("header");
    QCOMPARE(header->title(), QStringLiteral("Co-ordinate System"));
    emit header->hideWidgetRequest();
    QVERIFY(m_dialog->isHidden());
    QCOMPARE(systems.count(), 0);
}

void TestCoordinateSettingsWidget::followsTheInterfaceScale()
{
    auto *edit = part<CustomLineEdit>("lE_XAxis");
    // Measured rather than written down, since it depends on the style and font. The scaled value
    // is cut to an int: a height of 33 would become 49.
    const int fieldHeight = edit->height();
    setInterfaceScale(1.5);
    QCOMPARE(m_dialog->size(), QSize(517, 555));
    QCOMPARE(part<QLabel>("label_X")->font().pixelSize(), 30);
    QCOMPARE(edit->height(), int(fieldHeight * 1.5));
    // Going back down checks that sizes do not drift: 555 / 1.5 is 370 again, and 30 / 1.5 is 20.
    setInterfaceScale(1.0);
    // The width also depends on how wide the captions are in the font at hand.
    QCOMPARE(m_dialog->height(), 370);
    QVERIFY(m_dialog->width() < 517);
    QCOMPARE(part<QLabel>("label_X")->font().pixelSize(), 20);
    QCOMPARE(edit->height(), fieldHeight);
}

TAVRIN_TEST_MAIN(TestCoordinateSettingsWidget)
#include "tst_coordinatesettingswidget.moc"
