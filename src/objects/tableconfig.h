#ifndef TABLECONFIG_H
#define TABLECONFIG_H

#include "widgets/base/customwidget.h"

#include <QPixmap>

class CustomDialogHeader;
class CustomSpinBox;
class QLabel;

// The small dialog in which the user picks the rows and columns of a new table. The chosen
// size goes to the tool state, from which the table tool builds the table.
class TableConfig : public CustomWidget
{
    Q_OBJECT
public:
    explicit TableConfig(QWidget *parent = nullptr);

    CustomSpinBox *rowsCount() const { return m_rowsCount; }
    CustomSpinBox *columnsCount() const { return m_columnsCount; }
    CustomWidget *createButton() const { return m_createTable; }
    QLabel *rowsLabel() const { return m_labelRows; }
    QLabel *columnsLabel() const { return m_labelColumns; }

signals:
    void createTable();
    void setTableIcon(QPixmap icon);

public slots:
    // Stores the two numbers in the tool state, rows first.
    void setTable();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void addTable();
    void updateScale();

private:
    void retranslate();

    CustomDialogHeader *m_header = nullptr;
    QLabel *m_labelRows = nullptr;
    QLabel *m_labelColumns = nullptr;
    CustomSpinBox *m_rowsCount = nullptr;
    CustomSpinBox *m_columnsCount = nullptr;
    CustomWidget *m_createTable = nullptr;
};

#endif // TABLECONFIG_H
