#ifndef CLASSICSYSTEMMENU_H
#define CLASSICSYSTEMMENU_H

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class CustomToolListDialog;
class CustomWidget;
class QAction;
class QMenu;
class QWidget;

// The entries of the classic bar's system menu (the item with the maker's logo): the
// external applications list, the settings window, the about box, the message hub and
// quitting. It fills the bar's menu and answers its choices.
class ClassicSystemMenu : public QObject
{
    Q_OBJECT
public:
    // The windows it opens get the bar's parent widget as their parent; moreDialog is the
    // bar's "More..." row, which a choice closes.
    ClassicSystemMenu(QMenu *menu, QWidget *windowParent, CustomWidget *moreDialog,
                      QObject *parent);

    QMenu *menu() const { return m_menu; }
    CustomToolListDialog *externalAppsDialog() const { return m_externalAppsDialog; }

public slots:
    void clickedUlvekMenuItem(QAction *action);

private:
    enum Entry { NoEntry = 0, ExternalAppsList, SystemSettings, About, Messages, Exit };

    QMenu *m_menu = nullptr;
    QPointer<QWidget> m_windowParent;
    QPointer<CustomWidget> m_moreDialog;
    CustomToolListDialog *m_externalAppsDialog = nullptr;
    QMap<int, QString> m_entries;
};

#endif // CLASSICSYSTEMMENU_H
