#ifndef SAVEFILEDIALOG_H
#define SAVEFILEDIALOG_H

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
// Whether the desktop brings a file dialog of its own. Without one the toolkit shows its own
// widget dialog, which offers less than SaveFileDialog.
bool hasSystemFileDialog();
// Puts the user's home, documents, pictures and desktop folders that exist, and the file
// system's root, into the dialog's side bar.
void setStandardSidebar(QFileDialog *dialog);
// The detail view's Name column takes the room the other columns leave beside their contents.
void fitFileColumns(QFileDialog *dialog);
// Where a dialog's frame of the wanted size goes: no smaller than least, no larger than the
// available screen, centred on the window's frame and moved back inside the screen.
QRect fittedDialogFrame(const QSize &wanted, const QSize &least, const QRect &window,
                        const QRect &available);
// Readies the toolkit's dialog before it shows over the window of `over`: the standard side
// bar, the columns, and a size that shows the folder box's path and every column, up to the
// screen, without the program's own folders (hideProgramFolders). What an earlier run left in
// the dialog's saved state is overridden. A save dialog's suggested base name is selected
// (selectSuggestedBaseName).
void fitFileDialog(QFileDialog *dialog, const QWidget *over);
// Shows the dialog application-modal over the window of `over`, in the detail view and fitted
// (fitFileDialog) before and once it is shown; the caller runs it with exec().
void showFittedFileDialog(QFileDialog *dialog, const QWidget *over);
// A name for a lesson that has none yet, in folder: "Untitled", numbered past the names of the
// files already there, with the ending suffix.
QString untitledFileName(const QString &folder, const QString &suffix);
// Each time the save dialog shows, its suggested name's base is selected, and the first click
// into the name selects it again: what the teacher then types replaces the base, and the
// ending stays.
void selectSuggestedBaseName(QFileDialog *dialog);

// The dialog's lists leave out the folders the program keeps beside the teacher's lessons
// (backups, collections, the resource banks).
void hideProgramFolders(QFileDialog *dialog);
// The file pickers of the program start where the teacher's files are. Each kind of picker
// ("pictures", "links", "exports", ...) opens in the folder last chosen from with it, else in
// the Pictures folder for pictures and in the documents folder for the rest.
QString pickerStartFolder(const QString &kind);
void rememberPickerFolder(const QString &kind, const QString &chosenFile);
// A file to open, chosen in a picker of that kind fitted over parent's window; empty when the
// teacher backs out.
QString pickFileToOpen(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind);
// A name to write under, chosen in a save picker of that kind that offers suggestedName
// (a name without folder); chosenFilter receives the filter the teacher chose.
QString pickFileToSave(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind, const QString &suggestedName,
                       QString *chosenFilter = nullptr);

#endif // SAVEFILEDIALOG_H
