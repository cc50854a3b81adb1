#ifndef DAMAGENOTICE_H
#define DAMAGENOTICE_H

#include <QString>

// Tells the teacher in the message panel that an object of a document was damaged. A
// document with several damaged objects, or one whose record is applied more than once
// while it opens, gives each message once: repeats wait until the event loop runs again.
class DamageNotice
{
public:
    static void report(const QString &message);
};

#endif // DAMAGENOTICE_H
