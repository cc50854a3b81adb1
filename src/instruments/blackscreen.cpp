/*
 * Asks for a message in a small frameless dialog and, on OK, lays a black cover with that message
 * over the current screen. OK, Cancel, the header's hide request and a change of the interface
 * scale all arrive as signals connected in the constructor. One cover is kept and reused, so its
 * message and geometry are set again before each showing.
 */
#include "blackscreen.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "instruments/bscreen.h"
#include "textinput/keyboard.h"
#include "ui_blackscreen.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {
const QString kOkPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/BlackScreen/OK.png");
const QString kCancelPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/BlackScreen/Cancel.png");
const QString kButtonTheme = QStringLiteral("BlackScreenButton");
constexpr int kWidth = 350;
constexpr int kHeight = 190;
constexpr int kFontPixelSize = 22;
} // namespace

BlackScreen::BlackScreen(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::BlackScreen>())
{
    ui->setupUi(this);
    updateScale();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setThemeObject(QStringLiteral("BlackScreen"));

    ui->header->setTitle(tr("Black Screen"));
    ui->header->setMoveRequestMode(true, this);
    ui->b_Ok->setIconPath(kOkPicture);
    ui->b_Ok->setThemeObject(kButtonTheme);
    ui->b_Cancel->setIconPath(kCancelPicture);
    ui->b_Cancel->setThemeObject(kButtonTheme);

    connect(ui->header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(ui->b_Cancel, &CustomWidget::clicked, this, &QWidget::close);
    connect(ui->b_Ok, &CustomWidget::clicked, this, &BlackScreen::showBlackScreen);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &BlackScreen::updateScale);

    // So that the on-screen keyboard types into the message field.
    Keyboard::instance()->monitorWidget(this, false);
}

// Defined here, where both types held by unique_ptr are complete: the header only declares them,
// and deleting them needs their definitions.
BlackScreen::~BlackScreen() = default;

void BlackScreen::showWidget()
{
    showDialog();
}

void BlackScreen::showDialog()
{
    showWidgetOnScreen();
    activateWindow();
    ui->lE_DisplayMessage->setFocus(Qt::OtherFocusReason);
}

void BlackScreen::showBlackScreen()
{
    // Text still held by the input method belongs to the message.
    QGuiApplication::inputMethod()->commit();

    // Made on the first OK and then kept: a press on the cover closes it without deleting it. It
    // has no parent, so the unique_ptr is its only owner.
    if (!m_cover) {
        m_cover = std::make_unique<BScreen>();
        m_cover->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    }
    m_cover->setMessage(ui->lE_DisplayMessage->text(), Qt::red);
    close();

    const QRect screen = Settings::instance()->currentScreenGeometry();
    m_cover->setGeometry(screen.left(), 0, screen.width(), screen.height());
    m_cover->show();
}

// The dialog's size and the font are worked out from the design values and the full scale, while
// the controls are multiplied by a factor that depends on the caller. At scale 1.5 the dialog is
// 525 by 285 and the font 33 pixels.
void BlackScreen::updateScale()
{
    const Settings *settings = Settings::instance();
    const double scale = settings->uiScale;
    resize(int(kWidth * scale), int(kHeight * scale));

    QFont font = ui->label->font();
    // QFont accepts only pixel sizes above zero.
    font.setPixelSize(qMax(1, int(kFontPixelSize * scale)));
    ui->label->setFont(font);
    ui->lE_DisplayMessage->setFont(font);

    // At construction the controls start from their design sizes; a settings change scales
    // them by the step from the previous scale.
    const double factor = sender() == settings ? settings->scaleChangeFactor : scale;
    scaleWidgetTree(ui->header, factor);
    scaleWidgetTree(ui->lE_DisplayMessage, factor);
    scaleWidgetTree(ui->b_Cancel, factor);
    scaleWidgetTree(ui->b_Ok, factor);
}

#include "moc_blackscreen.cpp"
