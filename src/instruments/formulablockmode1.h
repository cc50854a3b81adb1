#ifndef FORMULABLOCKMODE1_H
#define FORMULABLOCKMODE1_H

#include <QList>
#include <QWidget>

class CustomWidget;
class FormulaNumberWidget;
class FormulaWidget;

// The first page of function keys of the formula keypad: each key opens a function ("sin(")
// whose argument the teacher types next; the logarithm and the power to a base first ask
// for the base on the number pad.
class FormulaBlockMode1 : public QWidget
{
    Q_OBJECT
public:
    explicit FormulaBlockMode1(QWidget *parent = nullptr);

    void applyScale(double s);
    FormulaNumberWidget *numberPad() const { return m_numberPad; }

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
    void addLogString(const QString &s);
    void addAxString(const QString &s);

private slots:
    void numberCreated(const QString &s);

private:
    enum class Request { None, LogBase, PowerBase };

    void add(const QString &text);
    void askForNumber(Request request);

    FormulaWidget *m_keypad = nullptr;
    FormulaNumberWidget *m_numberPad = nullptr;
    QList<CustomWidget *> m_keys;
    // Which key the number pad answers; a cancelled pad answers none.
    Request m_request = Request::None;
};

#endif // FORMULABLOCKMODE1_H
