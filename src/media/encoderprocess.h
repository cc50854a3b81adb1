#ifndef ENCODERPROCESS_H
#define ENCODERPROCESS_H

#include <QProcess>

// The encoder's process. The child is told to finish its file when this program dies, so a
// crash never leaves an encoder recording the screen with nobody to stop it.
class EncoderProcess : public QProcess
{
    Q_OBJECT

public:
    using QProcess::QProcess;

protected:
    void setupChildProcess() override;
};

#endif // ENCODERPROCESS_H
