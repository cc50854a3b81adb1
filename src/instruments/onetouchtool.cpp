#include "onetouchtool.h"

#include "core/settings.h"
#include "widgets/base/desktopbackdrop.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPointer>
#include <QtMath>

namespace {
constexpr int kToolButtons = 12;
constexpr int kSmallestStoredItemSize = 10;
constexpr int kDefaultItemSize = 60;
const QColor kPaletteColor(255, 255, 255, 80);

// Guarded: the palette dies with the window that owns it, and a later window makes its own.
QPointer<OneTouchTool> g_instance;

// The side of the disc that holds the ring of tool buttons of the given side.
int paletteSide(int itemSize)
{
    const int step = 360 / kToolButtons;
    const double halfGap = (itemSize * 0.3 + itemSize) * 0.5;
    const double radius = halfGap / qTan(qDegreesToRadians(step * 0.5));
    return int((radius * 2 + itemSize) * 1.1);
}
} // namespace

OneTouchTool *OneTouchTool::instance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new OneTouchTool(parent);
    return g_instance;
}

OneTouchTool::OneTouchTool(QWidget *parent)
    : CustomWidget(parent)
{
    Settings *settings = Settings::instance();
    const int itemSize = settings->oneTouchToolItemSize >= kSmallestStoredItemSize
                                 ? settings->oneTouchToolItemSize
                                 : int(settings->uiScale * kDefaultItemSize);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::NoDropShadowWindowHint);
    setStyleSheet(QStringLiteral("background:transparent;"));
    setAttribute(Qt::WA_TranslucentBackground);
    setBackgroundColor(kPaletteColor);
    setBackgroundEllipse(true);
    setMovable(true, true, true, false);

    // The tool buttons on the ring and the page buttons in the middle come with the palette's
    // own tools; until then it is the empty disc they will sit on.
    const int side = paletteSide(itemSize);
    setMinMaxDimensions(side, side);
}

void OneTouchTool::showWidget(bool showLower)
{
    ensureOnScreen();
    // Where no compositing manager blends the disc, the square around it would be black: the
    // whole screen as it is now is kept, so that the palette shows its part wherever it moves.
    if (isHidden()) {
        QScreen *screen = QGuiApplication::screenAt(geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        m_backdropArea = screen ? screen->geometry() : QRect();
        m_backdrop = DesktopBackdrop::take(m_backdropArea);
    }
    CustomWidget::showWidget(showLower, true);
}

void OneTouchTool::hideWidget()
{
    CustomWidget::hideWidget();
}

void OneTouchTool::paintEvent(QPaintEvent *event)
{
    if (!m_backdrop.isNull()) {
        const QPoint offset = mapToGlobal(QPoint(0, 0)) - m_backdropArea.topLeft();
        QPainter painter(this);
        painter.drawPixmap(QPoint(0, 0), m_backdrop, QRect(offset, size()));
    }
    CustomWidget::paintEvent(event);
}

void OneTouchTool::moveEvent(QMoveEvent *event)
{
    CustomWidget::moveEvent(event);
    // A moved palette shows another part of the kept screen.
    if (!m_backdrop.isNull())
        update();
}
