#ifndef FORMULAPAD_H
#define FORMULAPAD_H

#include <QString>
#include <QTimer>
#include <QWidget>

class FormulaInkCanvas;
class MmlWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class StrokesRecognizer;

// The handwritten formula panel: the user writes on the canvas, a short pause after each
// stroke has the writing read, and the text (which the user may correct, "x^2" for a power)
// is shown as a formula. Insert hands the formula over as MathML.
class FormulaPad : public QWidget
{
    Q_OBJECT
public:
    explicit FormulaPad(QWidget *parent = nullptr);

    QString formulaText() const;
    void setFormulaText(const QString &text);
    QString mathMl() const { return m_mathMl; }
    // Empties the canvas and the formula.
    void clear();

signals:
    void insertRequested(QString mathMl);
    void closeRequested();

private:
    void readWriting();
    void onRecognized(const QString &text);
    void onTextChanged(const QString &text);

    FormulaInkCanvas *m_canvas = nullptr;
    QLineEdit *m_text = nullptr;
    // Tells why the writing could not be read.
    QLabel *m_status = nullptr;
    MmlWidget *m_preview = nullptr;
    QPushButton *m_insert = nullptr;
    StrokesRecognizer *m_reader = nullptr;
    QTimer m_pause;
    QString m_mathMl;
    // Answers to requests made before the last clear are stale.
    int m_requests = 0;
    int m_answers = 0;
    int m_staleUpTo = 0;
};

#endif // FORMULAPAD_H
