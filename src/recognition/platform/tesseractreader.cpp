#include "tesseractreader.h"

#include "core/ocrengine.h"
#include "core/ocrengineloader.h"

namespace {
// Orientation and script detection data: it reads no text.
const QString kScriptDetection = QStringLiteral("osd");
// The language Tesseract loads by default; asking for it reveals the data folder either way.
const char kProbeLanguage[] = "eng";
constexpr int kPictureDpi = 300;

QStringList languagesOf(const OcrEngine &engine)
{
    QStringList languages = engine.availableLanguages();
    languages.removeAll(kScriptDetection);
    return languages;
}
} // namespace

TesseractReader::TesseractReader() = default;

TesseractReader::~TesseractReader() = default;

bool TesseractReader::open(const QString &language)
{
    m_open = false;
    m_language.clear();
    m_engineError.clear();
    m_api = OcrEngineLoader::createEngine(&m_engineError);
    if (!m_api)
        return false;

    QString wanted = language;
    if (wanted.isEmpty()) {
        // Loading the probe language shows the data folder; it is often the one wanted too.
        const bool probeLoaded = m_api->init(QString(), QString::fromLatin1(kProbeLanguage));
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
        m_open = m_api->init(QString(), wanted);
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

    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    m_api->setPageLayout(layout == SingleLine ? OcrEngine::SingleLine : OcrEngine::SingleBlock);
    m_api->setImage(grey.constBits(), grey.width(), grey.height(), 1,
                    static_cast<int>(grey.bytesPerLine()));
    m_api->setSourceResolution(kPictureDpi);
    if (!m_api->recognize()) {
        m_api->clear();
        return false;
    }

    QString text = m_api->text(false);
    if (text.isNull()) {
        m_api->clear();
        return false;
    }
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    m_text = text;

    for (const OcrEngine::Symbol &symbol : m_api->symbols())
        m_symbols.append({symbol.text, QRectF(symbol.box.topLeft(),
                                              QPointF(symbol.box.right(), symbol.box.bottom()))});
    m_api->clear();
    return true;
}

QStringList TesseractReader::installedLanguages()
{
    std::unique_ptr<OcrEngine> engine = OcrEngineLoader::createEngine();
    if (!engine)
        return QStringList();
    // Even when the probe language is missing, the engine has looked at its data folder.
    engine->init(QString(), QString::fromLatin1(kProbeLanguage));
    return languagesOf(*engine);
}
