#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include "widgets/base/customwidget.h"

#include <QSize>
#include <QUrl>

#include <functional>

class QLabel;

// The about box: the splash picture with the version and build date on it, a close button
// in its corner and a clickable area over the lower middle that opens the help page that
// comes with the program. It exists while it is open; closing destroys it and the next
// request builds a new one.
class AboutDialog : public CustomWidget
{
    Q_OBJECT
public:
    static AboutDialog *instance(QWidget *parent);
    ~AboutDialog() override;

    using MessageReporter = std::function<void(const QString &message)>;

    // The help page as a file in the program's temporary folder, where the first click on the
    // link area writes it.
    static QUrl helpPage();
    // Where the box tells the teacher that the help page cannot be opened; the message panel
    // lives in a higher layer. Without one the message is only logged.
    static void setMessageReporter(MessageReporter reporter);

    QLabel *versionLabel() const { return m_versionLabel; }
    CustomWidget *closeButton() const { return m_closeButton; }
    CustomWidget *linkArea() const { return m_linkArea; }

public slots:
    void showWidget(bool showLower);
    void showWidget();
    void updateScale();

private slots:
    void linkClicked();
    void closeWindow();

private:
    explicit AboutDialog(QWidget *parent);
    // Writes the built-in page to helpPage() unless it is already there; false when the
    // temporary folder cannot take it.
    static bool writeHelpPage();
    static void report(const QString &message);

    QLabel *m_versionLabel = nullptr;
    CustomWidget *m_closeButton = nullptr;
    CustomWidget *m_linkArea = nullptr;
    QSize m_pictureSize;
};

#endif // ABOUTDIALOG_H
