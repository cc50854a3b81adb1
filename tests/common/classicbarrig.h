#ifndef CLASSICBARRIG_H
#define CLASSICBARRIG_H

#include "common/mainwindowrig.h"
#include "ui/classic/classicmenu.h"

#include <QString>
#include <QTest>

namespace ClassicBarRig {

// Clicks an item of the classic bar's "Others" row as a person reaches it: "Others" stands on
// the bar or, when the window is narrow, in its "More..." row.
inline void clickOthersItem(ClassicMenu *bar, const QString &name)
{
    CustomWidget *others = bar->item(QStringLiteral("Others"));
    QVERIFY(others);
    if (!others->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(others->isVisible());
    }
    MainWindowRig::clickThroughWindow(others);
    CustomWidget *row = bar->panel(ClassicMenu::OthersPanel);
    QTRY_VERIFY(row->isVisible());
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(name));
}

} // namespace ClassicBarRig

#endif // CLASSICBARRIG_H
