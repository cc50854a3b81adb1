/*
 * Builds sketch recognisers from a table of factories keyed by tool value and passes strokes and
 * commands on to them. setTool() has to choose a recogniser before strokes are taken; without one
 * they are refused. Input goes straight through when no text is being read and nothing is queued.
 * Otherwise it becomes a closure in m_heldInput, which runHeldInput() empties from the front once
 * a recogniser's textReadEnded arrives. The closures carry the recogniser they were meant for,
 * since the current one may have changed by the time they run.
 */
#include "inkform.h"

#include "core/settings.h"
#include "guardedobject.h"
#include "inkformbarchart.h"
#include "inkformflowchart.h"
#include "inkformlinechart.h"
#include "inkformmindmap.h"
#include "inkformpiechart.h"
#include "inkformrecognizer.h"
#include "records/toolselection.h"

#include <QTimer>

namespace {
// The board starts every pen stroke with a dot one unit up and left of the pointer, so that a
// tap shows; it is no part of what was drawn, and a sketch's geometry is measured without it.
QPainterPath withoutStartDot(const QPainterPath &path)
{
    // A tap consists of just the move and the dot, so it is returned whole; without the dot
    // nothing drawable would remain.
    if (path.elementCount() < 3)
        return path;
    const QPointF start = path.elementAt(0);
    const QPainterPath::Element dot = path.elementAt(1);
    // The dot is known by its place: a stroke starting at (10, 10) has it at (9, 9). A path whose
    // second point lies elsewhere comes back unchanged.
    if (!dot.isLineTo() || QPointF(dot) != start - QPointF(1, 1))
        return path;
    QPainterPath drawn(start);
    // Element 0 already starts the new path and element 1 is the dot, so copying begins at 2. With
    // the dot kept, a sketch spanning (10, 10) to (50, 30) would measure from (9, 9).
    for (int i = 2; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            drawn.moveTo(element);
        else
            drawn.lineTo(element);
    }
    return drawn;
}

// A static inside a function is built on the first call, so factories can be registered before the
// controller exists, even while other statics are being set up.
QMap<int, Inkform::RecognizerFactory> &factories()
{
    static QMap<int, Inkform::RecognizerFactory> registered;
    return registered;
}
} // namespace

Inkform::Inkform()
{
    // The recognisers built here; a registration made earlier (a test's) is kept.
    if (!factories().contains(ToolSelection::T_INKFORM_PIE_CHART)) {
        registerRecognizer(ToolSelection::T_INKFORM_PIE_CHART, []() -> InkformRecognizer * {
            auto *pie = new InkformPieChart();
            pie->clearDescriptionState();
            return pie;
        });
    }
    if (!factories().contains(ToolSelection::T_INKFORM_BAR_CHART)) {
        registerRecognizer(ToolSelection::T_INKFORM_BAR_CHART,
                           []() -> InkformRecognizer * { return new InkformBarChart(); });
    }
    if (!factories().contains(ToolSelection::T_INKFORM_LINE_CHART)) {
        registerRecognizer(ToolSelection::T_INKFORM_LINE_CHART,
                           []() -> InkformRecognizer * { return new InkformLineChart(); });
    }
    if (!factories().contains(ToolSelection::T_INKFORM_FLOW_CHART)) {
        registerRecognizer(ToolSelection::T_INKFORM_FLOW_CHART,
                           []() -> InkformRecognizer * { return new InkformFlowChart(); });
    }
    if (!factories().contains(ToolSelection::T_INKFORM_MIND_MAP)) {
        registerRecognizer(ToolSelection::T_INKFORM_MIND_MAP,
                           []() -> InkformRecognizer * { return new InkformMindMap(); });
    }
}

Inkform *Inkform::instance()
{
    // Lives to the end of the run, as do its recognisers.
    static Inkform *controller = new Inkform();
    return controller;
}

// Replaces an earlier factory for the same tool, but a recogniser that setTool() has already
// created stays in use, because the factory is asked only when m_recognizers has no entry.
void Inkform::registerRecognizer(int tool, RecognizerFactory factory)
{
    factories().insert(tool, std::move(factory));
}

void Inkform::runOrHold(std::function<void()> input)
{
    // The queue is tested as well as the read: textReadEnded arrives through the event loop, so a
    // read can be over while strokes still wait. A clear() run at once in that gap would overtake
    // them.
    if (InkformRecognizer::isReadingText() || m_runningHeldInput || !m_heldInput.isEmpty()) {
        m_heldInput.append(std::move(input));
        return;
    }
    input();
}

void Inkform::runHeldInput()
{
    // If an item handles events while it waits for a read, this slot can be called from inside the
    // loop below. Returning leaves the rest to that outer loop, so no held item starts within
    // another.
    if (m_runningHeldInput)
        return;
    m_runningHeldInput = true;
    // Input that arrives while one held item reads text queues behind the rest.
    while (!m_heldInput.isEmpty() && !InkformRecognizer::isReadingText()) {
        const std::function<void()> input = m_heldInput.takeFirst();
        input();
    }
    m_runningHeldInput = false;
}

void Inkform::setTool(int tool)
{
    // The connection is unique because this branch is taken again for as long as no recogniser has
    // been created; a second connection would run toolChanged() twice for one tool choice.
    if (m_recognizers.isEmpty()) {
        connect(ToolSelection::instance(), &ToolSelection::currentToolChanged, this,
                &Inkform::toolChanged, Qt::UniqueConnection);
    }
    if (tool == m_currentTool)
        return;
    // The closure holds the previous recogniser itself, so a delayed reset still reaches the right
    // sketch after the switch below.
    if (InkformRecognizer *previous = m_recognizers.value(m_currentTool))
        runOrHold([previous]() { previous->reset(); });
    m_currentTool = tool;
    if (InkformRecognizer *known = m_recognizers.value(tool)) {
        m_currentRecognizer = known;
        return;
    }

    // An unregistered tool yields an empty function and therefore no recogniser. It still becomes
    // the current tool, and strokes are refused until another one is chosen.
    const RecognizerFactory factory = factories().value(tool);
    m_currentRecognizer = factory ? factory() : nullptr;
    if (!m_currentRecognizer)
        return;
    connect(m_currentRecognizer, &InkformRecognizer::recognitionFinished, this,
            &Inkform::recognitionFinished);
    connect(m_currentRecognizer, &InkformRecognizer::processAuxilaryObjects, this,
            &Inkform::processAuxilaryObjects);
    connect(m_currentRecognizer, &InkformRecognizer::descriptionTimerTimeout, this,
            &Inkform::onDescriptionTimerTimeout);
    // Held input runs once the reading recogniser has finished with its stroke.
    connect(m_currentRecognizer, &InkformRecognizer::textReadEnded, this, &Inkform::runHeldInput,
            Qt::QueuedConnection);
    m_recognizers.insert(tool, m_currentRecognizer);

    // Sketch strokes need a visible width even when the tool was left at none.
    ToolSelection *tools = ToolSelection::instance();
    ToolSelection::ToolParams params = tools->currentParams();
    if (params.width == 0) {
        params.width = Settings::instance()->penWidthMinimum;
        tools->setCurrentParams(params, false);
    }
}

// Sketch strokes share one virtual entry, while text strokes go to a method that depends on the
// class, hence the switch. A cast gives null when a registered factory supplied some other class
// for the tool, and the stroke is then refused.
bool Inkform::offerStroke(InkformRecognizer *recognizer, int tool, BObject *stroke,
                          const QPainterPath &path, bool textMode)
{
    if (!recognizer)
        return false;
    const QPainterPath drawn = withoutStartDot(path);
    if (!textMode)
        return recognizer->handleStroke(stroke, drawn);
    switch (tool) {
    case ToolSelection::T_INKFORM_PIE_CHART:
        if (auto *pie = qobject_cast<InkformPieChart *>(recognizer))
            return pie->handleDescriptionStroke(stroke, drawn);
        return false;
    case ToolSelection::T_INKFORM_BAR_CHART:
        if (auto *bar = qobject_cast<InkformBarChart *>(recognizer))
            return bar->handleDescriptionStroke(stroke, drawn);
        return false;
    case ToolSelection::T_INKFORM_LINE_CHART:
        if (auto *line = qobject_cast<InkformLineChart *>(recognizer))
            return line->handleDescriptionStroke(stroke, drawn);
        return false;
    case ToolSelection::T_INKFORM_FLOW_CHART:
        return recognizer->handleStroke(stroke, drawn);
    case ToolSelection::T_INKFORM_MIND_MAP:
        if (auto *mindMap = qobject_cast<InkformMindMap *>(recognizer))
            return mindMap->findDescribedObject(stroke, drawn);
        return false;
    default:
        return false;
    }
}

bool Inkform::handleStroke(BObject *stroke, const QPainterPath &path)
{
    if (!m_currentRecognizer)
        return false;
    if (!InkformRecognizer::isReadingText() && m_heldInput.isEmpty() && !m_runningHeldInput)
        return offerStroke(m_currentRecognizer, m_currentTool, stroke, path, false);

    // Kept on the scene for now; if its recogniser refuses it later, it goes the way of a
    // withdrawn sketch stroke.
    InkformRecognizer *recognizer = m_currentRecognizer;
    const int tool = m_currentTool;
    // The stroke may be deleted while it waits; the guard then yields null and the closure does
    // nothing.
    const GuardedObject guarded(stroke);
    m_heldInput.append([this, recognizer, tool, guarded, path]() {
        BObject *alive = guarded.get();
        if (alive && !offerStroke(recognizer, tool, alive, path, false))
            emit recognitionFinished({}, {alive});
    });
    // True although the recogniser has not seen the stroke yet, because false would have the board
    // delete it.
    return true;
}

bool Inkform::handleTextStroke(BObject *stroke, const QPainterPath &path)
{
    if (!m_currentRecognizer)
        return false;
    if (!InkformRecognizer::isReadingText() && m_heldInput.isEmpty() && !m_runningHeldInput)
        return offerStroke(m_currentRecognizer, m_currentTool, stroke, path, true);

    InkformRecognizer *recognizer = m_currentRecognizer;
    const int tool = m_currentTool;
    const GuardedObject guarded(stroke);
    m_heldInput.append([this, recognizer, tool, guarded, path]() {
        // The answer is dropped here: a refused text stroke stays on the board, so no removal is
        // sent as in handleStroke().
        if (BObject *alive = guarded.get())
            offerStroke(recognizer, tool, alive, path, true);
    });
    return true;
}

void Inkform::buildObjects()
{
    // The recogniser is taken now and not when the closure runs, so a held start builds the sketch
    // it was given for even if the tool changes in between.
    if (InkformRecognizer *recognizer = m_currentRecognizer)
        runOrHold([recognizer]() { recognizer->buildObjects(); });
}

void Inkform::clear()
{
    if (InkformRecognizer *recognizer = m_currentRecognizer)
        runOrHold([recognizer]() { recognizer->reset(); });
}

void Inkform::onDescriptionTimerTimeout()
{
    // The timer can fire during a read; holding the signal keeps its place behind the strokes
    // already waiting.
    runOrHold([this]() { emit descriptionTimerTimeout(); });
}

BText *Inkform::noteForFlowChartShape(BPath *shape)
{
    auto *flowChart = qobject_cast<InkformFlowChart *>(
            m_recognizers.value(ToolSelection::T_INKFORM_FLOW_CHART));
    // The cast passes null through, so this one test covers both a missing recogniser and one of
    // another class.
    return flowChart ? flowChart->noteForShape(shape) : nullptr;
}

void Inkform::toolChanged()
{
    if (InkformRecognizer *recognizer = m_currentRecognizer)
        runOrHold([recognizer]() { recognizer->reset(); });
    // Clearing the tool too lets the next setTool() get past its same-tool check, even for the
    // same tool, and fetch the stored recogniser again. A held reset has its own copy of the
    // pointer.
    m_currentRecognizer = nullptr;
    m_currentTool = 0;
}

#include "moc_inkform.cpp"
