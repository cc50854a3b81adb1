#ifndef MATHFORMULAINPUT_H
#define MATHFORMULAINPUT_H

#include <QImage>
#include <QList>
#include <QObject>

class MathFormulaInputPad;

// Owns the formula panel of the platform and passes its pictures on.
class MathFormulaInput : public QObject
{
    Q_OBJECT
public:
    explicit MathFormulaInput(QObject *parent = nullptr);

    MathFormulaInputPad *platformInput() const { return m_platformInput; }

signals:
    void detectedImges(QList<QImage> images);
    void detectedFormula(QString formula);

private:
    MathFormulaInputPad *m_platformInput = nullptr;
};

#endif // MATHFORMULAINPUT_H
