#ifndef SESSIONPRESENTATIONTOOLS_H
#define SESSIONPRESENTATIONTOOLS_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>

#include <functional>

class QGridLayout;
class SessionItemTile;

// The presentation tools page of the session tools panel: one tile per presentation or
// screen tool. A tile asks the tool state for its tool and the panel closes; the Quick Pen
// tile shows and hides the touch interface's bar of quick pens instead.
class SessionPresentationTools : public CustomWidget
{
    Q_OBJECT
public:
    // Makes the quick-pen bar for a top-level window, scaled for the interface and following
    // later rescales. The bar lives in the touch interface above this library, which hands
    // its maker in when it makes the panel.
    using QuickPenBarMaker = std::function<CustomWidget *(QWidget *window)>;

    explicit SessionPresentationTools(QWidget *parent = nullptr);

    void setQuickPenBarMaker(const QuickPenBarMaker &maker) { m_quickPenBarMaker = maker; }
    // Hides the quick-pen bar when it is made and showing.
    void hideQuickPenToolbar();

    QList<SessionItemTile *> tiles() const { return m_tiles; }
    SessionItemTile *tile(int id) const;
    CustomWidget *quickPenBar() const { return m_quickPenBar; }

signals:
    void hideWidgetRequest();

private slots:
    void presentationItemClicked();
    void updateScale();

private:
    void addTile(int id, const QString &icon, const char *caption);
    void toggleQuickPenBar(SessionItemTile *tile);

    QWidget *m_tileArea = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<SessionItemTile *> m_tiles;
    QuickPenBarMaker m_quickPenBarMaker;
    // Belongs to the top-level window, which deletes it; the page only reuses it.
    QPointer<CustomWidget> m_quickPenBar;
};

#endif // SESSIONPRESENTATIONTOOLS_H
