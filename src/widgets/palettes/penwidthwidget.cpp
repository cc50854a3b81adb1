/*
 * Puts a styled horizontal slider into a panel and decides when a change of width counts as
 * finished. QSlider signals its action before its value changes, so slotActionHandler() notes the
 * action and sliderValueChanged() reads it: a page step is reported and committed at once, another
 * change is just reported, and a release commits a drag. The style sheet's pixel lengths are
 * scaled by rewriting its text.
 */
#include "penwidthwidget.h"

#include "core/settings.h"

#include <QAbstractSlider>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The #hSlider selector refers to the object name set in setUpForm(); the two have to stay the
// same for these rules to apply.
const QString kSliderStyle = QStringLiteral(
        "QSlider#hSlider::groove:horizontal {border: 1px solid #999999; height: 10px; "
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4); "
        "margin: 2px 0;}\n"
        "QSlider#hSlider::handle:horizontal {background: qlineargradient(x1:0, y1:0, x2:1, "
        "y2:1, stop:0 #b4b4b4, stop:1 #8f8f8f); border: 1px solid #5c5c5c; width: 15px; "
        "margin: -5px 0; border-radius: 8px;}");
constexpr int kBaseWidth = 200;
constexpr int kBaseHeight = 40;
constexpr int kBaseExtraHeight = 25;
// The sheet's sizes are drawn half as large again as the scale alone would make them.
constexpr double kStyleFactor = 1.5;

// Multiplies every run of digits that ends right before "px" by factor.
QString scaledPixels(const QString &sheet, double factor)
{
    // A factor of 1.5 turns 10px into 15px, 15px into 22.5px and -5px into -7.5px, the sign being
    // copied as text. Gradient stops and colour codes have no px after them and pass unchanged.
    QString result;
    int copied = 0;
    int at = sheet.indexOf(QLatin1String("px"));
    while (at != -1) {
        int start = at;
        // isDigit() also accepts digits of other scripts, hence the test for plain ASCII.
        while (start > copied && sheet.at(start - 1).isDigit()
               && sheet.at(start - 1).unicode() < 128)
            --start;
        result += sheet.midRef(copied, start - copied);
        if (start < at) {
            const qlonglong value = sheet.midRef(start, at - start).toLongLong();
            result += QString::number(value * factor, 'g', 6);
        }
        // The px itself is left for the next copy.
        copied = at;
        at = sheet.indexOf(QLatin1String("px"), at + 2);
    }
    result += sheet.midRef(copied);
    return result;
}
} // namespace

PenWidthWidget::PenWidthWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setUpForm();
    updateRange();
    connect(m_hSlider, &QSlider::valueChanged, this, &PenWidthWidget::sliderValueChanged);
    connect(m_hSlider, &QSlider::sliderReleased, this, &PenWidthWidget::sliderReleased);
    connect(m_hSlider, &QSlider::actionTriggered, this, &PenWidthWidget::slotActionHandler);
    setBackgroundColor(Qt::gray);
    m_hSlider->setFocusPolicy(Qt::NoFocus);
    resize(width(), int(height() * Settings::instance()->uiScale));
    scaleStyleSheet();
}

void PenWidthWidget::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PenWidthWidget"));
    resize(kBaseWidth, kBaseHeight);
    setWindowTitle(QStringLiteral("Form"));
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_hSlider = new QSlider(Qt::Horizontal, this);
    m_hSlider->setObjectName(QStringLiteral("hSlider"));
    m_hSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // These limits stand until the constructor calls updateRange().
    m_hSlider->setRange(4, 50);
    m_hSlider->setStyleSheet(kSliderStyle);
    m_verticalLayout->addWidget(m_hSlider);
}

QSize PenWidthWidget::sizeHint() const
{
    return size();
}

void PenWidthWidget::setWidth(int width)
{
    const QSignalBlocker blocker(m_hSlider);
    m_hSlider->setValue(width);
}

void PenWidthWidget::updateRange()
{
    const Settings *settings = Settings::instance();
    m_hSlider->setRange(settings->penWidthMinimum, settings->penWidthMaximum);
}

void PenWidthWidget::sliderValueChanged(int value)
{
    emit widthChanged(value);
    if (m_lastAction == QAbstractSlider::SliderPageStepAdd
        || m_lastAction == QAbstractSlider::SliderPageStepSub) {
        emit requestMenuPosUpdate();
        emit objectBorderChanged();
    }
    // Clearing the action keeps a later change, such as one caused by updateRange(), from being
    // taken for a page step.
    m_lastAction = -1;
}

void PenWidthWidget::sliderReleased()
{
    emit requestMenuPosUpdate();
    emit objectBorderChanged();
}

void PenWidthWidget::slotActionHandler(int action)
{
    m_lastAction = action;
}

void PenWidthWidget::scaleStyleSheet()
{
    const double scale = Settings::instance()->uiScale;
    // This reads the sheet the slider holds now, so it has to run just once, as it does from the
    // constructor; a second run would scale sizes that are already scaled.
    const QString sheet = m_hSlider->styleSheet();
    if (sheet.isEmpty() || !sheet.contains(QLatin1String("px")))
        return;
    m_hSlider->style()->unpolish(m_hSlider);
    m_hSlider->setStyleSheet(scaledPixels(sheet, kStyleFactor * scale));
    m_hSlider->style()->polish(m_hSlider);
    m_hSlider->update();
    resize(int(kBaseWidth * scale), int(kBaseExtraHeight * scale + m_hSlider->height()));
}

#include "moc_penwidthwidget.cpp"
