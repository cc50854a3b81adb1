/*
 * Parses MathML into a tree of nodes, measures it and paints it. setContent() builds the tree
 * through parseElement() and lays it out at once; setBaseFontPointSize() repeats the layout.
 * Node::layout() measures the children first and derives from them the node's own box and the
 * children's offsets. Node::paint() uses these stored values, so a layout must come before it.
 * Positions are relative to the baseline, with y growing downwards, while ascent and descent are
 * distances up and down from it.
 */
#include "mmldocument.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Each script level shrinks the letters by this much, down to a legible minimum.
constexpr double kScriptScale = 0.71;
constexpr double kSmallestPixels = 8.0;
// Counts 96 pixels to the inch and 72 points to the inch: 24 points become 32 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

QString message(const char *text)
{
    return QCoreApplication::translate("MmlDocument", text);
}

bool isSpacedOperator(const QString &text)
{
    static const QString spaced = QStringLiteral("+-=<>\u2212\u00d7\u22c5\u00f7\u00b1\u2264\u2265"
                                                 "\u2260\u2248");
    return text.size() == 1 && spaced.contains(text.at(0));
}
} // namespace

// One element of the formula. Children keep the order of the MathML arguments, on which layout()
// relies: numerator then denominator, base then index then power, radicand then root index.
struct MmlDocument::Node
{
    enum Kind {
        Row,
        Identifier,
        Number,
        Operator,
        Text,
        Fraction,
        Superscript,
        Subscript,
        SubSuperscript,
        SquareRoot,
        Root
    };

    Kind kind = Row;
    QString text;
    std::vector<std::unique_ptr<Node>> children;

    // Layout: the box around the baseline at the origin, and each child's origin in it.
    QFont font;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double lineWidth = 1;
    // The blank before an operator's sign, or in a root the width by which its index pushes the
    // root sign to the right.
    double leftSpace = 0;
    std::vector<QPointF> offsets;

    void layout(double pixels);
    void paint(QPainter *painter, const QPointF &origin) const;
};

namespace {
using Node = MmlDocument::Node;

struct ParseError
{
    QString message;
    int line = 0;
    int column = 0;
};

bool parseElement(const QDomElement &element, std::unique_ptr<Node> &node, ParseError &error);

// Visits child elements only, so loose text between them is skipped. The first failure ends the
// walk and its error is passed up unchanged.
bool parseChildren(const QDomElement &element, Node &node, ParseError &error)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        std::unique_ptr<Node> parsed;
        if (!parseElement(child, parsed, error))
            return false;
        node.children.push_back(std::move(parsed));
    }
    return true;
}

// Fills node before its children are parsed, so after a failure it may hold part of a tree, which
// setContent() discards. One unknown element rejects the whole formula.
bool parseElement(const QDomElement &element, std::unique_ptr<Node> &node, ParseError &error)
{
    static const QHash<QString, Node::Kind> kinds
            = {{QStringLiteral("math"), Node::Row},
               {QStringLiteral("mrow"), Node::Row},
               {QStringLiteral("mstyle"), Node::Row},
               {QStringLiteral("mi"), Node::Identifier},
               {QStringLiteral("mn"), Node::Number},
               {QStringLiteral("mo"), Node::Operator},
               {QStringLiteral("mtext"), Node::Text},
               {QStringLiteral("mfrac"), Node::Fraction},
               {QStringLiteral("msup"), Node::Superscript},
               {QStringLiteral("msub"), Node::Subscript},
               {QStringLiteral("msubsup"), Node::SubSuperscript},
               {QStringLiteral("msqrt"), Node::SquareRoot},
               {QStringLiteral("mroot"), Node::Root}};
    // Argument counts of the elements that take a fixed number.
    static const QHash<int, int> arity = {{Node::Fraction, 2},
                                          {Node::Superscript, 2},
                                          {Node::Subscript, 2},
                                          {Node::SubSuperscript, 3},
                                          {Node::Root, 2}};

    const QString name = element.tagName();
    if (!kinds.contains(name)) {
        error = {message("Unknown element: ") + name, element.lineNumber(), element.columnNumber()};
        return false;
    }
    node = std::make_unique<Node>();
    node->kind = kinds.value(name);
    switch (node->kind) {
    case Node::Identifier:
    case Node::Number:
    case Node::Operator:
    case Node::Text:
        // Tokens are leaves: their text is taken with its white space collapsed, and no children
        // are parsed.
        node->text = element.text().simplified();
        return true;
    default:
        break;
    }
    if (!parseChildren(element, *node, error))
        return false;
    // layout() indexes children without checking, so this count must hold. Rows and msqrt have no
    // entry, get -1 and accept any number.
    const int wanted = arity.value(node->kind, -1);
    if (wanted >= 0 && static_cast<int>(node->children.size()) != wanted) {
        error = {message("Wrong number of arguments in ") + name, element.lineNumber(),
                 element.columnNumber()};
        return false;
    }
    return true;
}

// From 32 pixels a script gets about 22.7 and a script within it about 16.1.
double scriptPixels(double pixels)
{
    return std::max(pixels * kScriptScale, kSmallestPixels);
}
} // namespace

// Sets width, ascent, descent, offsets and font for this node and those below it, replacing the
// values of an earlier layout.
void Node::layout(double pixels)
{
    font = QFont();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    const QFontMetricsF metrics(font);
    const double em = pixels;
    const double axis = metrics.xHeight() * 0.5;
    lineWidth = std::max(1.0, std::round(em / 18.0));
    offsets.assign(children.size(), QPointF());
    leftSpace = 0;

    switch (kind) {
    case Identifier:
    case Number:
    case Operator:
    case Text: {
        // A one-letter identifier is a variable, set in italics.
        font.setItalic(kind == Identifier && text.size() == 1 && text.at(0).isLetter());
        const QFontMetricsF tokenMetrics(font);
        // The space goes on both sides: at 32 pixels a plus is 7.04 wider on the left and on the
        // right. Parentheses and commas get none.
        const double space = kind == Operator && isSpacedOperator(text) ? em * 0.22 : 0.0;
        leftSpace = space;
        width = tokenMetrics.horizontalAdvance(text) + 2 * space;
        ascent = tokenMetrics.ascent();
        descent = tokenMetrics.descent();
        return;
    }
    case Row: {
        width = 0;
        // An empty row takes the height of a text line, so a missing script or fraction part still
        // has room. With children, they alone decide.
        ascent = children.empty() ? metrics.ascent() : 0;
        descent = children.empty() ? metrics.descent() : 0;
        for (size_t i = 0; i < children.size(); ++i) {
            Node &child = *children[i];
            child.layout(pixels);
            offsets[i] = QPointF(width, 0);
            width += child.width;
            ascent = std::max(ascent, child.ascent);
            descent = std::max(descent, child.descent);
        }
        return;
    }
    case Fraction: {
        Node &numerator = *children[0];
        Node &denominator = *children[1];
        numerator.layout(pixels);
        denominator.layout(pixels);
        const double gap = lineWidth * 2;
        const double pad = em * 0.1;
        width = std::max(numerator.width, denominator.width) + 2 * pad;
        const double numeratorBaseline = -(axis + lineWidth / 2 + gap + numerator.descent);
        const double denominatorBaseline = -axis + lineWidth / 2 + gap + denominator.ascent;
        offsets[0] = QPointF((width - numerator.width) / 2, numeratorBaseline);
        offsets[1] = QPointF((width - denominator.width) / 2, denominatorBaseline);
        ascent = -numeratorBaseline + numerator.ascent;
        descent = denominatorBaseline + denominator.descent;
        return;
    }
    case Superscript:
    case Subscript:
    case SubSuperscript: {
        Node &base = *children[0];
        base.layout(pixels);
        const double small = scriptPixels(pixels);
        width = base.width + em * 0.05;
        ascent = base.ascent;
        descent = base.descent;
        double scriptsWidth = 0;
        const bool hasSub = kind != Superscript;
        const bool hasSup = kind != Subscript;
        if (hasSub) {
            Node &sub = *children[1];
            sub.layout(small);
            // An index drops at least a quarter em. Under a deep base, such as a fraction with
            // descent 26, an index with descent 4 drops to 24, so it sits at the base's lower
            // edge.
            const double down = std::max(em * 0.25, base.descent - sub.descent * 0.5);
            offsets[1] = QPointF(width, down);
            descent = std::max(descent, down + sub.descent);
            // A tall index can rise above its base, and the box must cover that too; the power
            // below gets the same care for its descent.
            ascent = std::max(ascent, sub.ascent - down);
            scriptsWidth = sub.width;
        }
        if (hasSup) {
            const size_t index = kind == Superscript ? 1 : 2;
            Node &sup = *children[index];
            sup.layout(small);
            // Mirrors the index: at least 0.45 em up, and higher on a tall base. At 32 pixels, a
            // base ascent of 50 and a power ascent of 20 give 40.
            const double up = std::max(em * 0.45, base.ascent - sup.ascent * 0.5);
            offsets[index] = QPointF(width, -up);
            ascent = std::max(ascent, up + sup.ascent);
            descent = std::max(descent, sup.descent - up);
            // Both scripts start at the same x, one above the other, so only the wider one counts.
            scriptsWidth = std::max(scriptsWidth, sup.width);
        }
        width += scriptsWidth;
        return;
    }
    case SquareRoot:
    case Root: {
        // The radicand of msqrt is all its children, as one row.
        double radicandWidth = 0, radicandAscent = metrics.ascent(), radicandDescent = 0;
        const size_t first = 0;
        // In mroot only the first child is under the sign; the second is the index, placed
        // separately.
        const size_t last = kind == Root ? 1 : children.size();
        const double sign = em * 0.6;
        const double gap = lineWidth * 2;
        double indexWidth = 0;
        if (kind == Root) {
            Node &index = *children[1];
            index.layout(scriptPixels(scriptPixels(pixels)));
            // The index may overlap the first 45 percent of the sign. At 32 pixels the sign is
            // 19.2 wide and the overlap 8.64, so an index 12 wide moves the sign by 3.36.
            indexWidth = std::max(0.0, index.width - sign * 0.45);
        }
        double x = indexWidth + sign;
        for (size_t i = first; i < last; ++i) {
            Node &child = *children[i];
            child.layout(pixels);
            offsets[i] = QPointF(x + radicandWidth, 0);
            radicandWidth += child.width;
            radicandAscent = std::max(radicandAscent, child.ascent);
            radicandDescent = std::max(radicandDescent, child.descent);
        }
        width = x + radicandWidth + em * 0.1;
        // Adds room above the radicand for the bar and the gap beneath it.
        ascent = radicandAscent + gap + lineWidth;
        descent = radicandDescent + lineWidth;
        if (kind == Root) {
            Node &index = *children[1];
            const double height = ascent + descent;
            // Puts the lower edge of the index 45 percent of the way down the sign. The height is
            // taken before a tall index enlarges the ascent on the next line.
            offsets[1] = QPointF(0, -ascent + height * 0.45 - index.descent);
            ascent = std::max(ascent, -offsets[1].y() + index.ascent);
        }
        leftSpace = indexWidth;
        return;
    }
    }
}

void Node::paint(QPainter *painter, const QPointF &origin) const
{
    switch (kind) {
    case Identifier:
    case Number:
    case Operator:
    case Text:
        painter->setFont(font);
        painter->drawText(origin + QPointF(leftSpace, 0), text);
        return;
    default:
        break;
    }
    // Each child gets its own baseline origin, this node's origin plus the offset that layout()
    // stored.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->paint(painter, origin + offsets[i]);

    // Lines take the colour of the painter's pen, so they match the text.
    QPen pen(painter->pen().color(), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (kind == Fraction) {
        const double axis = QFontMetricsF(font).xHeight() * 0.5;
        painter->save();
        painter->setPen(pen);
        // The bar ends one line width short on either side, so neighbouring fractions do not run
        // together.
        painter->drawLine(QPointF(origin.x() + lineWidth, origin.y() - axis),
                          QPointF(origin.x() + width - lineWidth, origin.y() - axis));
        painter->restore();
    } else if (kind == SquareRoot || kind == Root) {
        const double em = font.pixelSize();
        // Must stay the same share of the em as the sign in layout(); otherwise the sign would run
        // into the radicand or leave a gap before it.
        const double sign = em * 0.6;
        const double left = origin.x() + leftSpace;
        const double top = origin.y() - ascent + lineWidth / 2;
        const double bottom = origin.y() + descent - lineWidth / 2;
        // The path makes a short hook, goes down to the foot, climbs to the top and runs on as the
        // bar over the radicand.
        QPainterPath tick(QPointF(left, top + (bottom - top) * 0.6));
        tick.lineTo(QPointF(left + sign * 0.2, top + (bottom - top) * 0.55));
        tick.lineTo(QPointF(left + sign * 0.5, bottom));
        tick.lineTo(QPointF(left + sign, top));
        tick.lineTo(QPointF(origin.x() + width, top));
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
        painter->restore();
    }
}

MmlDocument::MmlDocument() = default;
MmlDocument::~MmlDocument() = default;

void MmlDocument::setBaseFontPointSize(int size)
{
    // Sizes below 1 are raised to 1. A formula already loaded is measured again at once, so size()
    // and paint() stay in step.
    m_baseFontPointSize = std::max(1, size);
    layout();
}

bool MmlDocument::setContent(const QString &text, QString *errorMessage, int *errorLine,
                             int *errorColumn)
{
    // The old formula goes first, so a failed call leaves the document empty and not with the
    // earlier formula.
    m_root.reset();
    ParseError error;
    QDomDocument document;
    if (!document.setContent(text, false, &error.message, &error.line, &error.column)) {
        // The XML reader's own words.
    } else if (document.documentElement().tagName() != QLatin1String("math")) {
        const QDomElement root = document.documentElement();
        error = {message("The document is no MathML formula"), root.lineNumber(),
                 root.columnNumber()};
    } else if (parseElement(document.documentElement(), m_root, error)) {
        layout();
        return true;
    }
    m_root.reset();
    if (errorMessage)
        *errorMessage = error.message;
    if (errorLine)
        *errorLine = error.line;
    if (errorColumn)
        *errorColumn = error.column;
    return false;
}

void MmlDocument::clear()
{
    m_root.reset();
}

void MmlDocument::layout()
{
    if (m_root)
        m_root->layout(m_baseFontPointSize * kPixelsPerPoint);
}

QSize MmlDocument::size() const
{
    // Without a formula the size is invalid, -1 by -1. Otherwise fractions of a pixel are rounded
    // up, so a width of 40.2 gives 41 and nothing is cut off.
    if (!m_root)
        return QSize();
    return QSize(static_cast<int>(std::ceil(m_root->width)),
                 static_cast<int>(std::ceil(m_root->ascent + m_root->descent)));
}

void MmlDocument::paint(QPainter *painter, const QPoint &pos) const
{
    if (!m_root)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // pos is the top left corner, while nodes are painted from the baseline, hence the step down
    // by the ascent.
    m_root->paint(painter, QPointF(pos) + QPointF(0, m_root->ascent));
    painter->restore();
}
