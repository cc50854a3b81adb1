/*
 * Chooses for each cell between the standard item painting and a progress bar drawn by the
 * widget's style, depending on whether the model returns a valid Qt::UserRole value.
 */
#include "langlistprogressdelegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionProgressBar>

LangListProgressDelegate::LangListProgressDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void LangListProgressDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const QVariant received = index.data(Qt::UserRole);
    if (!received.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionProgressBar bar;
    bar.rect = option.rect;
    bar.state = option.state | QStyle::State_Horizontal;
    bar.direction = option.direction;
    bar.fontMetrics = option.fontMetrics;
    bar.palette = option.palette;
    bar.minimum = 0;
    // If the expected size is absent it converts to 0; with minimum and maximum both 0, Qt styles
    // show a busy indicator.
    bar.maximum = index.data(Qt::UserRole + 1).toInt();
    bar.progress = received.toInt();
    bar.textVisible = false;
    // An option without a widget falls back to the application style.
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
}

#include "moc_langlistprogressdelegate.cpp"
