#ifndef SHAPERECOGNITION_H
#define SHAPERECOGNITION_H

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>

// Names the shape a single stroke is meant to be from the compass directions the pen took:
// the stroke is resampled in steps of 10 units, each confirmed direction becomes a move,
// repeated moves collapse, and the moves are compared with a list of direction patterns, each
// labelled with a shape type (a ToolSelection::Tools value). Keeps a closed outline through the
// points where the stroke turned.
class ShapeRecognition : public QObject
{
    Q_OBJECT
public:
    enum MoveType {
        M_INVALID = 0,
        M_UP = 1,
        M_DOWN = 2,
        M_LEFT = 3,
        M_RIGHT = 4,
        M_UP_LEFT = 5,
        M_UP_RIGHT = 6,
        M_DOWN_LEFT = 7,
        M_DOWN_RIGHT = 8
    };
    Q_ENUM(MoveType)

    // One confirmed move: its direction and the point its first step reached.
    struct Move
    {
        MoveType type = M_INVALID;
        QPointF point;
    };

    // A direction pattern: a shape type (0 for a stroke's own pattern), its moves and, for a
    // stroke, the point of each move.
    struct Pattern
    {
        int type = 0;
        QList<MoveType> moves;
        QList<QPointF> points;
    };

    explicit ShapeRecognition(QObject *parent = nullptr);

    // The shape type of the stroke, or 0. Replaces the state of the previous call.
    int recognize(const QPainterPath &path);
    // The closed outline of the last recognised stroke; empty when nothing was recognised.
    QPainterPath shapePath() const { return m_detectedPath; }

    QPainterPath sampledPath() const { return m_sampledPath; }
    QString lastPatternText() const { return m_lastPatternText; }
    QList<Move> moves() const { return m_moves; }
    QList<Pattern> patterns() const { return m_patterns; }

    // Each run of equal consecutive moves reduced to its first.
    QList<MoveType> removesDuplicatedMoves(const QList<MoveType> &moves) const;
    // Only the straight moves, runs collapsed; no points.
    Pattern simplifyMovesType(const Pattern &pattern) const;
    // Only the diagonal moves with their points, runs collapsed; the points stay one a move.
    Pattern simplifyMovesDiagonalType(const Pattern &pattern) const;
    static MoveType oppositeMove(MoveType move);
    // "M_UP" ...; empty for a value outside the enum.
    static QString moveName(MoveType move);
    // The same name, read through the meta-enum.
    static QString moveTypeName(MoveType move);
    // The names of the pattern's moves, each followed by one blank.
    static QString patternText(const Pattern &pattern);

private:
    void definePatterns();
    void extractMoves();
    void trackMove(MoveType type, const QPointF &point);
    int matchExactPattern(const Pattern &stroke) const;
    int matchByProbability(const Pattern &stroke) const;
    // Summed over the stroke's moves, how many equal moves the defined pattern holds.
    static int commonMoves(const Pattern &stroke, const Pattern &defined);
    static QPainterPath buildShapePath(const Pattern &stroke);
    static QString moveListText(const QList<MoveType> &moves);

    QPainterPath m_sampledPath;
    QString m_lastPatternText;
    QList<Move> m_moves;
    QList<Pattern> m_patterns;
    QPainterPath m_detectedPath;

    // The run tracker of the move extraction: one open run and how often it was confirmed.
    bool m_runOpen = false;
    Move m_run;
    int m_runCount = 0;
};

#endif // SHAPERECOGNITION_H
