#ifndef CUSTOMCOMBOBOX_H
#define CUSTOMCOMBOBOX_H

#include "widgets/base/customwidget.h"

#include <QFont>
#include <QVariant>

class CustomComboBoxList;
class QHBoxLayout;
class QLabel;

// The touch-friendly combo box: the current item's text and a down arrow; a press opens a
// flick-scrolled popup list. In font mode it lists the installed families and reports fonts.
class CustomComboBox : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);
    ~CustomComboBox() override;

    void addItem(const QString &text, const QVariant &userData = QVariant());
    void addItems(const QStringList &texts);
    // Names the items anew (a new language) where they stand, keeping the choice and an open
    // list's press; a list of another length replaces the items.
    void setItemTexts(const QStringList &texts);
    void clear();

    int count() const;
    int currentIndex() const;
    QString currentText() const;
    int findText(const QString &text) const;
    QString itemText(int index) const;
    QVariant itemData(int index, int role = Qt::UserRole) const;
    QVariant currentData(int role = Qt::UserRole) const;
    QFont currentFont() const;

    void setCurrentText(const QString &text);
    void setCurrentFont(const QFont &font);
    void setItemData(int index, const QVariant &value, int role = Qt::UserRole);
    // Affects the items added afterwards.
    void setMaxVisibleItems(int n);
    // Keeps this caption font from now on instead of following the box's height.
    void setTextFont(const QFont &font);
    // Shown after the item's text and one blank.
    void setCaptionSuffix(const QString &suffix) { m_captionSuffix = suffix; }
    QString captionSuffix() const { return m_captionSuffix; }
    void loadFontFamilies();
    int listHeight() const;

    CustomComboBoxList *list() const { return m_list; }
    QLabel *caption() const { return m_caption; }
    CustomWidget *arrow() const { return m_arrow; }

public slots:
    void setCurrentIndex(int index);
    void setCurrentItem(const QString &itemText);

signals:
    void currentFontChanged(QFont font);
    void currentTextChanged(QString text);
    void currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void widgetClicked();
    void currentItemChanged(const QString &item, bool isFontComboBox);
    void listFocusOut(const QPoint &point);

private:
    QString captionText(const QString &item) const;

    QHBoxLayout *m_layout = nullptr;
    CustomComboBoxList *m_list = nullptr;
    QLabel *m_caption = nullptr;
    CustomWidget *m_arrow = nullptr;
    QString m_captionSuffix;
    bool m_fontSetExplicitly = false;
};

#endif // CUSTOMCOMBOBOX_H
