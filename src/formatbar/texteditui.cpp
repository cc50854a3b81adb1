/*
 * Builds a two-row formatting bar and ties it to one board text at a time. setTextItem() binds a
 * text, its document and its selection frame; from then on document signals and an event filter on
 * the text keep the buttons, the two boxes and the bar's width in step with the cursor, and
 * unsetTextItem() takes the binding apart again. Changes are reported to the controller that owns
 * the frame. When the text loses the focus to something other than the bar or the frame,
 * focusLost() is emitted after the event has run its course.
 */
#include "texteditui.h"

#include "base/widgetscaling.h"
#include "board/boardwindowfactory.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "core/settings.h"
#include "model/btext.h"
#include "texteditsyntaxhighlighter.h"
#include "textinput/keyboard.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customcomboboxlist.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFontInfo>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
// Sizes before scaling; the constructor passes the finished form through scaleWidgetTree().
constexpr int kBarWidth = 586;
constexpr int kBarHeight = 84;
constexpr int kButtonSize = 38;
constexpr int kSizeBoxWidth = 80;
constexpr int kSpacing = 4;
// The bar stands this far below the point it is placed under.
constexpr int kGapBelow = 5;
const QString kIconFolder = QStringLiteral(":/icons/icons/modernMenu/TextMenu/");
// Written the way QString::number() prints a size ("12", not "12.0"), because the current size is
// looked up in the box by its text.
const QStringList kFontSizes
        = {QStringLiteral("8"),  QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("20"),
           QStringLiteral("24"), QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36"),
           QStringLiteral("40"), QStringLiteral("44"), QStringLiteral("48"), QStringLiteral("52"),
           QStringLiteral("56"), QStringLiteral("60"), QStringLiteral("64"), QStringLiteral("68"),
           QStringLiteral("72"), QStringLiteral("76"), QStringLiteral("80")};
} // namespace

// One chooser shared by all bars. The local static is made on first use, so a chooser can be set
// before a bar exists.
TextEditUi::ColorChooser &TextEditUi::colorChooserSlot()
{
    static ColorChooser chooser;
    return chooser;
}

TextEditUi::TextEditUi(QWidget *parent)
    : CustomWidget(parent)
{
    buildForm();
    m_highlighter = new TextEditSyntaxHighlighter(nullptr);
    // The highlighter's constructor takes a document as parent, so the bar becomes its owner in a
    // second step.
    m_highlighter->setParent(this);
    scaleWidgetTree(this, Settings::instance()->scaleChangeFactor);
    m_fontBox->loadFontFamilies();
    m_sizeBox->addItems(kFontSizes);
    m_moreOptions->hide();
    // Connected after the boxes are filled, so that filling them does not run setFont() or
    // setFontSize() while no text is bound.
    connectControls();
    m_more->setChecked(false);
    // Read after scaling and before fitFontBox() has widened anything: this is the width the bar
    // shrinks back to.
    m_baseWidth = width();
    // Each controller makes its bar up front; the selection frame shows it while editing.
    hide();
}

TextEditUi::~TextEditUi()
{
    if (m_textItem)
        m_textItem->removeEventFilter(this);
}

void TextEditUi::registerWithBoard(const std::function<void(const QString &)> &report)
{
    // The maker keeps its own copy of report. A parent that is not a widget becomes null in the
    // cast, and the bar is then made without one; an empty report just leaves userMessage()
    // unconnected here.
    BoardWindowFactory::setMaker(BoardWindowFactory::TextEditor, [report](QObject *parent) {
        auto *bar = new TextEditUi(qobject_cast<QWidget *>(parent));
        if (report)
            connect(bar, &TextEditUi::userMessage, bar,
                    [report](const QString &text) { report(text); });
        return static_cast<QObject *>(bar);
    });
}

void TextEditUi::setColorChooser(const ColorChooser &chooser)
{
    colorChooserSlot() = chooser;
}

void TextEditUi::buildForm()
{
    setObjectName(QStringLiteral("TextEditUi"));
    setWindowTitle(tr("Form"));
    setMinMaxSize(QSize(kBarWidth, kBarHeight));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(kSpacing);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *layoutMain = new QHBoxLayout();
    // fitFontBox() finds this row by its name, so the two strings must stay the same.
    layoutMain->setObjectName(QStringLiteral("layoutMain"));
    layoutMain->setSpacing(kSpacing);
    verticalLayout->addLayout(layoutMain);

    m_fontBox = new CustomComboBox(this);
    m_fontBox->setObjectName(QStringLiteral("fcbFont"));
    // Only the height is fixed: the font box takes whatever width the row has left, unlike the
    // size box below.
    m_fontBox->setMinimumHeight(kButtonSize);
    m_fontBox->setMaximumHeight(kButtonSize);
    layoutMain->addWidget(m_fontBox);
    m_sizeBox = new CustomComboBox(this);
    m_sizeBox->setObjectName(QStringLiteral("cbFontSize"));
    m_sizeBox->setMinMaxSize(QSize(kSizeBoxWidth, kButtonSize));
    layoutMain->addWidget(m_sizeBox);
    // Each tuple carries the address of a member pointer, so the loop fills the members as it
    // goes; the order of the list is the order in the row.
    for (auto [button, name, file] : {std::make_tuple(&m_bold, "bBold", "bold.png"),
                                      std::make_tuple(&m_italic, "bItalic", "italic.png"),
                                      std::make_tuple(&m_underline, "bUnderline", "underline.png"),
                                      std::make_tuple(&m_colorButton, "bColor", "color.png"),
                                      std::make_tuple(&m_keyboard, "bKeyboard", "keyboard.png"),
                                      std::make_tuple(&m_delete, "bDelete", "trash.png"),
                                      std::make_tuple(&m_more, "bMore", "more.png")}) {
        *button = makeButton(this, QLatin1String(name), QLatin1String(file));
        layoutMain->addWidget(*button);
    }

    // The second row is a widget of its own, so that one call shows or hides all its buttons.
    m_moreOptions = new QWidget(this);
    m_moreOptions->setObjectName(QStringLiteral("widgetMoreOptions"));
    auto *horizontalLayout = new QHBoxLayout(m_moreOptions);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(kSpacing);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin after the buttons both expand, which keeps the buttons in the
    // middle.
    horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (auto [button, name, file] :
         {std::make_tuple(&m_bullet, "bBullet", "bullet.png"),
          std::make_tuple(&m_numbering, "bNumbering", "numbering.png"),
          std::make_tuple(&m_undo, "bUndo", "undo.png"),
          std::make_tuple(&m_redo, "bRedo", "redo.png"),
          std::make_tuple(&m_alignLeft, "bAdjustLeft", "adjustLeft.png"),
          std::make_tuple(&m_alignCenter, "bAdjustCenter", "adjustCenter.png"),
          std::make_tuple(&m_alignRight, "bAdjustRight", "adjustRight.png"),
          std::make_tuple(&m_alignJustify, "bAdjustJustify", "adjustFull.png"),
          std::make_tuple(&m_copy, "bCopy", "copy.png"), std::make_tuple(&m_cut, "bCut", "cut.png"),
          std::make_tuple(&m_paste, "bPaste", "paste.png"),
          std::make_tuple(&m_html, "bHtml", "html.png")}) {
        *button = makeButton(m_moreOptions, QLatin1String(name), QLatin1String(file));
        horizontalLayout->addWidget(*button);
    }
    horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(m_moreOptions);

    // The list copies the pointers, so it has to come after both loops have made the buttons.
    for (CustomWidget *checkable :
         {m_bold, m_italic, m_underline, m_more, m_bullet, m_numbering, m_alignLeft, m_alignCenter,
          m_alignRight, m_alignJustify, m_html})
        checkable->setCheckable(true);
}

CustomWidget *TextEditUi::makeButton(QWidget *row, const QString &name, const QString &iconFile)
{
    auto *button = new CustomWidget(row);
    button->setObjectName(name);
    button->setMinMaxSize(QSize(kButtonSize, kButtonSize));
    button->setIconPath(kIconFolder + iconFile, QString(), Qt::IgnoreAspectRatio);
    button->setBackgroundImagePath(kIconFolder + QStringLiteral("background.png"),
                                   kIconFolder + QStringLiteral("active.png"));
    return button;
}

void TextEditUi::connectControls()
{
    // These connections last as long as the bar. Undo, redo, cut, copy and paste are left out on
    // purpose: setTextItem() connects them for each binding and disconnectDocument() drops them.
    connect(m_delete, &CustomWidget::clicked, this, &TextEditUi::clearText);
    connect(m_bold, &CustomWidget::clicked, this, &TextEditUi::boldText);
    connect(m_italic, &CustomWidget::clicked, this, &TextEditUi::italicText);
    connect(m_underline, &CustomWidget::clicked, this, &TextEditUi::underlineText);
    connect(m_colorButton, &CustomWidget::clicked, this, &TextEditUi::setTextColor);
    connect(m_keyboard, &CustomWidget::clicked, this, &TextEditUi::requestSoftKeyboard);
    // Slots run in the order they were connected: the font is applied first, then the box is
    // fitted to the new name.
    connect(m_fontBox, &CustomComboBox::currentFontChanged, this, &TextEditUi::setFont);
    connect(m_fontBox, &CustomComboBox::currentFontChanged, this, &TextEditUi::fitFontBox);
    connect(m_sizeBox, &CustomComboBox::currentTextChanged, this, &TextEditUi::setFontSize);
    connect(m_more, &CustomWidget::clicked, this, &TextEditUi::toggleMoreOptions);
    connect(m_html, &CustomWidget::clicked, this, &TextEditUi::textOperation);
    connect(this, &TextEditUi::cursorPositionChangedSignal, this,
            &TextEditUi::cursorPositionChanged);
    for (CustomWidget *align : {m_alignLeft, m_alignCenter, m_alignRight, m_alignJustify})
        connect(align, &CustomWidget::clicked, this, &TextEditUi::alignText);
    connect(m_bullet, &CustomWidget::clicked, this, &TextEditUi::styleText);
    connect(m_numbering, &CustomWidget::clicked, this, &TextEditUi::styleText);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &TextEditUi::updateScale);
}

// Binding.

void TextEditUi::setTextItem(BText *text, Selection *selection)
{
    // The old binding's connections go first. Undo and Redo are connected without a uniqueness
    // check, so binding the same text twice would otherwise make one click undo two steps.
    if (m_document)
        disconnectDocument();
    if (!text) {
        qDebug() << "Error: Text item is null!";
        return;
    }
    if (!selection) {
        qDebug() << "Error: Selection item is null!";
        return;
    }
    // A text bound before without being let go no longer hears the bar.
    if (m_textItem && m_textItem != text)
        m_textItem->removeEventFilter(this);
    // Kept for unsetTextItem(), which leaves layout width, frame and transform alone for a text in
    // a table.
    m_tableEditing = selection->isTableEditing();

    const Settings *settings = Settings::instance();
    {
        // Showing the defaults must not look like a choice by the user: unblocked, the boxes would
        // call setFont() and setFontSize().
        const QSignalBlocker fontBlocker(m_fontBox);
        const QSignalBlocker sizeBlocker(m_sizeBox);
        showFontFamily(settings->defaultFont);
        // A size of 12.0 becomes "12" and is found; one that is not in the list, such as 10.5,
        // leaves the box as it is.
        const QString size = QString::number(settings->defaultFont.pointSizeF());
        if (m_sizeBox->findText(size) >= 0)
            m_sizeBox->setCurrentItem(size);
    }
    m_color = settings->textColor;

    m_selection = selection;
    m_textItem = text;
    m_storedHeight = int(text->boundingRect().height());
    m_document = text->document();
    // Done before contentsChanged is connected below, so this change does not reach
    // textContentChanged().
    m_document->setDefaultFont(settings->defaultFont);
    if (text->useHighlighter())
        m_highlighter->setDocument(m_document);
    // Installing the filter again on the same text does not double it; Qt keeps one entry for each
    // filter object.
    text->installEventFilter(this);

    // The document's signals report changes only, so the present state is set by hand.
    m_undo->setEnabled(m_document->isUndoAvailable());
    m_redo->setEnabled(m_document->isRedoAvailable());
    QTextDocument *document = m_document;
    // The handles are kept because some of these connections start at the bar's own buttons and
    // end at the bar; disconnecting the document alone would leave them standing.
    m_bindings
            = {connect(document, &QTextDocument::cursorPositionChanged, this,
                       &TextEditUi::cursorPositionChanged, Qt::UniqueConnection),
               connect(document, &QTextDocument::contentsChanged, this,
                       &TextEditUi::textContentChanged, Qt::UniqueConnection),
               connect(document, &QTextDocument::undoAvailable, m_undo, &QWidget::setEnabled,
                       Qt::UniqueConnection),
               connect(document, &QTextDocument::redoAvailable, m_redo, &QWidget::setEnabled,
                       Qt::UniqueConnection),
               connect(m_undo, &CustomWidget::clicked, document, qOverload<>(&QTextDocument::undo)),
               connect(m_redo, &CustomWidget::clicked, document, qOverload<>(&QTextDocument::redo)),
               connect(m_cut, &CustomWidget::clicked, this, &TextEditUi::textOperation,
                       Qt::UniqueConnection),
               connect(m_copy, &CustomWidget::clicked, this, &TextEditUi::textOperation,
                       Qt::UniqueConnection),
               connect(m_paste, &CustomWidget::clicked, this, &TextEditUi::textOperation,
                       Qt::UniqueConnection)};

    if (m_document->isEmpty())
        setTextColorFormat();
    selection->updateMenuPosition();
    text->setSizePending();
    // No cursor signal has come yet for this text, so the controls are brought in line here.
    cursorPositionChanged();
}

void TextEditUi::showFontFamily(const QFont &font)
{
    // The name asked for is tried first. If the box lacks it, as with an alias, QFontInfo tells
    // which family is really used; if that is missing too, the box keeps its entry.
    QString family = font.family();
    if (m_fontBox->findText(family) < 0)
        family = QFontInfo(font).family();
    if (m_fontBox->findText(family) >= 0)
        m_fontBox->setCurrentItem(family);
    // Called directly because callers block the box's signals, and with them the connection that
    // would run this.
    fitFontBox();
}

void TextEditUi::fitFontBox()
{
    // The controls beside the font box keep their size; the box takes the rest of the row.
    auto *row = findChild<QHBoxLayout *>(QStringLiteral("layoutMain"));
    // Before the row exists there is nothing to measure.
    if (!row)
        return;
    int others = row->contentsMargins().left() + row->contentsMargins().right();
    for (int i = 0; i < row->count(); ++i) {
        QWidget *widget = row->itemAt(i)->widget();
        // isHidden() rather than !isVisible(): in a bar not yet shown, no child is visible, though
        // their widths still count. A spacer has no widget and is counted by its size hint.
        if (widget == m_fontBox || (widget && widget->isHidden()))
            continue;
        // One gap for each other item is right, since n items beside the font box make n gaps.
        others += row->itemAt(i)->sizeHint().width() + row->spacing();
    }
    const QLabel *caption = m_fontBox->caption();
    const QMargins margins = m_fontBox->layout()->contentsMargins();
    // The width at which the whole family name can be read: the text in the caption's own font,
    // plus the margins, the spacing and the arrow around it.
    const int wanted = caption->fontMetrics().horizontalAdvance(caption->text())
                       + caption->margin() * 2 + margins.left() + margins.right()
                       + m_fontBox->layout()->spacing() + m_fontBox->arrow()->width();
    // With a base width of 586, others at 420 and wanted at 230, the bar asks for 650. In a parent
    // 640 wide it gets min(650, max(586, 638)) = 638. In a parent narrower than the base it still
    // keeps 586.
    int barWidth = qMax(m_baseWidth, others + wanted);
    if (QWidget *parent = parentWidget())
        barWidth = qMin(barWidth, qMax(m_baseWidth, parent->width() - 2));
    if (barWidth == width())
        return;
    // The bar grows so that the family is read whole, and shrinks back for a short one.
    setMinMaxSize(QSize(barWidth, height()));
    // A bar that grew past the right edge is pulled back: at x = 400 and 650 wide in a parent of
    // 1000, it moves to 1000 - 650 - 1 = 349, and to 0 at the least.
    if (QWidget *parent = parentWidget(); parent && x() + width() >= parent->width())
        move(qMax(0, parent->width() - width() - 1), y());
}

void TextEditUi::showEvent(QShowEvent *event)
{
    CustomWidget::showEvent(event);
    // Laid out now, the box's caption has the font it is read in.
    fitFontBox();
}

// Drops the connections but leaves m_document set; the caller decides what follows. A handle whose
// document is already gone does no harm, as disconnect() then just returns false.
void TextEditUi::disconnectDocument()
{
    for (const QMetaObject::Connection &binding : qAsConst(m_bindings))
        disconnect(binding);
    m_bindings.clear();
}

void TextEditUi::leaveSourceView()
{
    // The source belongs to the text it was taken from: it goes back there as HTML.
    if (!m_html->isChecked() || !m_document)
        return;
    qDebug() << "Set html text";
    // What goes back is m_htmlSource, not the text the document holds at this moment. setHtml()
    // also resets the undo history.
    m_document->setHtml(m_htmlSource);
    m_html->setChecked(false);
    m_htmlSource.clear();
    if (m_textItem)
        m_textItem->update();
}

// Takes the binding apart in an order that matters: the source view needs the document, the layout
// width needs both document and text, and publishing needs the frame, so m_selection is cleared
// last. With nothing bound, it only resets the fields.
void TextEditUi::unsetTextItem()
{
    leaveSourceView();
    if (m_document) {
        // idealWidth() is the width the laid-out text really uses, so the item loses the unused
        // space beside it.
        if (!m_tableEditing && m_textItem)
            m_textItem->setLayoutWidth(m_document->idealWidth());
        disconnectDocument();
        m_document = nullptr;
        // Comes after the disconnect, so the highlighter's changes are not heard by the bar, and
        // before the text is published below, so its block states are gone by then.
        m_highlighter->detachFromDocument();
    }
    if (m_textItem) {
        // textCursor() hands out a copy; the selection disappears from the text only once the copy
        // is set back.
        QTextCursor cursor = m_textItem->textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            m_textItem->setTextCursor(cursor);
        }
        if (!m_tableEditing) {
            if (m_selection && m_textItem->parentItem() == m_selection.data()) {
                // Emptying the frame here leaves the controller nothing to record when the
                // frame reports the end of the edit, so what was typed is recorded first.
                publishTypedText();
                m_selection->removeSelectedItems();
            }
            // A transform stored with the item replaces the one it has now, after the frame has
            // let it go. The stored value is then cleared so that it is applied once; an item
            // without one holds an invalid variant and is skipped.
            const QVariant stored = m_textItem->data(ToolSelection::ID_ITEMTRANSFORMATION);
            if (stored.userType() == QMetaType::QTransform) {
                m_textItem->resetTransform();
                m_textItem->setTransform(stored.value<QTransform>());
                m_textItem->setData(ToolSelection::ID_ITEMTRANSFORMATION, QVariant());
            }
        }
        m_textItem->removeEventFilter(this);
        m_textItem = nullptr;
    }
    m_tableEditing = false;
    m_selection = nullptr;
}

// Placement and the pointer.

void TextEditUi::moveTo(const QPointF &point)
{
    // The wished place gives way at the right and bottom edges: for x = 700 and a bar 586 wide in
    // a parent of 1000, x becomes min(700, 413) = 413.
    int x = int(point.x());
    int y = int(point.y() + kGapBelow);
    if (QWidget *parent = parentWidget()) {
        x = qMin(x, parent->width() - width() - 1);
        y = qMin(y, parent->height() - height() - 1);
    }
    move(x, y);
}

bool TextEditUi::isOverOpenList() const
{
    // A combo box's list opens as a window of its own, over which a pick is still the bar's.
    for (const CustomComboBox *box : {m_fontBox, m_sizeBox}) {
        const QWidget *list = box->list();
        if (list && list->isVisible() && list->rect().contains(list->mapFromGlobal(QCursor::pos())))
            return true;
    }
    return false;
}

bool TextEditUi::containsCursor() const
{
    return rect().contains(mapFromGlobal(QCursor::pos())) || isOverOpenList();
}

// Tells a focus loss caused by using the bar, an open list or the frame from one that ends the
// edit. Without a frame or a view to test against, anything off the bar and its lists counts as
// outside.
bool TextEditUi::isPointerOutside() const
{
    if (containsCursor())
        return false;
    if (m_selection) {
        if (QGraphicsView *view = m_selection->boardView()) {
            // mapToScene() expects viewport coordinates, so the cursor is mapped through the
            // viewport and not the view, whose frame would shift it.
            const QPointF scenePoint
                    = view->mapToScene(view->viewport()->mapFromGlobal(QCursor::pos()));
            if (m_selection->sceneBoundingRect().contains(scenePoint))
                return false;
        }
    }
    return true;
}

// Scene items get keys only while their view has the focus, so the bar's commands end here to let
// typing go on.
void TextEditUi::focusBoardView()
{
    if (!m_selection)
        return;
    if (QGraphicsView *view = m_selection->boardView())
        view->setFocus(Qt::OtherFocusReason);
}

// Keeping up with the text.

void TextEditUi::textContentChanged()
{
    if (!m_textItem)
        return;
    const qreal height = m_textItem->boundingRect().height();
    if (height == m_storedHeight)
        return;
    m_storedHeight = int(height);
    // Text that grew or shrank by a line leaves the menu in the wrong place, so the frame places
    // it anew before others hear of the change.
    if (m_selection)
        m_selection->updateMenuPosition();
    emit geometryChanged();
    cursorPositionChanged();
}

void TextEditUi::cursorPositionChanged()
{
    if (!m_textItem || !m_document)
        return;
    // The format at the cursor: that of the character just before it, or of the first one at the
    // start of a block.
    const QTextCharFormat format = m_textItem->textCursor().charFormat();
    // What the format leaves open comes from the document's own font.
    const QFont font = format.font().resolve(m_document->defaultFont());
    {
        // The controls are only being shown a state here. Each one is blocked while it is set, so
        // that moving the cursor does not format the text.
        const QSignalBlocker blocker(m_bold);
        // A weight of 57 still leaves the button off; 58 and above turn it on.
        m_bold->setChecked(font.weight() > 57);
    }
    {
        const QSignalBlocker blocker(m_italic);
        m_italic->setChecked(font.style() != QFont::StyleNormal);
    }
    {
        const QSignalBlocker blocker(m_underline);
        m_underline->setChecked(font.underline());
    }
    {
        const QSignalBlocker blocker(m_fontBox);
        showFontFamily(font);
    }
    {
        const QSignalBlocker blocker(m_sizeBox);
        // A font sized in pixels reports a point size of -1, and its pixel size is shown instead.
        const qreal size = font.pointSizeF() < 0 ? font.pixelSize() : font.pointSizeF();
        const QString text = QString::number(size);
        // An unlisted size, such as 13, is added to the box, and the next visit finds it there.
        if (m_sizeBox->findText(text) >= 0)
            m_sizeBox->setCurrentItem(text);
        else
            m_sizeBox->addItem(text);
    }
    // Text without a colour of its own leaves m_color at its last value, which is the settings'
    // colour right after binding.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        m_color = format.foreground().color();
}

bool TextEditUi::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true below keeps an event from the text, and false lets the text handle it
    // afterwards.
    if (!m_textItem || watched != m_textItem.data())
        return CustomWidget::eventFilter(watched, event);
    // A text being destroyed (its frame or board going while it is edited) still sends its
    // focus-out; it is no longer a whole text item, so the bar lets go of it untouched.
    if (!qobject_cast<QGraphicsTextItem *>(watched)) {
        m_textItem->removeEventFilter(this);
        m_textItem = nullptr;
        return false;
    }
    switch (event->type()) {
    case QEvent::GraphicsSceneHoverEnter:
        QApplication::setOverrideCursor(Qt::IBeamCursor);
        break;
    case QEvent::GraphicsSceneHoverLeave:
        // Override cursors form a stack, so the one pushed on entering has to be popped here; an
        // arrow on top was not pushed by this filter and stays.
        if (QApplication::overrideCursor()
            && QApplication::overrideCursor()->shape() != Qt::ArrowCursor)
            QApplication::restoreOverrideCursor();
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The text's own paste would take any outside HTML as it is.
        if (key->matches(QKeySequence::Paste)) {
            // Runs before the paste, while the text is still as it was. The key is then consumed,
            // so the text does not paste a second time.
            m_textItem->recordTextVersion();
            pasteMimeData(QApplication::clipboard()->mimeData(QClipboard::Clipboard));
            publishTextChange();
            return true;
        }
        // The text sees the key only after this filter, so here too the version is taken before
        // the change.
        m_textItem->recordTextVersion();
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            emit cursorPositionChangedSignal();
            break;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusOut:
        if (isPointerOutside()) {
            m_textItem->takeSize();
            // Ending the edit deletes a text left empty, and the scene hands this event on to
            // the text once its filters are done: the edit ends after the event, unless the
            // text took the focus back or the bar went on to another text meanwhile.
            QMetaObject::invokeMethod(
                    this,
                    [this, text = m_textItem]() {
                        // With the bar as the call's context, Qt drops the queued call if the bar
                        // is destroyed first.
                        if (text && text == m_textItem && !text->hasFocus())
                            emit focusLost();
                    },
                    Qt::QueuedConnection);
        }
        break;
    case QEvent::GraphicsSceneDrop:
        // The result decides whether the text still handles the drop itself.
        return dropOnText(static_cast<QGraphicsSceneDragDropEvent *>(event));
    case QEvent::GraphicsSceneContextMenu:
        // The text's own menu would paste outside HTML unchecked; the bar has the commands.
        return true;
    default:
        break;
    }
    return false;
}

// Publishing.

void TextEditUi::publishTextChange()
{
    if (!m_textItem)
        return;
    // The board that edits the text records it: the frame's own controller. A text never
    // reported before goes out whole, since nothing of it was reported yet.
    ViewControllerBase *controller
            = m_selection ? qobject_cast<ViewControllerBase *>(m_selection->parent()) : nullptr;
    // No frame, or a frame whose parent is not a controller: the change goes to the shared one
    // instead.
    if (!controller)
        controller = ViewController::getInstance();
    controller->requestObjectPropertiesChanged(m_textItem.data());
}

// Unlike publishTextChange(), this reports only a modified text and has no fallback: without a
// controller behind the frame, nothing is sent. It has to run while m_selection is still set.
void TextEditUi::publishTypedText()
{
    if (!m_textItem || !m_textItem->isModified())
        return;
    auto *controller
            = m_selection ? qobject_cast<ViewControllerBase *>(m_selection->parent()) : nullptr;
    if (controller)
        controller->requestObjectPropertiesChanged(m_textItem.data());
}

void TextEditUi::updateScale()
{
    scaleWidgetTree(this, Settings::instance()->scaleChangeFactor);
}

void TextEditUi::requestSoftKeyboard()
{
    // The keyboard opens for the teacher; the bar then hands the keys back to the text.
    Keyboard::instance()->keyboardIconClicked();
    // Focus takes effect only in the active window, so the window is activated before the view
    // gets the focus.
    activateWindow();
    focusBoardView();
}

void TextEditUi::toggleMoreOptions()
{
    // The row follows the button's checked state instead of flipping its own, so the two cannot
    // drift apart.
    m_moreOptions->setVisible(m_more->isChecked());
    if (m_textItem)
        focusBoardView();
}

void TextEditUi::clearText()
{
    if (!m_document)
        return;
    // QTextDocument::clear() empties the undo history as well, so Undo does not bring the text
    // back.
    m_document->clear();
    focusBoardView();
}

// Null while no text is bound.
BText *TextEditUi::textItem() const
{
    return m_textItem;
}

#include "moc_texteditui.cpp"
