#ifndef BACKGROUNDIMAGEREADER_H
#define BACKGROUNDIMAGEREADER_H

#include "backgroundwork.h"

#include <QImage>
#include <QString>

// Reads a picture on a thread of its own, so that the caller goes on meanwhile (the splash
// picture is unpacked while the graphics system starts). The format is taken from the file's
// suffix and not guessed from the content, which would load every image plugin on that thread.
class BackgroundImageReader
{
public:
    explicit BackgroundImageReader(const QString &path);
    BackgroundImageReader(const BackgroundImageReader &) = delete;
    BackgroundImageReader &operator=(const BackgroundImageReader &) = delete;

    // The picture, null when it could not be read; waits for the thread first.
    QImage image();

private:
    void read();

    QString m_path;
    QImage m_image;
    BackgroundWork m_work;
};

#endif // BACKGROUNDIMAGEREADER_H
