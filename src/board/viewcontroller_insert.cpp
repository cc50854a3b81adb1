#include "viewcontroller.h"

#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"
#include "core/notification.h"
#include "core/settings.h"
#include "formats/office/iofficedocuments.h"
#include "graphicsview.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/foreignhtml.h"
#include "records/toolselection.h"
#include "resources/remoteresourcemanager.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentmediafolder.h"
#include "widgets/dialogs/progressbarwidget.h"

#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

// Files, drops and downloads that become page objects.

namespace {
const QString kDefaultGroup = QStringLiteral("Default");

bool suffixIn(const QString &suffix, const QStringList &list)
{
    return list.contains(suffix, Qt::CaseInsensitive);
}

// Dropped text files come from anywhere; the locale's encoding is not theirs (under the C
// locale it is Latin-1). UTF-8 unless a byte-order mark says otherwise.
bool readTextFile(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    *text = stream.readAll();
    return true;
}
// A picture's size as it will stand on the page, read from its header; empty when unknown.
QSize headerPictureSize(const QString &path)
{
    PictureFileReader reader(path);
    QSize size = reader.size();
    if (!size.isValid())
        return QSize();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return LimitedImageReader::limitedSize(size);
}

// The number a rendered page file carries after its last "-" ("-07.png" is page 7).
QString renderedPageNumber(const QString &file)
{
    const QString base = QFileInfo(file).completeBaseName();
    return base.mid(base.lastIndexOf(QLatin1Char('-')) + 1);
}
} // namespace

void ViewController::addDroppedMimeData(const QMimeData *mimeData, const QPointF &scenePoint,
                                        bool centred)
{
    // A file manager drops "text/uri-list" (CR LF separated, percent-encoded, often without a
    // plain-text form); the text is only a fallback for drops that carry no addresses.
    if (mimeData->hasUrls()) {
        const QList<QUrl> urls = mimeData->urls();
        for (const QUrl &url : urls) {
            if (url.isLocalFile())
                addDropItem(scenePoint, url.toLocalFile(), centred);
            else
                qDebug() << "Dropped address is not a local file:" << url.scheme();
        }
        return;
    }
    addDroppedFiles(mimeData->text(), scenePoint, centred);
}

BObject *ViewController::addDropItem(const QPointF &at, const QString &text, bool centred)
{
    if (!_currentPage)
        return nullptr;
    qDebug() << Q_FUNC_INFO << "pos:" << at << (_view ? _view->mapToScene(at.toPoint()) : at)
             << QCursor::pos() << text;
    if (text.isEmpty()) {
        qDebug() << "Mime data is empty!";
        return nullptr;
    }
    Settings *settings = Settings::instance();
    const QString path = QUrl::fromUserInput(text).toLocalFile();
    if (!settings->isSupportedFile(path)) {
        qDebug() << "Unsupported file type." << text;
        return nullptr;
    }

    const QString ext = QFileInfo(path).suffix();
    // A picture's size comes from its header, before its pixels are decoded; a video's when
    // it is opened, or, for a file that does not tell it, once it plays.
    QPointF pos = at;
    // A picture larger than the board shows (a phone's photo) is placed fitted to it.
    const bool isPicture = suffixIn(ext, settings->readableImageFormats());
    const QSizeF natural = isPicture ? QSizeF(headerPictureSize(path)) : QSizeF();
    const QSizeF placedSize = isPicture ? placedPictureSize(natural) : QSizeF();
    if (centred && isPicture)
        pos = placementTopLeft(at, placedSize);
    else if (centred && !suffixIn(ext, Settings::webFormats()))
        pos = placementTopLeft(at, QSizeF());
    BObject *object = nullptr;
    // A picture decoded on a worker thread is published once its pixels are there.
    bool publishWhenLoaded = false;
    if (suffixIn(ext, Settings::videoFormats()) || suffixIn(ext, Settings::soundFormats())) {
        auto *media = new BMultimedia(QString(), false);
        media->setAutoplay(true);
        if (media->openAt(pos, path, true)) {
            // A sound's icon and a video's frame have their size once opened.
            if (centred)
                media->setPosition(placementTopLeft(at, media->contentRect().size()));
            if (media->hasVideo()) {
                connect(media, SIGNAL(requestRectUpdate()), this, SLOT(updateMediaPos()));
                if (centred) {
                    _centringVideo = media;
                    _centringVideoAt = at;
                }
            }
            object = media;
        } else {
            delete media;
        }
    } else if (isPicture) {
        auto *picture = new BImage(QString());
        // Decoded and shown at the size it is placed at.
        if (placedSize != natural && !placedSize.isEmpty())
            picture->setRequestedSize(placedSize);
        if (ext.contains(QLatin1String("GIF"), Qt::CaseInsensitive)) {
            // An animation that does not decode would be an empty object saved with the page.
            if (picture->loadAnimatedImage(pos, path) && !picture->contentRect().isEmpty())
                object = picture;
            else
                delete picture;
        } else if (picture->loadImageAt(pos, path, true)) {
            Selection *frame = selection();
            connect(picture, &BImage::requestRectUpdate, frame, &Selection::updateContentRect);
            connect(picture, &BImage::requestRectUpdate, this, [this]() { updateMenuPos(); });
            connect(picture, &BImage::imageThreadedLoaded, this,
                    &ViewController::onImageThreadedLoaded);
            publishWhenLoaded = picture->loadState() == BImage::Loading;
            object = picture;
        } else {
            delete picture;
        }
    } else if (suffixIn(ext, Settings::officeFormats())) {
        qDebug() << "Document format" << path;
        convertOfficeDocument(path);
        return nullptr;
    } else if (ext.compare(QLatin1String("swf"), Qt::CaseInsensitive) == 0) {
        addFileItem(path, pos.toPoint());
        return nullptr;
    } else if (suffixIn(ext, Settings::documentFormats())
               || suffixIn(ext, Settings::galleryFormats())) {
        emit settings->insertFile(path, false, true);
        return nullptr;
    }

    if (!object && suffixIn(ext, Settings::webFormats())) {
        object = makeTextFileObject(pos, path, ext);
        if (object && centred) {
            QGraphicsItem *item = object->graphicsItem();
            const QRectF bounds = item->sceneBoundingRect();
            const QPointF topLeft = placementTopLeft(at, bounds.size());
            item->moveBy(topLeft.x() - bounds.left(), topLeft.y() - bounds.top());
        }
    }

    if (!object) {
        qDebug() << "Error durring creation or Item not implemented:"
                 << ToolSelection::instance()->currentTool();
        return nullptr;
    }
    addToCurrentPage(object, publishWhenLoaded);
    Selection *frame = selection();
    frame->removeSelectedItems();
    frame->addObject(object, false);
    return object;
}

BObject *ViewController::makeTextFileObject(const QPointF &pos, const QString &path,
                                            const QString &ext)
{
    QString content;
    if (!readTextFile(path, &content))
        return nullptr;
    auto *text = new BText(QString());
    text->moveBy(pos.x(), pos.y());
    if (ext.contains(QLatin1String("HTM"), Qt::CaseInsensitive)) {
        // A page from outside is treated like HTML from the clipboard: it must not make the
        // text layout read local files or addresses that would then be saved and published.
        if (!ForeignHtml::isAcceptableSize(content)) {
            qDebug() << "Dropped HTML file too large:" << content.size();
            delete text;
            return nullptr;
        }
        text->setHtml(ForeignHtml::withoutOutsideResources(content));
    } else {
        text->setPlainText(content, true);
    }
    return text;
}

void ViewController::convertOfficeDocument(const QString &path)
{
    if (!_officeDocuments) {
        _officeDocuments = new IOfficeDocuments(parent());
        connect(_officeDocuments, &IOfficeDocuments::message, this, &ViewController::userMessage);
        connect(_officeDocuments, &IOfficeDocuments::questionRequested, this,
                &ViewController::questionRequested);
        connect(_officeDocuments, &IOfficeDocuments::pages, this,
                &ViewController::importedOfficePages);
    }
    _officeDocuments->getDocument(path);
}

void ViewController::importedOfficePages(QStringList pageFiles)
{
    const QPointF origin = _view ? _view->mapToScene(QPoint(0, 0)) : QPointF();
    BDocument *document = _documentManager ? _documentManager->document() : nullptr;
    if (!document) {
        qDebug() << "Page list manager is NULL!";
        return;
    }
    // The pages stay files, kept with the document's other media and decoded when shown: a
    // long document rendered at a high resolution would not fit in memory decoded.
    const QString mediaFolder = DocumentMediaFolder::folderOf(document);
    if (mediaFolder.isEmpty()) {
        emit userMessage(tr("The imported pages cannot be stored."));
        return;
    }
    // The import adds to the lesson what a lesson opened from elsewhere may hold: its pages are
    // objects and their files bytes on disk. A test may install a smaller budget of its own.
    const std::shared_ptr<DocumentBudget> budget = DocumentBudget::current()
                                                           ? DocumentBudget::currentShared()
                                                           : std::make_shared<DocumentBudget>();
    QStringList added;
    for (const QString &file : qAsConst(pageFiles)) {
        // What stays behind is removed with the import's folder.
        if (!budget->takeObject(&file) || !budget->takeUnpackedBytes(QFileInfo(file).size()))
            break;
        const QSize size = PictureFileReader(file).size();
        if (!size.isValid()
            || qint64(size.width()) * size.height() > LimitedImageReader::largestPixels()) {
            qDebug() << "Office page does not read:" << file;
            emit userMessage(tr("Page %1 of the imported document cannot be read and was left out.")
                                     .arg(renderedPageNumber(file)));
            continue;
        }
        if (!addOfficePage(document, mediaFolder, file, origin))
            break;
        added.append(document->currentPage()->id());
    }
    if (budget->anythingLeftOut()) {
        const QString name = _officeDocuments ? _officeDocuments->sourceName() : QString();
        emit userMessage(
                budget->leftOutMessage(name.isEmpty() ? tr("The imported document") : name));
    }
    if (added.isEmpty())
        return;
    _documentManager->setDocumentModified(true);
    // As updatePagesList(), with the previews of all but the page shown drawn afterwards.
    const QString shown = added.takeLast();
    updatePagePreviews({shown});
    emit requestPagesListUpdate();
    setPage(nullptr);
    setPage(document->currentPage());
    const bool queueIdle = _pagesAwaitingPreview.isEmpty();
    _pagesAwaitingPreview.append(added);
    if (queueIdle && !_pagesAwaitingPreview.isEmpty())
        QTimer::singleShot(0, this, &ViewController::previewNextImportedPage);
}

void ViewController::previewNextImportedPage()
{
    while (!_pagesAwaitingPreview.isEmpty()) {
        const QString id = _pagesAwaitingPreview.takeFirst();
        if (_documentManager && _documentManager->page(id)) {
            updatePagePreviews({id});
            break;
        }
    }
    if (!_pagesAwaitingPreview.isEmpty())
        QTimer::singleShot(0, this, &ViewController::previewNextImportedPage);
}

bool ViewController::addOfficePage(BDocument *document, const QString &mediaFolder,
                                   const QString &file, const QPointF &origin)
{
    const QString target = DocumentMediaFolder::freePath(
            mediaFolder, QStringLiteral("officePage") + QFileInfo(file).fileName());
    // Both folders lie in the program's temporary folder, so this is a rename.
    if (!QFile::rename(file, target) && !QFile::copy(file, target)) {
        qDebug() << "Office page cannot be moved:" << file << target;
        emit userMessage(tr("Page %1 of the imported document cannot be stored and was left out.")
                                 .arg(renderedPageNumber(file)));
        return true;
    }
    auto *picture = new BImage(QString());
    picture->setContentRect(QRectF(origin, QSizeF(-1, -1)));
    picture->setPosition(origin);
    if (!picture->loadImageOnDemand(target)) {
        delete picture;
        return true;
    }
    BPage *page = document->addPage(QString(), kDefaultGroup);
    if (!page) {
        qDebug() << "Error adding page. Page is NULL!";
        delete picture;
        return false;
    }
    // The picture lands on the new page, which the board now shows.
    if (_currentPage != page)
        setPage(page);
    // Added as an opened document's pictures are: its pixels are not copied into a record.
    addToCurrentPage(picture, true);
    return true;
}

void ViewController::onImageThreadedLoaded()
{
    if (auto *picture = qobject_cast<BImage *>(sender()))
        requestObjectPropertiesChanged(picture);
}

BImage *ViewController::ensureDesktopSnapshot()
{
    if (!_desktopSnapshot && _currentPage) {
        _desktopSnapshot = new BImage(QString());
        QGraphicsItem *item = _desktopSnapshot->graphicsItem();
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        item->setFlag(QGraphicsItem::ItemIsFocusable, false);
        _currentPage->addGraphicsItem(item);
        item->hide();
    }
    return _desktopSnapshot;
}

void ViewController::takeDesktopScreen()
{
    BImage *snapshot = ensureDesktopSnapshot();
    if (!snapshot)
        return;
    QScreen *screen = Settings::instance()->currentScreen();
    if (!screen) {
        qDebug() << "Unable to find screen!";
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        qDebug() << "Desktop snapshot is not available under Wayland";
        emit userMessage(tr("Taking a picture of the desktop is not available under Wayland."));
    } else {
        const QRect area = screen->geometry();
        const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const QPointF topLeft = _view ? _view->mapToScene(QPoint(0, 0)) : QPointF();
        snapshot->setPixmap(topLeft, shot);
    }
    if (_view)
        _view->show();
    QGraphicsItem *item = snapshot->graphicsItem();
    item->setZValue(0);
    item->setVisible(true);
}

void ViewController::stopVideos(const BObjectList &objects)
{
    for (BObject *object : objects) {
        if (object && object->objectType() == ToolSelection::T_VIDEO_VLC) {
            if (auto *media = dynamic_cast<BMultimedia *>(object))
                media->stop();
        }
    }
}

// Resource-bank downloads.

void ViewController::showResourceProgress(RemoteResourceManager *manager, const QString &itemId)
{
    removeResourceProgress();
    auto *progress = new ProgressBarWidget(toolWindowParent());
    progress->setTitle(tr("Downloading resource"));
    _resourceConnections.append(
            connect(manager, &RemoteResourceManager::downloadProgressPercent, progress,
                    [progress](double percent) { progress->setProgressValue(int(percent)); }));
    QPointer<RemoteResourceManager> source(manager);
    connect(progress, &ProgressBarWidget::cancelled, this, [this, source, itemId]() {
        cancelResourceDownload(source, itemId);
        removeResourceProgress();
    });
    _resourceProgress = progress;
    progress->showWidget();
}

void ViewController::removeResourceProgress()
{
    if (!_resourceProgress)
        return;
    qDebug() << "Removing progress bar...";
    QWidget *progress = _resourceProgress;
    _resourceProgress = nullptr;
    progress->disconnect(this);
    progress->hide();
    progress->deleteLater();
}

void ViewController::resourceDownloadFailed()
{
    // A thumbnail of the panel's next page that failed is not the item placed here.
    if (_resourceManager && _resourceManager->reportingThumbnail())
        return;
    qDebug() << "Download error";
    cancelResourceDownload(nullptr, QString());
    removeResourceProgress();
    Notification::instance()->addNotification(Notification::Warning, tr("Error"),
                                              tr("Downloading resource failed"));
}

void ViewController::resourceDownloadComplete(const QString &path, bool ok)
{
    if (_resourceManager && _resourceManager->reportingThumbnail())
        return;
    qDebug() << "Resource downloaded";
    cancelResourceDownload(nullptr, QString());
    removeResourceProgress();
    if (ok)
        addDropItem(_resourceDropPos, path, _resourceDropCentred);
}

void ViewController::insertFormulaPictures(QList<QImage> pictures)
{
    if (pictures.isEmpty() || !_view)
        return;
    double height = 0.0;
    double width = 0.0;
    for (const QImage &picture : qAsConst(pictures)) {
        height += picture.height() / picture.devicePixelRatio();
        width = qMax(width, picture.width() / picture.devicePixelRatio());
    }
    const QPointF topLeft = placementTopLeft(viewportCentre(), QSizeF(width, height));
    const QPointF centre(topLeft.x() + width / 2.0, topLeft.y() + height / 2.0);
    double top = topLeft.y();
    if (_selectRect)
        _selectRect->removeSelectedItems();
    for (const QImage &picture : qAsConst(pictures)) {
        const QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
        auto *image = new BImage(QString());
        image->setPixmap(QPointF(centre.x() - size.width() / 2.0, top),
                         QPixmap::fromImage(picture));
        top += size.height();
        addToCurrentPage(image, false);
    }
}
