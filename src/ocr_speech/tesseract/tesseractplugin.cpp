/*
 * Hands the caller a new Tesseract engine that still needs init.
 */
#include "tesseractplugin.h"

#include "tesseractengine.h"

OcrEngine *TesseractPlugin::createEngine()
{
    return new TesseractEngine;
}

#include "moc_tesseractplugin.cpp"
