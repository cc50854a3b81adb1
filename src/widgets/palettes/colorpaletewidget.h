#ifndef COLORPALETEWIDGET_H
#define COLORPALETEWIDGET_H

#include <QColor>
#include <QEasingCurve>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QVector>
#include <QWidget>

class QVariantAnimation;

// A grid of rounded colour cells from which the user picks a pen, fill or default colour.
// The cells are drawn once into a cached picture; a red frame glides to the picked cell.
class ColorPaleteWidget : public QWidget
{
    Q_OBJECT
public:
    // Rows of colours, one row per row of cells; rows may differ in length or be empty.
    using ColorMap = QList<QList<QColor>>;

    explicit ColorPaleteWidget(QWidget *parent = nullptr);
    ~ColorPaleteWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // An empty path gives the built-in map; otherwise the colour-list file is read, and any
    // failure to read it falls back to the built-in map.
    static ColorMap loadColorList(const QString &path);
    // Appends the rows of a colour-list text to rows; false when a component is no number.
    static bool parseColorList(const QString &text, ColorMap &rows);
    static QVector<QColor> standardColors();
    static QVector<QColor> themeColors();
    // The 36 page colours of the touch interface's background page, nine rows of four.
    static QVector<QColor> sessionSolidColors();
    // Debugging aids: log every pair of equal cells; true when there is one.
    static bool checkDuplicates(const ColorMap &map);
    static bool checkDuplicates(const QVector<QColor> &colors);

    void setSelectedColor(const QColor &color);
    QColor selectedColor() const { return m_selectedColor; }
    // Takes effect when the cached picture is next rebuilt.
    void setExtraColor(const QColor &color) { m_extraColor = color; }
    QColor extraColor() const { return m_extraColor; }
    void markColor(const QColor &color);
    QRect markerRect() const { return m_markerRect; }
    void setMarkerEasingCurve(const QEasingCurve &curve);
    void setCellSize(int width, int height);
    QSize cellSize() const { return m_cellSize; }
    ColorMap colorMap() const { return m_colorMap; }

    // The colour and rectangle of the first cell holding pos; an invalid colour and a null
    // rectangle when no cell does.
    QPair<QColor, QRect> cellAt(const QPoint &pos) const;
    // The rectangle of the first cell of that colour; a null rectangle when none has it.
    QRect cellRect(const QColor &color) const;

    void renderCache();
    void setRoundedMask(int radius);
    void setRoundedMask(int topLeft, int topRight, int bottomLeft, int bottomRight);

signals:
    void colorChanged(QColor color);
    // Sent on a press of any cell whose colour is not the "no fill" colour of Settings.
    void noFillPressed();

public slots:
    void updateScale();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Applies the size that the colour map and the cell size ask for.
    void applySize();
    void ensureCache();
    void animateMarkerTo(const QRect &target);

    QSize m_paletteSize;
    QSize m_cellSize = QSize(31, 31);
    QRect m_markerRect = QRect(0, 0, 0, 0);
    QColor m_selectedColor;
    QColor m_extraColor = Qt::white;
    QPixmap m_cache;
    QList<QList<QRect>> m_cellRects;
    int m_topMargin = 5;
    int m_leftMargin = 5;
    int m_cornerRadius = 5;
    int m_alpha = 255;
    ColorMap m_colorMap;
    int m_spacing = 3;
    bool m_cacheDirty = true;
    QVariantAnimation *m_markerAnimation = nullptr;

private slots:
    void updateAnimation(const QVariant &value);
};

#endif // COLORPALETEWIDGET_H
