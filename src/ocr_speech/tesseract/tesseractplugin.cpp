#include "tesseractplugin.h"

#include "tesseractengine.h"

OcrEngine *TesseractPlugin::createEngine()
{
    return new TesseractEngine;
}
