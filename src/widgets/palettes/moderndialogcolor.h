#ifndef MODERNDIALOGCOLOR_H
#define MODERNDIALOGCOLOR_H

#include "widgets/base/customwidget.h"

#include <QColor>
#include <QList>

class QGridLayout;
class QPropertyAnimation;

// The touch interface's colour grid: the 42 colours of the default map as round cells in six
// rows of seven, with a ring that slides onto the tapped cell. It reports taps; the owner
// decides which colour stays current and tells the grid through setCurrentColor.
class ModernDialogColor : public CustomWidget
{
    Q_OBJECT
public:
    explicit ModernDialogColor(QWidget *parent = nullptr);

    // Resizes the panel, its cells and the ring by scale and puts the ring back in place.
    void setScale(double scale);
    double scale() const { return m_scale; }
    QColor currentColor() const { return m_currentColor; }
    // The cell at a row and column of the grid, or null.
    CustomWidget *cell(int row, int column) const;
    CustomWidget *selector() const { return m_selector; }

signals:
    void colorChanged(QColor color);

public slots:
    void setCurrentColor(QColor color);
    void updateSelection();

private slots:
    void colorClicked();

private:
    float m_scale = 1.0f;
    QGridLayout *m_layout = nullptr;
    CustomWidget *m_selector = nullptr;
    QList<QList<QColor>> m_colors;
    QPropertyAnimation *m_animation = nullptr;
    QColor m_currentColor;
};

#endif // MODERNDIALOGCOLOR_H
