#ifndef XMLRUNS_H
#define XMLRUNS_H

#include <QByteArray>

// XML from a document cut down where one run of it is longer than any lesson needs, before the
// XML reader sees it: the reader holds a run of text whole, two bytes a character, and passes
// it on in copies. Sixty megabytes of spaces or letters between two tags took 120 MB more for
// each copy while the page was read.
// - A run of blanks, anywhere, keeps its first longestBlankRun() characters, which lays out
//   the same and reads the same to the XML reader.
// - The text between two tags keeps its first longestText() bytes, more than the longest text
//   a lesson keeps in any script; comments, CDATA sections and the values in tags are kept.
// XML in an encoding other than UTF-8 or its subsets, or with a document type, is left whole.
class XmlRuns
{
public:
    static int longestBlankRun();
    static int longestText();
    // The bytes themselves, shared and not copied, where nothing is that long.
    static QByteArray shortened(const QByteArray &xml);
};

#endif // XMLRUNS_H
