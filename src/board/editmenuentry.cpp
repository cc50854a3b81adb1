/*
 * Forms one clickable row from an icon and a caption widget and reports a click together with the
 * command the row stands for. setup() has to run before the row is of use: it stores the command,
 * chooses the look and connects the base class's clicked signal, which onClicked() turns into
 * entryClicked.
 */
#include "editmenuentry.h"

#include "core/settings.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace {
constexpr int kRowWidth = 198;
constexpr int kRowHeight = 38;
constexpr int kCaptionPixelSize = 15;
const QColor kRowBorder(76, 81, 90, 200);
const QColor kRowBackground(254, 254, 254, 180);
const QColor kRowPressed(37, 41, 47, 80);
const QColor kTitleBackground(38, 41, 47);
} // namespace

EditMenuEntry::EditMenuEntry(QWidget *parent)
    : CustomWidget(parent)
    , _icon(new CustomWidget(this))
    , _text(new CustomWidget(this))
{
    setObjectName(QStringLiteral("EditMenuEntry"));
    setWindowTitle(QStringLiteral("Form"));
    resize(200, kRowHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(1, 0, 2, 0);
    _icon->setObjectName(QStringLiteral("widgetIcon"));
    _icon->setMinMaxDimensions(kRowHeight, kRowHeight);
    _text->setObjectName(QStringLiteral("widgetText"));
    layout->addWidget(_icon);
    layout->addWidget(_text);
}

void EditMenuEntry::setup(const QString &iconPath, const QString &caption,
                          EditMenu::MenuEntry entry)
{
    // The scale at the time of the call; later changes arrive through EditMenu::updateScale(),
    // which resizes the row and its caption.
    const double scale = Settings::instance()->uiScale;
    setMinMaxDimensions(int(kRowWidth * scale), int(kRowHeight * scale));
    _entry = entry;
    _text->setText(caption, Qt::AlignLeft | Qt::AlignVCenter);
    _text->setTextPixelSize(int(kCaptionPixelSize * scale));
    setBorder(true, kRowBorder, 1);
    if (!iconPath.isEmpty()) {
        setBackgroundColors(kRowBackground, kRowPressed);
        _icon->setIconPath(iconPath);
        _text->setTextColor(Qt::black);
        // The whole row answers a press, not only its background.
        _icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        _text->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        // The title row stores its entry and is connected like the others, so its click is still
        // reported; EditMenu::itemClicked() discards it.
        setBackgroundColor(kTitleBackground);
        _icon->hide();
        _text->setTextColor(Qt::white);
    }
    // The unique connection keeps a second setup() from making one click report twice.
    connect(this, &CustomWidget::clicked, this, &EditMenuEntry::onClicked, Qt::UniqueConnection);
}

QString EditMenuEntry::caption() const
{
    return _text->text();
}

void EditMenuEntry::onClicked()
{
    emit entryClicked(_entry);
}

// Keeps the icon a square as high as the row, so a row scaled to a height of 47 asks for an icon
// of 47 by 47.
void EditMenuEntry::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    _icon->setMinMaxDimensions(height(), height());
}

#include "moc_editmenuentry.cpp"
