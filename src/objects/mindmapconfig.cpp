/*
 * Edits mind-map node records in place through a table of nodes and a form beside it. setNodes
 * takes the nodes, keeps a copy of every record and fills the table, whose first row is then
 * selected. That selection reaches onTableItemChanged, which sets m_editedRecord and m_editedNode
 * and loads the editors. From then on the edit handlers write into the record shared with the
 * node, redraw it through nodeChanged and emit objectPropertyChanged; while no record is chosen
 * they return at once. accept lets go of the record and empties the table, while cancel copies the
 * saved records back.
 */
#include "mindmapconfig.h"

#include "bmindmap.h"
#include "core/settings.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kAcceptIcon = QStringLiteral(":/icons/icons/Settings/Accept.png");
const QString kAcceptActiveIcon = QStringLiteral(":/icons/icons/Settings/AcceptActive.png");
// Also the side of the square colour swatch; updateScale leaves this height alone.
constexpr int kFieldHeight = 32;
constexpr int kLabelPointSize = 11;
constexpr int kButtonSide = 40;
constexpr int kLabelPixelSize = 17;

// The point size set here holds until updateScale, which gives the four form labels a pixel size
// instead.
QLabel *makeLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(kLabelPointSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return label;
}
} // namespace

// Builds the widgets first, fills them next and connects them last, so loading the font families
// and sizes does not reach the handlers. updateScale comes at the end because it touches widgets
// from the whole form.
MindMapConfig::MindMapConfig(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("MindMapConfig"));
    setWindowTitle(QStringLiteral("Form"));
    resize(664, 368);

    auto *verticalLayout2 = new QVBoxLayout(this);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinimumHeight(40);
    m_header->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    verticalLayout2->addWidget(m_header);

    auto *horizontalLayout3 = new QHBoxLayout;
    horizontalLayout3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout3->setSpacing(5);
    horizontalLayout3->setContentsMargins(5, 5, 5, 5);
    verticalLayout2->addLayout(horizontalLayout3);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(2);
    // Cells are read-only: a title is changed in the line edit, and onTitleChanged copies it into
    // the table.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setHorizontalHeaderLabels({tr("ID"), tr("Title")});
    horizontalLayout3->addWidget(m_table);

    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout3->addLayout(verticalLayout);
    auto *formLayout = new QFormLayout;
    formLayout->setObjectName(QStringLiteral("formLayout"));
    verticalLayout->addLayout(formLayout);

    m_labelTitle = makeLabel(tr("Title:"), QStringLiteral("labelTitle"), this);
    m_editTitle = new CustomLineEdit(this);
    m_editTitle->setObjectName(QStringLiteral("editTitle"));
    m_editTitle->setFixedHeight(kFieldHeight);
    formLayout->addRow(m_labelTitle, m_editTitle);
    m_labelFont = makeLabel(tr("Font:"), QStringLiteral("labelFont"), this);
    m_comboFont = new CustomComboBox(this);
    m_comboFont->setObjectName(QStringLiteral("comboFont"));
    m_comboFont->setFixedHeight(kFieldHeight);
    formLayout->addRow(m_labelFont, m_comboFont);
    m_labelFontSize = makeLabel(tr("Font size:"), QStringLiteral("labelFontSize"), this);
    m_comboFontSize = new CustomComboBox(this);
    m_comboFontSize->setObjectName(QStringLiteral("comboFontSize"));
    m_comboFontSize->setFixedHeight(kFieldHeight);
    formLayout->addRow(m_labelFontSize, m_comboFontSize);
    m_labelFontColor = makeLabel(tr("Font colour:"), QStringLiteral("labelFontColor"), this);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_widgetFontColor = new CustomWidget(this);
    m_widgetFontColor->setObjectName(QStringLiteral("widgetFontColor"));
    m_widgetFontColor->setFixedSize(kFieldHeight, kFieldHeight);
    m_widgetFontColor->setBorder(true);
    m_widgetFontColor->setBorderSize(1);
    horizontalLayout->addWidget(m_widgetFontColor);
    m_buttonChangeColor = new CustomWidget(this);
    m_buttonChangeColor->setObjectName(QStringLiteral("buttonChangeColor"));
    m_buttonChangeColor->setFixedWidth(100);
    horizontalLayout->addWidget(m_buttonChangeColor);
    // Takes up the spare width, so the swatch and the button stay together beside the label.
    horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    formLayout->addRow(m_labelFontColor, horizontalLayout);

    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *horizontalLayout2 = new QHBoxLayout;
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_buttonOk = new CustomWidget(this);
    m_buttonOk->setObjectName(QStringLiteral("buttonOk"));
    m_buttonOk->setFixedSize(kButtonSide, kButtonSide);
    horizontalLayout2->addWidget(m_buttonOk);
    verticalLayout->addLayout(horizontalLayout2);

    setBackgroundColor(Qt::white);
    setBorder(true, Qt::black, 2);
    m_header->setMoveRequestMode(true, this);
    m_comboFont->loadFontFamilies();
    QStringList sizes;
    // Offers 8, 12, 16 and so on up to 80, 19 sizes in steps of four.
    for (int size = 8; size <= 80; size += 4)
        sizes.append(QString::number(size));
    m_comboFontSize->addItems(sizes);
    m_buttonOk->setIconPath(kAcceptIcon, kAcceptActiveIcon);
    m_buttonChangeColor->setThemeObject(QStringLiteral("ThemeWidgetButton"));
    // The change button and the tick's tool tip get their first texts here.
    retranslate();

    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MindMapConfig::onTableItemChanged);
    connect(m_editTitle, &QLineEdit::textChanged, this, &MindMapConfig::onTitleChanged);
    connect(m_editTitle, &QLineEdit::editingFinished, this, &MindMapConfig::onTitleEditingFinished);
    connect(m_comboFont, &CustomComboBox::currentIndexChanged, this, &MindMapConfig::onFontChanged);
    connect(m_comboFontSize, &CustomComboBox::currentIndexChanged, this,
            &MindMapConfig::onFontSizeChanged);
    // Closing from the header ends in accept just as the tick does, so the edits stay in either
    // case.
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &MindMapConfig::accept);
    connect(m_buttonOk, &CustomWidget::clicked, this, &MindMapConfig::accept);
    connect(m_buttonChangeColor, &CustomWidget::clicked, this, &MindMapConfig::changeFontColor);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &MindMapConfig::updateScale);
    updateScale();
}

MindMapConfig::~MindMapConfig() = default;

void MindMapConfig::retranslate()
{
    m_table->setHorizontalHeaderLabels({tr("ID"), tr("Title")});
    m_labelTitle->setText(tr("Title:"));
    m_labelFont->setText(tr("Font:"));
    m_labelFontSize->setText(tr("Font size:"));
    m_labelFontColor->setText(tr("Font colour:"));
    m_buttonChangeColor->setText(tr("Change"));
    // The button shows only a tick: the tool tip says what it does.
    m_buttonOk->setToolTip(tr("Apply"));
}

// Made once and kept, the editor takes its texts again when the language changes.
void MindMapConfig::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // Change events can arrive while the constructor is still running. The tick button is the last
    // widget made, so once it exists, the others that retranslate uses exist too.
    if (event->type() == QEvent::LanguageChange && m_buttonOk)
        retranslate();
}

// Null entries are skipped, and a node without a record is given an empty one so that the panel
// has something to edit. The saved copies are held by value under the object id, so edits made
// through the shared pointers do not alter them.
void MindMapConfig::setNodes(const QList<BMindMap *> &nodes)
{
    m_nodes.clear();
    m_savedRecords.clear();
    QList<QSharedPointer<MindMapNodeData>> records;
    for (BMindMap *node : nodes) {
        if (!node)
            continue;
        m_nodes.append(node);
        if (!node->nodeData())
            node->setNodeData(QSharedPointer<MindMapNodeData>::create());
        records.append(node->nodeData());
        m_savedRecords.insert(node->objectId(), *node->nodeData());
    }
    fillTable(records);
}

void MindMapConfig::fillTable(const QList<QSharedPointer<MindMapNodeData>> &records)
{
    // The edited record is dropped before the table is touched. onTableItemChanged keeps the
    // current record when it finds no match, so an old one left here could stay in the editors
    // after the list has changed.
    m_records = records;
    m_editedRecord.clear();
    m_editedNode = nullptr;
    m_table->clear();
    m_table->setRowCount(records.size());
    m_table->setColumnCount(2);
    // Clearing the table removes its header texts as well, so they are set again.
    m_table->setHorizontalHeaderLabels({tr("ID"), tr("Title")});
    for (int row = 0; row < records.size(); ++row) {
        // This text is the key by which onTableItemChanged finds the node, so a record's id has to
        // equal its node's object id.
        m_table->setItem(row, 0, new QTableWidgetItem(records.at(row)->id));
        m_table->setItem(row, 1, new QTableWidgetItem(records.at(row)->title));
    }
    // Selecting the row raises the signal that loads the editors. With an empty list no record is
    // chosen and the edit handlers do nothing.
    if (!records.isEmpty())
        m_table->selectRow(0);
}

// Looks up the node whose object id stands in the first column of the current row and takes the
// first match. Without a match the record chosen earlier stays in use.
void MindMapConfig::onTableItemChanged()
{
    const int row = m_table->currentRow();
    if (QTableWidgetItem *cell = row >= 0 ? m_table->item(row, 0) : nullptr) {
        for (const QPointer<BMindMap> &node : qAsConst(m_nodes)) {
            if (node && node->objectId() == cell->text()) {
                m_editedNode = node;
                m_editedRecord = node->nodeData();
                break;
            }
        }
    }
    if (!m_editedRecord)
        return;
    // Loading the editors must not count as editing. Unblocked, the combo boxes would write their
    // values back into the record and report a change nobody made. The blockers end with the
    // function.
    const QSignalBlocker title(m_editTitle);
    const QSignalBlocker font(m_comboFont);
    const QSignalBlocker size(m_comboFontSize);
    m_editTitle->setText(m_editedRecord->title);
    m_comboFont->setCurrentText(m_editedRecord->font.family());
    m_comboFontSize->setCurrentText(QString::number(m_editedRecord->font.pointSize()));
    m_widgetFontColor->setBackgroundColor(m_editedRecord->fontColor);
}

// Recomputes the size before asking for a repaint. Reporting is left to the callers, which lets
// onTitleChanged redraw at every keystroke without emitting objectPropertyChanged.
void MindMapConfig::nodeChanged(bool resize)
{
    if (m_editedNode) {
        if (resize)
            m_editedNode->updateSize();
        m_editedNode->update();
    }
}

void MindMapConfig::onTitleChanged(QString title)
{
    if (!m_editedRecord)
        return;
    // With no current row the lookup gives null, and just the record is updated.
    if (QTableWidgetItem *cell = m_table->item(m_table->currentRow(), 1))
        cell->setText(title);
    m_editedRecord->title = title;
    nodeChanged(true);
}

// Reports a title once, when Return is pressed or the field loses focus, rather than for each
// letter. The record is shared and can outlive the guarded node pointer, so receivers must be
// ready for a null object.
void MindMapConfig::onTitleEditingFinished()
{
    if (!m_editedRecord)
        return;
    emit objectPropertyChanged(m_editedNode.data());
}

void MindMapConfig::onFontChanged(int rowId)
{
    Q_UNUSED(rowId)
    if (!m_editedRecord)
        return;
    // The family is read from the box's text, which is why the index goes unused.
    m_editedRecord->font.setFamily(m_comboFont->currentText());
    nodeChanged(true);
    emit objectPropertyChanged(m_editedNode.data());
}

void MindMapConfig::onFontSizeChanged(int rowId)
{
    Q_UNUSED(rowId)
    if (!m_editedRecord)
        return;
    // The entry is text, so "24" becomes a point size of 24.
    m_editedRecord->font.setPointSize(m_comboFontSize->currentText().toInt());
    nodeChanged(true);
    emit objectPropertyChanged(m_editedNode.data());
}

void MindMapConfig::changeFontColor()
{
    if (!m_editedRecord)
        return;
    const QColor color = QColorDialog::getColor(m_widgetFontColor->backgroundColor(), this);
    // A cancelled dialog returns an invalid colour; the record then keeps the one it had.
    if (!color.isValid())
        return;
    m_editedRecord->fontColor = color;
    m_widgetFontColor->setBackgroundColor(color);
    // A new colour leaves the text's extent as it was, so a repaint is enough.
    nodeChanged(false);
    emit objectPropertyChanged(m_editedNode.data());
}

// There is nothing to write back, because each edit is already in its node's record.
void MindMapConfig::accept()
{
    m_editedRecord.clear();
    m_editedNode = nullptr;
    // The cells go before the rows. If removing the rows changes the selection, onTableItemChanged
    // finds no cell and cannot pick a node again.
    m_table->clearContents();
    m_table->setRowCount(0);
    close();
}

// The saved values are assigned into the existing record, so other holders of the same pointer,
// such as m_records, see them too.
void MindMapConfig::cancel()
{
    // Puts back what the nodes showed when they were handed in; a node without a saved state
    // keeps its record rather than being blanked.
    for (const QPointer<BMindMap> &node : qAsConst(m_nodes)) {
        if (!node || !m_savedRecords.contains(node->objectId()) || !node->nodeData())
            continue;
        *node->nodeData() = m_savedRecords.value(node->objectId());
        node->setNodeData(node->nodeData());
        node->update();
        emit objectPropertyChanged(node.data());
    }
    m_editedRecord.clear();
    m_editedNode = nullptr;
    close();
}

// Sizes are worked out from the base constants each time, so repeated calls do not add up. The
// casts drop the fraction: at a scale of 1.5 the font gets 25 pixels from 25.5, and the tick
// button is 60 on a side.
void MindMapConfig::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    QFont font = this->font();
    font.setPixelSize(static_cast<int>(kLabelPixelSize * scale));
    // The casts give the list one element type, since labels and the line edit are different
    // classes.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_labelFont), static_cast<QWidget *>(m_labelFontColor),
          static_cast<QWidget *>(m_labelFontSize), static_cast<QWidget *>(m_labelTitle),
          static_cast<QWidget *>(m_editTitle)})
        widget->setFont(font);
    m_comboFont->setTextFont(font);
    m_comboFontSize->setTextFont(font);
    const int side = static_cast<int>(kButtonSide * scale);
    m_buttonOk->setMinMaxDimensions(side, side);
}

#include "moc_mindmapconfig.cpp"
