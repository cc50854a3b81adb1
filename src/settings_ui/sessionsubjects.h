#ifndef SESSIONSUBJECTS_H
#define SESSIONSUBJECTS_H

#include "widgets/base/customwidget.h"

#include <QList>

class CustomSessionSubmenuButton;
class QGridLayout;
class SessionItemTile;

// The subjects page of the session tools panel: the instruments of Maths, Geometry and
// Geography as tiles in collapsible sections. A tile opens its instrument on the board and
// asks the panel to close.
class SessionSubjects : public CustomWidget
{
    Q_OBJECT
public:
    explicit SessionSubjects(QWidget *parent = nullptr);

    QList<SessionItemTile *> tiles() const { return m_tiles; }

signals:
    void hideWidgetRequest();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void mathItemClicked();
    void geometryItemClicked();
    void geographyItemClicked();
    void updateScale();

private:
    struct Section
    {
        CustomSessionSubmenuButton *header = nullptr;
        QWidget *tiles = nullptr;
        QGridLayout *grid = nullptr;
    };

    void buildForm();
    void retranslate();
    Section addSection(const QString &headerName, const QString &lineName, const QString &tilesName,
                       const QString &gridName);
    void addLine(const QString &name);
    void addTile(const Section &section, const QString &icon, const char *caption,
                 void (SessionSubjects::*slot)());
    // The "id" of the tile that sent a click.
    int senderId() const;

    CustomWidget *m_contents = nullptr;
    QList<Section> m_sections;
    QList<SessionItemTile *> m_tiles;
};

#endif // SESSIONSUBJECTS_H
