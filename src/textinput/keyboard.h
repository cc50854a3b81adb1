#ifndef KEYBOARD_H
#define KEYBOARD_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>

class KeyboardIcon;
class QRect;

// The one on-screen keyboard, which is also the keyboard manager: dialogs register their
// edit fields with it, and when such a field takes the focus it offers a keyboard beside it
// in the way the keyboardMode setting asks for.
class Keyboard : public CustomWidget
{
    Q_OBJECT
public:
    // The first call creates the keyboard with the given parent; later calls ignore it.
    static Keyboard *instance(QWidget *parent = nullptr);
    ~Keyboard() override;

    // Serves the widget's editable line and text edits (and the widget itself when
    // filterWidget is true). Edits created after the call are not covered.
    void monitorWidget(QWidget *widget, bool filterWidget);

    bool isKeyboardIconVisible() const;
    KeyboardIcon *keyboardIconWidget() const { return keyboardIcon; }

public slots:
    // Moves a visible or hidden icon back beside the widget, without showing it.
    void updateKeyboardIconPos(const QWidget *widget);
    void updateKeyboardIconPos();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Keyboard(QWidget *parent);

    void showKeyboardIconFor(QWidget *widget);
    static QList<QWidget *> editableInputChildren(QWidget *widget);
    bool isMonitored(const QObject *object) const;

    QPointer<QWidget> lastFocus;
    QPointer<QWidget> currentEdit;
    QList<QPointer<QWidget>> monitoredWidgets;
    KeyboardIcon *keyboardIcon = nullptr;
    bool ignoreNextFocusIn = false;

    static QPointer<Keyboard> s_instance;
};

#endif // KEYBOARD_H
