#ifndef APPUPDATE_H
#define APPUPDATE_H

#include <QObject>
#include <QString>

// Finds, downloads and installs newer versions of the program.
class AppUpdate : public QObject
{
    Q_OBJECT
public:
    static AppUpdate *instance();

    // The folder that a downloaded update is unpacked into.
    static QString updateFolder();

public slots:
    bool isReadyToInstall();
    void installUpdate();

private:
    AppUpdate() = default;
};

#endif // APPUPDATE_H
