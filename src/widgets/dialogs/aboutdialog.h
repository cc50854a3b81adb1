#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include "widgets/base/customwidget.h"

#include <QSize>
#include <QUrl>

class QLabel;

// The about box: the splash picture with the version and build date on it, a close button
// in its corner and a clickable area over the lower middle that opens the help page. It
// exists while it is open; closing destroys it and the next request builds a new one.
class AboutDialog : public CustomWidget
{
    Q_OBJECT
public:
    static AboutDialog *instance(QWidget *parent);
    ~AboutDialog() override;

    static QUrl helpPage();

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

    QLabel *m_versionLabel = nullptr;
    CustomWidget *m_closeButton = nullptr;
    CustomWidget *m_linkArea = nullptr;
    QSize m_pictureSize;
};

#endif // ABOUTDIALOG_H
