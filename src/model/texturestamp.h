#ifndef TEXTURESTAMP_H
#define TEXTURESTAMP_H

#include <QPen>
#include <QPixmap>

// One stamp of a fancy or texture pen: either a pen that draws the outline or a picture
// stamped along it.
class TextureStamp
{
public:
    TextureStamp() = default;
    explicit TextureStamp(const QPen &pen)
        : m_pen(pen)
    {
    }
    explicit TextureStamp(const QPixmap &pixmap)
        : m_pixmap(pixmap)
    {
    }

    QPen pen() const { return m_pen; }
    QPixmap pixmap() const { return m_pixmap; }
    bool hasPixmap() const { return !m_pixmap.isNull(); }

private:
    QPen m_pen;
    QPixmap m_pixmap;
};

#endif // TEXTURESTAMP_H
