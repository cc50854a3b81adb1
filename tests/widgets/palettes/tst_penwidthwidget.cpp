/*
 * Checks a slider-based pen width picker: its style sheet and size at two scales, and which
 * signals a click, a drag and a call from code produce. The mouse tests first call showInWindow(),
 * which fills m_window and m_widget, and then aim their events through inWindow(). A Spies object
 * made after the starting width is set counts the signals from there on. The other tests build a
 * widget of their own on the stack and need no window. cleanup() removes the window and resets the
 * shared scale between tests.
 */
#include "common/sliderhandle.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/palettes/penwidthwidget.h"

#include <QSlider>

// The pen-width slider in a plain window, dragged and clicked with mouse events sent to it.
class TestPenWidthWidget : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void styleSheetFollowsTheScale_data();
    void styleSheetFollowsTheScale();
    void pageStepReportsAndCommitsAtOnce();
    void dragReportsEachWidthAndCommitsOnRelease();
    void settingTheWidthReportsNothing();

private:
    // Records the three signals of one widget from construction onwards, so tests create it after
    // the setup calls they don't want counted.
    struct Spies
    {
        explicit Spies(PenWidthWidget *widget)
            : widths(widget, &PenWidthWidget::widthChanged)
            , positions(widget, &PenWidthWidget::requestMenuPosUpdate)
            , commits(widget, &PenWidthWidget::objectBorderChanged)
        {
        }
        QSignalSpy widths;
        QSignalSpy positions;
        QSignalSpy commits;
    };

    // Returns null if the window isn't exposed in time. QVERIFY can't be used inside, because on
    // failure it returns without a value, so callers wrap the call in QVERIFY instead.
    PenWidthWidget *showInWindow();
    // Maps a point in slider coordinates to the window that receives the events. Needs a
    // successful showInWindow() first.
    QPoint inWindow(const QPoint &sliderPos) const;

    QWidget *m_window = nullptr;
    // Owned by m_window as its child, and deleted along with it.
    PenWidthWidget *m_widget = nullptr;
};

void TestPenWidthWidget::cleanup()
{
    // Still null in tests that never called showInWindow(), where delete does nothing. Resetting
    // it afterwards keeps the next cleanup() from deleting the same window twice.
    delete m_window;
    m_window = nullptr;
    Settings::instance()->uiScale = 1.0;
}

PenWidthWidget *TestPenWidthWidget::showInWindow()
{
    m_window = new QWidget;
    m_window->resize(500, 200);
    m_widget = new PenWidthWidget(m_window);
    m_widget->move(10, 10);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window, kConditionDeadlineMs))
        return nullptr;
    return m_widget;
}

QPoint TestPenWidthWidget::inWindow(const QPoint &sliderPos) const
{
    return m_widget->slider()->mapTo(m_window, sliderPos);
}

void TestPenWidthWidget::styleSheetFollowsTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("declarations");
    QTest::newRow("1") << 1.0 << 200
                       << QStringList{QStringLiteral("border: 1.5px solid #999999;"),
                                      QStringLiteral("height: 15px;"),
                                      QStringLiteral("margin: 3px 0;"),
                                      QStringLiteral("width: 22.5px;"),
                                      QStringLiteral("margin: -7.5px 0;"),
                                      QStringLiteral("border-radius: 12px;")};
    // Lengths double with the scale: the border goes from 1.5px to 3px, the height from 15px to
    // 30px and the negative margin from -7.5px to -15px.
    QTest::newRow("2") << 2.0 << 400
                       << QStringList{QStringLiteral("border: 3px solid #999999;"),
                                      QStringLiteral("height: 30px;"),
                                      QStringLiteral("margin: -15px 0;"),
                                      QStringLiteral("stop:0 #B1B1B1")};
}

void TestPenWidthWidget::styleSheetFollowsTheScale()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(QStringList, declarations);
    // Set before the widget is built, since no update call follows: the constructor alone has to
    // pick up the scale.
    Settings::instance()->uiScale = scale;
    PenWidthWidget widget;
    QCOMPARE(widget.width(), width);
    QCOMPARE(widget.sizeHint(), widget.size());
    const QString sheet = widget.slider()->styleSheet();
    // Looks for fragments anywhere in the sheet, so the order of rules is free. The message names
    // the declaration that is missing.
    for (const QString &declaration : declarations)
        QVERIFY2(sheet.contains(declaration), qPrintable(declaration));
    QCOMPARE(widget.slider()->minimum(), 2);
    QCOMPARE(widget.slider()->maximum(), 50);
}

void TestPenWidthWidget::pageStepReportsAndCommitsAtOnce()
{
    QVERIFY(showInWindow());
    // Puts the handle at the low end, which leaves the far end of the groove free for the click.
    m_widget->setWidth(2);
    Spies spies(m_widget);
    QSlider *slider = m_widget->slider();
    const QPoint groove(slider->width() - 5, slider->height() / 2);
    // Guards the setup: a press on the handle would start a drag and not test a groove click.
    QVERIFY(!sliderHandleRect(slider).contains(groove));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, inWindow(groove));
    // A single click has to give one width, matching the slider, and also one position request and
    // one commit, although nothing was dragged.
    QCOMPARE(spies.widths.count(), 1);
    QCOMPARE(spies.widths.first().first().toInt(), slider->value());
    QVERIFY(slider->value() > 2);
    QCOMPARE(spies.positions.count(), 1);
    QCOMPARE(spies.commits.count(), 1);
}

void TestPenWidthWidget::dragReportsEachWidthAndCommitsOnRelease()
{
    QVERIFY(showInWindow());
    m_widget->setWidth(2);
    Spies spies(m_widget);
    QSlider *slider = m_widget->slider();
    QWindow *window = m_window->windowHandle();
    const QPoint start = inWindow(sliderHandleRect(slider).center());
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Moves to 20, 40, 60 and 80 pixels from the start. The widget is 200 pixels wide for 48 steps
    // of width, so 20 pixels span more than four steps and each move changes the value.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, start + QPoint(step * 20, 0));
    QVERIFY(spies.widths.count() >= 4);
    // While the button is held, widths are reported but the menu stays put and nothing is
    // committed. Both follow once, on release.
    QCOMPARE(spies.positions.count(), 0);
    QCOMPARE(spies.commits.count(), 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(80, 0));
    QCOMPARE(spies.widths.last().first().toInt(), slider->value());
    QCOMPARE(spies.positions.count(), 1);
    QCOMPARE(spies.commits.count(), 1);
}

void TestPenWidthWidget::settingTheWidthReportsNothing()
{
    PenWidthWidget widget;
    Spies spies(&widget);
    widget.setWidth(17);
    QCOMPARE(widget.slider()->value(), 17);
    Settings::instance()->penWidthMaximum = 30;
    // 17 fits under the new maximum of 30, so narrowing the range doesn't have to change the
    // value.
    widget.updateRange();
    QCOMPARE(widget.slider()->maximum(), 30);
    // cleanup() resets just the scale, so the shared maximum is put back here for tests that
    // expect 50.
    Settings::instance()->penWidthMaximum = 50;
    QCOMPARE(spies.widths.count(), 0);
    QCOMPARE(spies.commits.count(), 0);
}

TAVRIN_TEST_MAIN(TestPenWidthWidget)
#include "tst_penwidthwidget.moc"
