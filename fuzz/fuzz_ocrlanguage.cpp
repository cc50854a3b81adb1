// Bytes from outside as a downloaded OCR language file, in a folder of their own, through the
// check that decides whether the recognition engine can use them.
#include "fuzzsupport.h"

#include "core/ocrengineloader.h"
#include "ocr_speech/ocrlanguagecheck.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_OCR_PLUGIN_DIR));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OcrLanguageCheck::dataLoads(FuzzSupport::bytes(data, size), QStringLiteral("deu"));
    return 0;
}
