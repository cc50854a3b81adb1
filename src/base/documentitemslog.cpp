/*
 * Switches the verbose item lines on or off, shortens outside values for the log, and asks the
 * current budget whether a warning is new.
 */
#include "documentitemslog.h"

#include "documentbudget.h"

Q_LOGGING_CATEGORY(documentItemsLog, "tavrin.items", QtInfoMsg)

void setDocumentItemsLogged(bool logged)
{
    QLoggingCategory::setFilterRules(
            QStringLiteral("%1.debug=%2")
                    .arg(QLatin1String(documentItemsLog().categoryName()),
                         logged ? QStringLiteral("true") : QStringLiteral("false")));
}

QString loggedValue(const QString &value)
{
    if (value.size() <= kLongestLoggedValue)
        return value;
    // A surrogate pair is not split at the cut.
    int kept = kLongestLoggedValue - 40;
    // A value of 201 characters keeps 160, or 159 when the 160th is a high surrogate.
    if (value.at(kept - 1).isHighSurrogate())
        --kept;
    return QStringLiteral("%1… (%2 characters)").arg(value.left(kept)).arg(value.size());
}

bool firstItemOfKind(const char *kind)
{
    DocumentBudget *budget = DocumentBudget::current();
    return !budget || budget->firstLineOfKind(kind);
}
