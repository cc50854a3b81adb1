/*
 * Keeps a single panel with a list of messages and questions, and sends each answer back to
 * whoever asked. addMessage builds an entry, connects its answer to the panel and the caller, then
 * sizes, places and shows the panel. An entry leaves by being answered (onFinished) or by losing
 * its caller (dropEntry); both end in settleAfter, which works out visibility and modality afresh
 * from the entries still waiting. The list layout is the only record of those entries, so the
 * order of its items is the order entries() reports.
 */
#include "messagehubform.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "core/startupdialog.h"
#include "core/theme.h"
#include "messagehubentry.h"
#include "ui_messagehubform.h"
#include "widgets/base/boardarea.h"
#include "widgets/base/windowplacement.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QTimer>
#include <QVariant>

#include <cstdio>

namespace {
const QString kThemeObject = QStringLiteral("MessageHub");
const QString kScrollAreaStyle = QStringLiteral(
        "QScrollArea, QWidget#scrollAreaWidgetContents { background-color: rgba(0,0,0,0) }");
const QString kModalEntryStyle
        = QStringLiteral("MessageHubEntry { background-color: rgba(220,0,0,160) }");
const QString kLabelColorStyle = QStringLiteral("QLabel { color: %1; }");
// The form's height before scaling, and the margins round its list of entries.
constexpr int kDesignHeight = 300;
constexpr int kListMargin = 2;

// The destructor clears this, so once the panel is deleted, for instance with its parent, the next
// instance() call builds a new one.
MessageHubForm *g_instance = nullptr;

// Entries scale themselves; the panel rescales everything else.
void collectOwnWidgets(QWidget *widget, QList<QWidget *> &widgets)
{
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        // Skipping an entry also skips its whole subtree, because the recursion below is never
        // reached for it.
        if (!childWidget || qobject_cast<MessageHubEntry *>(childWidget))
            continue;
        widgets.append(childWidget);
        collectOwnWidgets(childWidget, widgets);
    }
}

// Finds the caller's method by its text at run time and connects the fitting overload of finished
// to it.
void connectCaller(MessageHubEntry *entry, QObject *caller, const char *slot)
{
    QByteArray signature(slot);
    // The SLOT and SIGNAL macros put a code digit in front of the signature.
    if (!signature.isEmpty() && signature.at(0) >= '0' && signature.at(0) <= '2')
        signature.remove(0, 1);
    const QMetaObject *meta = caller->metaObject();
    // indexOfMethod compares exact text, so the signature is first normalized: "onAnswer( bool )"
    // is looked up as "onAnswer(bool)".
    const int index = meta->indexOfMethod(
            QMetaObject::normalizedSignature(signature.constData()).constData());
    // Without a match the entry still stands and can be answered; only the caller hears nothing.
    if (index < 0) {
        qWarning().noquote() << QStringLiteral("Message hub: no method")
                             << QString::fromLatin1(signature) << "in" << meta->className();
        return;
    }
    // finished has two overloads, and the text of the signature picks one: "onAnswer(bool)" gets
    // the bool, "onAnswer(QDialogButtonBox::ButtonRole)" gets the role.
    const QMetaMethod answer
            = signature.contains("bool")
                      ? QMetaMethod::fromSignal(qOverload<bool>(&MessageHubEntry::finished))
                      : QMetaMethod::fromSignal(
                              qOverload<QDialogButtonBox::ButtonRole>(&MessageHubEntry::finished));
    QObject::connect(entry, answer, caller, meta->method(index));
}

// Runs without a person (scripts, tests) see the question on standard output and answer it
// with its accepting button, as the start-up boxes are answered with OK.
void answerWithoutPerson(MessageHubEntry *entry)
{
    const QByteArray line
            = (QStringLiteral("Message hub: ") + entry->text() + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    // Flushed at once, so a script reading a pipe has the question before the answer takes effect.
    std::fflush(stdout);
    // The click waits for the event loop, so addMessage returns to its caller first. With the
    // entry as context, the timer does nothing if the entry is deleted before then.
    QTimer::singleShot(0, entry, [entry]() {
        auto *box = entry->findChild<QDialogButtonBox *>();
        if (!box || box->buttons().isEmpty())
            return;
        // The first button is the fallback for a box without an accepting one, such as a lone
        // Close button.
        QAbstractButton *chosen = box->buttons().constFirst();
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                chosen = button;
                break;
            }
        }
        chosen->click();
    });
}
} // namespace

MessageHubForm *MessageHubForm::instance(QWidget *parent)
{
    // The parent counts only in the call that creates the panel; later calls get the existing
    // panel and their argument is ignored.
    if (!g_instance)
        g_instance = new MessageHubForm(parent);
    return g_instance;
}

MessageHubForm *MessageHubForm::instance()
{
    return instance(nullptr);
}

MessageHubForm::MessageHubForm(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::MessageHubForm>())
{
    ui->setupUi(this);

    // Qt::Dialog makes the panel a window of its own even when it has a parent widget.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setCloseOnCtrlW(true);
    enableKineticScrolling(ui->scrollArea);
    setThemeObject(kThemeObject);
    retranslate();
    ui->scrollArea->setStyleSheet(kScrollAreaStyle);
    connect(ui->header, &CustomDialogHeader::hideWidgetRequest, this, &CustomWidget::hideWidget);
    ui->header->setMoveRequestMode(true, this);

    Settings *settings = Settings::instance();
    // No entry exists yet, so the whole tree can be scaled here. Later changes go through
    // updateScale, which leaves entries out.
    scaleWidgetTree(this, settings->scaleChangeFactor);
    connect(settings, &Settings::scaleUpdateRequest, this, &MessageHubForm::updateScale);
}

MessageHubForm::~MessageHubForm()
{
    if (g_instance == this)
        g_instance = nullptr;
}

CustomDialogHeader *MessageHubForm::header() const
{
    return ui->header;
}

QList<MessageHubEntry *> MessageHubForm::entries() const
{
    QList<MessageHubEntry *> result;
    // The layout may also hold items without a widget; the cast turns those into null and they are
    // passed over.
    for (int i = 0; i < ui->verticalListLayout->count(); ++i) {
        if (auto *entry
            = qobject_cast<MessageHubEntry *>(ui->verticalListLayout->itemAt(i)->widget()))
            result.append(entry);
    }
    return result;
}

void MessageHubForm::addMessage(const QString &message, bool isModal,
                                QDialogButtonBox::StandardButtons buttons, QObject *caller,
                                const char *slot)
{
    // A change of modality hides the panel, so this comes before the part below that shows it.
    setModalHub(isModal);

    auto *entry = new MessageHubEntry(ui->scrollAreaWidgetContents);
    entry->setButtons(buttons);
    entry->setText(message);
    entry->setModalMessage(isModal);
    if (isModal)
        entry->setStyleSheet(kModalEntryStyle);

    if (!getThemeObject().isEmpty()) {
        QString value = Theme::instance()->section(getThemeObject()).value(Theme::FontColor);
        // A theme value such as "10, 20, 30" becomes "10,20,30" before it is parsed. If no valid
        // colour results, the label keeps its own style.
        value.remove(QLatin1Char(' '));
        const QColor color = themeColor(value.simplified());
        if (color.isValid())
            entry->textLabel()->setStyleSheet(kLabelColorStyle.arg(QVariant(color).toString()));
    }

    // Position 0 puts the newest entry on top, the order entries() promises.
    ui->verticalListLayout->insertWidget(0, entry);
    // Connected ahead of the caller's slot: for a bool slot in the same thread, the panel has
    // settled before the caller hears the answer.
    connect(entry, qOverload<bool>(&MessageHubEntry::finished), this, &MessageHubForm::onFinished);
    if (caller && slot) {
        // The destroyed connection below has the entry as its context, so it ends with the entry
        // and dropEntry is not called for one already deleted.
        connectCaller(entry, caller, slot);
        // Nobody could take the answer any more: a question left waiting, modal, would keep the
        // whole program from a person's input.
        connect(caller, &QObject::destroyed, entry, [this, entry]() { dropEntry(entry); });
    }
    qDebug().noquote() << (isModal ? "Message hub, waiting for an answer:" : "Message hub:")
                       << message;

    emit newMessageAvailable(true);
    // The window the message is about stays in sight, and a modal one lets the panel be used
    // and closed while it is open.
    QWidget *asker = QApplication::activeModalWidget();
    // A modal window comes first as the one the message is about. If the panel itself turns out to
    // be the active window, null is passed on and no window is avoided.
    if (!asker || asker == this)
        asker = QApplication::activeWindow();
    WindowPlacement::setAvoided(this, asker != this ? asker : nullptr);
    WindowPlacement::followActiveModal(this);
    // At its designed height, but no taller than the newest entry needs when that keeps the
    // field a message is about in sight on a small screen.
    const int designed = int(kDesignHeight * Settings::instance()->uiScale);
    const QMargins outer = layout()->contentsMargins();
    // The width left for an entry decides how its text wraps, and so the height asked for next.
    const int entryWidth = width() - outer.left() - outer.right() - 2 * kListMargin;
    const int entryHeight = entry->hasHeightForWidth() ? entry->heightForWidth(entryWidth)
                                                       : entry->sizeHint().height();
    // With outer margins of 5 and 5, a header of 30, spacing of 6 and an entry of 110, this gives
    // 10 + 30 + 4 + 6 + 110 = 160. At scale 1 the minimum is then 160, not 300; an entry of 400
    // would need 450 and the minimum stays 300.
    const int needed = outer.top() + outer.bottom() + ui->header->height() + 2 * kListMargin
                       + layout()->spacing() + entryHeight;
    setMinimumHeight(qMin(designed, needed));
    // Restores the designed height if an earlier placement left the panel lower.
    if (height() < designed)
        resize(width(), designed);
    showWidgetOnScreen();
    // Placement follows showing, and the board check comes last because it corrects whatever
    // position the placement chose.
    WindowPlacement::place(this, true);
    keepOnTheBoard();
    raise();
    // Only modal questions are answered this way; a plain message holds nobody up.
    if (isModal && StartupDialog::autoAnswer())
        answerWithoutPerson(entry);
}

void MessageHubForm::keepOnTheBoard()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Lent to an open modal window, the panel stands where the placement put it, beside it.
    if (!owner || !owner->isVisible() || owner->isModal())
        return;
    const QRect area = BoardArea::globalOf(owner);
    QRect placed = geometry();
    if (area.isEmpty() || area.contains(placed))
        return;
    // QRect::right() is left + width - 1, hence the + 1. In an area from 0 to 999, a panel 300
    // wide may start at 700 at most, so one at 850 moves to 700. qMax keeps the bounds in order
    // when the panel is wider than the area; its left edge then wins.
    placed.moveLeft(qBound(area.left(), placed.left(),
                           qMax(area.left(), area.right() - placed.width() + 1)));
    placed.moveTop(qBound(area.top(), placed.top(),
                          qMax(area.top(), area.bottom() - placed.height() + 1)));
    move(placed.topLeft());
}

void MessageHubForm::retranslate()
{
    ui->header->setTitle(tr("Messages"));
    setWindowTitle(tr("Messages"));
}

void MessageHubForm::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MessageHubForm::showEvent(QShowEvent *event)
{
    // However it is shown (a message, the Home dialog's Messages, the window's link to it).
    keepOnTheBoard();
    CustomWidget::showEvent(event);
}

void MessageHubForm::addQuestion(const QString &message, bool isModal)
{
    addMessage(message, isModal, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void MessageHubForm::addQuestion(const QString &message, QObject *caller, const char *slot,
                                 bool isModal)
{
    addMessage(message, isModal, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, caller, slot);
}

void MessageHubForm::setModalHub(bool modal)
{
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    // Leaving early keeps a visible panel from being hidden when nothing changes.
    if (windowModality() == wanted)
        return;
    ui->header->setCloseButtonVisible(!modal);
    // Qt applies a new modality only when a window is shown again, and changing a window flag
    // hides it too. Showing it again is left to the callers.
    hide();
    setWindowModality(wanted);
    setWindowFlag(Qt::WindowStaysOnTopHint, modal);
}

void MessageHubForm::onFinished(bool result)
{
    // False here means that one entry has gone; others may still be waiting.
    emit newMessageAvailable(false);
    // The sender is still in the layout at this point, so it is handed over to be left out of the
    // count. messageFinished follows once the panel has settled.
    settleAfter(sender());
    emit messageFinished(result);
}

void MessageHubForm::dropEntry(MessageHubEntry *entry)
{
    qDebug().noquote() << "Message hub: its asker is gone, the message goes:" << entry->text();
    ui->verticalListLayout->removeWidget(entry);
    entry->hide();
    // Deletion is put off because this runs inside a connection whose context is the entry itself.
    // No messageFinished is sent, as there was no answer.
    entry->deleteLater();
    emit newMessageAvailable(false);
    settleAfter(entry);
}

void MessageHubForm::settleAfter(const QObject *gone)
{
    // Read first, because both hide() and setModalHub below can change it.
    const bool wasVisible = isVisible();
    bool othersWait = false;
    bool modalWaits = false;
    const QList<MessageHubEntry *> waiting = entries();
    for (const MessageHubEntry *entry : waiting) {
        if (entry == gone)
            continue;
        othersWait = true;
        modalWaits = modalWaits || entry->isModalMessage();
    }
    if (!othersWait)
        hide();
    // If a modal question is answered while a plain message waits, the panel turns non-modal,
    // which hides it, and is then shown again.
    setModalHub(modalWaits);
    // A panel that was already hidden stays hidden, even with entries waiting.
    if (wasVisible && othersWait)
        show();
}

void MessageHubForm::updateScale()
{
    scaleOwnWidgets(Settings::instance()->scaleChangeFactor);
}

void MessageHubForm::scaleOwnWidgets(double factor)
{
    QList<QWidget *> widgets;
    // The list holds only descendants, so the panel itself is scaled separately at the end.
    collectOwnWidgets(this, widgets);
    for (QWidget *widget : qAsConst(widgets))
        scaleWidget(widget, factor);
    scaleWidget(this, factor);
}

#include "moc_messagehubform.cpp"
