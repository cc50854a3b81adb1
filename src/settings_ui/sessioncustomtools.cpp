/*
 * Shows the teacher's stored programs as tiles, with a form above them to add, change or delete an
 * entry. The settings hold each entry in three lists, for name, picture and description, that
 * belong together by index; the name is the key by which clicks, saving and deleting find it. A
 * tile click starts the program while the form is closed and loads the entry into the form while
 * it is open. Changes go into the lists first and then through storeSettings(), which saves them
 * and tells the other views.
 */
#include "sessioncustomtools.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "externalapplication.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/filepicker.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const QString kButtonIcons = QStringLiteral(":/icons/icons/SessionTools/CustomTools/");
const QString kFontFamily = QStringLiteral("Source Sans Pro");
// Must stay equal to the separator ExternalApplication joins with, because shortcutItemClicked()
// splits descriptions on its own.
const QString kFieldSeparator = QStringLiteral("~;");
const QString kExeSuffix = QStringLiteral(".exe");
const QString kCaptionStyle = QStringLiteral("color: rgb(0, 0, 0);");
constexpr int kTilesPerRow = 3;
constexpr int kHeaderHeight = 50;
constexpr int kTileSide = 100;
constexpr int kTileButtonSide = 75;
constexpr int kTileRowHeight = 110;
constexpr int kTileCaptionPixels = 18;
constexpr int kTileCaptionHeight = 25;
constexpr int kButtonCaptionPixels = 20;
constexpr int kSaveCaptionPixels = 22;
constexpr int kLabelPixels = 20;
constexpr int kEditPixels = 19;
constexpr int kErrorPixels = 24;
constexpr int kIconSide = 48;

// Positions of the fields in a split description; the order must match
// ExternalApplication::describe().
enum Field { PathField, ParametersField, WorkPathField, RemarkField };

QFont pointFont(int points)
{
    QFont font(kFontFamily);
    font.setPointSize(points);
    return font;
}

// The size is held at 1 or more, because a small scale can round the product down to 0, which
// QFont does not accept.
QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(qMax(1, pixels));
    return font;
}

// Starts from the button's present font, so that only the size changes and its family and weight
// stay.
void setCaptionPixelSize(CustomWidget *button, int pixels)
{
    QFont font = button->getTextFont();
    font.setPixelSize(qMax(1, pixels));
    button->setTextFont(font);
}

// Takes every item out of the layout, deleting the widgets and emptying nested layouts.
void clearLayout(QLayout *layout)
{
    // takeAt() gives null once the layout is empty, which ends the loop. The caller owns each item
    // it takes and must delete it; a widget is not owned by its item and is released separately.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A tile's own click may be what rebuilds the tiles.
            widget->hide();
            // Deleted only when control is back in the event loop, so a widget whose signal is
            // still being handled outlives that call. Hiding it first takes it off the screen
            // meanwhile.
            widget->deleteLater();
        } else if (QLayout *nested = item->layout()) {
            // A nested layout is its own layout item, so the delete below frees it once it has
            // been emptied.
            clearLayout(nested);
        }
        delete item;
    }
}
} // namespace

SessionCustomTools::SessionCustomTools(QWidget *parent)
    : CustomWidget(parent)
{
    buildForm();
    const double s = Settings::instance()->uiScale;

    m_contents->setThemeObject(QStringLiteral("SessionTools"));
    m_header->setFixedHeight(int(kHeaderHeight * s));
    // The form was just built at its design sizes, so the factor is the whole scale here;
    // updateScale() later passes only the step from the old scale to the new one.
    scaleWidgetTree(m_widgetEdit, s);
    m_header->setThemeObject(QStringLiteral("SessionToolsCustomToolHeader"));

    m_buttonShow->setCheckable(true);
    retranslate();
    for (CustomWidget *button : {m_buttonChooseFile, m_buttonDelete, m_buttonSave, m_buttonShow})
        button->setThemeObject(QStringLiteral("SessionToolsCustomToolButton"));
    setCaptionSizes();

    m_widgetEdit->hide();
    loadShortcutItems();

    connect(m_buttonShow, &CustomWidget::clicked, this, &SessionCustomTools::buttonShowClicked);
    connect(m_buttonChooseFile, &CustomWidget::clicked, this,
            &SessionCustomTools::openShortcutFile);
    connect(m_buttonSave, &CustomWidget::clicked, this, &SessionCustomTools::saveShortcutItem);
    connect(m_buttonDelete, &CustomWidget::clicked, this, &SessionCustomTools::deleteShortcutItem);
    Settings *settings = Settings::instance();
    connect(settings, &Settings::scaleUpdateRequest, this, &SessionCustomTools::updateScale);
    // The classic interface's list dialog keeps the same programs.
    connect(settings, &Settings::customToolsChanged, this, [this] {
        // storeSettings() emits this signal too; the flag keeps the panel from rebuilding its
        // tiles for a change it made itself.
        if (!m_storing)
            loadShortcutItems();
    });
}

void SessionCustomTools::buildForm()
{
    setObjectName(QStringLiteral("SessionCustomTools"));
    setWindowTitle(QStringLiteral("Form"));
    resize(441, 403);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomWidget(this);
    m_header->setObjectName(QStringLiteral("header"));
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_buttonShow = new CustomWidget(m_header);
    m_buttonShow->setObjectName(QStringLiteral("buttonShow"));
    headerRow->addWidget(m_buttonShow);
    column->addWidget(m_header);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setLineWidth(0);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_contents = new CustomWidget();
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_contents->resize(441, 353);
    auto *grid = new QGridLayout(m_contents);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The scroll area takes ownership of the contents here, which is why they were created without
    // a parent.
    m_scrollArea->setWidget(m_contents);
    column->addWidget(m_scrollArea);

    m_widgetEdit = new QWidget(m_contents);
    m_widgetEdit->setObjectName(QStringLiteral("widgetEdit"));
    m_editGrid = new QGridLayout(m_widgetEdit);
    m_editGrid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->addWidget(m_widgetEdit, 0, 0);
    m_widgetCustomTools = new QWidget(m_contents);
    m_widgetCustomTools->setObjectName(QStringLiteral("widgetCustomTools"));
    m_tileGrid = new QGridLayout(m_widgetCustomTools);
    m_tileGrid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->addWidget(m_widgetCustomTools, 1, 0);
    m_emptyHint = new QLabel(m_contents);
    m_emptyHint->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setStyleSheet(kCaptionStyle);
    // The hint lies outside m_widgetEdit, so scaling the form does not reach it; it gets its size
    // here and later in setFormFonts().
    m_emptyHint->setFont(pixelFont(int(kLabelPixels * Settings::instance()->uiScale)));
    grid->addWidget(m_emptyHint, 3, 0);
    // The spacer takes the spare height between the tiles and the hint, so that the form and the
    // tiles keep to the top.
    grid->addItem(new QSpacerItem(20, 46, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    // The program's picture above the fields, the file chooser beside it.
    m_editGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Ignored, QSizePolicy::Minimum), 0, 0);
    m_icon = new CustomWidget(m_widgetEdit);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(kIconSide, kIconSide);
    m_icon->setLayoutDirection(Qt::RightToLeft);
    m_editGrid->addWidget(m_icon, 0, 1);
    m_editGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Ignored, QSizePolicy::Minimum), 0, 2);
    // The form's buttons are made without a caption; retranslate() supplies it at construction and
    // after a change of language.
    m_buttonChooseFile = addFormButton(QStringLiteral("buttonChooseFile"),
                                       QStringLiteral("ChooseFileButton.png"), QString(), 144);
    m_editGrid->addWidget(m_buttonChooseFile, 0, 3);

    // addLabel() also appends to m_labels, so these calls must keep the order of the captions in
    // retranslate().
    addLabel(2, QStringLiteral("labelName"));
    m_leName = addEdit(2, QStringLiteral("leName"));
    addLabel(3, QStringLiteral("labelPath"));
    m_lePath = addEdit(3, QStringLiteral("lePath"));
    addLabel(4, QStringLiteral("labelParameters"));
    m_leParameters = addEdit(4, QStringLiteral("leParameters"));
    addLabel(5, QStringLiteral("labelWorkPath"));
    m_leWorkPath = addEdit(5, QStringLiteral("leWorkPath"));
    addLabel(6, QStringLiteral("labelRemark"));
    m_leRemark = addEdit(6, QStringLiteral("leRemark"));

    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(10);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_buttonDelete = addFormButton(QStringLiteral("buttonDelete"),
                                   QStringLiteral("DeleteButton.png"), QString(), 113);
    buttons->addWidget(m_buttonDelete);
    m_buttonSave = addFormButton(QStringLiteral("buttonSave"), QStringLiteral("SaveButton.png"),
                                 QString(), 143);
    buttons->addWidget(m_buttonSave);
    m_editGrid->addLayout(buttons, 8, 3);

    m_lError = new QLabel(m_widgetEdit);
    m_lError->setObjectName(QStringLiteral("lError"));
    m_lError->setFont(pointFont(14));
    m_lError->setAlignment(Qt::AlignCenter);
    m_lError->setWordWrap(true);
    m_editGrid->addWidget(m_lError, 9, 0, 1, 4);
}

QLabel *SessionCustomTools::addLabel(int row, const QString &name)
{
    auto *label = new QLabel(m_widgetEdit);
    label->setObjectName(name);
    label->setFont(pointFont(12));
    // Spans columns 0 to 2, which the picture and its two spacers share in the first row; the edit
    // fields stand in column 3.
    m_editGrid->addWidget(label, row, 0, 1, 3);
    m_labels.append(label);
    return label;
}

CustomLineEdit *SessionCustomTools::addEdit(int row, const QString &name)
{
    auto *edit = new CustomLineEdit(m_widgetEdit);
    edit->setObjectName(name);
    edit->setFixedHeight(30);
    edit->setFont(pointFont(10));
    m_editGrid->addWidget(edit, row, 3);
    return edit;
}

CustomWidget *SessionCustomTools::addFormButton(const QString &name, const QString &icon,
                                                const QString &text, int width)
{
    auto *button = new CustomWidget(m_widgetEdit);
    button->setObjectName(name);
    button->setFixedSize(width, 40);
    // The picture stands left of the caption, so that both stay readable on the narrow button.
    button->setTextIcon(kButtonIcons + icon);
    button->setText(text, Qt::AlignCenter);
    return button;
}

void SessionCustomTools::retranslate()
{
    // The caption depends on the state, so a language change while the form is open still gives
    // the word for closing it.
    m_buttonShow->setText(m_buttonShow->isChecked() ? tr("Hide") : tr("Show"), Qt::AlignCenter);
    m_buttonChooseFile->setText(tr("Choose File"), Qt::AlignCenter);
    m_buttonDelete->setText(tr("Delete"), Qt::AlignCenter);
    m_buttonSave->setText(tr("Save"), Qt::AlignCenter);
    const QStringList captions
            = {tr("Name:"), tr("Path:"), tr("Parameters:"), tr("Work Path:"), tr("Remark:")};
    // Labels and captions are paired by position; the double limit keeps both lists within their
    // bounds if one of them grows alone.
    for (int i = 0; i < m_labels.size() && i < captions.size(); ++i)
        m_labels.at(i)->setText(captions.at(i));
    m_emptyHint->setText(tr("No program has been added yet. Press \"Show\", choose the "
                            "program's file with \"Choose File\" and press \"Save\"."));
}

void SessionCustomTools::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_emptyHint)
        retranslate();
}

// Sets the sizes from the constants and the full scale, so calling it repeatedly is harmless: at
// 1.5 the save button's caption is 33 pixels each time.
void SessionCustomTools::setCaptionSizes()
{
    const double s = Settings::instance()->uiScale;
    setCaptionPixelSize(m_buttonChooseFile, int(kButtonCaptionPixels * s));
    setCaptionPixelSize(m_buttonDelete, int(kButtonCaptionPixels * s));
    setCaptionPixelSize(m_buttonSave, int(kSaveCaptionPixels * s));
    setCaptionPixelSize(m_buttonShow, int(kButtonCaptionPixels * s));
}

// Replaces the fonts outright instead of multiplying their sizes. In updateScale() it runs after
// scaleWidgetTree(), so these sizes are the ones that last.
void SessionCustomTools::setFormFonts()
{
    const double s = Settings::instance()->uiScale;
    for (QLabel *label : qAsConst(m_labels))
        label->setFont(pixelFont(int(kLabelPixels * s)));
    for (CustomLineEdit *edit : {m_leName, m_lePath, m_leParameters, m_leWorkPath, m_leRemark})
        edit->setFont(pixelFont(int(kEditPixels * s)));
    m_lError->setFont(pixelFont(int(kErrorPixels * s)));
    m_emptyHint->setFont(pixelFont(int(kLabelPixels * s)));
}

// Collects the buttons in the order the tiles were added, which is that of the stored names.
QList<CustomWidget *> SessionCustomTools::shortcutButtons() const
{
    QList<CustomWidget *> buttons;
    for (int i = 0; i < m_tileGrid->count(); ++i) {
        QWidget *container = m_tileGrid->itemAt(i)->widget();
        if (!container)
            continue;
        // A tile's direct children are its button and a QLabel for the caption, so the search by
        // type finds the button.
        if (auto *button
            = container->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly))
            buttons.append(button);
    }
    return buttons;
}

void SessionCustomTools::loadShortcutItems()
{
    // The grid must be empty before the tiles are added again, because addShortcutItem() works out
    // each position from the number of items already there. Rebuilding also closes the gap a
    // deleted entry leaves.
    clearLayout(m_tileGrid);
    const Settings *settings = Settings::instance();
    // Counted by their names, which identify them, as in the classic bar's row.
    const QStringList names = settings->customToolsName;
    for (int i = 0; i < names.size(); ++i) {
        // value() gives a null picture or an empty description where those lists are shorter than
        // the names, so a name without its other parts still gets a tile.
        QPixmap picture = settings->customToolsPixmap.value(i);
        if (picture.isNull())
            picture = ExternalApplication::placeholderIcon();
        addShortcutItem(names.at(i), picture, settings->customToolsDescription.value(i));
    }
    // Each added tile sets the height of the area; without tiles nothing would, and the old height
    // would remain.
    if (names.isEmpty())
        m_widgetCustomTools->setFixedHeight(0);
    m_emptyHint->setVisible(names.isEmpty());
}

void SessionCustomTools::addShortcutItem(const QString &name, const QPixmap &icon,
                                         const QString &description)
{
    Q_UNUSED(description)
    const double s = Settings::instance()->uiScale;
    // This parent is only temporary: adding the container to the tile grid below moves it to
    // m_widgetCustomTools.
    auto *container = new QWidget(this);
    container->setFixedSize(int(kTileSide * s), int(kTileSide * s));
    auto *box = new QVBoxLayout(container);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);

    auto *button = new CustomWidget(container);
    button->setFixedSize(int(kTileButtonSide * s), int(kTileButtonSide * s));
    button->setIconPixmaps(icon, QPixmap(), Qt::IgnoreAspectRatio);
    // The object name carries the entry's name to shortcutItemClicked(). The index is looked up at
    // the click, so it does not matter that deleting an entry shifts the ones after it.
    button->setObjectName(name);

    auto *caption = new QLabel(name, container);
    QFont font = caption->font();
    font.setWeight(75);
    font.setPixelSize(qMax(1, int(kTileCaptionPixels * s)));
    caption->setFont(font);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    caption->setMaximumHeight(int(kTileCaptionHeight * s));
    caption->setStyleSheet(kCaptionStyle);

    box->addWidget(button, 0, Qt::AlignHCenter);
    box->addWidget(caption, 0, Qt::AlignHCenter);

    const int n = m_tileGrid->count();
    // Fills each row from the left: the fifth tile finds n = 4 and goes to row 1, column 1.
    m_tileGrid->addWidget(container, n / kTilesPerRow, n % kTilesPerRow);
    // Rounds up to whole rows: four tiles give (4 + 2) / 3 = 2 rows, which is 220 pixels at scale
    // 1.
    const int rows = (m_tileGrid->count() + kTilesPerRow - 1) / kTilesPerRow;
    m_widgetCustomTools->setFixedHeight(int(rows * kTileRowHeight * s));
    container->show();

    connect(button, &CustomWidget::clicked, this, &SessionCustomTools::shortcutItemClicked);
}

void SessionCustomTools::buttonShowClicked()
{
    const bool open = m_buttonShow->isChecked();
    m_buttonShow->setText(open ? tr("Hide") : tr("Show"), Qt::AlignCenter);
    m_widgetEdit->setVisible(open);
    if (!open) {
        emit autoHideRequest(true);
        return;
    }
    // Auto-hiding is asked to stop while the form is open and to resume when it is closed.
    emit autoHideRequest(false);
    // Each opening starts with a blank form, so that nothing left from an earlier entry slips into
    // a new one.
    for (CustomLineEdit *edit : {m_leName, m_lePath, m_leParameters, m_leWorkPath, m_leRemark})
        edit->clear();
    m_icon->setIcon(QPixmap());
    m_lError->clear();
}

// Only fills in the form; nothing is stored until saveShortcutItem() runs.
void SessionCustomTools::openShortcutFile()
{
    const QString path = pickFileToOpen(this, tr("Check application"), tr("All files (*)"),
                                        QStringLiteral("applications"));
    // No file was chosen, so the form keeps what it holds.
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // Both tests are needed: a folder can count as executable too, since on Unix that permission
    // means it may be entered.
    if (!info.isFile() || !info.isExecutable()) {
        m_lError->setText(tr("\"%1\" is not a program that can be run. Please choose an "
                             "executable file.")
                                  .arg(path));
        return;
    }
    m_lError->clear();
    m_lePath->setText(path);
    QString name = info.fileName();
    // Proposes the name without the suffix, whatever its case: "Tool.EXE" gives "Tool", and
    // "tool.v2.exe" keeps its inner dot as "tool.v2".
    if (name.endsWith(kExeSuffix, Qt::CaseInsensitive))
        name.chop(kExeSuffix.size());
    m_leName->setText(name);
    m_icon->setIcon(
            QFileIconProvider().icon(info).pixmap(kIconSide, kIconSide, QIcon::Normal, QIcon::Off));
}

// Makes all its checks before it touches the settings, so refused input changes nothing stored.
// The name decides what happens: a known one has its picture and description replaced in place, a
// new one is appended. Loading an entry, changing its name and saving therefore adds a second
// entry beside the first.
void SessionCustomTools::saveShortcutItem()
{
    m_lError->clear();
    const QString name = m_leName->text();
    const QString path = m_lePath->text();
    if (name.isEmpty()) {
        m_lError->setText(tr("Name cannot be empty"));
        return;
    }
    if (path.isEmpty()) {
        m_lError->setText(tr("Path cannot be empty"));
        return;
    }
    const QString parameters = m_leParameters->text();
    const QString workPath = m_leWorkPath->text();
    const QString remark = m_leRemark->text();
    for (const QString &field : {name, path, parameters, workPath, remark}) {
        if (!ExternalApplication::isStorableField(field)) {
            m_lError->setText(tr("\"%1\" cannot be used in a name, path, parameter, work path or "
                                 "remark")
                                      .arg(kFieldSeparator));
            return;
        }
    }
    // Must come after the check above, because describe() joins the fields without escaping
    // anything.
    const QString description = ExternalApplication::describe(path, parameters, workPath, remark);
    QPixmap icon = m_icon->icon();
    // A path typed in by hand brings no picture with it, so the placeholder fills the slot.
    if (icon.isNull())
        icon = ExternalApplication::placeholderIcon();

    Settings *settings = Settings::instance();
    // The comparison is case-sensitive, so "Paint" and "paint" are two entries.
    const int index = settings->customToolsName.indexOf(name);
    if (index < 0) {
        // Lists that a hand-edited settings file left unequal are evened out first, so that
        // the new entry's three parts share one index.
        const int count = settings->customToolsName.size();
        // With three names, one picture and four descriptions, two placeholders are appended and
        // the fourth description is cut off below; the new entry then has index 3 in all three
        // lists.
        while (settings->customToolsPixmap.size() < count)
            settings->customToolsPixmap.append(ExternalApplication::placeholderIcon());
        while (settings->customToolsDescription.size() < count)
            settings->customToolsDescription.append(QString());
        settings->customToolsPixmap = settings->customToolsPixmap.mid(0, count);
        settings->customToolsDescription = settings->customToolsDescription.mid(0, count);
        settings->customToolsName.append(name);
        settings->customToolsPixmap.append(icon);
        settings->customToolsDescription.append(description);
        storeSettings();
        // The panel ignores its own change signal, so the new tile is added directly, at the end
        // like its entry.
        addShortcutItem(name, icon, description);
    } else {
        // Only fills up as far as the index needs: for index 2 and one stored picture, two
        // placeholders are added, and then slot 2 can be written.
        while (settings->customToolsPixmap.size() <= index)
            settings->customToolsPixmap.append(ExternalApplication::placeholderIcon());
        while (settings->customToolsDescription.size() <= index)
            settings->customToolsDescription.append(QString());
        settings->customToolsPixmap[index] = icon;
        settings->customToolsDescription[index] = description;
        storeSettings();
    }
}

// Deletes the entry named in the form, not the tile clicked last; an empty or unknown name changes
// nothing.
void SessionCustomTools::deleteShortcutItem()
{
    m_lError->clear();
    Settings *settings = Settings::instance();
    const QString name = m_leName->text();
    const int index = name.isEmpty() ? -1 : settings->customToolsName.indexOf(name);
    if (index < 0)
        return;
    settings->customToolsName.removeAt(index);
    // The other two lists may be shorter than the names, and removeAt() needs a valid index.
    // Taking the same index out of each keeps the rest aligned: after entry 1 goes, the former
    // entry 2 is entry 1 in all of them.
    if (index < settings->customToolsPixmap.size())
        settings->customToolsPixmap.removeAt(index);
    if (index < settings->customToolsDescription.size())
        settings->customToolsDescription.removeAt(index);
    storeSettings();
    // The flag in storeSettings() holds back the reload by signal, so the tiles are rebuilt here.
    loadShortcutItems();
}

// The lists must be up to date before this is called. Saving comes first, so listeners are told
// only after the save has been made.
void SessionCustomTools::storeSettings()
{
    Settings *settings = Settings::instance();
    settings->saveSettings();
    // Directly connected slots run inside the emit, so the flag is set for exactly that time. A
    // queued connection would run later and find it false again.
    m_storing = true;
    emit settings->customToolsChanged();
    m_storing = false;
}

void SessionCustomTools::shortcutItemClicked()
{
    const QObject *button = sender();
    // There is no sender when the slot is called as a plain function, and then there is no name to
    // look up.
    if (!button)
        return;
    const QString name = button->objectName();
    const Settings *settings = Settings::instance();
    const int index = settings->customToolsName.indexOf(name);
    // The entry may have gone from the settings since the tile was made.
    if (index < 0)
        return;
    const QString description = settings->customToolsDescription.value(index);

    // With the form open a click loads the entry for editing and starts nothing.
    if (m_buttonShow->isChecked()) {
        const QStringList fields = description.split(kFieldSeparator, Qt::KeepEmptyParts);
        m_leName->setText(name);
        m_icon->setIcon(settings->customToolsPixmap.value(index));
        // A field that the description lacks is read as empty, so it clears its edit instead of
        // leaving the previous entry's text there.
        m_lePath->setText(fields.value(PathField));
        m_leParameters->setText(fields.value(ParametersField));
        m_leWorkPath->setText(fields.value(WorkPathField));
        m_leRemark->setText(fields.value(RemarkField));
        return;
    }
    // A program that did not start has been reported; the panel stays, so that the teacher
    // sees which tile it was.
    if (ExternalApplication(description).start())
        emit hideWidgetRequest();
}

void SessionCustomTools::updateScale()
{
    const Settings *settings = Settings::instance();
    // The form is scaled from its present sizes by the step between the scales, while the header,
    // captions and fonts below are set from the full scale.
    scaleWidgetTree(m_widgetEdit, settings->scaleChangeFactor);
    m_header->setFixedHeight(int(kHeaderHeight * settings->uiScale));
    setCaptionSizes();
    setFormFonts();
    // Tiles get fixed sizes when they are made, so they are built anew at the new scale instead of
    // being resized.
    loadShortcutItems();
}

#include "moc_sessioncustomtools.cpp"
