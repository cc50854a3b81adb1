#include "keptpicture.h"

#include "bimage.h"
#include "bpage.h"

BImage *KeptPicture::add(BPage *page, const QRectF &rect, const QString &path,
                         const QString &objectId, bool threaded)
{
    if (path.isEmpty() || !page)
        return nullptr;
    auto *picture = new BImage(objectId.isEmpty() ? page->makeObjectId(6) : objectId);
    picture->setThreadedLoading(threaded);
    picture->setRequestedSize(rect.size());
    picture->setContentRect(QRectF(rect.topLeft(), QSizeF(-1, -1)));
    picture->setPosition(rect.topLeft());
    if (!picture->loadImageOnDemand(path)) {
        delete picture;
        return nullptr;
    }
    // A picture read at once takes its size when it is loaded; one kept as its file now.
    if (picture->isKeptAsFile() && rect.width() > 0 && rect.height() > 0) {
        picture->scaleTo(rect.size());
        picture->setRequestedSize(QSizeF(-1, -1));
    }
    page->addObject(picture);
    return picture;
}
