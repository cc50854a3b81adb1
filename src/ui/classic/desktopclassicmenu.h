#ifndef DESKTOPCLASSICMENU_H
#define DESKTOPCLASSICMENU_H

#include "model/bdocument.h"
#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QColor>
#include <QDir>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class MoverWidget;
class PositionWidget;
class QLayout;
class QSlider;
class QSpinBox;
class QVBoxLayout;

// The classic interface's menu while the board is not in its window: a narrow column of
// icon items at a screen edge, over the desktop overlay or inside the full-screen window.
// Items that act at once set the tool; the others open a pop-up beside the column. Items
// that do not fit on a short screen move into the "More..." pop-up.
// The pop-ups are children of the menu's parent, so that they can stand beside the column;
// the menu deletes them when it goes.
class DesktopClassicMenu : public CustomWidget
{
    Q_OBJECT
public:
    enum Popup {
        ZoomPopup,
        PensPopup,
        LinesPopup,
        SettingsPopup,
        EraserPopup,
        ScratchPopup,
        InsertPopup,
        MathPopup,
        OthersPopup,
        ExternalAppsPopup
    };
    Q_ENUM(Popup)

    explicit DesktopClassicMenu(QWidget *parent);
    ~DesktopClassicMenu() override;

    // The document Undo and Redo act on; the menu does not own it.
    void setDocument(BDocument *document);
    BDocument *document() const { return m_document; }
    // The panel the Resource Bank item shows; without one the item does nothing.
    void setResourceBankDialog(CustomWidget *dialog);
    CustomWidget *resourceBankDialog() const { return m_resourceBankDialog; }

    // The column's items in display order, the last one "More...".
    QList<CustomWidget *> items() const { return m_items; }
    // A column item, "Application Mode" or "Close Application" by name; null when absent.
    CustomWidget *item(const QString &name) const;
    CustomWidget *popup(Popup which) const;
    CustomWidget *moreDialog() const { return m_moreDialog; }
    MoverWidget *mover() const { return m_mover; }
    PositionWidget *positionWidget() const { return m_positionWidget; }
    CustomWidget *colorSwatch() const { return m_colorSwatch; }
    QSlider *transparencySlider() const { return m_transparencySlider; }
    QSpinBox *sizeSpinBox() const { return m_sizeSpinBox; }
    ToolSelection::ToolParams toolParams() const { return m_currentParams; }
    bool isOnRight() const { return m_isOnRight; }
    // Hides the column with its pop-ups and stops answering the screenshot tool's return.
    void hideMenu();

public slots:
    void showMenu();
    CustomWidget *addAction(const QString &name, const QString &iconPath);
    void selectMainItem(CustomWidget *widget);

signals:
    void zoomInRequest();
    void zoomOutRequest();
    void closeApplication();

protected:
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // The area the column stands in: the available part of the screen of the main window.
    virtual QRect availableScreenGeometry() const;

private slots:
    CustomWidget *createWidget(const QString &name, const QString &iconPath);
    QPoint getDialogPos(CustomWidget *sender, CustomWidget *dialog) const;
    void moreDialogFocusOut(QPoint globalPos);
    void dialogHidden(QPoint globalPos);
    void clickedHandler();
    void clickedZoomItem();
    void clickedPenItem();
    void clickedLineItem();
    void clickedEraserItem();
    void clickedScratchItem();
    void clickedInsertItem();
    void clickedMathItem();
    void clickedOthersItem();
    void clickedCustomItem();
    void showMoreActions(QRect rect);
    void clickedSettingsColor();
    void clickedSettingsTransp(int value);
    void clickedSettingsSize(int value);
    QString getFilePath(const QString &filter, const QString &kind = QStringLiteral("files"));
    void clearLayout(QLayout *layout);
    void checkToolSelection();
    void updateSettingsDialog();
    void settingsUpdated();
    void updateCurrentToolParams();
    void updateScale();

private:
    int scaled(double size) const { return int(size * m_scale); }
    // How many of the column's items fit beside the mover, the Application Mode item, the
    // Close Application item and the left/right buttons in a column of the given height.
    int itemSlots(int columnHeight) const;
    void initToolMaps();
    void buildItems();
    CustomWidget *newPopup();
    void fillPopup(CustomWidget *popup, const QList<QPair<QString, QString>> &entries,
                   void (DesktopClassicMenu::*handler)());
    void buildMoreDialog();
    void buildLinesDialog();
    void buildSettingsDialog();
    void captionSettingsDialog();
    void buildExternalAppsDialog();
    void buildExternalAppsItems();
    void openPopup(CustomWidget *item, CustomWidget *popup);
    // Hides a pop-up from its own handler; the item that opened it opens it again next time.
    void closePopup(CustomWidget *popup);
    void hideMore();
    bool isInMoreDialog(const QString &name) const;
    // The key of the per-tool width and colour tables for the current tool; false when it
    // has none.
    bool toolKey(int *key) const;
    void insertFile(const QString &filter);
    void setBackgroundImageFromFile();

    QPointer<BDocument> m_document;
    MoverWidget *m_mover = nullptr;
    PositionWidget *m_positionWidget = nullptr;
    CustomWidget *m_moreDialog = nullptr;
    CustomWidget *m_zoomDialog = nullptr;
    CustomWidget *m_pensDialog = nullptr;
    CustomWidget *m_linesDialog = nullptr;
    CustomWidget *m_settingsDialog = nullptr;
    CustomWidget *m_eraserDialog = nullptr;
    CustomWidget *m_insertDialog = nullptr;
    CustomWidget *m_scratchDialog = nullptr;
    CustomWidget *m_mathDialog = nullptr;
    CustomWidget *m_othersDialog = nullptr;
    CustomWidget *m_externalAppsDialog = nullptr;
    // Every pop-up made, so that the menu can take them with it.
    QList<QPointer<CustomWidget>> m_popups;
    QVBoxLayout *m_layout = nullptr;
    QList<CustomWidget *> m_items;
    QMap<QString, int> m_itemIds;
    bool m_isOnRight = true;
    CustomWidget *m_openItem = nullptr;
    // The pop-up openItem opened, so that a second click closes it whoever holds the focus.
    CustomWidget *m_openPopup = nullptr;
    CustomWidget *m_selectedMainItem = nullptr;
    CustomWidget *m_selectedPenItem = nullptr;
    CustomWidget *m_selectedLineItem = nullptr;
    CustomWidget *m_selectedEraserItem = nullptr;
    CustomWidget *m_selectedScratchItem = nullptr;
    ToolSelection::ToolParams m_currentParams;
    QMap<int, int> m_toolSizes;
    QMap<int, QColor> m_toolColors;
    QDir m_lastDir;
    QRect m_screenRect;
    QPointer<CustomWidget> m_resourceBankDialog;
    CustomWidget *m_appModeItem = nullptr;
    CustomWidget *m_closeItem = nullptr;
    CustomWidget *m_colorSwatch = nullptr;
    QSlider *m_transparencySlider = nullptr;
    QSpinBox *m_sizeSpinBox = nullptr;
    double m_scale = 1.0;
    // Set when a press on "More..." itself hid the More pop-up, so that the click that
    // follows does not open it again.
    bool m_moreClickSwallowed = false;
};

#endif // DESKTOPCLASSICMENU_H
