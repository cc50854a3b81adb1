#ifndef OCRENGINE_H
#define OCRENGINE_H

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

// One text-recognition engine instance, made by the recognition plugin (OcrEngineLoader). It
// serves one thread at a time; engines of different threads are independent. The picture
// given to setImage stays the caller's and must outlive the calls that read it.
class OcrEngine
{
public:
    // How the picture is laid out.
    enum PageLayout { AutoWithOrientation, SingleBlock, SingleLine };
    // The units the engine finds in a picture, from the largest to the smallest.
    enum Unit { BlockUnit, ParagraphUnit, LineUnit, WordUnit, SymbolUnit };

    // One recognised character with its box in picture pixels.
    struct Symbol
    {
        QString text;
        QRect box;
    };

    virtual ~OcrEngine() = default;

    // Loads a language's data from the folder (empty: the engine's own data folder). False
    // when the data cannot be loaded.
    virtual bool init(const QString &dataPath, const QString &language) = 0;
    // The data folder the engine looked in at the last init; empty when it has none.
    virtual QString dataPath() const = 0;
    // The languages whose data lies in that folder, in the engine's order.
    virtual QStringList availableLanguages() const = 0;

    virtual void setPageLayout(PageLayout layout) = 0;
    // Grey or colour pixels: bytesPerPixel 1, 3 or 4.
    virtual void setImage(const uchar *bits, int width, int height, int bytesPerPixel,
                          int bytesPerLine) = 0;
    virtual void setSourceResolution(int dotsPerInch) = 0;
    // Limits the next reading to that part of the picture.
    virtual void setRectangle(const QRect &area) = 0;
    // Reads the picture; false when the engine failed.
    virtual bool recognize() = 0;
    // The text read (reading first when it has not), as plain text or as hOCR.
    virtual QString text(bool hocr) = 0;
    // The characters of the last reading with their boxes.
    virtual QList<Symbol> symbols() = 0;
    // The boxes of the picture's units of that size, found without reading.
    virtual QVector<QRect> layoutBoxes(Unit unit) = 0;
    // Forgets the picture and the results; the language stays loaded.
    virtual void clear() = 0;
    // Frees what the engine keeps between instances (language data shared by engines).
    virtual void releaseSharedData() = 0;
};

#endif // OCRENGINE_H
