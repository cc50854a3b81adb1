#ifndef KEYBOARD_H
#define KEYBOARD_H

#include "keymap.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>
#include <QSet>

class CustomDialogHeader;
class Key;
class KeyboardIcon;
class ListWidget;
class QHBoxLayout;
class QKeyEvent;
class QRect;
class QVBoxLayout;
class SystemKeyboard;

// The one on-screen keyboard, which is also the keyboard manager: dialogs register their
// edit fields with it, and when such a field takes the focus it offers a keyboard beside it
// in the way the keyboardMode setting asks for. The keyboard offered is the system's own
// on-screen keyboard program, or, where none can be started, this window of 54 keys, which
// types into the focused widget without ever taking the focus itself.
class Keyboard : public CustomWidget
{
    Q_OBJECT
public:
    enum InputMode { UndeterminedInput = 0, MouseInput = 1, TouchInput = 2 };
    Q_ENUM(InputMode)

    // The first call creates the keyboard with the given parent; later calls ignore it.
    static Keyboard *instance(QWidget *parent = nullptr);
    ~Keyboard() override;

    // Serves the widget's editable line and text edits (and the widget itself when
    // filterWidget is true). Edits created after the call are not covered.
    void monitorWidget(QWidget *widget, bool filterWidget);
    void unmonitorWidget(QWidget *widget);

    bool isKeyboardIconVisible() const;
    // The icon's rectangle while it shows; a null rectangle otherwise.
    QRect keyboardIconGeometry() const;
    // Whether a keyboard is on screen: the system's program, or this window when it stands
    // in for it.
    bool isTouchKeyboardVisible() const;
    KeyboardIcon *keyboardIconWidget() const { return keyboardIcon; }
    InputMode inputMode() const { return m_inputMode; }
    QList<Key *> keyList() const;
    Key *key(uint keyCode) const;
    Key *languageKeyWidget() const;
    ListWidget *languageListWidget() const;
    ListWidget *alternativesListWidget() const { return alternativesList; }
    CustomDialogHeader *header() const { return m_header; }
    // Opens a keyboard for the edit, as a tap on the icon beside it does; the program's own
    // keyboard stands clear of the edit and of its window's buttons and lists, and moves
    // there when it is already open.
    void openFor(QWidget *edit);

signals:
    void capslockActive(bool active);
    void shiftActive(bool active);
    void signsTypeChanged(KeyMap::KeyLang lang);
    // Something the teacher must read, for the program's message panel.
    void userMessage(const QString &text);

public slots:
    void closeWidget();
    void showKeyboard();
    void keyboardIconClicked();
    void hideKeyboard();
    // Moves a visible or hidden icon back beside the widget, without showing it.
    void updateKeyboardIconPos(const QWidget *widget);
    void updateKeyboardIconPos();
    void focusChanged(QWidget *old, QWidget *now);
    void connectFocusChanged();
    void keyboardStarted();

    void keyPressed(QKeyEvent *e);
    void showAlternative(QList<uint> codes);
    void keyboardSignsChanged(QString name);
    void keyboardSignsClicked();
    void keyboardSignsFocusOut();
    void setAsTouchScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    explicit Keyboard(QWidget *parent);

    void buildUi();
    // The keyboard's scale and size for the screen and the board beside the bar.
    void fitScale();
    // The keys and the language list, made when the window is first shown or asked for them.
    void ensureKeys();
    void createKeys();
    void createSignsList();
    Key *addKey(QHBoxLayout *row, int type, uint keyCode, int maxWidth,
                Qt::Alignment alignment = Qt::AlignVCenter);
    void showKeyboardIconFor(QWidget *widget);
    void startSystemKeyboard();
    void onSystemKeyboardFailed(const QString &program);
    void onSystemKeyboardWindowless(const QString &program);
    void showOwnKeyboard();
    // Where the window goes to type into edit: its usual place low on the screen, unless that
    // covers the edit; then below or above the edit's window or the edit itself, or at the
    // screen's top, whichever covers none (or the fewest) of that window's buttons and lists.
    QPoint placeClearOf(const QWidget *edit) const;
    void setPendingEvent(QKeyEvent *e);
    void dropPendingEvent(const QWidget *focus);
    static QList<QWidget *> editableInputChildren(QWidget *widget);
    static bool isEditableEdit(const QWidget *widget);
    bool isMonitored(const QObject *object) const;

    QVBoxLayout *m_mainLayout = nullptr;
    CustomDialogHeader *m_header = nullptr;
    CustomWidget *m_keyArea = nullptr;
    QVBoxLayout *m_keyAreaLayout = nullptr;
    QList<QHBoxLayout *> m_rows;
    QPointer<QWidget> lastFocus;
    QPointer<QWidget> savedFocus;
    QPointer<QWidget> currentEdit;
    Key *languageKey = nullptr;
    ListWidget *languageList = nullptr;
    ListWidget *alternativesList = nullptr;
    QList<QPointer<QWidget>> monitoredWidgets;
    KeyboardIcon *keyboardIcon = nullptr;
    double scale = 1.0;
    InputMode m_inputMode = UndeterminedInput;
    QList<Key *> keys;
    QKeyEvent *pendingEvent = nullptr;
    bool hasPendingEvent = false;
    bool headerDragging = false;
    bool ignoreNextFocusIn = false;
    bool followingFocus = false;

    SystemKeyboard *systemKeyboard = nullptr;
    // Programs already reported as impossible to start: the teacher is told once.
    QSet<QString> reportedPrograms;
    // Programs that ran without showing a window: the program's own keyboard serves at once.
    QSet<QString> windowlessPrograms;

    static QPointer<Keyboard> s_instance;
};

#endif // KEYBOARD_H
