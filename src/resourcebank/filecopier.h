#ifndef FILECOPIER_H
#define FILECOPIER_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QThread>

// Copies the files of a downloaded library into the user bank on a thread of its own. It
// works on its own copy of the folder map and stops at the first file that cannot be copied.
class FileCopier : public QThread
{
    Q_OBJECT
public:
    explicit FileCopier(QObject *parent = nullptr);

    // Destination folder -> full paths of the files to copy into it. Called while not running.
    void setFiles(const QMap<QString, QStringList> &map);
    bool hasError() const { return error; }

signals:
    // One destination folder has received all its files.
    void progressUp();

protected:
    void run() override;

private:
    QMap<QString, QStringList> files;
    bool error = false;
};

#endif // FILECOPIER_H
