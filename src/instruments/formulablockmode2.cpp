/*
 * Fills a scrolling column with one button per complete function and sends the matching text to
 * the formula keypad. The constructor builds the buttons from a table that ties each caption to a
 * slot, and each slot passes its fixed text through add(). The scroll area does not size its
 * content, so applyScale() has to compute the column's size itself and keep it in step with the
 * buttons and the grid.
 */
#include "formulablockmode2.h"

#include "formulawidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {
constexpr int kWidth = 330;
constexpr int kButtonWidth = 262;
constexpr int kButtonHeight = 62;
constexpr int kButtonPixelSize = 25;
constexpr int kButtonCount = 10;
// The part of the column's height that is not buttons: margins of 10 above and below plus nine
// gaps of 5 make 20 + 45 = 65. It must change together with the grid's margins, its spacing or the
// number of buttons.
constexpr int kContentPadding = 65;
const QString kButtonStyle = QStringLiteral(
        "border: 1px; border-color: rgb(77, 80, 90); color: white; font-size: 16pt;\n"
        "background-color: rgb(38, 41, 47);\n");
} // namespace

FormulaBlockMode2::FormulaBlockMode2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormulaBlockMode2"));
    setWindowTitle(tr("Form"));
    resize(333, 467);
    // Only a FormulaWidget found as the parent's parent is accepted; otherwise the pointer stays
    // null and presses have no effect.
    if (parent)
        m_keypad = qobject_cast<FormulaWidget *>(parent->parentWidget());

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setStyleSheet(
            QStringLiteral("QScrollBar:vertical {\nbackground-color: rgb(2, 180, 254);\n}\n"
                           "QScrollBar::handle:vertical {\nbackground-color: rgb(236,240,241);\n"
                           "border: 1.5px solid  rgb(38, 41, 47);\n}"));
    m_scrollArea->setAlignment(Qt::AlignCenter);
    row->addWidget(m_scrollArea);

    m_content = new QWidget(m_scrollArea);
    m_content->setObjectName(QStringLiteral("widget"));
    auto *grid = new QGridLayout(m_content);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(10, 10, 10, 10);

    struct Entry
    {
        const char *name;
        const char *text;
        void (FormulaBlockMode2::*slot)();
    };
    // The array size is fixed by kButtonCount. A surplus entry does not compile, but a missing one
    // would leave null members that the loop below still uses, so change the count and the table
    // together.
    const Entry entries[kButtonCount] = {
            {"sinButton", QT_TR_NOOP("y = sin(x)"), &FormulaBlockMode2::addSin},
            {"cosButton", QT_TR_NOOP("y = cos(x)"), &FormulaBlockMode2::addCos},
            {"tanButton", QT_TR_NOOP("y = tan(x)"), &FormulaBlockMode2::addTan},
            {"cotButton", QT_TR_NOOP("y = cot(x)"), &FormulaBlockMode2::addCot},
            {"secButton", QT_TR_NOOP("y = sec(x)"), &FormulaBlockMode2::addSec},
            {"cscButton", QT_TR_NOOP("y = csc(x)"), &FormulaBlockMode2::addCsc},
            {"arcsinButton", QT_TR_NOOP("y = arcsin(x)"), &FormulaBlockMode2::addArcsin},
            {"arccosButton", QT_TR_NOOP("y = arccos(x)"), &FormulaBlockMode2::addArccos},
            {"arctanButton", QT_TR_NOOP("y = arctan(x)"), &FormulaBlockMode2::addArctan},
            {"arccotButton", QT_TR_NOOP("y = arccot(x)"), &FormulaBlockMode2::addArccot},
    };
    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QToolButton(m_content);
        button->setObjectName(QString::fromLatin1(entries[i].name));
        // QT_TR_NOOP in the table only marks the caption for translation; the lookup happens here,
        // when the button is made.
        button->setText(tr(entries[i].text));
        button->setMinimumSize(242, kButtonHeight);
        button->setStyleSheet(kButtonStyle);
        grid->addWidget(button, i, 0);
        connect(button, &QToolButton::clicked, this, entries[i].slot);
        m_buttons.append(button);
    }

    // The content gets its layout and buttons before it is handed over, because a scroll area that
    // does not resize its widget relies on the size the widget already has or asks for.
    m_scrollArea->setWidget(m_content);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(false);
}

void FormulaBlockMode2::applyScale(double s)
{
    setFixedWidth(int(kWidth * s));
    m_content->setMinimumWidth(int(kWidth * s));
    m_content->setMaximumWidth(int(kWidth * s));
    // The height is rounded down per button before multiplying, which matches the minimum height
    // each button gets below. At a scale of 1.5 a button is 93 high and the column 93 * 10 + 65 =
    // 995. The padding is not scaled because the grid's margins and spacing keep their values.
    m_content->setMinimumHeight(int(kButtonHeight * s) * kButtonCount + kContentPadding);
    m_content->resize(int(kWidth * s), int(kButtonHeight * s) * kButtonCount + kContentPadding);
    for (QToolButton *button : qAsConst(m_buttons)) {
        button->setMinimumSize(int(kButtonWidth * s), int(kButtonHeight * s));
        QFont font = button->font();
        font.setPixelSize(int(kButtonPixelSize * s));
        button->setFont(font);
    }
}

void FormulaBlockMode2::add(const QString &text)
{
    // The text includes its argument and closing bracket, so unlike the keys of FormulaBlockMode1
    // nothing is left open for the user to complete.
    if (m_keypad)
        m_keypad->addFormulaElement(text);
}

void FormulaBlockMode2::addSin()
{
    add(QStringLiteral("sin(x)"));
}
void FormulaBlockMode2::addCos()
{
    add(QStringLiteral("cos(x)"));
}
void FormulaBlockMode2::addTan()
{
    add(QStringLiteral("tan(x)"));
}
void FormulaBlockMode2::addCot()
{
    add(QStringLiteral("cot(x)"));
}
void FormulaBlockMode2::addSec()
{
    add(QStringLiteral("sec(x)"));
}
void FormulaBlockMode2::addCsc()
{
    add(QStringLiteral("csc(x)"));
}
void FormulaBlockMode2::addArcsin()
{
    add(QStringLiteral("arcsin(x)"));
}
void FormulaBlockMode2::addArccos()
{
    add(QStringLiteral("arccos(x)"));
}
void FormulaBlockMode2::addArctan()
{
    add(QStringLiteral("arctan(x)"));
}
void FormulaBlockMode2::addArccot()
{
    add(QStringLiteral("arccot(x)"));
}

#include "moc_formulablockmode2.cpp"
