/*
 * Shows an entry for each of a list of bar buttons in a panel next to an anchor widget and passes
 * a tap on an entry to its button. Opening rebuilds the entries, works out how they wrap, places
 * the panel and starts watching the whole application's events; closing ends the watch and hides
 * the panel. Entries and source buttons sit in two lists that share one index, so both must change
 * together.
 */
#include "baroverflowpanel.h"

#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QtMath>

namespace {
constexpr int kSpacing = 5;
constexpr int kMargin = 4;
// The panel keeps this distance from its control.
constexpr int kGap = 6;
} // namespace

BarOverflowPanel::BarOverflowPanel(QWidget *window)
    : CustomWidget(window)
{
    setObjectName(QStringLiteral("barOverflowPanel"));
    setThemeObject(QStringLiteral("ToolbarBackground"));
    hide();
}

void BarOverflowPanel::clearEntries()
{
    qDeleteAll(m_entries);
    m_entries.clear();
    m_sources.clear();
}

ModernMenuButton *BarOverflowPanel::entryFor(const ModernMenuButton *button) const
{
    for (int i = 0; i < m_sources.size(); ++i) {
        if (m_sources.at(i) == button)
            return m_entries.at(i);
    }
    return nullptr;
}

void BarOverflowPanel::open(const QList<ModernMenuButton *> &buttons, QWidget *anchor,
                            ModernMenuPos position, int buttonLength, int across)
{
    clearEntries();
    m_anchor = anchor;
    QWidget *window = parentWidget();
    if (!window || !anchor || buttons.isEmpty())
        return;
    const bool horizontal = isHorizontalMenuPos(position);
    // Entries run along the bar's direction and wrap into more lines where the window
    // ends, so that every one stays on the screen.
    // A long caption widens its entry: the widest sets the step along a line.
    int widest = buttonLength;
    for (ModernMenuButton *source : buttons)
        widest = qMax(widest, horizontal ? source->widthFor(across) : buttonLength);
    const int alongStep = (horizontal ? widest : across) + kSpacing;
    const int acrossStep = (horizontal ? across : buttonLength) + kSpacing;
    const int room = (horizontal ? window->width() : window->height()) - 2 * kMargin;
    // The last entry needs no gap after it, so one spacing is added to the room. For 10 buttons 80
    // wide and 50 thick in a window 400 wide, the step is 85 and (392 + 5) / 85 gives 4 per line,
    // hence 3 lines. The minimum of 1 keeps the next division valid.
    const int perLine = qMax(1, (room + kSpacing) / alongStep);
    const int lines = (int(buttons.size()) + perLine - 1) / perLine;
    const int inLine = qMin(int(buttons.size()), perLine);

    for (int i = 0; i < buttons.size(); ++i) {
        ModernMenuButton *source = buttons.at(i);
        auto *entry = new ModernMenuButton(this);
        entry->setObjectName(QStringLiteral("overflow_") + source->iconName());
        entry->setIcon(across, source->iconName(), source->captionText());
        if (horizontal)
            entry->setButtonSize(across);
        else
            entry->setButtonSizeTall(buttonLength);
        entry->setToolTip(source->captionText().isEmpty() ? source->toolTip()
                                                          : source->captionText());
        entry->setEnabled(source->isEnabled());
        entry->setChecked(source->isChecked());
        const int along = i % perLine;
        const int line = i / perLine;
        entry->move(kMargin + (horizontal ? along * alongStep : line * acrossStep),
                    kMargin + (horizontal ? line * acrossStep : along * alongStep));
        const QPointer<ModernMenuButton> target(source);
        connect(entry, &ModernMenuButton::buttonClicked, this, [this, target] {
            // The panel closes first, so that it is hidden and its event filter gone when the
            // button's handlers run. The weak pointer skips a button deleted in the meantime.
            close();
            if (target)
                emit target->buttonClicked();
        });
        m_entries.append(entry);
        m_sources.append(target);
        entry->show();
    }
    // The spacing after the last entry is taken off and a margin added on both sides: 4 per line
    // in 3 lines make 4 * 85 - 5 + 8 = 343 by 3 * 55 - 5 + 8 = 168.
    const QSize size = horizontal ? QSize(inLine * alongStep - kSpacing + 2 * kMargin,
                                          lines * acrossStep - kSpacing + 2 * kMargin)
                                  : QSize(lines * acrossStep - kSpacing + 2 * kMargin,
                                          inLine * alongStep - kSpacing + 2 * kMargin);

    // Beside the control, toward the board, and kept whole inside the window.
    const QRect a(anchor->mapTo(window, QPoint()), anchor->size());
    QPoint at;
    switch (position) {
    case MP_BOTTOM:
        // QRect::right() is left + width - 1, hence the + 1. An anchor 50 wide at (340, 560) puts
        // a panel of 343 x 168 at x = 390 - 343 = 47 and y = 560 - 6 - 168 = 386.
        at = QPoint(a.right() + 1 - size.width(), a.top() - kGap - size.height());
        break;
    case MP_TOP:
        at = QPoint(a.right() + 1 - size.width(), a.bottom() + 1 + kGap);
        break;
    case MP_LEFT:
        at = QPoint(a.right() + 1 + kGap, a.bottom() + 1 - size.height());
        break;
    case MP_RIGHT:
        at = QPoint(a.left() - kGap - size.width(), a.bottom() + 1 - size.height());
        break;
    }
    // The inner qMax keeps the upper bound from falling below 0, so a panel larger than the window
    // starts at the window's top left corner.
    at.setX(qBound(0, at.x(), qMax(0, window->width() - size.width())));
    at.setY(qBound(0, at.y(), qMax(0, window->height() - size.height())));
    setGeometry(QRect(at, size));
    show();
    raise();
    // Installing the same filter again on a second open does not double it, so one removal in
    // close is enough.
    qApp->installEventFilter(this);
}

void BarOverflowPanel::close()
{
    // The entries are kept until the next open, because close also runs inside an entry's own
    // signal, and deleting them here would destroy the sender.
    qApp->removeEventFilter(this);
    hide();
}

bool BarOverflowPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A press anywhere but on the panel or its control closes the panel; the press goes on.
    QPoint global;
    bool press = false;
    if (event->type() == QEvent::MouseButtonPress) {
        global = static_cast<QMouseEvent *>(event)->globalPos();
        press = true;
    } else if (event->type() == QEvent::TouchBegin) {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->touchPoints().isEmpty()) {
            global = touch->touchPoints().first().screenPos().toPoint();
            press = true;
        }
    }
    if (press && isVisible()) {
        // The filter sees events of many different objects, so positions are compared in global
        // coordinates. A press on the anchor leaves the panel open, so the control still finds it
        // visible.
        const QRect mine(mapToGlobal(QPoint()), size());
        const bool onAnchor
                = m_anchor
                  && QRect(m_anchor->mapToGlobal(QPoint()), m_anchor->size()).contains(global);
        if (!mine.contains(global) && !onAnchor)
            close();
    }
    return CustomWidget::eventFilter(watched, event);
}

#include "moc_baroverflowpanel.cpp"
