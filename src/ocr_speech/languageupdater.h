#ifndef LANGUAGEUPDATER_H
#define LANGUAGEUPDATER_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// Knows the OCR languages by code and name, and the data files that make up each language.
class LanguageUpdater : public QObject
{
    Q_OBJECT
public:
    explicit LanguageUpdater(QObject *parent = nullptr);

    // The translated name of a language code, or the code itself for an unknown one.
    QString languageName(const QString &code) const;
    // Answers with remoteLanguageList.
    void requestLanguageList();
    bool isDownloading() const { return false; }
    void resetTables();
    QStringList languageFiles(const QString &code) const;

signals:
    void remoteLanguageList(QHash<QString, QString> langs);
    void onFinished();

private:
    void fillLanguageTable();
    void fillLanguageFiles();

    QHash<QString, QString> m_languages;
    QHash<QString, QStringList> m_languageFiles;
};

#endif // LANGUAGEUPDATER_H
