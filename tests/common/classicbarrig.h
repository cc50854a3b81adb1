#ifndef CLASSICBARRIG_H
#define CLASSICBARRIG_H

#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "ui/classic/classicmenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScrollArea>
#include <QString>
#include <QTest>
#include <QTimer>

namespace ClassicBarRig {

// The "More..." row is cut to the bar's width; where it holds more, arrows at its ends bring
// its further items in. This taps them, as a person does, until the item stands in view.
inline void revealInMoreRow(ClassicMenu *bar, QWidget *item)
{
    auto *area = bar->moreDialog()->findChild<QScrollArea *>();
    // An item on the bar itself, or in another row, needs no arrows.
    if (!area || !area->viewport()->isAncestorOf(item))
        return;
    const auto shown = [area, item]() {
        const QRect view(area->viewport()->mapToGlobal(QPoint()), area->viewport()->size());
        return view.contains(QRect(item->mapToGlobal(QPoint()), item->size()));
    };
    for (int tap = 0; tap < 20 && !shown(); ++tap) {
        const bool further = item->mapTo(area->viewport(), QPoint()).x() > 0;
        auto *arrow = bar->moreDialog()->findChild<CustomWidget *>(
                further ? QStringLiteral("moreRowOn") : QStringLiteral("moreRowBack"));
        if (!arrow || !arrow->isVisible())
            break;
        MainWindowRig::clickThroughWindow(arrow);
    }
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

// Opens an item of the Others row of a window laid out in this process, pressing as a person
// does, and appends each press's point in that window to clicks: the same clicks then open it
// in a run of the real program at the same size.
inline void openOthersItemNotingClicks(QWidget *window, ClassicMenu *bar, const QString &name,
                                       QList<QPoint> *clicks)
{
    const auto press = [window, clicks](QWidget *widget) {
        clicks->append(widget->mapTo(window, widget->rect().center()));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    };
    CustomWidget *others = bar->item(QStringLiteral("Others"));
    QVERIFY(others);
    if (!others->isVisible()) {
        press(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(others->isVisible());
    }
    press(others);
    CustomWidget *row = bar->panel(ClassicMenu::OthersPanel);
    QTRY_VERIFY(row->isVisible());
    auto *item = row->findChild<CustomWidget *>(name);
    QVERIFY(item && item->isVisible());
    press(item);
}

// The system item opens its menu in a loop of its own: the item is chosen in it with the
// pointer. False when the menu never offered it.
inline bool chooseSystemMenuItem(ClassicMenu *bar, const QString &text)
{
    QTimer chooser;
    chooser.setInterval(20);
    QObject::connect(&chooser, &QTimer::timeout, &chooser, [&chooser, &text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                chooser.stop();
                const QPoint at = menu->actionGeometry(action).center();
                QCursor::setPos(menu->mapToGlobal(at));
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
                return;
            }
        }
    });
    chooser.start();
    MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("Quellmark")));
    return QTest::qWaitFor([&chooser] { return !chooser.isActive(); }, kConditionDeadlineMs);
}

} // namespace ClassicBarRig

#endif // CLASSICBARRIG_H
