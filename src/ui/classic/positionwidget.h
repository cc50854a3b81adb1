#ifndef POSITIONWIDGET_H
#define POSITIONWIDGET_H

#include "widgets/base/customwidget.h"

// Two arrow buttons at the foot of the desktop side menu that send the menu to the left or
// the right edge of the screen, centred in its height.
class PositionWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit PositionWidget(QWidget *parent);

    void setScale(double scale);
    CustomWidget *leftButton() const { return m_leftButton; }
    CustomWidget *rightButton() const { return m_rightButton; }

private slots:
    void buttonLeftClicked();
    void buttonRightClicked();

private:
    CustomWidget *m_leftButton = nullptr;
    CustomWidget *m_rightButton = nullptr;
};

#endif // POSITIONWIDGET_H
