/*
 * Builds and runs the single about box. instance() hands out the open box or makes one, and both
 * closeWindow() and the destructor let go of it. The constructor measures the picture, and
 * updateScale() derives the layout from that size, again at each scale change that Settings
 * announces. A click on the link area writes the built-in help page to disk when needed, then
 * opens it; failures go through report().
 */
#include "aboutdialog.h"

#include "base/linkopener.h"
#include "core/settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>

namespace {
const QString kPicture = QStringLiteral(":/splash/icons/appSplash/SplashUlvek.png");
const QString kCloseIcon = QStringLiteral(":/icons/icons/Settings/Remove.png");
const QString kCloseIconActive = QStringLiteral(":/icons/icons/Settings/RemoveActive.png");
const QString kVersionStyle = QStringLiteral("QLabel { color : white; }");
const QString kHelpResource = QStringLiteral(":/help/index.html");
const QString kHelpFileName = QStringLiteral("help.html");
constexpr int kCloseSide = 38;
constexpr int kCloseRightInset = 12;
constexpr int kCloseTop = 10;
// The close button sits a further 10 pixels left and down from its unscaled corner.
constexpr int kCloseOffset = 10;
constexpr int kVersionPixelSize = 18;
constexpr int kVersionLeft = 50;
constexpr int kVersionTop = 80;
constexpr double kLinkLeft = 0.15;
constexpr double kLinkTop = 0.55;
constexpr double kLinkWidth = 0.7;
constexpr double kLinkHeight = 0.3;
constexpr int kBelowCentre = 10;

// The box that is currently open, or null. Set in instance() only.
AboutDialog *g_instance = nullptr;

// A local static is built on first use, so a reporter can be installed at any point of start-up.
// Returning a reference lets setMessageReporter() and report() share the same object.
AboutDialog::MessageReporter &messageReporter()
{
    static AboutDialog::MessageReporter reporter;
    return reporter;
}

// An unreadable resource gives an empty array, which writeHelpPage() takes as failure.
QByteArray helpPageText()
{
    QFile resource(kHelpResource);
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}
} // namespace

// The parent counts only when a box is made; while one is open, the argument is ignored.
AboutDialog *AboutDialog::instance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new AboutDialog(parent);
    return g_instance;
}

QUrl AboutDialog::helpPage()
{
    return QUrl::fromLocalFile(QDir(Settings::instance()->tempPath()).filePath(kHelpFileName));
}

void AboutDialog::setMessageReporter(MessageReporter reporter)
{
    messageReporter() = std::move(reporter);
}

void AboutDialog::report(const QString &message)
{
    qWarning().noquote() << "Help page:" << message;
    // Calling an empty std::function throws, so the reporter is tested first.
    if (messageReporter())
        messageReporter()(message);
}

bool AboutDialog::writeHelpPage()
{
    const QByteArray text = helpPageText();
    if (text.isEmpty())
        return false;
    const QString path = helpPage().toLocalFile();
    QFile written(path);
    // Written once per run; a page that was removed or changed since is written again.
    if (written.open(QIODevice::ReadOnly) && written.readAll() == text)
        return true;
    // Closed before the replacement below, since some platforms refuse to replace a file that is
    // still open.
    written.close();
    // QSaveFile writes to a temporary file and renames it on commit(). Returning early after a
    // short write discards that file and leaves the earlier page untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    return file.commit();
}

AboutDialog::AboutDialog(QWidget *parent)
    : CustomWidget(parent)
    , m_versionLabel(new QLabel(this))
    , m_closeButton(new CustomWidget(this))
    , m_linkArea(new CustomWidget(this))
{
    setMovable(true, true, true);
    // Qt::Dialog makes the box a window of its own even with a parent, so move() takes screen
    // coordinates; showWidget() maps the owner's centre for that reason.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    const QPixmap picture(kPicture);
    m_pictureSize = picture.size();
    const QPoint parentCentre = parent ? parent->rect().center() : QPoint();
    setGeometry(parentCentre.x() - m_pictureSize.width() / 2,
                parentCentre.y() - m_pictureSize.height() / 2, m_pictureSize.width(),
                m_pictureSize.height());
    setBackgroundImage(picture);

    m_closeButton->setIconPath(kCloseIcon, kCloseIconActive);
    m_closeButton->setGeometry(m_pictureSize.width() - kCloseSide - kCloseRightInset + 1, kCloseTop,
                               kCloseSide, kCloseSide);

    // Presses on the text pass through to the box beneath it.
    m_versionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_versionLabel->setStyleSheet(kVersionStyle);
    Settings *settings = Settings::instance();
    m_versionLabel->setText(QStringLiteral("v") + settings->installedVersion()
                            + QStringLiteral(" (") + Settings::buildDate() + QLatin1Char(')'));

    // Needs the three child widgets and m_pictureSize, so it comes after they are set up.
    updateScale();
    connect(m_closeButton, &CustomWidget::clicked, this, &AboutDialog::closeWindow);
    connect(m_linkArea, &CustomWidget::clicked, this, &AboutDialog::linkClicked);
    connect(settings, &Settings::scaleUpdateRequest, this, &AboutDialog::updateScale);
}

// The comparison matters because deletion is deferred: by the time a closed box dies, instance()
// may already have stored a newer one, which must stay.
AboutDialog::~AboutDialog()
{
    if (g_instance == this)
        g_instance = nullptr;
}

void AboutDialog::updateScale()
{
    // Always from the picture's own size, so that repeated changes do not compound.
    const double s = Settings::instance()->uiScale;
    const int w = m_pictureSize.width();
    const int h = m_pictureSize.height();
    const int scaledWidth = int(w * s);
    const int scaledHeight = int(h * s);
    resize(scaledWidth, scaledHeight);

    // With a picture 600 wide, scale 1 gives side 38, x = 588 - 38 - 10 = 540 and y = 10 + 10 =
    // 20. Scale 1.5 gives side 57, x = 882 - 57 - 15 = 810 and y = 15 + 15 = 30.
    const int side = qRound(kCloseSide * s);
    m_closeButton->setGeometry(qRound((w - kCloseRightInset) * s) - side - int(kCloseOffset * s),
                               qRound(kCloseTop * s) + int(kCloseOffset * s), side, side);

    QFont font = m_versionLabel->font();
    font.setPixelSize(int(kVersionPixelSize * s));
    m_versionLabel->setFont(font);
    m_versionLabel->adjustSize();
    m_versionLabel->move(int(kVersionLeft * s), int(kVersionTop * s));

    m_linkArea->setGeometry(int(kLinkLeft * scaledWidth), int(kLinkTop * scaledHeight),
                            int(kLinkWidth * scaledWidth), int(kLinkHeight * scaledHeight));
}

void AboutDialog::showWidget(bool showLower)
{
    QPoint centre;
    if (QWidget *owner = parentWidget())
        centre = owner->mapToGlobal(owner->rect().center());
    else
        centre = Settings::instance()->currentScreenGeometry().center();
    // With the owner's centre at (960, 540) and a box of 601 by 401, the corner lands at (660,
    // 350). The 10 pixels downwards are not scaled.
    move(centre.x() - (width() - 1) / 2, centre.y() + kBelowCentre - (height() - 1) / 2);
    CustomWidget::showWidget(showLower, true);
}

void AboutDialog::showWidget()
{
    showWidget(false);
}

void AboutDialog::linkClicked()
{
    if (!writeHelpPage()) {
        report(tr("The help page cannot be opened."));
        return;
    }
    QString message;
    if (!LinkOpener::open(helpPage(), &message))
        report(message.isEmpty() ? tr("The help page cannot be opened.") : message);
}

void AboutDialog::closeWindow()
{
    // The click that asks for this is still being delivered to a child of this box.
    if (g_instance == this)
        g_instance = nullptr;
    // Hidden at once, because deleteLater() takes effect only when control is back in the event
    // loop.
    hide();
    deleteLater();
}

#include "moc_aboutdialog.cpp"
