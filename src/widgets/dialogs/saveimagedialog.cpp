/*
 * Collects where, at what size and in which format pages are to be saved as pictures, and reports
 * the choice by signal; the writing is left to the receiver. One form serves two modes: a folder
 * with a name prefix for many pages, or one file name for a single page, switched by
 * setSinglePageMode(). The size presets fill the width and height boxes, and applySave() reads
 * those boxes, so typed sizes count as well. It checks the target, stores size and format, closes
 * the dialog and then emits the signal of the current mode. Both file pickers share and update the
 * last folder used.
 */
#include "saveimagedialog.h"

#include "base/diskutils.h"
#include "core/settings.h"
#include "customdialogheader.h"
#include "filepicker.h"
#include "widgets/base/windowdismissal.h"
#include "widgets/controls/customlineedit.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Both pickers pass this one key, for the start folder and for the run.
const QString kExportsPicker = QStringLiteral("exports");
// Stands in for the format until one is chosen, and is looked up in the format list without regard
// to case.
const QString kDefaultSuffix = QStringLiteral("JPG");
const QString kEnglishPrefix = QStringLiteral("file");
const QString kSearchIcon = QStringLiteral(":/icons/icons/Settings/Search.png");
const QString kSearchIconActive = QStringLiteral(":/icons/icons/Settings/SearchActive.png");
const QString kAcceptIcon = QStringLiteral(":/icons/icons/Settings/Accept.png");
const QString kAcceptIconActive = QStringLiteral(":/icons/icons/Settings/AcceptActive.png");
// The plain picture is white, unseen on the white window: the blue one stands for both.
const QString kCancelIcon = QStringLiteral(":/icons/icons/Settings/RemoveActive.png");
const QString kCancelIconActive = QStringLiteral(":/icons/icons/Settings/RemoveActive.png");
const QColor kBorderColor(41, 45, 49);
constexpr int kBorderWidth = 2;
constexpr int kHeaderHeight = 40;
constexpr int kPickerWidth = 30;
constexpr int kPickerHeight = 25;
constexpr int kButtonSide = 50;
// An index into kPresets: 3 is 1024x768, the size the constructor also puts into chosenSize and
// the boxes. Reordering the presets means changing this too.
constexpr int kDefaultPreset = 3;
constexpr int kMaximumSide = 99999;
constexpr double kWidening = 1.5;
// The order here is the order in the combo box.
const QList<QSize> kPresets{{320, 240},  {640, 480},   {800, 600},
                            {1024, 768}, {1600, 1200}, {1920, 1080}};

// The English source of a caption, which it shows in the language of the moment.
const char kSourceProperty[] = "textSource";

// The parent owns the button; the caller still has to place it in a layout and connect its clicked
// signal.
CustomWidget *makeButton(QWidget *parent, const QString &name, const QString &icon,
                         const QString &checkedIcon)
{
    auto *button = new CustomWidget(parent);
    button->setObjectName(name);
    button->setIconPath(icon, checkedIcon);
    return button;
}
} // namespace

// The order matters: buildForm() creates the widgets that the later steps use, and the scale is
// set once texts, presets and formats are in, because it measures the finished form.
SaveImageDialog::SaveImageDialog(QWidget *parent)
    : CustomWidget(parent)
    , chosenSize(1024, 768)
    , formatSuffix(kDefaultSuffix)
{
    buildForm();
    fillPresets();
    // Not modal: a press on the board beside it puts it away, as Escape does.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Dismissal takes the same path as Cancel and the header's close request.
    WindowDismissal::install(this, {}, [this]() { closeWidget(); });
    retranslate();
    m_header->setMoveRequestMode(true, this);
    setBackgroundColor(Qt::white);
    setBorder(true, kBorderColor, kBorderWidth);
    m_stack->setCurrentIndex(0);
    m_width->setValue(1024);
    m_height->setValue(768);

    m_formats->addItems(Settings::writableImageFormats());
    // Adding items to an empty combo box selects the first one. Clearing that means that, if JPG
    // is not among the writable formats, no format is selected and applySave() keeps the default
    // suffix rather than taking whichever came first.
    m_formats->setCurrentIndex(-1);
    for (int i = 0; i < m_formats->count(); ++i) {
        if (m_formats->itemText(i).compare(kDefaultSuffix, Qt::CaseInsensitive) == 0) {
            m_formats->setCurrentIndex(i);
            break;
        }
    }
    setScale(Settings::instance()->uiScale);

    connect(m_apply, &CustomWidget::clicked, this, &SaveImageDialog::applySave);
    connect(m_cancel, &CustomWidget::clicked, this, &SaveImageDialog::closeWidget);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &SaveImageDialog::closeWidget);
    connect(m_pathSearch, &CustomWidget::clicked, this, &SaveImageDialog::dirFileDialog);
    connect(m_filePath, &CustomWidget::clicked, this, &SaveImageDialog::fileFileDialog);
    connect(m_resolutions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SaveImageDialog::resolutionChanged);
    // Comes after the connection so that resolutionChanged() runs. Filling the box had selected
    // entry 0, so moving to 3 is a real change and emits the signal.
    m_resolutions->setCurrentIndex(kDefaultPreset);
}

// Creates and arranges the widgets without visible captions: each label carries its English source
// in a property, and retranslate() turns that into text. The object names are used for lookup as
// well, as with "groupBox" there.
void SaveImageDialog::buildForm()
{
    setObjectName(QStringLiteral("SaveImageDialog"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    outer->addWidget(m_header);

    auto *background = new CustomWidget(this);
    background->setObjectName(QStringLiteral("bgWidget"));
    outer->addWidget(background);
    auto *body = new QVBoxLayout(background);
    body->setContentsMargins(4, 4, 4, 4);
    body->setSpacing(3);

    m_stack = new QStackedWidget(background);
    m_stack->setObjectName(QStringLiteral("fileSelectionWidget"));
    body->addWidget(m_stack);

    auto *multi = new QWidget(m_stack);
    multi->setObjectName(QStringLiteral("page_MultiFileSave"));
    auto *multiLayout = new QVBoxLayout(multi);
    auto *pathLabel = new QLabel(multi);
    // QT_TR_NOOP marks the text for the translation tools and leaves it in English; the lookup
    // itself happens in retranslate().
    pathLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Output path:")));
    pathLabel->setObjectName(QStringLiteral("label_3"));
    pathLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    multiLayout->addWidget(pathLabel);
    auto *pathRow = new QHBoxLayout();
    m_savePath = new QLineEdit(multi);
    m_savePath->setObjectName(QStringLiteral("lE_SavePath"));
    m_pathSearch
            = makeButton(multi, QStringLiteral("tb_PathSearch"), kSearchIcon, kSearchIconActive);
    pathRow->addWidget(m_savePath);
    pathRow->addWidget(m_pathSearch);
    multiLayout->addLayout(pathRow);
    auto *prefixLabel = new QLabel(multi);
    prefixLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("File name prefix:")));
    prefixLabel->setObjectName(QStringLiteral("label_6"));
    multiLayout->addWidget(prefixLabel);
    m_prefix = new QLineEdit(multi);
    m_prefix->setObjectName(QStringLiteral("lE_Prefix"));
    multiLayout->addWidget(m_prefix);
    // Added first and so page 0, the one for many pages; the single file page below becomes 1.
    // setSinglePageMode() relies on these numbers.
    m_stack->addWidget(multi);

    auto *single = new QWidget(m_stack);
    single->setObjectName(QStringLiteral("page_SingleFileSave"));
    auto *singleLayout = new QVBoxLayout(single);
    auto *fileLabel = new QLabel(single);
    fileLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Output file name:")));
    fileLabel->setObjectName(QStringLiteral("label_7"));
    fileLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    singleLayout->addWidget(fileLabel);
    auto *fileRow = new QHBoxLayout();
    m_savePathFile = new CustomLineEdit(single);
    m_savePathFile->setObjectName(QStringLiteral("lE_SavePathFile"));
    m_filePath = makeButton(single, QStringLiteral("tb_FilePath"), kSearchIcon, kSearchIconActive);
    fileRow->addWidget(m_savePathFile);
    fileRow->addWidget(m_filePath);
    singleLayout->addLayout(fileRow);
    singleLayout->addStretch();
    m_stack->addWidget(single);

    auto *group = new QGroupBox(background);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setFlat(false);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(8, 8, 8, 8);
    groupLayout->setSpacing(5);
    auto *sizesRow = new QHBoxLayout();
    auto *sizesLabel = new QLabel(group);
    sizesLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Sizes:")));
    sizesLabel->setObjectName(QStringLiteral("label_5"));
    m_resolutions = new QComboBox(group);
    m_resolutions->setObjectName(QStringLiteral("cB_Resolutions"));
    sizesRow->addWidget(sizesLabel);
    sizesRow->addWidget(m_resolutions, 1);
    groupLayout->addLayout(sizesRow);

    auto *dimensionRow = new QHBoxLayout();
    auto *widthLabel = new QLabel(group);
    widthLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Width:")));
    widthLabel->setObjectName(QStringLiteral("label"));
    m_width = new QSpinBox(group);
    m_width->setObjectName(QStringLiteral("sB_Width"));
    // Must be set before the constructor enters 1024, since a QSpinBox ends at 99 by default and
    // would cut the value down. Starting at 1 rules out an empty picture.
    m_width->setRange(1, kMaximumSide);
    auto *heightLabel = new QLabel(group);
    heightLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Height:")));
    heightLabel->setObjectName(QStringLiteral("label_2"));
    m_height = new QSpinBox(group);
    m_height->setObjectName(QStringLiteral("sB_Height"));
    m_height->setRange(1, kMaximumSide);
    dimensionRow->addWidget(widthLabel);
    dimensionRow->addWidget(m_width);
    dimensionRow->addWidget(heightLabel);
    dimensionRow->addWidget(m_height);
    groupLayout->addLayout(dimensionRow);

    // Label and combo box share one container, so single page mode can hide them together.
    m_imageFormat = new QWidget(group);
    m_imageFormat->setObjectName(QStringLiteral("imageFormat"));
    auto *formatRow = new QHBoxLayout(m_imageFormat);
    formatRow->setContentsMargins(0, 0, 0, 0);
    auto *formatLabel = new QLabel(m_imageFormat);
    formatLabel->setProperty(kSourceProperty, QByteArray(QT_TR_NOOP("Format:")));
    formatLabel->setObjectName(QStringLiteral("label_4"));
    m_formats = new QComboBox(m_imageFormat);
    m_formats->setObjectName(QStringLiteral("cB_SupportedWriteFormat"));
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(m_formats, 1);
    groupLayout->addWidget(m_imageFormat);
    body->addWidget(group);
    body->addStretch();

    auto *buttons = new QHBoxLayout();
    m_apply = makeButton(background, QStringLiteral("tB_Apply"), kAcceptIcon, kAcceptIconActive);
    m_cancel = makeButton(background, QStringLiteral("tB_Cancel"), kCancelIcon, kCancelIconActive);
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addSpacing(20);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    body->addLayout(buttons);
}

// Called once during construction and again on each change of language, so it must leave alone
// whatever the teacher has entered.
void SaveImageDialog::retranslate()
{
    m_header->setTitle(tr("Save as image"));
    // The search reaches labels at every depth, including those inside other widgets of the
    // dialog. Labels without the source property yield an empty array and are skipped.
    for (QLabel *label : findChildren<QLabel *>()) {
        const QByteArray source = label->property(kSourceProperty).toByteArray();
        if (!source.isEmpty())
            label->setText(tr(source.constData()));
    }
    if (auto *group = findChild<QGroupBox *>(QStringLiteral("groupBox")))
        group->setTitle(tr("Image format"));
    // The name the pictures get unless the teacher gives one follows the language, as long as
    // it is not the teacher's own.
    const QString prefix = defaultPrefix();
    // The field is compared with the default of the previous language, so m_defaultPrefix may be
    // replaced only after this test. With "file" as the old default, a field still reading "file"
    // follows the language, while "lesson" stays. On the first call both are empty and the field
    // is filled.
    if (m_prefix->text().isEmpty() || m_prefix->text() == m_defaultPrefix)
        m_prefix->setText(prefix);
    m_defaultPrefix = prefix;
    m_prefix->setToolTip(
            tr("<html><head/><body><p>Specify output file name prefix. Final file name is "
               "composed base on prefix_pageNumber.extension i.e. "
               "example_1.jpg</p></body></html>"));
    // The buttons show only a picture: the tool tip says what they do.
    m_apply->setToolTip(tr("Save"));
    m_cancel->setToolTip(tr("Cancel"));
    m_pathSearch->setToolTip(tr("Choose folder"));
    m_filePath->setToolTip(tr("Choose file"));
}

QString SaveImageDialog::defaultPrefix()
{
    // Kept to what every file system takes as a file's name.
    return DiskUtils::portableBaseName(
            tr("file", "the start of the names of pages saved as pictures: file_0.jpg, file_1.jpg"),
            kEnglishPrefix);
}

// Qt sends LanguageChange when a translator is installed or removed, so an open dialog changes its
// texts at once.
void SaveImageDialog::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_header)
        retranslate();
}

void SaveImageDialog::fillPresets()
{
    // The size travels as item data and resolutionChanged() reads it from there; the text is for
    // display and is not parsed back.
    for (const QSize &size : kPresets) {
        m_resolutions->addItem(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), size);
    }
    // The screen's own size, unless a preset already offers it.
    const QSize screen = Settings::instance()->currentScreenGeometry().size();
    // A 1920x1080 screen adds nothing, while 2560x1440 becomes the seventh entry. Going last, it
    // leaves the preset indexes, and with them kDefaultPreset, as they were.
    if (!screen.isEmpty() && !kPresets.contains(screen))
        m_resolutions->addItem(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
                               screen);
}

// The format choice is hidden for a single page because the ending of the file name sets the type
// there. The hidden selection still counts when a name has no ending.
void SaveImageDialog::setSinglePageMode(bool single)
{
    m_stack->setCurrentIndex(single ? 1 : 0);
    m_imageFormat->setVisible(!single);
    singlePageMode = single;
}

// An existing folder is taken as it is; for any other path the part before the last separator is
// used, so "/home/lessons/page.jpg" gives "/home/lessons". The single file field is not changed,
// but its picker starts from this folder when the field names no usable one.
void SaveImageDialog::setOutputPath(const QString &path)
{
    const QFileInfo info(path);
    lastDirectory = info.isDir() ? path : info.path();
    m_savePath->setText(lastDirectory);
}

// Fills the single file field unless the teacher has typed something else: a field still holding
// the previous suggestion is replaced, any other text stays. The new suggestion is remembered in
// both cases, as the one to compare with next time.
void SaveImageDialog::suggestFile(const QString &path)
{
    if (m_savePathFile->text().isEmpty() || m_savePathFile->text() == m_suggestedFile)
        m_savePathFile->setText(path);
    m_suggestedFile = path;
}

// Sizes are cut to whole pixels: a scale of 1.5 gives a header of 60, picker buttons of 45x37 and
// square buttons of 75.
void SaveImageDialog::setScale(double scale)
{
    m_header->setFixedHeight(int(kHeaderHeight * scale));
    const QSize picker(int(kPickerWidth * scale), int(kPickerHeight * scale));
    m_pathSearch->setFixedSize(picker);
    m_filePath->setFixedSize(picker);
    const int side = int(kButtonSide * scale);
    m_apply->setFixedSize(side, side);
    m_cancel->setFixedSize(side, side);
    // Brings the dialog back to the size its contents ask for before widening it. Without this
    // step each further call would widen the already widened dialog, 400 to 600 and then to 900.
    adjustSize();
    resize(int(kWidening * width()), height());
}

// An index of -1, or an entry without a size, yields an invalid QSize, and the boxes keep their
// values. Nothing leads the other way: typing a width does not change the selected preset.
void SaveImageDialog::resolutionChanged(int index)
{
    const QSize size = m_resolutions->itemData(index).toSize();
    if (size.width() > 0 && size.height() > 0) {
        m_width->setValue(size.width());
        m_height->setValue(size.height());
    }
}

// Nothing is stored, closed or emitted until the target passes the test for the current mode;
// otherwise the dialog simply stays open. A single page needs a non-empty name, many pages an
// existing folder.
void SaveImageDialog::applySave()
{
    if (singlePageMode) {
        if (m_savePathFile->text().isEmpty())
            return;
    } else if (m_savePath->text().isEmpty() || !QFileInfo(m_savePath->text()).isDir()) {
        // The pages go into the folder as separate files: a plain file there would take none.
        return;
    }
    // Size and suffix are stored before the signals go out, so a receiver that asks the dialog for
    // them gets the new choice. The boxes are read rather than the preset, which may no longer
    // match them.
    chosenSize = QSize(m_width->value(), m_height->value());
    // With no format selected the text is empty, and the suffix from before is kept.
    if (!m_formats->currentText().isEmpty())
        formatSuffix = m_formats->currentText();
    // Closing comes first, so a slot connected directly to the signals below starts its work with
    // the dialog already off the screen.
    close();
    if (singlePageMode) {
        // A name typed without an ending gets the picture type the page is written in: the
        // writer goes by the ending and would refuse the page.
        QString file = m_savePathFile->text();
        // With PNG selected "/out/page" becomes "/out/page.png", while "/out/page.bmp" is left
        // alone and the selected format plays no part in the name.
        if (QFileInfo(file).suffix().isEmpty())
            file += QLatin1Char('.') + formatSuffix.toLower();
        emit exportPageAsImage(file);
        return;
    }
    // An emptied prefix field falls back to the default name in the current language. The suffix
    // goes out as the format list spells it, without the lower case used for a single file.
    const QString prefix = m_prefix->text().isEmpty() ? defaultPrefix() : m_prefix->text();
    emit saveFilesDir(m_savePath->text(), formatSuffix, prefix);
}

// Puts the dialog away without a save signal. The entries in the fields are not reset.
void SaveImageDialog::closeWidget()
{
    close();
}

// Starts in the last folder used, or in the start folder for this picker if there is none yet. An
// empty answer leaves field and last folder unchanged.
void SaveImageDialog::dirFileDialog()
{
    QFileDialog dialog(window(), tr("Select Directory"),
                       lastDirectory.isEmpty() ? pickerStartFolder(kExportsPicker) : lastDirectory);
    dialog.setFileMode(QFileDialog::Directory);
    // ShowDirsOnly works together with the Directory mode set above it. DontResolveSymlinks keeps
    // a linked folder under the name the teacher picked instead of its target.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    const QString folder = runFilePicker(&dialog, this, kExportsPicker);
    if (folder.isEmpty())
        return;
    // Remembered for both pickers, so a folder chosen here is also where the file picker may
    // start.
    lastDirectory = folder;
    m_savePath->setText(folder);
}

void SaveImageDialog::fileFileDialog()
{
    // The picker opens on the name in the field, so that keeping it is one click.
    const QFileInfo named(m_savePathFile->text());
    QString folder = lastDirectory.isEmpty() ? pickerStartFolder(kExportsPicker) : lastDirectory;
    // The folder of the typed name is used only if the path is absolute and the folder exists. A
    // bare "page.jpg" would otherwise be resolved against the program's working directory; it
    // opens in the last folder instead, with the name still filled in below.
    if (!m_savePathFile->text().isEmpty() && named.isAbsolute() && named.absoluteDir().exists())
        folder = named.absolutePath();
    QFileDialog dialog(window(), tr("Save File"), folder, Settings::saveImageFileFilter());
    // AnyFile accepts a name that does not exist yet, which is the usual case when saving.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!m_savePathFile->text().isEmpty())
        dialog.selectFile(named.fileName());
    const QString file = runFilePicker(&dialog, this, kExportsPicker);
    if (file.isEmpty())
        return;
    lastDirectory = QFileInfo(file).path();
    m_savePathFile->setText(file);
}

// Notes where inside the dialog the left button went down. As the window has no frame to drag it
// by, mouseMoveEvent() uses this point to move it.
void SaveImageDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressPosition = event->pos();
    CustomWidget::mousePressEvent(event);
}

void SaveImageDialog::mouseMoveEvent(QMouseEvent *event)
{
    // A null point means that no drag is under way, as after a release, so the dialog stays put
    // until the next left press.
    if ((event->buttons() & Qt::LeftButton) && !isFullScreen() && !pressPosition.isNull()) {
        // Keeps the pressed point under the pointer. As a window, with the press at (30,10) and
        // the pointer at (530,310) on the screen, the corner goes to (500,300). As a child its
        // position is relative to the parent: from (100,50), a pointer now at (35,12) inside it
        // moves it by (5,2) to (105,52).
        if (isWindow())
            move(event->globalPos() - pressPosition);
        else
            move(mapToParent(event->pos() - pressPosition));
    }
    CustomWidget::mouseMoveEvent(event);
}

// The release of any button ends the drag, by setting the point back to null.
void SaveImageDialog::mouseReleaseEvent(QMouseEvent *event)
{
    pressPosition = QPoint();
    CustomWidget::mouseReleaseEvent(event);
}

#include "moc_saveimagedialog.cpp"
