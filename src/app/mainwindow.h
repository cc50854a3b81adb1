#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>

class AutoSaver;
class BDocumentManager;
class GraphicsView;
class SaveFileDialog;
class ViewController;

namespace Ui {
class MainWindow;
}

// The program's one top-level window and the owner of the board's machinery.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString windowBaseTitle() const { return baseTitle; }
    GraphicsView *boardView() const { return view; }
    BDocumentManager *documents() const { return documentManager; }
    AutoSaver *autoSaves() const { return autoSaver; }
    // The program's own save dialog once it has been shown; null before.
    SaveFileDialog *ownSaveDialog() const { return saveDialog; }
    bool isQuitting() const { return quitting; }

public slots:
    void showDesktopMode();

    void saveFileDialog();
    QString showSaveDialog();
    void saveFileDialogAccepted(QString fileName = QString());
    void saveFileDialogRejected();
    void saveFile(QString fileName, QString password = QString(), bool autosave = false);
    void quickSave();
    void quitApp();

    void openFileDialog();
    void openFile(QString path, bool clearDocument = true, bool appendFile = false);
    void fileLoaded(bool clearDocument);
    void fileLoadError(QString error, QString title);
    // Copies a file about to be opened into the backup folder; gives the copy's path, or an
    // empty string when the copy failed.
    QString makeBackupCopy(QString filePath);
    // Offers a copy left by a run that did not end normally, and starts the copy timer.
    void checkRestoreFile();
    void continueCheckRestoreFile(bool result);
    void newDocument();
    void continueNewDocument(QDialogButtonBox::ButtonRole result);

signals:
    void documentSaved();
    void requestOpenFile(QString file);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onDocumentModifiedChanged(bool modified);
    void finishCloseEvent(QDialogButtonBox::ButtonRole result);
    void onAutoSaveChanged(bool enabled);

private:
    void buildBoard();
    void buildAutoSaver();
    void connectLoading();
    void resetToNewDocument();
    void cancelQuit();
    void connectQuit();
    void continueCloseEvent();
    void storeWindowGeometry();

    std::unique_ptr<Ui::MainWindow> ui;
    QPointer<ViewController> controller;
    BDocumentManager *documentManager = nullptr;
    GraphicsView *view = nullptr;
    AutoSaver *autoSaver = nullptr;
    SaveFileDialog *saveDialog = nullptr;
    QString baseTitle;
    bool quitting = false;
    bool restoringAutoSave = false;
    QString openingPath;
    bool modifiedBeforeOpening = false;
    QString titleBeforeOpening;
    QString lastSavePathBeforeOpening;
    QMap<QString, QString> parametersBeforeOpening;
    bool documentModified = false;
    bool lastSaveSucceeded = false;
    bool constructing = true;
    bool firstShowPending = true;
    QElapsedTimer startTime;
};

#endif // MAINWINDOW_H
