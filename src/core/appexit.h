#ifndef APPEXIT_H
#define APPEXIT_H

// Closes the log and ends the process with the code, without returning to the event loop.
[[noreturn]] void exitApplication(int code);

#endif // APPEXIT_H
