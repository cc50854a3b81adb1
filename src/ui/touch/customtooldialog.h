#ifndef CUSTOMTOOLDIALOG_H
#define CUSTOMTOOLDIALOG_H

#include "records/toolselection.h"
#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRect>

class CustomTextureDialog;
class CustomToolCheckerButton;
class CustomToolSizeWidget;
class ModernDialogColorBox;
class ModernDialogColorLine;
class ModernDialogSize;
class ModernDialogTransparency;
class ModernDialogValueList;
class ModernMenuTools;
class QGridLayout;

// The parameter items a tool dialog can show after its tool variants.
enum ToolParam : int {
    TP_SIZE = 0,
    TP_LINE_COLOR,
    TP_FILL_COLOR,
    TP_TRANSPARENCY,
    TP_ZOOM_IN,
    TP_ZOOM_OUT
};

// The base of the touch menu's tool-option dialogs: a row (or, beside a side bar, a column)
// of tool-variant buttons followed by parameter items whose pop-ups open beside them. It
// remembers the parameters of every pen and of every other tool group while the program runs
// and hands each choice to the tool state.
class CustomToolDialog : public CustomWidget
{
    Q_OBJECT
public:
    // tools: the tool state the dialog hands its first choice to while it is made; the shared
    // one when null.
    CustomToolDialog(QWidget *parent, bool docked, ToolSelection *tools = nullptr);

    void setToolParamsMap(const QMap<int, ToolSelection::ToolParams> &params);
    void setDialogGeometry(const QRect &rect);
    void setMenuPosition(ModernMenuPos position);
    ModernMenuPos menuPosition() const { return m_menuPosition; }
    void setToolSelection(ToolSelection *toolSelection);
    void setToolsMenu(ModernMenuTools *menu) { m_toolsMenu = menu; }
    ModernMenuTools *toolsMenu() const { return m_toolsMenu; }
    void setFocusTracking(bool on);
    void watchVisibility(QWidget *other);
    void updateLayout();
    // Where a sub-dialog opens beside a parameter button, in the sub-dialog's parent.
    QRect subDialogRect(QWidget *button, QWidget *subDialog) const;
    int heightWithColorLine() const;
    int widthWithColorLine() const;
    bool isDocked() const { return m_docked; }
    // How many lines a docked band needs for its items at full size along a length: what
    // does not fit on one line wraps to the next, so the band grows across the bar instead
    // of shrinking its items.
    int bandLines(int length) const;
    // The widest item across a side bar's band: a button widened for its caption makes each
    // of the band's lines that much thicker.
    int widestItem() const;

    ToolSelection::Tools currentTool() const { return m_currentTool; }
    // The button of a variant or of a parameter, or null.
    CustomWidget *toolButton(ToolSelection::Tools tool) const;
    CustomWidget *paramButton(ToolParam param) const;
    CustomToolSizeWidget *sizeItem() const { return m_sizeItem; }
    CustomToolSizeWidget *transparencyItem() const { return m_transparencyItem; }
    ModernDialogSize *sizeDialog() const { return m_sizeDialog; }
    ModernDialogTransparency *transparencyDialog() const { return m_transparencyDialog; }
    ModernDialogColorBox *lineColorBox() const { return m_lineColorBox; }
    ModernDialogColorBox *fillColorBox() const { return m_fillColorBox; }
    ModernDialogColorLine *colorLine() const { return m_colorLine; }
    CustomTextureDialog *texturePicker() const { return m_texturePicker; }
    CustomTextureDialog *magicPicker() const { return m_magicPicker; }
    CustomToolCheckerButton *typeSelector() const { return m_typeSelector; }

signals:
    // Other items show in the band (another type chosen): a docked band is placed again.
    void bandItemsChanged();
    void toolClicked(ToolSelection::Tools tool);
    void paramClicked(ToolParam param);
    void zoomInRequest();
    void zoomOutRequest();
    void hiddenByFocusOut();
    void updatePullOutButtonsPos();

public slots:
    void setTool();
    void hideWidget();
    ToolSelection::ToolParams getToolParams(ToolSelection::Tools tool) const;

protected:
    // text is the caption's English source (QT_TR_NOOP in the subclass): the item shows it in
    // the interface language and again whenever the language changes.
    CustomWidget *addTool(const QString &icon, const char *text, ToolSelection::Tools tool);
    void addParam(const QString &icon, const char *text, ToolParam param);
    void changeEvent(QEvent *event) override;
    void selectTool(ToolSelection::Tools tool);

protected slots:
    void toolWidgetClicked();
    void paramWidgetClicked();
    void subdialogVisibleChanged(bool visible);
    void showAnimationEnded();
    void onSizeChanged(int size);
    void onColorChanged(QColor color);
    void onFillColorChanged(QColor color);
    void onTransparencyChanged(int alpha);
    void onMagicPixmapChecked(QString path);
    void onTexturePixmapChecked(QString path);
    void thisVisibleChanged(bool visible);
    void onWidgetHiddenVisibleChanged(bool visible);
    void moveDialogColorLine();
    void onMenuColorToolTypeChanged();
    void updateScale();
    void showSizeDialog();
    void showTransparencyDialog();
    void onDialogSizeValueChanged(int value);
    void onFocusChanged(QWidget *old, QWidget *now);

private:
    // Opens a size or transparency list beside its item, on the side away from the bar.
    void showValueList(ModernDialogValueList *list, QWidget *item);
    // A docked band's items made to fit its length (the window's width or height).
    void fitItemsToLength(int length);
    // The band's items in their order along it, without spacers and the type selector.
    QList<QWidget *> itemsInOrder() const;
    // How many button-sized cells an item takes along the band.
    int cellsOf(QWidget *item) const;
    // Which line each of the items takes along a length.
    QList<int> lineOfItems(const QList<QWidget *> &items, int length) const;
    // Puts the items back on lines, the spacers and the type selector on the first.
    void placeOnLines(const QList<QWidget *> &items, const QList<int> &lines, bool vertical);
    bool m_wrapVertical = false;
    mutable QList<QWidget *> m_itemOrder;
    CustomWidget *addItemButton(const QString &icon, const char *text);
    // A caption's source in the words of the subclass that gave it.
    QString translatedCaption(const char *text) const;
    QHash<CustomWidget *, const char *> m_captionSources;
    void appendToRow(QWidget *item);
    void createColorLine();
    void createLineColorBox();
    void createFillColorBox();
    void createSizeDialog();
    void createTransparencyDialog();
    QRect pickerRect() const;
    bool isFocusKeeper(QWidget *widget) const;
    void hidePickers(bool announce);
    void pickerClicked(ToolSelection::Tools tool);
    // Stores a changed record under the current variant's key and hands it on.
    void storeAndApply(ToolSelection::ToolParams record, bool notify);
    void applyParams(ToolSelection::ToolParams record, bool notify);
    static int paramKey(ToolSelection::Tools tool);
    // Caption of an item button: 22 % of its height, never under the reading size, on one
    // line; gives the width the button needs for it, at least the given width.
    static int sizeCaption(CustomWidget *button, const QString &text, int width, int height);

    QGridLayout *m_layout = nullptr;
    CustomWidget *m_leftSpacer = nullptr;
    CustomWidget *m_rightSpacer = nullptr;
    QMap<QObject *, ToolSelection::Tools> m_toolButtons;
    QMap<QObject *, ToolParam> m_paramButtons;
    ToolSelection::Tools m_currentTool = ToolSelection::T_NONE;
    QMap<int, ToolSelection::ToolParams> m_toolParams;
    ModernDialogSize *m_sizeDialog = nullptr;
    ModernDialogColorBox *m_lineColorBox = nullptr;
    ModernDialogColorBox *m_fillColorBox = nullptr;
    ModernDialogColorLine *m_colorLine = nullptr;
    ModernDialogTransparency *m_transparencyDialog = nullptr;
    CustomTextureDialog *m_texturePicker = nullptr;
    CustomTextureDialog *m_magicPicker = nullptr;
    CustomToolSizeWidget *m_sizeItem = nullptr;
    CustomToolSizeWidget *m_transparencyItem = nullptr;
    CustomWidget *m_pendingParamButton = nullptr;
    CustomWidget *m_checkedParamButton = nullptr;
    QWidget *m_lineColorButton = nullptr;
    QWidget *m_fillColorButton = nullptr;
    bool m_subDialogOpening = false;
    bool m_docked = false;
    ModernMenuTools *m_toolsMenu = nullptr;
    CustomToolCheckerButton *m_typeSelector = nullptr;
    ToolSelection *m_toolSelection = nullptr;
    QList<QWidget *> m_focusKeepers;
    ModernMenuPos m_menuPosition = MP_BOTTOM;
    QMetaObject::Connection m_focusConnection;
};

#endif // CUSTOMTOOLDIALOG_H
