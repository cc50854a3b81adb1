#ifndef MENUPOSITIONCHECKERWIDGET_H
#define MENUPOSITIONCHECKERWIDGET_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

class QGridLayout;

// The small dark square with four arrows, one per window edge, from which the user sends
// the touch menu bar to another edge. It only reports the choice; moving is the bar's job.
class MenuPositionCheckerWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit MenuPositionCheckerWidget(QWidget *parent = nullptr);

    CustomWidget *topButton() const { return m_top; }
    CustomWidget *bottomButton() const { return m_bottom; }
    CustomWidget *leftButton() const { return m_left; }
    CustomWidget *rightButton() const { return m_right; }

signals:
    void moveMenuRequest(ModernMenuPos position);

private slots:
    void buttonClicked();
    void updateScale();

private:
    CustomWidget *addButton(const QString &iconPath, int row, int column);

    QGridLayout *m_layout = nullptr;
    CustomWidget *m_top = nullptr;
    CustomWidget *m_bottom = nullptr;
    CustomWidget *m_left = nullptr;
    CustomWidget *m_right = nullptr;
};

#endif // MENUPOSITIONCHECKERWIDGET_H
