/*
 * Implements the recognition interface over a single Tesseract object, naming Tesseract only by
 * forward declaration so that including files need no Tesseract headers.
 */
#ifndef TESSERACTENGINE_H
#define TESSERACTENGINE_H

#include "core/ocrengine.h"

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// The recognition engine on Tesseract.
class TesseractEngine : public OcrEngine
{
public:
    TesseractEngine();
    ~TesseractEngine() override;

    bool init(const QString &dataPath, const QString &language) override;
    QString dataPath() const override;
    QStringList availableLanguages() const override;
    void setPageLayout(PageLayout layout) override;
    void setImage(const uchar *bits, int width, int height, int bytesPerPixel,
                  int bytesPerLine) override;
    void setSourceResolution(int dotsPerInch) override;
    void setRectangle(const QRect &area) override;
    bool recognize() override;
    QString text(bool hocr) override;
    QList<Symbol> symbols() override;
    QVector<QRect> layoutBoxes(Unit unit) override;
    void clear() override;
    void releaseSharedData() override;

private:
    // Owned by this object alone. The type is incomplete here, so the constructor and destructor
    // must stay in the source file, where unique_ptr can delete it.
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};

#endif // TESSERACTENGINE_H
