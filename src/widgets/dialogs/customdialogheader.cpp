/*
 * Lays out a title and a close button from the header's own height, and passes the button's click
 * on as hideWidgetRequest. A resize recomputes font, button size and positions, while a change of
 * layout direction only places the parts again. Setting the title or showing the header also
 * offers the title to the surrounding window.
 */
#include "customdialogheader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {
const QString kCloseIcon = QStringLiteral(":/icons/icons/modernMenu/Close.png");
const QString kThemeObject = QStringLiteral("DialogHeader");
constexpr int kHeight = 50;
// Shares of the header's height: at 50 pixels the button is 34, the font 22 (22.5 cut off), the
// top 10 and the left inset 25.
constexpr double kButtonPerHeight = 0.68;
constexpr double kFontPerHeight = 0.45;
constexpr double kTopPerHeight = 0.2;
constexpr double kTitleLeftPerHeight = 0.5;
constexpr double kTitleLeftPerWidth = 0.05;
} // namespace

CustomDialogHeader::CustomDialogHeader(QWidget *parent)
    : CustomWidget(parent)
    , m_closeButton(new CustomWidget(this))
    , m_title(new QLabel(this))
{
    m_closeButton->setIconPath(kCloseIcon, QString(), Qt::IgnoreAspectRatio);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinMaxHeight(kHeight);
    setThemeObject(kThemeObject);
    connect(m_closeButton, &CustomWidget::clicked, this, &CustomDialogHeader::hideWidgetRequest);
}

void CustomDialogHeader::setTitle(const QString &title)
{
    m_title->setText(title);
    // The label must have its new width before the move, as mirrored() subtracts it.
    m_title->adjustSize();
    m_title->move(mirrored(int(width() * kTitleLeftPerWidth), m_title->width()),
                  int(height() * kTopPerHeight));
    nameWindow();
}

void CustomDialogHeader::showEvent(QShowEvent *event)
{
    CustomWidget::showEvent(event);
    // The title may have been set before the header was put into its final window, so the naming
    // is tried again here.
    nameWindow();
}

void CustomDialogHeader::nameWindow()
{
    QWidget *window = this->window();
    const QString title = m_title->text();
    // A header without a parent is its own window and is not named.
    if (window == this || title.isEmpty())
        return;
    const QString current = window->windowTitle();
    // m_windowTitle holds the last name given from here, so a later setTitle() can replace it,
    // whereas a title set by other code stays.
    const bool unnamed
            = current.isEmpty() || current == m_windowTitle || current == QLatin1String("Form")
              || current == QCoreApplication::translate(window->metaObject()->className(), "Form");
    if (!unnamed)
        return;
    // The window list and the window manager name the window as its header does.
    m_windowTitle = title;
    window->setWindowTitle(title);
}

QString CustomDialogHeader::title() const
{
    return m_title->text();
}

void CustomDialogHeader::setCloseButtonVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void CustomDialogHeader::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    const int h = height();
    const int side = int(h * kButtonPerHeight);
    m_closeButton->setFixedSize(side, side);

    QFont font = m_title->font();
    font.setPixelSize(int(h * kFontPerHeight));
    m_title->setFont(font);
    // Measured after the font change and before placeParts(), which reads both parts' widths.
    m_title->adjustSize();

    placeParts();
}

// In a header 400 wide, a part 100 wide at x = 25 moves to 400 - 25 - 100 = 275, keeping its 25
// pixels from the other edge.
int CustomDialogHeader::mirrored(int x, int partWidth) const
{
    // A right-to-left language reads the title from the right, the close button at the left.
    return layoutDirection() == Qt::RightToLeft ? width() - x - partWidth : x;
}

void CustomDialogHeader::placeParts()
{
    const int h = height();
    const int left = int(h * kTitleLeftPerHeight);
    const int top = int(h * kTopPerHeight);
    const int side = m_closeButton->width();
    m_title->move(mirrored(left, m_title->width()), top);
    // The button keeps half the title's inset: at 400 by 50, x = int(400 - 12.5 - 34) = 353.
    m_closeButton->move(mirrored(int(width() - left * 0.5 - side), side), top);
}

void CustomDialogHeader::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeParts();
}

#include "moc_customdialogheader.cpp"
