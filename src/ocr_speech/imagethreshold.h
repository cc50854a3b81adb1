#ifndef IMAGETHRESHOLD_H
#define IMAGETHRESHOLD_H

class QImage;

// Threshold filters of the OCR window, in place on a 32-bit RGB picture. Each writes opaque
// black, white or grey pixels from the grey value (11 R + 16 G + 5 B) / 32.
void thresholdBinary(QImage &image, int threshold, bool inverted);
void thresholdTruncate(QImage &image, int threshold);
void thresholdToZero(QImage &image, int threshold, bool inverted);
// Local mean threshold: a pixel turns black when it is darker than the mean of its window by
// more than the fraction t; the half window is the picture width / windowDivisor.
void thresholdAdaptive(QImage &image, double t, int windowDivisor);

#endif // IMAGETHRESHOLD_H
