/*
 * Decodes one picture on a background thread that the constructor starts; image() waits for that
 * work to end before it gives the result out.
 */
#include "backgroundimagereader.h"

#include <QFileInfo>
#include <QImageReader>

BackgroundImageReader::BackgroundImageReader(const QString &path)
    : m_path(path)
    , m_work(QStringLiteral("image reader"), [this] { read(); })
{
}

QImage BackgroundImageReader::image()
{
    m_work.wait();
    return m_image;
}

void BackgroundImageReader::read()
{
    QImageReader reader(m_path, QFileInfo(m_path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    m_image = reader.read();
}
