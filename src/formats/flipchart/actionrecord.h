#ifndef PROMETHEANIMPORT_ACTIONRECORD_H
#define PROMETHEANIMPORT_ACTIONRECORD_H

#include <QtGlobal>

class FlipchartRecord;

namespace PrometheanImport {

// What a page object does: a page link (kind 23) or an animation (kinds 24 and 28), and the
// object it belongs to.
struct ActionRecord
{
    ActionRecord(const FlipchartRecord *element, const FlipchartRecord *linked);

    const FlipchartRecord *record;
    qint32 padding = 0;
    qint32 targetNumber = 0;
    qint16 value12 = 0;
    bool linked = false;
    qint32 actionType = 0;
    qint32 value20004 = 0;
    double pointX = 0;
    double pointY = 0;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_ACTIONRECORD_H
