#ifndef CUSTOMTOOLLISTDIALOG_H
#define CUSTOMTOOLLISTDIALOG_H

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

// The teacher's list of their own programs, which the classic bar and the desktop side menu
// show as items. It is read from the settings once and written back, with the settings file
// saved at once, whenever the dialog closes.
class CustomToolListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CustomToolListDialog(QWidget *parent = nullptr);

    // Shows the dialog, not modally, centred on the screen's free area when it lies outside.
    void showOnScreen();

public slots:
    void newItem();
    void newItemCancel();
    void openFile();
    void addItem();
    void removeItem();
    void moveUp();
    void moveDown();
    void closeDialog();
    // Every way of closing (Close, the title bar's close button, Escape) ends here.
    void reject() override;

signals:
    // The list was written back and the settings file saved.
    void itemsChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void loadEntries();
    void saveEntries();
    // Takes a chosen program, or refuses it with a message when it cannot be run.
    void choose(const QString &path);
    void updateOkButton();
    void moveCurrent(int step);

    QLabel *m_title = nullptr;
    QStackedWidget *m_pages = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_pathCaption = nullptr;
    QLabel *m_icon = nullptr;
    QLineEdit *m_linePath = nullptr;
    QPushButton *m_buttonOpen = nullptr;
    QLabel *m_refusal = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLineEdit *m_lineName = nullptr;
    QLabel *m_parameterCaption = nullptr;
    QLineEdit *m_lineParameter = nullptr;
    QLabel *m_workPathCaption = nullptr;
    QLineEdit *m_lineWorkPath = nullptr;
    QLabel *m_remarkCaption = nullptr;
    QLineEdit *m_lineRemark = nullptr;
    QPushButton *m_buttonOK = nullptr;
    QPushButton *m_buttonCancel = nullptr;
    QFrame *m_frameButtons = nullptr;
    QPushButton *m_buttonNew = nullptr;
    QPushButton *m_buttonRemove = nullptr;
    QPushButton *m_buttonMoveUp = nullptr;
    QPushButton *m_buttonMoveDown = nullptr;
    QPushButton *m_buttonClose = nullptr;
};

#endif // CUSTOMTOOLLISTDIALOG_H
