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
    // The thickness of one line of the strip, set by the owning dialog (0: the whole strip).
    // The cells keep their size; what one line along the bar cannot hold goes on the next.
    void setLineThickness(int thickness) { m_lineThickness = thickness; }
    // How many lines of that thickness the strip needs along a length.
    int linesFor(int length, int thickness) const;
    QList<CustomWidget *> cells() const { return m_cells.keys(); }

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
    void changeEvent(QEvent *event) override;

private:
    QColor currentKindColor() const;
    // The kind buttons name themselves: the line kind alone on a pen's strip looks like a
    // switch of its own otherwise.
    void retranslate();
    // Puts the buttons and cells on lines of the strip, the spacers around the first.
    void placeItems(int perLine, bool vertical);
    int shownItems() const;

    CustomWidget *m_lineButton = nullptr;
    CustomWidget *m_fillButton = nullptr;
    CustomWidget *m_transparentButton = nullptr;
    CustomWidget *m_selector = nullptr;
    QGridLayout *m_layout = nullptr;
    QMap<CustomWidget *, QColor> m_cells;
    // The buttons and cells in their order along the strip, and the two spacers.
    QList<CustomWidget *> m_order;
    QList<CustomWidget *> m_spacers;
    int m_lineThickness = 0;
    int m_perLine = 0;
    bool m_vertical = false;
    QColor m_lineColor;
    QColor m_fillColor;
    QPropertyAnimation *m_animation = nullptr;
};

#endif // MODERNDIALOGCOLORLINE_H
