#ifndef PROMETHEANIMPORT_TEXTITEM_H
#define PROMETHEANIMPORT_TEXTITEM_H

#include "item.h"

#include <QPixmap>
#include <QRect>

namespace PrometheanImport {

// One styled run of a flipchart text's XHTML.
struct TextSpan
{
    TextSpan(const QString &style, const QString &text, qint64 offset);

    QString fontFamily = QStringLiteral("");
    qint16 fontSize = 0;
    qint16 fontWeight = 0;
    QString color = QStringLiteral("#000000");
    QString fontStyle = QStringLiteral("normal");
    QString textDecoration = QStringLiteral("");
    QString verticalAlign = QStringLiteral("");
    QString text;
    QString style;
    QString align = QStringLiteral("");
    qint64 offset = 0;
};

// One laid-out piece of a flipchart text: a line or part of one, where the flipchart put it.
struct TextSegment
{
    QString text;
    double x = 0;
    double y = 0;
    QRect rect;
    qint32 spanIndex = 0;
};

// A text of a flipchart page. Its XHTML gets line breaks where the flipchart wrapped its lines,
// so the imported text keeps them; it is then shrunk to fit its box, or rendered to a picture.
class TextItem : public Item
{
public:
    // The family a text is drawn in when its own is not installed.
    static const QString fallbackFamily;

    TextItem(const FlipchartRecord *element, const FlipchartRecord *content);
    ~TextItem() override;

    void parseXhtml();
    void insertLineBreaks();
    // The XHTML with weights and then sizes reduced until it fits the item's box.
    QString fittedHtml() const;
    // The HTML with every "key" + value of the list replaced by key + the value times the
    // factor (whole numbers, at least minimum), the values taken in ascending order.
    static QString scaledValues(const QString &html, const QString &key, const QList<int> &values,
                                double factor, int minimum);
    QPixmap *createPixmap(int pixmapWidth, int pixmapHeight, int &extentRight,
                          int &extentBottom) const;
    void savePixmap();
    QString pixmapPath() const { return m_pixmapPath; }

    // The body style of the last text read, shared by all texts of an import.
    static QString defaultStyle();
    static void resetDefaults();

    QString xhtml;
    QString m_pixmapPath;
    QList<TextSpan> spanTextSegments;
    QList<TextSegment> segments;
    bool alignedNonLeft = false;

private:
    void assignSpans();
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_TEXTITEM_H
