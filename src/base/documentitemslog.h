#ifndef DOCUMENTITEMSLOG_H
#define DOCUMENTITEMSLOG_H

#include <QLoggingCategory>

// Lines about each object, picture, page and package entry of a document as it is read, built
// or written. A lesson of a hundred thousand objects would write twice as many lines, each
// waited for on the disk, so they reach the log only at its verbose level.
Q_DECLARE_LOGGING_CATEGORY(documentItemsLog)

// Turns those lines on or off for the whole process.
void setDocumentItemsLogged(bool logged);

#endif // DOCUMENTITEMSLOG_H
