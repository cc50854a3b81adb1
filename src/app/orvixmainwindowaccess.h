#ifndef ORVIXMAINWINDOWACCESS_H
#define ORVIXMAINWINDOWACCESS_H

#include "orvix/orvixboardaccess.h"

class MainWindow;

// The main window as the remote control reaches it.
class OrvixMainWindowAccess : public OrvixBoardAccess
{
public:
    explicit OrvixMainWindowAccess(MainWindow *window);
    ~OrvixMainWindowAccess() override;

    bool startViewingMode(bool newDocument) override;
    void stopViewingMode(bool newDocument) override;
    QString checkDocument(const QString &path) const override;
    bool isPasswordProtected(const QString &path) const override;
    void openFile(const QString &path) override;
    bool hasUnsavedChanges() const override;
    QString keepUnsavedDocument() override;
    int pageCount() const override;
    int currentPage() const override;
    void setCurrentPage(int index) override;
    void notifyTeacher(const QString &text) override;
    QWidget *boardWidget() const override;

private:
    // Why a protected file does not open from a viewer's request.
    static QString passwordReason();
    // Why the file does not load into a document of its own; empty when it does.
    QString loadAside(const QString &path, int format) const;

    MainWindow *m_window;
};

#endif // ORVIXMAINWINDOWACCESS_H
