/*
 * Lets the user mark areas of a picture, reads the text ones with a worker in its own thread, and
 * places the results on the page. ocrImage() fills m_queue from the marks and processQueue() works
 * it off from the front, one text job at a time; the end of the worker's thread leads through
 * continueRun() to the next area. Results gather in m_detected until insertToDocument() maps them
 * from picture pixels to the page. m_image is the shared source for jobs, filters and placement,
 * and stopWorker() lets go of a job that is still running.
 */
#include "imageocrwidget.h"

#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"
#include "base/threadhandoff.h"
#include "base/widgetscaling.h"
#include "core/notification.h"
#include "core/programfolders.h"
#include "core/settings.h"
#include "imageocr.h"
#include "imagethreshold.h"
#include "languageupdater.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/btext.h"
#include "textbrowser.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/filepicker.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QMovie>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// A stopped job keeps its thread, and its own copy of the picture, until the engine returns. With
// three such jobs still ending, ocrImage() refuses to start another.
constexpr int kMaxWindingDown = 3;
constexpr int kLanguageFolderRole = Qt::UserRole;
constexpr int kLanguageCodeRole = Qt::UserRole + 1;
constexpr int kAdaptiveType = 5;
// In adaptive mode the slider counts hundredths: threshold() divides it by 100, so the default of
// 16 becomes 0.16.
constexpr int kAdaptiveMaximum = 100;
constexpr int kAdaptiveDefault = 16;
constexpr int kFilterMaximum = 255;
constexpr int kFitHeight = 0;
constexpr int kFitWidth = 1;
const QString kTessdata = QStringLiteral("tessdata");
const QString kBusyMovie = QStringLiteral(":/icons/icons/imageOcr/busy_64.gif");

QString title()
{
    return QCoreApplication::translate("ImageOcrWidget", "Image OCR");
}
} // namespace

ImageOcrWidget::ImageOcrWidget(QWidget *parent)
    : CustomWidget(parent)
{
    buildForm();
    setCloseOnCtrlW(true);
    m_stack->setCurrentWidget(m_pageOcr);
    m_languages->setMaxVisibleItems(8);
    // Values other than 0 and 1 leave both boxes unchecked; switchPanels() stores -1 for that
    // choice.
    const int fitType = Settings::instance()->imageOcrFitType;
    m_fitHeight->setChecked(fitType == kFitHeight);
    m_fitWidth->setChecked(fitType == kFitWidth);
    m_abortButton->hide();
    m_busyIndicator->setMoviePath(kBusyMovie);
    // The animation runs only while a job does.
    if (m_busyIndicator->movie())
        m_busyIndicator->movie()->stop();
    m_busyIndicator->hide();
    m_thApply->setEnabled(false);
    m_thCancel->setEnabled(false);
    m_thresholdPending = false;
    m_languageUpdater = new LanguageUpdater(this);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_header->setMoveRequestMode(true, this);
    setStatus(QString());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColor(QColor(236, 240, 241));
    setBorder(true, QColor(38, 41, 47), 2);

    const QStringList levels
            = {tr("Block"), tr("Paragraph"), tr("Text Line"), tr("Word"), tr("Symbol")};
    // An entry's data is its position, which analyseImage() passes to the worker as the layout
    // level, so reordering this list changes what is analysed. Word, for example, is level 3.
    for (int level = 0; level < levels.size(); ++level)
        m_analyseType->addItem(levels.at(level), level);
    m_analyseType->setCurrentIndex(0);
    const QStringList filters = {tr("Binary"),
                                 tr("Binary inverted"),
                                 tr("Truncate"),
                                 tr("Threshold to Zero"),
                                 tr("Threshold to Zero Inverted"),
                                 tr("Adaptive")};
    // The position is also the number that threshold() switches on. Adaptive has to stay sixth, at
    // 5, to match kAdaptiveType.
    for (int type = 0; type < filters.size(); ++type)
        m_thresholdType->addItem(filters.at(type), type);
    m_thresholdType->setCurrentIndex(0);
    m_thresholdSlider->setRange(0, kFilterMaximum);
    m_thresholdSlider->setValue(50);
    m_adaptiveOptions->hide();

    searchForLanguageFiles();
    updateScale();
    // Connected last, so that the values set above do not already run slots such as threshold(),
    // thTypeChanged() or fitToggled().
    connectControls();
}

ImageOcrWidget::~ImageOcrWidget()
{
    // Destroying a QThread that still runs ends the program, so a running job is detached from the
    // window here instead of being deleted with it. The window does not wait for the engine.
    stopWorker();
}

void ImageOcrWidget::connectControls()
{
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ImageOcrWidget::updateScale);
    connect(m_languageUpdater, &LanguageUpdater::remoteLanguageList, this,
            &ImageOcrWidget::updateLanguagesList);
    connect(m_languageUpdater, &LanguageUpdater::onFinished, this,
            &ImageOcrWidget::searchForLanguageFiles);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(m_ocrButton, &CustomWidget::clicked, this, &ImageOcrWidget::ocrImage);
    connect(m_abortButton, &CustomWidget::clicked, this, &ImageOcrWidget::ocrImageAbort);
    connect(m_insertButton, &CustomWidget::clicked, this, &ImageOcrWidget::insertToDocument);
    connect(m_loadImage, &QToolButton::clicked, this, &ImageOcrWidget::openImage);
    connect(m_areaSelect, &QToolButton::clicked, m_preview, &ImagePreview::setMarkAreaSelect);
    connect(m_areaText, &QToolButton::clicked, m_preview, &ImagePreview::setMarkAreaText);
    connect(m_areaImage, &QToolButton::clicked, m_preview, &ImagePreview::setMarkAreaImage);
    connect(m_areaDelete, &QToolButton::clicked, m_preview, &ImagePreview::setMarkAreaDelete);
    connect(m_areaClearAll, &QToolButton::clicked, m_preview, &ImagePreview::clearRects);
    connect(m_settingsButton, &QToolButton::toggled, this, &ImageOcrWidget::switchPanels);
    connect(m_analyseButton, &CustomWidget::clicked, this, &ImageOcrWidget::analyseImage);
    connect(m_getLanguages, &CustomWidget::clicked, this, &ImageOcrWidget::getAvailableLangList);
    connect(m_download, &CustomWidget::clicked, this, &ImageOcrWidget::downloadLang);
    connect(m_downloadCancel, &CustomWidget::clicked, this, &ImageOcrWidget::cancelDownload);
    connect(m_thresholdSlider, &CustomSliderWidget::valueChanged, this, &ImageOcrWidget::threshold);
    connect(m_thApply, &QToolButton::clicked, this, &ImageOcrWidget::applyTh);
    connect(m_thCancel, &QToolButton::clicked, this, &ImageOcrWidget::cancelTh);
    connect(m_zoom, &CustomSliderWidget::valueChanged, this, &ImageOcrWidget::zoomChanged);
    connect(m_fitHeight, &CustomWidget::toggled, this, &ImageOcrWidget::fitToggled);
    connect(m_fitWidth, &CustomWidget::toggled, this, &ImageOcrWidget::fitToggled);
    connect(m_detectedText, &TextBrowser::textCoords, m_preview, &ImagePreview::selectRect);
    connect(m_thresholdType, &CustomComboBox::currentIndexChanged, this,
            &ImageOcrWidget::thTypeChanged);
}

// Pictures in and out.

void ImageOcrWidget::setImage(const QImage &image)
{
    setImage(image, QRectF());
}

void ImageOcrWidget::setImage(const QImage &image, const QRectF &pageArea)
{
    // The paths that set m_image, here, in loadImageFile() and in applyTh(), convert to this
    // format. The worker derives its bytes per pixel from the picture's depth and so gets 4.
    m_image = image.convertToFormat(QImage::Format_RGB32, Qt::AvoidDither);
    // The place on the page where this picture already stands. An invalid rectangle means it has
    // none, and placementArea() then chooses one.
    m_pageArea = pageArea;
    resetPreview();
    fitImage();
}

void ImageOcrWidget::setImage(const QPixmap &pixmap)
{
    setImage(pixmap.toImage());
}

void ImageOcrWidget::setParentWidget(QWidget *parent)
{
    // QWidget::setParent() with a new parent resets the window flags, so the dialog and frameless
    // flags are saved here and set again afterwards.
    const Qt::WindowFlags flags = windowFlags();
    // A new parent hides the window; an open window stays open for the user.
    const bool wasShown = !isHidden();
    setParent(parent);
    setWindowFlags(flags);
    if (wasShown)
        show();
}

void ImageOcrWidget::openImage()
{
    const QString file = pickFileToOpen(this, tr("Open Image"),
                                        tr("Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)"),
                                        QStringLiteral("pictures"));
    if (file.isEmpty())
        return;
    // The file is read before anything else changes, so on a failure the old picture, its marks
    // and its place on the page stay usable together.
    if (!loadImageFile(file)) {
        setStatus(tr("This picture cannot be read: %1").arg(QFileInfo(file).fileName()));
        return;
    }
    setStatus(QString());
    // The new picture did not come from the page, so the place of the former one must not be used
    // for its results.
    m_pageArea = QRectF();
    resetPreview();
    fitImage();
}

bool ImageOcrWidget::loadImageFile(const QString &path)
{
    // The reader's pixel limit keeps a small file that declares a huge picture from filling
    // the memory; a refused or broken file leaves the window's picture and areas as they are.
    // A scan keeps the resolution text is read at; a camera's many megapixels are decoded
    // smaller, as a page background is.
    PictureFileReader reader(path);
    const QSize declared = reader.size();
    const QSize bounded
            = LimitedImageReader::sizeWithin(declared, LimitedImageReader::wholeDecodePixels());
    // A reader that cannot tell the size beforehand reports an invalid one, and no smaller size is
    // then requested.
    if (declared.isValid() && bounded != declared)
        reader.setScaledSize(bounded);
    const QImage loaded = LimitedImageReader::read(reader);
    if (loaded.isNull()) {
        qDebug().noquote() << "ImageOcrWidget: unable to read image" << path;
        return false;
    }
    m_image = loaded.convertToFormat(QImage::Format_RGB32, Qt::AvoidDither);
    return true;
}

void ImageOcrWidget::resetPreview()
{
    m_preview->setPixmap(QPixmap::fromImage(m_image));
    clearDetectedAreas();
}

void ImageOcrWidget::fitImage()
{
    // The slider holds whole percents. Without the blocker its change would come back through
    // zoomChanged() and scale the preview an extra time with the cut value: a factor of 0.337
    // shows as 33 on the slider, while the preview gets 0.337.
    const QSignalBlocker blocker(m_zoom);
    double factor = 1.0;
    if (!m_image.isNull()) {
        const QMargins margins = m_scrollContents->layout()->contentsMargins();
        const QSize viewport = m_scrollArea->viewport()->size();
        if (m_fitHeight->isChecked())
            factor = qAbs(double(viewport.height() - margins.top() - margins.bottom())
                          / m_image.height());
        if (m_fitWidth->isChecked())
            factor = qAbs(double(viewport.width() - margins.left() - margins.right())
                          / m_image.width());
        // Without a chosen fit the whole picture shows: a phone's photo is many times the
        // window's size. A small picture keeps its own size. A hidden view has no size yet:
        // the picture is fitted when the window shows.
        if (!m_fitHeight->isChecked() && !m_fitWidth->isChecked() && m_scrollArea->isVisible()) {
            // A picture of 4000 x 3000 in a room of 800 x 500 gives the ratios 0.2 and 0.167. The
            // smaller one wins, so that both sides fit, and the 1.0 keeps a small picture from
            // being enlarged.
            const QSize room = viewport.shrunkBy(margins);
            if (room.width() > 0 && room.height() > 0)
                factor = qMin(1.0, qMin(double(room.width()) / m_image.width(),
                                        double(room.height()) / m_image.height()));
        }
    }
    m_zoom->setValue(int(factor * 100));
    m_preview->setScale(factor);
}

void ImageOcrWidget::zoomChanged(int zoomLevel)
{
    m_preview->setScale(zoomLevel / 100.0);
}

void ImageOcrWidget::fitToggled(bool checked)
{
    Q_UNUSED(checked)
    // The two fit options exclude each other: the one that did not send is unchecked.
    if (sender() == m_fitHeight)
        m_fitWidth->setChecked(false);
    else if (sender() == m_fitWidth)
        m_fitHeight->setChecked(false);
}

void ImageOcrWidget::clearDetectedAreas()
{
    // The list and the insert button change together: the button is enabled where a result is
    // appended and disabled where the results are dropped.
    m_detected.clear();
    setButtonEnabled(m_insertButton, false);
}

void ImageOcrWidget::setButtonEnabled(QWidget *button, bool enabled)
{
    button->setEnabled(enabled);
}

// Recognition.

void ImageOcrWidget::createWorker()
{
    // The worker gets no parent, because Qt does not move an object that has one to another
    // thread. Its lifetime and that of the job's picture are therefore handled by hand in
    // stopWorker(). One set serves several jobs until it is stopped.
    m_thread = new QThread(this);
    m_worker = new ImageOCR();
    m_jobImage = new QImage();
    connect(m_worker, &ImageOCR::recognized, this, &ImageOcrWidget::recognizedText);
    connect(m_worker, &ImageOCR::textBoxes, this, &ImageOcrWidget::textBoxes);
    connect(m_worker, &ImageOCR::error, this, &ImageOcrWidget::error);
    // A failed job does not send this signal; the error() slot quits the thread in that case.
    // Without either, the thread would idle on and the run would never continue.
    connect(m_worker, &ImageOCR::recognitionDone, m_thread.data(), &QThread::quit);
    connect(m_thread.data(), &QThread::finished, this, &ImageOcrWidget::threadFinished);
    // Qt decides at the time of the signal in which thread a slot runs. The worker has been moved
    // by then, so startJob() runs in the worker's thread although the connection is made before
    // the move.
    connect(m_thread.data(), &QThread::started, m_worker, &ImageOCR::startJob);
    m_worker->moveToThread(m_thread);
}

void ImageOcrWidget::startJob()
{
    // The worker reads its own copy, so a picture opened or filtered meanwhile cannot change
    // what a running job reads.
    *m_jobImage = m_image;
    m_worker->setImage(m_jobImage);
    recognitionStarted();
    // Set before the thread starts and cleared in threadFinished(). While it is set,
    // recognizedText() and error() leave the next step to that slot.
    m_finishPending = true;
    // QThread::start() does nothing on a running thread, which is why ocrImage() and
    // analyseImage() return early while one runs.
    m_thread->start(QThread::InheritPriority);
}

// Leaves the window without a worker, whether a job runs or not. An idle thread and its worker are
// deleted on the spot. A running one cannot be interrupted inside the engine, so it is cut loose,
// arranged to delete itself with its picture, and counted in m_windingDown until it is gone.
void ImageOcrWidget::stopWorker()
{
    m_resultText.clear();
    if (m_thread && m_thread->isRunning()) {
        QThread *thread = m_thread;
        ImageOCR *worker = m_worker;
        QImage *jobImage = m_jobImage;
        // Signals sent from now on no longer reach the window. This also removes the link from
        // recognitionDone() to quit(), which is why quit() is called explicitly below.
        disconnect(worker, nullptr, nullptr, nullptr);
        disconnect(thread, nullptr, nullptr, nullptr);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // Qt still carries out deferred deletions in a thread after it has sent finished(), so the
        // worker is destroyed in its own thread. The function connected to destroyed() below runs
        // there too, while imagOcrDestroyed() is queued to the window's thread, so m_windingDown
        // is changed in one thread alone.
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(worker, &QObject::destroyed, this, &ImageOcrWidget::imagOcrDestroyed);
        // The copy goes with the worker that may still be reading it.
        connect(worker, &QObject::destroyed, [jobImage] {
            ThreadHandOff::receive(QThread::currentThread());
            delete jobImage;
        });
        // The worker's thread makes that call when the worker goes, after this has set it up.
        ThreadHandOff::send(thread);
        ++m_windingDown;
        // Not the window's child any more: it may outlive the window and ends by itself.
        thread->setParent(nullptr);
        // Takes effect once the running job has returned; the engine call itself goes on until
        // then, at low priority.
        thread->quit();
        thread->setPriority(QThread::LowPriority);
        // Cleared so that the deletes at the end of this function find null pointers and do not
        // touch what the ending thread still uses. The next job creates a new worker beside the
        // old one.
        m_thread = nullptr;
        m_worker = nullptr;
        m_jobImage = nullptr;
        m_finishPending = false;
        setStatus(QString());
    } else if (m_thread) {
        delete m_thread;
    }
    delete m_worker;
    m_worker = nullptr;
    delete m_jobImage;
    m_jobImage = nullptr;
    m_finishPending = false;
    setStatus(QString());
}

void ImageOcrWidget::imagOcrDestroyed()
{
    --m_windingDown;
    if (m_windingDown < 2)
        setStatus(QString());
}

// Serves both the button and the continuation of a run: continueRun() comes back here while areas
// are left in the queue.
void ImageOcrWidget::ocrImage()
{
    if (m_windingDown >= kMaxWindingDown) {
        qDebug() << "ImageOcrWidget: info, exceeded allowed background instances.";
        setStatus(tr("wait till background process finish"));
        return;
    }
    if (m_image.isNull()) {
        qDebug() << "Error: ocr image is null";
        return;
    }
    // One job at a time: the next one starts after the running thread has ended.
    if (m_thread && m_thread->isRunning())
        return;
    // An empty queue means a new run, which drops the former results and takes the marks from the
    // preview. With areas left over, the run goes on and keeps the text and results it has
    // gathered so far.
    if (m_queue.isEmpty()) {
        m_resultText.clear();
        clearDetectedAreas();
        m_queue = m_preview->markAreas();
        if (m_queue.isEmpty()) {
            Notification::instance()->addNotification(Notification::Info, title(),
                                                      tr("Select image area for detection."));
            return;
        }
    }
    if (!m_worker)
        createWorker();
    const QRect picture(0, 0, m_image.width(), m_image.height());
    // Goes backwards, so that removing an entry does not shift the ones still to be checked.
    for (int i = m_queue.size() - 1; i >= 0; --i) {
        const QRect r = m_queue.at(i).rect;
        // The right and bottom edges of a QRect are inclusive: a picture 100 wide reaches to x =
        // 99, so an area starting at 90 with a width of 20 ends at 109 and is dropped. The last
        // two tests drop empty or reversed areas, whose right edge lies left of the left one.
        if (!picture.contains(r.topLeft()) || !picture.contains(r.bottomRight())
            || r.right() < r.left() || r.bottom() < r.top()) {
            qDebug() << "ImageOcrWidget: warning invalid rectangle, discarding:" << r;
            m_queue.remove(i);
        }
    }
    processQueue();
}

// Picture areas need no engine and are cut out at once. The first text area starts a job and ends
// the function, staying at the head of the queue until recognizedText() or error() removes it.
// With picture, text, picture in the queue, the first is cut out, the second starts a job, and the
// third waits for the call that follows the end of the thread.
void ImageOcrWidget::processQueue()
{
    while (!m_queue.isEmpty()) {
        const ImagePreview::MarkArea head = m_queue.first();
        if (head.type == ImagePreview::DT_TEXT) {
            // Language and folder are read anew for each text area, so a choice changed during a
            // run applies from the next area on.
            m_worker->setLanguage(m_languages->currentData(kLanguageCodeRole).toString());
            m_worker->setDataPath(m_languages->currentData(kLanguageFolderRole).toString());
            m_worker->setRegions({head.rect});
            m_worker->setJobType(ImageOCR::JOB_TEXT);
            setStatus(tr("text recognition"));
            startJob();
            return;
        }
        if (head.type == ImagePreview::DT_IMAGE) {
            DetectedArea found;
            found.area = head;
            found.image = m_image.copy(head.rect);
            m_detected.append(found);
            setButtonEnabled(m_insertButton, true);
        } else {
            qDebug() << "ImageOcrWidget: warning area not Image or Text";
        }
        m_queue.removeFirst();
    }
    recognitionFinished();
}

// Goes through ocrImage() rather than straight to processQueue(), so the remaining areas are
// checked again against m_image, which may have been replaced by a smaller picture during the last
// job.
void ImageOcrWidget::continueRun()
{
    if (!m_queue.isEmpty())
        ocrImage();
    else
        recognitionFinished();
}

void ImageOcrWidget::recognizedText(QString text, int fontSize)
{
    // The run may have been dropped by closing the window while this result was still on its way;
    // there is then no area it could belong to.
    if (m_queue.isEmpty())
        return;
    if (!text.isEmpty()) {
        DetectedArea found;
        found.area = m_queue.first();
        found.text = text;
        found.fontSize = fontSize;
        m_detected.append(found);
        setButtonEnabled(m_insertButton, true);
    } else {
        qDebug() << "ImageOCR: recognized text is empty";
        Notification::instance()->addNotification(Notification::Info, title(),
                                                  tr("Unable to recognize portion of image."));
    }
    // The area leaves the queue even when no text was found. Otherwise the run would start the
    // same area again without end.
    m_queue.removeFirst();
    m_resultText.append(text);
    // Until the thread's end has been handled, that handler continues the run: each result
    // leads to exactly one next step.
    if (m_finishPending) {
        qDebug() << "-- thread is running, returning";
        return;
    }
    continueRun();
}

void ImageOcrWidget::threadFinished()
{
    // The worker's signals were sent before its thread ended, so their slots have run by now and
    // the finished area is off the queue. From here the thread can be started again. After a
    // layout job with nothing queued, this leads to recognitionFinished().
    m_finishPending = false;
    continueRun();
}

void ImageOcrWidget::error(QString errorMsg)
{
    Notification::instance()->addNotification(Notification::Warning, title(), errorMsg);
    // Removes the area that failed, so the run moves on to the next one instead of repeating it.
    if (m_worker && sender() == m_worker && !m_queue.isEmpty())
        m_queue.removeFirst();
    // Quitting the thread brings threadFinished(), which continues the run. Continuing here as
    // well would take two steps for one failure.
    if (m_thread && m_finishPending) {
        m_thread->quit();
    } else {
        continueRun();
    }
    if (m_languages->count() == 0) {
        setButtonEnabled(m_ocrButton, false);
        setButtonEnabled(m_analyseButton, false);
    }
}

void ImageOcrWidget::analyseImage()
{
    if (m_thread && m_thread->isRunning())
        return;
    if (!m_worker)
        createWorker();
    m_worker->setLanguage(m_languages->currentData(kLanguageCodeRole).toString());
    m_worker->setDataPath(m_languages->currentData(kLanguageFolderRole).toString());
    m_worker->setJobType(ImageOCR::JOB_LAYOUT);
    m_worker->setLayoutLevel(m_analyseType->currentData().toInt());
    setStatus(tr("image analyse"));
    startJob();
}

void ImageOcrWidget::textBoxes(QVector<QRect> textBoxes)
{
    for (const QRect &box : textBoxes)
        m_preview->addTextRect(box);
    // A single repaint after the loop shows the new boxes together.
    m_preview->update();
}

void ImageOcrWidget::recognitionStarted()
{
    // A layout job yields boxes and no text, so the text of an earlier run stays on show. A text
    // job clears it at its start.
    if (!m_worker || m_worker->jobType() != ImageOCR::JOB_LAYOUT)
        m_detectedText->clear();
    setButtonEnabled(m_analyseButton, false);
    setButtonEnabled(m_ocrButton, false);
    m_abortButton->show();
    m_busyIndicator->show();
    if (m_busyIndicator->movie())
        m_busyIndicator->movie()->start();
}

void ImageOcrWidget::recognitionFinished()
{
    setButtonEnabled(m_analyseButton, true);
    setButtonEnabled(m_ocrButton, true);
    m_abortButton->hide();
    m_busyIndicator->hide();
    if (m_busyIndicator->movie())
        m_busyIndicator->movie()->stop();
    // The texts of the areas are shown together at the end of the run, from what recognizedText()
    // has joined in m_resultText. They are set as HTML because this window leaves the worker at
    // its default hOCR output, which is HTML.
    if (m_worker && m_worker->jobType() != ImageOCR::JOB_LAYOUT)
        m_detectedText->setHtml(m_resultText);
    setStatus(QString());
}

void ImageOcrWidget::ocrImageAbort()
{
    stopWorker();
    // stopWorker() has cleared m_worker, so this call resets the controls without writing to the
    // text view.
    recognitionFinished();
}

void ImageOcrWidget::setStatus(const QString &text)
{
    // An empty text brings back the plain caption; otherwise the text follows it after a dash.
    QString caption = tr("Image OCR - convert image to text");
    if (!text.isEmpty())
        caption += QStringLiteral(" - ") + text;
    m_header->setTitle(caption);
}

// Placing the results.

void ImageOcrWidget::emitObject(BObject *object)
{
    // The object is handed over with the signal. Without a receiver nobody would own it, so it is
    // deleted here, and the caller must not use it afterwards in either case.
    if (isSignalConnected(QMetaMethod::fromSignal(&ImageOcrWidget::addObjectRequest))) {
        emit addObjectRequest(object);
        return;
    }
    qDebug() << "ImageOcrWidget: no board to insert into";
    delete object;
}

QRectF ImageOcrWidget::placementArea() const
{
    if (m_image.isNull())
        return QRectF();
    // A known place on the page goes before the computed one, so results land exactly over the
    // picture they were read from.
    if (m_pageArea.isValid())
        return m_pageArea;
    // A picture from a file stands nowhere on the page yet: its results go where the teacher
    // looks, laid out as the picture would be if it were put there.
    const QSizeF picture(m_image.size());
    const QRectF shown = m_shownArea ? m_shownArea() : QRectF();
    // Without a known view the picture is laid out at the page's origin, one unit per pixel.
    if (!shown.isValid())
        return QRectF(QPointF(0, 0), picture);
    // A tenth of the view stays free around a large picture. With a view of 1000 x 800 the room is
    // 900 x 720, and a picture of 4000 x 2000 becomes 900 x 450 in the middle of the view. One
    // that fits the room keeps its size.
    const QSizeF room = shown.size() * 0.9;
    QSizeF size = picture;
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    QRectF area(QPointF(0, 0), size);
    area.moveCenter(shown.center());
    return area;
}

// The results stay in m_detected afterwards, so another press inserts them once more as new
// objects.
void ImageOcrWidget::insertToDocument()
{
    if (m_detected.isEmpty())
        return;
    Settings *settings = Settings::instance();
    const bool grouped = m_insertGroup->isChecked();
    BGroup *group = nullptr;
    // Areas are marked in the picture's pixels; on the page the picture may stand anywhere
    // and at any size, and the results go over the places they were read from.
    const QRectF target = placementArea();
    // A picture 2000 pixels wide that stands 500 wide on the page gives 0.25; an area 800 wide at
    // x = 400 then becomes 200 wide, 100 from the left edge of the target. qMax() prevents a
    // division by zero when there is no picture.
    const double sx = target.width() / qMax(1, m_image.width());
    const double sy = target.height() / qMax(1, m_image.height());
    for (const DetectedArea &found : qAsConst(m_detected)) {
        const QRect &pixels = found.area.rect;
        const QRectF r(target.left() + pixels.left() * sx, target.top() + pixels.top() * sy,
                       pixels.width() * sx, pixels.height() * sy);
        BObject *object = nullptr;
        if (found.area.type == ImagePreview::DT_TEXT) {
            auto *text = new BText(r, found.text, QString());
            QFont font = settings->defaultFont;
            // -1 means that no size was measured, and the default font keeps its own. A measured
            // size is in picture pixels and shrinks with the picture: 40 at a scale of 0.25
            // becomes 10, and never less than 1.
            if (found.fontSize != -1)
                font.setPixelSize(qMax(1, qRound(found.fontSize * sy)));
            text->setFont(font);
            text->setDefaultTextColor(settings->textColor);
            object = text;
        } else if (found.area.type == ImagePreview::DT_IMAGE) {
            auto *picture = new BImage(QString());
            QImage part = found.image;
            // The object gets a position but no size, so the cut-out itself is resampled to the
            // size it has on the page. An area so small that a side rounds to 0 keeps its original
            // pixels.
            const QSize onPage = r.size().toSize();
            if (!onPage.isEmpty() && onPage != part.size())
                part = part.scaled(onPage, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture->setPixmap(r.topLeft(), QPixmap::fromImage(part));
            object = picture;
        } else {
            qDebug() << "ImageOcrWidget: detected are not recognized";
            continue;
        }
        if (grouped) {
            // Created with the first usable result, so that a list without any does not put an
            // empty group on the page.
            if (!group)
                group = new BGroup(QString());
            group->addChild(object);
        } else {
            emitObject(object);
        }
    }
    if (group)
        emitObject(group);
}

// Threshold filters.

void ImageOcrWidget::thTypeChanged(int index)
{
    Q_UNUSED(index)
    if (m_thresholdType->currentData().toInt() == kAdaptiveType) {
        // Read before the range shrinks, since the slider cannot keep a larger value in it. From
        // 180 the slider goes to the adaptive default of 16, while 60 lies within the new range
        // and stays.
        const int value = m_thresholdSlider->value();
        m_thresholdSlider->setRange(0, kAdaptiveMaximum);
        if (value > kAdaptiveMaximum)
            m_thresholdSlider->setValue(kAdaptiveDefault);
        m_adaptiveOptions->show();
    } else {
        m_thresholdSlider->setRange(0, kFilterMaximum);
        m_adaptiveOptions->hide();
    }
}

void ImageOcrWidget::threshold(int threshold)
{
    if (m_image.isNull())
        return;
    // The filter runs on a fresh copy of m_image, not on the filtered preview, so moving the
    // slider back and forth does not stack filters. m_image itself changes when applyTh() is
    // called.
    QImage filtered = m_image.copy();
    switch (m_thresholdType->currentData().toInt()) {
    case 0:
        thresholdBinary(filtered, threshold, false);
        break;
    case 1:
        thresholdBinary(filtered, threshold, true);
        break;
    case 2:
        thresholdTruncate(filtered, threshold);
        break;
    case 3:
        thresholdToZero(filtered, threshold, false);
        break;
    case 4:
        thresholdToZero(filtered, threshold, true);
        break;
    case kAdaptiveType:
        thresholdAdaptive(filtered, threshold / 100.0, m_windowSize->value());
        break;
    default:
        qDebug() << "ImageOcrWidget: error unsupported threashold type";
        return;
    }
    m_preview->replacePixmap(QPixmap::fromImage(filtered));
    m_thresholdPending = true;
    m_thApply->setEnabled(true);
    m_thCancel->setEnabled(true);
}

void ImageOcrWidget::applyTh()
{
    // What the preview shows becomes the source picture. Later filters and jobs start from it, and
    // cancelTh() can no longer go back behind this point; a job already running keeps its own
    // copy.
    m_image = m_preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32, Qt::AvoidDither);
    m_thresholdPending = false;
    m_thApply->setEnabled(false);
    m_thCancel->setEnabled(false);
}

void ImageOcrWidget::cancelTh()
{
    // Shows m_image again, which undoes what was filtered since the last applyTh() or since the
    // picture was set.
    m_preview->replacePixmap(QPixmap::fromImage(m_image));
    m_thresholdPending = false;
    m_thApply->setEnabled(false);
    m_thCancel->setEnabled(false);
}

// Languages and the settings page.

void ImageOcrWidget::searchForLanguageFiles()
{
    m_languages->clear();
    QStringList folders = {ProgramFolders::data() + QStringLiteral("/") + kTessdata,
                           Settings::instance()->settingsPath() + kTessdata};
    // On Linux the language data of the installed engine lies in the engine's own folder.
    const QString engineFolder = ImageOCR::defaultDataPath();
    if (!engineFolder.isEmpty()) {
        bool known = false;
        // Canonical paths resolve symbolic links, so the engine's folder is recognised even when
        // it is reached by another path, and is not searched twice.
        for (const QString &folder : qAsConst(folders))
            known = known || QDir(folder).canonicalPath() == QDir(engineFolder).canonicalPath();
        if (!known)
            folders.append(engineFolder);
    }
    // A language found in more than one folder is listed once, from the first folder that
    // has it: the program's own, then the teacher's, then the engine's.
    QSet<QString> listed;
    for (const QString &folder : qAsConst(folders)) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            if (file.suffix() == QLatin1String("download")) {
                if (QFile::remove(file.filePath()))
                    qDebug().noquote()
                            << "ImageOcrWidget: removed partially downloaded language file."
                            << file.filePath();
                else
                    qDebug().noquote()
                            << "ImageOcrWidget: error unable to remove partially downloaded "
                               "language file."
                            << file.filePath();
            } else if (file.suffix() == QLatin1String("traineddata")) {
                // baseName() ends at the first dot: eng.traineddata gives eng, the form in which
                // the worker passes the language to the engine.
                const QString code = file.baseName();
                // Orientation and equation data help the engine but read no text.
                if (code == QLatin1String("osd") || code == QLatin1String("equ"))
                    continue;
                if (listed.contains(code))
                    continue;
                listed.insert(code);
                m_languages->addItem(m_languageUpdater->languageName(code), folder);
                const int row = m_languages->count() - 1;
                // Folder and code are stored together because the same row supplies both to the
                // worker: the engine has to look for the language in the folder where it was
                // found.
                m_languages->setItemData(row, folder, kLanguageFolderRole);
                m_languages->setItemData(row, code, kLanguageCodeRole);
            }
        }
    }
    if (m_languages->count() == 0) {
        setButtonEnabled(m_ocrButton, false);
        setButtonEnabled(m_analyseButton, false);
    }
}

void ImageOcrWidget::getAvailableLangList()
{
    if (!m_languageUpdater->isDownloading())
        m_languageUpdater->requestLanguageList();
}

void ImageOcrWidget::downloadLang()
{
    // A tree can have a current row that is not selected, so the selection is checked before the
    // current row is used.
    if (m_languageTree->selectedItems().isEmpty())
        return;
    m_languageUpdater->downloadLanguage(m_languageTree->currentItem());
}

void ImageOcrWidget::cancelDownload()
{
    if (m_languageTree->selectedItems().isEmpty())
        return;
    m_languageUpdater->cancelDownload(m_languageTree->currentItem());
}

// The hash maps language codes to names. A language counts as installed when its code is already
// in the combo box, so searchForLanguageFiles() has to have run before.
void ImageOcrWidget::updateLanguagesList(QHash<QString, QString> langs)
{
    QSet<QString> installed;
    for (int i = 0; i < m_languages->count(); ++i)
        installed.insert(m_languages->itemData(i, kLanguageCodeRole).toString());
    m_languageTree->clear();
    QList<QTreeWidgetItem *> rows;
    for (auto it = langs.cbegin(); it != langs.cend(); ++it) {
        auto *row = new QTreeWidgetItem();
        row->setText(0, it.value());
        // The code stays with the row, because downloadLang() and cancelDownload() hand the
        // updater the row and nothing else.
        row->setData(0, Qt::UserRole, it.key());
        row->setText(1, installed.contains(it.key()) ? tr("Yes") : tr("No"));
        rows.append(row);
    }
    m_languageTree->addTopLevelItems(rows);
}

void ImageOcrWidget::switchPanels(bool goToSettings)
{
    if (goToSettings) {
        m_stack->setCurrentWidget(m_pageSettings);
    } else {
        m_stack->setCurrentWidget(m_pageOcr);
        // The choice of fit is stored on the way back from the settings page, with -1 for neither
        // box; the constructor reads it for the next window.
        Settings::instance()->imageOcrFitType
                = m_fitWidth->isChecked() ? kFitWidth
                                          : (m_fitHeight->isChecked() ? kFitHeight : -1);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{
                 m_areaClearAll, m_areaDelete, m_areaImage, m_areaSelect, m_areaText,
                 m_detectedText, m_loadImage, m_ocrButton, m_insertButton})
        setButtonEnabled(control, !goToSettings);
}

// Window events and scale.

void ImageOcrWidget::closeEvent(QCloseEvent *event)
{
    stopWorker();
    clearDetectedAreas();
    // A result that was already queued when the worker was stopped then finds no area in
    // recognizedText() and is ignored.
    m_queue.clear();
    m_resultText.clear();
    CustomWidget::closeEvent(event);
}

void ImageOcrWidget::showEvent(QShowEvent *event)
{
    CustomWidget::showEvent(event);
    // On a screen smaller than the form the window takes the screen, frame included, and the
    // picture scrolls inside it: a larger window would leave the picture's edges and the
    // controls under it off the screen.
    const QWidget *host = parentWidget() ? parentWidget()->window() : this;
    const QScreen *screen = host->screen();
    if (!screen)
        return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // What the window system adds around the window. It counts towards the room on the screen,
    // while resize() takes the size without it.
    const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
    const QSize room = screen->availableGeometry().size() - frame;
    // The minimum size is applied last and wins over the screen: a room of 600 x 400 with a
    // minimum of 700 x 300 gives 700 wide.
    const QSize fitted = size().boundedTo(room).expandedTo(minimumSize());
    if (fitted != size())
        resize(fitted);
    // Runs after the window has its size, and covers pictures set while it was hidden, for which
    // fitImage() had no view to measure.
    fitImage();
}

void ImageOcrWidget::keyPressEvent(QKeyEvent *event)
{
    // Holds for Ctrl alone; with Shift pressed as well, the wheel is not switched to zooming here.
    if (event->modifiers() == Qt::ControlModifier)
        m_preview->setWheelZoom(true);
    CustomWidget::keyPressEvent(event);
}

void ImageOcrWidget::keyReleaseEvent(QKeyEvent *event)
{
    m_preview->setWheelZoom(false);
    CustomWidget::keyReleaseEvent(event);
}

void ImageOcrWidget::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    // Sizes are multiplied in place, so the factor is relative to the scale already applied: going
    // from 2.0 to 1.5 gives 0.75, and a height of 40 that had become 80 becomes 60. On the first
    // call nothing has been applied yet and the full scale counts.
    const double factor = m_appliedScale > 0.0 ? scale / m_appliedScale : scale;
    if (qFuzzyCompare(factor, 1.0)) {
        m_appliedScale = scale;
        return;
    }
    const auto scaled = [factor](int value) { return int(value * factor); };
    for (QWidget *control : std::initializer_list<QWidget *>{
                 m_languages, m_thresholdType, m_analyseType, m_thresholdSlider, m_zoom}) {
        // Equal limits mark a fixed height, which has to be scaled by hand; a control with a
        // flexible height is left to its layout.
        if (control->minimumHeight() == control->maximumHeight())
            control->setFixedHeight(scaled(control->height()));
    }
    m_zoom->setMinimumWidth(scaled(m_zoom->minimumWidth()));
    for (QWidget *box : std::initializer_list<QWidget *>{m_insertGroup, m_fitWidth, m_fitHeight}) {
        if (box->minimumSize() == box->maximumSize())
            box->setFixedSize(box->size() * factor);
    }
    for (QToolButton *button : {m_loadImage, m_areaSelect, m_areaText, m_areaImage, m_areaDelete,
                                m_areaClearAll, m_settingsButton, m_thApply, m_thCancel})
        button->setIconSize(button->iconSize() * factor);
    for (QWidget *labelled : std::initializer_list<QWidget *>{
                 m_labelAnalyse, m_labelLanguage, m_labelWindowSize, m_labelThType,
                 m_labelLangStatus, m_labelResult, m_fitGroup, m_languageTree}) {
        QFont font = labelled->font();
        // A QFont has its size in pixels or in points, and the unit not in use reports -1. The
        // size is therefore scaled in the unit that the font was given.
        if (font.pixelSize() > 0)
            font.setPixelSize(scaled(font.pixelSize()));
        else if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else if (font.pointSize() > 0)
            font.setPointSize(scaled(font.pointSize()));
        else
            qDebug() << "ImageOcrWidget: unable to set font size.";
        labelled->setFont(font);
    }
    for (QWidget *tree : std::initializer_list<QWidget *>{
                 m_analyseButton, m_busyIndicator, m_abortButton, m_ocrButton, m_insertButton,
                 m_detectedText, m_windowSize, m_getLanguages, m_download, m_downloadCancel})
        scaleWidgetTree(tree, factor);
    // Must follow the scaling, since the next call computes its factor from this value.
    m_appliedScale = scale;
}

#include "moc_imageocrwidget.cpp"
