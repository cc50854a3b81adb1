#ifndef CUSTOMSLIDERWIDGET_H
#define CUSTOMSLIDERWIDGET_H

#include "widgets/base/customwidget.h"

class QLabel;

// The one slider of the interface: a themed track with a separate draggable button, in
// seven looks. The text looks also show a grey value bar up to the button and the value as
// text beside the track. Only user actions (drag, track click, steps) report a new value.
class CustomSliderWidget : public CustomWidget
{
    Q_OBJECT
    Q_PROPERTY(SliderStyle style READ sliderStyle WRITE setStyle)
    Q_PROPERTY(int step READ getStep WRITE setStep)
    Q_PROPERTY(bool textPercentage READ textPercentage WRITE setTextPercentage)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    enum SliderStyle {
        SS_NORMAL = 0,
        SS_MAGNIFIER = 1,
        SS_EDIT_MENU = 2,
        SS_PAGE_NAVIGATOR = 3,
        SS_NORMAL_WITH_TEXT = 4,
        SS_NORMAL_WITH_TEXT_VERTICAL = 5,
        SS_TRANSPARENCY = 6
    };
    Q_ENUM(SliderStyle)

    explicit CustomSliderWidget(QWidget *parent = nullptr, SliderStyle style = SS_NORMAL);

    using QWidget::setStyle;
    void setStyle(SliderStyle style);
    SliderStyle sliderStyle() const { return m_style; }

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Store the end alone; setRange is the call that also places the button.
    void setMinimum(int minimum) { m_minimum = minimum; }
    void setMaximum(int maximum) { m_maximum = maximum; }

    bool textPercentage() const { return m_textPercentage; }
    void setTextPercentage(bool percentage);
    void setTextMultiplier(bool enabled, double factor);

    // The button's fixed size, or (-1, -1) when it has none.
    QSize buttonSize() const;
    CustomWidget *sliderButton() const { return m_sliderButton; }
    // The value text as shown; empty for the looks without text.
    QString valueText() const;
    // The width the widest value's text needs at its reading size.
    int valueTextRoom() const;

signals:
    void valueChanged(int value);
    void sliderReleased();

public slots:
    void setValue(int value);
    void setRange(int min, int max);
    void setStep(int step);
    int getStep() const;
    void stepUp();
    void stepDown();

private slots:
    void sliderButtonMoved();
    void sliderWidgetClicked();
    void sliderButtonReleased();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isTextStyle() const;
    bool isVertical() const { return m_style == SS_NORMAL_WITH_TEXT_VERTICAL; }
    double trackLength() const;
    int valueAt(int position) const;
    void applyButtonGeometry();
    void applyTextGeometry();
    void updateValueBar();
    void updateValueText();
    QPixmap paintedTrack() const;

    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 50;
    int m_step = -1;
    CustomWidget *m_sliderButton = nullptr;
    CustomWidget *m_valueBar = nullptr;
    QLabel *m_valueLabel = nullptr;
    QString textFor(int value) const;
    QFont valueFont() const;
    // Where the track ends and the value text begins, along the slider's length.
    int trackEnd() const;
    SliderStyle m_style = SS_NORMAL;
    bool m_textPercentage = false;
    bool m_textMultiplierEnabled = false;
    double m_textMultiplier = 0.0;
    // The track picture of the painted looks as painted by setStyle, stretched on resizes.
    QPixmap m_paintedTrack;
    // Where the last click on the track was released, in the slider's coordinates.
    QPoint m_lastReleasePos;
};

#endif // CUSTOMSLIDERWIDGET_H
