#ifndef NAVIGATEWIDGET_H
#define NAVIGATEWIDGET_H

#include "widgets/base/customwidget.h"

class QGridLayout;

// The calendar's navigation bar: back and next buttons around a title that shows what is
// being looked at, in capitals, and leads one level up when clicked.
class NavigateWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit NavigateWidget(QWidget *parent = nullptr);

    CustomWidget *backButton() const { return m_back; }
    CustomWidget *nextButton() const { return m_next; }
    CustomWidget *titleButton() const { return m_title; }

signals:
    void buttonDateClicked();
    void buttonBackClicked();
    void buttonNextClicked();

public slots:
    void setNavigateText(QString text);
    QString getNavigateText();
    void setScale(double scale);

private:
    QGridLayout *m_layout = nullptr;
    CustomWidget *m_back = nullptr;
    CustomWidget *m_next = nullptr;
    CustomWidget *m_title = nullptr;
    CustomWidget *m_line = nullptr;
    QString m_text;
    double m_scale = 1.0;
};

#endif // NAVIGATEWIDGET_H
