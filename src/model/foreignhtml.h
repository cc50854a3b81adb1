#ifndef FOREIGNHTML_H
#define FOREIGNHTML_H

#include "base/documentbudget.h"

#include <QString>

#include <limits>

// Rich text that another program put on the system clipboard. It may be huge or name
// pictures and style sheets anywhere on disk or on the network, so before it becomes a page
// object its size is checked and every outside reference is dropped; pictures embedded as
// "data:" addresses stay.
class ForeignHtml
{
public:
    // Longest HTML text taken from another program, in characters: no longer than a lesson
    // keeps of a text when it is opened again.
    static constexpr int kMaxLength = DocumentBudget::kLongestText;

    static bool isAcceptableSize(const QString &html) { return html.size() <= kMaxLength; }
    // Deepest nesting of tables kept: laying out tables inside tables takes time that grows
    // steeply with every level, so the cells of deeper tables become plain text.
    static constexpr int kMostTableDepth = 4;
    static QString withShallowTables(const QString &html);
    // The text with its tables nested no deeper than kMostTableDepth, however its markup hides
    // them: text that reads as deeper tables still keeps only its words. Any text a page
    // object is given from a file passes here.
    // Past mostCells table cells, the tables and cells that follow keep only their words. A cell
    // counts once for each table it lies in, as it is laid out once for each.
    static QString withBoundedTables(const QString &html,
                                     int mostCells = std::numeric_limits<int>::max());
    // The cells the text's tables hold, counted by their tags, each once for every table it
    // lies in.
    static int tableCells(const QString &html);
    // The same text with no reference that would make the text layout read a file or an
    // address: pictures that are not embedded are removed, background pictures cleared; tables
    // are nested no deeper than kMostTableDepth.
    static QString withoutOutsideResources(const QString &html);
    // The longest run of the text's characters, its markup left aside, with no place where a
    // line may break.
    static int longestUnbrokenRun(const QString &html);
};

#endif // FOREIGNHTML_H
