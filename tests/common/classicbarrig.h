#ifndef CLASSICBARRIG_H
#define CLASSICBARRIG_H

#include "common/mainwindowrig.h"
#include "ui/classic/classicmenu.h"

#include <QScrollArea>
#include <QString>
#include <QTest>

namespace ClassicBarRig {

// The "More..." row is cut to the bar's width and scrolls when dragged; this brings an item of
// it into view as that drag does.
inline void revealInMoreRow(ClassicMenu *bar, QWidget *item)
{
    if (auto *area = bar->moreDialog()->findChild<QScrollArea *>())
        area->ensureWidgetVisible(item, 0, 0);
}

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
