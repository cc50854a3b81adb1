#ifndef FAVORITESWIDGET_H
#define FAVORITESWIDGET_H

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class ModelLoader;
class QFileSystemWatcher;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The tree of the teacher's standard places (desktop, pictures, documents) and of the last
// favourite folders, each with all its sub-folders. The trees are read one at a time on a
// worker thread; clicking a folder asks for its listing.
class FavoritesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FavoritesWidget(QWidget *parent = nullptr);
    ~FavoritesWidget() override;

    void addFavorite(const QString &path);
    void setFavorites(const QStringList &paths);
    QString currentPath() const;
    QString currentText() const;

    QTreeView *treeView() const { return view; }
    QStandardItemModel *treeModel() const { return model; }

signals:
    // The clicked folder; empty for a header.
    void selectedItem(QString path);

public slots:
    void manualListUpdate();

private slots:
    void checkIfDirsToInit();
    void modelLoaderFinished();
    void directoryChanged(const QString &path);
    void dirChangedTimerTimeOut();
    void checkIfDirsToEdit();
    void clickedItem(const QModelIndex &index);
    void updateScale();

private:
    QStandardItem *makeHeader(const QString &text) const;
    int rowOfTopText(const QString &text) const;
    QStandardItem *findItem(const QString &path) const;
    void startLoader(const QString &path, const QString &name);
    void unwatch(QStandardItem *item);
    void collectExpanded(QStandardItem *item, QStringList &paths) const;
    void expandCollected(QStandardItem *item, const QStringList &paths);
    void selectAndClick(QStandardItem *item);

    QTreeView *view = nullptr;
    QString placesHeader;
    QString favoritesHeader;
    QString loadingText;
    QMap<QString, QString> dirsToInit;
    QStandardItemModel *model = nullptr;
    ModelLoader *loader = nullptr;
    QFileSystemWatcher *watcher = nullptr;
    QStandardItem *editItem = nullptr;
    QPersistentModelIndex editIndex;
    bool editMode = false;
    QTimer dirChangedTimer;
    QStringList dirsToEdit;
    QStringList topPaths;
    bool closing = false;
};

#endif // FAVORITESWIDGET_H
