/*
 * Drives the text format bar on a board that is built once for all tests. Each test puts a text on
 * a freshly opened document, clicks the bar's buttons or invokes its slots, and reads the result
 * from the text, its HTML, the undo stack or the bar itself. Selecting a text and turning on edit
 * mode binds the bar to it; dropping the selection ends the editing, hides the bar and unbinds it.
 * The bar is fetched again before each test, and the selection is cleared before the document
 * closes.
 */
#include "board/boardrig.h"
#include "board/boardwindowfactory.h"
#include "board/selection.h"
#include "common/keyboardprogram.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formatbar/texteditui.h"
#include "model/btext.h"
#include "splitscreen/splitviewcontroller.h"
#include "textinput/keyboard.h"
#include "widgets/controls/customcombobox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>

// The format bar on a real board: the controller makes it through the factory, the frame
// binds it to the text it edits, and a person's clicks on its buttons change that text.
class TestTextEditUi : public QObject, public BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controllerMakesItsBarHidden();
    void wordUnderTheCursorTakesTheFormatAndIsSaved();
    void missingDefaultFamilyShowsItsStandIn();
    void fontBoxShowsTheWholeFamily_data();
    void fontBoxShowsTheWholeFamily();
    void fontSizeText_data();
    void fontSizeText();
    void unlistedSizeIsAddedToTheList();
    void colourComesFromTheChooser();
    void lists_data();
    void lists();
    void listSelections();
    void placementKeepsTheBarInsideItsParent_data();
    void placementKeepsTheBarInsideItsParent();
    void clipboardButtons();
    void pastedOutsideHtmlIsChecked_data();
    void pastedOutsideHtmlIsChecked();
    void sourceViewBelongsToItsText();
    void highlightedSourceLeavesNoTrace();
    void typedTextIsRecordedWhenEditingEnds();
    void focusLeavingTheTextEndsEditing();
    void emptyTextGoesOnlyAfterItsFocusOut();
    void desktopModeMovesTheBar();
    void splitBoardHasItsOwnBar();
    void keyboardButtonOpensTheKeyboardForTheText();

private:
    // A text on the current page, bound to the bar in edit mode.
    BText *editText(const QString &html);
    void endEditing();
    QWidget *button(const char *name) const;
    void clickButton(const char *name);
    void setCursor(int position, int anchor = -1);

    // Fetched from the controller's selection in init() and not owned here; its parent widget is
    // the board's window.
    TextEditUi *m_bar = nullptr;
    // Not owned: editText() hands the item to the page. It can dangle once the page drops the
    // text, so cleanup() clears it before the document closes.
    BText *m_text = nullptr;
};

void TestTextEditUi::initTestCase()
{
    // Registration has to come before buildBoard(), because the controller made there gets its bar
    // through the factory.
    TextEditUi::registerWithBoard([](const QString &) {});
    buildBoard(QSize(900, 600), QSize(1000, 700), true);
    window->show();
    // The focus and click tests need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestTextEditUi::init()
{
    openDocument(QRectF(0, 0, 900, 600));
    // textEditUi() returns the SelectionTextEditor interface. The cast gives null for another
    // implementation, and the check then stops the test before it uses the bar.
    m_bar = dynamic_cast<TextEditUi *>(controller->selection()->textEditUi());
    QVERIFY(m_bar);
    // The board holds the keyboard, as after a press on it; a test before may have moved it.
    view->setFocus(Qt::MouseFocusReason);
}

void TestTextEditUi::cleanup()
{
    // The colour test installs a lambda that refers to its own locals, so it must be gone before
    // another test can open the chooser.
    TextEditUi::setColorChooser(nullptr);
    // Ends edit mode while the text still exists, so that the bar lets go of it before
    // closeDocument().
    controller->selection()->removeSelectedItems();
    m_text = nullptr;
    closeDocument();
}

BText *TestTextEditUi::editText(const QString &html)
{
    m_text = new BText(QRectF(50, 50, 300, 80), html);
    controller->addToCurrentPage(m_text, true);
    Selection *frame = controller->selection();
    // Clears what an earlier call left selected, so the frame holds just the new text when edit
    // mode binds the bar.
    frame->removeSelectedItems();
    frame->addObject(m_text, false);
    frame->setEditTextMode(true);
    return m_text;
}

void TestTextEditUi::endEditing()
{
    // Edit mode is not switched off directly: it ends because the frame no longer holds the text.
    controller->selection()->removeSelectedItems();
}

QWidget *TestTextEditUi::button(const char *name) const
{
    // Gives null when the bar has no child of that name; clickButton() reports this with the name.
    return m_bar->findChild<QWidget *>(QLatin1String(name));
}

void TestTextEditUi::clickButton(const char *name)
{
    QWidget *target = button(name);
    QVERIFY2(target, name);
    // Some buttons stay hidden until bMore unfolds them. It is clicked only when the target is
    // hidden, as another click could fold them away again. A failed check here leaves just this
    // helper, while the calling test runs on, already marked as failed.
    if (!target->isVisible())
        QTest::mouseClick(button("bMore"), Qt::LeftButton);
    QVERIFY2(target->isVisible(), name);
    QTest::mouseClick(target, Qt::LeftButton);
}

void TestTextEditUi::setCursor(int position, int anchor)
{
    QTextCursor cursor = m_text->textCursor();
    // With an anchor the selection runs from anchor to position: setCursor(0, 5) selects the first
    // five characters and leaves the cursor at 0. Without one, setCursor(2) selects nothing.
    cursor.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0)
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    // The cursor above is a copy, so the text knows nothing of the move until it is handed back.
    m_text->setTextCursor(cursor);
}

void TestTextEditUi::controllerMakesItsBarHidden()
{
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(controller->selection()->textEditUi(), static_cast<SelectionTextEditor *>(m_bar));
    QCOMPARE(m_bar->parentWidget(), window.get());
    QVERIFY(m_bar->isHidden());
    QCOMPARE(m_bar->size(), QSize(586, 84));

    editText(QStringLiteral("hello"));
    QVERIFY(m_bar->isVisible());
    QCOMPARE(m_bar->textItem(), m_text);
    endEditing();
    QVERIFY(m_bar->isHidden());
    QVERIFY(!m_bar->textItem());
}

void TestTextEditUi::missingDefaultFamilyShowsItsStandIn()
{
    Settings *settings = Settings::instance();
    const QFont stored = settings->defaultFont;
    QFont missing(QStringLiteral("No Such Family On This Machine"));
    missing.setPointSize(20);
    settings->defaultFont = missing;
    editText(QStringLiteral("hello"));
    setCursor(2);
    auto *box = m_bar->findChild<CustomComboBox *>(QStringLiteral("fcbFont"));
    const QString shown = box->currentText();
    // Put back before the first check, since a failing check returns at once and would leave the
    // missing font to the tests that follow.
    settings->defaultFont = stored;
    QVERIFY(!shown.isEmpty());
    // QFontInfo names the family that is really used in place of the missing one, and the box has
    // to show that name.
    QCOMPARE(shown, QFontInfo(missing).family());
}

void TestTextEditUi::fontBoxShowsTheWholeFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("sans") << "Liberation Sans";
    QTest::newRow("long") << "DejaVu Math TeX Gyre";
}

// The family picked in the bar's font box is read whole, and the bar stays inside the board.
void TestTextEditUi::fontBoxShowsTheWholeFamily()
{
    QFETCH(QString, family);
    editText(QStringLiteral("hello"));
    setCursor(2);
    QTRY_VERIFY(m_bar->isVisible());
    auto *box = m_bar->findChild<CustomComboBox *>(QStringLiteral("fcbFont"));
    QVERIFY(box);
    if (box->findText(family) < 0)
        QSKIP("The family is not installed here.");
    const QString before = box->currentText();
    // The guard restores the earlier family on every way out, including a failed check that
    // returns early.
    const auto restore = qScopeGuard([box, before]() { box->setCurrentText(before); });
    box->setCurrentText(family);
    QCOMPARE(box->currentText(), family);
    const QLabel *caption = box->caption();
    // The caption must have room for its whole text. The check is retried because the layout may
    // settle only after events have run.
    QTRY_VERIFY2(caption->fontMetrics().horizontalAdvance(caption->text().trimmed())
                         <= caption->contentsRect().width(),
                 qPrintable(caption->text()));
    QVERIFY(caption->geometry().right() < box->arrow()->geometry().left());
    // Keeps the text from being made to fit by shrinking it until it can't be read.
    QVERIFY(caption->fontInfo().pixelSize() >= 9);
    // right() is x + width - 1, so the strict comparison still allows a bar that ends exactly at
    // the window's edge.
    QVERIFY(m_bar->x() >= 0 && m_bar->geometry().right() < window->width());
    // A long family must not take its space from the buttons: bMore stays as wide as bBold.
    QCOMPARE(m_bar->findChild<QWidget *>(QStringLiteral("bMore"))->width(),
             m_bar->findChild<QWidget *>(QStringLiteral("bBold"))->width());
}

void TestTextEditUi::wordUnderTheCursorTakesTheFormatAndIsSaved()
{
    editText(QStringLiteral("hello world"));
    setCursor(2);
    const int undoSteps = document()->undoStack()->count();
    // Nothing is selected and the cursor stands inside "hello", so the format has to go to that
    // whole word and leave the cursor at 2.
    clickButton("bBold");
    QVERIFY(QMetaObject::invokeMethod(m_bar, "setFontSize", Q_ARG(QString, QStringLiteral("20"))));
    QCOMPARE(m_text->textCursor().position(), 2);
    QVERIFY(!m_text->textCursor().hasSelection());
    // Each action is recorded with the board's document.
    QVERIFY(document()->undoStack()->count() > undoSteps);
    QVERIFY(documents->isDocumentModified());
    endEditing();

    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("words.tavrin"));
    documents->save(file, BDocumentManager::TavrinFormat, QString());
    // A second manager loads the file, so the checks below see what was written and not the
    // objects still in memory.
    BDocumentManager reader(nullptr);
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(file, BDocumentManager::TavrinFormat, true);
    // Waits for the signal, so the test holds whether the file is loaded at once or later.
    QTRY_COMPARE(loaded.count(), 1);
    const BObjectList objects = reader.document()->page(0)->objectList();
    QCOMPARE(objects.size(), 1);
    auto *saved = dynamic_cast<BText *>(objects.first());
    QVERIFY(saved);
    QTextCursor cursor(saved->document());
    // charFormat() describes the character before the cursor: position 3 reads the second "l"'s
    // neighbour at index 2, in "hello", and position 9 reads the "r" of "world".
    cursor.setPosition(3);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(cursor.charFormat().fontPointSize(), 20.0);
    cursor.setPosition(9);
    QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));
    const QString html = saved->toHtml();
    QVERIFY(html.contains(QLatin1String("font-size:20pt; font-weight:600;\">hello</span>")));
    // The span of " world" names neither.
    const int world = html.indexOf(QLatin1String(">hello</span>")) + 13;
    // The 13 is the length of ">hello</span>", so the search starts just behind it and rest holds
    // the tags that lead up to " world".
    const QString rest = html.mid(world, html.indexOf(QLatin1String(" world"), world) - world);
    QVERIFY2(!rest.contains(QLatin1String("font-size")) && !rest.contains(QLatin1String("600")),
             qPrintable(html));
}

void TestTextEditUi::fontSizeText_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("points"); // 0: nothing changes
    QTest::newRow("half") << "0.5" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    // A fraction alone is no reason to refuse a size: 13.5 must arrive unrounded, while 0.5 in the
    // first row changes nothing.
    QTest::newRow("fraction") << "13.5" << 13.5;
}

void TestTextEditUi::fontSizeText()
{
    QFETCH(QString, size);
    QFETCH(double, points);
    editText(QStringLiteral("hello world"));
    setCursor(0, 5);
    const QString before = m_text->toHtml();
    QVERIFY(QMetaObject::invokeMethod(m_bar, "setFontSize", Q_ARG(QString, size)));
    if (points == 0.0) {
        // The whole HTML is compared, so a refused size may not leave even a stray span behind.
        QCOMPARE(m_text->toHtml(), before);
        return;
    }
    QTextCursor cursor(m_text->document());
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontPointSize(), points);
}

void TestTextEditUi::unlistedSizeIsAddedToTheList()
{
    editText(QStringLiteral("<span style=\"font-size:11pt\">small</span> <span "
                            "style=\"font-size:24pt\">big</span>"));
    auto *sizes = m_bar->findChild<CustomComboBox *>(QStringLiteral("cbFontSize"));
    QVERIFY(sizes);
    // In "small big" the Left key moves the cursor from 8 to 7, behind the "b", where the size is
    // 24.
    setCursor(8);
    QTest::keyClick(view->viewport(), Qt::Key_Left);
    QCOMPARE(sizes->currentText(), QStringLiteral("24"));
    const int count = sizes->count();
    // Both Right presses, from 2 to 3 and on to 4, stay inside "small", so they meet the same
    // unlisted size twice.
    setCursor(2);
    QTest::keyClick(view->viewport(), Qt::Key_Right);
    // The unlisted size is offered; the current entry stays until the next refresh there.
    QCOMPARE(sizes->count(), count + 1);
    // The new entry goes to the end: with count entries before, its index is count.
    QCOMPARE(sizes->itemText(count), QStringLiteral("11"));
    QCOMPARE(sizes->currentText(), QStringLiteral("24"));
    QTest::keyClick(view->viewport(), Qt::Key_Right);
    QCOMPARE(sizes->currentText(), QStringLiteral("11"));
    // Meeting 11 a second time must not add it again.
    QCOMPARE(sizes->count(), count + 1);
}

void TestTextEditUi::colourComesFromTheChooser()
{
    QColor offered;
    QColor answer = QColor(200, 10, 10);
    // Stands in for the dialog, which would block the test. It holds offered and answer by
    // reference, so changing answer later changes what the next click gets.
    TextEditUi::setColorChooser([&](const QColor &initial, QWidget *) {
        offered = initial;
        return answer;
    });
    editText(QStringLiteral("<span style=\"font-size:30pt\">red</span> <span "
                            "style=\"font-size:10pt\">rest</span>"));
    // Selects "red re", which reaches into both spans, so that one colour change crosses two
    // different sizes.
    setCursor(0, 6);
    clickButton("bColor");
    QCOMPARE(offered, Settings::instance()->textColor);
    QTextCursor cursor(m_text->document());
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().foreground().color(), answer);
    // Only the colour changes: the sizes stay.
    QCOMPARE(cursor.charFormat().fontPointSize(), 30.0);
    // Position 5 reads the "r" of "rest", inside the selection, which must keep its 10 points.
    cursor.setPosition(5);
    QCOMPARE(cursor.charFormat().fontPointSize(), 10.0);

    // A cancelled dialog changes nothing.
    const QString before = m_text->toHtml();
    // An invalid colour is how the chooser reports that the dialog was cancelled.
    answer = QColor();
    clickButton("bColor");
    QCOMPARE(m_text->toHtml(), before);
    // The bar keeps the colour chosen before, not the invalid one.
    QCOMPARE(m_bar->currentColor(), QColor(200, 10, 10));
}

void TestTextEditUi::lists_data()
{
    QTest::addColumn<int>("startStyle"); // 0: no list
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("endStyle"); // 0: no list

    // Qt's list styles are negative numbers, which leaves 0 free to mean "no list" in both
    // columns.
    const int disc = QTextListFormat::ListDisc;
    const int decimal = QTextListFormat::ListDecimal;
    QTest::newRow("numbering on plain") << 0 << "bNumbering" << decimal;
    QTest::newRow("numbering on disc") << disc << "bNumbering" << decimal;
    QTest::newRow("numbering on decimal") << decimal << "bNumbering" << 0;
    // Numbering does not always lead to numbers: a circle list ends up as disc.
    QTest::newRow("numbering on circle")
            << int(QTextListFormat::ListCircle) << "bNumbering" << disc;
    QTest::newRow("bullets on decimal") << decimal << "bBullet" << disc;
    QTest::newRow("bullets on disc") << disc << "bBullet" << 0;
}

void TestTextEditUi::lists()
{
    QFETCH(int, startStyle);
    QFETCH(QString, buttonName);
    QFETCH(int, endStyle);
    editText(QStringLiteral("one"));
    // Made through the cursor, this list is an undo step of its own, so the single undo below has
    // to stop at it and not go back to plain text.
    if (startStyle != 0)
        m_text->textCursor().createList(QTextListFormat::Style(startStyle));
    QTextDocument *text = m_text->document();
    clickButton(qPrintable(buttonName));
    QTextList *list = text->firstBlock().textList();
    if (endStyle == 0)
        QVERIFY(!list);
    else
        QCOMPARE(int(list->format().style()), endStyle);
    // One undo step takes the whole action back.
    text->undo();
    // Asked for again, because the list object seen before the undo may no longer exist.
    QTextList *restored = text->firstBlock().textList();
    QCOMPARE(restored ? int(restored->format().style()) : 0, startStyle);
}

void TestTextEditUi::listSelections()
{
    editText(QStringLiteral("<ul><li>a1</li><li>a2</li></ul><ol><li>b1</li><li>b2</li></ol>"
                            "<p>plain</p>"));
    QTextDocument *text = m_text->document();
    // Blocks count from 0 in reading order: a1 is 0, a2 is 1, b1 is 2, b2 is 3 and the plain
    // paragraph is 4.
    const QTextBlock a2 = text->findBlockByNumber(1);
    const QTextBlock b1 = text->findBlockByNumber(2);
    const QTextBlock b2 = text->findBlockByNumber(3);
    const QTextBlock plain = text->findBlockByNumber(4);
    // Kept to show at the end that a2 is still in this very list and not in a new one that looks
    // the same.
    QTextList *bullets = a2.textList();

    // Across two different lists nothing changes.
    setCursor(b1.position() + 1, a2.position());
    const QString before = m_text->toHtml();
    clickButton("bNumbering");
    QCOMPARE(m_text->toHtml(), before);

    // A list paragraph with a plain one: both in one new list; the rest of the old list is
    // dissolved, the other list stays.
    setCursor(plain.position() + 2, b2.position());
    clickButton("bBullet");
    QTextList *made = b2.textList();
    QVERIFY(made);
    QCOMPARE(made->format().style(), QTextListFormat::ListDisc);
    // Comparing pointers proves that both paragraphs share one list, where two separate disc lists
    // would look alike.
    QCOMPARE(plain.textList(), made);
    QCOMPARE(made->count(), 2);
    QVERIFY(!b1.textList());
    QCOMPARE(a2.textList(), bullets);
    QCOMPARE(bullets->count(), 2);
}

void TestTextEditUi::placementKeepsTheBarInsideItsParent_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("placed");
    // The parent is 1000 x 700, the bar 84 high and at least 586 wide (wider for a long font
    // family); an x of -1 stands for "against the right edge".
    QTest::newRow("free") << QPointF(100.7, 200.2) << QPoint(100, 205);
    // From x 900 a bar of 586 would end at 1486, past the parent's 1000. The free row shows the
    // plain case: x is cut to a whole number and y gets 5 added, so 200.2 becomes 205.
    QTest::newRow("right edge") << QPointF(900, 100) << QPoint(-1, 105);
    // 690 + 5 + 84 passes 700, so the bar is held at 700 - 84 - 1 = 615.
    QTest::newRow("bottom edge") << QPointF(10, 690) << QPoint(10, 700 - 84 - 1);
    // There is no limit on the left or at the top: -40 stays, and -30 becomes -25 through the
    // usual 5.
    QTest::newRow("negative") << QPointF(-40, -30) << QPoint(-40, -25);
}

void TestTextEditUi::placementKeepsTheBarInsideItsParent()
{
    QFETCH(QPointF, point);
    QFETCH(QPoint, placed);
    QVERIFY(m_bar->width() >= 586);
    // The width depends on the family shown, so the expected x is worked out here; for a bar of
    // 586 it is 413.
    if (placed.x() == -1)
        placed.setX(1000 - m_bar->width() - 1);
    m_bar->moveTo(point);
    QCOMPARE(m_bar->pos(), placed);
}

void TestTextEditUi::clipboardButtons()
{
    QClipboard *clipboard = QApplication::clipboard();
    // A marker: copy and cut without a selection must leave it on the clipboard.
    clipboard->setText(QStringLiteral("kept"));
    editText(QStringLiteral("hello <b>world</b>"));
    setCursor(3);
    clickButton("bCopy");
    clickButton("bCut");
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    QCOMPARE(m_text->toPlainText(), QStringLiteral("hello world"));

    // Selects "world", the bold part, with the cursor at its end.
    setCursor(11, 6);
    clickButton("bCut");
    QCOMPARE(m_text->toPlainText(), QStringLiteral("hello "));
    QVERIFY(clipboard->mimeData()->hasHtml());
    // The cut may or may not offer plain text beside the HTML, but the marker must be gone either
    // way.
    QVERIFY(!clipboard->mimeData()->hasText() || clipboard->text() != QLatin1String("kept"));

    // The cut left the cursor at 6, so the paste puts the word back where it was, with its bold.
    clickButton("bPaste");
    QCOMPARE(m_text->toPlainText(), QStringLiteral("hello world"));
    QTextCursor cursor(m_text->document());
    cursor.setPosition(8);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));

    // Plain text goes in without formatting.
    clipboard->setText(QStringLiteral("!"));
    setCursor(0);
    clickButton("bPaste");
    QCOMPARE(m_text->toPlainText(), QStringLiteral("!hello world"));
    // Position 1 reads the pasted "!" itself.
    cursor.setPosition(1);
    QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));
}

void TestTextEditUi::pastedOutsideHtmlIsChecked_data()
{
    QTest::addColumn<bool>("byKey");
    // Both ways in have to pass the same check, so each row runs the whole test.
    QTest::newRow("paste button") << false;
    QTest::newRow("control V") << true;
}

void TestTextEditUi::pastedOutsideHtmlIsChecked()
{
    QFETCH(bool, byKey);
    QTemporaryDir folder;
    const QString picture = QDir(folder.path()).filePath(QStringLiteral("secret.png"));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The picture really exists and can be read, so its absence from the text can't be put down to
    // a missing file.
    QVERIFY(image.save(picture));
    QSignalSpy messages(m_bar, &TextEditUi::userMessage);

    editText(QStringLiteral("x"));
    setCursor(1);
    // The clipboard takes ownership of the data, so it is not deleted here; the same goes for huge
    // below.
    auto *data = new QMimeData();
    data->setHtml(QStringLiteral("<p>seen<img src=\"file://%1\"/>end</p>").arg(picture));
    QApplication::clipboard()->setMimeData(data);
    if (byKey)
        QTest::keyClick(view->viewport(), Qt::Key_V, Qt::ControlModifier);
    else
        clickButton("bPaste");
    // The text on both sides of the picture stays, and no placeholder character is left between
    // "seen" and "end".
    QCOMPARE(m_text->toPlainText(), QStringLiteral("xseenend"));
    QVERIFY(!m_text->toHtml().contains(QLatin1String("<img")));

    // Rich text over the limit is refused whole, and the teacher is told.
    const QString before = m_text->toHtml();
    auto *huge = new QMimeData();
    // 5 * 1024 * 1024 makes 5,242,880 characters of text before the tags are counted.
    huge->setHtml(QStringLiteral("<p>") + QString(5 * 1024 * 1024, QLatin1Char('a'))
                  + QStringLiteral("</p>"));
    QApplication::clipboard()->setMimeData(huge);
    if (byKey)
        QTest::keyClick(view->viewport(), Qt::Key_V, Qt::ControlModifier);
    else
        clickButton("bPaste");
    QCOMPARE(m_text->toHtml(), before);
    // The spy has listened since before the first paste, so a count of one also shows that
    // dropping the picture raised no message.
    QCOMPARE(messages.count(), 1);
}

void TestTextEditUi::sourceViewBelongsToItsText()
{
    editText(QStringLiteral("<b>first</b> text"));
    clickButton("bHtml");
    // While the source is shown, the text's visible content is its own HTML, tags and styles
    // included.
    QVERIFY(m_text->toPlainText().contains(QLatin1String("font-weight:600")));
    QVERIFY(!m_bar->htmlSource().isEmpty());
    // Editing ends with the source view still on; the text must get its formatted content back and
    // the button must be released.
    endEditing();
    QCOMPARE(m_text->toPlainText(), QStringLiteral("first text"));
    QVERIFY(m_bar->htmlSource().isEmpty());
    QVERIFY(!button("bHtml")->property("isChecked").toBool());

    // editText() replaces m_text, so the first text is kept to show that editing the second leaves
    // it alone.
    BText *first = m_text;
    editText(QStringLiteral("second"));
    QCOMPARE(m_text->toPlainText(), QStringLiteral("second"));
    QCOMPARE(first->toPlainText(), QStringLiteral("first text"));
}

void TestTextEditUi::highlightedSourceLeavesNoTrace()
{
    auto *text = new BText(QRectF(50, 50, 300, 80), QStringLiteral("<p>code <b>here</b></p>"));
    // Set before editing starts, which is why this test repeats the steps of editText() instead of
    // calling it.
    text->setUseHighlighter(true);
    controller->addToCurrentPage(text, true);
    m_text = text;
    Selection *frame = controller->selection();
    frame->addObject(text, false);
    frame->setEditTextMode(true);
    clickButton("bHtml");
    // The source is shown coloured: "html", "body", "p" and "span" are HTML words.
    QTRY_VERIFY(!text->document()->firstBlock().next().layout()->formats().isEmpty());
    endEditing();
    QCOMPARE(text->toPlainText(), QStringLiteral("code here"));
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        QVERIFY(block.layout()->formats().isEmpty());
    // Qt writes a block's highlighter state into the HTML under this name, so clearing the colours
    // alone would still leave a trace in a saved text.
    QVERIFY(!text->toHtml().contains(QLatin1String("-qt-user-state")));
}

void TestTextEditUi::typedTextIsRecordedWhenEditingEnds()
{
    editText(QString());
    QTest::keyClicks(view->viewport(), QStringLiteral("typed"));
    QCOMPARE(m_text->toPlainText(), QStringLiteral("typed"));
    QVERIFY(!m_text->textVersions().isEmpty());
    // Counted after the typing, so the rise checked below comes from the end of editing.
    const int steps = document()->undoStack()->count();
    endEditing();
    QVERIFY(documents->isDocumentModified());
    QVERIFY(document()->undoStack()->count() > steps);
    // A text with content stays on the page, unlike one left empty.
    QVERIFY(page()->objects().contains(m_text));
}

void TestTextEditUi::focusLeavingTheTextEndsEditing()
{
    editText(QStringLiteral("hello"));
    QSignalSpy lost(m_bar, &TextEditUi::focusLost);
    // Parks the pointer near the window's lower right corner, so that its position is the same on
    // each run.
    QCursor::setPos(window->mapToGlobal(QPoint(980, 680)));
    QTest::keyClicks(view->viewport(), QStringLiteral("!"));
    QWidget elsewhere(window.get());
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    elsewhere.setFocus();
    // The bar has to report the loss once for this one change of focus.
    QTRY_COMPARE(lost.count(), 1);
    QVERIFY(!controller->selection()->isEditTextMode());
    QVERIFY(m_bar->isHidden());
    QVERIFY(m_text->toPlainText().contains(QLatin1Char('!')));
}

// A press on a control that takes the focus from the board, as the classic bar does: the
// text left empty goes away, but only once its focus-out is over, since the scene still hands
// that event on to the text after the bar has seen it.
void TestTextEditUi::emptyTextGoesOnlyAfterItsFocusOut()
{
    editText(QString());
    // A guarded pointer becomes null when the text is deleted, where m_text would be left
    // dangling.
    QPointer<BText> text = m_text;
    // Both the view and the item need the focus first; otherwise the click would cause no
    // focus-out to test.
    QTRY_VERIFY(view->hasFocus() && text->hasFocus());
    QWidget elsewhere(window.get());
    elsewhere.setGeometry(920, 640, 60, 40);
    // The press itself has to take the focus, as it would on a real control.
    elsewhere.setFocusPolicy(Qt::ClickFocus);
    elsewhere.show();
    QCursor::setPos(elsewhere.mapToGlobal(elsewhere.rect().center()));
    bool pressing = true;
    bool goneInPress = false;
    const QObject watch;
    // Records whether the deletion falls within mouseClick(). watch is declared after the two
    // flags and so destroyed before them, which cuts the connection while they still exist.
    connect(text, &QObject::destroyed, &watch, [&]() { goneInPress = pressing; });
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    pressing = false;
    QVERIFY(elsewhere.hasFocus());
    QVERIFY(!goneInPress);
    // Deletion is expected only now, when the waiting lets the event loop run.
    QTRY_VERIFY(text.isNull());
    QVERIFY(!controller->selection()->isEditTextMode());
    QVERIFY(m_bar->isHidden());
    QVERIFY(!m_bar->textItem());
}

void TestTextEditUi::desktopModeMovesTheBar()
{
    QWidget overlay;
    overlay.setObjectName(QStringLiteral("appMode"));
    // The new parent is set before the mode is switched, and the bar is then expected under it.
    controller->setParent(&overlay);
    controller->setDesktopMode(true);
    QCOMPARE(m_bar->parentWidget(), &overlay);
    // overlay is a local and deletes its child widgets when it goes, so the bar must be back under
    // the window before the test ends.
    controller->setParent(window.get());
    controller->setDesktopMode(false);
    QCOMPARE(m_bar->parentWidget(), window.get());
    QVERIFY(m_bar->isHidden());
}

void TestTextEditUi::splitBoardHasItsOwnBar()
{
    QWidget splitWindow;
    splitWindow.resize(500, 400);
    // Declared after its window, so the controller is destroyed first.
    SplitViewController split(&splitWindow);
    auto *bar = dynamic_cast<TextEditUi *>(split.selection()->textEditUi());
    QVERIFY(bar);
    // Two boards sharing one bar would edit each other's text.
    QVERIFY(bar != m_bar);
    QCOMPARE(bar->parentWidget(), &splitWindow);
    QVERIFY(bar->isHidden());
}

void TestTextEditUi::keyboardButtonOpensTheKeyboardForTheText()
{
    KeyboardProgram::leaveTheSessionBusAlone();
    // No system keyboard program: the built-in keyboard opens.
    Settings::instance()->onScreenKeyboardProgram.clear();
    editText(QStringLiteral("ab"));
    setCursor(2);
    clickButton("bKeyboard");
    Keyboard *keyboard = Keyboard::instance();
    QVERIFY(keyboard->isVisible());
    // Opening the keyboard must not count as leaving the text, or the keys would have nothing to
    // type into.
    QVERIFY(controller->selection()->isEditTextMode());
    QCOMPARE(keyboard->keyList().size(), 54);
    // The keyboard is one shared instance, so it is hidden again for whatever runs next.
    keyboard->hideKeyboard();
    QVERIFY(!keyboard->isVisible());
}

TAVRIN_TEST_MAIN(TestTextEditUi)
#include "tst_texteditui.moc"
