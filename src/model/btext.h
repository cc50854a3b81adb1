#ifndef BTEXT_H
#define BTEXT_H

#include "bobject.h"

#include <QFont>
#include <QGraphicsTextItem>
#include <QRectF>
#include <QString>
#include <QStringList>

// A rich-text page object. Besides the base record it carries its HTML, its box size, the
// screen resolution it was laid out on and the HTML snapshots taken while it was edited,
// which the page replay plays back. Text from a screen of another resolution has its font
// sizes rescaled and its width nudged until it wraps to the height it had there.
class BText : public BObject, public QGraphicsTextItem
{
public:
    explicit BText(const QString &id = QString());
    // Placed at the rectangle's top-left; a rectangle without area gives a 350 x 100 box.
    BText(const QRectF &rect, const QString &html, const QString &id = QString());
    BText(const BText &other);
    ~BText() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;

    // Text.
    void setHtml(const QString &html);
    void setPlainText(const QString &text, bool restyle = false);
    // The default text colour and font of the settings over the whole text.
    void applyDefaultTextStyle();
    // Keeps a compressed snapshot of the text for the page replay when it changed.
    void recordHtmlState();
    QStringList animationHtmlStates() const { return m_animationHtmlStates; }
    QString plainText() const;
    void invalidatePlainText() { m_plainTextCache = QString(); }
    bool isModified() const;
    bool isEmpty() const;
    void adjustWidthToContents();
    // Sets the width the text wraps at: none when negative, else never narrower than
    // narrowestLayoutWidth() of its font. Every width a text is laid out at comes through here.
    void setLayoutWidth(double width);
    // A box narrower than a few average letters makes each run of letters into as many lines as
    // it has letters, so a text of that font is never laid out narrower.
    static double narrowestLayoutWidth(const QFont &font);
    // The lines the text is laid out in now.
    qint64 laidOutLines() const;
    void resetEditState();
    void moveTo(const QPointF &point);

    // Editing state and flags.
    // An edit of the object begins: presses reach the text until takeSize().
    void setSizePending() { m_editing = true; }
    // The edit ended: the text's laid-out size becomes its size.
    void takeSize();
    bool isEditing() const { return m_editing; }
    // Mode 1 paints the text item's own selection and focus frame.
    void setInteractionMode(int mode) { m_focusFrame = mode != 0; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setWidth(float width) { m_width = width; }
    void setHeight(float height) { m_height = height; }
    double dpi() const { return m_dpi; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    void setFromRecognition(bool fromReco) { m_fromReco = fromReco; }
    bool isFromRecognition() const { return m_fromReco; }
    // Keeps the body HTML (UTF-8, compressed, Base64) when it differs from the last kept one,
    // so the text's earlier states can be told apart.
    void recordTextVersion();
    QStringList textVersions() const { return m_textVersions; }
    void setUseHighlighter(bool use) { m_useHighlighter = use; }
    bool useHighlighter() const { return m_useHighlighter; }

    // QGraphicsItem.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void useMediaRestrictedDocument();
    // Sets the text, its lines broken anywhere where it holds runs too long to break at words;
    // in a document being read, cut where it would lay out more lines than are left.
    void setLaidOutHtml(const QString &html);
    // Widens the text step by step until it wraps to the height it had where it was written.
    void correctWidth();

    // -1 until a record gives them.
    double m_savedWidth = -1.0;
    double m_savedHeight = -1.0;
    bool m_editable = true;
    bool m_editing = false;
    bool m_useHighlighter = false;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_dpi;
    bool m_fromReco = false;
    QStringList m_textVersions;
    mutable QString m_plainTextCache;
    bool m_focusFrame = false;
    QStringList m_animationHtmlStates;
};

#endif // BTEXT_H
