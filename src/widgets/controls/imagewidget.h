#ifndef IMAGEWIDGET_H
#define IMAGEWIDGET_H

#include <QWidget>

class QPixmap;

// Shows a picture that belongs to the caller, centred, and asks for exactly its size. The
// widget keeps a pointer and never copies or frees the picture, so a picture the caller
// renders again shows at the next repaint; the caller keeps it alive while it is shown.
class ImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageWidget(QWidget *parent = nullptr);

    // A null pointer is ignored.
    void setPixmap(const QPixmap *pixmap);
    const QPixmap *pixmap() const { return m_pixmap; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateOffsets();

    const QPixmap *m_pixmap = nullptr;
    int m_offsetX = 0;
    int m_offsetY = 0;
};

#endif // IMAGEWIDGET_H
