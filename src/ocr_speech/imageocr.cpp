#include "imageocr.h"

#include <tesseract/baseapi.h>
#include <tesseract/pageiterator.h>

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QPair>

#include <clocale>
#include <memory>

#ifdef _OPENMP
#include <omp.h>
#endif

namespace {
// Automatic page segmentation with orientation and script detection.
constexpr int kPageSegAutoOsd = 1;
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
        m_engine->Clear();
        tesseract::TessBaseAPI::ClearPersistentCache();
        delete m_engine;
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
    QMutexLocker locker(&lock);
    if (!known) {
        known = true;
        tesseract::TessBaseAPI api;
        api.Init(nullptr, kProbeLanguage, tesseract::OEM_DEFAULT);
        if (const char *folder = api.GetDatapath())
            path = QDir::cleanPath(QString::fromLocal8Bit(folder));
        api.End();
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
    if (!m_engine)
        m_engine = new tesseract::TessBaseAPI();
    // The engine reads its data files with the C library's number parsing.
    std::setlocale(LC_NUMERIC, "C");
#ifdef _OPENMP
    // The engine's parallel loops otherwise claim every core and busy-wait on a loaded machine.
    omp_set_dynamic(1);
#endif
    const QByteArray path = m_dataPath.toLatin1();
    const QByteArray language = m_language.toLatin1();
    if (m_engine->Init(path.constData(), language.constData(), tesseract::OEM_DEFAULT, nullptr, 0,
                       nullptr, nullptr, false)
        != 0) {
        qDebug() << "Could not initialize tesseract for lang:" << m_language
                 << "path:" << m_dataPath << "does file exists:" << QDir(m_dataPath).exists();
        emit error(QStringLiteral("Could not initialize recognition engine"));
        return false;
    }
    m_engine->SetPageSegMode(tesseract::PageSegMode(kPageSegAutoOsd));
    return true;
}

void ImageOCR::setEngineImage()
{
    m_engine->SetImage(m_image->constBits(), m_image->width(), m_image->height(),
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
        m_engine->SetRectangle(region.left(), region.top(), region.width(), region.height());
        std::unique_ptr<char[]> bytes(m_hocrOutput ? m_engine->GetHOCRText(0)
                                                   : m_engine->GetUTF8Text());
        parts.append({bytes ? QString::fromUtf8(bytes.get()) : QString(), -1});
    }
    emit recognitionDone();
    for (const auto &part : parts)
        onPartRecognized(part.first, part.second);
}

void ImageOCR::runLayoutJob()
{
    if (!checkInputs() || !initEngine())
        return;
    setEngineImage();
    QVector<QRect> boxes;
    const int level = qBound(0, m_layoutLevel, kLayoutLevels - 1);
    const auto pageLevel = tesseract::PageIteratorLevel(level);
    std::unique_ptr<tesseract::PageIterator> it(m_engine->AnalyseLayout(false));
    if (it) {
        it->Begin();
        do {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (it->BoundingBox(pageLevel, &left, &top, &right, &bottom))
                boxes.append(QRect(QPoint(left, top), QPoint(right, bottom)));
        } while (it->Next(pageLevel));
    }
    emit textBoxes(boxes);
    emit recognitionDone();
}
