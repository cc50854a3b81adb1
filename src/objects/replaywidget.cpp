/*
 * Runs a page replay from a row of six buttons and announces what the user does through
 * animationAction. A click on play, stop, speed or loop updates the buttons first, then the
 * replay, and then emits the action's name with its value where it has one. A replay that ends by
 * itself passes through the same stopReplay as a click, but unannounced. The handlers also work
 * without a replay, in which case only the bar and the signals act.
 */
#include "replaywidget.h"

#include "bobjectanimation.h"
#include "core/settings.h"
#include "records/toolselection.h"

#include <QGraphicsOpacityEffect>
#include <QResizeEvent>

namespace {
constexpr int kBarWidth = 373;
constexpr int kBarHeight = 64;
const QString kIconFolder = QStringLiteral(":/icons/icons/PageReplay/");
const QString kStartIcon = QStringLiteral("Start.png");
const QString kPauseIcon = QStringLiteral("Pause.png");
struct SpeedRow
{
    double multiplier;
    const char *text;
    const char *icon;
};
// Ordered from slow to fast, since a click steps to the next row. m_speedIndex starts at 2, the
// row of normal speed, which the first icon of the speed button has to match; kSpeedCount must
// equal the number of rows.
const SpeedRow kSpeeds[] = {{0.25, "0.25", "1_4x.png"},
                            {0.5, "0.5", "1_2x.png"},
                            {1.0, "1", "1x.png"},
                            {2.0, "2", "2x.png"},
                            {4.0, "4", "4x.png"}};
constexpr int kSpeedCount = 5;
// A control that cannot act is drawn faint over the bar.
constexpr double kDisabledOpacity = 0.35;
} // namespace

ReplayWidget::ReplayWidget(BObjectAnimation *replay, QWidget *parent)
    : CustomWidget(parent)
    , m_replay(replay)
{
    setMovable(true);
    setAttribute(Qt::WA_DeleteOnClose);
    // The bar deletes itself on closing, and as the parent it takes the replay with it.
    if (m_replay)
        m_replay->setParent(this);
    setBackgroundRounded(true);
    setThemeObject(QStringLiteral("PageReplay"));

    m_close = makeButton(QStringLiteral("Close.png"));
    m_camera = makeButton(QStringLiteral("ScreenCamera.png"));
    m_play = makeButton(kStartIcon);
    m_stop = makeButton(QStringLiteral("Stop.png"));
    m_speed = makeButton(QStringLiteral("1x.png"));
    m_loop = makeButton(QStringLiteral("Loop.png"));

    connect(m_close, &CustomWidget::clicked, this, &ReplayWidget::closeClicked);
    connect(m_camera, &CustomWidget::clicked, ToolSelection::instance(),
            &ToolSelection::showScreenCamera);
    connect(m_play, &CustomWidget::clicked, this, &ReplayWidget::playClicked);
    connect(m_stop, &CustomWidget::clicked, this, &ReplayWidget::stopClicked);
    connect(m_speed, &CustomWidget::clicked, this, &ReplayWidget::speedClicked);
    connect(m_loop, &CustomWidget::clicked, this, &ReplayWidget::loopClicked);
    if (m_replay) {
        // The replay's own end stops the bar without telling the peers, who reach it too.
        connect(m_replay.data(), &BObjectAnimation::animationFinished, this,
                [this]() { stopReplay(false); });
    }
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &ReplayWidget::updateScale);

    const bool hasSteps = m_replay && m_replay->stepCount() > 0;
    for (CustomWidget *button : {m_play, m_stop, m_speed, m_loop}) {
        button->setEnabled(hasSteps);
        if (!hasSteps) {
            // Each button needs an effect of its own, because a graphics effect can be set on only
            // one widget.
            auto *faint = new QGraphicsOpacityEffect(button);
            faint->setOpacity(kDisabledOpacity);
            button->setGraphicsEffect(faint);
        }
    }
    // With nothing to replay no control is lit: the bar shows that it cannot act.
    m_stop->setChecked(hasSteps);
    // The buttons must exist by now, as the new size leads to resizeEvent, which places them.
    updateScale();
}

ReplayWidget::~ReplayWidget() = default;

CustomWidget *ReplayWidget::makeButton(const QString &icon)
{
    auto *button = new CustomWidget(this);
    button->setThemeObject(QStringLiteral("PageReplayButton"));
    button->setBackgroundEllipse(true);
    button->setIconPath(kIconFolder + icon);
    return button;
}

void ReplayWidget::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    setFixedSize(static_cast<int>(kBarWidth * scale), static_cast<int>(kBarHeight * scale));
}

void ReplayWidget::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // Sizes follow from the bar alone. At scale 1 it is 373 by 64, so a button is 44 wide, a gap
    // 11, and the row starts at (373 - 55 - 264) / 2 = 27, centred, with y at 10.
    const int side = static_cast<int>(0.7 * h);
    const int gap = static_cast<int>(0.032 * w);
    int x = (w - 5 * gap - 6 * side) / 2;
    const int y = static_cast<int>(0.24 * side);
    for (CustomWidget *button : {m_close, m_camera, m_play, m_stop, m_speed, m_loop}) {
        button->setGeometry(x, y, side, side);
        x += side + gap;
    }
}

void ReplayWidget::playClicked()
{
    m_stop->setChecked(false);
    m_play->setChecked(true);
    if (!m_replay)
        return;
    // One button starts and pauses. Its icon shows what the next click does, and it stays checked
    // in both states until stopReplay.
    if (m_replay->isRunning()) {
        m_play->setIconPath(kIconFolder + kStartIcon);
        m_replay->pause();
        emit animationAction(QStringLiteral("animationPause"), QString());
    } else {
        m_play->setIconPath(kIconFolder + kPauseIcon);
        m_replay->start();
        emit animationAction(QStringLiteral("animationStart"), QString());
    }
}

void ReplayWidget::stopClicked()
{
    stopReplay(true);
}

void ReplayWidget::stopReplay(bool announce)
{
    m_stop->setChecked(true);
    m_play->setChecked(false);
    m_play->setIconPath(kIconFolder + kStartIcon);
    if (m_replay)
        m_replay->stop();
    if (announce)
        emit animationAction(QStringLiteral("animationStop"), QString());
}

void ReplayWidget::speedClicked()
{
    // A running replay is paused for the change and started again after it, both through
    // playClicked, so listeners get pause, speed and start in that order.
    const bool wasRunning = m_replay && m_replay->isRunning();
    if (wasRunning)
        playClicked();
    // Past the fastest row the index wraps: from 4, (4 + 1) % 5 gives 0, the 0.25 speed.
    m_speedIndex = (m_speedIndex + 1) % kSpeedCount;
    const SpeedRow &row = kSpeeds[m_speedIndex];
    m_speed->setIconPath(kIconFolder + QLatin1String(row.icon));
    if (m_replay)
        m_replay->setSpeedMultiplier(row.multiplier);
    emit animationAction(QStringLiteral("animationSpeedMultiplier"), QLatin1String(row.text));
    if (wasRunning)
        playClicked();
}

void ReplayWidget::loopClicked()
{
    const bool on = !m_loop->isChecked();
    m_loop->setChecked(on);
    const int flag = on ? -1 : 1;
    if (m_replay)
        m_replay->setLoop(flag);
    emit animationAction(QStringLiteral("animationLoop"), QString::number(flag));
}

void ReplayWidget::closeClicked()
{
    // Stopping comes first, so the final settings are put back on a replay that no longer runs.
    // Listeners hear the stop before the close.
    stopClicked();
    if (m_replay) {
        m_replay->restoreFinalSettings();
        m_replay->deleteRemovedObjects();
    }
    emit animationAction(QStringLiteral("animationClose"), QString());
    emit aboutToClose();
    close();
}

#include "moc_replaywidget.cpp"
