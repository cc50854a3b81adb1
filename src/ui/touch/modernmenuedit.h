#ifndef MODERNMENUEDIT_H
#define MODERNMENUEDIT_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

class ModernMenuButton;
class QGridLayout;

// The touch bar's clipboard panel: Paste, Copy and Cut, each shown only while it can act.
// Paste follows the board's clipboard at once; Copy and Cut follow the selection a moment
// later, so that a burst of selection changes ends in one update.
class ModernMenuEdit : public CustomWidget
{
    Q_OBJECT
public:
    ModernMenuEdit(ModernMenuPos position, QWidget *parent);

    void setMenuPosition(ModernMenuPos position);
    void arrangeHorizontally();
    void arrangeVertically();
    void connectButtons();
    void disconnectButtons();

    ModernMenuButton *pasteButton() const { return m_pasteButton; }
    ModernMenuButton *copyButton() const { return m_copyButton; }
    ModernMenuButton *cutButton() const { return m_cutButton; }

public slots:
    void updateScale();
    void updateButtons();
    void viewItemSelectionChanged(bool isSelected);
    void delayedUpdateMenu();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Captions and tool tips in the interface language; again when it changes.
    void retranslate();
    ModernMenuButton *addButton(const QString &iconName, const QString &caption);
    QList<ModernMenuButton *> buttons() const;

    QGridLayout *m_layout = nullptr;
    ModernMenuButton *m_pasteButton = nullptr;
    ModernMenuButton *m_copyButton = nullptr;
    ModernMenuButton *m_cutButton = nullptr;
    ModernMenuPos m_position;
    bool m_itemSelected = false;
};

#endif // MODERNMENUEDIT_H
