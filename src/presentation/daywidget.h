#ifndef DAYWIDGET_H
#define DAYWIDGET_H

#include "widgets/base/customwidget.h"

#include <QColor>
#include <QPixmap>
#include <QString>

// One cell of the calendar's grids: a day number, a weekday name, a month name or a year,
// drawn centred, with a round selection mark and today's highlight behind it. Cells with mouse
// tracking off (the weekday header) ignore presses and hovering.
class DayWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit DayWidget(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int monthOffset() const { return m_monthOffset; }
    void setMonthOffset(int offset);
    bool isBold() const { return m_bold; }
    void setBold(bool bold);
    bool isToday() const { return m_today; }
    // Today's cell is always bold.
    void setToday(bool today);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isOtherMonth() const { return m_otherMonth; }
    void setOtherMonth(bool otherMonth);
    double textScale() const { return m_textScale; }
    void setTextScale(double scale);
    // On a light sheet (the months and years pickers) every text takes the day numbers' dark
    // colour; the theme's text colour is the one for dark rows.
    void setOnLightSheet(bool onSheet);

    // The colour the cell's text is drawn in, as chosen from its state.
    QColor currentTextColor() const;

signals:
    void pressed(QString text, int month);

public slots:
    void updateTheme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_monthOffset = 0;
    bool m_bold = false;
    bool m_selected = false;
    bool m_today = false;
    bool m_hovered = false;
    double m_textScale = 0.6;
    QPixmap m_highlight;
    bool m_otherMonth = false;
    bool m_onLightSheet = false;
    QColor m_selectionColor = QColor(174, 213, 227);
    QColor m_textColor = Qt::white;
    QColor m_numberColor = Qt::black;
    QColor m_otherMonthColor = QColor(120, 120, 120);
};

#endif // DAYWIDGET_H
