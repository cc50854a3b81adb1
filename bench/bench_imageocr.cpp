// The OCR window: one step of the threshold slider on a 12-megapixel picture (copy, filter,
// show) for each filter, the adaptive filter across its window sizes, a text job over one
// region of an A4 page at 300 dpi, and the engine's start for a second job in the same
// language, which must not load the language again.
#include "benchmain.h"
#include "core/ocrengine.h"
#include "core/ocrengineloader.h"
#include "ocr_speech/imageocr.h"
#include "ocr_speech/imageocrwidget.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customsliderwidget.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSpinBox>

#include <memory>

namespace {
constexpr int kAdaptive = 5;
constexpr double kBinaryGoalMs = 80;
constexpr double kAdaptiveGoalMs = 250;
constexpr double kSecondInitGoalMs = 50;

// A photographed worksheet: grey paper with a light gradient and lines of text.
QImage page(const QSize &size, int pixelSize)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient paper(0, 0, size.width(), size.height());
    paper.setColorAt(0, QColor(235, 235, 228));
    paper.setColorAt(1, QColor(190, 192, 186));
    painter.fillRect(picture.rect(), paper);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 35));
    for (int y = pixelSize * 3; y < size.height() - pixelSize; y += pixelSize * 2)
        painter.drawText(pixelSize * 2, y,
                         QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789"));
    return picture;
}

void stepSlider(benchmark::State &state, int filter, int windowSize)
{
    ImageOcrWidget window;
    window.setImage(page(QSize(4000, 3000), 60));
    window.findChild<CustomComboBox *>(QStringLiteral("cB_ThresholdType"))->setCurrentIndex(filter);
    window.findChild<QSpinBox *>(QStringLiteral("sB_WindowSize"))->setValue(windowSize);
    auto *slider = window.findChild<CustomSliderWidget *>(QStringLiteral("hS_Threashold"));
    slider->setValue(40);
    bool up = true;
    for (auto _ : state) {
        // One step of the slider, as its arrow keys and buttons make.
        if (up)
            slider->stepUp();
        else
            slider->stepDown();
        up = !up;
    }
    state.counters["goal_ms"] = filter == kAdaptive ? kAdaptiveGoalMs : kBinaryGoalMs;
}

void BM_ThresholdStep(benchmark::State &state)
{
    stepSlider(state, int(state.range(0)), 16);
}
BENCHMARK(BM_ThresholdStep)->DenseRange(0, 5)->Iterations(5)->Unit(benchmark::kMillisecond);

// The adaptive filter's time must not grow with its window.
void BM_AdaptiveWindow(benchmark::State &state)
{
    stepSlider(state, kAdaptive, int(state.range(0)));
}
BENCHMARK(BM_AdaptiveWindow)->Arg(8)->Arg(64)->Arg(256)->Arg(900)->Iterations(5)
        ->Unit(benchmark::kMillisecond);

void BM_TextJobA4Region(benchmark::State &state)
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PLUGIN_DIR));
    const QImage a4 = page(QSize(2480, 3508), 42);
    ImageOCR worker;
    worker.setImage(&a4);
    worker.setLanguage(QStringLiteral("eng"));
    worker.setDataPath(ImageOCR::defaultDataPath());
    worker.setJobType(ImageOCR::JOB_TEXT);
    worker.setRegions({QRect(60, 100, 2300, 800)});
    QString text;
    QObject::connect(&worker, &ImageOCR::recognized, &worker,
                     [&text](const QString &found) { text = found; });
    bool failed = false;
    QObject::connect(&worker, &ImageOCR::error, &worker, [&failed] { failed = true; });
    for (auto _ : state)
        worker.startJob();
    if (failed || text.isEmpty())
        state.SkipWithError("the OCR engine or its English data is missing");
}
BENCHMARK(BM_TextJobA4Region)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SecondInitSameLanguage(benchmark::State &state)
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PLUGIN_DIR));
    std::unique_ptr<OcrEngine> engine = OcrEngineLoader::createEngine();
    const QString folder = ImageOCR::defaultDataPath();
    if (!engine || !engine->init(folder, QStringLiteral("eng"))) {
        state.SkipWithError("the OCR engine or its English data is missing");
        return;
    }
    for (auto _ : state)
        engine->init(folder, QStringLiteral("eng"));
    state.counters["goal_ms"] = kSecondInitGoalMs;
}
BENCHMARK(BM_SecondInitSameLanguage)->Iterations(10)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
