#ifndef BOBJECTACTION_H
#define BOBJECTACTION_H

class BObject;
class BPage;

// One step of a walk over page objects: the file writers, the selection and the style passes
// each derive their own and keep whatever state the walk needs.
class BObjectAction
{
public:
    virtual void apply(BObject *object) = 0;

protected:
    // Actions live on the stack for one walk; nothing deletes them through this base.
    ~BObjectAction() = default;
};

// Every object of the page, members of groups at any depth included, in the page's order.
void forEachPageObject(BPage *page, BObjectAction &action);
// The page's own objects, group members left out, from the bottom to the top.
void forEachTopLevelObject(BPage *page, BObjectAction &action);

#endif // BOBJECTACTION_H
