#include "mainwindow.h"

#include "autosaver.h"
#include "core/settings.h"
#include "storage/formats/bdocumentmanager.h"
#include "storage/formats/savefiledialog.h"
#include "ui/touch/messagehubform.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {
const QString kFileExtension = QStringLiteral("fileExtension");
const QString kFilePath = QStringLiteral("filePath");
const QString kFilePassword = QStringLiteral("filePassword");
const QString kModifiedMark = QStringLiteral("*");

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}
} // namespace

void MainWindow::buildAutoSaver()
{
    autoSaver = new AutoSaver(this);
    autoSaver->setDocumentManager(documentManager);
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
    showSaveDialog();
}

QString MainWindow::showSaveDialog()
{
    Settings *settings = Settings::instance();
    if (settings->_lastSavePath.isEmpty())
        settings->_lastSavePath = settings->savePath();

    if (settings->systemSaveDialog) {
        const QString name = QFileDialog::getSaveFileName(this, tr("Save File"),
                                                          folderOf(settings->_lastSavePath),
                                                          Settings::saveDocumentFilters());
        if (!name.isEmpty()) {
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
    saveDialog->setDirectory(folderOf(settings->_lastSavePath));
    saveDialog->selectFile(QFileInfo(settings->_lastSavePath).fileName());
    saveDialog->setSaveNotes(documentManager->saveNotes());
    saveDialog->show();
    setStandardSidebar(saveDialog);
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
        if (!fileName.endsWith(QLatin1Char('.') + suffix))
            fileName += QLatin1Char('.') + suffix;
        password = saveDialog->password();
        saveDialog->applyNotesChoice();
    }
    QMap<QString, QString> &parameters = Settings::instance()->saveParameters;
    parameters.clear();
    parameters.insert(kFilePath, fileName);
    parameters.insert(kFilePassword, password);
    saveFile(fileName, password, false);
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

void MainWindow::saveFile(QString fileName, QString password, bool autosave)
{
    Settings *settings = Settings::instance();
    const QString folder = folderOf(fileName);
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isWritable()) {
        qDebug() << "Directory is not writable" << folder;
        MessageHubForm::instance()->addMessage(
                tr("Warning! No write access to path:\n%1").arg(folder));
        if (autosave)
            autoSaver->hideWaitWindow();
        else
            cancelQuit();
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

    const QFileInfo target(fileName);
    const QString previousTitle = windowTitle();
    setWindowTitle(baseTitle + QStringLiteral(" - ") + target.completeBaseName()
                   + QLatin1Char('.') + target.suffix());
    settings->_lastSavePath = fileName;
    autoSaver->removeAutoSaveFile();
    settings->autoSaveLastFilePath = fileName;

    lastSaveSucceeded = false;
    documentManager->save(fileName, BDocumentManager::formatForFile(fileName), password);
    emit documentSaved();

    if (!lastSaveSucceeded) {
        // The document was not written: it keeps its old name and its changes.
        setWindowTitle(previousTitle);
        cancelQuit();
        return;
    }
    documentManager->setDocumentModified(false);
    if (quitting)
        quitApp();
}

void MainWindow::quickSave()
{
    const QMap<QString, QString> parameters = Settings::instance()->saveParameters;
    const QString kind = parameters.value(kFileExtension);
    const QString path = parameters.value(kFilePath);
    // An export is repeated as an export: the document's own file is not touched.
    if (kind == QLatin1String("PDF")) {
        savePdfFileDialog(path);
    } else if (kind == QLatin1String("IMAGE")) {
        if (path.isEmpty())
            savePictureFileDialog();
        else
            savePictures(parameters.value(QStringLiteral("fileImageDir")),
                         parameters.value(QStringLiteral("fileImageSuffix")),
                         parameters.value(QStringLiteral("fileImagePreffix")));
    } else if (kind == QLatin1String("PPTX")) {
        savePptxPresentation(path);
    } else if (path.isEmpty()) {
        showSaveDialog();
    } else {
        saveFile(path, parameters.value(kFilePassword), false);
    }
}
