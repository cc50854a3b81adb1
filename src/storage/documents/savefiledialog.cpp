#include "savefiledialog.h"

#include "core/settings.h"
#include "notesaccess.h"
#include "platform/platformdisk.h"
#include "widgets/base/windowplacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace {
// Leaves the given folders out of a file dialog's lists.
class FolderFilter : public QSortFilterProxyModel
{
public:
    FolderFilter(const QStringList &folders, QObject *parent)
        : QSortFilterProxyModel(parent)
    {
        for (const QString &folder : folders)
            m_hidden.insert(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        return !files->isDir(index) || !m_hidden.contains(QDir::cleanPath(files->filePath(index)));
    }

private:
    QSet<QString> m_hidden;
};

// Selects the base of the name field's text when the dialog shows and on the first click into
// the field, until the teacher types.
class BaseNameSelector : public QObject
{
public:
    BaseNameSelector(QFileDialog *dialog, QLineEdit *field)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_field(field)
    {
        dialog->installEventFilter(this);
        field->installEventFilter(this);
        // The dialog selects the whole name as it settles; the base is what is meant.
        connect(field, &QLineEdit::selectionChanged, this, [this]() {
            if (m_armed && m_field->hasSelectedText() && m_field->selectedText() == m_field->text())
                QTimer::singleShot(0, this, &BaseNameSelector::select);
        });
        if (dialog->isVisible())
            QTimer::singleShot(0, this, &BaseNameSelector::select);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            m_armed = true;
            QTimer::singleShot(0, this, &BaseNameSelector::select);
        } else if (watched == m_field && m_armed) {
            if (event->type() == QEvent::KeyPress) {
                m_armed = false;
            } else if (event->type() == QEvent::MouseButtonRelease) {
                // The press put the cursor where the click was; the selection comes back.
                m_armed = false;
                QTimer::singleShot(0, this, &BaseNameSelector::select);
            } else if (event->type() == QEvent::FocusOut) {
                // Losing the focus clears the selection; until the teacher types, the base
                // stays chosen, so that the first keys still replace it.
                QTimer::singleShot(0, this, [this]() {
                    if (m_armed)
                        selectBase();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void select()
    {
        m_field->setFocus(Qt::OtherFocusReason);
        selectBase();
    }

    void selectBase()
    {
        const QString text = m_field->text();
        const int dot = text.lastIndexOf(QLatin1Char('.'));
        m_field->setSelection(0, dot > 0 ? dot : text.size());
    }

    QFileDialog *m_dialog;
    QLineEdit *m_field;
    bool m_armed = true;
};

const QString kFileTypeName = QStringLiteral("filetype");
const QString kNativeType = QStringLiteral("tavrin");
const QString kFileNameEdit = QStringLiteral("fileNameEdit");
const char kUsingNotesSave[] = "usingNotesSave";
// Room for a long path in the folder box and every column of the detail view, which the
// files listed later may need; a smaller screen gets what it has.
const QSize kComfortableFileDialogSize(1000, 640);
// The side bar's share of the dialog's width at most, so that a small dialog keeps its list.
constexpr double kSidebarShare = 0.25;
constexpr int kRowSpacing = 6;

// The width the columns of the detail view ask for, beside the view's frame and scroll bar.
int filesWidthNeeded(QTreeView *files)
{
    int width = 2 * files->frameWidth() + files->verticalScrollBar()->sizeHint().width();
    const QHeaderView *header = files->header();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            width += qMax(static_cast<QAbstractItemView *>(files)->sizeHintForColumn(column),
                          header->sectionSizeHint(column));
    }
    return width;
}

// The width of the row that holds the folder box, with the box's whole path.
int folderRowWidthNeeded(QFileDialog *dialog, QComboBox *lookIn)
{
    QStyleOptionComboBox option;
    option.initFrom(lookIn);
    const QSize text(lookIn->fontMetrics().horizontalAdvance(lookIn->currentText())
                             + lookIn->iconSize().width() + 8,
                     lookIn->fontMetrics().height());
    const int box
            = lookIn->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, lookIn).width();
    // The caption and the buttons that share the row with the box.
    int others = 0;
    for (const char *name : {"lookInLabel", "backButton", "forwardButton", "toParentButton",
                             "newFolderButton", "listModeButton", "detailModeButton"}) {
        auto *child = dialog->findChild<QWidget *>(QLatin1String(name));
        if (child && !child->isHidden())
            others += child->sizeHint().width() + kRowSpacing;
    }
    const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    return box + others + margins.left() + margins.right();
}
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
    return m_passwordEdit && m_passwordShown ? m_passwordEdit->text() : QString();
}

void SaveFileDialog::setPasswordAllowed(bool allowed)
{
    m_passwordAllowed = allowed;
}

void SaveFileDialog::applyNotesChoice()
{
    NotesAccess *notes = NotesAccess::registered();
    if (!notes)
        return;
    notes->setSaveNotes(m_notesBox && m_notesBox->property(kUsingNotesSave).toBool()
                        && m_notesBox->isChecked());
}

void SaveFileDialog::setSaveNotes(bool save)
{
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
    grid->addWidget(m_nameTooLong, grid->rowCount(), 1);
    connect(name, &QLineEdit::textChanged, this, &SaveFileDialog::checkName);
    checkName(name->text());
}

void SaveFileDialog::checkName(const QString &typed)
{
    const QFileInfo info(typed);
    const QString folder = info.isAbsolute() ? info.absolutePath() : directory().absolutePath();
    m_nameTooLong->setVisible(!typed.isEmpty()
                              && !PlatformDisk::acceptsFileName(folder, info.fileName()));
}

QComboBox *SaveFileDialog::fileTypeBox()
{
    const QList<QComboBox *> boxes = findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        if (box->objectName().contains(kFileTypeName, Qt::CaseInsensitive))
            return box;
    }
    return nullptr;
}

void SaveFileDialog::watchFileType(QComboBox *box)
{
    if (m_fileTypeWatched)
        return;
    connect(box, &QComboBox::currentTextChanged, this, &SaveFileDialog::fileTypeChanged);
    m_fileTypeWatched = true;
}

void SaveFileDialog::addPasswordEdit()
{
    if (m_passwordEdit && m_passwordLabel) {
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
    fileTypeChanged(box->currentText());
}

void SaveFileDialog::addNotesCheckBox()
{
    NotesAccess *notes = NotesAccess::registered();
    if (!notes || !notes->hasNotes()) {
        if (m_notesBox) {
            m_notesBox->hide();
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
    if (box)
        fileTypeChanged(box->currentText());
}

void SaveFileDialog::matchNameToType(const QString &filter)
{
    auto *name = findChild<QLineEdit *>(kFileNameEdit);
    const QString suffix = filterSuffix(filter);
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
        if (!suffix.isEmpty() && name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)
            && name.size() > suffix.size() + 1)
            return name.right(suffix.size());
    }
    return QString();
}
} // namespace

QString nameOfType(const QString &name, const QString &suffix, const QStringList &filters)
{
    if (suffix.isEmpty() || name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return name;
    const QString ending = typeEndingOf(name, filters);
    const QString stem = ending.isEmpty() ? name : name.left(name.size() - ending.size() - 1);
    return stem + QLatin1Char('.') + suffix;
}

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

bool hasSystemFileDialog()
{
    // A plain file dialog builds its widgets only when no desktop dialog stands in for it.
    static const bool available = []() {
        QFileDialog probe;
        return probe.findChild<QComboBox *>() == nullptr;
    }();
    return available;
}

void setStandardSidebar(QFileDialog *dialog)
{
    const QList<QStandardPaths::StandardLocation> locations{
            QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation,
            QStandardPaths::PicturesLocation, QStandardPaths::DesktopLocation};
    QStringList folders;
    for (QStandardPaths::StandardLocation location : locations)
        folders << QStandardPaths::writableLocation(location);
    folders << QDir::rootPath();
    QList<QUrl> urls;
    for (const QString &folder : qAsConst(folders)) {
        const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(folder));
        if (folder.isEmpty() || urls.contains(url) || !QDir(folder).exists())
            continue;
        urls.append(url);
    }
    dialog->setSidebarUrls(urls);
}

void fitFileColumns(QFileDialog *dialog)
{
    auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!files)
        return;
    // After any saved state is restored, which brings back the widths of an earlier run.
    QHeaderView *header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setMinimumSectionSize(header->fontMetrics().averageCharWidth() * 8);
}

QRect fittedDialogFrame(const QSize &wanted, const QSize &least, const QRect &window,
                        const QRect &available)
{
    if (available.isEmpty())
        return QRect(window.topLeft(), wanted);
    QSize size = wanted.expandedTo(least).boundedTo(available.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(window.isEmpty() ? available.center() : window.center());
    // Centred on its window, but never past the screen the window may reach beyond.
    frame.moveLeft(qBound(available.left(), frame.left(), available.right() - size.width() + 1));
    frame.moveTop(qBound(available.top(), frame.top(), available.bottom() - size.height() + 1));
    return frame;
}

void fitFileDialog(QFileDialog *dialog, const QWidget *over)
{
    // A dialog of the desktop's own brings its own side bar and sizes.
    auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    if (!lookIn)
        return;
    setStandardSidebar(dialog);
    fitFileColumns(dialog);
    hideProgramFolders(dialog);
    if (dialog->acceptMode() == QFileDialog::AcceptSave)
        selectSuggestedBaseName(dialog);

    const QWidget *window = over ? over->window() : nullptr;
    QScreen *screen = window ? window->screen() : dialog->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect around = window && window->isVisible() ? window->frameGeometry() : available;
    // The dialog's frame is unknown before it first shows: its window's is the best guess.
    const QWidget *framed = dialog->isVisible() ? dialog : window;
    QMargins frame;
    if (framed) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }

    auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
    const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    const int sidebarNeeded = sidebar ? sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth()
                                                + sidebar->verticalScrollBar()->sizeHint().width()
                                      : 0;
    const int handle = splitter ? splitter->handleWidth() : 0;
    const int listsNeeded = sidebarNeeded + handle + (files ? filesWidthNeeded(files) : 0)
                            + margins.left() + margins.right();
    QSize wanted = dialog->sizeHint().expandedTo(kComfortableFileDialogSize);
    wanted.setWidth(std::max({wanted.width(), listsNeeded, folderRowWidthNeeded(dialog, lookIn)}));

    // Clear of the bar and the pull-out handles in each direction the dialog fits there: it
    // gives up height to them, and width only down to what shows its columns whole.
    const QSize least = dialog->minimumSizeHint().grownBy(frame);
    QRect room = available;
    const WindowPlacement *placement = WindowPlacement::instance();
    const QRect free = placement ? placement->freeArea() & available : QRect();
    if (free.isValid() && wanted.grownBy(frame).width() <= free.width()) {
        room.setLeft(free.left());
        room.setRight(free.right());
    }
    if (free.isValid() && least.height() <= free.height()) {
        room.setTop(free.top());
        room.setBottom(free.bottom());
    }
    const QRect placed = fittedDialogFrame(wanted.grownBy(frame), least, around, room);
    const QSize size = placed.marginsRemoved(frame).size();
    dialog->resize(size);
    dialog->move(placed.topLeft());
    if (splitter && sidebar && splitter->count() == 2) {
        const int room = size.width() - margins.left() - margins.right() - handle;
        const int side = qMin(sidebarNeeded, int(room * kSidebarShare));
        splitter->setSizes({side, room - side});
    }
}

QString untitledFileName(const QString &folder, const QString &suffix)
{
    const QDir dir(folder);
    const QString ending = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    // A base taken by a file of any type is passed over, so that exports of the new lesson
    // do not meet another lesson's either.
    const auto taken = [&dir](const QString &base) {
        return !dir.entryList({base + QStringLiteral(".*"), base}, QDir::Files | QDir::Hidden)
                        .isEmpty();
    };
    QString base = QStringLiteral("Untitled");
    for (int number = 2; taken(base); ++number)
        base = QStringLiteral("Untitled %1").arg(number);
    return base + ending;
}

void selectSuggestedBaseName(QFileDialog *dialog)
{
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString selectorName = QStringLiteral("baseNameSelector");
    if (!field || dialog->findChild<QObject *>(selectorName, Qt::FindDirectChildrenOnly))
        return;
    (new BaseNameSelector(dialog, field))->setObjectName(selectorName);
}

QString pickerStartFolder(const QString &kind)
{
    const Settings *settings = Settings::instance();
    const QString last = settings->lastPickerFolders.value(kind).toString();
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    QStringList candidates;
    if (kind == QLatin1String("pictures"))
        candidates << QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    candidates << settings->savePath()
               << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               << QDir::homePath();
    for (const QString &folder : qAsConst(candidates)) {
        if (!folder.isEmpty() && QDir(folder).exists())
            return folder;
    }
    return QDir::homePath();
}

void rememberPickerFolder(const QString &kind, const QString &chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    Settings::instance()->lastPickerFolders.insert(kind, QFileInfo(chosenFile).absolutePath());
}

namespace {
QString runPicker(QFileDialog *dialog, QWidget *parent, const QString &kind)
{
    // Modal before it shows: a visible window takes no new modality.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setViewMode(QFileDialog::Detail);
    fitFileDialog(dialog, parent);
    dialog->show();
    // Again once shown, when its own frame and folder box are known.
    fitFileDialog(dialog, parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog->selectedFiles().constFirst();
    rememberPickerFolder(kind, chosen);
    return chosen;
}
} // namespace

QString pickFileToOpen(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind)
{
    // Over the window, in its font rather than that of a bar or panel the picker was asked from.
    QFileDialog dialog(parent ? parent->window() : nullptr, caption, pickerStartFolder(kind),
                       filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runPicker(&dialog, parent, kind);
}

QString pickFileToSave(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind, const QString &suggestedName, QString *chosenFilter)
{
    QFileDialog dialog(parent ? parent->window() : nullptr, caption, pickerStartFolder(kind),
                       filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    const QString chosen = runPicker(&dialog, parent, kind);
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return chosen;
}

void hideProgramFolders(QFileDialog *dialog)
{
    // Only the toolkit's own dialog takes a filter; a desktop's dialog lists what it lists.
    if (!dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo")) || dialog->proxyModel())
        return;
    const Settings *settings = Settings::instance();
    const QDir resources(settings->resourcePath());
    const QStringList folders{QDir(settings->settingsPath()).filePath(QStringLiteral("backup")),
                              resources.filePath(QStringLiteral("Collections")),
                              resources.filePath(QStringLiteral("ResourceBank")),
                              resources.filePath(QStringLiteral("UserBank"))};
    dialog->setProxyModel(new FolderFilter(folders, dialog));
}
