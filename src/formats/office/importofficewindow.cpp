/*
 * Lets the user choose the page range, resolution and font smoothing of an import and passes the
 * choice on by signal; it runs no conversion itself. Its owner supplies the status, page count and
 * free space and enables the import button. A click checks the order of the range, then the disk
 * space, then the length, and may raise a question whose answer comes back to
 * continueImportOffice().
 */
#include "importofficewindow.h"

#include "ui_importofficewindow.h"
#include "widgets/base/windowplacement.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {
const QColor kBackgroundColor(236, 240, 241);
const QColor kBorderColor(38, 41, 47);
constexpr int kBorderSize = 2;
// The place of "150" in the list of fillResolutions(), counted from 0; a change to that list must
// be matched here.
constexpr int kDefaultResolutionIndex = 4;
constexpr int kDefaultDpi = 150;
// Pages past which the import asks before it starts.
constexpr int kLongImportPages = 26;
// The pages a document's range holds at first: past them the teacher widens the range and
// is asked first. A short page takes about a fifth of a second to render and a picture's worth
// of memory on the board, so this many come in about a minute.
constexpr int kPagesAtFirst = 300;
// Megabytes a rendered page may take on the disk, as a rough guide.
constexpr qint64 kMegabytesPerPage = 5;
} // namespace

ImportOfficeWindow::ImportOfficeWindow(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::ImportOfficeWindow>())
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColor(kBackgroundColor);
    setBorder(true, kBorderColor, kBorderSize);
    ui->header->setTitle(tr("Import Settings"));
    fillResolutions();
    ui->cB_Resolution->setCurrentIndex(kDefaultResolutionIndex);

    connect(ui->header, &CustomDialogHeader::hideWidgetRequest, this,
            &ImportOfficeWindow::closeWidget);
    connect(ui->pB_Cancel, &QPushButton::clicked, this, &ImportOfficeWindow::closeWidget);
    connect(ui->pB_Import, &QPushButton::clicked, this, &ImportOfficeWindow::importOffice);
}

ImportOfficeWindow::~ImportOfficeWindow() = default;

void ImportOfficeWindow::fillResolutions()
{
    ui->cB_Resolution->clear();
    ui->cB_Resolution->addItems({tr("50"), tr("75"), tr("100"), tr("125"), tr("150"), tr("175"),
                                 tr("200"), tr("225"), tr("250"), tr("275"), tr("300"), tr("600")});
}

void ImportOfficeWindow::isAbleToStartImport(bool able)
{
    qDebug() << "Import possible:" << able;
    ui->pB_Import->setEnabled(able);
}

void ImportOfficeWindow::setStatus(int progressMaximum, const QString &text)
{
    ui->prBar_Import->setMaximum(progressMaximum);
    ui->label_Status->setText(text);
}

void ImportOfficeWindow::setProgress(int pagesDone, int pages)
{
    // At least 1, because a maximum of 0 would turn the bar into a busy one.
    ui->prBar_Import->setMaximum(qMax(1, pages));
    ui->prBar_Import->setValue(qBound(0, pagesDone, pages));
    // Names the page being worked on: 3 done of 10 shows page 4, while 10 of 10 stays at 10.
    ui->label_Status->setText(tr("Importing page %1 of %2 ... please wait")
                                      .arg(qMin(pagesDone + 1, pages))
                                      .arg(pages));
}

void ImportOfficeWindow::setPageRange(int start, int end, int total)
{
    // With the count unknown both boxes hold -1. hasEnoughSpace() recognises this by the box's
    // maximum, and importOffice() by the start value.
    if (start == -1 && end == -1 && total == -1) {
        for (QSpinBox *box : {ui->sB_Range_Start, ui->sB_Range_End}) {
            box->setRange(-1, -1);
            box->setValue(-1);
        }
        ui->wRangeImport->setEnabled(false);
        return;
    }
    // The limits come before the values, since a spin box clamps a value to its current range. A
    // start of 0 thus becomes 1.
    for (QSpinBox *box : {ui->sB_Range_Start, ui->sB_Range_End})
        box->setRange(1, total);
    ui->sB_Range_Start->setValue(start);
    // Start 0 and end 1000 give min(1000, 1 + 300 - 1) = 300; start 1 and end 40 keep 40.
    ui->sB_Range_End->setValue(qMin(end, qMax(start, 1) + kPagesAtFirst - 1));
    if (!ui->wRangeImport->isEnabled())
        ui->wRangeImport->setEnabled(true);
}

void ImportOfficeWindow::setFreeSpace(qint64 megabytes)
{
    m_freeSpace = megabytes;
}

bool ImportOfficeWindow::hasEnoughSpace() const
{
    if (ui->sB_Range_End->maximum() == -1) {
        qDebug() << "Total page information not available.";
        return true;
    }
    // A drive that does not tell its free space is not taken for a full one.
    if (m_freeSpace < 0)
        return true;
    const int pages = ui->sB_Range_End->value() - ui->sB_Range_Start->value();
    const qint64 needed = kMegabytesPerPage * pages;
    qDebug() << "Space needed:" << needed << m_freeSpace << "page count:" << pages;
    return needed <= m_freeSpace;
}

void ImportOfficeWindow::importOffice()
{
    const int start = ui->sB_Range_Start->value();
    const int end = ui->sB_Range_End->value();
    if (start != -1 && end < start) {
        WindowPlacement::setMessageSubject(ui->wRangeImport);
        emit userMessage(tr("Incorrect import page range."));
        return;
    }
    // This question takes the place of the one about length: a yes goes straight to
    // continueImportOffice().
    if (!hasEnoughSpace()) {
        emit questionRequested(
                tr("There is not enought space. This is not accurate estimation. Continue?"), this,
                SLOT(continueImportOffice(bool)));
        return;
    }
    // The difference is one less than the number of pages: 1 to 26 gives 25 and starts at once, 1
    // to 27 gives 26 and asks.
    if (end - start < kLongImportPages)
        continueImportOffice(true);
    else
        emit questionRequested(tr("Import may take long time. Continue?"), this,
                               SLOT(continueImportOffice(bool)));
}

void ImportOfficeWindow::continueImportOffice(bool result)
{
    if (!result)
        return;
    bool ok = false;
    // The entries are translated texts, so one may fail to read as a number; 150 is used then.
    int dpi = ui->cB_Resolution->currentText().toInt(&ok);
    if (!ok) {
        qDebug() << "Unable to convert dpi to int!";
        dpi = kDefaultDpi;
    }
    emit import(ui->sB_Range_Start->value(), ui->sB_Range_End->value(), dpi,
                ui->cB_FontAliasing->isChecked());
}

void ImportOfficeWindow::closeWidget()
{
    // Slots connected directly to the signal have finished before the window closes.
    emit cleanUp();
    close();
}

void ImportOfficeWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QSignalBlocker blocker(ui->cB_Resolution);
        ui->retranslateUi(this);
        ui->header->setTitle(tr("Import Settings"));
        fillResolutions();
    }
    CustomWidget::changeEvent(event);
}

void ImportOfficeWindow::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->pos();
    CustomWidget::mousePressEvent(event);
}

void ImportOfficeWindow::mouseMoveEvent(QMouseEvent *event)
{
    // A null press point means that no drag is under way; mouseReleaseEvent() sets it back to
    // null.
    if ((event->buttons() & Qt::LeftButton) && !isFullScreen() && !m_pressPoint.isNull()) {
        // A window moves in screen coordinates, a child widget in those of its parent. Taking off
        // the press point keeps the grabbed spot under the cursor.
        if (isWindow())
            move(event->globalPos() - m_pressPoint);
        else
            move(mapToParent(event->pos() - m_pressPoint));
    }
    CustomWidget::mouseMoveEvent(event);
}

void ImportOfficeWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressPoint = QPoint();
    CustomWidget::mouseReleaseEvent(event);
}

#include "moc_importofficewindow.cpp"
