#include "documentitemslog.h"

Q_LOGGING_CATEGORY(documentItemsLog, "tavrin.items", QtInfoMsg)
