/*
 * Reads one viewer request from JSON into its fields and times the page turns of an opened
 * document. parse() comes first: it sets delay, which restartTimer() needs and which otherwise
 * stays at -1, meaning no paging. Each timeout runs turnPage(), which emits switchPage() and arms
 * the timer again as long as m_paging holds. A request that cannot be used leaves its reason in
 * the shared OrvixController.
 */
#include "orvixaction.h"

#include "orvixcontroller.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

namespace {
constexpr int kIdLength = 10;
// A zero interval would page on every pass of the event loop, a tiny one nearly so.
constexpr int kShortestPageDelayMs = 500;

// The delay comes as a string: "3000" gives 3000, while "3s" or a missing key gives 0, which
// parse() turns into no paging.
int delayFrom(const QJsonValue &value)
{
    bool ok = false;
    const int delay = value.toString().toInt(&ok, 10);
    return ok ? delay : 0;
}

// Addresses in the log keep neither a user's credentials nor a query that may carry a token.
QString loggedSource(const QString &source)
{
    const QUrl url(source);
    // A scheme of one letter is a drive, as in "C:/lesson.pdf"; such a path is logged as it
    // stands.
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1)
        return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    return source;
}
} // namespace

OrvixAction::OrvixAction(QString actionId, QObject *parent)
    : QObject(parent)
    , id(actionId.isEmpty() ? makeId(kIdLength) : actionId)
{
    // Single shot, so the next delay begins only when turnPage() arms it after the turn.
    m_pageTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, half a second in a delay of 10 seconds.
    m_pageTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pageTimer, &QTimer::timeout, this, &OrvixAction::turnPage);
}

OrvixAction::~OrvixAction()
{
    stopTimer();
}

bool OrvixAction::parse(const QJsonObject &object)
{
    OrvixController *controller = OrvixController::instance();
    if (object.isEmpty()) {
        controller->succeeded = false;
        controller->errorString = QStringLiteral("JSON object empty.");
        return false;
    }
    // Case does not matter, and a missing action reads as an empty string, which ends as INVALID.
    const QString action = object.value(QStringLiteral("action")).toString().toLower();
    qDebug() << "Parsing action:" << action;
    if (action == QLatin1String("start"))
        type = START_VIEW;
    else if (action == QLatin1String("stop"))
        type = STOP_VIEW;
    else if (action == QLatin1String("open_file"))
        type = OPEN_FILE;
    else if (action == QLatin1String("status"))
        type = GET_DEVICE_STATUS;
    else
        type = INVALID;
    if (type == INVALID) {
        controller->succeeded = false;
        controller->errorString = QStringLiteral("Unsupported action");
        return false;
    }

    srcFile = object.value(QStringLiteral("srcFile")).toString();
    // The defaults also apply to a value of another type: the string "true" is no boolean and
    // reads as false here.
    loop = object.value(QStringLiteral("loop")).toBool(false);
    newDocument = object.value(QStringLiteral("newDocument")).toBool(true);
    const bool overideDelay = object.value(QStringLiteral("overideDelay")).toBool(false);
    if (overideDelay) {
        // "3000" is kept, "200" is raised to 500, and "0" or "-5" becomes -1, the value the
        // controller tests for before it starts paging. Without the override delay is left as it
        // was.
        delay = delayFrom(object.value(QStringLiteral("delay")));
        if (delay <= 0)
            delay = -1;
        else if (delay < kShortestPageDelayMs)
            delay = kShortestPageDelayMs;
    }
    qDebug() << "---- 1" << overideDelay << delayFrom(object.value(QStringLiteral("delay")));
    // Only the logged address is shortened; srcFile keeps the whole one for the download.
    qDebug().noquote() << QStringLiteral("Action:\n") + QStringLiteral("\n\t id:") + id
                                  + QStringLiteral("\n\t action:") + typeName(type)
                                  + QStringLiteral("\n\t srcUri:") + loggedSource(srcFile)
                                  + QStringLiteral("\n\t loop:")
                                  + (loop ? QStringLiteral("true") : QStringLiteral("false"))
                                  + QStringLiteral("\n\t newDocumentOnClose:")
                                  + (newDocument ? QStringLiteral("true") : QStringLiteral("false"))
                                  + QStringLiteral("\n\t intervalOveride:")
                                  + QString::number(delay);
    return true;
}

void OrvixAction::restartTimer()
{
    // Stopped first, so that a delay of 0 or less also ends a paging already running.
    stopTimer();
    if (delay <= 0)
        return;
    // Kept apart from the timer's own state, as a single-shot timer is no longer active while its
    // turn is being made.
    m_paging = true;
    m_pageTimer.start(delay);
}

void OrvixAction::stopTimer()
{
    // Clearing the flag also keeps a turn in progress from arming the timer again.
    m_paging = false;
    m_pageTimer.stop();
}

// Takes any int; a value outside the enum gives an empty string.
QString OrvixAction::typeName(int value)
{
    switch (value) {
    case INVALID:
        return QStringLiteral("INVALID");
    case START_VIEW:
        return QStringLiteral("START_VIEW");
    case STOP_VIEW:
        return QStringLiteral("STOP_VIEW");
    case OPEN_FILE:
        return QStringLiteral("OPEN_FILE");
    case GET_DEVICE_STATUS:
        return QStringLiteral("GET_DEVICE_STATUS");
    default:
        return QString();
    }
}

// Hashes the time and two random numbers and keeps the first length hex digits. SHA-1 has 40 of
// them, so a longer id cannot be had.
QString OrvixAction::makeId(int length)
{
    const quint32 first = QRandomGenerator::global()->generate();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const quint32 second = QRandomGenerator::global()->generate();
    const QByteArray text = QByteArray::number(now) + ':' + QByteArray::number(first) + ':'
                            + QByteArray::number(second);
    return QString::fromLatin1(
            QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(length));
}

void OrvixAction::turnPage()
{
    // The turn may stop the paging or end the request.
    const QPointer<OrvixAction> alive(this);
    emit switchPage();
    // The pointer is tested first: if a receiver deleted this action, its members must not be
    // read.
    if (alive && m_paging)
        m_pageTimer.start(delay);
}

#include "moc_orvixaction.cpp"
