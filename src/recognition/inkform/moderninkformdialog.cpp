/*
 * Lays out the palette's buttons and turns clicks into changes of the current tool. A click on a
 * sketch tool runs through checkedTool(), which leaves that button alone checked, ends the
 * text-edit mode and lets setInkform() pass the matching tool to ToolSelection. The text-edit mode
 * itself is kept in ToolSelection, and the text button only follows its signal. Start and clear
 * are handed to the Inkform controller. Sizes are computed from the design constants and the
 * interface scale, so setupForm() has to run before setScale().
 */
#include "moderninkformdialog.h"

#include "core/settings.h"
#include "inkform.h"
#include "records/toolselection.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/Inkform/");
constexpr int kDesignWidth = 670;
constexpr int kDesignHeight = 85;
constexpr int kToolButtonSide = 65;
constexpr int kTextButtonSide = 30;
constexpr int kCloseButtonSide = 40;
const QColor kPaletteColor(32, 32, 37, 255);
const QColor kTextButtonColor(241, 241, 241);
const QColor kTextButtonCheckedColor(2, 180, 254);

// Makes a square button whose icon names are relative to the icon folder. The name set here is the
// widget's object name, not a visible caption.
CustomWidget *makeButton(QWidget *parent, const QString &name, int side, const QString &icon,
                         const QString &checkedIcon)
{
    auto *button = new CustomWidget(parent);
    button->setObjectName(name);
    button->setMinMaxDimensions(side, side);
    // Without a checked icon the second path stays empty; prefixing it regardless would give the
    // bare folder as an icon path.
    button->setIconPath(kIconFolder + icon,
                        checkedIcon.isEmpty() ? QString() : kIconFolder + checkedIcon,
                        Qt::IgnoreAspectRatio);
    return button;
}

void setSide(CustomWidget *button, int side)
{
    button->setMinMaxDimensions(side, side);
}
} // namespace

ModernInkformDialog::ModernInkformDialog(QWidget *parent)
    : CustomWidget(parent)
{
    // Comes first because everything below uses the buttons and the grid that it creates.
    setupForm();
    hide();
    setMovable(true, true, true, false);
    // setInkform() at the end of the constructor looks for a checked button, so creating the
    // palette also makes the pie chart the current tool.
    m_pieChart->setChecked(true);

    for (CustomWidget *tool : {m_pieChart, m_barChart, m_lineChart, m_flowChart, m_mindMap})
        connect(tool, &CustomWidget::clicked, this, &ModernInkformDialog::checkedTool);
    connect(m_buttonText, &CustomWidget::clicked, this, &ModernInkformDialog::switchTextMode);
    connect(m_buttonClose, &CustomWidget::clicked, this, &ModernInkformDialog::closeRequest);
    connect(m_buttonClear, &CustomWidget::clicked, this, &ModernInkformDialog::clearRequest);
    connect(m_startRecognition, &CustomWidget::clicked, this,
            &ModernInkformDialog::startRecognition);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ModernInkformDialog::updateScale);
    // The mode can be changed from outside the palette too; listening to ToolSelection keeps the
    // text button in step whoever changes it.
    connect(ToolSelection::instance(), &ToolSelection::inkformTextEditChanged, this,
            &ModernInkformDialog::inkformTextModeChanged);

    m_buttonText->setBackgroundEllipse(true);
    m_buttonText->setBackgroundColors(kTextButtonColor, kTextButtonCheckedColor);
    setBackgroundColor(kPaletteColor);
    setBackgroundRounded(true, -1, false);
    // This first call also stores the margins and spacing set in setupForm() as the base for later
    // scaling.
    setScale(Settings::instance()->uiScale);
    setInkform();
}

void ModernInkformDialog::setupForm()
{
    setObjectName(QStringLiteral("ModernInkformDialog"));
    setWindowTitle(tr("Form"));
    resize(kDesignWidth, kDesignHeight);

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // This spacing and the margins below are the values for scale 1; setScale() reads them back
    // from the layout on its first call.
    m_gridLayout->setHorizontalSpacing(10);
    m_gridLayout->setVerticalSpacing(0);
    m_gridLayout->setContentsMargins(20, 10, 10, 10);

    m_pieChart = makeButton(this, QStringLiteral("pieChart"), kToolButtonSide,
                            QStringLiteral("PieChart.png"), QStringLiteral("PieChartActive.png"));
    m_lineChart
            = makeButton(this, QStringLiteral("lineChart"), kToolButtonSide,
                         QStringLiteral("LineChart.png"), QStringLiteral("LineChartActive.png"));
    m_barChart = makeButton(this, QStringLiteral("barChart"), kToolButtonSide,
                            QStringLiteral("BarChart.png"), QStringLiteral("BarChartActive.png"));
    m_flowChart
            = makeButton(this, QStringLiteral("flowChart"), kToolButtonSide,
                         QStringLiteral("FlowChart.png"), QStringLiteral("FlowChartActive.png"));
    m_mindMap = makeButton(this, QStringLiteral("mindMap"), kToolButtonSide,
                           QStringLiteral("MindMap.png"), QStringLiteral("MindMapActive.png"));
    m_buttonText = makeButton(this, QStringLiteral("buttonText"), kTextButtonSide,
                              QStringLiteral("Handwriting.png"), QString());
    m_startRecognition
            = makeButton(this, QStringLiteral("startRecognition"), kToolButtonSide,
                         QStringLiteral("StartReco.png"), QStringLiteral("StartRecoActive.png"));
    m_buttonClear = makeButton(this, QStringLiteral("buttonClear"), kToolButtonSide,
                               QStringLiteral("Clear.png"), QStringLiteral("ClearActive.png"));
    m_buttonClose = makeButton(this, QStringLiteral("buttonClose"), kCloseButtonSide,
                               QStringLiteral("Close.png"), QString());

    m_gridLayout->addWidget(m_pieChart, 0, 0);
    m_gridLayout->addWidget(m_lineChart, 0, 1);
    m_gridLayout->addWidget(m_barChart, 0, 2);
    m_gridLayout->addWidget(m_flowChart, 0, 3);
    m_gridLayout->addWidget(m_mindMap, 0, 4);

    auto *textColumn = new QVBoxLayout();
    textColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    // The expanding spacer above takes the spare height and keeps the small text button at the
    // bottom of its column.
    textColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    textColumn->addWidget(m_buttonText);
    m_gridLayout->addLayout(textColumn, 0, 5);

    // Takes the spare width, so that the sketch tools stay left and the start, clear and close
    // buttons stay right.
    m_gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                          6);
    m_gridLayout->addWidget(m_startRecognition, 0, 7);
    m_gridLayout->addWidget(m_buttonClear, 0, 8);
    m_gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                          9);

    auto *closeColumn = new QVBoxLayout();
    closeColumn->setObjectName(QStringLiteral("verticalLayout"));
    // Only the top margin is changed; the other three keep what the layout reports.
    QMargins closeMargins = closeColumn->contentsMargins();
    closeMargins.setTop(0);
    closeColumn->setContentsMargins(closeMargins);
    closeColumn->addWidget(m_buttonClose);
    m_gridLayout->addLayout(closeColumn, 0, 10);
}

void ModernInkformDialog::startRecognition()
{
    // Through the controller, which holds it back while a handwriting read waits.
    Inkform::instance()->buildObjects();
}

// Scales from the design values, not from the present sizes, so repeated calls add up no error:
// scale 1.5 gives a width of 1005, and going back to 1 gives exactly 670 again.
void ModernInkformDialog::setScale(double scale)
{
    // Null margins mean that nothing has been saved yet. The left margin of 20 makes the saved
    // value non-null, so later calls do not take already scaled margins for the base.
    if (m_savedMargins.isNull()) {
        m_savedMargins = m_gridLayout->contentsMargins();
        m_savedSpacing = m_gridLayout->horizontalSpacing();
    }
    // Fractions are cut off, not rounded: at scale 1.5 the height of 85 becomes 127 and a tool
    // button of 65 becomes 97.
    const auto scaled = [scale](int value) { return static_cast<int>(value * scale); };
    m_gridLayout->setContentsMargins(scaled(m_savedMargins.left()), scaled(m_savedMargins.top()),
                                     scaled(m_savedMargins.right()),
                                     scaled(m_savedMargins.bottom()));
    // The vertical spacing is 0 and needs no scaling.
    m_gridLayout->setHorizontalSpacing(scaled(m_savedSpacing));
    resize(scaled(kDesignWidth), scaled(kDesignHeight));

    for (CustomWidget *button : {m_pieChart, m_lineChart, m_barChart, m_flowChart, m_mindMap,
                                 m_startRecognition, m_buttonClear})
        setSide(button, scaled(kToolButtonSide));
    setSide(m_buttonText, scaled(kTextButtonSide));
    setSide(m_buttonClose, scaled(kCloseButtonSide));
}

void ModernInkformDialog::setInkform()
{
    ToolSelection *tools = ToolSelection::instance();
    // Going from an outside tool to the pie chart and then to the bar chart still remembers the
    // outside tool, because the second change starts from within the Inkform group.
    if (ToolSelection::toolGroup(tools->currentTool()) != ToolSelection::T_INKFORM)
        m_previousTool = tools->currentTool();

    const QList<QPair<CustomWidget *, ToolSelection::Tools>> buttons
            = {{m_pieChart, ToolSelection::T_INKFORM_PIE_CHART},
               {m_barChart, ToolSelection::T_INKFORM_BAR_CHART},
               {m_lineChart, ToolSelection::T_INKFORM_LINE_CHART},
               {m_flowChart, ToolSelection::T_INKFORM_FLOW_CHART},
               {m_mindMap, ToolSelection::T_INKFORM_MIND_MAP}};
    // The first checked button in list order wins; with none checked the current tool is left as
    // it is.
    for (const auto &button : buttons) {
        if (button.first->isChecked()) {
            tools->setCurrentTool(button.second);
            return;
        }
    }
}

void ModernInkformDialog::checkedTool()
{
    // sender() is null when this slot is called directly rather than by a signal. The check marks
    // then stay as they are, but the text-edit mode is still ended and the tool set again.
    auto *tool = qobject_cast<CustomWidget *>(sender());
    const QList<CustomWidget *> tools
            = {m_pieChart, m_barChart, m_lineChart, m_flowChart, m_mindMap};
    // Setting all five buttons makes them exclusive, and a click on the tool already chosen leaves
    // it checked instead of leaving none.
    if (tools.contains(tool)) {
        for (CustomWidget *button : tools)
            button->setChecked(button == tool);
        // Handwriting inside the sketch is read for the charts only.
        m_buttonText->setVisible(tool != m_flowChart && tool != m_mindMap);
    }
    // The checked button mirrors an active text-edit mode, so this toggle can only switch it off.
    // Otherwise the mode could stay on for a flow chart or mind map, where the button to end it
    // has just been hidden.
    if (m_buttonText->isChecked())
        switchTextMode();
    // Runs after the check marks are updated, because it finds the tool by them.
    setInkform();
}

// Only the buttons are disabled. The slots still work when called from code, and the text button
// goes on following the mode.
void ModernInkformDialog::setLocked(bool locked)
{
    for (CustomWidget *button : {m_pieChart, m_lineChart, m_barChart, m_flowChart, m_mindMap,
                                 m_buttonText, m_startRecognition, m_buttonClear, m_buttonClose})
        button->setEnabled(!locked);
}

// Brings back the tool last in use outside the Inkform group, then hides the palette. The tool is
// stored as an int, hence the cast.
void ModernInkformDialog::closeRequest()
{
    ToolSelection::instance()->setCurrentTool(static_cast<ToolSelection::Tools>(m_previousTool));
    hideWidget();
}

void ModernInkformDialog::clearRequest()
{
    Inkform::instance()->clear();
}

// The slot takes no value from the signal, so the scale is read from the settings again.
void ModernInkformDialog::updateScale()
{
    setScale(Settings::instance()->uiScale);
}

// Changes the mode only; the button's check mark follows when ToolSelection reports the change to
// inkformTextModeChanged().
void ModernInkformDialog::switchTextMode()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setInkformTextEditActive(!tools->isInkformTextEditActive());
}

// Updates the button without writing to ToolSelection, which already holds the new mode.
void ModernInkformDialog::inkformTextModeChanged(bool active)
{
    m_buttonText->setChecked(active);
}

#include "moc_moderninkformdialog.cpp"
