#ifndef MODERNDIALOGTRANSPARENCY_H
#define MODERNDIALOGTRANSPARENCY_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QHash>
#include <QList>
#include <QMap>

class QVBoxLayout;

// The pop-up list of six opacity steps beside a tool dialog's transparency row. Its values
// are alpha values from 0 to 255.
class ModernDialogTransparency : public CustomWidget
{
    Q_OBJECT
public:
    ModernDialogTransparency(ModernMenuPos position, QWidget *parent = nullptr);

    // Takes effect at the next onModernMenuPositionChanged().
    void setMenuPosition(ModernMenuPos position) { m_menuPosition = position; }
    int currentValue() const { return m_currentValue; }
    // The row of an alpha value, or null.
    CustomWidget *row(int value) const { return m_rowsByValue.value(value, nullptr); }
    QList<int> values() const { return m_rowsByValue.keys(); }
    // The swatch and the label of a row.
    QList<QWidget *> rowParts(CustomWidget *row) const { return m_rowParts.value(row); }

signals:
    void transparencyChanged(int transparency);

public slots:
    void setCurrentValue(int transparency);
    void onModernMenuPositionChanged();

private slots:
    void itemClicked();
    void updateScale();

private:
    ModernMenuPos m_menuPosition;
    int m_currentValue = 255;
    QVBoxLayout *m_layout = nullptr;
    int m_rowsHeight = 0;
    QMap<int, CustomWidget *> m_rowsByValue;
    QHash<CustomWidget *, QList<QWidget *>> m_rowParts;
};

#endif // MODERNDIALOGTRANSPARENCY_H
