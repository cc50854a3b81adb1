#ifndef IDGENERATOR_H
#define IDGENERATOR_H

#include <QByteArray>

#include <functional>

// n lower-case hexadecimal characters (at most 40) of the SHA-1 of the time and two random
// numbers. Ids of page objects and pages are made with it.
QByteArray makeUniqueId(int n);

// As above, but draws again while isTaken says the id is in use; after many clashes it
// lengthens the id, so it always ends with an id that isTaken accepts when one exists.
QByteArray makeUniqueId(int n, const std::function<bool(const QByteArray &)> &isTaken);

#endif // IDGENERATOR_H
