#ifndef MODERNINKFORMDIALOG_H
#define MODERNINKFORMDIALOG_H

#include "widgets/base/customwidget.h"

#include <QMargins>

class QGridLayout;

// The floating Inkform palette of the touch interface: the five sketch tools, the button that
// switches handwriting (the text-edit mode) for the chart tools, and start, clear and close.
// It holds no sketch itself; it sets the tool and drives the controller's current recogniser.
class ModernInkformDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit ModernInkformDialog(QWidget *parent);
    // While the board is held (a page replay runs) no button of the palette can be pressed:
    // each would choose a tool or change the page.
    void setLocked(bool locked);

public slots:
    void startRecognition();
    void setScale(double scale);
    // Selects the tool of the first checked tool button, remembering a tool from outside the
    // Inkform group so that closing can bring it back.
    void setInkform();
    void checkedTool();
    void closeRequest();
    void clearRequest();
    void updateScale();
    void switchTextMode();
    void inkformTextModeChanged(bool active);

private:
    void setupForm();

    CustomWidget *m_pieChart = nullptr;
    CustomWidget *m_lineChart = nullptr;
    CustomWidget *m_barChart = nullptr;
    CustomWidget *m_flowChart = nullptr;
    CustomWidget *m_mindMap = nullptr;
    CustomWidget *m_buttonText = nullptr;
    CustomWidget *m_startRecognition = nullptr;
    CustomWidget *m_buttonClear = nullptr;
    CustomWidget *m_buttonClose = nullptr;
    QGridLayout *m_gridLayout = nullptr;

    int m_previousTool = 0;
    QMargins m_savedMargins;
    int m_savedSpacing = 0;
};

#endif // MODERNINKFORMDIALOG_H
