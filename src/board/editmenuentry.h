#ifndef EDITMENUENTRY_H
#define EDITMENUENTRY_H

#include "editmenu.h"
#include "widgets/base/customwidget.h"

// One row of the edit menu: an icon and a caption; a click anywhere on the row chooses it.
class EditMenuEntry : public CustomWidget
{
    Q_OBJECT
public:
    explicit EditMenuEntry(QWidget *parent = nullptr);

    // A row without an icon is the menu's dark title row.
    void setup(const QString &iconPath, const QString &caption, EditMenu::MenuEntry entry);
    EditMenu::MenuEntry entry() const { return _entry; }
    QString caption() const;
    CustomWidget *iconWidget() const { return _icon; }
    CustomWidget *textWidget() const { return _text; }

signals:
    void entryClicked(EditMenu::MenuEntry entry);

public slots:
    void onClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomWidget *_icon = nullptr;
    CustomWidget *_text = nullptr;
    EditMenu::MenuEntry _entry = EditMenu::ME_INVALID;
};

#endif // EDITMENUENTRY_H
