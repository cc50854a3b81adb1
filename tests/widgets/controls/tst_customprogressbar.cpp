/*
 * Checks a progress bar's hidden percentage text, the style sheets it gives itself and the pixels
 * they paint. The bars are never shown: pixelAt() renders them off screen with grab(). Where a
 * sheet is compared as a whole string, that comes before the pixels, so a changed colour or width
 * is reported as text first.
 */
#include "common/testenvironment.h"
#include "widgets/controls/customprogressbar.h"

class TestCustomProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void newBarHidesItsPercentage();
    void framedBarPaintsItsProgress();
    void blockSizeFollowsTheHeightAtTheCall();
    void unknownStyleFallsBackToThePlatform();

private:
    static QColor pixelAt(QWidget *widget, int x, int y)
    {
        // The coordinates count image pixels, which match the widget's own when the device pixel
        // ratio is 1.
        return widget->grab().toImage().pixelColor(x, y);
    }
};

void TestCustomProgressBar::newBarHidesItsPercentage()
{
    CustomProgressBar bar;
    bar.setRange(0, 200);
    bar.setValue(50);
    QVERIFY(!bar.isTextVisible());
    QCOMPARE(bar.format(), QStringLiteral("%p%"));
    // Hidden, but still there for its users to read.
    QCOMPARE(bar.text(), QStringLiteral("25%"));
}

void TestCustomProgressBar::framedBarPaintsItsProgress()
{
    CustomProgressBar bar;
    bar.resize(200, 30);
    bar.setValue(50);
    QCOMPARE(bar.styleSheet(), QStringLiteral("QProgressBar { background-color: rgb(255,255,255); "
                                              "border: 2px solid rgb(145,145,145); "
                                              "border-radius: 5px; }\nQProgressBar::chunk { "
                                              "background-color: rgb(0,153,151); "
                                              "width: 20px; }"));
    // At 50 of 100 the left half is filled: x 20 lies in the chunk, x 180 in the empty part, and y
    // 0 on the top border.
    QCOMPARE(pixelAt(&bar, 20, 15), QColor(0, 153, 151));
    QCOMPARE(pixelAt(&bar, 180, 15), QColor(Qt::white));
    QCOMPARE(pixelAt(&bar, 100, 0), QColor(145, 145, 145));
}

void TestCustomProgressBar::blockSizeFollowsTheHeightAtTheCall()
{
    CustomProgressBar bar;
    bar.resize(200, 30);
    bar.setProgressStyle(CustomProgressBar::BlockStyle);
    const QString expected = QStringLiteral(
            "QProgressBar { background-color: rgb(255,255,255); border: 1px solid "
            "rgb(255,255,255); }\n"
            "QProgressBar::chunk { background-color: rgb(0,150,44); width: 12px; margin: 1.2px; }");
    QCOMPARE(bar.styleSheet(), expected);
    // Doubling the height leaves the sheet as it was, so block sizes are fixed when the style is
    // set; set the style again to adapt them.
    bar.resize(200, 60);
    QCOMPARE(bar.styleSheet(), expected);

    bar.setValue(100);
    QCOMPARE(pixelAt(&bar, 10, 30), QColor(0, 150, 44));
}

void TestCustomProgressBar::unknownStyleFallsBackToThePlatform()
{
    CustomProgressBar bar;
    // A new bar already has a sheet, so the empty one shows that the unknown value removed it.
    bar.setProgressStyle(CustomProgressBar::ProgressStyle(5));
    QVERIFY(bar.styleSheet().isEmpty());
}

TAVRIN_TEST_MAIN(TestCustomProgressBar)
#include "tst_customprogressbar.moc"
