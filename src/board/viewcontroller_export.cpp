#include "viewcontroller.h"

#include "base/writejournal.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "multiclick.h"
#include "objects/chart.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "ocr_speech/texttospeech.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/savefiledialog.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>

#include <cmath>

// Commands that hand a selected object to other tools: export as a picture or PDF, cutting a
// picture into pieces, reading a text aloud and handwriting to text.

namespace {
constexpr int kPdfResolution = 91;
// Pieces that move apart land 5 to 60 pixels away from their hole, as pasted copies do.
constexpr int kSliceShiftMinimum = 5;
constexpr int kSliceShiftRange = 56;
const QString kPdfSuffix = QStringLiteral("pdf");

// The picture format named by the file's extension; empty lets the writer pick.
QByteArray formatOf(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toLower().toLatin1();
}

// Whether the name ends in a picture format the program writes, or in PDF.
bool hasExportSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return false;
    if (suffix.compare(kPdfSuffix, Qt::CaseInsensitive) == 0)
        return true;
    const QStringList formats = Settings::writableImageFormats();
    for (const QString &format : formats) {
        if (format.compare(suffix, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Writes the picture onto one A4 page, scaled down to fit it with its proportions kept.
bool writePdf(const QImage &picture, QSaveFile &file)
{
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kPdfResolution);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QImage scaled = picture;
    if (scaled.width() > writer.width())
        scaled = scaled.scaledToWidth(writer.width(), Qt::SmoothTransformation);
    if (scaled.height() > writer.height())
        scaled = scaled.scaledToHeight(writer.height(), Qt::SmoothTransformation);
    painter.drawImage(QPointF(0, 0), scaled);
    return painter.end();
}
} // namespace

void ViewController::itemExport()
{
    itemExport(QString());
}

void ViewController::itemExport(QString saveName)
{
    const BObjectList selected = currentSelection();
    BObject *object = selected.isEmpty() ? nullptr : selected.first();
    QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
    if (!object || !item) {
        qDebug() << "Error: image object is NULL!";
        return;
    }

    QString fileName = saveName;
    bool transparent = false;
    if (fileName.isEmpty()) {
        QString chosenFilter;
        // Named after the lesson, as a PNG, which keeps transparency; the folder is the last
        // one an export went to.
        const QString lesson
                = Settings::instance()->saveParameters.value(QStringLiteral("filePath"));
        const QString base
                = lesson.isEmpty() ? untitledBaseName() : QFileInfo(lesson).completeBaseName();
        fileName = pickFileToSave(
                toolWindowParent(), tr("Save File"), Settings::exportFileFilter({kPdfSuffix}, true),
                QStringLiteral("exports"), base + QStringLiteral(".png"), &chosenFilter);
        if (fileName.isEmpty()) {
            qDebug() << "Error: file name is empty";
            return;
        }
        // A name that already ends in a picture ending the program writes keeps it and that
        // format; only a name without one takes the chosen filter's ending.
        const QRegularExpressionMatch extension
                = QRegularExpression(QStringLiteral(".+?\\(\\*(.+?)\\)$")).match(chosenFilter);
        if (extension.hasMatch() && !fileName.endsWith(extension.captured(1))
            && !hasExportSuffix(fileName))
            fileName += extension.captured(1);
        const bool toPdf = fileName.endsWith(kPdfSuffix, Qt::CaseInsensitive);
        // PDF keeps a transparent background as PNG does; only the other formats lose it.
        transparent = Settings::isPngFile(fileName) || toPdf;
        if (!transparent) {
            emit userMessage(tr("The format you have chosen does not support transparency.\nIf "
                                "you image has a transparent background this will show as "
                                "black.\nChoose another format (e.g PNG) to preserve "
                                "transparency."));
            qDebug() << "After show message";
        }
    }
    const bool pdf = fileName.endsWith(kPdfSuffix, Qt::CaseInsensitive);

    QImage picture;
    if (object->objectType() == ToolSelection::T_IMAGE) {
        if (auto *image = dynamic_cast<BImage *>(object))
            picture = image->toImage();
    } else {
        const QRectF area = item->sceneBoundingRect();
        picture = QImage(int(std::ceil(area.width())), int(std::ceil(area.height())),
                         QImage::Format_ARGB32);
        if (!picture.isNull()) {
            picture.fill(transparent ? Qt::transparent : Qt::white);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing, true);
            renderObject(&painter, object, QTransform::fromTranslate(-area.left(), -area.top()));
        }
    }

    if (picture.isNull()) {
        qDebug() << "Error: null pixmap!";
        emit userMessage(tr("Error: null pixmap!"));
        return;
    }
    // Written beside the old file and renamed over it only once complete, so a failed export
    // keeps what was there.
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    const SaveFileNote note(file);
    if (written)
        written = pdf ? writePdf(picture, file)
                      : picture.save(&file, formatOf(fileName).constData());
    if (written)
        written = file.commit();
    else
        file.cancelWriting();
    if (!written) {
        qDebug() << "Error: unable save picture to:" << fileName;
        emit userMessage(tr("Error: unable save picture to:") + QLatin1Char(' ') + fileName);
        return;
    }
    qDebug() << "Picture saved to:" << fileName;
}

void ViewController::renderObject(QPainter *painter, BObject *object, QTransform transform)
{
    if (!painter || !object)
        return;
    QGraphicsItem *item = object->graphicsItem();
    if (object->objectType() == ToolSelection::T_GROUP) {
        if (auto *group = dynamic_cast<BGroup *>(object)) {
            const QList<BObject *> members = group->allChildren();
            for (BObject *member : members)
                renderObject(painter, member, transform);
        }
        return;
    }
    switch (object->objectTypeGroup()) {
    case ToolSelection::T_TABLE:
        paintItem(painter, item, transform);
        if (auto *table = dynamic_cast<Table *>(object)) {
            const QVector<TableCell *> cells = table->cells();
            for (TableCell *cell : cells) {
                if (cell && cell->textObject())
                    renderObject(painter, cell->textObject(), transform);
            }
        }
        return;
    case ToolSelection::T_CHART:
        // The chart comes out at its own scene coordinates, so only the export's shift applies.
        if (auto *chart = dynamic_cast<Chart *>(object)) {
            painter->setTransform(transform);
            renderChart(painter, chart);
        }
        return;
    case ToolSelection::T_COMPLEX_SHAPE: {
        auto *shape = dynamic_cast<BGroup *>(object);
        QList<BObject *> pending = shape ? shape->allChildren() : QList<BObject *>();
        while (!pending.isEmpty()) {
            BObject *member = pending.takeFirst();
            if (!member)
                continue;
            auto *inner = dynamic_cast<BGroup *>(member);
            if (inner && member->objectTypeGroup() == ToolSelection::T_COMPLEX_SHAPE)
                pending.append(inner->allChildren());
            else
                paintItem(painter, member->graphicsItem(), transform);
        }
        return;
    }
    default:
        paintItem(painter, item, transform);
        return;
    }
}

void ViewController::paintItem(QPainter *painter, QGraphicsItem *item, QTransform transform)
{
    if (!painter || !item)
        return;
    painter->setTransform(item->sceneTransform() * transform);
    QStyleOptionGraphicsItem option;
    item->paint(painter, &option, nullptr);
}

void ViewController::itemImageSlice()
{
    selection()->startImageSlice();
}

void ViewController::onImageSlices(QVector<QPainterPath> slices, bool move)
{
    if (!_selectRect)
        return;
    _selectRect->stopImageSlice();
    const BObjectList selected = _selectRect->selectedObjects();
    if (slices.isEmpty() || selected.size() != 1)
        return;
    BObject *object = selected.first();
    auto *source = dynamic_cast<BImage *>(object);
    const int type = object->objectType();
    if (!source || (type != ToolSelection::T_IMAGE && type != ToolSelection::T_VIDEO_GIF)) {
        qDebug() << "ImageSlicer, selected object not image.";
        return;
    }
    _selectRect->removeSelectedItems();

    const QTransform placed = source->sceneTransform();
    QPainterPath rest = source->shape();
    QImage image = source->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QTransform toItem = placed.inverted();

    // The pieces, the rest and the removal of the source are one step for the user.
    BDocument *document = currentDocument();
    QUndoStack *history = document ? document->undoStack() : nullptr;
    if (history)
        history->beginMacro(tr("Image slice"));
    for (const QPainterPath &slice : qAsConst(slices)) {
        const QPainterPath cut = toItem.map(slice);
        rest = rest.subtracted(cut);
        const QRect pieceRect = cut.boundingRect().toAlignedRect();

        QImage whole(image.size(), image.format());
        whole.setDevicePixelRatio(image.devicePixelRatio());
        whole.fill(Qt::transparent);
        {
            QPainter painter(&whole);
            painter.fillPath(cut, QBrush(image));
        }
        const QImage piece = whole.copy(pieceRect);
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillPath(cut, Qt::transparent);
        }

        QPointF shift;
        if (move) {
            const int dy = kSliceShiftMinimum
                           + int(QRandomGenerator::global()->bounded(kSliceShiftRange));
            const int dx = kSliceShiftMinimum
                           + int(QRandomGenerator::global()->bounded(kSliceShiftRange));
            shift = QPointF(dx, dy);
        }
        // Placed through the source's whole transform, so a resized or turned picture gives
        // pieces that cover their holes; the shift is in page units.
        auto *pieceObject = new BImage();
        pieceObject->setPixmap(QPointF(0, 0), QPixmap::fromImage(piece));
        pieceObject->setTransform(QTransform::fromTranslate(pieceRect.left(), pieceRect.top())
                                  * placed * QTransform::fromTranslate(shift.x(), shift.y()));
        addToCurrentPage(pieceObject, false);
    }
    auto *restObject = new BImage();
    restObject->setPixmap(QPointF(0, 0), QPixmap::fromImage(image));
    restObject->setTransform(placed);
    restObject->setClipPath(rest);
    addToCurrentPage(restObject, false);
    removeSceneObject(object);
    if (history)
        history->endMacro();
}

void ViewController::itemReadAloud()
{
    const BObjectList selected = currentSelection();
    QString text;
    if (selected.size() == 1 && selected.first()->objectType() == ToolSelection::T_TEXT) {
        if (auto *textObject = dynamic_cast<BText *>(selected.first()))
            text = textObject->plainText();
    }
    readAloud(text);
}

void ViewController::itemRecognizeHandwriting()
{
    qDebug() << Q_FUNC_INFO;
    if (!_handwritingRecognizer)
        setHandwritingRecognizer(new HandRecognitionText(this));
    const BObjectList selected = currentSelection();
    const QList<QPainterPath> strokes = HandRecognitionText::penStrokesOf(selected);
    // Queued first: a selection without pen strokes is answered before the call returns.
    _handwritingPositions.append({_currentPage, HandRecognitionText::topLeftOf(strokes),
                                  HandRecognitionText::boundsOf(strokes), QString(), false});
    _handwritingRecognizer->recognizeObjects(selected);
}

void ViewController::readHandwriting(const QList<QPainterPath> &strokes)
{
    if (!_handwritingRecognizer)
        setHandwritingRecognizer(new HandRecognitionText(this));
    // The strokes were written on the page that holds the word tool's item.
    BPage *page = _multiClickItem ? qobject_cast<BPage *>(_multiClickItem->scene()) : nullptr;
    page = page ? page : currentPage();
    HandwritingRequest request{page, HandRecognitionText::topLeftOf(strokes),
                               HandRecognitionText::boundsOf(strokes), QString(), false};
    if (strokes.isEmpty()) {
        _handwritingPositions.append(request);
        _handwritingRecognizer->recognize(strokes);
        return;
    }
    QList<QPainterPath> line = strokes;
    if (continuesHandwrittenLine(page, request.area)) {
        // A pause in the middle of a line (big letters written slowly, a second word) must not
        // cut it into texts: the whole line is read again and its text replaced.
        line = _handwrittenLine.strokes + strokes;
        request.area = HandRecognitionText::boundsOf(line);
        request.position = HandRecognitionText::topLeftOf(line);
        request.replacesId = _handwrittenLine.textId;
        // The line's reading that still runs gives no text of its own.
        if (!_handwritingPositions.isEmpty()) {
            HandwritingRequest &running = _handwritingPositions.last();
            if (running.page == page && running.area == _handwrittenLine.area
                && !running.superseded) {
                running.superseded = true;
                if (request.replacesId.isEmpty())
                    request.replacesId = running.replacesId;
            }
        }
    } else {
        _handwrittenLine = HandwrittenLine();
    }
    _handwrittenLine.page = page;
    _handwrittenLine.strokes = line;
    _handwrittenLine.area = request.area;
    _handwritingPositions.append(request);
    _handwritingRecognizer->recognize(line);
}

bool ViewController::continuesHandwrittenLine(BPage *page, const QRectF &area) const
{
    const HandwrittenLine &line = _handwrittenLine;
    if (!page || line.page != page || line.strokes.isEmpty())
        return false;
    // A text the teacher has since moved, changed or deleted is no longer the line's.
    if (!line.textId.isEmpty()) {
        auto *text = dynamic_cast<BText *>(page->objectById(line.textId));
        if (!text || text->plainText() != line.text || text->scenePos() != line.textPosition)
            return false;
    }
    const QRectF &last = line.area;
    // On the same line: the two spans share at least half of the lower one (a flat stroke,
    // a bar or a dash, lies inside the letters' span).
    const qreal overlap = qMin(last.bottom(), area.bottom()) - qMax(last.top(), area.top());
    if (overlap < 0.5 * qMin(last.height(), area.height()))
        return false;
    // And near it: a space between words is narrower than the letters are high.
    const qreal height = qMax(last.height(), area.height());
    const qreal gap = qMax(area.left() - last.right(), last.left() - area.right());
    return gap <= 1.5 * height;
}
