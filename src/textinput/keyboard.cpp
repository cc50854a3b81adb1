// The keyboard window: construction, its keys and lists, and delivering what they type.
#include "keyboard.h"

#include "core/settings.h"
#include "key.h"
#include "keyboardicon.h"
#include "listwidget.h"
#include "textinput/platform/systemkeyboard.h"
#include "widgets/base/windowplacement.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kWidth = 940;
constexpr int kHeight = 380;
// Measured from the screen's bottom to the keyboard's top edge: at scale 1 a height of 380 leaves
// 20 pixels below it.
constexpr int kBottomDistance = 400;
constexpr int kHeaderHeight = 40;
constexpr int kMarginSide = 35;
constexpr int kMarginTop = 30;
constexpr int kMarginBottom = 20;
constexpr int kRowSpacing = 10;
constexpr int kCharacterKeyWidth = 50;
constexpr int kLanguageKeyWidth = 90;
constexpr int kSpaceKeyWidth = 400;
// A maximum width no key reaches at scale 1, where a row has 940 - 2 * 35 = 870 pixels; such keys
// take up what the others leave.
constexpr int kWideKey = 999;
constexpr int kRowCount = 5;
const QColor kKeyAreaColor(200, 203, 208);
const char kKeyboardClass[] = "Keyboard";
const char kScrollAreaClass[] = "QScrollArea";

const uint kRow1[] = {96, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 45, 61};
const uint kRow2[] = {81, 87, 69, 82, 84, 89, 85, 73, 79, 80, 91, 93, 92};
const uint kRow3[] = {65, 83, 68, 70, 71, 72, 74, 75, 76, 59, 39};
const uint kRow4[] = {90, 88, 67, 86, 66, 78, 77, 44, 46, 47};

// Whether the widget is the keyboard or one of its parts (its lists are windows of their own).
bool isPartOf(const QWidget *widget, const QWidget *keyboard)
{
    // The lists have the keyboard as parent, so the climb from one of their parts ends here too.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == keyboard)
            return true;
    }
    return false;
}
} // namespace

// Becomes null when the keyboard is deleted, for instance by its parent, and instance() then makes
// a new one.
QPointer<Keyboard> Keyboard::s_instance;

// Finds a top-left corner where the keyboard leaves the edit field free and, if it can, the
// controls around it. A short list of places is tried in order and the first that covers no
// control wins; after that a grid over the screen is searched; the last resort is the listed place
// that covers the fewest controls.
QPoint Keyboard::placeClearOf(const QWidget *edit) const
{
    // The board beside the bar and the handles, inside the screen.
    QRect screen = Settings::instance()->currentScreenGeometry();
    if (const WindowPlacement *placement = WindowPlacement::instance()) {
        // An area too small for the keyboard is passed over, or no place inside it could be
        // accepted.
        const QRect free = placement->freeArea() & screen;
        if (free.width() >= width() && free.height() >= height())
            screen = free;
    }
    // On a 1920 by 1080 screen at scale 1 this is x = 960 - 470 = 490 and y = 1080 - 400 = 680.
    const QPoint usual(screen.x() + screen.width() / 2 - width() / 2,
                       screen.y() + screen.height() - int(kBottomDistance * scale));
    if (!edit || !edit->isVisible())
        return usual;
    const QRect field(edit->mapToGlobal(QPoint()), edit->size());
    const QWidget *window = edit->window();
    const QRect frame = window->frameGeometry();
    QList<QRect> controls;
    // findChildren() also returns the parts of dialogs owned by the window; the window() test
    // below leaves those out.
    const auto widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // A panel's pull-out handle stands beside the panel, away from the screen's edge.
        if (widget->isVisible() && widget->window() == window
            && (qobject_cast<const QAbstractButton *>(widget)
                || qobject_cast<const QComboBox *>(widget)
                || qobject_cast<const PullOutWidget *>(widget)))
            controls.append(QRect(widget->mapToGlobal(QPoint()), widget->size()));
    }
    const int centred = field.center().x() - width() / 2;
    // In order of preference: the usual place, below and above the window, below and above the
    // field, then the top and bottom of the screen. QRect::bottom() is the last row inside, so a
    // field at y 100 with height 50 has bottom() 149 and the keyboard starts at 150.
    const QList<QPoint> places{
            usual,
            QPoint(centred, frame.bottom() + 1),
            QPoint(centred, frame.top() - height()),
            QPoint(centred, field.bottom() + 1),
            QPoint(centred, field.top() - height()),
            QPoint(centred, screen.top()),
            QPoint(centred, screen.bottom() + 1 - height()),
    };
    QPoint best = usual;
    // Stays -1 until a first place is usable; its count is then taken whatever it is.
    int leastCovered = -1;
    for (QPoint place : places) {
        // Kept on the screen sideways; a place with no room up or down is no place.
        place.setX(qBound(screen.left(), place.x(), screen.right() + 1 - width()));
        const QRect keyboard(place, size());
        // Covering the field rules a place out, while covering a control only counts against it.
        if (!screen.contains(keyboard) || keyboard.intersects(field))
            continue;
        int covered = 0;
        for (const QRect &control : qAsConst(controls)) {
            if (keyboard.intersects(control))
                ++covered;
        }
        if (covered == 0)
            return place;
        if (leastCovered < 0 || covered < leastCovered) {
            leastCovered = covered;
            best = place;
        }
    }
    // Every usual place covers a control: the lowest clear place of the board, if any.
    const int stepX = qMax(1, width() / 8);
    // For a keyboard of 940 by 380 the steps are 117 across and 47 up. They are at least 1, or the
    // loops would not move on.
    const int stepY = qMax(1, height() / 8);
    // Bottom row first and from left to right, so the first hit is the lowest, and the leftmost in
    // its row.
    for (int y = screen.bottom() + 1 - height(); y >= screen.top(); y -= stepY) {
        for (int x = screen.left(); x + width() <= screen.right() + 1; x += stepX) {
            const QRect keyboard(QPoint(x, y), size());
            if (!keyboard.intersects(field)
                && std::none_of(
                        controls.cbegin(), controls.cend(),
                        [&keyboard](const QRect &control) { return control.intersects(keyboard); }))
                return keyboard.topLeft();
        }
    }
    // Still the usual place when none of the listed ones was usable.
    return best;
}

// The parent counts only for the call that creates the keyboard; later calls ignore it.
Keyboard *Keyboard::instance(QWidget *parent)
{
    if (!s_instance)
        s_instance = new Keyboard(parent);
    return s_instance;
}

Keyboard::Keyboard(QWidget *parent)
    : CustomWidget(parent)
    , systemKeyboard(new SystemKeyboard(this))
{
    setObjectName(QStringLiteral("Keyboard"));
    buildUi();
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &Keyboard::hideKeyboard);
    connect(keyboardIcon, &CustomWidget::clicked, this, &Keyboard::keyboardIconClicked);
    connect(systemKeyboard, &SystemKeyboard::startFailed, this, &Keyboard::onSystemKeyboardFailed);
    connect(systemKeyboard, &SystemKeyboard::showedNoWindow, this,
            &Keyboard::onSystemKeyboardWindowless);
    hide();
}

Keyboard::~Keyboard()
{
    hideKeyboard();
    // A key event still waiting belongs to the keyboard; one already posted belongs to Qt.
    delete pendingEvent;
    // Without a parent the icon is a window nobody else deletes.
    if (keyboardIcon && !keyboardIcon->parent())
        delete keyboardIcon;
}

void Keyboard::buildUi()
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::NoFocus);
    // setAsTouchScreen() does nothing in any other mode, so this has to come before the hardware
    // check.
    m_inputMode = UndeterminedInput;

    m_header = new CustomDialogHeader(this);
    m_header->setTitle(QString());
    // A press on the header reaches the keyboard, which is dragged by it.
    m_header->setPropagateMouseEvents(true);
    setMovable(true);

    // Keys are made after this, each taking the input mode the hardware gives.
    if (Key::hasTouchHardware())
        setAsTouchScreen();
    else
        m_inputMode = MouseInput;
    headerDragging = false;

    // Needs m_header, and sets the scale that the position and the margins below are computed
    // with.
    fitScale();
    const QRect screen = Settings::instance()->currentScreenGeometry();
    move(screen.x() + screen.width() / 2 - int(kWidth / 2 * scale),
         screen.y() + screen.height() - int(kBottomDistance * scale));

    // The icon lives beside the dialogs, under the keyboard's own parent.
    keyboardIcon = new KeyboardIcon(parentWidget());
    keyboardIcon->hide();

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    m_mainLayout->addWidget(m_header);
    m_keyArea = new CustomWidget(this);
    m_keyArea->setObjectName(QStringLiteral("keyArea"));
    m_keyArea->setBackgroundColor(kKeyAreaColor);
    m_mainLayout->addWidget(m_keyArea);
    m_keyAreaLayout = new QVBoxLayout(m_keyArea);
    m_keyAreaLayout->setSpacing(0);
    m_keyAreaLayout->setContentsMargins(int(kMarginSide * scale), int(kMarginTop * scale),
                                        int(kMarginSide * scale), int(kMarginBottom * scale));
    for (int i = 0; i < kRowCount; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(int(kRowSpacing * scale));
        m_keyAreaLayout->addLayout(row);
        m_rows.append(row);
    }

    setMouseTracking(true);
    m_header->setMouseTracking(true);
    m_keyArea->setMouseTracking(true);
}

// Makes a key and wires it both ways: the keyboard's state signals go to the key, and typed
// events, accented forms and the discovery of touch come back. A key made without these
// connections would miss shift, caps lock and language changes.
Key *Keyboard::addKey(QHBoxLayout *row, int type, uint keyCode, int maxWidth,
                      Qt::Alignment alignment)
{
    auto *key = new Key(m_keyArea);
    key->configure(Key::Type(type), keyCode, maxWidth);
    // Touch found by the keyboard overrides the key's own mode; otherwise the key keeps what its
    // constructor set.
    key->setInputMode(m_inputMode == TouchInput ? TouchInput : key->inputMode());
    row->addWidget(key, 0, alignment);
    keys.append(key);
    connect(this, &Keyboard::capslockActive, key, &Key::capsLockClicked);
    connect(this, &Keyboard::shiftActive, key, &Key::shiftClicked);
    connect(this, &Keyboard::signsTypeChanged, key, &Key::signTypeChanged);
    connect(key, &Key::keyPressed, this, &Keyboard::keyPressed);
    connect(key, &Key::showAlternativeRequest, this, &Keyboard::showAlternative);
    connect(key, &Key::itsTouchScreen, this, &Keyboard::setAsTouchScreen);
    return key;
}

// The order of the calls is the order on screen, since each key is appended to its row's layout.
// The arrays give 13 + 13 + 11 + 10 = 47 character keys, and seven others make 54.
void Keyboard::createKeys()
{
    const int characterWidth = int(kCharacterKeyWidth * scale);
    for (uint code : kRow1)
        addKey(m_rows.at(0), Key::CharacterKey, code, characterWidth);
    addKey(m_rows.at(0), Key::BackspaceKey, Qt::Key_Backspace, kWideKey);

    languageKey = addKey(m_rows.at(1), Key::LanguageKey, Qt::Key_unknown,
                         int(kLanguageKeyWidth * scale));
    for (uint code : kRow2)
        addKey(m_rows.at(1), Key::CharacterKey, code, characterWidth);

    Key *capsLock = addKey(m_rows.at(2), Key::CapsLockKey, Qt::Key_CapsLock, kWideKey);
    for (uint code : kRow3)
        addKey(m_rows.at(2), Key::CharacterKey, code, characterWidth);
    addKey(m_rows.at(2), Key::EnterKey, Qt::Key_Enter, kWideKey);

    Key *leftShift = addKey(m_rows.at(3), Key::ShiftKey, Qt::Key_Shift, kWideKey);
    for (uint code : kRow4)
        addKey(m_rows.at(3), Key::CharacterKey, code, characterWidth);
    // Qt::Key_unknown is enough here: a shift key sends no key code, only shiftActive().
    Key *rightShift = addKey(m_rows.at(3), Key::ShiftKey, Qt::Key_unknown, kWideKey);

    addKey(m_rows.at(4), Key::SpaceKey, Qt::Key_Space, int(kSpaceKeyWidth * scale),
           Qt::AlignCenter);

    // Signal to signal: one click goes through the keyboard to all keys, the clicked one included,
    // so both shift keys hold the same state.
    connect(capsLock, &Key::capslockActive, this, &Keyboard::capslockActive);
    connect(leftShift, &Key::shiftActive, this, &Keyboard::shiftActive);
    connect(rightShift, &Key::shiftActive, this, &Keyboard::shiftActive);
}

void Keyboard::fitScale()
{
    scale = Key::keyboardScale();
    m_header->setMaximumHeight(int(kHeaderHeight * scale));
    setFixedSize(int(kWidth * scale), int(kHeight * scale));
}

void Keyboard::ensureKeys()
{
    // Most lessons never open the keyboard window: its 54 keys are not made for the start.
    if (!keys.isEmpty())
        return;
    // The keys take the size the board has now, beside the bar as it stands.
    fitScale();
    // Has to precede createSignsList(), which connects to languageKey.
    createKeys();
    createSignsList();
}

QList<Key *> Keyboard::keyList() const
{
    // The keys are made on first use, so this const getter may have to build them.
    const_cast<Keyboard *>(this)->ensureKeys();
    return keys;
}

Key *Keyboard::languageKeyWidget() const
{
    const_cast<Keyboard *>(this)->ensureKeys();
    return languageKey;
}

ListWidget *Keyboard::languageListWidget() const
{
    const_cast<Keyboard *>(this)->ensureKeys();
    return languageList;
}

Key *Keyboard::key(uint keyCode) const
{
    const_cast<Keyboard *>(this)->ensureKeys();
    for (Key *key : keys) {
        // Other key types are skipped: asking for Qt::Key_Enter gives null.
        if (key->type() == Key::CharacterKey && key->keyCode() == keyCode)
            return key;
    }
    return nullptr;
}

void Keyboard::createSignsList()
{
    languageList = new ListWidget(this);
    languageList->setupList(false);
    for (const QString &name : KeyMap::keyLangNames())
        languageList->addWidget(name);
    // A click runs keyboardSignsClicked(), which emits the key's widgetChecked() and so opens the
    // list; choosing a name leads to keyboardSignsChanged().
    connect(languageKey, &CustomWidget::clicked, this, &Keyboard::keyboardSignsClicked);
    connect(languageKey, &CustomWidget::widgetChecked, languageList,
            qOverload<>(&ListWidget::showListWidget));
    connect(languageList, qOverload<QString>(&ListWidget::itemClicked), this,
            &Keyboard::keyboardSignsChanged);
    connect(languageList, &CustomWidget::focusOut, this, &Keyboard::keyboardSignsFocusOut);
}

void Keyboard::keyboardSignsClicked()
{
    // Kept before the list opens, because keyboardSignsFocusOut() goes back to this widget.
    savedFocus = lastFocus;
    emit languageKey->widgetChecked();
}

void Keyboard::keyboardSignsChanged(QString name)
{
    // The keys must exist before the signal is sent: keys made afterwards would start in English.
    ensureKeys();
    languageKey->setText(name, Qt::AlignCenter);
    emit signsTypeChanged(KeyMap::keyLangFromName(name));
}

void Keyboard::keyboardSignsFocusOut()
{
    lastFocus = savedFocus;
    if (lastFocus)
        lastFocus->activateWindow();
}

void Keyboard::showAlternative(QList<uint> codes)
{
    if (!alternativesList) {
        alternativesList = new ListWidget(this);
        alternativesList->setupList(true);
        alternativesList->setAutoHide(false);
        connect(alternativesList, &ListWidget::keyPressed, this, &Keyboard::keyPressed);
        // The strip takes the focus when it has slid in; the edit is given it back.
        connect(alternativesList, &CustomWidget::showAnimationEnded, this, [this]() {
            if (lastFocus) {
                lastFocus->activateWindow();
                lastFocus->setFocus(Qt::OtherFocusReason);
            }
        });
    }
    alternativesList->clearWidget();
    for (uint code : codes)
        alternativesList->addWidget(QString(), code);
    // sender() is the key held down, because its showAlternativeRequest() leads here; in a direct
    // call it would be null.
    alternativesList->showListWidget(qobject_cast<Key *>(sender()));
    alternativesList->update();
    if (lastFocus) {
        lastFocus->activateWindow();
        lastFocus->setFocus(Qt::OtherFocusReason);
    }
}

// Takes ownership of the event. Only the latest is kept: a second one replaces and deletes the
// first.
void Keyboard::setPendingEvent(QKeyEvent *e)
{
    delete pendingEvent;
    pendingEvent = e;
    hasPendingEvent = true;
}

// Receives what the keys and the accented forms type, and owns the event from here: each way out
// either keeps it through setPendingEvent() or posts it. The target is the widget that has the
// focus, remembered in lastFocus; with none, the event is kept.
void Keyboard::keyPressed(QKeyEvent *e)
{
    QWidget *focus = QApplication::focusWidget();
    // What the keys type is meant for the edit, never for the keyboard's own strip or lists,
    // which may hold the focus a moment after they show.
    if (focus && isPartOf(focus, this) && lastFocus)
        focus = lastFocus;
    lastFocus = focus;
    if (!lastFocus) {
        setPendingEvent(e);
        return;
    }
    if (alternativesList)
        alternativesList->hideWidget();
    lastFocus->activateWindow();
    lastFocus->setFocus(Qt::OtherFocusReason);
    const QByteArray className = lastFocus->metaObject()->className();
    // className() names the exact class, so a subclass with its own Q_OBJECT does not match.
    if (className == kKeyboardClass || className == kScrollAreaClass) {
        setPendingEvent(e);
        return;
    }
    // postEvent() takes over the event and deletes it after delivery, so it must come from new and
    // not be touched afterwards.
    QCoreApplication::postEvent(lastFocus, e);
}

void Keyboard::setAsTouchScreen()
{
    // The mode is settled once: a keyboard in mouse mode stays there.
    if (m_inputMode != UndeterminedInput)
        return;
    m_inputMode = TouchInput;
    m_header->setTitle(QStringLiteral("TOUCH"));
    // Finds no keys when called from buildUi(); addKey() passes the mode on to those made later.
    for (Key *key : keys)
        key->setInputMode(TouchInput);
}

bool Keyboard::event(QEvent *event)
{
    // Typing needs the edit's window active, so an activation of the keyboard is passed straight
    // on.
    if (event->type() == QEvent::WindowActivate && lastFocus)
        lastFocus->activateWindow();
    return CustomWidget::event(event);
}

void Keyboard::mousePressEvent(QMouseEvent *event)
{
    headerDragging = m_header->geometry().contains(event->pos());
    CustomWidget::mousePressEvent(event);
}

void Keyboard::mouseMoveEvent(QMouseEvent *event)
{
    // Moves reach the base class only after a press on the header, so a slide over the keys does
    // not drag the keyboard.
    if (headerDragging)
        CustomWidget::mouseMoveEvent(event);
}

void Keyboard::mouseReleaseEvent(QMouseEvent *event)
{
    headerDragging = false;
    CustomWidget::mouseReleaseEvent(event);
    // savedFocus is the widget noted when the language key was last clicked.
    if (m_inputMode == TouchInput && savedFocus)
        savedFocus->activateWindow();
}

#include "moc_keyboard.cpp"
