/*
 * Watches the search window's show events and calls applySearch when the title or subject field
 * holds text; the creator field alone does not start a search, and the event is always passed on.
 */
#include "sqlcollectionshowfilter.h"

#include "sqlcollectionwidget.h"

#include <QEvent>
#include <QLineEdit>

SqlCollectionShowFilter::SqlCollectionShowFilter(SqlCollectionWidget *window)
    : QObject(window), window(window)
{
}

bool SqlCollectionShowFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Show) {
        const SqlCollectionWidget::Form &form = window->form();
        if (!form._lineEditSearchTitle->text().isEmpty()
            || !form._lineEditSearchSubject->text().isEmpty())
            window->applySearch();
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_sqlcollectionshowfilter.cpp"
