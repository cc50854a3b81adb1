#include "viewcontroller.h"

#include "base/picturefilereader.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpageundo.h"
#include "objects/chart.h"
#include "objects/chartconfig.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/dialogs/itemsetasbackgroundwidget.h"

#include <QDebug>
#include <QPointer>
#include <QUndoStack>

#include <memory>

// Pictures turned into page backgrounds, the stored default background, and the entry points
// into editing a text or a chart from the selection.

BProperties ViewController::pageBackgroundRecord() const
{
    BProperties record = _currentPage->properties();
    const int index = _documentManager ? _documentManager->pageIndex(_currentPage->id()) : 0;
    record.insert(QStringLiteral("pageIndex"), QString::number(index));
    record.insert(QStringLiteral("currentPage"), QStringLiteral("1"));
    return record;
}

void ViewController::setAsBackground()
{
    qDebug() << Q_FUNC_INFO;
    if (!_itemAsBgWidget) {
        _itemAsBgWidget = new ItemSetAsBackgroundWidget(toolWindowParent());
        connect(_itemAsBgWidget, &ItemSetAsBackgroundWidget::setAsBackground, this,
                &ViewController::setImageAsBackground);
    }
    const BObjectList selected = _selectRect ? _selectRect->selectedObjects() : BObjectList();
    if (selected.size() != 1) {
        qDebug() << "One object should be selected only. Error.";
        return;
    }
    _itemAsBgWidget->setImageId(selected.first()->objectId());
    _itemAsBgWidget->show();
    _itemAsBgWidget->raise();
    qDebug() << "--- Show _itemAsBgWidget:" << _itemAsBgWidget->isVisible()
             << _itemAsBgWidget->parentWidget() << parent();
}

void ViewController::setImageAsBackground(QString imgId)
{
    if (imgId.isEmpty()) {
        qDebug() << "Set image is null!";
        return;
    }
    auto *image = _currentPage ? dynamic_cast<BImage *>(_currentPage->objectById(imgId)) : nullptr;
    if (!image) {
        qDebug() << "Image object is null.";
        return;
    }
    PageBackground background;
    background.fillMode = _itemAsBgWidget
                                  ? static_cast<PageBackground::BgType>(_itemAsBgWidget->fillMode())
                                  : PageBackground::STRETCHED;
    const QString source = image->sourcePath();
    const QSize fileSize = PictureFileReader(source).size();
    if (!fileSize.isValid() || (!image->isKeptAsFile() && image->pixmap().size() != fileSize)) {
        // Pixels that are not those of a file are saved as they are shown: scaling them would
        // lose the picture the teacher placed.
        background.setPixmap(QPixmap::fromImage(image->toImage()));
        background.pixmapPath = source;
        takeImageAsBackground(image, background);
        return;
    }
    // A photo of tens of megapixels takes a second to decode: it is read on a worker, no larger
    // than the board can show it, and its file's bytes are what a save keeps. It becomes the
    // background unless the picture went, the page changed or another one was picked meanwhile.
    const QPointer<BImage> picture(image);
    const QPointer<BPage> page(_currentPage);
    PageBackground::readImageFileLater(
            source, backgroundPictureBound(), this,
            [this, picture, page]() {
                return picture && page && page == _currentPage && picture->scene() == page;
            },
            [this, picture, background, source](PageBackground::FileRead read) mutable {
                if (read.picture.isNull()) {
                    // The file no longer gives the picture: the pixels the page shows of it
                    // are taken, not the whole file read here.
                    const QPixmap shown = picture->pixmap();
                    if (shown.isNull()) {
                        qWarning().noquote()
                                << "Background image not set, the picture does not decode:"
                                << source;
                        return;
                    }
                    background.setPixmap(shown);
                    background.pixmapPath = source;
                } else {
                    background.setImageFromFile(source, std::move(read.picture), read.fileBytes);
                }
                takeImageAsBackground(picture, background);
            });
}

void ViewController::takeImageAsBackground(BImage *image, const PageBackground &background)
{
    selection()->removeSelectedItems();
    recordObjectsRemoved(BObjectList{image});
    if (image == _currentItem)
        _currentItem = nullptr;
    _currentPage->removeObject(image, true);
    if (_itemAsBgWidget)
        _itemAsBgWidget->setImageId(QString());
    ToolSelection::instance()->setPageBackground(background);
}

QSize ViewController::backgroundPictureBound() const
{
    // The page needs no more pixels than the board shows it with at its highest zoom.
    if (!_view)
        return QSize();
    const qreal scale = _view->maximumZoom() * _view->devicePixelRatioF();
    return (QSizeF(_view->viewport()->size()) * scale).toSize();
}

void ViewController::setBackground()
{
    if (!_currentPage)
        return;
    const BProperties before = pageBackgroundRecord();
    _currentPage->setBackground(ToolSelection::instance()->pageBackground());
    updateCurrentPageBackground();
    const BProperties after = pageBackgroundRecord();
    publishChanges(BPropertiesList{after});

    BDocument *document = currentDocument();
    if (!document)
        return;
    auto *command = new BPageUndo(tr("Changing page background"));
    // Refused while recording is off; the change is still published.
    std::unique_ptr<BPageUndo> unpushed(command);
    if (document->pushUndoCommand(command))
        unpushed.release();
    command->setDocument(document);
    command->setPropertyLists(BPropertiesList{before}, BPropertiesList{after});
}

void ViewController::updateDefaultBackground(bool save)
{
    if (!_currentPage) {
        qDebug() << "ViewController: error set default background, page is null";
        return;
    }
    Settings *settings = Settings::instance();
    settings->hasDefaultBg = save;
    if (save) {
        settings->defaultBackground = _currentPage->background();
        return;
    }
    PageBackground empty;
    empty.fillMode = PageBackground::TILED;
    settings->defaultBackground = empty;
}

void ViewController::textEdit()
{
    selection()->setEditTextMode(true);
}

void ViewController::editObject()
{
    const BObjectList selected = _selectRect ? _selectRect->selectedObjects() : BObjectList();
    if (selected.size() != 1)
        return;
    BObject *object = selected.first();
    switch (object->objectType()) {
    case ToolSelection::T_TEXT:
        textEdit();
        break;
    case ToolSelection::T_CHART:
        chartEdit(object);
        break;
    default:
        break;
    }
}

void ViewController::chartEdit(BObject *object)
{
    auto *chart = dynamic_cast<Chart *>(object);
    if (!chart)
        return;
    if (!_chartConfig)
        _chartConfig = new ChartConfig(toolWindowParent());
    // The chart launcher may have made the editor already; its result is taken once.
    connect(_chartConfig, SIGNAL(createChart(ChartData)), this, SLOT(createChart(ChartData)),
            Qt::UniqueConnection);
    _chartConfig->setChart(chart);
    _chartConfig->showWidgetOnScreen();
}

void ViewController::updateMediaPos()
{
    Selection *frame = selection();
    frame->updateContentRect();
    frame->positionMediaControls();
    frame->positionMenus();
    const BObjectList selected = frame->selectedObjects();
    if (selected.size() != 1)
        qDebug() << "Warning: media update received when more then one object is "
                    "selected.Using first item";
    if (selected.isEmpty())
        return;
    BObject *first = selected.first();
    if (first->objectTypeGroup() != ToolSelection::T_MULTIMEDIA)
        return;
    auto *media = dynamic_cast<QObject *>(first);
    if (!media)
        return;
    if (_centringVideo && _centringVideo.data() == media) {
        BMultimedia *video = _centringVideo.data();
        _centringVideo.clear();
        const QSizeF size = video->contentRect().size();
        video->setPosition(placementTopLeft(_centringVideoAt, size, {video}));
        frame->updateContentRect();
        frame->positionMediaControls();
        frame->positionMenus();
        requestObjectPropertiesChanged(video);
    }
    // The video's size is known now; later size reports no longer move the frame.
    disconnect(media, SIGNAL(requestRectUpdate()), frame, SLOT(updateContentRect()));
    disconnect(media, SIGNAL(requestRectUpdate()), this, SLOT(updateMediaPos()));
}

void ViewController::updateObjectParent(BObject *object)
{
    BDocument *document = currentDocument();
    BPage *page = document ? document->currentPage() : nullptr;
    if (page && object)
        page->restoreParent(object);
}
