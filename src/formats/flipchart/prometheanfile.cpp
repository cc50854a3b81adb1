#include "prometheanfile.h"

#include "core/settings.h"
#include "flipchartconverter.h"
#include "flipchartgraph.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "ulvekadaptor.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <exception>

namespace {
const QString kDefaultGroup = QStringLiteral("Default");
const QString kImportPrefix = QStringLiteral("/PrometheanImport_");

// The files that tell how the flipchart was read: its lists and object records and their
// dumps, each far smaller than the entries they describe.
bool isRecordFile(const QString &name)
{
    return name.endsWith(QLatin1String(".in")) || name.endsWith(QLatin1String(".io"))
           || name.endsWith(QLatin1String(".ir")) || name.endsWith(QLatin1String("_debug.txt"))
           || name.endsWith(QLatin1String("_debug.html")) || name == QLatin1String("version");
}

// The files of the folder that the pages' pictures and links name.
QSet<QString> filesUsed(const BDocument &document, const QString &folder)
{
    QSet<QString> used;
    const QString prefix = QDir(folder).absolutePath() + QLatin1Char('/');
    const QList<BPage *> pages = document.pages();
    for (const BPage *page : pages) {
        const QList<BObject *> objects = page->objectList(false, true);
        for (const BObject *object : objects) {
            if (const auto *picture = dynamic_cast<const BImage *>(object))
                used.insert(QFileInfo(picture->sourcePath()).absoluteFilePath());
            const QUrl link(object->hyperlink());
            if (link.isLocalFile())
                used.insert(QFileInfo(link.toLocalFile()).absoluteFilePath());
        }
    }
    QSet<QString> inside;
    for (const QString &path : qAsConst(used)) {
        if (path.startsWith(prefix))
            inside.insert(path);
    }
    return inside;
}
} // namespace

PrometheanFile::PrometheanFile(QObject *parent)
    : IOPages(parent)
{
    setCanSave(false);
}

PrometheanFile::~PrometheanFile() = default;

QString PrometheanFile::importFolder(const QString &fileName)
{
    return Settings::instance()->tempPath() + kImportPrefix + QFileInfo(fileName).baseName();
}

QByteArray PrometheanFile::readContent(const QString &password, QIODevice *device)
{
    Q_UNUSED(password)
    Q_UNUSED(device)
    // The whole import happens before the lesson is touched: a file that gives no pages
    // costs nothing of what is on the board.
    bool imported = false;
    try {
        imported = import(fileName());
    } catch (const std::exception &error) {
        qDebug() << "Flipchart import failed:" << error.what();
    } catch (...) {
        qDebug() << "Flipchart import failed";
    }
    if (!imported) {
        m_imported.reset();
        // Nothing of a flipchart that gives no pages stays on disk.
        QDir(importFolder(fileName())).removeRecursively();
        const QString error = tr("File %1 could not be loaded").arg(fileName());
        qDebug().noquote() << error;
        emit loadError(error);
        return QByteArray();
    }
    return QByteArrayLiteral("1");
}

bool PrometheanFile::import(const QString &fileName)
{
    const QString base = importFolder(fileName);
    // Files an earlier import left there (of another file with the same base name) must never
    // be taken for this one's.
    QDir(base).removeRecursively();

    FlipchartGraph graph;
    FlipchartConverter converter(base, &graph);
    if (!converter.processFile(fileName)) {
        qDebug().noquote() << "Flipchart extraction failed for: " + fileName;
        return false;
    }

    QSet<QString> taken;
    if (!replacesDocument() && document()) {
        const QList<BPage *> pages = document()->pages();
        for (const BPage *page : pages)
            taken.insert(page->id());
    }
    m_imported = std::make_unique<BDocument>(BDocument::DesktopDocument);
    m_imported->setUndoRecording(false);
    // A new document starts with a page of its own; only the flipchart's are wanted.
    m_imported->clear();
    {
        PrometheanImport::UlvekAdaptor adaptor(converter.outputDir(), base, &graph,
                                               m_imported.get(), taken);
    }
    const QByteArray dot = QFile::encodeName(base + QStringLiteral("/graph.dot"));
    graph.writeDot(dot);
    graph.writeSegments(dot + ".segments");
    removeUnusedEntries(converter.outputDir());
    return m_imported->pageCount() > 0;
}

void PrometheanFile::removeUnusedEntries(const QString &rawFolder)
{
    // The unpacked entries that no page shows or links to, containers already read among them,
    // would stay in the temporary folder until the program ends.
    const QSet<QString> used = filesUsed(*m_imported, rawFolder);
    QDirIterator it(rawFolder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = QFileInfo(it.next()).absoluteFilePath();
        if (!isRecordFile(it.fileName()) && !used.contains(path))
            QFile::remove(path);
    }
}

bool PrometheanFile::saveContent(const QString &password, QIODevice *device)
{
    Q_UNUSED(password)
    Q_UNUSED(device)
    qDebug() << Q_FUNC_INFO
             << "Promethean support is read-only. Can't generate file contents. Bailing out.";
    setSaveErrorText(tr("Save not supported for format: PrometheanFormat"));
    return false;
}

void PrometheanFile::parseContent(const QByteArray &content, bool clearDocument)
{
    Q_UNUSED(content)
    Q_UNUSED(clearDocument)
    BDocument *target = document();
    if (!m_imported || !target)
        return;
    const QList<BPage *> pages = m_imported->pages();
    const int count = pages.size();
    const int firstNewPage = target->pageCount();
    for (int i = 0; i < count; ++i) {
        BPage *source = pages.at(i);
        // The first new page becomes current once, at the end, as the native loader does.
        BPage *page = target->appendPage(source->id(), kDefaultGroup);
        if (!page)
            continue;
        page->setPageSize(source->pageSize());
        // The objects move over as they are: ids, pens, brushes and links stay.
        const QList<BObject *> objects = source->objects(true);
        for (BObject *object : objects) {
            source->takeObject(object);
            page->addObject(object);
        }
        if (!reportLoadProgress(i + 1, count))
            break;
    }
    if (target->pageCount() > firstNewPage)
        target->setCurrentPage(firstNewPage);
}

void PrometheanFile::releaseContent()
{
    m_imported.reset();
}

#include "moc_prometheanfile.cpp"
