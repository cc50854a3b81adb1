#ifndef CUSTOMMESSAGEBOX_H
#define CUSTOMMESSAGEBOX_H

#include "widgets/base/customwidget.h"

class QCloseEvent;

// A themed question box: a title, a wrapped text and a yes button, optionally a no button.
// The static functions wait in a local event loop, so the rest of the program keeps
// running, and return true only when the yes button ended the box.
class CustomMessageBox : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomMessageBox(QWidget *parent = nullptr);

    void setupBox(const QString &title, const QString &text, int buttonCount);
    bool isYes() const { return result; }

    static bool question(const QString &title, const QString &text, QWidget *parent = nullptr);
    static bool question(const QString &title, const QString &text, bool twoButtons,
                         QWidget *parent = nullptr);
    // As question, but the rest of the program takes no input until the box is answered.
    static bool questionModal(const QString &title, const QString &text, bool twoButtons,
                              QWidget *parent = nullptr);

signals:
    void finished();

protected slots:
    void buttonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static bool ask(const QString &title, const QString &text, bool twoButtons, QWidget *parent,
                    bool modal);

    bool result = false;
    CustomWidget *buttonRow = nullptr;
    CustomWidget *yesButton = nullptr;
    CustomWidget *noButton = nullptr;
};

#endif // CUSTOMMESSAGEBOX_H
