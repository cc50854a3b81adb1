/*
 * Builds a small column of three thumbnails in two groups and checks what the container does with
 * it. Changes go in through calls such as itemMoved(), moveItem() and removeWidget(). Results come
 * back as the logical order in items(), the order with headers in displayOrder(), the widgets'
 * geometry and the two signals groupChanged and itemPosChanged. The logical order changes at once
 * while positions slide, so geometry is compared after settle(), which also has to run before a
 * second drop is accepted. The tests share the parent and container fields, which are rebuilt for
 * each test.
 */
#include "pages/pagecontainer.h"

#include "common/testenvironment.h"
#include "pages/custompagewidget.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>

#include <memory>

// The column of thumbnails on its own: layout, the drop rule and moves reported back by the
// document. Thumbnails are named "<id>" and belong to the group given when they are made.
class TestPageContainer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so no
    // row sees the order left by another.
    void init();
    void cleanup();
    void layoutPlacesHeadersAboveTheirGroups();
    void dropRule_data();
    void dropRule();
    void dropsWaitForTheMoveAnimationAndRemovals();
    void moveItemIgnoresOnlyTheEchoOfTheLastDrop();
    void removeAndRenameGroups();

private:
    CustomPageWidget *add(const QString &id, const QString &group);
    CustomPageWidget *item(const QString &id) const;
    QWidget *entry(const QString &name) const;
    void settle();
    QStringList order() const;

    // Owns the container through Qt's parent-child tree, so container is a plain pointer that is
    // valid only between init() and cleanup().
    std::unique_ptr<QWidget> parent;
    PageContainer *container = nullptr;
};

// Every test starts from the order a0:A, a1:A, b0:B. The closing settle() matters because
// itemMoved() ignores drops while the container is still animating.
void TestPageContainer::init()
{
    parent = std::make_unique<QWidget>();
    parent->resize(452, 2000);
    container = new PageContainer(parent.get());
    container->setFixedWidth(452);
    add(QStringLiteral("a0"), QStringLiteral("A"));
    add(QStringLiteral("a1"), QStringLiteral("A"));
    add(QStringLiteral("b0"), QStringLiteral("B"));
    settle();
}

void TestPageContainer::cleanup()
{
    // Deleting the parent deletes the container with its children and drops the connections that
    // dropRule() made to it.
    parent.reset();
}

CustomPageWidget *TestPageContainer::add(const QString &id, const QString &group)
{
    auto *widget = new CustomPageWidget;
    widget->setPageId(id);
    widget->setPageGroup(group);
    // An index equal to the current size appends, so thumbnails stand in the order of the add()
    // calls.
    container->addWidget(widget, container->items().size());
    return widget;
}

CustomPageWidget *TestPageContainer::item(const QString &id) const
{
    for (CustomPageWidget *widget : container->items()) {
        if (widget->pageId() == id)
            return widget;
    }
    // An unknown id gives null, and callers use the result without a check, so they pass ids that
    // init() or the test has added.
    return nullptr;
}

// "a0" names a thumbnail, "header:B" the header of group B.
QWidget *TestPageContainer::entry(const QString &name) const
{
    // The prefix "header:" has seven characters, so mid(7) leaves the group name: "header:B" gives
    // "B".
    if (name.startsWith(QStringLiteral("header:")))
        return container->groupHeader(name.mid(7));
    return item(name);
}

void TestPageContainer::settle()
{
    // QTRY_VERIFY runs the event loop while it polls, which is what lets the animations advance.
    // The container's own flag is awaited first, then each animation object found below it.
    QTRY_VERIFY(!container->isAnimating());
    // An animation may be deleted while the test waits for another one.
    QList<QPointer<QPropertyAnimation>> animations;
    // The QPointer turns null when its animation is deleted, and the loop below counts that as
    // finished.
    for (QPropertyAnimation *animation : container->findChildren<QPropertyAnimation *>())
        animations.append(animation);
    for (const QPointer<QPropertyAnimation> &animation : qAsConst(animations))
        QTRY_VERIFY(!animation || animation->state() == QAbstractAnimation::Stopped);
}

// Gives the logical order as "id:group" strings, such as "a0:A". Headers are left out, and one
// comparison covers both position and group membership.
QStringList TestPageContainer::order() const
{
    QStringList names;
    for (CustomPageWidget *widget : container->items())
        names << widget->pageId() + QLatin1Char(':') + widget->pageGroup();
    return names;
}

// Checks exact pixels for the settled column, then adds a group and empties one to see where their
// headers go.
void TestPageContainer::layoutPlacesHeadersAboveTheirGroups()
{
    QWidget *headerA = container->groupHeader(QStringLiteral("A"));
    QWidget *headerB = container->groupHeader(QStringLiteral("B"));
    QVERIFY(headerA && headerB);
    const QList<QWidget *> expected{headerA, item(QStringLiteral("a0")), item(QStringLiteral("a1")),
                                    headerB, item(QStringLiteral("b0"))};
    QCOMPARE(container->displayOrder(), expected);
    // The gap of 10 stands above the first widget and between all others; all are centred.
    int y = 10;
    for (QWidget *widget : expected) {
        QCOMPARE(widget->y(), y);
        // This repeats the integer arithmetic of a rectangle's centre: with a width of 452 the
        // centre is 451 / 2 = 225, and half the widget's width is taken off.
        QCOMPARE(widget->x(), (container->width() - 1) / 2 - widget->width() / 2);
        y += widget->height() + 10;
    }
    // After the loop y includes the gap below the last widget, so the container's height ends with
    // a gap of 10 as well.
    QCOMPARE(container->height(), y);

    // A new thumbnail of an unknown group starts at the top and slides to its slot; its
    // group's header goes to the end of the group order.
    CustomPageWidget *c0 = add(QStringLiteral("c0"), QStringLiteral("C"));
    // Read before settle(), while c0 has not yet begun to slide.
    QCOMPARE(c0->y(), 0);
    QCOMPARE(container->groupOrder(), QStringList({"A", "B", "C"}));
    settle();
    QWidget *headerC = container->groupHeader(QStringLiteral("C"));
    // The old height of the container is exactly where the next entry begins, so y still holds the
    // expected place of the new header.
    QCOMPARE(headerC->y(), y);
    QCOMPARE(c0->y(), y + headerC->height() + 10);

    // An empty group between used ones keeps its header in group order.
    container->addGroup(QStringLiteral("D"));
    // Changing the group on the thumbnail is followed by updateItems(), after which the container
    // is expected to show c0 under D. C is then empty.
    item(QStringLiteral("c0"))->setPageGroup(QStringLiteral("D"));
    container->updateItems();
    settle();
    // The first five entries are headers A and B with their three thumbnails; mid(5) leaves the
    // part that changed.
    const QList<QWidget *> last = container->displayOrder().mid(5);
    QCOMPARE(last, QList<QWidget *>({headerC, container->groupHeader(QStringLiteral("D")), c0}));
}

// Qt Test runs this once before init() makes a container, so the rows name widgets by string and
// dropRule() looks them up. A distance of up to 10 from the target's middle does nothing; from 11
// on, the lower part means after the target and the upper part before it.
void TestPageContainer::dropRule_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("offset"); // from the target's vertical middle
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("sent");

    const QStringList unchanged{"a0:A", "a1:A", "b0:B"};
    QTest::newRow("lower part of the next thumbnail")
            << "a0"
            << "a1" << 11 << QStringList{"a1:A", "a0:A", "b0:B"} << QStringList{"move 0 1"};
    QTest::newRow("lower edge of the dead band") << "a0"
                                                 << "a1" << 10 << unchanged << QStringList();
    QTest::newRow("upper edge of the dead band") << "a0"
                                                 << "a1" << -10 << unchanged << QStringList();
    QTest::newRow("upper part of the thumbnail right below")
            << "a0"
            << "a1" << -11 << unchanged << QStringList();
    QTest::newRow("upper part of the previous thumbnail")
            << "a1"
            << "a0" << -11 << QStringList{"a1:A", "a0:A", "b0:B"} << QStringList{"move 1 0"};
    // Indexes count thumbnails without headers, and the second is the place after removal: taking
    // a0 from 0 leaves a1, b0, and putting it behind b0 gives index 2.
    QTest::newRow("lower part of a thumbnail of another group")
            << "a0"
            << "b0" << 11 << QStringList{"a1:A", "b0:B", "a0:B"}
            << QStringList{"group B", "move 0 2"};
    QTest::newRow("upper part of a thumbnail of another group")
            << "a0"
            << "b0" << -11 << QStringList{"a1:A", "a0:B", "b0:B"}
            << QStringList{"group B", "move 0 1"};
    QTest::newRow("lower part of a header moves to its group's start")
            << "a0"
            << "header:B" << 11 << QStringList{"a1:A", "a0:B", "b0:B"}
            << QStringList{"group B", "move 0 1"};
    // b0 is already right behind a1, so joining group A leaves its index at 2 and only the group
    // is reported.
    QTest::newRow("upper part of a header joins the group above")
            << "b0"
            << "header:B" << -11 << QStringList{"a0:A", "a1:A", "b0:A"} << QStringList{"group A"};
    // Were this header a target, a1 would move to the start of group A; the expected order is
    // unchanged.
    QTest::newRow("the first header is never a target")
            << "a1"
            << "header:A" << 11 << QStringList{"a0:A", "a1:A", "b0:B"} << QStringList();
    // The point lies one thumbnail height above b0's top. With equal thumbnails that is the
    // header's height plus 20 below the top of a1, past header B and in a1's upper part, so b0
    // lands before a1.
    QTest::newRow("up button of b0") << "b0"
                                     << "button up" << 0 << QStringList{"a0:A", "b0:A", "a1:A"}
                                     << QStringList{"group A", "move 2 1"};
    // The mirror case: the point falls the header's height plus 20 above the bottom of b0, in its
    // lower part, so a1 lands behind it.
    QTest::newRow("down button of a1") << "a1"
                                       << "button down" << 0 << QStringList{"a0:A", "b0:B", "a1:B"}
                                       << QStringList{"group B", "move 1 2"};
}

void TestPageContainer::dropRule()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(int, offset);
    QFETCH(QStringList, order);
    QFETCH(QStringList, sent);

    QStringList reported;
    // Both signals write to one list, so the comparison also fixes their order: the group change
    // comes before the move.
    connect(container, &PageContainer::groupChanged, this,
            [&reported](CustomPageWidget *, const QString &group) {
                reported << "group " + group;
            });
    connect(container, &PageContainer::itemPosChanged, this, [&reported](int from, int to) {
        reported << QStringLiteral("move %1 %2").arg(from).arg(to);
    });

    CustomPageWidget *widget = item(dragged);
    QPoint point;
    // The points the pages dialog's up and down buttons hand over.
    if (target == QLatin1String("button up")) {
        point = QPoint(widget->x(), widget->y() - widget->height());
    } else if (target == QLatin1String("button down")) {
        // Twice the height less one is the last pixel row of a thumbnail that would follow without
        // a gap.
        point = QPoint(widget->x(), widget->y() + 2 * widget->height() - 1);
    } else {
        const QRect geometry = entry(target)->geometry();
        point = QPoint(geometry.center().x(), (geometry.top() + geometry.bottom()) / 2 + offset);
    }
    container->itemMoved(widget, point);
    QCOMPARE(reported, sent);
    // The fetched column hides the method of the same name, hence this->. The check comes before
    // settle() because the logical order must change at once.
    QCOMPARE(this->order(), order);
    settle();

    // Every group's thumbnails stand together under their header, in group order.
    QString group;
    // Each header sets the group expected of the thumbnails after it. The cast relies on
    // displayOrder() holding nothing but thumbnails and headers.
    for (QWidget *shown : container->displayOrder()) {
        if (auto *thumbnail = qobject_cast<CustomPageWidget *>(shown))
            QCOMPARE(thumbnail->pageGroup(), group);
        else
            group = static_cast<CustomWidget *>(shown)->text();
    }
}

// Each refused drop aims at a point that would otherwise cause a move, so an unchanged signal
// count shows the refusal.
void TestPageContainer::dropsWaitForTheMoveAnimationAndRemovals()
{
    CustomPageWidget *a0 = item(QStringLiteral("a0"));
    QSignalSpy moves(container, &PageContainer::itemPosChanged);
    const auto lowerPart = [](QWidget *target) {
        const QRect geometry = target->geometry();
        return QPoint(geometry.center().x(), geometry.center().y() + 30);
    };
    // A thumbnail the container does not hold is never dropped.
    CustomPageWidget stranger;
    container->itemMoved(&stranger, lowerPart(item(QStringLiteral("a1"))));
    QCOMPARE(moves.count(), 0);
    container->itemMoved(a0, lowerPart(item(QStringLiteral("a1"))));
    QCOMPARE(moves.count(), 1);
    // A continuing drag moves at most one place per animation.
    container->itemMoved(a0, lowerPart(item(QStringLiteral("b0"))));
    QCOMPARE(moves.count(), 1);
    // With the animation over, remove mode is the one thing left that can refuse the next drop.
    settle();

    container->setRemoveMode(true);
    container->itemMoved(a0, lowerPart(item(QStringLiteral("b0"))));
    QCOMPARE(moves.count(), 1);
    container->setRemoveMode(false);
    // The same drop as before now passes: the order is a1, a0, b0, and a0 moves from 1 to 2.
    container->itemMoved(a0, lowerPart(item(QStringLiteral("b0"))));
    QCOMPARE(moves.count(), 2);
}

// A drop changes the column before the document reports the move back. The container must skip
// that report once, or the thumbnail would be moved twice.
void TestPageContainer::moveItemIgnoresOnlyTheEchoOfTheLastDrop()
{
    const QRect a1 = item(QStringLiteral("a1"))->geometry();
    container->itemMoved(item(QStringLiteral("a0")), QPoint(a1.center().x(), a1.bottom() - 5));
    const QStringList dropped{"a1:A", "a0:A", "b0:B"};
    QCOMPARE(order(), dropped);
    // The document reports the drop's own move: the thumbnails show it already.
    container->moveItem(0, 1);
    QCOMPARE(order(), dropped);
    // The same move once more comes from elsewhere (an undo, a peer) and is shown.
    container->moveItem(0, 1);
    QCOMPARE(order(), QStringList({"a0:A", "a1:A", "b0:B"}));
    // Unlike itemMoved(), moveItem() is applied here without a settle() in between, and it leaves
    // the thumbnails' groups alone.
    container->moveItem(2, 0);
    QCOMPARE(order(), QStringList({"b0:B", "a0:A", "a1:A"}));
    // Three thumbnails allow indexes 0 to 2, so a target of 3 and a source of -1 both leave the
    // order as it is.
    container->moveItem(0, 3);
    container->moveItem(-1, 0);
    QCOMPARE(order(), QStringList({"b0:B", "a0:A", "a1:A"}));
}

void TestPageContainer::removeAndRenameGroups()
{
    container->addGroup(QStringLiteral("A"));
    // Adding a known group again must not make a second header: two headers and three thumbnails
    // give the five children counted next.
    QCOMPARE(container->groupOrder(), QStringList({"A", "B"}));
    QCOMPARE(container->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
             5);

    // Index 3 is one past the end; like -1 and an unknown id, it removes nothing.
    container->removeWidget(3);
    container->removeWidget(-1);
    container->removeWidget(QStringLiteral("zz"));
    QCOMPARE(container->items().size(), 3);

    // Renaming an unknown group adds none, while renaming A keeps its place in the group order and
    // relabels its header and thumbnails.
    container->changeGroupName(QStringLiteral("none"), QStringLiteral("X"));
    container->changeGroupName(QStringLiteral("A"), QStringLiteral("Z"));
    QCOMPARE(container->groupOrder(), QStringList({"Z", "B"}));
    QCOMPARE(container->groupHeader(QStringLiteral("Z"))->text(), QStringLiteral("Z"));
    QVERIFY(!container->groupHeader(QStringLiteral("A")));
    QCOMPARE(order(), QStringList({"a0:Z", "a1:Z", "b0:B"}));

    container->removeWidget(QStringLiteral("a1"));
    QCOMPARE(order(), QStringList({"a0:Z", "b0:B"}));
    settle();
    QCOMPARE(container->displayOrder().size(), 4);
    // QRect::bottom() is the last row inside the rectangle, so the usual gap of 10 is written as
    // 11: a header at 100 with height 20 has bottom 119, and b0 starts at 130.
    QCOMPARE(item(QStringLiteral("b0"))->y(),
             container->groupHeader(QStringLiteral("B"))->geometry().bottom() + 11);

    container->clear();
    QVERIFY(container->items().isEmpty());
    QVERIFY(container->groupOrder().isEmpty());
    QVERIFY(container->displayOrder().isEmpty());
    // Deferred deletions wait for the event loop, so they are delivered here by hand before the
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(container->findChildren<QWidget *>().isEmpty());
}

TAVRIN_TEST_MAIN(TestPageContainer)
#include "tst_pagecontainer.moc"
