#ifndef FLOATINGMENU_H
#define FLOATINGMENU_H

#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QColor>
#include <QHash>
#include <QList>

#include <functional>

class CustomDialogHeader;

// The one-touch palette: a floating tool window with the most common pens, highlighters,
// shapes, the eraser and handwriting, and three page buttons that only ask for page changes.
// It learns the widths and colours of the tool state, so that its next tool matches them.
class FloatingMenu : public CustomWidget
{
    Q_OBJECT
public:
    // The program's one palette, made without a parent on the first call.
    static FloatingMenu *instance();
    // Called with the palette when instance() makes it (at once if it exists already), so
    // that its owner can connect it without making it before anyone needs it.
    static void setMadeHandler(const std::function<void(FloatingMenu *)> &handler);

    explicit FloatingMenu(QWidget *parent = nullptr);

    CustomDialogHeader *header() const { return m_header; }
    // A button of the palette by its object name ("buttonPenRed", "buttonAddPage" …).
    CustomWidget *button(const QString &name) const;
    bool isUiLocked() const { return m_uiLocked; }

public slots:
    void setScale(double scale);
    void setUiLocked(bool isLocked);

signals:
    void prevPageRequest();
    void nextPageRequest();
    void addPageRequest();
    void toolSelected();

private slots:
    void toolButtonClicked();
    void toolChanged();
    void paramsChanged();
    void onDefaulColorsChanged(bool strokeColorChanged, bool fillColorChanged);
    void onDefaultPenSizeChanged(ToolSelection::Tools tool);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    CustomWidget *addButton(const QString &name, const QString &icon);
    QList<CustomWidget *> toolButtons() const;

    CustomDialogHeader *m_header = nullptr;
    QList<CustomWidget *> m_buttons;
    CustomWidget *m_lastButton = nullptr;
    bool m_ownToolChange = false;
    int m_penWidth = 0;
    int m_highlighterWidth = 0;
    QColor m_lastStrokeColor;
    QColor m_lastFillColor;
    QHash<int, int> m_toolWidths;
    QHash<int, QColor> m_toolStrokeColors;
    QHash<int, QColor> m_toolFillColors;
    bool m_uiLocked = false;
};

#endif // FLOATINGMENU_H
