#include "mainwindow.h"

#include "base/diskutils.h"
#include "base/filereplacement.h"
#include "base/writejournal.h"
#include "board/graphicsview.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <memory>

namespace {
const QString kFilePath = QStringLiteral("filePath");
// A presentation made without a screen (a headless run) gets slides of the largest size.
const QSize kFallbackScreenSize(1920, 1080);
const QString kPdfSuffix = QStringLiteral(".pdf");
const QString kPrintCreator = QStringLiteral("Quellmark ");
const QSize kProgressSize(300, 30);
constexpr double kPointsPerInch = 72.0;

// The bar in the middle of the window that is the only feedback of a long output; it goes
// away with the work, however the work ends.
class OutputProgress
{
public:
    OutputProgress(QWidget *window, int maximum)
        : m_bar(std::make_unique<QProgressBar>(window))
    {
        m_bar->resize(kProgressSize);
        m_bar->move(int(window->width() * 0.5 - kProgressSize.width() / 2.0),
                    int(window->height() * 0.5 - kProgressSize.height() / 2.0));
        m_bar->setRange(0, maximum);
        m_bar->show();
    }
    ~OutputProgress() { m_bar->hide(); }

    QProgressBar *bar() const { return m_bar.get(); }

private:
    std::unique_ptr<QProgressBar> m_bar;
};

// The page as the board shows it at zoom 1: the board's area from the scene origin, grown by
// any object that lies beyond it so that nothing drawn is cut off.
QRectF pageArea(BPage *page, const QSizeF &boardSize)
{
    QRectF area(QPointF(0, 0), boardSize);
    for (BObject *object : page->objects()) {
        if (const QGraphicsItem *item = object->graphicsItem())
            area |= item->sceneBoundingRect();
    }
    return area;
}

// The picture is encoded beside its target and takes its place only when it is whole, so an
// existing file of that name survives a failure or a kill.
bool writeImage(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Unable to write picture" << path << file.errorString();
        return false;
    }
    const SaveFileNote note(file);
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(image)) {
        qDebug() << "Unable to write picture" << path << writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qDebug() << "Unable to write picture" << path << file.errorString();
        return false;
    }
    DiskUtils::syncFolderOf(path);
    return true;
}

// The toolkit sizes a box to its widest entry, yet draws the entry one pixel in from each side
// of that room: a long printer name lost its end. Each box gets the room its widest entry needs
// where it is drawn.
void widenBoxesToTheirEntries(QWidget *dialog)
{
    for (QComboBox *box : dialog->findChildren<QComboBox *>()) {
        int widest = 0;
        for (int row = 0; row < box->count(); ++row) {
            int entry = box->fontMetrics().horizontalAdvance(box->itemText(row));
            if (!box->itemIcon(row).isNull())
                entry += box->iconSize().width() + 4;
            widest = qMax(widest, entry);
        }
        const QSize hint = box->sizeHint();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = QRect(QPoint(), hint);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        const int drawn = box->style()
                                  ->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, box)
                                  .adjusted(1, 0, -1, 0)
                                  .width();
        if (widest > drawn)
            box->setMinimumWidth(qMax(box->minimumWidth(), hint.width() + widest - drawn));
    }
}

// The print dialog fills its printer box as it shows, so the boxes are widened then.
class BoxWidener : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            widenBoxesToTheirEntries(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void MainWindow::connectOutputRequests()
{
    Settings *settings = Settings::instance();
    connect(settings, &Settings::pageExportAsImage, this, &MainWindow::exportPageFileDialog);
    connect(settings, &Settings::saveAsPdf, this, [this]() { savePdfFileDialog(); });
    connect(settings, &Settings::printCurrent, this, &MainWindow::printFileDialog);
    connect(settings, &Settings::print, this, &MainWindow::printFileDialog);
    connect(settings, &Settings::saveAsPptx, this, [this]() { savePptxPresentation(); });
    connect(settings, &Settings::saveAsPicture, this, &MainWindow::savePictureFileDialog);
}

QSizeF MainWindow::boardPageSize() const
{
    return view ? QSizeF(view->viewport()->size()) : QSizeF();
}

void MainWindow::renderPage(BPage *page, QPainter &painter, QRectF backgroundRect, QRectF target)
{
    // The page background is painted by a board view, so the output matches the screen.
    GraphicsView board(nullptr, ToolSelection::instance());
    board.setPageBackground(page->decodedBackground());
    board.paintBackground(&painter, backgroundRect);
    // The scene's own rectangle only bounds its items, which would stretch a few strokes over
    // the whole picture; the page keeps its proportions and places instead.
    QSizeF boardSize = boardPageSize();
    if (boardSize.isEmpty())
        boardSize = backgroundRect.size();
    renderLesson(page, painter, target, pageArea(page, boardSize));
}

void MainWindow::renderLesson(BPage *page, QPainter &painter, const QRectF &target,
                              const QRectF &source)
{
    // The board's own helpers on the shown page (the origin cross, the selection frame, lock
    // markers) are no part of the lesson and stay off every output.
    QList<QGraphicsItem *> hidden;
    QSet<const QGraphicsItem *> lesson;
    for (BObject *object : page->objects()) {
        // An object may sit inside another item (a group): what holds it stays shown.
        if (const QGraphicsItem *item = object->graphicsItem())
            lesson.insert(item->topLevelItem());
    }
    for (QGraphicsItem *item : page->scene()->items()) {
        if (!item->parentItem() && item->isVisible() && !lesson.contains(item)) {
            item->setVisible(false);
            hidden.append(item);
        }
    }
    page->scene()->render(&painter, target, source, Qt::KeepAspectRatio);
    for (QGraphicsItem *item : qAsConst(hidden))
        item->setVisible(true);
}

void MainWindow::exportPageFileDialog()
{
    showSaveImageDialog(true);
}

void MainWindow::savePictureFileDialog()
{
    showSaveImageDialog(false);
}

SaveImageDialog *MainWindow::pictureDialog()
{
    if (!saveImageDialog) {
        saveImageDialog = new SaveImageDialog(this);
        connect(saveImageDialog, &SaveImageDialog::saveFilesDir, this, &MainWindow::savePictures);
        connect(saveImageDialog, &SaveImageDialog::exportPageAsImage, this,
                &MainWindow::exportPageAsImage);
    }
    return saveImageDialog;
}

void MainWindow::showSaveImageDialog(bool singlePage)
{
    SaveImageDialog *dialog = pictureDialog();
    dialog->setSinglePageMode(singlePage);
    // The lesson's folder, else the last one saved to or the teacher's documents: an empty or
    // program-owned last path would name the working folder or the auto-save copies.
    const QFileInfo suggested(suggestedExportName(QString()));
    dialog->setOutputPath(suggested.absolutePath());
    if (singlePage) {
        // The lesson's name and the page's number, never a picture already there.
        BDocument *document = documentManager->document();
        const int page = document ? document->currentPageIndex() + 1 : 1;
        const QString base
                = suggested.completeBaseName() + QLatin1Char('_') + QString::number(page);
        const QString suffix = dialog->suffix().toLower();
        QString file = QDir(suggested.absolutePath()).filePath(base + QLatin1Char('.') + suffix);
        if (QFileInfo::exists(file))
            file = nextFreeImageName(suggested.absolutePath(), suffix, base);
        dialog->suggestFile(file);
    }
    dialog->placeOverParentWindow();
    dialog->show();
}

void MainWindow::exportPageAsImage(QString path)
{
    if (path.isEmpty()) {
        qDebug() << "File name is empty!";
        return;
    }
    BDocument *document = documentManager->document();
    BPage *page = document ? document->currentPage() : nullptr;
    if (!page)
        return;
    QImage image(pictureDialog()->imageSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderPage(page, painter, image.rect(), QRectF());
    }
    if (!writeImage(image, path))
        MessageHubForm::instance()->addMessage(tr("Unable to write file:\n%1").arg(path));
}

QString MainWindow::nextFreeImageName(QString directory, QString suffix, QString prefix)
{
    QString base = directory;
    if (!base.endsWith(QDir::separator()))
        base += QDir::separator();
    for (int number = 0;; ++number) {
        const QString candidate = base + prefix + QLatin1Char('_') + QString::number(number)
                                  + QLatin1Char('.') + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

void MainWindow::savePictures(QString directoryPath, QString suffix, QString prefix)
{
    qDebug() << "MainWindow::savePictures(QString directoryPath, QString suffix, QString prefix)"
             << directoryPath;
    if (directoryPath.isEmpty())
        return;
    // Pictures are an export, not the lesson's file: the lesson's save target stays as it is.
    BDocument *document = documentManager->document();
    if (!document)
        return;
    const QSize size = pictureDialog()->imageSize();
    OutputProgress progress(this, document->pageCount());
    for (int i = 0; i < document->pageCount(); ++i) {
        progress.bar()->setValue(i);
        const QString name = nextFreeImageName(directoryPath, suffix, prefix);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderPage(document->page(i), painter, image.rect(), image.rect());
        }
        // The pictures written so far stay; the teacher hears where the export stopped.
        if (!writeImage(image, name)) {
            MessageHubForm::instance()->addMessage(tr("Unable to write file:\n%1").arg(name));
            return;
        }
    }
}

void MainWindow::savePdfFileDialog(QString filePath)
{
    QString name = filePath;
    if (name.isEmpty()) {
        const QFileInfo suggested(suggestedExportName(kPdfSuffix));
        QFileDialog dialog(this, tr("Save File"), suggested.absolutePath(),
                           tr("Portable Document Format (*.pdf)"));
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(suggested.fileName());
        name = askExportName(&dialog);
        if (name.isEmpty())
            return;
        // "lesson.PDF" is already a PDF name; it must not become "lesson.PDF.pdf".
        if (!name.endsWith(kPdfSuffix, Qt::CaseInsensitive))
            name += kPdfSuffix;
    }

    BDocument *document = documentManager->document();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    // Each PDF page is sized to its board page by printPages, so the board fills it edge to
    // edge. The pages go to a file beside the target that replaces it only once it is whole:
    // an existing PDF survives a failure, a full disk or a kill.
    FileReplacement output(name);
    printer.setOutputFileName(output.temporaryPath());

    OutputProgress progress(this, document ? document->pageCount() : 0);
    if (!output.isValid())
        qDebug() << "Unable to start painter";
    if (!output.isValid() || !printPages(&printer, progress.bar(), false, -1, -1, true)
        || !output.commit()) {
        qDebug() << "PDF not written:" << name << output.errorString();
        output.discard();
        // An unwritable or full target must not pass for an exported file.
        MessageHubForm::instance()->addMessage(tr("Unable to write file:\n%1").arg(name));
    }
}

void MainWindow::printFileDialog(bool onlyCurrent)
{
    BDocument *document = documentManager->document();
    const int count = document ? document->pageCount() : 0;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setCreator(kPrintCreator + QCoreApplication::applicationName());
    printer.setFromTo(1, qMax(1, count));

    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, qMax(1, count));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !onlyCurrent);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    dialog.installEventFilter(new BoxWidener(&dialog));
    const bool paletteShown = setOneTouchToolAside();
    const int answer = dialog.exec();
    bringOneTouchToolBack(paletteShown);
    if (answer != QDialog::Accepted) {
        qDebug() << "Printing rejected";
        return;
    }
    // Printing to a file replaces an existing file only once every page is in the new one.
    const QString target
            = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    std::unique_ptr<FileReplacement> output;
    if (!target.isEmpty()) {
        output = std::make_unique<FileReplacement>(target);
        printer.setOutputFileName(output->temporaryPath());
    }
    bool printed = (!output || output->isValid()) && printChosenPages(&printer, onlyCurrent);
    if (printed && output)
        printed = output->commit();
    if (!printed) {
        MessageHubForm::instance()->addMessage(
                tr("Unable to write file:\n%1")
                        .arg(target.isEmpty() ? printer.printerName() : target));
    }
}

bool MainWindow::printChosenPages(QPrinter *printer, bool onlyCurrent)
{
    BDocument *document = documentManager->document();
    if (!document)
        return false;
    const int count = document->pageCount();
    int start = 0;
    int end = count;
    if (onlyCurrent || printer->printRange() == QPrinter::CurrentPage) {
        start = document->currentPageIndex();
        end = start + 1;
    } else if (printer->printRange() == QPrinter::PageRange) {
        // The dialog shows page numbers from 1; a number past the document means its end.
        const int from = printer->fromPage();
        const int to = printer->toPage();
        start = from >= 1 && from <= count ? from - 1 : 0;
        end = to >= 1 && to <= count ? to : count;
        if (end <= start)
            end = count;
    }
    // A sheet in the board's orientation holds the board page largest.
    const QSizeF board = boardPageSize();
    if (!board.isEmpty())
        printer->setPageOrientation(board.width() > board.height() ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    OutputProgress progress(this, end);
    return printPages(printer, progress.bar(), onlyCurrent, start, end);
}

bool MainWindow::printPages(QPaintDevice *printer, QProgressBar *bar, bool onlyCurrent, int start,
                            int end, bool sheetPerPage)
{
    BDocument *document = documentManager->document();
    const int count = document ? document->pageCount() : 0;
    if (end == -1)
        end = count;
    if (start == -1)
        start = 0;
    end = qMin(end, count);
    const int current = document ? document->currentPageIndex() : -1;
    QList<int> chosen;
    for (int i = start; i < end; ++i) {
        if (!onlyCurrent || i == current)
            chosen.append(i);
    }
    auto *pages = dynamic_cast<QPagedPaintDevice *>(printer);
    QSizeF board = boardPageSize();
    if (board.isEmpty())
        board = QSizeF(kFallbackScreenSize);
    // Each sheet takes the size of its board page (a PDF page may have any size); set before
    // the sheet begins.
    const auto sizeSheet = [&](int index) {
        if (!sheetPerPage || !pages)
            return;
        const QSizeF points = pageArea(document->page(index), board).size()
                              * (kPointsPerInch / printer->logicalDpiX());
        const bool wide = points.width() > points.height();
        pages->setPageLayout(
                QPageLayout(QPageSize(wide ? points.transposed() : points, QPageSize::Point,
                                      QString(), QPageSize::ExactMatch),
                            wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    };
    if (!chosen.isEmpty())
        sizeSheet(chosen.constFirst());
    QPainter painter;
    if (!painter.begin(printer)) {
        qDebug() << "Unable to start painter";
        return false;
    }
    bool first = true;
    for (int i : qAsConst(chosen)) {
        // A new sheet only between rendered pages: skipped pages leave no blank sheets.
        if (!first && pages) {
            sizeSheet(i);
            pages->newPage();
        }
        first = false;
        if (bar)
            bar->setValue(i);
        printPage(document->page(i), painter, QRectF(0, 0, printer->width(), printer->height()));
    }
    return painter.end();
}

void MainWindow::printPage(BPage *page, QPainter &painter, const QRectF &sheet)
{
    QSizeF board = boardPageSize();
    if (board.isEmpty())
        board = sheet.size();
    const QRectF source = pageArea(page, board);
    if (source.isEmpty())
        return;
    // The page keeps its proportions, as large as the sheet allows and in its middle; the
    // background is drawn at the board's own scale, so its grid looks as on the board.
    const double scale = qMin(sheet.width() / source.width(), sheet.height() / source.height());
    const QSizeF placed = source.size() * scale;
    const QPointF corner(sheet.x() + (sheet.width() - placed.width()) / 2.0,
                         sheet.y() + (sheet.height() - placed.height()) / 2.0);
    painter.save();
    painter.translate(corner);
    painter.scale(scale, scale);
    const QRectF area(QPointF(0, 0), source.size());
    painter.setClipRect(area);
    GraphicsView view(nullptr, ToolSelection::instance());
    view.setPageBackground(page->decodedBackground());
    view.paintBackground(&painter, area);
    renderLesson(page, painter, area, source);
    painter.restore();
}

void MainWindow::savePptxPresentation(QString fileName)
{
    Settings *settings = Settings::instance();
    QString name = fileName;
    if (name.isEmpty()) {
        name = askSaveFileName(this, tr("Presentation File Format (*.pptx)"));
        if (name.isEmpty())
            return;
    }

    BDocument *document = documentManager->document();
    const int count = document ? document->pageCount() : 0;
    OutputProgress progress(this, count);
    QScreen *screen = settings->currentScreen();
    QSize screenSize = screen ? screen->size() : kFallbackScreenSize;
    const int dpi = screen ? int(screen->logicalDotsPerInch()) : 0;
    // Each page is rendered when its slide is written and let go after it, so a long lesson
    // never sits in memory as pictures all at once.
    const auto pageImage = [&](int index) {
        progress.bar()->setValue(index);
        presentationWriter.setMaximumSlideSize(screenSize);
        const QSize maximum = presentationWriter.getMaximumSlideSize();
        qDebug() << "Maximum slide size: " << maximum;
        BPage *page = document->page(index);
        // The page as the board shows it: the scene's own rectangle only bounds its items,
        // which would make a slide of a few strokes a picture of a few pixels.
        QSizeF boardSize = view ? QSizeF(view->viewport()->size()) : QSizeF();
        if (boardSize.isEmpty())
            boardSize = maximum;
        const QSize pageSize = pageArea(page, boardSize).size().toSize();
        QImage image(qMin(maximum.width(), pageSize.width()),
                     qMin(maximum.height(), pageSize.height()), QImage::Format_ARGB32);
        image.fill(Qt::white);
        if (!image.isNull()) {
            QPainter painter(&image);
            renderPage(page, painter, image.rect(), QRectF());
        }
        qDebug() << "Image size: " << image.size();
        return image;
    };
    // The slide size is limited by this screen, not by the one of an earlier export.
    presentationWriter.setMaximumSlideSize(screenSize);
    qDebug() << "Image list size: " << count;
    qDebug() << "Dots per inch is " << dpi << ".Screen size is" << screenSize << ".";
    if (!presentationWriter.createPresentation(name, count, pageImage, screenSize, dpi)) {
        MessageHubForm::instance()->addMessage(
                tr("The presentation could not be written:\n%1\n%2")
                        .arg(name, presentationWriter.errorString()));
    }
}

QString MainWindow::suggestedExportName(const QString &suffix) const
{
    Settings *settings = Settings::instance();
    const QString lesson = lessonPath();
    QString folder;
    QString base = untitledBaseName();
    if (!lesson.isEmpty()) {
        const QFileInfo info(lesson);
        folder = info.absolutePath();
        if (!info.completeBaseName().isEmpty())
            base = info.completeBaseName();
    } else if (!settings->_lastSavePath.isEmpty()) {
        folder = QFileInfo(settings->_lastSavePath).absolutePath();
    } else {
        folder = settings->savePath();
    }
    if (isProgramFolder(folder))
        folder = settings->savePath();
    return QDir(folder).filePath(base + suffix);
}

QString MainWindow::askExportName(QFileDialog *dialog)
{
    // Modal before it shows: a visible window takes no new modality, and exec would then
    // leave the rest of the program open to clicks.
    dialog->setWindowModality(Qt::ApplicationModal);
    fitFileDialog(dialog, this);
    const bool paletteShown = setOneTouchToolAside();
    dialog->show();
    // The suggested name's base is selected, so that what the teacher types replaces it and
    // the ending stays.
    if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        const QString text = field->text();
        const int dot = text.lastIndexOf(QLatin1Char('.'));
        field->setFocus(Qt::OtherFocusReason);
        field->setSelection(0, dot > 0 ? dot : text.size());
    }
    offerKeyboardTo(dialog);
    const int answer = dialog->exec();
    withdrawKeyboardFrom(dialog);
    bringOneTouchToolBack(paletteShown);
    if (answer != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

QString MainWindow::askSaveFileName(QWidget *parent, QString filter)
{
    Settings *settings = Settings::instance();
    SaveFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(filter);
    setDialogDefaultSuffix(&dialog, filter);
    if (!settings->saveDialogState.isEmpty())
        dialog.restoreState(settings->saveDialogState);
    const QString suffix = dialog.defaultSuffix();
    const QFileInfo suggested(suggestedExportName(QLatin1Char('.') + suffix));
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    QString name = askExportName(&dialog);
    if (name.isEmpty())
        return QString();
    if (!name.endsWith(QLatin1Char('.') + suffix))
        name += QLatin1Char('.') + suffix;
    qDebug() << "filename" << name;
    return name;
}
