#ifndef SESSIONCUSTOMTOOLS_H
#define SESSIONCUSTOMTOOLS_H

#include "widgets/base/customwidget.h"

#include <QPixmap>

class CustomLineEdit;
class QGridLayout;
class QLabel;
class QScrollArea;

// The external programs page of the session tools panel: the teacher's own programs as
// tiles that start them, and a fold-out form that adds, changes and deletes them. The
// programs are the same three settings lists the classic bar's External Apps row shows.
class SessionCustomTools : public CustomWidget
{
    Q_OBJECT
public:
    explicit SessionCustomTools(QWidget *parent = nullptr);

    CustomWidget *showButton() const { return m_buttonShow; }
    QWidget *editForm() const { return m_widgetEdit; }
    CustomWidget *chooseFileButton() const { return m_buttonChooseFile; }
    CustomWidget *saveButton() const { return m_buttonSave; }
    CustomWidget *deleteButton() const { return m_buttonDelete; }
    CustomLineEdit *nameEdit() const { return m_leName; }
    CustomLineEdit *pathEdit() const { return m_lePath; }
    CustomLineEdit *parametersEdit() const { return m_leParameters; }
    CustomLineEdit *workPathEdit() const { return m_leWorkPath; }
    CustomLineEdit *remarkEdit() const { return m_leRemark; }
    QLabel *errorLabel() const { return m_lError; }
    CustomWidget *iconWidget() const { return m_icon; }
    // Says how to add a program while none is set.
    QLabel *emptyHint() const { return m_emptyHint; }
    // The tiles' buttons in grid order, each named after its program's name.
    QList<CustomWidget *> shortcutButtons() const;

signals:
    void hideWidgetRequest();
    // False while the edit form is open, so that its file dialog does not close the panel.
    void autoHideRequest(bool autoHide);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void buttonShowClicked();
    void loadShortcutItems();
    void addShortcutItem(const QString &name, const QPixmap &icon, const QString &description);
    void shortcutItemClicked();
    void openShortcutFile();
    void saveShortcutItem();
    void deleteShortcutItem();
    void updateScale();

private:
    void buildForm();
    void retranslate();
    QLabel *addLabel(int row, const QString &name);
    CustomLineEdit *addEdit(int row, const QString &name);
    CustomWidget *addFormButton(const QString &name, const QString &icon, const QString &text,
                                int width);
    void setCaptionSizes();
    void setFormFonts();
    // Writes the lists and tells the bars that show them.
    void storeSettings();

    CustomWidget *m_header = nullptr;
    CustomWidget *m_buttonShow = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    CustomWidget *m_contents = nullptr;
    QWidget *m_widgetEdit = nullptr;
    QGridLayout *m_editGrid = nullptr;
    QWidget *m_widgetCustomTools = nullptr;
    QGridLayout *m_tileGrid = nullptr;
    CustomWidget *m_icon = nullptr;
    CustomWidget *m_buttonChooseFile = nullptr;
    CustomWidget *m_buttonDelete = nullptr;
    CustomWidget *m_buttonSave = nullptr;
    CustomLineEdit *m_leName = nullptr;
    CustomLineEdit *m_lePath = nullptr;
    CustomLineEdit *m_leParameters = nullptr;
    CustomLineEdit *m_leWorkPath = nullptr;
    CustomLineEdit *m_leRemark = nullptr;
    QList<QLabel *> m_labels;
    QLabel *m_lError = nullptr;
    QLabel *m_emptyHint = nullptr;
    // Set while this page writes the lists, so that it does not rebuild its own tiles.
    bool m_storing = false;
};

#endif // SESSIONCUSTOMTOOLS_H
