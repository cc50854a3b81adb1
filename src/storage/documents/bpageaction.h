#ifndef BPAGEACTION_H
#define BPAGEACTION_H

class BPage;

// One step of a walk over the pages of a document (see BObjectAction).
class BPageAction
{
public:
    virtual void apply(BPage *page) = 0;

protected:
    ~BPageAction() = default;
};

#endif // BPAGEACTION_H
