#include "viewcontroller.h"

#include "base/linkopener.h"
#include "core/settings.h"
#include "model/base/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "selection.h"
#include "storage/formats/bdocumentmanager.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace {
const QString kTextPrefix = QStringLiteral("txt://");
const QString kPagePrefix = QStringLiteral("pidx://");
const QString kInternalHttp = QStringLiteral("ihttp://");
const QString kInternalHttps = QStringLiteral("ihttps://");

enum LinkType {
    WebLink = 0,
    TextLink = 1,
    PageLink = 2,
    FileLink = 3,
    SoundLink = 4,
    DocumentLink = 5,
    LocationLink = 6,
};
} // namespace

void ViewController::itemHyperLinkClicked(QString link, int type)
{
    Selection *frame = selection();
    frame->restoreObjectsOpacity();
    frame->removeSelectedItems();

    switch (type) {
    case TextLink: {
        QString text = link;
        if (text.startsWith(kTextPrefix))
            text.remove(0, kTextPrefix.size());
        emit userMessage(QStringLiteral("Message: ") + text);
        break;
    }
    case WebLink:
    case FileLink: {
        // The "i" of an internal address asks for the built-in browser.
        if (link.startsWith(kInternalHttp, Qt::CaseInsensitive)
            || link.startsWith(kInternalHttps, Qt::CaseInsensitive)) {
            emit ToolSelection::instance()->showWebView(link.mid(1));
            break;
        }
        // A link in a document opens files and pages with the desktop's handler, never a
        // program: a refused link is only reported.
        const QUrl url = QUrl::fromUserInput(link);
        const QString refused = LinkOpener::refusal(url);
        if (!refused.isEmpty()) {
            qDebug() << "Hyperlink refused:" << refused;
            emit userMessage(refused);
            break;
        }
        if (type == FileLink)
            Settings::instance()->desktopMode();
        if (!LinkOpener::open(url))
            qDebug() << "Hyperlink error, unable to invoke open file:" << link;
        break;
    }
    case PageLink: {
        QString index = link;
        if (index.startsWith(kPagePrefix))
            index.remove(0, kPagePrefix.size());
        BDocument *document = currentDocument();
        bool valid = false;
        const int pageIndex = index.toInt(&valid);
        if (!document || !valid || pageIndex == document->currentPageIndex())
            break;
        document->setCurrentPage(pageIndex);
        setPage(document->currentPage());
        break;
    }
    case DocumentLink: {
        const QUrl url(link);
        const bool local = url.isLocalFile();
        const QString path = local ? url.toLocalFile() : link;
        if (QFileInfo::exists(path))
            emit loadDocument(path);
        else
            qDebug() << "Local document does not exist!" << path << "is local:" << local;
        break;
    }
    case SoundLink:
        // Playing a linked sound needs the media player, which the board does not have yet.
        qDebug() << "Sound links cannot be played yet:" << link;
        break;
    case LocationLink:
        // Moving the view to a location object comes with the location links' editor.
        qDebug() << "Location links cannot be followed yet:" << link;
        break;
    default:
        break;
    }
}

void ViewController::textEditHide()
{
    if (!_selectRect)
        return;
    const BObjectList selected = _selectRect->selectedObjects();
    if (selected.isEmpty())
        return;
    if (selected.size() > 1)
        qDebug() << "Text Edit Hide: error selection has more then one object.";
    for (BObject *object : selected) {
        auto *text = dynamic_cast<BText *>(object);
        if (!text)
            continue;
        if (text->isModified())
            requestObjectPropertiesChanged(selected);
        break;
    }
    _selectRect->removeSelectedItems();
}
