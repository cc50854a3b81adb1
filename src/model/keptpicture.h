#ifndef KEPTPICTURE_H
#define KEPTPICTURE_H

#include <QRectF>
#include <QString>

class BImage;
class BPage;

// Pictures of documents read from their packages, placed on a page as their files: decoded
// when the page is shown, at the size it is shown (BImage::loadImageOnDemand), so that a long
// lesson does not hold every page's pixels from the moment it opens.
class KeptPicture
{
public:
    // The picture of the file filling rect on the page; null, with the page unchanged, when
    // the file does not load. A file that cannot be kept (a drawing, an animation) is read at
    // once at rect's size, as any picture is.
    static BImage *add(BPage *page, const QRectF &rect, const QString &path,
                       const QString &objectId = QString(), bool threaded = true);
};

#endif // KEPTPICTURE_H
