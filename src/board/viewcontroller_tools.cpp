#include "viewcontroller.h"

#include "graphicsview.h"
#include "ocr_speech/texttospeech.h"
#include "instruments/compass.h"
#include "instruments/coordinatesettingswidget.h"
#include "instruments/geoprotractor.h"
#include "instruments/protractor.h"
#include "instruments/protractortoggleable.h"
#include "instruments/ruler.h"
#include "instruments/triangle.h"
#include "objects/chartconfig.h"
#include "objects/tableconfig.h"
#include "selection.h"
#include "widgets/dialogs/themewidget.h"

#include <QDebug>
#include <QUrl>

// Every tool window is made on its first launch, kept, and shown again by later launches, so
// that it keeps its place and contents between uses.

QWidget *ViewController::toolWindowParent() const
{
    return qobject_cast<QWidget *>(parent());
}

Ruler *ViewController::ruler() const
{
    return _ruler;
}

Triangle *ViewController::triangleSquare() const
{
    return _triangleSquare;
}

Triangle *ViewController::setSquare() const
{
    return _setSquare;
}

Compass *ViewController::compass() const
{
    return _compass;
}

Protractor *ViewController::protractor() const
{
    return _protractor;
}

ChartConfig *ViewController::chartConfig() const
{
    return _chartConfig;
}

TableConfig *ViewController::tableConfig() const
{
    return _tableConfig;
}

ThemeWidget *ViewController::themeWidget() const
{
    return _themeWidget;
}

void ViewController::connectToolLaunchers()
{
    ToolSelection *tools = ToolSelection::instance();
    connect(tools, &ToolSelection::coordinateSystem, this, &ViewController::showCoordinateWindow);
    connect(tools, &ToolSelection::showPageReplay, this, &ViewController::showPageReplay);
    connect(tools, &ToolSelection::showChart, this, &ViewController::showChart);
    connect(tools, &ToolSelection::showTable, this, &ViewController::showTable);
    connect(tools, &ToolSelection::showRuler, this, &ViewController::showRuler);
    connect(tools, &ToolSelection::hideRuler, this, &ViewController::hideRuler);
    connect(tools, &ToolSelection::showProtractor, this, &ViewController::showProtractor);
    connect(tools, &ToolSelection::hideProtractor, this, &ViewController::hideProtractor);
    connect(tools, &ToolSelection::showGeoProtractor, this, &ViewController::showGeoProtractor);
    connect(tools, &ToolSelection::hideGeoProtractor, this, &ViewController::hideGeoProtractor);
    connect(tools, &ToolSelection::showProtractorToggleable, this, &ViewController::showProtractorToggleable);
    connect(tools, &ToolSelection::hideProtractorToggleable, this, &ViewController::hideProtractorToggleable);
    connect(tools, &ToolSelection::showCompass, this, &ViewController::showCompass);
    connect(tools, &ToolSelection::hideCompass, this, &ViewController::hideCompass);
    connect(tools, &ToolSelection::showTriangleSquare, this, &ViewController::showTriangleSquare);
    connect(tools, &ToolSelection::hideTriangleSquare, this, &ViewController::hideTriangleSquare);
    connect(tools, &ToolSelection::showSetSquare, this, &ViewController::showSetSquare);
}

void ViewController::stackUnderTouchMenu(QWidget *instrument)
{
    if (instrument && _modernMenu && instrument->parentWidget() == _modernMenu->parentWidget())
        instrument->stackUnder(_modernMenu);
}

void ViewController::showCoordinateWindow()
{
    if (!_coordinateWidget) {
        _coordinateWidget = new CoordinateSettingsWidget(toolWindowParent());
        connect(_coordinateWidget, SIGNAL(coordSystem(int, int, int, int)), this,
                SLOT(addCoordinateItem(int, int, int, int)));
    }
    _coordinateWidget->show();
}

void ViewController::showChart()
{
    if (!_chartConfig) {
        _chartConfig = new ChartConfig(toolWindowParent());
        connect(_chartConfig, SIGNAL(createChart(ChartData)), this, SLOT(createChart(ChartData)));
    }
    _chartConfig->clearEditedChart();
    _chartConfig->showWidgetOnScreen();
}

void ViewController::showTable()
{
    if (!_tableConfig) {
        _tableConfig = new TableConfig(toolWindowParent());
        connect(_tableConfig, SIGNAL(createTable()), this, SLOT(createTable()),
                Qt::QueuedConnection);
    }
    _tableConfig->showWidgetOnScreen();
}

void ViewController::showRuler(QPoint pos)
{
    if (!_ruler) {
        _ruler = new Ruler(toolWindowParent());
        connect(_ruler, SIGNAL(createLine(QLineF)), this, SLOT(createLine(QLineF)));
    }
    stackUnderTouchMenu(_ruler);
    _ruler->showAt(pos);
}

void ViewController::showProtractor(QPoint pos)
{
    if (!_protractor) {
        _protractor = new Protractor(toolWindowParent());
        connect(_protractor, SIGNAL(createAngle(QList<QLineF>)), this,
                SLOT(createAngle(QList<QLineF>)));
    }
    stackUnderTouchMenu(_protractor);
    _protractor->showAt(pos);
}

void ViewController::showGeoProtractor(QPoint pos)
{
    if (!_geoProtractor) {
        _geoProtractor = new GeoProtractor(toolWindowParent());
        connect(_geoProtractor, SIGNAL(createAngle(QList<QLineF>)), this,
                SLOT(createAngle(QList<QLineF>)));
    }
    stackUnderTouchMenu(_geoProtractor);
    _geoProtractor->showAt(pos);
}

void ViewController::showProtractorToggleable(QPoint pos)
{
    if (!_protractorToggleable) {
        _protractorToggleable = new ProtractorToggleable(toolWindowParent());
        connect(_protractorToggleable, SIGNAL(createAngle(QList<QLineF>)), this,
                SLOT(createAngle(QList<QLineF>)));
    }
    stackUnderTouchMenu(_protractorToggleable);
    _protractorToggleable->showAt(pos);
}

void ViewController::showCompass(QPoint pos)
{
    if (!_compass) {
        _compass = new Compass(toolWindowParent());
        connect(_compass, SIGNAL(createArc(QRectF, qreal, qreal)), this,
                SLOT(createArc(QRectF, qreal, qreal)));
        connect(_compass, SIGNAL(createPie(QRectF, qreal, qreal)), this,
                SLOT(createPie(QRectF, qreal, qreal)));
    }
    stackUnderTouchMenu(_compass);
    _compass->showAt(pos);
}

void ViewController::showTriangleSquare(QPoint pos)
{
    if (!_triangleSquare) {
        _triangleSquare = new Triangle(45.0, toolWindowParent());
        connect(_triangleSquare, SIGNAL(createLine(QLineF)), this, SLOT(createLine(QLineF)));
    }
    stackUnderTouchMenu(_triangleSquare);
    _triangleSquare->showAt(pos);
}

void ViewController::showSetSquare()
{
    if (!_setSquare) {
        _setSquare = new Triangle(30.0, toolWindowParent());
        connect(_setSquare, SIGNAL(createLine(QLineF)), this, SLOT(createLine(QLineF)));
    }
    stackUnderTouchMenu(_setSquare);
    _setSquare->showAt(QPoint(0, 0));
}

namespace {
// Page event actions hide instruments by name; one never made or already hidden stays so.
void hideIfShown(QWidget *instrument)
{
    if (instrument && instrument->isVisible())
        instrument->hide();
}
} // namespace

void ViewController::hideRuler()
{
    hideIfShown(_ruler);
}

void ViewController::hideProtractor()
{
    hideIfShown(_protractor);
}

void ViewController::hideGeoProtractor()
{
    hideIfShown(_geoProtractor);
}

void ViewController::hideProtractorToggleable()
{
    hideIfShown(_protractorToggleable);
}

void ViewController::hideCompass()
{
    hideIfShown(_compass);
}

void ViewController::hideTriangleSquare()
{
    hideIfShown(_triangleSquare);
}


void ViewController::showThemeWidget()
{
    QWidget *window = toolWindowParent();
    if (!_themeWidget)
        _themeWidget = new ThemeWidget(window);
    if (window) {
        // A page of its own is placed in screen coordinates, a child in the window's.
        const QPoint centre = _themeWidget->isWindow() ? window->geometry().center()
                                                       : window->rect().center();
        _themeWidget->move(centre - _themeWidget->rect().center());
    }
    _themeWidget->showWidget(false, true);
}

void ViewController::showVoteSettings()
{
    emit userMessage(tr("This is a vote object, and it can only be edited by a teacher"));
}

void ViewController::voteEditingFinished(bool accepted)
{
    Q_UNUSED(accepted)
}

void ViewController::readAloud(QString text)
{
    if (!_textToSpeech)
        _textToSpeech = new TextToSpeech(this);
    _textToSpeech->say(text);
}
