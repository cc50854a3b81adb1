#include "fuzzsupport.h"

#include "common/testenvironment.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/bmindmap.h"
#include "objects/bscratchcard.h"
#include "objects/bvote.h"
#include "objects/chart.h"
#include "objects/table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdlib>

namespace {
void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // A fatal message ends the run, so that the fuzzer reports it as a crash.
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qUtf8Printable(message));
        abort();
    }
}
} // namespace

namespace FuzzSupport {

void startApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static TestEnvironment environment;
    // Lives until the process ends: tearing Qt down at exit leaks the platform's screens,
    // which the leak check would blame on the last input.
    new QApplication(*argc, *argv);
    if (qgetenv("TAVRIN_FUZZ_VERBOSE") != "1")
        qInstallMessageHandler(dropMessage);
    // Every kind the program registers at start-up, so that records of each are read.
    BScratchCard::registerObjectKind();
    BVote::registerObjectKind();
    Table::registerObjectKind();
    Chart::registerObjectKind();
    BMindMap::registerObjectKind();
    BMultimedia::registerObjectKind();
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

QString filePath(const QString &name)
{
    static QTemporaryDir *folder = new QTemporaryDir();
    return folder->filePath(name);
}

QString writeInput(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = filePath(name);
    QFile input(path);
    if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || input.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        return QString();
    return path;
}

void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, 0);
    // Without an event loop, objects deleted later would pile up from input to input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void paintPages(BDocument *document)
{
    QImage picture(96, 72, QImage::Format_ARGB32_Premultiplied);
    for (int index = 0; index < document->pageCount(); ++index) {
        BPage *page = document->page(index);
        if (!page)
            continue;
        // Pages of an opened document wait to be built until something needs them.
        page->buildPendingContent();
        picture.fill(Qt::white);
        QPainter painter(&picture);
        page->render(&painter, QRectF(picture.rect()), page->itemsBoundingRect());
        page->render(&painter, QRectF(picture.rect()), QRectF(0, 0, 1920, 1080));
    }
}

} // namespace FuzzSupport
