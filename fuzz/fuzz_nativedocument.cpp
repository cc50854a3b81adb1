// A whole native document file opened as the program opens it, first without a password
// and, when it asks for one, with the password the seeds were saved with.
#include "fuzzsupport.h"

#include "model/bdocument.h"
#include "storage/native/tavrinfile.h"

namespace {
const QString kPassword = QStringLiteral("fuzz");
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeInput(QStringLiteral("input.tavrin"), data, size);
    if (path.isEmpty())
        return 0;
    for (const QString &password : {QString(), kPassword}) {
        BDocument document(BDocument::BoardDocument);
        TavrinFile file;
        file.setDocument(&document);
        bool asked = false;
        QObject::connect(&file, &IOPages::passwordNeeded, [&asked]() { asked = true; });
        file.load(path, password, true);
        FuzzSupport::settle();
        FuzzSupport::paintPages(&document);
        if (!asked)
            break;
    }
    FuzzSupport::settle();
    return 0;
}
