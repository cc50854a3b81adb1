#ifndef MANDALA_H
#define MANDALA_H

#include "model/bobject.h"

#include <QColor>
#include <QGraphicsObject>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QVector>

// The symmetry modes of the mandala; the values are what the settings window hands over.
enum Modes : int {
    HORIZONTAL = 0,
    VERTICAL = 1,
    QUAD = 2,
    QUAD_DIAGONAL = 3,
    QUAD_STAR = 4,
    STAR = 5
};

// One stroke as the user drew it, in item coordinates, and how far it is on the canvas.
struct MandalaPath
{
    QPainterPath path;
    int renderedUpTo = 0;
    int colorGroup = 0;
    int touchId = -1;
    bool active = true;
    bool dirty = false;
    // The symmetry it was drawn with: a later change of mode or mirror leaves it as it is.
    int mode = 0;
    bool mirror = false;
};

// How many copies a mode makes of every stroke, and where its guide rays lie (degrees).
struct MandalaModeData
{
    int mode = 0;
    int count = -1;
    double axisStart = -90.0;
    double step = 0.0;
};

// A drawing layer laid over the visible board while the mandala tool is active. Every stroke
// is repeated around the centre of the area by rotation (and mirroring in the two line modes);
// the strokes are painted once into a canvas as they grow, and handed to the controller as
// path outlines per colour group when the user applies them.
class Mandala : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit Mandala(QGraphicsItem *parent = nullptr);

    void setArea(const QRectF &area);
    QRectF area() const { return m_area; }
    // false remembers the current tool and selects the mandala; true gives the tool back.
    void switchTool(bool restore);
    void connectToolSelection(bool disconnect);

    void setMode(int mode);
    int mode() const { return m_mode; }
    void setMirror(bool mirror);
    bool mirror() const { return m_mirror; }
    void setColorGroups(bool on);
    bool colorGroups() const { return m_colorGroups; }
    void setPenColor(const QColor &color);
    QColor penColor() const { return m_pen.color(); }

    // Forgets the strokes and the colour groups; the canvas keeps its pixels.
    void clear();
    bool hasStrokes() const { return !m_paths.isEmpty(); }
    // The symmetric copies of every stroke, one record per run of strokes of one colour group.
    QVector<MandalaPath> finalPaths() const;
    // The same as path and colour group id, for the controller that makes pen objects of them.
    QList<QPair<QPainterPath, int>> paths() const;
    QColor pathColor(int groupId) const;
    // Page objects the controller hides while the mandala covers the page.
    BObjectList &hiddenObjects() { return m_hiddenObjects; }

    void drawAxes(QPainter *painter, int mode, const QRectF &rect, const QPen &pen) const;
    const MandalaModeData *modeData(int mode) const;
    static QString modeText(int mode);

    // Button rectangles in item coordinates (Settings, Clear, Close, Apply).
    QRectF settingsButtonRect() const { return m_settingsRect; }
    QRectF clearButtonRect() const { return m_clearRect; }
    QRectF closeButtonRect() const { return m_closeRect; }
    QRectF applyButtonRect() const { return m_applyRect; }
    QPixmap canvas() const { return m_canvas; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void showSettings();
    void finished();

protected:
    bool sceneEvent(QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private slots:
    void onToolChanged();
    void onScaleChanged();

private:
    QTransform copyTransform(int copy, const MandalaModeData &data, bool mirror) const;
    void drawPathSegment(QPainter *painter, MandalaPath &path) const;
    void updateCanvas();
    void layoutButtons();
    bool handleButtonPress(const QPointF &position);
    void startPath(const QPointF &position, int touchId);

    BObjectList m_hiddenObjects;
    QRectF m_settingsRect;
    QPixmap m_settingsIcon;
    QRectF m_clearRect;
    QPixmap m_clearIcon;
    QRectF m_closeRect;
    QPixmap m_closeIcon;
    QRectF m_applyRect;
    QPixmap m_applyIcon;
    int m_mode = HORIZONTAL;
    QRectF m_area;
    QVector<MandalaPath> m_paths;
    QVector<MandalaModeData> m_modeTable;
    QPixmap m_canvas;
    QColor m_backgroundColor = Qt::white;
    QPen m_pen;
    QPen m_axisPen;
    QHash<int, QColor> m_colorTable;
    bool m_mirror = false;
    bool m_colorGroups = false;
    bool m_drawing = false;
    bool m_touching = false;
    int m_groupCounter = 0;
    int m_previousTool = 0;
};

#endif // MANDALA_H
