#ifndef OBJECTKINDREGISTRY_H
#define OBJECTKINDREGISTRY_H

#include "records/bproperties.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class BObject;
class BPage;
class QObject;
class ToolSelection;

// What a builder gets to make one object.
struct ObjectKindRequest
{
    int type = -1;
    QString id;
    // The record the object is built for; empty when it is built for a file.
    BProperties record;
    BPage *page = nullptr;
    QObject *controller = nullptr;
    ToolSelection *toolSelection = nullptr;
    // A table cell: the object shown in it, or null.
    BObject *content = nullptr;
    // A table: its cells in order.
    QList<BObject *> cells;
};

// The page-object kinds that pages build from records and files, by object type. The model
// registers its own strokes, texts, pictures, groups and complex shapes; the kinds of higher
// layers (tables, charts, media ...) register themselves at start-up.
class ObjectKindRegistry
{
public:
    using Builder = std::function<BObject *(const ObjectKindRequest &request)>;

    struct Kind
    {
        Builder build;
        // The record is applied before the object goes onto the page, not after.
        bool applyRecordFirst = false;
        // Runs once a built object is on its page, with the record it was built from.
        std::function<void(BObject *object, const BProperties &record)> finish;
        // Loads a file into a freshly built object placed in the rectangle; false on failure.
        std::function<bool(BObject *object, const QRectF &rect, const QString &file, bool threaded)>
                loadFile;
        // Takes an object in as the container's content (a table cell taking its text).
        std::function<void(BObject *container, BObject *child)> adoptChild;
    };

    static ObjectKindRegistry *instance();

    void registerKind(int type, const Kind &kind);
    void registerKind(int type, const Builder &builder);
    void unregisterKind(int type);
    bool hasKind(int type) const;
    // The kind registered for the type, or null.
    const Kind *kind(int type) const;
    // A new object, or null when no kind is registered or the builder made none.
    BObject *build(const ObjectKindRequest &request) const;

private:
    ObjectKindRegistry();
    void registerModelKinds();
    void registerPictureKinds();
    void registerGroupKinds();

    QHash<int, Kind> m_kinds;
};

#endif // OBJECTKINDREGISTRY_H
