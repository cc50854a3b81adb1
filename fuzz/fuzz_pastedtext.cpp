// Rich text pasted into a text object being edited: the input is the clipboard's HTML or, when
// the first byte is odd, its "application/x-qrichtext" bytes, pasted through the format bar
// into a bound text, whose layout and HTML are then taken as the board takes them.
#include "fuzzsupport.h"

#include "board/selection.h"
#include "formatbar/texteditui.h"
#include "model/btext.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

namespace {
struct Editing
{
    Editing()
    {
        text.setHtml(QStringLiteral("<p>Before <b>after</b></p>"));
        bar.setTextItem(&text, &frame);
    }
    Selection frame;
    BText text{QRectF(0, 0, 300, 100), QString()};
    TextEditUi bar;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static Editing editing;
    BText &text = editing.text;
    text.setHtml(QStringLiteral("<p>Before <b>after</b></p>"));
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(data[0] % 8 < text.document()->characterCount() ? data[0] % 8 : 0);
    text.setTextCursor(cursor);

    const QByteArray bytes = FuzzSupport::bytes(data + 1, size - 1);
    QMimeData clipboard;
    if (data[0] & 1)
        clipboard.setData(QStringLiteral("application/x-qrichtext"), bytes);
    else
        clipboard.setHtml(QString::fromUtf8(bytes));
    editing.bar.pasteMimeData(&clipboard);

    // What the board does next with the text: lay it out, paint it and record it.
    QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    QStyleOptionGraphicsItem option;
    option.exposedRect = QRectF(0, 0, 64, 64);
    text.paint(&painter, &option, nullptr);
    painter.end();
    text.toHtml();
    text.recordTextVersion();
    return 0;
}
