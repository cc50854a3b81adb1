#ifndef INKFORM_H
#define INKFORM_H

#include "model/bobject.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPainterPath>

#include <functional>

class BPath;
class BText;
class InkformRecognizer;

// The Inkform controller: one sketch recogniser per Inkform tool, created on the tool's first
// use and kept for the run, and the strokes of the current tool routed to its recogniser.
// The recognisers' result signals reach the board through this one object.
//
// While a recogniser waits for a handwriting read, input for the recognisers (strokes, start,
// clear, the resets of tool changes, the pie chart's description timer) is held back and run
// in order once the read has ended, so no recogniser is entered half-way through its work.
class Inkform : public QObject
{
    Q_OBJECT
public:
    using RecognizerFactory = std::function<InkformRecognizer *()>;

    static Inkform *instance();

    // Each recogniser class makes itself known under its tool value (1056 to 1060).
    static void registerRecognizer(int tool, RecognizerFactory factory);

    // Makes the recogniser of that Inkform tool current, creating it on first use. The same
    // tool again changes nothing; another tool first withdraws the previous tool's sketch.
    void setTool(int tool);
    // The current recogniser's answer; false (delete the stroke) when there is none.
    bool handleStroke(BObject *stroke, const QPainterPath &path);
    // A stroke finished in the text-edit mode, routed by the current tool; the board keeps
    // the stroke whatever the answer.
    bool handleTextStroke(BObject *stroke, const QPainterPath &path);
    // The palette's start and clear: build or withdraw the current recogniser's sketches.
    void buildObjects();
    void clear();

    // The flow-chart recogniser's note for the shape; null until that recogniser exists.
    BText *noteForFlowChartShape(BPath *shape);

    InkformRecognizer *currentRecognizer() const { return m_currentRecognizer; }
    int currentTool() const { return m_currentTool; }
    InkformRecognizer *recognizer(int tool) const { return m_recognizers.value(tool); }

signals:
    void recognitionFinished(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void processAuxilaryObjects(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void descriptionTimerTimeout();
    // The board is about to delete these page objects.
    void objectsAboutToBeDeleted(BObjectList objects);

public slots:
    // Any tool choice, even of the same tool, withdraws the current sketch; the next stroke
    // picks its recogniser again.
    void toolChanged();

private slots:
    void runHeldInput();
    void onDescriptionTimerTimeout();

private:
    Inkform();
    // Runs the input now, or after the text read that is waiting.
    void runOrHold(std::function<void()> input);
    bool offerStroke(InkformRecognizer *recognizer, int tool, BObject *stroke,
                     const QPainterPath &path, bool textMode);

    QMap<int, InkformRecognizer *> m_recognizers;
    InkformRecognizer *m_currentRecognizer = nullptr;
    int m_currentTool = 0;
    QList<std::function<void()>> m_heldInput;
    bool m_runningHeldInput = false;
};

#endif // INKFORM_H
