#ifndef TESSERACTPLUGIN_H
#define TESSERACTPLUGIN_H

#include "core/ocrengineplugin.h"

#include <QObject>

// The plugin libtavrin_ocr.so: Tesseract engines for the program's text recognition.
class TesseractPlugin : public QObject, public OcrEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OcrEnginePlugin_iid)
    Q_INTERFACES(OcrEnginePlugin)
public:
    OcrEngine *createEngine() override;
};

#endif // TESSERACTPLUGIN_H
