#ifndef ITEMSETASBACKGROUNDWIDGET_H
#define ITEMSETASBACKGROUNDWIDGET_H

#include "widgets/base/customwidget.h"

class CustomDialogHeader;

// The "Set as background" pop-up: the teacher picks how the selected picture fills the
// page (fit, padding or centre) and the owner makes it the page background.
class ItemSetAsBackgroundWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit ItemSetAsBackgroundWidget(QWidget *parent = nullptr);

    void setImageId(const QString &id);
    QString imageId() const { return m_imageId; }
    // The page background's fill mode of the last choice (0 fit, 2 padding, 4 centre).
    qint16 fillMode() const { return chosenFillMode; }
    void setParentWidget(QWidget *parent);

signals:
    void setAsBackground(QString imgId);

private slots:
    void closeWidget();

private:
    void applyWindowSettings();

    CustomDialogHeader *m_header = nullptr;
    CustomWidget *m_fit = nullptr;
    CustomWidget *m_padding = nullptr;
    CustomWidget *m_center = nullptr;
    qint16 chosenFillMode = 0;
    QString m_imageId;
};

#endif // ITEMSETASBACKGROUNDWIDGET_H
