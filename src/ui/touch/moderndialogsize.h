#ifndef MODERNDIALOGSIZE_H
#define MODERNDIALOGSIZE_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QHash>
#include <QList>
#include <QMap>

class QVBoxLayout;

// The pop-up list of seven fixed line widths beside a tool dialog's thickness row.
class ModernDialogSize : public CustomWidget
{
    Q_OBJECT
public:
    ModernDialogSize(ModernMenuPos position, QWidget *parent = nullptr);

    // Takes effect at the next onModernMenuPositionChanged().
    void setMenuPosition(ModernMenuPos position) { m_menuPosition = position; }
    int currentSize() const { return m_currentSize; }
    // The row of a width, or null.
    CustomWidget *row(int size) const { return m_rowsBySize.value(size, nullptr); }
    // The sample line and the label of a row.
    QList<QWidget *> rowParts(CustomWidget *row) const { return m_rowParts.value(row); }

signals:
    void sizeChanged(int size);

public slots:
    void setCurrentSize(int size);
    void onModernMenuPositionChanged();

private slots:
    void itemClicked();
    void updateScale();

private:
    ModernMenuPos m_menuPosition;
    QVBoxLayout *m_layout = nullptr;
    int m_rowsHeight = 0;
    int m_currentSize = 10;
    QMap<int, CustomWidget *> m_rowsBySize;
    QHash<CustomWidget *, QList<QWidget *>> m_rowParts;
};

#endif // MODERNDIALOGSIZE_H
