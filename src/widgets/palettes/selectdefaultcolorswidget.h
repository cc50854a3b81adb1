#ifndef SELECTDEFAULTCOLORSWIDGET_H
#define SELECTDEFAULTCOLORSWIDGET_H

#include "widgets/base/customwidget.h"

#include <QColor>

class ColorPaleteWidget;
class CustomDialogHeader;
class CustomSliderWidget;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

// The modal "Colour Settings" dialog: a colour from the palette, its transparency from a
// slider, a preview of both, and an OK button that reports the choice.
class SelectDefaultColorsWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit SelectDefaultColorsWidget(QWidget *parent = nullptr);

    // Opens the dialog on a colour, its alpha giving the transparency.
    void showForColor(const QColor &color);

    CustomDialogHeader *header() const { return m_header; }
    ColorPaleteWidget *colorSelector() const { return m_colorSelector; }
    CustomSliderWidget *transparencySlider() const { return m_transparencySlider; }
    QWidget *transparencyPreview() const { return m_transparencyPreview; }
    CustomWidget *applyButton() const { return m_applyButton; }
    CustomWidget *cancelButton() const { return m_cancelButton; }

signals:
    void selectedColor(QColor color);

private slots:
    void apply();
    void colorChanged(const QColor &color);
    void transparencyChanged(int transparency);
    void updateScale();

private:
    void setUpForm();
    void updatePreview(const QColor &color);

    QVBoxLayout *m_verticalLayout = nullptr;
    CustomDialogHeader *m_header = nullptr;
    CustomWidget *m_bgWidget = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    ColorPaleteWidget *m_colorSelector = nullptr;
    QHBoxLayout *m_transparencyLayout = nullptr;
    QWidget *m_transparencyPreview = nullptr;
    CustomSliderWidget *m_transparencySlider = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    CustomWidget *m_applyButton = nullptr;
    CustomWidget *m_cancelButton = nullptr;

    QColor m_color;
    int m_transparency = 255;
};

#endif // SELECTDEFAULTCOLORSWIDGET_H
