#ifndef MODELLOADER_H
#define MODELLOADER_H

#include <QString>
#include <QStringList>
#include <QThread>

class QStandardItem;

// Reads one folder's whole tree of sub-folders into a detached item tree, on its own thread.
// The GUI thread sets name and path and reads result and loadedPaths only while the thread
// does not run.
class ModelLoader : public QThread
{
    Q_OBJECT
public:
    explicit ModelLoader(QObject *parent = nullptr);
    ~ModelLoader() override;

    bool busy = false;
    QStandardItem *result = nullptr;
    QStringList loadedPaths;
    QString name;
    QString path;

    // Gives up the last tree read; the caller owns it.
    QStandardItem *takeResult();

protected:
    void run() override;

private:
    void readTree();
    // False when the read was asked to stop.
    bool readFolder(QStandardItem *parent, const QString &folder, QStringList &branch);
};

#endif // MODELLOADER_H
