// HTML that another program dropped or put on the clipboard, as the board takes it: stripped
// of outside resources and shallow tables only, then laid out and painted into a text.
#include "fuzzsupport.h"

#include "model/btext.h"
#include "model/foreignhtml.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(FuzzSupport::bytes(data, size));
    if (!ForeignHtml::isAcceptableSize(html))
        return 0;
    BText text(QRectF(0, 0, 300, 100), QString());
    text.setHtml(ForeignHtml::withoutOutsideResources(html));

    QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    QStyleOptionGraphicsItem option;
    option.exposedRect = QRectF(0, 0, 64, 64);
    text.paint(&painter, &option, nullptr);
    painter.end();
    text.toHtml();
    return 0;
}
