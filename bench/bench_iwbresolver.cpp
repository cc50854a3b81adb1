// Finding the links of an IWB file with 1,000 pictures: every picture's reference is looked up
// among the "iwb:link" elements of a content document of 1,000 pictures and 1,000 links, half
// naming their element by "ref" and half by "id" (goal: under 50 ms for all 1,000 lookups,
// the links read once; about 3.4 ms). Each run reports how many references were found to be
// external.
#include "benchmain.h"
#include "model/bdocument.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbiriresolver.h"

namespace {
constexpr int kPictures = 1000;

QByteArray contentWithPictures()
{
    QString pictures;
    QString links;
    for (int i = 0; i < kPictures; ++i) {
        pictures += QStringLiteral(
                            "<image id=\"pic%1\" x=\"%2\" y=\"10\" width=\"16\" height=\"12\" "
                            "xlink:href=\"pic%1.png\"/>\n")
                            .arg(i)
                            .arg(i % 700);
        links += QStringLiteral("<iwb:link %1=\"pic%2\" file=\"%3\"/>\n")
                         .arg(i % 2 ? QStringLiteral("id") : QStringLiteral("ref"))
                         .arg(i)
                         .arg(i % 10 ? QStringLiteral("internal") : QStringLiteral("external"));
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" "
                          "xmlns:svg=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.0\">\n"
                          "<svg:svg width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">"
                          "<svg:pageset><svg:page id=\"p1\">\n%1</svg:page></svg:pageset>"
                          "</svg:svg>\n%2</iwb>\n")
            .arg(pictures, links)
            .toUtf8();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

void resolveThousandPictures(benchmark::State &state)
{
    const QByteArray content = contentWithPictures();
    BDocument document(BDocument::BoardDocument);
    IwbFile file;
    file.setDocument(&document);
    // The program's log goes to its file; here it would measure the terminal.
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    int external = 0;
    for (auto _ : state) {
        IwbIriResolver resolver(&content, &file);
        external = 0;
        for (int i = 0; i < kPictures; ++i) {
            const QString id = QStringLiteral("pic%1").arg(i);
            if (resolver.linkFileOf(id) == QLatin1String("external"))
                ++external;
            benchmark::DoNotOptimize(resolver.resolve(id + QStringLiteral(".png"), id));
        }
    }
    qInstallMessageHandler(previous);
    state.counters["external"] = external;
    state.counters["goal_ms"] = 50.0;
}
} // namespace

BENCHMARK(resolveThousandPictures)->Unit(benchmark::kMillisecond);

TAVRIN_BENCHMARK_MAIN()
