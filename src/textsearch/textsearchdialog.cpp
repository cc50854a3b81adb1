/*
 * Finds typed text in the text objects of the current document and moves the board to the hit that
 * is picked. A change in the search field restarts a timer, its expiry runs the search, and the
 * hits go into the list with the object's id as item data. Picking a row looks that id up in the
 * document again, so no object pointer has to outlive the search. The document is fetched anew for
 * each step and may be null. Closing the window empties the list and the field and drops the plain
 * text held by the text objects.
 */
#include "textsearchdialog.h"

#include "board/boardwindowfactory.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "textinput/keyboard.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QDebug>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QSizeGrip>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
constexpr int kWindowWidth = 414;
constexpr int kWindowHeight = 376;
constexpr int kFormHeaderHeight = 40;
constexpr int kHeaderHeight = 50;
constexpr int kItemPointSize = 12;
constexpr int kSearchPixelSize = 14;
constexpr int kSearchDelayMs = 500;

BDocument *currentDocument()
{
    BDocumentManager *manager = ViewController::instance()->documentManager();
    return manager ? manager->document() : nullptr;
}

// Every text object of the page, those inside groups included.
QList<BText *> textsOf(const BPage *page)
{
    // The type is checked before the cast, and an object that claims to be text but is no BText is
    // left out, so the list holds no null pointers.
    QList<BText *> texts;
    const BObjectList objects = page->objectList(false, true);
    for (BObject *object : objects) {
        if (object->objectType() != ToolSelection::T_TEXT)
            continue;
        if (auto *text = dynamic_cast<BText *>(object))
            texts.append(text);
    }
    return texts;
}
} // namespace

TextSearchDialog::TextSearchDialog(QWidget *parent)
    : CustomWidget(parent)
{
    // This has to come first: it creates the header, list, field and check box that the lines
    // below use without a null check.
    buildForm();
    // With no window flags the list is an ordinary child widget, laid out inside the dialog
    // instead of floating as a window of its own.
    m_results->setWindowFlags(Qt::WindowFlags());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setThemeObject(QStringLiteral("TextSearch"));
    setAnimationType(OPACITY);
    m_header->setMoveRequestMode(true, this);
    m_header->setTitle(tr("Text Search"));
    m_results->setHideOnItemClick(false);
    m_caseSensitivity->setText(tr("Case sensitive"));

    connect(this, &CustomWidget::closed, this, &TextSearchDialog::onClosed);
    connect(this, &CustomWidget::hideAnimationEnded, this, &TextSearchDialog::onClosed);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &TextSearchDialog::updateScale);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(m_results, &CustomComboBoxList::currentRowChanged, this,
            &TextSearchDialog::resultClicked);
    connect(m_search, &QLineEdit::textChanged, this, &TextSearchDialog::textChanged);

    updateScale();
    Keyboard::instance()->monitorWidget(this, true);
}

void TextSearchDialog::registerWithBoard()
{
    // A parent that is not a widget becomes null in the cast, and the dialog is then created
    // without a parent.
    BoardWindowFactory::setMaker(BoardWindowFactory::TextSearch, [](QObject *parent) {
        return new TextSearchDialog(qobject_cast<QWidget *>(parent));
    });
}

void TextSearchDialog::buildForm()
{
    setObjectName(QStringLiteral("TextSearchDialog"));
    setWindowTitle(tr("Form"));
    resize(kWindowWidth, kWindowHeight);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    // This height lasts only until the constructor calls updateScale(), which sets 50 times the
    // interface scale.
    m_header->setFixedHeight(kFormHeaderHeight);
    verticalLayout->addWidget(m_header);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    verticalLayout->addWidget(content, 1);
    auto *mainLayout = new QVBoxLayout(content);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));

    m_results = new CustomComboBoxList(content);
    m_results->setObjectName(QStringLiteral("cB_SearchResults"));
    mainLayout->addWidget(m_results, 1);

    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mainLayout->addLayout(horizontalLayout);
    m_search = new CustomLineEdit(content);
    m_search->setObjectName(QStringLiteral("lE_Search"));
    horizontalLayout->addWidget(m_search);
    m_caseSensitivity = new CustomCheckBox(content);
    m_caseSensitivity->setObjectName(QStringLiteral("cB_CaseSensivity"));
    horizontalLayout->addWidget(m_caseSensitivity);

    // A frameless window has no border to drag, so the grip gives the user a handle for resizing
    // it.
    mainLayout->addWidget(new QSizeGrip(content), 0, Qt::AlignBottom | Qt::AlignRight);
}

void TextSearchDialog::setParentWidget(QWidget *parent)
{
    // QWidget::setParent() resets the window flags, which would turn the frameless dialog into a
    // plain child, so they are saved first and set again afterwards. Both calls hide the widget;
    // the caller has to show it again.
    const Qt::WindowFlags flags = windowFlags();
    setParent(parent);
    setWindowFlags(flags);
}

void TextSearchDialog::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    m_header->setFixedHeight(int(kHeaderHeight * scale));
    // Sizes are cut to whole numbers: at a scale of 1.25 the list gets 15 points, and the search
    // font 17 pixels from 17.5.
    m_results->setPointSize(int(kItemPointSize * scale));
    m_caseSensitivity->setFixedHeight(int(m_caseSensitivity->height() * scale));
    QFont font = m_search->font();
    font.setPixelSize(int(kSearchPixelSize * scale));
    m_search->setFont(font);
    if (!m_results->isEmpty()) {
        // Items put back take the list's new point size.
        const int row = m_results->currentRow();
        // Taking the items out and putting them back changes the current row. Unblocked, that
        // would reach resultClicked() and move the board on a mere change of scale.
        const QSignalBlocker blocker(m_results);
        m_results->addItems(m_results->takeAll());
        m_results->setCurrentRow(row);
    }
}

void TextSearchDialog::textChanged()
{
    // Each change starts the wait afresh, so quick typing leads to one search: changes at 0, 200
    // and 400 ms give a single run at about 900 ms.
    if (m_searchTimerId >= 0)
        killTimer(m_searchTimerId);
    m_searchTimerId = startTimer(kSearchDelayMs, Qt::CoarseTimer);
}

void TextSearchDialog::timerEvent(QTimerEvent *event)
{
    CustomWidget::timerEvent(event);
    if (event->timerId() != m_searchTimerId || m_searchTimerId < 0)
        return;
    // A QObject timer repeats until it is killed; left running, it would search again every half
    // second.
    killTimer(m_searchTimerId);
    m_searchTimerId = -1;
    search();
}

void TextSearchDialog::focusInEvent(QFocusEvent *event)
{
    CustomWidget::focusInEvent(event);
    m_search->setFocus(Qt::OtherFocusReason);
}

void TextSearchDialog::search()
{
    // Old hits go before the checks, so an empty search text or a missing document leaves an empty
    // list.
    m_results->clear();
    const QString wanted = m_search->text();
    BDocument *document = currentDocument();
    if (wanted.isEmpty() || !document)
        return;
    const Qt::CaseSensitivity sensitivity
            = m_caseSensitivity->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QList<BPage *> pages = document->pages();
    for (int index = 0; index < pages.size(); ++index) {
        for (BText *text : textsOf(pages.at(index))) {
            // The text as it stands now: typing into it drops what was read before.
            if (!text->plainText().contains(wanted, sensitivity))
                continue;
            const QString id = text->objectId();
            // An id is listed once, at the first page where it is found, because moveBoardTo()
            // also stops at the first match.
            if (m_results->findData(Qt::UserRole, id) >= 0)
                continue;
            // The place is the top left corner in scene coordinates, with six significant digits.
            // On the first page, a text at 120.5 and 1234.5678 reads "Page 1 text pos:
            // 120.5x1234.57" before translation.
            const QPointF place = text->graphicsItem()->sceneBoundingRect().topLeft();
            m_results->addItem(tr("Page %1 text pos: %2x%3")
                                       .arg(index + 1)
                                       .arg(QString::number(place.x(), 'g', 6),
                                            QString::number(place.y(), 'g', 6)),
                               id, Qt::UserRole);
        }
    }
}

void TextSearchDialog::resultClicked(int row)
{
    const QString id = m_results->itemData(row, Qt::UserRole).toString();
    if (id.isEmpty() || row < 0)
        return;
    moveBoardTo(id);
}

void TextSearchDialog::moveBoardTo(const QString &objectId)
{
    ViewController *controller = ViewController::instance();
    BDocument *document = currentDocument();
    if (!document)
        return;
    const QList<BPage *> pages = document->pages();
    for (int index = 0; index < pages.size(); ++index) {
        for (BObject *object : pages.at(index)->objectList(false, true)) {
            if (object->objectId() != objectId || !object->graphicsItem())
                continue;
            // The page is switched in the document first, since the controller is then given the
            // document's new current page.
            if (index != document->currentPageIndex()) {
                document->setCurrentPage(index);
                controller->setPage(document->currentPage());
            }
            const QRectF target = object->graphicsItem()->sceneBoundingRect();
            GraphicsView *view = controller->view();
            if (!view)
                return;
            // The horizontal scale serves for both directions, and 1.0 replaces a zero or negative
            // one, which could not be divided by sensibly.
            const double scale = view->transform().m11() > 0 ? view->transform().m11() : 1.0;
            // Half the viewport in scene units. An 800 by 600 viewport at scale 2 gives 200 by
            // 150, so a target centred at (500, 400) sends the view's top left corner to (300,
            // 250).
            const QSizeF half(view->viewport()->width() / (2 * scale),
                              view->viewport()->height() / (2 * scale));
            controller->moveViewToPos(target.center() - QPointF(half.width(), half.height()), true);
            return;
        }
    }
    // Reached when no page holds an object with this id and a graphics item, for instance when it
    // was deleted after the search.
    qDebug() << "Move view warning, taget rectangle is invalid.";
}

// Connected to both the closed and the hide animation signals, so it has to bear running twice for
// one closing.
void TextSearchDialog::onClosed()
{
    if (BDocument *document = currentDocument()) {
        for (BPage *page : document->pages()) {
            for (BText *text : textsOf(page))
                text->invalidatePlainText();
        }
    }
    m_results->clear();
    // Clearing a filled field counts as a change and starts the timer once more; that search then
    // meets an empty text and lists nothing.
    m_search->clear();
}

#include "moc_textsearchdialog.cpp"
