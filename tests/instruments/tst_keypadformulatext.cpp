/*
 * Checks the conversion of a typed formula into keypad text, in which powers and roots are both
 * written as pow(). One table pairs accepted lines with their exact result; the other lists lines
 * that must give a null string. The conversion is called afresh for each row, so rows share no
 * state and new cases need only a new row.
 */
#include "common/testenvironment.h"
#include "instruments/keypadformulatext.h"

// A formula written as a line of text becomes the keypad's own text, or nothing.
class TestKeypadFormulaText : public QObject
{
    Q_OBJECT
private slots:
    void convertsTheLine_data();
    void convertsTheLine();
    void refusesWhatThePlotCannotTake_data();
    void refusesWhatThePlotCannotTake();
};

void TestKeypadFormulaText::convertsTheLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("keypad");
    QTest::newRow("power and sum") << "x^2+1"
                                   << "pow(x,2)+1";
    QTest::newRow("root") << "sqrt(x)"
                          << "pow(x,0.5)";
    QTest::newRow("plain arithmetic") << "2*x-3/pi"
                                      << "2*x-3/pi";
    QTest::newRow("spaces dropped") << " x ^ 2 + 1 "
                                    << "pow(x,2)+1";
    QTest::newRow("keypad functions") << "sin(x)+log(2,x)"
                                      << "sin(x)+log(2,x)";
    // The brackets of the base and the exponent are kept inside pow(), hence the doubled ones.
    QTest::newRow("bracketed base and exponent") << "(x+1)^(1/2)"
                                                 << "pow((x+1),(1/2))";
    // The right-hand power is converted first and becomes the exponent: x^2 gives pow(x,2), which
    // then goes into pow(2,...).
    QTest::newRow("powers bind to the right") << "2^x^2"
                                              << "pow(2,pow(x,2))";
    QTest::newRow("power before the product") << "3*x^2"
                                              << "3*pow(x,2)";
    // The power binds tighter than the sign, so the minus stays outside pow().
    QTest::newRow("minus before a power") << "-x^2"
                                          << "-pow(x,2)";
    QTest::newRow("negative exponent") << "x^-1"
                                       << "pow(x,-1)";
    QTest::newRow("pi as the base") << "pi^x"
                                    << "pow(pi,x)";
    QTest::newRow("decimal") << "0.5*x"
                             << "0.5*x";
    // The root's whole argument, already converted, becomes the base, with 0.5 as exponent.
    QTest::newRow("root of a power") << "sqrt(x^2+1)"
                                     << "pow(pow(x,2)+1,0.5)";
    QTest::newRow("power of a function") << "sin(x)^2"
                                         << "pow(sin(x),2)";
    // The teacher may close a bracket opened on the keypad.
    QTest::newRow("bracket left open") << "cos(x^2"
                                       << "cos(pow(x,2)";
}

void TestKeypadFormulaText::convertsTheLine()
{
    QFETCH(QString, line);
    QFETCH(QString, keypad);
    QCOMPARE(KeypadFormulaText::fromLine(line), keypad);
}

void TestKeypadFormulaText::refusesWhatThePlotCannotTake_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("factorial") << "x!";
    QTest::newRow("unknown name") << "y+1";
    QTest::newRow("unknown function") << "exp(x)";
    QTest::newRow("function without bracket") << "sin x";
    QTest::newRow("power without base") << "^2";
    QTest::newRow("power without exponent") << "x^";
    QTest::newRow("power of an operator") << "x^*2";
    QTest::newRow("two points") << "1.2.3";
    // Unlike the open cos( above, a root needs its closing bracket: ",0.5)" has to follow the
    // complete argument.
    QTest::newRow("root left open") << "sqrt(x";
    QTest::newRow("letter outside the keypad") << QString::fromUtf8("\xcf\x80*x");
    QTest::newRow("empty") << "";
}

void TestKeypadFormulaText::refusesWhatThePlotCannotTake()
{
    QFETCH(QString, line);
    // isNull() is stricter than isEmpty(): an empty but non-null string would fail.
    QVERIFY(KeypadFormulaText::fromLine(line).isNull());
}

TAVRIN_TEST_MAIN(TestKeypadFormulaText)
#include "tst_keypadformulatext.moc"
