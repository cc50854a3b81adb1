#ifndef SQLCOLLECTIONWIDGET_H
#define SQLCOLLECTIONWIDGET_H

#include "model/bobject.h"

#include <QMetaObject>
#include <QModelIndexList>
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

class CheckDelegate;
class IconDelegate;
class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSqlQueryModel;
class SqlTableView;

// The search window of one collection of the resource bank: it builds the collection's
// database from the catalogue script shipped beside its media files, searches the catalogue
// by title, creator and subject keywords, and lays the checked items out on the current page
// in a grid. At most one exists at a time.
class SqlCollectionWidget : public QWidget
{
    Q_OBJECT
public:
    // The window's widgets, by the names the tests know them by.
    struct Form
    {
        QLabel *_labelSearchBoxes = nullptr;
        QLabel *_labelSearchTitle = nullptr;
        QLineEdit *_lineEditSearchTitle = nullptr;
        QLabel *_labelSearchCreator = nullptr;
        QLineEdit *_lineEditSearchCreator = nullptr;
        QLabel *_labelSearchSubject = nullptr;
        QLineEdit *_lineEditSearchSubject = nullptr;
        QDialogButtonBox *_buttonBoxSearch = nullptr;
        QLabel *_labelResults = nullptr;
        SqlTableView *_tableView = nullptr;
        QDialogButtonBox *_buttonBoxOpen = nullptr;
    };

    static constexpr int kPathColumn = 5;

    // The live window, or a new one built from these; the texts are UTF-8.
    static SqlCollectionWidget *instance(const char *dbFileName, const char *collectionPath,
                                         QString searchText, bool promptOnly,
                                         QWidget *parent = nullptr);
    // The live window, or null.
    static SqlCollectionWidget *existing();

    SqlCollectionWidget(const char *dbFileName, const char *collectionPath, QString searchText,
                        bool promptOnly, QWidget *parent = nullptr);
    ~SqlCollectionWidget() override;

    // Whether the database was opened and the catalogue script was run.
    bool isDbReady() const { return dbReady; }
    const Form &form() const { return *ui; }
    QSqlQueryModel *resultModel() const { return model; }
    CheckDelegate *checkMarks() const { return checkDelegate; }
    QString databasePath() const { return dbPath; }

signals:
    // Image objects the window put on the page, for the board to record and publish.
    void objectsPlaced(const BObjectList &objects);
    // A note for the message hub, such as a catalogue item that was not placed.
    void userMessage(const QString &message);

public slots:
    void applySearch();
    void openFiles();
    void cancel();
    void clear();
    void updateSelectedState(QModelIndexList selected);

private:
    void buildForm();
    bool runScript();
    void placeItems(const QList<int> &rows);
    // The item's file as this machine has it inside the collections folder, or an empty
    // text when the catalogue names a file elsewhere.
    QString itemFile(const QString &stored, const QString &resources) const;

    QSqlDatabase db;
    QSqlQueryModel *model = nullptr;
    IconDelegate *iconDelegate = nullptr;
    CheckDelegate *checkDelegate = nullptr;
    QString tableName;
    QString collectionPath;
    QString dbPath;
    bool dbReady = true;
    QMetaObject::Connection selectionConnection;
    Form *ui = nullptr;
    QString connectionName;

    static QPointer<SqlCollectionWidget> s_instance;
};

#endif // SQLCOLLECTIONWIDGET_H
