/*
 * Extends the toolkit's save dialog with a password field, a notes check box and a warning for
 * names the disk does not take, and offers helpers that fit file names to a chosen type. The
 * widgets join the dialog's grid when it is first shown. From then on the type box drives them: a
 * change of type corrects the typed name's ending and shows or hides the password and notes
 * fields. After the dialog closes, the caller reads password() and calls applyNotesChoice() to
 * hand the notes choice to the registered NotesAccess.
 */
#include "savefiledialog.h"

#include "base/diskutils.h"
#include "core/settings.h"
#include "notesaccess.h"
#include "platform/platformdisk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString kFileTypeName = QStringLiteral("filetype");
const QString kNativeType = QStringLiteral("tavrin");
const QString kFileNameEdit = QStringLiteral("fileNameEdit");
// Property on the notes box that records whether the box was offered, apart from whether it is
// ticked.
const char kUsingNotesSave[] = "usingNotesSave";
} // namespace

SaveFileDialog::SaveFileDialog(QWidget *parent)
    : QFileDialog(parent, tr("Save File"))
{
    // The added fields need the toolkit's own dialog and its grid.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(this, &QFileDialog::filterSelected, this, [this](const QString &filter) {
        setDialogDefaultSuffix(this, filter);
        matchNameToType(filter);
    });
}

QString SaveFileDialog::password() const
{
    // Text typed before a switch to a type without password stays in the hidden field, so it
    // counts only while the field is offered.
    return m_passwordEdit && m_passwordShown ? m_passwordEdit->text() : QString();
}

void SaveFileDialog::setPasswordAllowed(bool allowed)
{
    // Read when fileTypeChanged() next runs, so it has to be set before the dialog is first shown
    // to count from the start.
    m_passwordAllowed = allowed;
}

void SaveFileDialog::applyNotesChoice()
{
    NotesAccess *notes = NotesAccess::registered();
    if (!notes)
        return;
    // A tick left in a box that is not offered counts as no. The property still tells this after
    // the dialog has closed, when isVisible() would be false.
    notes->setSaveNotes(m_notesBox && m_notesBox->property(kUsingNotesSave).toBool()
                        && m_notesBox->isChecked());
}

void SaveFileDialog::setSaveNotes(bool save)
{
    // Kept as well as applied, since the box may not exist before the first show;
    // addNotesCheckBox() sets it from here.
    m_saveNotes = save;
    if (m_notesBox)
        m_notesBox->setChecked(save);
}

bool SaveFileDialog::isSaveNotesChecked() const
{
    return m_notesBox && !m_notesBox->isHidden() && m_notesBox->isChecked();
}

void SaveFileDialog::showEvent(QShowEvent *event)
{
    // Runs at every show, so each step below copes with widgets that an earlier show has made.
    QFileDialog::showEvent(event);
    addPasswordEdit();
    addNotesCheckBox();
    addNameCheck();
}

void SaveFileDialog::addNameCheck()
{
    auto *name = findChild<QLineEdit *>(kFileNameEdit);
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (m_nameTooLong || !name || !grid)
        return;
    m_nameTooLong = new QLabel(tr("The name is too long."), this);
    m_nameTooLong->hide();
    // Rows count from 0, so rowCount() is the first free row below the dialog's own.
    grid->addWidget(m_nameTooLong, grid->rowCount(), 1);
    connect(name, &QLineEdit::textChanged, this, &SaveFileDialog::checkName);
    // textChanged reports later edits only; a name preset before the show is checked here.
    checkName(name->text());
}

void SaveFileDialog::checkName(const QString &typed)
{
    const QFileInfo info(typed);
    // A relative name is measured against the folder on display, an absolute one against its own
    // folder.
    const QString folder = info.isAbsolute() ? info.absolutePath() : directory().absolutePath();
    m_nameTooLong->setVisible(!typed.isEmpty()
                              && !PlatformDisk::acceptsFileName(folder, info.fileName()));
}

QComboBox *SaveFileDialog::fileTypeBox()
{
    const QList<QComboBox *> boxes = findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        // The toolkit's box is found by part of its object name, in any case: "fileTypeCombo"
        // matches.
        if (box->objectName().contains(kFileTypeName, Qt::CaseInsensitive))
            return box;
    }
    return nullptr;
}

void SaveFileDialog::watchFileType(QComboBox *box)
{
    // Both the password and the notes step call this; a second connection would run
    // fileTypeChanged() twice for each change.
    if (m_fileTypeWatched)
        return;
    connect(box, &QComboBox::currentTextChanged, this, &SaveFileDialog::fileTypeChanged);
    m_fileTypeWatched = true;
}

void SaveFileDialog::addPasswordEdit()
{
    if (m_passwordEdit && m_passwordLabel) {
        // On a later show the fields exist already, and the password of the previous save must not
        // carry over.
        m_passwordEdit->clear();
        return;
    }
    auto *grid = qobject_cast<QGridLayout *>(layout());
    QComboBox *box = fileTypeBox();
    if (!grid || !box)
        return;
    watchFileType(box);

    m_passwordLabel = new QLabel(tr("Password:"), this);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordLabel->hide();
    m_passwordEdit->hide();
    const int row = grid->rowCount();
    grid->addWidget(m_passwordLabel, row, 0);
    grid->addWidget(m_passwordEdit, row, 1);
    // The type already selected sends no change signal, so its state is applied by hand.
    fileTypeChanged(box->currentText());
}

void SaveFileDialog::addNotesCheckBox()
{
    NotesAccess *notes = NotesAccess::registered();
    if (!notes || !notes->hasNotes()) {
        if (m_notesBox) {
            m_notesBox->hide();
            // Cleared along with hiding, so that applyNotesChoice() reports no even if the box is
            // still ticked.
            m_notesBox->setProperty(kUsingNotesSave, false);
        }
        return;
    }
    if (m_notesBox) {
        m_notesBox->show();
        m_notesBox->setChecked(m_saveNotes);
        m_notesBox->setProperty(kUsingNotesSave, true);
        return;
    }
    QComboBox *box = fileTypeBox();
    if (box)
        watchFileType(box);
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (!grid)
        return;
    m_notesBox = new QCheckBox(tr("Save notes"), this);
    m_notesBox->setToolTip(tr("Include document notes in file."));
    m_notesBox->setChecked(m_saveNotes);
    m_notesBox->setProperty(kUsingNotesSave, true);
    grid->addWidget(m_notesBox, grid->rowCount(), 1);
    // Corrects the property set above when the selected type is not the native one.
    if (box)
        fileTypeChanged(box->currentText());
}

void SaveFileDialog::matchNameToType(const QString &filter)
{
    auto *name = findChild<QLineEdit *>(kFileNameEdit);
    const QString suffix = filterSuffix(filter);
    // An empty field stays empty instead of becoming a bare ending such as ".png".
    if (!name || name->text().isEmpty() || suffix.isEmpty())
        return;
    const QString matched = nameOfType(name->text(), suffix, nameFilters());
    if (matched != name->text())
        name->setText(matched);
}

void SaveFileDialog::fileTypeChanged(const QString &text)
{
    // The chosen type gives a typed name its ending, and with it the format it is saved in.
    if (!text.isEmpty()) {
        setDialogDefaultSuffix(this, text);
        matchNameToType(text);
    }
    const bool native = text.contains(kNativeType, Qt::CaseInsensitive);
    // Either widget may be missing here: the first call comes from addPasswordEdit(), before the
    // notes box is made.
    if (m_notesBox) {
        NotesAccess *notes = NotesAccess::registered();
        const bool offered = native && notes && notes->hasNotes();
        m_notesBox->setVisible(offered);
        m_notesBox->setProperty(kUsingNotesSave, offered);
    }
    if (m_passwordEdit) {
        m_passwordShown = native && m_passwordAllowed;
        m_passwordEdit->setVisible(m_passwordShown);
        m_passwordLabel->setVisible(m_passwordShown);
    }
}

// Expects a filter that closes with a parenthesis after a single pattern: "Picture (*.png)" loses
// its last character and gives "png". "All files (*)" has no dot and gives an empty suffix.
QString filterSuffix(const QString &filter)
{
    const QString pattern = filter.left(filter.size() - 1);
    const int dot = pattern.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : pattern.mid(dot + 1);
}

namespace {
// The filters' ending that the name has; empty when it has none of them.
QString typeEndingOf(const QString &name, const QStringList &filters)
{
    for (const QString &filter : filters) {
        const QString suffix = filterSuffix(filter);
        // The size test asks for at least one character before the dot, so a file called just
        // ".png" has no type ending.
        if (!suffix.isEmpty() && name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)
            && name.size() > suffix.size() + 1)
            return name.right(suffix.size());
    }
    return QString();
}
} // namespace

// Swaps one known type for another and adds to anything else: with png among the filters and the
// suffix pdf, "cat.png" becomes "cat.pdf", while "v1.2" becomes "v1.2.pdf".
QString nameOfType(const QString &name, const QString &suffix, const QStringList &filters)
{
    if (suffix.isEmpty() || name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return name;
    const QString ending = typeEndingOf(name, filters);
    // The extra 1 is the dot: "cat.png" has 7 characters, less 3 and 1 leaves "cat".
    const QString stem = ending.isEmpty() ? name : name.left(name.size() - ending.size() - 1);
    return stem + QLatin1Char('.') + suffix;
}

// Unlike nameOfType(), keeps an ending that belongs to any of the filters: "cat.png" stays as it
// is even when the suffix is pdf, and only a name without a known ending gets the suffix.
QString savedNameOf(const QString &name, const QString &suffix, const QStringList &filters)
{
    if (suffix.isEmpty() || !typeEndingOf(name, filters).isEmpty()
        || name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return name;
    return name + QLatin1Char('.') + suffix;
}

void setDialogDefaultSuffix(QFileDialog *dialog, const QString &filter)
{
    dialog->setDefaultSuffix(filterSuffix(filter));
}

QString untitledBaseName()
{
    // A translation is kept to what every file system takes as a file's name.
    return DiskUtils::portableBaseName(SaveFileDialog::tr("Untitled"), QStringLiteral("Untitled"));
}

QString untitledFileName(const QString &folder, const QString &suffix)
{
    const QDir dir(folder);
    const QString ending = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    // A base taken by a file of any type is passed over, so that exports of the new lesson
    // do not meet another lesson's either.
    const auto taken = [&dir](const QString &base) {
        // Asks for the bare name as well as the name with any ending, and counts hidden files too.
        return !dir.entryList({base + QStringLiteral(".*"), base}, QDir::Files | QDir::Hidden)
                        .isEmpty();
    };
    const QString untitled = untitledBaseName();
    QString base = untitled;
    // The plain name comes first, then numbers from 2: with "Untitled.png" and "Untitled 2.pdf" in
    // the folder the base becomes "Untitled 3".
    for (int number = 2; taken(base); ++number)
        base = untitled + QLatin1Char(' ') + QString::number(number);
    return base + ending;
}

#include "moc_savefiledialog.cpp"
