#ifndef VIRTUALSCREEN_H
#define VIRTUALSCREEN_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ProgramRun;

// A private X server (Xvfb) for black-box runs of the real program, with the pointer and
// keyboard driven by xdotool and the screen read back with xwd, as a person would see it.
class VirtualScreen
{
public:
    VirtualScreen() = default;
    ~VirtualScreen();

    // Empty when Xvfb, xdotool and xwd are all there; otherwise the missing tools.
    static QString missingTools();
    // Gives the test process the program's own font at the size its start-up sets, so that
    // windows measured here are laid out as the run's; false when the font cannot be added.
    static bool useProgramFont();
    // Extra arguments go to Xvfb ("-retro" draws the classic woven desktop, which a picture
    // of the desktop can be told by).
    bool start(int width, int height, const QStringList &extraArguments = {});
    QString display() const { return m_display; }
    // Starts openbox on the screen and waits until it names itself on the root window; one
    // that exits at once is started again. False when it never took the screen; what it said
    // is in windowManagerLog(). It ends with the screen.
    bool startWindowManager();
    QString windowManagerLog() const { return m_windowManagerLog; }

    // Runs xdotool with the arguments; false when it failed.
    bool xdotool(const QStringList &arguments, QString *output = nullptr) const;
    void click(const QPoint &point) const;
    void drag(const QPoint &from, const QPoint &to, int steps = 12) const;
    // A pen stroke through the points at the pace of a hand: one xdotool run presses, moves
    // from point to point with the pause between them, and lets go at the last point.
    bool stroke(const QList<QPoint> &points, int msecsPerStep = 12) const;
    // Clicks and waits until the screen has changed and stands still again (the program has
    // taken the click and ended its animations); false when either wait ran out.
    bool clickAndSettle(const QPoint &point, int msecs = 20000) const;
    // Waits until the screen differs from before and then stands still.
    bool settle(const QImage &before, int msecs = 20000) const;
    // Visible top-level windows of the process whose name contains the text.
    QStringList windows(qint64 pid, const QString &name = QString()) const;
    // Where a window stands and its size, as xdotool reports them; null when it cannot tell.
    QRect windowGeometry(const QString &id) const;
    // The whole screen as the X server holds it.
    QImage grab() const;
    // Starts the real program on this screen with the settings text in its settings file,
    // waits for its main window and gives that window the whole screen, as a desktop would
    // (without a window manager a maximize or full-screen request changes nothing). False
    // when the program or its window did not come up.
    bool startProgram(ProgramRun &run, const QByteArray &settings,
                      const QStringList &arguments = QStringList());
    // Clicks the points that open the program's Save As dialog, types the target into the
    // dialog as a person does and presses Return; true when the file is written. On failure
    // the screen is saved as failureFile.
    bool saveThroughDialog(qint64 pid, const QList<QPoint> &clicks, const QString &target,
                           const QString &failureFile) const;
    // Grabs the screen until it shows what the test waits for; the last picture lands in
    // *shot, and on a time-out it is also saved as failureFile, which helps to see why.
    bool waitForScreen(const std::function<bool(const QImage &)> &shown, QImage *shot,
                       const QString &failureFile, int msecs = 20000) const;

private:
    bool windowManagerHolds() const;

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_windowManagerLog;
    QString m_display;
    QSize m_size;
};

#endif // VIRTUALSCREEN_H
