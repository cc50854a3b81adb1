#ifndef CUSTOMPAGEWIDGET_H
#define CUSTOMPAGEWIDGET_H

#include "widgets/base/customwidget.h"

#include <QColor>
#include <QString>

class CustomCheckBox;
class ImageWidget;
class QHBoxLayout;
class QLabel;
class QPixmap;
class QVBoxLayout;

// One page thumbnail of the pages dialog: the page's preview, its number, buttons that add a
// page, duplicate this one or move it up and down, and a select box for removals. It knows
// the page only by id, group and preview picture.
class CustomPageWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomPageWidget(QWidget *parent = nullptr);

    QString pageId() const { return m_pageId; }
    void setPageId(const QString &id) { m_pageId = id; }
    QString pageGroup() const { return m_pageGroup; }
    void setPageGroup(const QString &group) { m_pageGroup = group; }
    int pageNumber() const { return m_pageNumber; }
    // The page's own preview, shown by pointer so that a new render shows at the next paint.
    void setPreview(const QPixmap *preview);
    // The page's preview that the thumbnail shows.
    const QPixmap *previewSource() const { return m_previewSource; }

public slots:
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setPageNumber(int number);
    bool isRemoveSelected() const;
    void showSelectButton(bool show);
    void setRemoveSelected();
    void setRemoveSelected(bool selected);
    void setFontColor(const QColor &color);
    void setScale(double scale);

signals:
    void addRequest();
    void duplicateRequest();
    void moveWidgetUpRequest();
    void moveWidgetDownRequest();

private:
    void placeSelectBox();

    bool m_selected = false;
    ImageWidget *m_preview = nullptr;
    const QPixmap *m_previewSource = nullptr;
    CustomWidget *m_addButton = nullptr;
    CustomWidget *m_duplicateButton = nullptr;
    CustomCheckBox *m_selectBox = nullptr;
    CustomWidget *m_upButton = nullptr;
    CustomWidget *m_downButton = nullptr;
    QLabel *m_numberLabel = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
    QVBoxLayout *m_leftColumn = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
    int m_pageNumber = 0;
    double m_scale = 1.0;
    QString m_pageId;
    QString m_pageGroup;
};

#endif // CUSTOMPAGEWIDGET_H
