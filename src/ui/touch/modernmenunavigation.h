#ifndef MODERNMENUNAVIGATION_H
#define MODERNMENUNAVIGATION_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QPointer>

#include <functional>

class ModernDialogHome;
class ModernMenuButton;
class OneTouchTool;
class QGridLayout;
class ResourceBankDialog;
class SessionToolsDialog;

// The first panel of the main window's touch bar: Home opens the home dialog beside the
// button, Save asks for a quick save and One Touch shows or hides the one-touch palette. A red
// dot on Home tells that unread messages wait in the message hub.
class ModernMenuNavigation : public CustomWidget
{
    Q_OBJECT
public:
    // The parent is the bar; the home dialog goes to the bar's window.
    ModernMenuNavigation(ModernMenuPos position, QWidget *parent);

    void setSessionToolsDialog(SessionToolsDialog *dialog);
    // Makes the session tools panel when its button is first pressed.
    void setSessionToolsMaker(std::function<SessionToolsDialog *()> maker);
    void setResourceBankDialog(ResourceBankDialog *dialog);
    // Asked for the bank when its button is used before the bank has been made.
    void setResourceBankMaker(std::function<ResourceBankDialog *()> maker);
    // Places the home dialog at the Home button again when it is open.
    void updateHomeDialogPosition();
    // Made on the first request: a lesson may never open it.
    ModernDialogHome *homeDialog() const;

    ModernMenuButton *homeButton() const { return m_homeButton; }
    ModernMenuButton *saveButton() const { return m_saveButton; }
    ModernMenuButton *oneTouchButton() const { return m_oneTouchButton; }
    CustomWidget *messageDot() const { return m_messageDot; }

    // The bar's panel protocol.
    void setMenuPosition(ModernMenuPos position);
    void arrangeHorizontally();
    void arrangeVertically();
    // Home stays connected, so that a blocked interface still opens the home dialog, whose
    // document entries then do nothing.
    void connectButtons();
    void disconnectButtons();

public slots:
    void updateScale();
    void updateButtons();
    void mainItemClicked();
    void onWidgetVisibleChanged(bool visible);
    void showHomeDialog();
    void showSessionToolsDialog();
    void showResourceBankDialog();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Captions and tool tips in the interface language; again when it changes.
    void retranslate();
    ModernMenuButton *addButton(const QString &iconName, const QString &caption);
    void placeHomeDialog();

    QGridLayout *m_layout = nullptr;
    ModernMenuButton *m_homeButton = nullptr;
    ModernMenuButton *m_saveButton = nullptr;
    ModernMenuButton *m_oneTouchButton = nullptr;
    OneTouchTool *m_oneTouchTool = nullptr;
    mutable ModernDialogHome *m_homeDialog = nullptr;
    QPointer<QWidget> m_dialogHost;
    bool m_itemsConnected = true;
    // The menu's last close came from a press on Home: the click that follows keeps it shut.
    bool m_homeClosedByItsButton = false;
    SessionToolsDialog *m_sessionToolsDialog = nullptr;
    ResourceBankDialog *m_resourceBankDialog = nullptr;
    std::function<ResourceBankDialog *()> m_resourceBankMaker;
    std::function<SessionToolsDialog *()> m_sessionToolsMaker;
    ModernMenuPos m_position;
    CustomWidget *m_messageDot = nullptr;
};

#endif // MODERNMENUNAVIGATION_H
