/*
 * Works the external programs page with mouse clicks inside a real SessionToolsDialog and checks
 * the results in the settings, the tiles and the started programs. init() empties the settings
 * lists and opens the page through the panel's menu; tests then unfold the form with openForm()
 * and store shortcuts with fillAndSave(). The names, descriptions and pictures are three parallel
 * lists, where one index stands for one shortcut, so they must grow, shrink and be reloaded
 * together. Whether the form is open decides what a click on a tile does: it fills the open form,
 * or starts the program when the form is closed.
 */
#include "settings_ui/sessioncustomtools.h"

#include "common/filedialoganswer.h"
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "settings_ui/externalapplication.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "widgets/controls/customlineedit.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// Stands in for the touch interface's message hub, which the lower layers find by its class
// name and reach through its addMessage slot.
class MessageHubForm : public QWidget
{
    Q_OBJECT
public:
    // Messages stay in order of arrival, so the first entry is the first report after the hub was
    // made.
    QStringList messages;

public slots:
    void addMessage(const QString &message, bool isModal)
    {
        Q_UNUSED(isModal)
        messages.append(message);
    }
};

// The external programs page: shortcuts saved in its fold-out form, started from their tiles,
// and kept in the three settings lists the classic bar shares.
class TestSessionCustomTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedShortcutStartsFromItsTileWithTheFormClosed();
    void refusedForms_data();
    void refusedForms();
    void savingOneNameTwiceKeepsOneEntry();
    void shortcutWithoutIconKeepsItsPartsTogetherAfterARestart();
    void removedProgramIsReportedAndThePanelStays();
    void deletingRemovesTheEntryAndItsTile();
    void choosingAProgram_data();
    void choosingAProgram();

private:
    void openForm();
    void fillAndSave(const QString &name, const QString &path, const QString &parameters = {});
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(widget->width() / 2, widget->height() / 2));
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QWidget> m_window;
    // The panel and the page live in the window's child tree. Both pointers are stale once
    // cleanup() resets the window, until init() sets them again.
    SessionToolsDialog *m_panel = nullptr;
    SessionCustomTools *m_page = nullptr;
    QString m_touch;
};

// With native dialogs switched off, QFileDialog is a Qt widget inside this process, which the file
// dialog helper can inspect and answer. The touch program makes a started shortcut visible, as it
// creates a file for each path it is given.
void TestSessionCustomTools::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    QVERIFY(!m_touch.isEmpty());
}

void TestSessionCustomTools::init()
{
    setInterfaceScale(1.0);
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    Settings *settings = Settings::instance();
    // The three lists are cleared together, and before the panel is built, so that the page starts
    // without tiles and no index points to a leftover of the previous test.
    settings->customToolsPixmap.clear();
    settings->customToolsName.clear();
    settings->customToolsDescription.clear();
    // Each case meets the picker as on a first use.
    settings->lastPickerFolders.clear();

    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 900);
    m_panel = new SessionToolsDialog(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    m_panel->show();
    click(m_panel->menuButtons().at(3));
    // The page is looked up after the click on its menu button, and the next check wants it both
    // present and visible.
    m_page = m_panel->findChild<SessionCustomTools *>();
    QVERIFY(m_page && m_page->isVisible());
    QCOMPARE(m_panel->menuButtons().at(3)->text(), QStringLiteral("External\nApps"));
}

void TestSessionCustomTools::cleanup()
{
    // Deleting the window takes the panel and the page with it. The settings keep their entries
    // here; init() clears them before the next test.
    m_window.reset();
}

// Expects the form to be closed, because the button toggles: a second call would fold the form up
// again. A failed QVERIFY here returns from this helper only, so the calling test still runs on,
// though it is marked as failed.
void TestSessionCustomTools::openForm()
{
    QVERIFY(!m_page->showButton()->isChecked());
    click(m_page->showButton());
    QVERIFY(m_page->showButton()->isChecked());
    QCOMPARE(m_page->showButton()->text(), QStringLiteral("Hide"));
    QVERIFY(m_page->editForm()->isVisible());
}

// Needs the form open, as it clicks the save button. All three texts are replaced, so leaving out
// the parameters empties that field, but the icon is left alone and a test sets it beforehand if
// it wants one. Success is not checked here, which lets refusedForms() use the same path.
void TestSessionCustomTools::fillAndSave(const QString &name, const QString &path,
                                         const QString &parameters)
{
    m_page->nameEdit()->setText(name);
    m_page->pathEdit()->setText(path);
    m_page->parametersEdit()->setText(parameters);
    click(m_page->saveButton());
}

// Follows one shortcut from the form to a running program. Opening the form must stop the panel
// from hiding by itself, and closing it must restore that, with the signal and the panel's own
// state checked on both occasions.
void TestSessionCustomTools::savedShortcutStartsFromItsTileWithTheFormClosed()
{
    QSignalSpy autoHide(m_page, &SessionCustomTools::autoHideRequest);
    openForm();
    QCOMPARE(autoHide.size(), 1);
    QCOMPARE(autoHide.last().first().toBool(), false);
    QVERIFY(!m_panel->isAutoHide());

    const QString a = m_folder->filePath(QStringLiteral("a"));
    const QString b = m_folder->filePath(QStringLiteral("b"));
    // Since touch gets two file paths with an empty argument between them, both files appear only
    // if the text is split at its commas instead of being passed on as one argument.
    fillAndSave(QStringLiteral("quiz"), m_touch, a + QStringLiteral(",,") + b);
    Settings *settings = Settings::instance();
    QCOMPARE(settings->customToolsName, QStringList{QStringLiteral("quiz")});
    // The stored text has four fields: the program, the parameters with their double comma intact,
    // and an empty work path and note, which leave the trailing "~;~;".
    QCOMPARE(settings->customToolsDescription,
             QStringList{m_touch + QStringLiteral("~;") + a + QStringLiteral(",,") + b
                         + QStringLiteral("~;~;")});
    QCOMPARE(settings->customToolsPixmap.size(), 1);
    QVERIFY(m_page->errorLabel()->text().isEmpty());
    // The form keeps what was typed.
    QCOMPARE(m_page->nameEdit()->text(), QStringLiteral("quiz"));

    const QList<CustomWidget *> tiles = m_page->shortcutButtons();
    QCOMPARE(tiles.size(), 1);
    QCOMPARE(tiles.first()->objectName(), QStringLiteral("quiz"));

    // With the form open, a tile fills the form and starts nothing.
    QSignalSpy closing(m_page, &SessionCustomTools::hideWidgetRequest);
    // Saving left the typed values in the form, so they are cleared first; otherwise the checks
    // below would pass even if the tile filled in nothing.
    m_page->nameEdit()->clear();
    m_page->pathEdit()->clear();
    click(tiles.first());
    QCOMPARE(m_page->nameEdit()->text(), QStringLiteral("quiz"));
    QCOMPARE(m_page->pathEdit()->text(), m_touch);
    QCOMPARE(m_page->parametersEdit()->text(), a + QStringLiteral(",,") + b);
    // qWaitFor() returns false when its time runs out, so the negated check spends the full 300 ms
    // giving a wrongly started program the chance to show itself.
    QVERIFY(!QTest::qWaitFor([&] { return QFile::exists(a); }, 300));
    QCOMPARE(closing.size(), 0);
    QVERIFY(m_panel->isVisible());

    click(m_page->showButton());
    QCOMPARE(m_page->showButton()->text(), QStringLiteral("Show"));
    QVERIFY(!m_page->editForm()->isVisible());
    QCOMPARE(autoHide.last().first().toBool(), true);
    QVERIFY(m_panel->isAutoHide());

    click(tiles.first());
    // The program runs as a process of its own, so its files are waited for instead of being
    // checked once. The request to close must already have been sent by then, while the panel gets
    // time to disappear.
    QTRY_VERIFY(QFile::exists(a) && QFile::exists(b));
    QCOMPARE(closing.size(), 1);
    QTRY_VERIFY(!m_panel->isVisible());
}

// Each row spoils one field and keeps the others acceptable, so the message can be traced to that
// field. The name is stored in a list of its own, but the separator is refused there as well.
void TestSessionCustomTools::refusedForms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << QString() << QStringLiteral("/bin/true") << QString()
                                << QStringLiteral("Name cannot be empty");
    QTest::newRow("empty path") << QStringLiteral("quiz") << QString() << QString()
                                << QStringLiteral("Path cannot be empty");
    QTest::newRow("separator in the name")
            << QStringLiteral("quiz~;x") << QStringLiteral("/bin/true") << QString()
            << QStringLiteral("\"~;\" cannot be used");
    QTest::newRow("separator in the parameters")
            << QStringLiteral("quiz") << QStringLiteral("/bin/true") << QStringLiteral("a~;b")
            << QStringLiteral("\"~;\" cannot be used");
}

void TestSessionCustomTools::refusedForms()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, parameters);
    QFETCH(QString, message);
    openForm();
    fillAndSave(name, path, parameters);
    // Only the beginning of the message is compared, which leaves its ending free to say more.
    QVERIFY2(m_page->errorLabel()->text().startsWith(message),
             qPrintable(m_page->errorLabel()->text()));
    const Settings *settings = Settings::instance();
    // A refused form must leave nothing half stored: no name, no description and no tile.
    QVERIFY(settings->customToolsName.isEmpty());
    QVERIFY(settings->customToolsDescription.isEmpty());
    QVERIFY(m_page->shortcutButtons().isEmpty());
}

// The name is the key of a shortcut. The second save replaces the first description, so
// "/bin/true" gives way to "/bin/false" with the parameter "x", and names, descriptions, pictures
// and tiles all stay at one.
void TestSessionCustomTools::savingOneNameTwiceKeepsOneEntry()
{
    openForm();
    fillAndSave(QStringLiteral("quiz"), QStringLiteral("/bin/true"));
    fillAndSave(QStringLiteral("quiz"), QStringLiteral("/bin/false"), QStringLiteral("x"));
    const Settings *settings = Settings::instance();
    QCOMPARE(settings->customToolsName, QStringList{QStringLiteral("quiz")});
    QCOMPARE(settings->customToolsDescription, QStringList{QStringLiteral("/bin/false~;x~;~;")});
    QCOMPARE(settings->customToolsPixmap.size(), 1);
    QCOMPARE(m_page->shortcutButtons().size(), 1);
}

// Without a picture of its own a shortcut stores the placeholder: the settings drop an empty
// picture when they are read, which would hand every later tile another shortcut's program.
void TestSessionCustomTools::shortcutWithoutIconKeepsItsPartsTogetherAfterARestart()
{
    QPixmap red(40, 40);
    red.fill(Qt::red);
    Settings *settings = Settings::instance();
    openForm();
    fillAndSave(QStringLiteral("first"), QStringLiteral("/bin/first"));
    // The picture is set between the two saves, so it belongs to "second" alone and "first" is
    // saved without one.
    m_page->iconWidget()->setIcon(red);
    fillAndSave(QStringLiteral("second"), QStringLiteral("/bin/second"));
    QCOMPARE(settings->customToolsName.size(), 2);

    // A separate Settings object has to load its lists from storage, which shows what was really
    // written, not what the shared instance holds in memory.
    Settings restarted;
    QCOMPARE(restarted.customToolsName,
             (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(restarted.customToolsDescription, (QStringList{QStringLiteral("/bin/first~;~;~;"),
                                                            QStringLiteral("/bin/second~;~;~;")}));
    // Had the first shortcut stored an empty picture, one picture would remain after loading, and
    // the red one would move to index 0, next to the name "first".
    QCOMPARE(restarted.customToolsPixmap.size(), 2);
    const QImage second = restarted.customToolsPixmap.at(1).toImage();
    // The pixel is taken from the middle, so the check does not depend on the size at which the
    // picture was stored.
    QCOMPARE(second.pixelColor(second.width() / 2, second.height() / 2), QColor(Qt::red));
    QCOMPARE(restarted.customToolsPixmap.at(0).toImage().size(),
             ExternalApplication::placeholderIcon().size());
}

// The program is a real executable file while it is saved and is removed afterwards, so the
// failure belongs to the start and not to the form.
void TestSessionCustomTools::removedProgramIsReportedAndThePanelStays()
{
    MessageHubForm hub;
    const QString program = m_folder->filePath(QStringLiteral("gone"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    openForm();
    fillAndSave(QStringLiteral("gone"), program);
    // The form has to be closed before the tile is clicked, since with an open form the click
    // would only fill in the fields.
    click(m_page->showButton());
    QVERIFY(QFile::remove(program));

    QSignalSpy closing(m_page, &SessionCustomTools::hideWidgetRequest);
    click(m_page->shortcutButtons().first());
    // There is no waiting here: the message must have arrived by the time the click returns. The
    // panel then stays open, with no request to close it.
    QCOMPARE(hub.messages.size(), 1);
    QVERIFY(hub.messages.first().contains(program));
    QCOMPARE(closing.size(), 0);
    QVERIFY(m_panel->isVisible());
}

// Deleting goes by the name typed in the form, not by a selected tile. Removing "one" at index 0
// must shift all three lists alike, so that "two" moves to index 0 together with its own
// description.
void TestSessionCustomTools::deletingRemovesTheEntryAndItsTile()
{
    openForm();
    fillAndSave(QStringLiteral("one"), QStringLiteral("/bin/true"));
    fillAndSave(QStringLiteral("two"), QStringLiteral("/bin/false"));
    QCOMPARE(m_page->shortcutButtons().size(), 2);

    // A name that is not stored deletes nothing.
    m_page->nameEdit()->setText(QStringLiteral("three"));
    click(m_page->deleteButton());
    QCOMPARE(Settings::instance()->customToolsName.size(), 2);

    m_page->nameEdit()->setText(QStringLiteral("one"));
    click(m_page->deleteButton());
    const Settings *settings = Settings::instance();
    QCOMPARE(settings->customToolsName, QStringList{QStringLiteral("two")});
    QCOMPARE(settings->customToolsDescription, QStringList{QStringLiteral("/bin/false~;~;~;")});
    QCOMPARE(settings->customToolsPixmap.size(), 1);
    // The settings must be right at once, while the tile is given time to go.
    QTRY_COMPARE(m_page->shortcutButtons().size(), 1);
    QCOMPARE(m_page->shortcutButtons().first()->objectName(), QStringLiteral("two"));
}

// Only the ".exe" ending is cut from the suggested name: "setup.exe" becomes "setup", but
// "quiz.sh" stays whole. The last row leaves the name empty because that branch does not compare
// it.
void TestSessionCustomTools::choosingAProgram_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("name");
    QTest::newRow("program") << QStringLiteral("quiz.sh") << true << QStringLiteral("quiz.sh");
    QTest::newRow("windows ending dropped")
            << QStringLiteral("setup.exe") << true << QStringLiteral("setup");
    QTest::newRow("not executable") << QStringLiteral("notes.txt") << false << QString();
}

void TestSessionCustomTools::choosingAProgram()
{
    QFETCH(QString, fileName);
    QFETCH(bool, executable);
    QFETCH(QString, name);
    const QString path = m_folder->filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // A newly written file has no execute permission, so adding the owner's bit is the sole
    // difference between an accepted and a refused file.
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

    openForm();
    bool opensInDocuments = false;
    // The answer is arranged before the click, because the dialog is opened and answered while the
    // click is still being handled. The flag is captured by reference and read right after it.
    FileDialogAnswer::chooseNext(this, path, [&opensInDocuments](QFileDialog *dialog) {
        opensInDocuments = FileDialogAnswer::opensInDocumentsForAnyFile(dialog);
    });
    click(m_page->chooseFileButton());
    // This relies on init() having cleared the remembered picker folders, as a folder kept from an
    // earlier choice could be opened instead.
    QVERIFY(opensInDocuments);
    // The panel did not close while the dialog had the focus.
    QVERIFY(m_panel->isVisible());
    if (executable) {
        QCOMPARE(m_page->pathEdit()->text(), path);
        QCOMPARE(m_page->nameEdit()->text(), name);
        QVERIFY(!m_page->iconWidget()->icon().isNull());
        QVERIFY(m_page->errorLabel()->text().isEmpty());
    } else {
        // A file that cannot be run leaves the path field empty, and the error names the file that
        // was chosen.
        QVERIFY(m_page->pathEdit()->text().isEmpty());
        QVERIFY(m_page->errorLabel()->text().contains(path));
    }
}

TAVRIN_TEST_MAIN(TestSessionCustomTools)
#include "tst_sessioncustomtools.moc"
