#ifndef FORMULARECOGNITION_H
#define FORMULARECOGNITION_H

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class MathFormulaInput;

// Handwritten formula input for the board and the formula editor: showFormula() opens the
// formula panel, and every formula inserted there arrives as a picture.
class FormulaRecognition : public QObject
{
    Q_OBJECT
public:
    explicit FormulaRecognition(QObject *parent);

    // Null until the first showFormula().
    MathFormulaInput *formulaInput() const { return m_formulaInput; }

public slots:
    void showFormula();

signals:
    void detectedImges(QList<QImage> images);
    // Declared for the formula editor; the panel runs in picture mode, so it is not emitted.
    void detectedFormula(QString formula);

private:
    MathFormulaInput *m_formulaInput = nullptr;
};

#endif // FORMULARECOGNITION_H
