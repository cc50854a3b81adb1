/*
 * Decodes the picture at the path inside run() and emits it once; an empty path emits nothing.
 */
#include "imageloaderthread.h"

ImageLoaderThread::ImageLoaderThread(QObject *parent)
    : QThread(parent)
{
}

void ImageLoaderThread::run()
{
    if (_path.isEmpty())
        return;
    const QImage image(_path);
    emit imageLoaded(image, _key.isEmpty() ? _path : _key);
}

#include "moc_imageloaderthread.cpp"
