#ifndef MODERNMENUTOOLS_H
#define MODERNMENUTOOLS_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>

class BDocument;
class CustomToolDialog;
class ModernDialogColorBox;
class ModernDialogEraser;
class ModernDialogMagnifier;
class ModernDialogMultiTool;
class ModernDialogPen;
class ModernDialogScratch;
class ModernDialogText;
class ModernMenuButton;
class QGridLayout;
class QScrollArea;
class ToolSelection;

// The touch bar's strip of tool buttons: select, scroll, zoom, the pens and Draw dialogs,
// text, fill, scratch cards, eraser, undo and redo. Plain tools go straight to the tool
// state; the others open their option dialog as a band along the bar, over the board.
class ModernMenuTools : public CustomWidget
{
    Q_OBJECT
public:
    // kind 0 is the main window's bar, kind 1 a split-view bar (no scratch button).
    ModernMenuTools(ModernMenuPos position, int kind, QWidget *parent);

    void setMenuPosition(ModernMenuPos position);
    void arrangeHorizontally();
    void arrangeVertically();
    void connectButtons();
    // keepZoom leaves scroll and zoom working, for a bar whose board painting is blocked.
    void disconnectButtons(bool keepZoom);

    void setDocument(BDocument *document);
    void setToolSelection(QObject *toolSelection);
    // Places every open dialog again beside the bar, after the bar moved or resized.
    void placeOpenDialogs();
    // The start-up window's bar makes its tool dialogs only once that window is on the screen;
    // any other bar makes them as soon as the event loop runs.
    void setToolDialogsAfterFirstShow(bool after) { m_dialogsAfterFirstShow = after; }
    // The first visible tool dialog in the order pen, eraser, draw, magnifier, scratch,
    // text; null when none is open.
    CustomToolDialog *firstVisibleToolDialog() const;
    // The zoom button's dialog: it may open beside the pen or Draw band without closing it.
    CustomToolDialog *magnifierDialog() const;
    // Sizes the strip for the buttons it shows, after some were moved out of the bar or
    // came back.
    void updateStripLength();

signals:
    void zoomInRequest();
    void zoomOutRequest();
    void resetPageTransform();
    void updatePullOutButtonsPos();

public slots:
    void updateScale();
    void updateButtons();
    void mainItemClicked();
    void setUndoButtonEnabled(bool enabled);
    void setRedoButtonEnabled(bool enabled);
    void fillColorChanged(QColor color);
    void resetButtonWantedChanged();
    void onAdjustedDialogVisibleChanged();
    void onDialogVisibleChanged();
    void followCurrentTool();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Captions and tool tips in the interface language; again when it changes.
    void retranslate();
    // The fill colour box, made when Fill is first chosen.
    ModernDialogColorBox *colorBox();
    ModernMenuButton *addButton(int size, const QString &icon, const QString &caption);
    // The button that stands for a tool: its own button, or the one whose dialog offers it;
    // null for a tool the bar does not offer.
    ModernMenuButton *hostButton(int tool) const;
    QList<ModernMenuButton *> buttons() const;
    // The tool dialogs made so far: none until makeToolDialogs has run.
    QList<CustomToolDialog *> toolDialogs() const;
    // Makes the six tool dialogs once: just after the window is first on the screen, or
    // earlier when a button or a caller needs one. The first show does not wait for them.
    void makeToolDialogs();
    void makeToolDialogsOnceShown();
    // Where a dialog opens for its button: tool dialogs as a band along the bar, anything
    // else beside the button, kept inside the window.
    QRect dialogRect(QWidget *button, QWidget *dialog) const;
    void openToolDialog(ModernMenuButton *button, CustomToolDialog *dialog);
    void closeOpenDockedDialog();
    void announceDialogChange();
    void connectButton(ModernMenuButton *button);
    void disconnectButton(ModernMenuButton *button);

    QPointer<BDocument> m_document;
    bool m_dialogsAfterFirstShow = false;
    QGridLayout *m_layout = nullptr;
    QScrollArea *m_scrollArea = nullptr;

    ModernMenuButton *m_pensButton = nullptr;
    ModernMenuButton *m_selectButton = nullptr;
    ModernMenuButton *m_eraserButton = nullptr;
    ModernMenuButton *m_drawButton = nullptr;
    ModernMenuButton *m_scrollButton = nullptr;
    ModernMenuButton *m_resetButton = nullptr;
    ModernMenuButton *m_zoomButton = nullptr;
    ModernMenuButton *m_undoButton = nullptr;
    ModernMenuButton *m_redoButton = nullptr;
    ModernMenuButton *m_fillButton = nullptr;
    ModernMenuButton *m_scratchButton = nullptr;
    ModernMenuButton *m_textButton = nullptr;

    ModernDialogPen *m_penDialog = nullptr;
    ModernDialogEraser *m_eraserDialog = nullptr;
    ModernDialogMultiTool *m_drawDialog = nullptr;
    ModernDialogMagnifier *m_magnifierDialog = nullptr;
    ModernDialogColorBox *m_colorBox = nullptr;
    ModernDialogScratch *m_scratchDialog = nullptr;
    ModernDialogText *m_textDialog = nullptr;

    CustomWidget *m_strip = nullptr;
    ModernMenuButton *m_currentButton = nullptr;
    // The button chosen when the buttons were switched off; it is chosen again when they
    // answer once more, in place of the scroll button the block put in.
    QPointer<ModernMenuButton> m_buttonBeforeBlock;
    bool m_buttonsOff = false;
    CustomToolDialog *m_openDockedDialog = nullptr;
    ToolSelection *m_toolSelection = nullptr;
    ModernMenuPos m_position;
    // Where the tool dialogs go when they are made: the window, and the bar they watch.
    QWidget *m_dialogHost = nullptr;
    QWidget *m_bar = nullptr;
    int m_kind = 0;
    QColor m_fillColor;
    int m_buttonCount = 0;
};

#endif // MODERNMENUTOOLS_H
