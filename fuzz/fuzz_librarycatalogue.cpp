// The clip-art library catalogue as the library server sends it, read into the archive's
// attributes, whose version is then compared with the installed one.
#include "fuzzsupport.h"

#include "resourcebank/libraryupdate.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QMap<QString, QString> found
            = LibraryUpdate::readCatalogue(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    LibraryUpdate::instance()->isNewerVersion(found.value(QStringLiteral("VERSION")));
    return 0;
}
