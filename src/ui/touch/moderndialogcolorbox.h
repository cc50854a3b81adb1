#ifndef MODERNDIALOGCOLORBOX_H
#define MODERNDIALOGCOLORBOX_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QColor>
#include <QPoint>

class ModernDialogColor;
class QHBoxLayout;

// The colour grid in a speech-bubble frame whose pointer faces the touch menu bar. It fades
// out when the focus goes to a place outside it.
class ModernDialogColorBox : public CustomWidget
{
    Q_OBJECT
public:
    ModernDialogColorBox(ModernMenuPos position, QWidget *parent = nullptr);

    // Written by the owner when the bar moves; applied by onModernMenuPositionChanged.
    ModernMenuPos menuPosition;

    void setScale(double scale);
    ModernDialogColor *grid() const { return m_grid; }
    // Degrees the frame picture is turned by (0, 90 or -90).
    int frameRotation() const { return backgroundRotation; }

signals:
    void colorChanged(QColor color);

public slots:
    void setCurrentColor(QColor color);
    void onModernMenuPositionChanged();

private slots:
    void onFocusOut(QPoint point);

private:
    // Margins, flip and turn of the frame for the position; false for an unknown position.
    bool applyFrame(int pointerMargin, int margin);

    ModernDialogColor *m_grid = nullptr;
    QHBoxLayout *m_layout = nullptr;
};

#endif // MODERNDIALOGCOLORBOX_H
