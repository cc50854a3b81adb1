/*
 * Builds a frameless dialog that edits a list of page delays and hands it over by signal.
 * setPageDelays fills the table and shows the window; start reads the delay column back into a
 * list, one entry per row, emits startSlideShow and closes. The header, Cancel and the end of the
 * hide animation all lead through onClose to close, which deletes the dialog, so a new one is
 * needed for each set-up.
 */
#include "slideshowwidget.h"

#include "core/settings.h"
#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSizeGrip>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kWindowWidth = 364;
constexpr int kWindowHeight = 380;
constexpr int kFormHeaderHeight = 40;
constexpr int kHeaderHeight = 50;
constexpr int kBorderSize = 2;
constexpr int kTableFontPointSize = 11;
constexpr int kDefaultDelaySeconds = 10;
// Limits only the spin box; table cells take any text, which start has to parse.
constexpr int kMaximumDelaySeconds = 9999999;
constexpr int kPageColumn = 0;
constexpr int kDelayColumn = 1;
} // namespace

SlideShowWidget::SlideShowWidget(QWidget *parent)
    : CustomWidget(parent)
{
    qRegisterMetaType<SlideShowData>("SlideShowData");
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setThemeObject(QStringLiteral("SlideShow"));
    setAnimationType(OPACITY);
    setAnimated(true);
    setBorder(true, Qt::black, kBorderSize);
    // Replaces the 40 pixels from buildForm with 50 times the interface scale, 75 at a scale of
    // 1.5.
    updateScale();

    connect(this, &CustomWidget::closed, this, &SlideShowWidget::onClose);
    connect(this, &CustomWidget::hideAnimationEnded, this, &SlideShowWidget::onClose);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &SlideShowWidget::onClose);
    connect(m_cancel, &QPushButton::clicked, this, &SlideShowWidget::onClose);
    connect(m_start, &QPushButton::clicked, this, &SlideShowWidget::start);
    connect(m_applyToAll, &QPushButton::clicked, this, &SlideShowWidget::onApplyToAll);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &SlideShowWidget::updateScale);
}

void SlideShowWidget::buildForm()
{
    setObjectName(QStringLiteral("SlideShowWidget"));
    setWindowTitle(tr("Form"));
    resize(kWindowWidth, kWindowHeight);

    auto *rootLayout = new QVBoxLayout(this);
    rootLayout->setObjectName(QStringLiteral("rootLayout"));
    rootLayout->setSpacing(0);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFixedHeight(kFormHeaderHeight);
    m_header->setTitle(tr("Slide Show"));
    m_header->setMoveRequestMode(true, this);
    rootLayout->addWidget(m_header);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    auto *mainLayout = new QVBoxLayout(content);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));

    m_table = new QTableWidget(content);
    m_table->setObjectName(QStringLiteral("pageDelay"));
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({tr("Page"), tr("Delay (sec)")});
    m_table->horizontalHeader()->setVisible(false);
    m_table->verticalHeader()->setVisible(false);
    // The hidden header still lays out the columns, so the delay column takes the width left over
    // by the page names.
    m_table->horizontalHeader()->setStretchLastSection(true);
    QFont tableFont = m_table->font();
    tableFont.setPointSize(kTableFontPointSize);
    m_table->setFont(tableFont);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    mainLayout->addWidget(m_table);

    auto *applyRow = new QHBoxLayout;
    applyRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *delayLabel = new QLabel(tr("Delay (sec):"), content);
    applyRow->addWidget(delayLabel);
    m_delayToAll = new QSpinBox(content);
    m_delayToAll->setObjectName(QStringLiteral("sB_DelayToAll"));
    // Starts at 1, so this field cannot hand out the 0 that makes a page flash by; a table cell
    // still can.
    m_delayToAll->setRange(1, kMaximumDelaySeconds);
    m_delayToAll->setValue(kDefaultDelaySeconds);
    applyRow->addWidget(m_delayToAll, 1);
    m_applyToAll = new QPushButton(tr("Apply to all pages"), content);
    m_applyToAll->setObjectName(QStringLiteral("pB_ApplyToAll"));
    applyRow->addWidget(m_applyToAll);
    mainLayout->addLayout(applyRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_start = new QPushButton(tr("Start"), content);
    m_start->setObjectName(QStringLiteral("pB_Start"));
    buttonRow->addWidget(m_start);
    m_cancel = new QPushButton(tr("Cancel"), content);
    m_cancel->setObjectName(QStringLiteral("pB_Cancel"));
    buttonRow->addWidget(m_cancel);
    mainLayout->addLayout(buttonRow);

    rootLayout->addWidget(content);
    // A frameless window has no border to drag, so the grip is what the user resizes it with.
    rootLayout->addWidget(new QSizeGrip(this), 0, Qt::AlignRight | Qt::AlignBottom);
}

void SlideShowWidget::setDocumentManager(BDocumentManager *manager)
{
    m_documentManager = manager;
}

void SlideShowWidget::setPageDelays(SlideShowData delays)
{
    BDocument *document = m_documentManager ? m_documentManager->document() : nullptr;
    // The document decides the number of rows: with 5 pages and 3 delays, rows 4 and 5 get 10
    // seconds, and with 2 pages the third delay is dropped.
    const int pageCount = document ? document->pageCount() : delays.size();
    m_table->clearContents();
    m_table->setRowCount(pageCount);
    m_table->setColumnCount(2);
    for (int row = 0; row < pageCount; ++row) {
        auto *page = new QTableWidgetItem(tr("Page %1").arg(row + 1));
        // Only the name is locked; the delay item keeps the default flags and can be edited.
        page->setFlags(page->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, kPageColumn, page);
        const int delay = row < delays.size() ? delays.at(row) : kDefaultDelaySeconds;
        m_table->setItem(row, kDelayColumn, new QTableWidgetItem(QString::number(delay)));
    }
    showNormal();
}

void SlideShowWidget::onApplyToAll()
{
    // Overwrites every row, including delays typed by hand; nothing reaches the show until start
    // reads the table.
    const QString delay = QString::number(m_delayToAll->value());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *item = m_table->item(row, kDelayColumn);
        if (item)
            item->setText(delay);
        else
            m_table->setItem(row, kDelayColumn, new QTableWidgetItem(delay));
    }
}

void SlideShowWidget::start()
{
    // Only logged: the empty list is still sent, and SlideShow::startSlideShow has its own check
    // for it.
    if (m_table->rowCount() == 0)
        qDebug().noquote() << QStringLiteral("Error, row count is zero...");
    SlideShowData delays;
    delays.reserve(m_table->rowCount());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, kDelayColumn);
        bool ok = false;
        // Spaces around a number are accepted, while an empty cell, abc or 2.5 fails and a missing
        // item leaves ok false.
        int delay = item ? item->text().trimmed().toInt(&ok) : 0;
        if (!ok) {
            qDebug().noquote() << QStringLiteral("Error, conversion to int delay value failed...");
            delay = 0;
        }
        // Added even after a failure, so that entry n stays the delay of row n; leaving it out
        // would shift the later pages.
        delays.append(delay);
    }
    // Emitted while the dialog is still open, as closing marks it for deletion.
    emit startSlideShow(delays);
    close();
}

void SlideShowWidget::onClose()
{
    // Deletion waits for the event loop, so the button or animation whose signal led here can
    // finish first.
    close();
}

void SlideShowWidget::updateScale()
{
    m_header->setFixedHeight(int(kHeaderHeight * Settings::instance()->uiScale));
}

#include "moc_slideshowwidget.cpp"
