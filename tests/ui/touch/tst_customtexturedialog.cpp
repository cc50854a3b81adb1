// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "ui/touch/customtexturedialog.h"

#include <QGridLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Ends with a slash, so cutting kMagic.size() characters off a picture's path leaves the bare file
// name.
const QString kMagic = QStringLiteral(":/icons/icons/modernMenu/Tools/PenMagic/");
const QString kTextures = QStringLiteral(":/icons/icons/modernMenu/Tools/PenTextures/");
} // namespace

// Tests the strip of pen pictures: which picture is chosen after loading, what a tap reports,
// which files are accepted and how the buttons are laid out. Tests that tap or measure show the
// window first; the others only load and read back.
class TestCustomTextureDialog : public QObject
{
    Q_OBJECT
private slots:
    void magicPensStartWithTheFirstListedPicture();
    void texturesStartWithTheFirstListedPicture();
    void tappingSelects();
    void onlyPngFilesAreLoaded();
    void squareButtonsInAColumn();
};

void TestCustomTextureDialog::magicPensStartWithTheFirstListedPicture()
{
    QWidget window;
    CustomTextureDialog strip(MP_BOTTOM, &window);
    QCOMPARE(strip.currentPath(), QString());
    // Attached before loading, so the count of 0 at the end proves that the first choice is made
    // without a signal.
    QSignalSpy checked(&strip, &CustomTextureDialog::pixmapChecked);
    strip.loadMagicPens();

    const QList<CustomWidget *> buttons = strip.pictureButtons();
    QCOMPARE(buttons.size(), 13);
    auto *grid = strip.findChild<QGridLayout *>();
    // 13 pictures and one item at each end make 15, so the end items sit in columns 0 and 14 and
    // must not be among the picture buttons.
    QCOMPARE(grid->count(), 15);
    QVERIFY(!buttons.contains(qobject_cast<CustomWidget *>(grid->itemAtPosition(0, 0)->widget())));
    QVERIFY(!buttons.contains(qobject_cast<CustomWidget *>(grid->itemAtPosition(0, 14)->widget())));
    QCOMPARE(strip.currentPath(), kMagic + QStringLiteral("Magic12.png"));
    QCOMPARE(strip.pathOf(buttons.first()), kMagic + QStringLiteral("Magic12.png"));
    QVERIFY(buttons.first()->isChecked());
    for (CustomWidget *button : buttons.mid(1))
        QVERIFY(!button->isChecked());
    QStringList names;
    for (CustomWidget *button : buttons)
        names.append(strip.pathOf(button).mid(kMagic.size()));
    // Both lists are sorted as text, which puts Magic10 before Magic2. That does not matter as
    // long as both sides are sorted alike: the test checks which files are loaded, not their
    // order.
    names.sort();
    QStringList expected;
    for (int i = 0; i <= 12; ++i)
        expected.append(QStringLiteral("Magic%1.png").arg(i));
    expected.sort();
    QCOMPARE(names, expected);
    QCOMPARE(checked.count(), 0);
}

void TestCustomTextureDialog::texturesStartWithTheFirstListedPicture()
{
    QWidget window;
    CustomTextureDialog strip(MP_LEFT, &window);
    strip.loadTextures();
    QCOMPARE(strip.pictureButtons().size(), 8);
    QCOMPARE(strip.currentPath(), kTextures + QStringLiteral("Texture6.png"));
    QVERIFY(!strip.pictureButtons().first()->icon().isNull());
}

void TestCustomTextureDialog::tappingSelects()
{
    QWidget window;
    window.resize(900, 100);
    // Owned by the window, which deletes it when the test ends.
    auto *strip = new CustomTextureDialog(MP_BOTTOM, &window);
    strip->loadMagicPens();
    strip->setGeometry(10, 10, 880, 60);
    strip->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QSignalSpy checked(strip, &CustomTextureDialog::pixmapChecked);
    const QList<CustomWidget *> buttons = strip->pictureButtons();
    // Sends the click to the native window at the button's mapped position, so Qt itself has to
    // find the button under the pointer.
    auto tap = [&window](QWidget *button) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(&window, button->rect().center()));
    };

    // The first button is already checked after loading, so tapping it changes nothing and must
    // stay silent.
    tap(buttons.first());
    QCOMPARE(checked.count(), 0);

    tap(buttons.at(4));
    QCOMPARE(checked.count(), 1);
    // The signal's first argument is the path of the chosen picture.
    QCOMPARE(checked.at(0).at(0).toString(), strip->pathOf(buttons.at(4)));
    QCOMPARE(strip->currentPath(), strip->pathOf(buttons.at(4)));
    QVERIFY(buttons.at(4)->isChecked());
    QVERIFY(!buttons.first()->isChecked());
}

void TestCustomTextureDialog::onlyPngFilesAreLoaded()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Each file holds valid PNG data, with the format passed to save() by hand, so only the name
    // can decide. Letter case does not matter ("Y.PNG" loads), but a second dot does ("a.b.png" is
    // refused although it ends in .png).
    for (const QString &name : {QStringLiteral("x.JPG"), QStringLiteral("a.b.png"),
                                QStringLiteral("Y.PNG"), QStringLiteral("z.png")})
        QVERIFY(picture.save(folder.filePath(name), "PNG"));

    QWidget window;
    CustomTextureDialog strip(MP_BOTTOM, &window);
    // Has to exist before loadDirectory(), whose messages about refused files are checked below.
    LogCapture log;
    strip.loadDirectory(folder.path());
    QStringList loaded;
    for (CustomWidget *button : strip.pictureButtons())
        loaded.append(strip.pathOf(button));
    // Sorting is case-sensitive, so "Y.PNG" comes before "z.png" as in the expected list.
    loaded.sort();
    QCOMPARE(loaded, (QStringList{folder.filePath(QStringLiteral("Y.PNG")),
                                  folder.filePath(QStringLiteral("z.png"))}));
    QVERIFY(log.lines.contains(QStringLiteral("Error: unsupported magic pen: ")
                               + folder.filePath(QStringLiteral("x.JPG"))));
    QVERIFY(log.lines.contains(QStringLiteral("Error: unsupported magic pen: ")
                               + folder.filePath(QStringLiteral("a.b.png"))));
}

void TestCustomTextureDialog::squareButtonsInAColumn()
{
    QWidget window;
    window.resize(100, 1100);
    auto *strip = new CustomTextureDialog(MP_LEFT, &window);
    strip->loadTextures();
    strip->arrangeVertically();
    // The strip is 80 wide, and the square buttons take that whole width: 80 x 80 at x = 0. Eight
    // of them need 640 of the 1000 pixels of height.
    strip->setGeometry(10, 10, 80, 1000);
    strip->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    auto *grid = strip->findChild<QGridLayout *>();
    // Everything but the first spacer left row 0 for column 0.
    for (int i = 1; i < grid->count(); ++i) {
        // In a column the items are found by row. For every index past the first, the old place in
        // row 0 must be empty and the new one in column 0 filled.
        QVERIFY(!grid->itemAtPosition(0, i));
        QVERIFY(grid->itemAtPosition(i, 0));
    }
    const QList<CustomWidget *> buttons = strip->pictureButtons();
    QCOMPARE(buttons.size(), 8);
    for (CustomWidget *button : buttons)
        QCOMPARE(button->size(), QSize(80, 80));
    // Retried because the layout may move the buttons only after the window is exposed; the checks
    // of x and path rely on that having happened.
    QTRY_VERIFY(buttons.at(0)->y() < buttons.at(1)->y());
    QCOMPARE(buttons.first()->x(), 0);
    QCOMPARE(strip->pathOf(buttons.first()), kTextures + QStringLiteral("Texture6.png"));
}

TAVRIN_TEST_MAIN(TestCustomTextureDialog)
#include "tst_customtexturedialog.moc"
