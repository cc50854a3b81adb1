#ifndef CHARTCONFIG_H
#define CHARTCONFIG_H

#include "chartdata.h"
#include "widgets/base/customwidget.h"

#include <QPointer>

class Chart;
class CustomCheckBox;
class CustomComboBox;
class CustomDialogHeader;
class CustomLineEdit;
class CustomSliderWidget;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QTableWidget;
class QVBoxLayout;

// The floating dialog in which the user types a chart's rows of titles and values, its
// title, type, colour and opacity, and applies them. The result leaves as a ChartData; the
// board turns it into a new chart or applies it to the chart being edited.
class ChartConfig : public CustomWidget
{
    Q_OBJECT
public:
    explicit ChartConfig(QWidget *parent = nullptr);

    void setEditedChart(Chart *chart);
    void clearEditedChart();
    bool isEditingChart() const;
    Chart *editedChart() const;

    // The form's fields, as the user sees them.
    CustomLineEdit *chartTitle() const { return m_chartTitle; }
    CustomComboBox *chartType() const { return m_chartType; }
    CustomWidget *colorWidget() const { return m_colorWidget; }
    CustomSliderWidget *transparency() const { return m_transparency; }
    CustomCheckBox *pieChartBorder() const { return m_pieChartBorder; }
    CustomCheckBox *flatPieChart() const { return m_flatPieChart; }
    CustomLineEdit *chartEntryTitle() const { return m_chartEntryTitle; }
    CustomLineEdit *chartEntryValue() const { return m_chartEntryValue; }
    QTableWidget *chartData() const { return m_chartData; }
    CustomWidget *addEntryButton() const { return m_addEntry; }
    CustomWidget *editEntryButton() const { return m_editEntry; }
    CustomWidget *deleteEntryButton() const { return m_deleteEntry; }
    CustomWidget *createChartButton() const { return m_createChart; }

signals:
    void createChart(ChartData data);

public slots:
    // Builds a record from the form and emits it; nothing while the table is empty.
    void setChart();
    // Edits the chart: as setEditedChart().
    void setChart(Chart *chart);
    void setData(ChartData data);
    void addDataEntry();
    void editDataEntry();
    void deleteDataEntry();
    void cellSelected(int x, int y);
    void chooseColor();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void checkFocusOut();
    void setChartType(int type);
    void checkedTool();
    void addChart();
    void enableOrDisableCreateButton();
    void updateScale();

private:
    // The chart as the form describes it.
    ChartData formData() const;
    void buildForm();
    void setupWidgets();
    void retranslate();
    void connectSignals();
    void loadForm();
    CustomWidget *makeButton(const QString &name, const QString &text);
    static QStringList chartTypeNames();

    int m_row = 0;
    QPointer<Chart> m_editedChart;
    ChartData m_data;
    // What the form holds when the editor is made; a new chart starts from it.
    ChartData m_freshData;

    QVBoxLayout *m_verticalLayout = nullptr;
    CustomDialogHeader *m_header = nullptr;
    CustomWidget *m_bgWidget = nullptr;
    QGroupBox *m_gbChartSettings = nullptr;
    QGroupBox *m_gbChartDataEntry = nullptr;
    QGroupBox *m_gbChartData = nullptr;
    QVBoxLayout *m_gbChartSettingsLayout = nullptr;
    QVBoxLayout *m_gbChartDataEntryLayout = nullptr;
    QGridLayout *m_gridLayoutSettings = nullptr;
    QFormLayout *m_formLayoutData = nullptr;
    QLabel *m_labelChartTitle = nullptr;
    QLabel *m_labelChartType = nullptr;
    QLabel *m_labelColor = nullptr;
    QLabel *m_labelTranspareny = nullptr;
    QLabel *m_labelChartEntryTitle = nullptr;
    QLabel *m_labelChartEntryValue = nullptr;
    CustomLineEdit *m_chartTitle = nullptr;
    CustomComboBox *m_chartType = nullptr;
    CustomWidget *m_colorWidget = nullptr;
    CustomWidget *m_changeColor = nullptr;
    CustomSliderWidget *m_transparency = nullptr;
    CustomCheckBox *m_pieChartBorder = nullptr;
    CustomCheckBox *m_flatPieChart = nullptr;
    CustomLineEdit *m_chartEntryTitle = nullptr;
    CustomLineEdit *m_chartEntryValue = nullptr;
    CustomWidget *m_addEntry = nullptr;
    CustomWidget *m_editEntry = nullptr;
    CustomWidget *m_deleteEntry = nullptr;
    QTableWidget *m_chartData = nullptr;
    CustomWidget *m_createChart = nullptr;
};

#endif // CHARTCONFIG_H
