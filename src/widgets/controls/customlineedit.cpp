/*
 * A text field that lays picture buttons over its right end and turns mouse and focus events into
 * signals. The buttons are child widgets made by one helper when first needed, and each resize
 * fits them to the field's height again. The clear button empties the field directly, while the
 * search button only emits a signal.
 */
#include "customlineedit.h"

#include "widgets/base/customwidget.h"

#include <QCursor>
#include <QMouseEvent>

namespace {
const QString kFieldStyle
        = QStringLiteral("QLineEdit { border: 2px solid rgb(158,158,158); background: white; }");
const QString kClearPicture = QStringLiteral(":/icons/icons/Tools/Disciplines/Clear.png");
const QString kSearchPicture = QStringLiteral(":/icons/icons/ResourceBank/Magnifier.png");
// The buttons keep this much of the field's height free above and below them.
constexpr int kButtonInset = 5;
// Until the first resize, a new button sits this much further left.
constexpr int kFirstPlacementShift = 20;
} // namespace

CustomLineEdit::CustomLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setStyleSheet(kFieldStyle);
}

// The button is a square: a field 40 high gives a side of 30. If the field is already on screen,
// the new child stays hidden until it is shown explicitly.
CustomWidget *CustomLineEdit::makeButton(bool pointingHand)
{
    auto *button = new CustomWidget(this);
    const int side = height() - 2 * kButtonInset;
    button->setFixedSize(side, side);
    button->move(width() - height() - kFirstPlacementShift, kButtonInset);
    if (pointingHand)
        button->setCursor(Qt::PointingHandCursor);
    return button;
}

void CustomLineEdit::ensureClearButton(bool withDefaultIcon)
{
    // An existing button keeps its picture and cursor, so a picture set through
    // setClearButtonIcon() survives a later setClearButtonVisible(true). It also keeps clicks
    // connected just once.
    if (m_clearButton)
        return;
    m_clearButton = makeButton(!withDefaultIcon);
    if (withDefaultIcon)
        m_clearButton->setIconPath(kClearPicture, QString(), Qt::IgnoreAspectRatio);
    connect(m_clearButton, &CustomWidget::clicked, this, &QLineEdit::clear);
}

void CustomLineEdit::setClearButtonVisible(bool show)
{
    if (!show && !m_clearButton)
        return;
    ensureClearButton(true);
    m_clearButton->setVisible(show);
}

void CustomLineEdit::setClearButtonIcon(const QString &path)
{
    ensureClearButton(false);
    m_clearButton->setIconPath(path, QString(), Qt::IgnoreAspectRatio);
}

void CustomLineEdit::setSearchButtonVisible(bool show)
{
    if (!show && !m_searchButton)
        return;
    if (!m_searchButton) {
        m_searchButton = makeButton(true);
        m_searchButton->setIconPath(kSearchPicture, QString(), Qt::IgnoreAspectRatio);
        connect(m_searchButton, &CustomWidget::clicked, this, &CustomLineEdit::searchButtonClicked);
    }
    m_searchButton->setVisible(show);
}

// The setting is not remembered for a button made later, so show the button first.
void CustomLineEdit::setSearchButtonEnabled(bool enabled)
{
    if (m_searchButton)
        m_searchButton->setEnabled(enabled);
}

void CustomLineEdit::setClearButtonEnabled(bool enabled)
{
    if (m_clearButton)
        m_clearButton->setEnabled(enabled);
}

bool CustomLineEdit::isPointerInside() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos());
}

void CustomLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // Sent on each press, even if the field has the focus already. Focus gained by keyboard or in
    // code emits only focusIn().
    emit focusChanged(true);
}

void CustomLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit focusIn();
}

void CustomLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusOut();
    emit focusChanged(false);
}

void CustomLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int side = height() - 2 * kButtonInset;
    for (CustomWidget *button : {m_clearButton, m_searchButton}) {
        if (!button)
            continue;
        button->setFixedSize(side, side);
        // Both buttons get the same place, so show one at a time. At a height of 40 the button
        // starts 40 left of the field's right edge and ends 10 short of it.
        button->move(width() - height(), kButtonInset);
    }
}

#include "moc_customlineedit.cpp"
