/*
 * Declares the one object that holds the program's options, folder paths and run-time values.
 * Options are plain public fields that callers read and write directly, without any change signal,
 * while the folder paths can only be read from outside.
 */
#ifndef SETTINGS_H
#define SETTINGS_H

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// Every option of the program, its folders and its settings files.
class Settings : public QObject
{
    Q_OBJECT
public:
    static Settings *instance();
    static Settings *getInstance() { return instance(); }

    // Folders; each ends with a separator.
    QString settingsPath() const { return settingsFolder; }
    QString savePath() const { return saveFolder; }
    QString resourcePath() const { return resourceFolder; }
    // Comes straight from QDir::tempPath(), so put a separator before an appended file name.
    QString tempPath();
    void removeTempFolder();

    QString installedVersion();
    static QString internalVersion();
    static QString buildNumber();
    static QString buildDate();
    static QString buildTime();

    void saveSettings();
    void updateProxy();

    // Options (keys of settings.data).
    bool singleAppInstance = false;
    bool classicMode = false;
    bool startWindowed = false;
    bool startInDesktopMode = false;
    // Index into QGuiApplication::screens(); at 0, ScreenDetection::screenRect gives a null
    // rectangle.
    int defaultScreen = 0;
    bool readyToUpdate = false;
    QString proxyAddress;
    QString proxyPort;
    QString proxyUserName;
    QString proxyPassword;

    // Run-time values.
    QWidget *mainWindow = nullptr;
    bool proxyFromCommandLine = false;
    QStringList startupMessages;

private:
    Settings();

    QString userFolder;
    QString settingsFolder;
    QString saveFolder;
    QString resourceFolder;
    // Filled by the first installedVersion() call that finds an application version set.
    QString versionText;
};

#endif // SETTINGS_H
