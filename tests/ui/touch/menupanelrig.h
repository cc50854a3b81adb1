#ifndef MENUPANELRIG_H
#define MENUPANELRIG_H

// What the touch bar panel tests share: pressing a bar button where a finger would, on its
// picture, which is the part that reports clicks and long presses.
#include "widgets/controls/modernmenubutton.h"

#include <QSignalSpy>
#include <QTest>

namespace MenuPanelRig {

inline CustomWidget *picture(ModernMenuButton *button)
{
    return button->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

inline void click(ModernMenuButton *button)
{
    QVERIFY(button->isVisible());
    CustomWidget *target = picture(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

// Holds the button down until it reports a long press, then lets go.
inline void longPress(ModernMenuButton *button)
{
    CustomWidget *target = picture(button);
    QVERIFY(target);
    QSignalSpy pressed(button, &CustomWidget::longPress);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QVERIFY(pressed.wait(5000));
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

// The words on the button's picture (the page number of the page button).
inline QString pictureText(ModernMenuButton *button)
{
    CustomWidget *target = picture(button);
    return target ? target->text() : QString();
}

} // namespace MenuPanelRig

#endif // MENUPANELRIG_H
