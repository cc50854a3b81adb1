#ifndef FUNCTIONPLOT_H
#define FUNCTIONPLOT_H

#include <QPixmap>
#include <QWidget>

class ColorPicker;
class CustomWidget;
class FormulaWidget;
class FunctionPlotGraphicsView;
class QCursor;
class QSlider;

// The function plotter as the teacher sees it: a tool window laid over the board, filled by
// the plot view, with a zoom slider at the left and a menu bar of tools and commands at the
// bottom. Its screenshot key hands a picture of the plot to the board.
class FunctionPlot : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionPlot(QWidget *parent = nullptr);
    ~FunctionPlot() override;

    // Fits the window to its parent, empties the plot and shows the window.
    void showPlot();
    void fitToParent();
    // The colour-table entry of the pen (kind 1) or of the marker (kind 2).
    QColor penColor(int kind) const;
    double plotScale() const { return m_scale; }
    double penWidth() const { return m_penWidth; }
    int tool() const { return m_tool; }
    void hideColorPicker();
    void selectTool(int tool);

    FunctionPlotGraphicsView *view() const { return m_view; }
    ColorPicker *colorPicker() const { return m_colorPicker; }
    FormulaWidget *keypad() const { return m_keypad; }
    QSlider *scaleSlider() const { return m_scaleSlider; }

signals:
    void createImage(QPixmap &image);
    // For the message hub: a handwritten formula the keypad could not take.
    void userMessage(QString text);

public slots:
    void setScale(int scale);
    void createScreenShot();
    void selectArrow();
    void selectPen();
    void selectMarker();
    void selectEraser();
    void clearPlot();
    void createFormula();
    void setPen(int color, double penWidth);
    void setViewCursor(int color);
    void setViewCursor(const QCursor &cursor);
    void setViewCursor(const QPixmap &cursor);
    void updateUiScale();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Says that the plot could not draw a formula, and opens the keypad again on it.
    void formulaRefused();

private:
    // Centres the keypad on the window.
    void placeKeypad();
    void buildForm();
    void retranslate();
    CustomWidget *addButton(const QString &name, const QString &icon);
    void applyScaleToView();
    // Hands the current tool, colours and width to the view.
    void updateViewPens();
    void placeColorPicker();

    FunctionPlotGraphicsView *m_view = nullptr;
    CustomWidget *m_menuBg = nullptr;
    CustomWidget *m_arrowButton = nullptr;
    CustomWidget *m_penButton = nullptr;
    CustomWidget *m_markerButton = nullptr;
    CustomWidget *m_eraserButton = nullptr;
    CustomWidget *m_clearButton = nullptr;
    CustomWidget *m_formulaButton = nullptr;
    CustomWidget *m_screenshotButton = nullptr;
    CustomWidget *m_closeButton = nullptr;
    QSlider *m_scaleSlider = nullptr;
    double m_scale = 500.0 / 9.0;
    int m_penColor = 1;
    int m_markerColor = 1;
    double m_penWidth = 4.0;
    ColorPicker *m_colorPicker = nullptr;
    int m_tool = 0;
    QPixmap m_eraserCursor;
    CustomWidget *m_toolButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    FormulaWidget *m_keypad = nullptr;
};

#endif // FUNCTIONPLOT_H
