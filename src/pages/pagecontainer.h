#ifndef PAGECONTAINER_H
#define PAGECONTAINER_H

#include "widgets/base/customwidget.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

class CustomPageWidget;
class QPropertyAnimation;

// The column of page thumbnails under their group headers. Every widget glides to its slot
// whenever the order, the groups, the scale or the width change, and a dragged thumbnail
// finds its new place and group through the drop rule of itemMoved().
class PageContainer : public CustomWidget
{
    Q_OBJECT
public:
    explicit PageContainer(QWidget *parent = nullptr);

    void setRemoveMode(bool on) { m_removeMode = on; }
    bool isRemoveMode() const { return m_removeMode; }
    bool isAnimating() const { return m_animating; }

    // Thumbnails in page order, and every header and thumbnail in the order shown.
    QList<CustomPageWidget *> items() const { return m_items; }
    QList<QWidget *> displayOrder() const { return m_displayOrder; }
    QStringList groupOrder() const { return m_groupOrder; }
    CustomWidget *groupHeader(const QString &group) const { return m_groupHeaders.value(group); }
    int spacing() const { return m_spacing; }

    // While deferred, added thumbnails wait at the top and no layout pass runs; ending it runs
    // one pass, which slides them all to their slots as single passes would.
    void setLayoutDeferred(bool deferred);

public slots:
    void updateItems();
    // The document moved a page; the thumbnails follow unless the last drop already did.
    void moveItem(int from, int to);
    void itemMoved(CustomPageWidget *widget, QPoint point);
    void addWidget(CustomPageWidget *widget, int index);
    void addGroup(const QString &groupName);
    void removeWidget(int index);
    void removeWidget(const QString &id);
    void changeGroupName(const QString &oldName, const QString &newName);
    void animationFinished();
    void removeGroups();
    void clear();
    void setScale(double scale);

signals:
    void itemPosChanged(int from, int to);
    void groupChanged(CustomPageWidget *widget, QString group);
    void addAnimationFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPropertyAnimation *createAnimation(QWidget *widget);
    void placeAtTop(QWidget *widget);
    void place(QWidget *widget, int &y, int centre);
    void forgetWidget(QWidget *widget);
    bool isHeader(QWidget *widget) const;
    QString groupOfHeader(QWidget *header) const;
    void dropOnThumbnail(CustomPageWidget *widget, CustomPageWidget *target, bool after);
    void dropOnHeader(CustomPageWidget *widget, int headerPosition, const QString &group);
    void moveInItems(int from, int to);

    QList<CustomPageWidget *> m_items;
    QMap<QString, CustomWidget *> m_groupHeaders;
    QStringList m_groupOrder;
    QList<QWidget *> m_displayOrder;
    QHash<QWidget *, QPropertyAnimation *> m_animations;
    int m_spacing = 10;
    bool m_animating = false;
    bool m_removeMode = false;
    bool m_layoutDeferred = false;
    double m_scale = 1.0;
    // The move that the last drop reported; the document's echo of it changes nothing.
    bool m_hasDropMove = false;
    int m_dropFrom = -1;
    int m_dropTo = -1;
};

#endif // PAGECONTAINER_H
