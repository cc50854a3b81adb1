// The page description of a native document ("pages.xml") read straight into a document:
// every page and object record, then painted and written back as a save would; read whole,
// and page by page after the check an open makes.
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
    const QByteArray content = FuzzSupport::bytes(data, size);
    // Read whole, and, when the check passes, page by page as an opened document is.
    for (const bool checked : {false, true}) {
        BDocument document(BDocument::BoardDocument);
        TavrinFile file;
        file.setDocument(&document);
        if (checked && !file.checkContent(content).isEmpty())
            break;
        file.parseContent(content, true);
        FuzzSupport::settle();
        FuzzSupport::paintPages(&document);
        file.pageDescription(nullptr);
        FuzzSupport::settle();
    }
    return 0;
}
