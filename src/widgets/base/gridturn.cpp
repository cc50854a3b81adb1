/*
 * Both public calls share one loop that takes each widget out of its cell and adds it at the
 * mirrored one.
 */
#include "gridturn.h"

#include <QGridLayout>
#include <QWidget>

namespace {
void turnGrid(QGridLayout *layout, bool toRow)
{
    // count() is the same at each pass, since a widget taken out is added back at once.
    for (int i = 1; i < layout->count(); ++i) {
        QLayoutItem *item = toRow ? layout->itemAtPosition(i, 0) : layout->itemAtPosition(0, i);
        if (!item || !item->widget())
            continue;
        QWidget *widget = item->widget();
        layout->removeWidget(widget);
        if (toRow)
            layout->addWidget(widget, 0, i);
        else
            layout->addWidget(widget, i, 0);
    }
}
} // namespace

void turnGridToRow(QGridLayout *layout)
{
    turnGrid(layout, true);
}

void turnGridToColumn(QGridLayout *layout)
{
    turnGrid(layout, false);
}
