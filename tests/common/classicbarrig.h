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

// Clicks an item of one of the classic bar's rows as a person reaches it: the row's item
// stands on the bar or, when the window is narrow, in its "More..." row.
inline void clickRowItem(ClassicMenu *bar, const QString &barItem, ClassicMenu::Panel panel,
                         const QString &name)
{
    CustomWidget *opener = bar->item(barItem);
    QVERIFY(opener);
    if (!opener->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(opener->isVisible());
        revealInMoreRow(bar, opener);
    }
    MainWindowRig::clickThroughWindow(opener);
    CustomWidget *row = bar->panel(panel);
    QTRY_VERIFY(row->isVisible());
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(name));
}

inline void clickOthersItem(ClassicMenu *bar, const QString &name)
{
    clickRowItem(bar, QStringLiteral("Others"), ClassicMenu::OthersPanel, name);
}

} // namespace ClassicBarRig

#endif // CLASSICBARRIG_H
