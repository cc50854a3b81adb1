#ifndef BAROVERFLOWPANEL_H
#define BAROVERFLOWPANEL_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QList>
#include <QPointer>

class ModernMenuButton;

// The buttons the touch bar has no room for, opened from the bar's overflow control: one
// entry for each, with the button's picture and caption, beside the control and toward the
// board. A tap on an entry closes the panel and acts as a tap on the button itself.
class BarOverflowPanel : public CustomWidget
{
    Q_OBJECT
public:
    explicit BarOverflowPanel(QWidget *window);

    // Fills the panel with entries for the buttons, each buttonLength along the bar and
    // across thick, and shows it beside anchor, inside the window.
    void open(const QList<ModernMenuButton *> &buttons, QWidget *anchor, ModernMenuPos position,
              int buttonLength, int across);
    void close();
    QList<ModernMenuButton *> entries() const { return m_entries; }
    // The entry that stands for a bar button; null when it has none.
    ModernMenuButton *entryFor(const ModernMenuButton *button) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearEntries();

    QList<ModernMenuButton *> m_entries;
    QList<QPointer<ModernMenuButton>> m_sources;
    QPointer<QWidget> m_anchor;
};

#endif // BAROVERFLOWPANEL_H
