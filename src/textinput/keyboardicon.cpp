#include "keyboardicon.h"

#include "core/settings.h"

namespace {
constexpr int kIconSide = 40;
constexpr int kGapToEdit = 5;
const QString kIcon = QStringLiteral(":/icons/icons/Keyboard.png");
const QString kIconOn = QStringLiteral(":/icons/icons/KeyboardActive.png");
} // namespace

KeyboardIcon::KeyboardIcon(QWidget *parent)
    : CustomWidget(parent)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::NoFocus);
    setIconPath(kIcon, kIconOn, Qt::IgnoreAspectRatio);
    setGeometry(0, 0, kIconSide, kIconSide);
}

QPoint KeyboardIcon::positionFor(const QRect &editRect) const
{
    const int screenHeight = Settings::instance()->currentScreenGeometry().height();
    const int x = editRect.right() - width();
    if (editRect.bottom() + kGapToEdit + height() > screenHeight)
        return QPoint(x, editRect.top() - height() - kGapToEdit);
    return QPoint(x, editRect.bottom() + kGapToEdit);
}

void KeyboardIcon::showKeyboardIcon(QRect lineEditRect)
{
    move(positionFor(lineEditRect));
    // Without taking the focus: the edit beside it keeps the typing.
    showWidget(false, false);
}
