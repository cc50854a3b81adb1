/*
 * Picks a process's share of a test's data rows by remainder.
 */
#include "testpart.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

bool TestPart::runsRow(int row)
{
    const QStringList part = qEnvironmentVariable("TAVRIN_TEST_PART").split(QLatin1Char('/'));
    bool numbered = false;
    bool counted = false;
    const int number = part.value(0).toInt(&numbered);
    const int parts = part.value(1).toInt(&counted);
    // An unset or malformed value, such as "4/3", selects every row.
    if (part.size() != 2 || !numbered || !counted || parts < 1 || number < 1 || number > parts)
        return true;
    // With "2/3", rows 1, 4 and 7 run.
    return row % parts == number - 1;
}
