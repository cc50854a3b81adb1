/*
 * Answers the search field: in the Collections category it opens a catalogue window on the
 * database of the collection being browsed, elsewhere it hands over to the file name search in
 * searchItems. That search is also the fallback, after a warning, when the database cannot be
 * opened. Signals of the catalogue window are passed on as the panel's own.
 */
#include "resourcebankdialog.h"

#include "model/boardviewaccess.h"
#include "resourcebank/collection/sqlcollectionwidget.h"
#include "widgets/controls/customlineedit.h"

#include <QDebug>
#include <QMessageBox>

void ResourceBankDialog::selectSearch()
{
    const QString c = QString(collectionsPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString d = QString(currentPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString sub = QString(d).remove(c);
    qDebug() << "Current dir: " << d << " Collection dir: " << c << " collection subdir: " << sub;
    if (!ui->buttonCollections->isChecked()) {
        searchItems();
        return;
    }
    // Each first-level folder of the collections has a database of its own.
    const QStringList parts = sub.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // With collections in /c and /c/Maths/Algebra listed, sub is /Maths/Algebra and the folder
    // becomes /c/Maths. At the top level it stays /c.
    QString folder = c;
    if (!parts.isEmpty())
        folder += QLatin1Char('/') + parts.first();
    qDebug() << "Setting Sql DB at: " << folder;
    SqlCollectionWidget *window =
            SqlCollectionWidget::instance("UlvekCollection.db", folder.toUtf8().constData(),
                                          ui->lineSearch->text(), false, nullptr);
    // Unique connections keep a window that instance() hands out again from relaying one signal
    // twice.
    connect(window, &SqlCollectionWidget::objectsPlaced, this,
            &ResourceBankDialog::collectionObjectsPlaced, Qt::UniqueConnection);
    connect(window, &SqlCollectionWidget::userMessage, this, &ResourceBankDialog::userMessage,
            Qt::UniqueConnection);
    if (QObject *board = BoardViewAccess::controller())
        connect(board, &QObject::destroyed, window, &SqlCollectionWidget::cancel,
                Qt::UniqueConnection);
    if (window->isDbReady()) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    window->deleteLater();
    QMessageBox failed(QMessageBox::Warning, tr("Collections"),
                       tr("Unable to connect to the database..."), QMessageBox::Cancel, this);
    failed.setObjectName(QStringLiteral("collectionDatabaseFailed"));
    failed.setInformativeText(tr("Please check the installation"));
    failed.exec();
    searchItems();
}
