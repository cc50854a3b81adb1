#ifndef SLIDESHOWWIDGET_H
#define SLIDESHOWWIDGET_H

#include "slideshow.h"
#include "widgets/base/customwidget.h"

#include <QPointer>

class BDocumentManager;
class CustomDialogHeader;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The slide show's set-up: one table row per page with the seconds it is shown for, a field
// that gives all pages one delay, and Start and Cancel. It lives until it is closed.
class SlideShowWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit SlideShowWidget(QWidget *parent = nullptr);

    // The manager whose document's pages the table lists; without one it lists the delays.
    void setDocumentManager(BDocumentManager *manager);
    // Fills the table, one row per page, and shows the dialog.
    void setPageDelays(SlideShowData delays);

    QTableWidget *table() const { return m_table; }

public slots:
    void start();
    void onApplyToAll();
    void onClose();
    void updateScale();

signals:
    void startSlideShow(SlideShowData data);

private:
    void buildForm();

    QPointer<BDocumentManager> m_documentManager;
    CustomDialogHeader *m_header = nullptr;
    QTableWidget *m_table = nullptr;
    QSpinBox *m_delayToAll = nullptr;
    QPushButton *m_applyToAll = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
};

#endif // SLIDESHOWWIDGET_H
