/*
 * Inverts a radio button through setChecked, which emits toggled on a real change.
 */
#include "customradiobutton.h"

CustomRadioButton::CustomRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

void CustomRadioButton::toggleChecked()
{
    setChecked(!isChecked());
}

#include "moc_customradiobutton.cpp"
