#ifndef FLIPCHARTRECORD_H
#define FLIPCHARTRECORD_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

// One embedded file of an unpacked flipchart: its number and ending, the object kind its header
// gave, and where each of its tagged records lies in the file. The readers of page objects
// seek to those places later, in the file's contents while the import holds them.
class FlipchartRecord
{
public:
    FlipchartRecord(const QString &name, qint16 kind, bool synthetic);

    void addField(qint32 tag, qint64 position);
    // A synthetic record takes the text as it is; another one collects ",ending" entries.
    void appendMedia(const QString &ending);
    QStringList mediaEndings() const;

    QString extension;
    QString mediaList;
    qint16 kind = 0;
    bool synthetic = false;
    quint32 number = 0;
    // Tag → offset of the tag in the file; an "mP" record's offset is kept negated. Equal tags
    // keep the order they were found in.
    std::multimap<qint32, qint64> fields;
    qint32 order = 0;
    qint32 layer = 0;
    // The bytes of the file "number.extension" as it was unpacked; null when not held.
    QByteArray contents;
};

#endif // FLIPCHARTRECORD_H
