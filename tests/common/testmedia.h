/*
 * Produces small audio and video files for tests and streams one of them over local HTTP.
 * makeClip() and makeTone() pass generator arguments to ffmpeg() and give back a path that
 * FileServer can take, while writeSilentWav() builds its bytes directly. FileServer copies the
 * file into memory when constructed; data arriving on a connection then goes to answer(), which
 * gathers a request head and replies from that copy. This runs from the event loop, so a test in
 * the same thread must keep the loop turning while its client waits.
 */
#ifndef TESTMEDIA_H
#define TESTMEDIA_H

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// Audio and video made at test time by Debian's ffmpeg, and a small HTTP server on 127.0.0.1
// that serves one of them as a network stream.
namespace TestMedia {

// Blocks until the tool ends. A missing program, a crash, a non-zero exit code or a run over two
// minutes gives false. With -y an existing output is overwritten instead of asked about.
inline bool ffmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(
            QStringLiteral("ffmpeg"),
            QStringList{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error")}
                    + arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// A 10-s 640 x 360 test picture at 25 fps with a sine tone.
inline QString makeClip(const QString &folder, const QString &name = QStringLiteral("clip.mp4"))
{
    const QString path = QDir(folder).filePath(name);
    // A file already there is returned without a look at its content, so repeated calls in one
    // folder encode once.
    if (QFileInfo::exists(path))
        return path;
    // Both generated sources are endless, so -t sets the length: 10 s at 25 fps is 250 frames.
    // ffmpeg picks the container from the extension of the name.
    const bool made
            = ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=size=640x360:rate=25"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=44100"), QStringLiteral("-t"),
                      QStringLiteral("10"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                      QStringLiteral("-shortest"), path});
    return made ? path : QString();
}

// A 3-s sine tone.
inline QString makeTone(const QString &folder, const QString &name = QStringLiteral("tone.mp3"))
{
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo::exists(path))
        return path;
    // Here the format is named, so the result is MP3 whatever extension the name has.
    const bool made
            = ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=660:sample_rate=44100"), QStringLiteral("-t"),
                      QStringLiteral("3"), QStringLiteral("-f"), QStringLiteral("mp3"), path});
    return made ? path : QString();
}

// Serves one file to every GET, with byte ranges, as a web server streams a video.
class FileServer : public QTcpServer
{
public:
    explicit FileServer(const QString &file, QObject *parent = nullptr)
        : QTcpServer(parent)
    {
        QFile source(file);
        if (source.open(QIODevice::ReadOnly))
            m_data = source.readAll();
        m_name = QFileInfo(file).fileName();
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free port, which url() reads back through serverPort(), so
        // servers can run side by side.
        listen(QHostAddress::LocalHost, 0);
    }

    // The address of the file, with the given user info when there is one ("user:secret").
    QString url(const QString &userInfo = QString()) const
    {
        const QString user = userInfo.isEmpty() ? QString() : userInfo + QLatin1Char('@');
        return QStringLiteral("http://") + user + QStringLiteral("127.0.0.1:")
               + QString::number(serverPort()) + QLatin1Char('/') + m_name;
    }

private:
    void answer(QTcpSocket *socket)
    {
        // A request may arrive in pieces, so the bytes are kept per socket until the blank line
        // that ends the head. What follows it stays for the next call, as the connection remains
        // open.
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        const int end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = request.left(end);
        request.remove(0, end + 4);
        qint64 from = 0;
        qint64 to = m_data.size() - 1;
        bool ranged = false;
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (!trimmed.toLower().startsWith("range: bytes="))
                continue;
            // Both bounds are inclusive. For 1000 bytes, "100-199" sends 100 bytes, and "900-"
            // leaves the end at 999; an end past the file is cut to its last byte.
            const QList<QByteArray> bounds = trimmed.mid(13).split('-');
            from = bounds.value(0).toLongLong();
            if (!bounds.value(1).isEmpty())
                to = qMin(to, bounds.value(1).toLongLong());
            ranged = true;
        }
        // A start past the last byte, such as 1000 in a file of 1000 bytes, has nothing to send.
        if (from > to) {
            socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        QByteArray reply = ranged ? QByteArrayLiteral("HTTP/1.1 206 Partial Content\r\n")
                                  : QByteArrayLiteral("HTTP/1.1 200 OK\r\n");
        reply += "Content-Type: video/mp4\r\nAccept-Ranges: bytes\r\n";
        if (ranged)
            reply += "Content-Range: bytes " + QByteArray::number(from) + '-'
                     + QByteArray::number(to) + '/' + QByteArray::number(m_data.size()) + "\r\n";
        reply += "Content-Length: " + QByteArray::number(to - from + 1) + "\r\n\r\n";
        // HEAD gets the same headers, including the length, but no body.
        if (!head.startsWith("HEAD"))
            reply += m_data.mid(int(from), int(to - from + 1));
        socket->write(reply);
    }

    QByteArray m_data;
    QString m_name;
    QHash<QTcpSocket *, QByteArray> m_requests;
};

// A mono 16-bit PCM WAV of silence, written without ffmpeg.
inline bool writeSilentWav(const QString &path, int milliseconds)
{
    const quint32 rate = 8000;
    // Multiplying before dividing keeps parts of a second: 250 ms gives 2000 samples, thus 4000
    // bytes. The 32-bit product holds up to 536870 ms.
    const quint32 dataBytes = rate * quint32(milliseconds) / 1000 * 2;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // WAV numbers are little-endian, while QDataStream defaults to big-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    file.write(QByteArray(int(dataBytes), '\0'));
    return file.error() == QFile::NoError;
}

} // namespace TestMedia

#endif // TESTMEDIA_H
