#ifndef MMLDOCUMENT_H
#define MMLDOCUMENT_H

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

// A MathML formula laid out for painting: rows, identifiers, numbers, operators, texts,
// fractions, powers, indices and roots. Other elements are refused with their place in the
// text, as a malformed document is.
class MmlDocument
{
public:
    MmlDocument();
    ~MmlDocument();
    MmlDocument(const MmlDocument &) = delete;
    MmlDocument &operator=(const MmlDocument &) = delete;

    // Size of the formula's normal letters, in points at 96 dots per inch.
    int baseFontPointSize() const { return m_baseFontPointSize; }
    void setBaseFontPointSize(int size);

    // Reads and lays out the formula; on failure keeps no formula and tells why and where.
    bool setContent(const QString &text, QString *errorMessage = nullptr, int *errorLine = nullptr,
                    int *errorColumn = nullptr);
    bool isEmpty() const { return !m_root; }
    void clear();

    // Pixels the laid-out formula covers; empty without a formula.
    QSize size() const;
    // Paints the formula with its top-left corner at pos, in the painter's pen colour.
    void paint(QPainter *painter, const QPoint &pos) const;

    struct Node;

private:
    void layout();

    std::unique_ptr<Node> m_root;
    int m_baseFontPointSize = 18;
};

#endif // MMLDOCUMENT_H
