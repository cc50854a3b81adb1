/*
 * Builds a strip of picture buttons from a folder of PNG files and keeps one of them current once
 * a picture is loaded. The first button added becomes current without a signal; only a tap on
 * another emits pixmapChecked, so the starting picture has to be read through currentPath. The
 * grid holds the order of the strip, and the map ties each button to its file path.
 */
#include "customtexturedialog.h"

#include "widgets/base/gridturn.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QResizeEvent>

namespace {
const QString kMagicPens = QStringLiteral(":/icons/icons/modernMenu/Tools/PenMagic/");
const QString kTextures = QStringLiteral(":/icons/icons/modernMenu/Tools/PenTextures");
const QString kPictureSuffix = QStringLiteral("png");
constexpr int kSpacing = 5;
const QColor kCheckedColor(2, 180, 254);
const QColor kHoverColor(144, 222, 254);
const QColor kBorderColor(161, 161, 161);
constexpr int kBorderWidth = 2;

CustomWidget *makeSpacer(QWidget *parent)
{
    auto *spacer = new CustomWidget(parent);
    spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    return spacer;
}
} // namespace

CustomTextureDialog::CustomTextureDialog(ModernMenuPos position, QWidget *parent)
    : CustomWidget(parent)
    , m_menuPosition(position)
{
    hide();
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);
    setAnimationType(OPACITY);
}

void CustomTextureDialog::loadMagicPens()
{
    loadSet(kMagicPens);
}

void CustomTextureDialog::loadTextures()
{
    loadSet(kTextures);
}

void CustomTextureDialog::loadSet(const QString &path)
{
    CustomWidget *first = makeSpacer(this);
    CustomWidget *last = makeSpacer(this);
    // The spacers take up spare length at both ends. Each item goes into the column given by
    // count, the first free one in a row filled without gaps: the first spacer takes 0, three
    // pictures 1 to 3 and the last spacer 4.
    m_layout->addWidget(first, 0, 0);
    loadDirectory(path);
    m_layout->addWidget(last, 0, m_layout->count());
}

void CustomTextureDialog::loadDirectory(const QString &path)
{
    const QFileInfoList files = QDir(path).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        // completeSuffix is everything after the first dot: "PEN.PNG" passes, while "pen.soft.png"
        // yields "soft.png" and is logged and left out.
        if (file.completeSuffix().toLower() == kPictureSuffix)
            addItem(file.filePath());
        else
            qDebug("Error: unsupported magic pen: %s", qPrintable(file.filePath()));
    }
}

void CustomTextureDialog::addItem(const QString &path)
{
    auto *button = new CustomWidget(this);
    button->setBackgroundColors(Qt::white, kCheckedColor);
    button->setBackgroundColorHover(kHoverColor);
    button->setBorder(true, kBorderColor, kBorderWidth);
    button->setIconPath(path);
    connect(button, &CustomWidget::clicked, this, &CustomTextureDialog::itemClicked);
    m_pictures.insert(button, path);
    m_layout->addWidget(button, 0, m_layout->count());
    if (!m_current) {
        m_current = button;
        m_current->setChecked(true);
    }
}

QString CustomTextureDialog::currentPath() const
{
    return m_current ? m_pictures.value(m_current) : QString();
}

QList<CustomWidget *> CustomTextureDialog::pictureButtons() const
{
    QList<CustomWidget *> buttons;
    for (int i = 0; i < m_layout->count(); ++i) {
        // A row is found at (0, i) and a column at (i, 0), so one loop serves both. The map is
        // sorted by pointer and cannot give the strip's order; it only tells pictures from
        // spacers.
        QLayoutItem *item = m_layout->itemAtPosition(0, i);
        if (!item)
            item = m_layout->itemAtPosition(i, 0);
        auto *button = item ? qobject_cast<CustomWidget *>(item->widget()) : nullptr;
        if (button && m_pictures.contains(button))
            buttons.append(button);
    }
    return buttons;
}

void CustomTextureDialog::itemClicked()
{
    auto *button = qobject_cast<CustomWidget *>(sender());
    if (!button || button == m_current)
        return;
    if (m_current)
        m_current->setChecked(false);
    m_current = button;
    m_current->setChecked(true);
    emit pixmapChecked(m_pictures.value(button));
}

void CustomTextureDialog::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    // The strip's thickness sets the side of the squares: a horizontal strip of 600 x 60 gets
    // buttons of 60 x 60.
    const int side = isHorizontalMenuPos(m_menuPosition) ? height() : width();
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it)
        it.key()->setMinMaxDimensions(side, side);
}

void CustomTextureDialog::arrangeHorizontally()
{
    // Only the grid is turned here. resizeEvent goes by m_menuPosition, so setMenuPosition has to
    // be called as well when the direction changes.
    turnGridToRow(m_layout);
}

void CustomTextureDialog::arrangeVertically()
{
    turnGridToColumn(m_layout);
}

#include "moc_customtexturedialog.cpp"
