#ifndef MODERNDIALOGHOME_H
#define MODERNDIALOGHOME_H

#include "widgets/base/customwidget.h"

#include <QPoint>
#include <QString>

#include <memory>

class QGridLayout;

namespace Ui {
class ModernDialogHome;
}

// The touch interface's file and application menu, opened by the Home button of the bar. Its
// entries only ask: they close the menu and emit the matching request of Settings, which the
// main window answers. Save As opens a side panel with the four export targets.
class ModernDialogHome : public CustomWidget
{
    Q_OBJECT
public:
    explicit ModernDialogHome(QWidget *parent = nullptr);
    ~ModernDialogHome() override;

    // Fits the dialog to its items; the pointer band takes the same height above or below.
    void adjustDialogSize();
    // Shrinks the dialog to at most this height where its scale makes it taller (a small
    // screen at a large scale); grows it back up to the scale when the room returns.
    void fitHeight(int room);
    // The pointer faces down toward a bottom bar, up toward any other.
    void setArrowDown(bool down);
    // Beside a bar on a side edge the pointer stands at the menu's side that faces the bar,
    // pointing at it; at is the height in the menu it points from (the Home button's middle).
    void setArrowSideways(bool towardLeft, int at);
    // Neither pointer shows.
    void hideArrows();
    // While the interface is blocked the document entries (New, Open, Save, Save As, Print)
    // do nothing; Settings, Messages, About and Exit keep working.
    void disconnectItems();
    void connectItems();

    // Null until Save As is first used.
    CustomWidget *saveAsPanel() const { return m_saveAsPanel; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Escape in the Save As panel closes the whole menu too.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void newDocument();
    void openDocument();
    void save();
    void saveAs();
    void saveAsPicture();
    void saveAsUlvek();
    void saveAsPdf();
    void saveAsPptx();
    void print();
    void settings();
    void messages();
    void about();
    void saveAsWidgetFocusOut(QPoint p);
    void updateScale();

private:
    void scaleBy(double factor);
    QList<CustomWidget *> items() const;
    void setupItem(CustomWidget *item);
    // The entries' words in the interface language; again when it changes.
    void retranslateItems();
    void retranslateSaveAs();
    // The captions' margin and the Messages picture at the end of the line where the words
    // end: on the right for left-to-right languages, on the left for right-to-left ones.
    void placeForReadingDirection();
    void placeSideArrow();
    void createSaveAsPanel();
    void placeSaveAsPanel();
    void hideSaveAsPanel();
    // What every entry does before its own effect: the menu and its side panel go away.
    void closeMenu();

    std::unique_ptr<Ui::ModernDialogHome> ui;
    CustomWidget *m_saveAsPanel = nullptr;
    QGridLayout *m_saveAsLayout = nullptr;
    CustomWidget *m_buttonPicture = nullptr;
    CustomWidget *m_buttonUlvek = nullptr;
    CustomWidget *m_buttonPdf = nullptr;
    CustomWidget *m_buttonPptx = nullptr;
    CustomWidget *m_messageIcon = nullptr;
    // The pointer at a side, made when a side bar first needs it; its height in the menu.
    CustomWidget *m_arrowSide = nullptr;
    int m_arrowSideAt = 0;
    // Its size against the interface's scale: below 1 where the room is short.
    double m_fitFactor = 1.0;
};

#endif // MODERNDIALOGHOME_H
