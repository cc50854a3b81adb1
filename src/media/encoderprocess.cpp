#include "encoderprocess.h"

#include <csignal>
#include <sys/prctl.h>

void EncoderProcess::setupChildProcess()
{
    // SIGINT makes the encoder close its file properly, as "q" does.
    ::prctl(PR_SET_PDEATHSIG, SIGINT);
}

#include "moc_encoderprocess.cpp"
