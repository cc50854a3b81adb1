/*
 * Keeps a Dropbox sign-in across program runs and moves it from one step to the next. The state
 * number decides what happens: 0 means no sign-in, 1 a request token waiting for the account's
 * consent, 2 an access token. At construction the token file supplies the state and the secret
 * store the token, and startSignIn then sends the client request that fits the state. The client's
 * answers arrive as signals in the derived class, which stores the new token and state in the
 * shared fields and calls writeTokenFile. The folder path is kept here too, as a list of names.
 */
#include "dropboxcommon.h"

#include "qdropbox.h"
#include "tokenfile.h"

#include "core/secretstore.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>

namespace {
const QString kTokenFileName = QStringLiteral("dropBox.token");
const QString kTokenSecretName = QStringLiteral("dropboxToken");
const QString kTokenSecretSecretName = QStringLiteral("dropboxTokenSecret");
} // namespace

// The stored token is only loaded into the fields here. The client does not get it until
// startSignIn or validateToken hands it over, so no request goes out during construction.
DropBoxCommon::DropBoxCommon()
{
    const Settings *settings = Settings::instance();
    _dropbox
            = new QDropbox(settings->dropboxAppKey, settings->dropboxAppSecret, QDropbox::Plaintext,
                           settings->dropboxApiHost, settings->dropboxWebHost);
    readTokenFile();
}

// The client is owned here. The derived destructor runs first and has already cut its signal
// connections by then.
DropBoxCommon::~DropBoxCommon()
{
    delete _dropbox;
}

QString DropBoxCommon::tokenFilePath()
{
    return Settings::instance()->settingsPath() + kTokenFileName;
}

// Writes token, secret and state in that order, the state as a fixed 32-bit number. readTokenData
// reads them back in the same order, so the two must be changed together.
QByteArray DropBoxCommon::tokenFileData(const QString &token, const QString &secret, int state)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << token << secret << qint32(state);
    return TokenFile::pack(payload);
}

bool DropBoxCommon::readTokenData(const QByteArray &contents, QString *token, QString *secret,
                                  int *state)
{
    QByteArray payload;
    if (!TokenFile::unpack(contents, &payload))
        return false;
    QDataStream in(payload);
    QString readToken;
    QString readSecret;
    qint32 readState = -1;
    in >> readToken >> readSecret >> readState;
    // A short payload fails the stream status, and a state outside 0 to 2 is refused, as no
    // sign-in step belongs to it. The output arguments are set only after this test, so a caller's
    // values survive a damaged file.
    if (in.status() != QDataStream::Ok || readState < 0 || readState > 2)
        return false;
    *token = readToken;
    *secret = readSecret;
    *state = readState;
    return true;
}

// The code is the index into the table, so the order of the texts must follow the numeric values
// of the client's error codes. With 13 entries, 12 gives the expired-token text, while 13 or -1
// gives the general one. The texts are only marked for translation in the table and translated at
// each call, under the same "QObject" context.
QString DropBoxCommon::errorText(int code)
{
    static const char *const kTexts[] = {
            QT_TRANSLATE_NOOP("QObject", "No error"),
            QT_TRANSLATE_NOOP("QObject", "Error while communicating with server"),
            QT_TRANSLATE_NOOP("QObject", "Used Dropbox API version is not supported by the server"),
            QT_TRANSLATE_NOOP("QObject", "Used authentication method is not supported"),
            QT_TRANSLATE_NOOP("QObject", "Received an unexpected response from the server"),
            QT_TRANSLATE_NOOP("QObject", "The remote server violated the Dropbox REST API protocol "
                                         "by sending wrong data"),
            QT_TRANSLATE_NOOP("QObject", "Internal error. The API tried to send with a not "
                                         "supported HTTP Query method"),
            QT_TRANSLATE_NOOP("QObject", "A wrong oAuth request was received by the server "
                                         "(expired time stamp, bad nonce etc.). Dropbox API error "
                                         "403"),
            QT_TRANSLATE_NOOP("QObject", "A wrong oAuth request was received by the server "
                                         "(expired time stamp, bad nonce etc.). Dropbox API error "
                                         "403"),
            QT_TRANSLATE_NOOP("QObject", "REST API request used a wrong HTTP method. Dropbox API "
                                         "error 405"),
            QT_TRANSLATE_NOOP("QObject", "Maximum amount of requests was exceeded. Dropbox API "
                                         "error 503"),
            QT_TRANSLATE_NOOP("QObject", "User exceeded his or her storage quota. Dropbox API "
                                         "error 507"),
            QT_TRANSLATE_NOOP("QObject", "Access token has expired. Dropbox API error 401")};
    if (code < 0 || code >= int(sizeof(kTexts) / sizeof(kTexts[0])))
        return QCoreApplication::translate("QObject", "Unhandled error occured");
    return QCoreApplication::translate("QObject", kTexts[code]);
}

// Each early return leaves the state as it was, which is 0 at construction, so a missing,
// unreadable or damaged file leads to a new sign-in rather than a failure.
void DropBoxCommon::readTokenFile()
{
    const QString fileName = tokenFilePath();
    QFile file(fileName);
    if (!file.exists()) {
        qDebug() << "DropBox: info token file don't exists" << fileName;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "DropBox: error unable to open token file for reading" << file.errorString();
        return;
    }
    // Read within bounds: a token file is a few hundred bytes.
    const QByteArray contents = file.read(TokenFile::kMaxPayload + 16);
    file.close();
    if (contents.isEmpty()) {
        qDebug() << "DropBox: error read token is empty.";
        return;
    }
    QString token;
    QString secret;
    int state = 0;
    if (!readTokenData(contents, &token, &secret, &state)) {
        qDebug() << "DropBox: token file is damaged, a new sign-in is needed";
        return;
    }
    SecretStore secrets;
    if (!token.isEmpty() || !secret.isEmpty()) {
        // A file from before the secret store: its token moves there and leaves the file.
        secrets.write(kTokenSecretName, token);
        secrets.write(kTokenSecretSecretName, secret);
        _token = token;
        _tokenSecret = secret;
        _tokenState = state;
        // Writes the file again with empty token strings, so that the next start takes the other
        // branch and reads the secret store.
        writeTokenFile();
        return;
    }
    _tokenState = state;
    // In state 0 there is no token to look for, so the secret store is not asked.
    if (state != 0) {
        _token = secrets.read(kTokenSecretName);
        _tokenSecret = secrets.read(kTokenSecretSecretName);
    }
}

// Brings the secret store and the file in line with the fields. Two empty strings remove the
// stored secrets instead of storing empty ones; the file is written either way, since it carries
// the state.
void DropBoxCommon::writeTokenFile()
{
    SecretStore secrets;
    if (_token.isEmpty() && _tokenSecret.isEmpty()) {
        secrets.remove(kTokenSecretName);
        secrets.remove(kTokenSecretSecretName);
    } else {
        secrets.write(kTokenSecretName, _token);
        secrets.write(kTokenSecretSecretName, _tokenSecret);
    }
    // QSaveFile replaces the old file only at commit, so a failed write leaves the previous state
    // file whole.
    QSaveFile file(tokenFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "DropBox: error unable to open token file for writting" << file.errorString();
        return;
    }
    file.write(tokenFileData(QString(), QString(), _tokenState));
    if (!file.commit())
        qDebug() << "DropBox: error unable to open token file for writting" << file.errorString();
}

// A name already in the path means going back to it: with dropbox, maths, cubes, entering "maths"
// leaves dropbox, maths. A new name is added at the end.
void DropBoxCommon::enterDir(const QString &name)
{
    const int at = _path.indexOf(name);
    if (at >= 0)
        _path = _path.mid(0, at + 1);
    else
        _path.append(name);
}

// The names dropbox and maths give "/dropbox/maths/". The closing slash matters, because file
// names are appended to this directly.
QString DropBoxCommon::currentFolderPath() const
{
    return QStringLiteral("/%1/").arg(_path.join(QLatin1Char('/')));
}

void DropBoxCommon::startSignIn(const QString &text1, const QString &text2)
{
    Q_UNUSED(text1)
    Q_UNUSED(text2)
    // A pending authorisation without its request token cannot go on: it starts over.
    if (_tokenState == 1 && (_token.isEmpty() || _tokenSecret.isEmpty()))
        _tokenState = 0;
    if (_tokenState == 2) {
        validateToken();
    } else if (_tokenState == 1) {
        _dropbox->setToken(_token);
        _dropbox->setTokenSecret(_tokenSecret);
        _dropbox->requestAccessToken();
    } else {
        // The state is raised before the request, because requestTokenFinished ignores a token
        // that arrives in state 0.
        _tokenState = 1;
        _dropbox->setToken(_token);
        _dropbox->setTokenSecret(_tokenSecret);
        _dropbox->requestToken();
    }
}

void DropBoxCommon::validateToken()
{
    if (!_token.isEmpty() && !_tokenSecret.isEmpty() && _tokenState == 2) {
        _dropbox->setToken(_token);
        _dropbox->setTokenSecret(_tokenSecret);
        _dropbox->requestAccountInfo();
        return;
    }
    qDebug() << "DropBox: invalid token on login";
    // Without its token the stored sign-in is of no use: the teacher is asked again.
    restartSignIn();
}

// State 1 lets requestTokenFinished accept the new token. Nothing is written here: the file and
// the secret store keep the old sign-in until a later step calls writeTokenFile.
void DropBoxCommon::restartSignIn()
{
    _token.clear();
    _tokenSecret.clear();
    _tokenState = 1;
    _dropbox->setToken(QString());
    _dropbox->setTokenSecret(QString());
    _dropbox->requestToken();
}

void DropBoxCommon::clearSignIn()
{
    _dropbox->setToken(QString());
    _dropbox->setTokenSecret(QString());
    _token.clear();
    _tokenSecret.clear();
    _tokenState = 0;
    // Written, so that the next start does not sign the teacher in again.
    writeTokenFile();
    // The state is 0 by now, so requestTokenFinished drops the answer unless a new sign-in has
    // begun in the meantime.
    _dropbox->requestToken();
}
