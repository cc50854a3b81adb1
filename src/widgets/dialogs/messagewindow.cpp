/*
 * Builds a message pop-up from a header, an icon label and a text browser, and drives it with a
 * single-shot timer. Callers set the content first and then call showMessage(), which reads the
 * stored closing time and either starts the timer or leaves the closing to the user. A click on a
 * link goes to openLink(), which hands the address to LinkOpener and shows its answer in a label
 * under the text if the link was not opened. Timer and header both end in the ordinary
 * QWidget::close().
 */
#include "messagewindow.h"

#include "base/linkopener.h"
#include "customdialogheader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QSize kInitialSize(343, 273);
constexpr int kHeaderHeight = 40;
constexpr int kBodyMargin = 8;
constexpr int kBodySpacing = 5;
const QString kMessageStyle = QStringLiteral("font: %1pt; text-align:center;");
} // namespace

MessageWindow::MessageWindow(QWidget *parent)
    : CustomWidget(parent)
    , m_autoCloseTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("MessageWindow"));
    setWindowTitle(tr("Form"));
    resize(kInitialSize);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFixedHeight(kHeaderHeight);
    m_body = new CustomWidget(this);
    m_body->setObjectName(QStringLiteral("bgWidget"));

    m_icon = new QLabel(tr("TextLabel"), m_body);
    m_icon->setObjectName(QStringLiteral("l_Icon"));
    m_message = new QTextBrowser(m_body);
    m_message->setObjectName(QStringLiteral("t_Message"));
    m_message->setFrameShape(QFrame::NoFrame);
    m_message->setCursorWidth(0);
    // The text can be selected and its links reached by mouse or keyboard, but not edited.
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       | Qt::LinksAccessibleByMouse
                                       | Qt::LinksAccessibleByKeyboard);
    // Links go through the link opener rather than straight to the desktop.
    m_message->setOpenLinks(false);
    // With both kinds of opening off, QTextBrowser still emits anchorClicked, which is what brings
    // a click to openLink().
    m_message->setOpenExternalLinks(false);
    m_linkRefusal = new QLabel(m_body);
    m_linkRefusal->setObjectName(QStringLiteral("l_LinkRefusal"));
    m_linkRefusal->setWordWrap(true);
    m_linkRefusal->hide();

    auto *row = new QHBoxLayout();
    row->addWidget(m_icon);
    row->addWidget(m_message, 1);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(kBodyMargin, kBodyMargin, kBodyMargin, kBodyMargin);
    body->setSpacing(kBodySpacing);
    body->addSpacerItem(new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Expanding));
    body->addLayout(row);
    body->addWidget(m_linkRefusal);
    body->addSpacerItem(new QSpacerItem(20, 68, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body);

    m_autoCloseTimer->setObjectName(QStringLiteral("autoCloseTimer"));
    m_autoCloseTimer->setSingleShot(true);
    connect(m_autoCloseTimer, &QTimer::timeout, this, &QWidget::close);

    applyWindowSettings();
    m_header->setTitle(QString());
    m_header->setCloseButtonVisible(false);
    setMovable(true, true, true, false);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(m_message, &QTextBrowser::anchorClicked, this, &MessageWindow::openLink);
}

// Runs in the constructor and again after each change of parent. Qt::Window keeps the pop-up a
// window of its own even when it has a parent. Changing the flags hides a widget that is on show,
// so it has to be shown again afterwards.
void MessageWindow::applyWindowSettings()
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void MessageWindow::setTitle(const QString &title)
{
    m_header->setTitle(title);
}

// Stores the closing time without touching the timer: a countdown already running keeps its old
// length until showMessage() is called again.
void MessageWindow::setMessage(const QString &text, int autoCloseMs, int fontPt)
{
    m_message->setText(text);
    this->autoCloseMs = autoCloseMs;
    // A size of 12 gives "font: 12pt; text-align:center;".
    m_message->setStyleSheet(kMessageStyle.arg(fontPt));
    // A refusal belongs to a link of the previous text, so a new message starts without one.
    m_linkRefusal->clear();
    m_linkRefusal->hide();
}

void MessageWindow::setIcon(const QPixmap &pixmap)
{
    if (pixmap.isNull()) {
        m_icon->hide();
        return;
    }
    m_icon->setPixmap(pixmap);
    // The label takes the size in logical pixels: a 64x64 pixmap with a device pixel ratio of 2
    // gets a 32x32 label.
    m_icon->setFixedSize(pixmap.size() / pixmap.devicePixelRatio());
    m_icon->show();
}

void MessageWindow::setCloseButtonVisible(bool visible)
{
    m_header->setCloseButtonVisible(visible);
}

// Overrides what setCloseButtonVisible() set before: the button is hidden while a countdown runs
// and visible otherwise. Calling it again restarts the countdown from the full time.
void MessageWindow::showMessage()
{
    show();
    if (autoCloseMs > 0) {
        m_header->setCloseButtonVisible(false);
        m_autoCloseTimer->start(autoCloseMs);
    } else {
        // A window that waits for the user must offer a way to close it.
        m_autoCloseTimer->stop();
        m_header->setCloseButtonVisible(true);
    }
}

void MessageWindow::setParentWidget(QWidget *parent)
{
    setParent(parent);
    // QWidget::setParent() drops the window type from the flags, which would leave the pop-up
    // embedded in its parent.
    applyWindowSettings();
}

QString MessageWindow::linkRefusal() const
{
    // isHidden() looks at the label's own hidden state, so the reason can still be read while the
    // window itself is not on screen.
    return m_linkRefusal->isHidden() ? QString() : m_linkRefusal->text();
}

void MessageWindow::openLink(const QUrl &url)
{
    QString message;
    if (LinkOpener::open(url, &message)) {
        m_linkRefusal->hide();
        return;
    }
    m_linkRefusal->setText(message);
    m_linkRefusal->show();
}

#include "moc_messagewindow.cpp"
