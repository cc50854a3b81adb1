#ifndef TEXTEDITUI_H
#define TEXTEDITUI_H

#include "board/selectiontexteditor.h"
#include "widgets/base/customwidget.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <QTextListFormat>

#include <functional>

class BText;
class CustomComboBox;
class QGraphicsSceneDragDropEvent;
class QMimeData;
class QTextBlock;
class QTextCharFormat;
class QTextDocument;
class QTextList;
class Selection;
class TextEditSyntaxHighlighter;

// The floating bar under the selection frame that formats the rich text of the one text
// object being edited on the board: font, size, bold, italic, underline, colour, alignment,
// lists, undo and redo, the clipboard, clearing, the HTML source view and the on-screen
// keyboard. Each controller makes one, hidden, and hands it to its selection frame.
class TextEditUi : public CustomWidget, public SelectionTextEditor
{
    Q_OBJECT
    Q_INTERFACES(SelectionTextEditor)
public:
    // Asks for a colour starting from the initial one; an invalid colour means cancelled.
    using ColorChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;

    explicit TextEditUi(QWidget *parent = nullptr);
    ~TextEditUi() override;

    // The program's maker for the board's controllers; what the bar has to tell the teacher
    // goes to the report.
    static void registerWithBoard(const std::function<void(const QString &)> &report);
    // Replaces the colour dialog (the standard one when the chooser is empty).
    static void setColorChooser(const ColorChooser &chooser);

    void setTextItem(BText *text, Selection *selection) override;
    void unsetTextItem();
    void moveTo(const QPointF &point) override;
    bool containsCursor() const;

    // SelectionTextEditor.
    void finishEditing() override { unsetTextItem(); }
    bool isUnderCursor() const override { return containsCursor(); }
    QWidget *barWidget() override { return this; }

    // Inserts clipboard data at the text cursor as a paste does: rich text only after its
    // size is checked and its outside references are dropped. False when nothing went in.
    bool pasteMimeData(const QMimeData *data);

    BText *textItem() const;
    QString htmlSource() const { return m_htmlSource; }
    QColor currentColor() const { return m_color; }

signals:
    void cursorPositionChangedSignal();
    void geometryChanged();
    void focusLost();
    // Something the teacher should read, such as a refused paste.
    void userMessage(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void textContentChanged();
    void toggleMoreOptions();
    void textOperation();
    void clearText();
    void boldText();
    void italicText();
    void underlineText();
    void cursorPositionChanged();
    void setTextColor();
    void setTextColorFormat();
    void requestSoftKeyboard();
    void setFont(QFont font);
    void setFontSize(QString sTextSize);
    void alignText();
    void unsetListInTextCursor(QTextCursor cursor);
    void styleText();
    void updateScale();

private:
    int m_baseWidth = 0;
    // Shows the font's family in the font box; one the machine lacks shows as the family that
    // stands in for it, never as an empty box.
    void showFontFamily(const QFont &font);
    // Widens the bar (within its parent) so that the font box shows the family's name whole.
    void fitFontBox();
    static ColorChooser &colorChooserSlot();
    void buildForm();
    CustomWidget *makeButton(QWidget *row, const QString &name, const QString &iconFile);
    void connectControls();
    void disconnectDocument();
    void leaveSourceView();
    void changeListFormatType(QTextList *list, QTextListFormat::Style style);
    void applyCharFormat(const QTextCharFormat &format);
    // Starts a character action: the format at the text cursor, or false while unbound.
    bool formatAtCursor(QTextCharFormat *format) const;
    void finishCharAction(const QTextCharFormat &format);
    QList<QTextBlock> selectedBlocks(const QTextCursor &cursor) const;
    void publishTextChange();
    bool isPointerOutside() const;
    bool isOverOpenList() const;
    void focusBoardView();
    bool insertFragmentFrom(const QMimeData *data, QTextCursor cursor);
    // A drop of rich text goes through the same checks as a paste; other drops pass on.
    bool dropOnText(QGraphicsSceneDragDropEvent *event);
    // The edited text was typed into: its controller records it before the frame lets go.
    void publishTypedText();

    QPointer<QTextDocument> m_document;
    TextEditSyntaxHighlighter *m_highlighter = nullptr;
    QPointer<BText> m_textItem;
    QPointer<Selection> m_selection;
    QString m_htmlSource;
    QColor m_color;
    bool m_tableEditing = false;
    int m_storedHeight = 0;
    QList<QMetaObject::Connection> m_bindings;

    CustomComboBox *m_fontBox = nullptr;
    CustomComboBox *m_sizeBox = nullptr;
    CustomWidget *m_bold = nullptr;
    CustomWidget *m_italic = nullptr;
    CustomWidget *m_underline = nullptr;
    CustomWidget *m_colorButton = nullptr;
    CustomWidget *m_keyboard = nullptr;
    CustomWidget *m_delete = nullptr;
    CustomWidget *m_more = nullptr;
    QWidget *m_moreOptions = nullptr;
    CustomWidget *m_bullet = nullptr;
    CustomWidget *m_numbering = nullptr;
    CustomWidget *m_undo = nullptr;
    CustomWidget *m_redo = nullptr;
    CustomWidget *m_alignLeft = nullptr;
    CustomWidget *m_alignCenter = nullptr;
    CustomWidget *m_alignRight = nullptr;
    CustomWidget *m_alignJustify = nullptr;
    CustomWidget *m_copy = nullptr;
    CustomWidget *m_cut = nullptr;
    CustomWidget *m_paste = nullptr;
    CustomWidget *m_html = nullptr;
};

#endif // TEXTEDITUI_H
