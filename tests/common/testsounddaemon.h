#ifndef TESTSOUNDDAEMON_H
#define TESTSOUNDDAEMON_H

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Sound for a test process without a sound card: uses the server that PULSE_SERVER names (the
// one scripts/test.sh starts), or starts a private one with tests/common/sounddaemon.sh and
// points PULSE_SERVER at it for this process. Make it before anything opens an audio device.
class TestSoundDaemon
{
public:
    TestSoundDaemon();
    ~TestSoundDaemon();

    // True when a server answers; otherwise error() tells why.
    bool isRunning() const { return m_running; }
    QString error() const { return m_error; }
    QString server() const { return m_server; }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_server;
    QString m_error;
    bool m_running = false;
    bool m_own = false;
};

#endif // TESTSOUNDDAEMON_H
