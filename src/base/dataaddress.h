#ifndef DATAADDRESS_H
#define DATAADDRESS_H

#include <QByteArray>
#include <QString>

// A picture a document gives in its address ("data:image/png;base64,...") rather than as a
// file of its package. Such an address is never a file name: its bytes are decoded within the
// budget of the document being read (XmlRuns has already emptied one past its bounds of
// addresses) and written to a file of their own, or the picture is left out.
class DataAddress
{
public:
    static bool isDataAddress(const QString &reference);
    // The bytes the address holds, taken from the current budget's unpacked bytes; empty when
    // they do not decode or are past the budget, the picture then left out.
    static QByteArray bytesOf(const QString &reference);
    // A name for the file of the address's bytes: "picture" and the suffix its type tells.
    static QString fileNameOf(const QString &reference);
    // Writes the address's bytes as the new file path; false, writing nothing, when there are
    // none or the file cannot be made.
    static bool writeFile(const QString &reference, const QString &path);
};

#endif // DATAADDRESS_H
