#ifndef VIRTUALSCREEN_H
#define VIRTUALSCREEN_H

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// A private X server (Xvfb) for black-box runs of the real program, with the pointer and
// keyboard driven by xdotool and the screen read back with xwd, as a person would see it.
class VirtualScreen
{
public:
    VirtualScreen() = default;
    ~VirtualScreen();

    // Empty when Xvfb, xdotool and xwd are all there; otherwise the missing tools.
    static QString missingTools();
    bool start(int width, int height);
    QString display() const { return m_display; }

    // Runs xdotool with the arguments; false when it failed.
    bool xdotool(const QStringList &arguments, QString *output = nullptr) const;
    void click(const QPoint &point) const;
    void drag(const QPoint &from, const QPoint &to, int steps = 12) const;
    // Visible top-level windows of the process whose name contains the text.
    QStringList windows(qint64 pid, const QString &name = QString()) const;
    // The whole screen as the X server holds it.
    QImage grab() const;

private:
    std::unique_ptr<QProcess> m_server;
    QString m_display;
};

#endif // VIRTUALSCREEN_H
