#ifndef COLORWIDGET_H
#define COLORWIDGET_H

#include <QColor>
#include <QWidget>

// A clickable colour swatch with a thick rounded outline. Without a fill colour only the
// outline shows.
class ColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWidget(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::red;
    QColor m_color;
};

#endif // COLORWIDGET_H
