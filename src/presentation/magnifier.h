#ifndef MAGNIFIER_H
#define MAGNIFIER_H

#include "widgets/base/customwidget.h"

class CustomSliderWidget;
class MagnifierBorder;
class MagnifierInfoDialog;
class QGraphicsView;

// The board's magnifier: a layer over the whole main window with a movable, resizable lens
// that shows the page enlarged, a close button, a zoom option bar and a notice. While it is
// open the board beneath is locked; closing it unlocks the board.
class Magnifier : public CustomWidget
{
    Q_OBJECT
public:
    explicit Magnifier(QWidget *parent = nullptr);

    // The board view whose page and transform the lens shows.
    void setSourceView(QGraphicsView *view);
    void showMagnifier();

    MagnifierBorder *lens() const { return m_lens; }
    CustomWidget *closeButton() const { return m_closeButton; }
    CustomWidget *optionsButton() const { return m_optionsButton; }
    CustomWidget *optionBar() const { return m_optionBar; }
    CustomSliderWidget *zoomSlider() const { return m_zoomSlider; }
    CustomWidget *zoomInButton() const { return m_zoomInButton; }
    CustomWidget *zoomOutButton() const { return m_zoomOutButton; }
    MagnifierInfoDialog *notice() const { return m_notice; }

public slots:
    void updateScale();

private slots:
    void updateButtonsPos();
    void settingsClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    MagnifierBorder *m_lens = nullptr;
    CustomWidget *m_closeButton = nullptr;
    CustomWidget *m_optionsButton = nullptr;
    CustomWidget *m_optionBar = nullptr;
    CustomSliderWidget *m_zoomSlider = nullptr;
    CustomWidget *m_zoomInButton = nullptr;
    CustomWidget *m_zoomOutButton = nullptr;
    MagnifierInfoDialog *m_notice = nullptr;
    double m_scale = 1.0;
};

#endif // MAGNIFIER_H
