#ifndef DOCUMENTBUDGET_H
#define DOCUMENTBUDGET_H

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

// What one document read from outside may cost as a whole: the bytes unpacked from it, its
// objects, the characters and table cells of its texts, the pixels of the pictures decoded
// while it is read and the packages nested in it. A load makes one and installs it with Scope
// for as long as its readers run; every reader, and every object they build, takes from the
// one current budget instead of keeping limits of its own, so that no number of pages, names
// or nested parts multiplies what a single limit allows. Outside a load there is no budget:
// what the teacher types or pastes is not bounded here.
//
// The bounds are what a classroom computer (2 cores, 4 GB, a 1280 x 800 screen) bears while a
// lesson opens, and the largest real lesson (100 pages of 1,000 objects, texts of 100 KB,
// 30-megapixel photos, a 300 MB video) stays inside them with room to spare.
class DocumentBudget
{
public:
    // The longest text, in characters of its HTML, that a lesson keeps when it is read; the
    // text editor takes no larger pasted text, so a lesson the program wrote reads back whole.
    static constexpr int kLongestText = 1024 * 1024;
    // The largest XML part of a document from elsewhere (a notebook's page, an IWB lesson's
    // content) that is read at all: the part is held whole while it is cut, and 293 MB of
    // texts took 5-10 s and as many megabytes before any cut. The largest real lesson's
    // content is a fraction of it.
    static constexpr qint64 kLongestXmlPart = qint64(64) << 20;

    struct Bounds
    {
        // Bytes unpacked from packages, into memory and into the temporary folder together,
        // taken as each reader unpacks them, whatever package they are nested in.
        qint64 unpackedBytes;
        int objectsPerPage;
        int objectsPerDocument;
        int charactersPerText;
        qint64 charactersPerDocument;
        // What one page may lay out, in characters of its texts, each object counting as
        // objectLayoutCost characters: a page is built when it is first shown, and the two cost
        // about alike in time and memory.
        qint64 layoutPerPage;
        int objectLayoutCost;
        // What the pages built while the document opens may lay out together, counted alike;
        // pages built later, when first shown, count against their own page alone.
        qint64 layoutPerLoad;
        int cellsPerText;
        int cellsPerPage;
        // The points of a stroke's or a shape's outline, each counting as pointLayoutCost
        // characters of what its page lays out; one outline keeps at most pointsPerStroke.
        int pointLayoutCost;
        int pointsPerStroke;
        // Pixels of the document's pictures decoded at once, each no larger than a screen.
        qint64 picturePixels;
        // Pixels of picture files read while the document is read, however small they are
        // decoded: reading a picture takes time by the pixels of its file.
        qint64 picturePixelsRead;
        // Bytes of the texts between the tags of the document's XML parts together, counted
        // before the XML reader sees them: the reader holds each text whole, two bytes a
        // character, and a text cut to what a text keeps later has cost that already.
        qint64 xmlTextBytes;
        // Bytes of the pictures a document's XML gives in their address ("data:") together, and
        // of one of them; an address past them is left out before the XML reader holds it.
        qint64 addressBytes;
        qint64 longestAddress;
        // Bytes of pictures the document keeps as they are in memory (the packed bytes of a
        // painted background, a picture file read whole) together: they stay while the lesson
        // is open, beside whatever the pictures decode to.
        qint64 keptPictureBytes;
        // Pixels of the background canvases painted while the document is read: painting and
        // packing one costs about what decoding a picture of its pixels does.
        qint64 paintedPixels;
        // Packages read from inside the document's own package.
        int nestedPackages;
        // References to the package's entries followed, each a file unpacked to disk.
        int referencesFollowed;
    };

    // What the budget cut, each told once in the message.
    enum Part {
        Objects,
        Text,
        TableCells,
        StrokePoints,
        Pictures,
        UnpackedBytes,
        NestedPackages,
        References,
        TextLines,
        PartCount
    };

    explicit DocumentBudget(const Bounds &bounds = lessonBounds());
    ~DocumentBudget();
    DocumentBudget(const DocumentBudget &) = delete;
    DocumentBudget &operator=(const DocumentBudget &) = delete;

    // A lesson opened or imported, and the notes of the notebook, a panel beside the board.
    static Bounds lessonBounds();
    static Bounds notesBounds();
    const Bounds &bounds() const { return m_bounds; }

    // The budget of the load under way on this thread; null outside a load. Work that a load
    // leaves for later (pages built when first shown) keeps the shared one and installs it.
    static DocumentBudget *current();
    static std::shared_ptr<DocumentBudget> currentShared();

    // What a scope builds: the document as it opens, or a page of it first shown later.
    enum Phase { Opening, PageShown };

    // Installs a budget as the current one of this thread until it ends; the one before it
    // comes back then, so a package nested in another spends its parent's.
    class Scope
    {
    public:
        explicit Scope(std::shared_ptr<DocumentBudget> budget, Phase phase = Opening);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        std::shared_ptr<DocumentBudget> m_previous;
        Phase m_previousPhase;
    };

    // Takes bytes about to be unpacked; false, with UnpackedBytes left out, past the bound.
    bool takeUnpackedBytes(qint64 bytes);
    // Widens the unpacked bound by the bytes of the file being read: what a file stores as it
    // is (a video) costs its own size again, and only what it expands to beyond that is
    // bounded. Called by the load before its readers start.
    void allowFileBytes(qint64 bytes);
    qint64 unpackedBytesLeft() const;

    // An object about to be built on page; false, with Objects left out, past the bounds of
    // the page or the document. The page becomes the one the texts' characters and cells
    // count against.
    bool takeObject(const void *page);
    // Whether takeObject would still build an object on page, taking nothing: a reader stops
    // reading a page at its first object that would be left out.
    bool roomForObject(const void *page) const;

    // Characters a text may still bring, before the text takes them: what is left of the
    // document's and of the page's.
    qint64 charactersLeft() const;
    // How many of characters characters a text may keep; what it keeps is taken.
    int takeCharacters(int characters);
    // How many of cells table cells a text may keep; what it keeps is taken from the page of
    // the last object.
    int takeCells(int cells);
    // How many of points outline points a stroke or shape may keep, taken from the page of the
    // last object like a text's characters.
    int takePoints(int points);

    // The pixels pictures may still be decoded with. Pictures decode on worker threads too:
    // a decode reserves its pixels before it starts, so that two at once cannot both take the
    // last share, and gives back what it did not use.
    qint64 pixelsLeft() const;
    // False, taking nothing, when fewer than pixels are left.
    bool reservePixels(qint64 pixels);
    void releasePixels(qint64 pixels);
    // The pixels this budget's pictures hold decoded now.
    qint64 pixelsHeld() const { return m_pixels.load(); }
    // The pixels held by every budget alive, whichever load made it: what the open lessons, and
    // one still opening, hold of decoded pictures together.
    static qint64 pixelsHeldByAll();
    // Takes the pixels of a picture file about to be read; false, taking nothing, past the
    // bound.
    bool takePixelsRead(qint64 pixels);

    bool takeNestedPackage();
    // A reference followed to an entry unpacked into its own file; false past the bound.
    bool takeReference();
    int nestedPackagesLeft() const { return qMax(0, m_bounds.nestedPackages - m_packages); }

    // What laying out texts may cost, whatever their boxes' widths or their runs: a box lays out
    // no narrower than kFewestCharactersPerLine average letters of its font, where a box of a
    // few pixels makes each run of letters into as many lines as it has letters; and a text
    // lays out at most kMostTextLines lines, counted in lines of the default font's height
    // (Qt's layout of a text some eight million pixels high does not end), the document's
    // texts together kMostDocumentTextLines (about a second on a quiet classroom computer).
    // A text's lines are estimated from its characters and the characters a line of its box
    // holds before it is laid out; a text that would lay out more is cut.
    static constexpr int kFewestCharactersPerLine = 4;
    static constexpr qint64 kMostTextLines = 100 * 1000;
    static constexpr qint64 kMostDocumentTextLines = 500 * 1000;
    // What a text's markup may make of one paragraph, laid out no larger whoever made it: the
    // lines count its margins, its line heights, its fonts and its pictures at their heights,
    // but one value of tens of millions of pixels (a margin, a table's spacing) overflows the
    // layout's own arithmetic and a few of 100,000 pixels never finish. Each is several times
    // what a teacher's text on a 1280 x 800 board shows.
    // Margins, paddings, indents, borders and spacings, fixed line heights and the fixed widths
    // and heights of tables, in pixels.
    static constexpr double kLongestTextLength = 4000;
    // A line's height against its font's, in percent.
    static constexpr double kLargestLineHeight = 1000;
    // A font's size, in pixels.
    static constexpr double kLargestFontPixels = 5000;
    // Either side of a picture shown in a text, in pixels; a larger one keeps its proportions.
    static constexpr double kLargestTextPicture = 8192;
    // The lines a text may still lay out: its own bound and what the document has left.
    qint64 textLinesLeft() const;
    // Takes the lines a text is about to lay out; past what is left it keeps that many, and
    // TextLines is left out.
    qint64 takeTextLines(qint64 lines);
    // Bytes of text between tags the document's XML may still bring, and those it keeps.
    qint64 xmlTextLeft() const;
    void takeXmlText(qint64 bytes);
    // A picture address of bytes kept whole; false, taking nothing and with Pictures left out,
    // past the bounds of one address or of the document's.
    bool takeAddress(qint64 bytes);
    // Bytes of a picture kept as they are; false, taking nothing and with Pictures left out,
    // past the bound. What a picture no longer keeps is given back.
    bool takeKeptPictureBytes(qint64 bytes);
    void releaseKeptPictureBytes(qint64 bytes);
    qint64 keptPictureBytes() const { return m_keptPictureBytes.load(); }
    // Pixels of a background canvas about to be painted; false, taking nothing and with
    // Pictures left out, past the bound.
    bool takePaintedPixels(qint64 pixels);

    // Whether a line about one item of the document is the first of its kind: the log tells
    // a kind once per document, however many items share it.
    bool firstLineOfKind(const char *kind);

    // A part cut by a reader itself, counted like those the budget cut.
    void noteLeftOut(Part part);
    bool leftOut(Part part) const;
    bool anythingLeftOut() const;
    // What was left out of the named file, for the teacher; empty when nothing was.
    QString leftOutMessage(const QString &fileName) const;

private:
    Bounds m_bounds;
    std::atomic<qint64> m_unpackedBytes{0};
    std::atomic<qint64> m_characters{0};
    std::atomic<qint64> m_pixels{0};
    std::atomic<qint64> m_pixelsRead{0};
    const void *m_page = nullptr;
    int m_objectsOnPage = 0;
    qint64 m_layoutOnPage = 0;
    qint64 m_layoutWhileOpening = 0;
    int m_objects = 0;
    int m_cellsOnPage = 0;
    int m_packages = 0;
    std::atomic<int> m_references{0};
    std::atomic<qint64> m_textLines{0};
    std::atomic<qint64> m_xmlText{0};
    std::atomic<qint64> m_addresses{0};
    std::atomic<qint64> m_keptPictureBytes{0};
    std::atomic<qint64> m_paintedPixels{0};
    QMutex m_loggedKindsLock;
    QSet<QByteArray> m_loggedKinds;
    std::atomic<int> m_leftOut[PartCount] = {};
};

#endif // DOCUMENTBUDGET_H
