/*
 * Walks a page's objects and hands each to the given action; a null page is skipped. The list is
 * fetched before the first apply() call.
 */
#include "bobjectaction.h"

#include "model/bpage.h"

void forEachPageObject(BPage *page, BObjectAction &action)
{
    if (!page)
        return;
    const QList<BObject *> objects = page->objectList(false, true);
    for (BObject *object : objects)
        action.apply(object);
}

void forEachTopLevelObject(BPage *page, BObjectAction &action)
{
    if (!page)
        return;
    const QList<BObject *> objects = page->objectList(true, false);
    for (BObject *object : objects)
        action.apply(object);
}
