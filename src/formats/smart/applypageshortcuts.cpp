/*
 * Rewrites one object's page link into an index link, asking the SmartFile being read for the
 * index; other links stay as they are.
 */
#include "applypageshortcuts.h"

#include "model/bobject.h"
#include "smartfile.h"

#include <QDebug>

namespace {
const QString kPageLink = QStringLiteral("page://");
const QString kIndexLink = QStringLiteral("pidx://%1");
} // namespace

ApplyPageShortcuts::ApplyPageShortcuts(SmartFile *file)
    : m_file(file)
{
}

void ApplyPageShortcuts::apply(BObject *object)
{
    if (!object || !m_file || !object->hasHyperlink())
        return;
    const QString link = object->hyperlink();
    if (!link.startsWith(kPageLink))
        return;
    const QString key = link.mid(kPageLink.size());
    const int index = m_file->linkedPageIndex(key);
    if (index < 0) {
        qDebug("Object contains link %s to non-existent page!", qUtf8Printable(key));
        return;
    }
    object->setHyperlink(kIndexLink.arg(index));
}
