/*
 * Lays out four arrow buttons in a grid, turns a click on one of them into moveMenuRequest() with
 * the matching edge, and then hides itself. The buttons share one slot, which tells them apart by
 * the sender. The side of the square follows the interface scale, read at construction and again
 * on scaleUpdateRequest().
 */
#include "menupositioncheckerwidget.h"

#include "core/settings.h"

#include <QGridLayout>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/modernMenu/MoveWidget/");
const QColor kBackgroundColor(30, 32, 37);
constexpr int kSide = 140;
} // namespace

MenuPositionCheckerWidget::MenuPositionCheckerWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setAutoHide(true);
    setBackgroundColor(kBackgroundColor);
    setAnimationType(OPACITY);

    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // A cross of arrows: the corners and the centre of the grid stay empty.
    m_top = addButton(kIconFolder + QStringLiteral("Top.png"), 0, 1);
    m_bottom = addButton(kIconFolder + QStringLiteral("Bottom.png"), 2, 1);
    m_left = addButton(kIconFolder + QStringLiteral("Left.png"), 1, 0);
    m_right = addButton(kIconFolder + QStringLiteral("Right.png"), 1, 2);

    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &MenuPositionCheckerWidget::updateScale);
    updateScale();
}

// The caller must keep the returned pointer in a member, because buttonClicked() compares the
// sender with those members; a button without a branch there would only hide the widget.
CustomWidget *MenuPositionCheckerWidget::addButton(const QString &iconPath, int row, int column)
{
    auto *button = new CustomWidget(this);
    button->setIconPath(iconPath, QString(), Qt::IgnoreAspectRatio);
    m_layout->addWidget(button, row, column);
    connect(button, &CustomWidget::clicked, this, &MenuPositionCheckerWidget::buttonClicked);
    return button;
}

void MenuPositionCheckerWidget::buttonClicked()
{
    QObject *button = sender();
    if (button == m_top)
        emit moveMenuRequest(MP_TOP);
    else if (button == m_bottom)
        emit moveMenuRequest(MP_BOTTOM);
    else if (button == m_left)
        emit moveMenuRequest(MP_LEFT);
    else if (button == m_right)
        emit moveMenuRequest(MP_RIGHT);
    hideWidget();
}

void MenuPositionCheckerWidget::updateScale()
{
    // Worked out from the design side and not from the present one, so repeated changes add up no
    // rounding: scale 1.25 gives 175.
    const int side = int(kSide * Settings::instance()->uiScale);
    setFixedSize(side, side);
}

#include "moc_menupositioncheckerwidget.cpp"
