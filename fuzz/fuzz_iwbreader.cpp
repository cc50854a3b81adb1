// A whole IWB document opened as the program opens it, a package or a bare "content.xml":
// pages, objects and the background read, entries unpacked into the document's media folder,
// the pages painted, and the document written back as an IWB package.
#include "fuzzsupport.h"

#include "model/bdocument.h"
#include "formats/iwb/iwbfile.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeInput(QStringLiteral("input.iwb"), data, size);
    if (path.isEmpty())
        return 0;
    {
        BDocument document(BDocument::BoardDocument);
        IwbFile file;
        file.setDocument(&document);
        if (file.load(path)) {
            FuzzSupport::settle();
            FuzzSupport::paintPages(&document);
            file.save(FuzzSupport::filePath(QStringLiteral("output.iwb")));
        }
    }
    FuzzSupport::settle();
    return 0;
}
