/*
 * Holds a fixed set of twelve cells whose texts are replaced by setItems, with at most one cell
 * marked. A click goes through itemClicked, which moves the mark and turns the text into a number
 * for clickedValue. m_texts and m_cells share their order, and both the mark and the reported
 * month rest on that.
 */
#include "calendarlist.h"

#include "daywidget.h"

#include <QGridLayout>

namespace {
constexpr int kCells = 12;
constexpr int kColumns = 4;
constexpr int kCellWidth = 50;
constexpr int kCellHeight = 40;
constexpr double kTextShare = 0.4;
} // namespace

CalendarList::CalendarList(QWidget *parent)
    : CustomWidget(parent)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (int i = 0; i < kCells; ++i) {
        auto *cell = new DayWidget(this);
        cell->setFixedSize(kCellWidth, kCellHeight);
        cell->setTextScale(kTextShare);
        cell->setOnLightSheet(true);
        connect(cell, &DayWidget::pressed, this, &CalendarList::itemClicked);
        // Cells fill row by row: index 5 lands in row 1, column 1.
        m_layout->addWidget(cell, i / kColumns, i % kColumns, Qt::AlignCenter);
        m_cells.append(cell);
    }
    m_selected = m_cells.first();
}

// A list of any length but twelve is ignored and the old texts stay. The mark is not moved, so a
// caller that changes the meaning of the cells follows up with selectItem.
void CalendarList::setItems(const QStringList &texts)
{
    if (texts.size() != m_cells.size())
        return;
    m_texts = texts;
    for (int i = 0; i < m_cells.size(); ++i) {
        m_cells.at(i)->setText(texts.at(i));
        m_cells.at(i)->setTextScale(m_scale * kTextShare);
    }
}

void CalendarList::itemClicked(QString text, int)
{
    const int index = m_texts.indexOf(text);
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = nullptr;
    if (index != -1) {
        m_selected = m_cells.at(index);
        m_selected->setSelected(true);
    }
    // "2024" is reported as 2024, while "Mar", at index 2, is no number and is reported as 3.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // A year reads as itself; a month name gives its place, 1 to 12.
    emit clickedValue(isNumber ? number : index + 1);
}

// An index outside the cells, such as the -1 of a failed search, just clears the mark.
void CalendarList::selectItem(int i)
{
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = nullptr;
    if (i >= 0 && i < m_cells.size()) {
        m_selected = m_cells.at(i);
        m_selected->setSelected(true);
    }
}

void CalendarList::setScale(double scale)
{
    m_scale = scale;
    // At scale 1 the four columns take 200 and the side margins 120, which makes 320 of the
    // calendar's width of 324.
    m_layout->setContentsMargins(int(scale * 60), int(scale * 10), int(scale * 60),
                                 int(scale * 50));
    for (DayWidget *cell : qAsConst(m_cells))
        cell->setFixedSize(int(scale * kCellWidth), int(scale * kCellHeight));
}

#include "moc_calendarlist.cpp"
