#ifndef APPLYPAGESHORTCUTS_H
#define APPLYPAGESHORTCUTS_H

#include "storage/documents/bobjectaction.h"

class SmartFile;

// Turns a link to a page entry of a SMART Notebook package ("page://page3.svg") into a link to
// that page's index in the document ("pidx://2"), for the pages of the group resource just
// read.
class ApplyPageShortcuts final : public BObjectAction
{
public:
    explicit ApplyPageShortcuts(SmartFile *file);
    ~ApplyPageShortcuts() = default;

    void apply(BObject *object) override;

private:
    SmartFile *m_file;
};

#endif // APPLYPAGESHORTCUTS_H
