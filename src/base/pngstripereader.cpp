/*
 * Decodes a PNG through libpng one row at a time and averages the rows into a smaller image. The
 * public entry checks the signature and creates and destroys libpng's structures, while readRows
 * drives the decoding. Stripes carries the state between rows: the single decoded row, the column
 * mapping and the running sums. Rows must arrive from top to bottom, because a target row is
 * written out as soon as a source row falls into the next one.
 */
#include "pngstripereader.h"

#include <QDebug>
#include <QIODevice>

#include <csetjmp>
#include <vector>

#include <png.h>

namespace {
// The rows of the file averaged into the rows of the smaller picture: every pixel of the file
// adds to the one pixel of the result it falls into, in premultiplied colour.
struct Stripes
{
    QIODevice *device = nullptr;
    QSize size;
    int sourceWidth = 0;
    int sourceHeight = 0;
    QImage image;
    std::vector<png_byte> row;
    std::vector<int> columnOf;
    std::vector<int> columnCount;
    // Four sums for each target column: red, green and blue weighted by alpha, then alpha itself.
    std::vector<quint64> sums;
    int targetRow = 0;
    int rowsAdded = 0;

    bool begin(int width, int height)
    {
        sourceWidth = width;
        sourceHeight = height;
        // Only shrinking is accepted, so each target row and column receives at least one source
        // pixel.
        if (size.width() > width || size.height() > height || size.isEmpty())
            return false;
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        row.resize(size_t(width) * 4);
        columnOf.resize(size_t(width));
        columnCount.assign(size_t(size.width()), 0);
        for (int x = 0; x < width; ++x) {
            // Five source columns into two give 0, 0, 0, 1, 1, so columnCount becomes 3 and 2. The
            // 64-bit product cannot overflow.
            columnOf[size_t(x)] = int(qint64(x) * size.width() / width);
            ++columnCount[size_t(columnOf[size_t(x)])];
        }
        sums.assign(size_t(size.width()) * 4, 0);
        return true;
    }

    void addRow(int y)
    {
        const int target = int(qint64(y) * size.height() / sourceHeight);
        if (target != targetRow)
            flush();
        targetRow = target;
        const png_byte *pixel = row.data();
        for (int x = 0; x < sourceWidth; ++x, pixel += 4) {
            quint64 *sum = &sums[size_t(columnOf[size_t(x)]) * 4];
            const uint alpha = pixel[3];
            sum[0] += pixel[0] * alpha;
            sum[1] += pixel[1] * alpha;
            sum[2] += pixel[2] * alpha;
            sum[3] += alpha;
        }
        ++rowsAdded;
    }

    void flush()
    {
        if (rowsAdded == 0 || targetRow >= size.height())
            return;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(targetRow));
        for (int x = 0; x < size.width(); ++x) {
            quint64 *sum = &sums[size_t(x) * 4];
            const quint64 count = quint64(qMax(1, columnCount[size_t(x)])) * quint64(rowsAdded);
            // The colour sums carry a factor of alpha, so dividing by count * 255 gives
            // premultiplied colour. An opaque pixel of red 200 averaged with a fully transparent
            // one gives 51000 / 510 = 100, with alpha 255 / 2 = 127.
            line[x] = qRgba(int(sum[0] / (count * 255)), int(sum[1] / (count * 255)),
                            int(sum[2] / (count * 255)), int(sum[3] / count));
            sum[0] = sum[1] = sum[2] = sum[3] = 0;
        }
        rowsAdded = 0;
    }
};

void readBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto *stripes = static_cast<Stripes *>(png_get_io_ptr(png));
    // png_error does not return; it ends in stopOnError, which jumps back into readRows.
    if (stripes->device->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "file ends early");
}

void stopOnError(png_structp png, png_const_charp message)
{
    qWarning() << "PNG does not read:" << message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) { }

// No object with a destructor lives in this frame: an error jumps back to its start.
bool readRows(png_structp png, png_infop info, Stripes *stripes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, stripes, readBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Keeps width * 4 and both casts to int in range.
    if (width == 0 || height == 0 || width > 0x7fffffff / 4 || height > 0x7fffffff)
        return false;
    // These conversions bring the colour types to one layout, 8-bit RGBA, with opaque alpha added
    // where the file has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The row buffer holds exactly four bytes a pixel; a longer row would be written past its end.
    if (png_get_rowbytes(png, info) != png_size_t(width) * 4)
        return false;
    if (!stripes->begin(int(width), int(height)))
        return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, stripes->row.data(), nullptr);
        stripes->addRow(int(y));
    }
    // No later row follows to push out the last target row.
    stripes->flush();
    return true;
}
} // namespace

QImage PngStripeReader::read(QIODevice *device, const QSize &size)
{
    if (!device || !device->isOpen() || size.isEmpty())
        return QImage();
    png_byte signature[8];
    // Peeking leaves the signature in the device, where libpng expects to read it itself.
    if (device->peek(reinterpret_cast<char *>(signature), 8) != 8
        || png_sig_cmp(signature, 0, 8) != 0)
        return QImage();
    png_structp png
            = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopOnError, ignoreWarning);
    if (!png)
        return QImage();
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return QImage();
    }
    Stripes stripes;
    stripes.device = device;
    stripes.size = size;
    const bool read = readRows(png, info, &stripes);
    png_destroy_read_struct(&png, &info, nullptr);
    return read ? stripes.image : QImage();
}
