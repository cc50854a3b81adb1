// A SMART Notebook package opened as the program opens it (manifest, page groups, nested
// gallery items, media unpacked into the document's media folder), or a bare page document
// read onto a page; the pages are painted and the document written back as a package.
#include "fuzzsupport.h"

#include "formats/smart/smartfile.h"
#include "model/bdocument.h"

namespace {
bool isPackage(const uint8_t *data, size_t size)
{
    return size >= 2 && data[0] == 'P' && data[1] == 'K';
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        BDocument document(BDocument::BoardDocument);
        SmartFile file;
        file.setDocument(&document);
        bool read = false;
        if (isPackage(data, size)) {
            const QString path
                    = FuzzSupport::writeInput(QStringLiteral("input.notebook"), data, size);
            read = !path.isEmpty() && file.load(path);
        } else {
            file.readPage(document.currentPage(),
                          QByteArray(reinterpret_cast<const char *>(data), int(size)));
            read = true;
        }
        if (read) {
            FuzzSupport::settle();
            FuzzSupport::paintPages(&document);
            file.save(FuzzSupport::filePath(QStringLiteral("output.notebook")));
        }
    }
    FuzzSupport::settle();
    return 0;
}
