#include "filepicker.h"

#include "core/settings.h"
#include "widgets/base/windowplacement.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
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
FilePickerKeyboard g_keyboard;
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
    // Centred on its window, but never past the screen the window may reach beyond.
    return WindowPlacement::centredRect(wanted.expandedTo(least).boundedTo(available.size()),
                                        window.isEmpty() ? available.center() : window.center(),
                                        available, available);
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
    // The dialog's frame is unknown until the window manager has put it round: the one it put
    // round the program's other windows is the best guess.
    const QMargins frame = WindowPlacement::expectedFrame(dialog);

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
    WindowPlacement::moveFrameTo(dialog, placed.topLeft());
    if (splitter && sidebar && splitter->count() == 2) {
        const int room = size.width() - margins.left() - margins.right() - handle;
        const int side = qMin(sidebarNeeded, int(room * kSidebarShare));
        splitter->setSizes({side, room - side});
    }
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

QString runFilePicker(QFileDialog *dialog, QWidget *over, const QString &kind,
                      const std::function<void(QFileDialog *)> &whenShown)
{
    // Modal before it shows: a visible window takes no new modality.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setViewMode(QFileDialog::Detail);
    fitFileDialog(dialog, over);
    dialog->show();
    // Again once shown, when its own frame and folder box are known.
    fitFileDialog(dialog, over);
    if (whenShown)
        whenShown(dialog);
    if (g_keyboard)
        g_keyboard(dialog, true);
    const int answer = dialog->exec();
    if (g_keyboard)
        g_keyboard(dialog, false);
    if (answer != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog->selectedFiles().constFirst();
    // A chosen folder is itself the place to come back to.
    if (dialog->fileMode() == QFileDialog::Directory)
        Settings::instance()->lastPickerFolders.insert(kind, QFileInfo(chosen).absoluteFilePath());
    else
        rememberPickerFolder(kind, chosen);
    return chosen;
}

void setFilePickerKeyboard(FilePickerKeyboard keyboard)
{
    g_keyboard = std::move(keyboard);
}

QString pickFileToOpen(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind)
{
    // Over the window, in its font rather than that of a bar or panel the picker was asked from.
    QFileDialog dialog(parent ? parent->window() : nullptr, caption, pickerStartFolder(kind),
                       filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runFilePicker(&dialog, parent, kind);
}

QString pickFileToSave(QWidget *parent, const QString &caption, const QString &filter,
                       const QString &kind, const QString &suggestedName, QString *chosenFilter)
{
    QFileDialog dialog(parent ? parent->window() : nullptr, caption, pickerStartFolder(kind),
                       filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!suggestedName.isEmpty()) {
        // The type shown is the suggested name's, so that the list shows files of that type.
        const QString ending = QStringLiteral("*.") + QFileInfo(suggestedName).suffix();
        for (const QString &type : dialog.nameFilters()) {
            if (QFileInfo(suggestedName).suffix().isEmpty())
                break;
            if (type.contains(ending, Qt::CaseInsensitive)) {
                dialog.selectNameFilter(type);
                break;
            }
        }
        dialog.selectFile(suggestedName);
    }
    const QString chosen = runFilePicker(&dialog, parent, kind);
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return chosen;
}

QString pictureFileFilter()
{
    QString list;
    for (const QString &format : Settings::instance()->readableImageFormats())
        list += QStringLiteral("*.") + format + QLatin1Char(' ');
    return QStringLiteral("All types (") + list + QStringLiteral(");; ")
           + Settings::saveImageFileFilter();
}

QString pickFolder(QWidget *parent, const QString &caption, const QString &kind)
{
    QFileDialog dialog(parent ? parent->window() : nullptr, caption, pickerStartFolder(kind));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    return runFilePicker(&dialog, parent, kind);
}

void hideProgramFolders(QFileDialog *dialog)
{
    // Only the toolkit's own dialog takes a filter; a desktop's dialog lists what it lists.
    if (!dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo")) || dialog->proxyModel())
        return;
    // A folder picker may be asked for one of the program's own folders (the resource bank's);
    // a filter that hid the folder it stands in would lose its place and answer the root.
    if (dialog->fileMode() == QFileDialog::Directory)
        return;
    const Settings *settings = Settings::instance();
    const QDir resources(settings->resourcePath());
    const QStringList folders{QDir(settings->settingsPath()).filePath(QStringLiteral("backup")),
                              resources.filePath(QStringLiteral("Collections")),
                              resources.filePath(QStringLiteral("ResourceBank")),
                              resources.filePath(QStringLiteral("UserBank"))};
    dialog->setProxyModel(new FolderFilter(folders, dialog));
}
