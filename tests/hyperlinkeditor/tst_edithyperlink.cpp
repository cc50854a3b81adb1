// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/tavrinfile.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// The hyperlink editor: how stored links read back into the form, what accepting stores,
// and what it refuses.
class TestEditHyperLink : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around each test function and again around each data row,
    // so no document, object or typed text carries over from one row to the next.
    void init();
    void cleanup();
    void storedLinkReadsBackAndIsStoredAgain_data();
    void storedLinkReadsBackAndIsStoredAgain();
    void typedLinkIsStored_data();
    void typedLinkIsStored();
    void pageNumberMustLieInTheDocument_data();
    void pageNumberMustLieInTheDocument();
    void withoutDocumentNoPageLinkIsApplied();
    void twoObjectsShowTheFirstAndGetTheLinkBoth();
    void locationLinkReadsBack();
    void malformedLocationLinksAreReported_data();
    void malformedLocationLinksAreReported();
    void emptyLocationNameRemovesTheLink();
    void editedObjectIsNoTargetOfItsOwnLink();
    void locationNameTakesNoComma();
    void emptyFieldRemovesTheLink();
    void closingChangesNothing();
    void kindPicturesChooseTheKind();
    void windowSizeAtScaleOne();
    void fileLinkedHereIsPackedOnSave();

private:
    // The page is a zero-based index, and the default empty link gives an object without a
    // hyperlink.
    BObject *addObject(int page = 0, const QString &link = QString());
    void accept();
    QString acceptWithKind(EditHyperLink::Kind kind, const QString &typed);

    // The editor is handed a plain pointer to this manager, so the manager has to outlive it.
    // Declaring it first gives the same order on destruction as cleanup() does.
    std::unique_ptr<BDocumentManager> m_manager;
    std::unique_ptr<EditHyperLink> m_editor;
};

// Every test starts with an editor that has been given a document but no objects yet. Until
// setObjects() is called there is nothing to edit.
void TestEditHyperLink::init()
{
    m_manager = std::make_unique<BDocumentManager>();
    BDocument *document = m_manager->document();
    // The page count is part of the expectations below: page 12 must be accepted as index 11 and
    // page 13 refused. Changing this number means changing those rows as well.
    while (document->pageCount() < 12)
        document->addPage(QString(), QStringLiteral("Default"));
    m_editor = std::make_unique<EditHyperLink>();
    m_editor->setDocumentManager(m_manager.get());
}

void TestEditHyperLink::cleanup()
{
    // The editor goes first because it still holds the pointer set in init().
    m_editor.reset();
    m_manager.reset();
}

// Puts the link straight on the object without passing through the editor. Tests use this both to
// prepare a stored link and to make one that the editor never saw. The returned object is not
// deleted by the tests.
BObject *TestEditHyperLink::addObject(int page, const QString &link)
{
    BObject *object = m_manager->document()->page(page)->addRectangle(QRectF(10, 10, 40, 30));
    object->setHyperlink(link);
    return object;
}

// Clicks just inside the accept button's corner. The editor must have been opened with
// setObjects() before. Nothing is returned, because a refused link shows only in the window
// staying visible and the object's link staying as it was.
void TestEditHyperLink::accept()
{
    QTest::mouseClick(m_editor->acceptButton(), Qt::LeftButton, {}, QPoint(5, 5));
}

// Takes a fresh object on the first page through the whole path a user follows and returns what
// was stored. An empty result means that no link was set.
QString TestEditHyperLink::acceptWithKind(EditHyperLink::Kind kind, const QString &typed)
{
    BObject *object = addObject();
    m_editor->setObjects({object});
    // The kind is chosen after setObjects(), since opening an object selects a kind from its
    // stored link and would override an earlier choice.
    m_editor->selectKind(kind);
    m_editor->linkEdit()->setFocus();
    // Typing key by key lets the field reject single characters, which the page row with "1a"
    // depends on.
    QTest::keyClicks(m_editor->linkEdit(), typed);
    accept();
    return object->hyperlink();
}

// Each row gives the link on the object, the kind and field text it must open with, and the link
// after accepting without any edit. The kind travels as an int and is cast back in the test.
void TestEditHyperLink::storedLinkReadsBackAndIsStoredAgain_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    // The link counts pages from zero and the field from one: index 4 is shown as 5, and accepting
    // 5 writes index 4 again.
    QTest::newRow("page") << "pidx://4" << int(EditHyperLink::PageKind) << "5"
                          << "pidx://4";
    // The scheme is recognised in capitals but written back in lower case, so this is the one row
    // whose stored link differs from the one read.
    QTest::newRow("message in capitals") << "TXT://hi" << int(EditHyperLink::MessageKind) << "hi"
                                         << "txt://hi";
    // Plain http is the default for web addresses: the field leaves it out and storing puts it
    // back.
    QTest::newRow("web address") << "http://example.org" << int(EditHyperLink::UrlKind)
                                 << "example.org"
                                 << "http://example.org";
    QTest::newRow("file") << "file:///tmp/doc/notes.pdf" << int(EditHyperLink::FileKind)
                          << "/tmp/doc/notes.pdf"
                          << "file:///tmp/doc/notes.pdf";
    // A typed scheme is how these kinds of address are chosen: it must survive a round trip.
    QTest::newRow("secure web address")
            << "https://example.org/a" << int(EditHyperLink::UrlKind) << "https://example.org/a"
            << "https://example.org/a";
    QTest::newRow("program's own web view")
            << "ihttp://example.org" << int(EditHyperLink::UrlKind) << "ihttp://example.org"
            << "ihttp://example.org";
    // Only the leading scheme decides the kind. The rest is message text, so the address inside
    // neither turns it into a web link nor loses its own scheme.
    QTest::newRow("message holding an address")
            << "txt://http://example.org" << int(EditHyperLink::MessageKind) << "http://example.org"
            << "txt://http://example.org";
}

void TestEditHyperLink::storedLinkReadsBackAndIsStoredAgain()
{
    QFETCH(QString, link);
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    BObject *object = addObject(0, link);
    // The spy listens before the editor opens, so the count of one below also shows that opening
    // by itself announces no change.
    QSignalSpy updated(m_editor.get(), &EditHyperLink::updatedHyperlinks);

    m_editor->setObjects({object});
    QVERIFY(m_editor->isVisible());
    QCOMPARE(int(m_editor->currentKind()), kind);
    // The reported kind and the checked box are compared separately, as a user sees only the box.
    QVERIFY(m_editor->kindBox(EditHyperLink::Kind(kind))->isChecked());
    QCOMPARE(m_editor->linkEdit()->text(), field);

    accept();
    QCOMPARE(object->hyperlink(), stored);
    QCOMPARE(updated.size(), 1);
    QVERIFY(!m_editor->isVisible());
}

void TestEditHyperLink::typedLinkIsStored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("message") << int(EditHyperLink::MessageKind) << "hi"
                             << "txt://hi";
    // An address typed without a scheme gets http in front.
    QTest::newRow("web address without scheme") << int(EditHyperLink::UrlKind) << "example.org"
                                                << "http://example.org";
    QTest::newRow("file") << int(EditHyperLink::FileKind) << "/tmp/doc/notes.pdf"
                          << "file:///tmp/doc/notes.pdf";
    // Sound files are stored with the same file scheme as other files, so the link text alone does
    // not tell the two kinds apart.
    QTest::newRow("audio") << int(EditHyperLink::AudioKind) << "/tmp/sound/bell.wav"
                           << "file:///tmp/sound/bell.wav";
    // The typed number less one is the stored index: 10 becomes 9.
    QTest::newRow("page 10") << int(EditHyperLink::PageKind) << "10"
                             << "pidx://9";
    QTest::newRow("last page") << int(EditHyperLink::PageKind) << "12"
                               << "pidx://11";
    // The field drops the letter and keeps "1", which is index 0.
    QTest::newRow("letters are not typed into a page") << int(EditHyperLink::PageKind) << "1a"
                                                       << "pidx://0";
}

// Besides the stored text, the closed window shows that the link was accepted.
void TestEditHyperLink::typedLinkIsStored()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(acceptWithKind(EditHyperLink::Kind(kind), typed), stored);
    QVERIFY(!m_editor->isVisible());
}

// These are the two nearest values outside the valid range of 1 to 12. Zero would become index -1,
// and 13 would become index 12 where the last is 11.
void TestEditHyperLink::pageNumberMustLieInTheDocument_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("beyond the last page") << "13";
}

void TestEditHyperLink::pageNumberMustLieInTheDocument()
{
    QFETCH(QString, typed);
    // The object starts with a link of another kind, so a refusal that cleared or replaced it
    // would show.
    BObject *object = addObject(0, QStringLiteral("txt://keep"));
    QSignalSpy updated(m_editor.get(), &EditHyperLink::updatedHyperlinks);
    m_editor->setObjects({object});
    m_editor->selectKind(EditHyperLink::PageKind);
    m_editor->linkEdit()->setFocus();
    QTest::keyClicks(m_editor->linkEdit(), typed);
    // The field does take the number, so the refusal comes on accepting and not while typing.
    QCOMPARE(m_editor->linkEdit()->text(), typed);

    accept();
    // A refusal has three parts: the window stays open for a correction, the old link stays, and
    // no update is signalled.
    QVERIFY(m_editor->isVisible());
    QCOMPARE(object->hyperlink(), QStringLiteral("txt://keep"));
    QVERIFY(updated.isEmpty());
}

void TestEditHyperLink::withoutDocumentNoPageLinkIsApplied()
{
    BObject *object = addObject();
    // Only the editor loses its document; the manager and the object on its page live on. Page 1
    // would be valid with the document set, so the missing page count is the only reason left to
    // refuse it.
    m_editor->setDocumentManager(nullptr);
    m_editor->setObjects({object});
    m_editor->selectKind(EditHyperLink::PageKind);
    QTest::keyClicks(m_editor->linkEdit(), QStringLiteral("1"));
    accept();
    QVERIFY(m_editor->isVisible());
    QVERIFY(object->hyperlink().isEmpty());
}

// The first object alone decides which kind and text are shown, while accepting overwrites the
// links of both, even though the second is of another kind and on another page.
void TestEditHyperLink::twoObjectsShowTheFirstAndGetTheLinkBoth()
{
    BObject *first = addObject(0, QStringLiteral("txt://first"));
    BObject *second = addObject(1, QStringLiteral("pidx://2"));
    QSignalSpy updated(m_editor.get(), &EditHyperLink::updatedHyperlinks);
    // The capture has to exist before setObjects(), as the message is logged during that call.
    LogCapture log;
    m_editor->setObjects({first, second});
    QVERIFY(log.contains(QStringLiteral("Editing multiple hyperlinks not supported")));
    QCOMPARE(m_editor->currentKind(), EditHyperLink::MessageKind);
    QCOMPARE(m_editor->linkEdit()->text(), QStringLiteral("first"));

    m_editor->linkEdit()->setText(QStringLiteral("both"));
    accept();
    QCOMPARE(first->hyperlink(), QStringLiteral("txt://both"));
    QCOMPARE(second->hyperlink(), QStringLiteral("txt://both"));
    QCOMPARE(updated.size(), 1);
    // One signal carries both objects in the order they were given, instead of one signal for each
    // object.
    QCOMPARE(updated.first().first().value<BObjectList>(), (BObjectList{first, second}));
}

void TestEditHyperLink::locationLinkReadsBack()
{
    // A location link holds a name, the id of its target and an animation flag, separated by
    // commas. This target sits on page index 3 to show that locations on other pages are offered
    // too.
    BObject *target = addObject(3, QStringLiteral("pos://Shelf,0,0"));
    BObject *object = addObject(0, QStringLiteral("pos://Door,0,1"));
    m_editor->setObjects({object});
    QCOMPARE(m_editor->currentKind(), EditHyperLink::AnchorKind);
    QCOMPARE(m_editor->locationNameEdit()->text(), QStringLiteral("Door"));
    // The target field "0" stands for no particular object and is shown as the end point; the
    // final "1" checks the animation box.
    QCOMPARE(m_editor->targetLocations()->currentText(), QStringLiteral("End point"));
    QVERIFY(m_editor->animatedBox()->isChecked());
    // The list holds the end point at index 0 followed by Shelf. Door is left out because it is
    // the object being edited.
    QCOMPARE(m_editor->targetLocations()->count(), 2);
    QCOMPARE(m_editor->targetLocations()->itemText(1), QStringLiteral("Shelf"));

    // Choosing the other location as target and no animation writes its id and "0".
    m_editor->targetLocations()->setCurrentIndex(1);
    m_editor->animatedBox()->setChecked(false);
    accept();
    QCOMPARE(object->hyperlink(), QStringLiteral("pos://Door,%1,0").arg(target->objectId()));

    // Read back, the target is found by its id.
    m_editor->setObjects({object});
    QCOMPARE(m_editor->targetLocations()->currentText(), QStringLiteral("Shelf"));
    QVERIFY(!m_editor->animatedBox()->isChecked());
}

// Both links carry the location scheme but lack fields. With nothing after the scheme one message
// is logged, and with a name but no target or flag another one.
void TestEditHyperLink::malformedLocationLinksAreReported_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");
    QTest::newRow("no fields") << "pos://"
                               << "EditHyperLink: error, location link malformed."
                               << "";
    // Nothing typed for the object edited before stays in the window.
    QTest::newRow("name alone") << "pos://Door"
                                << "EditHyperLink: error, hyperlink malformed."
                                << "";
}

void TestEditHyperLink::malformedLocationLinksAreReported()
{
    QFETCH(QString, link);
    QFETCH(QString, message);
    QFETCH(QString, name);
    // Text left in the field beforehand makes it visible whether opening a malformed link clears
    // it.
    m_editor->locationNameEdit()->setText(QStringLiteral("Earlier"));
    BObject *object = addObject(0, link);
    LogCapture log;
    m_editor->setObjects({object});
    QVERIFY(log.contains(message));
    // The scheme alone is enough to select the location kind, even when the rest cannot be read.
    QCOMPARE(m_editor->currentKind(), EditHyperLink::AnchorKind);
    QCOMPARE(m_editor->locationNameEdit()->text(), name);
}

// For a location the name plays the part of the link text: without it no link is written. This
// counts as an accepted change, so every edited object loses its link, whatever kind it had, one
// signal is sent and the window closes.
void TestEditHyperLink::emptyLocationNameRemovesTheLink()
{
    BObject *first = addObject(0, QStringLiteral("pos://Door,0,1"));
    BObject *second = addObject(1, QStringLiteral("txt://x"));
    QSignalSpy updated(m_editor.get(), &EditHyperLink::updatedHyperlinks);
    m_editor->setObjects({first, second});
    m_editor->locationNameEdit()->clear();
    accept();
    QVERIFY(first->hyperlink().isEmpty());
    QVERIFY(second->hyperlink().isEmpty());
    QCOMPARE(updated.size(), 1);
    QVERIFY(!m_editor->isVisible());
}

// Only the first object, whose link is shown, is kept out of the list. The second is being edited
// too but is still offered, and the third is missing because its link is not a location.
void TestEditHyperLink::editedObjectIsNoTargetOfItsOwnLink()
{
    BObject *first = addObject(0, QStringLiteral("pos://Door,0,1"));
    BObject *second = addObject(0, QStringLiteral("pos://Window,0,0"));
    BObject *plain = addObject(2, QStringLiteral("txt://not a location"));
    m_editor->setObjects({first, second, plain});
    QStringList offered;
    for (int i = 0; i < m_editor->targetLocations()->count(); ++i)
        offered << m_editor->targetLocations()->itemText(i);
    QCOMPARE(offered, (QStringList{QStringLiteral("End point"), QStringLiteral("Window")}));
    // The entry carries the object's id as its data, so the target is identified by id and not by
    // a name that two locations could share.
    QCOMPARE(m_editor->targetLocations()->itemData(1).toString(), second->objectId());
}

// The comma separates the fields of the stored link. If "Door,2" were kept as a name, reading it
// back would give the name Door and the target 2.
void TestEditHyperLink::locationNameTakesNoComma()
{
    BObject *object = addObject();
    m_editor->setObjects({object});
    m_editor->selectKind(EditHyperLink::AnchorKind);
    m_editor->locationNameEdit()->setFocus();
    QTest::keyClicks(m_editor->locationNameEdit(), QStringLiteral("Door,2"));
    QCOMPARE(m_editor->locationNameEdit()->text(), QStringLiteral("Door2"));
    accept();
    // With target and animation left alone, both fields are written as 0.
    QCOMPARE(object->hyperlink(), QStringLiteral("pos://Door2,0,0"));
}

void TestEditHyperLink::emptyFieldRemovesTheLink()
{
    BObject *object = addObject(0, QStringLiteral("txt://old"));
    m_editor->setObjects({object});
    m_editor->linkEdit()->clear();
    accept();
    QVERIFY(object->hyperlink().isEmpty());
    QVERIFY(!m_editor->isVisible());
}

void TestEditHyperLink::closingChangesNothing()
{
    BObject *object = addObject(0, QStringLiteral("txt://old"));
    QSignalSpy updated(m_editor.get(), &EditHyperLink::updatedHyperlinks);
    m_editor->setObjects({object});
    m_editor->linkEdit()->setText(QStringLiteral("new"));
    // Emitting the header's signal directly takes the closing path without accepting.
    emit m_editor->header()->hideWidgetRequest();
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(object->hyperlink(), QStringLiteral("txt://old"));
    QVERIFY(updated.isEmpty());
    // The unsaved text is dropped as well, so it cannot turn up when the next object is opened.
    QVERIFY(m_editor->linkEdit()->text().isEmpty());
}

void TestEditHyperLink::kindPicturesChooseTheKind()
{
    BObject *object = addObject();
    m_editor->setObjects({object});
    // The picture is looked up by its object name, which therefore must stay the same in the
    // editor.
    auto *pageIcon = m_editor->findChild<CustomWidget *>(QStringLiteral("linkPage"));
    QVERIFY(pageIcon);
    QTest::mouseClick(pageIcon, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_editor->currentKind(), EditHyperLink::PageKind);
    // The search button belongs to kinds that name a file: it is hidden for a page and shown again
    // for a file below.
    QVERIFY(!m_editor->searchButton()->isVisible());
    int checked = 0;
    // The loop relies on the kinds being consecutive, with FileKind first and AnchorKind last. A
    // kind added outside that range would not be counted.
    for (int kind = EditHyperLink::FileKind; kind <= EditHyperLink::AnchorKind; ++kind)
        checked += m_editor->kindBox(EditHyperLink::Kind(kind))->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);

    // Clicking the box that is checked already keeps it the one kind chosen.
    CustomCheckBox *fileBox = m_editor->kindBox(EditHyperLink::FileKind);
    QTest::mouseClick(fileBox, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_editor->currentKind(), EditHyperLink::FileKind);
    QVERIFY(m_editor->searchButton()->isVisible());
    QTest::mouseClick(fileBox, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_editor->currentKind(), EditHyperLink::FileKind);
    QVERIFY(fileBox->isChecked());
    QVERIFY(!m_editor->kindBox(EditHyperLink::PageKind)->isChecked());
}

void TestEditHyperLink::windowSizeAtScaleOne()
{
    // The pixel sizes below hold only at this scale, so a scale left over from elsewhere fails
    // here first with a clear cause.
    QCOMPARE(Settings::instance()->uiScale, 1.0);
    BObject *object = addObject();
    m_editor->setObjects({object});
    QCOMPARE(m_editor->size(), QSize(450, 280));
    QCOMPARE(m_editor->header()->height(), 40);
    QCOMPARE(m_editor->header()->title(), QStringLiteral("Hyperlink"));
}

// A file that the teacher links in the editor goes into the saved document, while a file link
// that reached an object any other way does not.
void TestEditHyperLink::fileLinkedHereIsPackedOnSave()
{
    QTemporaryDir dir;
    const QString worksheet = dir.filePath(QStringLiteral("worksheet.pdf"));
    const QString other = dir.filePath(QStringLiteral("other.pdf"));
    for (const QString &file : {worksheet, other}) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Each file contains its own name, so the bytes read back at the end tell which of the two
        // was packed.
        out.write(QFile::encodeName(QFileInfo(file).fileName()) + " contents");
    }
    const QString linked = acceptWithKind(EditHyperLink::FileKind, worksheet);
    QCOMPARE(linked, QUrl::fromLocalFile(worksheet).toString());
    // This link is set on the object directly, so the editor never handles the second file
    // although it exists on disk just like the first.
    BObject *stray = addObject(0, QUrl::fromLocalFile(other).toString());

    BDocument *document = m_manager->document();
    TavrinFile native;
    native.setDocument(document);
    const QString saved = dir.filePath(QStringLiteral("linked.tavrin"));
    QVERIFY(native.save(saved));

    // Loading into a second document makes sure that what is checked came from the saved file and
    // not from memory.
    BDocument reopened(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&reopened);
    QVERIFY(reader.load(saved, QString(), true));
    QStringList links;
    for (int index = 0; index < reopened.pageCount(); ++index) {
        for (BObject *object : reopened.page(index)->objectList()) {
            if (object->hasHyperlink())
                links << object->hyperlink();
        }
    }
    // One link is left of two: the stray object comes back without its link, not with a link to a
    // file that was not packed.
    QCOMPARE(links.size(), 1);
    const QString unpacked = QUrl(links.first()).toLocalFile();
    // The link no longer names the original path but the copy in the reopened document's media
    // folder.
    QCOMPARE(QFileInfo(unpacked).absolutePath(), reopened.mediaFolder());
    QFile packed(unpacked);
    QVERIFY(packed.open(QIODevice::ReadOnly));
    QCOMPARE(packed.readAll(), QByteArray("worksheet.pdf contents"));
    // Object ids survive saving and loading, which is how the stray object is found again.
    QVERIFY(!reopened.findObject(stray->objectId())->hasHyperlink());
    QCOMPARE(QDir(reopened.mediaFolder()).entryList(QDir::Files),
             QStringList{QStringLiteral("worksheet.pdf")});
}

TAVRIN_TEST_MAIN(TestEditHyperLink)
#include "tst_edithyperlink.moc"
