#include "selection.h"

#include "records/toolselection.h"
#include "presentation/imageslicer.h"
#include "selectionmenu.h"

#include <QDebug>
#include <QGraphicsScene>

// The picture slicer: an overlay laid over the frame while one picture is selected. Its
// accepted outlines go out through the tool state, where the controller cuts the picture.

void Selection::startImageSlice()
{
    if (_selectedObjects.size() != 1) {
        qDebug() << "Image Slice, selected multiple objects.";
        return;
    }
    const int type = _selectedObjects.first()->objectType();
    if (type != ToolSelection::T_IMAGE && type != ToolSelection::T_VIDEO_GIF) {
        qDebug() << "Image Slice, selected object is not image.";
        return;
    }
    if (!imageSlicer) {
        imageSlicer = new ImageSlicer();
        // The outlines leave in page coordinates, whatever the frame's own placement.
        connect(imageSlicer, &ImageSlicer::imageSlices, this,
                [this](QVector<QPainterPath> slices, bool move) {
                    const QTransform toScene = imageSlicer->sceneTransform();
                    for (QPainterPath &slice : slices)
                        slice = toScene.map(slice);
                    emit ToolSelection::instance()->imageSlices(slices, move);
                });
        connect(imageSlicer, &ImageSlicer::cancelImageSlicer, this, &Selection::stopImageSlice);
    }
    if (_selectionMenu && _selectionMenu->isVisible())
        _selectionMenu->hideSelectionMenu();
    imageSlicer->setTargetItem(this);
    if (QGraphicsItem *item = _selectedObjects.first()->graphicsItem())
        imageSlicer->setSliceRect(item->sceneBoundingRect());
    imageSlicer->start();
    update();
}

bool Selection::isImageSliceVisible() const
{
    return imageSlicer && imageSlicer->isVisible() && imageSlicer->parentItem() == this;
}

void Selection::stopImageSlice()
{
    if (isImageSliceVisible()) {
        detachImageSlicer();
        if (!_selectedObjects.isEmpty())
            showSelectionMenuFor();
    }
    update();
}

void Selection::detachImageSlicer()
{
    // Hiding the frame hides its children too, so visibility alone cannot tell it is attached.
    if (!imageSlicer || (!imageSlicer->parentItem() && !imageSlicer->scene()))
        return;
    imageSlicer->setTargetItem(nullptr);
    imageSlicer->hide();
    if (QGraphicsScene *scene = imageSlicer->scene())
        scene->removeItem(imageSlicer);
}
