/*
 * Reads a folder and its sub-folders into a tree of items on a worker thread. run() has readTree()
 * build the tree depth first through readFolder(), then marks the end through ThreadHandOff;
 * takeResult() and the destructor make the matching receive before they touch result. The loader
 * owns the tree until it is taken.
 */
#include "modelloader.h"

#include "base/threadhandoff.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItem>

ModelLoader::ModelLoader(QObject *parent)
    : QThread(parent)
{
}

ModelLoader::~ModelLoader()
{
    // The request is seen on entering the next folder, so wait() can last one folder's listing.
    // Only then may result be deleted.
    requestInterruption();
    wait();
    ThreadHandOff::receive(this);
    delete result;
}

QStandardItem *ModelLoader::takeResult()
{
    ThreadHandOff::receive(this);
    QStandardItem *taken = result;
    result = nullptr;
    return taken;
}

void ModelLoader::run()
{
    readTree();
    // The thread's end, which Qt tells without an order the race checker sees.
    ThreadHandOff::send(this);
}

void ModelLoader::readTree()
{
    delete result;
    result = nullptr;
    loadedPaths.clear();
    loadedPaths.append(path);

    auto *root = new QStandardItem(name.isEmpty() ? path : name);
    root->setToolTip(root->text());
    root->setAccessibleText(path);
    root->setEditable(false);

    QStringList branch;
    if (!readFolder(root, path, branch)) {
        // Cut short: the partial tree is of no use to anyone.
        delete root;
        return;
    }
    result = root;
}

bool ModelLoader::readFolder(QStandardItem *parent, const QString &folder, QStringList &branch)
{
    // A folder already on the branch (reached again through a link) would be read for ever.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty() && branch.contains(canonical))
        return true;
    if (isInterruptionRequested())
        return false;
    branch.append(canonical);

    const QFileInfoList children = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                              QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &child : children) {
        auto *item = new QStandardItem(child.fileName());
        const QString childPath = child.absoluteFilePath();
        item->setToolTip(childPath);
        item->setAccessibleText(childPath);
        item->setEditable(false);
        if (!readFolder(item, childPath, branch)) {
            // Not yet a row of parent, so nothing else would free it.
            delete item;
            branch.removeLast();
            return false;
        }
        parent->appendRow(item);
        // Added after its own sub-folders: for a holding b the list reads root, a/b, a.
        loadedPaths.append(childPath);
    }
    branch.removeLast();
    return true;
}

#include "moc_modelloader.cpp"
