#include "virtualscreen.h"

#include "programrun.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

namespace {
const QString kXvfb = QStringLiteral("Xvfb");
const QString kXdotool = QStringLiteral("xdotool");
const QString kXwd = QStringLiteral("xwd");
constexpr int kXwdHeaderFields = 25;
// How long an X server or the program may take to come up on a busy machine.
constexpr int kStartDeadlineMs = 60000;

// A grab of a large screen costs the machine tens of milliseconds that the program under test
// needs to answer; a wait on the screen looks again after this pause rather than at once.
constexpr int kGrabPauseMs = 50;

quint32 headerField(const QByteArray &data, int index)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data.constData()) + 4 * index);
}

// Checks the condition until it holds or the time is up, the pause above between checks.
bool waitGrabbing(const std::function<bool()> &condition, int msecs)
{
    QDeadlineTimer deadline(msecs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(int(qBound<qint64>(1, deadline.remainingTime(), kGrabPauseMs)));
    }
    return true;
}
} // namespace

VirtualScreen::~VirtualScreen()
{
    if (m_windowManager) {
        m_windowManager->terminate();
        m_windowManager->waitForFinished(5000);
    }
    if (m_server) {
        m_server->terminate();
        m_server->waitForFinished(5000);
    }
}

QString VirtualScreen::missingTools()
{
    QStringList missing;
    for (const QString &tool : {kXvfb, kXdotool, kXwd}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    return missing.join(QLatin1Char(' '));
}

bool VirtualScreen::start(int width, int height, const QStringList &extraArguments)
{
    m_server = std::make_unique<QProcess>();
    m_server->start(QStandardPaths::findExecutable(kXvfb),
                    QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                QStringLiteral("-screen"), QStringLiteral("0"),
                                QStringLiteral("%1x%2x24").arg(width).arg(height),
                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                // The server would otherwise start anew each time its last
                                // client ends, and a program started meanwhile (the next run of
                                // a test, on a busy machine) could not connect.
                                QStringLiteral("-noreset")}
                            + extraArguments);
    if (!m_server->waitForStarted())
        return false;
    // The server names its display number on standard output once it accepts clients; on a
    // busy machine it may take many seconds to get there.
    QByteArray number;
    QDeadlineTimer deadline(kStartDeadlineMs);
    while (!number.contains('\n') && m_server->state() == QProcess::Running
           && !deadline.hasExpired()) {
        m_server->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        number += m_server->readAllStandardOutput();
    }
    bool ok = false;
    number.trimmed().toInt(&ok);
    if (!ok)
        return false;
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    m_size = QSize(width, height);
    return true;
}

bool VirtualScreen::startWindowManager()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    for (int attempt = 0; attempt < 3 && !windowManagerHolds(); ++attempt) {
        if (m_windowManager) {
            m_windowManager->kill();
            m_windowManager->waitForFinished(5000);
        }
        m_windowManager = std::make_unique<QProcess>();
        m_windowManager->setProcessEnvironment(environment);
        m_windowManager->setProcessChannelMode(QProcess::MergedChannels);
        m_windowManager->start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                               {QStringLiteral("--sm-disable")});
        if (!m_windowManager->waitForStarted()) {
            m_windowManagerLog += QStringLiteral("openbox did not start: ")
                                  + m_windowManager->errorString() + QLatin1Char('\n');
            continue;
        }
        (void)QTest::qWaitFor(
                [this] {
                    return m_windowManager->state() != QProcess::Running || windowManagerHolds();
                },
                kStartDeadlineMs);
        m_windowManagerLog += QString::fromLocal8Bit(m_windowManager->readAll());
        if (m_windowManager->state() != QProcess::Running) {
            m_windowManagerLog
                    += QStringLiteral("openbox ended with %1\n").arg(m_windowManager->exitCode());
        }
    }
    const bool held = windowManagerHolds();
    if (!held)
        qWarning().noquote() << "openbox did not take the screen:" << m_windowManagerLog;
    return held;
}

bool VirtualScreen::windowManagerHolds() const
{
    if (!m_windowManager || m_windowManager->state() != QProcess::Running)
        return false;
    // The window manager has taken the screen once it names itself on the root window.
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(30000) && xprop.readAllStandardOutput().contains("window id");
}

bool VirtualScreen::xdotool(const QStringList &arguments, QString *output) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    process.setProcessEnvironment(environment);
    process.start(QStandardPaths::findExecutable(kXdotool), arguments);
    if (!process.waitForFinished(15000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void VirtualScreen::click(const QPoint &point) const
{
    xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    QThread::msleep(100);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void VirtualScreen::drag(const QPoint &from, const QPoint &to, int steps) const
{
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    QThread::msleep(100);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= steps; ++step) {
        const QPoint at = from + (to - from) * step / steps;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QThread::msleep(30);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool VirtualScreen::stroke(const QList<QPoint> &points, int msecsPerStep) const
{
    if (points.isEmpty())
        return false;
    const QString pause = QString::number(msecsPerStep / 1000.0, 'f', 3);
    const auto moveTo = [](const QPoint &at) {
        return QStringList{QStringLiteral("mousemove"), QString::number(at.x()),
                           QString::number(at.y())};
    };
    QStringList arguments = moveTo(points.first());
    arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousedown")
              << QStringLiteral("1");
    for (int i = 1; i < points.size(); ++i)
        arguments << QStringLiteral("sleep") << pause << moveTo(points.at(i));
    arguments << QStringLiteral("sleep") << pause << QStringLiteral("mouseup")
              << QStringLiteral("1");
    return xdotool(arguments);
}

QStringList VirtualScreen::windows(qint64 pid, const QString &name) const
{
    // Without --all a window that matches either the process or the name would do.
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"),
                          QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                          QString::number(pid)};
    if (!name.isEmpty())
        arguments << QStringLiteral("--name") << name;
    else
        arguments << QStringLiteral("--name") << QStringLiteral(".*");
    QString output;
    xdotool(arguments, &output);
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QRect VirtualScreen::windowGeometry(const QString &id) const
{
    QString shell;
    if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}, &shell))
        return QRect();
    const auto value = [&shell](const char *key) {
        const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        return line.match(shell).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

QImage VirtualScreen::grab() const
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(kXwd),
                  {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-display"),
                   m_display});
    if (!process.waitForFinished(15000))
        return QImage();
    const QByteArray data = process.readAllStandardOutput();
    if (data.size() < 4 * kXwdHeaderFields)
        return QImage();
    const quint32 headerSize = headerField(data, 0);
    const quint32 width = headerField(data, 4);
    const quint32 height = headerField(data, 5);
    const quint32 byteOrder = headerField(data, 7);
    const quint32 bitsPerPixel = headerField(data, 11);
    const quint32 bytesPerLine = headerField(data, 12);
    const quint32 colours = headerField(data, 19);
    const qint64 start = qint64(headerSize) + qint64(colours) * 12;
    // A 24-bit screen comes with four bytes a pixel, or packed in three when a window's visual
    // asks for it; either way red is the highest of the three colour bytes.
    const quint32 bytesPerPixel = bitsPerPixel == 24 ? 3 : 4;
    if (width == 0 || bytesPerLine < bytesPerPixel * width
        || start + qint64(bytesPerLine) * height > data.size())
        return QImage();
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const uchar *line = reinterpret_cast<const uchar *>(data.constData()) + start
                            + qint64(bytesPerLine) * y;
        // Written through the line itself: setPixel checks and detaches at every one of a
        // screen's two million pixels, and the waits grab many times a second.
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (quint32 x = 0; x < width; ++x) {
            const uchar *pixel = line + bytesPerPixel * x;
            quint32 value = 0;
            if (bytesPerPixel == 3) {
                value = byteOrder == 0
                                ? (quint32(pixel[2]) << 16) | (quint32(pixel[1]) << 8) | pixel[0]
                                : (quint32(pixel[0]) << 16) | (quint32(pixel[1]) << 8) | pixel[2];
            } else {
                value = byteOrder == 0 ? qFromLittleEndian<quint32>(pixel)
                                       : qFromBigEndian<quint32>(pixel);
            }
            out[x] = 0xff000000u | (value & 0xffffffu);
        }
    }
    return image;
}

bool VirtualScreen::useProgramFont()
{
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    if (id < 0)
        return false;
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
    return true;
}

bool VirtualScreen::startProgram(ProgramRun &run, const QByteArray &settings,
                                 const QStringList &arguments)
{
    QDir().mkpath(run.userFolder());
    QFile settingsFile(run.userFolder() + QStringLiteral("settings.data"));
    if (!settingsFile.open(QIODevice::WriteOnly) || settingsFile.write(settings) < 0) {
        qWarning("the program's settings could not be written");
        return false;
    }
    settingsFile.close();
    run.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.environment().insert(QStringLiteral("DISPLAY"), m_display);
    if (!run.start(arguments) || !run.waitUntilRunning(kStartDeadlineMs)) {
        qWarning("the X server on %s %s; it said: %s", qPrintable(m_display),
                 m_server->state() == QProcess::Running ? "runs" : "has ended",
                 m_server->readAllStandardError().right(4000).constData());
        return false;
    }
    const qint64 pid = run.process().processId();
    // The window may be made anew once after its first show (a change of its flags does
    // that), and the splash may still stand: the main window is the one visible window whose
    // title names a document.
    QString window;
    const auto findWindow = [&] {
        const QStringList mains = windows(pid, QStringLiteral("Tavrin \\(.*\\) - "));
        window = mains.size() == 1 ? mains.first() : QString();
        return !window.isEmpty();
    };
    const auto fillsScreen = [this, &window] {
        QString geometry;
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window},
                &geometry);
        return geometry.contains(QStringLiteral("WIDTH=%1\n").arg(m_size.width()))
               && geometry.contains(QStringLiteral("HEIGHT=%1\n").arg(m_size.height()));
    };
    // Size the window until it keeps the whole screen, as the same window, for a while; a busy
    // machine may take many tries before the program's own placement has settled.
    QElapsedTimer placing;
    placing.start();
    while (!placing.hasExpired(2 * kStartDeadlineMs)) {
        if (!QTest::qWaitFor(findWindow, kStartDeadlineMs)) {
            qWarning("the program showed no main window");
            return false;
        }
        const QString sized = window;
        xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window,
                 QStringLiteral("0"), QStringLiteral("0")});
        xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window,
                 QString::number(m_size.width()), QString::number(m_size.height())});
        // The first show finishes its own work before the window answers.
        QTest::qWait(1500);
        if (!fillsScreen())
            continue;
        // On a busy machine the program's own placement may still be on its way.
        QTest::qWait(1000);
        if (fillsScreen() && findWindow() && window == sized)
            return true;
    }
    qWarning("the program's main window did not keep the whole screen");
    return false;
}

bool VirtualScreen::waitForScreen(const std::function<bool(const QImage &)> &shown, QImage *shot,
                                  const QString &failureFile, int msecs) const
{
    const auto check = [&] {
        *shot = grab();
        return !shot->isNull() && shown(*shot);
    };
    if (waitGrabbing(check, msecs) || check())
        return true;
    shot->save(failureFile);
    return false;
}

bool VirtualScreen::settle(const QImage &before, int msecs) const
{
    // The program shows that it took the input by a change; an animation has ended when two
    // pictures in a row are the same.
    QImage last;
    const bool changed = waitGrabbing(
            [&] {
                last = grab();
                return !last.isNull() && last != before;
            },
            msecs);
    QImage previous = last;
    const bool still = QTest::qWaitFor(
            [&] {
                QTest::qWait(100);
                const QImage next = grab();
                const bool same = !next.isNull() && next == previous;
                previous = next;
                return same;
            },
            msecs);
    return changed && still;
}

bool VirtualScreen::clickAndSettle(const QPoint &point, int msecs) const
{
    const QImage before = grab();
    click(point);
    return settle(before, msecs);
}

bool VirtualScreen::saveThroughDialog(qint64 pid, const QList<QPoint> &clicks,
                                      const QString &target, const QString &failureFile) const
{
    const QStringList before = windows(pid);
    // Each click opens what the next one presses, so each waits until the program has shown it.
    for (const QPoint &at : clicks)
        clickAndSettle(at);
    // The dialog is the window that was not there before the clicks; when the program shows
    // more than one (the on-screen keyboard beside the dialog), it is the one with the focus.
    QStringList added;
    const bool dialogShown = QTest::qWaitFor(
            [&] {
                added.clear();
                for (const QString &id : windows(pid)) {
                    if (!before.contains(id))
                        added << id;
                }
                return !added.isEmpty();
            },
            kStartDeadlineMs);
    const auto failure = [&](const char *why) {
        qWarning("%s; screen saved as %s", why, qPrintable(failureFile));
        grab().save(failureFile);
        return false;
    };
    if (!dialogShown)
        return failure("no save dialog came up");
    QString dialog = added.value(0);
    if (added.size() > 1) {
        QString focused;
        xdotool({QStringLiteral("getwindowfocus")}, &focused);
        if (added.contains(focused.trimmed()))
            dialog = focused.trimmed();
    }
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    // The dialog takes keys once it has been laid out and painted.
    settle(QImage(), 10000);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), target});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    if (!ProgramRun::waitForFile(target))
        return failure("the file was not written");
    return true;
}
