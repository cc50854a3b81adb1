#ifndef CLASSICAPPMENU_H
#define CLASSICAPPMENU_H

#include "board/classiccontextmenu.h"

#include <QColor>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QSet>

class QAction;
class ClassicWidgetMenu;
class ColorPaleteWidget;
class FillPaleteWidget;
class PenWidthWidget;

// The classic interface's right-click menu over the board. It only offers commands: each entry
// emits a signal that the board's controller carries out on the selection, and before each
// showing the controller tells it which object types are selected so that it hides the rest.
class ClassicAppMenu : public QMenu, public ClassicContextMenu
{
    Q_OBJECT
public:
    // The one menu of the program, made on the first call with that parent; later calls
    // ignore the argument.
    static ClassicAppMenu *instance(QWidget *parent = nullptr);

    QMenu *menu() override { return this; }
    void updateForSelection(const QList<int> &types) override;
    void setPenWidth(int width) override;
    void setPenColor(const QColor &color) override;
    void setFillColor(const QColor &color) override;

    // The entry with that text: the menu's own entries first, then those of its submenus;
    // null when none has it.
    QAction *action(const QString &text) const;

signals:
    void cut();
    void copy();
    void paste();
    void itemDelete();
    void showVoteSettings();
    void selectAll();
    void group();
    void ungroup();
    void lock();
    void editHyperLink();
    void replay();
    void cloneItem();
    void mirrored();
    void reversal();
    void readAloud();
    void editObject();
    void center();
    void radius();
    void inscribed();
    void itemExport();
    void setAsBackground();
    void smartAnimation();
    void copyToDocument();
    void recognizeHandwriting();
    void showPropertyBrowser();
    void imageOcr();
    void imageSlice();
    void itemToBack();
    void itemToBottom();
    void itemToFront();
    void itemToTop();
    // One of the board's alignment lines (ViewController::AlignEdge).
    void align(int edge);
    void widthChanged(int width);
    void penColorChanged(QColor color);
    void fillColorChanged(QColor color);
    void objectBorderChanged();
    void objectFillChanged();

public slots:
    void pasteAvailable();
    void pasteNotAvailable();
    void widgetWidthChanged(int width);
    void widgetPenColorChanged(QColor color);
    void widgetFillColorChanged(QColor color);
    void widgetFillOpacityChanged(QColor color);

protected:
    void changeEvent(QEvent *event) override;

private:
    explicit ClassicAppMenu(QWidget *parent = nullptr);

    void buildMenu();
    void connectActions();
    // Each takes its text's English source and keeps it, so that the entry reads in the
    // language chosen later too.
    QAction *makeAction(const char *text, const QString &iconPath,
                        const QKeySequence &shortcut = QKeySequence());
    ClassicWidgetMenu *makePicker(const char *title, QWidget *picker);
    QMenu *makeMenu(const char *title);
    // Puts every entry back in its block, so entries left out at construction find their place.
    void placeEntries();
    // The entries that the type's own group hides, whatever the other types would show.
    QSet<QAction *> hiddenFor(int type) const;

    QHash<QObject *, const char *> m_sources;
    bool m_pasteEnabled = false;

    QMenu *m_groupMenu = nullptr;
    QMenu *m_orderMenu = nullptr;
    QMenu *m_alignMenu = nullptr;

    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_clone = nullptr;
    QAction *m_propertyEditor = nullptr;
    QAction *m_copyToDocument = nullptr;
    QAction *m_group = nullptr;
    QAction *m_ungroup = nullptr;
    QAction *m_toFront = nullptr;
    QAction *m_toTop = nullptr;
    QAction *m_toBottom = nullptr;
    QAction *m_toBack = nullptr;
    QAction *m_voteSettings = nullptr;
    QAction *m_selectAll = nullptr;
    QAction *m_editHyperlink = nullptr;
    QAction *m_readAloud = nullptr;
    QAction *m_replay = nullptr;
    QAction *m_lock = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_center = nullptr;
    QAction *m_radius = nullptr;
    QAction *m_inscribed = nullptr;
    QAction *m_export = nullptr;
    QAction *m_setAsBackground = nullptr;
    QAction *m_flip = nullptr;
    QAction *m_mirrored = nullptr;
    QAction *m_animation = nullptr;
    QAction *m_recognizeHandwriting = nullptr;
    QAction *m_imageOcr = nullptr;
    QAction *m_imageSlice = nullptr;
    // The per-object entries of the last block, in display order.
    QList<QAction *> m_objectActions;

    QAction *m_penWidthEntry = nullptr;
    QAction *m_penColorEntry = nullptr;
    QAction *m_fillColorEntry = nullptr;
    QAction *m_groupEntry = nullptr;
    QAction *m_orderEntry = nullptr;
    QAction *m_alignEntry = nullptr;

    QList<QAction *> m_separators;
    // Every entry and separator of the menu itself, in display order.
    QList<QAction *> m_displayOrder;

    double m_scale = 1.0;

    PenWidthWidget *m_penWidthWidget = nullptr;
    ColorPaleteWidget *m_penPalette = nullptr;
    FillPaleteWidget *m_fillPalette = nullptr;

    int m_penWidth = 0;
    QColor m_penColor;
    QColor m_fillColor;
};

#endif // CLASSICAPPMENU_H
