#ifndef SAVEFILEDIALOG_H
#define SAVEFILEDIALOG_H

#include "widgets/dialogs/filepicker.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The file dialog in which the user names a document to save. For the native type it offers
// a password field, and, when the notebook holds notes, a "Save notes" box.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    explicit SaveFileDialog(QWidget *parent = nullptr);

    // The password typed while the field is shown; empty otherwise.
    QString password() const;
    void setPasswordAllowed(bool allowed);
    // Tells the notebook whether the next save writes the notes.
    void applyNotesChoice();
    // Presets the "Save notes" box for the next showing.
    void setSaveNotes(bool save);
    bool isSaveNotesChecked() const;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void addPasswordEdit();
    void addNotesCheckBox();
    void fileTypeChanged(const QString &text);

private:
    QComboBox *fileTypeBox();
    void watchFileType(QComboBox *box);
    // The toolkit's dialog only disables Save for a name the file system cannot take; this
    // says why.
    void addNameCheck();
    void checkName(const QString &typed);
    // The typed name follows the chosen type's ending.
    void matchNameToType(const QString &filter);

    QLineEdit *m_passwordEdit = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QCheckBox *m_notesBox = nullptr;
    QLabel *m_nameTooLong = nullptr;
    bool m_passwordShown = false;
    bool m_passwordAllowed = true;
    bool m_fileTypeWatched = false;
    bool m_saveNotes = true;
};

// The ending a filter such as "Tavrin document (*.tavrin)" gives a name typed without one
// ("tavrin"); empty for a filter without a pattern's dot.
QString filterSuffix(const QString &filter);
// The name a dialog offers for a type of the given ending: another of the filters' endings is
// replaced by it, any other name gets it added.
QString nameOfType(const QString &name, const QString &suffix, const QStringList &filters);
// The file an accepted name is saved as: a name that ends as one of the filters' types is the
// file the dialog asked about and is kept; any other gets the chosen type's ending.
QString savedNameOf(const QString &name, const QString &suffix, const QStringList &filters);
// Sets the dialog's default suffix from a filter such as "Tavrin document (*.tavrin)".
void setDialogDefaultSuffix(QFileDialog *dialog, const QString &filter);
// "Untitled" in the interface's language, as a file's base name: without the characters
// that no file system takes, and the English word if the translation keeps nothing.
QString untitledBaseName();
// A name for a lesson that has none yet, in folder: "Untitled", numbered past the names of the
// files already there, with the ending suffix.
QString untitledFileName(const QString &folder, const QString &suffix);

#endif // SAVEFILEDIALOG_H
