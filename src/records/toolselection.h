#ifndef TOOLSELECTION_H
#define TOOLSELECTION_H

#include "base/datastreamcodec.h"
#include "pagebackground.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>

// The chosen tool and its drawing parameters, shared by every menu, view and page object.
// It also relays the requests that open tool windows, so a menu need not know their owner.
class ToolSelection : public QObject
{
    Q_OBJECT
public:
    // The values name the tools and are also the page-object types; the enumerator names
    // are written into records and documents, so their spelling must never change.
    enum Tools : int {
        T_NONE = 0,
        T_SELECTION,

        T_PEN = 256,
        T_PEN_PEN,
        T_PEN_DOTTED,
        T_PEN_HIGHTLIGHTER,
        T_PEN_CHINESE_BRUSH,
        T_PEN_PAINT_BRUSH,
        T_PEN_LASER,
        T_PEN_MAGIC,
        T_PEN_TEXTURE,
        T_PEN_POINT2POINT,
        T_PEN_FANCY,

        T_ERASER = 512,
        T_ERASER_LINE,
        T_ERASER_SELECTDELETE,
        T_ERASER_PAGECLEAR,
        T_ERASER_SCRATCHCARD,

        T_LINE = 768,
        T_LINE_ARC,
        T_LINE_ARROW,
        T_LINE_DOT,
        T_LINE_LINE,
        T_LINE_PARALLEL,
        T_LINE_SEGMENT,
        T_LINE_WAVE,
        T_FILL,
        T_FILL_BORDER,
        T_GROUP,
        T_TEXT,
        T_TEXT_WORD,
        T_TEXT_STT,
        T_TEXT_SEARCH,
        T_CRUISE,
        T_CONTEXTMENU,
        T_ADD_RECTANGLE,
        T_ADD_TRIANGLE,

        T_SHAPE = 1024,
        T_SHAPE_CIRCLE,
        T_SHAPE_ELLIPSE,
        T_SHAPE_FREE,
        T_SHAPE_POLYGON,
        T_SHAPE_HEXAGON,
        T_SHAPE_PARALLELOGRAM,
        T_SHAPE_PENTACLE,
        T_SHAPE_PENTAGON,
        T_SHAPE_RECTANGLE,
        T_SHAPE_RIGHT_TRIANGLE,
        T_SHAPE_TRAPEZOIDAL,
        T_SHAPE_TRIANGLE,
        T_SHAPE_ARC,
        T_SHAPE_PIE,
        T_FLOWSHAPES_BEGIN,
        T_FLOWSHAPE_LINE,
        T_FLOWSHAPE_PROCESS,
        T_FLOWSHAPE_TERMINATOR,
        T_FLOWSHAPE_CONNECTOR,
        T_FLOWSHAPE_MANUAL_LOOP,
        T_FLOWSHAPE_MANUAL_INPUT,
        T_FLOWSHAPE_DECISION,
        T_FLOWSHAPE_DATA,
        T_FLOWSHAPE_DELAY,
        T_FLOWSHAPE_PREPARATION,
        T_FLOWSHAPE_STORED_DATA,
        T_FLOWSHAPE_DOCUMENT,
        T_FLOWSHAPE_LOOP_START,
        T_FLOWSHAPE_LOOP_END,
        T_FLOWSHAPES_END,
        T_INKFORM,
        T_INKFORM_PIE_CHART,
        T_INKFORM_BAR_CHART,
        T_INKFORM_LINE_CHART,
        T_INKFORM_FLOW_CHART,
        T_INKFORM_MIND_MAP,
        T_SHAPE_2DCOORDSYSTEM,
        T_SHAPE_3DCOORDSYSTEM,
        T_SVG,

        T_MULTIMEDIA = 1280,
        T_VIDEO_VLC,
        T_AUDIO_VLC,
        T_SCREENSHARE_WIDGET,
        T_VIDEO_GIF,
        T_IMAGE,

        T_COMPLEX_SHAPE = 1536,
        T_3DSHAPE_CUBE,
        T_3DSHAPE_CYLINDER,
        T_3DSHAPE_ROUNDTABLE,
        T_3DSHAPE_CONE,
        T_3DSHAPE_THREEPYRAMID,
        T_3DSHAPE_FOURPYRAMID,
        T_3DSHAPE_SPHERE,
        T_3DSHAPE_HEMISPHERE,
        T_3DSHAPE_DIHEDRAL,
        T_LINE_ANGLE,
        T_CHART,
        T_TABLE,
        T_TABLECELL,
        T_SCRATCHCARD,

        T_MULTICLICK = 1792,
        T_LINE_RUBBER_BAND,
        T_PHYSICAL_FORCE,
        T_WEBVIEW,
        T_VOTE,
        T_MINDMAP,
        T_MINDMAP_NODE,
        T_MINDMAP_LINE,
        T_MANDALA,
        T_SLIDESHOW
    };
    Q_ENUM(Tools)

    // The teaching instruments.
    enum MathTools {
        MMT_NONE = -1,
        MMT_SETQUARD_45 = 0,
        MMT_SETQUARD_30,
        MMT_RULER,
        MMT_PROTRACTOR,
        MMT_GEOPROTRACTOR,
        MMT_PROTRACTOR_TOGGLEABLE,
        MMT_COMPASSES,
        MMT_FUNCTION_GRAPH,
        MMT_COORDINATE_SYSTEM,
        MMT_FORMULA_RECOGNITION,
        MMT_CALCULATOR
    };
    Q_ENUM(MathTools)

    // The presentation tools.
    enum MiniTools {
        MT_NONE = -1,
        MT_MAGNIFIER = 0,
        MT_SCREEN_WRAP,
        MT_SPOT_LIGHT,
        MT_SCREEN_CAMERA,
        MT_CLOCK,
        MT_CALENDAR,
        MT_TIMER,
        MT_PHYSICAL_SHOW,
        MT_PAGE_REPLAY,
        MT_BOARD_IN_BOARD,
        MT_SCREENSHOT,
        MT_BLACKSCREEN,
        MT_CHART,
        MT_TABLE,
        MT_SHADE,
        MT_INKFORM,
        MT_TEACHING_CLOCK
    };
    Q_ENUM(MiniTools)

    // Keys of the values that the view keeps in a graphics item's data slots.
    enum ItemData {
        ID_Z = 0,
        ID_SXFACTOR,
        ID_SYFACTOR,
        ID_SCALEX,
        ID_SCALEY,
        ID_ROT,
        ID_TODELETE,
        ID_LOCKEDITEM,
        ID_LOCKEDITEMSELECTED,
        ID_INFINITECLONE,
        ID_VIEWSCALE,
        ID_ITEMVISIBILITY,
        ID_ITEMTRANSFORMATION,
        ID_ITEM_OPACITY,
        ID_READ_OPACITY
    };
    Q_ENUM(ItemData)

    // Drawing parameters of a tool; a plain value.
    struct ToolParams
    {
        int width = 0;
        QColor strokeColor = QColor(Qt::black);
        QColor fillColor; // invalid: no fill
        QPixmap texture;
        int penStyle = 0; // a Qt::PenStyle; the custom dash style uses dashPattern
        QVector<qreal> dashPattern;
        // False keeps a path drawn with these parameters out of the pen cache (temporary shapes).
        bool cacheAllowed = true;
    };

    static ToolSelection *instance();
    // An independent tool state beside the application-wide one (each split view has one).
    explicit ToolSelection(QObject *parent);

    Tools currentTool() const { return m_currentTool; }
    void setCurrentTool(Tools tool);
    // Hands back the current tool and forgets it, without any signal.
    Tools takeCurrentTool();

    ToolParams currentParams() const { return m_currentParams; }
    void setCurrentParams(const ToolParams &params, bool notify);

    // Group value of a tool: the first value of its block for most tools, the value
    // itself for tools that belong to no group (and for the group values).
    static Tools toolGroup(int tool);
    static bool isDrawingToolGroup(int tool);

    // Enumerator name of a tool value (the object-type text of records); empty when none.
    static QString toolName(int tool);
    // Value of the enumerator with that name; -1 when no enumerator has it.
    static int toolFromName(const QString &name);
    static int toolValue(const QString &name) { return toolFromName(name); }
    static QString itemDataName(int itemData);

    // Emit the opening signal of the instrument or presentation tool; other values do nothing.
    void showMathTool(int tool);
    void showMiniTool(int tool);

    PageBackground pageBackground() const { return m_sceneBackground; }
    void setPageBackground(const PageBackground &background);

    // Rows, then columns, of a table placed with the table tool.
    QPair<int, int> tableSize() const { return qMakePair(m_tableRows, m_tableColumns); }
    void setTableSize(int rows, int columns);

    bool isInkformTextEditActive() const { return m_inkformTextEdit; }
    void setInkformTextEditActive(bool active);

    // Texture of the lasso and the select-delete eraser: an orange dot with a yellow rim.
    static QImage dotImage();
    static ToolParams selectionParams();
    static ToolParams selectDeleteParams();
    static ToolParams physicalForceParams();

signals:
    void currentToolChanged();
    void currentParamsChanged();
    void sceneBgChanged();
    void showClassicMenu();
    void coordinateSystem();
    void formulaRecognition();
    void showCalculator();
    void showProtractor(QPoint pos = QPoint());
    void hideProtractor();
    void showGeoProtractor(QPoint pos = QPoint());
    void hideGeoProtractor();
    void showProtractorToggleable(QPoint pos = QPoint());
    void hideProtractorToggleable();
    void showRuler(QPoint pos = QPoint());
    void hideRuler();
    void showTriangleSquare(QPoint pos = QPoint());
    void hideTriangleSquare();
    void showSetSquare();
    void showCompass(QPoint pos = QPoint());
    void hideCompass();
    void showFunctionPlot();
    void showPhysicalShow();
    void showScreenCamera();
    void showBlackScreen();
    void showChart();
    void showTable();
    void showShade();
    void showSpotlight();
    void showTimer();
    void showClock();
    void showScreenWrap();
    void showScreenshot();
    void addScreenshot(QImage image);
    void showCalendar();
    void showBoardInBoard();
    void showKeyboard();
    void showPageReplay();
    void showMagnifier();
    void showInkform();
    void showTeachingClock();
    void clearPage();
    void showDesktopMenu();
    void menuToTop(int height = 0);
    void showFileExchange();
    void showImageOcr();
    void startImageSlice();
    void imageSlices(QVector<QPainterPath> slices, bool move);
    void showWebView(QString url = QString());
    void startMandala();
    void showTextSearch();
    void startSplitScreen();
    void showSlideShowUi();
    void requestNextPage();
    void requestPreviousPage();
    void changeCursor(QCursor cursor);
    void showSTTWidget();
    void inkformTextEditChanged(bool active);

private:
    ToolSelection();

    Tools m_currentTool = T_NONE;
    ToolParams m_currentParams;
    PageBackground m_sceneBackground;
    int m_tableRows = 1;
    int m_tableColumns = 1;
    bool m_inkformTextEdit = false;
};

Q_DECLARE_METATYPE(ToolSelection::ToolParams)

#endif // TOOLSELECTION_H
