#ifndef FILEDIALOGANSWER_H
#define FILEDIALOGANSWER_H

#include "core/settings.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include <functional>

// Answers the next Qt file dialog that opens modally by choosing a file, as a teacher would.
// Before the answer, inspect sees the dialog (where it opens, its filters).
namespace FileDialogAnswer {

inline void chooseNext(QObject *owner, const QString &path,
                       const std::function<void(QFileDialog *)> &inspect = {})
{
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, path, inspect] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        if (!fileDialog) {
            // Anything else the file dialog raises is an answer it did not take.
            if (modal && modal->inherits("QMessageBox")) {
                qWarning() << "Unexpected message box while choosing" << path;
                modal->close();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (inspect)
            inspect(fileDialog);
        const QFileInfo chosen(path);
        fileDialog->setDirectory(chosen.absolutePath());
        fileDialog->selectFile(chosen.fileName());
        // Typed as a user would: selectFile() leaves a focused name field alone.
        if (auto *name = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(chosen.fileName());
        QMetaObject::invokeMethod(fileDialog, "accept");
        // A dialog that does not take the answer is closed, so that the test fails instead of
        // waiting for ever.
        QTimer::singleShot(2000, fileDialog, &QFileDialog::reject);
    });
    timer->start();
}

// Whether a dialog opens where a program is first chosen, as every picker of the program
// does: the teacher's documents folder, every file shown.
inline bool opensInDocumentsForAnyFile(const QFileDialog *dialog)
{
    return QDir(dialog->directory()) == QDir(Settings::instance()->savePath())
           && dialog->nameFilters() == QStringList{QStringLiteral("All files (*)")};
}

} // namespace FileDialogAnswer

#endif // FILEDIALOGANSWER_H
