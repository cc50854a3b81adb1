/*
 * Joins a caption label, an arrow and a popup list into one control. The list holds the items and
 * the choice; the box keeps no copy and passes queries and changes on to it. A new choice, by
 * press or by code, comes back through the list's currentItemChanged signal, whose slot rewrites
 * the caption and emits the box's own signals. A click on the box or its arrow opens or closes the
 * list. A resize derives the border, the margins and the list's size from the box's new size.
 */
#include "customcombobox.h"

#include "customcomboboxlist.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace {
const QString kArrowIcon = QStringLiteral(":/icons/icons/modernMenu/TextMenu/down.png");
const QString kThemeObject = QStringLiteral("ComboBox");
const QColor kBorderColor(38, 41, 47);
constexpr double kMarginPerHeight = 0.1;
constexpr double kBorderPerHeight = 0.05;
constexpr double kCaptionPerHeight = 0.75;
constexpr double kResizedCaptionPerHeight = 0.78;
constexpr double kArrowPerHeight = 0.5;
constexpr double kListHeightPerWidth = 1.5;
} // namespace

CustomComboBox::CustomComboBox(QWidget *parent)
    : CustomWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_list(new CustomComboBoxList(this, false, true))
    , m_caption(new QLabel(this))
    , m_arrow(new CustomWidget(this))
{
    const int h = height();
    const int margin = int(h * kMarginPerHeight);
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_list->hide();

    QFont font = m_caption->font();
    font.setPixelSize(int(h * kCaptionPerHeight));
    m_caption->setFont(font);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption's font follows the box's height; were its height asked of the box's
    // layout, every resize would make the box taller again, without end.
    m_caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);

    m_arrow->setIconPath(kArrowIcon);
    m_arrow->setFixedSize(int(h * kArrowPerHeight), h);
    m_layout->addWidget(m_caption);
    m_layout->addWidget(m_arrow);

    setBorder(true, kBorderColor, int(h * kBorderPerHeight));
    connect(this, &CustomWidget::clicked, this, &CustomComboBox::widgetClicked);
    connect(m_arrow, &CustomWidget::clicked, this, &CustomComboBox::widgetClicked);
    connect(m_list, &CustomComboBoxList::currentItemChanged, this,
            &CustomComboBox::currentItemChanged);
    connect(m_list, &CustomWidget::focusOut, this, &CustomComboBox::listFocusOut);
    setThemeObject(kThemeObject);
}

// The popup is a child of the box and goes with it.
CustomComboBox::~CustomComboBox() = default;

// The caption differs from the item's text by the blank and the suffix, so compare choices through
// currentText(). A new suffix shows the next time the caption is built here.
QString CustomComboBox::captionText(const QString &item) const
{
    return item + QLatin1Char(' ') + m_captionSuffix;
}

void CustomComboBox::addItem(const QString &text, const QVariant &userData)
{
    // Asked before the insertion, because the first item becomes the current one. setCurrentRow(0)
    // then leads to currentItemChanged(), so adding the first item also emits the change signals.
    const bool wasEmpty = m_list->isEmpty();
    if (wasEmpty)
        m_caption->setText(captionText(text));
    m_list->addItem(text, userData, Qt::UserRole);
    if (wasEmpty)
        m_list->setCurrentRow(0);
}

void CustomComboBox::addItems(const QStringList &texts)
{
    for (const QString &text : texts)
        addItem(text, QVariant());
}

void CustomComboBox::setItemTexts(const QStringList &texts)
{
    if (texts.size() != m_list->count()) {
        // clear() drops the choice and addItems() makes row 0 current, so the old index is read
        // first. With index 2, five new texts end on row 2 again, while two new texts stay on row
        // 0.
        const int index = currentIndex();
        clear();
        addItems(texts);
        if (index >= 0 && index < texts.size())
            setCurrentIndex(index);
        return;
    }
    for (int row = 0; row < texts.size(); ++row)
        m_list->setItemText(row, texts.at(row));
    // Renaming does not change which item is current, so no signal refreshes the caption.
    m_caption->setText(captionText(m_list->currentText()));
}

void CustomComboBox::clear()
{
    m_list->clear();
    // This has to follow the list's clear(): losing the current item runs currentItemChanged()
    // with an empty text, which leaves the blank and the suffix in the caption.
    m_caption->setText(QString());
}

int CustomComboBox::count() const
{
    return m_list->count();
}

int CustomComboBox::currentIndex() const
{
    return m_list->currentRow();
}

QString CustomComboBox::currentText() const
{
    return m_list->currentText();
}

int CustomComboBox::findText(const QString &text) const
{
    return m_list->findText(text);
}

QString CustomComboBox::itemText(int index) const
{
    return m_list->itemText(index);
}

QVariant CustomComboBox::itemData(int index, int role) const
{
    return m_list->itemData(index, role);
}

QVariant CustomComboBox::currentData(int role) const
{
    return m_list->itemData(m_list->currentRow(), role);
}

QFont CustomComboBox::currentFont() const
{
    if (!m_list->fontMode())
        return QFont();
    return QFont(m_list->currentText());
}

void CustomComboBox::setCurrentIndex(int index)
{
    m_list->setCurrentRow(index);
}

// An unknown text keeps the present choice, unlike in setCurrentText().
void CustomComboBox::setCurrentItem(const QString &itemText)
{
    m_list->setCurrentItem(itemText);
}

// An unknown text gives row -1, which clears the choice.
void CustomComboBox::setCurrentText(const QString &text)
{
    m_list->setCurrentRow(m_list->findText(text));
}

void CustomComboBox::setCurrentFont(const QFont &font)
{
    m_list->setCurrentRow(m_list->findText(font.family()));
}

void CustomComboBox::setItemData(int index, const QVariant &value, int role)
{
    if (!m_list->isEmpty())
        m_list->setItemData(index, value, role);
}

void CustomComboBox::setMaxVisibleItems(int n)
{
    m_list->setMaxVisibleItems(n);
}

void CustomComboBox::setTextFont(const QFont &font)
{
    m_fontSetExplicitly = true;
    m_caption->setFont(font);
}

void CustomComboBox::loadFontFamilies()
{
    m_list->loadFontFamilies();
}

int CustomComboBox::listHeight() const
{
    return m_list->listHeight();
}

void CustomComboBox::widgetClicked()
{
    if (m_list->isVisible()) {
        m_list->hideWidget();
        return;
    }
    m_list->showPopup();
    m_list->setFocus(Qt::OtherFocusReason);
}

// Runs for choices made in code as well as by press. Listeners get either the font or the text
// signal, depending on the mode, and the index signal after it; the index is -1 once the choice is
// cleared.
void CustomComboBox::currentItemChanged(const QString &item, bool isFontComboBox)
{
    m_caption->setText(captionText(item));
    if (isFontComboBox) {
        QFont font = m_caption->font();
        font.setFamily(item);
        m_caption->setFont(font);
        emit currentFontChanged(font);
    } else {
        emit currentTextChanged(item);
    }
    emit currentIndexChanged(m_list->currentRow());
}

void CustomComboBox::listFocusOut(const QPoint &point)
{
    // The box's corner must be mapped to the screen, while the list is a window of its own and its
    // geometry is in screen coordinates already.
    const QRect boxRect(mapToGlobal(QPoint(0, 0)), size());
    if (boxRect.contains(point) || m_list->geometry().contains(point))
        m_list->setFocus(Qt::OtherFocusReason);
    else
        m_list->hideWidget();
}

void CustomComboBox::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    const int border = int(h * kBorderPerHeight);
    setBorderSize(border);
    m_list->setBorderSize(border);

    // Loading the font families adds nothing to listHeight(), so font mode asks for the full
    // height instead. At a width of 200 the limit is 300: five rows of 24 take 120, twenty rows
    // would need 480 and get 300, and the rest is scrolled.
    const double wanted = m_list->fontMode() ? kListHeightPerWidth * w : m_list->listHeight();
    m_list->setFixedSize(qMax(w, m_list->maxTextWidth()),
                         qMin(int(wanted), int(kListHeightPerWidth * w)));

    if (!m_fontSetExplicitly) {
        QFont font = m_caption->font();
        font.setPixelSize(int(h * kResizedCaptionPerHeight));
        m_caption->setFont(font);
    }
    const int margin = int(h * kMarginPerHeight);
    m_layout->setContentsMargins(margin, margin, margin, margin);
    // At a height of 40 the margin is 4, which leaves 32 for the arrow's height and 16 for its
    // width.
    m_arrow->setFixedSize(int((h - 2 * margin) * kArrowPerHeight), h - 2 * margin);
}

#include "moc_customcombobox.cpp"
