#ifndef MODERNMENU_H
#define MODERNMENU_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

class BarOverflowPanel;
class BDocument;
class ModernMenuButton;
class ModernMenuEdit;
class ModernMenuNavigation;
class ModernMenuPage;
class ModernMenuTools;
class PagesDialog;
class QGridLayout;
class ResourceBankDialog;
class SessionToolsDialog;

// The touch interface's bar: four panels of large buttons docked along one edge of its
// window. The bar lays the panels out for its edge and owns the three pop-ups that slide in
// over the board (session tools, resource bank, pages); the panels carry the buttons.
class ModernMenu : public CustomWidget
{
    Q_OBJECT
public:
    // kind 0 is the main window's bar, kind 1 a split-view half's bar.
    ModernMenu(QWidget *parent, int kind, ModernMenuPos position, QObject *toolSelection);

    void setDocument(BDocument *document);
    void setToolSelection(QObject *toolSelection);

    // The session tools panel is made when it is first asked for, as the resource bank is.
    SessionToolsDialog *sessionToolsDialog();
    // The panel once made; null before.
    SessionToolsDialog *madeSessionToolsDialog() const { return m_sessionToolsDialog; }
    // The resource bank is made when it is first asked for: the first window never shows it.
    ResourceBankDialog *resourceBankDialog();
    // The bank once made; null before.
    ResourceBankDialog *madeResourceBankDialog() const { return m_resourceBankDialog; }
    PagesDialog *pagesDialog() const { return m_pagesDialog; }

    int kind() const { return m_kind; }
    ModernMenuPos position() const { return m_position; }
    ModernMenuNavigation *navigationPanel() const { return m_navigation; }
    ModernMenuTools *toolsPanel() const { return m_tools; }
    ModernMenuEdit *editPanel() const { return m_edit; }
    ModernMenuPage *pagePanel() const { return m_page; }
    // The control at the bar's end that holds the buttons the bar has no room for; shown
    // only while some are out, and the panel it opens.
    ModernMenuButton *overflowButton() const { return m_overflowButton; }
    BarOverflowPanel *overflowPanel() const { return m_overflowPanel; }
    // The buttons of the bar's panels, in the order they stand.
    QList<ModernMenuButton *> barButtons() const;

    // How far the open tool dialog reaches across the docking edge, and its extent along it;
    // 0 when no tool dialog is open.
    // The board asks for both through the meta-object, since it sits below the bar.
    Q_INVOKABLE int visibleToolButtonWidth() const;
    Q_INVOKABLE int visibleToolDialogWidth() const;

    void updateMenu();
    // Gives the pages dialog its two slide ends in the board area that the shown bar leaves.
    void placePagesDialog();
    void disableConnections(bool keepZoom);
    void enableConnections();
    // While board painting is blocked only zooming and scrolling stay usable.
    void setUiBlocked(bool block);

public slots:
    void moveMenu();
    void moveMenuTo(ModernMenuPos position);
    void updateScale();
    void updateButtonsDescription();

signals:
    void closeSplitScreen();
    void zoomInRequest();
    void zoomOutRequest();
    void updatePullOutButtonsPosRequest();
    void resetPageTransform();
    // The bank has just been made; what holds it besides the bar takes it up here.
    void resourceBankDialogMade(ResourceBankDialog *dialog);
    // The same for the session tools panel.
    void sessionToolsDialogMade(SessionToolsDialog *dialog);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void createPanels();
    void createPopups();
    void connectPanels();
    void applyPosition();
    void takePanelsOut();
    void putPanelsBack(bool horizontal);
    // Moves out, in order of giving way, as many buttons as the bar's length has no room for.
    void fitButtons();
    void queueFit();
    void toggleOverflowPanel();
    // Opens the overflow panel with the buttons the bar has no room for now.
    void openOverflowPanel();
    // The open tool dialog's size with its colour strip; empty when none is open.
    QSize openToolDialogExtent() const;

    QGridLayout *m_layout = nullptr;
    const int m_kind;
    ModernMenuPos m_position;
    ModernMenuNavigation *m_navigation = nullptr;
    ModernMenuTools *m_tools = nullptr;
    ModernMenuEdit *m_edit = nullptr;
    ModernMenuPage *m_page = nullptr;
    SessionToolsDialog *m_sessionToolsDialog = nullptr;
    ResourceBankDialog *m_resourceBankDialog = nullptr;
    PagesDialog *m_pagesDialog = nullptr;
    QObject *m_toolSelection = nullptr;
    ModernMenuButton *m_overflowButton = nullptr;
    BarOverflowPanel *m_overflowPanel = nullptr;
    bool m_fitQueued = false;
};

#endif // MODERNMENU_H
