#ifndef CUSTOMCOMBOBOXLIST_H
#define CUSTOMCOMBOBOXLIST_H

#include "widgets/base/customwidget.h"

#include <QVariant>
#include <QVector>

class QHBoxLayout;
class QListWidget;
class QListWidgetItem;

// The popup list of the combo box: a frameless window with flick scrolling that opens below
// its box, or above it where the screen ends. It can also stand alone as a result list.
class CustomComboBoxList : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomComboBoxList(QWidget *parent = nullptr, bool fontMode = false,
                                bool hideOnItemClick = false);

    void clear();
    void setItemText(int row, const QString &text);
    // Takes every item out without deleting it; the caller owns them afterwards.
    QVector<QListWidgetItem *> takeAll();

    int count() const;
    int currentRow() const;
    QString currentText() const;
    bool isEmpty() const;
    int listHeight() const { return m_listHeight; }
    int maxTextWidth() const { return m_maxTextWidth; }
    bool fontMode() const { return m_fontMode; }
    int maxVisibleItems() const { return m_maxVisibleItems; }
    // Limits the height of the list to n rows for items added from now on; -1 for no limit.
    void setMaxVisibleItems(int n) { m_maxVisibleItems = n; }
    int pointSize() const { return m_pointSize; }
    void setPointSize(int size) { m_pointSize = size; }
    QListWidget *listWidget() const { return m_listWidget; }

    int findText(const QString &text) const;
    int findData(int role, const QVariant &value) const;
    QListWidgetItem *item(int row) const;
    QVariant itemData(int row, int role) const;
    QString itemText(int row) const;
    void setItemData(int row, const QVariant &value, int role);
    // Row count is accepted too: making it current clears the current item.
    bool isValidIndex(int row) const;

    void setHideOnItemClick(bool on);
    void loadFontFamilies();
    // Opens the list under its parent box, or above it when the screen ends below.
    void showPopup();

public slots:
    void addItem(const QString &text, const QVariant &userData, int role);
    void addItem(const QString &text, const QVariant &userData);
    void addItem(const QString &text);
    void addItem(QListWidgetItem *item);
    void addItems(const QVector<QListWidgetItem *> &items);
    int setCurrentRow(int row);
    int setCurrentItem(const QString &itemText);

signals:
    void currentItemChanged(QString item, bool fontItem);
    void currentRowChanged(int currentRow);

protected:
    bool event(QEvent *event) override;

private slots:
    void listWidgetItemClicked(const QString &item);

private:
    QFont itemFont() const;
    // Grows the wanted height by the row's height, keeping the row limit.
    void addRowHeight(int row, bool limitRows);

    QHBoxLayout *m_layout = nullptr;
    QListWidget *m_listWidget = nullptr;
    bool m_fontMode = false;
    int m_maxTextWidth = 0;
    int m_listHeight = 0;
    int m_maxVisibleItems = -1;
    int m_pointSize = 12;
    QMetaObject::Connection m_hideOnClickConnection;
};

#endif // CUSTOMCOMBOBOXLIST_H
