#ifndef INKFORMRECOGNIZER_H
#define INKFORMRECOGNIZER_H

#include "guardedobject.h"
#include "model/bobject.h"
#include "recognition/shapes/generalshapesrecognizer.h"

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QString>

#include <functional>

class HandRecognitionText;

// What every sketch recogniser of the Inkform tools shares: it is offered the strokes of its
// tool, builds page objects from a finished sketch or withdraws it, and reads handwriting
// inside the sketch through its own text recogniser.
class InkformRecognizer : public QObject
{
    Q_OBJECT
public:
    // Reads the paths as one piece of handwriting in place of the engine.
    using TextReader = std::function<QString(const QList<QPainterPath> &paths)>;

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
    // Why the last text read gave nothing when the reader could not start; empty otherwise.
    QString readFailure() const { return m_readFailure; }
    // "Failed to recognize drawn object", followed by the reader's reason when the last read
    // failed because the reader could not start.
    QString failedMessage() const;
    // An error notification titled "Inkform".
    static void showError(const QString &message);

    // Whether some recogniser waits for its text read; input reaching the controller then is
    // held back until the read has ended.
    static bool isReadingText() { return s_readDepth > 0; }
    // Replaces the handwriting engine for every later read; an empty reader restores it.
    static void setTextReader(TextReader reader);

signals:
    void textIsReady();
    void recognitionFinished(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void processAuxilaryObjects(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void descriptionTimerTimeout();
    // A synchronous text read has returned to its caller.
    void textReadEnded();

public slots:
    // Reads textObjects (text-edit mode on) or textPath (off).
    void runTextRecognition();
    // Stores the text; outside the text-edit mode a lone letter that looks like a digit
    // becomes that digit, since the sketches expect numbers there.
    void textRecognized(QString text);

protected:
    // Reads textPath (text-edit mode off) or textObjects (on) and waits for the result in a
    // local event loop; empty when nothing was recognised.
    QString readText();
    // Reads the strokes together as one text in the text-edit mode; empty for no strokes.
    QString readGroup(const BObjectList &group);

    GeneralShapesRecognizer m_shapeRecognizer;
    HandRecognitionText *m_textRecognizer = nullptr;
    QString m_recognizedText;
    QString m_readFailure;
    bool m_readingWithEngine = false;
    QPainterPath m_textPath;
    // Strokes deleted elsewhere (with their page, say) read as null and are skipped.
    QList<GuardedObject> m_textObjects;

private:
    static int s_readDepth;
};

#endif // INKFORMRECOGNIZER_H
