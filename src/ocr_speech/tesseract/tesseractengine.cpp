/*
 * Runs Tesseract behind the program's recognition interface. After init has loaded a language,
 * setImage gives the picture, resolution and rectangle follow it, and then either recognize with
 * text or symbols, or layoutBoxes alone, yields results. The methods share one engine object, so
 * results belong to the picture and rectangle set last. What the engine allocates for a result
 * goes straight into a unique_ptr, because the caller must free it.
 */
#include "tesseractengine.h"

#include <tesseract/baseapi.h>
#include <tesseract/pageiterator.h>
#include <tesseract/resultiterator.h>

#include <QDir>

#ifdef _OPENMP
#include <omp.h>
#endif

#include <exception>
#include <string>
#include <vector>

namespace {
void limitThreads()
{
#ifdef _OPENMP
    // The engine's parallel loops otherwise claim every core, and busy-wait when the machine
    // is loaded; a dynamic team takes only the cores that are idle. It is set per thread.
    omp_set_dynamic(1);
#endif
}

tesseract::PageIteratorLevel levelOf(OcrEngine::Unit unit)
{
    switch (unit) {
    case OcrEngine::BlockUnit:
        return tesseract::RIL_BLOCK;
    case OcrEngine::ParagraphUnit:
        return tesseract::RIL_PARA;
    case OcrEngine::LineUnit:
        return tesseract::RIL_TEXTLINE;
    case OcrEngine::WordUnit:
        return tesseract::RIL_WORD;
    case OcrEngine::SymbolUnit:
        break;
    }
    return tesseract::RIL_SYMBOL;
}
} // namespace

TesseractEngine::TesseractEngine()
    : m_api(std::make_unique<tesseract::TessBaseAPI>())
{
}

TesseractEngine::~TesseractEngine()
{
    m_api->End();
}

bool TesseractEngine::init(const QString &dataPath, const QString &language)
{
    limitThreads();
    const QByteArray path = dataPath.toLocal8Bit();
    const QByteArray name = language.toUtf8();
    // A damaged data file can make the engine throw (a length read from the file); that is a
    // language it cannot load, not the end of the program.
    try {
        // An empty path goes in as null, which leaves the choice of data folder to Tesseract. Init
        // returns 0 on success. Both byte arrays are named variables because their buffers must
        // last for the whole call.
        return m_api->Init(path.isEmpty() ? nullptr : path.constData(), name.constData(),
                           tesseract::OEM_DEFAULT, nullptr, 0, nullptr, nullptr, false)
               == 0;
    } catch (const std::exception &) {
        return false;
    }
}

QString TesseractEngine::dataPath() const
{
    const char *folder = m_api->GetDatapath();
    return folder ? QDir::cleanPath(QString::fromLocal8Bit(folder)) : QString();
}

QStringList TesseractEngine::availableLanguages() const
{
    std::vector<std::string> found;
    m_api->GetAvailableLanguagesAsVector(&found);
    QStringList languages;
    for (const std::string &name : found)
        languages.append(QString::fromStdString(name));
    return languages;
}

void TesseractEngine::setPageLayout(PageLayout layout)
{
    switch (layout) {
    case AutoWithOrientation:
        m_api->SetPageSegMode(tesseract::PSM_AUTO_OSD);
        break;
    case SingleBlock:
        m_api->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        break;
    case SingleLine:
        m_api->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        break;
    }
}

void TesseractEngine::setImage(const uchar *bits, int width, int height, int bytesPerPixel,
                               int bytesPerLine)
{
    // Must come before setSourceResolution and setRectangle, since a new picture discards earlier
    // results and resets the rectangle to the whole picture. bytesPerLine may exceed the pixels'
    // own bytes: three pixels of 3 bytes take 9, but a line padded to four bytes takes 12.
    m_api->SetImage(bits, width, height, bytesPerPixel, bytesPerLine);
}

void TesseractEngine::setSourceResolution(int dotsPerInch)
{
    m_api->SetSourceResolution(dotsPerInch);
}

void TesseractEngine::setRectangle(const QRect &area)
{
    m_api->SetRectangle(area.left(), area.top(), area.width(), area.height());
}

bool TesseractEngine::recognize()
{
    limitThreads();
    return m_api->Recognize(nullptr) == 0;
}

QString TesseractEngine::text(bool hocr)
{
    limitThreads();
    // Both calls recognise first if that has not happened yet, hence the thread limit above.
    std::unique_ptr<char[]> bytes(hocr ? m_api->GetHOCRText(0) : m_api->GetUTF8Text());
    return bytes ? QString::fromUtf8(bytes.get()) : QString();
}

QList<OcrEngine::Symbol> TesseractEngine::symbols()
{
    QList<Symbol> found;
    // Null until something has been recognised; unlike text, this does not start recognition.
    std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
    if (!it)
        return found;
    do {
        std::unique_ptr<char[]> symbol(it->GetUTF8Text(tesseract::RIL_SYMBOL));
        int left = 0, top = 0, right = 0, bottom = 0;
        if (symbol && it->BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom))
            found.append({QString::fromUtf8(symbol.get()),
                          QRect(QPoint(left, top), QPoint(right, bottom))});
    } while (it->Next(tesseract::RIL_SYMBOL));
    return found;
}

QVector<QRect> TesseractEngine::layoutBoxes(Unit unit)
{
    limitThreads();
    QVector<QRect> boxes;
    const tesseract::PageIteratorLevel level = levelOf(unit);
    // Finds the layout without reading the text, so recognize is not needed first; a null result
    // becomes an empty list.
    std::unique_ptr<tesseract::PageIterator> it(m_api->AnalyseLayout(false));
    if (!it)
        return boxes;
    it->Begin();
    do {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (it->BoundingBox(level, &left, &top, &right, &bottom))
            boxes.append(QRect(QPoint(left, top), QPoint(right, bottom)));
    } while (it->Next(level));
    return boxes;
}

void TesseractEngine::clear()
{
    // Drops picture and results but keeps the language, so init need not run again.
    m_api->Clear();
}

void TesseractEngine::releaseSharedData()
{
    // The cache is static and serves every engine in the process, not only this one.
    tesseract::TessBaseAPI::ClearPersistentCache();
}
