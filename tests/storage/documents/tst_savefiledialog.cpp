// The save dialog's password field and notes box, the password dialog, and the two helpers
// for file dialogs.
#include "common/testenvironment.h"
#include "documentfixture.h"
#include "storage/documents/passworddialog.h"
#include "storage/documents/savefiledialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {
// The filter texts double as keys: the tests pass the same string to setNameFilters() and
// selectNameFilter(), so both must match exactly.
const QString kNative = QStringLiteral("Tavrin document (*.tavrin)");
const QString kIwb = QStringLiteral("IWB document (*.iwb)");

// Finds the field by its echo mode, since the dialog has other line edits too, such as the one for
// the file name. Returns null if there is none, so callers check the result before using it.
QLineEdit *passwordField(SaveFileDialog &dialog)
{
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        if (edit->echoMode() == QLineEdit::Password)
            return edit;
    }
    return nullptr;
}
} // namespace

class TestSaveFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void passwordFieldFollowsTheType_data();
    void passwordFieldFollowsTheType();
    void notesBox();
    void overlongNameIsNamedAsTheReason();
    void passwordDialogAnswers();
    void defaultSuffix_data();
    void defaultSuffix();
    void standardSidebarKeepsExistingFolders();
    void dialogFrameFitsTheScreen_data();
    void dialogFrameFitsTheScreen();
};

// Runs after each test function, also after one that failed, so notes access registered in one
// test does not reach the next.
void TestSaveFileDialog::cleanup()
{
    NotesAccess::setRegistered(nullptr);
}

void TestSaveFileDialog::passwordFieldFollowsTheType_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("passwords allowed") << true;
    QTest::newRow("passwords not allowed") << false;
}

// The field shows only if passwords are allowed and the native type is chosen. Each condition is
// switched off in turn, and password() must follow what is visible and not what was typed.
void TestSaveFileDialog::passwordFieldFollowsTheType()
{
    QFETCH(bool, allowed);
    SaveFileDialog dialog;
    dialog.setNameFilters({kNative, kIwb});
    dialog.setPasswordAllowed(allowed);
    // A child widget counts as visible only once its window is shown, so the visibility checks
    // need this call first.
    dialog.show();
    QLineEdit *field = passwordField(dialog);
    QVERIFY(field);
    QCOMPARE(field->isVisible(), allowed);
    field->setText(QStringLiteral("secret"));
    // The text is put into the field even when it is hidden; password() must then still answer
    // with an empty string.
    QCOMPARE(dialog.password(), allowed ? QStringLiteral("secret") : QString());

    dialog.selectNameFilter(kIwb);
    QVERIFY(!field->isVisible());
    // The field still holds the typed text at this point. The answer is empty because the chosen
    // type takes no password.
    QVERIFY(dialog.password().isEmpty());
    dialog.selectNameFilter(kNative);
    QCOMPARE(field->isVisible(), allowed);

    // Shown again, the field starts empty.
    dialog.hide();
    dialog.show();
    QVERIFY(field->text().isEmpty());
}

void TestSaveFileDialog::notesBox()
{
    DocumentFixture::Notes notes;
    // The choice starts as true while there are no notes to save. The dialog then offers no box,
    // and applying the choice has to turn it to false.
    notes.save = true;
    {
        SaveFileDialog dialog;
        dialog.setNameFilters({kNative, kIwb});
        dialog.show();
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
            QVERIFY(box->text() != QLatin1String("Save notes"));
        dialog.applyNotesChoice();
        QVERIFY(!notes.saveNotes());
    }

    // Now there is something to save, and a second dialog is made that must offer the box, already
    // checked.
    notes.content = QByteArrayLiteral("notes");
    SaveFileDialog dialog;
    dialog.setNameFilters({kNative, kIwb});
    dialog.show();
    QCheckBox *box = nullptr;
    for (QCheckBox *candidate : dialog.findChildren<QCheckBox *>()) {
        if (candidate->text() == QLatin1String("Save notes"))
            box = candidate;
    }
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(box->isChecked());
    dialog.applyNotesChoice();
    QVERIFY(notes.saveNotes());

    dialog.selectNameFilter(kIwb);
    QVERIFY(!box->isVisible());
    // The box is still checked but hidden for this type, so the choice has to become false again.
    // Going by the check mark alone would leave it true.
    dialog.applyNotesChoice();
    QVERIFY(!notes.saveNotes());
}

void TestSaveFileDialog::overlongNameIsNamedAsTheReason()
{
    SaveFileDialog dialog;
    dialog.setNameFilters({kNative, kIwb});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(TestEnvironment::current()->tempBase());
    dialog.show();
    // The label exists from the start and is only shown or hidden, which is why it can be found by
    // its text before any name is typed.
    QLabel *reason = nullptr;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("The name is too long."))
            reason = label;
    }
    QVERIFY(reason);
    // This is the object name that Qt's own file dialog gives its name field. A native platform
    // dialog would have no such widget to find.
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QVERIFY(!reason->isVisible());

    // Common file systems allow 255 bytes for a name, so 300 letters are too many. The reason must
    // appear and vanish as the text changes, without an attempt to save.
    name->setText(QString(300, QLatin1Char('n')));
    QVERIFY(reason->isVisible());
    name->setText(QStringLiteral("lesson"));
    QVERIFY(!reason->isVisible());
}

void TestSaveFileDialog::passwordDialogAnswers()
{
    PasswordDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password Protection?"));

    // The prepared answers are a null string and then an empty one. Both are empty to isEmpty(),
    // so only isNull() tells them apart, and askPassword() must keep that difference for its
    // callers.
    DocumentFixture::PasswordUser user({QString(), QStringLiteral("")});
    QVERIFY(dialog.askPassword(QStringLiteral("Which?")).isNull());
    const QString empty = dialog.askPassword(QStringLiteral("Again?"));
    QVERIFY(empty.isEmpty() && !empty.isNull());
    QCOMPARE(user.questions, QStringList({QStringLiteral("Which?"), QStringLiteral("Again?")}));
}

void TestSaveFileDialog::defaultSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    // The suffix is taken from the pattern in the parentheses, without the dot. A pattern of a
    // lone star names no suffix, so the default stays empty.
    QTest::newRow("native") << kNative << "tavrin";
    QTest::newRow("no pattern") << "Everything (*)"
                                << "";
}

void TestSaveFileDialog::defaultSuffix()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFileDialog dialog;
    setDialogDefaultSuffix(&dialog, filter);
    QCOMPARE(dialog.defaultSuffix(), suffix);
}

void TestSaveFileDialog::standardSidebarKeepsExistingFolders()
{
    // The standard folders come from the user-dirs file of the configuration folder.
    QTemporaryDir home;
    // An unset variable reads as a null array and one set to nothing as an empty array. The
    // difference decides below whether the variable is removed or written back.
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray previousHome = qgetenv("HOME");
    QDir(home.path()).mkpath(QStringLiteral("config"));
    // Desktop and Documents are named in the file below but not made, so they must be missing from
    // the sidebar. Downloads and Music do exist and must still not be listed.
    for (const char *folder : {"Downloads", "Music", "Pictures"})
        QDir(home.path()).mkpath(QString::fromLatin1(folder));
    const QString dirs = QStringLiteral("XDG_DESKTOP_DIR=\"%1/Desktop\"\n"
                                        "XDG_DOCUMENTS_DIR=\"%1/Documents\"\n"
                                        "XDG_DOWNLOAD_DIR=\"%1/Downloads\"\n"
                                        "XDG_MUSIC_DIR=\"%1/Music\"\n"
                                        "XDG_VIDEOS_DIR=\"%1/Music\"\n"
                                        "XDG_PICTURES_DIR=\"%1/Pictures\"\n")
                                 .arg(home.path());
    QVERIFY(DocumentFixture::writeBytes(home.filePath(QStringLiteral("config/user-dirs.dirs")),
                                        dirs.toUtf8()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("HOME", QFile::encodeName(home.path()));

    QFileDialog dialog;
    setStandardSidebar(&dialog);
    // The environment is put back before the comparison, because a failed QCOMPARE returns from
    // the function at once and would leave later tests with the temporary home.
    if (previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
    qputenv("HOME", previousHome);

    // Home, documents, pictures and desktop where they exist, then the file system's root.
    const QList<QUrl> expected{QUrl::fromLocalFile(home.path()),
                               QUrl::fromLocalFile(home.filePath(QStringLiteral("Pictures"))),
                               QUrl::fromLocalFile(QDir::rootPath())};
    QCOMPARE(dialog.sidebarUrls(), expected);
}

void TestSaveFileDialog::dialogFrameFitsTheScreen_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QSize wanted(1000, 640);
    // Centred on the window: x = 100 + (1280 - 1000) / 2 = 240 and y = 50 + (800 - 640) / 2 = 130.
    // This fits on the screen, so nothing is moved or cut.
    QTest::newRow("large screen, centred on the window")
            << wanted << QRect(100, 50, 1280, 800) << QRect(0, 0, 1920, 1040)
            << QRect(240, 130, 1000, 640);
    // The wanted 1000 by 640 exceeds the screen both ways, so the size is cut to 800 by 600 and
    // the frame fills the screen.
    QTest::newRow("window reaching past a small screen")
            << wanted << QRect(0, 0, 1280, 800) << QRect(0, 0, 800, 600)
            << QRect(0, 0, 800, 600);
    // Centring alone would give 1200, 580, which reaches past the right and lower edges. The frame
    // is pushed back to x = 1920 - 1000 = 920 and y = 1040 - 640 = 400 and keeps its size.
    QTest::newRow("window at the screen's corner")
            << wanted << QRect(1500, 800, 400, 200) << QRect(0, 0, 1920, 1040)
            << QRect(920, 400, 1000, 640);
    // The available area need not start at 0, 0: here x = 1920 + 140 = 2060 and y = 40 + 60 = 100.
    QTest::newRow("second screen with a panel on top")
            << wanted << QRect(1920, 40, 1280, 760) << QRect(1920, 40, 1280, 760)
            << QRect(2060, 100, 1000, 640);
    // Only the height is cut, to 538, and the top moves to 30, where the available area begins.
    // The width still fits and is centred at (1366 - 1000) / 2 = 183.
    QTest::newRow("screen lower than the dialog")
            << wanted << QRect(0, 0, 1366, 600) << QRect(0, 30, 1366, 538)
            << QRect(183, 30, 1000, 538);
    // With an empty window rectangle the frame is centred on the available area: (1920 - 1000) / 2
    // = 460 and (1040 - 640) / 2 = 200.
    QTest::newRow("no window yet")
            << wanted << QRect() << QRect(0, 0, 1920, 1040) << QRect(460, 200, 1000, 640);
}

void TestSaveFileDialog::dialogFrameFitsTheScreen()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(fittedDialogFrame(wanted, QSize(400, 300), window, available), placed);
}

TAVRIN_TEST_MAIN(TestSaveFileDialog)
#include "tst_savefiledialog.moc"
