// A whole flipchart opened as the program opens it: the container unpacked into its import
// folder, the object graph built and dumped, the pages with their backgrounds and grids made
// and moved into the lesson, and the pages painted; then the same file unpacked again and its
// pages written as SVG files into a temporary folder.
#include "fuzzsupport.h"

#include "formats/flipchart/flipchartconverter.h"
#include "formats/flipchart/flipchartgraph.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/flipchart/svgadaptor.h"
#include "model/bdocument.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeInput(QStringLiteral("input.flipchart"), data, size);
    if (path.isEmpty())
        return 0;
    {
        BDocument document(BDocument::BoardDocument);
        PrometheanFile file;
        file.setDocument(&document);
        if (file.load(path)) {
            FuzzSupport::settle();
            FuzzSupport::paintPages(&document);
        }
    }
    FuzzSupport::settle();
    {
        QTemporaryDir folder;
        FlipchartGraph graph;
        FlipchartConverter converter(folder.path(), &graph);
        if (converter.processFile(path))
            PrometheanImport::SVGAdaptor svg(converter.outputDir(), folder.path(), &graph);
    }
    return 0;
}
