#ifndef SQLCOLLECTIONSHOWFILTER_H
#define SQLCOLLECTIONSHOWFILTER_H

#include <QObject>

class SqlCollectionWidget;

// Runs the search window's search when it is shown with a search text already typed, so the
// text the teacher searched for in the resource bank finds its items at once.
class SqlCollectionShowFilter : public QObject
{
    Q_OBJECT
public:
    explicit SqlCollectionShowFilter(SqlCollectionWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SqlCollectionWidget *window = nullptr;
};

#endif // SQLCOLLECTIONSHOWFILTER_H
