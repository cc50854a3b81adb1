/*
 * Builds the chart editor's form, loads a chart record into it and reads the edited form back as a
 * new record. Records come in through setEditedChart, clearEditedChart or setData, which store
 * m_data and call loadForm; from then on the widgets hold the truth, and formData reads them when
 * Apply is clicked. The table's rows are the data points, and m_row links a clicked row to the
 * Edit and Delete buttons. Construction has a fixed order: widgets first, then their settings and
 * scaled sizes, then the connections, and last the snapshot used for new charts.
 */
#include "chartconfig.h"

#include "chart.h"
#include "core/settings.h"
#include "textinput/keyboard.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QColorDialog>
#include <QCursor>
#include <QDebug>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kFontFamily = QStringLiteral("Source Sans Pro");
const QString kButtonTheme = QStringLiteral("ChartConfigButton");
const QColor kSwatchBorder(158, 158, 158);
// Pixel sizes at a scale of 1; updateScale multiplies them by the user's scale.
constexpr int kButtonPixelSize = 15;
constexpr int kLabelPixelSize = 17;
// Must stay the position of "Pie" in chartTypeNames, because it is compared with the combo box's
// index.
constexpr int kPieType = 0;

// Grows only in height. One above and one below a group's content share the spare space and keep
// the content in the middle. The layout that receives the spacer owns it.
QSpacerItem *verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Grows only in width: placed after a button it pushes the row to the left, placed before it to
// the right.
QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QLabel *formLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
} // namespace

ChartConfig::ChartConfig(QWidget *parent)
    : CustomWidget(parent)
{
    // The board connects to createChart by its signature, which names the record's type.
    qRegisterMetaType<ChartData>("ChartData");
    // The widgets must exist before setupWidgets touches them, since the member pointers are null
    // until buildForm fills them.
    buildForm();
    setupWidgets();
    // The title and the values are typed on the on-screen keyboard on a board without keys.
    Keyboard::instance()->monitorWidget(this, false);
    // Connecting after the set-up means that filling the combo box does not run the slots;
    // setupWidgets calls the ones it needs itself.
    connectSignals();
    resize(sizeHint());
    // Taken last, when the form shows its starting state: type 0, no rows, a light grey colour and
    // a slider at 10, which gives an opacity of 1.0. clearEditedChart loads this snapshot again.
    m_freshData = formData();
}

QStringList ChartConfig::chartTypeNames()
{
    // The order is part of the data: setupWidgets stores each position as the item's value, and
    // that number becomes the record's type. "Lines" at position 2 is saved as 2, so inserting a
    // name in the middle would change what saved numbers mean.
    return {tr("Pie"), tr("Bar"), tr("Lines"), tr("Bubbles"), tr("Area")};
}

void ChartConfig::retranslate()
{
    // Every text set here repeats one given in buildForm or is set here for the first time, as
    // with the header's title and the two check boxes. A new translated label has to be added here
    // too, or it keeps the old language after a switch.
    m_header->setTitle(tr("Chart"));
    m_gbChartSettings->setTitle(tr("Chart settings"));
    m_gbChartDataEntry->setTitle(tr("Chart data entry"));
    m_gbChartData->setTitle(tr("Chart data"));
    m_labelChartTitle->setText(tr("Title"));
    m_labelChartType->setText(tr("Type"));
    m_labelColor->setText(tr("Colour"));
    m_labelTranspareny->setText(tr("Transparency"));
    m_labelChartEntryTitle->setText(tr("Title"));
    m_labelChartEntryValue->setText(tr("Value"));
    m_chartData->setHorizontalHeaderLabels({tr("Title"), tr("Value")});
    const QList<QPair<CustomWidget *, QString>> buttons = {{m_changeColor, tr("Change")},
                                                           {m_addEntry, tr("Add")},
                                                           {m_editEntry, tr("Edit")},
                                                           {m_deleteEntry, tr("Delete")},
                                                           {m_createChart, tr("Apply")}};
    for (const auto &button : buttons)
        button.first->setText(button.second, Qt::AlignCenter);
    // Replaces only the names of items that already exist, so the combo box has to be filled
    // before this runs.
    m_chartType->setItemTexts(chartTypeNames());
    m_pieChartBorder->setText(tr("Pie chart border"));
    m_flatPieChart->setText(tr("Flat pie chart"));
}

// Made once and kept, the editor takes its texts again when the language changes.
void ChartConfig::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // m_header is null until buildForm creates it, so a language event that comes earlier is
    // passed over.
    if (event->type() == QEvent::LanguageChange && m_header)
        retranslate();
}

CustomWidget *ChartConfig::makeButton(const QString &name, const QString &text)
{
    // The dialog is only the first parent: once the button's row is added to a group's layout, Qt
    // moves the button into that group box.
    auto *button = new CustomWidget(this);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

void ChartConfig::buildForm()
{
    setObjectName(QStringLiteral("ChartConfig"));
    setWindowTitle(QStringLiteral("Form"));
    // A provisional size; updateScale fixes the real one, 660 by 500 times the scale.
    resize(660, 449);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_verticalLayout->setSpacing(2);
    m_verticalLayout->setContentsMargins(2, 0, 2, 2);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinMaxHeight(40);
    m_verticalLayout->addWidget(m_header);

    m_bgWidget = new CustomWidget(this);
    m_bgWidget->setObjectName(QStringLiteral("bgWidget"));
    m_verticalLayout->addWidget(m_bgWidget);
    auto *grid = new QGridLayout(m_bgWidget);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    const QFont groupFont(kFontFamily);

    // Chart settings.
    m_gbChartSettings = new QGroupBox(tr("Chart settings"), m_bgWidget);
    m_gbChartSettings->setObjectName(QStringLiteral("gbChartSettings"));
    m_gbChartSettings->setFont(groupFont);
    m_gbChartSettingsLayout = new QVBoxLayout(m_gbChartSettings);
    m_gbChartSettingsLayout->setObjectName(QStringLiteral("gbChartSettingsLayout"));
    m_gbChartSettingsLayout->setSpacing(5);
    m_gbChartSettingsLayout->setContentsMargins(10, 5, 10, 5);
    m_gbChartSettingsLayout->addItem(verticalSpacer());
    // Made without a parent: addLayout further down hands it to the group's layout, which then
    // owns it and gives its widgets the right parent.
    m_gridLayoutSettings = new QGridLayout;
    m_gridLayoutSettings->setObjectName(QStringLiteral("gridLayoutSettings"));
    m_gridLayoutSettings->setSpacing(8);
    m_labelChartTitle
            = formLabel(QStringLiteral("labelChartTitle"), tr("Title"), m_gbChartSettings);
    m_labelChartType = formLabel(QStringLiteral("labelChartType"), tr("Type"), m_gbChartSettings);
    m_labelColor = formLabel(QStringLiteral("labelColor"), tr("Colour"), m_gbChartSettings);
    m_labelTranspareny
            = formLabel(QStringLiteral("labelTranspareny"), tr("Transparency"), m_gbChartSettings);
    m_chartTitle = new CustomLineEdit(m_gbChartSettings);
    m_chartTitle->setObjectName(QStringLiteral("chartTitle"));
    m_chartType = new CustomComboBox(m_gbChartSettings);
    m_chartType->setObjectName(QStringLiteral("chartType"));
    auto *colorRow = new QHBoxLayout;
    colorRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    colorRow->setSpacing(10);
    m_colorWidget = new CustomWidget(m_gbChartSettings);
    m_colorWidget->setObjectName(QStringLiteral("colorWidget"));
    m_changeColor = makeButton(QStringLiteral("changeColor"), tr("Change"));
    colorRow->addWidget(m_colorWidget);
    colorRow->addWidget(m_changeColor);
    colorRow->addItem(horizontalSpacer());
    m_transparency = new CustomSliderWidget(m_gbChartSettings);
    m_transparency->setObjectName(QStringLiteral("transparency"));
    const Qt::Alignment labelAlignment = Qt::AlignRight | Qt::AlignVCenter;
    m_gridLayoutSettings->addWidget(m_labelChartTitle, 0, 0, labelAlignment);
    m_gridLayoutSettings->addWidget(m_chartTitle, 0, 1);
    m_gridLayoutSettings->addWidget(m_labelChartType, 1, 0, labelAlignment);
    m_gridLayoutSettings->addWidget(m_chartType, 1, 1);
    m_gridLayoutSettings->addWidget(m_labelColor, 2, 0, labelAlignment);
    m_gridLayoutSettings->addLayout(colorRow, 2, 1);
    m_gridLayoutSettings->addWidget(m_labelTranspareny, 3, 0, labelAlignment);
    m_gridLayoutSettings->addWidget(m_transparency, 3, 1);
    m_gbChartSettingsLayout->addLayout(m_gridLayoutSettings);
    auto *checkRow = new QHBoxLayout;
    checkRow->setObjectName(QStringLiteral("horizontalLayout"));
    checkRow->setSpacing(20);
    m_pieChartBorder = new CustomCheckBox(m_gbChartSettings);
    m_pieChartBorder->setObjectName(QStringLiteral("pieChartBorder"));
    m_flatPieChart = new CustomCheckBox(m_gbChartSettings);
    m_flatPieChart->setObjectName(QStringLiteral("flatPieChart"));
    checkRow->addWidget(m_pieChartBorder);
    checkRow->addWidget(m_flatPieChart);
    m_gbChartSettingsLayout->addLayout(checkRow);
    m_gbChartSettingsLayout->addItem(verticalSpacer());
    grid->addWidget(m_gbChartSettings, 0, 0);

    // Chart data entry.
    m_gbChartDataEntry = new QGroupBox(tr("Chart data entry"), m_bgWidget);
    m_gbChartDataEntry->setObjectName(QStringLiteral("gbChartDataEntry"));
    m_gbChartDataEntry->setFont(groupFont);
    m_gbChartDataEntryLayout = new QVBoxLayout(m_gbChartDataEntry);
    m_gbChartDataEntryLayout->setObjectName(QStringLiteral("gbChartDataEntryLayout"));
    m_gbChartDataEntryLayout->setSpacing(5);
    m_gbChartDataEntryLayout->setContentsMargins(10, 10, 10, 10);
    m_gbChartDataEntryLayout->addItem(verticalSpacer());
    m_formLayoutData = new QFormLayout;
    m_formLayoutData->setObjectName(QStringLiteral("formLayoutData"));
    m_formLayoutData->setContentsMargins(0, 0, 0, 0);
    m_labelChartEntryTitle
            = formLabel(QStringLiteral("labelChartEntryTitle"), tr("Title"), m_gbChartDataEntry);
    m_labelChartEntryValue
            = formLabel(QStringLiteral("labelChartEntryValue"), tr("Value"), m_gbChartDataEntry);
    m_chartEntryTitle = new CustomLineEdit(m_gbChartDataEntry);
    m_chartEntryTitle->setObjectName(QStringLiteral("chartEntryTitle"));
    m_chartEntryValue = new CustomLineEdit(m_gbChartDataEntry);
    m_chartEntryValue->setObjectName(QStringLiteral("chartEntryValue"));
    m_formLayoutData->addRow(m_labelChartEntryTitle, m_chartEntryTitle);
    m_formLayoutData->addRow(m_labelChartEntryValue, m_chartEntryValue);
    m_gbChartDataEntryLayout->addLayout(m_formLayoutData);
    auto *entryButtons = new QHBoxLayout;
    entryButtons->setObjectName(QStringLiteral("horizontalLayout_4"));
    entryButtons->addItem(horizontalSpacer());
    m_addEntry = makeButton(QStringLiteral("addEntry"), tr("Add"));
    m_editEntry = makeButton(QStringLiteral("editEntry"), tr("Edit"));
    m_deleteEntry = makeButton(QStringLiteral("deleteEntry"), tr("Delete"));
    entryButtons->addWidget(m_addEntry);
    entryButtons->addWidget(m_editEntry);
    entryButtons->addWidget(m_deleteEntry);
    m_gbChartDataEntryLayout->addLayout(entryButtons);
    m_gbChartDataEntryLayout->addItem(verticalSpacer());
    grid->addWidget(m_gbChartDataEntry, 1, 0);

    // Chart data.
    m_gbChartData = new QGroupBox(tr("Chart data"), m_bgWidget);
    m_gbChartData->setObjectName(QStringLiteral("gbChartData"));
    m_gbChartData->setFont(groupFont);
    m_gbChartData->setMinimumWidth(280);
    auto *dataLayout = new QGridLayout(m_gbChartData);
    dataLayout->setObjectName(QStringLiteral("gridLayout"));
    // Column 0 holds the title and column 1 the value; loadForm, formData and the entry slots all
    // rely on that order. The table starts without rows.
    m_chartData = new QTableWidget(0, 2, m_gbChartData);
    m_chartData->setObjectName(QStringLiteral("chartData"));
    m_chartData->setHorizontalHeaderLabels({tr("Title"), tr("Value")});
    // A click on either cell selects the whole row, which fits the slots that work on rows.
    m_chartData->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_chartData->horizontalHeader()->setStretchLastSection(true);
    dataLayout->addWidget(m_chartData, 0, 1);
    auto *applyRow = new QHBoxLayout;
    applyRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_createChart = makeButton(QStringLiteral("createChart"), tr("Apply"));
    applyRow->addWidget(m_createChart);
    dataLayout->addLayout(applyRow, 2, 1);
    // Spans both rows of the right column, beside the settings and the data entry stacked on the
    // left.
    grid->addWidget(m_gbChartData, 0, 1, 2, 1);
}

void ChartConfig::setupWidgets()
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt::Dialog makes this a window of its own even though it has a parent. Without a frame the
    // system draws no title bar, so the header stands in for it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setMovable(true, true, true, false);
    setCloseOnCtrlW(true);
    m_header->setMoveRequestMode(true, this);

    m_transparency->setStyle(CustomSliderWidget::SS_TRANSPARENCY);
    // The slider counts tenths of opacity: formData turns 7 into 0.7. Starting at 1 keeps the
    // lowest choice at 0.1, so a chart cannot be made wholly invisible here.
    m_transparency->setRange(1, 10);
    m_transparency->setValue(10);

    // Position and stored value are the same number, which lets loadForm pass the record's type
    // straight to setCurrentIndex while formData reads the item's value.
    for (int i = 0; i < chartTypeNames().size(); ++i)
        m_chartType->addItem(chartTypeNames().at(i), i);
    m_chartType->setCurrentIndex(0);
    m_chartType->setTextFont(m_chartTitle->font());

    for (CustomWidget *button :
         {m_createChart, m_addEntry, m_editEntry, m_deleteEntry, m_changeColor}) {
        button->setText(button->text(), Qt::AlignCenter);
        button->setTextPixelSize(kButtonPixelSize);
        button->setThemeObject(kButtonTheme);
    }
    // Runs after the combo box is filled, because it renames the items, and gives the check boxes
    // their first text.
    retranslate();

    // The validator belongs to the line edit and goes with it. It follows the user's locale, so a
    // decimal comma can be typed; formData turns it into a point.
    m_chartEntryValue->setValidator(new QDoubleValidator(m_chartEntryValue));
    m_chartEntryValue->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    m_colorWidget->setMinimumSize(48, 28);
    m_colorWidget->setBorder(true, kSwatchBorder, 2);
    m_colorWidget->setBackgroundColor(QColor(Qt::lightGray));
    setThemeObject(QStringLiteral("ChartConfig"));
    // Lets eventFilter see the table's key presses before the table does.
    m_chartData->installEventFilter(this);
    m_row = 0;
    // Both slots are called by hand because nothing is connected yet. With an empty table, Apply
    // starts disabled.
    updateScale();
    enableOrDisableCreateButton();
}

void ChartConfig::connectSignals()
{
    // The three text fields share one slot, which looks at the pointer to decide where the focus
    // goes next.
    for (CustomLineEdit *edit : {m_chartTitle, m_chartEntryTitle, m_chartEntryValue})
        connect(edit, &CustomLineEdit::focusOut, this, &ChartConfig::checkFocusOut);
    connect(m_addEntry, &CustomWidget::clicked, this, &ChartConfig::addDataEntry);
    connect(m_editEntry, &CustomWidget::clicked, this, &ChartConfig::editDataEntry);
    connect(m_deleteEntry, &CustomWidget::clicked, this, &ChartConfig::deleteDataEntry);
    connect(m_chartData, &QTableWidget::cellClicked, this, &ChartConfig::cellSelected);
    connect(m_changeColor, &CustomWidget::clicked, this, &ChartConfig::chooseColor);
    // The type affects two things: which check boxes are shown and how many rows Apply needs.
    connect(m_chartType, &CustomComboBox::currentIndexChanged, this, &ChartConfig::setChartType);
    connect(m_chartType, &CustomComboBox::currentIndexChanged, this,
            &ChartConfig::enableOrDisableCreateButton);
    connect(m_createChart, &CustomWidget::clicked, this, &ChartConfig::addChart);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &CustomWidget::hideWidget);
    // Following the model instead of the buttons covers every way the row count changes, including
    // loadForm's setRowCount. The signals come after the change, so the slot reads the new count.
    QAbstractItemModel *model = m_chartData->model();
    connect(model, &QAbstractItemModel::rowsInserted, this,
            &ChartConfig::enableOrDisableCreateButton);
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            &ChartConfig::enableOrDisableCreateButton);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &ChartConfig::updateScale);
}

// The edited chart.

void ChartConfig::setEditedChart(Chart *chart)
{
    // Held in a QPointer, so it turns null by itself when the chart is destroyed and
    // isEditingChart then answers false. Passing null ends the editing but leaves the form's
    // contents as they are.
    m_editedChart = chart;
    if (!chart)
        return;
    // The form works on the record in m_data; typing in the dialog does not touch the chart, and
    // changes leave only through createChart.
    m_data = chart->chartData();
    loadForm();
}

void ChartConfig::setChart(Chart *chart)
{
    setEditedChart(chart);
}

void ChartConfig::clearEditedChart()
{
    m_editedChart = nullptr;
    // A new chart starts from the form a fresh editor shows, not from the rows of the chart
    // shown before.
    m_data = m_freshData;
    loadForm();
}

bool ChartConfig::isEditingChart() const
{
    return !m_editedChart.isNull();
}

Chart *ChartConfig::editedChart() const
{
    return m_editedChart.data();
}

// The form.

void ChartConfig::setData(ChartData data)
{
    // Loads the record without changing which chart is being edited. m_data is not updated while
    // the user types, so code that needs the current state must call formData.
    m_data = data;
    loadForm();
}

void ChartConfig::loadForm()
{
    m_chartTitle->setText(m_data.title);
    // Works because an item's index equals its type number.
    m_chartType->setCurrentIndex(m_data.type);
    m_colorWidget->setBackgroundColor(m_data.backgroundColor);
    // The cast drops the fraction: 0.7 gives 7, and 0.75 gives 7 as well.
    m_transparency->setValue(int(m_data.opacity * 10));
    m_pieChartBorder->setChecked(m_data.pieBorder);
    m_flatPieChart->setChecked(m_data.flatPie);
    // Rows are counted by labels, so a record with one label and three values gets two empty
    // labels; otherwise its last two values would have no row.
    while (m_data.labels.size() < m_data.values.size())
        m_data.labels.append(QString());
    // Clears the cells but keeps the column headings.
    m_chartData->clearContents();
    m_chartData->setRowCount(m_data.labels.size());
    m_chartData->setColumnCount(2);
    for (int i = 0; i < m_data.labels.size(); ++i) {
        // A label without a value gets an empty cell. QString::number writes a point in every
        // locale and at most six significant digits, so 12.3456789 shows as 12.3457.
        const QString value = i < m_data.values.size()
                                      ? QString::number(m_data.values.at(i), 'g', 6)
                                      : QString();
        // The table owns its items and deletes the ones they replace.
        m_chartData->setItem(i, 0, new QTableWidgetItem(m_data.labels.at(i)));
        m_chartData->setItem(i, 1, new QTableWidgetItem(value));
    }
    // Called directly, so the check boxes and Apply match the loaded record without depending on a
    // change signal from the combo box.
    setChartType(m_chartType->currentIndex());
    enableOrDisableCreateButton();
}

void ChartConfig::setChart()
{
    if (m_chartData->rowCount() == 0)
        return;
    // Only sends the record; hiding the dialog is left to addChart, so a caller can apply the form
    // and keep it open.
    emit createChart(formData());
}

ChartData ChartConfig::formData() const
{
    const int rows = m_chartData->rowCount();
    // Starts from a new record, not from m_data, so fields the form does not show, such as colors,
    // keep ChartData's defaults in the result.
    ChartData data;
    data.title = m_chartTitle->text();
    data.type = m_chartType->itemData(m_chartType->currentIndex()).toInt();
    for (int row = 0; row < rows; ++row) {
        // item() gives null for a cell that was never set; it counts as empty text.
        const QTableWidgetItem *label = m_chartData->item(row, 0);
        const QTableWidgetItem *value = m_chartData->item(row, 1);
        data.labels.append(label ? label->text() : QString());
        QString text = value ? value->text() : QString();
        // "2,5" becomes "2.5", which the C locale reads as 2.5.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        // The C locale reads the point whatever the user's locale makes of numbers.
        double number = QLocale::c().toDouble(text, &ok);
        // Empty or unreadable text counts as 0, so labels and values keep the same length and stay
        // paired by row.
        if (!ok) {
            qDebug() << "ChartConfig: error converting to double:" << text;
            number = 0.0;
        }
        data.values.append(number);
    }
    data.backgroundColor = m_colorWidget->backgroundColor();
    // The division is by 10.0 because two integers would cut every setting below 10 down to 0.
    data.opacity = m_transparency->value() / 10.0;
    data.pieBorder = m_pieChartBorder->isChecked();
    data.flatPie = m_flatPieChart->isChecked();
    return data;
}

void ChartConfig::addChart()
{
    // Returning before hideWidget keeps the dialog open when there is nothing to apply; setChart's
    // own check would only hold back the signal.
    if (m_chartData->rowCount() < 1)
        return;
    setChart();
    hideWidget();
}

void ChartConfig::addDataEntry()
{
    const QList<QTableWidgetSelectionRange> ranges = m_chartData->selectedRanges();
    // Without a selection the row goes to the end. With one, it takes the place of the first
    // range's last row and pushes that row down: with row 2 selected, the new entry becomes row 2
    // and the old one row 3.
    const int position = ranges.isEmpty() ? m_chartData->rowCount() : ranges.first().bottomRow();
    // Checked before insertRow, so an incomplete entry leaves no empty row behind. Both fields are
    // required.
    if (m_chartEntryTitle->text().isEmpty() || m_chartEntryValue->text().isEmpty())
        return;
    m_chartData->insertRow(position);
    // Leaves out Qt::ItemIsEditable, so the cell cannot be typed into directly.
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    auto *title = new QTableWidgetItem(m_chartEntryTitle->text());
    title->setFlags(flags);
    auto *value = new QTableWidgetItem(m_chartEntryValue->text());
    value->setFlags(flags);
    m_chartData->setItem(position, 0, title);
    m_chartData->setItem(position, 1, value);
    // Empty fields are ready for the next entry, and a second click on Add does not insert the
    // same row twice.
    m_chartEntryTitle->clear();
    m_chartEntryValue->clear();
}

void ChartConfig::editDataEntry()
{
    // A negative m_row means no row is chosen. The value is required, while an empty title is
    // accepted.
    if (m_row < 0 || m_chartEntryValue->text().isEmpty())
        return;
    QTableWidgetItem *title = m_chartData->item(m_row, 0);
    QTableWidgetItem *value = m_chartData->item(m_row, 1);
    // item() is also null when m_row lies outside the table, as with the starting value 0 while
    // there are no rows.
    if (!title || !value)
        return;
    title->setText(m_chartEntryTitle->text());
    value->setText(m_chartEntryValue->text());
}

void ChartConfig::deleteDataEntry()
{
    if (m_row < 0)
        return;
    m_chartData->removeRow(m_row);
    // Moves to the row above, so Delete can be repeated without clicking again. After a click on
    // the last of three rows, m_row goes 2, 1, 0 and then -1, which stops further deletes until a
    // cell is clicked.
    --m_row;
    m_chartEntryTitle->clear();
    m_chartEntryValue->clear();
}

void ChartConfig::cellSelected(int x, int y)
{
    Q_UNUSED(y)
    m_row = x;
    const QTableWidgetItem *title = m_chartData->item(x, 0);
    const QTableWidgetItem *value = m_chartData->item(x, 1);
    m_chartEntryTitle->setText(title ? title->text() : QString());
    m_chartEntryValue->setText(value ? value->text() : QString());
}

void ChartConfig::chooseColor()
{
    const QColor chosen
            = QColorDialog::getColor(m_colorWidget->backgroundColor(), this, tr("Select Colour"),
                                     QColorDialog::DontUseNativeDialog);
    // Cancelling the dialog returns an invalid colour, and the current one then stays. The
    // swatch's background is the only place the choice is kept; formData reads it from there.
    if (chosen.isValid())
        m_colorWidget->setBackgroundColor(chosen);
}

void ChartConfig::enableOrDisableCreateButton()
{
    // A pie can be drawn from a single row, the other types need two. With one row, switching from
    // Pie to Bar disables Apply, and adding a second row enables it again.
    const int needed = m_chartType->currentIndex() == kPieType ? 1 : 2;
    m_createChart->setEnabled(m_chartData->rowCount() >= needed);
}

void ChartConfig::setChartType(int type)
{
    // Hiding the boxes does not reset them: formData reads both for every type.
    m_pieChartBorder->setVisible(type == kPieType);
    m_flatPieChart->setVisible(type == kPieType);
}

void ChartConfig::checkedTool() { }

// Focus and keys.

bool ChartConfig::eventFilter(QObject *watched, QEvent *event)
{
    // The Delete key in the table takes the same path as a click on the Delete button, by emitting
    // that button's signal. The event still goes on to the base class afterwards.
    if (watched == m_chartData && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete)
        emit m_deleteEntry->clicked();
    return CustomWidget::eventFilter(watched, event);
}

void ChartConfig::focusOutEvent(QFocusEvent *event)
{
    for (CustomLineEdit *edit : {m_chartTitle, m_chartEntryTitle, m_chartEntryValue}) {
        // With the pointer over a text field the base class is not told of the lost focus.
        if (edit->underMouse())
            return;
    }
    CustomWidget::focusOutEvent(event);
}

void ChartConfig::checkFocusOut()
{
    // With the pointer outside the dialog the user is leaving it, so the focus is not pulled back.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    for (CustomLineEdit *edit : {m_chartTitle, m_chartEntryTitle, m_chartEntryValue}) {
        // The field under the pointer takes the focus. If there is none, the dialog takes it
        // itself, so key presses still arrive here.
        if (edit->isPointerInside()) {
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void ChartConfig::updateScale()
{
    const double s = Settings::instance()->uiScale;
    // Each size is computed from its value at scale 1, never from the present size, so repeated
    // calls do not add up. Fractions are cut off: at 1.25 the width 660 gives 825 and the 15 pixel
    // font gives 18.
    auto scaled = [s](int value) { return int(value * s); };
    // Replaces the sizes set in buildForm and setupWidgets, so a lasting change of size belongs in
    // this method.
    setFixedSize(scaled(660), scaled(500));
    m_chartData->setMinimumWidth(scaled(280));
    m_gbChartData->setMinimumWidth(scaled(280));
    QFont labelFont(kFontFamily);
    labelFont.setPixelSize(scaled(kLabelPixelSize));
    // The element type is spelled out because a braced list of different widget classes has no
    // common type to deduce.
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 m_gbChartData, m_gbChartDataEntry, m_gbChartSettings, m_chartData,
                 m_labelChartEntryTitle, m_labelChartEntryValue, m_labelChartTitle,
                 m_labelChartType, m_labelColor, m_labelTranspareny})
        widget->setFont(labelFont);
    m_chartType->setTextFont(labelFont);
    m_header->setMinMaxHeight(scaled(40));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_chartTitle, m_chartType,
                                                            m_chartEntryTitle, m_chartEntryValue})
        widget->setFixedHeight(scaled(32));
    m_colorWidget->setFixedSize(scaled(48), scaled(28));
    // Starts from the button's present font, so only its size changes.
    QFont buttonFont = m_addEntry->getTextFont();
    buttonFont.setPixelSize(scaled(kButtonPixelSize));
    for (CustomWidget *button : {m_changeColor, m_addEntry, m_editEntry, m_deleteEntry}) {
        button->setFixedSize(scaled(80), scaled(28));
        button->setTextFont(buttonFont);
    }
    m_createChart->setFixedSize(scaled(100), scaled(28));
    m_createChart->setTextFont(buttonFont);
    m_transparency->setFixedHeight(scaled(28));
    m_pieChartBorder->setFixedHeight(scaled(20));
    m_flatPieChart->setFixedHeight(scaled(20));
    m_gridLayoutSettings->setHorizontalSpacing(scaled(8));
    m_gridLayoutSettings->setVerticalSpacing(scaled(8));
    m_formLayoutData->setVerticalSpacing(scaled(5));
    m_gbChartDataEntryLayout->setSpacing(scaled(5));
    m_gbChartSettingsLayout->setSpacing(scaled(5));
    m_gbChartDataEntryLayout->setContentsMargins(scaled(10), scaled(10), scaled(10), scaled(10));
    m_gbChartSettingsLayout->setContentsMargins(scaled(10), scaled(5), scaled(10), scaled(5));
}

#include "moc_chartconfig.cpp"
