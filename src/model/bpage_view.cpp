/*
 * Draws a page's preview from its view and keeps the page's shade, a cover window that is created
 * on demand. updatePreview() renders through a view that shows this page; pictures noted as still
 * decoding ask for one redraw through previewOutdated() once they arrive. The shade's state and
 * rectangle are also held in the page, so they can be set and read before a window exists.
 */
#include "bpage.h"

#include "boardviewaccess.h"
#include "pageshade.h"

#include <QDebug>
#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

// Preview.

QSize BPage::previewSize()
{
    return s_previewSize;
}

void BPage::setPreviewSize(const QSize &size)
{
    s_previewSize = size;
}

void BPage::showInView(QGraphicsView *view)
{
    buildPendingContent();
    if (!view)
        return;
    view->setScene(this);
    BoardViewAccess::applyViewBackground(view, shownBackground());
}

void BPage::updatePreview(QGraphicsView *view)
{
    if (!view)
        return;
    if (view->scene() != this)
        showInView(view);
    m_previewOwed = false;
    // Lowered before the render, so a timer still queued for an earlier picture finds nothing owed
    // and stays silent.
    m_previewRedrawOwed = false;
    // The pixmap is reused as long as the preview size stays.
    if (m_preview.size() != s_previewSize)
        m_preview = QPixmap(s_previewSize);
    m_preview.fill(Qt::white);
    m_drawingPreview = true;
    QPainter painter(&m_preview);
    // Expanding fills the whole pixmap: a 1600x900 viewport drawn into 200x150 is scaled by 1/6,
    // the larger of 1/8 and 1/6, and loses its overhanging sides.
    view->render(&painter, QRectF(m_preview.rect()), view->viewport()->rect(),
                 Qt::KeepAspectRatioByExpanding);
    painter.end();
    m_drawingPreview = false;
    qDebug() << Q_FUNC_INFO << m_preview.size();
    emit previewChanged();
}

void BPage::notePreviewPictureDecoding(const void *picture)
{
    m_previewPictures.insert(picture);
}

void BPage::notePreviewPictureArrived(const void *picture)
{
    // A picture that was not noted, or has already been reported, asks for nothing.
    if (!m_previewPictures.remove(picture) || m_previewRedrawOwed)
        return;
    // Pictures arrive one by one: those that came together are drawn in once.
    m_previewRedrawOwed = true;
    // The page is the timer's context, so the call is dropped if the page is deleted first.
    QTimer::singleShot(0, this, [this] {
        if (m_previewRedrawOwed)
            emit previewOutdated();
    });
}

bool BPage::takeBlankPreview()
{
    if (m_background.color != QColor(Qt::white)
        || m_background.gradient.type() != QGradient::NoGradient || m_background.hasPixmap()
        || !items().isEmpty())
        return false;
    m_preview = blankPreview();
    m_previewOwed = false;
    emit previewChanged();
    return true;
}

// Shade.

// Made when the page first shows its shade: a window for each of thousands of pages, each a
// child of the board view, made opening a long document cost the square of its pages.
PageShade *BPage::ensureShade()
{
    if (m_shade)
        return m_shade;
    m_shade = PageShade::create(BoardViewAccess::shadeParentWidget());
    if (!m_shade)
        return nullptr;
    m_shade->setDesktopMode(false);
    m_shade->hideShade();
    if (!m_shadeRect.isEmpty())
        m_shade->setShadeGeometry(m_shadeRect);
    // A shade closed in its own window takes the same way as removeShade() called from code.
    connect(m_shade, &PageShade::shadeClosed, this, &BPage::removeShade);
    connect(m_shade, &PageShade::shadeResized, this, &BPage::shadeChanged);
    return m_shade;
}

void BPage::showShade()
{
    m_hasShade = true;
    if (ensureShade()) {
        if (QWidget *menu = BoardViewAccess::touchMenuWidget())
            m_shade->stackUnder(menu);
        m_shade->showShade();
    }
    shadeChanged();
}

void BPage::showShadeAt(const QRect &rect)
{
    m_hasShade = true;
    m_shadeRect = rect;
    if (!ensureShade())
        return;
    m_shade->setDesktopMode(false);
    m_shade->setShadeGeometry(rect);
    m_shade->showShade();
}

QRect BPage::shadeGeometry() const
{
    return m_shade ? m_shade->shadeGeometry() : m_shadeRect;
}

void BPage::hideShade()
{
    // Only takes the window out of sight: m_hasShade stays set, unlike in removeShade().
    if (m_shade)
        m_shade->hideShade();
}

void BPage::removeShade()
{
    m_hasShade = false;
    if (m_shade)
        m_shade->hideShade();
    shadeChanged();
}

void BPage::shadeChanged()
{
    BoardViewAccess::publish(BPropertiesList{properties()});
}
