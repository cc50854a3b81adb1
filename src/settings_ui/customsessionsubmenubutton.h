#ifndef CUSTOMSESSIONSUBMENUBUTTON_H
#define CUSTOMSESSIONSUBMENUBUTTON_H

#include "widgets/base/customwidget.h"

class QLabel;

// The header of a collapsible section on the pages of the session tools panel: a caption on
// the left and a drop-down arrow on the right whose circle fills while the section is open.
// A click toggles it; the page opens or closes the section on toggled().
class CustomSessionSubmenuButton : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomSessionSubmenuButton(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // Sets the header and its arrow without emitting toggled().
    void setChecked(bool checked);

    QLabel *label() const { return m_label; }
    CustomWidget *arrow() const { return m_arrow; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onCheckedChanged(bool checked);

private:
    QLabel *m_label = nullptr;
    CustomWidget *m_arrow = nullptr;
};

#endif // CUSTOMSESSIONSUBMENUBUTTON_H
