#include "viewcontroller.h"

#include "graphicsview.h"
#include "model/bimage.h"
#include "ocr_speech/imageocrwidget.h"
#include "selection.h"

#include <QDebug>

// Reading printed text from a picture on the board.

void ViewController::itemImageOcr()
{
    if (!_imageOcrWidget) {
        _imageOcrWidget = new ImageOcrWidget(toolWindowParent());
        // The window builds the objects; the board puts them on the page it shows.
        connect(_imageOcrWidget, &ImageOcrWidget::addObjectRequest, this,
                &ViewController::addObjectToPage);
        _imageOcrWidget->setShownAreaQuery([this]() {
            return _view ? _view->mapToScene(_view->viewport()->rect()).boundingRect() : QRectF();
        });
    }
    // Read before the window shows: taking the focus from the board empties the frame.
    const BObjectList selected = selection()->selectedObjects();
    if (!_imageOcrWidget->isVisible())
        _imageOcrWidget->showNormal();

    if (selected.isEmpty())
        return;
    BObject *first = selected.first();
    auto *picture = dynamic_cast<BImage *>(first);
    const int type = first->objectType();
    if (picture && (type == ToolSelection::T_IMAGE || type == ToolSelection::T_VIDEO_GIF))
        _imageOcrWidget->setImage(
                picture->toImage(),
                picture->graphicsItem() ? picture->graphicsItem()->sceneBoundingRect() : QRectF());
    else
        qDebug().noquote().nospace()
                << "Error: selected object is not image " << ToolSelection::toolName(type);
}

ImageOcrWidget *ViewController::imageOcrWidget() const
{
    return _imageOcrWidget;
}
