/*
 * Gives a key either its picture or a coloured face with a caption; the picture wins whenever its
 * file exists.
 */
#include "keylook.h"

#include "widgets/base/customwidget.h"

#include <QFile>

namespace {
const QColor kPressedFace(2, 180, 254);
constexpr double kCaptionPerHeight = 0.4;
} // namespace

void setKeyLook(CustomWidget *key, const QString &picture, const QString &pressedPicture,
                const QString &caption, const QColor &face, const QColor &captionColor)
{
    if (!key)
        return;
    if (QFile::exists(picture)) {
        key->setBackgroundImagePath(picture, pressedPicture, Qt::IgnoreAspectRatio);
        return;
    }
    key->setBackgroundColors(face, kPressedFace);
    key->setText(caption);
    key->setTextColor(captionColor);
    // The key's minimum size must be set beforehand: 50 by 60 gives a 20 pixel caption, and small
    // keys get at least 8.
    const int side = qMin(key->minimumHeight(), key->minimumWidth());
    if (side > 0)
        key->setTextPixelSize(qMax(8, int(side * kCaptionPerHeight)));
}
