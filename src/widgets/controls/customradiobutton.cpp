#include "customradiobutton.h"

CustomRadioButton::CustomRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

void CustomRadioButton::toggleChecked()
{
    setChecked(!isChecked());
}
