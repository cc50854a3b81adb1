/*
 * Opens the board's tool windows and brings what they produce back to the controller.
 * connectToolLaunchers ties the signals of ToolSelection to the slots here; a slot makes its
 * window if the member pointer is still null, connects the window's result signals to the
 * controller's own slots, then places and shows it. The measuring instruments share one further
 * path: stack under the menu, note whether already visible, show, then step aside from the others.
 * Windows that come from BoardWindowFactory are known only as plain widgets, so they are driven by
 * method name. The slide show and the handwriting reader are set from outside and only connected
 * here.
 */
#include "viewcontroller.h"

#include "media/bmultimedia.h"

#include "boardwindowfactory.h"
#include "graphicsview.h"
#include "instruments/blackscreen.h"
#include "instruments/calculator.h"
#include "instruments/compass.h"
#include "instruments/coordinatesettingswidget.h"
#include "instruments/functionplot.h"
#include "instruments/geoprotractor.h"
#include "instruments/protractor.h"
#include "instruments/protractortoggleable.h"
#include "instruments/ruler.h"
#include "instruments/teachingclock.h"
#include "instruments/timer.h"
#include "instruments/triangle.h"
#include "objects/chartconfig.h"
#include "objects/tableconfig.h"
#include "ocr_speech/texttospeech.h"
#include "presentation/calendar.h"
#include "presentation/clock.h"
#include "presentation/magnifier.h"
#include "presentation/mandala.h"
#include "presentation/mandalasettingswidget.h"
#include "presentation/screenshot.h"
#include "presentation/screenwrap.h"
#include "presentation/shade.h"
#include "presentation/slideshow.h"
#include "presentation/slideshowwidget.h"
#include "presentation/spotlight.h"
#include "recognition/formula/formularecognition.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "recognition/inkform/moderninkformdialog.h"
#include "selection.h"
#include "widgets/base/windowplacement.h"
#include "widgets/dialogs/themewidget.h"

#include <QDebug>
#include <QUrl>

// Every tool window is made on its first launch, kept, and shown again by later launches, so
// that it keeps its place and contents between uses.

namespace {
// How far a new instrument stands from one already open at its place.
constexpr int kInstrumentOffset = 60;

// Instruments open at the middle of the board; one opened while others are open there moves
// down and to the right by one step for each of them, as long as it stays on the window.
void offsetFromOpenInstruments(QWidget *instrument, const QList<QWidget *> &instruments)
{
    // Positions are compared with the parent's area below, so an instrument without a parent
    // widget cannot be offset.
    if (!instrument || !instrument->parentWidget())
        return;
    int open = 0;
    for (QWidget *other : instruments) {
        // Instruments never made are null in the list, and hidden ones take up no place, so
        // neither counts.
        if (other && other != instrument && other->isVisible())
            ++open;
    }
    if (open == 0)
        return;
    const QRect parent = instrument->parentWidget()->rect();
    // The step grows with the count: with two others open the instrument moves by 120 each way,
    // clear of the one that moved by 60.
    const QPoint step(kInstrumentOffset * open, kInstrumentOffset * open);
    QPoint next = instrument->pos() + step;
    // Only the centre has to stay inside the parent. In a parent 800 wide, a centre at x 700 with
    // two others open would land at 820, so the instrument goes up and left to 580 instead.
    if (!parent.contains(QRect(next, instrument->size()).center()))
        next = instrument->pos() - step;
    instrument->move(next);
}
} // namespace

void ViewController::offsetNewInstrument(QWidget *instrument, bool wasShown)
{
    // The caller must read visibility before showing the instrument, since by now it is visible in
    // either case. One that was already open is not pushed further along by another launch.
    if (wasShown)
        return;
    offsetFromOpenInstruments(instrument,
                              {_ruler, _protractor, _geoProtractor, _protractorToggleable, _compass,
                               _triangleSquare, _setSquare});
}

QWidget *ViewController::toolWindowParent() const
{
    // Null when the controller's parent is missing or is not a widget. Methods here that measure
    // the window check for that before using it.
    return qobject_cast<QWidget *>(parent());
}

// This and the getters below hand out the stored pointer without making a window, so callers must
// be ready for null before the first launch.
Ruler *ViewController::ruler() const
{
    return _ruler;
}

// Made with 45.0, while setSquare returns the Triangle made with 30.0; they are separate objects
// and can be open together.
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

Mandala *ViewController::mandala() const
{
    return _mandala;
}

SlideShow *ViewController::slideShow() const
{
    return _slideShow;
}

// Meant to run once per controller. These connections are not unique, so a second call would run
// each slot twice per signal; showWebView, for one, could then open two browsers for one request.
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
    connect(tools, &ToolSelection::showProtractorToggleable, this,
            &ViewController::showProtractorToggleable);
    connect(tools, &ToolSelection::hideProtractorToggleable, this,
            &ViewController::hideProtractorToggleable);
    connect(tools, &ToolSelection::showCompass, this, &ViewController::showCompass);
    connect(tools, &ToolSelection::hideCompass, this, &ViewController::hideCompass);
    connect(tools, &ToolSelection::showTriangleSquare, this, &ViewController::showTriangleSquare);
    connect(tools, &ToolSelection::hideTriangleSquare, this, &ViewController::hideTriangleSquare);
    connect(tools, &ToolSelection::showSetSquare, this, &ViewController::showSetSquare);
    connect(tools, &ToolSelection::showCalculator, this, &ViewController::showCalculator);
    connect(tools, &ToolSelection::showPhysicalShow, this, &ViewController::showPhysicalShow);
    connect(tools, &ToolSelection::showScreenCamera, this, &ViewController::showScreenCamera);
    connect(tools, &ToolSelection::showSTTWidget, this, &ViewController::showSTTWidget);
    // Image recognition opens no window from this group; the request goes straight to the command
    // that works on items.
    connect(tools, &ToolSelection::showImageOcr, this, &ViewController::itemImageOcr);
    connect(tools, &ToolSelection::showBlackScreen, this, &ViewController::showBlackScreen);
    connect(tools, &ToolSelection::showTimer, this, &ViewController::showTimer);
    connect(tools, &ToolSelection::showTeachingClock, this, &ViewController::showTeachingClock);
    connect(tools, &ToolSelection::formulaRecognition, this,
            &ViewController::showFormulaRecognition);
    connect(tools, &ToolSelection::showShade, this, &ViewController::showShade);
    connect(tools, &ToolSelection::showSpotlight, this, &ViewController::showSpotlight);
    connect(tools, &ToolSelection::showClock, this, &ViewController::showClock);
    connect(tools, &ToolSelection::showScreenWrap, this, &ViewController::showScreenWrap);
    connect(tools, &ToolSelection::showScreenshot, this, &ViewController::showScreenshot);
    connect(tools, &ToolSelection::addScreenshot, this, &ViewController::addScreenshot);
    connect(tools, &ToolSelection::showCalendar, this, &ViewController::showCalendar);
    connect(tools, &ToolSelection::showBoardInBoard, this, &ViewController::showBoardInBoard);
    connect(tools, &ToolSelection::showFunctionPlot, this, &ViewController::showFunctionPlot);
    connect(tools, &ToolSelection::showMagnifier, this, &ViewController::showMagnifier);
    connect(tools, &ToolSelection::showInkform, this, &ViewController::showInkform);
    connect(tools, &ToolSelection::showWebView, this, &ViewController::showWebView);
    connect(tools, &ToolSelection::showTextSearch, this, &ViewController::showTextSearch);
    connect(tools, &ToolSelection::showSlideShowUi, this, &ViewController::showSlideShowUi);
    connect(tools, &ToolSelection::startMandala, this, &ViewController::startMandala);
    connect(tools, &ToolSelection::startSplitScreen, this, &ViewController::startSplitScreen);
}

void ViewController::stackUnderTouchMenu(QWidget *instrument)
{
    // Qt can only stack a widget under a sibling, hence the test for a common parent. With no menu
    // the stacking order is left as it is.
    if (instrument && _modernMenu && instrument->parentWidget() == _modernMenu->parentWidget())
        instrument->stackUnder(_modernMenu);
}

void ViewController::showCoordinateWindow()
{
    if (!_coordinateWidget) {
        _coordinateWidget = new CoordinateSettingsWidget(toolWindowParent());
        // Connections written with SIGNAL and SLOT are matched by text at run time. A changed name
        // or argument list still compiles and only gives a warning when the window is first made,
        // so both ends must be edited together.
        connect(_coordinateWidget, SIGNAL(coordSystem(int, int, int, int)), this,
                SLOT(addCoordinateItem(int, int, int, int)));
        // Passed on signal to signal, so the window's messages appear as the controller's own.
        connect(_coordinateWidget, SIGNAL(userMessage(QString)), this,
                SIGNAL(userMessage(QString)));
    }
    _coordinateWidget->show();
}

void ViewController::showChart()
{
    if (!_chartConfig) {
        _chartConfig = new ChartConfig(toolWindowParent());
        connect(_chartConfig, SIGNAL(createChart(ChartData)), this, SLOT(createChart(ChartData)));
    }
    // The window is kept between launches, so the chart it was last editing is cleared before it
    // opens for a new one.
    _chartConfig->clearEditedChart();
    _chartConfig->showWidgetOnScreen();
}

void ViewController::showTable()
{
    if (!_tableConfig) {
        _tableConfig = new TableConfig(toolWindowParent());
        // Queued, so createTable runs from the event loop after the window's own handler has
        // returned, not in the middle of it.
        connect(_tableConfig, SIGNAL(createTable()), this, SLOT(createTable()),
                Qt::QueuedConnection);
    }
    // Placed again on each launch, because the parent window may have moved since the last one.
    _tableConfig->placeOverParentWindow();
    _tableConfig->showWidgetOnScreen();
}

// The other instruments follow the same order. A null point, which is (0, 0), stands for no chosen
// place and allows the offset; with any other point the ruler stays where it was asked to be.
void ViewController::showRuler(QPoint pos)
{
    if (!_ruler) {
        _ruler = new Ruler(toolWindowParent());
        connect(_ruler, SIGNAL(createLine(QLineF)), this, SLOT(createLine(QLineF)));
    }
    stackUnderTouchMenu(_ruler);
    // Read before showAt, which would make the answer true for a newly opened ruler and so
    // suppress its offset.
    const bool rulerShown = _ruler->isVisible();
    _ruler->showAt(pos);
    if (pos.isNull())
        offsetNewInstrument(_ruler, rulerShown);
}

void ViewController::showProtractor(QPoint pos)
{
    if (!_protractor) {
        _protractor = new Protractor(toolWindowParent());
        // The angle arrives as a list of lines, and the three protractor classes all send it to
        // the same slot.
        connect(_protractor, SIGNAL(createAngle(QList<QLineF>)), this,
                SLOT(createAngle(QList<QLineF>)));
    }
    stackUnderTouchMenu(_protractor);
    const bool protractorShown = _protractor->isVisible();
    _protractor->showAt(pos);
    if (pos.isNull())
        offsetNewInstrument(_protractor, protractorShown);
}

// Has its own object beside the plain protractor, so both can be open, and each then counts as one
// step for the other.
void ViewController::showGeoProtractor(QPoint pos)
{
    if (!_geoProtractor) {
        _geoProtractor = new GeoProtractor(toolWindowParent());
        connect(_geoProtractor, SIGNAL(createAngle(QList<QLineF>)), this,
                SLOT(createAngle(QList<QLineF>)));
    }
    stackUnderTouchMenu(_geoProtractor);
    const bool geoProtractorShown = _geoProtractor->isVisible();
    _geoProtractor->showAt(pos);
    if (pos.isNull())
        offsetNewInstrument(_geoProtractor, geoProtractorShown);
}

void ViewController::showProtractorToggleable(QPoint pos)
{
    // The result connection belongs inside this branch; made on every launch, it would add one
    // more angle per use each time.
    if (!_protractorToggleable) {
        _protractorToggleable = new ProtractorToggleable(toolWindowParent());
        connect(_protractorToggleable, SIGNAL(createAngle(QList<QLineF>)), this,
                SLOT(createAngle(QList<QLineF>)));
    }
    stackUnderTouchMenu(_protractorToggleable);
    const bool protractorToggleableShown = _protractorToggleable->isVisible();
    _protractorToggleable->showAt(pos);
    if (pos.isNull())
        offsetNewInstrument(_protractorToggleable, protractorToggleableShown);
}

void ViewController::showCompass(QPoint pos)
{
    if (!_compass) {
        _compass = new Compass(toolWindowParent());
        // The compass has two results with the same arguments, an arc and a pie, and each needs
        // its own slot to become the right object.
        connect(_compass, SIGNAL(createArc(QRectF, qreal, qreal)), this,
                SLOT(createArc(QRectF, qreal, qreal)));
        connect(_compass, SIGNAL(createPie(QRectF, qreal, qreal)), this,
                SLOT(createPie(QRectF, qreal, qreal)));
    }
    stackUnderTouchMenu(_compass);
    const bool compassShown = _compass->isVisible();
    _compass->showAt(pos);
    if (pos.isNull())
        offsetNewInstrument(_compass, compassShown);
}

void ViewController::showTriangleSquare(QPoint pos)
{
    if (!_triangleSquare) {
        // Shares the Triangle class with the set square; the first argument is what sets the two
        // apart.
        _triangleSquare = new Triangle(45.0, toolWindowParent());
        connect(_triangleSquare, SIGNAL(createLine(QLineF)), this, SLOT(createLine(QLineF)));
    }
    stackUnderTouchMenu(_triangleSquare);
    const bool triangleSquareShown = _triangleSquare->isVisible();
    _triangleSquare->showAt(pos);
    if (pos.isNull())
        offsetNewInstrument(_triangleSquare, triangleSquareShown);
}

void ViewController::showSetSquare()
{
    if (!_setSquare) {
        _setSquare = new Triangle(30.0, toolWindowParent());
        connect(_setSquare, SIGNAL(createLine(QLineF)), this, SLOT(createLine(QLineF)));
    }
    stackUnderTouchMenu(_setSquare);
    const bool setSquareShown = _setSquare->isVisible();
    // The launch signal is handled without a position, so the null point is passed and the offset
    // applies whenever the set square was not already open.
    _setSquare->showAt(QPoint(0, 0));
    offsetNewInstrument(_setSquare, setSquareShown);
}

namespace {
// Page event actions hide instruments by name; one never made or already hidden stays so.
void hideIfShown(QWidget *instrument)
{
    if (instrument && instrument->isVisible())
        instrument->hide();
}
} // namespace

// Hiding keeps the object, so the next showRuler uses it again. That launch finds it not visible
// and treats it as newly opened, offset included.
void ViewController::hideRuler()
{
    hideIfShown(_ruler);
}

// Once hidden, the protractor no longer counts as open, so an instrument launched later steps
// aside by 60 less.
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
        const QPoint centre
                = _themeWidget->isWindow() ? window->geometry().center() : window->rect().center();
        // Lines up the two centres. In a 1000 by 800 window used as parent, whose centre is (499,
        // 399), a 400 by 300 widget with its centre at (199, 149) goes to (300, 250). This runs on
        // each launch, so a page that was dragged away comes back to the middle.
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
    // Owned by the controller and not by the window, so speech also works when there is no parent
    // widget. The teaching clock's requests come through here too.
    if (!_textToSpeech)
        _textToSpeech = new TextToSpeech(this);
    _textToSpeech->say(text);
}

void ViewController::showCalculator()
{
    // Noted before the calculator is created, because afterwards the pointer can no longer tell a
    // first launch from a later one.
    const bool made = !_calculator;
    if (made) {
        _calculator = new Calculator(toolWindowParent());
        connect(_calculator, SIGNAL(addTextToScene(QString)), this, SLOT(addTextItem(QString)));
    }
    // Placed and fitted to the free board when first made; afterwards it stays where it was.
    WindowPlacement::place(_calculator, made);
    _calculator->show();
}

void ViewController::showFormulaRecognition()
{
    if (!_formulaRecognition) {
        _formulaRecognition = new FormulaRecognition(this);
        // The spelling detectedImges has to match the signal as the sender declares it, since the
        // text is looked up at run time. The slot receives all the pictures of one recognition
        // together.
        connect(_formulaRecognition, SIGNAL(detectedImges(QList<QImage>)), this,
                SLOT(insertFormulaPictures(QList<QImage>)));
    }
    _formulaRecognition->showFormula();
}

void ViewController::showShade()
{
    if (!_shade)
        _shade = new Shade(toolWindowParent());
    _shade->showShade();
}

void ViewController::showSpotlight()
{
    if (!_spotlight)
        _spotlight = new Spotlight(toolWindowParent());
    _spotlight->showSpotlight();
}

void ViewController::showClock()
{
    if (!_clock)
        _clock = new Clock(toolWindowParent());
    _clock->showClock();
}

void ViewController::showScreenWrap()
{
    if (!_screenWrap) {
        _screenWrap = new ScreenWrap(toolWindowParent());
        // Connected only when the object is made, so a message is passed on once however often the
        // tool is opened.
        connect(_screenWrap, &ScreenWrap::userMessage, this, &ViewController::userMessage);
    }
    _screenWrap->showScreenWrap();
}

void ViewController::showScreenshot()
{
    if (!_screenshot)
        _screenshot = new Screenshot(toolWindowParent());
    _screenshot->showBar();
}

void ViewController::showCalendar()
{
    if (!_calendar)
        _calendar = new Calendar(toolWindowParent());
    _calendar->showCalendar();
}

void ViewController::initBoardInBoard()
{
    // Safe to call ahead of showBoardInBoard: a panel that exists is left untouched, with its
    // connections.
    if (_boardInBoard)
        return;
    QObject *panel
            = BoardWindowFactory::create(BoardWindowFactory::BoardInBoard, toolWindowParent());
    // The cast gives null both when the factory returns nothing and when it returns an object that
    // is not a widget. The second kind is deleted below, and deleting null does nothing. The
    // member stays null, so the next launch tries again.
    _boardInBoard = qobject_cast<QWidget *>(panel);
    if (!_boardInBoard) {
        delete panel;
        qDebug() << "The notebook panel is not available";
        return;
    }
    // Making the panel and showing it are separate steps; showBoardInBoard does the showing.
    _boardInBoard->setVisible(false);
    if (_notesManager) {
        // The manager's centerViewOn(QPointF, bool) reaches moveViewToPos through the
        // connection the notebook makes when it builds the manager for this controller.
        connect(_notesManager, SIGNAL(setPageTo(int)), this, SLOT(setCurrentPageTo(int)),
                Qt::QueuedConnection);
    }
}

void ViewController::showBoardInBoard()
{
    initBoardInBoard();
    // Checked again because creation can fail. The call goes by name since the panel is held as a
    // plain QWidget; the method must therefore be a slot or marked invokable.
    if (_boardInBoard)
        QMetaObject::invokeMethod(_boardInBoard, "showBoardInBoard");
}

void ViewController::showFunctionPlot()
{
    if (!_functionPlot) {
        _functionPlot = new FunctionPlot(toolWindowParent());
        // The picture travels as a non-const reference, which a queued connection cannot carry, so
        // this one has to stay direct and within one thread.
        connect(_functionPlot, SIGNAL(createImage(QPixmap &)), this, SLOT(createImage(QPixmap &)));
        connect(_functionPlot, &FunctionPlot::userMessage, this, &ViewController::userMessage);
    }
    // Fitted to the window on each launch, since it may have been moved or resized in between.
    // Without a window the plot keeps its own geometry.
    if (QWidget *window = toolWindowParent()) {
        _functionPlot->move(window->pos());
        _functionPlot->resize(window->size());
    }
    _functionPlot->showPlot();
}

void ViewController::showMagnifier()
{
    if (!_magnifier)
        _magnifier = new Magnifier(toolWindowParent());
    // Set on each launch and not just the first, so that the magnifier follows the view in use
    // now.
    _magnifier->setSourceView(_view);
    _magnifier->showMagnifier();
}

void ViewController::updateMagniferSize()
{
    QWidget *window = toolWindowParent();
    if (_magnifier && _magnifier->isVisible() && window)
        _magnifier->resize(window->size());
}

void ViewController::showInkform()
{
    if (!_inkformDialog) {
        _inkformDialog = new ModernInkformDialog(toolWindowParent());
        // The lock may have been set before the dialog existed, so a new dialog takes over the
        // remembered state.
        _inkformDialog->setLocked(_inkformLocked);
    }
    // Along the top of the board, where the sketch it turns into a chart stays in sight.
    WindowPlacement::place(_inkformDialog, false, WindowPlacement::TopEdge);
    _inkformDialog->showWidget(false, true);
}

void ViewController::setInkformLocked(bool locked)
{
    // Stored even when there is no dialog yet; showInkform applies it when it makes one.
    _inkformLocked = locked;
    if (_inkformDialog)
        _inkformDialog->setLocked(locked);
}

void ViewController::showWebView(QString url)
{
    // A browser put aside after a picture of its page was taken comes back with its page.
    if (QWidget *parent = toolWindowParent()) {
        // Browsers are not held in a member, so they are found by object name among the window's
        // direct children.
        for (QWidget *aside : parent->findChildren<QWidget *>(QStringLiteral("WebViewWidget"),
                                                              Qt::FindDirectChildrenOnly)) {
            // Browsers still open are passed over. The first minimised one is used and the search
            // ends there, so at most one is restored per request.
            if (!aside->isMinimized())
                continue;
            aside->showNormal();
            aside->raise();
            aside->activateWindow();
            // An empty address leaves the restored page as it was. The argument is wrapped as a
            // QUrl because a call by name needs the exact parameter type.
            if (!url.isEmpty())
                QMetaObject::invokeMethod(aside, "openUrl", Q_ARG(QUrl, QUrl(url)));
            return;
        }
    }
    // Reached when no browser was put aside, so a new one is made even if others are open on the
    // board.
    QObject *made = BoardWindowFactory::create(BoardWindowFactory::WebView, toolWindowParent());
    auto *browser = qobject_cast<QWidget *>(made);
    if (!browser) {
        delete made;
        qDebug() << "The web browser is not available";
        return;
    }
    // Each new browser is connected once here; a restored one still has its connections, which is
    // why the branch above makes none.
    connect(browser, SIGNAL(webScreen(QImage)), this, SLOT(addScreenshot(QImage)));
    connect(browser, SIGNAL(addWebPageObjectLink(QString)), this,
            SLOT(addWebPageObjectLink(QString)));
    browser->show();
    if (!url.isEmpty())
        QMetaObject::invokeMethod(browser, "openUrl", Q_ARG(QUrl, QUrl(url)));
}

void ViewController::showMandalaSettings()
{
    if (!_mandalaSettings) {
        _mandalaSettings = new MandalaSettingsWidget(toolWindowParent());
        _mandalaSettings->setMandala(_mandala);
    }
    if (_mandalaSettings)
        _mandalaSettings->showNormal();
}

void ViewController::showTextSearch()
{
    if (!_textSearchDialog) {
        QObject *made
                = BoardWindowFactory::create(BoardWindowFactory::TextSearch, toolWindowParent());
        // Handled like the notebook panel: on failure the member stays null, the stray object is
        // deleted, and a later launch asks the factory again.
        _textSearchDialog = qobject_cast<QWidget *>(made);
        if (!_textSearchDialog) {
            delete made;
            qDebug() << "The text search window is not available";
            return;
        }
    }
    // Also brings the window back if it was minimised, which show alone would not do.
    _textSearchDialog->showNormal();
}

void ViewController::showSlideShowUi()
{
    // setSlideShow must have supplied the controller first, because the set-up reads its page
    // delays and sends it the start signal.
    if (!_slideShow) {
        qDebug() << "Error, slide show controller is not set.";
        return;
    }
    // A linked sound would play on over the show's set-up and the show itself.
    if (_hyperlinkPlayer && _hyperlinkPlayer->isPlaying())
        _hyperlinkPlayer->requestPause();
    if (_selectRect)
        _selectRect->removeSelectedItems();
    // Made afresh for each launch and not kept in a member, so it starts from the current document
    // manager and page delays. Its start signal goes directly to the slide show.
    auto *setup = new SlideShowWidget(toolWindowParent());
    connect(setup, SIGNAL(startSlideShow(SlideShowData)), _slideShow,
            SLOT(startSlideShow(SlideShowData)));
    setup->setDocumentManager(_documentManager);
    setup->setPageDelays(_slideShow->pageDelays());
}

void ViewController::setSlideShow(SlideShow *show)
{
    if (_slideShow) {
        qDebug() << "Warning, slide show already present.";
        // Without this a replaced show could still turn the board's pages. It also matters when
        // the same show is set again, as the connection made below is not unique and would
        // otherwise double each page change.
        disconnect(_slideShow, &SlideShow::setCurrentPageTo, this,
                   &ViewController::setCurrentPageTo);
    }
    _slideShow = show;
    // Unique, because the disconnect above does not cover this signal; setting the same show twice
    // must not repeat its messages.
    if (_slideShow)
        connect(_slideShow, &SlideShow::userMessage, this, &ViewController::userMessage,
                Qt::UniqueConnection);
    if (_slideShow)
        connect(_slideShow, &SlideShow::setCurrentPageTo, this, &ViewController::setCurrentPageTo);
}

void ViewController::setHandwritingRecognizer(HandRecognitionText *recognizer)
{
    // Setting the same reader again must not clear the positions kept for answers still to come,
    // nor connect it a second time.
    if (_handwritingRecognizer == recognizer)
        return;
    if (_handwritingRecognizer)
        disconnect(_handwritingRecognizer, nullptr, this, nullptr);
    // The old reader's answers no longer arrive.
    _handwritingPositions.clear();
    _handwritingRecognizer = recognizer;
    // Null is accepted and leaves the controller without a reader, with the old one disconnected
    // and no positions held.
    if (recognizer)
        connect(recognizer, SIGNAL(recognized(QString)), this, SLOT(textRecognized(QString)));
}

void ViewController::closeSpeechToText()
{
    // A widget that was never made or is not visible is left alone. Closing goes by method name,
    // so the widget's own closing code runs instead of a plain hide.
    if (_sttWidget && _sttWidget->isVisible())
        QMetaObject::invokeMethod(_sttWidget, "closeSTTWidget");
}

void ViewController::showBlackScreen()
{
    if (!_blackScreen)
        _blackScreen = new BlackScreen(toolWindowParent());
    _blackScreen->showWidget();
}

void ViewController::showTimer()
{
    if (!_timer)
        _timer = new Timer(toolWindowParent());
    // Placed before it is shown, so it does not appear at one spot and then jump to another.
    WindowPlacement::place(_timer);
    _timer->showTimer();
}

void ViewController::showTeachingClock()
{
    if (!_teachingClock) {
        _teachingClock = new TeachingClock(toolWindowParent());
        // The text goes on to readAloud, which makes the speech object on first use. The spelling
        // readAloundRequest must stay equal to the clock's signal, or the connection fails at run
        // time.
        connect(_teachingClock, SIGNAL(readAloundRequest(QString)), this, SLOT(readAloud(QString)));
    }
    WindowPlacement::place(_teachingClock);
    _teachingClock->showWidget(false, true);
}
