/*
 * Passes the parent on to QObject, whose ownership rules then apply.
 */
#include "archiveunpacker.h"

ArchiveUnpacker::ArchiveUnpacker(QObject *parent)
    : QObject(parent)
{
}

#include "moc_archiveunpacker.cpp"
