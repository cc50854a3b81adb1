#ifndef BOARDINBOARD_H
#define BOARDINBOARD_H

#include "boardinboardedge.h"
#include "widgets/base/customwidget.h"

#include <QPoint>
#include <QString>
#include <QVariant>

#include <memory>

class BPage;
class BoardInBoardView;
class QVariantAnimation;

// The sliding panel that holds the notebook: a sheet hanging from the top of the window with
// the drawing view, a tool bar along its bottom and a handle under it. Collapsed, only its
// lowest strip shows; pulled down it covers most of the window, and released in the upper
// half it slides back up.
class BoardInBoard : public CustomWidget
{
    Q_OBJECT
public:
    explicit BoardInBoard(QWidget *parent);
    ~BoardInBoard() override;

    void layoutPanel();
    Q_INVOKABLE void setParentWindow(QWidget *parent);

    BoardInBoardView *view() const { return m_view; }
    BoardInBoardEdge *toolBar() const { return m_toolBar; }
    CustomWidget *handle() const { return m_handle; }
    bool isClosed() const { return m_closed; }
    bool isAnimating() const { return m_animating; }
    QVariantAnimation *slideAnimation() const { return m_animation; }
    // The y at which a slide ends: the lowest part of the panel shows under the window's top.
    int restingY() const;

    // The name a notes file is saved under: ".notes" is added unless the name ends so.
    static QString notesFileName(const QString &chosen);
    // Writes the notebook to the file, or reads it from one; false with a log line on failure.
    bool saveNotebookTo(const QString &fileName);
    bool loadNotebookFrom(const QString &fileName);
    bool saveImageTo(const QString &fileName);

public slots:
    void showBoardInBoard();
    void hideBoardInBoard();
    void mouseRelease();
    void startAnimation();
    void animationUpdate(QVariant value);
    void animationFinished();
    void onChangedTool(BoardInBoardEdge::Tool tool);
    void saveImage();
    void restartBoardInBoard();
    void clearNotebook();
    void saveNotebook();
    void loadNotebook();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    double scale() const;
    void slideTo(int endY);
    void slideBackIfAboveMiddle();
    // The height of the bars along the parent's top edge, which the panel leaves in sight.
    int barsAtTheTop() const;
    void updateShape();

    BoardInBoardEdge *m_toolBar = nullptr;
    CustomWidget *m_handle = nullptr;
    bool m_dragging = false;
    bool m_animating = false;
    bool m_hiding = false;
    bool m_closed = true;
    QPoint m_dragAnchor;
    QVariantAnimation *m_animation = nullptr;
    std::unique_ptr<BPage> m_page;
    BoardInBoardView *m_view = nullptr;
    QWidget *m_watchedParent = nullptr;
    // Where the panel's top edge may come down to: below the bars at the window's top.
    int m_top = 0;
};

#endif // BOARDINBOARD_H
