/*
 * Lays out two buttons around a title with a thin line beneath, and turns clicks on the buttons
 * and the title into signals of the bar. A click changes no text here; new text has to come in
 * through setNavigateText. Margins and button sizes keep their starting values until setScale is
 * called.
 */
#include "navigatewidget.h"

#include <QGridLayout>

namespace {
const QString kFolder = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Calendar/");
const QColor kButtonColor(255, 255, 255, 5);
constexpr int kSpacing = 8;
constexpr int kLineHeight = 2;
constexpr int kMargin = 10;
constexpr int kMaximumHeight = 60;
constexpr int kButtonSide = 35;
constexpr int kTitlePixels = 24;
} // namespace

NavigateWidget::NavigateWidget(QWidget *parent)
    : CustomWidget(parent)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);
    m_back = new CustomWidget(this);
    m_back->setIconPath(kFolder + QStringLiteral("MonthBack.png"));
    m_back->setBackgroundColor(kButtonColor);
    m_next = new CustomWidget(this);
    m_next->setIconPath(kFolder + QStringLiteral("MonthNext.png"));
    m_next->setBackgroundColor(kButtonColor);
    m_title = new CustomWidget(this);
    m_title->setText(QString(), Qt::AlignCenter);
    m_title->setThemeObject(QStringLiteral("CalendarNavigator"));
    m_line = new CustomWidget(this);
    m_line->setFixedHeight(kLineHeight);
    m_line->setBackgroundColor(QColor(255, 255, 255, 255));
    m_layout->addWidget(m_back, 0, 0);
    m_layout->addWidget(m_title, 0, 1);
    m_layout->addWidget(m_next, 0, 2);
    // Row 1, column 1 puts the line under the title only, not under the buttons.
    m_layout->addWidget(m_line, 1, 1);

    connect(m_title, &CustomWidget::clicked, this, &NavigateWidget::buttonDateClicked);
    connect(m_back, &CustomWidget::clicked, this, &NavigateWidget::buttonBackClicked);
    connect(m_next, &CustomWidget::clicked, this, &NavigateWidget::buttonNextClicked);
}

void NavigateWidget::setNavigateText(QString text)
{
    // Kept in capitals, so getNavigateText returns the converted text and not what was passed in.
    m_text = text.toUpper();
    m_title->setText(m_text, Qt::AlignCenter);
}

QString NavigateWidget::getNavigateText()
{
    return m_text;
}

void NavigateWidget::setScale(double scale)
{
    m_scale = scale;
    m_layout->setContentsMargins(int(scale * kMargin), int(scale * kMargin), int(scale * kMargin),
                                 0);
    setMaximumHeight(int(scale * kMaximumHeight));
    // The fraction is cut off: a scale of 1.5 gives 52.5, so the buttons become 52 pixels square.
    const int side = int(scale * kButtonSide);
    m_back->setFixedSize(side, side);
    m_next->setFixedSize(side, side);
    QFont font = m_title->getTextFont();
    font.setBold(true);
    // QFont does not accept a pixel size of zero, hence the lower limit of 1.
    font.setPixelSize(qMax(1, int(scale * kTitlePixels)));
    m_title->setTextFont(font);
    // The title shares its grid column with the white line below it, so both keep one width.
    m_title->setText(m_text, Qt::AlignCenter);
}

#include "moc_navigatewidget.cpp"
