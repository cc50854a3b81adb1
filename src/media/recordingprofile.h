#ifndef RECORDINGPROFILE_H
#define RECORDINGPROFILE_H

#include <QString>

// How the document camera encodes a recording.
struct RecordingProfile
{
    QString name;
    QString container;
    QString videoCodec;
    QString audioCodec;
    int videoBitRate = -1;
    int audioBitRate = -1;
    QString extension;
    double fps = 15.0;
};

#endif // RECORDINGPROFILE_H
