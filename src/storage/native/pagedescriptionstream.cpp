#include "pagedescriptionstream.h"

#include "documentsnapshot.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "pagedescriptionscan.h"
#include "tavrinfile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
const QString kStreamNamespaceUri = QStringLiteral("http://www.tavrin.org/tavrin");
const QString kStreamNamespacePrefix = QStringLiteral("tavrin");
const QString kStreamRoot = QStringLiteral("tavrin");
const QString kStreamMetadata = QStringLiteral("metadata");
const QString kStreamStorage = QStringLiteral("storage");
const QString kStreamInternal = QStringLiteral("internal");
const QString kStreamNotes = QStringLiteral("notes");
const QString kStreamEntryName = QStringLiteral("pages.xml");
// What is written ahead of the reader at most, beside one record: the records of a page of
// thousands of objects are handed out in parts of about this size.
constexpr int kStreamPart = 256 * 1024;

// Where the writer puts its text: the end of the bytes not yet handed out.
class AppendingSink : public QIODevice
{
public:
    explicit AppendingSink(QByteArray *target)
        : m_target(target)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_target->append(data, int(size));
        return size;
    }

private:
    QByteArray *m_target;
};
} // namespace

PageDescriptionStream::PageDescriptionStream(PageRecords records, const QString &fileName)
    : m_records(std::move(records))
    , m_fileName(fileName)
    , m_sink(std::make_unique<AppendingSink>(&m_pending))
{
    m_pending.reserve(2 * kStreamPart);
    m_writer.setDevice(m_sink.get());
    m_writer.setAutoFormatting(true);
    // A description the reader would refuse for its pages is refused before a byte of it.
    m_problem = PageDescriptionScan::pageCountProblem(m_fileName, m_records.pages.size(),
                                                      BDocument::maximumPageCount);
}

PageDescriptionStream::~PageDescriptionStream()
{
    m_writer.setDevice(nullptr);
}

QByteArray PageDescriptionStream::writeAll(PageRecords records)
{
    PageDescriptionStream stream(std::move(records), QString());
    // Only the text is wanted here: whether it may be saved is the save's question.
    stream.m_checked = false;
    stream.m_problem.clear();
    QByteArray text;
    while (stream.writeNext()) {
        text += stream.m_pending;
        stream.m_pending.resize(0);
    }
    text += stream.m_pending;
    return text;
}

qint64 PageDescriptionStream::writeData(const char *, qint64)
{
    return -1;
}

qint64 PageDescriptionStream::readData(char *data, qint64 maxSize)
{
    if (!m_problem.isEmpty())
        return -1;
    while (m_pendingOffset >= m_pending.size()) {
        m_pending.resize(0);
        m_pendingOffset = 0;
        if (m_step == Step::Done)
            return 0;
        writeNext();
        if (m_written + m_pending.size() > TavrinFile::largestPageDescription()) {
            refuseSize();
            return -1;
        }
        if (!check(m_pending))
            return -1;
    }
    const qint64 count = qMin<qint64>(maxSize, m_pending.size() - m_pendingOffset);
    memcpy(data, m_pending.constData() + m_pendingOffset, size_t(count));
    m_pendingOffset += int(count);
    m_written += count;
    return count;
}

bool PageDescriptionStream::writeNext()
{
    const int start = m_pending.size();
    while (m_pending.size() - start < kStreamPart) {
        switch (m_step) {
        case Step::Start:
            m_writer.writeStartDocument();
            m_writer.writeStartElement(kStreamRoot);
            m_writer.writeNamespace(kStreamNamespaceUri, kStreamNamespacePrefix);
            m_writer.writeStartElement(kStreamMetadata);
            for (const QPair<QString, QString> &entry : qAsConst(m_records.metadata))
                m_writer.writeAttribute(entry.first, entry.second);
            m_writer.writeEndElement();
            m_writer.writeEmptyElement(kStreamStorage);
            m_writer.writeAttribute(kStreamInternal, m_records.internalStorage
                                                             ? QStringLiteral("1")
                                                             : QStringLiteral("0"));
            m_step = m_records.pages.isEmpty() ? Step::End : Step::Page;
            break;
        case Step::Page:
            writePage(m_records.pages.at(m_page));
            m_object = 0;
            m_step = Step::Objects;
            break;
        case Step::Objects: {
            PageRecords::Page &page = m_records.pages[m_page];
            if (m_object < page.objects.size()) {
                BObject::writePropertiesXml(&m_writer, page.objects.at(m_object++));
                break;
            }
            // The page is written: what its records held goes back now, not at the end.
            page = PageRecords::Page();
            ++m_page;
            m_step = m_page < m_records.pages.size() ? Step::Page : Step::End;
            break;
        }
        case Step::End:
            // Inside the root, so that the description stays one well-formed document.
            if (m_records.hasNotes) {
                m_writer.writeEmptyElement(kStreamNotes);
                m_writer.writeAttribute(kStreamNotes,
                                        QString::fromLatin1(m_records.notes.toBase64()));
            }
            m_writer.writeEndElement();
            m_writer.writeEndDocument();
            m_records = PageRecords();
            m_step = Step::Done;
            return false;
        case Step::Done:
            return false;
        }
    }
    return true;
}

void PageDescriptionStream::writePage(const PageRecords::Page &page)
{
    BPage::writePropertiesXml(&m_writer, page.record);
    // The actions come as a document of their own: everything inside its root is replayed.
    QXmlStreamReader actions(page.actions);
    actions.readNextStartElement();
    int depth = 0;
    while (!actions.atEnd()) {
        actions.readNext();
        if (actions.isStartElement()) {
            ++depth;
        } else if (actions.isEndElement()) {
            if (depth == 0)
                break;
            --depth;
        }
        m_writer.writeCurrentToken(actions);
    }
}

bool PageDescriptionStream::check(const QByteArray &bytes)
{
    if (!m_checked)
        return true;
    // Read as the open reads it; running out of text is no fault until the text is complete.
    if (!bytes.isEmpty())
        m_reader.addData(bytes);
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            ++m_depth;
        else if (token == QXmlStreamReader::EndElement && --m_depth == 0)
            m_rootClosed = true;
    }
    const QXmlStreamReader::Error error = m_reader.error();
    // Once the root has closed, the reader only waits for what might follow it.
    if (error == QXmlStreamReader::NoError
        || (error == QXmlStreamReader::PrematureEndOfDocumentError
            && (m_step != Step::Done || m_rootClosed)))
        return true;
    m_problem = PageDescriptionScan::damagedProblem(m_fileName, m_reader.lineNumber(),
                                                    m_reader.errorString());
    return false;
}

void PageDescriptionStream::refuseSize()
{
    // The teacher is told the whole description's size: the rest is written only to count it.
    qint64 total = m_written + m_pending.size();
    m_pending.resize(0);
    while (writeNext()) {
        total += m_pending.size();
        m_pending.resize(0);
    }
    total += m_pending.size();
    m_pending.resize(0);
    m_problem = DocumentSnapshot::tooLarge(
            m_fileName, TavrinFile::packageOversize({{kStreamEntryName, total}}, 0));
}
