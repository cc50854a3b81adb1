/*
 * Fills the bar's system menu with five entries and carries out the one chosen. The constructor
 * adds an action for each entry and records its translated text under an entry number. A click on
 * the menu hides the "More..." row, turns the action's text back into that number and opens the
 * matching window, or closes all windows.
 */
#include "classicsystemmenu.h"

#include "core/settings.h"
#include "customtoollistdialog.h"
#include "settings_ui/messagehublink.h"
#include "widgets/base/customwidget.h"
#include "widgets/dialogs/aboutdialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QVariant>

namespace {
const char kNameProperty[] = "name";
} // namespace

ClassicSystemMenu::ClassicSystemMenu(QMenu *menu, QWidget *windowParent, CustomWidget *moreDialog,
                                     QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_windowParent(windowParent)
    , m_moreDialog(moreDialog)
{
    m_externalAppsDialog = new CustomToolListDialog(windowParent);
    m_externalAppsDialog->hide();

    // The texts are translated in the bar's context, as its own items are.
    const QList<QPair<Entry, const char *>> entries
            = {{ExternalAppsList, QT_TRANSLATE_NOOP("ClassicMenu", "External Apps List")},
               {SystemSettings, QT_TRANSLATE_NOOP("ClassicMenu", "System Settings")},
               {About, QT_TRANSLATE_NOOP("ClassicMenu", "About")},
               {Messages, QT_TRANSLATE_NOOP("ClassicMenu", "Messages")},
               {Exit, QT_TRANSLATE_NOOP("ClassicMenu", "Exit")}};
    for (const auto &entry : entries) {
        const QString text = QCoreApplication::translate("ClassicMenu", entry.second);
        QAction *action = m_menu->addAction(text);
        // The untranslated text stays on the action, so the entry can still be identified once its
        // visible text is in another language.
        action->setProperty(kNameProperty, QString::fromLatin1(entry.second));
        m_entries.insert(entry.first, text);
    }
    connect(m_menu, &QMenu::triggered, this, &ClassicSystemMenu::clickedUlvekMenuItem);
}

void ClassicSystemMenu::clickedUlvekMenuItem(QAction *action)
{
    if (m_moreDialog)
        m_moreDialog->hideWidget();
    if (!action)
        return;
    // key() searches the map by text. An action that was not added here gives NoEntry and ends in
    // the default branch, so it has no effect.
    switch (m_entries.key(action->text(), NoEntry)) {
    case ExternalAppsList:
        m_externalAppsDialog->showOnScreen();
        break;
    case SystemSettings:
        emit Settings::instance()->settings();
        break;
    case About:
        AboutDialog::instance(m_windowParent)->showWidget(false);
        break;
    case Messages:
        MessageHubLink::show();
        break;
    case Exit:
        QApplication::closeAllWindows();
        break;
    default:
        break;
    }
}

#include "moc_classicsystemmenu.cpp"
