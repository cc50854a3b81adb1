#ifndef DOCUMENTITEMSLOG_H
#define DOCUMENTITEMSLOG_H

#include <QLoggingCategory>
#include <QString>

// Lines about each object, picture, page and package entry of a document as it is read, built
// or written. A lesson of a hundred thousand objects would write twice as many lines, each
// waited for on the disk, so they reach the log only at its verbose level.
Q_DECLARE_LOGGING_CATEGORY(documentItemsLog)

// Turns those lines on or off for the whole process.
void setDocumentItemsLogged(bool logged);

// A value from outside (a name in a package, an address, a reference) as a line of the log
// shows it: whole up to kLongestLoggedValue characters, else its first ones and its length, so
// that no file decides how much the log grows.
constexpr int kLongestLoggedValue = 200;
QString loggedValue(const QString &value);

// Whether a warning about one item of the document being read (a picture that does not read, a
// reference that leaves the package) is the first of its kind in the load: each kind is told
// once at the default level, and the rest go to the items' verbose lines. Outside a load each
// is the first.
bool firstItemOfKind(const char *kind);

#endif // DOCUMENTITEMSLOG_H
