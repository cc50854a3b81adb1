// The document manager: handlers by file ending, the password question, the end of every
// load and save, the modified flag and classroom page records.
#include "common/testenvironment.h"
#include "core/settings.h"
#include "documentfixture.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/chosenlinkfiles.h"
#include "storage/documents/iopages.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include <memory>

using namespace DocumentFixture;

namespace {
// The key in Settings::saveParameters under which the tests look for an accepted password, a
// cancelled question or a password from before.
const QString kFilePassword = QStringLiteral("filePassword");

// A handler that keeps the password it was given and writes nothing of its own.
class RecordingFormat : public IOPages
{
public:
    // With canWrite false the handler is registered but declares itself unable to save, which is a
    // different case from having no handler at all.
    explicit RecordingFormat(bool canWrite = true) { setCanSave(canWrite); }
    QByteArray readContent(const QString &, QIODevice *) override { return QByteArray(); }
    bool saveContent(const QString &password, QIODevice *device) override
    {
        // Each save adds one entry, so the list shows how often the manager called the handler as
        // well as which password it passed.
        passwords.append(password);
        device->write("x");
        return true;
    }
    void parseContent(const QByteArray &, bool) override { }

    QStringList passwords;
};

// A Qt message handler is a plain function pointer and cannot carry an object, so the collected
// lines have to live at file scope.
QStringList messages;
// While installed it takes the place of the test library's own handler: messages are collected
// here and not printed. The caller must put the previous handler back.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages.append(message);
}
} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row. Because this Q_OBJECT class is declared in a .cpp file, the generated .moc has to be
// included at the end.
class TestBDocumentManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formatForFile_data();
    void formatForFile();
    void formatsWithoutHandler();
    void formatThatCannotSave();
    void passwordReachesOnlyTheNativeFormat();
    void surpassSaveNotification();
    void protectedFileIsAskedForAgain();
    void cancelledPassword_data();
    void cancelledPassword();
    void badFilesEndInOneError_data();
    void badFilesEndInOneError();
    void failedSaveKeepsTheModifiedFlag();
    void loadWaitsForPictures();
    void stoppedLoadLeavesAnEmptyPage();
    void pageRecords_data();
    void pageRecords();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString saveLesson(const QString &password, bool withPicture = false);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is also destroyed first, while the folder its document may have
    // used still exists.
    std::unique_ptr<BDocumentManager> m_manager;
};

// Runs before each test and each data row. The manager and folder are new every time, but Settings
// is one shared object, so a password or flag left by an earlier test has to be removed by hand.
void TestBDocumentManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_manager = std::make_unique<BDocumentManager>();
    Settings::instance()->saveParameters.clear();
    Settings::instance()->surpassSaveNotification = false;
}

void TestBDocumentManager::cleanup()
{
    // The manager goes before the folder, so nothing it holds refers to files that have already
    // been deleted.
    m_manager.reset();
    m_dir.reset();
}

// Writes the lesson with a second manager, which leaves the document and modified flag of
// m_manager alone. Returns the path only if exactly one fileSaved came during the call, otherwise
// an empty string. Every call uses the name lesson.tavrin, so a later lesson takes the place of an
// earlier one in the same test.
QString TestBDocumentManager::saveLesson(const QString &password, bool withPicture)
{
    BDocumentManager writer;
    fillDocument(writer.document());
    // One picture goes on each page, from p0.png to p2.png. loadWaitsForPictures counts on finding
    // exactly these three.
    if (withPicture) {
        for (int i = 0; i < 3; ++i)
            addPicture(writer.document()->page(i),
                       writePicture(path(QStringLiteral("p%1.png").arg(i)), Qt::darkGreen,
                                    {300, 200}));
    }
    const QString file = path(QStringLiteral("lesson.tavrin"));
    // The spy must exist before save() is called, because the signal is counted right after the
    // call without running an event loop.
    QSignalSpy saved(&writer, &BDocumentManager::fileSaved);
    writer.save(file, BDocumentManager::TavrinFormat, password);
    return saved.count() == 1 ? file : QString();
}

void TestBDocumentManager::formatForFile_data()
{
    QTest::addColumn<QString>("name");
    // The format travels as int, so the enum itself needs no registration as a column type.
    QTest::addColumn<int>("format");
    QTest::newRow("native in capitals")
            << "/a/Lesson.TAVRIN" << int(BDocumentManager::TavrinFormat);
    QTest::newRow("iwb") << "x.iwb" << int(BDocumentManager::IwbFormat);
    // Only the last ending decides: x.iwb.bak is judged by bak, although iwb also occurs in the
    // name.
    QTest::newRow("iwb with a further ending")
            << "x.iwb.bak" << int(BDocumentManager::NotSupported);
    QTest::newRow("gallery item") << "x.galleryitem" << int(BDocumentManager::SmartFormat);
    QTest::newRow("notebook") << "x.notebook" << int(BDocumentManager::SmartFormat);
    QTest::newRow("flipchart") << "x.flipchart" << int(BDocumentManager::PrometheanFormat);
    // The bare word tavrin has no dot before it, so it is a name without an ending and must not
    // match the native format.
    QTest::newRow("no ending") << "tavrin" << int(BDocumentManager::NotSupported);
}

void TestBDocumentManager::formatForFile()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QCOMPARE(int(BDocumentManager::formatForFile(name)), format);
}

// A new manager has no handler for these two formats. Load and save both report this through
// loadError, which is why two failures are expected from one call of each.
void TestBDocumentManager::formatsWithoutHandler()
{
    QVERIFY(writeBytes(path(QStringLiteral("board.iwb")), QByteArrayLiteral("PK")));
    // The load below asks to replace the document. The same page id afterwards shows that the
    // handler is looked up before anything is cleared.
    const QString pageId = m_manager->document()->currentPage()->id();
    QSignalSpy failed(m_manager.get(), &BDocumentManager::loadError);
    QSignalSpy loaded(m_manager.get(), &BDocumentManager::fileLoaded);
    QSignalSpy saved(m_manager.get(), &BDocumentManager::fileSaved);

    // The expected message has to be announced before the call that logs it; the test also fails
    // if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg, "Failed to load format: IwbFormat");
    m_manager->load(path(QStringLiteral("board.iwb")), BDocumentManager::IwbFormat, true);
    QTest::ignoreMessage(QtCriticalMsg, "Failed to save format: SmartFormat");
    m_manager->save(path(QStringLiteral("out.notebook")), BDocumentManager::SmartFormat, QString());

    QCOMPARE(failed.count(), 2);
    QVERIFY(failed.at(0).at(0).toString().contains(QLatin1String("board.iwb")));
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Error"));
    QCOMPARE(loaded.count() + saved.count(), 0);
    QCOMPARE(m_manager->document()->currentPage()->id(), pageId);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.notebook"))));
}

void TestBDocumentManager::formatThatCannotSave()
{
    // Here a handler exists but refuses to save. The report is titled Info, whereas a missing
    // handler gives Error.
    m_manager->setHandler(BDocumentManager::PrometheanFormat, new RecordingFormat(false));
    QSignalSpy failed(m_manager.get(), &BDocumentManager::loadError);
    QSignalSpy saved(m_manager.get(), &BDocumentManager::fileSaved);
    m_manager->save(path(QStringLiteral("out.flipchart")), BDocumentManager::PrometheanFormat,
                    QString());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(),
             QStringLiteral("Save not supported for format: PrometheanFormat"));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Info"));
    QCOMPARE(saved.count(), 0);
    // The refusal has to come before the target is opened, or an empty file would be left behind.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.flipchart"))));
}

void TestBDocumentManager::passwordReachesOnlyTheNativeFormat()
{
    // The pointer is kept to read the recorded passwords after the save, so the handler must still
    // be alive then.
    auto *iwb = new RecordingFormat();
    m_manager->setHandler(BDocumentManager::IwbFormat, iwb);
    QSignalSpy saved(m_manager.get(), &BDocumentManager::fileSaved);
    m_manager->save(path(QStringLiteral("out.iwb")), BDocumentManager::IwbFormat,
                    QStringLiteral("pw"));
    // One entry means one call, and its being empty means the manager held back the password "pw"
    // for this format.
    QCOMPARE(iwb->passwords, QStringList({QString()}));

    m_manager->save(path(QStringLiteral("a.tavrin")), BDocumentManager::TavrinFormat,
                    QStringLiteral("pw"));
    // The byte at index 11 tells a protected native file from an open one: 1 here, and 0 below,
    // where the same password is given but passwords are switched off.
    QCOMPARE(readBytes(path(QStringLiteral("a.tavrin"))).at(11), char(1));
    m_manager->setPasswordEnabled(false);
    m_manager->save(path(QStringLiteral("b.tavrin")), BDocumentManager::TavrinFormat,
                    QStringLiteral("pw"));
    QCOMPARE(readBytes(path(QStringLiteral("b.tavrin"))).at(11), char(0));
    QCOMPARE(saved.count(), 3);
}

// The setting hides the flag but does not stop it being stored. While it is on,
// isDocumentModified() answers false although the signal has carried true; once it is off, the
// same call answers true without the flag being set again.
void TestBDocumentManager::surpassSaveNotification()
{
    QSignalSpy changed(m_manager.get(), &BDocumentManager::documentModifiedChanged);
    Settings::instance()->surpassSaveNotification = true;
    m_manager->setDocumentModified(true);
    QVERIFY(!m_manager->isDocumentModified());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    Settings::instance()->surpassSaveNotification = false;
    QVERIFY(m_manager->isDocumentModified());
}

void TestBDocumentManager::protectedFileIsAskedForAgain()
{
    // The right and the wrong password both contain Zebra, so one search for that word in the log
    // and the settings file finds a leak of either.
    const QString password = QStringLiteral("Zebra#4417");
    const QString file = saveLesson(password);
    QVERIFY(!file.isEmpty());
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);

    // Set beforehand so that the check after the load proves a finished load clears the flag, and
    // not merely that it was never set.
    m_manager->setDocumentModified(true);
    QSignalSpy loaded(m_manager.get(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_manager.get(), &BDocumentManager::loadError);
    // The answers are used in order: Zebra#4418 is wrong and leads to a second question,
    // Zebra#4417 opens the file. A wrong password is therefore no loadError, only a reason to ask
    // again.
    PasswordUser user({QStringLiteral("Zebra#4418"), password});
    m_manager->load(file, BDocumentManager::TavrinFormat, true);
    // The question comes after the first attempt has ended.
    QCOMPARE(user.questions.size(), 0);
    // Waiting runs the event loop, without which the question would not appear and the answers
    // could not be given.
    QVERIFY(loaded.wait(kConditionDeadlineMs));
    qInstallMessageHandler(previous);

    const QString question = QStringLiteral("This file is encrypted. Enter password:");
    QCOMPARE(user.questions, QStringList({question, question}));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(m_manager->document()->pageCount(), 3);
    QVERIFY(!m_manager->isDocumentModified());
    // The value kept is the password that opened the file, not the first one tried.
    QCOMPARE(Settings::instance()->saveParameters.value(kFilePassword), password);

    // Never in a log line, nor in the settings file.
    for (const QString &message : qAsConst(messages))
        QVERIFY2(!message.contains(QLatin1String("Zebra")), qPrintable(message));
    // Written out on purpose at the moment the password is held in saveParameters, since that is
    // when it could end up in the file.
    Settings::instance()->saveSettings();
    QVERIFY(!readBytes(Settings::instance()->settingsFilePath).contains("Zebra"));

    // A new document forgets it.
    m_manager->clearDocuments();
    QVERIFY(!Settings::instance()->saveParameters.contains(kFilePassword));
}

void TestBDocumentManager::cancelledPassword_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("opening") << true;
    QTest::newRow("inserting") << false;
}

// Giving no password ends the load with one report titled Info and no fileLoaded. The stroke drawn
// beforehand survives in both rows; the rows differ in the newDocument signal and in what becomes
// of the stored password.
void TestBDocumentManager::cancelledPassword()
{
    QFETCH(bool, clear);
    const QString file = saveLesson(QStringLiteral("pw"));
    // A password from an earlier file, so that the test can tell an overwritten entry from an
    // untouched one.
    Settings::instance()->saveParameters.insert(kFilePassword, QStringLiteral("old"));
    addStroke(m_manager->document()->currentPage(), 3);
    QSignalSpy newDocument(Settings::instance(), &Settings::newDocument);
    QSignalSpy loaded(m_manager.get(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_manager.get(), &BDocumentManager::loadError);
    // A null string as the answer stands for closing the question without a password.
    PasswordUser user({QString()});
    m_manager->load(file, BDocumentManager::TavrinFormat, clear);
    QVERIFY(failed.wait(kConditionDeadlineMs));

    QCOMPARE(user.questions.size(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Info"));
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(m_manager->document()->currentPage()->objectList().size(), 1);
    // Only a document that was to be replaced is given up.
    QCOMPARE(newDocument.count(), clear ? 1 : 0);
    const QMap<QString, QString> &values = Settings::instance()->saveParameters;
    // QMap::value() also returns a null string for a key that is absent, so contains() is needed
    // to show that the entry is there and holds null.
    if (clear)
        QVERIFY(values.contains(kFilePassword) && values.value(kFilePassword).isNull());
    else
        QCOMPARE(values.value(kFilePassword), QStringLiteral("old"));
}

void TestBDocumentManager::badFilesEndInOneError_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("random bytes") << "random";
    QTest::newRow("truncated package") << "truncated";
    QTest::newRow("damaged encrypted package") << "encrypted";
}

// Each kind of damage must give exactly one loadError, no fileLoaded, and leave the open document
// as it was, even though the load was asked to replace it.
void TestBDocumentManager::badFilesEndInOneError()
{
    QFETCH(QString, damage);
    const bool encrypted = damage == QLatin1String("encrypted");
    const QString file = saveLesson(encrypted ? QStringLiteral("pw") : QString());
    QByteArray bytes = readBytes(file);
    if (damage == QLatin1String("random")) {
        // A fixed pattern instead of real random numbers, so every run reads the same bytes: index
        // 0 gives 7, index 1 gives 200, index 2 gives 393 % 256 = 137. The header is overwritten
        // too.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 193 + 7) % 256);
    } else if (damage == QLatin1String("truncated")) {
        // Cuts off the last third: a file of 3000 bytes keeps its first 2000, so the header is
        // whole and the end of the package is missing.
        bytes.chop(bytes.size() / 3);
    } else {
        // XOR with a value other than zero is certain to change the byte. It lies near the end, so
        // the header still marks the file as protected and the password is asked for before the
        // damage matters.
        bytes[bytes.size() - 20] = char(bytes.at(bytes.size() - 20) ^ 0x5a);
    }
    QVERIFY(writeBytes(file, bytes));

    BDocument *document = m_manager->document();
    const QString pageId = document->currentPage()->id();
    // The stroke and the page id together show that the same page with its content is still open,
    // not a new empty one.
    addStroke(document->currentPage(), 1);
    QSignalSpy loaded(m_manager.get(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_manager.get(), &BDocumentManager::loadError);
    PasswordUser user({QStringLiteral("pw")});
    // Only this row logs the message; announcing it for the others would make them fail.
    if (damage == QLatin1String("random"))
        QTest::ignoreMessage(QtCriticalMsg, "This is not TAVRIN file or data are corrupted.");
    m_manager->load(file, BDocumentManager::TavrinFormat, true);
    // This load cannot end inside the call, because the password has to be asked for and answered
    // first.
    if (encrypted)
        QVERIFY(failed.wait(kConditionDeadlineMs));
    // Gives a second report or a late fileLoaded its chance to come.
    QTest::qWait(50);

    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().at(0).toString().isEmpty());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(user.questions.size(), encrypted ? 1 : 0);
    QCOMPARE(document->pageCount(), 1);
    QCOMPARE(document->currentPage()->id(), pageId);
    QCOMPARE(document->currentPage()->objectList().size(), 1);
}

void TestBDocumentManager::failedSaveKeepsTheModifiedFlag()
{
    const QString file = path(QStringLiteral("lesson.tavrin"));
    QSignalSpy saved(m_manager.get(), &BDocumentManager::fileSaved);
    QSignalSpy failed(m_manager.get(), &BDocumentManager::loadError);
    m_manager->save(file, BDocumentManager::TavrinFormat, QString());
    QCOMPARE(saved.count(), 1);
    // Taken after a good save, to compare byte by byte once a save over the same file has failed.
    const QByteArray previous = readBytes(file);

    const QString gone = path(QStringLiteral("gone.pdf"));
    // A file the teacher linked, gone since.
    addStroke(m_manager->document()->currentPage(), 1)
            ->setHyperlink(QUrl::fromLocalFile(gone).toString());
    // The noted link is the same string as the hyperlink of the stroke, so both name the same
    // file.
    ChosenLinkFiles::noteLink(QUrl::fromLocalFile(gone).toString());
    m_manager->setDocumentModified(true);
    m_manager->save(file, BDocumentManager::TavrinFormat, QString());
    QCOMPARE(saved.count(), 1);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().at(0).toString().contains(gone));
    QVERIFY(m_manager->isDocumentModified());
    // A failed save must leave the earlier lesson whole, so the target may not be emptied before
    // the new content is complete.
    QCOMPARE(readBytes(file), previous);

    // Only the linked file has been added, so the save that now succeeds shows that its absence
    // was the sole cause, and that a failure does not block later saves.
    QVERIFY(writeBytes(gone, QByteArrayLiteral("%PDF")));
    m_manager->save(file, BDocumentManager::TavrinFormat, QString());
    QCOMPARE(saved.count(), 2);
    QVERIFY(!m_manager->isDocumentModified());
}

void TestBDocumentManager::loadWaitsForPictures()
{
    const QString plain = saveLesson(QString());
    QSignalSpy loaded(m_manager.get(), &BDocumentManager::fileLoaded);
    m_manager->load(plain, BDocumentManager::TavrinFormat, true);
    // Checked without waiting: a lesson with no drawings has finished loading when load() returns.
    QCOMPARE(loaded.count(), 1);
    // Opening a file is nothing to undo, however many pages it has.
    QCOMPARE(m_manager->document()->pageCount(), 3);
    QCOMPARE(m_manager->document()->undoStack()->count(), 0);
    QVERIFY(!m_manager->isDocumentModified());

    // The next lesson is saved under the same name, so the old file is removed to make sure the
    // load below reads the one with pictures.
    QVERIFY(QFile::remove(plain));
    const QString pictures = saveLesson(QString(), true);
    m_manager->load(pictures, BDocumentManager::TavrinFormat, true);
    // Photos stay in their files until their page is shown: the load ends at once, each of
    // them ready and none decoded.
    QCOMPARE(loaded.count(), 2);
    // Counted because the checks inside the loop would also pass if no picture were found at all.
    int photos = 0;
    for (BPage *page : m_manager->document()->pages()) {
        for (BObject *object : page->objectList()) {
            if (auto *picture = dynamic_cast<BImage *>(object)) {
                QCOMPARE(picture->loadState(), int(BImage::Loaded));
                QVERIFY(!picture->isDecoded());
                ++photos;
            }
        }
    }
    QCOMPARE(photos, 3);

    // A drawing is rendered on a worker thread; the load ends once it has arrived.
    const QString drawing = path(QStringLiteral("drawing.svg"));
    QVERIFY(writeBytes(drawing,
                       QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                                         "height=\"30\"><rect width=\"40\" height=\"30\" "
                                         "fill=\"red\"/></svg>")));
    {
        // The writer lives only in this block, so its document is gone before the file is opened
        // by m_manager.
        BDocumentManager writer;
        QVERIFY(addPicture(writer.document()->currentPage(), drawing, {10, 10, 40, 30}));
        QSignalSpy saved(&writer, &BDocumentManager::fileSaved);
        writer.save(path(QStringLiteral("drawing.tavrin")), BDocumentManager::TavrinFormat,
                    QString());
        QCOMPARE(saved.count(), 1);
    }
    m_manager->load(path(QStringLiteral("drawing.tavrin")), BDocumentManager::TavrinFormat, true);
    // Still 2 right after the call: the drawing has not arrived yet, so this load needs the event
    // loop, unlike the two before it.
    QCOMPARE(loaded.count(), 2);
    QVERIFY(loaded.wait(kConditionDeadlineMs));
    QCOMPARE(loaded.count(), 3);
    // Goes back to photos after a load that had to wait. It ends inside the call again, so nothing
    // of that waiting is carried over.
    m_manager->load(pictures, BDocumentManager::TavrinFormat, true);
    QCOMPARE(loaded.count(), 4);

    // The pictures were unpacked into the document's own folder, which goes when it closes.
    const QString folder = m_manager->document()->mediaFolder();
    QVERIFY(QFileInfo(folder).isDir());
    m_manager->clearDocuments();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(m_manager->document()->mediaFolder().isEmpty());
}

void TestBDocumentManager::stoppedLoadLeavesAnEmptyPage()
{
    const QString file = saveLesson(QString());
    QList<int> pagesRead;
    // Passing this as the receiver is what lets the disconnect further down find the connection.
    connect(m_manager.get(), &BDocumentManager::loadProgress, this,
            [this, &pagesRead](int read, int count) {
                QCOMPARE(count, 3);
                QVERIFY(m_manager->isReadingPages());
                pagesRead.append(read);
                // As a termination request handled between pages would.
                if (read == 1)
                    m_manager->cancelLoad();
            });
    QSignalSpy loaded(m_manager.get(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_manager.get(), &BDocumentManager::loadError);
    m_manager->load(file, BDocumentManager::TavrinFormat, true);
    // The load runs to its end inside the call; this gives a late page or report its chance.
    QTest::qWait(50);

    QCOMPARE(pagesRead, (QList<int>{0, 1}));
    QVERIFY(!m_manager->isReadingPages());
    QCOMPARE(loaded.count(), 0);
    // A stopped load counts as a failed one: it gives one report and no fileLoaded, and the pages
    // already read are dropped.
    QCOMPARE(failed.count(), 1);
    BDocument *document = m_manager->document();
    QCOMPARE(document->pageCount(), 1);
    // The document must never be without a current page, not even after a load that was broken
    // off.
    QVERIFY(document->currentPage());
    QVERIFY(document->currentPage()->objectList().isEmpty());

    // Outside a load there is nothing to stop; the next load is whole.
    m_manager->cancelLoad();
    pagesRead.clear();
    // Without this the handler would cancel the second load at its first page as well.
    disconnect(m_manager.get(), &BDocumentManager::loadProgress, this, nullptr);
    m_manager->load(file, BDocumentManager::TavrinFormat, true);
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(document->pageCount(), 3);
}

void TestBDocumentManager::pageRecords_data()
{
    QTest::addColumn<BProperties>("record");
    // The value applyPageProperties() is expected to return.
    QTest::addColumn<bool>("madeCurrent");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("group");
    // A pageIndex of -1 leaves the page at its place; the other fields are still accepted.
    QTest::newRow("stays where it is")
            << BProperties{{"pageId", "A"}, {"pageIndex", "-1"}, {"pageTitle", "T"}} << false
            << QStringList({"A", "B", "C"}) << "Default";
    // The index is the place in the finished list: with A taken out, B and C remain, and A at 2
    // comes after both.
    QTest::newRow("moves") << BProperties{{"pageId", "A"}, {"pageIndex", "2"}} << false
                           << QStringList({"B", "C", "A"}) << "Default";
    // An unknown id creates the page at the end of the list, and an empty group falls back to
    // Default.
    QTest::newRow("new page without group")
            << BProperties{{"pageId", "N"}, {"pageGroup", ""}, {"currentPage", "1"}} << true
            << QStringList({"A", "B", "C", "N"}) << "Default";
    // The empty group tells the test to skip the group check, as there is no page left to ask.
    QTest::newRow("deleted") << BProperties{{"pageId", "B"}, {"deletePage", "1"}} << false
                             << QStringList({"A", "C"}) << QString();
    // Deleting an id that does not exist is accepted and changes nothing.
    QTest::newRow("deleting a missing page") << BProperties{{"pageId", "Q"}, {"deletePage", "1"}}
                                             << false << QStringList({"A", "B", "C"}) << QString();
}

void TestBDocumentManager::pageRecords()
{
    QFETCH(BProperties, record);
    QFETCH(bool, madeCurrent);
    QFETCH(QStringList, pages);
    QFETCH(QString, group);
    BDocument *document = m_manager->document();
    // The rows name the complete page list, so the page a new document starts with has to go
    // first.
    document->clear();
    for (const QString &id : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        document->addPage(id, QStringLiteral("Default"));
    // Counted after the three pages are added, so that steps from the setup are not taken for
    // steps made by the record.
    const int undoSteps = document->undoStack()->count();

    QCOMPARE(m_manager->applyPageProperties(record, false), madeCurrent);
    QStringList ids;
    for (BPage *page : document->pages())
        ids.append(page->id());
    QCOMPARE(ids, pages);
    if (!group.isEmpty())
        QCOMPARE(m_manager->page(record.value("pageId"))->pageGroup(), group);
    if (madeCurrent)
        QCOMPARE(document->currentPage()->id(), record.value("pageId"));
    // A page record may add, move or delete pages but must leave no undo step, and recording has
    // to be on again afterwards or the user's next action could not be undone.
    QCOMPARE(document->undoStack()->count(), undoSteps);
    QVERIFY(document->isUndoRecording());
}

TAVRIN_TEST_MAIN(TestBDocumentManager)
#include "tst_bdocumentmanager.moc"
