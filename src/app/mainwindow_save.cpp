#include "mainwindow.h"

#include "autosaver.h"
#include "base/filereplacement.h"
#include "board/viewcontroller.h"
#include "core/notification.h"
#include "core/settings.h"
#include "platform/platformdisk.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/fileloadprogress.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kFileExtension = QStringLiteral("fileExtension");
const QString kFilePath = QStringLiteral("filePath");
const QString kFilePassword = QStringLiteral("filePassword");
const QString kModifiedMark = QStringLiteral("*");

// Longer names are shortened in messages, so that a runaway name cannot flood them.
constexpr int kShownNameLength = 64;

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// The name a lesson is offered under: a copy's name without the copy's mark.
QString lessonFileName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (MainWindow::isProgramFolder(folderOf(path)) && name.startsWith(QLatin1String("~autosave-")))
        name.remove(0, int(qstrlen("~autosave-")));
    return name;
}

QString shownName(const QString &fileName)
{
    if (fileName.size() <= kShownNameLength)
        return fileName;
    return fileName.left(kShownNameLength / 2) + QChar(0x2026)
           + fileName.right(kShownNameLength / 4);
}
} // namespace

bool MainWindow::isProgramFolder(const QString &folder)
{
    const QDir own(Settings::instance()->settingsPath());
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (const char *name : {"autoSave", "backup"}) {
        const QString held = QDir::cleanPath(own.absoluteFilePath(QLatin1String(name)));
        if (path == held || path.startsWith(held + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString MainWindow::lessonTitle(const QString &path) const
{
    if (path.isEmpty())
        return baseTitle + QStringLiteral(" - ") + untitledBaseName() + QStringLiteral(".tavrin");
    const QFileInfo info(path);
    return baseTitle + QStringLiteral(" - ") + info.completeBaseName() + QLatin1Char('.')
           + info.suffix() + QStringLiteral(" (") + QDir::toNativeSeparators(info.absolutePath())
           + QLatin1Char(')');
}

QString MainWindow::lessonPath() const
{
    const QString saved = Settings::instance()->saveParameters.value(kFilePath);
    return saved.isEmpty() ? restoredLessonPath : saved;
}

void MainWindow::buildAutoSaver()
{
    autoSaver = new AutoSaver(this);
    autoSaver->setDocumentManager(documentManager);
    autoSaver->setReplayCheck([this]() { return controller && controller->isReplayOpen(); });
    // A copy left by an earlier run is the teacher's to take or decline at the first show.
    const QString copy = Settings::instance()->autoSaveFilePath;
    if (!copy.isEmpty() && QFileInfo::exists(copy))
        autoSaver->holdCopyForOffer();
    connect(autoSaver, &AutoSaver::autoSaveRequest, this, &MainWindow::saveFile);
    // The copy is written in the background; the window hears when it is done.
    connect(documentManager, &BDocumentManager::copySaved, this, [this]() {
        autoSaver->hideWaitWindow();
        emit documentSaved();
    });
    connect(documentManager, &BDocumentManager::documentModifiedChanged, this,
            &MainWindow::onDocumentModifiedChanged);
    connect(documentManager, &BDocumentManager::fileSaved, this,
            [this]() { lastSaveSucceeded = true; });
    connect(documentManager, &BDocumentManager::saveProgress, this, &MainWindow::showSaveProgress);
    // Whoever started the save, its box goes when the write ends, written or not; a close that
    // came while the file was written is taken up then.
    connect(documentManager, &BDocumentManager::saveEnded, this, [this]() {
        hideSaveProgress();
        if (!closeAfterSave)
            return;
        closeAfterSave = false;
        QTimer::singleShot(0, this, &QWidget::close);
    });
    connect(Settings::instance(), &Settings::autoSaveChanged, this, &MainWindow::onAutoSaveChanged);
}

void MainWindow::onAutoSaveChanged(bool enabled)
{
    if (!enabled) {
        autoSaver->stopTimer();
        autoSaver->removeAutoSaveFile();
    } else if (autoSaver->isActive()) {
        autoSaver->restartTimer();
    } else {
        autoSaver->startTimer();
    }
}

void MainWindow::onDocumentModifiedChanged(bool modified)
{
    documentModified = modified;
    QString title = windowTitle();
    if (modified && !title.endsWith(kModifiedMark))
        title += kModifiedMark;
    else if (!modified && title.endsWith(kModifiedMark))
        title.chop(kModifiedMark.size());
    setWindowTitle(title);
}

void MainWindow::saveFileDialog()
{
    closeOpenReplay();
    showSaveDialog();
}

QString MainWindow::showSaveDialog()
{
    Settings *settings = Settings::instance();
    if (settings->_lastSavePath.isEmpty())
        settings->_lastSavePath = settings->savePath();
    // The lesson's own name (a restored lesson's is that of the lesson it was); a lesson without
    // one gets a new name, never an earlier lesson's, which a hasty Save would overwrite.
    const QString lesson = lessonPath();
    QString folder = lesson.isEmpty() ? folderOf(settings->_lastSavePath) : folderOf(lesson);
    if (isProgramFolder(folder) || !QFileInfo(folder).isDir())
        folder = settings->savePath();
    const QString suggested
            = lesson.isEmpty() ? untitledFileName(
                      folder,
                      filterSuffix(
                              Settings::saveDocumentFilters().split(QStringLiteral(";;")).value(0)))
                               : lessonFileName(lesson);

    // Without a dialog of the desktop's own the toolkit's plain dialog would stand in, with no
    // password field and no notes box: the program's own dialog is shown instead.
    if (settings->systemSaveDialog && hasSystemFileDialog()) {
        QString chosenFilter;
        QString name = QFileDialog::getSaveFileName(this, tr("Save File"),
                                                    QDir(folder).filePath(suggested),
                                                    Settings::saveDocumentFilters(), &chosenFilter);
        if (!name.isEmpty()) {
            name = savedNameOf(name, filterSuffix(chosenFilter),
                               Settings::saveDocumentFilters().split(QStringLiteral(";;")));
            saveFileDialogAccepted(name);
        } else {
            cancelQuit();
            emit documentSaved();
        }
        return name;
    }

    if (!saveDialog) {
        saveDialog = new SaveFileDialog(this);
        saveDialog->setModal(false);
        saveDialog->setFileMode(QFileDialog::AnyFile);
        saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog->setViewMode(QFileDialog::Detail);
        if (!settings->saveDialogState.isEmpty())
            saveDialog->restoreState(settings->saveDialogState);
        const QString filters = Settings::saveDocumentFilters();
        saveDialog->setNameFilter(filters);
        setDialogDefaultSuffix(saveDialog, filters.split(QStringLiteral(";;")).value(0));
        connect(saveDialog, &QFileDialog::accepted, this, [this]() { saveFileDialogAccepted(); });
        connect(saveDialog, &QFileDialog::rejected, this, &MainWindow::saveFileDialogRejected);
        connect(saveDialog, &QFileDialog::rejected, this, &MainWindow::documentSaved);
    }
    saveDialog->setDirectory(folder);
    // The name offered ends as the type the dialog shows.
    saveDialog->selectFile(
            nameOfType(suggested, saveDialog->defaultSuffix(), saveDialog->nameFilters()));
    saveDialog->setSaveNotes(documentManager->saveNotes());
    saveDialog->setPasswordAllowed(documentManager->passwordEnabled());
    fitFileDialog(saveDialog, this);
    saveDialog->show();
    setStandardSidebar(saveDialog);
    offerKeyboardTo(saveDialog);
    return QString();
}

void MainWindow::saveFileDialogAccepted(QString fileName)
{
    QString password;
    if (fileName.isEmpty()) {
        if (!saveDialog || saveDialog->selectedFiles().isEmpty())
            return;
        fileName = saveDialog->selectedFiles().constFirst();
        if (fileName.isEmpty())
            return;
        const QString suffix = saveDialog->defaultSuffix();
        if (suffix.isEmpty())
            return;
        fileName = savedNameOf(fileName, suffix, saveDialog->nameFilters());
        password = saveDialog->password();
        saveDialog->applyNotesChoice();
    }
    QMap<QString, QString> &parameters = Settings::instance()->saveParameters;
    const QMap<QString, QString> previous = parameters;
    parameters.clear();
    parameters.insert(kFilePath, fileName);
    parameters.insert(kFilePassword, password);
    lastSaveSucceeded = false;
    saveFile(fileName, password, false);
    // A save that did not happen leaves the earlier target (or none) for the next quick save.
    if (!lastSaveSucceeded)
        Settings::instance()->saveParameters = previous;
}

void MainWindow::saveFileDialogRejected()
{
    // Choosing Save and then backing out of the dialog means the user wants to keep working,
    // not to lose the changes.
    cancelQuit();
}

void MainWindow::cancelQuit()
{
    quitting = false;
}

void MainWindow::closeOpenReplay()
{
    if (controller && controller->isReplayOpen())
        controller->closeReplay();
}

void MainWindow::saveNotDone(bool autosave)
{
    // The user chose to save before quitting: the dialog lets them pick another place, or
    // cancel and keep working, so a failing target never traps them.
    if (autosave)
        autoSaver->hideWaitWindow();
    else if (quitting)
        showSaveDialog();
}

void MainWindow::saveFile(QString fileName, QString password, bool autosave)
{
    // A replay's in-between states are never written as the document; the auto-saver skips
    // its ticks instead.
    if (!autosave)
        closeOpenReplay();
    const QString folder = folderOf(fileName);
    const QFileInfo target(fileName);
    // Refused before anything is written, and before the ending is looked at: such a name
    // could never be created, whatever its format.
    if (!PlatformDisk::acceptsFileName(folder, target.fileName())) {
        qDebug() << "File name too long:" << shownName(fileName);
        const QString message
                = tr("%1 cannot be saved: name too long.").arg(shownName(target.fileName()));
        Notification::instance()->addNotification(Notification::Warning, tr("Error"), message);
        MessageHubForm::instance()->addMessage(message);
        saveNotDone(autosave);
        return;
    }
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists()) {
        // The lesson's folder was removed (or its drive taken away) since it was opened: the
        // teacher is told so and picks another place, whatever asked for the save.
        qDebug() << "Directory does not exist" << folder;
        MessageHubForm::instance()->addMessage(
                tr("The folder of this lesson no longer exists:\n%1\nChoose another place to "
                   "save it.")
                        .arg(folder));
        if (autosave)
            saveNotDone(true);
        else
            showSaveDialog();
        return;
    }
    if (!folderInfo.isDir() || !folderInfo.isWritable()) {
        qDebug() << "Directory is not writable" << folder;
        MessageHubForm::instance()->addMessage(
                tr("Warning! No write access to path:\n%1").arg(folder));
        saveNotDone(autosave);
        return;
    }

    // A lesson the teacher made read-only stays as it is, whoever runs the program.
    if (!autosave && !FileReplacement::mayReplace(fileName)) {
        qDebug() << "File is read-only:" << shownName(fileName);
        const QString message = tr("%1 cannot be saved: the file is read-only.")
                                        .arg(shownName(target.fileName()));
        Notification::instance()->addNotification(Notification::Warning, tr("Error"), message);
        MessageHubForm::instance()->addMessage(message);
        saveNotDone(autosave);
        return;
    }

    if (autosave) {
        // Only reading the board holds the window up; the title, the last saved path and
        // the modified state stay as they are.
        if (!documentManager->saveCopy(fileName, BDocumentManager::formatForFile(fileName),
                                       password))
            autoSaver->hideWaitWindow();
        return;
    }

    // One save at a time: a second one asked for while the first writes is dropped.
    if (documentManager->isSaving()) {
        qDebug() << "A save is under way; this one is not started:" << shownName(fileName);
        return;
    }

    // Another copy of the program, or another program, wrote the file since this board was
    // read from it or saved to it: replacing it would lose that work unasked.
    if (documentManager->changedOnDisk(fileName)) {
        changedFilePath = fileName;
        changedFilePassword = password;
        changedFileParameters = Settings::instance()->saveParameters;
        MessageHubForm *hub = MessageHubForm::instance();
        hub->addMessage(tr("%1 has been changed on the disk since this lesson was opened or "
                           "saved, perhaps by another copy of the program.\nKeep the file on "
                           "the disk, replace it with this lesson, or save this lesson under "
                           "another name?")
                                .arg(shownName(target.fileName())),
                        true,
                        QDialogButtonBox::Ok | QDialogButtonBox::Discard | QDialogButtonBox::Yes,
                        this, SLOT(answerChangedFile(QDialogButtonBox::ButtonRole)));
        // The answers are named for what they do; the keeping one is the default.
        const QList<MessageHubEntry *> entries = hub->entries();
        auto *box = entries.isEmpty() ? nullptr
                                      : entries.constFirst()->findChild<QDialogButtonBox *>();
        if (box) {
            box->button(QDialogButtonBox::Ok)->setText(tr("Keep the file on the disk"));
            box->button(QDialogButtonBox::Discard)->setText(tr("Replace it"));
            box->button(QDialogButtonBox::Yes)->setText(tr("Save under another name..."));
        }
        return;
    }
    writeLesson(fileName, password);
}

void MainWindow::answerChangedFile(QDialogButtonBox::ButtonRole role)
{
    const QString fileName = changedFilePath;
    const QString password = changedFilePassword;
    const QMap<QString, QString> parameters = changedFileParameters;
    changedFilePath.clear();
    changedFilePassword.clear();
    changedFileParameters.clear();
    if (fileName.isEmpty())
        return;
    if (role == QDialogButtonBox::DestructiveRole) {
        QMap<QString, QString> &current = Settings::instance()->saveParameters;
        const QMap<QString, QString> previous = current;
        current = parameters;
        writeLesson(fileName, password);
        if (!lastSaveSucceeded)
            current = previous;
        return;
    }
    if (role == QDialogButtonBox::YesRole) {
        showSaveDialog();
        return;
    }
    // The file on the disk stays; this lesson stays open with its changes.
    qDebug() << "The file changed on the disk is kept:" << shownName(fileName);
    cancelQuit();
    emit documentSaved();
}

void MainWindow::writeLesson(const QString &fileName, const QString &password)
{
    Settings *settings = Settings::instance();
    const QFileInfo target(fileName);
    lastSaveSucceeded = false;
    // The title keeps its mark until the file is whole on the disk; until then the recovery
    // copy holds the work for the next start, should the program end in the middle.
    documentManager->save(fileName, BDocumentManager::formatForFile(fileName), password,
                          autoSaver->recoveryCopyPath());
    emit documentSaved();

    if (!lastSaveSucceeded) {
        // The document was not written: it keeps its old name, its changes and its
        // recovery copy.
        saveNotDone(false);
        return;
    }
    setWindowTitle(lessonTitle(target.absoluteFilePath())
                   + (documentManager->isDocumentModified() ? kModifiedMark : QString()));
    // Only a document that is safely on disk lets its auto-save copy go. Open starts where the
    // lesson was last saved or opened, whichever came last, in both interfaces.
    settings->_lastSavePath = fileName;
    settings->_lastLoadPath = fileName;
    restoredLessonPath.clear();
    autoSaver->recordDocumentPath(fileName);
    if (quitting)
        quitApp();
}

void MainWindow::showSaveProgress(const QString &fileName, qint64 bytesWritten)
{
    if (!saveProgress) {
        saveProgress = new FileLoadProgress(this);
        saveProgress->setDescription(tr("Saving .. please wait"));
        saveProgress->showProgress(fileName);
    }
    constexpr qint64 kMegabyte = 1024 * 1024;
    saveProgress->setDetail(tr("%1 MB written").arg(bytesWritten / kMegabyte));
}

void MainWindow::hideSaveProgress()
{
    if (!saveProgress)
        return;
    saveProgress->hide();
    saveProgress->deleteLater();
    saveProgress = nullptr;
}

void MainWindow::quickSave()
{
    closeOpenReplay();
    const QMap<QString, QString> parameters = Settings::instance()->saveParameters;
    const QString path = parameters.value(kFilePath);
    // Save keeps the lesson: an export (pictures, PDF, a presentation) is never its target,
    // nor a copy in the program's own folders.
    if (path.isEmpty() || !parameters.value(kFileExtension).isEmpty()
        || isProgramFolder(folderOf(path)))
        showSaveDialog();
    else
        saveFile(path, parameters.value(kFilePassword), false);
}
