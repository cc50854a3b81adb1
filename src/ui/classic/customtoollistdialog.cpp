/*
 * Edits a list of external programs held in the settings. The constructor builds two stacked
 * pages, the list and a form for a new entry, then fills the list from three parallel settings
 * lists. The form's file button passes a path through a check before OK can turn it into a list
 * item. Adding, removing and moving change only the list widget; the settings are rewritten in
 * reject(), which closing the dialog leads to. Each item carries its program details as one string
 * in its status tip.
 */
#include "customtoollistdialog.h"

#include "core/settings.h"
#include "settings_ui/externalapplication.h"
#include "widgets/dialogs/filepicker.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kIconSide = 40;
constexpr int kWidth = 535;
constexpr int kHeight = 404;
constexpr int kOpenButtonWidth = 30;
constexpr int kNewButtonWidth = 125;

// Shown where a program has no icon of its own or a stored one did not decode, so that no
// entry is ever kept with an empty picture.
QPixmap placeholderIcon()
{
    // The style may give a picture smaller than asked for, so it is scaled to fit a 40 pixel
    // square. A style with no such icon gives a null pixmap, and then a framed grey square is
    // drawn instead.
    QPixmap pixmap
            = QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(kIconSide, kIconSide);
    if (!pixmap.isNull())
        return pixmap.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap = QPixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::lightGray);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // A one pixel pen draws a rectangle one pixel wider and higher than its size. With 39 the
    // right and bottom lines fall on pixel 39, the last one of the 40 pixel picture; with 40 they
    // would be cut off.
    painter.drawRect(0, 0, kIconSide - 1, kIconSide - 1);
    return pixmap;
}

// Gives the icon at the list's size, and the placeholder for an icon without a picture, so the
// result can be stored or shown without a null check.
QPixmap iconPixmap(const QIcon &icon)
{
    const QPixmap pixmap = icon.pixmap(kIconSide, kIconSide, QIcon::Normal, QIcon::Off);
    return pixmap.isNull() ? placeholderIcon() : pixmap;
}

QLabel *caption(QWidget *parent, const char *name, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(9);
    if (bold)
        font.setWeight(75);
    label->setFont(font);
    return label;
}

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton *button(QWidget *parent, const char *name)
{
    auto *push = new QPushButton(parent);
    push->setObjectName(QString::fromLatin1(name));
    // The dialog has no default answer; Enter in a field must not press a button.
    push->setAutoDefault(false);
    return push;
}
} // namespace

CustomToolListDialog::CustomToolListDialog(QWidget *parent)
    : QDialog(parent)
{
    // The widgets must exist before retranslate() and loadEntries() write to them. The signals are
    // connected last, so filling the form and the list at the start calls no slot.
    buildForm();
    // CustomizeWindowHint switches off the platform's default title bar buttons, which leaves just
    // the title and the close button named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    resize(kWidth, kHeight);
    retranslate();
    loadEntries();

    connect(m_buttonNew, &QPushButton::clicked, this, &CustomToolListDialog::newItem);
    connect(m_buttonCancel, &QPushButton::clicked, this, &CustomToolListDialog::newItemCancel);
    connect(m_buttonOpen, &QPushButton::clicked, this, &CustomToolListDialog::openFile);
    connect(m_buttonOK, &QPushButton::clicked, this, &CustomToolListDialog::addItem);
    connect(m_buttonRemove, &QPushButton::clicked, this, &CustomToolListDialog::removeItem);
    connect(m_buttonMoveUp, &QPushButton::clicked, this, &CustomToolListDialog::moveUp);
    connect(m_buttonMoveDown, &QPushButton::clicked, this, &CustomToolListDialog::moveDown);
    connect(m_buttonClose, &QPushButton::clicked, this, &CustomToolListDialog::closeDialog);
    // textChanged also fires for changes made by code, so clearing or presetting the name updates
    // the OK button as typing does.
    connect(m_lineName, &QLineEdit::textChanged, this, &CustomToolListDialog::updateOkButton);
}

void CustomToolListDialog::buildForm()
{
    // The title spans both columns of the grid, with the pages below it on the left and the column
    // of list buttons on the right. The list page is added to the stack first and the form second;
    // the other methods switch pages by these indexes, 0 and 1.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label"));
    grid->addWidget(m_title, 0, 0, 1, 2);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    grid->addWidget(m_pages, 1, 0);

    auto *listPage = new QWidget(m_pages);
    listPage->setObjectName(QStringLiteral("page"));
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(listPage);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setIconSize(QSize(kIconSide, kIconSide));
    listLayout->addWidget(m_list);
    m_pages->addWidget(listPage);

    auto *formPage = new QWidget(m_pages);
    formPage->setObjectName(QStringLiteral("page_2"));
    auto *formPageLayout = new QVBoxLayout(formPage);
    formPageLayout->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFrame(formPage);
    form->setObjectName(QStringLiteral("frame_3"));
    formPageLayout->addWidget(form);
    auto *formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);

    m_pathCaption = caption(form, "label_2", true);
    formLayout->addWidget(m_pathCaption);
    auto *pathFrame = new QFrame(form);
    pathFrame->setObjectName(QStringLiteral("frame"));
    auto *pathLayout = new QHBoxLayout(pathFrame);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(pathFrame);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(kIconSide, kIconSide);
    pathLayout->addWidget(m_icon);
    m_linePath = lineEdit(pathFrame, "linePath");
    // The path is only ever one that "..." checked, so that OK never stores a program that
    // cannot be run.
    m_linePath->setReadOnly(true);
    pathLayout->addWidget(m_linePath);
    m_buttonOpen = button(pathFrame, "buttonOpen");
    m_buttonOpen->setMaximumWidth(kOpenButtonWidth);
    pathLayout->addWidget(m_buttonOpen);
    formLayout->addWidget(pathFrame);
    m_refusal = new QLabel(form);
    m_refusal->setObjectName(QStringLiteral("labelRefusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    m_refusal->hide();
    formLayout->addWidget(m_refusal);

    m_nameCaption = caption(form, "label_3", true);
    formLayout->addWidget(m_nameCaption);
    m_lineName = lineEdit(form, "lineName");
    formLayout->addWidget(m_lineName);
    m_parameterCaption = caption(form, "label_4", false);
    formLayout->addWidget(m_parameterCaption);
    m_lineParameter = lineEdit(form, "lineParameter");
    formLayout->addWidget(m_lineParameter);
    m_workPathCaption = caption(form, "label_5", false);
    formLayout->addWidget(m_workPathCaption);
    m_lineWorkPath = lineEdit(form, "lineWorkPath");
    formLayout->addWidget(m_lineWorkPath);
    m_remarkCaption = caption(form, "label_6", false);
    formLayout->addWidget(m_remarkCaption);
    m_lineRemark = lineEdit(form, "lineRemark");
    formLayout->addWidget(m_lineRemark);
    formLayout->addStretch(1);

    auto *answerFrame = new QFrame(form);
    answerFrame->setObjectName(QStringLiteral("frame_2"));
    auto *answerLayout = new QHBoxLayout(answerFrame);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->addStretch(1);
    m_buttonOK = button(answerFrame, "buttonOK");
    m_buttonOK->setEnabled(false);
    answerLayout->addWidget(m_buttonOK);
    m_buttonCancel = button(answerFrame, "buttonCancel");
    answerLayout->addWidget(m_buttonCancel);
    formLayout->addWidget(answerFrame);
    m_pages->addWidget(formPage);

    // The list buttons stand outside the stacked pages, so switching to the form does not hide
    // them; newItem() hides this frame itself.
    m_frameButtons = new QFrame(this);
    m_frameButtons->setObjectName(QStringLiteral("frameButtons"));
    auto *buttonsLayout = new QVBoxLayout(m_frameButtons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonNew = button(m_frameButtons, "buttonNew");
    m_buttonNew->setMinimumWidth(kNewButtonWidth);
    m_buttonRemove = button(m_frameButtons, "buttonRemove");
    m_buttonMoveUp = button(m_frameButtons, "buttonMoveUp");
    m_buttonMoveDown = button(m_frameButtons, "buttonMoveDown");
    m_buttonClose = button(m_frameButtons, "buttonClose");
    for (QPushButton *push :
         {m_buttonNew, m_buttonRemove, m_buttonMoveUp, m_buttonMoveDown, m_buttonClose})
        buttonsLayout->addWidget(push);
    buttonsLayout->addStretch(1);
    grid->addWidget(m_frameButtons, 1, 1);

    m_pages->setCurrentIndex(0);
}

// Called once by the constructor and again on a language change, so a caption set here follows the
// language without the form being rebuilt.
void CustomToolListDialog::retranslate()
{
    setWindowTitle(tr("External Apps List"));
    m_title->setText(tr("External Application List"));
    m_pathCaption->setText(tr("External application path"));
    m_buttonOpen->setText(tr("..."));
    m_nameCaption->setText(tr("External application name"));
    m_parameterCaption->setText(tr("Parameter"));
    m_workPathCaption->setText(tr("Work path"));
    m_remarkCaption->setText(tr("Remark"));
    m_buttonOK->setText(tr("OK"));
    m_buttonCancel->setText(tr("Cancel"));
    m_buttonNew->setText(tr("New"));
    m_buttonRemove->setText(tr("Remove"));
    m_buttonMoveUp->setText(tr("Move up"));
    m_buttonMoveDown->setText(tr("Move down"));
    m_buttonClose->setText(tr("Close"));
}

void CustomToolListDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Entries are counted by the name list, which identifies them: an icon that failed to decode
// shortens the icon list, and counting by it would lose the last entries at the next close.
void CustomToolListDialog::loadEntries()
{
    // The lists belong together by index. value(i) gives an empty picture or text where a list is
    // shorter than the names, while at(i) is used just for the names, whose size bounds the loop.
    const Settings *settings = Settings::instance();
    for (int i = 0; i < settings->customToolsName.size(); ++i) {
        const QPixmap stored = settings->customToolsPixmap.value(i);
        auto *item = new QListWidgetItem(QIcon(stored.isNull() ? placeholderIcon() : stored),
                                         settings->customToolsName.at(i));
        // The description holds the program's path and its other details. It travels in the status
        // tip, so it moves and disappears together with its item.
        item->setStatusTip(settings->customToolsDescription.value(i));
        m_list->addItem(item);
    }
}

// Rebuilds the three settings lists from the widget in one pass, which keeps index i pointing at
// the same program in each of them. The settings file is saved before the signal goes out, so a
// listener already finds the new state stored.
void CustomToolListDialog::saveEntries()
{
    Settings *settings = Settings::instance();
    settings->customToolsPixmap.clear();
    settings->customToolsName.clear();
    settings->customToolsDescription.clear();
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *item = m_list->item(i);
        settings->customToolsPixmap.append(iconPixmap(item->icon()));
        settings->customToolsName.append(item->text());
        settings->customToolsDescription.append(item->statusTip());
    }
    settings->saveSettings();
    emit settings->customToolsChanged();
}

void CustomToolListDialog::showOnScreen()
{
    // A dialog that lies wholly inside the free area stays where the user put it. Otherwise half
    // of the spare space goes on each side: in an area of 1920 by 1080, a dialog of 535 by 404
    // leaves 1385 by 676 and moves 692 right and 338 down from the area's corner.
    const QRect area = Settings::instance()->currentScreenAvailableGeometry();
    if (area.isValid() && !area.contains(geometry())) {
        const QSize free = area.size() - size();
        move(area.topLeft() + QPoint(int(free.width() * 0.5), int(free.height() * 0.5)));
    }
    show();
    raise();
    activateWindow();
}

void CustomToolListDialog::newItem()
{
    // Starts the form empty, whatever an earlier use left in it. Clearing the name can call
    // updateOkButton(), but the path is already empty by then, so OK stays disabled.
    m_buttonOK->setEnabled(false);
    m_linePath->clear();
    m_lineName->clear();
    m_lineParameter->clear();
    m_lineRemark->clear();
    m_lineWorkPath->clear();
    m_icon->clear();
    m_refusal->hide();
    m_pages->setCurrentIndex(1);
    // While the form is open the list must not be changed, so the buttons for it are hidden until
    // OK or Cancel brings them back.
    m_frameButtons->hide();
}

void CustomToolListDialog::newItemCancel()
{
    // Nothing has to be undone, since the form reaches the list only through addItem(); its old
    // contents are cleared by the next newItem().
    m_pages->setCurrentIndex(0);
    m_frameButtons->show();
}

void CustomToolListDialog::openFile()
{
    const QString chosen = pickFileToOpen(this, tr("Check application"), tr("All files (*)"),
                                          QStringLiteral("applications"));
    if (chosen.isEmpty())
        return;
    choose(QDir::fromNativeSeparators(chosen));
}

// Accepts just an existing file that the system reports as executable. A refusal also clears an
// earlier valid choice, so the path field never shows one program while the message speaks of
// another.
void CustomToolListDialog::choose(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) {
        m_linePath->clear();
        m_lineName->clear();
        m_icon->clear();
        m_buttonOK->setEnabled(false);
        m_refusal->setText(tr("\"%1\" is not a program that can be run. Please choose an "
                              "executable file.")
                                   .arg(path));
        m_refusal->show();
        return;
    }
    m_refusal->hide();
    // The path is set before the name, because the name's change signal runs updateOkButton(),
    // which reads both fields.
    m_linePath->setText(path);
    // completeBaseName() cuts at the last dot, so "tool.v2.exe" is offered as "tool.v2". For a
    // file such as ".run" nothing stands before that dot, and the whole file name is used.
    const QString name = info.completeBaseName();
    m_lineName->setText(name.isEmpty() ? info.fileName() : name);
    m_icon->setPixmap(iconPixmap(QFileIconProvider().icon(info)));
    // Setting a name equal to the one already shown sends no change signal, so the button is
    // updated here as well.
    updateOkButton();
}

// Runs after each change of the name and after a program was accepted. A name of blanks alone
// counts as empty, as it does in addItem().
void CustomToolListDialog::updateOkButton()
{
    // An entry needs a program and a name to be listed under.
    m_buttonOK->setEnabled(!m_linePath->text().isEmpty()
                           && !m_lineName->text().trimmed().isEmpty());
}

// Turns the form into a new last item of the list and returns to the list page. The settings do
// not change until the dialog closes.
void CustomToolListDialog::addItem()
{
    if (m_linePath->text().isEmpty() || m_lineName->text().trimmed().isEmpty())
        return;
    const QPixmap shown = m_icon->pixmap(Qt::ReturnByValue);
    auto *item = new QListWidgetItem(QIcon(shown.isNull() ? placeholderIcon() : shown),
                                     m_lineName->text().trimmed());
    // Path, parameter, work path and remark go into one string, because the settings keep a single
    // description for each entry.
    item->setStatusTip(ExternalApplication::describe(m_linePath->text(), m_lineParameter->text(),
                                                     m_lineWorkPath->text(), m_lineRemark->text()));
    m_list->addItem(item);
    m_pages->setCurrentIndex(0);
    m_frameButtons->show();
}

void CustomToolListDialog::removeItem()
{
    // The row is -1 when nothing is selected. takeItem() hands the item over to the caller, so it
    // has to be deleted here.
    const int row = m_list->currentRow();
    if (row >= 0)
        delete m_list->takeItem(row);
}

void CustomToolListDialog::moveCurrent(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    // The row is tested separately: with no selection it is -1, and a step of 1 would give target
    // 0, which passes the range test. At either end of the list the move is ignored.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // Taking the item out first makes the target index right in both directions. With items A, B,
    // C, moving A down leaves B, C, and inserting at 1 gives B, A, C.
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    // The selection follows the moved item, so pressing the button again moves the same one
    // further.
    m_list->setCurrentRow(target);
}

void CustomToolListDialog::moveUp()
{
    moveCurrent(-1);
}

void CustomToolListDialog::moveDown()
{
    moveCurrent(1);
}

void CustomToolListDialog::closeDialog()
{
    // For a visible dialog, QDialog answers close() by calling reject(), so the list is saved on
    // this way too.
    close();
}

void CustomToolListDialog::reject()
{
    // Saving comes before itemsChanged(), so that a receiver which reads the settings gets the new
    // list. The base class then hides the dialog, and its list stays filled for the next showing.
    saveEntries();
    emit itemsChanged();
    QDialog::reject();
}

#include "moc_customtoollistdialog.cpp"
