#ifndef DROPBOXCOMMON_H
#define DROPBOXCOMMON_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDropbox;

// What the Dropbox source keeps besides the resource-bank base: the client, the sign-in state,
// the folder path and the token file. The token file keeps the state between runs; the token
// and its secret themselves live in the secret store.
class DropBoxCommon
{
public:
    DropBoxCommon();
    virtual ~DropBoxCommon();

    static QString tokenFilePath();
    // The file's contents for a state; the token strings in it are always empty.
    static QByteArray tokenFileData(const QString &token, const QString &secret, int state);
    // False for anything that is not a whole, well-formed token file.
    static bool readTokenData(const QByteArray &contents, QString *token, QString *secret,
                              int *state);
    // The client's fallback text of an error code.
    static QString errorText(int code);

    int tokenState() const { return _tokenState; }
    QStringList path() const { return _path; }
    QDropbox *client() const { return _dropbox; }

protected:
    void readTokenFile();
    void writeTokenFile();
    void enterDir(const QString &name);
    QString currentFolderPath() const;
    void startSignIn(const QString &text1, const QString &text2);
    void validateToken();
    void clearSignIn();
    // A token the service no longer takes is dropped and a new one is asked for.
    void restartSignIn();

    int _loadState = 0;
    QString _token;
    QString _tokenSecret;
    int _tokenState = 0;
    QDropbox *_dropbox = nullptr;
    QStringList _path;
};

#endif // DROPBOXCOMMON_H
