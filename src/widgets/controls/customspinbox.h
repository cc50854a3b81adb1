#ifndef CUSTOMSPINBOX_H
#define CUSTOMSPINBOX_H

#include "customlineedit.h"

class CustomWidget;

// An integer field with an up and a down button. After every edit by the user and every
// button press the text holds a number within the range; setRange alone leaves the text.
// Users read value() and listen to QLineEdit's signals.
class CustomSpinBox : public CustomLineEdit
{
    Q_OBJECT
public:
    explicit CustomSpinBox(QWidget *parent = nullptr);

    // The text as a number; 0 when it is none.
    int value() const;
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int step() const { return m_step; }

public slots:
    void setValue(int value);
    // An empty range (min >= max) becomes min ... min + 1.
    void setRange(int min, int max);
    void setStep(int step);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void valueUp();
    void valueDown();
    // Named apart from QLineEdit::textEdited, so that the signal stays reachable through
    // this class.
    void onTextEdited(const QString &text);
    void buttonMouseEnter();
    void buttonMouseLeave();

private:
    int bounded(int value) const;

    CustomWidget *m_upButton = nullptr;
    CustomWidget *m_downButton = nullptr;
    int m_minimum = 0;
    int m_maximum = 99;
    int m_step = 1;
};

#endif // CUSTOMSPINBOX_H
