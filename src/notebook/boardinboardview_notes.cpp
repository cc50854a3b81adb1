#include "boardinboardview.h"

#include "board/viewcontrollerbase.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "notesstream.h"
#include "records/toolselection.h"

#include <QDebug>

namespace {
const QString kObjectType = QStringLiteral("objectType");
const QString kObjectId = QStringLiteral("objectId");
const QString kAnchorPicture = QStringLiteral(":/icons/icons/Hyperlink/Anchors.png");
} // namespace

QByteArray BoardInBoardView::toNotesData() const
{
    BPropertiesList records;
    for (BObject *object : m_objects) {
        // The whole record, not only what changed since the last one was taken.
        object->clearTrackedProperties();
        records.append(object->properties());
    }
    return NotesStream::encode(records);
}

bool BoardInBoardView::loadNotesData(const QByteArray &data)
{
    if (data.isEmpty()) {
        qDebug() << "Error, provided content data is empty...";
        return false;
    }
    // Everything is read before anything is replaced: damaged or cut notes leave the notebook
    // as it was instead of emptying it.
    BPropertiesList records;
    QString error;
    if (!NotesStream::decode(data, &records, &error)) {
        qDebug().noquote() << "Error, notes data not read:" << error;
        return false;
    }
    QList<BObject *> made;

    for (const BProperties &record : qAsConst(records)) {
        const QString id = record.value(kObjectId);
        const int type = ToolSelection::toolValue(record.value(kObjectType));
        BObject *object = nullptr;
        switch (type) {
        case ToolSelection::T_PEN_PEN: {
            auto *stroke = new BPath(ToolSelection::T_PEN_PEN, id, viewController(),
                                     ToolSelection::instance());
            stroke->finishDrawing();
            object = stroke;
            break;
        }
        case ToolSelection::T_TEXT: {
            auto *text = new BText(id);
            text->setInteractionMode(1);
            object = text;
            break;
        }
        case ToolSelection::T_IMAGE: {
            auto *anchor = new BImage(id);
            anchor->setThreadedLoading(false);
            anchor->loadImage(kAnchorPicture);
            object = anchor;
            break;
        }
        default:
            qDebug() << "Error, read unsupported tool.";
            continue;
        }
        object->setProperties(record);
        made.append(object);
    }
    clearContent();
    for (BObject *object : qAsConst(made))
        addToNotebook(object);
    return true;
}
