/*
 * Binds the menu to a document and a page list, and deletes the current page in a way that can be
 * undone. The bound document's signals drive the undo and redo flags and the page number. Deletion
 * takes two steps: askDeletePage emits a question, and continueDeletePage acts on the answer. The
 * page's properties are recorded in an undo command and announced before the page is removed,
 * since they can't be read from it afterwards.
 */
#include "classicmenu.h"

#include "board/viewcontroller.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpageundo.h"
#include "pages/pagesdialog.h"

#include <QDebug>
#include <QUndoStack>

namespace {
const QString kDefaultGroup = QStringLiteral("Default");
const QString kPageIndex = QStringLiteral("pageIndex");
const QString kCurrentPage = QStringLiteral("currentPage");
} // namespace

void ClassicMenu::setDocument(BDocument *document)
{
    // Undo, Redo and the page number follow the bound document alone.
    for (const QMetaObject::Connection &connection : qAsConst(m_documentConnections))
        disconnect(connection);
    // The handles are kept so that just these connections are cut when the document changes; other
    // connections between the same objects stay.
    m_documentConnections.clear();
    m_document = document;
    if (!document)
        return;
    QUndoStack *stack = document->undoStack();
    m_documentConnections << connect(stack, &QUndoStack::canRedoChanged, this,
                                     &ClassicMenu::setRedoButtonEnabled)
                          << connect(stack, &QUndoStack::canUndoChanged, this,
                                     &ClassicMenu::setUndoButtonEnabled)
                          << connect(document, &BDocument::pageChanged, this,
                                     &ClassicMenu::currentPagesChangedString);
    // The stack's signals report changes only, so the state it is already in has to be read once
    // here.
    setUndoButtonEnabled(stack->canUndo());
    setRedoButtonEnabled(stack->canRedo());
}

void ClassicMenu::setPagesDialog(PagesDialog *dialog)
{
    // The old list is let go first, otherwise it would go on setting the page number beside the
    // new one.
    if (m_pagesDialog)
        disconnect(m_pagesDialog, &PagesDialog::currentIndexChanged, this,
                   &ClassicMenu::currentPagesChanged);
    m_pagesDialog = dialog;
    if (dialog)
        connect(dialog, &PagesDialog::currentIndexChanged, this, &ClassicMenu::currentPagesChanged,
                Qt::UniqueConnection);
}

void ClassicMenu::setUndoButtonEnabled(bool canUndo)
{
    m_canUndo = canUndo;
    updateItemStates();
}

void ClassicMenu::setRedoButtonEnabled(bool canRedo)
{
    m_canRedo = canRedo;
    updateItemStates();
}

void ClassicMenu::currentPagesChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "Changing page number to" << index;
    m_pageNumberWidget->setText(QString::number(index), Qt::AlignHCenter | Qt::AlignVCenter);
}

void ClassicMenu::currentPagesChangedString(const QString &pageId)
{
    qDebug() << Q_FUNC_INFO << "Changing page number to" << pageId;
    // Pages count from 0 and the display from 1, so index 2 shows as 3. With no document the index
    // is -1 and the display shows 0.
    const int index = m_document ? m_document->pageIndex(pageId) : -1;
    m_pageNumberWidget->setText(QString::number(index + 1), Qt::AlignHCenter | Qt::AlignVCenter);
}

void ClassicMenu::askDeletePage()
{
    // The slot is passed as text and looked up at run time: if continueDeletePage is renamed or
    // its signature changes, this line must follow, and the compiler will not say so.
    emit questionRequested(tr("Confirm delete this page?"), this, SLOT(continueDeletePage(bool)));
}

void ClassicMenu::continueDeletePage(bool result)
{
    qDebug() << Q_FUNC_INFO << result;
    // The answer comes in a separate call, so the document is checked now and not when the
    // question was asked.
    if (!result || !m_document)
        return;
    BDocument *document = m_document;
    BPage *current = document->currentPage();
    if (!current)
        return;
    const QString pageId = current->id();
    BPropertiesList removed;
    if (BPage *page = document->pageById(pageId))
        removed += document->pageProperties(page);

    // Stays empty while other pages remain; it is filled only when the last page goes.
    BProperties replacement;
    ViewController *controller = ViewController::getInstance();
    if (document->pageCount() == 1) {
        // The document never stays without a page: a blank one takes its place, so that one
        // undo step brings the old page back and takes the blank one away. Recording goes
        // back to what it was, since it is off during a slide show.
        controller->setInternalPageChange(true);
        const bool wasRecording = document->isUndoRecording();
        document->setUndoRecording(false);
        BPage *page = document->addPage(QString(), kDefaultGroup);
        document->setUndoRecording(wasRecording);
        controller->setInternalPageChange(false);
        replacement = page->properties();
        // Old and blank page both exist at this moment, but once removePage has run the blank one
        // is alone, so it is recorded as index 0 and as the current page.
        replacement.insert(kPageIndex, QStringLiteral("0"));
        replacement.insert(kCurrentPage, QStringLiteral("1"));
    }

    auto *command = new BPageUndo(tr("Removing a page"));
    // Pushed while empty, so the stack's first redo changes nothing.
    const bool pushed = document->pushUndoCommand(command);
    command->setDocument(document);
    command->recordRemovedPages(removed, replacement);
    // Read only after recordRemovedPages has filled the command. The same list goes to the local
    // listeners and to the peers.
    const BPropertiesList changes = command->redoProperties();
    emit documentUpdate(changes, false);
    // Peers learn of the deletion as of every other edit.
    controller->publishChanges(changes);
    // A command the stack did not take still served to build the changes, and has to be freed
    // here.
    if (!pushed)
        delete command;

    // Comes last, by id, when the command already holds all it needs from the page.
    document->removePage(pageId);
}
