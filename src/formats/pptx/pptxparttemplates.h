#ifndef PPTXPARTTEMPLATES_H
#define PPTXPARTTEMPLATES_H

#include <QByteArray>

// The XML text of every part of the presentations the program writes: fixed text for one
// slide master with its theme and a vertical-text layout, with the slide list, the slide
// size, the layout list and the picture's place filled in. Lengths are in EMU.
class PptxPartTemplates
{
public:
    static QByteArray presentation(int slideCount, int slideWidth, int slideHeight);
    static QByteArray slide(int x, int y, int width, int height);
    static QByteArray slideLayout();
    static QByteArray slideMaster(int layoutCount);
    static QByteArray theme();
    static QByteArray presProps();
    static QByteArray viewProps();
    static QByteArray tableStyles();
};

#endif // PPTXPARTTEMPLATES_H
