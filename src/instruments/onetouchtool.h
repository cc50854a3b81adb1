#ifndef ONETOUCHTOOL_H
#define ONETOUCHTOOL_H

#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class OneTouchToolResizer;
class QParallelAnimationGroup;

// The one-touch palette: a round, translucent window that floats above the board or the
// desktop and offers the most used tools at one touch. Twelve tool buttons sit on a circle
// and spring out of the centre when it opens; five page buttons sit in the middle; a ring
// along its edge resizes it. There is one in the program; the main window creates it and the
// menus toggle it, following its visibleChanged(bool).
class OneTouchTool : public CustomWidget
{
    Q_OBJECT
public:
    // Created with the given parent on the first call; later calls ignore the argument.
    static OneTouchTool *instance(QWidget *parent = nullptr);
    ~OneTouchTool() override;

    // While locked only the close button answers.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    // Moves the palette under another window (or none), keeping its window flags.
    void reparent(QWidget *parent);

    int itemSize() const { return m_itemSize; }
    const QList<CustomWidget *> &items() const { return m_items; }
    int itemTool(CustomWidget *item) const { return m_itemTools.value(item, 0); }
    ToolSelection::ToolParams itemParams(CustomWidget *item) const
    {
        return m_itemParams.value(item);
    }
    CustomWidget *checkedItem() const { return m_checkedItem; }
    CustomWidget *closeButton() const { return m_closeButton; }
    CustomWidget *selectButton() const { return m_selectButton; }
    CustomWidget *newPageButton() const { return m_newPageButton; }
    CustomWidget *previousPageButton() const { return m_previousPageButton; }
    CustomWidget *nextPageButton() const { return m_nextPageButton; }
    OneTouchToolResizer *resizer() const { return m_resizer; }
    bool isOpening() const;
    bool isClosing() const;

signals:
    void addPageRequest();

public slots:
    // Brings the palette onto the available part of the screen when it lies outside it, then
    // shows it with the focus; the tool buttons spring out of the centre.
    void showWidget(bool showLower);
    void showWidget() { showWidget(false); }
    // The tool buttons fall back into the centre, then the palette hides.
    void hideWidget();
    // Shows the palette inside room (global coordinates), smaller than its own size where the
    // room is, and where it stood when that lay inside the room, else in the room's middle.
    void showInside(const QRect &room);

public:
    // The side of the palette at its smallest tool buttons, and at the teacher's own.
    int smallestOuterSize() const;
    int preferredOuterSize() const;
    // The side showInside gives the palette in that room: the teacher's own where it fits,
    // else the largest that fits, as far as its buttons shrink.
    int outerSizeWithin(const QRect &room) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void toolChanged();
    void paramsChanged();
    void toolWidgetClicked();
    void showItemAnimationFinished();
    void hideItemAnimationFinished();
    void widgetVisibleChanged(bool visible);
    void updateScale();
    void onPageNavigation();
    void onResizeRequest();
    void onResizerPressed();
    void onResizerReleased();
    void onResizeFinished();

private:
    void paintMiddle();
    explicit OneTouchTool(QWidget *parent);
    void applyWindowFlags();
    CustomWidget *addCentreButton(const QString &picture, const char *name);
    void addToolItem(const QString &icon, const char *name, ToolSelection::Tools tool,
                     const QColor &colour, int width);
    // The buttons show only pictures: their tool tips say what each does.
    void retranslate();
    void updateSize(bool storeOuterSize, bool resizeWindow);
    // The side of the palette whose tool buttons are side pixels wide.
    int outerSizeFor(int side) const;
    // The tool buttons' side the teacher chose (or the scale's), before any room bounds it.
    int preferredItemSize() const;
    // The tool buttons' side in a palette no wider than least pixels, as far as they shrink.
    int itemSizeWithin(int least) const;
    void updateAnimations();
    void setCentreButtonsVisible(bool visible);

    QMap<CustomWidget *, int> m_itemTools;
    QMap<CustomWidget *, const char *> m_names;
    QMap<CustomWidget *, ToolSelection::ToolParams> m_itemParams;
    CustomWidget *m_checkedItem = nullptr;
    QList<CustomWidget *> m_items;
    QList<QPoint> m_itemPositions;
    CustomWidget *m_closeButton = nullptr;
    CustomWidget *m_selectButton = nullptr;
    CustomWidget *m_newPageButton = nullptr;
    CustomWidget *m_previousPageButton = nullptr;
    CustomWidget *m_nextPageButton = nullptr;
    OneTouchToolResizer *m_resizer = nullptr;
    int m_itemSize = 60;
    QParallelAnimationGroup *m_showAnimation = nullptr;
    QParallelAnimationGroup *m_hideAnimation = nullptr;
    QSize m_closeSize{-1, -1};
    QSize m_centreButtonSize{-1, -1};
    bool m_ignoreNextToolChange = false;
    bool m_locked = false;
    bool m_resizing = false;
    QPoint m_resizeCentre;
    int m_outerSize = 0;
    bool m_resized = false;

    // The screen under the palette as it opened, where no compositing manager runs.
    QPixmap m_backdrop;
    QRect m_backdropArea;
    // While the backdrop is in use, the window the palette floats over is drawn live into it
    // and watched for changes; the snapshot only stands for the screen beyond that window.
    void watchBackdrop(bool watch);
    QWidget *backdropWindow() const;
    bool m_watchingBackdrop = false;
    bool m_drawingBackdrop = false;
};

#endif // ONETOUCHTOOL_H
