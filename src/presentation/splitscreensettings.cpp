#include "splitscreensettings.h"

#include "core/settings.h"
#include "ui_splitscreensettings.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QComboBox>
#include <QPushButton>

namespace {
const QColor kBackgroundColor(236, 240, 241);
const QColor kBorderColor(38, 41, 47);
constexpr int kBorderSize = 2;
constexpr uint kFullScreenMode = 0;
constexpr uint kWindowMode = 1;
constexpr int kBodyFontPixels = 13;
constexpr int kBodyMargin = 6;
constexpr int kBodySpacing = 4;
} // namespace

SplitScreenSettings::SplitScreenSettings(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::SplitScreenSettings>())
{
    ui->setupUi(this);
    // The dialog keeps the form's 274 x 154: its text is sized in pixels, so that the larger
    // application font of a board does not push the dialog out of that size.
    QFont bodyFont = ui->widget->font();
    bodyFont.setPixelSize(kBodyFontPixels);
    ui->widget->setFont(bodyFont);
    ui->verticalLayout->setContentsMargins(kBodyMargin, kBodyMargin, kBodyMargin, kBodyMargin);
    ui->verticalLayout->setSpacing(kBodySpacing);
    setWindowTitle(tr("SplitScreen Settings"));
    setCloseOnCtrlW(true);
    ui->header->setMoveRequestMode(true, this);
    ui->header->setTitle(tr("SplitScreen Settings"));

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setBackgroundColor(kBackgroundColor);
    setBorder(true, kBorderColor, kBorderSize);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    ui->cB_Mode->addItem(tr("Full Screen"), kFullScreenMode);
    ui->cB_Mode->addItem(tr("Window Mode"), kWindowMode);

    connect(ui->header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(ui->pB_Cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->pB_Apply, &QPushButton::clicked, this, &SplitScreenSettings::updateSettings);
}

SplitScreenSettings::~SplitScreenSettings() = default;

void SplitScreenSettings::showSettings()
{
    const int index = ui->cB_Mode->findData(Settings::instance()->splitScreenViewMode);
    // A value no item knows (a damaged settings file) shows the default, full screen.
    ui->cB_Mode->setCurrentIndex(qMax(index, 0));
    showNormal();
}

void SplitScreenSettings::updateSettings()
{
    // Saved with the other settings; the split windows read it when they are next placed.
    Settings::instance()->splitScreenViewMode = ui->cB_Mode->currentData().toUInt();
    close();
}

#include "moc_splitscreensettings.cpp"
