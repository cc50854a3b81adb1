/*
 * Keeps the state of the package being written and writes the parts that slides have in common.
 * writePart() is the base of the others: it looks a name up, creates the part if it is new, and
 * reports which of the two happened. Master and layouts refer to each other, so their writers call
 * each other; the recursion ends because only a newly created part goes on to its relationships.
 * container must point at an open package and computeSlideSize() must have run before slides are
 * placed.
 */
#include "libopcwrapperimpl.h"

#include "opcoutputstream.h"
#include "opcpackage.h"
#include "pptxparttemplates.h"

#include <QDebug>

#include <limits>

namespace {
constexpr qint64 kEmuPerInch = 914400;
constexpr int kDefaultDpi = 96;
const QString kMasterPart = QStringLiteral("ppt/slideMasters/slideMaster1.xml");
const QString kMasterType = QStringLiteral(
        "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml");
const QString kLayoutPart = QStringLiteral("ppt/slideLayouts/slideLayout%1.xml");
const QString kLayoutType = QStringLiteral(
        "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml");
const QString kThemePart = QStringLiteral("ppt/theme/theme1.xml");
const QString kThemeType
        = QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml");

QString relationshipId(int number)
{
    return QStringLiteral("rId") + QString::number(number);
}
} // namespace

LibopcWrapperImpl::LibopcWrapperImpl(QObject *parent)
    : QObject(parent)
{
}

void LibopcWrapperImpl::_checkAndCorrectSlideSize(QSize &slidesSize) const
{
    qDebug() << "LibopcWrapperImpl::_checkAndCorrectSlideSize"
             << "input slide size" << slidesSize;
    slidesSize.setWidth(qMin(slidesSize.width(), maximumSlideWidth));
    slidesSize.setHeight(qMin(slidesSize.height(), maximumSlideHeight));
    qDebug() << "Output slide size" << slidesSize;
}

int LibopcWrapperImpl::pixelToEmu(int pixels, int dpi)
{
    qDebug() << "LibopcWrapperImpl::pixelToEmu"
             << "Dpi screen size is: " << dpi;
    // A resolution below one dot per inch is no resolution: it would divide by zero or turn
    // every length negative.
    if (dpi <= 0) {
        qDebug() << "logicalDotsPerInch is 0";
        dpi = kDefaultDpi;
    }
    // The product needs 64 bits: 2560 pixels already make 2340864000 before the division, more
    // than an int holds. The result is then bounded, as at 96 dpi a pixel is 9525 EMU and lengths
    // above 225457 pixels would not fit an int.
    const qint64 emu = qint64(pixels) * kEmuPerInch / dpi;
    return int(
            qBound<qint64>(std::numeric_limits<int>::min(), emu, std::numeric_limits<int>::max()));
}

// At 96 dpi a size of 1280 x 720 is kept as 12192000 x 6858000 EMU. The caller's size is changed
// first, so both describe the same slide.
void LibopcWrapperImpl::computeSlideSize(QSize &slidesSize, int dpi)
{
    _checkAndCorrectSlideSize(slidesSize);
    slideWidth = pixelToEmu(slidesSize.width(), dpi);
    slideHeight = pixelToEmu(slidesSize.height(), dpi);
}

bool LibopcWrapperImpl::writeString(OpcOutputStream *stream, const QByteArray &text)
{
    return stream && stream->write(text) == text.size();
}

void LibopcWrapperImpl::fail(const QString &reason)
{
    // The first reason is kept because later ones may only follow from it; they still go to the
    // log. A text here also marks the whole package as failed.
    if (failure.isEmpty())
        failure = reason;
    qDebug() << "Presentation part failed:" << reason;
}

QString LibopcWrapperImpl::relationshipType(const char *name)
{
    return QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/")
           + QLatin1String(name);
}

bool LibopcWrapperImpl::relate(const QString &source, const QString &id, const QString &target,
                               const QString &type)
{
    if (container && container->addRelationship(source, id, target, type))
        return true;
    fail(tr("The relationship %1 of %2 could not be added.")
                 .arg(id, source.isEmpty() ? QStringLiteral("the package") : source));
    return false;
}

QString LibopcWrapperImpl::writePart(const QString &name, const QString &contentType,
                                     const QByteArray &content, bool *created)
{
    if (created)
        *created = false;
    if (!container)
        return QString();
    const QString existing = container->findPart(name);
    if (!existing.isNull())
        return existing;
    const QString part = container->createPart(name, contentType);
    if (part.isNull()) {
        fail(tr("The part %1 could not be created.").arg(name));
        return QString();
    }
    // Set before the content is written, so callers add the relationships even if writing fails
    // below. The recorded failure then keeps the package from being completed.
    if (created)
        *created = true;
    std::unique_ptr<OpcOutputStream> stream = container->openOutputStream(part);
    // writeString() is false for a null stream, so close() is not reached without one.
    const bool written = writeString(stream.get(), content) && stream->close();
    if (!written)
        fail(container->errorString().isEmpty() ? tr("The part %1 could not be written.").arg(part)
                                                : container->errorString());
    return part;
}

QString LibopcWrapperImpl::writeSlideMasterPart(int layoutCount)
{
    bool created = false;
    // The master has to exist before the loop below: a new layout asks for it through
    // writeSlideMasterPart(0), which then finds this part and returns at once.
    const QString master = writePart(kMasterPart, kMasterType,
                                     PptxPartTemplates::slideMaster(layoutCount), &created);
    if (!created)
        return master;
    // One layout more than the list names: a presentation without slides still has one.
    for (int i = 1; i <= layoutCount + 1; ++i) {
        // With a layoutCount of 3 the layouts are rId1 to rId4 and the theme is rId5.
        const QString layout = writeSlideLayoutPart(i);
        if (!layout.isNull())
            relate(master, relationshipId(i), layout, relationshipType("slideLayout"));
    }
    const QString theme = writeThemePart();
    if (!theme.isNull())
        relate(master, relationshipId(layoutCount + 2), theme, relationshipType("theme"));
    return master;
}

QString LibopcWrapperImpl::writeSlideLayoutPart(int number)
{
    bool created = false;
    const QString layout = writePart(kLayoutPart.arg(number), kLayoutType,
                                     PptxPartTemplates::slideLayout(), &created);
    // A slide asks again for a layout the master has made. Without this check the second rId1
    // would be refused and recorded as a failure.
    if (created) {
        const QString master = writeSlideMasterPart(0);
        if (!master.isNull())
            relate(layout, relationshipId(1), master, relationshipType("slideMaster"));
    }
    return layout;
}

QString LibopcWrapperImpl::writeThemePart()
{
    return writePart(kThemePart, kThemeType, PptxPartTemplates::theme());
}

#include "moc_libopcwrapperimpl.cpp"
