#include "tesseractreader.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <QByteArray>

#ifdef _OPENMP
#include <omp.h>
#endif

#include <string>
#include <vector>

namespace {
// Orientation and script detection data: it reads no text.
const QString kScriptDetection = QStringLiteral("osd");
// The language Tesseract loads by default; asking for it reveals the data folder either way.
const char kProbeLanguage[] = "eng";
constexpr int kPictureDpi = 300;

QStringList languagesOf(const tesseract::TessBaseAPI &api)
{
    std::vector<std::string> found;
    api.GetAvailableLanguagesAsVector(&found);
    QStringList languages;
    for (const std::string &name : found) {
        const QString language = QString::fromStdString(name);
        if (language != kScriptDetection)
            languages.append(language);
    }
    return languages;
}
} // namespace

TesseractReader::TesseractReader() = default;

TesseractReader::~TesseractReader()
{
    if (m_api)
        m_api->End();
}

bool TesseractReader::open(const QString &language)
{
    m_api = std::make_unique<tesseract::TessBaseAPI>();
    m_open = false;
    m_language.clear();

    QString wanted = language;
    if (wanted.isEmpty()) {
        // Loading the probe language shows the data folder; it is often the one wanted too.
        const bool probeLoaded = m_api->Init(nullptr, kProbeLanguage, tesseract::OEM_DEFAULT) == 0;
        const QStringList installed = languagesOf(*m_api);
        if (installed.isEmpty()) {
            m_api.reset();
            return false;
        }
        wanted = installed.first();
        m_open = probeLoaded && wanted == QLatin1String(kProbeLanguage);
    }
    // The name becomes part of a file name inside the data folder: only a plain name may.
    const bool plainName = !wanted.contains(QLatin1Char('/')) && !wanted.contains(QLatin1Char('\\'))
                           && !wanted.startsWith(QLatin1Char('.')) && wanted != kScriptDetection;
    if (!m_open && plainName)
        m_open = m_api->Init(nullptr, wanted.toUtf8().constData(), tesseract::OEM_DEFAULT) == 0;
    if (!m_open) {
        m_api.reset();
        return false;
    }
    m_language = wanted;
    return true;
}

bool TesseractReader::read(const QImage &image, Layout layout)
{
    m_text.clear();
    m_symbols.clear();
    if (!m_open || image.isNull())
        return false;

#ifdef _OPENMP
    // The engine's parallel loops otherwise claim every core, and busy-wait when the machine
    // is loaded; a dynamic team takes only the cores that are idle.
    omp_set_dynamic(1);
#endif
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    m_api->SetPageSegMode(layout == SingleLine ? tesseract::PSM_SINGLE_LINE
                                               : tesseract::PSM_SINGLE_BLOCK);
    m_api->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                    static_cast<int>(grey.bytesPerLine()));
    m_api->SetSourceResolution(kPictureDpi);
    if (m_api->Recognize(nullptr) != 0) {
        m_api->Clear();
        return false;
    }

    std::unique_ptr<char[]> utf8(m_api->GetUTF8Text());
    if (!utf8) {
        m_api->Clear();
        return false;
    }
    QString text = QString::fromUtf8(utf8.get());
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    m_text = text;

    std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
    if (it) {
        do {
            std::unique_ptr<char[]> symbol(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (symbol && it->BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom))
                m_symbols.append({QString::fromUtf8(symbol.get()),
                                  QRectF(QPointF(left, top), QPointF(right, bottom))});
        } while (it->Next(tesseract::RIL_SYMBOL));
    }
    m_api->Clear();
    return true;
}

QStringList TesseractReader::installedLanguages()
{
    tesseract::TessBaseAPI api;
    // Even when the probe language is missing, the engine has looked at its data folder.
    api.Init(nullptr, kProbeLanguage, tesseract::OEM_DEFAULT);
    const QStringList languages = languagesOf(api);
    api.End();
    return languages;
}
