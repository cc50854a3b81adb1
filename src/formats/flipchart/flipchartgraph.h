#ifndef FLIPCHARTGRAPH_H
#define FLIPCHARTGRAPH_H

#include "flipchartrecord.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

// The files of an unpacked flipchart and what refers to what: the page list to its pages, a
// page to its object files, an object to its sub-records and media. Vertices are ids: the
// number a file is named after, or a generated id for a name that has none.
class FlipchartGraph
{
public:
    using IdSet = std::set<quint32>;
    static constexpr quint32 firstSyntheticId = 0xCCCCCCCCu;
    static constexpr quint32 documentId = 100;
    static constexpr quint32 pageListId = 101;
    // A crafted file could name millions of records in a few megabytes.
    static constexpr int maximumRecords = 200000;

    // The record of a file name, made when it is new; null for an empty name or once the
    // graph is full.
    FlipchartRecord *findOrCreate(const QString &name, qint16 kind, quint32 *id);
    bool addEdge(const QString &from, const QString &to, qint16 fromKind, qint16 toKind,
                 bool fromValid, bool toValid, quint32 *fromId = nullptr, quint32 *toId = nullptr);
    void addEdge(quint32 from, quint32 to);

    FlipchartRecord *record(quint32 id) const;
    const IdSet *children(quint32 id) const;
    const IdSet *parents(quint32 id) const;
    // The page ids in page order; empty without a page list.
    void pages(std::vector<quint32> &out) const;
    int recordCount() const { return int(m_records.size()); }

    void linkSyntheticRecords();
    // Gives each record the contents of its file among files (file name → bytes).
    void attachContents(const QHash<QString, QByteArray> &files);
    void writeDot(const QByteArray &path) const;
    void writeSegments(const QByteArray &path) const;

private:
    struct Vertex
    {
        IdSet in;
        IdSet out;
    };
    QString label(quint32 id, const FlipchartRecord &record) const;

    std::map<quint32, Vertex> m_vertices;
    std::map<quint32, std::shared_ptr<FlipchartRecord>> m_records;
    QHash<QString, quint32> m_nameIndex;
    quint32 m_nextSyntheticId = firstSyntheticId;
    bool m_fullLogged = false;
};

#endif // FLIPCHARTGRAPH_H
