#ifndef MODERNMENUBUSSINES_H
#define MODERNMENUBUSSINES_H

#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QMap>
#include <QRect>

class QVBoxLayout;

// A small vertical bar of twelve fixed pens for presenting: each round button sets one tool
// and colour in one tap, and the bar marks the pen that matches the tool state.
class ModernMenuBussines : public CustomWidget
{
    Q_OBJECT
public:
    explicit ModernMenuBussines(QWidget *parent = nullptr);

    // Resizes the buttons for the current interface scale.
    void updateScale();
    // While the board is held (a page replay runs) the pens cannot be pressed; moving and
    // closing the bar still work.
    void setLocked(bool locked);
    // Moves the bar, when it covers any of the screen area, to the nearest place beside it
    // that is still on the board; it stays where it is when the board has no such place.
    void keepClearOf(const QRect &globalArea);

    CustomWidget *moveHandle() const { return m_moveHandle; }
    CustomWidget *closeButton() const { return m_closeButton; }
    // The pen buttons from top to bottom; each is named after its picture ("BlueLine").
    QList<CustomWidget *> penButtons() const { return m_penButtons; }
    CustomWidget *currentPen() const { return m_current; }

private slots:
    void mainItemClicked();
    void toolChanged();
    void paramsChanged();

private:
    void addPen(CustomWidget *button, const QString &icon, ToolSelection::Tools tool,
                ToolSelection::ToolParams params);
    void followToolState();

    QVBoxLayout *m_layout = nullptr;
    CustomWidget *m_moveHandle = nullptr;
    CustomWidget *m_closeButton = nullptr;
    QList<CustomWidget *> m_penButtons;
    QMap<CustomWidget *, ToolSelection::Tools> m_tools;
    QMap<CustomWidget *, ToolSelection::ToolParams> m_params;
    CustomWidget *m_current = nullptr;
    // Set by a tap, so that the tool change the tap itself causes is not taken for an
    // outside one.
    bool m_ignoreNextChange = false;
};

#endif // MODERNMENUBUSSINES_H
