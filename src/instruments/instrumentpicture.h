#ifndef INSTRUMENTPICTURE_H
#define INSTRUMENTPICTURE_H

#include <QPixmap>
#include <QString>

// The pictures of the geometry instruments. Their layout is measured from the pictures'
// sizes, so a picture that cannot be read is replaced by a plain drawing of the same size
// (and the debug log says so) rather than leaving an instrument without handles or legs.
QPixmap loadInstrumentPicture(const QString &path);

#endif // INSTRUMENTPICTURE_H
