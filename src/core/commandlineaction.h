#ifndef COMMANDLINEACTION_H
#define COMMANDLINEACTION_H

#include "records/pagebackground.h"

#include <QPointF>
#include <QRectF>
#include <QString>

// One queued "--action" of the command line.
struct CommandLineAction
{
    int type = 0;
    QString path;
    QString text;
    QPointF point;
    QRectF rect;
    PageBackground background;
    int index = -1;
};

#endif // COMMANDLINEACTION_H
