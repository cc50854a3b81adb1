#ifndef MATHFORMULAINPUTPAD_H
#define MATHFORMULAINPUTPAD_H

#include "formulapad.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class MmlDocument;

// The handwritten formula panel behind one class: it opens the program's own formula pad,
// takes the MathML that the pad's Insert hands over and passes it on as text or, rendered,
// as a picture.
class MathFormulaInputPad : public QObject
{
    Q_OBJECT
public:
    explicit MathFormulaInputPad(QObject *parent = nullptr);
    ~MathFormulaInputPad() override;

    // Creates the pad, owned by the main window when there is one.
    void init();
    // Creates the pad when needed, places it in the middle of the current screen and shows it.
    void show();
    void hide();
    bool isShown() const;

    void setRenderAsImage(bool render) { m_renderAsImage = render; }
    // Insert hands over the pad's text line ("x^2+1") instead of its MathML.
    void setDeliverTextLine(bool textLine) { m_deliverTextLine = textLine; }
    bool deliversTextLine() const { return m_deliverTextLine; }
    bool renderAsImage() const { return m_renderAsImage; }
    void setBaseFontPointSize(int size) { m_baseFontPointSize = size; }

    FormulaPad *pad() const { return m_pad; }

public slots:
    void onInsert(const QString &mathMl);

signals:
    void detectedImges(QList<QImage> images);
    void detectedFormula(QString formula);

private:
    QPointer<FormulaPad> m_pad;
    std::unique_ptr<MmlDocument> m_mathDocument;
    bool m_renderAsImage = false;
    bool m_deliverTextLine = false;
    int m_baseFontPointSize = 32;
};

#endif // MATHFORMULAINPUTPAD_H
