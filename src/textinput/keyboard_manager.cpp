// The keyboard manager: the edits of registered dialogs, the icon beside the focused one,
// the system's keyboard program and the focus follower.
#include "keyboard.h"

#include "core/settings.h"
#include "keyboardicon.h"
#include "listwidget.h"
#include "textinput/platform/systemkeyboard.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>
#include <QThread>

namespace {
// focusChanged compares these with metaObject()->className(), which gives the exact class of the
// focused object, so a subclass with its own Q_OBJECT does not match. Renaming one of the classes
// means changing its string too; the compiler cannot notice a mismatch.
const char kListWidgetClass[] = "ListWidget";
const char kKeyboardWindowClass[] = "Keyboard";
const char kScrollAreaWindowClass[] = "QScrollArea";
// The keyboard program the settings name when the teacher has chosen none.
const QString kDefaultKeyboardProgram = QStringLiteral("onboard");
} // namespace

// The search goes through all levels below the widget, but the widget itself is not in the result,
// which is why monitorWidget tests it separately. Whether an edit is read-only is judged at the
// moment of the call.
QList<QWidget *> Keyboard::editableInputChildren(QWidget *widget)
{
    QList<QWidget *> edits;
    const auto lineEdits = widget->findChildren<QLineEdit *>();
    for (QLineEdit *edit : lineEdits) {
        if (!edit->isReadOnly())
            edits.append(edit);
    }
    const auto textEdits = widget->findChildren<QTextEdit *>();
    for (QTextEdit *edit : textEdits) {
        if (!edit->isReadOnly())
            edits.append(edit);
    }
    return edits;
}

// An entry turns null when its widget is destroyed. Dead entries are skipped, so a null object
// never counts as registered.
bool Keyboard::isMonitored(const QObject *object) const
{
    for (const QPointer<QWidget> &widget : monitoredWidgets) {
        if (widget && widget == object)
            return true;
    }
    return false;
}

void Keyboard::monitorWidget(QWidget *widget, bool filterWidget)
{
    if (!widget)
        return;
    // Both warnings are only logged; the widget is registered all the same.
    if (widget->thread() != thread())
        qDebug() << "Warning: added widget and monitor object not in same thread!";
    if (widget->windowModality() != Qt::NonModal)
        qDebug() << "Warning: added modal widget OSK won't work properly!";
    // A second registration ends here, before the list or the filters are touched, so each live
    // widget stands in the list once.
    if (isMonitored(widget)) {
        qDebug() << "Info: KM widget already monitored";
        return;
    }
    monitoredWidgets.append(widget);

    const QList<QWidget *> edits = editableInputChildren(widget);
    // Without editable children the widget may be an edit itself, such as a lone QLineEdit, and
    // then gets the filter directly. An unsupported widget stays in the list although nothing is
    // filtered for it here.
    if (edits.isEmpty()) {
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)) {
            qDebug() << "Info: KM added to monitor:" << widget;
            widget->installEventFilter(this);
        } else {
            qDebug() << "Info: KM unsupported input widget";
        }
    } else {
        for (QWidget *edit : edits) {
            qDebug() << "Info: KM added to monitor:" << edit;
            edit->installEventFilter(this);
        }
    }
    // The widget may have received the filter just above. Installing it again is harmless: Qt
    // keeps a single entry per filter object, so an event is not handled twice.
    if (filterWidget)
        widget->installEventFilter(this);
}

// QPlainTextEdit needs its own test because it does not derive from QTextEdit. isEnabled() is also
// false when a parent is disabled, and a null widget fails all three casts and gives false.
bool Keyboard::isEditableEdit(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly() && line->isEnabled();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly() && text->isEnabled();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly() && plain->isEnabled();
    return false;
}

void Keyboard::unmonitorWidget(QWidget *widget)
{
    if (!widget || !isMonitored(widget)) {
        qDebug() << "Info: KM removing widget that is not monitored";
        return;
    }
    const QList<QWidget *> edits = editableInputChildren(widget);
    if (edits.isEmpty())
        qDebug() << "Info: KM  Widget dont have LineWdit child widgets";
    for (QWidget *edit : edits)
        edit->removeEventFilter(this);
    // Done whatever filterWidget was at registration: Qt ignores the removal of a filter that was
    // not installed.
    widget->removeEventFilter(this);
    monitoredWidgets.removeAll(widget);
}

// Ends the service for all registered widgets at once. Unlike unmonitorWidget it takes read-only
// edits too, so one that became read-only after registration also loses its filter. The system's
// keyboard program is not stopped here; hideKeyboard does that.
void Keyboard::closeWidget()
{
    for (const QPointer<QWidget> &widget : qAsConst(monitoredWidgets)) {
        if (!widget) {
            qDebug() << "Info: KM widget already deleted";
            continue;
        }
        const auto lineEdits = widget->findChildren<QLineEdit *>();
        for (QLineEdit *edit : lineEdits) {
            qDebug() << "Info: KM removed for:" << edit;
            edit->removeEventFilter(this);
        }
        const auto textEdits = widget->findChildren<QTextEdit *>();
        for (QTextEdit *edit : textEdits) {
            qDebug() << "Info: KM removed for:" << edit;
            edit->removeEventFilter(this);
        }
        widget->removeEventFilter(this);
    }
    monitoredWidgets.clear();
    if (isKeyboardIconVisible())
        keyboardIcon->close();
    if (isVisible())
        close();
    if (followingFocus) {
        disconnect(qApp, &QApplication::focusChanged, this, &Keyboard::focusChanged);
        followingFocus = false;
    }
}

bool Keyboard::isKeyboardIconVisible() const
{
    return keyboardIcon && keyboardIcon->isVisible();
}

QRect Keyboard::keyboardIconGeometry() const
{
    return isKeyboardIconVisible() ? keyboardIcon->geometry() : QRect();
}

bool Keyboard::isTouchKeyboardVisible() const
{
    return isVisible() || systemKeyboard->isVisible();
}

void Keyboard::showKeyboard()
{
    const Settings::KeyboardMode mode = Settings::instance()->keyboardMode;
    switch (mode) {
    case Settings::DEFAULT:
        break;
    case Settings::ALWYAS_SHOW:
        keyboardIconClicked();
        return;
    case Settings::NEVER_SHOW:
        return;
    default:
        qDebug() << "Error, unsuported keyboard mode.";
        return;
    }

    // focusChanged empties lastFocus when no widget has the focus, so a direct call may have to
    // find the field itself.
    if (!lastFocus) {
        lastFocus = QApplication::focusWidget();
        // A bar's pop-up row that was just clicked holds the focus a moment: the keyboard is
        // for what had the focus in the program's window.
        if ((!lastFocus || lastFocus->window()->windowType() == Qt::Popup) && parentWidget())
            lastFocus = parentWidget()->window()->focusWidget();
    }
    if (lastFocus && lastFocus->parentWidget()) {
        const bool visible = isTouchKeyboardVisible();
        qDebug() << "Keyboard::showKeyboard" << lastFocus->metaObject()->className()
                 << lastFocus->parentWidget()->metaObject()->className()
                 << "is keyboard visible:" << visible;
        // The name field of a file dialog gets the keyboard at once: the dialog is busy with
        // the teacher, and an icon would stand over its buttons.
        if (qobject_cast<QLineEdit *>(lastFocus)
            && qobject_cast<QFileDialog *>(lastFocus->parentWidget())) {
            // keyboardIconClicked activates the window of currentEdit, which may be another one
            // than the file dialog; the dialog is therefore activated after it.
            if (!visible) {
                keyboardIconClicked();
                lastFocus->window()->activateWindow();
            }
            return;
        }
    }
    // One offer at a time: an open keyboard or a waiting icon is left as it is.
    if (isTouchKeyboardVisible() || isKeyboardIconVisible())
        return;
    // The icon is only offered for a widget that has a parent. For a parentless one, or with no
    // focus at all, the keyboard opens directly.
    if (lastFocus && lastFocus->parentWidget())
        keyboardIcon->showFor(lastFocus);
    else
        keyboardIconClicked();
}

void Keyboard::keyboardIconClicked()
{
    // The keys type into the field the icon stood beside, not where the focus was before.
    if (QWidget *served = keyboardIcon->servedEdit(); served && keyboardIcon->isVisible())
        lastFocus = currentEdit = served;
    // The served edit has to be read before this: hiding the icon runs its hideEvent, which lets
    // go of the edit.
    keyboardIcon->hide();
    if (isTouchKeyboardVisible())
        qDebug() << "OSK icon clicked, osk already executed.";
    else
        startSystemKeyboard();
    // Activating the window below can give the edit a new FocusIn, which would bring the icon
    // straight back. The flag has to be set first; eventFilter clears it at the next FocusIn it
    // sees.
    ignoreNextFocusIn = true;
    if (currentEdit)
        currentEdit->activateWindow();
}

void Keyboard::openFor(QWidget *edit)
{
    if (!edit)
        return;
    // lastFocus is where the keys type, currentEdit the field whose window keyboardIconClicked
    // activates; here both are the same edit.
    lastFocus = currentEdit = edit;
    // Hidden before keyboardIconClicked runs, as a visible icon standing beside another field
    // would replace the edit just set.
    keyboardIcon->hide();
    // Only a window already open is moved here; a closed one gets its place in showOwnKeyboard.
    if (isVisible())
        move(placeClearOf(edit));
    keyboardIconClicked();
}

void Keyboard::startSystemKeyboard()
{
    const QString command = Settings::instance()->onScreenKeyboardProgram.trimmed();
    // Programs are remembered by the first word of the command, without arguments: "mykbd -x 5" is
    // looked up as "mykbd".
    if (windowlessPrograms.contains(QProcess::splitCommand(command).value(0))) {
        showOwnKeyboard();
        return;
    }
    // Every result but Started ends with this window as the keyboard; NotStarted goes through the
    // failure handler, which may tell the teacher first.
    switch (systemKeyboard->show(command)) {
    case SystemKeyboard::Started:
        keyboardStarted();
        break;
    case SystemKeyboard::NoProgram:
        showOwnKeyboard();
        break;
    case SystemKeyboard::NotStarted:
        onSystemKeyboardFailed(QProcess::splitCommand(command).value(0));
        break;
    }
}

void Keyboard::onSystemKeyboardFailed(const QString &program)
{
    qDebug() << "Error: the on-screen keyboard program could not be started:" << program;
    // The program chosen for the teacher may simply not be installed here; the built-in
    // keyboard serves then, and only a program the teacher named is worth a message.
    const QString configured
            = QProcess::splitCommand(Settings::instance()->onScreenKeyboardProgram.trimmed())
                      .value(0);
    // Only the program name is compared, so "onboard" with arguments still counts as the default
    // and fails silently. With "mykbd -x" the first failure gives a message and later ones of
    // "mykbd" do not.
    const bool teachersChoice = configured != kDefaultKeyboardProgram;
    if (teachersChoice && !reportedPrograms.contains(program)) {
        reportedPrograms.insert(program);
        emit userMessage(tr("The on-screen keyboard program \"%1\" could not be started; set "
                            "onScreenKeyboardProgram to one that is installed.")
                                 .arg(program));
    }
    // The teacher still gets a keyboard: the program's own.
    showOwnKeyboard();
}

void Keyboard::onSystemKeyboardWindowless(const QString &program)
{
    // Recorded first, so that the next startSystemKeyboard goes directly to this window instead of
    // trying the program again.
    windowlessPrograms.insert(program);
    showOwnKeyboard();
}

void Keyboard::showOwnKeyboard()
{
    // The keys type into the widget that has the focus as the window opens.
    if (!lastFocus && QApplication::focusWidget() != this)
        lastFocus = QApplication::focusWidget();
    ensureKeys();
    // A window already open keeps its place. A closed one is tied to the edit's dialog before it
    // shows: while a modal dialog is active, Qt would otherwise block the pointer on the keys.
    if (!isVisible()) {
        KeyboardIcon::serveWindowOf(this, lastFocus);
        move(placeClearOf(lastFocus));
        showWidget(false, false);
    }
    raise();
    keyboardStarted();
    // Comes last, as it gives the focus back to the field before it starts following the focus.
    connectFocusChanged();
}

// Puts away both kinds of keyboard but leaves the registrations and their filters, so the next
// focused edit is offered a keyboard again. The two lists may not have been made yet, hence the
// null tests.
void Keyboard::hideKeyboard()
{
    if (alternativesList)
        alternativesList->hide();
    if (languageList)
        languageList->hide();
    if (isVisible())
        hideWidget();
    if (followingFocus) {
        disconnect(qApp, &QApplication::focusChanged, this, &Keyboard::focusChanged);
        followingFocus = false;
    }
    systemKeyboard->hide();
}

void Keyboard::connectFocusChanged()
{
    if (lastFocus) {
        lastFocus->activateWindow();
        lastFocus->setFocus(Qt::OtherFocusReason);
    }
    // The flag mirrors the connection. Connecting twice would run focusChanged twice for each
    // change, and connecting after setFocus keeps the first call from answering a focus change it
    // has just made itself.
    if (!followingFocus) {
        connect(qApp, &QApplication::focusChanged, this, &Keyboard::focusChanged);
        followingFocus = true;
    }
}

void Keyboard::keyboardStarted()
{
    qDebug() << "--- Keyboard started";
    keyboardIcon->hide();
}

void Keyboard::dropPendingEvent(const QWidget *focus)
{
    // Posted to a button or a dialog, a kept Enter would press whatever took the focus.
    qDebug() << "Keyboard: pending key dropped, the focus went to" << focus;
    // The kept event belongs to this object until it is posted, so it is deleted here. Pointer and
    // flag change together, since focusChanged posts the pointer on the word of the flag alone.
    delete pendingEvent;
    pendingEvent = nullptr;
    hasPendingEvent = false;
}

// Runs only while connectFocusChanged has it connected. A kept key is settled first, then the
// window steps aside for a modal dialog, and last a line edit is offered a keyboard; any other
// widget is merely remembered as the typing target.
void Keyboard::focusChanged(QWidget *old, QWidget *now)
{
    qDebug() << "-- focusChanged old:" << old << "now" << now;
    keyboardIcon->hide();
    if (!now) {
        lastFocus = nullptr;
        return;
    }
    const QByteArray className = now->metaObject()->className();
    // Returning before lastFocus is set keeps the field as the typing target while a list has the
    // focus.
    if (className == kListWidgetClass)
        return;
    // Focus passing through the keyboard window or a scroll area leaves the key waiting; the next
    // other widget either receives it or causes it to be dropped.
    if (hasPendingEvent && className != kKeyboardWindowClass
        && className != kScrollAreaWindowClass) {
        if (isEditableEdit(now)) {
            lastFocus = now;
            hasPendingEvent = false;
            now->activateWindow();
            // postEvent takes over the event and Qt deletes it after delivery, so the pointer is
            // only cleared here, not deleted.
            QCoreApplication::postEvent(now, pendingEvent);
            pendingEvent = nullptr;
            return;
        }
        dropPendingEvent(now);
    }
    if (isVisible() && isEditableEdit(now) && now->window() == QApplication::activeModalWidget()) {
        // A dialog opened while the keyboard is up: the keys must reach it, and the keyboard
        // steps aside from the field and the window it now types into.
        KeyboardIcon::serveWindowOf(this, now);
        const QRect keys(pos(), size());
        // The window moves only on a real overlap. With the keyboard at y 600 and 300 high, it
        // covers rows 600 to 899: a dialog frame ending at row 599 leaves it in place, one ending
        // at 700 in the same columns moves it.
        if (keys.intersects(now->window()->frameGeometry()))
            move(placeClearOf(now));
    }
    // Matches by part of the name, so a subclass called MyLineEdit counts as well, while a
    // QTextEdit goes on to the last line and is only remembered.
    if (QString::fromLatin1(className).contains(QLatin1String("LineEdit"), Qt::CaseInsensitive)) {
        // Set before showKeyboard, which places the icon beside lastFocus.
        lastFocus = now;
        currentEdit = now;
        showKeyboard();
        now->activateWindow();
        return;
    }
    lastFocus = now;
}

void Keyboard::updateKeyboardIconPos(const QWidget *widget)
{
    if (!widget || !keyboardIcon)
        return;
    if (!widget->parentWidget()) {
        qDebug() << "Info: KM Parent widget null!";
        return;
    }
    keyboardIcon->move(keyboardIcon->placeFor(widget));
}

// The typing target goes before the field last served; with neither, the icon stays where it is.
void Keyboard::updateKeyboardIconPos()
{
    if (lastFocus)
        updateKeyboardIconPos(lastFocus);
    else if (currentEdit)
        updateKeyboardIconPos(currentEdit);
}

// Reached from eventFilter when a filtered edit gets the focus, whereas focusChanged goes through
// showKeyboard.
void Keyboard::showKeyboardIconFor(QWidget *widget)
{
    const Settings::KeyboardMode mode = Settings::instance()->keyboardMode;
    qDebug() << "-- show keyboard icon, mode:"
             << QMetaEnum::fromType<Settings::KeyboardMode>().valueToKey(mode)
             << "widget:" << widget;
    switch (mode) {
    case Settings::DEFAULT: {
        if (isTouchKeyboardVisible())
            break;
        // The icon follows the edit and its window by itself.
        keyboardIcon->showFor(widget);
        // eventFilter compares later events with currentEdit, both to move the icon and to
        // recognise the edit that gets the focus back.
        currentEdit = widget;
        break;
    }
    case Settings::ALWYAS_SHOW:
        keyboardIconClicked();
        break;
    case Settings::NEVER_SHOW:
        break;
    default:
        qDebug() << "Error, unsuported keyboard mode.";
        break;
    }
}

// Only observes: no case returns early, so whether the event goes on to the edit is left to
// CustomWidget.
bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (ignoreNextFocusIn) {
            // Cleared by the first FocusIn whichever widget it belongs to, so the exception cannot
            // linger and suppress a later one.
            ignoreNextFocusIn = false;
            // Only the edit that gets the focus back from the icon goes without one; a later
            // focus elsewhere is served as usual.
            if (watched == currentEdit)
                break;
        }
        // A registered widget filtered for its own sake gets no icon through this path; the edits
        // inside it do, as they are not in the list themselves.
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && !isMonitored(widget))
            showKeyboardIconFor(widget);
        break;
    case QEvent::FocusOut:
        // The icon stays if it holds the focus itself; otherwise it goes with the field that lost
        // it.
        if (isKeyboardIconVisible() && QApplication::focusWidget() != keyboardIcon)
            keyboardIcon->hide();
        break;
    case QEvent::MouseMove:
    case QEvent::Move:
    case QEvent::Resize:
        // Only the edit being served repositions the icon; events of the other filtered widgets
        // are passed over.
        if (isKeyboardIconVisible() && watched == currentEdit)
            updateKeyboardIconPos(currentEdit);
        break;
    default:
        break;
    }
    return CustomWidget::eventFilter(watched, event);
}
