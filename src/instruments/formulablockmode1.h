#ifndef FORMULABLOCKMODE1_H
#define FORMULABLOCKMODE1_H

#include <QList>
#include <QWidget>

class CustomWidget;
class FormulaNumberWidget;
class FormulaWidget;
class HandwrittenFormulaInput;

// The first page of function keys of the formula keypad: each key opens a function ("sin(")
// whose argument the teacher types next; the logarithm and the power to a base first ask
// for the base on the number pad, and the handwriting key opens the handwritten formula
// input, whose formula arrives as one piece of keypad text.
class FormulaBlockMode1 : public QWidget
{
    Q_OBJECT
public:
    explicit FormulaBlockMode1(QWidget *parent = nullptr);

    void applyScale(double s);
    FormulaNumberWidget *numberPad() const { return m_numberPad; }
    // Null until the handwriting key is first pressed, or when no input is registered.
    HandwrittenFormulaInput *handwrittenInput() const { return m_handwriting; }

signals:
    void userMessage(QString text);

public slots:
    void addSin();
    void addCos();
    void addTan();
    void addCot();
    void addSec();
    void addCsc();
    void addArcsin();
    void addArccos();
    void addArctan();
    void addArccot();
    void addLn();
    void addXu();
    void addLog();
    void addAx();
    void addReco();
    void addLogString(const QString &s);
    void addAxString(const QString &s);

private slots:
    void numberCreated(const QString &s);
    void formulaWritten(const QString &text);

private:
    enum class Request { None, LogBase, PowerBase };

    void add(const QString &text);
    void askForNumber(Request request);

    FormulaWidget *m_keypad = nullptr;
    FormulaNumberWidget *m_numberPad = nullptr;
    QList<CustomWidget *> m_keys;
    CustomWidget *m_recoButton = nullptr;
    HandwrittenFormulaInput *m_handwriting = nullptr;
    // Which key the number pad answers; a cancelled pad answers none.
    Request m_request = Request::None;
};

#endif // FORMULABLOCKMODE1_H
