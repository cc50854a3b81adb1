// A whole IWB document opened as the program opens it, a package or a bare "content.xml":
// pages, objects and the background read, entries unpacked into the document's media folder,
// the pages painted, and the document written back as an IWB package.
#include "fuzzsupport.h"

#include "model/bdocument.h"
#include "storage/iwb/iwbfile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
QTemporaryDir *g_folder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    g_folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = g_folder->filePath(QStringLiteral("input.iwb"));
    {
        QFile input(path);
        if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        input.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        BDocument document(BDocument::BoardDocument);
        IwbFile file;
        file.setDocument(&document);
        if (file.load(path)) {
            FuzzSupport::settle();
            FuzzSupport::paintPages(&document);
            file.save(g_folder->filePath(QStringLiteral("output.iwb")));
        }
    }
    FuzzSupport::settle();
    return 0;
}
