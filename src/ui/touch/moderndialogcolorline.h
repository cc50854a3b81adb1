#ifndef MODERNDIALOGCOLORLINE_H
#define MODERNDIALOGCOLORLINE_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QColor>
#include <QMap>

class QGridLayout;
class QPropertyAnimation;

// The colour line along a tool dialog: buttons for the line and fill kinds and for no colour,
// then every colour of the default map as a small circle, with a ring that slides to the
// current colour of the checked kind.
class ModernDialogColorLine : public CustomWidget
{
    Q_OBJECT
public:
    ModernDialogColorLine(ModernMenuPos position, QWidget *parent = nullptr);

    // Written by the owning dialog when the bar moves; read at every resize.
    ModernMenuPos menuPosition;

    void setFillColorVisible(bool visible);
    bool isFillColorVisible() const;
    void arrangeHorizontally();
    void arrangeVertically();

    QColor lineColor() const { return m_lineColor; }
    QColor fillColor() const { return m_fillColor; }
    CustomWidget *lineButton() const { return m_lineButton; }
    CustomWidget *fillButton() const { return m_fillButton; }
    CustomWidget *transparentButton() const { return m_transparentButton; }
    CustomWidget *selector() const { return m_selector; }
    // The cell showing a colour, or null.
    CustomWidget *cellOf(const QColor &color) const;

signals:
    void colorChanged(QColor color);
    void fillColorChanged(QColor color);

public slots:
    void setColor(QColor color, bool fillColor);
    void setColor(QColor color);

private slots:
    void colorClicked();
    void updateSelection();
    void colorTypeChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor currentKindColor() const;

    CustomWidget *m_lineButton = nullptr;
    CustomWidget *m_fillButton = nullptr;
    CustomWidget *m_transparentButton = nullptr;
    CustomWidget *m_selector = nullptr;
    QGridLayout *m_layout = nullptr;
    QMap<CustomWidget *, QColor> m_cells;
    QColor m_lineColor;
    QColor m_fillColor;
    QPropertyAnimation *m_animation = nullptr;
};

#endif // MODERNDIALOGCOLORLINE_H
