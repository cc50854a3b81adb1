#ifndef LANGLISTPROGRESSDELEGATE_H
#define LANGLISTPROGRESSDELEGATE_H

#include <QStyledItemDelegate>

// Paints the progress column of the language list: a progress bar while the row holds the
// bytes received (Qt::UserRole) and expected (Qt::UserRole + 1), its status text otherwise.
class LangListProgressDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LangListProgressDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

#endif // LANGLISTPROGRESSDELEGATE_H
