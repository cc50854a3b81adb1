#ifndef MINDMAPCONFIG_H
#define MINDMAPCONFIG_H

#include "mindmapnodedata.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>

class BMindMap;
class BObject;
class CustomComboBox;
class CustomDialogHeader;
class CustomLineEdit;
class QLabel;
class QTableWidget;

// The panel in which the title, font, size and colour of mind-map nodes are edited. Every
// change goes straight into the chosen node's record and onto the board; each finished change
// is reported so that it is recorded and published.
class MindMapConfig : public CustomWidget
{
    Q_OBJECT
public:
    explicit MindMapConfig(QWidget *parent = nullptr);
    ~MindMapConfig() override;

    void setNodes(const QList<BMindMap *> &nodes);
    QList<QSharedPointer<MindMapNodeData>> records() const { return m_records; }
    BMindMap *editedNode() const { return m_editedNode; }

    QTableWidget *tableWidget() const { return m_table; }
    CustomLineEdit *editTitle() const { return m_editTitle; }
    CustomComboBox *comboFont() const { return m_comboFont; }
    CustomComboBox *comboFontSize() const { return m_comboFontSize; }
    CustomWidget *widgetFontColor() const { return m_widgetFontColor; }
    CustomWidget *buttonOk() const { return m_buttonOk; }

signals:
    void objectPropertyChanged(BObject *object);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onTableItemChanged();
    void onTitleChanged(QString title);
    void onTitleEditingFinished();
    void onFontChanged(int rowId);
    void onFontSizeChanged(int rowId);
    void changeFontColor();
    void accept();
    void cancel();
    void updateScale();

private:
    void retranslate();
    void fillTable(const QList<QSharedPointer<MindMapNodeData>> &records);
    // The edited node recomputes its size (when asked), repaints and is reported.
    void nodeChanged(bool resize);

    CustomDialogHeader *m_header = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_labelTitle = nullptr;
    QLabel *m_labelFont = nullptr;
    QLabel *m_labelFontSize = nullptr;
    QLabel *m_labelFontColor = nullptr;
    CustomLineEdit *m_editTitle = nullptr;
    CustomComboBox *m_comboFont = nullptr;
    CustomComboBox *m_comboFontSize = nullptr;
    CustomWidget *m_widgetFontColor = nullptr;
    CustomWidget *m_buttonChangeColor = nullptr;
    CustomWidget *m_buttonOk = nullptr;

    QList<QSharedPointer<MindMapNodeData>> m_records;
    QSharedPointer<MindMapNodeData> m_editedRecord;
    QPointer<BMindMap> m_editedNode;
    QList<QPointer<BMindMap>> m_nodes;
    QMap<QString, MindMapNodeData> m_savedRecords;
};

#endif // MINDMAPCONFIG_H
