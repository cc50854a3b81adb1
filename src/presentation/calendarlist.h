#ifndef CALENDARLIST_H
#define CALENDARLIST_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QStringList>

class DayWidget;
class QGridLayout;

// Twelve cells in three rows of four, from which the calendar picks a month of a year or a
// year of a span; a click reports the month number or the year.
class CalendarList : public CustomWidget
{
    Q_OBJECT
public:
    explicit CalendarList(QWidget *parent = nullptr);

    void setItems(const QStringList &texts);
    QStringList items() const { return m_texts; }
    DayWidget *cell(int index) const { return m_cells.at(index); }
    DayWidget *selectedCell() const { return m_selected; }

signals:
    void clickedValue(int value);

public slots:
    void selectItem(int i);
    void itemClicked(QString text, int month);
    void setScale(double scale);

private:
    QGridLayout *m_layout = nullptr;
    QStringList m_texts;
    QList<DayWidget *> m_cells;
    DayWidget *m_selected = nullptr;
    double m_scale = 1.0;
};

#endif // CALENDARLIST_H
