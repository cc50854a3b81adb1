#ifndef ONETOUCHTOOL_H
#define ONETOUCHTOOL_H

#include "widgets/base/customwidget.h"

#include <QPixmap>
#include <QRect>

// The one-touch palette: a round, translucent window that floats above the board or the
// desktop and offers the most used tools at one touch. There is one in the program; the main
// window creates it and the menus toggle it, following its visibleChanged(bool).
class OneTouchTool : public CustomWidget
{
    Q_OBJECT
public:
    // Created with the given parent on the first call; later calls ignore the argument.
    static OneTouchTool *instance(QWidget *parent = nullptr);

public slots:
    // Brings the palette onto the available part of the screen when it lies outside it, then
    // shows it with the focus.
    void showWidget(bool showLower = false);
    void hideWidget();

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    explicit OneTouchTool(QWidget *parent);

    // The screen under the palette as it opened, where no compositing manager runs.
    QPixmap m_backdrop;
    QRect m_backdropArea;
};

#endif // ONETOUCHTOOL_H
