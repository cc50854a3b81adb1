#include "viewcontroller.h"

#include "boardwindowfactory.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "instruments/protractor.h"
#include "model/bcomplexshape.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "multiclick.h"
#include "objects/chart.h"
#include "objects/chartconfig.h"
#include "objects/table.h"
#include "objects/tableconfig.h"
#include "presentation/mandala.h"
#include "presentation/mandalasettingswidget.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/chosenlinkfiles.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <QUrl>
#include <algorithm>
#include <cmath>

#include <limits>

namespace {
const int kNewTableWidth = 200;
const int kNewTableHeight = 100;
const int kNewTableCreationTime = 500;
const int kMandalaPenWidth = 4;
} // namespace

// The instruments are windows over the board and report screen coordinates; every point is
// taken to the page on its own, so a rectangle keeps its orientation.

QPointF ViewController::screenToPage(const QPointF &screenPoint) const
{
    if (!_view)
        return screenPoint;
    const QPoint viewPoint = _view->mapFromGlobal(screenPoint.toPoint());
    return _view->mapToScene(viewPoint);
}

QRectF ViewController::screenToPage(const QRectF &screenRect) const
{
    const QPointF topLeft = screenToPage(screenRect.topLeft());
    const QPointF bottomRight = screenToPage(screenRect.bottomRight());
    return QRectF(topLeft, QSizeF(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

BPath *ViewController::makeToolPath(ToolSelection::Tools type) const
{
    auto *path = new BPath(type);
    ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
    path->setPenColor(params.strokeColor);
    if (params.width > 0)
        path->setPenWidth(params.width);
    return path;
}

void ViewController::createLine(QLineF line)
{
    BPath *path = makeToolPath(ToolSelection::T_LINE_LINE);
    if (!path) {
        qDebug() << "item null";
        return;
    }
    const QPointF end = screenToPage(line.p2());
    const QPointF start = screenToPage(line.p1());
    path->makeLine(QRectF(start, QSizeF(end.x() - start.x(), end.y() - start.y())), false);
    path->finishDrawing();
    addToCurrentPage(path, false);
}

void ViewController::createArc(QRectF rect, qreal startAngle, qreal spanAngle)
{
    const QRectF pageRect = screenToPage(rect);
    const bool full = qAbs(spanAngle) >= 360.0;
    BPath *path = makeToolPath(full ? ToolSelection::T_SHAPE_CIRCLE : ToolSelection::T_SHAPE_ARC);
    if (!path) {
        qDebug() << "createArc - item null";
        return;
    }
    if (full)
        path->makeCircle(pageRect);
    else
        path->makeArc(pageRect, startAngle, spanAngle);
    path->finishDrawing();
    addToCurrentPage(path, false);
}

void ViewController::createPie(QRectF rect, qreal startAngle, qreal spanAngle)
{
    BPath *path = makeToolPath(ToolSelection::T_SHAPE_PIE);
    if (!path) {
        qDebug() << "createPie - item null";
        return;
    }
    path->makePie(screenToPage(rect), startAngle, spanAngle);
    path->finishDrawing();
    addToCurrentPage(path, false);
}

void ViewController::createAngle(QList<QLineF> lines)
{
    createAngle(lines, false);
}

void ViewController::createAngle(QList<QLineF> lines, bool asSeparate)
{
    if (_selectRect)
        _selectRect->removeSelectedItems();
    if (asSeparate) {
        for (const QLineF &line : qAsConst(lines))
            createLine(line);
        return;
    }
    QList<QLineF> pageLines;
    for (const QLineF &line : qAsConst(lines))
        pageLines.append(QLineF(screenToPage(line.p1()), screenToPage(line.p2())));
    auto *angle = new BComplexShape(ToolSelection::T_LINE_ANGLE, QString());
    // Only the plain protractor folds its angle; the other two give open ones.
    const bool fromPlainProtractor = _protractor && sender() == _protractor.data();
    angle->setupAngle(pageLines, fromPlainProtractor);
    angle->finishCreation();
    addToCurrentPage(angle, false);
}

void ViewController::createChart(ChartData data)
{
    if (!_currentPage)
        return;
    Chart *chart = nullptr;
    const bool editing = _chartConfig && _chartConfig->isEditingChart();
    if (editing) {
        chart = _chartConfig->editedChart();
    } else {
        chart = new Chart(QString());
    }
    if (!chart)
        return;
    QGraphicsItem *item = static_cast<BObject *>(chart)->graphicsItem();
    if (item)
        item->setSelected(true);
    chart->setChartData(data);
    if (!editing && item) {
        // Its parts, laid out, give its size: then it goes to the middle of what the board
        // shows (the page as scrolled and zoomed), clear of the items already there.
        chart->addedToPage();
        if (QGraphicsLayout *layout = chart->layout())
            layout->activate();
        const QRectF bounds = item->boundingRect();
        const QPointF topLeft = placementTopLeft(viewportCentre(), bounds.size());
        item->setTransform(
                QTransform::fromTranslate(topLeft.x() - bounds.left(), topLeft.y() - bounds.top()));
    }
    if (editing)
        requestObjectPropertiesChanged(chart);
    else
        addToCurrentPage(chart, false);
    chart->updateOpacity();
    if (_chartConfig)
        _chartConfig->hideWidget();
    if (_view)
        _view->viewport()->update();
}

void ViewController::createTable()
{
    if (_tableConfig)
        _tableConfig->hideWidget();
    if (!_currentPage)
        return;
    if (_selectRect)
        _selectRect->removeSelectedItems();
    auto *table = new Table(QRectF(0, 0, kNewTableWidth, kNewTableHeight), QString());
    // Its grid gives its size: then it goes where the board is scrolled to, clear of what the
    // page holds, as every insert.
    const QRectF bounds = table->boundingRect();
    const QPointF topLeft = placementTopLeft(viewportCentre(), bounds.size());
    table->setTransform(
            QTransform::fromTranslate(topLeft.x() - bounds.left(), topLeft.y() - bounds.top()));
    table->recordCreationTime();
    table->setAnimationCreationTime(kNewTableCreationTime);
    if (QGraphicsItem *item = table->graphicsItem()) {
        item->setData(ToolSelection::ID_TODELETE, false);
        item->setSelected(true);
    }
    addToCurrentPage(table, false);
    selection()->selectFromPage(_currentPage, false);
    if (_view)
        _view->setFocus();
    requestObjectPropertiesChanged(table);
}

void ViewController::addCoordinateItem(int type, int scalex, int scaley, int scalez)
{
    QRectF area;
    if (_view)
        area = _view->mapToScene(_view->rect()).boundingRect();
    const ToolSelection::Tools kind = type == 0 ? ToolSelection::T_SHAPE_2DCOORDSYSTEM
                                                : ToolSelection::T_SHAPE_3DCOORDSYSTEM;
    auto *system = new BComplexShape(kind, QString());
    if (type == 0)
        system->setupCoordinateSystem2D(area, scalex, scaley, _viewScale);
    else
        system->setupCoordinateSystem3D(area, scalex, scaley, scalez, _viewScale);
    addToCurrentPage(system, false);
}

void ViewController::borderFill(QPointF pos, QColor color)
{
    fillBorderAt(pos, color);
}

void ViewController::textRecognized(QString text)
{
    const bool requested = !_handwritingPositions.isEmpty();
    const HandwritingRequest request
            = requested ? _handwritingPositions.takeFirst() : HandwritingRequest();
    if (request.superseded) {
        // Its strokes are being read again with the rest of their line.
    } else if (text.isEmpty()) {
        QApplication::restoreOverrideCursor();
        if (_handwritingRecognizer && _handwritingRecognizer->hasError())
            emit userMessage(tr("Recognition error. ") + _handwritingRecognizer->errorString());
        else
            emit userMessage(tr("Text not recognized."));
    } else {
        BText *item = placeRecognizedText(text, request, requested);
        // The word tool's line now stands as this text.
        if (item && requested && request.page == _handwrittenLine.page
            && request.area == _handwrittenLine.area) {
            _handwrittenLine.textId = item->objectId();
            _handwrittenLine.text = item->plainText();
            _handwrittenLine.textPosition = item->scenePos();
        }
    }
    // A word's collection ends when it is handed over; the answer comes later, perhaps while
    // the next word is written, which must go on collecting.
    if (_multiClickItem && !requested)
        _multiClickItem->setActive(false);
}

BText *ViewController::placeRecognizedText(const QString &text, const HandwritingRequest &request,
                                           bool requested)
{
    // The word goes to the page it was written on while that page is still there.
    BPage *target = _currentPage;
    BDocument *document = currentDocument();
    if (requested && request.page && document && document->pages().contains(request.page))
        target = request.page;
    BText *replaced = nullptr;
    if (!request.replacesId.isEmpty() && target)
        replaced = dynamic_cast<BText *>(target->objectById(request.replacesId));
    BText *item = replaced ? replaced : new BText(QString());
    item->recordTextVersion();
    Settings *settings = Settings::instance();
    if (replaced) {
        // The line's new text lays itself out afresh, not at the width of its first word.
        replaced->setWidth(0);
        replaced->setTextWidth(-1);
    } else {
        item->setFont(settings->defaultFont);
        item->setDefaultTextColor(settings->textColor);
        item->setFromRecognition(true);
    }
    item->setPlainText(text, true);
    // As tall as it was written: the settings' text size is a size for typing.
    const qreal size = HandRecognitionText::pointSizeFor(text, item->font(), request.area.height());
    if (size > 0) {
        QFont font = item->font();
        font.setPointSizeF(size);
        item->setFont(font);
        QTextCharFormat format;
        format.setFontPointSize(size);
        QTextCursor whole(item->document());
        whole.select(QTextCursor::Document);
        whole.mergeCharFormat(format);
    }
    QPointF position;
    if (requested)
        position = request.position;
    else if (_multiClickItem && _multiClickItem->isActive())
        position = _multiClickItem->boundingRect().topLeft();
    else if (_handwritingRecognizer)
        position = _handwritingRecognizer->textPosition();
    else if (_selectRect)
        position = _selectRect->boundingRect().topLeft();
    // Where it was written was on the screen; on the page shown, what is not gets a place
    // that is on the page.
    if (target == _currentPage && _view && !shownPageArea().contains(position))
        position = QPointF(0, 0);
    const QPointF shift = position - item->scenePos();
    item->moveBy(shift.x(), shift.y());
    if (replaced) {
        requestObjectPropertiesChanged(item);
    } else if (target && target != _currentPage) {
        item->setPageId(target->id());
        target->addObject(item);
        requestObjectPropertiesChanged(item);
    } else {
        addToCurrentPage(item, false);
    }
    item->recordTextVersion();
    return item;
}

void ViewController::startMandala()
{
    if (_mandala && _mandala->isVisible())
        return;
    if (!_currentPage || !_view)
        return;
    if (!_mandala) {
        _mandala = new Mandala();
        connect(_mandala, &Mandala::showSettings, this, &ViewController::showMandalaSettings);
        connect(_mandala, &Mandala::finished, this, &ViewController::onMandalaFinished);
    }
    _mandala->setZValue(std::numeric_limits<double>::max());
    _mandala->setSelected(true);
    _mandala->setArea(_view->viewport()->rect());
    _mandala->switchTool(false);
    _mandala->connectToolSelection(false);
    _mandala->setProperty("viewPan", _view->isPanMode());
    _mandala->setProperty("viewTransform", _currentPage->viewTransform());
    _mandala->setProperty("viewPos", _currentPage->scrollPosition());
    _currentPage->addGraphicsItem(_mandala);
    _mandala->show();
    if (_view->isPanMode())
        _view->setPanModeEnabled(false);
    _view->resetView();
    for (BObject *object : _currentPage->objects(false)) {
        QGraphicsItem *item = object->graphicsItem();
        if (item && item->isVisible()) {
            item->hide();
            _mandala->hiddenObjects().append(object);
        }
    }
}

void ViewController::onMandalaFinished()
{
    if (!_mandala)
        return;
    if (_mandalaSettings && _mandalaSettings->isVisible())
        _mandalaSettings->close();
    _mandala->connectToolSelection(true);
    _mandala->switchTool(true);
    for (BObject *object : qAsConst(_mandala->hiddenObjects())) {
        if (QGraphicsItem *item = object->graphicsItem())
            item->show();
    }
    _mandala->hiddenObjects().clear();

    const QTransform viewTransform = _mandala->property("viewTransform").value<QTransform>();
    const QPoint viewPos = _mandala->property("viewPos").toPoint();
    const bool viewPan = _mandala->property("viewPan").toBool();
    if (_currentPage) {
        _currentPage->setViewTransform(viewTransform);
        _currentPage->setScrollPosition(viewPos);
    }
    if (_view) {
        _view->restoreTransform(viewTransform, viewPos);
        if (viewPan)
            _view->setPanModeEnabled(true);
    }
    for (const char *name : {"viewPan", "viewTransform", "viewPos"})
        _mandala->setProperty(name, QVariant());
    if (_currentPage)
        _currentPage->removeGraphicsItem(_mandala);
    _mandala->hide();

    if (!_mandala->hasStrokes())
        return;
    const QList<QPair<QPainterPath, int>> paths = _mandala->paths();
    if (paths.isEmpty()) {
        qDebug() << "Error, Mandala paths empty.";
        return;
    }
    auto makeStroke = [this](const QPair<QPainterPath, int> &entry) {
        auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
        stroke->setPenColor(_mandala->pathColor(entry.second));
        stroke->setPenWidth(kMandalaPenWidth);
        stroke->setPath(entry.first);
        stroke->finishDrawing();
        return stroke;
    };
    BObject *result = nullptr;
    if (paths.size() == 1) {
        result = makeStroke(paths.first());
    } else {
        auto *group = new BGroup(QString());
        for (const auto &entry : paths)
            group->addChild(makeStroke(entry));
        result = group;
    }
    // The strokes were drawn over the reset view; under the restored view they keep their
    // place on the page.
    if (QGraphicsItem *item = result->graphicsItem())
        item->setTransform(viewTransform.inverted() * item->sceneTransform());
    addToCurrentPage(result, false);
    _mandala->clear();
}

void ViewController::startSplitScreen()
{
    if (!_splitScreen) {
        _splitScreen
                = BoardWindowFactory::create(BoardWindowFactory::SplitScreen, toolWindowParent());
        if (!_splitScreen) {
            qDebug() << "The split screen is not available";
            return;
        }
    }
    QMetaObject::invokeMethod(_splitScreen, "start", Q_ARG(BDocumentManager *, _documentManager));
}

// Results handed in by tool windows: text, pictures and links placed in the view.

QPointF ViewController::viewportCentre() const
{
    if (!_view)
        return QPointF();
    return _view->mapToScene(_view->viewport()->rect().center());
}

QPointF ViewController::placementTopLeft(const QPointF &centre, const QSizeF &size,
                                         const BObjectList &ignored) const
{
    // The spot nearest the point where the item overlaps nothing already on the page and
    // keeps a gap to it, within what the board shows; where no such spot is left, the one
    // that covers the least.
    constexpr double kStep = 16.0;
    constexpr double kGap = 8.0;
    const QSizeF extent(qMax(0.0, size.width()), qMax(0.0, size.height()));
    const QPointF start = centre - QPointF(extent.width(), extent.height()) / 2.0;
    const QRectF area = placementArea();
    if (!_currentPage || area.isEmpty())
        return start;
    QList<QRectF> standing;
    const QRectF reach = area.adjusted(-kGap, -kGap, kGap, kGap);
    for (BObject *object : _currentPage->objects()) {
        QGraphicsItem *item
                = object && !ignored.contains(object) ? object->graphicsItem() : nullptr;
        if (!item || !item->isVisible())
            continue;
        const QRectF bounds = item->sceneBoundingRect().adjusted(-kGap, -kGap, kGap, kGap);
        if (bounds.intersects(reach) || bounds.intersects(QRectF(start, extent)))
            standing.append(bounds);
    }
    const auto covered = [&standing, &extent](const QPointF &topLeft) {
        const QRectF candidate(topLeft, extent.isEmpty() ? QSizeF(1, 1) : extent);
        double sum = 0.0;
        for (const QRectF &rect : qAsConst(standing)) {
            const QRectF common = rect.intersected(candidate);
            sum += common.width() * common.height();
        }
        return sum;
    };
    double least = covered(start);
    if (least <= 0.0)
        return start;

    // Steps that keep the item inside the area, on each side of the starting spot; an item
    // larger than the area stays centred on that axis.
    const auto range
            = [](double from, double length, double low, double high, int *first, int *last) {
                  if (length > high - low) {
                      *first = *last = 0;
                      return;
                  }
                  *first = int(std::ceil((low - from) / kStep));
                  *last = int(std::floor((high - length - from) / kStep));
              };
    int firstX = 0, lastX = 0, firstY = 0, lastY = 0;
    range(start.x(), extent.width(), area.left(), area.right(), &firstX, &lastX);
    range(start.y(), extent.height(), area.top(), area.bottom(), &firstY, &lastY);
    QVector<QPoint> steps;
    for (int dy = firstY; dy <= lastY; ++dy) {
        for (int dx = firstX; dx <= lastX; ++dx)
            steps.append(QPoint(dx, dy));
    }
    // Nearest first; of two as near, the one lower and further right.
    std::stable_sort(steps.begin(), steps.end(), [](const QPoint &a, const QPoint &b) {
        const int da = a.x() * a.x() + a.y() * a.y();
        const int db = b.x() * b.x() + b.y() * b.y();
        if (da != db)
            return da < db;
        return a.y() != b.y() ? a.y() > b.y() : a.x() > b.x();
    });
    QPointF best = start;
    for (const QPoint &step : qAsConst(steps)) {
        const QPointF topLeft = start + QPointF(step) * kStep;
        const double cover = covered(topLeft);
        if (cover < least) {
            least = cover;
            best = topLeft;
            if (cover <= 0.0)
                break;
        }
    }
    return best;
}

QSizeF ViewController::placedPictureSize(const QSizeF &natural) const
{
    // A margin round the picture leaves its handles and the page beside it in sight.
    constexpr double kFitShare = 0.9;
    const QRectF area = placementArea();
    if (area.isEmpty() || natural.width() <= 0 || natural.height() <= 0
        || (natural.width() <= area.width() && natural.height() <= area.height()))
        return natural;
    const double factor
            = kFitShare * qMin(area.width() / natural.width(), area.height() / natural.height());
    return QSizeF(natural.width() * factor, natural.height() * factor);
}

QRectF ViewController::placementArea() const
{
    // The classic bar lies over the top of the board: new items start below it.
    QRectF area = shownPageArea();
    if (!area.isEmpty())
        area.setTop(qBound(area.top(), insertOrigin().y(), area.bottom()));
    return area;
}

QRectF ViewController::shownPageArea() const
{
    if (!_view)
        return QRectF();
    return _view->mapToScene(_view->viewport()->rect()).boundingRect();
}

void ViewController::addTextItem(QString text)
{
    auto *item = new BText(QString());
    Settings *settings = Settings::instance();
    item->setFont(settings->defaultFont);
    item->setDefaultTextColor(settings->textColor);
    item->setHtml(text);
    const QRectF bounds = item->boundingRect();
    const QPointF topLeft = placementTopLeft(viewportCentre(), bounds.size());
    item->moveBy(topLeft.x() - bounds.left(), topLeft.y() - bounds.top());
    addToCurrentPage(item, false);
}

void ViewController::addScreenshot(QImage image)
{
    // A picture of a part of the screen carries that part (screen coordinates) as its text
    // "screenArea"; it lands where it was taken when that part shows the board. Any other
    // picture lands centred in the view.
    QPointF topLeft;
    if (_view) {
        QWidget *viewport = _view->viewport();
        const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
        const QStringList area = image.text(QStringLiteral("screenArea")).split(QLatin1Char(','));
        QRect screenArea;
        if (area.size() == 4)
            screenArea = QRect(area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt());
        const QPoint start
                = screenArea.isValid() ? viewport->mapFromGlobal(screenArea.topLeft()) : QPoint();
        if (screenArea.isValid()
            && viewport->rect().contains(QRect(start, screenArea.size()).center())) {
            topLeft = _view->mapToScene(start);
        } else {
            topLeft = placementTopLeft(viewportCentre(), size);
        }
    }
    auto *picture = new BImage(QString());
    picture->setPixmap(topLeft, QPixmap::fromImage(image));
    if (_selectRect)
        _selectRect->removeSelectedItems();
    addToCurrentPage(picture, false);
    selection()->addObject(picture, false);
    if (QWidget *window = toolWindowParent())
        window->setFocus();
}

void ViewController::addWebPageObjectLink(QString url)
{
    auto *link = new BImage(QString());
    const QPixmap icon(QStringLiteral(":/icons/icons/Hyperlink/WebPageLink_item.png"));
    link->setPixmap(placementTopLeft(viewportCentre(), QSizeF(icon.size())), icon);
    link->setHyperlink(QStringLiteral("i") + QUrl::fromUserInput(url).toString());
    addToCurrentPage(link, false);
}

void ViewController::createImage(QPixmap &image)
{
    if (image.isNull() || image.width() <= 0) {
        qDebug() << "item null";
        return;
    }
    const double ratio = double(image.height()) / image.width();
    const QSize viewSize = _view ? _view->size() : QSize();
    const QPointF centre = _view ? _view->viewportTransform().inverted().map(
                                   QPointF(viewSize.width() / 2.0, viewSize.height() / 2.0))
                                 : QPointF();
    auto *picture = new BImage(QString());
    picture->setPixmap(placementTopLeft(centre, QSizeF(300.0, 300.0 * ratio)), image);
    picture->scaleTo(QSizeF(300.0, 300.0 * ratio));
    addToCurrentPage(picture, false);
}

void ViewController::inserScreeens(QList<QImage> screens)
{
    if (screens.isEmpty())
        return;
    // The pictures in rows as wide as the view, the rows together placed as one insert: in
    // view and clear of what the page holds, so a second shot does not cover the first.
    const QRectF area = placementArea();
    const double rowWidth = area.isEmpty() ? 0.0 : area.width();
    QList<QPointF> spots;
    QRectF rows;
    QPointF point(0, 0);
    for (const QImage &screen : qAsConst(screens)) {
        spots.append(point);
        rows |= QRectF(point, QSizeF(screen.size()));
        point.rx() += screen.width() + 0.1 * screen.width();
        // The row breaks on the width of the picture just placed, not the next one.
        if (rowWidth < point.x() + screen.width()) {
            point.setX(0);
            point.ry() += screen.height() + 0.1 * screen.height();
        }
    }
    const QPointF topLeft = placementTopLeft(viewportCentre(), rows.size());
    for (int i = 0; i < screens.size(); ++i) {
        auto *picture = new BImage(QString());
        picture->setPixmap(topLeft + spots.at(i), QPixmap::fromImage(screens.at(i)));
        addToCurrentPage(picture, false);
    }
    if (_selectRect)
        _selectRect->removeSelectedItems();
}

void ViewController::addFileItem(QString file)
{
    addFileItem(file, QPoint(0, 0));
}

void ViewController::addFileItem(QString file, QPoint pos)
{
    // No point given: the file is placed in the middle of what the view shows.
    const bool centred = pos.isNull() && _view;
    if (centred)
        pos = viewportCentre().toPoint();
    if (!QFileInfo(file).suffix().contains(QLatin1String("SWF"), Qt::CaseInsensitive)) {
        addDropItem(centred ? viewportCentre() : QPointF(pos), file, centred);
        return;
    }
    // Flash clips no longer play anywhere; a placeholder keeps the link to the file.
    auto *placeholder = new BImage(QString());
    const QPixmap icon(QStringLiteral(":/icons/icons/fileFormats/swf.png"));
    placeholder->setPixmap(placementTopLeft(QPointF(pos), QSizeF(icon.size())), icon);
    placeholder->setHyperlink(QUrl::fromUserInput(file).toString());
    ChosenLinkFiles::noteLink(placeholder->hyperlink());
    addToCurrentPage(placeholder, false);
    if (_selectRect)
        _selectRect->removeSelectedItems();
    QPainterPath spot;
    spot.addRect(QRectF(QPointF(pos), QSizeF(1, 1)));
    setSelection(spot);
}
