#ifndef CHARTSKETCHRIG_H
#define CHARTSKETCHRIG_H

#include "common/handwritingglyphs.h"
#include "common/sketchstrokes.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "model/bpath.h"
#include "recognition/inkform/inkformrecognizer.h"
#include "records/toolselection.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QSignalSpy>
#include <QStringList>

// What the chart-sketch tests share: strokes as a hand draws them (owned by the rig), the
// readings a test chooses in place of the engine, and the messages the recogniser shows.
class ChartSketchRig
{
public:
    explicit ChartSketchRig(ToolSelection::Tools tool)
        : m_tool(tool)
    {
        qRegisterMetaType<BObjectList>();
    }
    ~ChartSketchRig()
    {
        InkformRecognizer::setTextReader({});
        ToolSelection::instance()->setInkformTextEditActive(false);
        qDeleteAll(m_strokes);
    }

    BPath *stroke(const QPainterPath &path)
    {
        auto *made = new BPath(m_tool);
        made->setPath(path, false);
        m_strokes.append(made);
        return made;
    }
    BPath *stroke(const QList<QPointF> &points) { return stroke(SketchStrokes::pathOf(points)); }
    BPath *line(QPointF from, QPointF to, int steps = 12)
    {
        return stroke(SketchStrokes::straightLine(from, to, steps));
    }
    // One pen stroke per written stroke, as the board keeps them.
    QList<BPath *> written(const QString &text, QPointF origin, double height)
    {
        HandwritingGlyphs::Hand hand;
        hand.height = height;
        hand.origin = origin;
        QList<BPath *> strokes;
        for (const QPainterPath &path : HandwritingGlyphs::writePaths(text, hand))
            strokes.append(stroke(path));
        return strokes;
    }

    // The engine reads each path set as the text given for its first point's neighbourhood;
    // a stroke met nowhere reads as nothing.
    void readAs(const QList<QPair<QRectF, QString>> &readings)
    {
        InkformRecognizer::setTextReader([readings](const QList<QPainterPath> &paths) {
            if (paths.isEmpty() || paths.first().elementCount() == 0)
                return QString();
            const QPointF first = paths.first().elementAt(0);
            for (const auto &reading : readings) {
                if (reading.first.contains(first))
                    return reading.second;
            }
            return QString();
        });
    }
    void readAllAs(const QString &text)
    {
        InkformRecognizer::setTextReader([text](const QList<QPainterPath> &) { return text; });
    }

    // The message of the newest notification, which are all cleared; empty when none came.
    static QString lastMessage()
    {
        const QVector<NotificationWidget *> toasts = Notification::instance()->notifications();
        const QString message = toasts.isEmpty() ? QString() : toasts.last()->message();
        Notification::instance()->removeAll();
        return message;
    }

private:
    ToolSelection::Tools m_tool;
    QList<BPath *> m_strokes;
};

#endif // CHARTSKETCHRIG_H
