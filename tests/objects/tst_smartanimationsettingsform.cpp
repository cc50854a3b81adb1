/*
 * Works the smart animation form as a user would: objects are handed over, entries are chosen in
 * its lists, the form is finished or closed, and the animationChanged signal is read. The signal
 * carries the object ids joined by semicolons and then five numbers, the type first and the
 * direction last. Objects must be set before the choices, because setObjects() presets the lists.
 * The UI scale is a process-wide setting, so the scaling test puts it back to 1.
 */
#include "objects/smartanimationsettingsform.h"

#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "objects/bsmartanimation.h"
#include "records/toolselection.h"
#include "widgets/controls/customcombobox.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QSignalSpy>

class TestSmartAnimationSettingsForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomOffersRotationOnly();
    void choiceAppliedOnceToEveryObject();
    void formWithoutObjectsChangesNothing();
    void listsAreScaledWithTheForm();
    void randomWithItsPresetValues();

private:
    BPath *makePath();
    QGraphicsScene scene;
};

void TestSmartAnimationSettingsForm::initTestCase()
{
    // Has to run before an animation is created: the tests cast animations to BSmartAnimation with
    // static_cast, which checks nothing.
    BSmartAnimation::registerFactory();
}

BPath *TestSmartAnimationSettingsForm::makePath()
{
    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath shape;
    shape.addRect(0, 0, 20, 20);
    path->setPath(shape, false);
    // The scene takes ownership, so no test deletes its paths.
    scene.addItem(path);
    return path;
}

void TestSmartAnimationSettingsForm::randomOffersRotationOnly()
{
    auto *form = new SmartAnimationSettingsForm;
    form->setObjects({makePath()});
    QSignalSpy changed(form, &SmartAnimationSettingsForm::animationChanged);
    form->typeBox()->setCurrentIndex(BSmartAnimation::Random);
    QCOMPARE(form->directionBox()->count(), 2);
    QVERIFY(!form->repeatBox()->isEnabled());
    form->directionBox()->setCurrentIndex(1);
    form->finish();
    QCOMPARE(changed.count(), 1);
    const QStringList values = changed.first().at(1).toString().split(QLatin1Char(';'));
    QCOMPARE(values.at(0), QStringLiteral("9"));
    // The repeat list is disabled for this type, and -1 stands in its place.
    QCOMPARE(values.at(3), QStringLiteral("-1"));
    // The number sent is not the list index: index 1 gives 16 here, and the untouched index 0
    // gives 15 in randomWithItsPresetValues().
    QCOMPARE(values.at(4), QStringLiteral("16"));

    auto *fade = new SmartAnimationSettingsForm;
    fade->setObjects({makePath()});
    QSignalSpy fadeChanged(fade, &SmartAnimationSettingsForm::animationChanged);
    fade->typeBox()->setCurrentIndex(BSmartAnimation::FadeIn);
    // A type without a choice of direction still has one entry, but the list is disabled and 0 is
    // sent.
    QCOMPARE(fade->directionBox()->count(), 1);
    QVERIFY(!fade->directionBox()->isEnabled());
    fade->finish();
    QCOMPARE(fadeChanged.first().at(1).toString().split(QLatin1Char(';')).at(4),
             QStringLiteral("0"));
}

void TestSmartAnimationSettingsForm::choiceAppliedOnceToEveryObject()
{
    BPath *a = makePath();
    BPath *b = makePath();
    b->createAnimation();
    static_cast<BSmartAnimation *>(b->animation())
            ->setAnimation(BSmartAnimation::Spin, BSmartAnimation::CounterClockwise,
                           BSmartAnimation::Fast, BSmartAnimation::Twice,
                           BSmartAnimation::PageEntry);
    auto *form = new SmartAnimationSettingsForm;
    // The form deletes itself after closing, so it is made with new and watched through a pointer
    // that turns null when the object is gone.
    QPointer<SmartAnimationSettingsForm> guard(form);
    form->setObjects({a, b});
    // The lists show the last object's options.
    QCOMPARE(form->typeBox()->currentIndex(), int(BSmartAnimation::Spin));
    // Index 1 is the counter-clockwise entry that was set on b.
    QCOMPARE(form->directionBox()->currentIndex(), 1);
    QCOMPARE(form->triggerBox()->currentIndex(), int(BSmartAnimation::PageEntry));

    QSignalSpy changed(form, &SmartAnimationSettingsForm::animationChanged);
    form->typeBox()->setCurrentIndex(BSmartAnimation::FlyIn);
    form->directionBox()->setCurrentIndex(2);
    form->show();
    form->close();
    // Two choices and a close make one signal: it is sent when the form closes, not at each change
    // of a list.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toString(), a->objectId() + QLatin1Char(';') + b->objectId());
    // 4 is FlyIn and 9 the Left direction, chosen at index 2. The three numbers between belong to
    // lists the test did not touch after they were preset from b.
    QCOMPARE(changed.first().at(1).toString(), QStringLiteral("4;2;1;3;9"));
    // The test gave only b an animation; the one read from a has to come from applying the form.
    for (BPath *path : {a, b}) {
        auto *animation = static_cast<BSmartAnimation *>(path->animation());
        QCOMPARE(animation->type(), BSmartAnimation::FlyIn);
        QCOMPARE(animation->direction(), BSmartAnimation::Left);
    }
    // No event loop is running here, so the deferred deletion has to be asked for by its event
    // type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestSmartAnimationSettingsForm::formWithoutObjectsChangesNothing()
{
    auto *form = new SmartAnimationSettingsForm;
    QSignalSpy changed(form, &SmartAnimationSettingsForm::animationChanged);
    form->setObjects({});
    // With no object there is nothing to apply the lists to, so finishing must stay silent.
    form->finish();
    QCOMPARE(changed.count(), 0);
}

void TestSmartAnimationSettingsForm::listsAreScaledWithTheForm()
{
    const QStringList names{"cbType", "cbDirection", "cbSpeed", "cbRepeat", "cbTrigger"};
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    {
        SmartAnimationSettingsForm form;
        for (const QString &name : names) {
            auto *box = form.findChild<CustomComboBox *>(name);
            QVERIFY2(box, qPrintable(name));
            // The sizes at scale 1 are the base for the scaled ones checked below.
            QCOMPARE(box->size(), QSize(240, 22));
            QCOMPARE(box->caption()->font().pixelSize(), 17);
        }
    }
    settings->uiScale = 1.5;
    SmartAnimationSettingsForm form;
    // The form has taken its sizes while being built, so the scale can go back at once. Doing it
    // before the checks keeps 1.5 from leaking into the next test.
    settings->uiScale = 1.0;
    QCOMPARE(form.size(), QSize(510, 375));
    for (const QString &name : names) {
        auto *box = form.findChild<CustomComboBox *>(name);
        // 17 times 1.5 is 25.5, and the fraction is dropped; the box grows from 240 x 22 to 360 x
        // 33.
        QCOMPARE(box->caption()->font().pixelSize(), 25);
        QCOMPARE(box->size(), QSize(360, 33));
    }
    for (const char *label :
         {"typeLabel", "directionLabel", "speedLabel", "repeatLabel", "triggerLabel"})
        QCOMPARE(form.findChild<QLabel *>(QLatin1String(label))->font().pixelSize(), 25);
}

void TestSmartAnimationSettingsForm::randomWithItsPresetValues()
{
    auto *form = new SmartAnimationSettingsForm;
    form->setObjects({makePath()});
    QSignalSpy changed(form, &SmartAnimationSettingsForm::animationChanged);
    form->typeBox()->setCurrentIndex(BSmartAnimation::Random);
    QVERIFY(!form->repeatBox()->isEnabled());
    form->finish();
    QCOMPARE(changed.count(), 1);
    // Nothing but the type was chosen, so the direction is the first entry, sent as 15.
    QCOMPARE(changed.first().at(1).toString(), QStringLiteral("9;1;0;-1;15"));
}

TAVRIN_TEST_MAIN(TestSmartAnimationSettingsForm)
#include "tst_smartanimationsettingsform.moc"
