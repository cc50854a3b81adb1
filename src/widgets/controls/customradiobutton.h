#ifndef CUSTOMRADIOBUTTON_H
#define CUSTOMRADIOBUTTON_H

#include <QRadioButton>

// A radio button that a signal can switch over.
class CustomRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CustomRadioButton(QWidget *parent = nullptr);

public slots:
    // Inverts the checked state; like any exclusive radio button, the checked one of its
    // group stays checked.
    void toggleChecked();
};

#endif // CUSTOMRADIOBUTTON_H
