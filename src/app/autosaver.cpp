#include "autosaver.h"

#include "core/settings.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/base/customwidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
const QString kAutoSaveFolder = QStringLiteral("autoSave/");
const QString kAutoSavePrefix = QStringLiteral("~autosave-");
const QString kUnnamed = QStringLiteral("unnamed");
const QString kNativeSuffix = QStringLiteral(".tavrin");
constexpr int kMinuteMs = 60000;
// The range the settings window offers; a value edited into the settings file outside it
// would overflow the milliseconds or make the timer fire all but continuously.
constexpr int kShortestMinutes = 1;
constexpr int kLongestMinutes = 99;
// The longest file name the common Linux file systems take, in bytes.
constexpr int kMaxNameBytes = 255;
constexpr double kWaitFontFactor = 1.6;

int wantedInterval()
{
    return AutoSaver::boundedMinutes(Settings::instance()->autoSaveInterval) * kMinuteMs;
}
} // namespace

int AutoSaver::boundedMinutes(int minutes)
{
    return qBound(kShortestMinutes, minutes, kLongestMinutes);
}

AutoSaver::AutoSaver(QWidget *parent)
    : QObject(parent)
    , timer(new QTimer(this))
{
    timer->setTimerType(Qt::VeryCoarseTimer);
    timer->setSingleShot(false);
    connect(timer, &QTimer::timeout, this, &AutoSaver::onTimeout);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &AutoSaver::onAppStateChanged);

    waitWindow = new CustomWidget();
    waitWindow->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    waitWindow->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(waitWindow);
    auto *label = new QLabel(tr("Autosave\nPlease wait..."), waitWindow);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(int(font.pointSize() * kWaitFontFactor));
    label->setFont(font);
    layout->addWidget(label);
    waitWindow->hide();
}

AutoSaver::~AutoSaver()
{
    if (timer->isActive())
        timer->stop();
    delete waitWindow;
}

void AutoSaver::setDocumentManager(BDocumentManager *documents)
{
    m_documents = documents;
}

bool AutoSaver::isActive() const
{
    return timer->isActive();
}

int AutoSaver::interval() const
{
    return timer->interval();
}

void AutoSaver::applyInterval(int minutes)
{
    const int bounded = boundedMinutes(minutes);
    if (minutes < kShortestMinutes)
        qDebug("AutoSaver: warning save interval set to 0");
    else if (bounded != minutes)
        qDebug("AutoSaver: save interval of %d minutes is longer than %d; %d minutes are used",
               minutes, kLongestMinutes, bounded);
    timer->setInterval(bounded * kMinuteMs);
}

void AutoSaver::startTimer()
{
    if (timer->interval() != wantedInterval())
        applyInterval(Settings::instance()->autoSaveInterval);
    timer->start();
}

void AutoSaver::stopTimer()
{
    timer->stop();
}

void AutoSaver::restartTimer()
{
    stopTimer();
    startTimer();
}

void AutoSaver::pauseTimer()
{
    if (timer->isActive()) {
        // A very coarse timer may report a little more than its whole interval.
        remainingTime = qBound(0, timer->remainingTime(), timer->interval());
        timer->stop();
    } else {
        remainingTime = -1;
    }
}

void AutoSaver::resumeTimer()
{
    if (remainingTime < 0)
        return;
    timer->setInterval(remainingTime);
    remainingTime = -1;
    timer->start();
}

void AutoSaver::setAutoSaveIterval(int minutes)
{
    if (timer->interval() == wantedInterval())
        return;
    applyInterval(minutes);
}

QString AutoSaver::autoSaveFileName()
{
    Settings *settings = Settings::instance();
    QString name = kUnnamed;
    if (!settings->autoSaveLastFilePath.isEmpty()) {
        name = QFileInfo(settings->autoSaveLastFilePath).completeBaseName();
        // A copy the user opened keeps its name instead of gaining a second prefix.
        if (name.startsWith(kAutoSavePrefix))
            name.remove(kAutoSavePrefix);
    }
    // A document named up to the file system's limit would give a copy name past it.
    while (!name.isEmpty()
           && QFile::encodeName(kAutoSavePrefix + name + kNativeSuffix).size() > kMaxNameBytes)
        name.chop(1);
    return QDir(settings->settingsPath())
            .filePath(kAutoSaveFolder + kAutoSavePrefix + name + kNativeSuffix);
}

void AutoSaver::onTimeout()
{
    // The copy on offer holds the earlier run's work; a tick would write the board over it.
    if (m_heldForOffer)
        return;
    if (m_replayOpen && m_replayOpen()) {
        qDebug("AutoSaver: a page replay is open; this auto-save is skipped.");
        return;
    }
    // A large document may take longer to write than one interval: never two at once. A save
    // under way writes its own recovery copy.
    if (m_documents && (m_documents->isSavingCopy() || m_documents->isSaving())) {
        qDebug("AutoSaver: the previous auto-save is still running; this one is skipped.");
        return;
    }
    showWaitWindow();
    Settings *settings = Settings::instance();
    if (timer->interval() != wantedInterval())
        applyInterval(settings->autoSaveInterval);

    const QString path = copyPath();
    if (path.isEmpty()) {
        hideWaitWindow();
        return;
    }
    m_ownCopy = true;
    emit autoSaveRequest(path, copyPassword(), true);
}

QString AutoSaver::copyPath()
{
    Settings *settings = Settings::instance();
    QString path = settings->autoSaveFilePath;
    if (!path.isEmpty())
        return path;
    const QString folder = QDir(settings->settingsPath()).filePath(kAutoSaveFolder);
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkdir(folder)) {
        qDebug().noquote()
                << QStringLiteral("Error: unable to create autosave directory: %1").arg(folder);
        return QString();
    }
    // The copy may hold the same material as the document: only its owner may read it.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    path = autoSaveFileName();
    if (path != settings->autoSaveFilePath) {
        settings->autoSaveFilePath = path;
        // Written at once so that the copy can be found after a crash.
        settings->saveSettings();
    }
    return path;
}

QString AutoSaver::recoveryCopyPath()
{
    if (m_heldForOffer)
        return QString();
    const QString path = copyPath();
    m_ownCopy = m_ownCopy || !path.isEmpty();
    return path;
}

QString AutoSaver::copyPassword()
{
    return Settings::instance()->saveParameters.value(QStringLiteral("filePassword"));
}

bool AutoSaver::keepCopyForRestore()
{
    if (!m_documents)
        return false;
    // The copy still on offer is the work to keep; the board has not taken it up yet.
    if (m_heldForOffer) {
        Settings::instance()->saveSettings();
        qInfo("The copy on offer is kept for the next start");
        return true;
    }
    // A copy still being written holds an older state of the board: finish it first.
    m_documents->waitForCopy();
    const QString path = copyPath();
    if (path.isEmpty())
        return false;
    m_ownCopy = true;

    bool reported = false;
    bool saved = false;
    const QMetaObject::Connection report = connect(m_documents, &BDocumentManager::copySaved, this,
                                                   [&reported, &saved](const QString &, bool ok) {
                                                       reported = true;
                                                       saved = ok;
                                                   });
    if (m_documents->saveCopy(path, BDocumentManager::formatForFile(path), copyPassword())) {
        m_documents->waitForCopy();
        // A format written in one go reports through the event queue.
        if (!reported)
            QCoreApplication::sendPostedEvents(m_documents, QEvent::MetaCall);
    }
    disconnect(report);
    if (!saved) {
        qWarning("Error: unable to keep a copy of the document at %s", qUtf8Printable(path));
        return false;
    }
    m_keepCopy = true;
    Settings::instance()->saveSettings();
    qInfo("The document's changes are kept in %s for the next start", qUtf8Printable(path));
    return true;
}

void AutoSaver::onAppStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive || state == Qt::ApplicationInactive)
        return;
    if (!Settings::instance()->autoSaveFile)
        return;
    onTimeout();
}

void AutoSaver::removeAutoSaveFile()
{
    // The copy kept for the next start outlives the window that wrote it, and the copy on
    // offer waits for the teacher's answer.
    if (m_keepCopy || m_heldForOffer)
        return;
    // A copy still being written would otherwise appear after it was removed.
    if (m_documents)
        m_documents->waitForCopy();
    Settings *settings = Settings::instance();
    const QString path = settings->autoSaveFilePath;
    settings->autoSaveFilePath.clear();
    settings->autoSaveLastFilePath.clear();
    m_ownCopy = false;
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qDebug("Error: unable to remove auto save file.");
}

void AutoSaver::holdCopyForOffer()
{
    m_heldForOffer = true;
}

void AutoSaver::releaseCopy()
{
    m_heldForOffer = false;
    m_pendingLastPath.clear();
}

void AutoSaver::declineRestore()
{
    const QString named = m_pendingLastPath;
    releaseCopy();
    removeAutoSaveFile();
    if (!named.isEmpty())
        Settings::instance()->autoSaveLastFilePath = named;
}

void AutoSaver::recordDocumentPath(const QString &path)
{
    if (m_heldForOffer) {
        m_pendingLastPath = path;
        return;
    }
    removeAutoSaveFile();
    Settings::instance()->autoSaveLastFilePath = path;
}

void AutoSaver::hideWaitWindow()
{
    waitWindow->hide();
}

void AutoSaver::showWaitWindow()
{
    waitWindow->show();
    if (auto *owner = qobject_cast<QWidget *>(parent())) {
        const QPoint centre = owner->geometry().center();
        waitWindow->move(centre.x() - int(waitWindow->width() / 2.0),
                         centre.y() - int(waitWindow->height() / 2.0));
    }
    // The window must paint before the save blocks the event loop.
    QCoreApplication::processEvents();
}

bool AutoSaver::isWaitWindowVisible() const
{
    return waitWindow->isVisible();
}

#include "moc_autosaver.cpp"
