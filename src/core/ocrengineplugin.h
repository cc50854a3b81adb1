#ifndef OCRENGINEPLUGIN_H
#define OCRENGINEPLUGIN_H

#include <QtPlugin>

class OcrEngine;

// What the text-recognition plugin offers: engines, each owned by the caller.
class OcrEnginePlugin
{
public:
    virtual ~OcrEnginePlugin() = default;
    virtual OcrEngine *createEngine() = 0;
};

#define OcrEnginePlugin_iid "org.tavrin.OcrEnginePlugin/1.0"
Q_DECLARE_INTERFACE(OcrEnginePlugin, OcrEnginePlugin_iid)

#endif // OCRENGINEPLUGIN_H
