#ifndef FORMULANUMBERWIDGET_H
#define FORMULANUMBERWIDGET_H

#include "widgets/base/customwidget.h"

#include <QList>

class QGridLayout;
class QLabel;

// The small number pad that asks for the base of a logarithm or of a power: "a = " and the
// digits typed; OK hands over the number as typed once it reads as a number.
class FormulaNumberWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit FormulaNumberWidget(QWidget *parent = nullptr);

    // The display after its "a = " prompt.
    QString number() const;
    QString displayText() const;
    void applyScale(double s);

signals:
    void numberCreated(QString number);

public slots:
    void clearNumber();
    void addDigit(const QString &e);
    void apply();
    void cancel();
    void addDigit0() { addDigit(QStringLiteral("0")); }
    void addDigit1() { addDigit(QStringLiteral("1")); }
    void addDigit2() { addDigit(QStringLiteral("2")); }
    void addDigit3() { addDigit(QStringLiteral("3")); }
    void addDigit4() { addDigit(QStringLiteral("4")); }
    void addDigit5() { addDigit(QStringLiteral("5")); }
    void addDigit6() { addDigit(QStringLiteral("6")); }
    void addDigit7() { addDigit(QStringLiteral("7")); }
    void addDigit8() { addDigit(QStringLiteral("8")); }
    void addDigit9() { addDigit(QStringLiteral("9")); }
    void addDot() { addDigit(QStringLiteral(".")); }

private:
    CustomWidget *addKey(const QString &name, int row, int column, const QString &picture,
                         const QString &pressedPicture, const QString &caption);

    QGridLayout *m_layout = nullptr;
    QLabel *m_numberText = nullptr;
    QList<CustomWidget *> m_keys;
};

#endif // FORMULANUMBERWIDGET_H
