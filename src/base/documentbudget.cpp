#include "documentbudget.h"

#include <QCoreApplication>

namespace {
thread_local std::shared_ptr<DocumentBudget> t_current;
thread_local DocumentBudget::Phase t_phase = DocumentBudget::Opening;
std::atomic<qint64> s_pixelsHeldByAll{0};
} // namespace

DocumentBudget::DocumentBudget(const Bounds &bounds)
    : m_bounds(bounds)
{
}

DocumentBudget::~DocumentBudget()
{
    // A reservation nobody gave back goes with the budget it was taken from.
    s_pixelsHeldByAll -= m_pixels.load();
}

qint64 DocumentBudget::pixelsHeldByAll()
{
    return s_pixelsHeldByAll.load();
}

DocumentBudget::Bounds DocumentBudget::lessonBounds()
{
    Bounds bounds;
    // What one lesson may unpack into memory and its temporary folder together beyond the
    // bytes of its own file (a load adds those), packages nested in it spending from the same.
    // A classroom computer (two cores, 4 GB) writes this in about a second, where the former
    // 4 GB let one file of 53 KB write for minutes; the largest real lesson (a 300 MB video
    // stored as it is, 2.5 MB of photos, 101 MB of page records) keeps a third of it spare.
    bounds.unpackedBytes = qint64(300) << 20;
    // Built on a loaded classroom machine, an object took 0.3-0.4 ms and 11-12 KB (120,000
    // rectangles: 34-47 s, 1.3-1.5 GB) and a character of text 2 us and 44 bytes (16 texts of
    // 1 M characters: 32 s, 706 MB): an object costs what 200 characters cost. A page lays out
    // what takes about two seconds and 50 MB: a million characters, or 5,000 objects, or a mix;
    // the fullest real page (1,000 objects and a text of 100 KB) takes a third of it.
    bounds.objectLayoutCost = 200;
    bounds.layoutPerPage = 1000 * 1000;
    // A lesson of another program builds all its pages as it opens: together they lay out
    // twice what a page may, 10,000 objects, about two seconds on a quiet classroom machine.
    bounds.layoutPerLoad = 2 * bounds.layoutPerPage;
    bounds.objectsPerPage = 5000;
    // The largest real lesson and a fifth more; its pages are built when shown.
    bounds.objectsPerDocument = 120000;
    // The longest real text of 100 KB, with the markup of a styled text several times over;
    // the document's texts twice those of the largest real lesson, about four seconds of layout
    // on a loaded machine for a lesson whose pages are all built as it opens.
    bounds.charactersPerText = kLongestText;
    bounds.charactersPerDocument = 2 * 1000 * 1000;
    // A table of 25 × 40 cells in one text, two of them on a page (the program's own table
    // object holds larger ones); tables nested inside tables multiply their cells, and each
    // nested cell is laid out again for every width its parents try.
    bounds.cellsPerText = 1000;
    bounds.cellsPerPage = 2000;
    // A point of a stroke costs what four characters cost: its outline is decoded, flattened,
    // stroked for its bounds and drawn into the stroke's picture (a page of 1,000 strokes of
    // 2,000 points took 5 s and 450 MB). A page keeps 250,000 points, some 2,500 strokes of
    // handwriting; a stroke 50,000, a line drawn without lifting the pen for minutes, where one
    // of a million points took 9 s.
    bounds.pointLayoutCost = 4;
    bounds.pointsPerStroke = 50 * 1000;
    // Decoded pictures held at once, 100 MB as 32-bit colour: a classroom computer (2 cores,
    // 4 GB) keeps a lesson in a few hundred megabytes. Every picture is decoded no larger than
    // the largest screen shows it (1280 x 800 is one megapixel), so this is some twenty full
    // screens of pictures; pictures kept as files spend from it when they are shown and give
    // their pixels back when they are released.
    bounds.picturePixels = qint64(25) * 1000 * 1000;
    // Two pictures of 8000 x 8000 pixels, about a second each to read on a loaded machine
    // (a photo decodes smaller as it is read and costs a fraction of its pixels).
    bounds.picturePixelsRead = qint64(128) * 1000 * 1000;
    // Four bytes for each character the document's texts keep, in the widest script; what
    // lies between tags beyond them would only be read to be cut (70 texts of 4 MB took 37 s
    // and 1.5 GB before they were).
    bounds.xmlTextBytes = 4 * bounds.charactersPerDocument;
    // A picture given in its address is a file written out as Base64, a third larger: one of
    // 12 MB (a photo of 30 megapixels several times over). The XML reader holds an address
    // twice over as it reads it, so one of 60 MB took a gigabyte. What the addresses become is
    // counted where it goes (unpacked bytes, pictures kept), so together they may bring what
    // the lesson may unpack: a notebook written by this program gives every page's background
    // so.
    bounds.longestAddress = qint64(16) << 20;
    bounds.addressBytes = bounds.unpackedBytes;
    // Pictures kept as their files' bytes: twice the photos of the largest real lesson and the
    // packed backgrounds of a lesson's every page, a third of what a classroom computer gives
    // a lesson.
    bounds.keptPictureBytes = qint64(100) << 20;
    // Backgrounds painted from pictures as the document opens, each tile and canvas counted:
    // thirty pages of classroom photos painted as a tile and a canvas each (65 megapixels,
    // about three seconds on two cores) and a tenth more. Forty canvases of 9 megapixels took
    // 21 s before, and 134 s at 24 megapixels.
    bounds.paintedPixels = qint64(72) * 1000 * 1000;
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
    bounds.charactersPerDocument = 1000 * 1000;
    // The panel's page shows a few screens of pictures at most.
    bounds.picturePixels = qint64(8) * 1000 * 1000;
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

DocumentBudget::Scope::Scope(std::shared_ptr<DocumentBudget> budget, Phase phase)
    : m_previous(std::move(t_current))
    , m_previousPhase(t_phase)
{
    t_current = std::move(budget);
    t_phase = phase;
}

DocumentBudget::Scope::~Scope()
{
    t_current = std::move(m_previous);
    t_phase = m_previousPhase;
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

void DocumentBudget::allowFileBytes(qint64 bytes)
{
    if (bytes > 0)
        m_bounds.unpackedBytes += bytes;
}

qint64 DocumentBudget::unpackedBytesLeft() const
{
    return qMax<qint64>(0, m_bounds.unpackedBytes - m_unpackedBytes.load());
}

bool DocumentBudget::roomForObject(const void *page) const
{
    const bool samePage = page == m_page;
    // An object is built while its page, and the opening, have layout left: the texts that
    // come with it take what is left.
    return !(samePage && m_objectsOnPage >= m_bounds.objectsPerPage)
           && m_objects < m_bounds.objectsPerDocument
           && !(samePage && m_layoutOnPage >= m_bounds.layoutPerPage)
           && !(t_phase == Opening && m_layoutWhileOpening >= m_bounds.layoutPerLoad);
}

bool DocumentBudget::takeObject(const void *page)
{
    if (page != m_page) {
        m_page = page;
        m_objectsOnPage = 0;
        m_cellsOnPage = 0;
        m_layoutOnPage = 0;
    }
    const bool opening = t_phase == Opening;
    if (!roomForObject(page)) {
        noteLeftOut(Objects);
        return false;
    }
    ++m_objectsOnPage;
    ++m_objects;
    m_layoutOnPage += m_bounds.objectLayoutCost;
    if (opening)
        m_layoutWhileOpening += m_bounds.objectLayoutCost;
    return true;
}

qint64 DocumentBudget::charactersLeft() const
{
    qint64 left = qMin(m_bounds.charactersPerDocument - m_characters.load(),
                       m_bounds.layoutPerPage - m_layoutOnPage);
    if (t_phase == Opening)
        left = qMin(left, m_bounds.layoutPerLoad - m_layoutWhileOpening);
    return qMax<qint64>(0, left);
}

int DocumentBudget::takeCharacters(int characters)
{
    const int kept
            = int(qMin<qint64>(qMin(characters, m_bounds.charactersPerText), charactersLeft()));
    if (kept < characters)
        noteLeftOut(Text);
    m_characters += kept;
    m_layoutOnPage += kept;
    if (t_phase == Opening)
        m_layoutWhileOpening += kept;
    return kept;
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

int DocumentBudget::takePoints(int points)
{
    qint64 left = m_bounds.layoutPerPage - m_layoutOnPage;
    if (t_phase == Opening)
        left = qMin(left, m_bounds.layoutPerLoad - m_layoutWhileOpening);
    const qint64 affordable = qMax<qint64>(0, left) / qMax(1, m_bounds.pointLayoutCost);
    const int kept = int(qMin<qint64>(qMin(points, m_bounds.pointsPerStroke), affordable));
    if (kept < points)
        noteLeftOut(StrokePoints);
    const qint64 cost = qint64(qMax(0, kept)) * m_bounds.pointLayoutCost;
    m_layoutOnPage += cost;
    if (t_phase == Opening)
        m_layoutWhileOpening += cost;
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
    s_pixelsHeldByAll += pixels;
    return true;
}

void DocumentBudget::releasePixels(qint64 pixels)
{
    if (pixels <= 0)
        return;
    m_pixels -= pixels;
    s_pixelsHeldByAll -= pixels;
}

bool DocumentBudget::takePixelsRead(qint64 pixels)
{
    if (pixels <= 0)
        return true;
    const qint64 before = m_pixelsRead.fetch_add(pixels);
    if (before + pixels <= m_bounds.picturePixelsRead)
        return true;
    m_pixelsRead.fetch_sub(pixels);
    return false;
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

qint64 DocumentBudget::textLinesLeft() const
{
    return qBound<qint64>(0, kMostDocumentTextLines - m_textLines.load(), kMostTextLines);
}

qint64 DocumentBudget::takeTextLines(qint64 lines)
{
    const qint64 kept = qBound<qint64>(0, lines, textLinesLeft());
    if (kept < lines)
        noteLeftOut(TextLines);
    m_textLines += kept;
    return kept;
}

qint64 DocumentBudget::xmlTextLeft() const
{
    return qMax<qint64>(0, m_bounds.xmlTextBytes - m_xmlText.load());
}

void DocumentBudget::takeXmlText(qint64 bytes)
{
    if (bytes > 0)
        m_xmlText += bytes;
}

bool DocumentBudget::takeAddress(qint64 bytes)
{
    if (bytes <= 0)
        return true;
    if (bytes <= m_bounds.longestAddress) {
        const qint64 before = m_addresses.fetch_add(bytes);
        if (before + bytes <= m_bounds.addressBytes)
            return true;
        m_addresses.fetch_sub(bytes);
    }
    noteLeftOut(Pictures);
    return false;
}

bool DocumentBudget::takeKeptPictureBytes(qint64 bytes)
{
    if (bytes <= 0)
        return true;
    const qint64 before = m_keptPictureBytes.fetch_add(bytes);
    if (before + bytes <= m_bounds.keptPictureBytes)
        return true;
    m_keptPictureBytes.fetch_sub(bytes);
    noteLeftOut(Pictures);
    return false;
}

void DocumentBudget::releaseKeptPictureBytes(qint64 bytes)
{
    if (bytes > 0)
        m_keptPictureBytes -= bytes;
}

bool DocumentBudget::takePaintedPixels(qint64 pixels)
{
    // What is painted is kept packed: nothing more is painted once the packed bytes are spent.
    if (m_keptPictureBytes.load() >= m_bounds.keptPictureBytes) {
        noteLeftOut(Pictures);
        return false;
    }
    if (pixels <= 0)
        return true;
    const qint64 before = m_paintedPixels.fetch_add(pixels);
    if (before + pixels <= m_bounds.paintedPixels)
        return true;
    m_paintedPixels.fetch_sub(pixels);
    noteLeftOut(Pictures);
    return false;
}

bool DocumentBudget::firstLineOfKind(const char *kind)
{
    const QMutexLocker lock(&m_loggedKindsLock);
    const QByteArray key(kind);
    if (m_loggedKinds.contains(key))
        return false;
    m_loggedKinds.insert(key);
    return true;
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
                         "objects past the first %L1 of a page, %L2 as the file opens or %L3 "
                         "in all")
                         .arg(m_bounds.objectsPerPage)
                         .arg(m_bounds.layoutPerLoad / qMax(1, m_bounds.objectLayoutCost))
                         .arg(m_bounds.objectsPerDocument);
    if (leftOut(Text))
        parts << QCoreApplication::translate(
                         "DocumentBudget",
                         "text past %L1 characters in one text box, %L2 on a page or %L3 in "
                         "the file")
                         .arg(m_bounds.charactersPerText)
                         .arg(m_bounds.layoutPerPage)
                         .arg(m_bounds.charactersPerDocument);
    if (leftOut(TextLines))
        parts << QCoreApplication::translate("DocumentBudget",
                                             "text past %L1 lines in one text box or %L2 in the "
                                             "file")
                         .arg(kMostTextLines)
                         .arg(kMostDocumentTextLines);
    if (leftOut(TableCells))
        parts << QCoreApplication::translate(
                         "DocumentBudget", "table cells past %L1 in one text box or %L2 on a page")
                         .arg(m_bounds.cellsPerText)
                         .arg(m_bounds.cellsPerPage);
    if (leftOut(StrokePoints))
        parts << QCoreApplication::translate(
                         "DocumentBudget", "stroke points past %L1 in one stroke or %L2 on a page")
                         .arg(m_bounds.pointsPerStroke)
                         .arg(m_bounds.layoutPerPage / qMax(1, m_bounds.pointLayoutCost));
    if (leftOut(Pictures))
        parts << QCoreApplication::translate(
                         "DocumentBudget",
                         "pictures past %L1 megapixels shown at once, %L2 megapixels "
                         "read or %L3 MB kept, or too large to show smaller")
                         .arg(m_bounds.picturePixels / 1000000)
                         .arg(m_bounds.picturePixelsRead / 1000000)
                         .arg(m_bounds.keptPictureBytes >> 20);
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
