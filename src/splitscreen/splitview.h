#ifndef SPLITVIEW_H
#define SPLITVIEW_H

#include <QPointer>
#include <QWidget>

class BDocument;
class BDocumentManager;
class GraphicsView;
class ModernMenu;
class QHBoxLayout;
class SplitViewController;

// One half of the split screen: a top-level window with a board of its own (document, view,
// controller, tool state) and its own touch bar. Nothing is shared with the main board.
class SplitView : public QWidget
{
    Q_OBJECT
public:
    explicit SplitView(QWidget *parent);
    ~SplitView() override;

    // The docking side of the touch bar (ModernMenuPos), used when the bar is made.
    void setMenuPosition(int position);
    int menuPosition() const { return m_menuPosition; }

    GraphicsView *view() const { return m_view; }
    SplitViewController *controller() const { return m_controller; }
    BDocumentManager *documentManager() const { return m_documents; }
    BDocument *document() const;
    // Null until the window has been shown for the first time.
    ModernMenu *menu() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void initMenu();
    void zoomIn();
    void zoomOut();
    void resetPageTransform();
    void updatePage();

private:
    QHBoxLayout *m_layout = nullptr;
    GraphicsView *m_view = nullptr;
    SplitViewController *m_controller = nullptr;
    QPointer<ModernMenu> m_menu;
    BDocumentManager *m_documents = nullptr;
    int m_menuPosition = 0;
    bool m_menuScheduled = false;
};

#endif // SPLITVIEW_H
