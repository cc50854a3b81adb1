#ifndef INKFORMRECOGNIZER_H
#define INKFORMRECOGNIZER_H

#include "model/bobject.h"

#include <QObject>
#include <QPainterPath>
#include <QString>

class HandRecognitionText;

// What every sketch recogniser of the Inkform tools shares: it is offered the strokes of its
// tool, builds page objects from a finished sketch or withdraws it, and reads handwriting
// inside the sketch through its own text recogniser.
class InkformRecognizer : public QObject
{
    Q_OBJECT
public:
    explicit InkformRecognizer(QObject *parent = nullptr);
    ~InkformRecognizer() override;

    // true keeps the stroke (it stays on the scene as part of a sketch); false lets the board
    // delete it. The path is already flattened.
    virtual bool handleStroke(BObject *stroke, const QPainterPath &path) = 0;
    // Turns every complete sketch into page objects, reported with recognitionFinished().
    virtual void buildObjects() = 0;
    // Withdraws every sketch under construction and reports the strokes to take away.
    virtual void reset() = 0;

    QString recognizedText() const { return m_recognizedText; }
    // An error notification titled "Inkform".
    static void showError(const QString &message);

signals:
    void textIsReady();
    void recognitionFinished(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void processAuxilaryObjects(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void descriptionTimerTimeout();

public slots:
    // Reads textObjects (text-edit mode on) or textPath (off).
    void runTextRecognition();
    // Stores the text; outside the text-edit mode a lone letter that looks like a digit
    // becomes that digit, since the sketches expect numbers there.
    void textRecognized(QString text);

protected:
    HandRecognitionText *m_textRecognizer = nullptr;
    QString m_recognizedText;
    QPainterPath m_textPath;
    BObjectList m_textObjects;
};

#endif // INKFORMRECOGNIZER_H
