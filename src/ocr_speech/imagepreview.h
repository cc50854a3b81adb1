/*
 * Declares a widget that callers drive in steps: they set a picture, choose a mark mode through
 * the slots, and read the marked areas back with markAreas or areaRects. The coordinates returned
 * are unzoomed, whatever the scale. m_mode decides which branch a mouse event takes, and the
 * handlers pass an unfinished area to each other through m_current.
 */
#ifndef IMAGEPREVIEW_H
#define IMAGEPREVIEW_H

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QVector>
#include <QWidget>

class QMenu;

// The picture view of the OCR window: the picture at a zoom factor, with numbered text and
// image areas that the user draws, moves, resizes and deletes, and a red highlight on the
// word that the pointer rests on in the result text.
class ImagePreview : public QWidget
{
    Q_OBJECT
public:
    // Serves both as the mouse mode of the widget and as the type of an area. Painting accepts
    // only DT_TEXT and DT_IMAGE as area types and skips the rest.
    enum DrawType { DT_NONE = 0, DT_SELECT = 1, DT_TEXT = 2, DT_IMAGE = 3, DT_DELETE = 4 };
    // Registers the names that typeName looks up for its debug output.
    Q_ENUM(DrawType)
    enum MoveType {
        // The point lies outside the area, so no hover part is painted. Of the other values, the
        // centre moves the area and the rest resize it.
        MT_NONE = 0,
        MT_CENTER = 1,
        MT_CORNER_TOPLEFT = 2,
        MT_CORNER_TOPRIGHT = 3,
        MT_CORNER_BOTTOMLEFT = 4,
        MT_CORNER_BOTTOMRIGHT = 5,
        MT_EDGE_TOP = 6,
        MT_EDGE_RIGHT = 7,
        MT_EDGE_BOTOM = 8,
        MT_EDGE_LEFT = 9
    };
    Q_ENUM(MoveType)

    struct MarkArea
    {
        MoveType hovered = MT_NONE;
        QRect rect;
        DrawType type = DT_NONE;
        // Used by indexOf when paintEvent numbers the areas; hovered takes part in the comparison
        // too.
        bool operator==(const MarkArea &other) const
        {
            return hovered == other.hovered && rect == other.rect && type == other.type;
        }
    };

    explicit ImagePreview(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void setPixmap(const QPixmap &pixmap);
    void replacePixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    void setScale(double factor);
    double scale() const { return m_zoom; }
    QSize pictureSize() const { return m_pictureSize; }
    QVector<MarkArea> markAreas() const { return m_areas; }
    QVector<QRect> areaRects() const;
    void addTextRect(const QRect &rect);
    // Off by default, in which case wheel events go to the QWidget handler.
    void setWheelZoom(bool on) { m_wheelZoom = on; }
    DrawType markMode() const { return m_mode; }
    QRect wordHighlight() const { return m_highlight; }

public slots:
    void setMarkAreaSelect();
    void setMarkAreaText();
    void setMarkAreaImage();
    void setMarkAreaDelete();
    void clearRects();
    void expand();
    void deleteRect();
    void selectRect(QString coords);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPoint toPicture(const QPoint &widgetPos) const;
    MoveType hitTest(MarkArea &area, const QPoint &p) const;
    int firstAreaAt(const QPoint &p) const;
    void setMode(DrawType mode);
    void paintHovered(QPainter &painter, const MarkArea &area) const;

    QPixmap m_pixmap;
    QSize m_pictureSize;
    double m_zoom = 1.0;
    // In picture pixels, recomputed by setScale whenever the zoom changes.
    int m_grip = 10;
    double m_wheelStep = 0.05;
    bool m_wheelZoom = false;
    DrawType m_mode = DT_SELECT;
    QColor m_textColor = QColor(100, 125, 200, 100);
    QColor m_imageColor = QColor(50, 200, 50, 100);
    QColor m_highlightColor = QColor(255, 0, 0, 125);
    QColor m_labelColor = QColor(51, 55, 58);
    // The position in this list is the number painted on the area, counted from 0.
    QVector<MarkArea> m_areas;
    // The area being drawn or dragged; type DT_NONE means that there is none.
    MarkArea m_current;
    // The last point handled in a select press or centre drag; the menu actions look up their area
    // with it.
    QPoint m_grabPoint;
    bool m_dragging = false;
    QRect m_highlight;
    QMenu *m_menu = nullptr;
};

#endif // IMAGEPREVIEW_H
