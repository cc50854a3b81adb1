/*
 * Drives a combo box and its popup list inside a real window and checks what they show, what they
 * report and where the list opens. Before each test init() builds a fresh window over the screen
 * with one box in it, and cleanup() deletes it, so no box state carries over. Tests fill the box,
 * usually with addRows(), then act through its setters or through click(), which sends the event
 * to the window and not to a widget. Where a spy is created matters: one made before the first
 * item is added also catches the signals that item causes.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customcomboboxlist.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The combo box in a plain window at the screen's top-left corner, driven with mouse events
// sent to the window, so that the popup sees them as a person's clicks.
class TestCustomComboBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstItemIsShownAndReported();
    void rowsOutsideTheListAnswerEmpty();
    void unknownTextClearsTheCurrentItem();
    void maxVisibleItemsLimitsTheHeight();
    void listSizeFollowsTheBox();
    void popupOpensWhereThereIsRoom_data();
    void popupOpensWhereThereIsRoom();
    void pressingTheBoxOpensAndCloses();
    void pickingAnItemClosesTheList();
    void pressElsewhereClosesTheList();
    void takeAllHandsOutEveryItem();
    void fontModeReportsFonts();

private:
    void click(const QPoint &windowPos);
    // Goes through global coordinates, so it works for a widget at any depth, such as the arrow
    // inside the box.
    QPoint centreInWindow(QWidget *widget) const;
    void addRows(CustomComboBox *box, int count);

    QWidget *m_window = nullptr;
    // A child of m_window, so it is deleted along with it and is valid only from init() to
    // cleanup().
    CustomComboBox *m_box = nullptr;
};

void TestCustomComboBox::init()
{
    // Without a frame the window's contents start exactly at the corner of the screen geometry, so
    // positions in the window and on the screen differ by that corner alone.
    m_window = new QWidget(nullptr, Qt::FramelessWindowHint);
    m_window->setGeometry(Settings::instance()->currentScreenGeometry());
    m_box = new CustomComboBox(m_window);
    m_box->setGeometry(100, 100, 200, 40);
    m_window->show();
    // The native window handle that click() uses exists only once the window has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window, kConditionDeadlineMs));
}

void TestCustomComboBox::cleanup()
{
    // Takes the box and any other child, such as a button added by a test, with it.
    delete m_window;
    m_window = nullptr;
}

void TestCustomComboBox::click(const QPoint &windowPos)
{
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, windowPos);
    // Lets whatever the click has queued run before the caller looks at the result.
    QCoreApplication::processEvents();
}

QPoint TestCustomComboBox::centreInWindow(QWidget *widget) const
{
    return m_window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
}

void TestCustomComboBox::addRows(CustomComboBox *box, int count)
{
    // Text and data can be told apart and both lead back to the row: row 2 is "Row 2" with the
    // data 20.
    for (int i = 0; i < count; ++i)
        box->addItem(QStringLiteral("Row %1").arg(i), i * 10);
}

void TestCustomComboBox::firstItemIsShownAndReported()
{
    // Created before any item, because the first one added becomes current by itself and must be
    // reported once by text and by index.
    QSignalSpy texts(m_box, &CustomComboBox::currentTextChanged);
    QSignalSpy indexes(m_box, &CustomComboBox::currentIndexChanged);
    QSignalSpy fonts(m_box, &CustomComboBox::currentFontChanged);

    m_box->addItem(QStringLiteral("Alpha"));
    // The caption is the text, a space and the suffix. With no suffix set the space remains at the
    // end.
    QCOMPARE(m_box->caption()->text(), QStringLiteral("Alpha "));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().first().toString(), QStringLiteral("Alpha"));
    QCOMPARE(indexes.count(), 1);
    QCOMPARE(indexes.first().first().toInt(), 0);

    m_box->addItem(QStringLiteral("Beta"), 7);
    m_box->addItems({QStringLiteral("Gamma"), QStringLiteral("Delta")});
    // Later items leave the current one alone, so the counts stay at 1.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(indexes.count(), 1);
    QCOMPARE(fonts.count(), 0);
    QCOMPARE(m_box->count(), 4);
    QCOMPARE(m_box->currentText(), QStringLiteral("Alpha"));
    QCOMPARE(m_box->findText(QStringLiteral("Gamma")), 2);
    QCOMPARE(m_box->itemData(1), QVariant(7));

    // A suffix follows every later caption.
    m_box->setCaptionSuffix(QStringLiteral("pt"));
    m_box->setCurrentIndex(2);
    QCOMPARE(m_box->caption()->text(), QStringLiteral("Gamma pt"));
    QCOMPARE(indexes.last().first().toInt(), 2);

    m_box->clear();
    QCOMPARE(m_box->count(), 0);
    // Clearing removes the whole caption, including the suffix "pt" set above. The next item added
    // is then a first item again and is reported as one.
    QVERIFY(m_box->caption()->text().isEmpty());
    m_box->addItem(QStringLiteral("Again"));
    QCOMPARE(texts.last().first().toString(), QStringLiteral("Again"));
}

void TestCustomComboBox::rowsOutsideTheListAnswerEmpty()
{
    addRows(m_box, 3);
    // With rows 0 to 2, both 3 and -1 are outside and answer with an empty value.
    QCOMPARE(m_box->itemText(3), QString());
    QCOMPARE(m_box->itemText(-1), QString());
    QVERIFY(!m_box->itemData(3).isValid());
    QCOMPARE(m_box->findText(QStringLiteral("none")), -1);
    // Data given to addItem() is stored under Qt::UserRole, so 20 is found in row 2.
    QCOMPARE(m_box->list()->findData(Qt::UserRole, 20), 2);
    QCOMPARE(m_box->list()->findData(Qt::UserRole, 99), -1);
    QCOMPARE(m_box->list()->item(3), nullptr);

    m_box->setItemData(1, QStringLiteral("x"), Qt::UserRole + 1);
    // Row 5 does not exist; the call has to leave the existing rows as they are.
    m_box->setItemData(5, QStringLiteral("y"), Qt::UserRole + 1);
    QCOMPARE(m_box->itemData(1, Qt::UserRole + 1), QVariant(QStringLiteral("x")));
    QCOMPARE(m_box->currentData(), QVariant(0));
    // On the list an unknown text is refused and the current row stays. The box's setCurrentText()
    // behaves differently and clears the current item.
    QCOMPARE(m_box->list()->setCurrentItem(QStringLiteral("none")), -1);
    QCOMPARE(m_box->currentIndex(), 0);
}

void TestCustomComboBox::unknownTextClearsTheCurrentItem()
{
    addRows(m_box, 3);
    // Created after the rows, so the automatic choice of row 0 is not counted: "Row 2" gives the
    // first signal and the missing text the second.
    QSignalSpy texts(m_box, &CustomComboBox::currentTextChanged);
    QSignalSpy indexes(m_box, &CustomComboBox::currentIndexChanged);
    m_box->setCurrentText(QStringLiteral("Row 2"));
    QCOMPARE(m_box->currentIndex(), 2);
    m_box->setCurrentText(QStringLiteral("missing"));
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.last().first().toString(), QString());
    QCOMPARE(indexes.last().first().toInt(), -1);
    // An empty text, the space and an empty suffix: the caption of "no item" is one space, not the
    // empty string that clear() leaves.
    QCOMPARE(m_box->caption()->text(), QStringLiteral(" "));
    QCOMPARE(m_box->currentText(), QString());
}

void TestCustomComboBox::maxVisibleItemsLimitsTheHeight()
{
    // Rows of a known height, through the list's own item form.
    CustomComboBoxList list;
    list.setMaxVisibleItems(5);
    for (int i = 1; i <= 7; ++i) {
        auto *item = new QListWidgetItem(QString::number(i));
        item->setSizeHint(QSize(50, 20));
        list.addItems({item});
        // The height grows with the rows up to the limit and then stands still: 3 rows give 60, 5
        // give 100, and 7 still give 100. The wanted height and the real one are both checked
        // after every item.
        QCOMPARE(list.listHeight(), qMin(i, 5) * 20);
        QCOMPARE(list.height(), qMin(i, 5) * 20);
    }

    // Text items through the box: the height of five of them.
    m_box->setMaxVisibleItems(5);
    addRows(m_box, 8);
    const int row = m_box->list()->listWidget()->sizeHintForRow(0);
    // The row height depends on the font, so it is measured. Were it 0, the comparisons below
    // would hold for an empty list too.
    QVERIFY(row > 0);
    QCOMPARE(m_box->listHeight(), 5 * row);
    QCOMPARE(m_box->list()->height(), 5 * row);
}

void TestCustomComboBox::listSizeFollowsTheBox()
{
    addRows(m_box, 3);
    const int wanted = m_box->listHeight();
    m_box->resize(300, 50);
    // The list takes the width of its box and its own wanted height, capped at 450.
    QCOMPARE(m_box->list()->size(), QSize(300, qMin(wanted, 450)));
    QCOMPARE(m_box->borderSize(), 2);

    // A wide item makes the list wider than its box.
    m_box->addItem(QString(60, QLatin1Char('W')));
    // Makes sure the item really is wider than any box width used here, otherwise the width check
    // below would prove nothing. The resize after it makes the list work out its width again.
    QVERIFY(m_box->list()->maxTextWidth() > 300);
    m_box->resize(250, 40);
    QCOMPARE(m_box->list()->width(), m_box->list()->maxTextWidth());

    // The caption follows the height until a font is given.
    QCOMPARE(m_box->caption()->font().pixelSize(), 31);
    QFont font;
    font.setPixelSize(11);
    m_box->setTextFont(font);
    // The height changes from 40 to 60, which would alter an automatic caption size; the given 11
    // px has to survive it.
    m_box->resize(250, 60);
    QCOMPARE(m_box->caption()->font().pixelSize(), 11);

    // A local object with a parent: it is destroyed at the end of this function, before cleanup()
    // deletes the window, and so is not deleted twice.
    CustomComboBox fonts(m_window);
    fonts.loadFontFamilies();
    fonts.resize(200, 40);
    fonts.show();
    // In font mode the list has a fixed height instead of one counted from its rows.
    QCOMPARE(fonts.list()->height(), 300);
}

void TestCustomComboBox::popupOpensWhereThereIsRoom_data()
{
    QTest::addColumn<QPoint>("boxPos");
    QTest::addColumn<QString>("where");
    QTest::newRow("below") << QPoint(100, 100) << QStringLiteral("below");
    // The box ends at y = 600, leaving too little room below it on the test screen. In the next
    // row it would reach to x = 900, past the right edge.
    QTest::newRow("near the bottom") << QPoint(100, 560) << QStringLiteral("above");
    QTest::newRow("across the right edge") << QPoint(700, 100) << QStringLiteral("right edge");
}

void TestCustomComboBox::popupOpensWhereThereIsRoom()
{
    QFETCH(QPoint, boxPos);
    QFETCH(QString, where);
    addRows(m_box, 4);
    m_box->move(boxPos);
    m_box->resize(200, 40);
    const QRect screen = Settings::instance()->currentScreenGeometry();
    const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    CustomComboBoxList *list = m_box->list();
    // A list without height would fit anywhere, and the choice of side would not be tested.
    QVERIFY(list->height() > 0);

    click(centreInWindow(m_box));
    QVERIFY(list->isVisible());
    if (where == QLatin1String("below")) {
        // QRect::bottom() is the last row inside, so the list covers the box's bottom line: a box
        // at y 100 and 40 high puts the list at 139.
        QCOMPARE(list->pos(), QPoint(box.left(), box.bottom()));
    } else if (where == QLatin1String("above")) {
        // Above, the two only touch: a list 80 high over a box at 560 starts at 480 and ends at
        // 559.
        QCOMPARE(list->pos(), QPoint(box.left(), box.top() - list->height()));
        QCOMPARE(list->geometry().bottom(), box.top() - 1);
    } else {
        // The list is pushed left to stay on the screen. On a screen 800 wide right() is 799, so a
        // list of 200 starts at 599 and ends at 798.
        QCOMPARE(list->pos(), QPoint(screen.right() - list->width(), box.bottom()));
        QVERIFY(list->geometry().right() < screen.right() + 1);
    }
}

void TestCustomComboBox::pressingTheBoxOpensAndCloses()
{
    addRows(m_box, 4);
    CustomComboBoxList *list = m_box->list();
    click(centreInWindow(m_box));
    QVERIFY(list->isVisible());
    QVERIFY(list->hasFocus());

    // The press that closes the list never reaches the box to open it again.
    click(centreInWindow(m_box));
    QVERIFY(!list->isVisible());
    // Reopening could come from an event delivered late, so the list is given time before it is
    // checked again.
    QTest::qWait(50);
    QVERIFY(!list->isVisible());

    // The arrow opens it too.
    click(centreInWindow(m_box->arrow()));
    QVERIFY(list->isVisible());
}

void TestCustomComboBox::pickingAnItemClosesTheList()
{
    addRows(m_box, 4);
    QSignalSpy texts(m_box, &CustomComboBox::currentTextChanged);
    CustomComboBoxList *list = m_box->list();
    click(centreInWindow(m_box));
    QVERIFY(list->isVisible());

    QListWidget *view = list->listWidget();
    // The item's rectangle is in viewport coordinates. The popup is a window of its own, so the
    // point is mapped through the screen into the list and the click goes to the list's handle.
    const QPoint itemPos = view->visualItemRect(view->item(2)).center();
    QTest::mouseClick(list->windowHandle(), Qt::LeftButton, {},
                      list->mapFromGlobal(view->viewport()->mapToGlobal(itemPos)));
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(m_box->currentIndex(), 2);
    QCOMPARE(texts.last().first().toString(), QStringLiteral("Row 2"));
    QCOMPARE(m_box->caption()->text(), QStringLiteral("Row 2 "));
}

void TestCustomComboBox::pressElsewhereClosesTheList()
{
    addRows(m_box, 4);
    auto *button = new QPushButton(QStringLiteral("Other"), m_window);
    button->setGeometry(500, 400, 100, 40);
    button->show();
    CustomComboBoxList *list = m_box->list();

    // The window system hands a press that closes a popup on to what lies under it, unless
    // the popup refuses: it refuses over its own box only, each time anew.
    click(centreInWindow(m_box));
    QVERIFY(list->isVisible());
    // The press on the box comes first, so the refusal is already set when the button is pressed
    // next; that press then has to clear it again.
    click(centreInWindow(m_box));
    QVERIFY(!list->isVisible());
    QVERIFY(list->testAttribute(Qt::WA_NoMouseReplay));

    click(centreInWindow(m_box));
    QVERIFY(list->isVisible());
    click(centreInWindow(button));
    QVERIFY(!list->isVisible());
    QVERIFY(!list->testAttribute(Qt::WA_NoMouseReplay));
}

void TestCustomComboBox::takeAllHandsOutEveryItem()
{
    addRows(m_box, 4);
    CustomComboBoxList *list = m_box->list();
    // The items leave the list here and nothing in this test deletes them; they return to it
    // through addItems() below.
    const QVector<QListWidgetItem *> items = list->takeAll();
    QCOMPARE(items.size(), 4);
    QVERIFY(list->isEmpty());
    QCOMPARE(list->listHeight(), 0);
    QCOMPARE(items.at(3)->text(), QStringLiteral("Row 3"));

    list->addItems(items);
    QCOMPARE(list->count(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(list->item(row), items.at(row));
    QCOMPARE(list->listHeight(), 4 * list->listWidget()->sizeHintForRow(0));
}

void TestCustomComboBox::fontModeReportsFonts()
{
    const QStringList families = QFontDatabase().families();
    // Index 1 is used below, which needs a second family.
    QVERIFY(families.size() >= 2);
    QSignalSpy fonts(m_box, &CustomComboBox::currentFontChanged);
    QSignalSpy texts(m_box, &CustomComboBox::currentTextChanged);
    QSignalSpy indexes(m_box, &CustomComboBox::currentIndexChanged);
    QCOMPARE(m_box->currentFont(), QFont());

    m_box->loadFontFamilies();
    QVERIFY(m_box->list()->fontMode());
    QCOMPARE(m_box->count(), families.size());
    QCOMPARE(m_box->list()->item(1)->font().family(), families.at(1));

    m_box->setCurrentFont(QFont(families.at(1)));
    // The spy has been running since before the families were loaded, so a count of 1 also shows
    // that loading reports no font, unlike adding a first text item.
    QCOMPARE(fonts.count(), 1);
    QCOMPARE(fonts.first().first().value<QFont>().family(), families.at(1));
    // In font mode the choice is reported as a font and an index, and not as a text.
    QCOMPARE(texts.count(), 0);
    QCOMPARE(indexes.last().first().toInt(), 1);
    QCOMPARE(m_box->currentFont().family(), families.at(1));
    QCOMPARE(m_box->caption()->font().family(), families.at(1));
}

TAVRIN_TEST_MAIN(TestCustomComboBox)
#include "tst_customcombobox.moc"
