#include "keyboard.h"

#include "core/settings.h"
#include "keyboardicon.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QLineEdit>
#include <QMetaEnum>
#include <QTextEdit>
#include <QThread>

QPointer<Keyboard> Keyboard::s_instance;

Keyboard *Keyboard::instance(QWidget *parent)
{
    if (!s_instance)
        s_instance = new Keyboard(parent);
    return s_instance;
}

Keyboard::Keyboard(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("Keyboard"));
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::NoFocus);
    // The icon lives beside the dialogs, under the keyboard's own parent.
    keyboardIcon = new KeyboardIcon(parent);
    keyboardIcon->hide();
    hide();
}

Keyboard::~Keyboard()
{
    // Without a parent the icon is a window nobody else deletes.
    if (keyboardIcon && !keyboardIcon->parent())
        delete keyboardIcon;
}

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
    if (widget->thread() != thread())
        qDebug() << "Warning: added widget and monitor object not in same thread!";
    if (widget->windowModality() != Qt::NonModal)
        qDebug() << "Warning: added modal widget OSK won't work properly!";
    if (isMonitored(widget)) {
        qDebug() << "Info: KM widget already monitored";
        return;
    }
    monitoredWidgets.append(widget);

    const QList<QWidget *> edits = editableInputChildren(widget);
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
    if (filterWidget)
        widget->installEventFilter(this);
}

bool Keyboard::isKeyboardIconVisible() const
{
    return keyboardIcon && keyboardIcon->isVisible();
}

void Keyboard::updateKeyboardIconPos(const QWidget *widget)
{
    if (!widget || !keyboardIcon)
        return;
    if (!widget->parentWidget()) {
        qDebug() << "Info: KM Parent widget null!";
        return;
    }
    const QRect rect(widget->parentWidget()->mapToGlobal(widget->pos()), widget->size());
    keyboardIcon->move(keyboardIcon->positionFor(rect));
}

void Keyboard::updateKeyboardIconPos()
{
    if (lastFocus)
        updateKeyboardIconPos(lastFocus);
    else if (currentEdit)
        updateKeyboardIconPos(currentEdit);
}

void Keyboard::showKeyboardIconFor(QWidget *widget)
{
    const Settings::KeyboardMode mode = Settings::instance()->keyboardMode;
    qDebug() << "-- show keyboard icon, mode:"
             << QMetaEnum::fromType<Settings::KeyboardMode>().valueToKey(mode)
             << "widget:" << widget;
    switch (mode) {
    case Settings::DEFAULT: {
        const QWidget *mapper = widget->parentWidget() ? widget->parentWidget() : widget;
        const QRect rect(mapper->mapToGlobal(widget->parentWidget() ? widget->pos() : QPoint()),
                         widget->size());
        keyboardIcon->showKeyboardIcon(rect);
        currentEdit = widget;
        break;
    }
    case Settings::ALWYAS_SHOW:
        // Starting the system's touch keyboard belongs to the platform layer, which this
        // keyboard does not reach yet; the icon stays hidden meanwhile.
        break;
    case Settings::NEVER_SHOW:
        break;
    default:
        qDebug() << "Error, unsuported keyboard mode.";
        break;
    }
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (ignoreNextFocusIn) {
            ignoreNextFocusIn = false;
            break;
        }
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && !isMonitored(widget))
            showKeyboardIconFor(widget);
        break;
    case QEvent::FocusOut:
        if (isKeyboardIconVisible() && QApplication::focusWidget() != keyboardIcon)
            keyboardIcon->hide();
        break;
    case QEvent::MouseMove:
    case QEvent::Resize:
        if (isKeyboardIconVisible() && currentEdit)
            updateKeyboardIconPos(currentEdit);
        break;
    default:
        break;
    }
    return CustomWidget::eventFilter(watched, event);
}
