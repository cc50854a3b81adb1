/*
 * Draws two arrow buttons side by side and moves the parent widget to one edge of the screen when
 * one is clicked. setScale sizes the buttons and paints their arrows, so the constructor calls it
 * only after both exist. A click reads the screen and the menu's size afresh, so the target fits
 * the menu as it is at that moment; without a parent a click does nothing.
 */
#include "positionwidget.h"

#include "core/settings.h"

#include <QDebug>
#include <QPainter>
#include <QPolygonF>

namespace {
// Each button is half the column's width; its arrow fills most of it, so that it reads at
// any scale.
constexpr double kButtonWidth = 25.0;
constexpr double kButtonHeight = 30.0;
constexpr double kArrowShare = 0.8;
const QColor kArrowColour(31, 33, 38);

// A filled triangle pointing left or right, drawn at the button's size.
QPixmap arrowPicture(const QSize &size, bool pointsLeft)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrowColour);
    const double height = size.height() * kArrowShare;
    // A button of 25 x 30 gives a height of 24 and a width of min(20, 18) = 18, so a left arrow
    // has its tip at x = 12.5 - 9 = 3.5 and its base at 21.5.
    const double width = qMin(size.width() * kArrowShare, height * 0.75);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double tip = pointsLeft ? centre.x() - width / 2 : centre.x() + width / 2;
    const double base = pointsLeft ? centre.x() + width / 2 : centre.x() - width / 2;
    painter.drawPolygon(QPolygonF({QPointF(tip, centre.y()), QPointF(base, centre.y() - height / 2),
                                   QPointF(base, centre.y() + height / 2)}));
    return picture;
}

// The menu's top edge when it is centred in the height of the whole screen.
int centredTop(const QWidget *menu)
{
    const QRect screen = Settings::instance()->currentScreenGeometry();
    // A menu 600 high on a screen of 1080 starts at 540 - 300 = 240.
    return int(screen.height() * 0.5 - menu->height() * 0.5);
}
} // namespace

PositionWidget::PositionWidget(QWidget *parent)
    : CustomWidget(parent)
{
    m_leftButton = new CustomWidget(this);
    m_leftButton->setObjectName(QStringLiteral("leftButton"));
    m_leftButton->setToolTip(tr("Move the menu to the left edge"));
    m_rightButton = new CustomWidget(this);
    m_rightButton->setObjectName(QStringLiteral("rightButton"));
    m_rightButton->setToolTip(tr("Move the menu to the right edge"));
    setScale(Settings::instance()->uiScale);
    connect(m_leftButton, &CustomWidget::clicked, this, &PositionWidget::buttonLeftClicked);
    connect(m_rightButton, &CustomWidget::clicked, this, &PositionWidget::buttonRightClicked);
}

void PositionWidget::setScale(double scale)
{
    const QSize button(int(kButtonWidth * scale), int(kButtonHeight * scale));
    // The width is twice the truncated button width, so that the two buttons fill the widget
    // exactly: at scale 1.5 a button is 37 wide and the widget 74, not 75.
    setMinMaxDimensions(2 * button.width(), button.height());
    m_leftButton->setGeometry(QRect(QPoint(0, 0), button));
    m_rightButton->setGeometry(QRect(QPoint(button.width(), 0), button));
    m_leftButton->setIcon(arrowPicture(button, true));
    m_rightButton->setIcon(arrowPicture(button, false));
}

void PositionWidget::buttonLeftClicked()
{
    QWidget *menu = parentWidget();
    if (!menu)
        return;
    const QPoint target(0, centredTop(menu));
    qDebug() << "Moving classic desktop menu to left:" << target;
    menu->move(target);
}

void PositionWidget::buttonRightClicked()
{
    QWidget *menu = parentWidget();
    if (!menu)
        return;
    const QRect screen = Settings::instance()->currentScreenGeometry();
    // A menu 200 wide on a screen of 1920 starts at 1720.
    const QPoint target(screen.width() - menu->width(), centredTop(menu));
    qDebug() << "Moving classic desktop menu to right:" << target;
    menu->move(target);
}

#include "moc_positionwidget.cpp"
