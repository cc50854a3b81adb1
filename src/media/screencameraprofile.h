#ifndef SCREENCAMERAPROFILE_H
#define SCREENCAMERAPROFILE_H

#include <QString>

// One choice of the screen recorder: the file's suffix is what decides the encoded format;
// the codec fields show on the advanced page.
struct ScreenCameraProfile
{
    QString name;
    QString container;
    QString videoCodec;
    QString audioCodec;
    int videoBitRate = -1;
    int audioBitRate = -1;
    QString extension;
};

#endif // SCREENCAMERAPROFILE_H
