/*
 * Keeps the chosen tool with its drawing parameters, page background and table size, and tells
 * listeners about changes through Qt signals. Setters that notify store the new value before the
 * signal announcing it, so a directly connected slot already reads the new state. Opening requests
 * leave that state alone: a tool number is only turned into the matching signal. The static
 * helpers sort tool values into groups, translate them to and from enumerator names, and build
 * ready-made parameters, which take effect once passed to setCurrentParams().
 */
#include "toolselection.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QPainter>

namespace {
const QString kEraserCursorPicture = QStringLiteral(":/icons/icons/cursor/eraserMain.png");
const QString kScratchCursorPicture = QStringLiteral(":/icons/icons/cursor/scratchBrush.png");
constexpr int kDotImageSize = 8;
constexpr int kLassoWidth = 100;
constexpr int kPhysicalForceWidth = 4;

// A cursor from a picture with its hot spot in the centre; a cross when the picture is missing.
QCursor pictureCursor(const QString &picture)
{
    const QPixmap pixmap(picture);
    if (pixmap.isNull())
        return QCursor(Qt::CrossCursor);
    // Integer division rounds the hot spot down: a picture 33 pixels wide gets 16.
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

QImage makeDotImage()
{
    QImage image(kDotImageSize, kDotImageSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(Qt::yellow));
    painter.setBrush(QColor(255, 165, 0));
    // Centre 3 and radius 3 span 0 to 6 on both axes, which leaves room for the rim inside the
    // 8-pixel image.
    painter.drawEllipse(QPointF(3, 3), 3, 3);
    return image;
}
} // namespace

// Private, so only instance() can build the shared object; other owners must use the constructor
// that takes a parent.
ToolSelection::ToolSelection() = default;

ToolSelection::ToolSelection(QObject *parent)
    : QObject(parent)
{
}

ToolSelection *ToolSelection::instance()
{
    // Created on first use, without a parent, and kept until the program ends.
    static ToolSelection *selection = new ToolSelection();
    // The object belongs to the thread that makes the first call, which decides where queued
    // signals to it are delivered.
    return selection;
}

void ToolSelection::setCurrentTool(Tools tool)
{
    // An application-wide override cursor would hide whatever cursor a view sets, so one level of
    // it is taken off first. Slots of this early changeCursor still read the previous tool from
    // currentTool().
    if (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        emit changeCursor(QCursor(Qt::ArrowCursor));
        qDebug().noquote() << QStringLiteral("Resetting cursors");
    }
    qDebug().noquote() << QStringLiteral("Selecting tool:") << toolName(tool);
    // Stored before the switch, so that slots of the signals below see the new tool.
    m_currentTool = tool;

    switch (tool) {
    case T_ERASER_LINE:
        emit changeCursor(pictureCursor(kEraserCursorPicture));
        break;
    case T_ERASER_SCRATCHCARD:
        emit changeCursor(pictureCursor(kScratchCursorPicture));
        break;
    case T_TEXT_STT:
        // No cursor is sent here: the views keep the one they have, or the arrow sent above if an
        // override was removed.
        emit showSTTWidget();
        break;
    case T_CRUISE:
        emit changeCursor(QCursor(Qt::OpenHandCursor));
        break;
    default:
        emit changeCursor(QCursor(Qt::ArrowCursor));
        break;
    }
    // Sent last, and also when the same tool is chosen again.
    emit currentToolChanged();
}

ToolSelection::Tools ToolSelection::takeCurrentTool()
{
    const Tools tool = m_currentTool;
    // A second call gives T_NONE until setCurrentTool() runs again.
    m_currentTool = T_NONE;
    return tool;
}

void ToolSelection::setCurrentParams(const ToolParams &params, bool notify)
{
    m_currentParams = params;
    if (notify)
        emit currentParamsChanged();
}

ToolSelection::Tools ToolSelection::toolGroup(int tool)
{
    // T_PEN_POINT2POINT (265) lies between T_PEN_TEXTURE (264) and T_PEN_FANCY (266) but counts as
    // multi-click, so the range stops before it and T_PEN_FANCY is tested by itself. The ranges
    // here rely on enumerator order: a tool inserted inside one joins its group.
    if ((tool >= T_PEN_PEN && tool <= T_PEN_TEXTURE) || tool == T_PEN_FANCY)
        return T_PEN;
    if (tool == T_PEN_POINT2POINT || tool == T_TEXT_WORD || tool == T_LINE_RUBBER_BAND
        || tool == T_PHYSICAL_FORCE)
        return T_MULTICLICK;
    if (tool == T_ERASER_LINE || tool == T_ERASER_SELECTDELETE || tool == T_ERASER_SCRATCHCARD)
        return T_ERASER;
    if (tool >= T_LINE_ARC && tool <= T_LINE_WAVE)
        return T_LINE;
    // Two ranges leave out the marker T_FLOWSHAPES_BEGIN (1039) between them; it comes back as
    // itself.
    if ((tool >= T_SHAPE_CIRCLE && tool <= T_SHAPE_PIE)
        || (tool >= T_FLOWSHAPE_LINE && tool <= T_FLOWSHAPE_LOOP_END))
        return T_SHAPE;
    if (tool >= T_INKFORM_PIE_CHART && tool <= T_INKFORM_MIND_MAP)
        return T_INKFORM;
    if (tool >= T_VIDEO_VLC && tool <= T_SCREENSHARE_WIDGET)
        return T_MULTIMEDIA;
    if (tool >= T_3DSHAPE_CUBE && tool <= T_LINE_ANGLE)
        return T_COMPLEX_SHAPE;
    return static_cast<Tools>(tool);
}

bool ToolSelection::isDrawingToolGroup(int tool)
{
    // Grouping first makes T_PEN_POINT2POINT no drawing tool, since its group is T_MULTICLICK,
    // while T_FLOWSHAPE_LINE is one through T_SHAPE.
    const Tools group = toolGroup(tool);
    return group == T_PEN || group == T_LINE || group == T_SHAPE || group == T_COMPLEX_SHAPE;
}

QString ToolSelection::toolName(int tool)
{
    // valueToKey() gives a null pointer for an unknown value, which fromLatin1() turns into a null
    // string.
    return QString::fromLatin1(QMetaEnum::fromType<Tools>().valueToKey(tool));
}

int ToolSelection::toolFromName(const QString &name)
{
    if (name.isEmpty())
        return -1;
    return QMetaEnum::fromType<Tools>().keyToValue(name.toLocal8Bit().constData());
}

QString ToolSelection::itemDataName(int itemData)
{
    return QString::fromLatin1(QMetaEnum::fromType<ItemData>().valueToKey(itemData));
}

// Takes MathTools values only: the numbers overlap with MiniTools, so 0 opens the 45-degree set
// square here but the magnifier in showMiniTool().
void ToolSelection::showMathTool(int tool)
{
    switch (tool) {
    case MMT_SETQUARD_45:
        emit showTriangleSquare(QPoint(0, 0));
        break;
    case MMT_SETQUARD_30:
        emit showSetSquare();
        break;
    case MMT_RULER:
        emit showRuler(QPoint(0, 0));
        break;
    case MMT_PROTRACTOR:
        emit showProtractor(QPoint(0, 0));
        break;
    case MMT_GEOPROTRACTOR:
        emit showGeoProtractor(QPoint(0, 0));
        break;
    case MMT_PROTRACTOR_TOGGLEABLE:
        emit showProtractorToggleable(QPoint(0, 0));
        break;
    case MMT_COMPASSES:
        emit showCompass(QPoint(0, 0));
        break;
    case MMT_FUNCTION_GRAPH:
        emit showFunctionPlot();
        break;
    case MMT_COORDINATE_SYSTEM:
        emit coordinateSystem();
        break;
    case MMT_FORMULA_RECOGNITION:
        emit formulaRecognition();
        break;
    case MMT_CALCULATOR:
        emit showCalculator();
        break;
    default:
        break;
    }
}

void ToolSelection::showMiniTool(int tool)
{
    switch (tool) {
    case MT_MAGNIFIER:
        emit showMagnifier();
        break;
    case MT_SCREEN_WRAP:
        emit showScreenWrap();
        break;
    case MT_SPOT_LIGHT:
        emit showSpotlight();
        break;
    case MT_SCREEN_CAMERA:
        emit showScreenCamera();
        break;
    case MT_CLOCK:
        emit showClock();
        break;
    case MT_CALENDAR:
        emit showCalendar();
        break;
    case MT_TIMER:
        emit showTimer();
        break;
    case MT_PHYSICAL_SHOW:
        emit showPhysicalShow();
        break;
    case MT_PAGE_REPLAY:
        emit showPageReplay();
        break;
    case MT_BOARD_IN_BOARD:
        emit showBoardInBoard();
        break;
    case MT_SCREENSHOT:
        emit showScreenshot();
        break;
    case MT_BLACKSCREEN:
        emit showBlackScreen();
        break;
    case MT_CHART:
        emit showChart();
        break;
    case MT_TABLE:
        emit showTable();
        break;
    case MT_SHADE:
        emit showShade();
        break;
    case MT_INKFORM:
        emit showInkform();
        break;
    case MT_TEACHING_CLOCK:
        emit showTeachingClock();
        break;
    default:
        break;
    }
}

void ToolSelection::setPageBackground(const PageBackground &background)
{
    m_sceneBackground = background;
    // Sent on each call, without comparing the backgrounds.
    emit sceneBgChanged();
}

// Emits nothing, so whoever places a table has to ask tableSize() at that moment.
void ToolSelection::setTableSize(int rows, int columns)
{
    m_tableRows = rows;
    m_tableColumns = columns;
}

void ToolSelection::setInkformTextEditActive(bool active)
{
    m_inkformTextEdit = active;
    emit inkformTextEditChanged(active);
}

QImage ToolSelection::dotImage()
{
    // Drawn once and then shared by implicit copies. A QImage, unlike a QPixmap, may outlive the
    // application object, so the pixmaps are made per call.
    static const QImage image = makeDotImage();
    return image;
}

// Needs a running GUI application because of the pixmap; the stroke colour stays at its default
// black and the fill stays invalid.
ToolSelection::ToolParams ToolSelection::selectionParams()
{
    ToolParams params;
    params.width = kLassoWidth;
    params.texture = QPixmap::fromImage(dotImage());
    return params;
}

ToolSelection::ToolParams ToolSelection::selectDeleteParams()
{
    ToolParams params;
    params.width = kLassoWidth;
    params.texture = QPixmap::fromImage(dotImage());
    return params;
}

ToolSelection::ToolParams ToolSelection::physicalForceParams()
{
    ToolParams params;
    params.width = kPhysicalForceWidth;
    params.strokeColor = QColor(Qt::black);
    return params;
}

#include "moc_toolselection.cpp"
