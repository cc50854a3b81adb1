/*
 * Stores the finger count a recogniser waits for; the initial -1 matches no event.
 */
#include "gestures.h"

Gestures::Gestures(QObject *parent)
    : QObject(parent)
{
}

void Gestures::setTouchPointCount(int count)
{
    m_touchPointCount = count;
}

#include "moc_gestures.cpp"
