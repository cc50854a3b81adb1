#ifndef CUSTOMDIALOGHEADER_H
#define CUSTOMDIALOGHEADER_H

#include "widgets/base/customwidget.h"

class QLabel;

// The 50-pixel title bar of the program's dialogs and tool windows: a title on the left and
// a close button on the right. It only asks to be hidden; its dialog does the hiding.
class CustomDialogHeader : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomDialogHeader(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setCloseButtonVisible(bool visible);
    CustomWidget *closeButton() const { return m_closeButton; }
    QLabel *titleLabel() const { return m_title; }

signals:
    void hideWidgetRequest();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Gives the window this header stands in the header's title, unless the window has a
    // title of its own (not the designer's "Form").
    void nameWindow();
    int mirrored(int x, int partWidth) const;
    void placeParts();

    QString m_windowTitle;
    CustomWidget *m_closeButton = nullptr;
    QLabel *m_title = nullptr;
};

#endif // CUSTOMDIALOGHEADER_H
