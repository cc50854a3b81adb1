/*
 * Works the custom tool list dialog through its child widgets, found by object name, and checks
 * what closing it leaves in the settings. init() gives each case a new temporary folder and
 * empties the tool lists on the shared Settings instance, since those lists outlive a case. A case
 * arms an answer for the file picker, clicks through the entry page and closes the dialog. Where
 * the stored form matters, the case then builds a second Settings object and compares that with
 * the expected lists.
 */
#include "common/filedialoganswer.h"
#include "common/recorderscript.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/classic/customtoollistdialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {
// One flat colour lets a single pixel tell later whether this picture survived the save.
QPixmap squareIcon(const QColor &colour)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(colour);
    return pixmap;
}
} // namespace

// The teacher's own programs: adding one in the list dialog and what is stored when the
// dialog closes.
class TestCustomToolList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void addedEntryIsSavedAtOnceOnClose_data();
    void addedEntryIsSavedAtOnceOnClose();
    void nonExecutableFileIsRefused();
    void entryWithoutANameIsRefused();
    void unequalStoredListsKeepEveryEntry();

private:
    // Answers the next file dialog with the path, after checking where it opens.
    void answerFileDialog(const QString &path);
    void addEntry(CustomToolListDialog &dialog, const QString &program, const QString &parameters,
                  const QString &workPath);

    // Assigning a new folder in init() deletes the previous one with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Set from inside the file picker's callback and read by addEntry() once the click that opened
    // the picker has returned.
    bool m_fileDialogChecked = false;
};

void TestCustomToolList::initTestCase()
{
    // The picker callback works on a QFileDialog and its state, so the dialog has to be Qt's own
    // rather than the platform's. Set before the first dialog is created.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestCustomToolList::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    Settings *settings = Settings::instance();
    settings->customToolsPixmap.clear();
    settings->customToolsName.clear();
    settings->customToolsDescription.clear();
    // Each case meets the picker as on a first use.
    settings->lastPickerFolders.clear();
    // Without this reset, a picker check that passed in an earlier case would count for the next
    // one.
    m_fileDialogChecked = false;
}

// Call this before the click that opens the picker, because the callers check the outcome straight
// after that click. The callback only records its result. The caller decides whether to verify it,
// and only addEntry() does.
void TestCustomToolList::answerFileDialog(const QString &path)
{
    FileDialogAnswer::chooseNext(this, path, [this](QFileDialog *dialog) {
        m_fileDialogChecked = FileDialogAnswer::opensInDocumentsForAnyFile(dialog);
    });
}

// Expects a shown dialog on its list page (index 0), passes through the entry page (index 1) and
// ends on the list page again. The name field is left alone, so the row takes the name derived
// from the program. A failed check returns from this helper only, so callers must look at
// QTest::currentTestFailed().
void TestCustomToolList::addEntry(CustomToolListDialog &dialog, const QString &program,
                                  const QString &parameters, const QString &workPath)
{
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("buttonOK"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonNew")), Qt::LeftButton);
    QCOMPARE(dialog.findChild<QStackedWidget *>()->currentIndex(), 1);
    // No program has been chosen yet, so the entry can't be accepted.
    QVERIFY(!ok->isEnabled());
    answerFileDialog(program);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonOpen")),
                      Qt::LeftButton);
    QVERIFY(m_fileDialogChecked);
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("linePath"))->text(), program);
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("icon"))
                     ->pixmap(Qt::ReturnByValue)
                     .isNull());
    // An empty string types nothing, which leaves the field as it was.
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lineParameter")), parameters);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lineWorkPath")), workPath);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.findChild<QStackedWidget *>()->currentIndex(), 0);
}

void TestCustomToolList::addedEntryIsSavedAtOnceOnClose_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<bool>("withWorkPath");
    QTest::addColumn<bool>("titleBarClose");
    // The double comma shows that parameters are stored exactly as typed, neither split nor
    // tidied.
    QTest::newRow("parameters and work path, Close") << QStringLiteral("a,,b") << true << false;
    QTest::newRow("parameters and work path, title bar") << QStringLiteral("a,,b") << true << true;
    QTest::newRow("no parameters, no work path") << QString() << false << false;
}

void TestCustomToolList::addedEntryIsSavedAtOnceOnClose()
{
    QFETCH(QString, parameters);
    QFETCH(bool, withWorkPath);
    QFETCH(bool, titleBarClose);
    const QString program = RecorderScript::write(m_folder->filePath(QStringLiteral("recorder.sh")),
                                                  m_folder->filePath(QStringLiteral("out")));
    const QString workPath = withWorkPath ? m_folder->path() : QString();

    CustomToolListDialog dialog;
    QCOMPARE(dialog.size(), QSize(535, 404));
    dialog.showOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
    // The spy starts before the entry is added, so the later count of 1 covers adding and closing
    // together.
    QSignalSpy changed(&dialog, &CustomToolListDialog::itemsChanged);
    addEntry(dialog, program, parameters, workPath);
    if (QTest::currentTestFailed())
        return;
    // The suffix is dropped: recorder.sh is listed as "recorder".
    QCOMPARE(dialog.findChild<QListWidget *>()->item(0)->text(), QStringLiteral("recorder"));

    if (titleBarClose) {
        QCloseEvent close;
        // sendEvent() delivers the close before it returns, so visibility can be checked without
        // waiting.
        QApplication::sendEvent(&dialog, &close);
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonClose")),
                          Qt::LeftButton);
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(changed.count(), 1);

    // A fresh read of the settings file shows the entry was written at once.
    Settings stored;
    QCOMPARE(stored.customToolsName, QStringList{QStringLiteral("recorder")});
    // Each of the three fields ends with "~;", even an empty one. With no parameters and no work
    // path the entry is the program path followed by "~;~;~;".
    QCOMPARE(stored.customToolsDescription,
             QStringList{program + QStringLiteral("~;") + parameters + QStringLiteral("~;")
                         + workPath + QStringLiteral("~;")});
    QCOMPARE(stored.customToolsPixmap.size(), 1);
}

void TestCustomToolList::nonExecutableFileIsRefused()
{
    const QString plain = m_folder->filePath(QStringLiteral("notes.txt"));
    // A file created this way gets no execute permission, unlike the script written below.
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a program\n");
    file.close();
    const QString program = RecorderScript::write(m_folder->filePath(QStringLiteral("tool")),
                                                  m_folder->filePath(QStringLiteral("out")));

    CustomToolListDialog dialog;
    dialog.showOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("buttonOK"));
    auto *open = dialog.findChild<QPushButton *>(QStringLiteral("buttonOpen"));
    auto *refusal = dialog.findChild<QLabel *>(QStringLiteral("labelRefusal"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonNew")), Qt::LeftButton);

    // A program first, then a plain file: the plain file takes its place and OK goes off.
    answerFileDialog(program);
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineName"))->text(),
             QStringLiteral("tool"));
    answerFileDialog(plain);
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(!ok->isEnabled());
    // A child counts as visible only while its window is shown, hence the wait for exposure above.
    QVERIFY(refusal->isVisible());
    QVERIFY(refusal->text().contains(plain));
    // The earlier program's path must not linger; the refused path appears in the refusal text
    // alone.
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("linePath"))->text().isEmpty());

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonCancel")),
                      Qt::LeftButton);
    dialog.close();
    QVERIFY(Settings::instance()->customToolsName.isEmpty());
}

void TestCustomToolList::entryWithoutANameIsRefused()
{
    const QString program = RecorderScript::write(m_folder->filePath(QStringLiteral("tool")),
                                                  m_folder->filePath(QStringLiteral("out")));
    CustomToolListDialog dialog;
    dialog.showOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("buttonOK"));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lineName"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonNew")), Qt::LeftButton);
    answerFileDialog(program);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonOpen")),
                      Qt::LeftButton);
    QVERIFY(ok->isEnabled());

    // The teacher clears the name, or leaves only blanks: OK goes off and adds no blank row.
    for (const QString &typed : {QString(), QStringLiteral("   ")}) {
        // Clears what the previous round typed, so each round tests exactly its own text.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, typed);
        QVERIFY2(!ok->isEnabled(), qPrintable(QStringLiteral("name \"%1\"").arg(typed)));
        // Clicking the disabled button must have no effect, so the list stays empty.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.findChild<QListWidget *>()->count(), 0);
    }
    // The field still holds the three blanks of the last round, so it now reads "   Recorder". The
    // row text below shows that surrounding blanks are trimmed.
    QTest::keyClicks(name, QStringLiteral("Recorder"));
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.findChild<QListWidget *>()->count(), 1);
    QCOMPARE(dialog.findChild<QListWidget *>()->item(0)->text(), QStringLiteral("Recorder"));
    dialog.close();
}

// An icon that did not decode leaves the icon list shorter; the names decide what is listed,
// and closing writes every entry back with a picture of its own.
void TestCustomToolList::unequalStoredListsKeepEveryEntry()
{
    Settings *settings = Settings::instance();
    // Three names, one icon and two descriptions: "two" lacks an icon, "three" lacks both. The
    // lists must be set before the dialog is built, because its constructor fills the rows.
    settings->customToolsName
            = QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    settings->customToolsPixmap = QList<QPixmap>{squareIcon(Qt::red)};
    settings->customToolsDescription
            = QStringList{QStringLiteral("/bin/one~;~;~;"), QStringLiteral("/bin/two~;x~;~;")};

    CustomToolListDialog dialog;
    auto *list = dialog.findChild<QListWidget *>();
    QCOMPARE(list->count(), 3);
    dialog.showOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));

    // Moving the first up or the last down changes nothing; the middle one moves.
    list->setCurrentRow(0);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonMoveUp")),
                      Qt::LeftButton);
    list->setCurrentRow(2);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonMoveDown")),
                      Qt::LeftButton);
    list->setCurrentRow(1);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonMoveDown")),
                      Qt::LeftButton);
    // The selection follows the moved entry from row 1 to row 2, giving one, three, two.
    QCOMPARE(list->currentRow(), 2);
    dialog.close();

    Settings stored;
    QCOMPARE(stored.customToolsName,
             (QStringList{QStringLiteral("one"), QStringLiteral("three"), QStringLiteral("two")}));
    // Descriptions travel with their names. "three" had none, so an empty string holds its place
    // at index 1 and keeps the lists aligned.
    QCOMPARE(stored.customToolsDescription,
             (QStringList{QStringLiteral("/bin/one~;~;~;"), QString(),
                          QStringLiteral("/bin/two~;x~;~;")}));
    QCOMPARE(stored.customToolsPixmap.size(), 3);
    // Pixel (20, 20) is the middle of the 40 by 40 square, away from any edge effects. It shows
    // that "one" kept its own icon.
    QCOMPARE(stored.customToolsPixmap.at(0).toImage().pixelColor(20, 20), QColor(Qt::red));
}

TAVRIN_TEST_MAIN(TestCustomToolList)
#include "tst_customtoollist.moc"
