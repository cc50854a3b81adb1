#ifndef CUSTOMTOOLSIZEWIDGET_H
#define CUSTOMTOOLSIZEWIDGET_H

#include "widgets/base/customwidget.h"

class CustomSliderWidget;
class QGridLayout;
class TextWidget;

// A tool dialog's line-thickness (kind 0) or transparency (kind 1) row: a slider with its
// value beside it, and a caption button that asks for the matching pop-up list. Across a
// horizontal bar the caption lies under the slider; beside a vertical bar it stands upright.
class CustomToolSizeWidget : public CustomWidget
{
    Q_OBJECT
public:
    enum Kind { LineThickness = 0, Transparency = 1 };

    CustomToolSizeWidget(QWidget *parent, int kind);

    void arrangeHorizontally();
    void arrangeVertically();

    int kind() const { return m_kind; }
    bool isHorizontal() const { return m_horizontal; }
    CustomSliderWidget *slider() const { return m_slider; }
    CustomWidget *captionButton() const { return m_captionButton; }
    TextWidget *captionText() const { return m_captionText; }

signals:
    void sizeValueChanged(int value);
    void showSizeDialogRequest();

public slots:
    void setSliderValue(int value);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    void placeItems();

    CustomSliderWidget *m_slider = nullptr;
    CustomWidget *m_captionButton = nullptr;
    TextWidget *m_captionText = nullptr;
    int m_kind = LineThickness;
    bool m_horizontal = true;
    QGridLayout *m_layout = nullptr;
};

#endif // CUSTOMTOOLSIZEWIDGET_H
