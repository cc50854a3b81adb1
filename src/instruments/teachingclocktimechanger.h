#ifndef TEACHINGCLOCKTIMECHANGER_H
#define TEACHINGCLOCKTIMECHANGER_H

#include "widgets/base/customwidget.h"

// One step control of the teaching clock: a caption such as "5 Minutes" over a back and a
// forward button. It only says which button was pressed; the window knows the step.
class TeachingClockTimeChanger : public CustomWidget
{
    Q_OBJECT
public:
    explicit TeachingClockTimeChanger(QWidget *parent = nullptr);

    // The caption, centred.
    void setText(const QString &text);
    QString text() const;

signals:
    void prevButtonClicked();
    void nextButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomWidget *m_caption = nullptr;
    CustomWidget *m_prevButton = nullptr;
    CustomWidget *m_nextButton = nullptr;
};

#endif // TEACHINGCLOCKTIMECHANGER_H
