#ifndef PROMETHEANFILE_H
#define PROMETHEANFILE_H

#include "storage/documents/iopages.h"

#include <memory>

class BDocument;

// Flipchart documents (".flipchart"), opened read-only: the file is unpacked into a folder of
// its own in the program's temporary folder, its pages are built in a document of their own,
// and only a complete import replaces the lesson's pages or joins them. Saving is refused.
class PrometheanFile : public IOPages
{
    Q_OBJECT
public:
    explicit PrometheanFile(QObject *parent = nullptr);
    ~PrometheanFile() override;

    QByteArray readContent(const QString &password, QIODevice *device) override;
    bool saveContent(const QString &password, QIODevice *device) override;
    void parseContent(const QByteArray &content, bool clearDocument) override;

    // The folder an import of the file unpacks into: "PrometheanImport_" and its base name
    // in the program's temporary folder.
    static QString importFolder(const QString &fileName);

protected:
    void releaseContent() override;

private:
    // Builds the flipchart's pages into m_imported; false when it yields none.
    bool import(const QString &fileName);
    void removeUnusedEntries(const QString &rawFolder);

    std::unique_ptr<BDocument> m_imported;
};

#endif // PROMETHEANFILE_H
