// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

class TestCustomDialogHeader : public QObject
{
    Q_OBJECT
private slots:
    void keepsItsHeightInALayout();
    void closeButtonOnlyAsksToHide();
    void titleAndButtonPlaces();
    void closeButtonCanBeHidden();
    void themeColours();
};

void TestCustomDialogHeader::keepsItsHeightInALayout()
{
    QWidget dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *header = new CustomDialogHeader(&dialog);
    // The stretch factor offers the header all the spare height of the 300 pixel dialog, so a
    // header without a fixed height would grow past 50.
    layout->addWidget(header, 1);
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
    QCOMPARE(header->height(), 50);
    // The margins depend on the style, so they are read from the layout and not written as
    // numbers.
    QCOMPARE(header->width(),
             400 - layout->contentsMargins().left() - layout->contentsMargins().right());
}

void TestCustomDialogHeader::closeButtonOnlyAsksToHide()
{
    QWidget dialog;
    auto *header = new CustomDialogHeader(&dialog);
    // There is no layout here, so the header keeps this size at the dialog's top left corner. That
    // is why the later click at (5, 5) still lands on it.
    header->resize(300, 50);
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
    QSignalSpy request(header, &CustomDialogHeader::hideWidgetRequest);

    const QPoint button = header->closeButton()->geometry().center();
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      header->mapTo(&dialog, button));
    QCOMPARE(request.count(), 1);
    // The header only emits its signal. Nothing is connected to hide the dialog, so both stay
    // visible.
    QVERIFY(header->isVisible());
    QVERIFY(dialog.isVisible());

    // A click on the title is no close request.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(request.count(), 1);
}

void TestCustomDialogHeader::titleAndButtonPlaces()
{
    CustomDialogHeader header;
    header.resize(600, 50);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header, kConditionDeadlineMs));
    header.setTitle(QStringLiteral("Messages"));
    QCOMPARE(header.title(), QStringLiteral("Messages"));
    QCOMPARE(header.titleLabel()->pos(), QPoint(30, 10));

    // One pixel more moves the title's left edge from 30 to 25, so the two widths lie on either
    // side of the change.
    header.resize(601, 50);
    QCOMPARE(header.titleLabel()->pos(), QPoint(25, 10));
    QCOMPARE(header.titleLabel()->font().pixelSize(), 22);
    // The button ends at 554 + 34 = 588, which leaves 13 of the 601 pixels free on its right.
    QCOMPARE(header.closeButton()->geometry(), QRect(554, 10, 34, 34));
    // The label fits its text after every change.
    QCOMPARE(header.titleLabel()->size(), header.titleLabel()->sizeHint());
}

void TestCustomDialogHeader::closeButtonCanBeHidden()
{
    QWidget dialog;
    auto *header = new CustomDialogHeader(&dialog);
    // isVisible() is true only when the parents are shown too, so the dialog must be up before the
    // button is checked.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
    header->setCloseButtonVisible(false);
    QVERIFY(!header->closeButton()->isVisible());
    header->setCloseButtonVisible(true);
    QVERIFY(header->closeButton()->isVisible());
}

void TestCustomDialogHeader::themeColours()
{
    CustomDialogHeader header;
    header.resize(600, 50);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header, kConditionDeadlineMs));
    header.setTitle(QStringLiteral("Messages"));
    const QImage image = header.grab().toImage();
    // The pixel (3, 3) lies outside the title, whose label starts 10 pixels down, so it shows the
    // plain background.
    QCOMPARE(image.pixelColor(3, 3), QColor(30, 32, 37));
    // Solid strokes of the title are in the header's text colour.
    bool found = false;
    const QRect title = header.titleLabel()->geometry();
    // Both loops stop at the first match, because the next pixel would overwrite found. One exact
    // pixel is enough, since smoothed edges of the letters blend with the background.
    for (int y = title.top(); y <= title.bottom() && !found; ++y)
        for (int x = title.left(); x <= title.right() && !found; ++x)
            found = image.pixelColor(x, y) == QColor(234, 234, 234);
    QVERIFY(found);
}

TAVRIN_TEST_MAIN(TestCustomDialogHeader)
#include "tst_customdialogheader.moc"
