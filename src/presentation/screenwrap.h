#ifndef SCREENWRAP_H
#define SCREENWRAP_H

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

// Lays a picture over the whole screen like a sheet of paper over a slide: the teacher drags
// it away to uncover what lies beneath and brings it back, can shrink the cover to a
// rectangle chosen on a snapshot of the screen, and can replace the picture by a file.
class ScreenWrap : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenWrap(QWidget *parent = nullptr);

    QRect coverRect() const { return m_coverRect; }
    QRect savedRect() const { return m_savedRect; }
    bool isPulled() const { return m_pulled; }
    bool isSelecting() const { return m_selecting; }
    QRect restoreRect() const { return m_restoreRect; }
    QRect resizeRect() const { return m_resizeRect; }
    QRect settingsRect() const { return m_settingsRect; }
    QRect closeRect() const { return m_closeRect; }
    const QPixmap &cover() const { return m_cover; }
    const QPixmap &backdrop() const { return m_backdrop; }

signals:
    // A message for the teacher, shown by the message hub.
    void userMessage(const QString &message);

public slots:
    void showScreenWrap();
    void closeScreenWrap();
    void restoreSavedGeometry();
    void changeCurrentPixmap();
    void resizeWidget();
    void updateMask();
    void updateScale();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void loadDefaultCover();

    QPixmap m_cover;
    QPixmap m_restoreIcon;
    QPixmap m_resizeIcon;
    QPixmap m_settingsIcon;
    QPixmap m_closeIcon;
    bool m_selecting = false;
    QRect m_savedRect;
    QRect m_coverRect;
    QRect m_restoreRect;
    QRect m_resizeRect;
    QRect m_settingsRect;
    QRect m_closeRect;
    bool m_pulled = false;
    bool m_dragging = false;
    QPoint m_pressPosition;
    QPixmap m_snapshot;
    // The screen behind, painted under the cover where no compositing manager runs.
    QPixmap m_backdrop;
    bool m_maskDirty = true;
    bool m_dialogOpen = false;
    // The press on the resize icon; its own release must not end the choice it started.
    bool m_pressStartedSelection = false;
};

#endif // SCREENWRAP_H
