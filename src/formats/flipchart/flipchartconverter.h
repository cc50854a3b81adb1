#ifndef FLIPCHARTCONVERTER_H
#define FLIPCHARTCONVERTER_H

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

class FlipchartGraph;
class QIODevice;
class QTemporaryDir;

// Unpacks a flipchart: walks its container of compressed entries, writes each entry into the
// raw folder and, on the way, finds the tagged records of the object files and the page list
// for the graph. A tolerant scanner: what it does not recognise it passes over.
//
// Object files are also kept in memory for the item readers (see maximumHeldRecords).
//
// A flipchart comes from outside: names that are not plain file names are never written,
// nesting, unpacked sizes, what is held unpacked at once, all that is unpacked and the total
// written are capped, and every read stops at the end of the bytes that are there. The file
// itself is mapped, not read into memory.
class FlipchartConverter
{
public:
    static constexpr int maximumNesting = 8;
    // One entry unpacked; far above the pages, pictures and sounds of a lesson.
    static constexpr qint64 maximumEntrySize = qint64(128) << 20;
    // Entries held unpacked at once: a container and the containers inside it.
    static constexpr qint64 maximumHeldSize = qint64(160) << 20;
    // All that one import unpacks, kept or refused, which bounds its time.
    static constexpr qint64 maximumUnpackedSize = qint64(512) << 20;
    // All that one import writes into its folder.
    static constexpr qint64 maximumImportSize = qint64(512) << 20;
    // An entry that has given this much while packing more than densestRatio bytes into each
    // byte read is left out: only long runs of one byte pack so tightly, never the pictures,
    // sounds and records of a lesson, and a bomb is stopped long before the caps above.
    static constexpr qint64 denseEntrySize = qint64(16) << 20;
    static constexpr qint64 densestRatio = 512;
    // The dense size once a file has shown an entry packed that densely.
    static constexpr qint64 denseEntryAfterRefusal = qint64(1) << 20;
    // Object files kept in memory for the item readers, far above a lesson's; past this they
    // read the written files.
    static constexpr qint64 maximumHeldRecords = qint64(64) << 20;
    // Containers, lists and held object files are written for looking into an import only:
    // this many, as each costs a file created on disk.
    static constexpr int maximumRecordCopies = 1000;

    FlipchartConverter(const QString &baseFolder, FlipchartGraph *graph);
    ~FlipchartConverter();
    FlipchartConverter(const FlipchartConverter &) = delete;
    FlipchartConverter &operator=(const FlipchartConverter &) = delete;

    bool processFile(const QString &fileName);
    bool convertFlipChart(QIODevice *device);
    QString outputDir() const { return m_outputDir; }
    static QString baseFolder();
    // Whether the name ends like a picture, sound, video or page; the lower-case ending goes
    // to ending.
    static bool isMediaFile(const QString &name, QString *ending = nullptr);
    // A name that can be written inside the raw folder: not empty, no folder part.
    static bool isPlainFileName(const QString &name);
    // What qCompress made, unpacked; empty when it is damaged, declares or gives more than
    // limit, or packs denser than a lesson's entries do (tooDense then tells so). produced, when
    // given, tells how many bytes the stream gave before it ended.
    static QByteArray unpack(const QByteArray &payload, qint64 limit = maximumEntrySize,
                             qint64 *produced = nullptr, qint64 denseSize = denseEntrySize,
                             bool *tooDense = nullptr);

private:
    // Reads little-endian values the way the flipchart's streams hold them; past the end
    // every value is 0 and the cursor stays at the end.
    struct Cursor
    {
        explicit Cursor(const QByteArray &data)
            : data(data)
        {
        }
        bool atEnd() const { return position >= data.size(); }
        qint64 remaining() const { return data.size() - position; }
        void skip(qint64 count);
        void seek(qint64 to) { position = qBound<qint64>(0, to, data.size()); }
        quint8 byte();
        qint16 int16();
        qint32 int32();
        qint64 int64();
        double float64();
        QString string();
        QByteArray raw(qint64 count);
        // A little-endian value; a value cut by the end reads as 0 and leaves the cursor there.
        template<typename T>
        T littleEndian();

        const QByteArray &data;
        qint64 position = 0;
    };

    void scanContainer(const QByteArray &data, const QString &containerName, int depth);
    void readEntryHeader(Cursor &cursor, const QString &containerName, QString *name);
    void handleEntry(const QString &name, const QByteArray &payload, int depth);
    // Holds name, an object file, while there is room for it; false when it is not held.
    bool holdRecord(const QString &name, const QByteArray &data);
    // Hands the held object files to their records and lets go of them.
    void attachRecords();
    void parseObjectFile(const QString &name, const QByteArray &data);
    void walkRecord(const QString &name, qint16 kind, Cursor &cursor);
    void readMediaReference(const QString &name, quint32 id, qint16 kind, qint64 tagPosition,
                            Cursor &cursor);
    void parsePageList(const QString &name, const QByteArray &data);
    void parseListFile(const QString &name, const QByteArray &data);
    bool existsInOutput(const QString &name) const;

    FlipchartGraph *m_graph;
    QString m_outputDir;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    qint64 m_written = 0;
    qint64 m_held = 0;
    qint64 m_unpacked = 0;
    // The object files as last written, by name, and their total size.
    QHash<QString, QByteArray> m_records;
    qint64 m_recordBytes = 0;
    // The copies written, and the entries read without one.
    int m_recordCopies = 0;
    QSet<QString> m_uncopied;
    // Set once an entry packed denser than a lesson's: the file is a bomb, and from then on
    // no dense entry is taken past denseEntryAfterRefusal.
    bool m_refusedEntry = false;
    bool m_extractFiles = true;
};

#endif // FLIPCHARTCONVERTER_H
