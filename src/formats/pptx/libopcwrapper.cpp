/*
 * Turns a series of pictures into a presentation package, with one slide part and one JPEG part
 * per picture. createPresentation() fixes the slide size in EMU, opens the package, registers
 * content types, writes the presentation part with what hangs below it, and then closes or cancels
 * the package. The methods share one LibopcWrapperImpl, whose container points at the package only
 * during that call. Part writers hand back part names, which relate() joins by relationships,
 * while errors gather in d->failure; that text, not a returned name, decides whether the package
 * is completed.
 */
#include "libopcwrapper.h"

#include "libopcwrapperimpl.h"
#include "opcoutputstream.h"
#include "opcpackage.h"
#include "pptxparttemplates.h"

#include <QBuffer>
#include <QDebug>
#include <QImageWriter>
#include <QPainter>

namespace {
constexpr int kMaximumSlideWidth = 1920;
constexpr int kMaximumSlideHeight = 1080;
const QString kPresentationPart = QStringLiteral("ppt/presentation.xml");
const QString kPresentationType = QStringLiteral(
        "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml");
const QString kSlidePart = QStringLiteral("ppt/slides/slide%1.xml");
const QString kSlideType
        = QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.slide+xml");
const QString kImagePart = QStringLiteral("ppt/media/image%1.jpeg");
const QString kPresPropsPart = QStringLiteral("ppt/presProps.xml");
const QString kPresPropsType = QStringLiteral(
        "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml");
const QString kViewPropsPart = QStringLiteral("ppt/viewProps.xml");
const QString kViewPropsType = QStringLiteral(
        "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml");
const QString kTableStylesPart = QStringLiteral("ppt/tableStyles.xml");
const QString kTableStylesType = QStringLiteral(
        "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml");

QString relationshipId(int number)
{
    return QStringLiteral("rId") + QString::number(number);
}

// JPEG has no transparency: what is see-through on the page is white on the slide, as on
// the board, rather than the black an encoder makes of it.
QImage opaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white has to be laid down before the picture is
    // blended over it.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// One side of the picture on the slide: centred when it fits, else the whole side.
void placeOnSide(int picture, int slide, int *offset, int *extent)
{
    *extent = qMin(picture, slide);
    *offset = picture <= slide ? int((qint64(slide) - picture) / 2) : 0;
}
} // namespace

// The implementation object is a child of this one, so QObject deletes it.
LibopcWrapper::LibopcWrapper(QObject *parent)
    : QObject(parent)
    , d(new LibopcWrapperImpl(this))
{
}

// libxml2 stays initialised: releasing it here would pull it from under any other user of
// the library in this process.
LibopcWrapper::~LibopcWrapper() = default;

QString LibopcWrapper::errorString() const
{
    return d->failure;
}

QSize LibopcWrapper::getMaximumSlideSize()
{
    const QSize size(d->maximumSlideWidth, d->maximumSlideHeight);
    qDebug() << "Maximum size: " << size;
    return size;
}

// The built-in limits still hold: a screen of 2560 x 1440 gives 1920 x 1080, while 1366 x 768 is
// taken as it is.
void LibopcWrapper::setMaximumSlideSize(QSize screenSize)
{
    d->maximumSlideWidth = qMin(screenSize.width(), kMaximumSlideWidth);
    d->maximumSlideHeight = qMin(screenSize.height(), kMaximumSlideHeight);
}

// The lambda holds the list by reference, which works because the other overload asks for the
// pictures before it returns.
bool LibopcWrapper::createPresentation(QString presentationFileName, QVector<QImage> imagesList,
                                       QSize &slidesSize, int logicalDotsPerInch)
{
    return createPresentation(
            presentationFileName, imagesList.size(),
            [&imagesList](int index) { return imagesList.at(index); }, slidesSize,
            logicalDotsPerInch);
}

bool LibopcWrapper::createPresentation(const QString &presentationFileName, int slideCount,
                                       const SlideImageSource &slideImage, QSize &slidesSize,
                                       int logicalDotsPerInch)
{
    d->failure.clear();
    if (presentationFileName.isEmpty()) {
        qDebug() << "Target file needed!";
        d->fail(tr("No file name was given."));
        return false;
    }
    if (slideCount > 0 && !slideImage) {
        d->fail(tr("No pictures were given for the slides."));
        return false;
    }
    // Has to come before any part is written, since the presentation and slide texts use the EMU
    // sizes it stores. It also lowers the caller's slidesSize.
    d->computeSlideSize(slidesSize, logicalDotsPerInch);

    OpcPackage package(presentationFileName);
    if (!package.isOpen()) {
        d->fail(package.errorString());
        return false;
    }
    // The helpers reach the package through this pointer. It names a local object, so it is set
    // back to null below before the package goes out of scope.
    d->container = &package;
    if (registerContentTypes()) {
        const QString presentation
                = writePresentationPart(qMax(slideCount, 0), slideImage, logicalDotsPerInch);
        // The empty source stands for the package itself, so this relationship lands in
        // _rels/.rels, where a reader starts looking for the main part.
        if (!presentation.isNull())
            d->relate(QString(), relationshipId(1), presentation,
                      LibopcWrapperImpl::relationshipType("officeDocument"));
    }
    bool written = false;
    // A part name can come back although its content failed, so only an empty failure text lets
    // the package be completed.
    if (d->failure.isEmpty()) {
        written = package.close();
        if (!written)
            d->fail(package.errorString());
    } else {
        package.cancel(d->failure);
    }
    d->container = nullptr;
    if (!written)
        qDebug() << "Presentation not written:" << presentationFileName << d->failure;
    return written;
}

bool LibopcWrapper::registerContentTypes()
{
    // The defaults must be in place before the first picture: image parts are created without a
    // type of their own and are refused unless their extension has a default.
    OpcPackage *package = d->container;
    const bool registered
            = package->registerDefaultContentType(QStringLiteral("jpeg"),
                                                  QStringLiteral("image/jpeg"))
              && package->registerDefaultContentType(
                      QStringLiteral("rels"),
                      QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"))
              && package->registerDefaultContentType(QStringLiteral("xml"),
                                                     QStringLiteral("application/xml"));
    if (!registered)
        d->fail(tr("The package's content types could not be registered."));
    return registered;
}

QString LibopcWrapper::writePresentationPart(int slideCount, const SlideImageSource &slideImage,
                                             int dpi)
{
    for (int i = 0; i < slideCount; ++i)
        qDebug() << "Added slides number " << i;
    bool created = false;
    const QString presentation = d->writePart(
            kPresentationPart, kPresentationType,
            PptxPartTemplates::presentation(slideCount, d->slideWidth, d->slideHeight), &created);
    // created tells a new part from one that was found or refused. Only a new one gets
    // relationships, as adding the same ids twice would be refused.
    if (!created)
        return presentation;

    const QString master = d->writeSlideMasterPart(slideCount);
    if (!master.isNull())
        d->relate(presentation, relationshipId(1), master,
                  LibopcWrapperImpl::relationshipType("slideMaster"));
    // Slides count from 1 and the source from 0: slide 1 shows picture 0 and is rId2, as rId1 is
    // the master's. After the first failure no further picture is asked for, since the package
    // will be cancelled anyway.
    for (int k = 1; k <= slideCount && d->failure.isEmpty(); ++k) {
        const QString slide = writeSlidePart(k, slideImage(k - 1), dpi);
        if (!slide.isNull())
            d->relate(presentation, relationshipId(k + 1), slide,
                      LibopcWrapperImpl::relationshipType("slide"));
    }
    // After the slides' ids rId2 to rId(N + 1), never on one of them.
    const int next = qMax(slideCount, 1) + 2;
    // Three slides give next = 5, so these parts become rId5 to rId8; with no slides next is 3 and
    // rId2 stays unused. A part that could not be made leaves its number free instead of moving
    // the others. The theme normally exists since the master was written, so here its name is just
    // looked up.
    const struct
    {
        QString part;
        const char *type;
    } properties[] = {{writePresPropsPart(), "presProps"},
                      {writeViewPropsPart(), "viewProps"},
                      {d->writeThemePart(), "theme"},
                      {writeTableStylesPart(), "tableStyles"}};
    for (int i = 0; i < 4; ++i) {
        if (!properties[i].part.isNull())
            d->relate(presentation, relationshipId(next + i), properties[i].part,
                      LibopcWrapperImpl::relationshipType(properties[i].type));
    }
    return presentation;
}

QString LibopcWrapper::writeSlidePart(int number, const QImage &image, int dpi)
{
    if (image.isNull()) {
        d->fail(tr("Slide %1 has no picture.").arg(number));
        return QString();
    }
    // Picture and slide are converted at the same resolution, so their EMU lengths compare as
    // their pixels do. At 96 dpi a picture 960 pixels wide is 9144000 EMU; on a slide of 18288000
    // (1920 pixels) it starts at x = 4572000. A side longer than the slide's is set to the slide's
    // length and starts at 0, independently of the other side.
    const int pictureWidth = LibopcWrapperImpl::pixelToEmu(image.width(), dpi);
    const int pictureHeight = LibopcWrapperImpl::pixelToEmu(image.height(), dpi);
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    placeOnSide(pictureWidth, d->slideWidth, &x, &width);
    placeOnSide(pictureHeight, d->slideHeight, &y, &height);
    bool created = false;
    const QString slide = d->writePart(kSlidePart.arg(number), kSlideType,
                                       PptxPartTemplates::slide(x, y, width, height), &created);
    if (!created)
        return slide;
    const QString picture = writeSlideImage(number, image);
    if (!picture.isNull())
        d->relate(slide, relationshipId(2), picture, LibopcWrapperImpl::relationshipType("image"));
    // The layout of this number was made along with the master, so this normally just finds its
    // name.
    const QString layout = d->writeSlideLayoutPart(number);
    if (!layout.isNull())
        d->relate(slide, relationshipId(1), layout,
                  LibopcWrapperImpl::relationshipType("slideLayout"));
    return slide;
}

QString LibopcWrapper::writeSlideImage(int number, const QImage &image)
{
    OpcPackage *package = d->container;
    const QString name = kImagePart.arg(number);
    const QString existing = package->findPart(name);
    if (!existing.isNull())
        return existing;
    const QString part = package->createPart(name);
    if (part.isNull()) {
        d->fail(tr("The part %1 could not be created.").arg(name));
        return QString();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    if (!writer.write(opaque(image))) {
        d->fail(tr("The picture of slide %1 could not be encoded: %2")
                        .arg(number)
                        .arg(writer.errorString()));
        return part;
    }
    qDebug() << "Image size " << image.size() << " Byte array size " << bytes.size();
    std::unique_ptr<OpcOutputStream> stream = package->openOutputStream(part);
    const qint64 written = stream ? stream->write(bytes) : -1;
    qDebug() << "Bytes written: " << written;
    // A refused stream counts as -1 bytes and so differs from any size, which keeps close() from
    // being called on null. The bytes reach the package only in close(), so its result matters as
    // much as that of write().
    if (written != bytes.size() || !stream->close())
        d->fail(package->errorString().isEmpty()
                        ? tr("The picture of slide %1 could not be written.").arg(number)
                        : package->errorString());
    return part;
}

QString LibopcWrapper::writePresPropsPart()
{
    return d->writePart(kPresPropsPart, kPresPropsType, PptxPartTemplates::presProps());
}

QString LibopcWrapper::writeViewPropsPart()
{
    return d->writePart(kViewPropsPart, kViewPropsType, PptxPartTemplates::viewProps());
}

QString LibopcWrapper::writeTableStylesPart()
{
    return d->writePart(kTableStylesPart, kTableStylesType, PptxPartTemplates::tableStyles());
}

#include "moc_libopcwrapper.cpp"
