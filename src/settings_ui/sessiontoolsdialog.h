#ifndef SESSIONTOOLSDIALOG_H
#define SESSIONTOOLSDIALOG_H

#include "sessionpresentationtools.h"
#include "widgets/base/customwidget.h"

#include <memory>

namespace Ui {
class SessionToolsDialog;
}

// The touch interface's session tools panel: what a teacher sets up for a lesson (page
// backgrounds, a subject's instruments, presentation tools, external programs), one page
// each, chosen with the row of large menu buttons. It hides when the focus leaves it, and
// when a page has started what the teacher chose.
class SessionToolsDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit SessionToolsDialog(QWidget *parent = nullptr);
    ~SessionToolsDialog() override;

    QList<CustomWidget *> menuButtons() const;
    CustomWidget *currentMenuButton() const { return m_currentMenuButton; }
    QWidget *currentPage() const;

    // Hands the presentation page the maker of the touch interface's quick-pen bar.
    void setQuickPenBarMaker(const SessionPresentationTools::QuickPenBarMaker &maker);
    // Hides the quick-pen bar when it was made and shows; before the first use it does
    // nothing.
    void hideQuickPenToolbar();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    void updateScale();

private slots:
    void menuButtonClicked();
    void onAutoHideRequest(bool autoHide);

private:
    // The page buttons' captions in the interface language; again when it changes.
    void retranslateMenu();
    void setMenuButtonText(CustomWidget *button, const QString &text);
    // Builds the page at index in place of its placeholder, once: the pages hold well over
    // a hundred items, so they are made when first shown, not while the window starts.
    void ensurePage(int index);

    std::unique_ptr<Ui::SessionToolsDialog> ui;
    CustomWidget *m_currentMenuButton = nullptr;
    SessionPresentationTools *m_presentationPage = nullptr;
    SessionPresentationTools::QuickPenBarMaker m_quickPenBarMaker;
};

#endif // SESSIONTOOLSDIALOG_H
