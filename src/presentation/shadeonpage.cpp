/*
 * Carries a Shade widget for a page, passes the page's calls on to it and relays the widget's two
 * signals as the page shade's own. The widget's parent may delete it first, which empties the
 * guarded pointer; calls made after that do nothing and the geometry reads as an empty rectangle.
 */
#include "shadeonpage.h"

#include "shade.h"

ShadeOnPage::ShadeOnPage(QWidget *parent)
    : m_shade(new Shade(parent))
{
    m_shade->setDesktopMode(false);
    m_shade->hide();
    connect(m_shade, &Shade::shadeClosed, this, &PageShade::shadeClosed);
    connect(m_shade, &Shade::shadeResized, this, &PageShade::shadeResized);
}

ShadeOnPage::~ShadeOnPage()
{
    // The widget lives in its window's tree, but belongs to the page that made this shade.
    delete m_shade;
}

void ShadeOnPage::registerFactory()
{
    PageShade::setFactory([](QWidget *parent) { return new ShadeOnPage(parent); });
}

void ShadeOnPage::setDesktopMode(bool desktop)
{
    if (m_shade)
        m_shade->setDesktopMode(desktop);
}

void ShadeOnPage::setShadeGeometry(const QRect &geometry)
{
    if (m_shade)
        m_shade->setShadeGeometry(geometry);
}

QRect ShadeOnPage::shadeGeometry() const
{
    return m_shade ? m_shade->geometry() : QRect();
}

void ShadeOnPage::showShade()
{
    if (m_shade)
        m_shade->showShade();
}

void ShadeOnPage::hideShade()
{
    if (m_shade)
        m_shade->hide();
}

void ShadeOnPage::stackUnder(QWidget *widget)
{
    // QWidget::stackUnder only works between siblings, so a widget with another parent is ignored.
    if (m_shade && widget && widget->parentWidget() == m_shade->parentWidget())
        m_shade->stackUnder(widget);
}

#include "moc_shadeonpage.cpp"
