#include "documentitemslog.h"

Q_LOGGING_CATEGORY(documentItemsLog, "tavrin.items", QtInfoMsg)

void setDocumentItemsLogged(bool logged)
{
    QLoggingCategory::setFilterRules(
            QStringLiteral("%1.debug=%2")
                    .arg(QLatin1String(documentItemsLog().categoryName()),
                         logged ? QStringLiteral("true") : QStringLiteral("false")));
}
