#include "viewcontroller.h"

#include "media/physicalshowclassic.h"
#include "media/screencamera.h"
#include "ocr_speech/sttwidget.h"

// The document camera, the screen recorder and the speech window are made on first launch and kept, like the
// instruments.

void ViewController::showPhysicalShow()
{
    if (!_physicalShow) {
        _physicalShow = new PhysicalShowClassic(toolWindowParent());
        connect(_physicalShow, SIGNAL(screens(QList<QImage>)), this,
                SLOT(inserScreeens(QList<QImage>)));
        connect(_physicalShow, SIGNAL(addVideoToDocument(QString)), this,
                SLOT(addFileItem(QString)));
        connect(_physicalShow, &PhysicalShowClassic::userMessage, this,
                &ViewController::userMessage);
    }
    _physicalShow->showWidget();
}

void ViewController::showScreenCamera()
{
    if (!_screenCamera) {
        _screenCamera = new ScreenCamera(toolWindowParent());
        // Recording errors and refusals reach the teacher in the message panel.
        connect(_screenCamera, &ScreenCamera::userMessage, this, &ViewController::userMessage);
    }
    if (QWidget *window = toolWindowParent()) {
        // The recorder opens in the window's bottom-left corner, clear of the bars.
        _screenCamera->move(window->x() + 90,
                            window->y() + window->height() - _screenCamera->height() - 91);
    }
    _screenCamera->showWidget();
}

void ViewController::showSTTWidget()
{
    if (!_sttWidget) {
        auto *speech = new STTWidget(toolWindowParent());
        // Each recognised text becomes a text object in the middle of the view.
        connect(speech, &STTWidget::textRecognized, this, &ViewController::addTextItem);
        _sttWidget = speech;
    }
    _sttWidget->show();
}
