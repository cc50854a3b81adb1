/*
 * Drives the Calculator widget as a user would, by clicking its named keys, and checks what its
 * labels, signal, size and key pictures then show. Qt Test runs init() and cleanup() around each
 * test function and each data row, so every run starts with a new board and calculator and nothing
 * carries over. Keys and labels are looked up by object name, so renaming a child widget in the
 * calculator breaks these tests. A function ending in _data fills the table whose rows are fed to
 * the function of the same name.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "instruments/calculator.h"

#include <QLabel>
#include <QSignalSpy>

#include <memory>

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keysShowTheResult_data();
    void keysShowTheResult();
    void copyToDocumentSendsTheDisplay_data();
    void copyToDocumentSendsTheDisplay();
    void memoryMarkerFollowsTheMemoryKeys();
    void closingAndReopeningKeepsTheState();
    void followsTheInterfaceScale();
    void keysShowTheirPictures();

private:
    void click(const QString &keyName);
    QString display() const;
    bool markerShown() const;

    std::unique_ptr<QWidget> m_board;
    // Owned by m_board through Qt's parent-child link, so the tests never delete it. The pointer
    // is stale between cleanup() and the next init().
    Calculator *m_calculator = nullptr;
};

void TestCalculator::init()
{
    setInterfaceScale(1.0);
    m_board = std::make_unique<QWidget>();
    m_board->resize(1000, 800);
    m_calculator = new Calculator(m_board.get());
    m_board->show();
    m_calculator->show();
    // When a check in init() fails, Qt Test skips the test function, so no keys are clicked on a
    // window that never came up.
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
}

void TestCalculator::cleanup()
{
    m_board.reset();
    // keysShowTheirPictures() ends at scale 1.5, and a failed check in followsTheInterfaceScale()
    // returns before its own reset, so the scale is put back here.
    setInterfaceScale(1.0);
}

void TestCalculator::click(const QString &keyName)
{
    auto *key = m_calculator->findChild<CustomWidget *>(keyName);
    // A failed check returns from this helper only. The calling test goes on to its next key,
    // though it is still reported as failed.
    QVERIFY2(key, qPrintable(keyName));
    QVERIFY2(key->isVisible(), qPrintable(keyName));
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
}

QString TestCalculator::display() const
{
    return m_calculator->findChild<QLabel *>(QStringLiteral("screenLabel"))->text();
}

bool TestCalculator::markerShown() const
{
    // isVisible() also needs every parent to be visible, so this is false while the calculator is
    // closed, whatever the memory holds.
    return m_calculator->findChild<QLabel *>(QStringLiteral("memoryLabel"))->isVisible();
}

void TestCalculator::keysShowTheResult_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("display");

    QTest::newRow("sum and product") << QStringList{"button2",        "buttonPlus", "button3",
                                                    "buttonMultiple", "button4",    "buttonEqual"}
                                     << "14";
    QTest::newRow("division by zero")
            << QStringList{"button8", "buttonDivide", "button0", "buttonEqual"} << "nan";
    QTest::newRow("back after the error")
            << QStringList{"button8", "buttonDivide", "button0", "buttonEqual", "buttonBack"}
            << "0";
    // 1.5 - 5679 = -5677.5, which has five significant digits and so is shown in full.
    QTest::newRow("point and digits")
            << QStringList{"button1", "buttonDot", "button5", "buttonMinus", "button5",
                           "button6", "button7",   "button9", "buttonEqual"}
            << "-5677.5";
    // Each key works on the result of the one before: 16, 4, 0.25, -0.25.
    QTest::newRow("root, reciprocal and sign")
            << QStringList{"button1", "button6", "buttonSqrt", "buttonOneX", "buttonPlusMinus"}
            << "-0.25";
    // 10 percent of 200 is 20, so the percent key gives 220. Minus and 5 make "220-5", and clear
    // entry takes away only the 5.
    QTest::newRow("percent and clear entry")
            << QStringList{"button2", "button0",       "button0",     "buttonPlus", "button1",
                           "button0", "buttonPercent", "buttonMinus", "button5",    "buttonCE"}
            << "220-";
    QTest::newRow("clear") << QStringList{"button7", "buttonPlus", "buttonC"} << "0";
}

void TestCalculator::keysShowTheResult()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, display);
    // The fetched variable "display" hides the method of that name, hence this->.
    QCOMPARE(this->display(), QStringLiteral("0"));
    for (const QString &key : keys)
        click(key);
    QCOMPARE(this->display(), display);
}

void TestCalculator::copyToDocumentSendsTheDisplay_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");

    // The text is sent as it stands on the screen, without working out the sum or dropping the
    // waiting operator.
    QTest::newRow("pending expression")
            << QStringList{"button2", "buttonPlus", "button3", "buttonMultiple"} << "2+3*";
    QTest::newRow("error text") << QStringList{"button8", "buttonDivide", "button0", "buttonEqual"}
                                << "nan";
    QTest::newRow("result") << QStringList{"button9", "buttonSqrt"} << "3";
}

void TestCalculator::copyToDocumentSendsTheDisplay()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QSignalSpy spy(m_calculator, &Calculator::addTextToScene);
    for (const QString &key : keys)
        click(key);
    // Typing alone must send nothing; only the copy key may emit the signal.
    QCOMPARE(spy.count(), 0);
    click(QStringLiteral("buttonAddToScene"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), text);
    QCOMPARE(display(), text);
}

void TestCalculator::memoryMarkerFollowsTheMemoryKeys()
{
    QVERIFY(!markerShown());
    // With nothing stored, recall leaves the display as it was.
    click(QStringLiteral("buttonMR"));
    QCOMPARE(display(), QStringLiteral("0"));

    for (const char *key : {"button2", "buttonPlus", "button3", "buttonMultiple", "buttonMS"})
        click(QString::fromLatin1(key));
    // Storing drops the waiting times sign, works out 2+3 and shows the 5 it stored.
    QCOMPARE(display(), QStringLiteral("5"));
    QVERIFY(markerShown());

    click(QStringLiteral("buttonC"));
    // C clears the display but not the memory, so this adds 0 to the stored 5 and the recall still
    // gives 5.
    click(QStringLiteral("buttonMplus"));
    click(QStringLiteral("buttonMR"));
    QCOMPARE(display(), QStringLiteral("5"));

    click(QStringLiteral("buttonMC"));
    QVERIFY(!markerShown());
    click(QStringLiteral("buttonC"));
    click(QStringLiteral("buttonMR"));
    QCOMPARE(display(), QStringLiteral("0"));
}

void TestCalculator::closingAndReopeningKeepsTheState()
{
    for (const char *key : {"button1", "button2", "buttonMS", "buttonPlus", "button3"})
        click(QString::fromLatin1(key));
    QCOMPARE(display(), QStringLiteral("12+3"));

    // The header's close button asks the calculator to close.
    auto *header = m_calculator->findChild<CustomWidget *>(QStringLiteral("header"));
    QVERIFY(header);
    // Invoked by name through the meta-object, so the test needs no header class. A name that no
    // longer exists shows up in the next check, as the calculator then stays open.
    QMetaObject::invokeMethod(header, "hideWidgetRequest");
    QVERIFY(!m_calculator->isVisible());

    m_calculator->show();
    QCOMPARE(display(), QStringLiteral("12+3"));
    QVERIFY(markerShown());
    click(QStringLiteral("buttonMR"));
    // Recall replaces the whole expression, not just the last operand, which would have given
    // "12+12".
    QCOMPARE(display(), QStringLiteral("12"));
}

void TestCalculator::followsTheInterfaceScale()
{
    QCOMPARE(m_calculator->size(), QSize(330, 520));
    setInterfaceScale(1.5);
    // The open calculator resizes at once, without being made again: 330 * 1.5 = 495 and 520 * 1.5
    // = 780.
    QCOMPARE(m_calculator->size(), QSize(495, 780));
    auto *screen = m_calculator->findChild<QLabel *>(QStringLiteral("screenLabel"));
    QCOMPARE(screen->font().pixelSize(), 42);
    auto *key = m_calculator->findChild<CustomWidget *>(QStringLiteral("button7"));
    QCOMPARE(key->size(), QSize(75, 75));
    setInterfaceScale(1.0);
    QCOMPARE(key->size(), QSize(50, 50));
    QCOMPARE(screen->font().pixelSize(), 28);
}

void TestCalculator::keysShowTheirPictures()
{
    QList<CustomWidget *> keys;
    for (auto *key : m_calculator->findChildren<CustomWidget *>()) {
        if (key->objectName().startsWith(QLatin1String("button"))
            && key->objectName() != QLatin1String("buttonAddToScene"))
            keys.append(key);
    }
    // Adding or removing a key means changing this number. It also keeps the loops below from
    // passing on an empty list.
    QCOMPARE(keys.size(), 28);

    // A key's face beside its sign, and how much of the key its light sign covers.
    const auto faceColour = [](CustomWidget *key) {
        const QImage shown = key->grab().toImage();
        // An eighth in from the left at half height: x 6, y 25 on a 50 pixel key. The spot scales
        // with the image, so it stays beside the sign at both scales.
        return shown.pixelColor(shown.width() / 8, shown.height() / 2);
    };
    const auto lightPixels = [](CustomWidget *key) {
        const QImage shown = key->grab().toImage();
        int light = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                light += qGray(shown.pixel(x, y)) > 160 ? 1 : 0;
        }
        return light;
    };
    const auto isBlue
            = [](const QColor &c) { return c.blue() > 180 && c.red() < 60 && c.green() > 120; };

    for (double scale : {1.0, 1.5}) {
        setInterfaceScale(scale);
        for (CustomWidget *key : qAsConst(keys)) {
            const QString name = key->objectName();
            // The picture, not the stand-in's caption on a plain face.
            QVERIFY2(key->text().isEmpty(), qPrintable(name));
            const QColor face = faceColour(key);
            QVERIFY2(face.alpha() == 255, qPrintable(name));
            // The "=" key wears the accent colour; every other key is dark until pressed.
            QCOMPARE(isBlue(face), name == QLatin1String("buttonEqual"));
            if (name != QLatin1String("buttonEqual"))
                QVERIFY2(qGray(face.rgb()) < 90, qPrintable(name));
            // At least a sixtieth of the key must be light: more than 41 pixels at 50 by 50, more
            // than 93 at 75 by 75. A key whose sign was not drawn would fall short.
            QVERIFY2(lightPixels(key) > key->width() * key->height() / 60, qPrintable(name));
        }
        // Held down, a key shows its pressed picture.
        CustomWidget *seven = m_calculator->findChild<CustomWidget *>(QStringLiteral("button7"));
        QCOMPARE(seven->size(), QSize(int(50 * scale), int(50 * scale)));
        QTest::mousePress(seven, Qt::LeftButton, Qt::NoModifier, seven->rect().center());
        QVERIFY(isBlue(faceColour(seven)));
        QTest::mouseRelease(seven, Qt::LeftButton, Qt::NoModifier, seven->rect().center());
        // The press and release also type a 7, which does no harm as this test never reads the
        // display.
        QVERIFY(!isBlue(faceColour(seven)));
    }
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
TAVRIN_TEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
