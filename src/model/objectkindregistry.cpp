/*
 * Maps object type numbers to a Kind: a builder and, for T_IMAGE, a function that loads a file
 * into the built object. The constructor fills the table with strokes, text, pictures, groups and
 * composed shapes, and registerKind() and unregisterKind() can change it afterwards. build() looks
 * up the request's type and hands the whole request to that type's builder, so a caller can create
 * an object without knowing its class.
 */
#include "objectkindregistry.h"

#include "bcomplexshape.h"
#include "bfillimage.h"
#include "bgroup.h"
#include "bimage.h"
#include "bpath.h"
#include "btext.h"
#include "records/toolselection.h"

namespace {
// The stroke and shape types that are built as paths.
const QList<int> kPathTypes = [] {
    // The loops below walk the enum by value, so every enumerator between the two ends becomes a
    // path type, and so would one inserted there later.
    QList<int> types{ToolSelection::T_PEN_PEN,          ToolSelection::T_PEN_DOTTED,
                     ToolSelection::T_PEN_HIGHTLIGHTER, ToolSelection::T_PEN_CHINESE_BRUSH,
                     ToolSelection::T_PEN_PAINT_BRUSH,  ToolSelection::T_PEN_LASER,
                     ToolSelection::T_PEN_MAGIC,        ToolSelection::T_PEN_TEXTURE,
                     ToolSelection::T_PEN_FANCY,        ToolSelection::T_SHAPE};
    for (int type = ToolSelection::T_LINE_ARC; type <= ToolSelection::T_LINE_WAVE; ++type)
        types.append(type);
    for (int type = ToolSelection::T_SHAPE_CIRCLE; type <= ToolSelection::T_SHAPE_PIE; ++type) {
        // The polygon's value lies inside this range, but it is not to get the path builder, so it
        // is left out.
        if (type != ToolSelection::T_SHAPE_POLYGON)
            types.append(type);
    }
    for (int type = ToolSelection::T_FLOWSHAPE_LINE; type <= ToolSelection::T_FLOWSHAPE_LOOP_END;
         ++type)
        types.append(type);
    for (int type = ToolSelection::T_INKFORM; type <= ToolSelection::T_INKFORM_MIND_MAP; ++type)
        types.append(type);
    return types;
}();
} // namespace

ObjectKindRegistry::ObjectKindRegistry()
{
    registerModelKinds();
}

ObjectKindRegistry *ObjectKindRegistry::instance()
{
    // Created on first use and kept until the program ends, like the other services.
    static ObjectKindRegistry *registry = new ObjectKindRegistry();
    return registry;
}

void ObjectKindRegistry::registerModelKinds()
{
    const Builder path = [](const ObjectKindRequest &request) -> BObject * {
        auto *stroke = new BPath(static_cast<ToolSelection::Tools>(request.type), request.id,
                                 request.controller, request.toolSelection);
        // A stroke from data is complete; only the record's outline is still to come.
        stroke->finishDrawing();
        return stroke;
    };
    for (int type : kPathTypes)
        registerKind(type, path);
    registerKind(ToolSelection::T_TEXT, [](const ObjectKindRequest &request) -> BObject * {
        return new BText(request.id);
    });
    registerPictureKinds();
    registerGroupKinds();
}

void ObjectKindRegistry::registerPictureKinds()
{
    Kind picture;
    picture.build
            = [](const ObjectKindRequest &request) -> BObject * { return new BImage(request.id); };
    // The cast relies on the object coming from this Kind's builder, which makes a BImage.
    // Threading and size are set before loadImageAt() so that they are in place for this load.
    picture.loadFile = [](BObject *object, const QRectF &rect, const QString &file, bool threaded) {
        auto *image = static_cast<BImage *>(object);
        image->setThreadedLoading(threaded);
        image->setRequestedSize(rect.size());
        return image->loadImageAt(rect.topLeft(), file, false);
    };
    // This type gets loadFile as well; T_VIDEO_GIF below takes the builder alone.
    registerKind(ToolSelection::T_IMAGE, picture);
    // Animated pictures are pictures whose record restarts their player.
    registerKind(ToolSelection::T_VIDEO_GIF, picture.build);
    // A request without a tool state of its own falls back to the shared instance.
    registerKind(ToolSelection::T_FILL, [](const ObjectKindRequest &request) -> BObject * {
        return new BFillImage(request.id, request.toolSelection ? request.toolSelection
                                                                : ToolSelection::instance());
    });
}

void ObjectKindRegistry::registerGroupKinds()
{
    registerKind(ToolSelection::T_GROUP, [](const ObjectKindRequest &request) -> BObject * {
        return new BGroup(request.id);
    });
    // Shapes from records are rebuilt from their parts' records, not drawn again.
    const Builder shape = [](const ObjectKindRequest &request) -> BObject * {
        return new BComplexShape(static_cast<ToolSelection::Tools>(request.type), request.id);
    };
    // One builder serves the whole run of values from T_3DSHAPE_CUBE to T_LINE_ANGLE, so it reads
    // the exact type from the request.
    for (int type = ToolSelection::T_3DSHAPE_CUBE; type <= ToolSelection::T_LINE_ANGLE; ++type)
        registerKind(type, shape);
    registerKind(ToolSelection::T_SHAPE_2DCOORDSYSTEM, shape);
    registerKind(ToolSelection::T_SHAPE_3DCOORDSYSTEM, shape);
}

void ObjectKindRegistry::registerKind(int type, const Kind &kind)
{
    // A later registration of the same type replaces the earlier one.
    m_kinds.insert(type, kind);
}

void ObjectKindRegistry::registerKind(int type, const Builder &builder)
{
    Kind kind;
    kind.build = builder;
    // loadFile stays unset for a kind registered by its builder alone.
    registerKind(type, kind);
}

void ObjectKindRegistry::unregisterKind(int type)
{
    m_kinds.remove(type);
}

bool ObjectKindRegistry::hasKind(int type) const
{
    return m_kinds.contains(type);
}

const ObjectKindRegistry::Kind *ObjectKindRegistry::kind(int type) const
{
    const auto it = m_kinds.constFind(type);
    // The pointer leads into m_kinds, so use it before the table is next changed.
    return it == m_kinds.constEnd() ? nullptr : &it.value();
}

BObject *ObjectKindRegistry::build(const ObjectKindRequest &request) const
{
    const Kind *entry = kind(request.type);
    // The result is null for a type that is not registered and for a Kind without a builder, so
    // callers must check it.
    if (!entry || !entry->build)
        return nullptr;
    return entry->build(request);
}
