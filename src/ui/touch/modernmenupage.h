#ifndef MODERNMENUPAGE_H
#define MODERNMENUPAGE_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QPointer>

class BDocument;
class MenuPositionCheckerWidget;
class ModernMenuButton;
class PageNavigator;
class PagesDialog;
class QGridLayout;
class SplitScreenSettings;

// The touch bar's page panel: back, next, the page number (which opens the pages dialog),
// add page, the page navigator, and the button that sends the bar to the next window edge
// (a long press offers all four). A split-view bar also gets its close and settings buttons.
class ModernMenuPage : public CustomWidget
{
    Q_OBJECT
public:
    ModernMenuPage(ModernMenuPos position, QWidget *parent, bool isSplitView);

    void setPagesDialog(PagesDialog *dialog);
    void setDocument(BDocument *document);
    PageNavigator *navigator() const { return m_navigator; }

    void setMenuPosition(ModernMenuPos position);
    void arrangeHorizontally();
    void arrangeVertically();
    void connectButtons();
    void disconnectButtons();

    ModernMenuButton *closeSplitButton() const { return m_closeSplitButton; }
    ModernMenuButton *splitSettingsButton() const { return m_splitSettingsButton; }
    ModernMenuButton *backButton() const { return m_backButton; }
    ModernMenuButton *nextButton() const { return m_nextButton; }
    ModernMenuButton *locateButton() const { return m_locateButton; }
    ModernMenuButton *pageButton() const { return m_pageButton; }
    ModernMenuButton *addPageButton() const { return m_addPageButton; }
    ModernMenuButton *moveMenuButton() const { return m_moveMenuButton; }
    // Null until the first long press on the move button.
    MenuPositionCheckerWidget *positionChooser() const { return m_positionChooser; }
    // The split-screen settings dialog while it is open; null before and after.
    SplitScreenSettings *splitScreenSettings() const;

signals:
    void closeSplitScreen();
    void moveMenuRequest();
    void moveMenuToRequest(ModernMenuPos position);

public slots:
    void mainItemClicked();
    void dialogVisibleChanged(bool visible);
    void updateNavigatorPage();
    void currentPageChanged(int index);
    void updateScale();
    void updateButtons();
    void showMoveMenuDialog();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Captions and tool tips in the interface language; again when it changes.
    void retranslate();
    ModernMenuButton *addButton(const QString &iconName, const QString &caption);
    QList<ModernMenuButton *> buttons() const;
    QList<ModernMenuButton *> blockableButtons() const;
    QWidget *barWindow() const;
    void showNavigator();
    void showSplitScreenSettings();
    QPoint besideButton(ModernMenuButton *button, const QSize &size) const;

    QGridLayout *m_layout = nullptr;
    QPointer<BDocument> m_document;
    QPointer<PagesDialog> m_pagesDialog;
    PageNavigator *m_navigator = nullptr;
    ModernMenuButton *m_closeSplitButton = nullptr;
    ModernMenuButton *m_splitSettingsButton = nullptr;
    ModernMenuButton *m_backButton = nullptr;
    ModernMenuButton *m_nextButton = nullptr;
    ModernMenuButton *m_locateButton = nullptr;
    ModernMenuButton *m_pageButton = nullptr;
    ModernMenuButton *m_addPageButton = nullptr;
    ModernMenuButton *m_moveMenuButton = nullptr;
    MenuPositionCheckerWidget *m_positionChooser = nullptr;
    // One settings dialog at a time: it deletes itself when closed, and the next click
    // makes a new one instead of stacking a fresh window on every click.
    QPointer<SplitScreenSettings> m_splitScreenSettings;
    ModernMenuPos m_position;
};

#endif // MODERNMENUPAGE_H
