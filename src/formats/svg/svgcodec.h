#ifndef SVGCODEC_H
#define SVGCODEC_H

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTransform>
#include <QVector>

#include <functional>
#include <memory>

class ApplyTextStyles;
class BDocument;
class BImage;
class BObject;
class BObjectAction;
class BPage;
class BPath;
class IriResolver;
class TableCell;
class QGradient;
class QImage;
class QPainterPath;
class QXmlStreamReader;
class QXmlStreamWriter;

// Where a text line starts or ends: a run of a block and a character offset in it.
struct SvgTextPosition
{
    QTextBlock::iterator run;
    int offset = 0;
};

// The part of one run that a text line shows.
struct SvgTextPiece
{
    QTextFragment run;
    // The run's font as the text shows it, the document's font filling what the run leaves open.
    QFont font;
    int offset = 0;
    int length = 0;
    int width = 0;
};

// One laid-out line of a block: its runs, its size and where the next line starts.
struct SvgTextLine
{
    QVector<SvgTextPiece> pieces;
    int width = 0;
    qreal height = 0.0;
    SvgTextPosition next;
};

// What a list item shows before the text of each of its lines.
struct SvgTextMarker
{
    QString text;
    QTextCharFormat format;
    QFont font;
    qreal indent = 0.0;
};

// Turns board objects into the elements of the SVG dialect that the foreign whiteboard
// formats share, and presentation attributes of such elements back into object style. A
// format builds one codec for one unit of work (an object, a page, a file) and drops it after.
class SvgCodec
{
public:
    // Takes the resolver (a null one stands for the base resolver that changes nothing); the
    // member action, when given, handles group members in place of writing them.
    explicit SvgCodec(IriResolver *resolver = nullptr, BObjectAction *groupMemberAction = nullptr);
    ~SvgCodec();
    SvgCodec(const SvgCodec &) = delete;
    SvgCodec &operator=(const SvgCodec &) = delete;

    // While set, reading also gives objects the animations their elements describe. Every new
    // codec clears it.
    static bool readAnimations;

    IriResolver *resolver() const { return m_resolver; }

    // Vocabulary of the dialect.
    static QStringList shapeElementNames();
    static QStringList textElementNames();
    // The element of an object type, or "none".
    static QString tagForType(int type);
    // The element to write in place of a forbidden one, or "none".
    static QString replacementTag(const QString &element, const QStringList &forbidden);

    // While one lives, the elements written are put in the namespace given (the caller's
    // document binds a prefix to it, as IWB binds "svg"); without one they carry bare names.
    class ElementNamespace
    {
    public:
        explicit ElementNamespace(const QString &uri);
        ~ElementNamespace();
        ElementNamespace(const ElementNamespace &) = delete;
        ElementNamespace &operator=(const ElementNamespace &) = delete;

    private:
        QString m_previous;
    };
    // Starts an element of the dialect in the namespace in force.
    static void startElement(QXmlStreamWriter *writer, const QString &name);

    // Writing. forbiddenTags are separated by ","; geometry mode 2 puts the item transform
    // into "d" and "points", any other mode leaves them in item coordinates. beforeWrite,
    // when given, is applied once the start element is out. False, with nothing written,
    // when the object has no element.
    bool writeObject(BObject *object, QXmlStreamWriter *writer, const QString &forbiddenTags,
                     BObjectAction *beforeWrite, const QStringList &skip, int geometryMode);
    // The attributes and content of an element the caller has started.
    void writeAttributes(const QString &element, BObject *object, QXmlStreamWriter *writer,
                         QStringList skip, int geometryMode);

    // Presentation attributes. A name in skip leaves that attribute out; for the transform it
    // also names the functions ("matrix", "translate", "rotate", "scale") and "mirror" that
    // the target cannot show.
    static void writeTransform(const QString &element, BObject *object, QXmlStreamWriter *writer,
                               QStringList skip);
    static void writeFill(BObject *object, QXmlStreamWriter *writer, const QStringList &skip);
    static void writeStroke(BObject *object, QXmlStreamWriter *writer, const QStringList &skip);
    // Appends every entry times factor, each followed by separator, then drops the last
    // character.
    static void dashArrayText(const QVector<qreal> &pattern, QString &text,
                              const QString &separator, qreal factor);

    // Geometry.
    static void writeSize(BObject *object, const QRectF &rect, QXmlStreamWriter *writer,
                          const QStringList &skip, bool rotationFree);
    static void writeTextPosition(BObject *object, QXmlStreamWriter *writer,
                                  const QStringList &skip);
    static void writeTextAreaPosition(BObject *object, QXmlStreamWriter *writer,
                                      const QStringList &skip);
    // Curve mode 0 keeps curves as "C"; any other mode writes their sample points as lines.
    static void pathDataText(const QPainterPath &path, QString &text, int curveMode);
    static void pointsText(const QPainterPath &path, QString &text);
    // Linear and radial gradients only; any other kind writes nothing.
    static void writeGradient(const QGradient *gradient, const QString &id,
                              QXmlStreamWriter *writer);
    // An "image" element that holds the picture itself as PNG.
    static void writeEmbeddedImage(const QImage &image, QXmlStreamWriter *writer);
    // The picture as a data reference, for a writer that embeds one picture many times.
    static QString embeddedImageReference(const QImage &image);
    static void writeEmbeddedImage(const QString &reference, const QSize &size,
                                   QXmlStreamWriter *writer);

    // A paint brush or Chinese brush stroke as a filled shape of the area its tip covered, where
    // the page shows it, for formats that have no such strokes; null for any other object. Its
    // outlines overlap and fill as one under the non-zero rule, which a "path" element keeps.
    static std::unique_ptr<BPath> brushStrokeShape(BPath *stroke);

    // What the object shows, its member items included, as a picture object where the page
    // shows it, its file written into folder; null when it cannot be drawn or is larger than a
    // picture a page holds. For formats with no element of the object's kind.
    static std::unique_ptr<BImage> pictureOf(BObject *object, const QString &folder);

    // Text: the text element's own attributes, then a "tspan" per paragraph, per laid-out line
    // and per run, so that the lines break where the text shows them.
    static void writeTextContent(BObject *object, QXmlStreamWriter *writer, const QStringList &skip,
                                 bool wrapping);
    // The line that starts at start, measured against widthLimit.
    static SvgTextLine measureTextLine(const QTextBlock &block, const SvgTextPosition &start,
                                       int widthLimit, bool wrapping);
    // Writes the line at (x, y), led by the marker when it has text.
    static void writeTextLine(QXmlStreamWriter *writer, const SvgTextLine &line, qreal x, qreal y,
                              const SvgTextMarker &marker);

    // Reading.
    // Reads the element tree the reader stands on into a new board document (the caller owns
    // it): objects before the first "page" go to the document's first page.
    BDocument *readDocument(QXmlStreamReader *reader);
    // Handles the one token the reader stands on. page, current and textBuffer are the
    // caller's state between tokens: where objects go, the object made last, and the HTML of
    // the text element being read.
    void readElement(QXmlStreamReader *reader, BDocument *document, BPage *&page, BObject *&current,
                     QString &textBuffer);
    // The board object of one shape, media or text element on the page; null when the kind is
    // not supported or nothing could be made.
    BObject *readObject(const QString &id, const QString &element, BPage *page,
                        QXmlStreamReader *reader);
    void readLinkedResource(BObject *object, QXmlStreamReader *reader);
    // The object starts from the style of the innermost open "g".
    void inheritGroupStyle(BObject *object);
    void addToOpenGroup(BObject *object);
    // An object a format made by itself joins the group being read, as a read one would.
    void collectObject(BObject *object) { addToOpenGroup(object); }
    // Closes the groups that a damaged or cut document left open, each with what it holds so
    // far. A reader calls it at the end of the content; a new page does it by itself.
    void finishGroups();

    // Foreign content is held to these, as the native format holds its pages: more objects on
    // a page, deeper nesting or more styled runs in a text are left out with a log line. While
    // a document is read its budget bounds the objects of its pages and of itself instead.
    // The same count as a document's budget allows a page.
    static constexpr int kMostObjectsPerPage = 5000;
    static constexpr int kMostGroupDepth = 64;
    static constexpr int kMostRunsPerText = 1000;
    // Objects of the page being read that its reader left out before they reached the codec,
    // because the page was already full; they join the page's log line.
    void addObjectsLeftOut(int count);
    // The next token handled takes this name, whatever its own.
    void setNextTagName(const QString &name);
    void setThreadedImageLoading(bool threaded) { m_threadedImageLoading = threaded; }
    // Pictures read are kept as their files and decoded when their page is shown.
    void setPicturesOnDemand(bool onDemand) { m_picturesOnDemand = onDemand; }
    // Pictures read so far whose file was neither in the package nor where the file said.
    int missingPictures() const { return m_missingPictures; }

    // Gradients: kind 0 linear, 1 radial. Leaves the reader on the gradient's end element (or
    // at the end of the document) and keeps the gradient under its id.
    void readGradient(QXmlStreamReader *reader, int kind);
    QGradient *gradientById(const QString &id) const { return m_gradients.value(id); }

    // Text runs: the CSS of the element the reader stands on, kept under the run id.
    void readTextStyle(const QString &runId, QXmlStreamReader *reader, BObject *textObject);
    void clearTextStyles() { m_textStyles.clear(); }
    QMap<QString, QString> textStyles() const { return m_textStyles; }
    QString lastStyleId() const { return m_lastStyleId; }
    // The CSS word of an SVG word ("end" is "right"), or the value as it was.
    static QString svgToCssValue(const QString &value);
    // Puts the CSS of the runs into the texts read by this codec; owned by the codec.
    ApplyTextStyles *textStylesAction() const { return m_textStylesAction; }
    void setPositionedTextLines(bool positioned) { m_positionedTextLines = positioned; }
    // Once the styles are in: with positioned text lines, a run placed below the one before it
    // starts a new line of its paragraph. Objects other than texts are left alone.
    void finishReadObject(BObject *object, BPage *page);
    // The paragraph alignment of a justification word ("left", "center", "right", "justify")
    // put into the last paragraph tag of html.
    static void justificationAlignment(const QString &justification, QString &html);
    // Points of a list such as "1,2 3,4": pairSeparator between points, coordinateSeparator
    // inside one; bad input leaves points empty.
    static void parsePoints(QVector<QPointF> &points, const QString &text,
                            const QString &pairSeparator, const QString &coordinateSeparator);
    // The action that writes the members of groups in place of the codec.
    void setObjectWriterHook(BObjectAction *hook) { m_groupMemberAction = hook; }
    // Without such an action, what a group member is written as where the format has no
    // element for it: the object given back, placed where the page shows it, or null for the
    // member itself.
    using StandIn = std::function<std::unique_ptr<BObject>(BObject *member)>;
    void setMemberStandIns(StandIn standIns) { m_memberStandIns = std::move(standIns); }
    static void writeRectAttributes(const QRectF &rect, QXmlStreamWriter *writer);
    // Replaces a text by one text per paragraph (see the source for where they go); the
    // texts made.
    QList<BObject *> splitTextParagraphs(BObject *object, BPage *page, BObject *group,
                                         TableCell *cell);

    // Gives the object the fill, stroke, opacity, transform (and animation) that the element
    // the reader stands on carries; a null object is left alone.
    void readStyleAttributes(BObject *object, QXmlStreamReader *reader);
    // Gives the object the brush of a gradient the element's "style" names ("fill:url(#g1)").
    void readStyleGradient(BObject *object, QXmlStreamReader *reader);

private:
    // Where an object is written: its item transform, and the scene transform that geometry
    // mode 2 maps points through. A group member is written where the scene shows it.
    struct Placement
    {
        QTransform item;
        QTransform scene;
    };
    static Placement placementOf(const BObject *object);
    bool writeObjectPlaced(BObject *object, const Placement &placement, QXmlStreamWriter *writer,
                           const QString &forbiddenTags, BObjectAction *beforeWrite,
                           const QStringList &skip, int geometryMode);
    void writeAttributesPlaced(const QString &element, BObject *object, const Placement &placement,
                               QXmlStreamWriter *writer, QStringList skip, int geometryMode);
    static void writeTransformPlaced(const QString &element, BObject *object,
                                     const QTransform &transform, QXmlStreamWriter *writer,
                                     QStringList skip);
    // Whether the element's own transform attribute places the item (shift and scale).
    static bool transformCarriesPlacement(const QTransform &transform, const QStringList &skip);
    static void writeSizePlaced(const QTransform &transform, const QRectF &rect,
                                QXmlStreamWriter *writer, const QStringList &skip,
                                bool rotationFree);
    static void fillTables();
    // Counts an object for the page; false, and counted as left out, when the page is full.
    bool roomForObject(BPage *page);
    void reportObjectsLeftOut();
    void reportDepthLimit();
    // Ends the innermost open group; the group made, or null when none could be.
    BObject *closeGroup();
    static SvgTextMarker markerFor(const QTextBlock &block, bool inTableCell);

    // Reading state. Switch state 2: outside any "switch"; 0: inside, nothing chosen yet; 1: a
    // child object was made.
    int m_switchState = 2;
    bool m_insideGroupElement = false;
    bool m_insideText = false;
    bool m_tagNamePending = false;
    QString m_pendingTagName;
    QVector<QList<BObject *>> m_groupStack;
    // The page the open groups are built for; groups inside others stay off it until the
    // outermost one is finished.
    BPage *m_groupPage = nullptr;
    // Groups built off the page and not yet inside another: the codec owns them meanwhile.
    QSet<BObject *> m_detachedGroups;
    // Open "group" and "g" elements past the depth limit, read as part of their parent.
    int m_flattenedGroups = 0;
    int m_flattenedStyleGroups = 0;
    bool m_depthReported = false;
    // Objects made for the page being read, and how many were left out.
    BPage *m_countedPage = nullptr;
    int m_objectsOnPage = 0;
    int m_objectsLeftOut = 0;
    // Styled runs of the text being read, and open runs past the limit.
    int m_runsInText = 0;
    int m_skippedRuns = 0;
    int m_textRunCounter = 0;
    QMap<QString, QString> m_textStyles;
    QString m_lastStyleId;
    // Style carriers of the open "g" elements, owned while on the stack.
    QVector<BObject *> m_gStack;
    ApplyTextStyles *m_textStylesAction = nullptr;
    bool m_threadedImageLoading = true;
    bool m_picturesOnDemand = false;
    int m_missingPictures = 0;
    bool m_positionedTextLines = false;
    bool m_insideForeignObject = false;

    IriResolver *m_resolver = nullptr;
    // Gradients by id; owned.
    QMap<QString, QGradient *> m_gradients;
    BObjectAction *m_groupMemberAction = nullptr;
    StandIn m_memberStandIns;

    static QStringList s_elementNames;
    static QStringList s_shapeElementNames;
    static QStringList s_textElementNames;
    static QMap<QString, QString> s_tagReplacements;
    static QMap<QString, QString> s_keywords;
    static QMap<QString, Qt::PenCapStyle> s_capStyles;
    static QMap<QString, Qt::PenJoinStyle> s_joinStyles;
    static QMap<QString, int> s_spreadMethods;
    static QMap<int, QString> s_alignmentNames;
};

#endif // SVGCODEC_H
