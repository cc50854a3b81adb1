#ifndef SPLITSCREENSETTINGS_H
#define SPLITSCREENSETTINGS_H

#include "widgets/base/customwidget.h"

#include <memory>

namespace Ui {
class SplitScreenSettings;
}

// The small dialog in which the user chooses how the split screen lays out its windows:
// full screen or in windows. The choice goes to the settings and is saved with them.
class SplitScreenSettings : public CustomWidget
{
    Q_OBJECT
public:
    explicit SplitScreenSettings(QWidget *parent = nullptr);
    ~SplitScreenSettings() override;

    // Selects the stored mode and shows the dialog.
    void showSettings();

private slots:
    void updateSettings();

private:
    std::unique_ptr<Ui::SplitScreenSettings> ui;
};

#endif // SPLITSCREENSETTINGS_H
