// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/filedialoganswer.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/base/customwidget.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

// The picture export dialog: what it hands on when the user accepts, and when it refuses.
class TestSaveImageDialog : public QObject
{
    Q_OBJECT
private slots:
    void startsAtTheUsualPreset();
    void allPagesHandsOnFolderSuffixAndPrefix_data();
    void allPagesHandsOnFolderSuffixAndPrefix();
    void missingOutputKeepsTheDialogOpen_data();
    void missingOutputKeepsTheDialogOpen();
    void singlePageHandsOnTheFile();
    void lastPresetIsTheScreen();
    void outputPathTakesTheFolderOfAFile();
    void folderButtonChoosesAFolderAndTheNextPickerStartsThere();

private:
    static void accept(SaveImageDialog &dialog);
};

// Clicks the apply control, which is a CustomWidget and not a QPushButton. The dialog has to be
// shown first, because the click travels through the window system to a visible window.
void TestSaveImageDialog::accept(SaveImageDialog &dialog)
{
    auto *apply = dialog.findChild<CustomWidget *>(QStringLiteral("tB_Apply"));
    QVERIFY(apply);
    QTest::mouseClick(apply, Qt::LeftButton, {}, QPoint(5, 5));
}

// Checks a fresh dialog before anything is typed, so the values here are the defaults that the
// other tests start from.
void TestSaveImageDialog::startsAtTheUsualPreset()
{
    SaveImageDialog dialog;
    QCOMPARE(dialog.resolutionBox()->currentText(), QStringLiteral("1024x768"));
    // Six presets, and the screen's size when no preset has it.
    const QSize screen = Settings::instance()->currentScreenGeometry().size();
    const QStringList presets{"320x240",  "640x480",   "800x600",
                              "1024x768", "1600x1200", "1920x1080"};
    const QString screenSize = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    // On a 1920x1080 screen the size is already a preset and the box holds 6 entries; on an
    // 800x800 screen it is added as the seventh.
    QCOMPARE(dialog.resolutionBox()->count(), presets.contains(screenSize) ? 6 : 7);
    QCOMPARE(dialog.widthBox()->value(), 1024);
    QCOMPARE(dialog.heightBox()->value(), 768);
    QCOMPARE(dialog.prefixEdit()->text(), QStringLiteral("file"));
    QVERIFY(!dialog.isSinglePageMode());
    // Not modal: a press on the board beside it puts it away, as Escape does.
    QCOMPARE(dialog.windowModality(), Qt::NonModal);
}

void TestSaveImageDialog::allPagesHandsOnFolderSuffixAndPrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("sentPrefix");
    QTest::newRow("typed prefix") << "lesson"
                                  << "lesson";
    // An emptied prefix falls back to the default the dialog starts with, so the exported files
    // still get a name.
    QTest::newRow("empty prefix") << ""
                                  << "file";
}

void TestSaveImageDialog::allPagesHandsOnFolderSuffixAndPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, sentPrefix);
    const QString path = TestEnvironment::current()->tempBase();

    SaveImageDialog dialog;
    dialog.setSinglePageMode(false);
    dialog.show();
    dialog.outputPathEdit()->setText(path);
    dialog.prefixEdit()->setText(prefix);
    // MatchFixedString ignores case, so the entry is found as png or PNG. The check after the
    // accept compares with the entry's own text for the same reason.
    const int png = dialog.formatBox()->findText(QStringLiteral("PNG"), Qt::MatchFixedString);
    QVERIFY(png >= 0);
    dialog.formatBox()->setCurrentIndex(png);
    // Neither number belongs to a preset, so the resulting size can only come from the two boxes.
    dialog.widthBox()->setValue(5000);
    dialog.heightBox()->setValue(3000);
    QSignalSpy folders(&dialog, &SaveImageDialog::saveFilesDir);
    QSignalSpy pages(&dialog, &SaveImageDialog::exportPageAsImage);

    accept(dialog);

    // One accept reports through one signal only: all-pages mode uses saveFilesDir with folder,
    // suffix and prefix, and exportPageAsImage stays silent.
    QCOMPARE(folders.size(), 1);
    QCOMPARE(pages.size(), 0);
    QCOMPARE(folders.first().at(0).toString(), path);
    QCOMPARE(folders.first().at(1).toString(), dialog.formatBox()->itemText(png));
    QCOMPARE(folders.first().at(2).toString(), sentPrefix);
    // Typed sizes win over the preset that is shown.
    QCOMPARE(dialog.imageSize(), QSize(5000, 3000));
    QVERIFY(!dialog.isVisible());
}

void TestSaveImageDialog::missingOutputKeepsTheDialogOpen_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("output");
    QTest::newRow("no folder") << false << "";
    QTest::newRow("folder that does not exist") << false << "/no/such/folder/anywhere";
    QTest::newRow("no file") << true << "";
    // The pages are written as files into a folder: an existing plain file cannot take them.
    QTest::newRow("existing file as folder") << false << "plain.txt";
}

// Accepts with an output that cannot be used and expects nothing to happen: no signal, no closing
// and no new image size. Only the field belonging to the mode is filled, as the other one plays no
// part in it.
void TestSaveImageDialog::missingOutputKeepsTheDialogOpen()
{
    QFETCH(bool, single);
    QFETCH(QString, output);
    // The row holds a bare name, which becomes a full path here. Opening for writing creates an
    // empty file, and the file object closes it at the end of the block.
    if (output == QLatin1String("plain.txt")) {
        output = QDir(TestEnvironment::current()->tempBase()).filePath(output);
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    SaveImageDialog dialog;
    dialog.setSinglePageMode(single);
    dialog.show();
    (single ? dialog.outputFileEdit() : dialog.outputPathEdit())->setText(output);
    dialog.widthBox()->setValue(99);
    QSignalSpy folders(&dialog, &SaveImageDialog::saveFilesDir);
    QSignalSpy pages(&dialog, &SaveImageDialog::exportPageAsImage);
    // Read after 99 was typed, so the comparison at the end covers only what the refused accept
    // did.
    const QSize before = dialog.imageSize();

    accept(dialog);

    QVERIFY(folders.isEmpty());
    QVERIFY(pages.isEmpty());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.imageSize(), before);
}

void TestSaveImageDialog::singlePageHandsOnTheFile()
{
    SaveImageDialog dialog;
    dialog.setSinglePageMode(true);
    dialog.show();
    // isVisible() is true only when the parents are visible as well, so these checks need the
    // dialog to be shown first.
    QVERIFY(dialog.outputFileEdit()->isVisible());
    // The kit's own field, so it looks and reports focus like the other dialogs' fields.
    QVERIFY(qobject_cast<CustomLineEdit *>(
            dialog.findChild<QLineEdit *>(QStringLiteral("lE_SavePathFile"))));
    QVERIFY(!dialog.formatBox()->isVisible());
    const QString file = QDir(TestEnvironment::current()->tempBase()).filePath("page.png");
    dialog.outputFileEdit()->setText(file);
    // Index 1 is 640x480 in the list of presets. Choosing it must carry through to the image size
    // without touching the width and height boxes by hand.
    dialog.resolutionBox()->setCurrentIndex(1);
    QSignalSpy pages(&dialog, &SaveImageDialog::exportPageAsImage);

    accept(dialog);

    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().at(0).toString(), file);
    QCOMPARE(dialog.imageSize(), QSize(640, 480));
}

// Finds the screen's entry by its text and not by position, so the test holds whether the size was
// added or was a preset already.
void TestSaveImageDialog::lastPresetIsTheScreen()
{
    SaveImageDialog dialog;
    const QSize screen = Settings::instance()->currentScreenGeometry().size();
    const QString screenSize = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    QStringList sizes;
    for (int i = 0; i < dialog.resolutionBox()->count(); ++i)
        sizes << dialog.resolutionBox()->itemText(i);
    // Offered once, even where a preset has the screen's size.
    QCOMPARE(sizes.count(screenSize), 1);
    dialog.resolutionBox()->setCurrentIndex(sizes.indexOf(screenSize));
    QCOMPARE(QSize(dialog.widthBox()->value(), dialog.heightBox()->value()), screen);
}

void TestSaveImageDialog::outputPathTakesTheFolderOfAFile()
{
    SaveImageDialog dialog;
    const QString base = TestEnvironment::current()->tempBase();
    // Nothing named lesson is created here, so the path stands for a file yet to be written and is
    // cut back to its folder. The existing folder given next is kept whole.
    dialog.setOutputPath(QDir(base).filePath(QStringLiteral("lesson")));
    // Compared as QDir, which disregards differences in spelling such as a trailing slash; the
    // plain folder below must come back letter for letter.
    QCOMPARE(QDir(dialog.outputPathEdit()->text()), QDir(base));
    dialog.setOutputPath(base);
    QCOMPARE(dialog.outputPathEdit()->text(), base);
}

// The folder button's picker starts in the documents folder, hands back the folder chosen,
// and the next export's picker opens there.
void TestSaveImageDialog::folderButtonChoosesAFolderAndTheNextPickerStartsThere()
{
    // Forgets folders remembered from earlier pickers, so the first round has to fall back to
    // savePath().
    Settings::instance()->lastPickerFolders.clear();
    const QDir chosen(QDir(TestEnvironment::current()->tempBase())
                              .filePath(QStringLiteral("class pictures")));
    QVERIFY(chosen.mkpath(QStringLiteral(".")));
    // Each round builds a new dialog, so the folder remembered from round one must be kept outside
    // the dialog for round two to start there.
    for (int time = 1; time <= 2; ++time) {
        SaveImageDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
        QString startedIn;
        // The answer is prepared before the click that opens the picker. The callback notes the
        // folder the picker opened in, and the chosen path is then given as the user's answer.
        FileDialogAnswer::chooseNext(this, chosen.absolutePath(),
                                     [&startedIn](QFileDialog *picker) {
                                         startedIn = picker->directory().absolutePath();
                                     });
        auto *button = dialog.findChild<CustomWidget *>(QStringLiteral("tb_PathSearch"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // The answer may arrive only after the click has returned, so the field is polled;
        // startedIn is read once this has succeeded.
        QTRY_COMPARE(QDir(dialog.outputPathEdit()->text()), chosen);
        QCOMPARE(QDir(startedIn),
                 time == 1 ? QDir(Settings::instance()->savePath()) : QDir(chosen.absolutePath()));
    }
    // The folder lies in the temporary base that other tests use too, so it is removed again.
    QDir(chosen).removeRecursively();
}

TAVRIN_TEST_MAIN(TestSaveImageDialog)
#include "tst_saveimagedialog.moc"
