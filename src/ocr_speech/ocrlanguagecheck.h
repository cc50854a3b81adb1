#ifndef OCRLANGUAGECHECK_H
#define OCRLANGUAGECHECK_H

#include <QByteArray>
#include <QString>

// Tells whether the recognition engine can use a language's data: a downloaded file counts
// only once the engine has loaded it. Runs on any thread; the engine is loaded through its
// plugin.
class OcrLanguageCheck
{
public:
    // The language "code" from the file "<code>.traineddata" in that folder.
    static bool folderLoads(const QString &folder, const QString &code);
    // The bytes as the data file of "code", in a temporary folder of their own.
    static bool dataLoads(const QByteArray &data, const QString &code);
    // Whether the file's table of parts points inside the file, in order: the engine trusts
    // that table, so a file that fails here never reaches it.
    static bool tableIsSound(const QByteArray &head, qint64 fileSize);
};

#endif // OCRLANGUAGECHECK_H
