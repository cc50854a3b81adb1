#ifndef FILEPICKER_H
#define FILEPICKER_H

#include <QFileDialog>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// The program's file pickers, one rule for all: each kind of picker ("pictures", "links",
// "exports", "applications", "recordings", ...) opens in the folder last chosen from with it,
// else in the Pictures folder for pictures and in the documents folder for the rest, at a
// size that shows the folder's path and every column, without the program's own folders.

// Whether the desktop brings a file dialog of its own. Without one the toolkit shows its own
// widget dialog, which offers less than the program's own save dialog.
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
// Each time the save dialog shows, its suggested name's base is selected, and the first click
// into the name selects it again: what the teacher then types replaces the base, and the
// ending stays.
void selectSuggestedBaseName(QFileDialog *dialog);

// The dialog's lists leave out the folders the program keeps beside the teacher's lessons
// (backups, collections, the resource banks); a folder picker lists them.
void hideProgramFolders(QFileDialog *dialog);
// Where a picker of that kind starts, and the memory of the folder chosen from.
QString pickerStartFolder(const QString &kind);
void rememberPickerFolder(const QString &kind, const QString &chosenFile);
// Runs a dialog the caller has set up (its filters, mode and options) as a picker of that
// kind fitted over the window of `over`, and remembers the chosen file's folder (or the
// chosen folder) for the kind; empty when the teacher backs out. whenShown runs once the
// dialog stands where it shows, before the teacher answers.
QString runFilePicker(QFileDialog *dialog, QWidget *over, const QString &kind,
                      const std::function<void(QFileDialog *)> &whenShown = {});
// How a running picker offers the on-screen keyboard to its fields (offered true) and takes
// it back when it closes; the program sets it, so that every picker offers the keyboard.
using FilePickerKeyboard = std::function<void(QWidget *dialog, bool offered)>;
void setFilePickerKeyboard(FilePickerKeyboard keyboard);
// A file to open, chosen in a picker of that kind fitted over parent's window; empty when the
// teacher backs out.
QString pickFileToOpen(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind);
// A name to write under, chosen in a save picker of that kind that offers suggestedName
// (a name without folder); chosenFilter receives the filter the teacher chose.
QString pickFileToSave(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind, const QString &suggestedName,
                       QString *chosenFilter = nullptr);
// The filter of a picker that opens a picture: every readable picture first, then each
// format on its own.
QString pictureFileFilter();
// A folder, chosen in a folder picker of that kind.
QString pickFolder(QWidget *parent, const QString &caption, const QString &kind);

#endif // FILEPICKER_H
