/*
 * Lets the user edit one set of animation options and applies it to all the objects given to
 * setObjects. That call creates and loads their animations into the boxes, where the type decides
 * which directions can be chosen. Every way out leads to finish, which reads the boxes, writes the
 * options to the animations, emits animationChanged and closes. The list of animations doubles as
 * the mark of unapplied work: finish empties it before closing, so closeEvent does not apply the
 * options a second time.
 */
#include "smartanimationsettingsform.h"

#include "base/widgetscaling.h"
#include "bsmartanimation.h"
#include "core/settings.h"
#include "widgets/base/windowdismissal.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QVBoxLayout>

namespace {
constexpr int kFormWidth = 340;
constexpr int kFormHeight = 250;
constexpr int kHeaderHeight = 40;
constexpr int kListWidth = 240;
constexpr int kListHeight = 22;
constexpr int kFontPixels = 17;
// The direction box counts from 0 within the list of the current type, while the enum numbers the
// directions of all types together. Each offset is the enum value of the first entry in its list,
// so the lists must keep the enum's order: "Left edge", entry 2 of the flip list, stands for
// MiddleHorizontal + 2.
constexpr int kFlipOffset = BSmartAnimation::MiddleHorizontal;
constexpr int kFlyOffset = BSmartAnimation::Top;
constexpr int kRotationOffset = BSmartAnimation::Clockwise;
} // namespace

SmartAnimationSettingsForm::SmartAnimationSettingsForm(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("SmartAnimationSettingsForm"));
    setWindowTitle(tr("Object animation settings"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setBackgroundColor(QColor(236, 240, 241));
    setBorder(true);
    setBorderColor(QColor(38, 41, 47));
    setBorderSize(2);
    setAutoHide(true);
    setMovable(true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_header = new CustomDialogHeader(this);
    m_header->setTitle(tr("Object animation settings"));
    layout->addWidget(m_header);
    auto *body = new CustomWidget(this);
    body->setObjectName(QStringLiteral("bgWidget"));
    layout->addWidget(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(5);
    bodyLayout->setContentsMargins(9, 5, 9, 5);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 8, 8, 8);
    bodyLayout->addLayout(grid);

    // Builds one row and hands the new box back through the reference, which fills the member. The
    // label is also kept in m_labels, where updateScale finds it to set its font.
    auto addRow = [&](int row, const QString &name, const QString &label, const QString &boxName,
                      CustomComboBox *&box) {
        auto *text = new QLabel(label, body);
        text->setObjectName(name);
        text->setFont(QFont(QStringLiteral("Source Sans Pro"), 11));
        box = new CustomComboBox(body);
        box->setObjectName(boxName);
        box->setFixedSize(kListWidth, kListHeight);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A click on a list stays with the list; it never drags the form.
        box->setAttribute(Qt::WA_NoMousePropagation);
        grid->addWidget(text, row, 0);
        grid->addWidget(box, row, 1);
        m_labels.append(text);
        return text;
    };
    addRow(0, QStringLiteral("typeLabel"), tr("Type"), QStringLiteral("cbType"), m_type);
    m_directionLabel = addRow(1, QStringLiteral("directionLabel"), tr("Direction"),
                              QStringLiteral("cbDirection"), m_direction);
    addRow(2, QStringLiteral("speedLabel"), tr("Speed"), QStringLiteral("cbSpeed"), m_speed);
    m_repeatLabel = addRow(3, QStringLiteral("repeatLabel"), tr("Repeat"),
                           QStringLiteral("cbRepeat"), m_repeat);
    addRow(4, QStringLiteral("triggerLabel"), tr("Trigger"), QStringLiteral("cbTrigger"),
           m_trigger);

    auto *buttons = new QHBoxLayout;
    m_apply = new CustomWidget(body);
    m_apply->setObjectName(QStringLiteral("bApply"));
    m_apply->setFixedSize(35, 35);
    m_apply->setIconPath(QStringLiteral(":/icons/icons/Hyperlink/Accept.png"),
                         QStringLiteral(":/icons/icons/Hyperlink/AcceptActive.png"));
    buttons->addStretch();
    buttons->addWidget(m_apply);
    bodyLayout->addLayout(buttons);

    // The order of entries must match BSmartAnimation::Type, as finish casts the index straight to
    // the enum. The same holds for speed, repeat and trigger below.
    m_type->addItems({tr("No type"), tr("Fade in"), tr("Fade out"), tr("Axis flip"), tr("Fly in"),
                      tr("Fly out"), tr("Shrink"), tr("Grow"), tr("Spin"), tr("Random")});
    m_direction->addItem(tr("No direction"));
    // Kept because onTypeChanged clears the direction box and has to put this entry back for types
    // without a direction.
    m_noDirectionText = m_direction->itemText(0);
    m_speed->addItems({tr("Slow"), tr("Normal"), tr("Fast")});
    m_speed->setCurrentIndex(BSmartAnimation::Normal);
    m_repeat->addItems({tr("Never"), tr("Until clicked"), tr("Once"), tr("Twice"), tr("5 times"),
                        tr("10 times"), tr("Indefinitely")});
    m_repeat->setCurrentIndex(BSmartAnimation::Once);
    m_trigger->addItems({tr("Click"), tr("Page entry")});
    // The type box is filled before its signal is connected, so onTypeChanged has not run yet and
    // the direction row is disabled by hand.
    m_directionLabel->setEnabled(false);
    m_direction->setEnabled(false);
    m_flipDirections
            = QStringList{tr("Middle horizontal"), tr("Middle vertical"), tr("Left edge"),
                          tr("Right edge"),        tr("Top edge"),        tr("Bottom edge")};
    m_flyDirections
            = QStringList{tr("Top"),         tr("Bottom"),   tr("Left"),      tr("Right"),
                          tr("Bottom left"), tr("Top left"), tr("Top right"), tr("Bottom right")};
    m_rotationDirections = QStringList{tr("Clockwise"), tr("Counterclockwise")};

    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this,
            &SmartAnimationSettingsForm::finish);
    connect(this, &CustomWidget::focusOut, this, &SmartAnimationSettingsForm::finish);
    // Escape applies the form as every other way out of it does.
    WindowDismissal::install(this, {}, [this]() { finish(); });
    connect(m_apply, &CustomWidget::clicked, this, &SmartAnimationSettingsForm::finish);
    // Picking a type refills the direction box at once, so the entry read in finish belongs to the
    // list of that type.
    connect(m_type, &CustomComboBox::currentIndexChanged, this,
            &SmartAnimationSettingsForm::onTypeChanged);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &SmartAnimationSettingsForm::updateScale);
    // The lists are watched for their hide events, after which eventFilter gives the focus back to
    // the form.
    for (CustomComboBox *box : {m_type, m_direction, m_speed, m_repeat, m_trigger})
        box->list()->installEventFilter(this);
    // Last, because it needs the header, the labels and the boxes, and because its first run
    // scales them from the sizes set above.
    updateScale();
}

void SmartAnimationSettingsForm::showEvent(QShowEvent *event)
{
    CustomWidget::showEvent(event);
    // A click outside applies the form even where no window manager moves the focus away.
    qApp->installEventFilter(this);
}

void SmartAnimationSettingsForm::hideEvent(QHideEvent *event)
{
    // The application-wide filter lasts only while the form is shown, so a hidden form does not
    // look at the program's events.
    qApp->removeEventFilter(this);
    CustomWidget::hideEvent(event);
}

bool SmartAnimationSettingsForm::isOutside(const QPoint &globalPoint) const
{
    // Both rectangles are in screen coordinates, as the press is. An open list can reach beyond
    // the form, so a press on it must be tested separately or choosing an entry would close the
    // form.
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(globalPoint))
        return false;
    for (CustomComboBox *box : {m_type, m_direction, m_speed, m_repeat, m_trigger}) {
        QWidget *list = box->list();
        if (list && list->isVisible()
            && QRect(list->mapToGlobal(QPoint(0, 0)), list->size()).contains(globalPoint))
            return false;
    }
    return true;
}

bool SmartAnimationSettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Presses reach the widget they land on; the window's own copy is enough to see one.
    if (isVisible() && watched->isWidgetType()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        QPoint at;
        if (event->type() == QEvent::MouseButtonPress) {
            at = static_cast<QMouseEvent *>(event)->globalPos();
        } else {
            const auto *touch = static_cast<QTouchEvent *>(event);
            if (!touch->touchPoints().isEmpty())
                at = touch->touchPoints().first().screenPos().toPoint();
        }
        // Closing waits for the event loop, so the press is first delivered to its target. The
        // same press can pass here more than once and queue several calls; the visibility check
        // lets only the first of them finish the form.
        if (isOutside(at))
            QTimer::singleShot(0, this, [this]() {
                if (isVisible())
                    finish();
            });
    }
    // A closed list hands the focus back, so that a click outside still applies the form.
    if (event->type() == QEvent::Hide && isVisible()) {
        // The timer lets the hiding complete first. The check for the active window keeps the form
        // from pulling the focus away from another window.
        QTimer::singleShot(0, this, [this]() {
            if (isVisible() && isActiveWindow())
                setFocus(Qt::OtherFocusReason);
        });
    }
    // The press is not consumed here, so a click outside also does its usual work where it lands.
    return CustomWidget::eventFilter(watched, event);
}

void SmartAnimationSettingsForm::setObjects(const BObjectList &objects)
{
    // Starts afresh on each call. Null objects are skipped, and an object whose animation is of
    // another kind is listed by id but gets no options from this form.
    m_animations.clear();
    m_objects.clear();
    for (BObject *object : objects) {
        if (!object)
            continue;
        object->createAnimation();
        // Each loaded animation overwrites the boxes, so with several objects they show the
        // options of the last one, and finish gives those to all.
        if (auto *animation = dynamic_cast<BSmartAnimation *>(object->animation()))
            loadAnimation(animation);
        m_objects.append(object);
    }
}

void SmartAnimationSettingsForm::loadAnimation(BSmartAnimation *animation)
{
    m_animations.append(animation);
    m_type->setCurrentIndex(animation->type());
    // Called directly so that the direction list fits the type even if the type box already stood
    // at that index. It must come before the direction is set below, since it clears that box.
    onTypeChanged(animation->type());
    // Turns the enum value back into a position in the type's list, the reverse of what finish
    // does. Types without a direction use entry 0, the only one in their list.
    int entry = 0;
    switch (animation->type()) {
    case BSmartAnimation::AxisFlip:
        entry = animation->direction() - kFlipOffset;
        break;
    case BSmartAnimation::FlyIn:
    case BSmartAnimation::FlyOut:
        entry = animation->direction() - kFlyOffset;
        break;
    case BSmartAnimation::Spin:
    case BSmartAnimation::Random:
        entry = animation->direction() - kRotationOffset;
        break;
    default:
        break;
    }
    m_direction->setCurrentIndex(entry);
    m_speed->setCurrentIndex(animation->speed());
    m_trigger->setCurrentIndex(animation->trigger());
    m_repeat->setCurrentIndex(animation->repeat());
}

void SmartAnimationSettingsForm::onTypeChanged(int index)
{
    m_direction->clear();
    m_repeatLabel->setEnabled(true);
    m_repeat->setEnabled(true);
    bool directed = true;
    switch (index) {
    case BSmartAnimation::AxisFlip:
        m_direction->addItems(m_flipDirections);
        break;
    case BSmartAnimation::FlyIn:
    case BSmartAnimation::FlyOut:
        m_direction->addItems(m_flyDirections);
        break;
    case BSmartAnimation::Spin:
        m_direction->addItems(m_rotationDirections);
        break;
    case BSmartAnimation::Random:
        m_direction->addItems(m_rotationDirections);
        // A random animation takes no repeat from the user; finish reports -1 in its place.
        m_repeatLabel->setEnabled(false);
        m_repeat->setEnabled(false);
        break;
    default:
        m_direction->addItem(m_noDirectionText);
        directed = false;
        break;
    }
    // A list of directions opens at full length, eight entries for flying in or out, so no
    // scrolling is needed.
    m_direction->setMaxVisibleItems(directed ? m_direction->count() : 10);
    m_directionLabel->setEnabled(directed);
    m_direction->setEnabled(directed);
}

void SmartAnimationSettingsForm::finish()
{
    qDebug() << "Setting object animation settings";
    // Nothing loaded, or already applied: the form only closes, and no change is announced.
    if (m_animations.isEmpty()) {
        close();
        return;
    }
    // A box without a current entry gives -1, which is read as the first entry so that the casts
    // below do not get a negative value.
    auto read = [](CustomComboBox *box) { return qMax(0, box->currentIndex()); };
    const auto type = static_cast<BSmartAnimation::Type>(read(m_type));
    const int speed = read(m_speed);
    const int trigger = read(m_trigger);
    const int repeat = read(m_repeat);
    int direction = BSmartAnimation::NoDirection;
    switch (type) {
    case BSmartAnimation::AxisFlip:
        direction = read(m_direction) + kFlipOffset;
        break;
    case BSmartAnimation::FlyIn:
    case BSmartAnimation::FlyOut:
        direction = read(m_direction) + kFlyOffset;
        break;
    case BSmartAnimation::Spin:
    case BSmartAnimation::Random:
        direction = read(m_direction) + kRotationOffset;
        break;
    default:
        break;
    }
    for (const QPointer<BSmartAnimation> &animation : qAsConst(m_animations)) {
        // An animation may have been deleted while the form was open; its pointer is then null and
        // is passed over.
        if (animation)
            animation->setAnimation(type, static_cast<BSmartAnimation::Direction>(direction),
                                    static_cast<BSmartAnimation::Speed>(speed),
                                    static_cast<BSmartAnimation::Repeat>(repeat),
                                    static_cast<BSmartAnimation::Trigger>(trigger));
    }
    QStringList ids;
    for (BObject *object : qAsConst(m_objects))
        ids.append(object->objectId());
    // The order is part of the signal's format and differs from the argument order of setAnimation
    // above: the direction comes last here and second there.
    const QStringList values{QString::number(type), QString::number(speed),
                             QString::number(trigger),
                             QString::number(type == BSmartAnimation::Random ? -1 : repeat),
                             QString::number(direction)};
    // Applied once: the close that follows finds nothing left to apply.
    m_animations.clear();
    emit animationChanged(ids.join(QLatin1Char(';')), values.join(QLatin1Char(';')));
    close();
}

void SmartAnimationSettingsForm::closeEvent(QCloseEvent *event)
{
    // Covers a close that did not come from finish. The close that finish then asks for is ignored
    // by Qt, as one is already under way.
    if (!m_animations.isEmpty())
        finish();
    CustomWidget::closeEvent(event);
}

void SmartAnimationSettingsForm::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    // The form, header and font are computed from their base sizes each time, so rounding does not
    // build up. At scale 1.5 the form is 510 by 375, the header 60 high and the font 25 pixels.
    resize(static_cast<int>(kFormWidth * scale), static_cast<int>(kFormHeight * scale));
    m_header->setFixedHeight(static_cast<int>(kHeaderHeight * scale));
    QFont font(QStringLiteral("Source Sans Pro"));
    font.setPixelSize(static_cast<int>(kFontPixels * scale));
    for (QLabel *label : qAsConst(m_labels))
        label->setFont(font);
    // scaleWidgetTree multiplies the sizes the widgets have now. The first run therefore needs the
    // full scale and later ones only the ratio to the previous scale; using the full scale again
    // would enlarge the boxes twice.
    const double factor = m_scaled ? Settings::instance()->scaleChangeFactor : scale;
    m_scaled = true;
    for (CustomComboBox *box : {m_type, m_direction, m_speed, m_repeat, m_trigger}) {
        scaleWidgetTree(box, factor);
        box->setTextFont(font);
    }
    scaleWidgetTree(m_apply, factor);
}

#include "moc_smartanimationsettingsform.cpp"
