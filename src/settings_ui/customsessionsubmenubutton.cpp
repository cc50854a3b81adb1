/*
 * Builds a checkable header row with a caption near the left edge and a round arrow near the
 * right. The row takes the clicks, and the arrow is a second checkable widget that mirrors its
 * checked state. That state reaches the arrow either through the toggled signal or directly from
 * setChecked. Child geometry is derived from the row's current size on each resize, so nothing is
 * positioned in the constructor.
 */
#include "customsessionsubmenubutton.h"

#include "core/settings.h"

#include <QLabel>
#include <QResizeEvent>

namespace {
const QString kArrowIcon = QStringLiteral(":/icons/icons/SessionTools/DropDownArrow.png");
const QString kThemeObject = QStringLiteral("SessionToolsItemsHeader");
const QString kArrowThemeObject = QStringLiteral("SessionToolsItemsHeaderButton");
constexpr int kHeight = 60;
constexpr double kLabelPixelPerHeight = 0.4;
constexpr double kLabelLeftPerWidth = 0.07;
constexpr double kArrowPerHeight = 0.5;
constexpr double kArrowTopPerHeight = 0.245;
} // namespace

CustomSessionSubmenuButton::CustomSessionSubmenuButton(QWidget *parent)
    : CustomWidget(parent)
    , m_label(new QLabel(this))
    , m_arrow(new CustomWidget(this))
{
    // The scale is read once, here; at a uiScale of 1.5 the row is fixed at 90 pixels.
    setFixedHeight(int(kHeight * Settings::instance()->uiScale));
    setCheckable(true);

    m_label->setAlignment(Qt::AlignCenter);
    m_label->setText(tr("Solid Colour"));
    m_arrow->setIconPath(kArrowIcon, QString(), Qt::IgnoreAspectRatio);
    m_arrow->setBackgroundEllipse(true);
    m_arrow->setCheckable(true);
    // The whole header is the button: its caption and arrow only show.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(this, &CustomWidget::toggled, this, &CustomSessionSubmenuButton::onCheckedChanged);
    setThemeObject(kThemeObject);
    m_arrow->setThemeObject(kArrowThemeObject);
}

void CustomSessionSubmenuButton::setText(const QString &text)
{
    m_label->setText(text);
    m_label->adjustSize();
}

QString CustomSessionSubmenuButton::text() const
{
    return m_label->text();
}

void CustomSessionSubmenuButton::setChecked(bool checked)
{
    // Setting the arrow directly keeps it in step without relying on toggled being emitted.
    m_arrow->setChecked(checked);
    CustomWidget::setChecked(checked);
}

void CustomSessionSubmenuButton::onCheckedChanged(bool checked)
{
    m_arrow->setChecked(checked);
}

void CustomSessionSubmenuButton::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    const int w = width();
    const int h = height();

    QFont font = m_label->font();
    // Qt needs a pixel size above zero, and a height of 2 would truncate to 0.
    font.setPixelSize(qMax(1, int(h * kLabelPixelPerHeight)));
    m_label->setFont(font);
    // The label must take its new font's size before its height is used for vertical centring.
    m_label->adjustSize();
    m_label->move(int(w * kLabelLeftPerWidth), int((h - m_label->height()) * 0.5));

    const int side = int(h * kArrowPerHeight);
    m_arrow->setFixedSize(side, side);
    // Leaves a gap of one arrow width on the right: a height of 60 gives a side of 30, x = w - 60
    // and y = 14.
    m_arrow->move(w - 2 * side, int(h * kArrowTopPerHeight));
    m_arrow->setChecked(m_arrow->isChecked());
}

#include "moc_customsessionsubmenubutton.cpp"
