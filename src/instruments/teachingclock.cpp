/*
 * Shows one time on an analog and a digital face and writes it out in English words. A change on
 * either face is copied to the other, while the step buttons compute a new time from the analog
 * face and set both. The check button turns the digital face's time into a sentence, puts it in
 * the text field and emits it to be read aloud. updateScale() sets the window's size from the
 * interface scale, and resizeEvent() derives the sizes of the contents from the window's width.
 */
#include "teachingclock.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "instruments/teachingclockanalog.h"
#include "instruments/teachingclockdigital.h"
#include "instruments/teachingclocktimechanger.h"
#include "ui_teachingclock.h"
#include "widgets/controls/customresizer.h"

#include <QLineEdit>
#include <QResizeEvent>

namespace {
const QString kPictures = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/");
constexpr int kDesignWidth = 500;
constexpr int kDesignHeight = 450;
// The minimum has the same 10:9 shape as the design size, so it agrees with the resizer's fixed
// aspect ratio.
constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 270;
constexpr int kResizerSize = 16;
constexpr int kToggleSize = 30;
constexpr int kToggleMargin = 5;
constexpr int kCheckPixelSize = 18;
// Width of the check button as a multiple of its height: 40 px high gives 175 px wide.
constexpr double kCheckWidthRatio = 4.375;
// Text size as a share of the answer row's height: 40 px gives 16 px text.
constexpr double kTextRatio = 0.4;
// Three spaces lead the words in the field and in what is read aloud.
const QString kReadingIndent = QStringLiteral("   ");

// Fixed English words: the clock teaches reading the time in English.
const char *const kNumberWords[]
        = {"",         "one",     "two",     "three",     "four",     "five",    "six",
           "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thriteen",
           "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
} // namespace

TeachingClock::TeachingClock(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::TeachingClock>())
{
    ui->setupUi(this);

    ui->header->setThemeObject(QStringLiteral("DialogHeader"));
    ui->header->setMoveRequestMode(true, this);
    ui->buttonMove->setIconPath(kPictures + QStringLiteral("Timer/Move.png"));
    ui->buttonMove->setBackgroundEllipse(true);
    ui->buttonMove->setMoveRequestMode(true, this);
    ui->buttonClose->setIconPath(kPictures + QStringLiteral("Timer/Close.png"));
    ui->buttonClose->setBackgroundEllipse(true);
    ui->buttonClose->setThemeObject(QStringLiteral("DialogHeaderButton"));
    ui->buttonMove->setThemeObject(QStringLiteral("DialogHeaderButton"));

    ui->changer5min->setText(tr("5 Minutes"));
    ui->changer10min->setText(tr("10 Minutes"));
    ui->changer15min->setText(tr("15 Minutes"));
    ui->changer30min->setText(tr("30 Minutes"));
    ui->changer1hour->setText(tr("1 Hour"));

    // The window sizes the button from its own width; the caption must not widen it.
    ui->buttonCheck->setElideText(true);
    ui->buttonCheck->setText(tr("What time is it?"), Qt::AlignCenter);
    ui->buttonCheck->setTextPixelSize(kCheckPixelSize);
    ui->buttonCheck->setTextMarginLeft(10);
    ui->buttonCheck->setTextMarginRight(45);
    ui->buttonCheck->setBackgroundImagePath(kPictures
                                            + QStringLiteral("TeachingClock/ButtonBg.png"));

    ui->timeLineEdit->setStyleSheet(QStringLiteral("border-radius: 10px;"));
    QFont font = ui->timeLineEdit->font();
    font.setPixelSize(kCheckPixelSize);
    ui->timeLineEdit->setFont(font);

    setThemeObject(QStringLiteral("TeachingClock"));
    ui->buttonCheck->setThemeObject(QStringLiteral("TeachingClockCheckButton"));

    // Checked shows the face; the checked picture is the one that offers to hide it.
    const QString shown = kPictures + QStringLiteral("TeachingClock/visible.png");
    const QString hidden = kPictures + QStringLiteral("TeachingClock/inisible.png");
    m_analogToggle = new CustomWidget(this);
    m_analogToggle->setObjectName(QStringLiteral("analogToggle"));
    m_digitalToggle = new CustomWidget(this);
    m_digitalToggle->setObjectName(QStringLiteral("digitalToggle"));
    for (CustomWidget *toggle : {m_analogToggle, m_digitalToggle}) {
        toggle->setMinMaxDimensions(kToggleSize, kToggleSize);
        toggle->setCheckable(true);
        toggle->setChecked(true);
        toggle->setIconPath(shown, hidden);
    }
    // The toggles are placed by hand below the header, one at each side; resizeEvent() repeats
    // this for each new width.
    const int top = ui->header->height() + kToggleMargin;
    m_analogToggle->move(kToggleMargin, top);
    m_digitalToggle->move(width() - kToggleSize - kToggleMargin, top);

    m_resizer = new CustomResizer(this);
    m_resizer->setMinMaxDimensions(kResizerSize, kResizerSize);
    m_resizer->setMinimumParentSize(QPoint(kMinimumWidth, kMinimumHeight));
    m_resizer->setAspectRatio(kDesignWidth, kDesignHeight);

    connect(ui->buttonClose, &CustomWidget::clicked, this, &CustomWidget::hideWidget);
    connect(ui->digitalClock, &TeachingClockDigital::timeChanged, this,
            &TeachingClock::onDigitalTimeChanged);
    connect(ui->analogClock, &TeachingClockAnalog::timeChanged, this,
            &TeachingClock::onAnalogTimeChanged);
    connect(ui->buttonCheck, &CustomWidget::clicked, this, &TeachingClock::readTime);
    connect(m_analogToggle, &CustomWidget::clicked, this, &TeachingClock::toggleClockVisibility);
    connect(m_digitalToggle, &CustomWidget::clicked, this, &TeachingClock::toggleClockVisibility);
    // The five changers share two slots, and changerStep() tells them apart by sender. A changer
    // added here needs a branch there too, or its clicks do nothing.
    for (TeachingClockTimeChanger *changer : {ui->changer5min, ui->changer10min, ui->changer15min,
                                              ui->changer30min, ui->changer1hour}) {
        connect(changer, &TeachingClockTimeChanger::prevButtonClicked, this,
                &TeachingClock::timeChangerDownClicked);
        connect(changer, &TeachingClockTimeChanger::nextButtonClicked, this,
                &TeachingClock::timeChangerUpClicked);
    }
    // Comes after the toggles and the resizer are created: it uses m_resizer, and its resize()
    // leads to resizeEvent(), which uses the toggles.
    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &TeachingClock::updateScale);
}

void TeachingClock::updateScale()
{
    const Settings *settings = Settings::instance();
    const double scale = settings->uiScale;
    // The face, the changers and the answer row follow the window's width (resizeEvent); the
    // header and the resize handle were made at their design sizes, and a settings change
    // scales them by the step from the previous scale.
    const double factor = sender() == settings ? settings->scaleChangeFactor : scale;
    scaleWidgetTree(ui->header, factor);
    // Computed from the design size each time, so no factor builds up here: a scale of 1.5 gives a
    // 24 px handle.
    const int handle = qMax(1, int(kResizerSize * scale));
    m_resizer->setMinMaxDimensions(handle, handle);
    m_resizer->setMinimumParentSize(
            QPoint(int(kMinimumWidth * scale), int(kMinimumHeight * scale)));
    // Returns the window to its design proportions at the new scale, 750 by 675 at 1.5, replacing
    // a size the user dragged it to.
    resize(int(kDesignWidth * scale), int(kDesignHeight * scale));
}

TeachingClock::~TeachingClock() = default;

// Covers 0 to 29, with 0 read as twelve because hours arrive modulo 12. 25 is put together as
// "twenty-" and "five"; a number outside the range gives an empty string.
QString TeachingClock::numberToText(int number)
{
    if (number == 0)
        return numberToText(12);
    if (number >= 1 && number <= 19)
        return QLatin1String(kNumberWords[number]);
    if (number == 20)
        return QStringLiteral("twenty");
    if (number > 20 && number < 30)
        return QStringLiteral("twenty-") + QLatin1String(kNumberWords[number % 10]);
    return QString();
}

// Words a time on the twelve-hour dial, so 00:00 and 12:00 read the same; seconds are ignored. Up
// to half past, the minutes count from the current hour, after that down to the next one: 13:35
// becomes "twenty-five minutes to two". An invalid time gives an empty string.
QString TeachingClock::timeToText(QTime time)
{
    if (!time.isValid())
        return QString();
    const int hour = time.hour();
    const int minute = time.minute();
    const QString hourWord = numberToText(hour % 12);
    // Adding before the modulo carries over the top of the dial: 11:45 gives 12 % 12 = 0, which is
    // read as twelve.
    const QString nextHourWord = numberToText((hour + 1) % 12);

    if (minute == 0)
        return hourWord + QStringLiteral(" o'clock");
    if (minute == 15)
        return QStringLiteral("A quarter past ") + hourWord;
    if (minute == 30)
        return QStringLiteral("Half past ") + hourWord;
    if (minute == 45)
        return QStringLiteral("A quarter to ") + nextHourWord;

    // 59 counts as single too, because it is read as one minute to the next hour.
    const bool single = minute == 1 || minute == 59;
    const QString unit = single ? QStringLiteral("minute") : QStringLiteral("minutes");
    // 30 has returned above, so both branches pass numberToText() a value from 1 to 29; 31 past
    // becomes 60 - 31 = 29.
    if (minute < 30)
        return numberToText(minute) + QLatin1Char(' ') + unit + QStringLiteral(" past ") + hourWord;
    return numberToText(60 - minute) + QLatin1Char(' ') + unit + QStringLiteral(" to ")
           + nextHourWord;
}

void TeachingClock::readTime()
{
    // The emitted text is taken back from the field, so what is read aloud is what the field
    // shows. An invalid time leaves just the indent.
    ui->timeLineEdit->setText(kReadingIndent + timeToText(ui->digitalClock->getTime()));
    emit readAloundRequest(ui->timeLineEdit->text());
}

// The step in seconds of the changer whose signal is being handled. It relies on sender(), so it
// has to be called from a slot run by that signal; for any other caller it returns 0, which
// stepTime() ignores.
int TeachingClock::changerStep() const
{
    const QObject *changer = sender();
    if (changer == ui->changer5min)
        return 300;
    if (changer == ui->changer10min)
        return 600;
    if (changer == ui->changer15min)
        return 900;
    if (changer == ui->changer30min)
        return 1800;
    if (changer == ui->changer1hour)
        return 3600;
    return 0;
}

void TeachingClock::timeChangerDownClicked()
{
    // The direction lies in the sign alone; both slots share the same step table.
    stepTime(-changerStep());
}

void TeachingClock::timeChangerUpClicked()
{
    stepTime(changerStep());
}

void TeachingClock::stepTime(int seconds)
{
    if (seconds == 0)
        return;
    // Neither face signals a time it is given, so the two do not echo each other.
    const QTime time = ui->analogClock->getTime().addSecs(seconds);
    ui->analogClock->setTime(time);
    ui->digitalClock->setTime(time);
}

void TeachingClock::onDigitalTimeChanged()
{
    // Copies one way only. It depends on setTime() staying silent, as otherwise the two slots
    // would call each other in turn.
    ui->analogClock->setTime(ui->digitalClock->getTime());
}

void TeachingClock::onAnalogTimeChanged()
{
    ui->digitalClock->setTime(ui->analogClock->getTime());
}

void TeachingClock::toggleClockVisibility()
{
    // Any sender other than the analog toggle is taken for the digital one. A hidden face is still
    // given each new time, so it is right when shown again and readTime() can use the digital face
    // while it is hidden.
    if (sender() == m_analogToggle)
        ui->analogClock->setVisible(m_analogToggle->isChecked());
    else
        ui->digitalClock->setVisible(m_digitalToggle->isChecked());
}

void TeachingClock::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    const int width = event->size().width();
    // The width alone sets the scale, as the resizer keeps the height in proportion. At 750 px, s
    // is 1.5, the analog face gets 382 px and a changer 135 by 75.
    const double s = width / double(kDesignWidth);

    ui->widgetClocks->setMinimumHeight(int(s * 255));
    ui->analogClock->setMinMaxDimensions(int(s * 255), int(s * 255));
    ui->digitalClock->setMinMaxDimensions(int(s * 200), int(s * 120));
    for (TeachingClockTimeChanger *changer :
         {ui->changer5min, ui->changer10min, ui->changer15min, ui->changer30min, ui->changer1hour})
        changer->setMinMaxDimensions(int(s * 90), int(s * 50));

    const int b = int(s * 40);
    const int checkWidth = int(b * kCheckWidthRatio);
    ui->buttonCheck->setMinMaxDimensions(checkWidth, b);
    const QMargins margins = ui->layoutDescr->contentsMargins();
    // The text field takes what the button, the margins and the spacing leave of the row. The
    // result can fall below zero in a very narrow window, hence the qMax below.
    const int lineWidth
            = width - checkWidth - margins.left() - margins.right() - ui->layoutDescr->spacing();
    ui->timeLineEdit->setFixedSize(qMax(0, lineWidth), b);

    // A font's pixel size must be at least 1, which a tiny window would otherwise miss.
    const int pixelSize = qMax(1, int(b * kTextRatio));
    ui->buttonCheck->setTextPixelSize(pixelSize);
    QFont font = ui->timeLineEdit->font();
    font.setPixelSize(pixelSize);
    ui->timeLineEdit->setFont(font);

    const int toggle = int(s * 30);
    const int top = ui->header->height() + kToggleMargin;
    m_analogToggle->setMinMaxDimensions(toggle, toggle);
    m_analogToggle->move(kToggleMargin, top);
    m_digitalToggle->setMinMaxDimensions(toggle, toggle);
    // The toggle's size grows with the window but its margin does not: at 750 px the toggle is 45
    // px wide and starts at 700.
    m_digitalToggle->move(width - toggle - kToggleMargin, top);
}

#include "moc_teachingclock.cpp"
