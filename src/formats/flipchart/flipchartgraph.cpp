/*
 * Keeps the records of a flipchart's files and the links between them in two maps keyed by the
 * same ids, so a link may name an id that has no record. Names come in through findOrCreate, which
 * turns them into ids, and addEdge stores a link in both directions. Later steps build on earlier
 * ones: pages needs the order of the page records, linkSyntheticRecords needs edges and media
 * lists, and attachContents needs the records to exist. The two write methods dump the graph as
 * text.
 */
#include "flipchartgraph.h"

#include <QDebug>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <map>

// The id is the number before the last dot, so "12.io" and "12.png" share record 12, which keeps
// the ending and kind it was made with. A negative kind, or a base that is no number, such as
// "1.2" in "1.2.io", leads to a generated id instead.
FlipchartRecord *FlipchartGraph::findOrCreate(const QString &name, qint16 kind, quint32 *id)
{
    const QStringList parts = name.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    // Only names with generated ids are indexed. The index is asked first, so such a name keeps
    // its generated id even if it comes again with a valid kind.
    const auto indexed = m_nameIndex.constFind(name);
    if (indexed != m_nameIndex.constEnd()) {
        if (id)
            *id = indexed.value();
        return record(indexed.value());
    }
    const QString base = parts.size() == 1 ? parts.first()
                                           : parts.mid(0, parts.size() - 1).join(QLatin1Char('.'));
    bool numbered = false;
    const quint32 number = base.toUInt(&numbered, 10);
    if (numbered && kind >= 0) {
        // The id goes out before the limit is checked, so a caller can receive a number although
        // the result is null.
        if (id)
            *id = number;
        auto found = m_records.find(number);
        if (found != m_records.end())
            return found->second.get();
    }
    // The limit stands after both lookups, so a full graph still finds the records it has.
    if (int(m_records.size()) >= maximumRecords) {
        if (!m_fullLogged)
            qDebug() << "Flipchart graph is full, records dropped from:" << name;
        m_fullLogged = true;
        return nullptr;
    }
    if (numbered && kind >= 0) {
        auto made = std::make_shared<FlipchartRecord>(name, kind, false);
        m_records.emplace(number, made);
        return made.get();
    }
    const quint32 synthetic = m_nextSyntheticId++;
    auto made = std::make_shared<FlipchartRecord>(name, kind, true);
    // The constructor takes the number from the name, or 0; a synthetic record must carry its map
    // key instead, 3435973836 for the first one.
    made->number = synthetic;
    m_records.emplace(synthetic, made);
    m_nameIndex.insert(name, synthetic);
    if (id)
        *id = synthetic;
    return made.get();
}

// Both ends are looked up before either is checked, so a failed call can still leave a new record
// behind. The ids are written on failure too, as 0 where no id was found.
bool FlipchartGraph::addEdge(const QString &from, const QString &to, qint16 fromKind, qint16 toKind,
                             bool fromValid, bool toValid, quint32 *fromId, quint32 *toId)
{
    quint32 source = 0;
    quint32 target = 0;
    const FlipchartRecord *first = findOrCreate(from, fromValid ? fromKind : qint16(-1), &source);
    const FlipchartRecord *second = findOrCreate(to, toValid ? toKind : qint16(-1), &target);
    if (fromId)
        *fromId = source;
    if (toId)
        *toId = target;
    if (!first || !second)
        return false;
    addEdge(source, target);
    return true;
}

void FlipchartGraph::addEdge(quint32 from, quint32 to)
{
    // Indexing creates a missing vertex, and the sets absorb a repeated edge. Both directions must
    // change together, or children and parents would disagree.
    m_vertices[from].out.insert(to);
    m_vertices[to].in.insert(from);
}

FlipchartRecord *FlipchartGraph::record(quint32 id) const
{
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : found->second.get();
}

// Null means that the id was never part of an edge. Map nodes do not move, so the pointer outlasts
// the adding of other vertices, but the set behind it grows with later edges.
const FlipchartGraph::IdSet *FlipchartGraph::children(quint32 id) const
{
    const auto found = m_vertices.find(id);
    return found == m_vertices.end() ? nullptr : &found->second.out;
}

const FlipchartGraph::IdSet *FlipchartGraph::parents(quint32 id) const
{
    const auto found = m_vertices.find(id);
    return found == m_vertices.end() ? nullptr : &found->second.in;
}

// Pages with id 110 and order 2 and id 120 and order 1 come out as 120, 110. Records still at the
// default order 0 share one place, so the orders have to be set before this call.
void FlipchartGraph::pages(std::vector<quint32> &out) const
{
    out.clear();
    const IdSet *listed = children(pageListId);
    if (!listed)
        return;
    // Of two pages with the same order the one with the lower id stays.
    std::map<qint32, quint32> byOrder;
    for (const quint32 id : *listed) {
        if (const FlipchartRecord *page = record(id))
            byOrder.emplace(page->order, id);
    }
    for (const auto &entry : byOrder)
        out.push_back(entry.second);
}

// Gives a generated record an edge back to one parent that has media: with 12 → 3435973836 and a
// media list on 12, the edge 3435973836 → 12 is added. Parents are tried by ascending id and the
// first match ends the search.
void FlipchartGraph::linkSyntheticRecords()
{
    std::vector<quint32> synthetic;
    for (const auto &entry : m_records) {
        if (entry.second->synthetic)
            synthetic.push_back(entry.first);
    }
    for (const quint32 id : synthetic) {
        const IdSet *in = parents(id);
        if (!in)
            continue;
        // The copy keeps the walk independent of addEdge, which inserts into the vertex sets of
        // both ids.
        for (const quint32 parent : IdSet(*in)) {
            const FlipchartRecord *owner = record(parent);
            if (owner && !owner->mediaList.isEmpty()) {
                addEdge(id, parent);
                break;
            }
        }
    }
}

void FlipchartGraph::attachContents(const QHash<QString, QByteArray> &files)
{
    if (files.isEmpty())
        return;
    for (const auto &entry : m_records) {
        FlipchartRecord &record = *entry.second;
        // The key is built from the record's own number and ending, as in "12.io"; a record
        // without a match keeps the contents it had.
        const auto found = files.constFind(QString::number(record.number) + QLatin1Char('.')
                                           + record.extension);
        if (found != files.constEnd())
            record.contents = found.value();
    }
}

QString FlipchartGraph::label(quint32 id, const FlipchartRecord &record) const
{
    // Id 12, ending "io" and kind 7 give "12.io(7)".
    return QString::number(id) + QLatin1Char('.') + record.extension + QLatin1Char('(')
           + QString::number(record.kind) + QLatin1Char(')');
}

void FlipchartGraph::writeDot(const QByteArray &path) const
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "digraph G{\n";
    // Records without edges appear as nodes too, while edges with an end that has no record are
    // left out further down.
    for (const auto &entry : m_records)
        out << '"' << label(entry.first, *entry.second) << "\"\n";
    for (const auto &vertex : m_vertices) {
        const FlipchartRecord *from = record(vertex.first);
        if (!from)
            continue;
        const QString fromLabel = label(vertex.first, *from);
        for (const quint32 to : vertex.second.out) {
            const FlipchartRecord *target = record(to);
            if (!target)
                continue;
            QString toLabel = label(to, *target);
            const auto dummy = m_nameIndex.constFind(toLabel);
            if (dummy != m_nameIndex.constEnd()) {
                toLabel = QString::number(dummy.value()) + QLatin1Char('.')
                          + toLabel.mid(toLabel.lastIndexOf(QLatin1Char('.')) + 1);
                qDebug().noquote() << "Found dummy: " << dummy.value() << " -> " << toLabel;
            }
            out << '"' << fromLabel << "\" -> \"" << toLabel << "\";\n";
        }
    }
    out << "}\n";
}

void FlipchartGraph::writeSegments(const QByteArray &path) const
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (const auto &entry : m_records) {
        out << '"' << label(entry.first, *entry.second) << "\"\n";
        for (const auto &field : entry.second->fields) {
            const quint32 tag = quint32(field.first);
            const bool marked = field.second < 0;
            // The negation of the smallest value has no positive form; it is printed unsigned.
            const quint64 position
                    = marked ? quint64(0) - quint64(field.second) : quint64(field.second);
            // An offset of -32 under tag 0x60003 prints as ">> 0x60003 -> 0x20", then the same in
            // decimal, "[393219 -> 32]".
            out << (marked ? "\t>> 0x" : "\t0x") << QString::number(tag, 16) << " -> 0x"
                << QString::number(position, 16) << "\t\t[" << QString::number(tag) << " -> "
                << QString::number(position) << "]\n";
        }
    }
}
