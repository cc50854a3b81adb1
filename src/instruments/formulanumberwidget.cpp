/*
 * Shows a pop-up pad on which a number is typed key by key and handed over by signal. The label's
 * text is the only store of the number: the keys append to it, clearNumber() resets it to the
 * prompt, and number() reads it back without the prompt. Characters are not checked as they
 * arrive; apply() tests the whole text at once. Both apply() and cancel() end by hiding the pad,
 * so the same object serves the next request.
 */
#include "formulanumberwidget.h"

#include "keylook.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {
// Its length decides where the number starts in the label, so the label's text must begin with
// exactly this string at all times.
const QString kPrompt = QStringLiteral("a = ");
const QString kPictureFolder = QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/");
const QColor kBackground(236, 240, 241);
const QColor kBorder(38, 41, 47);
const QColor kKeyFace(Qt::white);
constexpr int kWidth = 380;
constexpr int kHeight = 420;
constexpr int kKey = 70;
} // namespace

FormulaNumberWidget::FormulaNumberWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("FormulaNumberWidget"));
    setWindowTitle(tr("Form"));
    // As a tool window the pad floats separately although it has a parent, which still owns it.
    // Without a frame there is no title bar to close it by, hence the cancel key.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(kWidth, kHeight);

    m_layout = new QGridLayout(this);
    m_layout->setObjectName(QStringLiteral("gridLayout"));
    m_layout->setContentsMargins(20, 10, 20, 10);
    m_numberText = new QLabel(this);
    m_numberText->setObjectName(QStringLiteral("numberText"));
    m_numberText->setMinimumHeight(80);
    m_numberText->setStyleSheet(QStringLiteral("border: 0;\nbackground: white;\nfont-size: 16pt;"));
    m_layout->addWidget(m_numberText, 0, 0, 1, 5);
    m_layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 2);
    m_layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 3);

    // Row and column of each digit, indexed by the digit itself. Row 2 holds 7 to 9, row 3 holds 4
    // to 6, row 4 holds 1 to 3, and 0 sits in row 5 between the clear and point keys.
    const int places[10][2]
            = {{5, 1}, {4, 0}, {4, 1}, {4, 2}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int digit = 0; digit < 10; ++digit) {
        const QString d = QString::number(digit);
        CustomWidget *key = addKey(QStringLiteral("digit%1Button").arg(digit), places[digit][0],
                                   places[digit][1], d + QStringLiteral(".png"),
                                   d + QStringLiteral("a.png"), d);
        // The digit is captured by value, since the loop's string is gone by the time the key is
        // clicked.
        connect(key, &CustomWidget::clicked, this, [this, d] { addDigit(d); });
    }
    CustomWidget *clearKey = addKey(QStringLiteral("clearButton"), 5, 0, QStringLiteral("c.png"),
                                    QStringLiteral("Ca.png"), QStringLiteral("C"));
    CustomWidget *dotKey = addKey(QStringLiteral("dotButton"), 5, 2, QStringLiteral("Decimal.png"),
                                  QStringLiteral("DecimalA.png"), QStringLiteral("."));
    auto *applyKey = new CustomWidget(this);
    applyKey->setObjectName(QStringLiteral("applyButton"));
    applyKey->setFixedSize(kKey, kKey);
    applyKey->setIconPath(kPictureFolder + QStringLiteral("OK.png"), QString(),
                          Qt::IgnoreAspectRatio);
    m_layout->addWidget(applyKey, 4, 4);
    // Keys built without addKey() have to be listed by hand, or applyScale() would leave them at
    // their first size.
    m_keys.append(applyKey);
    auto *cancelKey = new CustomWidget(this);
    cancelKey->setObjectName(QStringLiteral("cancelButton"));
    cancelKey->setFixedSize(kKey, kKey);
    cancelKey->setIconPath(kPictureFolder + QStringLiteral("Cancel.png"), QString(),
                           Qt::IgnoreAspectRatio);
    m_layout->addWidget(cancelKey, 5, 4);
    m_keys.append(cancelKey);

    setBackgroundColor(kBackground);
    setBorder(true, kBorder, 2);

    connect(clearKey, &CustomWidget::clicked, this, &FormulaNumberWidget::clearNumber);
    connect(dotKey, &CustomWidget::clicked, this, &FormulaNumberWidget::addDot);
    connect(applyKey, &CustomWidget::clicked, this, &FormulaNumberWidget::apply);
    connect(cancelKey, &CustomWidget::clicked, this, &FormulaNumberWidget::cancel);
    clearNumber();
}

CustomWidget *FormulaNumberWidget::addKey(const QString &name, int row, int column,
                                          const QString &picture, const QString &pressedPicture,
                                          const QString &caption)
{
    auto *key = new CustomWidget(this);
    key->setObjectName(name);
    key->setFixedSize(kKey, kKey);
    setKeyLook(key, kPictureFolder + picture, kPictureFolder + pressedPicture, caption, kKeyFace,
               Qt::black);
    m_layout->addWidget(key, row, column);
    m_keys.append(key);
    return key;
}

QString FormulaNumberWidget::number() const
{
    // Skips the four characters of the prompt: "a = 2.5" gives "2.5", and a freshly cleared
    // display gives an empty string.
    return m_numberText->text().mid(kPrompt.size());
}

QString FormulaNumberWidget::displayText() const
{
    return m_numberText->text();
}

void FormulaNumberWidget::applyScale(double s)
{
    resize(int(kWidth * s), int(kHeight * s));
    m_layout->setContentsMargins(int(20 * s), int(10 * s), int(20 * s), int(10 * s));
    m_numberText->setStyleSheet(
            QStringLiteral("border: 0;\nbackground: white;\nfont-size: %1px").arg(26 * s));
    for (CustomWidget *key : qAsConst(m_keys))
        key->setFixedSize(int(kKey * s), int(kKey * s));
}

void FormulaNumberWidget::clearNumber()
{
    m_numberText->setText(kPrompt);
}

void FormulaNumberWidget::addDigit(const QString &e)
{
    // Whatever is passed is appended as it stands, the decimal point included, so a text such as
    // "2.5.1" can build up here and is only turned away by apply().
    m_numberText->setText(m_numberText->text() + e);
}

void FormulaNumberWidget::apply()
{
    bool ok = false;
    const QString value = number();
    value.toDouble(&ok);
    // An empty text, a lone point or "2.5.1" does not convert, and the pad stays open with the
    // text in place so that it can be corrected.
    if (!ok)
        return;
    // The signal carries the typed text, not the converted value, so no digits are lost to
    // rounding. It must come before hide(): FormulaBlockMode1 forgets which key asked as soon as
    // the pad reports itself hidden, and would then ignore the number.
    emit numberCreated(value);
    hide();
}

void FormulaNumberWidget::cancel()
{
    // Hiding without a signal is the whole cancellation; the typed text stays in the label until
    // clearNumber() runs.
    hide();
}

#include "moc_formulanumberwidget.cpp"
