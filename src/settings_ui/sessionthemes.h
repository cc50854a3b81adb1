#ifndef SESSIONTHEMES_H
#define SESSIONTHEMES_H

#include "widgets/base/customwidget.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>

template<typename T>
class QFutureWatcher;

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

protected:
    void changeEvent(QEvent *event) override;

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
    void retranslate();
    QFrame *addLine(const QString &name, int row, int columnSpan = 4);
    Section addSection(const QString &headerName, const QString &caption, int headerRow,
                       const QString &itemsName, const QString &gridName, int itemsRow,
                       int columnSpan = 4);
    CustomWidget *makeItem(QGridLayout *grid);
    void fillSolidColours();
    void fillPictures(const Section &section, const QString &folder, void (SessionThemes::*slot)());
    // Applies a picture item's full picture with the given fill mode.
    void applyPicture(const QString &path, bool tiled);
    // The same for a page-sized template, read and decoded off the GUI thread; the results
    // go on the page in the order of the clicks.
    void applyPictureInBackground(const QString &path, bool tiled);
    void applyFinishedPictures();

    struct PendingPicture
    {
        QString path;
        bool tiled = false;
        QFutureWatcher<QPair<QImage, QByteArray>> *watcher = nullptr;
    };

    CustomWidget *m_contents = nullptr;
    QGridLayout *m_layout = nullptr;
    QList<Section> m_sections;
    QStringList m_tiledList;
    QList<PendingPicture> m_pending;
};

#endif // SESSIONTHEMES_H
