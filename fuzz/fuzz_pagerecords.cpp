// The page description of a native document ("pages.xml") read straight into a document:
// every page and object record, then painted and written back as a save would.
#include "fuzzsupport.h"

#include "model/bdocument.h"
#include "storage/native/tavrinfile.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BDocument document(BDocument::BoardDocument);
    TavrinFile file;
    file.setDocument(&document);
    file.parseContent(FuzzSupport::bytes(data, size), true);
    FuzzSupport::settle();
    FuzzSupport::paintPages(&document);
    file.pageDescription(nullptr);
    FuzzSupport::settle();
    return 0;
}
