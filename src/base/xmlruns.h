#ifndef XMLRUNS_H
#define XMLRUNS_H

#include <QByteArray>

// XML from a document cut down where one run of it is longer than any lesson needs, before the
// XML reader sees it: the reader holds a run of text whole, two bytes a character, and passes
// it on in copies. Sixty megabytes of spaces or letters between two tags took 120 MB more for
// each copy while the page was read.
// - A run of blanks, anywhere, keeps its first longestBlankRun() characters, which lays out
//   the same and reads the same to the XML reader.
// - The text between two tags, or in a CDATA section, keeps its first longestText() bytes, more
//   than the longest text a lesson keeps in any script; and the texts of all the XML parts read
//   under one DocumentBudget keep no more than its bound of XML text together, however many
//   texts share it.
// - A picture given in its address ("data:") in a value keeps its value while its bytes fit
//   the budget's bounds of addresses, and is emptied past them, its picture left out.
// - A comment longer than a text may be is emptied.
// The document's own prolog (its XML declaration and document type) is kept as it is and only
// what follows it is cut; a document in UTF-16 or UTF-32 comes back as UTF-8, declared so.
class XmlRuns
{
public:
    static int longestBlankRun();
    static int longestText();
    // The bytes themselves, shared and not copied, where nothing is that long.
    static QByteArray shortened(const QByteArray &xml);
    // The document in UTF-8: the bytes themselves when they are in UTF-8 or a code of one byte
    // a character already, else converted a piece at a time, with the declaration telling
    // UTF-8.
    static QByteArray asUtf8(const QByteArray &xml);
    // Where the document's body starts: past its prolog of declaration, comments, processing
    // instructions and document type; -1 when the document type never ends.
    static int bodyStart(const QByteArray &xml);
};

#endif // XMLRUNS_H
