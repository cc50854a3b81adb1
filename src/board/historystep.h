#ifndef HISTORYSTEP_H
#define HISTORYSTEP_H

#include <QString>

class QUndoCommand;

// What a step of a board's history did to one object, for the boards that take back a text
// their edit left empty.
class HistoryStep
{
public:
    // Whether the step is a record step that changed this object and nothing else.
    static bool onlyConcerns(const QUndoCommand *step, const QString &objectId);
    // Whether the step made this object and did nothing else.
    static bool makes(const QUndoCommand *step, const QString &objectId);
};

#endif // HISTORYSTEP_H
