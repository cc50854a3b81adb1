#ifndef TESSERACTREADER_H
#define TESSERACTREADER_H

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class OcrEngine;

// Text from a picture through the Tesseract engine (the recognition plugin), with the language
// data that the system installs. One reader serves one thread at a time; readers of different threads are
// independent.
class TesseractReader
{
public:
    // How the picture is laid out: one line of writing, or a block of several lines.
    enum Layout { SingleLine, Block };

    // One recognised character with its box in picture pixels.
    struct Symbol
    {
        QString text;
        QRectF box;
    };

    TesseractReader();
    ~TesseractReader();
    TesseractReader(const TesseractReader &) = delete;
    TesseractReader &operator=(const TesseractReader &) = delete;

    // Loads a language's data; an empty name loads the first installed language. False when
    // the data is not installed (or the folder that should hold it is missing). Loading takes
    // a good part of a second: keep a reader open for the next picture.
    bool open(const QString &language);
    bool isOpen() const { return m_open; }
    // Why the engine itself could not be made (its plugin missing or damaged); empty when it
    // was, even if the language was not found.
    QString engineError() const { return m_engineError; }
    QString language() const { return m_language; }

    // Reads the picture; false when the engine gave no result. The text has its trailing
    // line break and spaces removed, and may be empty when nothing legible was found.
    bool read(const QImage &image, Layout layout);
    QString text() const { return m_text; }
    QList<Symbol> symbols() const { return m_symbols; }

    // The installed languages that read text (the script-detection data is left out), in
    // the engine's order; empty when the data folder holds none.
    static QStringList installedLanguages();

private:
    std::unique_ptr<OcrEngine> m_api;
    bool m_open = false;
    QString m_engineError;
    QString m_language;
    QString m_text;
    QList<Symbol> m_symbols;
};

#endif // TESSERACTREADER_H
