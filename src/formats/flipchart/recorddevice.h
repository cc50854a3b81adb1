#ifndef PROMETHEANIMPORT_RECORDDEVICE_H
#define PROMETHEANIMPORT_RECORDDEVICE_H

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace PrometheanImport {

// A record file as its readers see it: the bytes the import still holds when it has them, or
// else the file in the raw folder. Read-only; seeking past the end is allowed, as on a file.
class RecordDevice : public QIODevice
{
public:
    RecordDevice() = default;
    ~RecordDevice() override;

    // Opens the held contents, or the file at path when contents is null.
    bool openRecord(const QString &path, const QByteArray &contents);
    QString fileName() const { return m_path; }

    qint64 size() const override;
    bool seek(qint64 position) override;
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QString m_path;
    QByteArray m_contents;
    QFile m_file;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_RECORDDEVICE_H
