/*
 * Runs a single key: configure() gives it a type, code and size, and a press then ends in a signal
 * for the keyboard. Mouse events pass through CustomWidget, whose clicked and pressed signals lead
 * to keyClicked() and pressed(); a long press comes from a timer with the mouse and from the
 * tool-tip event with touch. A click on shift or caps lock does not change the key's own state: it
 * sends a signal, and the answering slots set the state and the caption.
 */
#include "key.h"

#include "core/settings.h"
#include "widgets/base/barfit.h"
#include "widgets/base/windowplacement.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchDevice>

#include <algorithm>

namespace {
constexpr int kDesignScreenHeight = 1080;
// The keyboard's size at factor 1 and the share of the screen it may take.
constexpr int kKeyboardWidth = 940;
constexpr int kKeyboardHeight = 380;
constexpr double kMaxScreenWidthShare = 0.95;
constexpr double kMaxScreenHeightShare = 0.6;
constexpr int kKeySide = 50;
constexpr int kLongPressMsecs = 400;
constexpr int kCaptionPixelSize = 20;
const QString kBackspaceIcon = QStringLiteral(":/icons/icons/backspace.png");
const QColor kKeyColor(250, 250, 250);
const QColor kKeyHoverColor(214, 234, 248);
const QColor kKeyOnColor(2, 180, 254);
const QColor kKeyBorderColor(150, 153, 158);
} // namespace

Key::Key(QWidget *parent)
    : CustomWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_longPressTimer.setInterval(kLongPressMsecs);
    m_inputMode = hasTouchHardware() ? Keyboard::TouchInput : Keyboard::MouseInput;
    setBackgroundColorHover(kKeyHoverColor);
    setBorder(true, kKeyBorderColor, 1);
}

bool Key::hasTouchHardware()
{
    const auto devices = QTouchDevice::devices();
    // Touch pads are listed here as well and do not count.
    for (const QTouchDevice *device : devices) {
        if (device->type() == QTouchDevice::TouchScreen)
            return true;
    }
    return false;
}

double Key::keyboardScale()
{
    const Settings *settings = Settings::instance();
    const QRect screen = settings->currentScreenGeometry();
    // Without a usable screen size the shares below mean nothing, so the interface scale stands
    // alone.
    if (screen.height() <= 0 || screen.width() <= 0)
        return settings->uiScale;
    const double scale
            = settings->uiScale * qMin(1.0, double(screen.height()) / kDesignScreenHeight);
    // The keyboard stands on the board beside the bar and the handles: its width shares that.
    const WindowPlacement *placement = WindowPlacement::instance();
    const QRect free = placement ? placement->freeArea() & screen : QRect();
    const int width = free.width() > 0 ? free.width() : screen.width();
    // With uiScale 2 on a free 1280 by 720 screen the three limits are 1.33, 1.29 and 1.14; the
    // last wins, and the keyboard is 432 pixels high, 60% of the screen.
    return std::min({scale, kMaxScreenWidthShare * width / kKeyboardWidth,
                     kMaxScreenHeightShare * screen.height() / kKeyboardHeight});
}

void Key::configure(Type type, uint keyCode, int maxWidth)
{
    const double scale = keyboardScale();
    const int side = int(kKeySide * scale);
    setMinimumSize(side, side);
    setMaximumSize(maxWidth, side);

    // updateCaption() reads the type, code and language, so all three are set before the switch.
    m_type = type;
    m_keyCode = keyCode;
    m_language = KeyMap::English;
    setTextPixelSize(qMax(BarFit::readingPixelSize(), int(kCaptionPixelSize * scale)));
    setBackgroundColor(kKeyColor);
    switch (type) {
    case CharacterKey:
        updateCaption();
        break;
    case BackspaceKey:
        setIconPath(kBackspaceIcon, QString(), Qt::KeepAspectRatio);
        break;
    case EnterKey:
        setText(QStringLiteral("ENTER"), Qt::AlignCenter);
        break;
    case SpaceKey:
        // Minimum equals maximum, so the width is fixed instead of following the row's free space.
        setMinimumWidth(maxWidth);
        break;
    case CapsLockKey:
        setText(QStringLiteral("CAP"), Qt::AlignCenter);
        break;
    case ShiftKey:
        setText(QStringLiteral("SHIFT"), Qt::AlignCenter);
        break;
    case LanguageKey:
        setText(KeyMap::keyLangName(KeyMap::English), Qt::AlignCenter);
        setMinimumWidth(maxWidth);
        break;
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // Unique, so that configuring a key again does not make one click type twice.
    connect(this, &CustomWidget::clicked, this, &Key::keyClicked, Qt::UniqueConnection);
    connect(this, &CustomWidget::pressed, this, &Key::pressed, Qt::UniqueConnection);
    connect(&m_longPressTimer, &QTimer::timeout, this, &Key::longPress, Qt::UniqueConnection);
}

void Key::updateCaption()
{
    if (m_type != CharacterKey)
        return;
    const QChar character
            = KeyMap::instance()->keyCharacter(m_language, m_keyCode, m_shift, m_capsLock);
    setText(QString(character), Qt::AlignCenter);
}

void Key::keyClicked()
{
    // Tells mouseReleaseEvent() that the click arrived and must not be made up for.
    m_clickSeen = true;
    m_longPressTimer.stop();
    switch (m_type) {
    case CharacterKey: {
        if (m_longPressFired) {
            // The press opened the accented forms; its release types nothing.
            m_longPressFired = false;
            return;
        }
        const QChar character
                = KeyMap::instance()->keyCharacter(m_language, m_keyCode, m_shift, m_capsLock);
        // The event is handed over with the signal: the keyboard posts it or keeps it, and the key
        // never deletes it.
        emit keyPressed(new QKeyEvent(QEvent::KeyPress, int(m_keyCode), Qt::NoModifier,
                                      QString(character), false, 1));
        break;
    }
    case BackspaceKey:
    case EnterKey:
        emit keyPressed(new QKeyEvent(QEvent::KeyPress, int(m_keyCode), Qt::NoModifier, QString(),
                                      false, 1));
        break;
    case SpaceKey:
        emit keyPressed(new QKeyEvent(QEvent::KeyPress, int(m_keyCode), Qt::NoModifier,
                                      QStringLiteral(" "), false, 1));
        break;
    case CapsLockKey:
        // Only a request: m_capsLock changes when the keyboard's signal comes back to
        // capsLockClicked() on every key, so the captions switch together.
        emit capslockActive(!m_capsLock);
        break;
    case ShiftKey:
        emit shiftActive(!m_shift);
        break;
    case LanguageKey:
        // The keyboard listens to this key's clicked signal itself and opens the language list.
        break;
    }
}

void Key::shiftClicked(bool isClicked)
{
    m_shift = isClicked;
    // Both shift keys get this call, so they light up together whichever was clicked.
    if (m_type == ShiftKey)
        setBackgroundColor(m_shift ? kKeyOnColor : kKeyColor);
    updateCaption();
}

void Key::capsLockClicked(bool isClicked)
{
    m_capsLock = isClicked;
    if (m_type == CapsLockKey)
        setBackgroundColor(m_capsLock ? kKeyOnColor : kKeyColor);
    updateCaption();
}

void Key::signTypeChanged(KeyMap::KeyLang type)
{
    // The language key has its caption set by the keyboard instead.
    if (m_type != CharacterKey)
        return;
    m_language = type;
    updateCaption();
}

void Key::takeTouchInput()
{
    m_inputMode = Keyboard::TouchInput;
    emit itsTouchScreen();
}

void Key::pressed()
{
    // A new press starts afresh, whatever the last one left.
    m_longPressFired = false;
    if (m_inputMode == Keyboard::UndeterminedInput)
        takeTouchInput();
    // The timer serves the mouse only; in touch mode event() starts the long press.
    if (m_type == CharacterKey && m_inputMode == Keyboard::MouseInput)
        m_longPressTimer.start();
}

void Key::longPress()
{
    // A QTimer repeats by default; stopping it gives one long press per press.
    m_longPressTimer.stop();
    const QList<uint> alternatives
            = KeyMap::instance()->longPressAlternatives(m_language, m_keyCode, m_shift, m_capsLock);
    // The flag stays false here, so the release still types the plain character.
    if (alternatives.isEmpty())
        return;
    m_longPressFired = true;
    emit showAlternativeRequest(alternatives);
}

bool Key::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (m_inputMode == Keyboard::UndeterminedInput)
            takeTouchInput();
        if (m_inputMode == Keyboard::TouchInput)
            longPress();
    }
    return CustomWidget::event(event);
}

void Key::mousePressEvent(QMouseEvent *event)
{
    m_down = event->button() == Qt::LeftButton;
    CustomWidget::mousePressEvent(event);
}

void Key::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasDown = m_down;
    m_down = false;
    // Cleared before the base class runs, since its clicked signal may set it through keyClicked()
    // during the call.
    m_clickSeen = false;
    CustomWidget::mouseReleaseEvent(event);
    // The widget base drops the click of a press held past its own long-press time; a key
    // held that long still types (or ends the long press that showed the accented forms).
    if (wasDown && !m_clickSeen && event->button() == Qt::LeftButton
        && rect().contains(event->pos()))
        keyClicked();
}

#include "moc_key.cpp"
