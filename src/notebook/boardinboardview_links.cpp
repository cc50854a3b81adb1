/*
 * Turns the board's present page and position into a text link, and turns such a link back into
 * requests to show that place. pageLink() reads the controller's document, page and view;
 * followLink() takes the text apart, finds the page and emits setPageTo, then centerViewOn,
 * leaving the actual move to whoever listens. Both methods depend on the same layout and
 * separators, so a change to one needs the matching change in the other.
 */
#include "boardinboardview.h"

#include "board/viewcontroller.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>

namespace {
const QString kScheme = QStringLiteral("notes://");

// A missing controller, manager or document gives null, so callers have a single pointer to check.
BDocument *boardDocument()
{
    ViewController *controller = ViewController::existingInstance();
    BDocumentManager *documents = controller ? controller->documentManager() : nullptr;
    return documents ? documents->document() : nullptr;
}
} // namespace

QString BoardInBoardView::pageLink() const
{
    BDocument *document = boardDocument();
    if (!document) {
        qDebug() << "Error: document is null.";
        return QString();
    }
    // boardDocument() can give a document only through an existing controller, so this pointer
    // needs no null check of its own.
    ViewController *controller = ViewController::existingInstance();
    BPage *page = controller->currentPage();
    if (!page) {
        qDebug() << "Error: page is null.";
        return QString();
    }
    // Stays at 0,0 when the controller has no view; the link then still names the page.
    QPointF position;
    if (GraphicsView *board = controller->view())
        position = board->mapToScene(board->pos());
    // At 120,40 on the page with index 2 and id abc, the part after the scheme reads 120x40_2@abc.
    const int pageIndex = document->pageIndex(page->id());
    return kScheme + QString::number(position.x(), 'g', 6) + QLatin1Char('x')
           + QString::number(position.y(), 'g', 6) + QLatin1Char('_') + QString::number(pageIndex)
           + QLatin1Char('@') + page->id();
}

void BoardInBoardView::followLink(const QString &link)
{
    if (Settings::instance()->paintingUiBlocked)
        return;
    if (link.isEmpty()) {
        qDebug() << "Error: hyperlink is empty.";
        return;
    }
    if (!link.startsWith(kScheme, Qt::CaseInsensitive)) {
        qDebug() << "Error: hyperlink schema invalid.";
        return;
    }
    const QString body = link.split(kScheme, Qt::KeepEmptyParts, Qt::CaseSensitive).last();
    const QStringList parts = body.split(QLatin1Char('_'));
    if (parts.size() != 2) {
        qDebug() << "Error: hyperlink malformed.";
        return;
    }
    const QStringList position = parts.first().split(QLatin1Char('x'));
    if (position.size() != 2) {
        qDebug() << "Error: hyperlink position malformed.";
        return;
    }
    const QStringList pageInfo = parts.last().split(QLatin1Char('@'));
    if (pageInfo.size() != 2) {
        qDebug() << "Error: hyperlink page info malformed.";
        return;
    }
    BDocument *document = boardDocument();
    if (!document) {
        qDebug() << "Error: document is null.";
        return;
    }

    // The id goes first because it still finds the page after its index has changed; the number is
    // the fallback for an id the document no longer has.
    int index = document->pageIndex(pageInfo.last());
    if (index == -1) {
        qDebug() << "Info: page by id not found.";
        bool ok = false;
        const int number = pageInfo.first().toInt(&ok, 10);
        if (!ok) {
            qDebug() << "Error: unable to conver page number" << number << pageInfo.first();
            return;
        }
        // With 3 pages, 2 is the last number accepted; a link to page 7 opens the first page
        // instead of failing.
        if (number < 0 || number >= document->pageCount()) {
            qDebug() << "Info: page number out of bound.";
            index = 0;
        } else {
            index = number;
        }
    }
    emit setPageTo(index);

    // Both coordinates must parse before the view is moved; otherwise the link just changes the
    // page.
    bool xOk = false;
    bool yOk = false;
    const int x = position.first().toInt(&xOk, 10);
    const int y = position.last().toInt(&yOk, 10);
    if (xOk && yOk)
        emit centerViewOn(QPointF(x, y), true);
}
