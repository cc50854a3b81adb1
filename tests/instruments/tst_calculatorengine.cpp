/*
 * Checks the calculator's arithmetic and key rules on CalculatorEngine alone, without any widget.
 * Each data row presses a sequence of keys on a new engine and compares the text it then displays.
 * That text is also the engine's working state: setDisplay() puts an expression in place directly,
 * and values() and calculations() show how it is split into operands and operators. The rows
 * therefore fix exact strings, including number format, the error text "nan" and operators still
 * waiting for an operand. Memory is checked through both the recalled text and the stored number.
 */
#include "common/testenvironment.h"
#include "instruments/calculatorengine.h"

namespace {
// Built from code points, so the key names do not depend on the encoding of this source file.
const QString kBack = QString(QChar(0x2190));
const QString kRoot = QString(QChar(0x221A));

// Presses the keys of a space-separated sequence; "<-" and "sqrt" stand for the arrow and
// root keys.
void press(CalculatorEngine &engine, const QString &sequence)
{
    // Splitting on spaces lets a key have several characters, such as "+/-" or "MS". It also means
    // that 12 must be written as "1 2", because "12" would be passed on as one key.
    for (QString key : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (key == QLatin1String("<-"))
            key = kBack;
        else if (key == QLatin1String("sqrt"))
            key = kRoot;
        engine.pressKey(key);
    }
}
} // namespace

class TestCalculatorEngine : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void splitting_data();
    void splitting();
    void keysOnAResult_data();
    void keysOnAResult();
    void memory_data();
    void memory();
    void divisionByZeroThroughMemoryChangesNothing();
};

void TestCalculatorEngine::keys_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("display");

    QTest::newRow("product before sum") << "2 + 3 * 4 ="
                                        << "14";
    QTest::newRow("product folds on plus") << "2 * 3 +"
                                           << "6+";
    // The sum cannot be worked out yet, because the times sign binds the 3 to whatever comes next.
    QTest::newRow("sum waits for product") << "2 + 3 *"
                                           << "2+3*";
    // Unlike in the row above, a product is already complete here, so the third operator works out
    // the whole expression first: 2 + 12 = 14.
    QTest::newRow("sum and product fold on divide") << "2 + 3 * 4 /"
                                                    << "14/";
    QTest::newRow("subtraction") << "9 - 4 ="
                                 << "5";
    QTest::newRow("decimal division") << "1 / 4 ="
                                      << "0.25";
    QTest::newRow("six significant digits") << "2 / 3 ="
                                            << "0.666667";
    // 1000000 needs seven digits, one more than the display's six, so it turns into exponent form.
    QTest::newRow("exponent form") << "1 0 0 0 * 1 0 0 0 ="
                                   << "1e+06";
    // The plus inside "1e+06" must not be taken for an operator. The sum is 1000001, which six
    // significant digits round back to "1e+06".
    QTest::newRow("exponent form is one operand") << "1 0 0 0 * 1 0 0 0 = + 1 ="
                                                  << "1e+06";
    QTest::newRow("equal on a number changes nothing") << "7 = ="
                                                       << "7";
    // An operator without its second operand is kept, so the user can still type one.
    QTest::newRow("equal on a pending operator") << "7 + ="
                                                 << "7+";

    // Dividing by zero with "=" or a further operator gives the error text "nan", not "inf". The
    // rows below show which keys leave that state: a digit, the point, CE and back do, operators
    // do not.
    QTest::newRow("division by zero") << "8 / 0 ="
                                      << "nan";
    QTest::newRow("division by zero through plus") << "8 / 0 +"
                                                   << "nan";
    QTest::newRow("division by zero through times") << "8 / 0 *"
                                                    << "nan";
    // The point replaces the error text and brings its own leading zero, so the result is "0." and
    // not "nan.".
    QTest::newRow("point starts afresh after an error") << "8 / 0 = ."
                                                        << "0.";
    QTest::newRow("clear entry leaves error") << "8 / 0 = CE"
                                              << "0";
    QTest::newRow("back leaves error") << "8 / 0 = <-"
                                       << "0";
    QTest::newRow("digit starts afresh after an error") << "8 / 0 = 5"
                                                        << "5";
    QTest::newRow("operators do nothing in error") << "8 / 0 = + - * / = %"
                                                   << "nan";
    // The root of -4 is the same error state, so the 7 replaces it instead of being appended.
    QTest::newRow("root of a negative number, then a digit") << "4 +/- sqrt 7"
                                                             << "7";
    QTest::newRow("clear") << "1 2 + C"
                           << "0";

    QTest::newRow("repeated plus") << "9 + +"
                                   << "9+";
    // With a single operator waiting, a new one simply takes its place.
    QTest::newRow("times replaces plus") << "9 + *"
                                         << "9*";
    // The unfinished product is dropped, and since plus binds no tighter than minus, 5 - 3 is
    // worked out before the plus is added.
    QTest::newRow("plus on a pending product works out the difference") << "5 - 3 * +"
                                                                        << "2+";
    QTest::newRow("plus on a pending product, then equal") << "5 - 3 * + 2 ="
                                                           << "4";
    // The waiting divide sign is dropped in the same way: 2 + 8 = 10, then minus.
    QTest::newRow("minus on a pending quotient") << "2 + 8 / -"
                                                 << "10-";

    QTest::newRow("leading zero replaced") << "0 5"
                                           << "5";
    QTest::newRow("point after zero") << "."
                                      << "0.";
    // After an operator the point starts a new operand, so it gets a zero in front just as on an
    // empty display.
    QTest::newRow("point after operator") << "5 + ."
                                          << "5+0.";
    QTest::newRow("second point ignored") << "1 . 5 ."
                                          << "1.5";

    QTest::newRow("clear entry removes operand") << "1 2 + 3 4 CE"
                                                 << "12+";
    QTest::newRow("clear entry on a number") << "1 2 CE"
                                             << "0";
    // With no operand after the operator there is nothing to clear, and CE does not go back past
    // the operator.
    QTest::newRow("clear entry stops at operator") << "5 + CE"
                                                   << "5+";
    // CE takes the digits but not the minus, which is how a lone sign can come to stand in the
    // display.
    QTest::newRow("clear entry keeps a sign") << "5 +/- CE"
                                              << "-";
    QTest::newRow("back on one digit") << "5 <-"
                                       << "0";
    QTest::newRow("back on two digits") << "5 6 <-"
                                        << "5";

    QTest::newRow("sign of a number") << "5 +/-"
                                      << "-5";
    QTest::newRow("sign twice") << "5 +/- +/-"
                                << "5";
    // The sign of the last operand is the operator before it, so the key swaps plus and minus
    // instead of writing "5--3".
    QTest::newRow("sign turns minus to plus") << "5 - 3 +/-"
                                              << "5+3";
    QTest::newRow("sign turns plus to minus") << "5 + 3 +/-"
                                              << "5-3";
    // A times sign cannot be swapped like that, so the minus goes to the front of the expression.
    // The value is the same, -15.
    QTest::newRow("sign of a product") << "5 * 3 +/-"
                                       << "-5*3";
    QTest::newRow("sign of a pending minus") << "5 - +/-"
                                             << "5+";
    // Zero takes no sign, so the display never reads "-0" here.
    QTest::newRow("sign on zero") << "+/-"
                                  << "0";
    // A lone sign loses it and must not leave an empty display behind.
    QTest::newRow("sign of a lone minus") << "5 +/- CE +/-"
                                          << "0";

    QTest::newRow("root") << "9 sqrt"
                          << "3";
    QTest::newRow("root of a negative number") << "4 +/- sqrt"
                                               << "nan";
    // The plus has no second operand, so it is dropped and the root is taken of 9.
    QTest::newRow("root drops a pending operator") << "9 + sqrt"
                                                   << "3";
    // Only the 9 is replaced by its root. The sum is not worked out first, which would have given
    // the root of 13.
    QTest::newRow("root of the last operand") << "4 + 9 sqrt"
                                              << "4+3";
    QTest::newRow("reciprocal") << "4 1/x"
                                << "0.25";
    // Here zero gives "inf", not the "nan" of the divide key. The two rows that follow show that
    // typing replaces it all the same.
    QTest::newRow("reciprocal of zero") << "1/x"
                                        << "inf";
    QTest::newRow("digit replaces infinity") << "1/x 5"
                                             << "5";
    QTest::newRow("point replaces infinity") << "1/x ."
                                             << "0.";

    // A percentage is taken of the first operand. Without one the result is 0.
    QTest::newRow("percent without operator") << "5 0 %"
                                              << "0";
    // 10 percent of 200 is 20, and that 20 replaces the second operand: 200 + 20 = 220.
    QTest::newRow("percent of a sum") << "2 0 0 + 1 0 %"
                                      << "220";
    QTest::newRow("percent of a difference") << "2 0 0 - 1 0 %"
                                             << "180";
    // The same replacement holds for times and divide: 200 * 20 = 4000, and in the next row 200 /
    // 20 = 10.
    QTest::newRow("percent of a product") << "2 0 0 * 1 0 %"
                                          << "4000";
    QTest::newRow("percent of a quotient") << "2 0 0 / 1 0 %"
                                           << "10";
    QTest::newRow("percent on a pending operator") << "2 0 0 + %"
                                                   << "200+";
    // 0 percent of 8 is 0, and 8 / 0 by way of this key shows "inf", where "=" shows "nan".
    QTest::newRow("percent of a zero divisor") << "8 / 0 %"
                                               << "inf";
}

void TestCalculatorEngine::keys()
{
    QFETCH(QString, sequence);
    QFETCH(QString, display);
    CalculatorEngine engine;
    // A new engine starts at "0", which is why rows can begin with a point, a sign or 1/x.
    QCOMPARE(engine.display(), QStringLiteral("0"));
    press(engine, sequence);
    QCOMPARE(engine.display(), display);
}

void TestCalculatorEngine::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("calculations");

    // A minus at the very start belongs to the first operand, so the operators begin with the
    // plus.
    QTest::newRow("leading minus")
            << "-12+3.5*4" << QStringList{"-12", "3.5", "4"} << QStringList{"+", "*"};
    QTest::newRow("two operands") << "-12+3" << QStringList{"-12", "3"} << QStringList{"+"};
    // Nothing is added to the operands for the missing second one, so both lists have one entry.
    QTest::newRow("pending operator") << "9+" << QStringList{"9"} << QStringList{"+"};
    QTest::newRow("exponent form") << "1e+06" << QStringList{"1e+06"} << QStringList{};
    QTest::newRow("exponent forms in an expression")
            << "-1e-05*2e+06" << QStringList{"-1e-05", "2e+06"} << QStringList{"*"};
    QTest::newRow("infinity") << "inf+2" << QStringList{"inf", "2"} << QStringList{"+"};
    // Without digits after it, "e+" is no exponent: "e" and "+" each count as an operator, with an
    // empty operand between them.
    QTest::newRow("e without digits is an operator")
            << "1e+" << QStringList{"1", ""} << QStringList{"e", "+"};
    // "nan" is not kept as one operand, unlike "inf". Its first letter is the operand and the
    // other two count as operators, so the error text has to be recognised before any splitting.
    QTest::newRow("error text") << "nan" << QStringList{"n", ""} << QStringList{"a", "n"};
}

void TestCalculatorEngine::splitting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QFETCH(QStringList, calculations);
    CalculatorEngine engine;
    engine.setDisplay(text);
    QCOMPARE(engine.values(), values);
    QCOMPARE(engine.calculations(), calculations);
}

void TestCalculatorEngine::keysOnAResult_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("display");

    // The minus goes in front of the number. The sign inside the exponent must stay, or the value
    // would change from a million to a millionth.
    QTest::newRow("sign of an exponent form") << "1e+06"
                                              << "+/-"
                                              << "-1e+06";
    // The plus to swap is the one between the operands, not the minus of the exponent, which lies
    // nearer the end.
    QTest::newRow("sign of a sum with an exponent form") << "5+1e-05"
                                                         << "+/-"
                                                         << "5-1e-05";
    QTest::newRow("clear entry takes the whole exponent form") << "5+1e+06"
                                                               << "CE"
                                                               << "5+";
    QTest::newRow("no point in an exponent") << "1e+06"
                                             << "."
                                             << "1e+06";
    QTest::newRow("product of exponent forms") << "1e-05"
                                               << "* 2 ="
                                               << "2e-05";
    QTest::newRow("root of an exponent form") << "1e+06"
                                              << "sqrt"
                                              << "1000";
    QTest::newRow("sum with infinity") << "inf"
                                       << "+ 1 ="
                                       << "inf";
    QTest::newRow("digit replaces a trailing infinity") << "2+inf"
                                                        << "5"
                                                        << "2+5";
    // The minus goes together with the infinity, so the result is 5 and not -5.
    QTest::newRow("digit replaces a negative infinity") << "-inf"
                                                        << "5 ="
                                                        << "5";
    // The point becomes "0." in place of the infinity, which makes "2*0.5" and so 1.
    QTest::newRow("point replaces a trailing infinity") << "2*inf"
                                                        << ". 5 ="
                                                        << "1";
    // Once an operator follows the infinity, digits start the second operand and the infinity
    // stays.
    QTest::newRow("digits after an operator on infinity") << "inf"
                                                          << "+ 5"
                                                          << "inf+5";
    QTest::newRow("point after an error") << "nan"
                                          << "."
                                          << "0.";
    QTest::newRow("plus in error") << "nan"
                                   << "+"
                                   << "nan";
}

void TestCalculatorEngine::keysOnAResult()
{
    QFETCH(QString, start);
    QFETCH(QString, sequence);
    QFETCH(QString, display);
    CalculatorEngine engine;
    // Sets up expressions such as "5+1e-05" that would be awkward to reach by pressing keys.
    engine.setDisplay(start);
    press(engine, sequence);
    QCOMPARE(engine.display(), display);
}

void TestCalculatorEngine::memory_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("display");
    // Rows must give this column a double such as 5.0, because Qt Test rejects an int where the
    // column type is double.
    QTest::addColumn<double>("memory");
    QTest::addColumn<bool>("inUse");

    // With nothing stored, MR leaves the 7 alone instead of showing the memory's 0.
    QTest::newRow("recall before store") << "7 MR"
                                         << "7" << 0.0 << false;
    QTest::newRow("store a number") << "5 MS C MR"
                                    << "5" << 5.0 << true;
    // MS shows the worked-out 5 in place of the expression, whereas M+ in the last row adds the 5
    // but leaves "2+3" on the display.
    QTest::newRow("store an expression") << "2 + 3 * MS"
                                         << "5" << 5.0 << true;
    QTest::newRow("recall after clear") << "5 MS MC C MR"
                                        << "0" << 0.0 << false;
    QTest::newRow("add twice") << "5 M+ M+ C MR"
                               << "10" << 10.0 << true;
    // M- on an unused memory counts from 0, so 0 - 5 = -5, and it marks the memory as in use.
    QTest::newRow("subtract") << "5 M- C MR"
                              << "-5" << -5.0 << true;
    QTest::newRow("add an expression leaves the display") << "2 + 3 M+"
                                                          << "2+3" << 5.0 << true;
}

void TestCalculatorEngine::memory()
{
    QFETCH(QString, sequence);
    QFETCH(QString, display);
    QFETCH(double, memory);
    QFETCH(bool, inUse);
    CalculatorEngine engine;
    press(engine, sequence);
    QCOMPARE(engine.display(), display);
    QCOMPARE(engine.memory(), memory);
    QCOMPARE(engine.memoryInUse(), inUse);
}

void TestCalculatorEngine::divisionByZeroThroughMemoryChangesNothing()
{
    CalculatorEngine engine;
    press(engine, QStringLiteral("3 MS C 8 / 0 MS M+ M-"));
    // None of the three memory keys may store the failed result or turn the display into "nan".
    // The 3 stored before stays as it was.
    QCOMPARE(engine.display(), QStringLiteral("8/0"));
    QCOMPARE(engine.memory(), 3.0);
    QVERIFY(engine.memoryInUse());
}

TAVRIN_TEST_MAIN(TestCalculatorEngine)
#include "tst_calculatorengine.moc"
