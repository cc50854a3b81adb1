/*
 * Closes the log first, because std::exit does not return.
 */
#include "appexit.h"

#include "logger.h"

#include <cstdlib>

void exitApplication(int code)
{
    Logger::instance()->close();
    std::exit(code);
}
