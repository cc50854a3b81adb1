#ifndef BLANKRUNS_H
#define BLANKRUNS_H

#include <QByteArray>

// XML from a document cut down where it runs blank for longer than any page needs. A text of
// blanks is held by the XML reader whole, two bytes a character: sixty megabytes of spaces
// between two tags would take 120 MB more while the page is read. A run keeps its first
// longestRun() characters, which lays out the same and reads the same to the XML reader.
class BlankRuns
{
public:
    static int longestRun();
    // The bytes themselves, shared and not copied, where no run is that long.
    static QByteArray shortened(const QByteArray &xml);
};

#endif // BLANKRUNS_H
