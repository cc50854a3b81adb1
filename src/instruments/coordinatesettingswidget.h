#ifndef COORDINATESETTINGSWIDGET_H
#define COORDINATESETTINGSWIDGET_H

#include "widgets/base/customwidget.h"

#include <memory>

namespace Ui {
class CoordinateSettingsWidget;
}

// Asks whether a 2D or a 3D coordinate system is wanted and for the scale interval of each
// axis, then asks for such a coordinate system on the current page. The entered values stay
// in the fields between uses.
class CoordinateSettingsWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit CoordinateSettingsWidget(QWidget *parent);
    ~CoordinateSettingsWidget() override;

signals:
    // type 0 for 2D (scalez is then 0), 1 for 3D.
    void coordSystem(int type, int scalex, int scaley, int scalez);
    // A note for the user, for the window that shows messages.
    void userMessage(QString text);

public slots:
    void updateScale();

private slots:
    void rbToggled();
    void addCoordSystem();

private:
    void setZRowVisible(bool visible);

    std::unique_ptr<Ui::CoordinateSettingsWidget> ui;
};

#endif // COORDINATESETTINGSWIDGET_H
