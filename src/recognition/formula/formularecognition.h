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
    // Set before the first showFormula(): the panel's text line arrives through
    // detectedFormula instead of a picture.
    void setTextLineOutput(bool textLine) { m_textLine = textLine; }

public slots:
    void showFormula();

signals:
    void detectedImges(QList<QImage> images);
    // The panel's text line, in text-line output only.
    void detectedFormula(QString formula);

private:
    MathFormulaInput *m_formulaInput = nullptr;
    bool m_textLine = false;
};

#endif // FORMULARECOGNITION_H
