#ifndef UPDATEWIDGET_H
#define UPDATEWIDGET_H

#include "core/appupdate.h"
#include "widgets/base/customwidget.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class UpdateWidget;
}

// The update page of the settings window: shows what the update checker reports, lets
// the user look for an update, download it, read what it brings, and install it now (after
// the question about saving the document) or at the next start.
class UpdateWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit UpdateWidget(QWidget *parent = nullptr);
    ~UpdateWidget() override;

    // The window whose document is saved before installing at once. The settings window
    // that hosts the panel hands it in; the installation only starts when the save left
    // no unsaved changes behind.
    template<typename Window>
    void setMainWindow(Window *window)
    {
        mainWindow = window;
        m_openSaveDialog = [window]() { window->saveFileDialog(); };
        m_documentModified = [window]() { return window->documents()->isDocumentModified(); };
        m_connectDocumentSaved = [this, window]() {
            connect(window, &Window::documentSaved, this, &UpdateWidget::documentSaved,
                    Qt::UniqueConnection);
        };
    }

public slots:
    void updateScale();

signals:
    void showUpdateWidgetRequest();
    void closeUpdateWidgetRequest();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void setStatusInfo(AppUpdate::Status status, QString text);
    void setStatusInfo(AppUpdate::Status status);
    void updateProgress(qlonglong received, qlonglong total);
    void installUpdate();
    void changePage();
    void saveAndInstallNow();
    void installNow();
    void documentSaved();

private:
    QList<CustomWidget *> buttons() const;
    void retranslate();
    // What the page says of a state; text is the update server's own message, if any.
    QString statusDescription(int state, const QString &text) const;

    std::unique_ptr<Ui::UpdateWidget> ui;
    QPointer<QWidget> mainWindow;
    int status = AppUpdate::ST_UP_TO_DATE;
    QString m_statusText;

    std::function<void()> m_openSaveDialog;
    std::function<bool()> m_documentModified;
    std::function<void()> m_connectDocumentSaved;
};

#endif // UPDATEWIDGET_H
