#ifndef SELECTOBJECTS_H
#define SELECTOBJECTS_H

#include "model/bobject.h"
#include "storage/documents/bobjectaction.h"
#include "storage/documents/bpageaction.h"

#include <QObject>

class BPage;

// Collects the objects that are selected in a page's scene into a target list, leaving out
// laser strokes, mind-map lines and locked objects. Objects marked for deletion while they
// were being selected (an emptied text, for instance) are taken off the page instead, as an
// undoable removal.
class SelectObjects : public QObject, public BPageAction
{
    Q_OBJECT
public:
    class SelectObject : public BObjectAction
    {
    public:
        explicit SelectObject(BObjectList *target)
            : target(target)
        {
        }
        void apply(BObject *object) override;
        BObjectList toDelete;

    private:
        BObjectList *target;
    };

    explicit SelectObjects(BObjectList *target, QObject *parent = nullptr);

public slots:
    void apply(BPage *page) override;

private:
    BObjectList *target;
};

#endif // SELECTOBJECTS_H
