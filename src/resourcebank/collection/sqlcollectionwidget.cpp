/*
 * Searches a collection's SQLite catalogue by title, creator and subject and puts the checked
 * results on the board page. The constructor builds the form, drops an outdated database, opens
 * the connection and runs the script. applySearch turns the fields into one query and gives the
 * table a new model and new delegates. Selections reach the check delegate through
 * updateSelectedState; openFiles passes the checked rows to placeItems, which uses a stored path
 * only after itemFile has resolved it. Model, delegates and check marks belong to one search and
 * are replaced together.
 */
#include "sqlcollectionwidget.h"

#include "checkdelegate.h"
#include "icondelegate.h"
#include "sqlcollectionshowfilter.h"
#include "sqltableview.h"

#include "base/picturefilereader.h"
#include "core/settings.h"
#include "model/boardviewaccess.h"
#include "model/bpage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsSceneDragDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTextStream>
#include <QUrl>

#include <cmath>

namespace {
const QString kScriptName = QStringLiteral("collection.sql");
// The window's own connection, so a database the rest of the program opens is left alone.
const QString kConnectionName = QStringLiteral("tavrin_collection_search");
// These are positions in the result of "select *", so they depend on the order of the columns in
// the catalogue's table.
const int kTypeColumn = 1;
// The same column as CheckDelegate::kCheckColumn: the delegate draws its box there instead of the
// size text, which stays readable through the model.
const int kSizeColumn = 7;
} // namespace

// A QPointer turns null by itself when the window is destroyed, so the next call of instance makes
// a new one.
QPointer<SqlCollectionWidget> SqlCollectionWidget::s_instance;

// While a window lives it is returned as it stands and the arguments are ignored; they count only
// when a new window is made.
SqlCollectionWidget *SqlCollectionWidget::instance(const char *dbFileName,
                                                   const char *collectionPath,
                                                   QString searchText, bool promptOnly,
                                                   QWidget *parent)
{
    if (s_instance)
        return s_instance;
    return new SqlCollectionWidget(dbFileName, collectionPath, searchText, promptOnly, parent);
}

SqlCollectionWidget *SqlCollectionWidget::existing()
{
    return s_instance;
}

SqlCollectionWidget::SqlCollectionWidget(const char *dbFileName, const char *collectionPathText,
                                         QString searchText, bool promptOnly, QWidget *parent)
    : QWidget(parent), ui(new Form)
{
    // Set before anything else, because the question further down runs its own event loop: a call
    // of instance during that time gets this window and not a second one.
    s_instance = this;
    buildForm();
    setWindowModality(Qt::WindowModal);
    // Closed by its title bar, the window goes too, so the next search opens the collection
    // then being browsed.
    setAttribute(Qt::WA_DeleteOnClose);
    // The text goes into both fields, and as applySearch joins its conditions with OR, an item
    // matching in either one is found.
    if (!searchText.isEmpty()) {
        ui->_lineEditSearchTitle->setText(searchText);
        ui->_lineEditSearchSubject->setText(searchText);
    }

    QString folder = QString::fromUtf8(collectionPathText);
    // A trailing separator would leave the last path part, and with it the table's name, empty.
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    collectionPath = folder;
    // The table is named after the last folder: ".../Collections/Birds/" gives "BirdsCollection".
    // Without a separator the cut is -1 and the whole text is used.
    const int cut = qMax(folder.lastIndexOf(QLatin1Char('/')), folder.lastIndexOf(QLatin1Char('\\')));
    tableName = folder.mid(cut + 1) + QStringLiteral("Collection");
    setWindowTitle(tableName);

    connectionName = kConnectionName;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    dbPath = collectionPath + QLatin1Char('/') + QString::fromUtf8(dbFileName);
    const QString script = collectionPath + QLatin1Char('/') + kScriptName;

    // Either file is enough: SQLite creates a missing database when it is opened, and the script
    // then fills it.
    if (!promptOnly && (QFileInfo::exists(dbPath) || QFileInfo::exists(script))) {
        // A catalogue changed after the database was built makes the database be built anew.
        const QFileInfo database(dbPath);
        // The stamp's first line holds the catalogue's time of change in ISO form. When the stamp
        // is missing or cannot be parsed, the existing database is kept.
        QFile stamp(script + QStringLiteral(".lastModified"));
        if (database.exists() && stamp.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QString line = QString::fromUtf8(stamp.readLine(32));
            while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QDateTime changed = QDateTime::fromString(line, Qt::ISODate);
            // The time of creation is compared because the modification time can move on when the
            // script writes to the database. File systems that record no creation time leave the
            // modification time as the fallback.
            QDateTime created = database.birthTime();
            if (!created.isValid())
                created = database.lastModified();
            // The removal happens inside the condition and is reached only for a database older
            // than the stamp; the message is logged only when it fails. After a removal, opening
            // creates an empty database for the script to fill.
            if (changed.isValid() && created < changed && !QFile::remove(dbPath))
                qDebug() << "Could not remove the old collection database" << dbPath;
        }
    } else {
        // On this path the connection is not opened, so a later search fails to prepare and shows
        // an empty table.
        dbReady = false;
        QMessageBox question(QMessageBox::Question, tableName,
                             tr("The database files may be out of date - "),
                             QMessageBox::Yes | QMessageBox::Ignore, this);
        question.setObjectName(QStringLiteral("collectionUpdateQuestion"));
        question.setInformativeText(tr("Do you want to update?"));
        question.setDefaultButton(QMessageBox::Yes);
        question.exec();
    }

    if (dbReady) {
        db.setDatabaseName(dbPath);
        if (db.open()) {
            qDebug() << "DB connected!";
            // This tells whether the script could be read, not whether its statements succeeded.
            // The connection stays open in either case.
            dbReady = runScript();
        } else {
            qDebug() << db.lastError().text();
            qDebug() << "Failed to connect.";
            dbReady = false;
        }
    }

    ui->_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ui->_buttonBoxSearch->button(QDialogButtonBox::Apply), &QAbstractButton::clicked, this,
            &SqlCollectionWidget::applySearch);
    connect(ui->_buttonBoxSearch->button(QDialogButtonBox::Reset), &QAbstractButton::clicked, this,
            &SqlCollectionWidget::clear);
    connect(ui->_buttonBoxOpen->button(QDialogButtonBox::Cancel), &QAbstractButton::clicked, this,
            &SqlCollectionWidget::cancel);
    // One slot serves the three buttons and tells them apart by its sender.
    for (QDialogButtonBox::StandardButton which :
         {QDialogButtonBox::Open, QDialogButtonBox::YesToAll, QDialogButtonBox::Reset})
        connect(ui->_buttonBoxOpen->button(which), &QAbstractButton::clicked, this,
                &SqlCollectionWidget::openFiles);
    // Return in a search field searches, as the Apply button does.
    for (QLineEdit *field : {ui->_lineEditSearchTitle, ui->_lineEditSearchCreator,
                             ui->_lineEditSearchSubject})
        connect(field, &QLineEdit::returnPressed, this, &SqlCollectionWidget::applySearch);
    // The filter is a child of the window and is destroyed with it.
    installEventFilter(new SqlCollectionShowFilter(this));
    setFocusProxy(ui->_tableView);
}

SqlCollectionWidget::~SqlCollectionWidget()
{
    // The result holds a query on the connection, which must be gone before the connection.
    if (ui->_tableView)
        ui->_tableView->setModel(nullptr);
    // The model is also a child of the window, but children are destroyed only after this body has
    // run, which would be too late for the connection.
    delete model;
    model = nullptr;
    db.close();
    // The handle has to let go of the connection first; removeDatabase warns about a connection
    // that is still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    // The widgets were made as children of the window and go with it, not with this structure.
    delete ui;
}

// Makes the widgets and stores them in ui. It must run before the rest of the constructor, which
// fills the fields and connects the buttons. The widgets get the window as parent, so nothing here
// needs to be deleted by hand.
void SqlCollectionWidget::buildForm()
{
    setObjectName(QStringLiteral("SqlCollectionDialog"));
    resize(586, 448);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    auto *fields = new QFormLayout;
    const auto label = [this](const char *name, const QString &text) {
        auto *made = new QLabel(text, this);
        made->setObjectName(QLatin1String(name));
        return made;
    };
    const auto field = [this](const char *name, const QString &tip) {
        auto *made = new QLineEdit(this);
        made->setObjectName(QLatin1String(name));
        made->setToolTip(tip);
        return made;
    };
    ui->_labelSearchBoxes = label("_labelSearchBoxes", tr("Search:"));
    ui->_labelSearchTitle = label("_labelSearchTitle", tr("Title"));
    ui->_lineEditSearchTitle = field(
            "_lineEditSearchTitle",
            tr("<html><head/><body><p>Enter title to search (if none available, uses media "
               "name)</p></body></html>"));
    ui->_labelSearchCreator = label("_labelSearchCreator", tr("Creator"));
    ui->_lineEditSearchCreator =
            field("_lineEditSearchCreator",
                  tr("<html><head/><body><p>Enter author's name to search</p></body></html>"));
    ui->_labelSearchSubject = label("_labelSearchSubject", tr("Subject keywords"));
    ui->_lineEditSearchSubject = field(
            "_lineEditSearchSubject",
            tr("<html><head/><body><p>Enter a comma separated list of keywords to "
               "search</p></body></html>"));
    ui->_buttonBoxSearch =
            new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Reset, this);
    ui->_buttonBoxSearch->setObjectName(QStringLiteral("_buttonBoxSearch"));
    ui->_buttonBoxSearch->setLayoutDirection(Qt::RightToLeft);
    ui->_buttonBoxSearch->setCenterButtons(true);
    fields->addRow(ui->_labelSearchBoxes);
    fields->addRow(ui->_labelSearchTitle, ui->_lineEditSearchTitle);
    fields->addRow(ui->_labelSearchCreator, ui->_lineEditSearchCreator);
    fields->addRow(ui->_labelSearchSubject, ui->_lineEditSearchSubject);
    fields->addRow(ui->_buttonBoxSearch);
    grid->addLayout(fields, 0, 0, 1, 2);

    ui->_labelResults = label("_labelResults", tr("Found:"));
    grid->addWidget(ui->_labelResults, 1, 0, 1, 2);
    ui->_tableView = new SqlTableView(this);
    ui->_tableView->setObjectName(QStringLiteral("_tableView"));
    ui->_tableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Rows fetched after the search keep the preview's height too.
    ui->_tableView->verticalHeader()->setDefaultSectionSize(40);
    grid->addWidget(ui->_tableView, 2, 0, 1, 2);
    // Open places the checked rows, YesToAll checks all rows first, Reset removes the check marks
    // and Cancel closes the window. The Reset of the search buttons is a different one and empties
    // the text fields.
    ui->_buttonBoxOpen = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::YesToAll
                                                      | QDialogButtonBox::Cancel
                                                      | QDialogButtonBox::Reset,
                                              this);
    ui->_buttonBoxOpen->setObjectName(QStringLiteral("_buttonBoxOpen"));
    grid->addWidget(ui->_buttonBoxOpen, 3, 0, 1, 2);
}

// Runs the script one statement at a time and returns false only when the file cannot be opened.
// It runs at each opening of the database, not only for a new one, so statements for things that
// exist already are expected to fail.
bool SqlCollectionWidget::runScript()
{
    QFile file(collectionPath + QLatin1Char('/') + kScriptName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // One transaction for the whole script: SQLite would otherwise write every statement
    // through to the disk on its own.
    const bool grouped = db.transaction();
    QSqlQuery query(db);
    while (!in.atEnd()) {
        QString statement;
        // A statement ends at a line whose last character is a semicolon, or at an empty line; a
        // blank after the semicolon lets it run on. Lines are joined with nothing between them, so
        // the script must carry its own space where a line break parts two words.
        while (!in.atEnd()) {
            const QString line = in.readLine();
            statement += line;
            if (line.isEmpty() || line.endsWith(QLatin1Char(';')))
                break;
        }
        // A statement that fails (a table that exists already) leaves the others to run.
        if (!statement.isEmpty())
            query.exec(statement);
    }
    // Releases the last statement before the commit, so that it holds nothing open on the
    // connection.
    query.finish();
    if (grouped && !db.commit())
        qDebug() << "Collection script not committed:" << db.lastError().text();
    qDebug() << "Read DB";
    return true;
}

// Builds one statement from the filled fields, joined with OR, and shows its result. Title "cat"
// with subject "dog,bird" gives three conditions, one on Title and two on Subject, with the values
// %cat%, %dog% and %bird%. Each call replaces the model and both delegates, so check marks of the
// former result are gone.
void SqlCollectionWidget::applySearch()
{
    qDebug() << "Calling db search";
    // The log shows the texts in place; the statement run binds them as values, so a typed
    // apostrophe is only a letter, while "%" and "_" keep their LIKE meaning.
    QStringList shown;
    QStringList bound;
    QVariantList values;
    const auto condition = [&](const QString &column, const QString &text) {
        // Both texts are filled in by one call, so a "%1" typed by the user is not replaced in
        // turn. Title and cat give (Title like '%cat%').
        shown.append(QStringLiteral("(%1 like '%%2%')").arg(column, text));
        bound.append(QStringLiteral("(%1 like ?)").arg(column));
        values.append(QString(QLatin1Char('%') + text + QLatin1Char('%')));
    };
    const QString title = ui->_lineEditSearchTitle->text();
    const QString creator = ui->_lineEditSearchCreator->text();
    if (!title.isEmpty())
        condition(QStringLiteral("Title"), title);
    if (!creator.isEmpty())
        condition(QStringLiteral("Creator"), creator);
    QString subject = ui->_lineEditSearchSubject->text();
    // Spaces are removed before the split and empty parts are skipped, so "cat, dog,,bird" gives
    // cat, dog and bird.
    subject.remove(QLatin1Char(' '));
    const QStringList keywords = subject.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &keyword : keywords)
        condition(QStringLiteral("Subject"), keyword);
    const QString logged = QStringLiteral("select * from ") + tableName + QStringLiteral(" where ")
            + shown.join(QStringLiteral(" OR ")) + QLatin1Char(';');
    qDebug().noquote() << QStringLiteral("Searching DB, expression:\n\t") + logged;

    QSqlDriver *driver = db.driver();
    // A table name cannot be bound as a value. It comes from a folder's name, which may hold
    // blanks or other special characters, so the driver quotes it.
    const QString table =
            driver ? driver->escapeIdentifier(tableName, QSqlDriver::TableName) : tableName;
    const QString statement = QStringLiteral("select * from ") + table + QStringLiteral(" where ")
            + bound.join(QStringLiteral(" OR ")) + QLatin1Char(';');

    // Without this each search would add one more connection, and a click in the check column
    // would toggle its row twice and so change nothing.
    if (selectionConnection)
        disconnect(selectionConnection);
    // The view still uses the old model and selection model, so they are only remembered here and
    // deleted once setModel has replaced them.
    QSqlQueryModel *previous = model;
    QItemSelectionModel *previousSelection = ui->_tableView->selectionModel();
    model = new QSqlQueryModel(this);
    QSqlQuery query(db);
    // With no condition the statement does not prepare, and the table stays empty.
    if (query.prepare(statement)) {
        for (const QVariant &value : qAsConst(values))
            query.addBindValue(value);
        if (!query.exec())
            qDebug() << "Collection search failed:" << query.lastError().text();
    }
    model->setQuery(query);
    ui->_tableView->setModel(model);
    // setModel gives the view a new selection model but leaves deleting the old one to the caller.
    delete previousSelection;
    delete previous;

    // Only the rows fetched so far are counted; the model loads a long SQLite result in portions.
    for (int row = 0; row < model->rowCount(); ++row)
        ui->_tableView->setRowHeight(row, 40);
    // Hiding affects the display only: the path in column 5 is still read from the model by the
    // icon delegate.
    for (int column : {0, 5, 6})
        ui->_tableView->setColumnHidden(column, true);

    // The view does not own its column delegates, so the old ones are deleted here, after the new
    // ones have taken their place. A new check delegate starts without marks, as the old row
    // numbers mean nothing in the new result.
    IconDelegate *oldIcons = iconDelegate;
    CheckDelegate *oldChecks = checkDelegate;
    iconDelegate = new IconDelegate(ui->_tableView);
    // Separators are made uniform once here, since itemFile compares and joins paths with "/".
    const QString resources = QString(Settings::instance()->resourcePath())
                                      .replace(QLatin1Char('\\'), QLatin1Char('/'));
    iconDelegate->setFileResolver(
            [this, resources](const QString &stored) { return itemFile(stored, resources); });
    checkDelegate = new CheckDelegate(ui->_tableView);
    ui->_tableView->setItemDelegateForColumn(IconDelegate::kTypeColumn, iconDelegate);
    ui->_tableView->setItemDelegateForColumn(CheckDelegate::kCheckColumn, checkDelegate);
    delete oldIcons;
    delete oldChecks;
    selectionConnection = connect(ui->_tableView, &SqlTableView::updateSelected, this,
                                  &SqlCollectionWidget::updateSelectedState);
}

// Acts by the button that was clicked, so it has to be called through a signal. Reset only removes
// the marks and keeps the window open; YesToAll marks the whole result and then goes on as Open
// does.
void SqlCollectionWidget::openFiles()
{
    QObject *button = sender();
    if (button == ui->_buttonBoxOpen->button(QDialogButtonBox::Reset)) {
        if (checkDelegate)
            checkDelegate->clearSelections();
        return;
    }
    if (button == ui->_buttonBoxOpen->button(QDialogButtonBox::YesToAll) && checkDelegate) {
        // Every row of the result, also those the table has not fetched yet.
        while (model && model->canFetchMore())
            model->fetchMore();
        // The rows must all be fetched by now, because selectAll marks as many as the model
        // counts.
        checkDelegate->selectAll();
    }
    const QList<int> rows = checkDelegate ? checkDelegate->checkedRows() : QList<int>();
    // With nothing checked the window stays open after the message, so rows can still be picked.
    if (rows.isEmpty()) {
        QMessageBox none(QMessageBox::Information, tableName, tr("No objects selected..."),
                         QMessageBox::Cancel, this);
        none.setObjectName(QStringLiteral("collectionNothingChecked"));
        none.exec();
        return;
    }
    placeItems(rows);
    cancel();
}

// Returns the canonical path of an existing file below the collections folder, or an empty text.
// The argument resources must end with "/", because the folder's name is appended to it directly.
// The icon delegate and placeItems share this rule, so a row showing the failure icon for its path
// is also not placed.
QString SqlCollectionWidget::itemFile(const QString &stored, const QString &resources) const
{
    QString path = stored;
    if (!QFileInfo::exists(path)) {
        // A catalogue made on another machine names its files there; they are looked for
        // under this machine's collections folder.
        const int at = path.indexOf(QStringLiteral("Collections"), 0, Qt::CaseInsensitive);
        if (at < 0) {
            qDebug() << "Collection, failed to correct path.";
            return QString();
        }
        // The part from "Collections" on is kept: "D:\data\Collections\Birds\owl.png" with
        // resources "/res/" becomes "/res/Collections/Birds/owl.png". The search ignores case, but
        // the name keeps its stored spelling.
        path = resources + path.mid(at).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!QFileInfo::exists(path)) {
            qDebug() << "Failed to correct path, file is missing:" << path;
            return QString();
        }
    }
    // The catalogue comes with the collection's content, not with the program: it may name
    // only files of the collections folder.
    const QString root = QFileInfo(resources + QStringLiteral("Collections")).canonicalFilePath();
    // The canonical form has links and ".." resolved, so the real locations are compared. It is
    // empty for a path that does not exist.
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added slash keeps a neighbour such as "CollectionsOld" from matching by its beginning.
    if (root.isEmpty() || !file.startsWith(root + QLatin1Char('/'))) {
        qDebug() << "Collection, failed to correct path.";
        return QString();
    }
    return file;
}

// Lays the items out in a grid on the page in view: pictures are added directly, other media are
// posted to the page as drops. The list of rows must not be empty, since the cell height is
// divided by a number derived from its size.
void SqlCollectionWidget::placeItems(const QList<int> &rows)
{
    BPage *page = BoardViewAccess::pageInView();
    if (!page || !model) {
        qDebug() << "No page to put the collection items on";
        return;
    }
    const QSize board = BoardViewAccess::boardPageSize();
    const int count = rows.size();
    // The grid has n rows and n + 1 columns. Five items give n = 3 and four columns; on a board of
    // 1290 by 970 each cell is 320 by 320, and the fifth item starts the second row at (10, 330).
    const int n = int(std::ceil(std::sqrt(double(count))));
    const int cellWidth = (board.width() - 10) / (n + 1);
    const int cellHeight = (board.height() - 10) / n;
    const QString resources =
            QString(Settings::instance()->resourcePath()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    qDebug() << "Collection path:" << resources;

    BObjectList placed;
    for (int k = 0; k < count; ++k) {
        const int row = rows.at(k);
        // The corner follows the item's position in the list, so a skipped item leaves its cell
        // empty and the others stay in place.
        const QPointF corner((k % (n + 1)) * cellWidth + 10, (k / (n + 1)) * cellHeight + 10);
        const QString stored = model->index(row, kPathColumn).data().toString();
        const QString type = model->index(row, kTypeColumn).data().toString();
        const QStringList sizes = model->index(row, kSizeColumn)
                                          .data()
                                          .toString()
                                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString file = itemFile(stored, resources);
        if (file.isEmpty()) {
            emit userMessage(tr("The collection item \"%1\" was not placed: its file is missing "
                                "or lies outside the collections folder.")
                                     .arg(stored));
            continue;
        }
        if (type == QLatin1String("Image")) {
            QSizeF picture;
            if (sizes.size() == 2)
                picture = QSizeF(sizes.at(0).trimmed().toDouble(), sizes.at(1).trimmed().toDouble());
            // A size that is absent, not made of two parts or not numeric ends up as zero or less,
            // and the file itself is asked instead.
            if (picture.width() <= 0 || picture.height() <= 0)
                picture = PictureFileReader(file).size();
            if (picture.width() <= 0 || picture.height() <= 0) {
                qDebug() << "Collection picture cannot be read:" << file;
                continue;
            }
            // The smaller ratio makes the picture fit both ways, and 0.95 leaves a gap to the next
            // cell. An 800 by 600 picture in a 320 by 320 cell is scaled by 0.38 to about 304 by
            // 228; a small picture is enlarged in the same way.
            const double scale =
                    qMin(cellWidth / picture.width(), cellHeight / picture.height()) * 0.95;
            const QRectF rect(corner, QSizeF(int(picture.width() * scale),
                                             int(picture.height() * scale)));
            if (BObject *object = page->addImage(rect, file))
                placed.append(object);
            continue;
        }
        // Other media go the way of any dropped file. The page keeps the mime data until the
        // queue has delivered the drop.
        auto *mime = new QMimeData;
        mime->setParent(page);
        mime->setUrls({QUrl::fromUserInput(file)});
        // Made on the heap because postEvent takes ownership and deletes the event after delivery.
        auto *event = new QGraphicsSceneDragDropEvent(QEvent::GraphicsSceneDrop);
        event->setMimeData(mime);
        event->setScenePos(corner);
        event->setDropAction(Qt::CopyAction);
        QCoreApplication::postEvent(page, event);
        mime->deleteLater();
    }
    // The list holds pictures only. Other media are still waiting in the event queue at this point
    // and are not reported here.
    if (!placed.isEmpty())
        emit objectsPlaced(placed);
}

// Hides the window at once but defers its deletion, because this runs inside a click signal of one
// of the window's own buttons, directly or through openFiles.
void SqlCollectionWidget::cancel()
{
    qDebug() << "Sql search widget now closed or cancelled";
    hide();
    close();
    deleteLater();
}

// Empties the search fields only; the result shown and its check marks stay until the next search.
void SqlCollectionWidget::clear()
{
    ui->_lineEditSearchTitle->clear();
    ui->_lineEditSearchCreator->clear();
    ui->_lineEditSearchSubject->clear();
}

// The delegate is looked up at each call, so the marks go to the result shown now.
void SqlCollectionWidget::updateSelectedState(QModelIndexList selected)
{
    if (checkDelegate)
        checkDelegate->updateSelected(selected);
}

#include "moc_sqlcollectionwidget.cpp"
