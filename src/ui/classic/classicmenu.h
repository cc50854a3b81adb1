#ifndef CLASSICMENU_H
#define CLASSICMENU_H

#include "model/bdocument.h"
#include "records/bproperties.h"
#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QScrollArea;
class ClassicMenuBackgroungs;
class PagesDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QMenu;
class QSlider;
class ResourceBankDialog;

// The menu bar of the classic interface: a strip of icon items across the top or bottom of
// the window. Items run a command or open a small row beside them; those that do not fit go
// into the scrolling "More..." row. The bar keeps a width and colours per tool so that each
// tool keeps its own settings while the teacher switches between them.
// Its definitions are spread over classicmenu_*.cpp, one file per concern.
class ClassicMenu : public CustomWidget
{
    Q_OBJECT
public:
    // The rows the bar opens, in the order it builds them.
    enum Panel {
        FilePanel,
        ZoomPanel,
        PensPanel,
        LinePanel,
        ShapePanel,
        Shape3DPanel,
        EraserPanel,
        InsertPanel,
        ScratchPanel,
        MathPanel,
        OthersPanel,
        ExternalAppsPanel,
        PropertyPanel,
        TextPanel
    };
    Q_ENUM(Panel)

    explicit ClassicMenu(QWidget *parent);
    ~ClassicMenu() override;

    // The document the page and undo items act on; the one bound before is let go.
    void setDocument(BDocument *document);
    BDocument *document() const { return m_document; }
    void setPagesDialog(PagesDialog *dialog);
    void setResourceBankDialog(ResourceBankDialog *dialog);
    // Items of the bar stop and start answering clicks; "More...", the system item and
    // "Switch" always answer.
    void disableConnections();
    void enableConnections();
    // While painting is blocked only the roam, zoom, maths, others, external applications,
    // system, "More..." and "Switch" items act.
    void setUiBlocked(bool block);
    bool isUiBlocked() const { return m_uiBlocked; }
    CustomWidget *contextMenuItem() const;
    // Height the board must keep clear at its top: the bar's while it stands there, else 0.
    int heightAtTop() const;
    // Where a palette opened from the bar stands on the free board (global coordinates): off
    // the bar and off the More row and the row opened from it, which stand beside the bar.
    // A hidden More row holding the Line item is laid out to know where its column opens.
    QRect paletteRoom();

    // Bar items by name: the thirty entries, "More...", "Quellmark" and "Switch".
    CustomWidget *item(const QString &name) const;
    QList<CustomWidget *> items() const { return m_items; }
    int shownItemCount() const { return m_shownItemCount; }
    CustomWidget *panel(Panel which) const;
    CustomWidget *moreDialog() const { return m_moreDialog; }
    QWidget *moreContent() const { return m_moreContent; }
    QSlider *transparencySlider() const { return m_settingsTransparentWidget; }
    QSlider *sizeSlider() const { return m_settingsSizeSlider; }
    CustomWidget *colourButton() const { return m_settingsColorWidget; }
    CustomWidget *fillButton() const { return m_settingsFillWidget; }
    ToolSelection::ToolParams toolParams() const { return m_toolParams; }
    // The pixel size of every item's caption: the reading size at the bar's scale.
    int captionPixelSize() const { return m_captionPixelSize; }
    ClassicMenuBackgroungs *backgroundChooser() const { return m_backgroundChooser; }
    // The Insert row's picture filter: every readable format first, then the saved ones.
    QString imageFileFilter() const;

    void applyPenColor(const QColor &color);
    static void clearLayout(QLayout *layout);

public slots:
    void updateMenu();
    CustomWidget *addAction(const QString &name, const QString &iconPath);
    void hideDialog();
    void showMenuItems();
    void clickedHandler();
    void clickedPenItem();
    void clickedLineItem();
    void clickedShapeItem();
    void clicked3DShapeItem();
    void clickedEraserItem();
    void clickedScratchItem();
    void clickedTextItem();
    void clickedSettingsColor();
    void clickedSettingsFillColor();
    void clickedSettingsTransp(int value);
    void clickedSettingsSize(int value);
    void clickedVoteItem();
    void showMoreActions(QRect rect);
    void selectMainItem(CustomWidget *widget);
    void moreDialogFocusOut(QPoint globalPos);
    bool checkIfWidgetOnMoreDialog(const QString &name) const;
    void continueDeletePage(bool result);
    void clickedPageItem();
    void clickedZoomItem();
    void clickedInsertItem();
    void clickedMathItem();
    void clickedOthersItem();
    void clickedCustomItem();
    // Builds the External Apps row anew from the stored list.
    void updateCustomDialog();
    void backgroundDialogFocusOut(QPoint globalPos);
    void loadBackgroundFromFile();

signals:
    void documentUpdate(BPropertiesList properties, bool isFull);
    void resetPageTransform();
    void zoomInRequest();
    void zoomOutRequest();
    void setStrokeColor(QColor color);
    void setStrokeWidth(int width);
    void setStrokeWidthRange(int min, int max);
    // The bar asks the teacher a question with Ok and Cancel; the owner of the message hub
    // shows it and delivers the answer (true for Ok) to the caller's slot, given as the
    // SLOT() text of a slot taking a bool.
    void questionRequested(QString message, QObject *caller, const char *answerSlot);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    CustomWidget *createWidget(const QString &name, const QString &iconPath);
    // Where a row of this size opens from the item, in the window.
    QPoint getDialogPos(CustomWidget *sender, const QSize &row) const;
    // The left edge of a row that many pixels wide, opened from an item centred there.
    int rowLeft(int centre, int rowWidth) const;
    // The height the board has beside the bar, past the item, for what the item opens.
    int roomBeside(CustomWidget *item) const;
    void dialogHidden(QPoint globalPos);
    void dialogHidden();
    // A file to insert, from the picker of that kind (pictures, files).
    QString getFilePath(const QString &filter, const QString &kind = QStringLiteral("files"));
    void highlightCurrentTool();
    void settingsDefaultColorChanged(bool strokeColorChanged, bool fillColorChanged);
    void addNelvoraAction();
    void currentPagesChanged(int index);
    void currentPagesChangedString(const QString &pageId);
    void setUndoButtonEnabled(bool canUndo);
    void setRedoButtonEnabled(bool canRedo);
    // An item is enabled exactly while a click on it acts: its connection is on, painting is
    // not blocked or it acts anyway, and Undo and Redo have a step to take.
    void updateItemStates();
    void updateSettingsDialog();
    void settingsUpdated();
    void updateCurrentToolParams();
    void updateScale();
    void updateWidgetScale(CustomWidget *widget);
    void updateDialogSize(CustomWidget *dialog);

private:
    // Building (classicmenu.cpp and the files of each concern).
    void buildItems();
    CustomWidget *newRow();
    void addRowItems(CustomWidget *row, const QList<QPair<QString, QString>> &entries,
                     void (ClassicMenu::*handler)());
    void fitRow(CustomWidget *row);
    void placeRowItems(CustomWidget *row);
    // The columns placeRowItems gives these items of a row in the window's width now.
    int rowColumns(const QList<QWidget *> &items, int spacing) const;
    // The height the tallest row (not the line kinds' column) takes as it opens in the
    // window's width now.
    int tallestRowHeight() const;
    void placeLineItems(int room);
    // The size placeLineItems gives the line kinds' column beside room pixels of board.
    QSize lineColumnSize(int room) const;
    // Where the line kinds' column opens from its item (global coordinates): from the More
    // row, every place the row's scrolling can bring the item to.
    QRect lineColumnReach(CustomWidget *line);
    // The free board past the More row and rows as deep as deepest, opened beside the bar.
    QRect roomPastRows(QRect room, int deepest) const;
    void initMoreDialog();
    // Fills the More row with the items the bar has no room for and places it beside the More
    // item (rect, in the window), without showing it.
    void layOutMoreRow(const QRect &moreItem);
    // Scrolls the More row by most of its width, towards its end or back.
    void scrollMoreRow(bool forward);
    void updateMoreArrows();
    void initToolParamMaps();
    void initPropertyPanel();
    // The property panel's captions in the language of the moment.
    // The line row's pictures name their kinds in tool tips.
    void captionLinePanel();
    void captionPropertyPanel();
    void initPensPanel();
    void initLinePanel();
    void initShapePanel();
    void initShape3DPanel();
    void initEraserPanel();
    void initTextPanel();
    void initScratchPanel();
    void initCommandRows();
    void initFilePanel();
    void initZoomPanel();
    void initInsertPanel();
    void initMathPanel();
    void initOthersPanel();
    void initExternalAppsPanel();
    void initBackgroundChooser();
    void showBackgroundChooser();
    void initSystemMenu();

    void openPanel(CustomWidget *item, CustomWidget *panel, bool select);
    void reapply(CustomWidget *current);
    void hideMore();
    void moveToOtherEdge();
    void showResourceBank(CustomWidget *item);
    void showPagesDialog();
    void askDeletePage();
    // The first steps every row item handler shares: the row closes unless the bar itself
    // chose the item again, and the clicked item becomes the row's checked current one.
    void beginRowClick(CustomWidget *row, CustomWidget **current, CustomWidget *clicked,
                       bool keepChecked = false);
    void applyDrawingTool(int tool);
    void chooseEraserLine(int width, const QString &cursorPath);
    void chooseObjectEraser();
    // Sizes an item, its icon and its caption for the text the teacher reads under the icon.
    void fitItem(CustomWidget *item, const QString &text);
    int captionPixelSizeNow();
    int itemWidth() const;
    int itemHeight() const;
    // The room an item takes in a row: its own width, at least the slot of scale 1.
    double slotWidth(const QWidget *item) const;
    double rowWidth(const QList<CustomWidget *> &row, int spacing) const;
    int firstOverflowIndex() const;
    bool allItemsFit() const;
    QWidget *hostWindow() const;

    // Tool tables.
    static int widthKey(int tool, int group);
    int tableWidth(int key) const { return m_toolWidths.value(key, 0); }
    QColor tableColor(int key) const { return m_toolColors.value(key); }
    QColor tableFill(int key) const { return m_toolFillColors.value(key); }

    QHBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_itemsLayout = nullptr;
    QList<CustomWidget *> m_items;
    QMap<int, QString> m_itemNames;
    QMap<int, QString> m_systemMenuEntries;
    CustomWidget *m_moreDialog = nullptr;
    CustomWidget *m_moreContent = nullptr;
    // Shown at the More row's ends while it holds more than the window's width: each tap
    // brings the next items in.
    CustomWidget *m_moreBack = nullptr;
    CustomWidget *m_moreOn = nullptr;
    QScrollArea *m_moreArea = nullptr;
    CustomWidget *m_filePanel = nullptr;
    CustomWidget *m_zoomPanel = nullptr;
    CustomWidget *m_pensPanel = nullptr;
    CustomWidget *m_linePanel = nullptr;
    CustomWidget *m_shapePanel = nullptr;
    CustomWidget *m_shape3DPanel = nullptr;
    CustomWidget *m_eraserPanel = nullptr;
    CustomWidget *m_insertPanel = nullptr;
    CustomWidget *m_scratchPanel = nullptr;
    CustomWidget *m_mathPanel = nullptr;
    CustomWidget *m_othersPanel = nullptr;
    CustomWidget *m_externalAppsPanel = nullptr;
    CustomWidget *m_propertyPanel = nullptr;
    CustomWidget *m_textPanel = nullptr;
    ClassicMenuBackgroungs *m_backgroundChooser = nullptr;
    QMenu *m_systemMenu = nullptr;
    QPointer<BDocument> m_document;
    QList<QMetaObject::Connection> m_documentConnections;
    CustomWidget *m_selectedItem = nullptr;
    CustomWidget *m_currentPenItem = nullptr;
    CustomWidget *m_currentLineItem = nullptr;
    CustomWidget *m_currentShapeItem = nullptr;
    CustomWidget *m_currentShape3DItem = nullptr;
    CustomWidget *m_currentEraserItem = nullptr;
    CustomWidget *m_currentTextItem = nullptr;
    CustomWidget *m_openItem = nullptr;
    // The row openItem opened, so that a second click closes it whoever holds the focus.
    CustomWidget *m_openPanel = nullptr;
    CustomWidget *m_settingsPreviewWidget = nullptr;
    QLabel *m_settingsSizeLabel = nullptr;
    CustomWidget *m_settingsColorWidget = nullptr;
    CustomWidget *m_settingsFillWidget = nullptr;
    QSlider *m_settingsSizeSlider = nullptr;
    QSlider *m_settingsTransparentWidget = nullptr;
    bool m_uiBlocked = false;
    bool m_itemsConnected = true;
    bool m_canUndo = false;
    bool m_canRedo = false;
    QPointer<ResourceBankDialog> m_resourceBankDialog;
    QPointer<PagesDialog> m_pagesDialog;
    ToolSelection::ToolParams m_toolParams;
    CustomWidget *m_moreItem = nullptr;
    bool m_moreClickSwallowed = false;
    CustomWidget *m_systemMenuItem = nullptr;
    CustomWidget *m_switchItem = nullptr;
    double m_scale = 1.0;
    int m_captionPixelSize = -1;
    CustomWidget *m_pageNumberWidget = nullptr;
    bool m_reapplyFromBar = false;
    int m_shownItemCount = 0;
    QMap<int, int> m_toolWidths;
    QMap<int, QColor> m_toolColors;
    QMap<int, QColor> m_toolFillColors;
};

#endif // CLASSICMENU_H
