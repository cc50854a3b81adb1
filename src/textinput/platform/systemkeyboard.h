#ifndef SYSTEMKEYBOARD_H
#define SYSTEMKEYBOARD_H

#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// The system's on-screen keyboard program (onboard by default), started as a child process
// and never waited for. When the program's D-Bus service answers on the user's session bus,
// it is shown, hidden and asked whether it is visible there; otherwise the child process
// stands for it: running means shown, and hiding ends it.
class SystemKeyboard : public QObject
{
    Q_OBJECT
public:
    enum StartResult { Started, NoProgram, NotStarted };

    explicit SystemKeyboard(QObject *parent = nullptr);
    ~SystemKeyboard() override;

    // command: the program and its arguments, split as a shell would.
    StartResult show(const QString &command);
    void hide();
    bool isVisible() const;
    // Whether the program's D-Bus service answers; false where there is no session bus.
    bool serviceAnswers() const;

signals:
    // The program that was started could not run after all: it failed or crashed, at once or
    // later, without being asked to end.
    void startFailed(const QString &program);
    // The program runs but has shown no window on the display for a while: it was ended.
    void showedNoWindow(const QString &program);

private:
    bool processRunning() const;
    void endProcess();
    void checkWindowShown();

    QProcess *m_process = nullptr;
    QTimer *m_windowWait = nullptr;
    QString m_program;
    bool m_stopping = false;
};

#endif // SYSTEMKEYBOARD_H
