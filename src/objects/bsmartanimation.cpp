/*
 * Plays one effect, such as a fade, flip, flight, scaling or spin, on a page object's graphics
 * item. start checks the settings and the trigger, clears away an earlier run, saves the item's
 * opacity and transform, and launches a QVariantAnimation whose range configureAnimation picks by
 * type. Each tick reaches valueChanged, which builds the item's look from the saved transform
 * rather than from the previous tick, with flights handed on to applyFlight. animationFinished
 * releases the animation and puts the saved state back, except that a fade-out leaves the object
 * faded. The string helpers at the end translate option texts to enum values and back, while
 * records hold the enum numbers themselves.
 */
#include "bsmartanimation.h"

#include "model/bobject.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QEasingCurve>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineF>
#include <QMap>
#include <QRandomGenerator>
#include <QVariantAnimation>
#include <QWidget>

#include <cmath>

namespace {
const QString kType = QStringLiteral("smartType");
const QString kDirection = QStringLiteral("smartDirection");
const QString kSpeed = QStringLiteral("smartSpeed");
const QString kTrigger = QStringLiteral("smartTrigger");
const QString kRepeat = QStringLiteral("smartRepeat");
const QString kOptions = QStringLiteral("smartAnimationOptions");
constexpr int kSlowMs = 3000;
constexpr int kNormalMs = 1800;
constexpr int kFastMs = 800;

using TextMap = QMap<int, QString>;

// NoType and Random have no entry here, so typeToString gives an empty string for them and
// typeFromString cannot return Random.
const TextMap &typeMap()
{
    static const TextMap map{{BSmartAnimation::FadeIn, QStringLiteral("Fade In")},
                             {BSmartAnimation::FadeOut, QStringLiteral("Fade Out")},
                             {BSmartAnimation::AxisFlip, QStringLiteral("Flip around axis")},
                             {BSmartAnimation::FlyIn, QStringLiteral("Fly In")},
                             {BSmartAnimation::FlyOut, QStringLiteral("Fly Out")},
                             {BSmartAnimation::Shrink, QStringLiteral("Shrink")},
                             {BSmartAnimation::Grow, QStringLiteral("Grow")},
                             {BSmartAnimation::Spin, QStringLiteral("Spin")}};
    return map;
}

const TextMap &axisFlipDirectionMap()
{
    static const TextMap map{{BSmartAnimation::MiddleHorizontal, QStringLiteral("1")},
                             {BSmartAnimation::MiddleVertical, QStringLiteral("2")},
                             {BSmartAnimation::LeftEdge, QStringLiteral("3")},
                             {BSmartAnimation::RightEdge, QStringLiteral("4")},
                             {BSmartAnimation::TopEdge, QStringLiteral("5")},
                             {BSmartAnimation::BottomEdge, QStringLiteral("6")}};
    return map;
}

const TextMap &flyDirectionMap()
{
    static const TextMap map{{BSmartAnimation::Left, QStringLiteral("1")},
                             {BSmartAnimation::Right, QStringLiteral("2")},
                             {BSmartAnimation::Top, QStringLiteral("3")},
                             {BSmartAnimation::Bottom, QStringLiteral("4")},
                             {BSmartAnimation::TopLeft, QStringLiteral("5")},
                             {BSmartAnimation::TopRight, QStringLiteral("6")},
                             {BSmartAnimation::BottomLeft, QStringLiteral("7")},
                             {BSmartAnimation::BottomRight, QStringLiteral("8")}};
    return map;
}

const TextMap &spinDirectionMap()
{
    static const TextMap map{{BSmartAnimation::Clockwise, QStringLiteral("1")},
                             {BSmartAnimation::CounterClockwise, QStringLiteral("2")}};
    return map;
}

// These texts are not the numbers that properties writes: a record holds the enum value, so the
// two forms must not be mixed.
const TextMap &speedMap()
{
    static const TextMap map{{BSmartAnimation::Slow, QStringLiteral("2")},
                             {BSmartAnimation::Normal, QStringLiteral("1")},
                             {BSmartAnimation::Fast, QStringLiteral("0")}};
    return map;
}

const TextMap &repeatMap()
{
    static const TextMap map{{BSmartAnimation::None, QStringLiteral("0")},
                             {BSmartAnimation::UntilClicked, QStringLiteral("-2")},
                             {BSmartAnimation::Once, QStringLiteral("1")},
                             {BSmartAnimation::Twice, QStringLiteral("2")},
                             {BSmartAnimation::FiveTimes, QStringLiteral("5")},
                             {BSmartAnimation::TenTimes, QStringLiteral("10")},
                             {BSmartAnimation::Indefinite, QStringLiteral("-1")}};
    return map;
}

const TextMap &triggerMap()
{
    static const TextMap map{{BSmartAnimation::Click, QStringLiteral("0")},
                             {BSmartAnimation::PageEntry, QStringLiteral("1")}};
    return map;
}

// Searches by value, since the maps are keyed by enum; a text that is not found gives the caller's
// fallback.
int fromText(const TextMap &map, const QString &text, int fallback)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return fallback;
}

// The same text stands for different directions in different types: "2" is MiddleVertical for a
// flip, Right for a flight and CounterClockwise for a spin. A null result means the type has no
// direction texts.
const TextMap *directionMapFor(BSmartAnimation::Type type)
{
    switch (type) {
    case BSmartAnimation::AxisFlip:
        return &axisFlipDirectionMap();
    case BSmartAnimation::FlyIn:
    case BSmartAnimation::FlyOut:
        return &flyDirectionMap();
    case BSmartAnimation::Spin:
        return &spinDirectionMap();
    default:
        return nullptr;
    }
}

// This is the length of a single pass. The loop count multiplies it, so a slow effect set to
// TenTimes lasts 10 x 3000 = 30000 ms.
int passDuration(BSmartAnimation::Speed speed)
{
    switch (speed) {
    case BSmartAnimation::Slow:
        return kSlowMs;
    case BSmartAnimation::Fast:
        return kFastMs;
    default:
        return kNormalMs;
    }
}

int loopCount(BSmartAnimation::Repeat repeat)
{
    switch (repeat) {
    case BSmartAnimation::None:
        return 1;
    case BSmartAnimation::Once:
        return 2;
    case BSmartAnimation::Twice:
        return 3;
    case BSmartAnimation::FiveTimes:
        return 5;
    case BSmartAnimation::TenTimes:
        return 10;
    // UntilClicked and Indefinite both land here; Qt takes -1 as looping until stopped.
    default:
        return -1;
    }
}
} // namespace

BSmartAnimation::BSmartAnimation(BObject *object, QObject *parent)
    : QObject(parent)
{
    setObject(object);
    m_previousProperties = properties();
}

BSmartAnimation::BSmartAnimation(QObject *parent)
    : QObject(parent)
{
    m_previousProperties = properties();
}

BSmartAnimation::~BSmartAnimation()
{
    if (m_animation) {
        // Disconnecting first keeps the stop from calling back into an object that is being
        // destroyed.
        m_animation->disconnect(this);
        m_animation->stop();
    }
}

void BSmartAnimation::registerFactory()
{
    SmartAnimationInterface::setFactory(
            [](BObject *object) { return new BSmartAnimation(object, nullptr); });
}

// Copies the five settings but neither the object nor any run state, so the copy stays invalid
// until setObject gives it an object with a graphics item.
BSmartAnimation *BSmartAnimation::clone() const
{
    auto *copy = new BSmartAnimation(nullptr);
    copy->m_type = m_type;
    copy->m_direction = m_direction;
    copy->m_speed = m_speed;
    copy->m_trigger = m_trigger;
    copy->m_repeat = m_repeat;
    copy->m_previousProperties = copy->properties();
    return copy;
}

void BSmartAnimation::setObject(BObject *object)
{
    m_object = object;
    m_item = object ? object->graphicsItem() : nullptr;
}

// A paused animation does not count as running.
bool BSmartAnimation::isRunning() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

bool BSmartAnimation::isValid() const
{
    if (m_type == NoType || !m_item)
        return false;
    switch (m_type) {
    case AxisFlip:
        // The range checks here and below rest on the order in which the Direction values are
        // declared; reordering or inserting values changes which ones pass.
        return m_direction >= MiddleHorizontal && m_direction <= BottomEdge;
    case FlyIn:
    case FlyOut:
        return m_direction >= Top && m_direction <= BottomRight;
    case Spin:
        return m_direction == Clockwise || m_direction == CounterClockwise;
    default:
        return true;
    }
}

BProperties BSmartAnimation::properties() const
{
    return {{kType, QString::number(m_type)},
            {kDirection, QString::number(m_direction)},
            {kSpeed, QString::number(m_speed)},
            {kTrigger, QString::number(m_trigger)},
            {kRepeat, QString::number(m_repeat)}};
}

// Keys missing from the record leave their settings alone, so a partial record can be applied.
void BSmartAnimation::setProperties(const BProperties &properties)
{
    if (properties.contains(kType))
        m_type = static_cast<Type>(properties.value(kType).toInt());
    if (properties.contains(kDirection))
        m_direction = static_cast<Direction>(properties.value(kDirection).toInt());
    if (properties.contains(kSpeed))
        m_speed = static_cast<Speed>(properties.value(kSpeed).toInt());
    if (properties.contains(kTrigger))
        m_trigger = static_cast<Trigger>(properties.value(kTrigger).toInt());
    if (properties.contains(kRepeat))
        m_repeat = static_cast<Repeat>(properties.value(kRepeat).toInt());
    if (properties.contains(kOptions)) {
        bool ok = false;
        const double angle = properties.value(kOptions).toDouble(&ok);
        // This tests the type set a few lines above, so the type has to be read before the
        // options. A negative value means no angle has been chosen, and configureAnimation then
        // draws one; text that is not a number ends up the same way.
        m_randomAngle = m_type == Random && ok ? angle : -1;
    }
}

void BSmartAnimation::setAnimation(Type type, Direction direction, Speed speed, Repeat repeat,
                                   Trigger trigger)
{
    // Taken before any field changes, so it holds the settings being replaced.
    m_previousProperties = properties();
    const bool wasRunning = isRunning();
    if (wasRunning)
        m_animation->stop();
    // This has to happen while m_type still holds the old type: a fade-out leaves the object
    // faded, and the next effect should not begin from that.
    if (m_type == FadeOut && m_savedOpacity >= 0)
        restoreOpacity();
    m_type = type;
    m_direction = direction;
    m_speed = speed;
    m_repeat = repeat;
    m_trigger = trigger;
    // start turns down a trigger that differs from m_trigger, so the new one is passed in to
    // restart at once.
    if (wasRunning)
        start(trigger);
}

bool BSmartAnimation::start(Trigger trigger)
{
    if (!isValid()) {
        qDebug() << "Can't start smart animation: BSmartAnimation object is invalid";
        return false;
    }
    if (trigger != m_trigger)
        return false;
    qDebug().noquote() << "Starting smart animation" << toString();

    // This comes before the opacity and transform are read below, since an earlier run may still
    // be altering both.
    moveAnimationToEnd();

    if (m_type != FadeOut) {
        m_savedOpacity = currentOpacity();
    } else if (m_savedOpacity >= 0) {
        // An earlier fade-out left the object faded. With a saved opacity of 0.8, the second run
        // puts 0.8 back instead of saving the faded 0 as the original.
        applyOpacity(m_savedOpacity);
    } else {
        m_savedOpacity = currentOpacity();
    }
    m_initialTransform = m_item->transform();

    m_animation = new QVariantAnimation(this);
    configureAnimation();
    connect(m_animation.data(), &QVariantAnimation::valueChanged, this,
            &BSmartAnimation::valueChanged);
    connect(m_animation.data(), &QVariantAnimation::finished, this,
            &BSmartAnimation::animationFinished);
    // The animation must outlive its own stop, because animationFinished still seeks in it before
    // releasing it.
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    return true;
}

void BSmartAnimation::stop()
{
    // The stopped animation object can stay behind; the next start or the destructor deals with
    // it.
    if (m_animation)
        m_animation->stop();
}

// Finishes what an earlier run left behind, so that a new run starts from a clean item.
void BSmartAnimation::moveAnimationToEnd()
{
    if (!m_animation)
        return;
    QVariantAnimation *animation = m_animation;
    // A flight out has its item at home at time 0, so it is wound back instead of forward. An
    // endless run reports a total of -1, which becomes 0.
    const int end = m_type == FlyOut ? 0 : qMax(0, animation->totalDuration());
    // Reaching the end of a finite run finishes it, which releases the animation itself.
    animation->setCurrentTime(end);
    // Still set when the seek did not finish the run, as with an endless one, a flight out, or one
    // that was already stopped.
    if (m_animation) {
        m_animation->disconnect(this);
        m_animation->deleteLater();
        m_animation = nullptr;
    }
}

void BSmartAnimation::configureAnimation()
{
    // The range fixes what valueChanged receives: an opacity for fades, a fraction of the path for
    // flights, degrees for flips and spins, and a factor for scaling.
    m_animation->setDuration(passDuration(m_speed));
    m_animation->setLoopCount(loopCount(m_repeat));
    m_animation->setEasingCurve(QEasingCurve::Linear);
    switch (m_type) {
    case FadeIn:
    case FlyIn:
    case FlyOut:
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        break;
    case FadeOut:
        m_animation->setStartValue(1.0);
        m_animation->setEndValue(0.0);
        break;
    case AxisFlip:
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(360.0);
        break;
    case Shrink:
        m_animation->setStartValue(1.0);
        m_animation->setEndValue(0.5);
        break;
    case Grow:
        m_animation->setStartValue(1.0);
        m_animation->setEndValue(2.0);
        break;
    case Spin:
        if (m_direction == Clockwise) {
            m_animation->setStartValue(0.0);
            m_animation->setEndValue(360.0);
        } else if (m_direction == CounterClockwise) {
            m_animation->setStartValue(360.0);
            m_animation->setEndValue(0.0);
        }
        break;
    case Random:
        if (m_randomAngle < 0) {
            // The draw gives 5 to 355 and the integer division rounds it down to a multiple of 5:
            // 123 becomes 24 * 5 = 120. An angle already set from a record is kept.
            const int drawn = QRandomGenerator::global()->bounded(351) + 5;
            m_randomAngle = drawn / 5 * 5;
        }
        m_animation->setEasingCurve(QEasingCurve::OutQuad);
        if (m_direction == Clockwise) {
            m_animation->setStartValue(0.0);
            // Two full turns come before the chosen angle, so 120 ends at 840 degrees, and the
            // OutQuad curve slows the spin towards its end.
            m_animation->setEndValue(m_randomAngle + 720.0);
        } else if (m_direction == CounterClockwise) {
            m_animation->setStartValue(1080.0
                                       + std::acos(qBound(-1.0, m_item->transform().m11(), 1.0)));
            m_animation->setEndValue(m_randomAngle);
        }
        break;
    default:
        break;
    }
}

bool BSmartAnimation::isShape() const
{
    return m_object && m_object->objectTypeGroup() == ToolSelection::T_SHAPE;
}

// For shapes the opacity is the brush colour's alpha, for other items the item opacity.
// applyOpacity makes the same split, so a value read here can be handed back there.
double BSmartAnimation::currentOpacity() const
{
    if (isShape())
        return m_object->brush().color().alphaF();
    return m_item ? m_item->opacity() : 1.0;
}

void BSmartAnimation::applyOpacity(double opacity)
{
    if (isShape())
        m_object->setBrushAlpha(opacity);
    else if (m_item)
        m_item->setOpacity(opacity);
}

void BSmartAnimation::restoreOpacity()
{
    if (!m_object) {
        qDebug() << "Warning no object set for animation, unable restore opacity";
        return;
    }
    // A negative value marks that no run has saved an opacity yet.
    if (m_savedOpacity < 0) {
        qDebug() << "Warning initial opacity not set";
        return;
    }
    applyOpacity(m_savedOpacity);
}

void BSmartAnimation::valueChanged(const QVariant &value)
{
    if (!m_item)
        return;
    const double v = value.toDouble();
    const QRectF bounds = m_item->boundingRect();
    const QPointF centre = bounds.center();
    switch (m_type) {
    case FadeIn:
    case FadeOut:
        applyOpacity(v);
        break;
    case AxisFlip: {
        QPointF pivot = centre;
        // MiddleHorizontal uses these defaults: the centre as pivot and a turn about the x axis.
        Qt::Axis axis = Qt::XAxis;
        switch (m_direction) {
        case MiddleVertical:
            axis = Qt::YAxis;
            break;
        case LeftEdge:
            pivot = bounds.bottomLeft();
            axis = Qt::YAxis;
            break;
        case RightEdge:
            pivot = bounds.topRight();
            axis = Qt::YAxis;
            break;
        case TopEdge:
            pivot = bounds.topLeft();
            break;
        case BottomEdge:
            pivot = bounds.bottomLeft();
            break;
        default:
            break;
        }
        QTransform flip;
        // The calls act on a point in reverse order: it is moved so the pivot sits at the origin,
        // turned, then moved back.
        flip.translate(pivot.x(), pivot.y());
        flip.rotate(v, axis);
        flip.translate(-pivot.x(), -pivot.y());
        // The effect stands on the left, so it works in the item's own coordinates before the
        // saved transform applies. Starting from that transform at each tick keeps turns from
        // adding up.
        m_item->setTransform(flip * m_initialTransform);
        break;
    }
    case Shrink:
    case Grow: {
        QTransform scale;
        scale.translate(centre.x(), centre.y());
        // With the centre at (50, 20) and a factor of 2, the point (60, 20) moves to (70, 20) and
        // the centre stays put.
        scale.scale(v, v);
        scale.translate(-centre.x(), -centre.y());
        m_item->setTransform(scale * m_initialTransform);
        break;
    }
    case Spin:
    case Random: {
        QTransform spin;
        spin.translate(centre.x(), centre.y());
        spin.rotate(v);
        spin.translate(-centre.x(), -centre.y());
        m_item->setTransform(spin * m_initialTransform);
        break;
    }
    case FlyIn:
    case FlyOut:
        applyFlight(v);
        // applyFlight sends its own signal and repaint, so the shared ones below are skipped.
        return;
    default:
        break;
    }
    emit updatedAnimation();
    m_item->update();
}

// If the scene has several views, the first one sets the visible area for flights. The result is
// null without an item, a scene or a view.
QGraphicsView *BSmartAnimation::boardView() const
{
    QGraphicsScene *scene = m_item ? m_item->scene() : nullptr;
    return scene && !scene->views().isEmpty() ? scene->views().first() : nullptr;
}

void BSmartAnimation::applyFlight(double value)
{
    // animationFinished seeks in an animation that has already stopped, and the value from that
    // seek arrives here; the item simply goes back to its place.
    if (!isRunning()) {
        m_item->setTransform(m_initialTransform);
        emit updatedAnimation();
        m_item->update();
        return;
    }
    // The last value of a pass puts the item at home for both kinds of flight, so a flight out
    // also ends with the item in its own place.
    if (qFuzzyCompare(value, 1.0)) {
        m_item->setTransform(m_initialTransform);
        return;
    }
    QGraphicsView *view = boardView();
    // The previous tick's shift has to be taken off before measuring, or the distances below would
    // include it.
    m_item->setTransform(m_initialTransform);
    m_item->update();
    // Both the item and the visible board are taken in scene units, so the far end is where
    // the item touches the edge whatever its translation, the zoom or the scroll.
    const QRectF item = m_item->sceneBoundingRect();
    // Without a view this is an empty rect at the origin, and the distances are then measured to
    // the scene's origin.
    const QRectF visible
            = view ? view->mapToScene(view->viewport()->rect()).boundingRect() : QRectF();
    const double toLeft = visible.left() - item.left();
    const double toRight = visible.right() - item.right();
    const double toTop = visible.top() - item.top();
    const double toBottom = visible.bottom() - item.bottom();
    QPointF edge;
    switch (m_direction) {
    case Top:
        edge = QPointF(0, toTop);
        break;
    case Bottom:
        edge = QPointF(0, toBottom);
        break;
    case Left:
        edge = QPointF(toLeft, 0);
        break;
    case Right:
        edge = QPointF(toRight, 0);
        break;
    case BottomLeft:
        edge = QPointF(toLeft, toBottom);
        break;
    case TopLeft:
        edge = QPointF(toLeft, toTop);
        break;
    case TopRight:
        edge = QPointF(toRight, toTop);
        break;
    default:
        edge = QPointF(toRight, toBottom);
        break;
    }
    // Say the item spans 300 to 400 in a view from 0 to 1000 and uses Right: the edge offset is
    // 600. At 0.25 a flight in stands 450 to the right of home, a flight out 150.
    const QLineF line = m_type == FlyIn ? QLineF(edge, QPointF()) : QLineF(QPointF(), edge);
    const QPointF p = line.pointAt(value);
    // The shift is on the right, so it applies after the saved transform and is not turned or
    // scaled by it.
    m_item->setTransform(m_initialTransform * QTransform::fromTranslate(p.x(), p.y()));
    emit updatedAnimation();
    m_item->update();
}

void BSmartAnimation::animationFinished()
{
    // Forgetting the angle makes the next random spin draw a new one unless a record sets it
    // first.
    m_randomAngle = -1;
    if (m_animation) {
        QVariantAnimation *animation = m_animation;
        // Only the finished link is cut before the seek: this method can't be re-entered, while
        // valueChanged still receives the final value.
        disconnect(animation, &QVariantAnimation::finished, this,
                   &BSmartAnimation::animationFinished);
        animation->setCurrentTime(m_type == FlyOut ? 0 : qMax(0, animation->totalDuration()));
        animation->disconnect(this);
        // Deletion is deferred because this method may be running inside the animation's own
        // signal.
        animation->deleteLater();
        m_animation = nullptr;
    }
    // Every run, the random spin among them, leaves the object standing as it was before.
    if (!m_item)
        return;
    // A fade-out stays faded and keeps its saved opacity, which the next start or setAnimation
    // puts back.
    if (m_type != FadeOut)
        restoreOpacity();
    m_item->resetTransform();
    m_item->setTransform(m_initialTransform);
}

void BSmartAnimation::itemClicked()
{
    if (m_repeat != UntilClicked || !m_animation)
        return;
    m_animation->stop();
    // If the stop has already led here through the finished signal, this second call finds no
    // animation and merely sets the same state again.
    animationFinished();
}

QString BSmartAnimation::toString() const
{
    return QStringLiteral("BSmartAnimation object ")
           + QString::number(reinterpret_cast<quintptr>(this)) + QStringLiteral(", properties:\n")
           + propertiesToDebugString(properties(), 2);
}

BSmartAnimation::Type BSmartAnimation::typeFromString(const QString &text)
{
    return static_cast<Type>(fromText(typeMap(), text, NoType));
}

// Types without direction texts give NoDirection. For the others an unknown text falls back by
// type, so "9" gives Top for a flight in, Bottom for a flight out, Clockwise for a spin and
// MiddleHorizontal for a flip.
BSmartAnimation::Direction BSmartAnimation::directionFromString(const QString &text, Type type)
{
    const TextMap *map = directionMapFor(type);
    if (!map)
        return NoDirection;
    int fallback = MiddleHorizontal;
    if (type == FlyIn)
        fallback = Top;
    else if (type == FlyOut)
        fallback = Bottom;
    else if (type == Spin)
        fallback = Clockwise;
    return static_cast<Direction>(fromText(*map, text, fallback));
}

BSmartAnimation::Speed BSmartAnimation::speedFromString(const QString &text)
{
    return static_cast<Speed>(fromText(speedMap(), text, Normal));
}

BSmartAnimation::Repeat BSmartAnimation::repeatFromString(const QString &text)
{
    return static_cast<Repeat>(fromText(repeatMap(), text, None));
}

BSmartAnimation::Trigger BSmartAnimation::triggerFromString(const QString &text)
{
    return static_cast<Trigger>(fromText(triggerMap(), text, Click));
}

QString BSmartAnimation::typeToString(Type type)
{
    return typeMap().value(type);
}

// The type is needed to pick the map. A direction that does not belong to the type gives an empty
// string, as does a type without directions.
QString BSmartAnimation::directionToString(Direction direction, Type type)
{
    const TextMap *map = directionMapFor(type);
    return map ? map->value(direction) : QString();
}

QString BSmartAnimation::speedToString(Speed speed)
{
    return speedMap().value(speed);
}

QString BSmartAnimation::repeatToString(Repeat repeat)
{
    return repeatMap().value(repeat);
}

QString BSmartAnimation::triggerToString(Trigger trigger)
{
    return triggerMap().value(trigger);
}

#include "moc_bsmartanimation.cpp"
