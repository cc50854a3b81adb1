#include "classicmenu.h"

#include "classicmenubackgroungs.h"
#include "core/settings.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QVBoxLayout>

namespace {
const QString kIconWidget = QStringLiteral("iconWidget");
const QString kUpArrow = QStringLiteral(":/icons/icons/classicMenu/upArrow.png");
const QString kDownArrow = QStringLiteral(":/icons/icons/classicMenu/downArrow.png");
// Below this width the bar keeps this width rather than shrinking with the window.
constexpr int kNarrowestWindow = 181;
constexpr int kNarrowBarWidth = 180;

void takeOut(QLayout *layout, QWidget *widget)
{
    layout->removeWidget(widget);
    widget->hide();
}
} // namespace

// How many items stay on the bar: three slots are kept for "More...", the system item and
// "Switch".
int ClassicMenu::firstOverflowIndex() const
{
    const double slot = m_itemsLayout->spacing() + 50 * m_scale;
    int count = int(width() / slot - 3.0);
    if (count < 0)
        count = 0;
    return qMin(count, m_items.size());
}

void ClassicMenu::showMenuItems()
{
    const int n = firstOverflowIndex();
    if (n == m_shownItemCount)
        return;
    if (m_shownItemCount == 0) {
        for (CustomWidget *widget : qAsConst(m_items))
            takeOut(m_itemsLayout, widget);
    }
    if (m_shownItemCount > n) {
        for (int i = n; i < m_shownItemCount && i < m_items.size(); ++i)
            takeOut(m_itemsLayout, m_items.at(i));
    } else {
        for (int i = m_shownItemCount; i < n; ++i) {
            CustomWidget *widget = m_items.at(i);
            m_itemsLayout->addWidget(widget, 0);
            widget->show();
        }
    }

    const int count = m_items.size();
    if (count - 1 == n) {
        // A single item left over takes the place of "More...".
        if (!m_moreItem->isHidden())
            takeOut(m_itemsLayout, m_moreItem);
        CustomWidget *last = m_items.last();
        m_itemsLayout->addWidget(last, 0);
        last->show();
        m_shownItemCount = n + 1;
    } else if (count - 2 >= n) {
        m_itemsLayout->removeWidget(m_moreItem);
        m_itemsLayout->addWidget(m_moreItem, 0);
        m_moreItem->show();
        m_shownItemCount = n;
    } else {
        if (!m_moreItem->isHidden())
            takeOut(m_itemsLayout, m_moreItem);
        m_shownItemCount = n;
    }
}

void ClassicMenu::updateMenu()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    const int w = host->width() < kNarrowestWindow ? kNarrowBarWidth : host->width();
    const int h = itemHeight();
    if (y() == 0)
        setGeometry(0, 0, w, h);
    else
        setGeometry(0, int(host->height() - 65 * m_scale), w, h);
    setUpdatesEnabled(false);
    showMenuItems();
    setUpdatesEnabled(true);
}

void ClassicMenu::moveToOtherEdge()
{
    QWidget *host = parentWidget();
    const int hostWidth = host ? host->width() : width();
    const int hostHeight = host ? host->height() : height();
    auto *icon = m_switchItem->findChild<CustomWidget *>(kIconWidget);
    if (y() == 0) {
        icon->setIconPath(kUpArrow, QString(), Qt::IgnoreAspectRatio);
        setGeometry(0, int(hostHeight - 65 * m_scale), hostWidth, itemHeight());
        emit ToolSelection::instance()->menuToTop(0);
    } else {
        icon->setIconPath(kDownArrow, QString(), Qt::IgnoreAspectRatio);
        setGeometry(0, 0, hostWidth, itemHeight());
        emit ToolSelection::instance()->menuToTop(itemHeight());
    }
}

void ClassicMenu::resizeEvent(QResizeEvent *event)
{
    if (m_moreDialog)
        m_moreDialog->hideWidget();
    CustomWidget::resizeEvent(event);
}

void ClassicMenu::updateScale()
{
    hideMore();
    m_scale = Settings::instance()->uiScale;
    QWidget *host = parentWidget();
    const int hostWidth = host ? host->width() : width();
    const int hostHeight = host ? host->height() : height();
    const int h = itemHeight();
    if (y() == 0) {
        setGeometry(0, 0, hostWidth, h);
        emit ToolSelection::instance()->menuToTop(h);
    } else {
        setGeometry(0, int(hostHeight - 65 * m_scale), hostWidth, h);
    }
    m_captionPointSize = -1;
    for (CustomWidget *widget : qAsConst(m_items))
        updateWidgetScale(widget);
    updateWidgetScale(m_systemMenuItem);
    updateWidgetScale(m_moreItem);
    updateWidgetScale(m_switchItem);
    showMenuItems();

    QFont menuFont;
    menuFont.setPixelSize(qMax(1, int(19 * m_scale)));
    m_systemMenu->setFont(menuFont);

    updateDialogSize(m_filePanel);
    updateDialogSize(m_zoomPanel);
    updateDialogSize(m_pensPanel);
    const int lineWidth = int(125 * m_scale);
    const int lineHeight = int(25 * m_scale);
    int lines = 0;
    for (CustomWidget *child :
         m_linePanel->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setFixedSize(lineWidth, lineHeight);
        ++lines;
    }
    const int lineSpacing = m_linePanel->layout() ? m_linePanel->layout()->spacing() : 0;
    m_linePanel->setGeometry(0, 0, lineWidth, lines * (lineSpacing + lineHeight));
    for (CustomWidget *row : {m_shapePanel, m_shape3DPanel, m_eraserPanel, m_insertPanel,
                              m_scratchPanel, m_mathPanel, m_othersPanel, m_textPanel})
        updateDialogSize(row);
    updateCustomDialog();
    m_backgroundChooser->updateScale();

    m_propertyPanel->setGeometry(0, 0, int(480 * m_scale), int(40 * m_scale));
    const int side = int(35 * m_scale);
    for (CustomWidget *part : {m_settingsColorWidget, m_settingsFillWidget})
        part->setFixedSize(side, side);
    m_settingsTransparentWidget->setFixedSize(side, side);
    m_settingsPreviewWidget->setFixedSize(side, side);
    QFont labelFont;
    labelFont.setPixelSize(qMax(1, int(15 * m_scale)));
    for (QLabel *label : m_propertyPanel->findChildren<QLabel *>())
        label->setFont(labelFont);
}

void ClassicMenu::updateWidgetScale(CustomWidget *widget)
{
    if (!widget)
        return;
    const int w = itemWidth();
    const int h = itemHeight();
    widget->setFixedSize(w, h);
    for (CustomWidget *icon :
         widget->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly))
        icon->setFixedSize(w, w);
    for (QLabel *caption : widget->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The whole name is kept as the tooltip, so a caption cut at one scale comes back whole
        // at a larger one.
        const QString text = widget->toolTip().isEmpty() ? caption->text() : widget->toolTip();
        fitCaption(caption, text, captionFontSize(caption, h, w), w);
        caption->setFixedSize(w, h - w);
    }
}

void ClassicMenu::updateDialogSize(CustomWidget *dialog)
{
    if (!dialog)
        return;
    const QList<CustomWidget *> children
            = dialog->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (CustomWidget *child : children)
        updateWidgetScale(child);
    const int k = children.size();
    const int spacing = dialog->layout() ? dialog->layout()->spacing() : 0;
    dialog->setGeometry(0, 0, int(k * spacing + 50 * m_scale * k), itemHeight());
}
