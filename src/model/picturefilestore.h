#ifndef PICTUREFILESTORE_H
#define PICTUREFILESTORE_H

#include <QByteArray>
#include <QString>

// Page pictures kept as files in the program's temporary folder, one file for each content:
// a page's record names the file instead of carrying the picture, and a photo set on many
// pages is held, and saved, once.
class PictureFileStore
{
public:
    // The file that holds the bytes, written when none does yet; empty when it cannot be
    // written (the disk is full), and the caller keeps the bytes itself.
    static QString keep(const QByteArray &bytes);
    // The folder the files are kept in.
    static QString folder();
};

#endif // PICTUREFILESTORE_H
