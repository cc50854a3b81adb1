/*
 * Declares a panel whose state is one LibraryUpdate::Status with a text beside it, both held here
 * so that status() can answer without asking the updater. Reports come in through public slots,
 * which lets signals be connected to them directly. The child widgets are plain pointers that
 * start null, so code that may run before they are set must not follow them.
 */
#ifndef LIBRARYWIDGET_H
#define LIBRARYWIDGET_H

#include "libraryupdate.h"
#include "widgets/base/customwidget.h"

class CustomProgressBar;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QTextEdit;

// The settings window's panel of the downloadable clip-art library: it shows the installed
// version, gets or updates the library through LibraryUpdate and follows its progress.
class LibraryWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit LibraryWidget(QWidget *parent = nullptr);

    LibraryUpdate::Status status() const { return m_status; }

public slots:
    // The text may be left out: a caller with only a status to tell passes a null QString.
    void setStatusInfo(LibraryUpdate::Status status, QString text = QString());
    void updateProgress(qlonglong value, qlonglong max);
    void showDetails();
    void updateScale();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    QList<CustomWidget *> buttons() const;

    QGridLayout *m_layout = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page = nullptr;
    QWidget *page_2 = nullptr;
    CustomWidget *widgetButtons = nullptr;
    CustomWidget *buttonGetLibrary = nullptr;
    CustomWidget *buttonUpdateAnyway = nullptr;
    CustomWidget *libraryLogo = nullptr;
    QLabel *description = nullptr;
    CustomWidget *icon = nullptr;
    CustomProgressBar *progressBar = nullptr;
    CustomWidget *buttonDetails = nullptr;
    CustomWidget *buttonHideDetails = nullptr;
    CustomWidget *showDetailsIcon = nullptr;
    QTextEdit *textDetails = nullptr;

    // IDLE until another status is stored, so status() has a defined answer from the start.
    LibraryUpdate::Status m_status = LibraryUpdate::IDLE;
    QString m_statusText;
};

#endif // LIBRARYWIDGET_H
