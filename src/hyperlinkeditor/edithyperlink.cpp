/*
 * A window that edits the hyperlink of board objects. setObjects() stores the objects with their
 * ids and pages, and loadHyperlink() reads the first one's link back into the form, where the
 * prefix of the link decides the kind. Accepting runs checkHyperLink(), which builds the prefixed
 * link from the current kind and fields, and applyHyperlink() writes it to those objects that can
 * still be found. The kind is held as the checked box, whose index in m_kindBoxes is the Kind
 * value. buildForm() has to run before anything that styles, scales or fills the form.
 */
#include "edithyperlink.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/chosenlinkfiles.h"
#include "storage/documents/savefiledialog.h"
#include "textinput/keyboard.h"
#include "widgets/base/windowdismissal.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// These prefixes are the stored format of a link: checkHyperLink() writes them and loadHyperlink()
// recognises them, so changing one leaves links already stored with it unrecognised.
const QString kMessagePrefix = QStringLiteral("txt://");
const QString kPagePrefix = QStringLiteral("pidx://");
const QString kFilePrefix = QStringLiteral("file:///");
const QString kLocationPrefix = QStringLiteral("pos://");
const QString kHttpPrefix = QStringLiteral("http://");
// Schemes the web-address kind shows as they are, since typing them is how they are chosen.
const QStringList kKeptWebPrefixes{QStringLiteral("https://"), QStringLiteral("ihttp://"),
                                   QStringLiteral("ihttps://")};
// The target id of the "End point" entry. It stands in the second field of a location link, where
// other entries have the id of an object.
const QString kEndPointId = QStringLiteral("0");

const QString kIconFolder = QStringLiteral(":/icons/icons/Hyperlink/");
// This list and the two after it run in parallel, in the order of the Kind values and of
// kindName(). buildForm() indexes all of them with the same counter, so a new kind needs an entry
// in each at the same place.
const QStringList kKindIcons{QStringLiteral("File.png"),    QStringLiteral("Url.png"),
                             QStringLiteral("Message.png"), QStringLiteral("Page.png"),
                             QStringLiteral("Audio.png"),   QStringLiteral("Anchors.png")};
const QStringList kKindIconNames{QStringLiteral("linkFile"),    QStringLiteral("linkURL"),
                                 QStringLiteral("linkMessage"), QStringLiteral("linkPage"),
                                 QStringLiteral("linkAudio"),   QStringLiteral("linkAnchor")};
const QStringList kKindBoxNames{QStringLiteral("cb_File"),    QStringLiteral("cb_URL"),
                                QStringLiteral("cb_Message"), QStringLiteral("cb_PageIndex"),
                                QStringLiteral("cb_Audio"),   QStringLiteral("cb_Anchor")};

const QColor kBackground(236, 240, 241);
const QColor kBorder(38, 41, 47);
const QColor kLabelColor(255, 44, 85);
constexpr int kBorderWidth = 2;
// The window, header and text sizes are for scale 1: applyScale() multiplies them by the current
// scale on every call. The icon, box, button and list sizes are used once, in buildForm(), and
// from then on the widgets' own sizes are scaled.
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 280;
constexpr int kHeaderHeight = 40;
constexpr int kFormHeaderHeight = 45;
constexpr int kTextSize = 19;
constexpr int kKindIconWidth = 80;
constexpr int kKindIconHeight = 44;
// Six tiles of 80 pixels are wider than the window: they may shrink to fit it.
constexpr int kKindIconMinimumWidth = 56;
constexpr int kKindBoxWidth = 30;
constexpr int kKindBoxHeight = 22;
constexpr int kButtonSide = 35;
constexpr int kFieldMinimumHeight = 30;
constexpr int kTargetListWidth = 200;
constexpr int kTargetListHeight = 30;
constexpr int kAnimatedWidth = 98;
constexpr int kAnimatedHeight = 22;
// Longer than any page count a document can reach; the range is checked on accept.
constexpr int kPageDigits = 6;

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
} // namespace

EditHyperLink::EditHyperLink(QWidget *parent)
    : CustomWidget(parent)
{
    // The order matters: applyStyle() uses the widgets that buildForm() creates, and applyScale()
    // multiplies the sizes they were given there.
    buildForm();
    applyStyle();
    m_header->setTitle(tr("Hyperlink"));
    m_header->setMoveRequestMode(true, this);
    setMovable(true, true, true, false);
    fileFilter = tr("All formats (*.*)");
    adjustSize();
    // The widgets still have their sizes for scale 1, so here the factor is the whole scale.
    // updateScale() later passes the change of scale instead.
    applyScale(Settings::instance()->uiScale);

    connect(m_accept, &CustomWidget::clicked, this, &EditHyperLink::checkHyperLink);
    connect(m_search, &CustomWidget::clicked, this, &EditHyperLink::selecFileBrowser);
    // Connected after applyStyle(), so the boxes it checks and unchecks do not reach rbToggled().
    for (CustomCheckBox *box : qAsConst(m_kindBoxes))
        connect(box, &CustomWidget::toggled, this, [this, box] { rbToggled(box); });
    for (CustomWidget *icon : qAsConst(m_kindIcons))
        connect(icon, &CustomWidget::clicked, this, [this, icon] { toggleChecked(icon); });
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &EditHyperLink::closeWidget);
    // A link typed and not yet accepted is asked about before Escape or a press outside
    // throws it away.
    WindowDismissal::install(
            this, [this]() { return m_linkEdit->isModified() || m_locationName->isModified(); },
            [this]() { closeWidget(); });
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &EditHyperLink::updateScale);
    Keyboard::instance()->monitorWidget(this, true);
}

// Builds a row of kinds over a stack of two pages, with the accept button below. Five of the kinds
// share the page with the single link field, which rbToggled() adapts to them; locations have a
// page of their own.
void EditHyperLink::buildForm()
{
    setObjectName(QStringLiteral("EditHyperLink"));
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFixedHeight(kFormHeaderHeight);
    outer->addWidget(m_header);
    outer->addSpacing(2);

    auto *background = new CustomWidget(this);
    background->setObjectName(QStringLiteral("bgWidget"));
    outer->addWidget(background, 1);
    auto *body = new QVBoxLayout(background);
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(5);

    auto *kinds = new QGridLayout();
    kinds->setHorizontalSpacing(4);
    kinds->setVerticalSpacing(2);
    // Icon and box of a kind are made in the same pass, so they have the same index in m_kindIcons
    // and m_kindBoxes. toggleChecked() and currentKind() depend on it.
    for (int i = 0; i < kKindIcons.size(); ++i) {
        auto *icon = new CustomWidget(background);
        icon->setObjectName(kKindIconNames.at(i));
        icon->setMinimumSize(kKindIconMinimumWidth, kKindIconHeight);
        icon->setMaximumSize(kKindIconWidth, kKindIconHeight);
        icon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *box = new CustomCheckBox(background);
        box->setObjectName(kKindBoxNames.at(i));
        box->setFixedSize(kKindBoxWidth, kKindBoxHeight);
        // The kinds are pictures over check boxes: each names itself when the pointer rests.
        const QString name = kindName(i);
        icon->setToolTip(name);
        box->setToolTip(name);
        kinds->addWidget(icon, 0, i, Qt::AlignHCenter);
        kinds->addWidget(box, 1, i, Qt::AlignHCenter);
        m_kindIcons.append(icon);
        m_kindBoxes.append(box);
    }
    body->addLayout(kinds);

    m_stack = new QStackedWidget(background);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    body->addWidget(m_stack, 1);

    m_pageFiles = new QWidget(m_stack);
    m_pageFiles->setObjectName(QStringLiteral("page_Files"));
    auto *filesLayout = new QVBoxLayout(m_pageFiles);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    // Left without text here: rbToggled() sets the wording that suits the chosen kind.
    m_description = makeLabel(QStringLiteral("l_Description"), QString(), m_pageFiles);
    filesLayout->addWidget(m_description);
    auto *linkRow = new QHBoxLayout();
    m_linkEdit = new CustomLineEdit(m_pageFiles);
    m_linkEdit->setObjectName(QStringLiteral("lE_hyperLink"));
    m_linkEdit->setMinimumHeight(kFieldMinimumHeight);
    m_linkEdit->setFrame(true);
    m_linkEdit->setClearButtonIcon(kIconFolder + QStringLiteral("Remove.png"));
    m_linkEdit->setClearButtonVisible(true);
    m_search = new CustomWidget(m_pageFiles);
    m_search->setObjectName(QStringLiteral("b_Search"));
    m_search->setFixedSize(kButtonSide, kButtonSide);
    linkRow->addWidget(m_linkEdit, 1);
    linkRow->addWidget(m_search);
    filesLayout->addLayout(linkRow);
    filesLayout->addStretch();
    m_stack->addWidget(m_pageFiles);

    m_pageAnchor = new QWidget(m_stack);
    m_pageAnchor->setObjectName(QStringLiteral("page_Anchor"));
    auto *anchorLayout = new QGridLayout(m_pageAnchor);
    anchorLayout->setContentsMargins(0, 0, 0, 0);
    m_locationLabel
            = makeLabel(QStringLiteral("l_LocationName"), tr("This location name:"), m_pageAnchor);
    m_locationName = new CustomLineEdit(m_pageAnchor);
    m_locationName->setObjectName(QStringLiteral("lE_locationName"));
    m_locationName->setMinimumHeight(kFieldMinimumHeight);
    m_locationName->setFrame(true);
    // Location links separate their fields by commas and escape nothing.
    m_locationName->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[^,]*")), m_locationName));
    m_targetLabel
            = makeLabel(QStringLiteral("l_TargetLocation"), tr("Target Locations:"), m_pageAnchor);
    // An entry shows the name of a location and carries the id of its object as data; the link
    // stores the id.
    m_targets = new CustomComboBox(m_pageAnchor);
    m_targets->setObjectName(QStringLiteral("cB_TargetLocations"));
    m_targets->setFixedSize(kTargetListWidth, kTargetListHeight);
    m_animated = new CustomCheckBox(m_pageAnchor);
    m_animated->setObjectName(QStringLiteral("cb_Animated"));
    m_animated->setText(tr("Animated"));
    m_animated->setFixedSize(kAnimatedWidth, kAnimatedHeight);
    anchorLayout->addWidget(m_locationLabel, 0, 0);
    anchorLayout->addWidget(m_locationName, 1, 0);
    anchorLayout->addWidget(m_targetLabel, 0, 1);
    anchorLayout->addWidget(m_targets, 1, 1);
    anchorLayout->addWidget(m_animated, 2, 0);
    // The empty row below the fields takes the spare height, which keeps the fields together at
    // the top.
    anchorLayout->setRowStretch(3, 1);
    m_stack->addWidget(m_pageAnchor);

    auto *acceptRow = new QHBoxLayout();
    m_accept = new CustomWidget(background);
    m_accept->setObjectName(QStringLiteral("b_Link"));
    m_accept->setFixedSize(kButtonSide, kButtonSide);
    acceptRow->addStretch();
    acceptRow->addWidget(m_accept);
    acceptRow->addStretch();
    body->addLayout(acceptRow);
}

void EditHyperLink::applyStyle()
{
    // The Dialog flag makes this a window of its own even when it has a parent widget.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColor(kBackground);
    setBorder(true, kBorder, kBorderWidth);
    for (CustomCheckBox *box : qAsConst(m_kindBoxes))
        box->setChecked(false);
    // The box, the page of the stack and the file filter set in the constructor agree on the file
    // kind, so currentKind() has a valid answer from the start.
    currentKindBox = m_kindBoxes.at(FileKind);
    currentKindBox->setChecked(true);
    m_stack->setCurrentWidget(m_pageFiles);
    m_accept->setIconPath(kIconFolder + QStringLiteral("Accept.png"),
                          kIconFolder + QStringLiteral("AcceptActive.png"));
    m_search->setIconPath(kIconFolder + QStringLiteral("Search.png"));
    for (int i = 0; i < m_kindIcons.size(); ++i)
        m_kindIcons.at(i)->setIconPath(kIconFolder + kKindIcons.at(i));
}

// The cases follow the order of the icon and box tables, since buildForm() passes its loop index.
// A number outside them gives an empty name.
QString EditHyperLink::kindName(int kind)
{
    switch (kind) {
    case 0:
        return tr("File");
    case 1:
        return tr("Web address");
    case 2:
        return tr("Text message");
    case 3:
        return tr("Page of the document");
    case 4:
        return tr("Audio file");
    case 5:
        return tr("Location on the board");
    default:
        return QString();
    }
}

// The manager may be null or without a document: the methods that use it test both at the time of
// use and do not keep the document.
void EditHyperLink::setDocumentManager(BDocumentManager *manager)
{
    documentManager = manager;
}

// Begins an edit. The ids and page ids are copied now because the pointers may be stale by the
// time the link is accepted, and objectsStillThere() then searches by these copies.
void EditHyperLink::setObjects(const BObjectList &items)
{
    objects = items;
    // Null entries go first: the loop below dereferences every object, and the three lists must
    // have the same length and order.
    objects.removeAll(nullptr);
    objectIds.clear();
    objectPages.clear();
    for (const BObject *object : qAsConst(objects)) {
        objectIds.append(object->objectId());
        objectPages.append(object->pageId());
    }
    loadHyperlink();
    // What it opens with is not the teacher's input yet.
    m_linkEdit->setModified(false);
    m_locationName->setModified(false);
    // Placed once shown, when the form has its final size.
    show();
    placeOverParentWindow();
    raise();
    activateWindow();
}

void EditHyperLink::setParentWidget(QWidget *parent)
{
    if (parent == parentWidget())
        return;
    // Re-parenting hides the window and would drop its flags; an open editor stays open.
    const bool wasShown = isVisible();
    setParent(parent, windowFlags());
    if (wasShown)
        show();
}

// Takes objects out of the running edit. They are compared as pointers and not dereferenced. An
// object forgotten here gets no link on accept, even if one with the same id comes back.
void EditHyperLink::forgetObjects(const BObjectList &gone)
{
    for (BObject *object : gone) {
        const int index = objects.indexOf(object);
        if (index < 0)
            continue;
        // The same index leaves all three lists, or the ids and pages after it would belong to the
        // wrong objects.
        objects.removeAt(index);
        objectIds.removeAt(index);
        objectPages.removeAt(index);
    }
}

// Finds the edited objects again at the moment of writing. The result can be shorter than the
// stored list, or empty, and may hold other pointers than the ones setObjects() was given.
BObjectList EditHyperLink::objectsStillThere() const
{
    BDocument *document = documentManager ? documentManager->document() : nullptr;
    if (!document)
        return objects;
    // The board stays usable while the window is open: an object may have gone (cut,
    // deleted, undone, its page removed) or come back as a new object with the same id.
    // Only the object's own page is searched: the others may not even be built.
    BObjectList found;
    for (int i = 0; i < objects.size(); ++i) {
        const QString &id = objectIds.at(i);
        BObject *object = nullptr;
        // The shown page as well, for an object whose page id was never set.
        for (BPage *page : {document->pageById(objectPages.at(i)), document->currentPage()}) {
            // Skips a page that does not exist, and the shown page once the object's own page has
            // given a result.
            if (!page || object)
                continue;
            // An id finds the object even if it was created anew. Without an id the old pointer is
            // the one clue: it is just compared with the page's list, and used after that list has
            // proved to contain it.
            if (!id.isEmpty())
                object = page->objectById(id, true);
            else if (page->objectList(false, true).contains(objects.at(i)))
                object = objects.at(i);
        }
        // Two stored entries may lead to the same object; it is returned once, so it is written
        // once.
        if (object && !found.contains(object))
            found.append(object);
    }
    return found;
}

// The cast holds as long as the boxes are in the order of the Kind values. applyStyle() sets
// currentKindBox before the first call.
EditHyperLink::Kind EditHyperLink::currentKind() const
{
    return Kind(m_kindBoxes.indexOf(currentKindBox));
}

void EditHyperLink::selectKind(Kind kind)
{
    // value() gives null for an index outside the list, where at() would assert.
    CustomCheckBox *box = m_kindBoxes.value(kind);
    if (box)
        rbToggled(box);
}

// The one place where the kind changes, whether by a click on a box, by an icon or by
// loadHyperlink(). It empties the link field, so a caller that wants text there has to set it
// afterwards.
void EditHyperLink::rbToggled(CustomCheckBox *box)
{
    // Unchecking comes before checking for the case that box is already the current one: it ends
    // up checked, and some kind stays chosen.
    if (currentKindBox)
        currentKindBox->setChecked(false);
    currentKindBox = box;
    box->setChecked(true);

    m_linkEdit->clear();
    // Removes the digits-only rule of the page kind, which would otherwise refuse the text of the
    // other kinds.
    m_linkEdit->setValidator(nullptr);
    m_stack->setCurrentWidget(m_pageFiles);
    switch (currentKind()) {
    case FileKind:
        m_description->setText(tr("Select File:"));
        m_search->show();
        // selecFileBrowser() passes this filter to the file dialog. The kinds that hide the search
        // button leave it as it was.
        fileFilter = tr("All formats (*.*)");
        break;
    case UrlKind:
        m_description->setText(tr("Enter website URL:"));
        m_search->hide();
        break;
    case MessageKind:
        m_description->setText(tr("Enter text information:"));
        m_search->hide();
        break;
    case PageKind:
        m_description->setText(tr("Enter page index:"));
        // Any count of digits, so that pages 10 and up can be typed; the range is checked
        // against the document on accept.
        m_linkEdit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kPageDigits)), m_linkEdit));
        m_search->hide();
        break;
    case AudioKind:
        m_description->setText(tr("Select audio file:"));
        m_search->show();
        fileFilter = Settings::mediaFileFilter(false);
        break;
    case AnchorKind:
        m_stack->setCurrentWidget(m_pageAnchor);
        m_locationName->setFocus(Qt::OtherFocusReason);
        // Returns early because the link field, which gets the focus below, is on the page of the
        // stack that is now hidden.
        return;
    }
    m_linkEdit->setFocus(Qt::OtherFocusReason);
}

void EditHyperLink::toggleChecked(CustomWidget *icon)
{
    // An icon that is not in the list has the index -1, for which value() gives null.
    CustomCheckBox *box = m_kindBoxes.value(m_kindIcons.indexOf(icon));
    if (!box)
        return;
    box->setChecked(true);
    rbToggled(box);
}

void EditHyperLink::selecFileBrowser()
{
    const QString file = pickFileToOpen(this, tr("Open File"), fileFilter, QStringLiteral("links"));
    // With no file chosen the field keeps what it had.
    if (file.isEmpty())
        return;
    m_linkEdit->setText(file);
}

int EditHyperLink::pageCount() const
{
    // With -1 every page number is too large, so checkHyperLink() accepts no page link while there
    // is no document.
    if (!documentManager || !documentManager->document())
        return -1;
    return documentManager->document()->pageCount();
}

// Turns the form into a link and writes it. An empty field, or an empty name for a location,
// removes the link instead. A page number that cannot be used returns without closing, so the
// input stays for correction.
void EditHyperLink::checkHyperLink()
{
    const Kind kind = currentKind();
    const QString text = m_linkEdit->text();
    if (text.isEmpty() && kind != AnchorKind) {
        applyHyperlink(QString());
        m_linkEdit->clear();
        close();
        return;
    }
    if (kind == AnchorKind && m_locationName->text().isEmpty()) {
        removeHyperLink();
        return;
    }

    QString link;
    switch (kind) {
    case FileKind:
    case UrlKind:
    case AudioKind:
        link = QUrl::fromUserInput(text).toString();
        break;
    case PageKind: {
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        // Page numbers start at 1: a 0 would store the index -1, which leads nowhere.
        if (!isNumber || number < 1 || number > pageCount())
            return;
        link = kPagePrefix + QString::number(number - 1);
        break;
    }
    case MessageKind:
        link = kMessagePrefix + text;
        break;
    case AnchorKind:
        link = kLocationPrefix + m_locationName->text() + QLatin1Char(',')
               + m_targets->currentData().toString() + QLatin1Char(',')
               + (m_animated->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    }
    // A file the teacher links herself is hers to pack into the document.
    if (kind == FileKind || kind == AudioKind)
        ChosenLinkFiles::noteLink(link);
    applyHyperlink(link);
    m_linkEdit->clear();
    close();
}

// An object without a link has an empty one, so removing is writing the empty string.
void EditHyperLink::removeHyperLink()
{
    applyHyperlink(QString());
    m_linkEdit->clear();
    close();
}

// Leaves without writing to the objects. The header's hide request and the dismissal by Escape or
// a press outside both end here.
void EditHyperLink::closeWidget()
{
    m_linkEdit->clear();
    close();
}

void EditHyperLink::applyHyperlink(const QString &link)
{
    // The objects are looked up before the lists are cleared, since the lookup reads those lists.
    // Once cleared, the edit is over, and another call writes nothing until setObjects() starts a
    // new one.
    const BObjectList targets = objectsStillThere();
    objects.clear();
    objectIds.clear();
    objectPages.clear();
    if (targets.isEmpty()) {
        qDebug() << "Hyperlink not written: the edited objects are gone";
        return;
    }
    for (BObject *object : targets)
        object->setHyperlink(link);
    // Sent after the loop, so a receiver finds the new link on all targets and not on just some of
    // them.
    emit updatedHyperlinks(targets);
}

void EditHyperLink::loadHyperlink()
{
    if (objects.isEmpty()) {
        qDebug() << "No hyperlink selected";
        return;
    }
    // This is logged but does not stop the edit: the form shows the link of the first object, and
    // accepting writes the result to all of them.
    if (objects.size() > 1)
        qDebug() << "Editing multiple hyperlinks not supported";

    // Nothing of the object edited before stays: the window starts from its first state and
    // then shows this object's own link, if it has one.
    selectKind(FileKind);
    m_locationName->clear();
    m_animated->setChecked(false);

    const QString link = objects.first()->hyperlink();
    if (link.isEmpty()) {
        qDebug() << "Item hyperlink empty";
        m_locationName->clear();
        // Even without a link the list is filled, so it is ready if the location kind is chosen
        // next.
        fillTargetLocations();
        return;
    }

    // The first prefix that matches decides the kind, so that a message or a name that
    // itself holds an address is read back as what it was stored as.
    const auto startsWith = [&link](const QString &prefix) {
        return link.startsWith(prefix, Qt::CaseInsensitive);
    };
    if (startsWith(kMessagePrefix)) {
        // In each branch the kind is selected before the text is set, because rbToggled() clears
        // the field.
        selectKind(MessageKind);
        m_linkEdit->setText(link.mid(kMessagePrefix.size()));
    } else if (startsWith(kPagePrefix)) {
        selectKind(PageKind);
        bool isNumber = false;
        const int index = link.mid(kPagePrefix.size()).toInt(&isNumber);
        if (isNumber)
            m_linkEdit->setText(QString::number(index + 1));
    } else if (startsWith(kFilePrefix)) {
        selectKind(FileKind);
        // The local path, which a file picker would give and which is written back the same.
        m_linkEdit->setText(QUrl(link).toLocalFile());
    } else if (startsWith(kHttpPrefix)) {
        selectKind(UrlKind);
        m_linkEdit->setText(link.mid(kHttpPrefix.size()));
    } else if (std::any_of(kKeptWebPrefixes.cbegin(), kKeptWebPrefixes.cend(), startsWith)) {
        // Shown with the scheme: without it, accepting would turn the link into "http://".
        selectKind(UrlKind);
        m_linkEdit->setText(link);
    } else if (startsWith(kLocationPrefix)) {
        selectKind(AnchorKind);
        // The entries must exist before the loop below can look for the stored target among them.
        fillTargetLocations();
        const QStringList parts
                = link.mid(kLocationPrefix.size()).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.isEmpty()) {
            qDebug() << "EditHyperLink: error, location link malformed.";
            m_locationName->clear();
        } else if (parts.size() == 3) {
            m_locationName->setText(parts.at(0));
            // When no entry has the stored id, as when the target object is gone, the selection
            // stays on "End point", which fillTargetLocations() has set.
            for (int i = 0; i < m_targets->count(); ++i) {
                if (m_targets->itemData(i).toString() == parts.at(1)) {
                    m_targets->setCurrentIndex(i);
                    break;
                }
            }
            m_animated->setChecked(parts.at(2) != QLatin1String("0"));
        } else {
            qDebug() << "EditHyperLink: error, hyperlink malformed.";
        }
    } else {
        // No known prefix: the text as it is, under the kind that was checked before.
        m_linkEdit->setText(link);
    }
}

// Rebuilds the list of targets from the links of the document: an object is a location when its
// own link starts with the location prefix. The end point comes first and is there even without a
// document.
void EditHyperLink::fillTargetLocations()
{
    m_targets->clear();
    m_targets->addItem(tr("End point"), kEndPointId);
    m_targets->setCurrentIndex(0);
    if (!documentManager || !documentManager->document())
        return;
    const BObject *edited = objects.isEmpty() ? nullptr : objects.first();
    const QList<BPage *> pages = documentManager->document()->pages();
    for (BPage *page : pages) {
        const QList<BObject *> pageObjects = page->objects();
        for (BObject *object : pageObjects) {
            // The edited object is left out, so a location cannot be given itself as its target.
            if (object == edited)
                continue;
            const QString link = object->hyperlink();
            if (!link.startsWith(kLocationPrefix, Qt::CaseInsensitive))
                continue;
            const QStringList parts = link.split(QLatin1Char(','), Qt::SkipEmptyParts);
            QString name = parts.value(0);
            name.remove(kLocationPrefix, Qt::CaseInsensitive);
            // The id is kept as data because names need not be unique; two locations of the same
            // name remain separate targets.
            m_targets->addItem(name, object->objectId());
        }
    }
}

void EditHyperLink::updateScale()
{
    // The widgets already have the former scale in their sizes, so the change is passed here and
    // not the whole scale.
    applyScale(Settings::instance()->scaleChangeFactor);
}

// Scales in two ways. Window, header and fonts are computed afresh from the constants and the
// current scale; the other widgets are multiplied by factor from the size they have now. The
// factor must therefore be the change since the last call, or the two groups drift apart.
void EditHyperLink::applyScale(double factor)
{
    const double scale = Settings::instance()->uiScale;
    // At scale 1.5 the 450 by 280 window becomes 675 by 420, while a widget 200 wide reaches 300
    // through a factor of 1.5.
    resize(int(kWindowWidth * scale), int(kWindowHeight * scale));
    m_header->setFixedHeight(int(kHeaderHeight * scale));

    QFont fieldFont = m_linkEdit->font();
    fieldFont.setPointSize(int(kTextSize * scale));
    m_linkEdit->setFont(fieldFont);
    m_locationName->setFont(fieldFont);
    for (QLabel *label : {m_targetLabel, m_locationLabel, m_description}) {
        QFont font = label->font();
        font.setPixelSize(int(kTextSize * scale));
        font.setBold(true);
        label->setFont(font);
        QPalette palette = label->palette();
        // Set for both states, so the labels keep their colour when another window becomes active.
        palette.setColor(QPalette::Active, QPalette::WindowText, kLabelColor);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, kLabelColor);
        label->setPalette(palette);
    }

    // The list has a fixed size, so the scaled size must be fixed again; a plain resize could not
    // go beyond it.
    m_targets->setFixedSize(qRound(m_targets->width() * factor),
                            qRound(m_targets->height() * factor));
    QList<QWidget *> scaled{m_accept, m_search, m_animated};
    for (CustomWidget *icon : qAsConst(m_kindIcons))
        scaled.append(icon);
    for (CustomCheckBox *box : qAsConst(m_kindBoxes))
        scaled.append(box);
    for (QWidget *widget : qAsConst(scaled))
        scaleWidgetTree(widget, factor);
}

#include "moc_edithyperlink.cpp"
