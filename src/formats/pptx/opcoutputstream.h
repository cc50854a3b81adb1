#ifndef OPCOUTPUTSTREAM_H
#define OPCOUTPUTSTREAM_H

#include <QByteArray>
#include <QString>

class OpcPackage;

// The bytes of one part of an OPC package while they are written; closing the stream hands
// them to the package as the part's content. A stream left open is closed when it goes.
class OpcOutputStream
{
public:
    OpcOutputStream(OpcPackage *package, const QString &partName);
    ~OpcOutputStream();

    QString partName() const { return m_partName; }
    // The number of bytes taken: all of them, or -1 once the stream is closed.
    qint64 write(const char *data, qint64 length);
    qint64 write(const QByteArray &data) { return write(data.constData(), data.size()); }
    // Whether the package took the part's content.
    bool close();

private:
    Q_DISABLE_COPY(OpcOutputStream)
    OpcPackage *m_package;
    QString m_partName;
    QByteArray m_content;
    bool m_open = true;
};

#endif // OPCOUTPUTSTREAM_H
