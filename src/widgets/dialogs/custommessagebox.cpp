/*
 * Shows a small question box and makes the caller wait for the answer. The static question
 * functions all end in ask(), which builds a box through setupBox(), runs a local event loop and
 * deletes the box afterwards. The loop ends on finished(), which the buttons, the header's close
 * button and closeEvent() emit, or on the box's destruction. The answer travels in the member
 * result, read once the loop is over.
 */
#include "custommessagebox.h"

#include "core/settings.h"
#include "customdialogheader.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
const QString kYesIcon = QStringLiteral(":/icons/icons/nelvora/yes_button.png");
const QString kNoIcon = QStringLiteral(":/icons/icons/nelvora/no_button.png");
constexpr int kMaximumHeight = 400;
constexpr int kMaximumWidth = 600;
constexpr int kHeaderHeight = 40;
constexpr int kButtonSide = 35;
constexpr int kBodyMargin = 9;
} // namespace

CustomMessageBox::CustomMessageBox(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("CustomMessageBox"));
}

// To be called once per box, since it creates the children and the layout. With a buttonCount
// below 2 only the yes button is made.
void CustomMessageBox::setupBox(const QString &title, const QString &text, int buttonCount)
{
    const double s = Settings::instance()->uiScale;
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    // Upper limits that the final resize() cannot exceed: at scale 1.5 the box is at most 900 by
    // 600.
    setMaximumHeight(int(kMaximumHeight * s));
    setMaximumWidth(int(kMaximumWidth * s));

    auto *header = new CustomDialogHeader(this);
    header->setObjectName(QStringLiteral("header"));
    header->setFixedHeight(int(kHeaderHeight * s));
    header->setTitle(title);
    connect(header, &CustomDialogHeader::hideWidgetRequest, this, &CustomMessageBox::finished);

    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("text"));
    label->setWordWrap(true);
    QFont font = label->font();
    // pointSize() is -1 for a font sized in pixels, and such a font is left unscaled. The qMax
    // keeps a small scale from producing size 0, which Qt rejects.
    if (font.pointSize() > 0) {
        font.setPointSize(qMax(1, int(font.pointSize() * s)));
        label->setFont(font);
    }
    // Taken after the font change so that it fits the scaled text.
    label->setMinimumSize(label->sizeHint());

    buttonRow = new CustomWidget(this);
    buttonRow->setObjectName(QStringLiteral("buttonRow"));
    buttonRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(buttonRow);
    // The expanding spacer takes the spare width and pushes the buttons to the end of the row.
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const int side = int(kButtonSide * s);
    // Captures locals by reference, which holds because it is called only within this function.
    // Buttons line up in the order of the calls.
    auto makeButton = [&](const QString &name, const QString &icon) {
        auto *button = new CustomWidget(buttonRow);
        button->setObjectName(name);
        button->setIconPath(icon);
        button->setFixedSize(side, side);
        row->addWidget(button);
        connect(button, &CustomWidget::clicked, this, &CustomMessageBox::buttonClicked);
        return button;
    };
    yesButton = makeButton(QStringLiteral("yesButton"), kYesIcon);
    if (buttonCount >= 2)
        noButton = makeButton(QStringLiteral("noButton"), kNoIcon);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    auto *body = new QVBoxLayout();
    body->setContentsMargins(kBodyMargin, kBodyMargin, kBodyMargin, kBodyMargin);
    body->addWidget(label);
    body->addWidget(buttonRow);
    layout->addLayout(body);

    resize(layout->sizeHint());
    setMovable(true);
}

// The short form asks with the yes button alone and without modality.
bool CustomMessageBox::question(const QString &title, const QString &text, QWidget *parent)
{
    return question(title, text, false, parent);
}

bool CustomMessageBox::question(const QString &title, const QString &text, bool twoButtons,
                                QWidget *parent)
{
    return ask(title, text, twoButtons, parent, false);
}

bool CustomMessageBox::questionModal(const QString &title, const QString &text, bool twoButtons,
                                     QWidget *parent)
{
    return ask(title, text, twoButtons, parent, true);
}

bool CustomMessageBox::ask(const QString &title, const QString &text, bool twoButtons,
                           QWidget *parent, bool modal)
{
    // Guarded: the parent may go while the box waits, taking the box with it.
    QPointer<CustomMessageBox> box = new CustomMessageBox(parent);
    box->setupBox(title, text, twoButtons ? 2 : 1);
    if (modal) {
        // Changing window flags hides a widget, so both branches do it before show(). This one
        // keeps the application modality from setupBox().
        box->setWindowFlags(box->windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    } else {
        // Other windows go on taking input while the caller waits in the loop, so program state
        // may have changed when the answer arrives.
        box->setWindowModality(Qt::NonModal);
        box->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }
    if (parent)
        box->centerOnWidget(parent);

    QEventLoop loop;
    connect(box.data(), &CustomMessageBox::finished, &loop, &QEventLoop::quit);
    // If the parent deletes the box, finished() never comes; without this connection the loop
    // would keep waiting.
    connect(box.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    box->show();
    loop.exec();

    // A box that went with its parent counts as no.
    const bool answer = box && box->result;
    qDebug().nospace() << "Custom message box result: " << answer;
    // Deleting null does nothing, which covers a box that is already gone.
    delete box.data();
    return answer;
}

void CustomMessageBox::buttonClicked()
{
    // sender() is meaningful only when a signal invokes this slot; any button other than yes gives
    // false.
    result = (sender() == yesButton);
    emit finished();
}

void CustomMessageBox::closeEvent(QCloseEvent *event)
{
    // The static call that owns the box destroys it once the loop has ended.
    event->ignore();
    // Closing the window counts as no, and finished() still has to be emitted to release the
    // waiting loop.
    result = false;
    emit finished();
}

#include "moc_custommessagebox.cpp"
