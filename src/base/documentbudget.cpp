#include "documentbudget.h"

#include <QCoreApplication>

namespace {
thread_local std::shared_ptr<DocumentBudget> t_current;
} // namespace

DocumentBudget::DocumentBudget(const Bounds &bounds)
    : m_bounds(bounds)
{
}

DocumentBudget::Bounds DocumentBudget::lessonBounds()
{
    Bounds bounds;
    // What one lesson may unpack into memory and its temporary folder together, packages
    // nested in it spending from the same. The largest real lesson unpacks 404 MB of it (a
    // 300 MB video and 2.5 MB of photos into the folder, 101 MB of page records into memory);
    // this leaves it a tenth more. A classroom computer (two cores, 4 GB) writes that much in
    // about a second, where the former 4 GB let one file of 53 KB write for minutes.
    bounds.unpackedBytes = qint64(448) << 20;
    // Ten times the objects of the fullest real page; the largest real lesson and a fifth
    // more: every object costs kilobytes, so this bound is also what a lesson may take of memory.
    bounds.objectsPerPage = 10000;
    bounds.objectsPerDocument = 120000;
    // The longest real text of 100 KB, with the markup of a styled text several times over;
    // laid out, every character costs time and tens of bytes, and a text of megabytes takes
    // many seconds.
    bounds.charactersPerText = kLongestText;
    bounds.charactersPerDocument = 16 * 1024 * 1024;
    // A table of 25 × 40 cells in one text, two of them on a page (the program's own table
    // object holds larger ones); tables nested inside tables multiply their cells, and each
    // nested cell is laid out again for every width its parents try.
    bounds.cellsPerText = 1000;
    bounds.cellsPerPage = 2000;
    // Ten 30-megapixel photos decoded while the lesson is read (pictures kept as files are
    // decoded later at the size they are shown and do not count).
    bounds.picturePixels = qint64(300) * 1000 * 1000;
    bounds.nestedPackages = 500;
    // Ten times the pictures, sounds and videos of the largest real lesson, each a file of the
    // import's folder.
    bounds.referencesFollowed = 10000;
    return bounds;
}

DocumentBudget::Bounds DocumentBudget::notesBounds()
{
    Bounds bounds = lessonBounds();
    // The notebook is one page in a panel: its own notes never come near these.
    bounds.unpackedBytes = qint64(64) << 20;
    bounds.objectsPerPage = 10000;
    bounds.objectsPerDocument = 10000;
    bounds.charactersPerDocument = 1024 * 1024;
    // A photo of a few megapixels shown in the panel; larger ones are decoded smaller where
    // the format allows it.
    bounds.picturePixels = qint64(32) * 1000 * 1000;
    bounds.nestedPackages = 0;
    bounds.referencesFollowed = 0;
    return bounds;
}

DocumentBudget *DocumentBudget::current()
{
    return t_current.get();
}

std::shared_ptr<DocumentBudget> DocumentBudget::currentShared()
{
    return t_current;
}

DocumentBudget::Scope::Scope(std::shared_ptr<DocumentBudget> budget)
    : m_previous(std::move(t_current))
{
    t_current = std::move(budget);
}

DocumentBudget::Scope::~Scope()
{
    t_current = std::move(m_previous);
}

bool DocumentBudget::takeUnpackedBytes(qint64 bytes)
{
    if (bytes <= 0)
        return true;
    const qint64 before = m_unpackedBytes.fetch_add(bytes);
    if (before + bytes <= m_bounds.unpackedBytes)
        return true;
    m_unpackedBytes.fetch_sub(bytes);
    noteLeftOut(UnpackedBytes);
    return false;
}

qint64 DocumentBudget::unpackedBytesLeft() const
{
    return qMax<qint64>(0, m_bounds.unpackedBytes - m_unpackedBytes.load());
}

bool DocumentBudget::takeObject(const void *page)
{
    if (page != m_page) {
        m_page = page;
        m_objectsOnPage = 0;
        m_cellsOnPage = 0;
    }
    if (m_objectsOnPage >= m_bounds.objectsPerPage || m_objects >= m_bounds.objectsPerDocument) {
        noteLeftOut(Objects);
        return false;
    }
    ++m_objectsOnPage;
    ++m_objects;
    return true;
}

qint64 DocumentBudget::charactersLeft() const
{
    return qMax<qint64>(0, m_bounds.charactersPerDocument - m_characters.load());
}

int DocumentBudget::takeCharacters(int characters)
{
    const qint64 left = qMax<qint64>(0, m_bounds.charactersPerDocument - m_characters.load());
    const int kept = int(qMin<qint64>(qMin(characters, m_bounds.charactersPerText), left));
    if (kept < characters)
        noteLeftOut(Text);
    m_characters += kept;
    return qMax(0, kept);
}

int DocumentBudget::takeCells(int cells)
{
    const int left = qMax(0, m_bounds.cellsPerPage - m_cellsOnPage);
    const int kept = qMin(qMin(cells, m_bounds.cellsPerText), left);
    if (kept < cells)
        noteLeftOut(TableCells);
    m_cellsOnPage += kept;
    return qMax(0, kept);
}

qint64 DocumentBudget::pixelsLeft() const
{
    return qMax<qint64>(0, m_bounds.picturePixels - m_pixels.load());
}

bool DocumentBudget::reservePixels(qint64 pixels)
{
    if (pixels <= 0)
        return true;
    qint64 taken = m_pixels.load();
    do {
        if (taken + pixels > m_bounds.picturePixels)
            return false;
    } while (!m_pixels.compare_exchange_weak(taken, taken + pixels));
    return true;
}

void DocumentBudget::releasePixels(qint64 pixels)
{
    if (pixels > 0)
        m_pixels -= pixels;
}

bool DocumentBudget::takeNestedPackage()
{
    if (m_packages >= m_bounds.nestedPackages) {
        noteLeftOut(NestedPackages);
        return false;
    }
    ++m_packages;
    return true;
}

bool DocumentBudget::takeReference()
{
    if (++m_references <= m_bounds.referencesFollowed)
        return true;
    --m_references;
    noteLeftOut(References);
    return false;
}

void DocumentBudget::noteLeftOut(Part part)
{
    if (part >= 0 && part < PartCount)
        ++m_leftOut[part];
}

bool DocumentBudget::leftOut(Part part) const
{
    return part >= 0 && part < PartCount && m_leftOut[part].load() > 0;
}

bool DocumentBudget::anythingLeftOut() const
{
    for (const auto &count : m_leftOut) {
        if (count.load() > 0)
            return true;
    }
    return false;
}

QString DocumentBudget::leftOutMessage(const QString &fileName) const
{
    QStringList parts;
    if (leftOut(Objects))
        parts << QCoreApplication::translate(
                         "DocumentBudget",
                         "objects past the first %L1 of a page or %L2 of the file")
                         .arg(m_bounds.objectsPerPage)
                         .arg(m_bounds.objectsPerDocument);
    if (leftOut(Text))
        parts << QCoreApplication::translate(
                         "DocumentBudget",
                         "text past %L1 characters in one text box or %L2 in the file")
                         .arg(m_bounds.charactersPerText)
                         .arg(m_bounds.charactersPerDocument);
    if (leftOut(TableCells))
        parts << QCoreApplication::translate(
                         "DocumentBudget", "table cells past %L1 in one text box or %L2 on a page")
                         .arg(m_bounds.cellsPerText)
                         .arg(m_bounds.cellsPerPage);
    if (leftOut(Pictures))
        parts << QCoreApplication::translate("DocumentBudget",
                                             "pictures past %L1 megapixels in all")
                         .arg(m_bounds.picturePixels / 1000000);
    if (leftOut(UnpackedBytes))
        parts << QCoreApplication::translate("DocumentBudget", "media past %L1 MB unpacked")
                         .arg(m_bounds.unpackedBytes >> 20);
    if (leftOut(NestedPackages))
        parts << QCoreApplication::translate("DocumentBudget", "packages nested past the first %L1")
                         .arg(m_bounds.nestedPackages);
    if (leftOut(References))
        parts << QCoreApplication::translate("DocumentBudget", "media files past the first %L1")
                         .arg(m_bounds.referencesFollowed);
    if (parts.isEmpty())
        return QString();
    return QCoreApplication::translate("DocumentBudget",
                                       "%1 holds more than one lesson may: left out were %2.")
            .arg(fileName, parts.join(QStringLiteral("; ")));
}
