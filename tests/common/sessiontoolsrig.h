#ifndef SESSIONTOOLSRIG_H
#define SESSIONTOOLSRIG_H

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QScrollArea>
#include <QString>
#include <QTest>

// The touch interface's session tools panel as a teacher reaches it: pulled out by the bar's
// handle, then a page chosen from its menu and a tile tapped on that page.
namespace SessionToolsRig {

// Drags the panel's handle away from the edge, as a finger pulls the panel out; null when the
// panel does not come out and settle.
inline SessionToolsDialog *pullOutPanel(MainWindow *window)
{
    SessionToolsDialog *panel = window->touchMenu()->sessionToolsDialog();
    PullOutWidget *handle = window->handles().at(1);
    if (handle->kind() != PullOutWidget::SessionTools || panel->isVisible())
        return nullptr;
    const QPoint from = handle->mapTo(window, handle->rect().center());
    QCursor::setPos(window->mapToGlobal(from));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int dx = 40; dx <= 240; dx += 40)
        QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(240, 0));
    if (!QTest::qWaitFor([panel]() { return panel->isVisible() && !panel->isAnimationRunning(); },
                         kConditionDeadlineMs))
        return nullptr;
    return panel;
}

// Pulls the panel out and opens the page of the menu button at index, which must carry the
// caption; null when any step fails.
inline QWidget *openPage(MainWindow *window, int index, const QString &caption)
{
    SessionToolsDialog *panel = pullOutPanel(window);
    if (!panel)
        return nullptr;
    CustomWidget *button = panel->menuButtons().value(index);
    if (!button || button->text() != caption)
        return nullptr;
    MainWindowRig::click(button);
    QWidget *page = panel->currentPage();
    return page && page->isVisible() ? page : nullptr;
}

// The tile of a page with the caption, scrolled into view as a finger's drag brings it.
inline SessionItemTile *tile(QWidget *page, const QString &caption)
{
    if (!page)
        return nullptr;
    for (SessionItemTile *tile : page->findChildren<SessionItemTile *>()) {
        if (tile->text() != caption || !tile->isVisible())
            continue;
        if (auto *area = page->findChild<QScrollArea *>())
            area->ensureWidgetVisible(tile);
        if (!QTest::qWaitFor([tile] { return !tile->visibleRegion().isEmpty(); },
                             kConditionDeadlineMs))
            return nullptr;
        return tile;
    }
    return nullptr;
}

} // namespace SessionToolsRig

#endif // SESSIONTOOLSRIG_H
