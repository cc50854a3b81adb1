/*
 * Edits the hyperlinks of the selected objects and passes clicked links on to the controller's
 * link handling. The link editor is made on the first edit, then kept and handed the current
 * selection each time. A linked document is opened by emitting loadDocument, and only when its
 * file exists.
 */
#include "viewcontroller.h"

#include "base/linkopener.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QUrl>

void ViewController::itemEditHyperLink()
{
    if (!_hyperlinkEditor) {
        _hyperlinkEditor = new EditHyperLink(toolWindowParent());
        connect(_hyperlinkEditor, &EditHyperLink::updatedHyperlinks, this,
                qOverload<BObjectList>(&ViewController::requestObjectPropertiesChanged));
        // The editor outlives each edit, so it is told when objects are about to be deleted and
        // can drop them.
        connect(this, &ViewController::objectAboutToDeletedNotify, _hyperlinkEditor,
                &EditHyperLink::forgetObjects);
    }
    _hyperlinkEditor->setDocumentManager(_documentManager);
    _hyperlinkEditor->setObjects(currentSelection());
}

EditHyperLink *ViewController::hyperlinkEditor() const
{
    return _hyperlinkEditor;
}

void ViewController::itemHyperLinkClicked(QString link, int type)
{
    followLink(link, type);
}

void ViewController::openLinkedDocument(const QString &link)
{
    const QUrl url(link);
    const bool local = url.isLocalFile();
    const QString path = local ? url.toLocalFile() : link;
    if (QFileInfo::exists(path))
        emit loadDocument(path);
    else
        qDebug() << "Local document does not exist!" << path << "is local:" << local;
}

void ViewController::showLinkMessage(const QString &text)
{
    emit userMessage(text);
}

BDocument *ViewController::boardDocument() const
{
    return currentDocument();
}

