#ifndef CUSTOMTEXTUREDIALOG_H
#define CUSTOMTEXTUREDIALOG_H

#include "widgets/base/customwidget.h"
#include "widgets/base/modernmenupos.h"

#include <QMap>
#include <QString>

class QGridLayout;

// The pop-up strip of square picture buttons of the magic pen or the texture pen. One picture
// is always selected from the first loaded file on; a tap selects another.
class CustomTextureDialog : public CustomWidget
{
    Q_OBJECT
public:
    CustomTextureDialog(ModernMenuPos position, QWidget *parent = nullptr);

    void setMenuPosition(ModernMenuPos position) { m_menuPosition = position; }
    void loadMagicPens();
    void loadTextures();
    // Adds a picture button for every PNG file of a folder, in the order the folder lists them.
    void loadDirectory(const QString &path);
    // The path of the selected picture; empty when there is none.
    QString currentPath() const;
    void arrangeHorizontally();
    void arrangeVertically();

    // The picture buttons in the strip's order.
    QList<CustomWidget *> pictureButtons() const;
    QString pathOf(CustomWidget *button) const { return m_pictures.value(button); }

signals:
    void pixmapChecked(QString path);

private slots:
    void itemClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadSet(const QString &path);
    void addItem(const QString &path);

    ModernMenuPos m_menuPosition;
    QGridLayout *m_layout = nullptr;
    QMap<CustomWidget *, QString> m_pictures;
    CustomWidget *m_current = nullptr;
};

#endif // CUSTOMTEXTUREDIALOG_H
