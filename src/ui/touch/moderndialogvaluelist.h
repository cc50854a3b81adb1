#ifndef MODERNDIALOGVALUELIST_H
#define MODERNDIALOGVALUELIST_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QHash>
#include <QList>
#include <QMap>

#include <functional>

class QVBoxLayout;

// A pop-up list beside a tool dialog's row: one checkable row per value, each a sample and a
// caption, with its wide margin toward the bar. The size and transparency lists build on it.
class ModernDialogValueList : public CustomWidget
{
    Q_OBJECT
public:
    // Takes effect at the next onModernMenuPositionChanged().
    void setMenuPosition(ModernMenuPos position) { m_menuPosition = position; }
    // The row of a value, or null.
    CustomWidget *row(int value) const { return m_rowsByValue.value(value, nullptr); }
    QList<int> values() const { return m_rowsByValue.keys(); }
    // The sample and the caption of a row.
    QList<QWidget *> rowParts(CustomWidget *row) const { return m_rowParts.value(row); }

signals:
    // A row was tapped, also the checked one.
    void valueChosen(int value);

public slots:
    void onModernMenuPositionChanged();

protected:
    ModernDialogValueList(ModernMenuPos position, int width, int currentValue, QWidget *parent);

    // Puts a row below the others, its sample made by makeSample for the row as parent.
    void addRow(int value, const QString &caption,
                const std::function<QWidget *(QWidget *row)> &makeSample);
    // Called once all rows are there: sizes the list and follows the interface scale.
    void finishRows();
    int rowWidth() const;
    int currentValue() const { return m_currentValue; }
    void setCurrentValue(int value);
    // Gives a row's sample its size at the current scale.
    virtual void scaleSample(int value, QWidget *sample, int rowWidth, int rowHeight) = 0;

private slots:
    void itemClicked();
    void updateScale();

private:
    ModernMenuPos m_menuPosition;
    const int m_width;
    int m_currentValue;
    QVBoxLayout *m_layout = nullptr;
    int m_rowsHeight = 0;
    QMap<int, CustomWidget *> m_rowsByValue;
    QHash<CustomWidget *, QList<QWidget *>> m_rowParts;
};

#endif // MODERNDIALOGVALUELIST_H
