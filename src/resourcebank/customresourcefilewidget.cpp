#include "customresourcefilewidget.h"

#include "core/settings.h"
#include "model/imagereader.h"
#include "widgets/base/barfit.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScroller>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {
const QString kLoadingPicture = QStringLiteral(":/icons/icons/ResourceBank/Loading.png");
const QString kDefaultKey = QStringLiteral("default");
const QColor kSelectedColour(23, 136, 148);
constexpr int kTileSide = 100;
constexpr int kIconSide = 75;
constexpr int kCaptionHeight = 25;
constexpr int kCaptionPixels = 17;
constexpr int kCaptionPadding = 4;
} // namespace

CustomResourceFileWidget::CustomResourceFileWidget(QWidget *parent)
    : CustomWidget(parent)
{
    loadingPixmap.load(kLoadingPicture);
    m_scale = Settings::instance()->uiScale;
    setMinMaxDimensions(kTileSide, kTileSide);
    setBackgroundColors(QColor(), kSelectedColour);
    layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_iconWidget = new CustomWidget(this);
    m_iconWidget->setMinMaxDimensions(kIconSide, kIconSide);
    m_iconWidget->setDragAndDrop(true);
    m_iconWidget->setIconPixmaps(loadingPixmap, QPixmap(), Qt::KeepAspectRatio);
    shownPicture = loadingPixmap;
    layout->addWidget(m_iconWidget, 0, Qt::AlignCenter);

    nameLabel = new QLabel(this);
    QFont font = nameLabel->font();
    font.setWeight(QFont::Bold);
    nameLabel->setFont(font);
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->setWordWrap(true);
    nameLabel->setMaximumHeight(kCaptionHeight);
    // Dark on the panel's light tiles, and still readable on the selected tile's teal.
    nameLabel->setStyleSheet(QStringLiteral("color: rgb(0,0,0);"));
    nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(nameLabel);

    connect(m_iconWidget, &CustomWidget::clicked, this, &CustomWidget::clicked,
            Qt::UniqueConnection);
    // The picture takes a double click as another press, so it is watched rather than left
    // to pass the double click on.
    m_iconWidget->installEventFilter(this);
    // A press held on the picture is a drag of the tile, not a flick of the panel: the panel's
    // touch scrolling would otherwise take every move and the tile could never be dragged.
    connect(m_iconWidget, &CustomWidget::pressed, this, [this]() {
        if (!m_iconWidget->isDragAndDrop())
            return;
        for (QWidget *above = parentWidget(); above; above = above->parentWidget()) {
            if (QScroller::hasScroller(above))
                QScroller::scroller(above)->stop();
        }
    });
}

CustomResourceFileWidget::~CustomResourceFileWidget()
{
    dropThumbnailReader();
}

void CustomResourceFileWidget::dropThumbnailReader()
{
    if (!imageReader)
        return;
    disconnect(imageReader, nullptr, this, nullptr);
    // A job still waiting in the pool is taken back and never runs; a running one ends on
    // its own and its picture goes nowhere.
    if (QThreadPool::globalInstance()->tryTake(imageReader))
        delete imageReader;
    else
        imageReader->release();
    imageReader = nullptr;
}

void CustomResourceFileWidget::readThumbnail(const QString &path)
{
    dropThumbnailReader();
    // Decoded off the window's thread at the tile's size, however large the file is.
    const int side = int(kIconSide * Settings::instance()->uiScale);
    imageReader = new ImageReader(path, QSize(side, side));
    connect(imageReader, &ImageReader::image, this, &CustomResourceFileWidget::setIcon);
    connect(imageReader, &ImageReader::error, this, &CustomResourceFileWidget::thumbnailFailed);
    imageReader->start();
}

void CustomResourceFileWidget::setFile(const QString &name, const QString &path,
                                       const QMap<QString, QPixmap> *iconMap, int width,
                                       bool ignoreIcon)
{
    fileName = name;
    m_iconWidget->dragText = path;
    setMinMaxWidth(width);
    setScale(m_scale);

    QString shown = name;
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty())
        shown.remove(QLatin1Char('.') + suffix);
    setToolTip(shown);
    setCaption(shown);

    icons = iconMap;
    filePath = path;
    if (ignoreIcon)
        return;
    if (Settings::instance()->isImageFile(path)) {
        readThumbnail(path);
    } else {
        setIconPath(path);
    }
}

void CustomResourceFileWidget::setItemWidth(int width)
{
    setMinMaxWidth(width);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    setCaption(dot < 0 ? fileName : fileName.left(dot));
}

void CustomResourceFileWidget::setScale(double factor)
{
    // The tile's height follows the factor, its width the grid's column; the name is never set
    // under the reading size, and takes from the picture what that size needs.
    m_scale = factor;
    const int tile = int(kTileSide * factor);
    QFont font = nameLabel->font();
    font.setPixelSize(qMax(BarFit::readingPixelSize(), int(kCaptionPixels * factor)));
    nameLabel->setFont(font);
    const int caption
            = qMin(tile / 2, qMax(int(kCaptionHeight * factor), QFontMetrics(font).height()));
    const int icon = qMin(int(kIconSide * factor), tile - caption);
    setMinMaxHeight(tile);
    m_iconWidget->setMinMaxDimensions(icon, icon);
    nameLabel->setMaximumHeight(caption);
}

QString CustomResourceFileWidget::caption() const
{
    return nameLabel->text();
}

QPixmap CustomResourceFileWidget::picture() const
{
    return shownPicture;
}

void CustomResourceFileWidget::setIconPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QPixmap picture;
    if (icons)
        picture = icons->value(suffix, icons->value(kDefaultKey));
    showPicture(picture, Qt::KeepAspectRatio);
}

void CustomResourceFileWidget::setIcon(const QImage &pix)
{
    // A picture that did not decode has already been given its type's icon.
    if (pix.isNull())
        return;
    // A thumbnail keeps the picture's proportions inside the square tile.
    showPicture(QPixmap::fromImage(pix), Qt::KeepAspectRatio);
}

void CustomResourceFileWidget::setIconFromLocalImage(const QString &imagePath)
{
    // The program's own icons show as they are; a downloaded thumbnail may be of any size.
    if (imagePath.startsWith(QLatin1String(":/")))
        showPicture(QPixmap(imagePath), Qt::KeepAspectRatio);
    else
        readThumbnail(imagePath);
}

void CustomResourceFileWidget::setForSelect(bool t)
{
    m_iconWidget->setDragAndDrop(!t);
    if (!t)
        setChecked(false);
}

void CustomResourceFileWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    CustomWidget::mouseDoubleClickEvent(event);
    // One passed on from the picture has been reported by the filter already.
    if (childAt(event->pos()) != m_iconWidget)
        emit doubleTapped();
}

bool CustomResourceFileWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_iconWidget && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        emit doubleTapped();
    return CustomWidget::eventFilter(watched, event);
}

void CustomResourceFileWidget::thumbnailFailed()
{
    setIconPath(filePath);
}

void CustomResourceFileWidget::showPicture(const QPixmap &picture, Qt::AspectRatioMode mode)
{
    loading = false;
    shownPicture = picture;
    m_iconWidget->setIconPixmaps(picture, QPixmap(), mode);
}

void CustomResourceFileWidget::setCaption(const QString &text)
{
    const int room = qMax(0, minimumWidth() - kCaptionPadding);
    nameLabel->setText(nameLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
}

#include "moc_customresourcefilewidget.cpp"
