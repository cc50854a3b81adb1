/*
 * Runs the dialog that turns a 2D or 3D choice and typed whole-number intervals into one
 * coordSystem signal. The constructor fills the generated form and connects it; after that the two
 * mode boxes go through rbToggled, which also shows or hides the Z row, and Apply goes through
 * addCoordSystem, which checks the fields, emits and closes. rbToggled and updateScale look at
 * sender(), so a direct call behaves differently from one made through a signal.
 */
#include "coordinatesettingswidget.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "textinput/keyboard.h"
#include "ui_coordinatesettingswidget.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/customdialogheader.h"

namespace {
constexpr int kDesignWidth = 345;
constexpr int kDesignHeight = 370;
constexpr int kDesignFontPixelSize = 20;
const QString kApplyIcon = QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/OK.png");
const QString kCloseIcon = QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/Cancel.png");
const QString kThemeObject = QStringLiteral("Dialog");
} // namespace

CoordinateSettingsWidget::CoordinateSettingsWidget(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::CoordinateSettingsWidget>())
{
    ui->setupUi(this);
    updateScale();
    setMovable(true, true, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    ui->header->setTitle(tr("Co-ordinate System"));
    ui->header->setCloseButtonVisible(true);
    ui->header->setMoveRequestMode(true, this);
    ui->rB_2DSystem->setText(tr("2D Coordinate System"));
    ui->rB_3DSystem->setText(tr("3D Coordinate System"));
    ui->label_X->setText(tr("X Axis Scale Interval:"));
    ui->label_Y->setText(tr("Y Axis Scale Interval:"));
    ui->label_Z->setText(tr("Z Axis Scale Interval:"));
    // Set before the signals are connected, so rbToggled does not run for it and the Z row has to
    // be hidden separately below.
    ui->rB_2DSystem->setChecked(true);
    ui->tB_Apply->setIconPath(kApplyIcon);
    ui->tB_Close->setIconPath(kCloseIcon);
    for (CustomLineEdit *edit : {ui->lE_XAxis, ui->lE_YAxis, ui->lE_ZAxis})
        edit->setClearButtonVisible(true);
    // Measured while the Z row still counts, so the dialog has room for it when 3D is chosen
    // later.
    adjustSize();
    setZRowVisible(false);
    setThemeObject(kThemeObject);

    connect(ui->rB_2DSystem, &CustomWidget::toggled, this, &CoordinateSettingsWidget::rbToggled);
    connect(ui->rB_3DSystem, &CustomWidget::toggled, this, &CoordinateSettingsWidget::rbToggled);
    connect(ui->header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(ui->tB_Close, &CustomWidget::clicked, this, &QWidget::close);
    connect(ui->tB_Apply, &CustomWidget::clicked, this, &CoordinateSettingsWidget::addCoordSystem);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &CoordinateSettingsWidget::updateScale);

    Keyboard::instance()->monitorWidget(this, false);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only forward-declares it.
CoordinateSettingsWidget::~CoordinateSettingsWidget() = default;

void CoordinateSettingsWidget::setZRowVisible(bool visible)
{
    ui->label_Z->setVisible(visible);
    ui->lE_ZAxis->setVisible(visible);
}

void CoordinateSettingsWidget::rbToggled()
{
    // The two boxes are an exclusive pair that cannot be emptied.
    if (sender() == ui->rB_2DSystem) {
        // A click on the box that is already on has just cleared it; it is set again and the Z row
        // stays as it was.
        if (!ui->rB_2DSystem->isChecked()) {
            ui->rB_2DSystem->setChecked(true);
            return;
        }
        ui->rB_3DSystem->setChecked(false);
        setZRowVisible(false);
    } else if (sender() == ui->rB_3DSystem) {
        if (ui->rB_3DSystem->isChecked()) {
            ui->rB_2DSystem->setChecked(false);
            setZRowVisible(true);
        } else {
            ui->rB_3DSystem->setChecked(true);
        }
    }
}

void CoordinateSettingsWidget::addCoordSystem()
{
    // Negative numbers pass; a fraction such as 2.5 does not parse as an integer, gives 0 and is
    // refused.
    const int x = ui->lE_XAxis->text().toInt(nullptr, 10);
    const int y = ui->lE_YAxis->text().toInt(nullptr, 10);
    // Text that is no number reads as 0, which is no scale either.
    bool valid = x != 0 && y != 0;
    if (ui->rB_3DSystem->isChecked()) {
        // Read only for 3D, so leftover text in the hidden Z field cannot block a 2D system.
        const int z = ui->lE_ZAxis->text().toInt(nullptr, 10);
        valid = valid && z != 0;
        if (valid)
            emit coordSystem(1, x, y, z);
    } else if (valid) {
        emit coordSystem(0, x, y, 0);
    }
    if (!valid) {
        emit userMessage(tr("Please enter a valid number"));
        return;
    }
    close();
}

void CoordinateSettingsWidget::updateScale()
{
    Settings *settings = Settings::instance();
    const double scale = settings->uiScale;
    resize(int(kDesignWidth * scale), int(kDesignHeight * scale));

    QFont font = ui->label_X->font();
    // Below a scale of 0.05 the product truncates to 0, which QFont does not accept as a pixel
    // size.
    font.setPixelSize(qMax(1, int(kDesignFontPixelSize * scale)));
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->label_X, ui->label_Y, ui->label_Z, ui->lE_XAxis, ui->lE_YAxis, ui->lE_ZAxis})
        widget->setFont(font);

    // Those widgets carry the previous scale already when the settings ask for a new one.
    const double factor = sender() == settings ? settings->scaleChangeFactor : scale;
    // These trees are scaled from their present size, unlike the window size and the fonts above,
    // which are worked out from the design values each time. A direct call applies the full scale,
    // so it suits only freshly built widgets, as in the constructor.
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->header, ui->rB_2DSystem, ui->rB_3DSystem, ui->lE_XAxis, ui->lE_YAxis,
                 ui->lE_ZAxis, ui->tB_Apply, ui->tB_Close})
        scaleWidgetTree(widget, factor);
}

#include "moc_coordinatesettingswidget.cpp"
