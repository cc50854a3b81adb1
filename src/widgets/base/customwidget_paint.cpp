// Painting, the grey icon of a disabled widget and the layout of the text line.
#include "customwidget.h"

#include "iconroom.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

namespace {
const QColor kGrayColor(170, 170, 170);
// A white ellipse would vanish on a white panel without a visible outline.
const QColor kWhiteEllipseOutline(192, 192, 192);
constexpr int kEllipseInset = 2;
constexpr int kRoundedInset = 2;
// Widths at or above this are free: the layout does not pin them.
constexpr int kFreeWidthLimit = 1000;
constexpr int kTextIconGap = 5;
constexpr int kDefaultTextPadding = 10;

// The ellipse of the background and the border, inset on every side.
QRect ellipseRect(const QWidget *widget)
{
    // A QRect made of two points includes both: a width of 100 gives x from 2 to 97, which is 96
    // pixels.
    return QRect(QPoint(kEllipseInset, kEllipseInset),
                 QPoint(widget->width() - 1 - kEllipseInset, widget->height() - 1 - kEllipseInset));
}

// The transform that mirrors or rotates a background picture of the given size.
QTransform pictureTransform(const QSize &picture, const QSize &widget, bool flipX, bool flipY,
                            int rotation, const QTransform &current)
{
    // Each step below assigns a whole transform, so a rotation takes the place of a flip. With
    // neither, the current transform passes through.
    QTransform transform = current;
    if (flipX || flipY) {
        const int cx = int(picture.width() * 0.5);
        const int cy = int(picture.height() * 0.5);
        QTransform flip;
        // The calls act on a point in reverse order: to the origin, mirror, back. In a picture 100
        // wide, x = 10 becomes -40, then 40, then 90.
        flip.translate(cx, cy);
        flip.scale(flipX ? -1 : 1, flipY ? -1 : 1);
        flip.translate(-cx, -cy);
        transform = flip;
    }
    if (rotation != 0) {
        QTransform turn;
        // A positive quarter turn about the origin swings the picture to negative x, a negative
        // one to negative y. This shift brings it back into view.
        if (rotation > 0)
            turn.translate(picture.width(), 0);
        else
            turn.translate(0, picture.height());
        turn.rotate(rotation);
        // Makes up for the swapped sides. A 200 by 100 picture in a widget of the same size is
        // scaled by 0.5 and 2 to 100 by 200, and a quarter turn then fills 200 by 100 again.
        turn.scale(double(picture.height()) / widget.width(),
                   double(picture.width()) / widget.height());
        transform = turn;
    }
    return transform;
}
} // namespace

bool CustomWidget::hasCheckedLook() const
{
    // Loading changes the widget although the question is const, hence the cast. It comes first
    // because m_iconChecked may still be waiting to be loaded.
    const_cast<CustomWidget *>(this)->loadPendingIcon();
    return m_backgroundColorChecked.isValid() || !m_backgroundImageChecked.isNull()
           || !m_iconChecked.isNull();
}

void CustomWidget::paintEvent(QPaintEvent *)
{
    if (m_iconsResizePending) {
        // Cleared before the call, so that a request raised while the icons are being resized is
        // kept for the next paint.
        m_iconsResizePending = false;
        updateIconsSize();
    }
    loadPendingIcon();

    QPainter painter(this);
    // A held press is painted like the checked state, whether or not the widget is checkable.
    const bool checkedState = m_isChecked || m_pressed;

    // Background colour.
    QColor color;
    bool normalColor = false;
    // The order is the precedence: hover wins unless the widget is pressed, then checked, then
    // normal. A colour that is not set falls through to the next.
    if (m_backgroundColorHover.isValid() && m_hovered && !m_pressed) {
        color = m_backgroundColorHover;
    } else if (m_backgroundColorChecked.isValid() && checkedState) {
        color = m_backgroundColorChecked;
    } else if (m_backgroundColor.isValid()) {
        color = m_backgroundColor;
        normalColor = true;
    }
    if (color.isValid()) {
        // A clear background stays clear: greying it would paint a block where nothing was.
        const bool gray = !isEnabled() && m_isGrayOnDisable && m_icon.isNull() && color.alpha() > 0;
        if (backgroundEllipse) {
            painter.setBrush(color);
            if (gray)
                painter.setPen(kGrayColor);
            else if (color == QColor(Qt::white))
                painter.setPen(kWhiteEllipseOutline);
            else
                painter.setPen(color);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawEllipse(ellipseRect(this));
        } else if (m_backgroundRounded) {
            painter.setBrush(color);
            painter.setPen(gray ? kGrayColor : color);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // A thickness of -1 fills the whole inset area; other values draw a bar centred across
            // the widget.
            if (m_roundedThickness == -1) {
                const QRectF shape(kRoundedInset, kRoundedInset, width() - 2 * kRoundedInset,
                                   height() - 2 * kRoundedInset);
                // The normal colour keeps the height-based radius, so a widget taller than
                // wide shows elliptical corners in its resting state.
                const double radius = normalColor ? height() * 0.5
                                                  : double(int(std::min(width(), height()) * 0.5));
                painter.drawRoundedRect(shape, radius, radius, Qt::AbsoluteSize);
            } else {
                // Half the thickness is both the offset from the middle and the corner radius,
                // which rounds the ends. In a widget 40 high, a thickness of 9 gives half = 4, and
                // a horizontal bar starts at y = 16.
                const int half = int(m_roundedThickness * 0.5);
                QRectF bar;
                if (m_roundedVertical)
                    bar = QRectF(int(width() * 0.5 - half), kRoundedInset, m_roundedThickness,
                                 height() - 2 * kRoundedInset);
                else
                    bar = QRectF(kRoundedInset, int(height() * 0.5 - half),
                                 width() - 2 * kRoundedInset, m_roundedThickness);
                painter.drawRoundedRect(bar, half, half, Qt::AbsoluteSize);
            }
        } else {
            painter.fillRect(rect(), gray ? kGrayColor : color);
        }
    }

    // Background pictures: the hover picture lies beneath the normal or checked one.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.save();
    auto drawBackground = [&](const QPixmap &picture) {
        // The result replaces the painter's transform instead of adding to it, so the flip of the
        // hover picture is not undone by the flip of the next one.
        painter.setTransform(pictureTransform(picture.size(), size(), backgroundFlipX,
                                              m_backgroundFlipY, backgroundRotation,
                                              painter.transform()));
        painter.drawPixmap(0, 0, picture);
    };
    if (!m_backgroundImageHover.isNull() && m_hovered)
        drawBackground(m_backgroundImageHover);
    if (!m_backgroundImageChecked.isNull() && checkedState)
        drawBackground(m_backgroundImageChecked);
    else if (!m_backgroundImage.isNull())
        drawBackground(m_backgroundImage);
    painter.restore();

    // Icon.
    QPixmap iconPicture;
    if (!isEnabled() && m_isGrayOnDisable && !m_icon.isNull()) {
        // The grey icon is made at the first disabled paint and then reused, so code that changes
        // m_icon has to clear m_iconGray too.
        if (m_iconGray.isNull())
            makeGrayIcon();
        iconPicture = m_iconGray;
    } else if (!m_iconHover.isNull() && m_hovered) {
        iconPicture = m_iconHover;
    } else if (!m_iconChecked.isNull() && checkedState) {
        iconPicture = m_iconChecked;
    } else {
        iconPicture = m_icon;
    }
    if (!iconPicture.isNull()) {
        // Centred in its room: the whole widget, or the part above a caption at the bottom.
        const QSize room = IconRoom::of(size(), m_textLabel, m_text, m_textMargins.bottom());
        // An icon as large as the widget goes to the origin even when a caption makes the room
        // lower.
        const QPoint at = iconPicture.size() == size()
                                  ? QPoint(0, 0)
                                  : QPoint(int((width() - iconPicture.width()) * 0.5),
                                           int((room.height() - iconPicture.height()) * 0.5));
        if (m_backgroundFlipY || backgroundFlipX) {
            // The icon turns with the background pictures, mirrored in its own place: an
            // arrow drawn pointing down points up. Pixel for pixel, so without smoothing.
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            // A scale of -1 draws backwards from the origin, so the origin moves to the icon's far
            // edge. An icon 20 wide at x = 10 gets its origin at 30 and covers 10 to 30 again.
            painter.translate(at.x() + (backgroundFlipX ? iconPicture.width() : 0),
                              at.y() + (m_backgroundFlipY ? iconPicture.height() : 0));
            painter.scale(backgroundFlipX ? -1 : 1, m_backgroundFlipY ? -1 : 1);
            painter.drawPixmap(0, 0, iconPicture);
            painter.restore();
        } else {
            painter.drawPixmap(at, iconPicture);
        }
    }

    // Text icon.
    if (!m_textIcon.isNull())
        painter.drawPixmap(m_textMargins.left(), int((height() - m_textIconScaled.height()) * 0.5),
                           m_textIconScaled);

    // Border.
    if (m_drawBorder) {
        painter.setPen(QPen(m_borderColor, m_borderSize));
        painter.setBrush(Qt::NoBrush);
        if (backgroundEllipse) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawEllipse(ellipseRect(this));
        } else if (m_backgroundRounded) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            if (m_roundedThickness == -1) {
                const QRectF shape(kRoundedInset, kRoundedInset, width() - 2 * kRoundedInset,
                                   height() - 2 * kRoundedInset);
                const int radius = int(std::min(width(), height()) * 0.5);
                painter.drawRoundedRect(shape, radius, radius, Qt::AbsoluteSize);
            } else {
                const int half = int(m_roundedThickness * 0.5);
                QRectF bar;
                if (m_roundedVertical)
                    bar = QRectF(int(width() * 0.5 - half), kRoundedInset, m_roundedThickness,
                                 height() - 2 * kRoundedInset);
                else
                    bar = QRectF(kRoundedInset, int(height() * 0.5 - half),
                                 width() - 2 * kRoundedInset, m_roundedThickness);
                painter.drawRoundedRect(bar, half, half, Qt::AbsoluteSize);
            }
        } else {
            // The pen paints half its width on either side of the line. With size 4 and width 100,
            // the rectangle starts at 2 and is 96 wide, so the border reaches from 0 to 100.
            const int inset = int(m_borderSize * 0.5);
            painter.drawRect(inset, inset, width() - m_borderSize, height() - m_borderSize);
        }
    }

    // Moving picture.
    if (m_movie && m_movie->isValid())
        painter.drawPixmap(rect(), m_movie->currentPixmap());
}

QImage CustomWidget::grayImage(const QImage &source) const
{
    // This format has 32 bits per pixel, so a scan line can be read as QRgb, and its colours are
    // not premultiplied, so they can be averaged as they are.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QVector<QRgb> keep;
    for (const QColor &color : m_grayKeepColors)
        keep.append(color.rgb() & RGB_MASK);

    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // The alpha bits are masked off on both sides, so a colour to keep is matched at every
            // transparency.
            if (keep.contains(pixel & RGB_MASK))
                continue;
            // The weights add up to 32, so white stays 255; pure green gives 127.
            int gray = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
            // A positive factor adds a fixed amount, a negative one darkens in proportion: a grey
            // of 100 becomes 227 at 0.5 and 50 at -0.5. The sum can pass 255, hence the bound
            // below.
            if (m_grayFactor > 0)
                gray = int(gray + m_grayFactor * 255);
            else if (m_grayFactor < 0)
                gray = int(gray + gray * m_grayFactor);
            gray = qBound(0, gray, 255);
            line[x] = qRgba(gray, gray, gray, qAlpha(pixel));
        }
    }
    return image;
}

void CustomWidget::makeGrayIcon()
{
    m_iconGray = QPixmap::fromImage(grayImage(m_icon.toImage()));
}

// layoutText reads the width of the scaled icon, so after a change of height or margins this has
// to run before it.
void CustomWidget::rescaleTextIcon()
{
    if (m_textIcon.isNull())
        return;
    const int textHeight = height() - m_textMargins.top() - m_textMargins.bottom();
    m_textIconScaled = m_textIcon.scaledToHeight(textHeight, Qt::FastTransformation);
}

void CustomWidget::layoutText()
{
    if (!m_textLabel || m_layoutSuspended)
        return;
    // A caption along the bottom takes room from the icon, which the next paint fits again.
    m_iconsResizePending = true;

    auto textRect = [this] {
        return QRect(
                QPoint(m_textMargins.left(), m_textMargins.top()),
                QPoint(width() - 1 - m_textMargins.right(), height() - 1 - m_textMargins.bottom()));
    };

    // Changing the widths below can lead back into this function through a resize. The flag sends
    // such a nested call down this short way, which ends the recursion. With elideText the widget
    // is not widened for its text.
    if (m_inTextLayout || elideText) {
        m_textLabel->setGeometry(textRect());
        return;
    }

    // Comes before the measuring, so that a widening made for an earlier text does not count as
    // room for this one.
    restoreSavedWidths();
    m_inTextLayout = true;
    QRect area = textRect();
    const int iconExtra = m_textIcon.isNull() ? 0 : m_textIconScaled.width() + kTextIconGap;
    // setLeft keeps the right edge, so the area shrinks by the icon's width and the gap.
    if (!m_textIcon.isNull())
        area.setLeft(m_textMargins.left() + iconExtra);

    const int textWidth = QFontMetrics(m_textLabel->font()).horizontalAdvance(m_text);
    // The room beside a text icon is what the text has, not the whole width.
    if (textWidth > area.width()) {
        // The three values must be saved before the first of them is changed below.
        m_savedWidths.insert(QStringLiteral("minimumWidth"), minimumWidth());
        m_savedWidths.insert(QStringLiteral("maximumWidth"), maximumWidth());
        m_savedWidths.insert(QStringLiteral("width"), width());

        const int left = m_textMargins.left();
        const int right = m_textMargins.right();
        const int padding = (left == 0 && right == 0) ? kDefaultTextPadding : left + right;
        // A text of 120 without margins or icon needs 130. With side margins of 8 and 12 it needs
        // 140, and a text icon 16 wide adds 16 + 5, giving 161.
        const int needed = textWidth + padding + iconExtra;
        // A widget with a minimum width is widened through that minimum, and a maximum below the
        // free limit goes along so that it does not end up under it. A widget with neither limit
        // is simply resized.
        if (minimumWidth() > 0) {
            setMinimumWidth(needed);
            if (maximumWidth() < kFreeWidthLimit)
                setMaximumWidth(needed);
        } else if (maximumWidth() < kFreeWidthLimit) {
            setMaximumWidth(needed);
        } else {
            resize(needed, height());
        }
        // Taken from needed and not from width(), because raising just the maximum does not itself
        // make the widget wider.
        area.setRight(needed - 1 - right);
    }

    m_textLabel->setGeometry(area);
    m_inTextLayout = false;
}
