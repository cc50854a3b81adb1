#ifndef INKFORM_H
#define INKFORM_H

#include "model/bobject.h"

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
class Inkform : public QObject
{
    Q_OBJECT
public:
    using RecognizerFactory = std::function<InkformRecognizer *()>;

    static Inkform *instance();

    // Each recogniser class makes itself known under its tool value (1056 to 1060).
    static void registerRecognizer(int kind, RecognizerFactory factory);

    // Makes the recogniser of that Inkform tool current, creating it on first use. The same
    // kind again changes nothing; another kind first withdraws the previous kind's sketch.
    void setKind(int kind);
    // The current recogniser's answer; false (delete the stroke) when there is none.
    bool processStroke(BObject *stroke, const QPainterPath &path);

    // The flow-chart recogniser's note for the shape; null until that recogniser exists.
    BText *flowChartNote(BPath *shape);

    InkformRecognizer *currentRecognizer() const { return m_currentRecognizer; }
    int currentTool() const { return m_currentTool; }

signals:
    void recognitionFinished(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void processAuxilaryObjects(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void descriptionTimerTimeout();

public slots:
    // Any tool choice, even of the same tool, withdraws the current sketch; the next stroke
    // picks its recogniser again.
    void toolChanged();

private:
    Inkform();

    QMap<int, InkformRecognizer *> m_recognizers;
    InkformRecognizer *m_currentRecognizer = nullptr;
    int m_currentTool = 0;
};

#endif // INKFORM_H
