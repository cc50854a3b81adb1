/*
 * Builds the translated message about a damaged file, worded for no known page, one page or
 * several. The page list is taken by value, so sorting it leaves the caller's list alone.
 */
#include "damagedcontent.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

QString DamagedContent::message(const QString &fileName, QList<int> pages)
{
    std::sort(pages.begin(), pages.end());
    // unique() drops only neighbouring repeats, hence the sort before it: 3, 1, 3 becomes 1, 3, 3
    // and then 1, 3.
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    QStringList numbers;
    for (const int page : qAsConst(pages))
        numbers << QString::number(page);
    if (numbers.isEmpty())
        return QCoreApplication::translate("DamagedContent",
                                           "%1 is damaged: part of it could not be read and was "
                                           "left out. What came before the damage is kept.")
                .arg(fileName);
    // Both values go into one arg() call, so a "%2" within the file name is not taken for a
    // placeholder.
    if (numbers.size() == 1)
        return QCoreApplication::translate("DamagedContent",
                                           "%1 is damaged: part of page %2 could not be read and "
                                           "was left out. What came before the damage is kept.")
                .arg(fileName, numbers.first());
    return QCoreApplication::translate("DamagedContent",
                                       "%1 is damaged: parts of pages %2 could not be read and "
                                       "were left out. What came before the damage is kept.")
            .arg(fileName, numbers.join(QStringLiteral(", ")));
}
