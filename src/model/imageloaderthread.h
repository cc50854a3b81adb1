#ifndef IMAGELOADERTHREAD_H
#define IMAGELOADERTHREAD_H

#include <QImage>
#include <QString>
#include <QThread>

// Loads one picture file on its own thread. Path and key are set before start().
class ImageLoaderThread : public QThread
{
    Q_OBJECT
public:
    explicit ImageLoaderThread(QObject *parent = nullptr);

    void setPath(const QString &path) { _path = path; }
    void setKey(const QString &key) { _key = key; }

signals:
    void loaded();
    // The picture (null when it did not load) and the key, or the path when no key is set.
    void imageLoaded(QImage image, QString key);

protected:
    void run() override;

private:
    QString _path;
    QString _key;
};

#endif // IMAGELOADERTHREAD_H
