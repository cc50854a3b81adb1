// SVG content read as the foreign-format readers read it: every token through the element
// reader onto the pages of a document, the run styles put into its texts, each text split
// into paragraphs, the pages painted and every object written back as SVG.
#include "fuzzsupport.h"

#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bobjectaction.h"
#include "formats/svg/applytextstyles.h"
#include "formats/svg/svgcodec.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
class WriteBack : public BObjectAction
{
public:
    WriteBack(SvgCodec *codec, QXmlStreamWriter *writer)
        : m_codec(codec)
        , m_writer(writer)
    {
    }
    void apply(BObject *object) override
    {
        m_codec->writeObject(object, m_writer, QString(), nullptr, QStringList(), 1);
    }

private:
    SvgCodec *m_codec;
    QXmlStreamWriter *m_writer;
};

class Forward : public BObjectAction
{
public:
    explicit Forward(BObjectAction *inner)
        : m_inner(inner)
    {
    }
    void apply(BObject *object) override { m_inner->apply(object); }

private:
    BObjectAction *m_inner;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BDocument document(BDocument::BoardDocument);
    {
        SvgCodec codec;
        // The first input byte chooses how the readers differ: how text lines are found, and
        // whether objects have a page before the first "page" element (the IWB reader has none).
        const char mode = size > 0 ? static_cast<char>(data[0]) : 0;
        codec.setPositionedTextLines(mode & 1);
        codec.setThreadedImageLoading(false);
        QXmlStreamReader reader(FuzzSupport::bytes(data, size));
        BPage *page = (mode & 2) ? nullptr : document.page(0);
        BObject *current = nullptr;
        QString buffer;
        while (!reader.atEnd()) {
            reader.readNext();
            codec.readElement(&reader, &document, page, current, buffer);
        }
        Forward styles(codec.textStylesAction());
        for (BPage *each : document.pages()) {
            forEachPageObject(each, styles);
            for (BObject *object : each->objectList())
                codec.splitTextParagraphs(object, each, nullptr, nullptr);
        }
    }
    FuzzSupport::settle();
    FuzzSupport::paintPages(&document);
    QString written;
    QXmlStreamWriter writer(&written);
    SvgCodec codec;
    WriteBack back(&codec, &writer);
    for (BPage *page : document.pages())
        forEachTopLevelObject(page, back);
    FuzzSupport::settle();
    return 0;
}
