#ifndef CALCULATORENGINE_H
#define CALCULATORENGINE_H

#include <QString>
#include <QStringList>

// The working state of the on-screen calculator: the display text, which is the whole
// expression typed so far, and one memory value. Every key reads the text, splits it into
// operands and operators and writes a new text; there is no register besides the text.
class CalculatorEngine
{
public:
    // Action codes of the keys, looked up by the key's text.
    enum Action {
        DigitEntry = 0,
        MemoryClear = 1,
        MemoryRecall = 2,
        MemoryStore = 3,
        MemoryAdd = 4,
        MemorySubtract = 5,
        Back = 6,
        ClearEntry = 7,
        Clear = 8,
        SquareRoot = 9,
        PlusMinus = 10,
        Percent = 11,
        Reciprocal = 12,
        Divide = 13,
        Multiply = 14,
        Plus = 15,
        Minus = 16,
        Equal = 17,
        Dot = 18
    };

    CalculatorEngine();

    QString display() const { return m_display; }
    void setDisplay(const QString &text);
    double memory() const { return m_memory; }
    bool memoryInUse() const { return m_memoryInUse; }

    // The key's action code; a text that is not a key counts as digit entry.
    static int actionCode(const QString &keyText);
    // Carries out the key with that text; codes beyond the known ones do nothing.
    void pressKey(const QString &keyText);

    QStringList values() const;
    QStringList calculations() const;
    static double result(const QStringList &values, const QStringList &calculations);
    static bool isOperationValid(const QStringList &values, const QStringList &calculations);
    static QString format(double value);

    void appendKeyText(const QString &keyText);
    void dot();
    void plus() { additive(QStringLiteral("+")); }
    void minus() { additive(QStringLiteral("-")); }
    void multiple() { multiplicative(QStringLiteral("*")); }
    void divide() { multiplicative(QStringLiteral("/")); }
    void equal();
    void clear();
    void clearEntry();
    void back();
    void plusMinus();
    void squareRoot();
    void reciprocal();
    void percent();
    void memoryClear();
    void memoryRecall();
    void memoryStore();
    void memoryAdd() { memoryAccumulate(1.0); }
    void memorySubtract() { memoryAccumulate(-1.0); }

private:
    bool isError() const;
    // Characters of an "inf" or "-inf" that ends the display as its last operand; 0 otherwise.
    int trailingInfinityLength() const;
    bool hasPendingOperator(const QStringList &values, const QStringList &calculations) const;
    void additive(const QString &op);
    void multiplicative(const QString &op);
    void replaceLastOperand(double (*function)(double));
    void memoryAccumulate(double sign);

    QString m_display;
    double m_memory = 0.0;
    bool m_memoryInUse = false;
};

#endif // CALCULATORENGINE_H
