#ifndef BSMARTANIMATION_H
#define BSMARTANIMATION_H

#include "records/bproperties.h"
#include "model/smartanimationinterface.h"

#include <QObject>
#include <QPointer>
#include <QTransform>
#include <QVariant>

class BObject;
class QGraphicsItem;
class QGraphicsView;
class QVariantAnimation;

// A presentation effect of one page object (fade, flip, flight, shrink, grow, spin) that
// plays on a click or when its page is shown. It drives the object's item directly and puts
// it back when a run ends, except after a fade-out and a random spin.
class BSmartAnimation : public QObject, public SmartAnimationInterface
{
    Q_OBJECT
public:
    enum Type {
        NoType = 0,
        FadeIn = 1,
        FadeOut = 2,
        AxisFlip = 3,
        FlyIn = 4,
        FlyOut = 5,
        Shrink = 6,
        Grow = 7,
        Spin = 8,
        Random = 9
    };
    Q_ENUM(Type)
    enum Direction {
        NoDirection = 0,
        MiddleHorizontal = 1,
        MiddleVertical = 2,
        LeftEdge = 3,
        RightEdge = 4,
        TopEdge = 5,
        BottomEdge = 6,
        Top = 7,
        Bottom = 8,
        Left = 9,
        Right = 10,
        BottomLeft = 11,
        TopLeft = 12,
        TopRight = 13,
        BottomRight = 14,
        Clockwise = 15,
        CounterClockwise = 16
    };
    Q_ENUM(Direction)
    enum Speed { Slow = 0, Normal = 1, Fast = 2 };
    Q_ENUM(Speed)
    enum Trigger { Click = 0, PageEntry = 1 };
    Q_ENUM(Trigger)
    enum Repeat {
        None = 0,
        UntilClicked = 1,
        Once = 2,
        Twice = 3,
        FiveTimes = 4,
        TenTimes = 5,
        Indefinite = 6
    };
    Q_ENUM(Repeat)

    BSmartAnimation(BObject *object, QObject *parent);
    explicit BSmartAnimation(QObject *parent = nullptr);
    ~BSmartAnimation() override;

    // Makes every page object that asks for an animation get one of these.
    static void registerFactory();

    // SmartAnimationInterface.
    BSmartAnimation *clone() const override;
    void setObject(BObject *object) override;
    bool isRunning() const override;
    QTransform initialTransform() const override { return m_initialTransform; }
    BProperties properties() const override;
    void setProperties(const BProperties &properties) override;
    double optionValue() const override { return m_randomAngle; }
    void start(int trigger) override { start(static_cast<Trigger>(trigger)); }
    void stop() override;

    // Plays when valid and the trigger is its own; tells whether a run began.
    bool start(Trigger trigger);
    void setAnimation(Type type, Direction direction, Speed speed, Repeat repeat, Trigger trigger);
    // The options as they were before the last setAnimation(), for undoing that change.
    BProperties previousProperties() const { return m_previousProperties; }

    bool isValid() const;
    bool isExportable() const { return m_type != Random; }
    Type type() const { return m_type; }
    Direction direction() const { return m_direction; }
    Speed speed() const { return m_speed; }
    Trigger trigger() const { return m_trigger; }
    Repeat repeat() const { return m_repeat; }
    double randomAngle() const { return m_randomAngle; }
    BObject *object() const { return m_object; }
    void restoreOpacity();
    QString toString() const;

    // The option texts of foreign document formats.
    static Type typeFromString(const QString &text);
    static Direction directionFromString(const QString &text, Type type);
    static Speed speedFromString(const QString &text);
    static Repeat repeatFromString(const QString &text);
    static Trigger triggerFromString(const QString &text);
    static QString typeToString(Type type);
    static QString directionToString(Direction direction, Type type);
    static QString speedToString(Speed speed);
    static QString repeatToString(Repeat repeat);
    static QString triggerToString(Trigger trigger);

signals:
    void updatedAnimation();

public slots:
    void valueChanged(const QVariant &value);
    void animationFinished();
    void itemClicked();

private:
    void configureAnimation();
    void moveAnimationToEnd();
    double currentOpacity() const;
    void applyOpacity(double opacity);
    bool isShape() const;
    void applyFlight(double value);
    QGraphicsView *boardView() const;

    QTransform m_initialTransform;
    Type m_type = NoType;
    Direction m_direction = NoDirection;
    Speed m_speed = Normal;
    Trigger m_trigger = Click;
    Repeat m_repeat = Once;
    double m_savedOpacity = -1;
    double m_randomAngle = -1;
    BObject *m_object = nullptr;
    QGraphicsItem *m_item = nullptr;
    QPointer<QVariantAnimation> m_animation;
    BProperties m_previousProperties;
};

#endif // BSMARTANIMATION_H
