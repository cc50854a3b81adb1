/*
 * Runs a single recognition job per start of the worker's thread. startJob() picks the text or the
 * layout job by m_jobType; both check the inputs, prepare the engine and hand it the picture
 * before asking for results. Results go out as signals and success sends recognitionDone(), while
 * a failure sends one error() instead, so a listener has to treat both as the end of the work.
 */
#include "imageocr.h"

#include "core/ocrengine.h"
#include "core/ocrengineloader.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QPair>


namespace {
constexpr int kLayoutLevels = 5;
const char kProbeLanguage[] = "eng";
} // namespace

ImageOCR::ImageOCR(QObject *parent)
    : QObject(parent)
{
}

ImageOCR::~ImageOCR()
{
    if (m_engine) {
        m_engine->clear();
        m_engine->releaseSharedData();
    }
}

void ImageOCR::resetJob()
{
    m_jobType = JOB_NONE;
    m_layoutLevel = 0;
    m_hocrOutput = true;
}

QString ImageOCR::defaultDataPath()
{
    // Loading the engine's own default language is the one way to learn where its data lies;
    // the answer does not change while the program runs.
    static QMutex lock;
    static QString path;
    static bool known = false;
    // Held while the engine loads, so a second caller waits for the answer instead of loading an
    // engine too.
    QMutexLocker locker(&lock);
    if (!known) {
        known = true;
        if (std::unique_ptr<OcrEngine> engine = OcrEngineLoader::createEngine()) {
            engine->init(QString(), QString::fromLatin1(kProbeLanguage));
            path = engine->dataPath();
        } else {
            // Asked again once the engine can be loaded.
            known = false;
        }
    }
    return path;
}

void ImageOCR::startJob()
{
    switch (m_jobType) {
    case JOB_TEXT:
        runTextJob();
        break;
    case JOB_LAYOUT:
        runLayoutJob();
        break;
    default:
        emit error(tr("Error: unknown job type"));
        break;
    }
}

void ImageOCR::onPartRecognized(QString text, int fontSize)
{
    emit recognized(text, fontSize);
}

// Stops at the first missing input, so a failed job reports a single error.
// ImageOcrWidget::error() takes one waiting area off its queue per error, and a second report
// would cost it another area.
bool ImageOCR::checkInputs()
{
    if (m_language.isEmpty()) {
        qDebug() << "ImageOCR: error language is empty";
        emit error(QStringLiteral("Error language is empty"));
        return false;
    }
    if (m_dataPath.isEmpty()) {
        qDebug() << "ImageOCR: error language path is empty";
        emit error(QStringLiteral("Error language path is empty"));
        return false;
    }
    if (!m_image || m_image->isNull()) {
        qDebug() << "ImageOCR: error image is not set";
        emit error(QStringLiteral("Error image is not set"));
        return false;
    }
    return true;
}

bool ImageOCR::initEngine()
{
    if (m_dataPath.isEmpty()) {
        qDebug() << "ImageOCR: critical error language path is not set";
        emit error(QStringLiteral("Critical error language path is not set"));
        return false;
    }
    if (m_language.isEmpty()) {
        qDebug() << "ImageOCR: critical error language name is not set";
        emit error(QStringLiteral("Critical error language name is not set"));
        return false;
    }
    // The engine is created once and kept for later jobs. init() still runs for each job, because
    // language and folder may have changed in between.
    if (!m_engine) {
        QString failure;
        m_engine = OcrEngineLoader::createEngine(&failure);
        if (!m_engine) {
            emit error(failure);
            return false;
        }
    }
    if (!m_engine->init(m_dataPath, m_language)) {
        qDebug() << "Could not initialize tesseract for lang:" << m_language
                 << "path:" << m_dataPath << "does file exists:" << QDir(m_dataPath).exists();
        emit error(QStringLiteral("Could not initialize recognition engine"));
        return false;
    }
    m_engine->setPageLayout(OcrEngine::AutoWithOrientation);
    return true;
}

void ImageOCR::setEngineImage()
{
    // Bytes per pixel come from the depth, 32 / 8 = 4 for RGB32. The line length is passed
    // separately because QImage pads its lines to a multiple of 4 bytes.
    m_engine->setImage(m_image->constBits(), m_image->width(), m_image->height(),
                       m_image->depth() / 8, int(m_image->bytesPerLine()));
}

void ImageOCR::runTextJob()
{
    if (!checkInputs() || !initEngine())
        return;
    setEngineImage();
    const QVector<QRect> regions = m_regions;
    QVector<QPair<QString, int>> parts;
    parts.reserve(regions.size());
    for (const QRect &region : regions) {
        m_engine->setRectangle(region);
        // -1 stands for a font size that was not measured; the receiver then keeps its default
        // size.
        parts.append({m_engine->text(m_hocrOutput), -1});
    }
    // The texts follow this signal, so a listener must not take it as proof that it already has
    // them.
    emit recognitionDone();
    for (const auto &part : parts)
        onPartRecognized(part.first, part.second);
}

void ImageOCR::runLayoutJob()
{
    if (!checkInputs() || !initEngine())
        return;
    setEngineImage();
    // Keeps the cast within the five units: 7 becomes 4 and -1 becomes 0.
    const int level = qBound(0, m_layoutLevel, kLayoutLevels - 1);
    emit textBoxes(m_engine->layoutBoxes(OcrEngine::Unit(level)));
    emit recognitionDone();
}

#include "moc_imageocr.cpp"
