#ifndef LISTWIDGET_H
#define LISTWIDGET_H

#include "widgets/base/customwidget.h"

#include <QList>

class Key;
class QBoxLayout;
class QKeyEvent;
class QLayout;
class QScrollArea;

// A small pop-up list of the on-screen keyboard: horizontal, the strip of accented forms a
// long press offers (an item types its character); vertical, the list of the keyboard's
// languages (an item names one). Neither takes the focus from the edit being typed into.
class ListWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget *parent = nullptr);

    void setupList(bool horizontal);
    bool isHorizontal() const { return m_horizontal; }
    QList<CustomWidget *> items() const;

signals:
    void itemClicked(QString text);
    void keyPressed(QKeyEvent *event);

public slots:
    void addWidget(QString text, uint value);
    void addWidget(QString text);
    // The strip above the key that asked for it; the list beside the language key that sent
    // the signal.
    void showListWidget(Key *senderKey);
    void showListWidget();
    void clearLayout(QLayout *layout);
    void clearWidget();

private slots:
    void itemClicked();
    void keyClicked();

private:
    QScrollArea *m_scrollArea = nullptr;
    QBoxLayout *m_itemLayout = nullptr;
    bool m_horizontal = true;
};

#endif // LISTWIDGET_H
