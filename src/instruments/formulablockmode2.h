#ifndef FORMULABLOCKMODE2_H
#define FORMULABLOCKMODE2_H

#include <QList>
#include <QWidget>

class FormulaWidget;
class QScrollArea;
class QToolButton;

// The second page of function keys of the formula keypad: a scrolling list of whole
// functions of x ("y = sin(x)"), each added to the formula as one piece.
class FormulaBlockMode2 : public QWidget
{
    Q_OBJECT
public:
    explicit FormulaBlockMode2(QWidget *parent = nullptr);

    void applyScale(double s);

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

private:
    void add(const QString &text);

    FormulaWidget *m_keypad = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QList<QToolButton *> m_buttons;
};

#endif // FORMULABLOCKMODE2_H
