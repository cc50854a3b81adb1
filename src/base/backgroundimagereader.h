#ifndef BACKGROUNDIMAGEREADER_H
#define BACKGROUNDIMAGEREADER_H

#include <QImage>
#include <QString>

#include <memory>

class QThread;

// Reads a picture on a thread of its own, so that the caller goes on meanwhile (the splash
// picture is unpacked while the graphics system starts). The format is taken from the file's
// suffix and not guessed from the content, which would load every image plugin on that thread.
class BackgroundImageReader
{
public:
    explicit BackgroundImageReader(const QString &path);
    ~BackgroundImageReader();
    BackgroundImageReader(const BackgroundImageReader &) = delete;
    BackgroundImageReader &operator=(const BackgroundImageReader &) = delete;

    // The picture, null when it could not be read; waits for the thread first.
    QImage image();

private:
    void read();

    QString m_path;
    std::unique_ptr<QThread> m_thread;
    bool m_read = false;
    QImage m_image;
};

#endif // BACKGROUNDIMAGEREADER_H
