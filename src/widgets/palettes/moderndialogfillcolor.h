#ifndef MODERNDIALOGFILLCOLOR_H
#define MODERNDIALOGFILLCOLOR_H

#include "widgets/base/customwidget.h"

#include <QColor>

class ModernDialogColor;
class ModernPenWidthWidget;

// Fill colour and opacity of the selected objects: an opacity slider over the colour grid.
// It only reports; the selection menu that opened it changes the objects.
class ModernDialogFillColor : public CustomWidget
{
    Q_OBJECT
public:
    explicit ModernDialogFillColor(QWidget *parent = nullptr);

    int opacity() const { return m_opacity; }
    QColor color() const { return m_color; }
    ModernPenWidthWidget *slider() const { return m_slider; }
    ModernDialogColor *grid() const { return m_grid; }

signals:
    void colorChanged(QColor color);
    void opacityChanged(QColor color);
    void objectFillChanged();

public slots:
    void setCurrentColor(QColor color);
    void setOpacity(int opacity);
    void updateScale();

private slots:
    void opacityChanged(int opacity);
    void sliderReleased();
    void onColorChanged(QColor color);

private:
    void fitSliderToGrid();

    ModernPenWidthWidget *m_slider = nullptr;
    ModernDialogColor *m_grid = nullptr;
    int m_opacity = 255;
    QColor m_color;
};

#endif // MODERNDIALOGFILLCOLOR_H
