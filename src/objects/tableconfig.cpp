/*
 * Builds a frameless dialog in code and passes the chosen table size on. A click on the button
 * runs addTable(), which stores both counts in ToolSelection, hides the window and then emits
 * createTable(), a signal without arguments. The constructor has to create the widgets first,
 * since retranslate() and updateScale() use them without checking for null. Later language changes
 * and scale signals run those same two methods again.
 */
#include "tableconfig.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "widgets/base/windowdismissal.h"
#include "widgets/controls/customspinbox.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kOkIcon = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Table/OK.png");
const QString kFontFamily = QStringLiteral("Source Sans Pro");
constexpr int kLabelPointSize = 14;
constexpr int kLabelPixelSize = 22;
constexpr int kSpinBoxHeight = 35;
constexpr int kButtonSide = 40;
constexpr int kMinimumCount = 1;
constexpr int kMaximumCount = 99;
constexpr int kDefaultCount = 3;
} // namespace

TableConfig::TableConfig(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("TableConfig"));
    setWindowTitle(QStringLiteral("Form"));
    setEnabled(true);
    resize(297, 155);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(0, 0);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinimumSize(0, 40);
    m_header->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    verticalLayout->addWidget(m_header);

    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(10);
    grid->setContentsMargins(20, 20, 20, 20);
    verticalLayout->addLayout(grid);

    QFont labelFont(kFontFamily);
    // Holds only until updateScale() runs at the end of the constructor, where a pixel size takes
    // the place of the point size.
    labelFont.setPointSize(kLabelPointSize);
    m_labelRows = new QLabel(this);
    m_labelRows->setObjectName(QStringLiteral("labelRows"));
    m_labelRows->setFont(labelFont);
    grid->addWidget(m_labelRows, 0, 0);
    m_labelColumns = new QLabel(this);
    m_labelColumns->setObjectName(QStringLiteral("labelColumns"));
    m_labelColumns->setFont(labelFont);
    grid->addWidget(m_labelColumns, 1, 0);

    m_rowsCount = new CustomSpinBox(this);
    m_rowsCount->setObjectName(QStringLiteral("rowsCount"));
    m_columnsCount = new CustomSpinBox(this);
    m_columnsCount->setObjectName(QStringLiteral("columnsCount"));
    for (CustomSpinBox *box : {m_rowsCount, m_columnsCount}) {
        box->setMinimumSize(0, kSpinBoxHeight);
        box->setMaximumSize(QWIDGETSIZE_MAX, kSpinBoxHeight);
    }
    grid->addWidget(m_rowsCount, 0, 1);
    grid->addWidget(m_columnsCount, 1, 1);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_createTable = new CustomWidget(this);
    m_createTable->setObjectName(QStringLiteral("createTable"));
    m_createTable->setMinMaxDimensions(kButtonSide, kButtonSide);
    buttonLayout->addWidget(m_createTable);
    // The button spans both rows, beside the two spin boxes.
    grid->addLayout(buttonLayout, 0, 2, 2, 1);

    setCloseOnCtrlW(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    hide();
    m_header->setMoveRequestMode(true, this);
    m_createTable->setIconPath(kOkIcon);
    retranslate();
    for (CustomSpinBox *box : {m_rowsCount, m_columnsCount}) {
        // The range goes in first, so that the default of 3 is set within the final limits of 1 to
        // 99.
        box->setRange(kMinimumCount, kMaximumCount);
        box->setValue(kDefaultCount);
    }
    setMovable(true, true, true, false);
    setThemeObject(QStringLiteral("TableConfig"));

    connect(m_createTable, &CustomWidget::clicked, this, &TableConfig::addTable);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &CustomWidget::hideWidget);
    // Dismissal ends in hideWidget(), just as the header's hide request does.
    WindowDismissal::install(this, {}, [this]() { hideWidget(); });
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &TableConfig::updateScale);
    // This is a direct call, so sender() is not the settings object and the full scale is applied.
    // adjustSize() follows because scaling can change the space the layout needs.
    updateScale();
    adjustSize();
}

void TableConfig::retranslate()
{
    m_header->setTitle(tr("Table"));
    m_labelRows->setText(tr("Rows"));
    m_labelColumns->setText(tr("Columns"));
    // The button shows only a tick: the tool tip says what it does.
    m_createTable->setToolTip(tr("Create table"));
}

// Made once and kept, the window takes its texts again when the language changes.
void TableConfig::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TableConfig::setTable()
{
    ToolSelection::instance()->setTableSize(m_rowsCount->value(), m_columnsCount->value());
}

void TableConfig::addTable()
{
    // The spin boxes already start at 1; the check keeps a table without rows or columns from
    // being requested should that limit change.
    if (m_rowsCount->value() <= 0 || m_columnsCount->value() <= 0)
        return;
    // Stored before the signal, so that a slot connected to createTable() finds the new size in
    // ToolSelection.
    setTable();
    hideWidget();
    emit createTable();
}

void TableConfig::updateScale()
{
    Settings *settings = Settings::instance();
    QFont font = m_labelRows->font();
    // The size is cut to a whole number: a scale of 1.5 gives 33 pixels, and 1.25 gives 27 from
    // 27.5.
    font.setPixelSize(int(settings->uiScale * kLabelPixelSize));
    m_labelRows->setFont(font);
    m_labelColumns->setFont(font);
    // On the settings' signal the tree has been scaled before, so only scaleChangeFactor is
    // applied; the full uiScale would count the earlier scale twice.
    scaleWidgetTree(this, sender() == settings ? settings->scaleChangeFactor : settings->uiScale);
}

#include "moc_tableconfig.cpp"
