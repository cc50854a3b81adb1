#ifndef COLORPICKER_H
#define COLORPICKER_H

#include "widgets/base/customwidget.h"

#include <QColor>
#include <QList>

// The strip above the function plotter's menu bar: seven colour swatches over eight line
// widths. A click marks the swatch and reports the colour index and width.
class ColorPicker : public CustomWidget
{
    Q_OBJECT
public:
    explicit ColorPicker(QWidget *parent = nullptr);

    // The plot colour table, shared with the plotter window; invalid outside 0 to 6.
    static QColor plotColor(int index);
    static int plotColorCount();

    int colorIndex() const { return m_colorIndex; }
    void setColorIndex(int index);
    double penWidth() const { return m_width; }
    void select(int colorIndex, double width);
    CustomWidget *markedColorSwatch() const { return m_colorButton; }
    CustomWidget *markedSizeSwatch() const { return m_sizeButton; }

signals:
    void penChanged(int colorIndex, double width);

private slots:
    void colorClicked();
    void sizeClicked();
    void updateScale();

private:
    static void mark(CustomWidget *swatch, int borderWidth);
    static void unmark(CustomWidget *swatch);

    QList<int> m_widths;
    CustomWidget *m_widgetColors = nullptr;
    CustomWidget *m_widgetSizes = nullptr;
    QList<CustomWidget *> m_colorSwatches;
    QList<CustomWidget *> m_sizeSwatches;
    int m_colorIndex = 1;
    double m_width = 4.0;
    CustomWidget *m_colorButton = nullptr;
    CustomWidget *m_sizeButton = nullptr;
};

#endif // COLORPICKER_H
