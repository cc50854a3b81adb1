#ifndef BOARDINBOARDEDGE_H
#define BOARDINBOARDEDGE_H

#include "widgets/base/customwidget.h"

#include <QVector>

// The notebook's tool bar along the bottom of its panel: six tool buttons that act as one
// exclusive group, and buttons for saving, clearing, opening and closing the notebook. It
// lets its own presses through, so a drag on it pulls the panel.
class BoardInBoardEdge : public CustomWidget
{
    Q_OBJECT
public:
    enum Tool : quint8 { Select = 0, Roam = 1, Pen = 2, Eraser = 3, Text = 4, Anchor = 5 };
    Q_ENUM(Tool)

    explicit BoardInBoardEdge(QWidget *parent = nullptr);

    // Every button gets the side 40 × scale.
    void applyScale(double scale);
    // The button of a tool, or of an action by its object name.
    CustomWidget *button(const QString &name) const;
    Tool checkedTool() const;

signals:
    void hideBoardInBoard();
    void clearNotebook();
    void saveImage();
    void saveNotebook();
    void loadNotebook();
    void changedTool(BoardInBoardEdge::Tool tool);

public slots:
    void onToolClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CustomWidget *addButton(const QString &name, const QString &picture,
                            const QString &checkedPicture, const QString &caption);

    QVector<CustomWidget *> m_buttons;
    CustomWidget *m_checkedButton = nullptr;
};

#endif // BOARDINBOARDEDGE_H
