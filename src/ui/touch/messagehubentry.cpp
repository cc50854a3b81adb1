/*
 * Fills one message panel with a text, a time and a set of answer buttons, and turns a click on an
 * answer into two signals before the panel removes itself. The constructor stamps the time and
 * scales the form; setQuestion or setButtons then chooses the answers. Scaling happens in two
 * ways, told apart by m_scaled: the first pass applies the whole scale, later ones only the
 * change.
 */
#include "messagehubentry.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "ui_messagehubentry.h"

#include <QDebug>
#include <QPushButton>
#include <QTime>

namespace {
const QString kEntryStyle
        = QStringLiteral("MessageHubEntry, QLabel { background-color: rgba(0,0,0,0) }");
// Equal limits fix the height, while the width may vary between two. At a scale of 1.5 the buttons
// are 37.5px high and 112.5px to 135px wide, with a font of 24px.
const QString kButtonStyle = QStringLiteral("QPushButton{min-height: %1px; min-width: %2px; "
                                            "max-height: %3px; max-width: %4px; font-size: %5px}");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");
constexpr double kButtonHeight = 25;
constexpr double kButtonMinWidth = 75;
constexpr double kButtonMaxWidth = 90;
constexpr double kButtonFontSize = 16;
constexpr double kTextPixelSize = 17;

// Writes only the digits the number needs: 37.5 gives "37.5" and 24.0 gives "24".
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

MessageHubEntry::MessageHubEntry(QWidget *parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::MessageHubEntry>())
{
    ui->setupUi(this);
    // The text wraps at the panel's width, not at the narrow width a label asks for.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setStyleSheet(kEntryStyle);
    // Read once, so the label keeps the time at which the entry was created.
    ui->timeLabel->setText(QTime::currentTime().toString(kTimeFormat));
    // Links are reported to whoever listens; the label opens nothing itself.
    ui->textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                           | Qt::LinksAccessibleByKeyboard);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &MessageHubEntry::onButtonBoxClicked);

    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &MessageHubEntry::updateScale);
}

MessageHubEntry::~MessageHubEntry() = default;

QString MessageHubEntry::text() const
{
    return ui->textLabel->text();
}

void MessageHubEntry::setText(const QString &text)
{
    ui->textLabel->setText(text);
}

QLabel *MessageHubEntry::textLabel() const
{
    return ui->textLabel;
}

void MessageHubEntry::setQuestion(bool question)
{
    setButtons(question ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                        : QDialogButtonBox::Close);
}

// setStandardButtons discards the old standard buttons and makes new ones, so captions and scaling
// are done again on each call.
void MessageHubEntry::setButtons(QDialogButtonBox::StandardButtons buttons)
{
    ui->buttonBox->setStandardButtons(buttons);
    // Qt names its standard buttons in English unless its own translation is loaded; the
    // hub names them in the program's language.
    static const struct
    {
        QDialogButtonBox::StandardButton button;
        const char *text;
    } kNames[] = {{QDialogButtonBox::Ok, QT_TR_NOOP("OK")},
                  {QDialogButtonBox::Cancel, QT_TR_NOOP("Cancel")},
                  {QDialogButtonBox::Close, QT_TR_NOOP("Close")},
                  {QDialogButtonBox::Save, QT_TR_NOOP("Save")},
                  {QDialogButtonBox::Discard, QT_TR_NOOP("Discard")},
                  {QDialogButtonBox::Yes, QT_TR_NOOP("Yes")},
                  {QDialogButtonBox::No, QT_TR_NOOP("No")}};
    for (const auto &name : kNames) {
        // button() returns null for a choice that is not in the box, so only buttons in use are
        // renamed. A standard button missing from the table keeps Qt's own caption.
        if (QPushButton *button = ui->buttonBox->button(name.button))
            button->setText(tr(name.text));
    }
    // These buttons are new, so they take the whole scale, not the change factor.
    const double scale = Settings::instance()->uiScale;
    const QList<QAbstractButton *> all = ui->buttonBox->buttons();
    for (QAbstractButton *button : all)
        scaleWidget(button, scale);
}

void MessageHubEntry::updateScale()
{
    Settings *settings = Settings::instance();
    // The first call scales the fresh form to the current scale; later ones rescale it.
    const double factor = m_scaled ? settings->scaleChangeFactor : settings->uiScale;
    m_scaled = true;
    scaleWidgetTree(this, factor);

    // Style and fonts are worked out from the base sizes each time, so cutting to whole pixels
    // does not add up over several changes: 17 at 1.5 is 25.
    const double s = settings->uiScale;
    ui->buttonBox->setStyleSheet(kButtonStyle.arg(
            shortest(kButtonHeight * s), shortest(kButtonMinWidth * s), shortest(kButtonHeight * s),
            shortest(kButtonMaxWidth * s), shortest(kButtonFontSize * s)));
    for (QLabel *label : {ui->textLabel, ui->timeLabel}) {
        QFont font = label->font();
        font.setPixelSize(int(kTextPixelSize * s));
        label->setFont(font);
    }
}

void MessageHubEntry::onButtonBoxClicked(QAbstractButton *button)
{
    const QDialogButtonBox::ButtonRole role = ui->buttonBox->buttonRole(button);
    // Ok and Save carry the accept role. Qt gives Close the reject role, so it is recognised by
    // its button; without a Close in the box the comparison is with null and fails.
    const bool accepted = role == QDialogButtonBox::AcceptRole
                          || button == ui->buttonBox->button(QDialogButtonBox::Close);
    qDebug() << (accepted ? "Message accepted. Text:" : "Message not accepted. Text:") << text()
             << "role" << int(role) << "button" << button;
    // The argument's type picks the overload. The role separates answers that the flag reports
    // alike, such as Cancel and Discard. Both go out before the entry is removed, so listeners can
    // still read its text.
    emit finished(accepted);
    emit finished(role);
    // This runs inside a signal from the entry's own button box, so the deletion is left to the
    // event loop, and hiding takes the entry off the screen meanwhile.
    hide();
    deleteLater();
}

#include "moc_messagehubentry.cpp"
