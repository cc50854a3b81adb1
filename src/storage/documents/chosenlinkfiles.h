#ifndef CHOSENLINKFILES_H
#define CHOSENLINKFILES_H

#include <QString>

// The local files that the teacher herself linked to objects in this session (in the
// hyperlink editor or by dropping a file). A save packs a linked file only when it is one of
// these or lies in the document's own media folder, so a link that came with someone else's
// lesson never carries a file of this computer into the next save.
class ChosenLinkFiles
{
public:
    // Notes the file of a "file:" link or a local path; other links are ignored.
    static void noteLink(const QString &link);
    static bool isChosen(const QString &path);
    // Whether a save may carry the linked file into the package: any file when the document
    // allows outside files, else one the teacher chose or one inside the media folder.
    static bool mayPack(const QString &path, const QString &mediaFolder, bool anyFile);
    // The local file a "file:" link names, or empty for any other link.
    static QString localFileOf(const QString &link);
};

#endif // CHOSENLINKFILES_H
