#include "backgroundimagereader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QThread>

BackgroundImageReader::BackgroundImageReader(const QString &path)
    : m_path(path)
    , m_thread(QThread::create([this] { read(); }))
{
    m_thread->setObjectName(QStringLiteral("image reader"));
    m_thread->start();
}

BackgroundImageReader::~BackgroundImageReader()
{
    m_thread->wait();
}

QImage BackgroundImageReader::image()
{
    m_thread->wait();
    // A thread that could not be started leaves the work to the caller.
    if (!m_read)
        read();
    return m_image;
}

void BackgroundImageReader::read()
{
    m_read = true;
    QImageReader reader(m_path, QFileInfo(m_path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    m_image = reader.read();
}
