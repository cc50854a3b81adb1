/*
 * Offers three picture tiles for placing an image as a background, in a frameless window that
 * blocks the rest of the application. The caller hands in an image id, which is kept untouched
 * until a tile is clicked. The click sets chosenFillMode, closes the window and emits
 * setAsBackground with that id. The signal carries no fill mode, so that is found in
 * chosenFillMode.
 */
#include "itemsetasbackgroundwidget.h"

#include "customdialogheader.h"
#include "records/pagebackground.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QSize kInitialSize(545, 215);
const QSize kTileSize(128, 106);
constexpr int kHeaderHeight = 40;
constexpr int kBorderWidth = 2;
const QColor kBorderColor(38, 41, 47);
const QString kFitPicture = QStringLiteral(":/icons/icons/setBackgroundImage/imageFit.png");
const QString kFitHover = QStringLiteral(":/icons/icons/setBackgroundImage/imageFit_active.png");
const QString kPaddingPicture = QStringLiteral(":/icons/icons/setBackgroundImage/imagePadding.png");
const QString kPaddingHover
        = QStringLiteral(":/icons/icons/setBackgroundImage/imagePadding_active.png");
const QString kCenterPicture = QStringLiteral(":/icons/icons/setBackgroundImage/imageCenter.png");
const QString kCenterHover
        = QStringLiteral(":/icons/icons/setBackgroundImage/imageCenter_active.png");
} // namespace

ItemSetAsBackgroundWidget::ItemSetAsBackgroundWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("ItemSetAsBackgroundWidget"));
    setWindowTitle(tr("Form"));
    resize(kInitialSize);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFixedHeight(kHeaderHeight);
    auto *body = new CustomWidget(this);
    body->setObjectName(QStringLiteral("bgWidget"));
    auto *grid = new QGridLayout(body);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(9);
    grid->setRowStretch(0, 1);

    // Builds a tile in row 0 with its caption below it in row 1. All tiles share one slot, which
    // tells them apart by the sender, so a new tile also needs its own case in closeWidget.
    auto makeTile = [&](const QString &name, const QString &picture, const QString &hover,
                        int column, const QString &caption, const QString &captionName) {
        auto *tile = new CustomWidget(body);
        tile->setObjectName(name);
        tile->setFixedSize(kTileSize);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setBackgroundImagePath(picture);
        tile->setBackgroundImageHoverPath(hover);
        grid->addWidget(tile, 0, column);
        auto *label = new QLabel(caption, body);
        label->setObjectName(captionName);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        grid->addWidget(label, 1, column);
        connect(tile, &CustomWidget::clicked, this, &ItemSetAsBackgroundWidget::closeWidget);
        return tile;
    };
    m_fit = makeTile(QStringLiteral("wFit"), kFitPicture, kFitHover, 2, tr("Fit"),
                     QStringLiteral("label"));
    m_padding = makeTile(QStringLiteral("wPadding"), kPaddingPicture, kPaddingHover, 3,
                         tr("Padding"), QStringLiteral("label_3"));
    m_center = makeTile(QStringLiteral("wCenter"), kCenterPicture, kCenterHover, 4, tr("Centre"),
                        QStringLiteral("label_2"));
    // The empty columns 1 and 5 take the spare width equally, which keeps the tiles in columns 2
    // to 4 together in the middle.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(body);

    // Closing from the header goes past closeWidget, so no fill mode is set and setAsBackground is
    // not emitted.
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);

    m_header->setMoveRequestMode(true, this);
    setBorder(true, kBorderColor, kBorderWidth);
    applyWindowSettings();
    m_header->setTitle(tr("Set as background"));
    // Comes last, when the layout holds everything: the size the contents ask for replaces the
    // initial one.
    adjustSize();
}

void ItemSetAsBackgroundWidget::applyWindowSettings()
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void ItemSetAsBackgroundWidget::setImageId(const QString &id)
{
    m_imageId = id;
}

// QWidget::setParent resets the window flags and hides the widget. Without setting them again it
// would become an embedded child of the new parent, and it has to be shown again afterwards.
void ItemSetAsBackgroundWidget::setParentWidget(QWidget *parent)
{
    setParent(parent);
    applyWindowSettings();
}

void ItemSetAsBackgroundWidget::closeWidget()
{
    // sender() is only meaningful while a signal is calling this slot. Called directly it gives
    // null, which matches neither tile and ends in STRETCHED, as the fit tile does.
    const QObject *tile = sender();
    if (tile == m_padding)
        chosenFillMode = PageBackground::TILED;
    else if (tile == m_center)
        chosenFillMode = PageBackground::CENTER;
    else
        chosenFillMode = PageBackground::STRETCHED;
    // The mode is stored and the window closed before the signal goes out, so a directly connected
    // receiver can read chosenFillMode and is not run behind the modal window.
    close();
    emit setAsBackground(m_imageId);
}

#include "moc_itemsetasbackgroundwidget.cpp"
