/*
 * Holds the formula under construction as a list of text pieces, with slots that add, remove or
 * clear them. The digit, operator, x and pi slots only wrap addFormulaElement, so a key's click
 * can be connected without carrying its text. The finished formula leaves through a signal, and
 * the keypad knows nothing of the plot that receives it. The widgets are created in the
 * constructor and belong to Qt's parent tree, so the pointers here are not deleted by hand.
 */
#ifndef FORMULAWIDGET_H
#define FORMULAWIDGET_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QString>

class FormulaBlockMode1;
class FormulaBlockMode2;
class QLabel;

// The keypad on which the teacher builds a formula to plot. Every key appends one fixed
// piece of text (a lexeme), backspace removes the last piece whole, and OK hands the
// formula to the plot.
class FormulaWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit FormulaWidget(QWidget *parent = nullptr);

    // Joins the list, whereas displayText reads the label; each edit keeps the two equal.
    QString formulaString() const;
    QStringList lexemes() const { return m_lexemes; }
    QString displayText() const;
    FormulaBlockMode1 *block1() const { return m_block1; }
    FormulaBlockMode2 *block2() const { return m_block2; }

signals:
    void formulaCreated(QString formula);
    // A handwritten formula that the keypad cannot take.
    void userMessage(QString text);

public slots:
    void addFormulaElement(const QString &e);
    void applyFormula();
    void removeLastLexem();
    // True shows the first block, false the second. The mode button is left alone; initUiState
    // brings it into line.
    void setMode(bool mode1);
    void toggleMode();
    void addDigit0() { addFormulaElement(QStringLiteral("0")); }
    void addDigit1() { addFormulaElement(QStringLiteral("1")); }
    void addDigit2() { addFormulaElement(QStringLiteral("2")); }
    void addDigit3() { addFormulaElement(QStringLiteral("3")); }
    void addDigit4() { addFormulaElement(QStringLiteral("4")); }
    void addDigit5() { addFormulaElement(QStringLiteral("5")); }
    void addDigit6() { addFormulaElement(QStringLiteral("6")); }
    void addDigit7() { addFormulaElement(QStringLiteral("7")); }
    void addDigit8() { addFormulaElement(QStringLiteral("8")); }
    void addDigit9() { addFormulaElement(QStringLiteral("9")); }
    void addLeftBracket() { addFormulaElement(QStringLiteral("(")); }
    void addRightBracket() { addFormulaElement(QStringLiteral(")")); }
    void addDot() { addFormulaElement(QStringLiteral(".")); }
    void addPlus() { addFormulaElement(QStringLiteral("+")); }
    void addMinus() { addFormulaElement(QStringLiteral("-")); }
    void addDivide() { addFormulaElement(QStringLiteral("/")); }
    void addMultiply() { addFormulaElement(QStringLiteral("*")); }
    void addX() { addFormulaElement(QStringLiteral("x")); }
    void addPi() { addFormulaElement(QStringLiteral("pi")); }
    void clearFormula();
    void initUiState();

private slots:
    // Reads the frame's size itself and ignores the argument.
    void textFrameGeometryChanged(const QRect &geometry);
    void updateScale();

private:
    void buildForm();
    CustomWidget *addKey(QWidget *parent, const QString &name, const QString &picture,
                         const QString &pressedPicture, const QString &caption);

    // The formula in the order it was entered, and the source from which the label is rewritten.
    QList<QString> m_lexemes;
    CustomWidget *m_frame = nullptr;
    QLabel *m_formulaText = nullptr;
    CustomWidget *m_backspace = nullptr;
    CustomWidget *m_widgetMode = nullptr;
    CustomWidget *m_widgetButtons = nullptr;
    CustomWidget *m_modeButton = nullptr;
    CustomWidget *m_applyButton = nullptr;
    CustomWidget *m_cancelButton = nullptr;
    // Only the keys made by addKey; updateScale sizes the backspace and command buttons
    // separately.
    QList<CustomWidget *> m_keys;
    FormulaBlockMode1 *m_block1 = nullptr;
    FormulaBlockMode2 *m_block2 = nullptr;
};

#endif // FORMULAWIDGET_H
