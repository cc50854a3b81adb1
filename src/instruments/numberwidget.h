#ifndef NUMBERWIDGET_H
#define NUMBERWIDGET_H

#include "widgets/base/customwidget.h"

class QLabel;

// One digit card of the classroom timer: a dark card with a large white number and, while
// the time is being set, an arrow above and below it that spin the digit.
class NumberWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit NumberWidget(QWidget *parent = nullptr);

    int value() const { return m_value; }
    // Shows the value without signalling.
    void setValue(int value);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    void setButtonsVisible(bool visible);
    QString valueText() const;

signals:
    // The digit wrapped past its maximum or below zero.
    void timeChanged();
    void valueChanged();

public slots:
    void timeUp();
    void timeDown();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomWidget *m_card = nullptr;
    QLabel *m_label = nullptr;
    CustomWidget *m_upButton = nullptr;
    CustomWidget *m_downButton = nullptr;
    int m_maximum = 9;
    int m_value = 0;
};

#endif // NUMBERWIDGET_H
