#include "inkform.h"

#include "core/settings.h"
#include "inkformflowchart.h"
#include "inkformpiechart.h"
#include "inkformrecognizer.h"
#include "records/toolselection.h"

namespace {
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
    if (!factories().contains(ToolSelection::T_INKFORM_FLOW_CHART)) {
        registerRecognizer(ToolSelection::T_INKFORM_FLOW_CHART,
                           []() -> InkformRecognizer * { return new InkformFlowChart(); });
    }
}

Inkform *Inkform::instance()
{
    // Lives to the end of the run, as do its recognisers.
    static Inkform *controller = new Inkform();
    return controller;
}

void Inkform::registerRecognizer(int kind, RecognizerFactory factory)
{
    factories().insert(kind, std::move(factory));
}

void Inkform::setKind(int kind)
{
    if (m_recognizers.isEmpty()) {
        connect(ToolSelection::instance(), &ToolSelection::currentToolChanged, this,
                &Inkform::toolChanged, Qt::UniqueConnection);
    }
    if (kind == m_currentTool)
        return;
    if (InkformRecognizer *previous = m_recognizers.value(m_currentTool))
        previous->reset();
    m_currentTool = kind;
    if (InkformRecognizer *known = m_recognizers.value(kind)) {
        m_currentRecognizer = known;
        return;
    }

    const RecognizerFactory factory = factories().value(kind);
    m_currentRecognizer = factory ? factory() : nullptr;
    if (!m_currentRecognizer)
        return;
    connect(m_currentRecognizer, &InkformRecognizer::recognitionFinished, this,
            &Inkform::recognitionFinished);
    connect(m_currentRecognizer, &InkformRecognizer::processAuxilaryObjects, this,
            &Inkform::processAuxilaryObjects);
    connect(m_currentRecognizer, &InkformRecognizer::descriptionTimerTimeout, this,
            &Inkform::descriptionTimerTimeout);
    m_recognizers.insert(kind, m_currentRecognizer);

    // Sketch strokes need a visible width even when the tool was left at none.
    ToolSelection *tools = ToolSelection::instance();
    ToolSelection::ToolParams params = tools->currentParams();
    if (params.width == 0) {
        params.width = Settings::instance()->penWidthMinimum;
        tools->setCurrentParams(params, false);
    }
}

bool Inkform::processStroke(BObject *stroke, const QPainterPath &path)
{
    return m_currentRecognizer ? m_currentRecognizer->handleStroke(stroke, path) : false;
}

BText *Inkform::flowChartNote(BPath *shape)
{
    auto *flowChart = qobject_cast<InkformFlowChart *>(
            m_recognizers.value(ToolSelection::T_INKFORM_FLOW_CHART));
    return flowChart ? flowChart->noteForShape(shape) : nullptr;
}

void Inkform::toolChanged()
{
    if (m_currentRecognizer)
        m_currentRecognizer->reset();
    m_currentRecognizer = nullptr;
    m_currentTool = 0;
}
