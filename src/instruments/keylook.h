#ifndef KEYLOOK_H
#define KEYLOOK_H

#include <QColor>
#include <QString>

class CustomWidget;

// Dresses a key of the maths tools: its picture and pressed picture when the resources are
// there, otherwise its caption on a plain face, so that a key never shows up blank.
void setKeyLook(CustomWidget *key, const QString &picture, const QString &pressedPicture,
                const QString &caption, const QColor &face, const QColor &captionColor);

#endif // KEYLOOK_H
