/*
 * Turns a stroke into a list of compass moves and picks the shape whose move list fits best.
 * recognize() resamples the path, extractMoves() names the direction of each step, and trackMove()
 * filters out directions that do not last. Repeated moves then collapse into one pattern, which is
 * tried for an exact match before the looser scoring. Results stay in members until the next call,
 * and the run tracker is reset at the start of each extraction.
 */
#include "shaperecognition.h"

#include "core/logger.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QMetaEnum>

#include <cmath>
#include <cstdlib>

namespace {
// The stroke is resampled in steps of this length.
constexpr double kStepLength = 10.0;
// A coordinate change this small in either direction is no move along that axis.
constexpr double kDeadBand = 5.0;
// A run is confirmed once it was seen more often than this after it opened.
constexpr int kRunThreshold = 0;
// Defined patterns further than this many moves from the stroke's are not compared.
constexpr int kMaxMoveCountDifference = 2;

// Every stage explains itself in the log, on a verbose run only: a recognition runs as the
// pen lifts.
bool verbose()
{
    return Logger::instance()->level() >= Logger::Verbose;
}

// Both limits are inclusive. A full step of 10 units counts as diagonal only if it moves more than
// 5 along both axes, that is, between about 30 and 60 degrees from an axis.
bool isSmall(double delta)
{
    return -kDeadBand <= delta && delta <= kDeadBand;
}

// Relies on the enum order: the straight moves are 1 to 4 and the diagonal ones 5 to 8. A value
// inserted between them would break this test and the next.
bool isStraight(ShapeRecognition::MoveType move)
{
    return move >= ShapeRecognition::M_UP && move <= ShapeRecognition::M_RIGHT;
}

bool isDiagonal(ShapeRecognition::MoveType move)
{
    return move >= ShapeRecognition::M_UP_LEFT && move <= ShapeRecognition::M_DOWN_RIGHT;
}
} // namespace

ShapeRecognition::ShapeRecognition(QObject *parent)
    : QObject(parent)
{
    definePatterns();
}

// Appends without clearing, so it is meant to run once, from the constructor. The order matters
// for scoring, where the earlier pattern wins a tie.
void ShapeRecognition::definePatterns()
{
    const auto add = [this](int type, const QList<MoveType> &moves) {
        Pattern pattern;
        pattern.type = type;
        pattern.moves = moves;
        m_patterns.append(pattern);
    };
    add(ToolSelection::T_SHAPE_RECTANGLE, {M_DOWN, M_RIGHT, M_UP, M_LEFT});
    add(ToolSelection::T_SHAPE_TRIANGLE, {M_DOWN_LEFT, M_RIGHT, M_UP_LEFT});
    add(ToolSelection::T_SHAPE_ELLIPSE,
        {M_LEFT, M_DOWN_LEFT, M_DOWN, M_DOWN_RIGHT, M_RIGHT, M_UP_RIGHT, M_UP, M_UP_LEFT});
    add(ToolSelection::T_SHAPE_TRIANGLE, {M_DOWN, M_UP_RIGHT, M_UP_LEFT});
    add(ToolSelection::T_SHAPE_RIGHT_TRIANGLE, {M_DOWN, M_RIGHT, M_UP_LEFT});
    add(ToolSelection::T_SHAPE_PARALLELOGRAM, {M_DOWN_LEFT, M_RIGHT, M_UP_RIGHT, M_LEFT});
    add(ToolSelection::T_SHAPE_TRAPEZOIDAL, {M_DOWN_LEFT, M_RIGHT, M_UP_LEFT, M_LEFT});
    add(ToolSelection::T_SHAPE_PENTAGON,
        {M_DOWN_LEFT, M_DOWN_RIGHT, M_RIGHT, M_UP_RIGHT, M_UP_LEFT});
    add(ToolSelection::T_SHAPE_HEXAGON,
        {M_DOWN_LEFT, M_DOWN_RIGHT, M_RIGHT, M_UP_RIGHT, M_UP_LEFT, M_LEFT});
    // The direction is listed twice because a straight stroke collapses to one move, and a double
    // entry scores 2. A lone M_DOWN scores 1 against the triangle and right triangle that contain
    // it, but 2 against {M_DOWN, M_DOWN}, so the line wins.
    for (MoveType line :
         {M_DOWN, M_DOWN_LEFT, M_DOWN_RIGHT, M_UP, M_LEFT, M_RIGHT, M_UP_LEFT, M_UP_RIGHT})
        add(ToolSelection::T_LINE_LINE, {line, line});
}

int ShapeRecognition::recognize(const QPainterPath &path)
{
    const bool log = verbose();
    m_moves.clear();
    // Cleared before any early return, so shapePath() is empty whenever 0 is returned.
    m_detectedPath = QPainterPath();

    m_sampledPath = QPainterPath();
    m_sampledPath.moveTo(path.pointAtPercent(0.0));
    const double length = path.length();
    // A path without length would divide by zero. It keeps its single start point, yields no moves
    // and ends as 0.
    if (length > 0.0) {
        const double step = kStepLength / length;
        if (log)
            qDebug() << "oneStep:" << step << 1.0 / (length * step);
        // Fractions step, 2 step ... up to and including 1.
        const int steps = int(std::floor(length / kStepLength + 1e-9));
        // A remainder shorter than a step is left out: a length of 95 gives 9 steps and the last 5
        // units are not sampled. The small addend above keeps a length that rounding left just
        // under a multiple of 10 from losing its last step, and the cap keeps the fraction within
        // 1.
        for (int i = 1; i <= steps; ++i)
            m_sampledPath.lineTo(path.pointAtPercent(std::min(1.0, i * step)));
    }

    extractMoves();
    if (m_moves.isEmpty()) {
        if (log)
            qDebug() << "Empty moves!";
        return 0;
    }

    Pattern stroke;
    for (const Move &move : qAsConst(m_moves)) {
        // trackMove() reports a long straight run as several equal moves. Only the first of them
        // is kept, with its point, so moves and points stay parallel and each point lies near the
        // start of a new direction.
        if (!stroke.moves.isEmpty() && stroke.moves.last() == move.type)
            continue;
        stroke.moves.append(move.type);
        stroke.points.append(move.point);
        if (log)
            qDebug() << "Move:" << moveName(move.type) << move.point;
    }
    m_lastPatternText = patternText(stroke);
    if (log)
        qDebug() << "-- Detected pattern:" << m_lastPatternText;

    // The exact match goes first because scoring almost always finds something, even for a poor
    // fit.
    int type = matchExactPattern(stroke);
    if (type == 0)
        type = matchByProbability(stroke);
    if (type == 0) {
        if (log)
            qDebug() << "Shape not detected";
        return 0;
    }
    m_detectedPath = buildShapePath(stroke);
    return type;
}

void ShapeRecognition::extractMoves()
{
    m_runOpen = false;
    m_runCount = 0;
    if (m_sampledPath.elementCount() < 2)
        return;
    const bool log = verbose();
    QPointF previous = m_sampledPath.pointAtPercent(0.0);
    for (int i = 1; i < m_sampledPath.elementCount(); ++i) {
        const QPointF element = m_sampledPath.elementAt(i);
        // Positive dx: the pen went left; positive dy: it went up.
        const double dx = previous.x() - element.x();
        const double dy = previous.y() - element.y();
        previous = element;
        if (log)
            qDebug() << "Element :" << i << element.x() << element.y() << " delta: " << dx << dy;

        MoveType type = M_INVALID;
        const char *text = nullptr;
        // The order of the tests matters: after the three small cases both deltas exceed the dead
        // band, so the sign alone settles the diagonals.
        if (isSmall(dx) && isSmall(dy)) {
            text = "same place";
        } else if (isSmall(dx)) {
            type = dy > kDeadBand ? M_UP : M_DOWN;
            text = type == M_UP ? "Moving up" : "Moving down";
        } else if (isSmall(dy)) {
            type = dx > kDeadBand ? M_LEFT : M_RIGHT;
            text = type == M_LEFT ? "Moving left" : "Moving right";
        } else if (dx > kDeadBand && dy > kDeadBand) {
            type = M_UP_LEFT;
            text = "Move up left";
        } else if (dx < 0 && dy > kDeadBand) {
            type = M_UP_RIGHT;
            text = "Move up right";
        } else if (dx > kDeadBand && dy < 0) {
            type = M_DOWN_LEFT;
            text = "Move down left";
        } else {
            type = M_DOWN_RIGHT;
            text = "Move down right";
        }
        if (log)
            qDebug() << text;
        // A step in place is not passed on, so it neither confirms nor breaks an open run.
        if (type != M_INVALID)
            trackMove(type, element);
    }
}

// A direction counts once two consecutive steps agree and one more step follows; a run still
// open when the stroke ends is dropped.
void ShapeRecognition::trackMove(MoveType type, const QPointF &point)
{
    // The step that opens a run supplies both the direction and the point of the later move.
    if (!m_runOpen) {
        m_run.type = type;
        m_run.point = point;
        m_runOpen = true;
        return;
    }
    // This step only triggers the append; its own direction is not looked at and it opens no run.
    // Six steps to the right thus give two moves: steps 1 and 4 open, 2 and 5 confirm, 3 and 6
    // append.
    if (m_runCount > kRunThreshold) {
        m_moves.append(m_run);
        if (verbose())
            qDebug() << "-- added move to the list";
        m_runOpen = false;
        m_runCount = 0;
        return;
    }
    if (type == m_run.type) {
        m_runCount = 1;
        return;
    }
    // The differing step closes the run without opening its own. After right, down, down, down,
    // the second down opens the run and the third confirms it.
    m_runOpen = false;
    m_runCount = 0;
}

// Compares length and membership, not order, so a rectangle drawn in the other direction or from
// another corner still fits. Any stroke of two moves matches here as a line, since a line pattern
// has two entries and asks for just one direction.
int ShapeRecognition::matchExactPattern(const Pattern &stroke) const
{
    for (const Pattern &defined : m_patterns) {
        if (defined.moves.size() != stroke.moves.size())
            continue;
        bool all = true;
        for (MoveType move : defined.moves)
            all = all && stroke.moves.contains(move);
        if (!all)
            continue;
        if (verbose())
            qDebug() << "Found pattern"
                     << ToolSelection::toolName(ToolSelection::Tools(defined.type));
        return defined.type;
    }
    return 0;
}

int ShapeRecognition::matchByProbability(const Pattern &stroke) const
{
    const bool log = verbose();
    if (log)
        qDebug().noquote() << "By probability Current pattern:" << moveListText(stroke.moves);
    int best = 0;
    int type = 0;
    for (const Pattern &defined : m_patterns) {
        // With defined lengths from 2 to 8, a stroke of 11 or more moves is compared with nothing
        // and gives 0. The ellipse needs at least 6 moves to be considered.
        if (std::abs(defined.moves.size() - stroke.moves.size()) > kMaxMoveCountDifference)
            continue;
        if (log)
            qDebug().noquote() << "Check against:" << moveListText(defined.moves);
        const int common = commonMoves(stroke, defined);
        // Strictly greater, so the first pattern with the top score stays. Down, right, up right
        // scores 2 against the rectangle and against several later patterns, and the result is the
        // rectangle.
        if (common > best) {
            best = common;
            type = defined.type;
        }
        if (log)
            qDebug() << "Common" << best;
    }
    return type;
}

// Repeats count on both sides. Down, right, down scores 3 against the rectangle but 2 + 0 + 2 = 4
// against the downward line, so it is taken for a line.
int ShapeRecognition::commonMoves(const Pattern &stroke, const Pattern &defined)
{
    int count = 0;
    for (MoveType move : stroke.moves)
        count += defined.moves.count(move);
    return count;
}

QPainterPath ShapeRecognition::buildShapePath(const Pattern &stroke)
{
    QPainterPath outline;
    if (stroke.points.isEmpty())
        return outline;
    outline.moveTo(stroke.points.first());
    for (int i = 1; i < stroke.points.size(); ++i)
        outline.lineTo(stroke.points.at(i));
    // Closes the figure at its first point whatever the type, so a line's outline runs out and
    // back.
    outline.lineTo(stroke.points.first());
    return outline;
}

QList<ShapeRecognition::MoveType>
ShapeRecognition::removesDuplicatedMoves(const QList<MoveType> &moves) const
{
    const bool log = verbose();
    if (log)
        qDebug() << Q_FUNC_INFO;
    if (moves.isEmpty()) {
        if (log)
            qDebug() << "Empty move list";
        return moves;
    }
    QList<MoveType> kept;
    for (MoveType move : moves) {
        if (kept.isEmpty() || kept.last() != move)
            kept.append(move);
    }
    if (log)
        qDebug() << "No duplicates";
    return kept;
}

ShapeRecognition::Pattern ShapeRecognition::simplifyMovesType(const Pattern &pattern) const
{
    if (verbose())
        qDebug() << Q_FUNC_INFO;
    Pattern simple;
    for (MoveType move : pattern.moves) {
        if (isStraight(move))
            simple.moves.append(move);
    }
    // Dropping the diagonals can bring equal moves together: up, up left, up becomes up, up and
    // then a single up.
    simple.moves = removesDuplicatedMoves(simple.moves);
    return simple;
}

ShapeRecognition::Pattern ShapeRecognition::simplifyMovesDiagonalType(const Pattern &pattern) const
{
    if (verbose())
        qDebug() << Q_FUNC_INFO;
    Pattern simple;
    for (int i = 0; i < pattern.moves.size(); ++i) {
        if (!isDiagonal(pattern.moves.at(i)))
            continue;
        simple.moves.append(pattern.moves.at(i));
        // Defined patterns carry no points, so the index is checked before use.
        if (i < pattern.points.size())
            simple.points.append(pattern.points.at(i));
    }
    // Only the moves collapse. Two equal diagonals in a row leave one move but two points, so the
    // lists must not be paired by index afterwards.
    simple.moves = removesDuplicatedMoves(simple.moves);
    return simple;
}

ShapeRecognition::MoveType ShapeRecognition::oppositeMove(MoveType move)
{
    switch (move) {
    case M_UP:
        return M_DOWN;
    case M_DOWN:
        return M_UP;
    case M_LEFT:
        return M_RIGHT;
    case M_RIGHT:
        return M_LEFT;
    case M_UP_LEFT:
        return M_DOWN_RIGHT;
    case M_DOWN_RIGHT:
        return M_UP_LEFT;
    case M_UP_RIGHT:
        return M_DOWN_LEFT;
    case M_DOWN_LEFT:
        return M_UP_RIGHT;
    // M_INVALID has no opposite and maps to itself.
    default:
        return M_INVALID;
    }
}

QString ShapeRecognition::moveName(MoveType move)
{
    switch (move) {
    case M_INVALID:
        return QStringLiteral("M_INVALID");
    case M_UP:
        return QStringLiteral("M_UP");
    case M_DOWN:
        return QStringLiteral("M_DOWN");
    case M_LEFT:
        return QStringLiteral("M_LEFT");
    case M_RIGHT:
        return QStringLiteral("M_RIGHT");
    case M_UP_LEFT:
        return QStringLiteral("M_UP_LEFT");
    case M_UP_RIGHT:
        return QStringLiteral("M_UP_RIGHT");
    case M_DOWN_LEFT:
        return QStringLiteral("M_DOWN_LEFT");
    case M_DOWN_RIGHT:
        return QStringLiteral("M_DOWN_RIGHT");
    }
    // Reached only by a value outside the enum, as every enumerator returns above.
    return QString();
}

QString ShapeRecognition::moveTypeName(MoveType move)
{
    const QMetaEnum names = QMetaEnum::fromType<MoveType>();
    // valueToKey() gives null for an unknown value, which becomes a null string here.
    return QString::fromLatin1(names.valueToKey(move));
}

QString ShapeRecognition::patternText(const Pattern &pattern)
{
    QString text;
    for (MoveType move : pattern.moves)
        text += moveName(move) + QLatin1Char(' ');
    return text;
}

QString ShapeRecognition::moveListText(const QList<MoveType> &moves)
{
    QString text = QStringLiteral(" - ");
    for (MoveType move : moves)
        text += moveName(move) + QLatin1Char(' ');
    return text;
}

#include "moc_shaperecognition.cpp"
