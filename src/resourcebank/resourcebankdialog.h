#ifndef RESOURCEBANKDIALOG_H
#define RESOURCEBANKDIALOG_H

#include "widgets/base/customwidget.h"
#include "widgets/controls/pulloutpanel.h"

#include <QPoint>
#include <QPointer>

// The resource bank: the tall side panel of the touch interface in which the teacher browses
// resource folders and puts files on the board. It slides in on its side handle and hides
// itself when it loses the focus, unless it is kept open.
class ResourceBankDialog : public CustomWidget, public PullOutPanel
{
    Q_OBJECT
public:
    explicit ResourceBankDialog(QWidget *parent = nullptr);

    void setPullOutWidget(QWidget *handle) override;
    QWidget *pullOutWidget() const { return m_pullOutWidget; }

    // Kept open, the bank ignores losing the focus and its handle leaves it alone.
    bool isKeptOpen() const override { return keepOpen; }
    void setKeepOpen(bool keep);

private slots:
    void onFocusOut(QPoint globalPoint);

private:
    bool keepOpen = false;
    QPointer<QWidget> m_pullOutWidget;
};

#endif // RESOURCEBANKDIALOG_H
