/*
 * Keeps the look of a widget: colours, border, pictures, caption, size limits and an optional
 * movie. Setters store their value, and those that change what is on screen ask for a repaint or
 * run the text layout again. Pictures are scaled to the widget as they are set, with the icon
 * sharing the room with the caption through IconRoom, while the caption lives in a child label
 * made on first need. A resize lays the text out at once but only marks the icons as out of date.
 * The widths saved from before a caption widened the widget are dropped when the owner fixes a new
 * width.
 */
#include "customwidget.h"

#include "iconroom.h"

#include "cachedpixmap.h"

#include <QLabel>
#include <QMoveEvent>
#include <QMovie>
#include <QParallelAnimationGroup>
#include <QResizeEvent>
#include <QVariant>

namespace {
constexpr int kLongPressMsecs = 500;
constexpr int kDefaultBorderSize = 2;
// The colour's name takes the place of %1: opaque red gives "QLabel { color: #ff0000; }".
const QString kLabelColorStyle = QStringLiteral("QLabel { color: %1; }");

QPixmap scaledTo(const QPixmap &pixmap, const QSize &size, Qt::AspectRatioMode mode)
{
    // A null picture means that none is set; it is passed back as it is, because QPixmap::scaled()
    // warns about one.
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(size, mode, Qt::SmoothTransformation);
}
} // namespace

CustomWidget::CustomWidget(QWidget *parent)
    : QWidget(parent)
{
    // A QTimer repeats by default: once started it fires every 500 ms until it is stopped.
    m_longPressTimer.setInterval(kLongPressMsecs);
    connect(&m_longPressTimer, &QTimer::timeout, this, &CustomWidget::onLongPressTimerTimeout);
}

CustomWidget::~CustomWidget()
{
    setAnimated(false);
    clearMovie();
}

// Colours, shape and border ---------------------------------------------------------------

void CustomWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CustomWidget::setBackgroundColorChecked(const QColor &color)
{
    m_backgroundColorChecked = color;
}

void CustomWidget::setBackgroundColors(const QColor &normal, const QColor &checked)
{
    m_backgroundColor = normal;
    m_backgroundColorChecked = checked;
    update();
}

void CustomWidget::setBackgroundColorHover(const QColor &color)
{
    m_backgroundColorHover = color;
    // Hovering needs move events without a pressed button. An invalid colour switches the hover
    // colour off, but tracking stays on while a hover background or hover icon is still set.
    if (color.isValid())
        setMouseTracking(true);
    else if (m_backgroundImageHover.isNull() && m_iconHover.isNull())
        setMouseTracking(false);
}

void CustomWidget::setBackgroundEllipse(bool ellipse)
{
    backgroundEllipse = ellipse;
}

void CustomWidget::setBackgroundRounded(bool rounded, int thickness, bool vertical)
{
    m_backgroundRounded = rounded;
    m_roundedThickness = thickness;
    m_roundedVertical = vertical ? 1 : 0;
}

void CustomWidget::setBorder(bool draw)
{
    m_drawBorder = draw;
    // Switching the border on resets it to black and 2 pixels, so a colour or size of one's own
    // must be set after this call. Switching it off keeps both values.
    if (draw) {
        m_borderColor = Qt::black;
        m_borderSize = kDefaultBorderSize;
    }
    update();
}

void CustomWidget::setBorder(bool draw, const QColor &color, int size)
{
    m_drawBorder = draw;
    if (draw) {
        m_borderColor = color;
        m_borderSize = size;
    }
    update();
}

void CustomWidget::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void CustomWidget::setBorderSize(int size)
{
    m_borderSize = size;
    update();
}

void CustomWidget::setCheckable(bool checkable)
{
    m_isCheckable = checkable;
}

// Only stores the state and repaints: it emits no toggled() and does not ask whether the widget is
// checkable.
void CustomWidget::setChecked(bool checked)
{
    m_isChecked = checked;
    update();
}

void CustomWidget::setGrayOnDisable(bool gray, const QList<QColor> &keepColors, double factor)
{
    m_isGrayOnDisable = gray;
    m_grayKeepColors = keepColors;
    // The factor is held within -1 to 1, so 1.5 is stored as 1.
    m_grayFactor = qBound(-1.0, factor, 1.0);
    if (!isEnabled())
        update();
}

// Pictures -------------------------------------------------------------------------------

void CustomWidget::setBackgroundImage(const QPixmap &normal, const QPixmap &checked,
                                      Qt::AspectRatioMode mode)
{
    // Pictures given directly replace a picture path: a resize must not load the path again.
    m_backgroundFromPath = false;
    // The mode is also kept for setBackgroundImageHover(), which takes none of its own; a hover
    // picture set earlier keeps the scaling it had.
    m_backgroundAspectMode = mode;
    m_backgroundImage = scaledTo(normal, size(), mode);
    m_backgroundImageChecked = scaledTo(checked, size(), mode);
    update();
}

void CustomWidget::setBackgroundImagePath(const QString &path, const QString &checkedPath,
                                          Qt::AspectRatioMode mode)
{
    setBackgroundImage(cachedPixmap(path), cachedPixmap(checkedPath), mode);
    // Must follow setBackgroundImage(), which clears this flag.
    m_backgroundFromPath = true;
    m_backgroundPath = path;
    m_backgroundCheckedPath = checkedPath;
}

void CustomWidget::setBackgroundImageHover(const QPixmap &pixmap)
{
    m_backgroundImageHover = scaledTo(pixmap, size(), m_backgroundAspectMode);
    if (!pixmap.isNull())
        setMouseTracking(true);
}

void CustomWidget::setBackgroundImageHoverPath(const QString &path)
{
    m_backgroundHoverFromPath = true;
    m_backgroundHoverPath = path;
    setBackgroundImageHover(cachedPixmap(path));
}

void CustomWidget::setIconPixmaps(const QPixmap &icon, const QPixmap &checked,
                                  Qt::AspectRatioMode mode)
{
    applyIconPixmaps(icon, checked, mode);
    update();
}

// Asks for no repaint, so that loadPendingIcon() can run it from the const getter icon();
// setIconPixmaps() adds the update().
void CustomWidget::applyIconPixmaps(const QPixmap &icon, const QPixmap &checked,
                                    Qt::AspectRatioMode mode)
{
    // Pictures given now replace a load that was only noted, which would otherwise overwrite them
    // later. The grey copy belongs to the old icon and is dropped with it.
    m_iconLoadPending = false;
    m_iconGray = QPixmap();
    m_iconAspectMode = mode;
    m_icon = icon;
    m_iconChecked = checked;
    // Recolour the picture as loaded, before scaling blends its edges.
    themeReplaceIconColor();
    // Beside a caption the icon keeps its proportions in the room above it.
    const QSize room = IconRoom::of(size(), m_textLabel, m_text, m_textMargins.bottom());
    const Qt::AspectRatioMode fit = IconRoom::isShared(size(), room) ? Qt::KeepAspectRatio : mode;
    m_icon = scaledTo(m_icon, room, fit);
    m_iconChecked = scaledTo(m_iconChecked, room, fit);
}

QPixmap CustomWidget::icon() const
{
    // Loading fills the caches of a widget that is otherwise unchanged.
    const_cast<CustomWidget *>(this)->loadPendingIcon();
    // This is the copy scaled for the widget, not the picture as loaded.
    return m_icon;
}

void CustomWidget::loadPendingIcon()
{
    // applyIconPixmaps() clears the flag, so the pictures are fetched once for each noted path and
    // further calls cost nothing.
    if (m_iconLoadPending)
        applyIconPixmaps(cachedPixmap(m_iconPath), cachedPixmap(m_iconCheckedPath),
                         m_iconAspectMode);
}

void CustomWidget::setIcon(const QPixmap &icon)
{
    // The null second picture also removes a checked icon set before.
    setIconPixmaps(icon, QPixmap(), Qt::IgnoreAspectRatio);
}

void CustomWidget::setIconHover(const QPixmap &pixmap)
{
    // The same room and proportions rule as for the normal icon, so that both fit the same space.
    // It uses the mode stored with the normal icon, which should therefore be set first.
    const QSize room = IconRoom::of(size(), m_textLabel, m_text, m_textMargins.bottom());
    m_iconHover = scaledTo(pixmap, room,
                           IconRoom::isShared(size(), room) ? Qt::KeepAspectRatio
                                                            : m_iconAspectMode);
    if (!pixmap.isNull())
        setMouseTracking(true);
}

void CustomWidget::setIconHoverPath(const QString &path)
{
    m_iconHoverFromPath = true;
    m_iconHoverPath = path;
    setIconHover(cachedPixmap(path));
}

void CustomWidget::setTextIcon(const QPixmap &pixmap)
{
    m_textIcon = pixmap;
    rescaleTextIcon();
    layoutText();
    update();
}

void CustomWidget::setTextIcon(const QString &path)
{
    setTextIcon(QPixmap(path));
}

// Text -----------------------------------------------------------------------------------

void CustomWidget::ensureTextLabel()
{
    // A widget without a caption never pays for a label, so m_textLabel may be null and the
    // getters have to check it.
    if (m_textLabel)
        return;
    m_textLabel = new QLabel(this);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    m_textLabel->show();
}

void CustomWidget::setText(const QString &text, int alignment)
{
    ensureTextLabel();
    m_text = text;
    m_textLabel->setAlignment(Qt::Alignment(alignment));
    m_textLabel->setText(text);
    if (m_textColor.isValid())
        setTextColor(m_textColor);
    layoutText();
}

void CustomWidget::setTextColor(const QColor &color)
{
    ensureTextLabel();
    // Setting a style sheet restyles the label even when it is the same: each new text would
    // pay for it again.
    const QString style = kLabelColorStyle.arg(QVariant(color).toString());
    if (m_textLabel->styleSheet() != style)
        m_textLabel->setStyleSheet(style);
    m_textColor = color;
    layoutText();
}

QFont CustomWidget::getTextFont() const
{
    return m_textLabel ? m_textLabel->font() : QFont();
}

void CustomWidget::setTextFont(const QFont &font)
{
    ensureTextLabel();
    m_textLabel->setFont(font);
    layoutText();
}

int CustomWidget::textPixelSize() const
{
    // The result is -1 without a label, and also when the label's font was sized in points rather
    // than pixels.
    return m_textLabel ? m_textLabel->font().pixelSize() : -1;
}

void CustomWidget::setTextPixelSize(int pixelSize)
{
    ensureTextLabel();
    // Working on a copy of the label's font keeps its family and weight. QFont refuses a size of
    // zero or less with a warning and keeps the old one.
    QFont font = m_textLabel->font();
    font.setPixelSize(pixelSize);
    m_textLabel->setFont(font);
    layoutText();
}

// The setters for a single side all end here with the other three sides copied from m_textMargins,
// so each of them also rescales the text icon and runs the layout.
void CustomWidget::setTextMargins(const QMargins &margins)
{
    ensureTextLabel();
    m_textMargins = margins;
    rescaleTextIcon();
    layoutText();
}

void CustomWidget::setTextMarginLeft(int margin)
{
    setTextMargins(
            QMargins(margin, m_textMargins.top(), m_textMargins.right(), m_textMargins.bottom()));
}

void CustomWidget::setTextMarginRight(int margin)
{
    setTextMargins(
            QMargins(m_textMargins.left(), m_textMargins.top(), margin, m_textMargins.bottom()));
}

void CustomWidget::setTextMarginTop(int margin)
{
    setTextMargins(
            QMargins(m_textMargins.left(), margin, m_textMargins.right(), m_textMargins.bottom()));
}

void CustomWidget::setTextMarginBottom(int margin)
{
    setTextMargins(
            QMargins(m_textMargins.left(), m_textMargins.top(), m_textMargins.right(), margin));
}

void CustomWidget::setTextMarginValues(int left, int right, int top, int bottom)
{
    // The parameters come as left, right, top, bottom but QMargins takes left, top, right, bottom:
    // 1, 2, 3, 4 becomes QMargins(1, 3, 2, 4).
    setTextMargins(QMargins(left, top, right, bottom));
}

void CustomWidget::setElideText(bool elide)
{
    ensureTextLabel();
    elideText = elide;
}

void CustomWidget::setTextWordWrap(bool wrap)
{
    ensureTextLabel();
    if (m_textLabel->wordWrap() == wrap)
        return;
    m_textLabel->setWordWrap(wrap);
    layoutText();
}

// Size -----------------------------------------------------------------------------------

int CustomWidget::minMaxHeight() const
{
    // A height counts as fixed only when both limits agree: 40 and 40 give 40, while 20 and 60
    // give -1.
    return minimumHeight() == maximumHeight() ? minimumHeight() : -1;
}

void CustomWidget::setMinMaxHeight(int height)
{
    setMinimumHeight(height);
    setMaximumHeight(height);
}

int CustomWidget::minMaxWidth() const
{
    return minimumWidth() == maximumWidth() ? minimumWidth() : -1;
}

void CustomWidget::setMinMaxWidth(int width)
{
    // Cleared before the limits change, because they can resize a visible widget at once, and
    // resizeEvent() then runs layoutText() while this call is still under way.
    m_savedWidths.clear();
    setMinimumWidth(width);
    setMaximumWidth(width);
}

QSize CustomWidget::minMaxSize() const
{
    return minimumSize() == maximumSize() ? minimumSize() : QSize(-1, -1);
}

void CustomWidget::setMinMaxSize(const QSize &size)
{
    // The owner's new width replaces the one kept from before a caption widened the widget.
    m_savedWidths.clear();
    setMinimumSize(size);
    setMaximumSize(size);
}

void CustomWidget::setMinMaxDimensions(int width, int height)
{
    setMinMaxSize(QSize(width, height));
}

// Fixes the size like setMinMaxSize() and remembers it as the native one, but leaves the saved
// widths alone.
void CustomWidget::setNativeSize(const QSize &size)
{
    m_nativeSize = size;
    setMinimumSize(size);
    setMaximumSize(size);
}

void CustomWidget::restoreSavedWidths()
{
    if (m_savedWidths.isEmpty())
        return;
    // Each change of width below can bring a resizeEvent() and with it layoutText(); the flag
    // marks those calls as coming from here. The height is left as it is and the saved widths are
    // kept, so the call can be repeated.
    m_inTextLayout = true;
    setMinimumWidth(m_savedWidths.value(QStringLiteral("minimumWidth")));
    setMaximumWidth(m_savedWidths.value(QStringLiteral("maximumWidth")));
    resize(m_savedWidths.value(QStringLiteral("width")), height());
    m_inTextLayout = false;
}

void CustomWidget::setLayoutSuspended(bool suspended)
{
    // A plain flag, not a count: the first release ends the suspension however often it was set.
    // The release then does the two steps that resizeEvent() does for the text.
    m_layoutSuspended = suspended;
    if (!suspended) {
        rescaleTextIcon();
        layoutText();
    }
}

// Moving picture -------------------------------------------------------------------------

void CustomWidget::setMovie(QMovie *movie)
{
    // Null is ignored, so it does not remove the present movie.
    if (!movie)
        return;
    if (m_movie)
        clearMovie();
    m_movie = movie;
    m_movie->setCacheMode(QMovie::CacheAll);
    // Both connections are kept so that clearMovie() can cut exactly these two and leave the
    // owner's own connections to the movie intact.
    m_movieResizedConnection
            = connect(m_movie, &QMovie::resized, this, &CustomWidget::resizeToMovie);
    m_movieUpdatedConnection = connect(m_movie, &QMovie::updated, this, [this] { update(); });
    // A movie that its owner already has running is not started again.
    if (m_movie->state() != QMovie::Running) {
        m_movie->start();
        update();
    }
}

QString CustomWidget::moviePath() const
{
    return m_movie ? m_movie->fileName() : QString();
}

void CustomWidget::setMoviePath(const QString &path)
{
    // Being the parent makes this widget the owner, so clearMovie() deletes the movie when another
    // replaces it.
    auto *movie = new QMovie(this);
    movie->setFileName(path);
    setMovie(movie);
}

void CustomWidget::resizeToMovie(QSize size)
{
    resize(size);
}

void CustomWidget::clearMovie()
{
    if (!m_movie)
        return;
    // Disconnected first, since a movie with another parent is not deleted and may play on; it
    // must no longer resize or repaint this widget.
    disconnect(m_movieResizedConnection);
    disconnect(m_movieUpdatedConnection);
    if (m_movie->parent() == this)
        delete m_movie;
    m_movie = nullptr;
}

// Overrides ------------------------------------------------------------------------------

void CustomWidget::setVisible(bool visible)
{
    // Hidden outright while it still fades in: the fade ends here, or the next show would
    // take it for still running and do nothing.
    if (!visible && m_isAnimated && m_showAnimationRunning) {
        interruptAnimation(m_showGroup);
        m_showAnimationRunning = false;
    }
    QWidget::setVisible(visible);
    // Emitted on every call, even when the visibility stays the same; show() and hide() come
    // through here too.
    emit visibleChanged(visible);
}

void CustomWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Only a move is reported here; resizeEvent() does not emit this signal. Qt holds back the
    // move event of a hidden widget until it is shown.
    emit geometryChanged(geometry());
}

void CustomWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Smooth scaling is costly, so it is only noted here: several resizes in a row just set the
    // same flag again.
    m_iconsResizePending = true;
    rescaleTextIcon();
    layoutText();
}

#include "moc_customwidget.cpp"
