#ifndef CLASSICMENUBACKGROUNGS_H
#define CLASSICMENUBACKGROUNGS_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QString>

class QGridLayout;
class QHBoxLayout;

// The classic bar's pop-up for page backgrounds: a row of tabs over four panels of built-in
// pictures (grids, dots, lined pages, patterns) and a Browse tab that asks for a file. A
// clicked picture becomes the page background of the tool state and the pop-up closes.
class ClassicMenuBackgroungs : public CustomWidget
{
    Q_OBJECT

public:
    explicit ClassicMenuBackgroungs(QWidget *parent);

    // Follows a new interface scale: tabs, panels and pictures take their sizes anew.
    void updateScale();

public slots:
    void showBoxItems();
    void showSpotsItems();
    void showTeachingItems();
    void showGrainItems();

    void bgBoxShadingItemClicked();
    void bgSpotsItemClicked();
    void bgGrainItemClicked();
    void bgTeachingItemClicked();

    void updateWidgetScale(CustomWidget *tab);

signals:
    void bgFromFileRequest();

private:
    CustomWidget *createTab(const QString &name, const QString &iconPath);
    CustomWidget *createPanel(const QString &name, QGridLayout **layout);
    void addItem(CustomWidget *panel, QGridLayout *layout, const QString &iconPath, int itemSize,
                 int columns, void (ClassicMenuBackgroungs::*onClick)());
    void sizePanel(CustomWidget *panel, QGridLayout *layout, int itemSize, bool wide);
    void showPanel(CustomWidget *panel, CustomWidget *tab);
    void fitToPanel(CustomWidget *panel);
    void fitTabSpacing();
    void setTiledBackground();

    QHBoxLayout *m_tabLayout = nullptr;
    CustomWidget *m_tabRow = nullptr;
    CustomWidget *m_gridTab = nullptr;
    CustomWidget *m_spottedTab = nullptr;
    CustomWidget *m_lineTab = nullptr;
    CustomWidget *m_patternTab = nullptr;
    CustomWidget *m_browseTab = nullptr;
    CustomWidget *m_gridPanel = nullptr;
    CustomWidget *m_spottedPanel = nullptr;
    CustomWidget *m_linePanel = nullptr;
    CustomWidget *m_patternPanel = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    QGridLayout *m_spottedLayout = nullptr;
    QGridLayout *m_lineLayout = nullptr;
    QGridLayout *m_patternLayout = nullptr;
    double m_scale = 1.0;
};

#endif // CLASSICMENUBACKGROUNGS_H
