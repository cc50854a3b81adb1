#ifndef CUSTOMRESOURCEFILEWIDGET_H
#define CUSTOMRESOURCEFILEWIDGET_H

#include "widgets/base/customwidget.h"

#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QString>

class ImageReader;
class QLabel;
class QVBoxLayout;

// One tile of the resource bank's listing: a square picture (a thumbnail decoded on a worker,
// or the file type's icon) over the file's name. The picture can be dragged onto a page; a
// checked tile is selected, and a double tap asks for the file on the page.
class CustomResourceFileWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomResourceFileWidget(QWidget *parent = nullptr);
    ~CustomResourceFileWidget() override;

    // icons maps an extension to its picture and must outlive the tile.
    void setFile(const QString &name, const QString &path, const QMap<QString, QPixmap> *icons,
                 int width, bool ignoreIcon);
    void setItemWidth(int width);
    // The tile's height, picture and name at the factor (the interface scale, or less where
    // the panel's height is short); kept for the files set later.
    void setScale(double factor);

    QString path() const { return filePath; }
    QString name() const { return fileName; }
    QString caption() const;
    QPixmap picture() const;
    CustomWidget *iconWidget() const { return m_iconWidget; }
    // Whether the picture is still the "loading" one.
    bool isLoading() const { return loading; }

signals:
    // Two taps in quick succession on the tile: the teacher wants it on the page at once.
    void doubleTapped();

public slots:
    void setIconPath(const QString &path);
    void setIcon(const QImage &pix);
    void setIconFromLocalImage(const QString &imagePath);
    void setForSelect(bool t);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void thumbnailFailed();

private:
    void showPicture(const QPixmap &picture, Qt::AspectRatioMode mode);
    // A picture file's thumbnail, shown once it is decoded; a file that does not decode shows
    // the type's icon.
    void readThumbnail(const QString &path);
    void dropThumbnailReader();
    void setCaption(const QString &text);

    QVBoxLayout *layout = nullptr;
    CustomWidget *m_iconWidget = nullptr;
    QLabel *nameLabel = nullptr;
    ImageReader *imageReader = nullptr;
    QString filePath;
    QString fileName;
    QPixmap loadingPixmap;
    const QMap<QString, QPixmap> *icons = nullptr;
    QPixmap shownPicture;
    bool loading = true;
    double m_scale = 1.0;
};

#endif // CUSTOMRESOURCEFILEWIDGET_H
