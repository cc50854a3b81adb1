#ifndef DOCUMENTMEDIAFOLDER_H
#define DOCUMENTMEDIAFOLDER_H

#include <QObject>
#include <QString>
#include <QTemporaryDir>

class BDocument;

// The private folder that one document's media are unpacked into: made inside the program's
// temporary folder on first need, named to the document as the folder its records may read
// from, and removed with everything in it when the document closes.
class DocumentMediaFolder : public QObject
{
    Q_OBJECT
public:
    ~DocumentMediaFolder() override;

    // The document's folder, made when it has none; empty when it cannot be made.
    static QString folderOf(BDocument *document);
    // Removes the document's folder, if it has one.
    static void release(BDocument *document);
    // A path in the folder for a file of this name that does not exist yet: a name the folder
    // holds already (an inserted or appended document's file) gets a number ("cat0.png").
    static QString freePath(const QString &folder, const QString &name);
    // Writes the picture of a data: address as a file of its own in the folder; the file's
    // path, or empty when the folder is not there or the address gives no bytes.
    static QString writeDataAddress(const QString &folder, const QString &reference);

private:
    explicit DocumentMediaFolder(BDocument *document);
    static DocumentMediaFolder *find(BDocument *document);

    QTemporaryDir m_dir;
};

#endif // DOCUMENTMEDIAFOLDER_H
