#ifndef CUSTOMTOOLCHECKERBUTTON_H
#define CUSTOMTOOLCHECKERBUTTON_H

#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QMap>

class QGridLayout;

// A white pill of round type buttons, one per tool type, one of them marked. A tap asks the
// owner to switch type; the bar marks the tapped button itself.
class CustomToolCheckerButton : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomToolCheckerButton(QWidget *parent = nullptr);

    // name is the button's tool tip: the buttons show a picture only.
    void addButton(ToolSelection::Tools tool, const QString &icon, const QString &name);
    // Marks the buttons of tool and unmarks the others, without asking for a switch.
    void setCheckedType(ToolSelection::Tools tool);
    ToolSelection::Tools checkedType() const;
    void arrangeHorizontally(const double &scale);
    void arrangeVertically(const double &scale);
    void raiseButtons();

    // The button of a tool, or null.
    CustomWidget *button(ToolSelection::Tools tool) const;
    bool isHorizontal() const { return m_horizontal; }

signals:
    void changeTypeRequest(ToolSelection::Tools tool);

private slots:
    void buttonClicked();

private:
    void sizeButtons(int side);

    QGridLayout *m_layout = nullptr;
    QMap<CustomWidget *, ToolSelection::Tools> m_buttons;
    bool m_horizontal = true;
};

#endif // CUSTOMTOOLCHECKERBUTTON_H
