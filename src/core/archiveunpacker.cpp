#include "archiveunpacker.h"

ArchiveUnpacker::ArchiveUnpacker(QObject *parent)
    : QObject(parent)
{
}
