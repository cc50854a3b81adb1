// The online sources' token files as found in the settings folder: a declared length, a zlib
// stream and the strings and state inside it.
#include "fuzzsupport.h"

#include "onlinesources/dropboxcommon.h"
#include "onlinesources/googledrive.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray contents = FuzzSupport::bytes(data, size);
    QString token;
    QString secret;
    int state = -1;
    if (DropBoxCommon::readTokenData(contents, &token, &secret, &state)) {
        // What was read is written back the way the program stores it.
        DropBoxCommon::tokenFileData(token, secret, state);
    }
    GoogleDriveToken google;
    if (PellamGoogleDrive::GoogleDrive::readTokenData(contents, &google))
        PellamGoogleDrive::GoogleDrive::tokenFileData(google);
    return 0;
}
