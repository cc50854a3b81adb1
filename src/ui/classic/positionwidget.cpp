#include "positionwidget.h"

#include "core/settings.h"

#include <QDebug>

namespace {
const QString kLeftIcon = QStringLiteral(":/icons/icons/classicMenu/previousePage.png");
const QString kRightIcon = QStringLiteral(":/icons/icons/classicMenu/nextPage.png");

// The menu's top edge when it is centred in the height of the whole screen.
int centredTop(const QWidget *menu)
{
    const QRect screen = Settings::instance()->currentScreenGeometry();
    return int(screen.height() * 0.5 - menu->height() * 0.5);
}
} // namespace

PositionWidget::PositionWidget(QWidget *parent)
    : CustomWidget(parent)
{
    m_leftButton = new CustomWidget(this);
    m_leftButton->setObjectName(QStringLiteral("leftButton"));
    m_leftButton->setIconPath(kLeftIcon, QString(), Qt::IgnoreAspectRatio);
    m_rightButton = new CustomWidget(this);
    m_rightButton->setObjectName(QStringLiteral("rightButton"));
    m_rightButton->setIconPath(kRightIcon, QString(), Qt::IgnoreAspectRatio);
    setScale(Settings::instance()->uiScale);
    connect(m_leftButton, &CustomWidget::clicked, this, &PositionWidget::buttonLeftClicked);
    connect(m_rightButton, &CustomWidget::clicked, this, &PositionWidget::buttonRightClicked);
}

void PositionWidget::setScale(double scale)
{
    const int side = int(22 * scale);
    setMinMaxDimensions(2 * side, side);
    m_leftButton->setGeometry(0, 0, side, side);
    m_rightButton->setGeometry(side, 0, side, side);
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
    const QPoint target(screen.width() - menu->width(), centredTop(menu));
    qDebug() << "Moving classic desktop menu to right:" << target;
    menu->move(target);
}
