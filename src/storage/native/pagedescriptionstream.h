#ifndef PAGEDESCRIPTIONSTREAM_H
#define PAGEDESCRIPTIONSTREAM_H

#include "pagerecords.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

// "pages.xml" written from the records as it is read, a few records at a time, so that a save
// holds no more of the description than the part the package is packing. What it hands out is
// read back as it goes: a description that could not be opened again (damaged XML, too large)
// ends the read with an error, and problem() tells why in the teacher's words.
class PageDescriptionStream : public QIODevice
{
public:
    // The records are given up page by page as they are written. The name is the file's, for
    // the messages.
    PageDescriptionStream(PageRecords records, const QString &fileName);
    ~PageDescriptionStream() override;

    bool isSequential() const override { return true; }
    // Why the description must not be saved; empty while it may.
    QString problem() const { return m_problem; }
    // The bytes of the description handed out so far; its whole size once read to its end.
    qint64 written() const { return m_written; }

    // The whole description at once, as the records give it.
    static QByteArray writeAll(PageRecords records);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    // Writes the next records into m_pending; false once the description is complete.
    bool writeNext();
    void writePage(const PageRecords::Page &page);
    // Reads the new bytes back; false, with the problem set, when they cannot be opened.
    bool check(const QByteArray &bytes);
    void refuseSize();

    enum class Step { Start, Page, Objects, End, Done };

    PageRecords m_records;
    const QString m_fileName;
    QByteArray m_pending;
    int m_pendingOffset = 0;
    std::unique_ptr<QIODevice> m_sink;
    QXmlStreamWriter m_writer;
    QXmlStreamReader m_reader;
    Step m_step = Step::Start;
    int m_page = 0;
    int m_object = 0;
    // How deep the read-back is, and whether its root has closed.
    int m_depth = 0;
    bool m_rootClosed = false;
    qint64 m_written = 0;
    QString m_problem;
    bool m_checked = true;
};

#endif // PAGEDESCRIPTIONSTREAM_H
