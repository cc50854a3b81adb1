#ifndef LIBOPCWRAPPER_H
#define LIBOPCWRAPPER_H

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class LibopcWrapperImpl;

// Writes page pictures as a PowerPoint presentation (PPTX): one slide per picture, the
// picture centred on the slide as JPEG.
class LibopcWrapper : public QObject
{
    Q_OBJECT
public:
    // The picture of slide i, asked for once, when its slide is written.
    using SlideImageSource = std::function<QImage(int index)>;

    explicit LibopcWrapper(QObject *parent = nullptr);
    ~LibopcWrapper() override;

    // Writes the presentation; the slide size is limited to the maximum slide size in place.
    // False, with the reason in errorString(), when the file could not be written: an
    // earlier file of that name is then left as it was.
    bool createPresentation(QString presentationFileName, QVector<QImage> imagesList,
                            QSize &slidesSize, int logicalDotsPerInch);
    // The same for pictures made one at a time, so that a long lesson never needs all of its
    // pages in memory at once.
    bool createPresentation(const QString &presentationFileName, int slideCount,
                            const SlideImageSource &slideImage, QSize &slidesSize,
                            int logicalDotsPerInch);
    QString errorString() const;

public slots:
    QSize getMaximumSlideSize();
    void setMaximumSlideSize(QSize screenSize);

private:
    QString writePresentationPart(int slideCount, const SlideImageSource &slideImage, int dpi);
    QString writeSlidePart(int number, const QImage &image, int dpi);
    QString writeSlideImage(int number, const QImage &image);
    QString writePresPropsPart();
    QString writeViewPropsPart();
    QString writeTableStylesPart();
    bool registerContentTypes();

    LibopcWrapperImpl *d;
};

#endif // LIBOPCWRAPPER_H
