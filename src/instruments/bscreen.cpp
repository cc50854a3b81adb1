#include "bscreen.h"

#include "core/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {
constexpr int kSpacerSize = 20;
// Message letters are a fifteenth of the screen's height.
constexpr int kScreenHeightPerLetter = 15;
} // namespace

BScreen::BScreen(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background: black;"));
    // A plain widget paints a style-sheet background only when asked to.
    setAttribute(Qt::WA_StyledBackground, true);

    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    QFont font = m_label->font();
    font.setBold(true);
    font.setPixelSize(qMax(1, Settings::instance()->currentScreenGeometry().height()
                                      / kScreenHeightPerLetter));
    m_label->setFont(font);

    auto *layout = new QHBoxLayout(this);
    layout->addItem(new QSpacerItem(kSpacerSize, kSpacerSize));
    layout->addWidget(m_label);
    layout->addItem(new QSpacerItem(kSpacerSize, kSpacerSize));
}

void BScreen::setMessage(const QString &text, const QColor &color)
{
    // Escaped, so that a message such as "a <b" is shown as typed and not read as markup.
    m_label->setText(QStringLiteral("<font color='%1'>").arg(color.name()) + text.toHtmlEscaped()
                     + QStringLiteral("</font>"));
}

void BScreen::setMessageFont(const QFont &font)
{
    m_label->setFont(font);
}

QString BScreen::message() const
{
    return m_label->text();
}

void BScreen::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    close();
}

#include "moc_bscreen.cpp"
