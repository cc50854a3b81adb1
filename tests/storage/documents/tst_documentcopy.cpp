// The copy of a document written in the background, as the auto-save writes it: the same
// file as an ordinary save, taken as the document was when it was asked for, one at a time,
// and never left half written.
#include "common/testenvironment.h"
#include "documentfixture.h"
#include "model/eventcontrol.h"
#include "model/instrumentaction.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/tavrinfile.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

using namespace DocumentFixture;

namespace {
constexpr int kPlainHeader = 12;

// The page description of a native file, read as opening it would: each element with its
// attributes in name order, without the time each record was written.
QStringList pagesOf(const QString &file, const QString &password)
{
    TavrinFile reader;
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return QStringList();
    QXmlStreamReader xml(reader.readContent(password, &device));
    QStringList elements;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        QStringList attributes;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            if (!attribute.name().endsWith(QLatin1String("timestamp")))
                attributes.append(attribute.qualifiedName() + QLatin1Char('=') + attribute.value());
        }
        attributes.sort();
        elements.append(xml.name() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')));
    }
    return elements;
}

// Every entry of an unprotected file's package, by name.
QMap<QString, QByteArray> entriesOf(const QString &file)
{
    QFile device(file);
    QMap<QString, QByteArray> entries;
    if (!device.open(QIODevice::ReadOnly) || !device.seek(kPlainHeader))
        return entries;
    BZipReader reader(&device);
    // The description is compared as records, its texts hold the time of writing.
    for (const BZipReader::FileInfo &info : reader.entries())
        entries.insert(info.filePath, info.filePath == QLatin1String("pages.xml")
                                              ? QByteArray()
                                              : reader.fileData(info.filePath));
    return entries;
}
} // namespace

class TestDocumentCopy : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyIsTheSavedFile_data();
    void copyIsTheSavedFile();
    void copyKeepsTheDocumentAsItWas();
    void pageActionsTravel();
    void oneCopyAtATime();
    void failedCopyIsReported();
    void closingWaitsForTheCopy();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Three pages, a picture file and a pasted picture that has no file.
    void fillLesson();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BDocumentManager> m_manager;
};

void TestDocumentCopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_manager = std::make_unique<BDocumentManager>();
}

void TestDocumentCopy::cleanup()
{
    m_manager.reset();
    m_dir.reset();
}

void TestDocumentCopy::fillLesson()
{
    BDocument *document = m_manager->document();
    fillDocument(document);
    addPicture(document->page(1),
               writePicture(path(QStringLiteral("photo.png")), Qt::darkGreen, {300, 200}));
    auto *pasted = new BImage(QStringLiteral("clip42"));
    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::magenta);
    pasted->setPixmap(QPointF(10, 10), pixmap);
    document->currentPage()->addObject(pasted);
}

void TestDocumentCopy::copyIsTheSavedFile_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("open") << QString();
    QTest::newRow("protected") << QStringLiteral("Zebra#4417");
}

void TestDocumentCopy::copyIsTheSavedFile()
{
    QFETCH(QString, password);
    QLocale::setDefault(QLocale(QLocale::German));
    fillLesson();
    const QString saved = path(QStringLiteral("lesson.tavrin"));
    const QString copy = path(QStringLiteral("~autosave-lesson.tavrin"));
    m_manager->save(saved, BDocumentManager::TavrinFormat, password);
    QSignalSpy done(m_manager.get(), &BDocumentManager::copySaved);

    QVERIFY(m_manager->saveCopy(copy, BDocumentManager::TavrinFormat, password));
    QVERIFY(done.wait(10000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toString(), copy);
    QVERIFY(done.first().at(1).toBool());
    QVERIFY(!m_manager->isSavingCopy());
    QLocale::setDefault(QLocale::c());

    const QStringList pages = pagesOf(saved, password);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pagesOf(copy, password), pages);
    QCOMPARE(readBytes(copy).at(11), readBytes(saved).at(11));
    if (password.isEmpty()) {
        const QMap<QString, QByteArray> entries = entriesOf(saved);
        QVERIFY(entries.contains(QStringLiteral("clip42.png")));
        QVERIFY(entries.contains(QStringLiteral("photo.png")));
        QCOMPARE(entriesOf(copy), entries);
    } else {
        QVERIFY(pagesOf(copy, QString()).isEmpty());
    }
    // Only the owner may read a copy.
    QCOMPARE(QFile::permissions(copy)
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                        | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void TestDocumentCopy::copyKeepsTheDocumentAsItWas()
{
    fillLesson();
    m_manager->setDocumentModified(true);
    QSignalSpy modified(m_manager.get(), &BDocumentManager::documentModifiedChanged);
    QSignalSpy fileSaved(m_manager.get(), &BDocumentManager::fileSaved);
    const QString copy = path(QStringLiteral("copy.tavrin"));
    const QList<BPropertiesList> before = snapshot(m_manager->document());

    QVERIFY(m_manager->saveCopy(copy, BDocumentManager::TavrinFormat, QString()));
    // The board goes on while the copy is written: the copy is the board at the request.
    BDocument *document = m_manager->document();
    document->addPage(QString(), QStringLiteral("Default"));
    addStroke(document->page(0), 9);
    m_manager->waitForCopy();

    QVERIFY(m_manager->isDocumentModified());
    QCOMPARE(modified.count(), 0);
    QCOMPARE(fileSaved.count(), 0);
    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(copy, BDocumentManager::TavrinFormat, true);
    QVERIFY(!loaded.isEmpty() || loaded.wait(5000));
    QCOMPARE(reader.document()->pageCount(), 3);
    QCOMPARE(snapshot(reader.document()), before);
}

void TestDocumentCopy::pageActionsTravel()
{
    fillLesson();
    BPage *page = m_manager->document()->page(1);
    page->eventControl().addAction(new ShowRulerTool(5, 7), EventControl::PageEnter);
    page->eventControl().addAction(new HideRulerTool(), EventControl::PageExit);
    // The element as the page writes it, at the depth it has in the description.
    QByteArray written;
    QXmlStreamWriter writer(&written);
    writer.setAutoFormatting(true);
    writer.writeStartElement(QStringLiteral("tavrin"));
    page->eventControl().write(&writer);
    writer.writeEndElement();
    const int start = written.indexOf("\n    <actions>");
    const QByteArray element = written.mid(start, written.indexOf("</actions>") + 10 - start);
    QVERIFY(start > 0 && element.contains("<PageExit>"));

    const QString copy = path(QStringLiteral("copy.tavrin"));
    QVERIFY(m_manager->saveCopy(copy, BDocumentManager::TavrinFormat, QString()));
    m_manager->waitForCopy();
    TavrinFile reader;
    QFile device(copy);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const QByteArray description = reader.readContent(QString(), &device);
    QVERIFY(description.contains(element));
    // The other pages keep their empty element.
    QCOMPARE(description.count("<actions/>"), 2);
}

void TestDocumentCopy::oneCopyAtATime()
{
    fillLesson();
    QSignalSpy done(m_manager.get(), &BDocumentManager::copySaved);
    const QString first = path(QStringLiteral("first.tavrin"));
    const QString second = path(QStringLiteral("second.tavrin"));

    QVERIFY(m_manager->saveCopy(first, BDocumentManager::TavrinFormat, QString()));
    QVERIFY(m_manager->isSavingCopy());
    QVERIFY(!m_manager->saveCopy(second, BDocumentManager::TavrinFormat, QString()));
    m_manager->waitForCopy();
    QCOMPARE(done.count(), 1);
    QVERIFY(!QFile::exists(second));

    // The worker's own report, arriving after the wait, finds nothing left to do.
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 1);
    QVERIFY(m_manager->saveCopy(second, BDocumentManager::TavrinFormat, QString()));
    m_manager->waitForCopy();
    QCOMPARE(done.count(), 2);
    QVERIFY(QFile::exists(second));
}

void TestDocumentCopy::failedCopyIsReported()
{
    fillLesson();
    QSignalSpy done(m_manager.get(), &BDocumentManager::copySaved);
    QSignalSpy errors(m_manager.get(), &BDocumentManager::loadError);
    // A folder where the copy should go: it can be neither written nor replaced.
    const QString blocked = path(QStringLiteral("blocked.tavrin"));
    QVERIFY(QDir().mkpath(blocked));

    QVERIFY(m_manager->saveCopy(blocked, BDocumentManager::TavrinFormat, QString()));
    m_manager->waitForCopy();
    QCOMPARE(done.count(), 1);
    QVERIFY(!done.first().at(1).toBool());
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().at(0).toString().startsWith(QLatin1String("Saving error: ")));
    QVERIFY(QFileInfo(blocked).isDir());
    // Nothing half written is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("photo.png")});
}

void TestDocumentCopy::closingWaitsForTheCopy()
{
    fillLesson();
    const QString copy = path(QStringLiteral("copy.tavrin"));
    QVERIFY(m_manager->saveCopy(copy, BDocumentManager::TavrinFormat, QString()));
    m_manager.reset();
    QVERIFY(!pagesOf(copy, QString()).isEmpty());
}

TAVRIN_TEST_MAIN(TestDocumentCopy)
#include "tst_documentcopy.moc"
