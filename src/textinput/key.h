#ifndef KEY_H
#define KEY_H

#include "keyboard.h"
#include "keymap.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QTimer>

class QKeyEvent;

// One key of the on-screen keyboard. A character key types what the key maps give for its
// language, shift and caps lock, and offers accented forms on a long press; the other keys
// send their own codes or switch the keyboard's state. A key never takes the focus.
class Key : public CustomWidget
{
    Q_OBJECT
public:
    enum Type {
        CharacterKey = 0,
        BackspaceKey = 1,
        EnterKey = 2,
        SpaceKey = 3,
        CapsLockKey = 4,
        ShiftKey = 5,
        LanguageKey = 7
    };
    Q_ENUM(Type)

    explicit Key(QWidget *parent = nullptr);

    void configure(Type type, uint keyCode, int maxWidth);
    Type type() const { return m_type; }
    uint keyCode() const { return m_keyCode; }
    bool isShift() const { return m_shift; }
    bool isCapsLock() const { return m_capsLock; }
    Keyboard::InputMode inputMode() const { return m_inputMode; }
    void setInputMode(Keyboard::InputMode mode) { m_inputMode = mode; }

    // Whether pen or touch input hardware is attached: a long press is then a resting touch.
    static bool hasTouchHardware();
    // The keyboard's size factor: the interface scale on a full-HD screen, less on a lower
    // screen, and never so large that the keyboard leaves too little of the screen.
    static double keyboardScale();

signals:
    void capslockActive(bool active);
    void shiftActive(bool active);
    void keyPressed(QKeyEvent *event);
    void showAlternativeRequest(QList<uint> codes);
    void itsTouchScreen();

public slots:
    void keyClicked();
    void shiftClicked(bool isClicked);
    void capsLockClicked(bool isClicked);
    void signTypeChanged(KeyMap::KeyLang type);
    void pressed();
    void longPress();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateCaption();
    void takeTouchInput();

    Type m_type = CharacterKey;
    uint m_keyCode = 0;
    bool m_shift = false;
    bool m_capsLock = false;
    KeyMap::KeyLang m_language = KeyMap::English;
    QTimer m_longPressTimer;
    bool m_longPressFired = false;
    Keyboard::InputMode m_inputMode = Keyboard::MouseInput;
    // A press on this key whose release has not come yet, and whether its click was seen.
    bool m_down = false;
    bool m_clickSeen = false;
};

#endif // KEY_H
