#ifndef IOFFICEDOCUMENTS_H
#define IOFFICEDOCUMENTS_H

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class ImportOfficeWindow;
class QTimer;
class QWidget;

// Imports an office document as page pictures through outside programs: LibreOffice turns it
// into a PDF in a folder of its own, pdfinfo counts the PDF's pages and, once the teacher has
// chosen the range and resolution in the import window, pdftoppm renders them to PNG files.
// A document that states its page count in its metadata is asked about first: only the range
// the teacher chooses is converted, then rendered at once.
// The pictures are handed on as files in page order; then the intermediate files go.
// The three programs run in a sandbox that shows them the document, the conversion's profile
// and its output folder and nothing else of the teacher's, without a network; the profile
// also loads none of the document's links. An imported document brings only what it holds.
class IOfficeDocuments : public QObject
{
    Q_OBJECT
public:
    explicit IOfficeDocuments(QObject *parent = nullptr);
    ~IOfficeDocuments() override;

    void getDocument(const QString &path);
    // The folder that holds LibreOffice's program, stored in the settings when it was found
    // elsewhere; empty when there is none.
    static QString findLibreOfficePath();
    static bool checkLibrePath(const QString &folder);
    // Replaces the folders where installed copies are looked for after the PATH (tests); an
    // empty list restores Debian's and LibreOffice's own.
    static void setInstallFolders(const QStringList &folders);
    void setParentWidget(QWidget *parent);
    void forceProcStop();
    ImportOfficeWindow *window() const { return m_window; }
    // The file name of the document being imported; empty before the first.
    QString sourceName() const;

signals:
    void message(QString msg);
    // The rendered pages, one PNG file each, in page order; the receiver takes the files
    // away before the intermediate files are removed.
    void pages(QStringList pageFiles);
    void questionRequested(QString message, QObject *caller, const char *answerSlot);

public slots:
    void cleanUp();
    void startPDFInfo();
    void startPDFtoPNG(int startPage, int endPage, int dpi, bool useFontAliasing);
    // The teacher's choice in the import window: the range is rendered, or converted first
    // when the conversion waited for it.
    void importRange(int startPage, int endPage, int dpi, bool useFontAliasing);
    void procStarted();
    void procFinished(int retCode);
    void procError(QProcess::ProcessError err);

private:
    enum class Step { None, Convert, CountPages, ChooseRange };
    void startImport(const QString &path);
    // Takes the step once the sandbox is known to start, or tells why nothing is converted.
    void runWhenSandboxKnown(Step step);
    void sandboxProbed();
    QString sandboxMissingText() const;
    bool startSandboxed(QProcess *process, const QString &program, const QStringList &arguments,
                        const QStringList &readOnly, const QStringList &writable,
                        QIODevice::OpenMode mode);
    void startConverter();
    QString checkPdfTools() const;
    void createTempDir();
    QString tempFilePath(const QString &path) const;
    bool isLibreOfficeRunning() const;
    void prepareImportWindow();
    void parsePageCount(const QString &output);
    // Offers the range of the pages the document states before anything is converted.
    void offerStatedRange();
    // Renders what the conversion of the chosen range gave: that range of it, should the
    // converter have taken the whole document.
    void renderConvertedRange(int convertedPages);
    void emitPages();
    QProcess *makeProcess();
    QString profileUrl() const;
    bool writeProfileSettings() const;
    bool retryFromCopy();
    // Stops the renderer once its pages pass what a lesson may unpack or the disk runs low.
    void watchRenderedBytes();
    // Imports the pages rendered whole before the renderer was stopped.
    void renderingCut();

    ImportOfficeWindow *m_window = nullptr;
    QProcess *m_converter = nullptr;
    QProcess *m_rasteriser = nullptr;
    QProcess *m_pageCounter = nullptr;
    QTimer *m_renderWatch = nullptr;
    bool m_renderCut = false;
    // The pages of the range being rendered; 0 when the range is the whole document.
    int m_pagesToRender = 0;
    // Whether it was stopped for the disk's free space rather than the lesson's bound.
    bool m_renderCutForDisk = false;
    QString m_appTempPath;
    QString m_appFolder;
    QString m_tempFolder;
    QString m_pdfPath;
    QString m_source;
    QString m_officeFolder;
    bool m_sourceIsPdf = false;
    Step m_waitingStep = Step::None;
    // The pages the document states and the export filter a page range is given to.
    int m_statedPages = -1;
    QString m_pdfFilter;
    // The conversion waits for the range; once it ran, its pages are rendered at once with
    // the choice kept here.
    bool m_convertOnImport = false;
    bool m_renderAfterCount = false;
    int m_rangeStart = -1;
    int m_rangeEnd = -1;
    int m_renderDpi = 0;
    bool m_renderAliasing = true;
    // A PDF that pdfinfo could not open is copied and tried once more, never again.
    bool m_retriedFromCopy = false;
};

#endif // IOFFICEDOCUMENTS_H
