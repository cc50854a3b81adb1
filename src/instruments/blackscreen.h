#ifndef BLACKSCREEN_H
#define BLACKSCREEN_H

#include "widgets/base/customwidget.h"

#include <memory>

class BScreen;

namespace Ui {
class BlackScreen;
}

// The small dialog of the black screen: it asks for a message, and OK covers the whole
// current screen with black, the message in large red letters in its middle.
class BlackScreen : public CustomWidget
{
    Q_OBJECT
public:
    explicit BlackScreen(QWidget *parent = nullptr);
    ~BlackScreen() override;

    using CustomWidget::showWidget;

    // The cover, once OK has made it; null before.
    BScreen *cover() const { return m_cover.get(); }

public slots:
    // Shows the dialog on the current screen, active, with the message field focused.
    void showWidget();
    void showDialog();
    void showBlackScreen();
    void updateScale();

private:
    std::unique_ptr<Ui::BlackScreen> ui;
    std::unique_ptr<BScreen> m_cover;
};

#endif // BLACKSCREEN_H
