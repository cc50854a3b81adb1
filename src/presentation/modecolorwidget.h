#ifndef MODECOLORWIDGET_H
#define MODECOLORWIDGET_H

#include "mandala.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A clickable tile of the mandala settings: either a picture of a symmetry mode or a colour
// swatch. A release inside the tile reports its mode or its colour.
class ModeColorWidget : public QWidget
{
    Q_OBJECT
public:
    enum Kind { ModeTile = 0, ColorTile = 1 };

    ModeColorWidget(QWidget *parent, int kind);

    void setMode(int mode);
    int mode() const { return m_mode; }
    int kind() const { return m_kind; }
    void setPixmap(const QPixmap &picture);
    QPixmap pixmap() const { return m_pixmap; }
    void setText(const QString &text);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

signals:
    void onMode(Modes mode);
    void onPen(QColor color);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    QString m_text;
    QColor m_color = Qt::red;
    QColor m_frameColor = Qt::black;
    int m_mode = HORIZONTAL;
    int m_frameWidth = 4;
    int m_kind = ModeTile;
};

#endif // MODECOLORWIDGET_H
