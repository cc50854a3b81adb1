/*
 * Puts the one ClassicAppMenu through selections, clipboard states and modes, and compares the
 * visible entries and the signals sent with what is expected. Entries are looked up by their text
 * and pickers by the title of the submenu that holds them, so the menu is never opened. All tests
 * share the same menu: initTestCase() sets the scale before making it and paints the palettes, and
 * init() resets desktop mode, speech and clipboard before each test and each data row. The
 * selection is not reset, so a test that depends on it sets its own.
 */
#include "board/classicwidgetmenu.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "ocr_speech/texttospeech.h"
#include "ui/classic/classicappmenu.h"
#include "widgets/palettes/colorpaletewidget.h"
#include "widgets/palettes/fillpaletewidget.h"
#include "widgets/palettes/penwidthwidget.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QSlider>
#include <QWidgetAction>

#include <memory>
#include <vector>

namespace {
// Not a whole number, so the scaled font sizes also show how a fraction is handled.
constexpr double kScale = 1.5;
// Stands for a separator in the expected lists; no entry has this text.
const QString kSeparator = QStringLiteral("|");

// The entries a user sees, in order, with "|" where a separator shows; like QMenu, leading,
// trailing and repeated separators collapse.
QStringList seenEntries(const QMenu *menu)
{
    QStringList seen;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        // Hidden entries are passed over before separators are judged, so two separators with only
        // hidden entries between them count as one.
        if (!entry->isVisible())
            continue;
        if (!entry->isSeparator())
            seen.append(entry->text());
        else if (!seen.isEmpty() && seen.last() != kSeparator)
            seen.append(kSeparator);
    }
    // A separator is added before it is known whether anything follows, so one left at the end is
    // taken off again.
    if (!seen.isEmpty() && seen.last() == kSeparator)
        seen.removeLast();
    return seen;
}

// A colour of the palette's grid other than avoid, with the rectangle of its cell.
QPair<QColor, QRect> otherCell(const ColorPaleteWidget *palette, const QColor &avoid)
{
    const ColorPaleteWidget::ColorMap rows = palette->colorMap();
    for (const QList<QColor> &row : rows) {
        for (const QColor &color : row) {
            // The rectangle is null as long as the palette has not laid out its cells, and such a
            // colour is skipped because it could not be clicked.
            const QRect cell = palette->cellRect(color);
            // Only opaque cells count, which leaves out a transparent "no fill". The comparison
            // with avoid ignores alpha. An invalid QColor has the rgb value of black, so passing
            // QColor() skips a black cell as well.
            if (color.isValid() && color.alpha() == 255 && color.rgb() != avoid.rgb()
                && !cell.isNull())
                return {color, cell};
        }
    }
    // An invalid colour with a null rectangle means that no cell fits; callers check isValid().
    return {};
}
} // namespace

// The right-click menu of the classic interface: which entries each selection shows, the
// commands its entries send, and the three pickers.
class TestClassicAppMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void isOneParentlessMenuAtTheInterfaceScale();
    void entriesFollowTheSelection_data();
    void entriesFollowTheSelection();
    void pasteIsEnabledOnlyWhileTheClipboardHoldsObjects();
    void eachCommandEntrySendsItsSignalOnce_data();
    void eachCommandEntrySendsItsSignalOnce();
    void settersShowValuesWithoutReportingThem();
    void fillPickerReportsColourThenCommitsAndOpacityAlone();
    void penPickerReportsTheChosenColour();
    void widthDragReportsEachWidthAndCommitsOnRelease();

private:
    // Gives the widget shown inside the submenu with this title, or null when the title, the kind
    // of submenu or the kind of widget is not the expected one.
    template<class Widget>
    Widget *picker(const QString &title) const;
    QAction *entry(const QString &path) const;

    // The shared instance, fetched once in initTestCase() and not deleted by the tests.
    ClassicAppMenu *m_menu = nullptr;
    // Size of the application font before the menu is made, the base for the scaled sizes.
    int m_basePointSize = 0;
};

void TestClassicAppMenu::initTestCase()
{
    m_basePointSize = QApplication::font().pointSize();
    // A font set in pixels reports a point size of -1, which would make the size comparisons
    // meaningless.
    QVERIFY(m_basePointSize > 0);
    // The scale is read once, when the one menu is made.
    Settings::instance()->uiScale = kScale;
    m_menu = ClassicAppMenu::instance();
    QVERIFY(m_menu);
    // The palettes lay out their cells when first painted, as they are when the menu opens.
    for (const QString &title : {QStringLiteral("Pen colour"), QStringLiteral("Fill colour")}) {
        // This works for "Fill colour" too, as FillPaleteWidget is a ColorPaleteWidget.
        auto *palette = picker<ColorPaleteWidget>(title);
        QVERIFY(palette);
        // grab() renders the widget into a pixmap and so paints it without showing it. Without
        // this, cellRect() would have no rectangles and otherCell() would find nothing.
        palette->grab();
    }
}

// Puts back what earlier tests or rows may have switched on, since the settings, the speech state
// and the menu outlive each of them.
void TestClassicAppMenu::init()
{
    Settings::instance()->desktopModeActive = false;
    TextToSpeech::setAvailable(false);
    m_menu->pasteNotAvailable();
}

template<class Widget>
Widget *TestClassicAppMenu::picker(const QString &title) const
{
    QAction *holder = m_menu->action(title);
    // The submenu must be a ClassicWidgetMenu, not just any QMenu.
    if (!holder || !qobject_cast<ClassicWidgetMenu *>(holder->menu()))
        return nullptr;
    const QList<QAction *> inner = holder->menu()->actions();
    // value(0) gives null for an empty list instead of failing, and qobject_cast passes the null
    // on.
    auto *widgetAction = qobject_cast<QWidgetAction *>(inner.value(0));
    // Null also when the widget is of another type, so the callers' checks cover presence and type
    // in one.
    return widgetAction ? qobject_cast<Widget *>(widgetAction->defaultWidget()) : nullptr;
}

// "Submenu/Entry" names an entry of a submenu; a bare text an entry of the menu itself.
QAction *TestClassicAppMenu::entry(const QString &path) const
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QAction *found = m_menu->action(parts.first());
    // With a bare text this returns the entry itself, or null if there is none. With "Group/Group"
    // the first part finds the submenu's entry and the search goes on inside it for the command of
    // the same name.
    if (parts.size() == 1 || !found || !found->menu())
        return found;
    const QList<QAction *> inner = found->menu()->actions();
    for (QAction *candidate : inner) {
        if (candidate->text() == parts.last())
            return candidate;
    }
    return nullptr;
}

void TestClassicAppMenu::isOneParentlessMenuAtTheInterfaceScale()
{
    QWidget parent;
    // A later call with a parent must return the existing menu and leave it without one. If the
    // menu took this local widget as its parent, it would be destroyed together with it at the end
    // of the test.
    QCOMPARE(ClassicAppMenu::instance(&parent), m_menu);
    QVERIFY(!m_menu->parentWidget());
    QCOMPARE(m_menu->menu(), static_cast<QMenu *>(m_menu));

    // The conversion cuts the fraction off: a base size of 9 gives 13.5 and so 13.
    const int scaled = int(m_basePointSize * kScale);
    QCOMPARE(m_menu->font().pointSize(), scaled);
    for (const QString &submenu :
         {QStringLiteral("Pen width"), QStringLiteral("Pen colour"), QStringLiteral("Fill colour"),
          QStringLiteral("Group"), QStringLiteral("Order"), QStringLiteral("Align")}) {
        QAction *holder = m_menu->action(submenu);
        QVERIFY2(holder && holder->menu(), qPrintable(submenu));
        // The submenus are menus of their own, so the size is checked on each of them.
        QCOMPARE(holder->menu()->font().pointSize(), scaled);
    }
    QVERIFY(picker<PenWidthWidget>(QStringLiteral("Pen width")));
    QVERIFY(picker<ColorPaleteWidget>(QStringLiteral("Pen colour")));
    QVERIFY(picker<FillPaleteWidget>(QStringLiteral("Fill colour")));
    QCOMPARE(m_menu->action(QStringLiteral("Cut"))->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_X));
    QCOMPARE(m_menu->action(QStringLiteral("Delete"))->shortcut(), QKeySequence(Qt::Key_Delete));
}

// Each row gives the types of the selected objects, three states and the entries then visible, in
// order. The shared fragments below are the parts that recur; a row adds what its selection
// changes.
void TestClassicAppMenu::entriesFollowTheSelection_data()
{
    using T = ToolSelection;
    // The types travel as plain ints, the same list that updateForSelection() is given.
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QStringList>("seen");

    const QStringList head = {"Cut", "Copy", "Paste", "Delete", "Clone"};
    // The property editor is offered for a single object only; rows with several objects use head
    // and a separator instead.
    const QStringList single = head + QStringList{"Show Property Editor", "|"};
    const QStringList pens = {"Pen width", "Pen colour"};
    const QStringList pensAndFill = pens + QStringList{"Fill colour"};
    // The separators on both sides belong to the fragment. Where nothing follows, seenEntries()
    // drops the last one, so the rows without a selection name "Select All" alone.
    const QStringList selectAll = {"|", "Select All", "|"};

    // Without a selection and with an empty clipboard Paste is hidden. Next to a selected object
    // it stays visible and is only disabled.
    QTest::newRow("nothing, empty clipboard")
            << QList<int>() << false << false << false << QStringList{"Select All"};
    QTest::newRow("nothing, clipboard full")
            << QList<int>() << true << false << false << QStringList{"Paste", "|", "Select All"};
    // Desktop mode alone adds nothing; its extra entry needs a selected object.
    QTest::newRow("nothing in desktop mode")
            << QList<int>() << false << false << true << QStringList{"Select All"};
    // A stroke has no fill picker, but it can be recognized as handwriting.
    QTest::newRow("one stroke") << QList<int>{T::T_PEN_PEN} << false << false << false
                                << single + pens + QStringList{"|", "Order"} + selectAll
                                           + QStringList{"Edit hyperlink", "Replay",
                                                         "Lock",           "Export",
                                                         "Flip",           "Mirrored",
                                                         "Animation",      "Recognize handwriting"};
    // Desktop mode adds "Copy To Document" right after the property editor and leaves the rest as
    // it is for a stroke.
    QTest::newRow("one stroke in desktop mode")
            << QList<int>{T::T_PEN_HIGHTLIGHTER} << false << false << true
            << head + QStringList{"Show Property Editor", "Copy To Document", "|"} + pens
                       + QStringList{"|", "Order"} + selectAll
                       + QStringList{
                               "Edit hyperlink", "Replay",   "Lock",      "Export",
                               "Flip",           "Mirrored", "Animation", "Recognize handwriting"};
    // Center and Radius come between Lock and Export, and only for a circle.
    QTest::newRow("one circle") << QList<int>{T::T_SHAPE_CIRCLE} << false << false << false
                                << single + pensAndFill + QStringList{"|", "Order"} + selectAll
                                           + QStringList{"Edit hyperlink", "Replay",   "Lock",
                                                         "Center",         "Radius",   "Export",
                                                         "Flip",           "Mirrored", "Animation"};
    QTest::newRow("one triangle") << QList<int>{T::T_SHAPE_TRIANGLE} << false << false << false
                                  << single + pensAndFill + QStringList{"|", "Order"} + selectAll
                                             + QStringList{"Edit hyperlink",   "Replay",   "Lock",
                                                           "Inscribed Circle", "Export",   "Flip",
                                                           "Mirrored",         "Animation"};
    // The plain case of a shape: pen and fill pickers and none of the extra entries of circle or
    // triangle.
    QTest::newRow("one rectangle")
            << QList<int>{T::T_SHAPE_RECTANGLE} << false << false << false
            << single + pensAndFill + QStringList{"|", "Order"} + selectAll
                       + QStringList{"Edit hyperlink", "Replay",   "Lock",     "Export",
                                     "Flip",           "Mirrored", "Animation"};
    // A cube gets no fill picker, unlike the flat shapes above.
    QTest::newRow("one cube") << QList<int>{T::T_3DSHAPE_CUBE} << false << false << false
                              << single + pens + QStringList{"|", "Order"} + selectAll
                                         + QStringList{"Edit hyperlink", "Replay", "Lock",
                                                       "Export",         "Flip",   "Mirrored",
                                                       "Animation"};
    QTest::newRow("one picture")
            << QList<int>{T::T_IMAGE} << false << false << false
            << single + pens + QStringList{"|", "Order"} + selectAll
                       + QStringList{"Edit hyperlink",    "Replay",     "Lock",     "Export",
                                     "Set As Background", "Flip",       "Mirrored", "Animation",
                                     "Image Ocr",         "Image Slice"};
    // Of the three entries special to a picture, an animated one keeps only "Image Slice".
    QTest::newRow("one animated picture")
            << QList<int>{T::T_VIDEO_GIF} << false << false << false
            << single + pens + QStringList{"|", "Order"} + selectAll
                       + QStringList{"Edit hyperlink", "Replay",   "Lock",      "Export",
                                     "Flip",           "Mirrored", "Animation", "Image Slice"};
    // "Read Aloud" needs both a text and available speech; the next row has the same text without
    // speech and lacks the entry.
    QTest::newRow("one text with speech")
            << QList<int>{T::T_TEXT} << false << true << false
            << single + pens + QStringList{"|", "Order"} + selectAll
                       + QStringList{"Edit hyperlink", "Read Aloud", "Replay",   "Lock",     "Edit",
                                     "Export",         "Flip",       "Mirrored", "Animation"};
    QTest::newRow("one text without speech")
            << QList<int>{T::T_TEXT} << false << false << false
            << single + pens + QStringList{"|", "Order"} + selectAll
                       + QStringList{"Edit hyperlink", "Replay", "Lock",     "Edit",
                                     "Export",         "Flip",   "Mirrored", "Animation"};
    // A single group already brings the Group submenu, which otherwise takes several objects.
    // Handwriting recognition is offered as for a stroke.
    QTest::newRow("one group") << QList<int>{T::T_GROUP} << false << false << false
                               << single + pens + QStringList{"|", "Group", "Order"} + selectAll
                                          + QStringList{"Edit hyperlink", "Replay",
                                                        "Lock",           "Export",
                                                        "Flip",           "Mirrored",
                                                        "Animation",      "Recognize handwriting"};
    QTest::newRow("one table") << QList<int>{T::T_TABLE} << false << false << false
                               << single + pens + QStringList{"|", "Order"} + selectAll
                                          + QStringList{"Edit hyperlink", "Replay", "Lock",
                                                        "Export",         "Flip",   "Mirrored",
                                                        "Animation"};
    // Replay, Lock, Export and Animation are all missing for a scratch card.
    QTest::newRow("one scratch card")
            << QList<int>{T::T_SCRATCHCARD} << false << false << false
            << single + pens + QStringList{"|", "Order"} + selectAll
                       + QStringList{"Edit hyperlink", "Flip", "Mirrored"};
    // Here desktop mode changes nothing: a scratch card gets no "Copy To Document".
    QTest::newRow("scratch card in desktop mode")
            << QList<int>{T::T_SCRATCHCARD} << false << false << true
            << single + pens + QStringList{"|", "Order"} + selectAll
                       + QStringList{"Edit hyperlink", "Flip", "Mirrored"};
    // With several objects Align appears, while the hyperlink, Export and the circle's own Center
    // and Radius go away. Speech is on, but no text is selected, so "Read Aloud" stays hidden.
    QTest::newRow("two shapes") << QList<int>{T::T_SHAPE_RECTANGLE, T::T_SHAPE_CIRCLE} << false
                                << true << false
                                << head + QStringList{"|"} + pensAndFill
                                           + QStringList{"|", "Group", "Order", "Align"} + selectAll
                                           + QStringList{"Replay", "Lock", "Flip", "Mirrored",
                                                         "Animation"};
    // Two texts do get the fill picker, though one alone does not. "Read Aloud" is missing in
    // spite of speech, while Edit remains.
    QTest::newRow("two texts") << QList<int>{T::T_TEXT, T::T_TEXT} << false << true << false
                               << head + QStringList{"|"} + pensAndFill
                                          + QStringList{"|", "Group", "Order", "Align"} + selectAll
                                          + QStringList{"Replay", "Lock",     "Edit",
                                                        "Flip",   "Mirrored", "Animation"};
    // With a stroke beside the circle the fill picker is gone, where a rectangle and a circle had
    // it.
    QTest::newRow("circle then stroke")
            << QList<int>{T::T_SHAPE_CIRCLE, T::T_PEN_PEN} << false << false << false
            << head + QStringList{"|"} + pens + QStringList{"|", "Group", "Order", "Align"}
                       + selectAll + QStringList{"Replay", "Lock", "Flip", "Mirrored", "Animation"};
    // One vote among other objects is enough to reduce the menu to these two entries; even Paste
    // is hidden although the clipboard is full.
    QTest::newRow("vote among others")
            << QList<int>{T::T_PEN_PEN, T::T_VOTE, T::T_SHAPE_CIRCLE} << true << false << false
            << QStringList{"Delete", "Vote settings"};
    QTest::newRow("vote alone") << QList<int>{T::T_VOTE} << false << false << false
                                << QStringList{"Delete", "Vote settings"};
}

void TestClassicAppMenu::entriesFollowTheSelection()
{
    QFETCH(QList<int>, types);
    QFETCH(bool, paste);
    QFETCH(bool, speech);
    QFETCH(bool, desktop);
    QFETCH(QStringList, seen);

    // Each case starts from the menu of a vote, which hides nearly everything, so an entry
    // that an update forgets to show again fails the case.
    m_menu->updateForSelection({ToolSelection::T_VOTE});
    // Makes sure that the starting point is the reduced menu, or the comparison at the end would
    // prove less.
    QCOMPARE(seenEntries(m_menu), (QStringList{"Delete", "Vote settings"}));

    // No else branch is needed, since init() has already made Paste unavailable for this row.
    if (paste)
        m_menu->pasteAvailable();
    TextToSpeech::setAvailable(speech);
    Settings::instance()->desktopModeActive = desktop;
    // Clipboard, speech and mode are set before this call, because the entries it shows depend on
    // them.
    m_menu->updateForSelection(types);
    QCOMPARE(seenEntries(m_menu), seen);
}

void TestClassicAppMenu::pasteIsEnabledOnlyWhileTheClipboardHoldsObjects()
{
    QAction *paste = m_menu->action(QStringLiteral("Paste"));
    QVERIFY(paste);

    m_menu->updateForSelection({ToolSelection::T_PEN_PEN});
    QVERIFY(paste->isVisible());
    // With an object selected, an empty clipboard greys Paste out instead of hiding it.
    QVERIFY(!paste->isEnabled());

    m_menu->pasteAvailable();
    m_menu->updateForSelection({ToolSelection::T_PEN_PEN});
    QVERIFY(paste->isEnabled());
    // Paste keeps its state when the selection becomes empty, and it is now visible there as well.
    m_menu->updateForSelection({});
    QVERIFY(paste->isVisible());
    QVERIFY(paste->isEnabled());

    m_menu->pasteNotAvailable();
    // The type changes from a stroke to a picture, so the disabled state is seen to come from the
    // clipboard and not from one kind of object.
    m_menu->updateForSelection({ToolSelection::T_IMAGE});
    QVERIFY(paste->isVisible());
    QVERIFY(!paste->isEnabled());
}

void TestClassicAppMenu::eachCommandEntrySendsItsSignalOnce_data()
{
    QTest::addColumn<QString>("path");
    // Signatures are written in the normalized form that QMetaMethod::methodSignature() returns,
    // without spaces and with the brackets.
    QTest::addColumn<QByteArray>("signal");

    const QList<QPair<const char *, const char *>> commands = {
            {"Cut", "cut()"},
            {"Copy", "copy()"},
            {"Paste", "paste()"},
            {"Delete", "itemDelete()"},
            {"Clone", "cloneItem()"},
            {"Show Property Editor", "showPropertyBrowser()"},
            {"Copy To Document", "copyToDocument()"},
            {"Group/Group", "group()"},
            {"Group/Ungroup", "ungroup()"},
            {"Order/Bring Item To Front", "itemToFront()"},
            {"Order/Bring Item To Top", "itemToTop()"},
            {"Order/Send Item To Bottom", "itemToBottom()"},
            {"Order/Send Item To Back", "itemToBack()"},
            {"Vote settings", "showVoteSettings()"},
            {"Select All", "selectAll()"},
            {"Edit hyperlink", "editHyperLink()"},
            {"Read Aloud", "readAloud()"},
            {"Replay", "replay()"},
            {"Lock", "lock()"},
            {"Edit", "editObject()"},
            {"Center", "center()"},
            {"Radius", "radius()"},
            {"Inscribed Circle", "inscribed()"},
            {"Export", "itemExport()"},
            {"Set As Background", "setAsBackground()"},
            {"Flip", "reversal()"},
            {"Mirrored", "mirrored()"},
            {"Animation", "smartAnimation()"},
            {"Recognize handwriting", "recognizeHandwriting()"},
            {"Image Ocr", "imageOcr()"},
            {"Image Slice", "imageSlice()"},
    };
    // The path also names the row, so a failure tells which entry it was.
    for (const auto &command : commands)
        QTest::newRow(command.first)
                << QString::fromUtf8(command.first) << QByteArray(command.second);
}

void TestClassicAppMenu::eachCommandEntrySendsItsSignalOnce()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, signal);

    // Updates assert the connections again; they must not double them.
    m_menu->pasteAvailable();
    // Two updates with different selections follow each other; a connection made anew in each
    // would make the signal arrive more than once.
    m_menu->updateForSelection({ToolSelection::T_SHAPE_CIRCLE});
    m_menu->updateForSelection({ToolSelection::T_TEXT, ToolSelection::T_IMAGE});

    QAction *action = entry(path);
    QVERIFY2(action, qPrintable(path));

    // Every command signal of the menu is watched, so a wrong or a second signal shows too.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Points into one of the spies the vector owns. They are held by unique_ptr because a
    // QSignalSpy cannot be copied, and so their addresses stay the same while the vector grows.
    QSignalSpy *expected = nullptr;
    const QMetaObject &meta = ClassicAppMenu::staticMetaObject;
    // Starting at methodOffset() leaves out the signals inherited from QMenu and its bases, such
    // as aboutToShow().
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // Slots are skipped, and so are signals with arguments such as widthChanged, which belong
        // to the pickers.
        if (method.methodType() != QMetaMethod::Signal || method.parameterCount() != 0)
            continue;
        spies.push_back(std::make_unique<QSignalSpy>(m_menu, method));
        if (method.methodSignature() == signal)
            expected = spies.back().get();
    }
    // A signature that matches no signal fails here, before anything is triggered.
    QVERIFY2(expected, signal.constData());

    // Triggered directly, so commands whose entry the last selection hides, such as "Vote
    // settings", are tried too.
    action->trigger();
    int total = 0;
    for (const auto &spy : spies)
        total += spy->count();
    QCOMPARE(expected->count(), 1);
    // The two counts catch different errors: a doubled connection gives 2 and 2, a foreign signal
    // beside the right one gives 1 and 2.
    QCOMPARE(total, 1);
}

void TestClassicAppMenu::settersShowValuesWithoutReportingThem()
{
    auto *width = picker<PenWidthWidget>(QStringLiteral("Pen width"));
    auto *pen = picker<ColorPaleteWidget>(QStringLiteral("Pen colour"));
    auto *fill = picker<FillPaleteWidget>(QStringLiteral("Fill colour"));
    QVERIFY(width && pen && fill);

    // The spies are in place before the first setter runs, so a report from any of them would be
    // counted at the end.
    QSignalSpy widthSpy(m_menu, &ClassicAppMenu::widthChanged);
    QSignalSpy penSpy(m_menu, &ClassicAppMenu::penColorChanged);
    QSignalSpy fillSpy(m_menu, &ClassicAppMenu::fillColorChanged);
    QSignalSpy borderSpy(m_menu, &ClassicAppMenu::objectBorderChanged);
    QSignalSpy commitSpy(m_menu, &ClassicAppMenu::objectFillChanged);

    // Halfway between the ends, so the value is within the slider's range and is not clamped.
    const int middle = (width->slider()->minimum() + width->slider()->maximum()) / 2;
    m_menu->setPenWidth(middle);
    QCOMPARE(width->slider()->value(), middle);

    // A translucent stroke colour is shown as its opaque cell.
    const QColor cellColor = otherCell(pen, QColor()).first;
    QVERIFY(cellColor.isValid());
    QColor translucent = cellColor;
    translucent.setAlpha(90);
    m_menu->setPenColor(translucent);
    // Whole colours are compared, so the alpha of 90 must have been dropped in favour of the
    // cell's 255.
    QCOMPARE(pen->selectedColor(), cellColor);

    // A translucent fill selects its opaque cell and puts its alpha on the opacity slider.
    translucent.setAlpha(100);
    m_menu->setFillColor(translucent);
    // rgb() leaves alpha out of the comparison; the alpha is checked on the slider instead.
    QCOMPARE(fill->selectedColor().rgb(), cellColor.rgb());
    QCOMPARE(fill->opacitySlider()->value(), 100);

    // "No fill" hides the opacity slider and sets the opacity back to whole.
    m_menu->setFillColor(QColor(0, 0, 0, 0));
    // The given alpha is 0, yet the slider must stand at 255, so that a colour chosen next starts
    // opaque.
    QCOMPARE(fill->opacitySlider()->value(), 255);
    // isHidden() tells whether the slider itself was hidden. isVisible() would be false here
    // anyway, because the menu is not open.
    QVERIFY(fill->opacitySlider()->isHidden());

    QCOMPARE(widthSpy.count(), 0);
    QCOMPARE(penSpy.count(), 0);
    QCOMPARE(fillSpy.count(), 0);
    QCOMPARE(borderSpy.count(), 0);
    QCOMPARE(commitSpy.count(), 0);
}

void TestClassicAppMenu::fillPickerReportsColourThenCommitsAndOpacityAlone()
{
    auto *fill = picker<FillPaleteWidget>(QStringLiteral("Fill colour"));
    QVERIFY(fill);
    const QColor start = otherCell(fill, QColor()).first;
    // Selects a known cell first, so that the click below, on a different one, is a real change.
    m_menu->setFillColor(start);
    const QPair<QColor, QRect> cell = otherCell(fill, start);
    QVERIFY(cell.first.isValid());

    // Both signals write into one list, because their order matters and separate spies would only
    // count them.
    QStringList heard;
    QColor reported;
    connect(m_menu, &ClassicAppMenu::fillColorChanged, this, [&](const QColor &color) {
        heard.append(QStringLiteral("fillColorChanged"));
        reported = color;
    });
    connect(m_menu, &ClassicAppMenu::objectFillChanged, this,
            [&] { heard.append(QStringLiteral("objectFillChanged")); });

    QTest::mouseClick(fill, Qt::LeftButton, Qt::NoModifier, cell.second.center());
    // A click is a complete choice, so the commit follows the colour at once and there is no
    // release to wait for.
    QCOMPARE(heard, (QStringList{"fillColorChanged", "objectFillChanged"}));
    QCOMPARE(reported, cell.first);

    // Dragging the opacity reports the colour alone; letting go commits it once.
    heard.clear();
    QSlider *opacity = fill->opacitySlider();
    // Holding the slider down makes the change of position below count as part of a drag.
    opacity->setSliderDown(true);
    opacity->setSliderPosition(80);
    QCOMPARE(heard, QStringList{"fillColorChanged"});
    // The slider position is the alpha itself: position 80 is reported as alpha 80, with the red,
    // green and blue of the clicked cell.
    QCOMPARE(reported.alpha(), 80);
    QCOMPARE(reported.rgb(), cell.first.rgb());
    opacity->setSliderDown(false);
    // The release adds the commit but no second report of the colour.
    QCOMPARE(heard, (QStringList{"fillColorChanged", "objectFillChanged"}));

    // The lambdas hold references to the local variables, while the menu and this object live on.
    // Left connected, they would write to variables that are gone when a later test changes the
    // fill.
    disconnect(m_menu, nullptr, this, nullptr);
}

void TestClassicAppMenu::penPickerReportsTheChosenColour()
{
    auto *pen = picker<ColorPaleteWidget>(QStringLiteral("Pen colour"));
    QVERIFY(pen);
    const QColor start = otherCell(pen, QColor()).first;
    // Set before the spies are made, and to another colour than the one clicked, so that the click
    // is a change and the only thing counted.
    m_menu->setPenColor(start);
    const QPair<QColor, QRect> cell = otherCell(pen, start);
    QVERIFY(cell.first.isValid());

    QSignalSpy penSpy(m_menu, &ClassicAppMenu::penColorChanged);
    QSignalSpy fillSpy(m_menu, &ClassicAppMenu::fillColorChanged);
    QSignalSpy commitSpy(m_menu, &ClassicAppMenu::objectFillChanged);
    QTest::mouseClick(pen, Qt::LeftButton, Qt::NoModifier, cell.second.center());
    QCOMPARE(penSpy.count(), 1);
    QCOMPARE(penSpy.first().first().value<QColor>(), cell.first);
    // The pen and fill pickers share a base class, so this makes sure that a pen colour is not
    // reported as a fill. Unlike a fill, it is not followed by objectFillChanged either.
    QCOMPARE(fillSpy.count(), 0);
    QCOMPARE(commitSpy.count(), 0);
}

void TestClassicAppMenu::widthDragReportsEachWidthAndCommitsOnRelease()
{
    auto *width = picker<PenWidthWidget>(QStringLiteral("Pen width"));
    QVERIFY(width);
    QSlider *slider = width->slider();
    // Starting at the minimum makes both steps below real changes; a slider does not report a
    // position it already has.
    m_menu->setPenWidth(slider->minimum());

    QSignalSpy widthSpy(m_menu, &ClassicAppMenu::widthChanged);
    QSignalSpy borderSpy(m_menu, &ClassicAppMenu::objectBorderChanged);
    slider->setSliderDown(true);
    slider->setSliderPosition(slider->minimum() + 2);
    slider->setSliderPosition(slider->minimum() + 5);
    // Each step of the drag is reported at once, so the width can be followed while dragging.
    QCOMPARE(widthSpy.count(), 2);
    QCOMPARE(widthSpy.at(0).first().toInt(), slider->minimum() + 2);
    // The signal carries the width itself and not the distance moved: minimum + 5, not 3 more than
    // before.
    QCOMPARE(widthSpy.at(1).first().toInt(), slider->minimum() + 5);
    // While the slider is held down nothing is committed.
    QCOMPARE(borderSpy.count(), 0);

    slider->setSliderDown(false);
    QCOMPARE(borderSpy.count(), 1);
    // The release repeats no width; the last one reported during the drag is the one that is
    // committed.
    QCOMPARE(widthSpy.count(), 2);
}

TAVRIN_TEST_MAIN(TestClassicAppMenu)
#include "tst_classicappmenu.moc"
