#ifndef SESSIONTHEMES_H
#define SESSIONTHEMES_H

#include "widgets/base/customwidget.h"

#include <QStringList>

class CustomSessionSubmenuButton;
class QFrame;
class QGridLayout;

// The backgrounds page of the session tools panel: solid colours, grids, spots, lined pages,
// patterns and meeting templates in collapsible sections. A chosen item becomes the current
// page's background as one undoable change, and the panel stays open for the next try.
class SessionThemes : public CustomWidget
{
    Q_OBJECT
public:
    explicit SessionThemes(QWidget *parent = nullptr);

    // The lined pages that repeat as tiles; the other lined pages are stretched.
    QStringList tiledList() const { return m_tiledList; }

private slots:
    void solidItemClicked();
    void gridItemClicked();
    void spotShadowItemClicked();
    void linedItemClicked();
    void patternedItemClicked();
    void meetingItemClicked();
    void submenuButtonClicked();
    void updateScale();

private:
    struct Section
    {
        CustomSessionSubmenuButton *header = nullptr;
        QWidget *items = nullptr;
        QGridLayout *grid = nullptr;
        QFrame *line = nullptr;
    };

    void buildForm();
    QFrame *addLine(const QString &name, int row, int columnSpan = 4);
    Section addSection(const QString &headerName, const QString &caption, int headerRow,
                       const QString &itemsName, const QString &gridName, int itemsRow,
                       int columnSpan = 4);
    CustomWidget *makeItem(QGridLayout *grid);
    void fillSolidColours();
    void fillPictures(const Section &section, const QString &folder, void (SessionThemes::*slot)());
    // Applies a picture item's full picture with the given fill mode.
    void applyPicture(const QString &path, bool tiled);

    CustomWidget *m_contents = nullptr;
    QGridLayout *m_layout = nullptr;
    QList<Section> m_sections;
    QStringList m_tiledList;
};

#endif // SESSIONTHEMES_H
