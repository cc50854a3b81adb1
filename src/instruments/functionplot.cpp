/*
 * Runs the function plotter window: a plot view that fills it, with a zoom slider and a menu bar
 * on top. The buttons choose a tool or run a command; the tool, colours and width are kept here
 * and handed to the view by updateViewPens. A formula goes from the keypad straight to the view's
 * createPlot, and a refusal returns through plotCreationError to formulaRefused, which can open
 * the keypad again. fitToParent gives the window its real layout and resets the zoom, since
 * construction sets only provisional geometry.
 */
#include "functionplot.h"

#include "colorpicker.h"
#include "formulawidget.h"
#include "functionplotgraphicsview.h"

#include "core/settings.h"
#include "widgets/base/customwidget.h"
#include "widgets/base/windowdismissal.h"

#include <QEvent>
#include <QFile>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/Tools/Disciplines/FunctionPlot/");
const QString kEraserCursor
        = QStringLiteral(":/icons/icons/Tools/Disciplines/FunctionPlot/eraser-cursor.png");
const QColor kMenuBackground(30, 32, 37);
const QColor kButtonChecked(23, 136, 248);
constexpr int kButton = 60;
constexpr int kMenuTopMargin = 10;
constexpr int kSliderStart = 80;
constexpr int kSliderWidth = 19;
constexpr int kSliderHeight = 261;
// The result of scaleForSlider(80): 80 * 0.00125 * 80 is 8, plus 1 is 9. Change it together with
// kSliderStart, because both are set without passing through setScale.
constexpr double kStartScale = 500.0 / 9.0;
constexpr int kEraserSide = 50;

// The caption a key shows when its picture is missing.
const char *buttonCaption(const QString &name)
{
    // The table holds source texts marked for translation, not translated ones. It is built once,
    // and the callers pass each text through tr(), so captions can follow a change of language.
    static const QHash<QString, const char *> captions = {
            {QStringLiteral("arrowButton"), QT_TRANSLATE_NOOP("FunctionPlot", "Move")},
            {QStringLiteral("penButton"), QT_TRANSLATE_NOOP("FunctionPlot", "Pen")},
            {QStringLiteral("markerButton"), QT_TRANSLATE_NOOP("FunctionPlot", "Marker")},
            {QStringLiteral("eraserButton"), QT_TRANSLATE_NOOP("FunctionPlot", "Eraser")},
            {QStringLiteral("clearButton"), QT_TRANSLATE_NOOP("FunctionPlot", "Clear")},
            {QStringLiteral("formulaButton"), QT_TRANSLATE_NOOP("FunctionPlot", "f(x)")},
            {QStringLiteral("screenshotButton"), QT_TRANSLATE_NOOP("FunctionPlot", "Insert")},
            {QStringLiteral("closeButton"), QT_TRANSLATE_NOOP("FunctionPlot", "Close")},
    };
    return captions.value(name, "");
}

// What a key does, said more fully where its caption is short.
const char *buttonToolTip(const QString &name)
{
    if (name == QLatin1String("formulaButton"))
        return QT_TRANSLATE_NOOP("FunctionPlot", "Enter a formula");
    if (name == QLatin1String("screenshotButton"))
        return QT_TRANSLATE_NOOP("FunctionPlot", "Insert the plot into the page");
    return buttonCaption(name);
}

double scaleForSlider(int s)
{
    // The scale falls as the slider value rises: 1 gives about 499, 80 gives about 55.6 and 100
    // gives about 37. The added 1 keeps the divisor above zero and the scale at no more than 500.
    return 500.0 / (s * 0.00125 * s + 1.0);
}

// Shows where the eraser's square will cut when the eraser picture is not there.
QPixmap eraserOutline()
{
    QPixmap pixmap(kEraserSide, kEraserSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(QColor(255, 255, 255, 128));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // side minus 1 keeps them inside the pixmap.
    painter.drawRect(0, 0, kEraserSide - 1, kEraserSide - 1);
    return pixmap;
}
} // namespace

FunctionPlot::FunctionPlot(QWidget *parent)
    : QWidget(parent)
{
    // The form comes first: updateUiScale and everything after it use the widgets made there.
    buildForm();
    updateUiScale();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    auto *scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_view->setScene(scene);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed rectangle keeps the scene from taking its extent from its items. It runs from
    // -2147483648 to 2147483647 on both axes, so the origin is in the middle and can be centred in
    // the view.
    scene->setSceneRect(-2147483648.0, -2147483648.0, 4294967295.0, 4294967295.0);

    m_menuBg->setBackgroundColor(kMenuBackground);
    // The index is the tool number that selectTool takes: 0 arrow, 1 pen, 2 marker, 3 eraser.
    m_toolButtons[0] = m_arrowButton;
    m_toolButtons[1] = m_penButton;
    m_toolButtons[2] = m_markerButton;
    m_toolButtons[3] = m_eraserButton;

    m_scaleSlider->setStyleSheet(QStringLiteral("QSlider {min-width: 30px}"));
    // The slider's signal is not connected yet, so the scale is set and passed to the view
    // explicitly.
    m_scaleSlider->setValue(kSliderStart);
    m_scale = kStartScale;
    m_view->setScale(m_scale);

    m_colorPicker = new ColorPicker(this);
    m_penColor = 1;
    m_markerColor = 1;
    m_penWidth = 4.0;
    m_colorPicker->hide();
    m_tool = 0;
    m_arrowButton->setChecked(true);
    updateViewPens();

    m_eraserCursor = QPixmap(kEraserCursor);
    // A picture that cannot be loaded leaves a null pixmap, and the drawn outline takes its place.
    if (m_eraserCursor.isNull())
        m_eraserCursor = eraserOutline();
    m_keypad = new FormulaWidget(this);
    m_keypad->hide();

    connect(m_scaleSlider, &QSlider::valueChanged, this, &FunctionPlot::setScale);
    connect(m_colorPicker, &ColorPicker::penChanged, this, &FunctionPlot::setPen);
    connect(m_keypad, &FormulaWidget::userMessage, this, &FunctionPlot::userMessage);
    connect(m_keypad, &FormulaWidget::formulaCreated, m_view,
            &FunctionPlotGraphicsView::createPlot);
    connect(m_view, &FunctionPlotGraphicsView::pressed, this, &FunctionPlot::hideColorPicker);
    connect(m_view, &FunctionPlotGraphicsView::plotCreationError, this,
            &FunctionPlot::formulaRefused);
    connect(m_arrowButton, &CustomWidget::clicked, this, &FunctionPlot::selectArrow);
    connect(m_penButton, &CustomWidget::clicked, this, &FunctionPlot::selectPen);
    connect(m_markerButton, &CustomWidget::clicked, this, &FunctionPlot::selectMarker);
    connect(m_eraserButton, &CustomWidget::clicked, this, &FunctionPlot::selectEraser);
    connect(m_clearButton, &CustomWidget::clicked, this, &FunctionPlot::clearPlot);
    connect(m_formulaButton, &CustomWidget::clicked, this, &FunctionPlot::createFormula);
    connect(m_screenshotButton, &CustomWidget::clicked, this, &FunctionPlot::createScreenShot);
    connect(m_closeButton, &CustomWidget::clicked, this, &QWidget::hide);
    // The keypad is a window of its own, so hiding the plot does not hide it; it needs its own
    // connection.
    connect(m_closeButton, &CustomWidget::clicked, m_keypad, &QWidget::hide);
    // Covering the whole screen it has no outside: Escape closes it as its close button does.
    WindowDismissal::install(this, {}, [this]() {
        m_keypad->hide();
        hide();
    })->setEscapeOnly(true);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &FunctionPlot::updateUiScale);
    retranslate();
}

void FunctionPlot::retranslate()
{
    setWindowTitle(tr("Function Plot"));
    // The keys show a picture: the tool tip names what each does.
    for (CustomWidget *button :
         {m_arrowButton, m_penButton, m_markerButton, m_eraserButton, m_clearButton,
          m_formulaButton, m_screenshotButton, m_closeButton}) {
        // The object name given in addButton is the key to the tool tip and caption tables, so
        // renaming a button means changing those as well.
        const char *tip = buttonToolTip(button->objectName());
        button->setToolTip(tr(tip));
        // Only a button without its picture was given text in addButton; the others stay without.
        if (!button->text().isEmpty())
            button->setText(tr(buttonCaption(button->objectName())));
    }
    m_scaleSlider->setToolTip(tr("Zoom"));
}

void FunctionPlot::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The slider is the last widget buildForm makes, so once it exists the buttons that
    // retranslate uses exist too. An event that comes earlier is passed over.
    if (event->type() == QEvent::LanguageChange && m_scaleSlider)
        retranslate();
}

FunctionPlot::~FunctionPlot()
{
    // Curves and strokes go before the scene that holds them.
    m_view->clear();
}

void FunctionPlot::buildForm()
{
    setObjectName(QStringLiteral("FunctionPlot"));
    resize(977, 517);

    m_view = new FunctionPlotGraphicsView(this);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setGeometry(0, 0, 981, 521);

    m_menuBg = new CustomWidget(this);
    m_menuBg->setObjectName(QStringLiteral("menuBg"));
    m_menuBg->setGeometry(-20, 440, 1001, 89);
    auto *grid = new QGridLayout(m_menuBg);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setSizeConstraint(QLayout::SetMaximumSize);
    // Only the top and bottom margins are replaced; the style's own left and right margins are
    // kept.
    const QMargins defaults = row->contentsMargins();
    row->setContentsMargins(defaults.left(), kMenuTopMargin, defaults.right(), 0);
    // The row must be in the grid before the first addButton call, which finds it as the grid's
    // item 0.
    grid->addLayout(row, 0, 0);
    row->addStretch();
    m_arrowButton = addButton(QStringLiteral("arrowButton"), QStringLiteral("Select.png"));
    m_penButton = addButton(QStringLiteral("penButton"), QStringLiteral("Pen.png"));
    m_markerButton = addButton(QStringLiteral("markerButton"), QStringLiteral("Highlighter.png"));
    m_eraserButton = addButton(QStringLiteral("eraserButton"), QStringLiteral("Eraser.png"));
    m_clearButton = addButton(QStringLiteral("clearButton"), QStringLiteral("Clear.png"));
    m_formulaButton = addButton(QStringLiteral("formulaButton"), QStringLiteral("Formula.png"));
    m_screenshotButton
            = addButton(QStringLiteral("screenshotButton"), QStringLiteral("ScreenCapture.png"));
    m_closeButton = addButton(QStringLiteral("closeButton"), QStringLiteral("Close.png"));
    row->addStretch();

    m_scaleSlider = new QSlider(Qt::Vertical, this);
    m_scaleSlider->setObjectName(QStringLiteral("scaleSlider"));
    m_scaleSlider->setGeometry(10, 20, kSliderWidth, kSliderHeight);
    m_scaleSlider->setRange(1, 100);
    m_scaleSlider->setInvertedAppearance(false);
    m_scaleSlider->setTickPosition(QSlider::NoTicks);
    // The constructor replaces this value with kSliderStart before anything listens to the slider.
    m_scaleSlider->setValue(90);
}

CustomWidget *FunctionPlot::addButton(const QString &name, const QString &icon)
{
    auto *button = new CustomWidget(m_menuBg);
    button->setObjectName(name);
    button->setFixedSize(kButton, kButton);
    button->setBackgroundColors(Qt::white, kButtonChecked);
    if (QFile::exists(kIconFolder + icon)) {
        button->setIconPath(kIconFolder + icon, QString(), Qt::IgnoreAspectRatio);
    } else {
        // Without its picture the key says what it does.
        button->setText(tr(buttonCaption(name)));
        button->setTextPixelSize(13);
    }
    // Relies on the button row being the first item in the menu bar's grid. updateUiScale finds it
    // in the same way.
    static_cast<QHBoxLayout *>(m_menuBg->layout()->itemAt(0)->layout())->addWidget(button);
    return button;
}

void FunctionPlot::showPlot()
{
    fitToParent();
    m_view->clear();
    show();
}

void FunctionPlot::fitToParent()
{
    QWidget *parent = parentWidget();
    if (parent) {
        // As a tool window this one is placed in screen coordinates even though it has a parent,
        // so the parent's corner is mapped to the screen.
        move(parent->mapToGlobal(QPoint(0, 0)));
        resize(parent->size());
    }
    m_view->move(0, 0);
    m_view->resize(size());
    m_view->addGrid();
    // The zoom starts again from the slider's start position, and the slider shows it.
    m_scaleSlider->blockSignals(true);
    m_scaleSlider->setValue(kSliderStart);
    m_scaleSlider->blockSignals(false);
    // With the signals blocked setScale has not run, so the scale is stored and handed to the view
    // here.
    m_scale = kStartScale;
    m_view->setScale(m_scale);
    m_view->centerOn(0.0, 0.0);
    // Centred along the bottom edge: in a window 1920 wide, a bar of 594 starts at x = 663.
    m_menuBg->move(int((width() - m_menuBg->width()) * 0.5), height() - m_menuBg->height());
    m_menuBg->raise();
    m_scaleSlider->raise();
}

QColor FunctionPlot::penColor(int kind) const
{
    if (kind == 1)
        return ColorPicker::plotColor(m_penColor);
    if (kind == 2)
        return ColorPicker::plotColor(m_markerColor);
    // Any other kind gives an invalid colour.
    return QColor();
}

void FunctionPlot::hideColorPicker()
{
    m_colorPicker->hide();
}

void FunctionPlot::selectTool(int tool)
{
    hideColorPicker();
    // The old button is released before the new number is stored. An out-of-range number is
    // brought to the nearest tool, so 7 selects the eraser and -1 the arrow. The cursor is left to
    // the caller.
    if (m_tool >= 0 && m_tool < 4)
        m_toolButtons[m_tool]->setChecked(false);
    m_tool = qBound(0, tool, 3);
    m_toolButtons[m_tool]->setChecked(true);
    updateViewPens();
}

void FunctionPlot::setScale(int scale)
{
    m_scale = scaleForSlider(scale);
    m_view->setScale(m_scale);
}

void FunctionPlot::createScreenShot()
{
    hideColorPicker();
    // Only the view is grabbed. The menu bar and the slider are its siblings, not its children, so
    // they do not appear in the picture. The signal takes a non-const reference, which is why the
    // pixmap needs a named variable.
    QPixmap picture = m_view->grab();
    emit createImage(picture);
}

void FunctionPlot::selectArrow()
{
    selectTool(0);
    setViewCursor(QCursor(Qt::ArrowCursor));
}

void FunctionPlot::placeColorPicker()
{
    const int h = m_colorPicker->height();
    // The picker is as wide as the menu bar and stands directly on its top edge.
    m_colorPicker->setGeometry(m_menuBg->x(), m_menuBg->y() - h, m_menuBg->width(), h);
}

void FunctionPlot::selectPen()
{
    // selectTool hides the picker, so it must run before the picker is shown. It also sets m_tool,
    // by which setPen decides whether a picked colour belongs to the pen or the marker.
    selectTool(1);
    placeColorPicker();
    m_colorPicker->setColorIndex(m_penColor);
    m_colorPicker->select(m_penColor, m_penWidth);
    m_colorPicker->show();
    m_colorPicker->raise();
    setViewCursor(m_penColor);
}

void FunctionPlot::selectMarker()
{
    selectTool(2);
    placeColorPicker();
    m_colorPicker->setColorIndex(m_markerColor);
    // The marker has its own colour but shares the width with the pen, so a width chosen for one
    // applies to both.
    m_colorPicker->select(m_markerColor, m_penWidth);
    m_colorPicker->show();
    m_colorPicker->raise();
    setViewCursor(m_markerColor);
}

void FunctionPlot::selectEraser()
{
    selectTool(3);
    setViewCursor(m_eraserCursor);
}

void FunctionPlot::clearPlot()
{
    m_view->clear();
}

void FunctionPlot::placeKeypad()
{
    // The keypad is a separate window, so the plot's own position is added. With the plot at (100,
    // 50) and 1920 by 1080 in size, a keypad of 1000 by 480 goes to (560, 350).
    m_keypad->move(int(x() + width() * 0.5 - m_keypad->width() * 0.5),
                   int(y() + height() * 0.5 - m_keypad->height() * 0.5));
}

void FunctionPlot::createFormula()
{
    placeKeypad();
    // Every opening from the menu starts empty and on the first block. initUiState reads the block
    // that setMode has chosen, so it comes after it.
    m_keypad->clearFormula();
    m_keypad->setMode(true);
    m_keypad->initUiState();
    m_keypad->show();
}

void FunctionPlot::formulaRefused()
{
    const QString formula = m_view->refusedFormula();
    emit userMessage(tr("This formula cannot be plotted: %1").arg(formula));
    // Without the formula plugin no formula can be drawn: the teacher hears why as well.
    if (!m_view->engineError().isEmpty())
        emit userMessage(m_view->engineError());
    // The keypad's own formula comes back in it, key by key, ready to be corrected.
    if (isVisible() && m_keypad->formulaString() == formula) {
        // applyFormula left the lexemes in the list, so showing the keypad is enough.
        // createFormula would not do here, because it clears them. A refused formula that differs
        // from the keypad's text does not open it.
        placeKeypad();
        m_keypad->show();
        m_keypad->raise();
    }
}

void FunctionPlot::setPen(int color, double penWidth)
{
    // The width is stored whatever the tool, and before setViewCursor, which draws the cursor from
    // it. The colour is kept only for the pen or the marker; with another tool it affects just the
    // cursor.
    m_penWidth = penWidth;
    if (m_tool == 1)
        m_penColor = color;
    else if (m_tool == 2)
        m_markerColor = color;
    updateViewPens();
    setViewCursor(color);
}

void FunctionPlot::setViewCursor(int color)
{
    // The cursor is a dot as wide as the stroke. A width below 1 would be cut to 0 and give a null
    // pixmap, so the side is at least 1.
    const int side = qMax(1, int(m_penWidth));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    const QColor fill = ColorPicker::plotColor(color);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A black dot gets a white outline, and other colours a black one, so that the edge stands out
    // from the fill.
    painter.setPen(QPen(fill == QColor(Qt::black) ? Qt::white : Qt::black, 1));
    painter.setBrush(fill);
    painter.drawEllipse(0, 0, side - 1, side - 1);
    painter.end();
    // The hot spot is the dot's middle: a width of 4 gives a 4 by 4 pixmap with its hot spot at
    // (2, 2).
    m_view->setCursor(QCursor(pixmap, side / 2, side / 2));
}

void FunctionPlot::setViewCursor(const QCursor &cursor)
{
    m_view->setCursor(cursor);
}

void FunctionPlot::setViewCursor(const QPixmap &cursor)
{
    // The hot spot is the top left corner, so the eraser's picture extends right and down from the
    // pointer. A plain QCursor(pixmap) would put it in the centre.
    m_view->setCursor(QCursor(cursor, 0, 0));
}

void FunctionPlot::updateViewPens()
{
    m_view->setTool(m_tool);
    // Curves have no colour of their own: they take the pen's, whichever tool is active.
    m_view->setCurveColor(penColor(1));
    m_view->setStrokeColors(penColor(1), penColor(2));
    m_view->setStrokeWidth(m_penWidth);
}

void FunctionPlot::updateUiScale()
{
    const double s = Settings::instance()->uiScale;
    // The constructor also calls this directly, before the colour picker exists. Only a call from
    // the settings signal may go on to selectArrow, which uses the picker.
    const bool fromSettings = sender() == Settings::instance();
    // Sizes come from the design values each time, so repeated changes never drift.
    m_scaleSlider->resize(int(kSliderWidth * s), int(kSliderHeight * s));
    for (CustomWidget *button : {m_arrowButton, m_penButton, m_markerButton, m_eraserButton,
                                 m_clearButton, m_formulaButton, m_screenshotButton, m_closeButton})
        button->setFixedSize(int(kButton * s), int(kButton * s));
    auto *row = static_cast<QHBoxLayout *>(m_menuBg->layout()->itemAt(0)->layout());
    // Nine shares for eight buttons leave room at the ends. At scale 1 the bar is (6 + 60) * 9 =
    // 594 wide and 60 + 10 = 70 high; the spacing and the top margin do not scale.
    m_menuBg->resize((row->spacing() + m_penButton->width()) * 9,
                     m_penButton->height() + row->contentsMargins().top());
    if (fromSettings) {
        // A hidden window is left alone, as showPlot fits it when it opens. Fitting also returns
        // the zoom to its start.
        if (isVisible())
            fitToParent();
        selectArrow();
    }
}

void FunctionPlot::mousePressEvent(QMouseEvent *event)
{
    hideColorPicker();
    QWidget::mousePressEvent(event);
}

#include "moc_functionplot.cpp"
