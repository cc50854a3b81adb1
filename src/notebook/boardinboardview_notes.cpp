#include "boardinboardview.h"

#include "base/documentbudget.h"
#include "board/viewcontrollerbase.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "notesstream.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QDir>
#include <QUrl>

namespace {
const QString kObjectType = QStringLiteral("objectType");
const QString kObjectId = QStringLiteral("objectId");
const QString kHtmlText = QStringLiteral("htmlText");
const QString kHyperlink = QStringLiteral("hyperlink");
const QString kAnchorPicture = QStringLiteral(":/icons/icons/Hyperlink/Anchors.png");

// A link to a file of this computer, as a file address or a bare path: the notes come from a
// file, and such a link would be opened or saved on with the lesson.
bool isLocalFileLink(const QString &link)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QUrl url(trimmed);
    return url.isLocalFile() || trimmed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
           || QDir::isAbsolutePath(trimmed) || url.scheme().isEmpty();
}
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

bool BoardInBoardView::loadNotesData(const QByteArray &data, std::shared_ptr<DocumentBudget> budget)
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
    int textsLeftOut = 0;
    // The notes are a document of their own, bounded as a notebook's page is, also when a
    // lesson brings them.
    if (!budget)
        budget = std::make_shared<DocumentBudget>(DocumentBudget::notesBounds());
    const DocumentBudget::Scope budgetScope(budget);

    for (BProperties record : qAsConst(records)) {
        const QString id = record.value(kObjectId);
        // A text that does not fit what is left is left out whole rather than cut.
        if (record.value(kHtmlText).size() > budget->charactersLeft()) {
            budget->noteLeftOut(DocumentBudget::Text);
            ++textsLeftOut;
            continue;
        }
        if (!budget->takeObject(this))
            continue;
        if (isLocalFileLink(record.value(kHyperlink))) {
            qDebug().noquote() << "Notes: link to a local file dropped:"
                               << record.value(kHyperlink);
            record.remove(kHyperlink);
        }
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
    if (textsLeftOut > 0)
        qWarning("Notes: %d objects past the text a notebook holds are left out", textsLeftOut);
    clearContent();
    for (BObject *object : qAsConst(made))
        addToNotebook(object);
    return true;
}
