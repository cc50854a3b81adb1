/*
 * Hosts a borrowed view in a frameless window that covers the current screen, with a page bar
 * floating over it. The view fills the layout, while the bar is placed by hand and takes no room
 * from it. The bar's buttons and menu pass page changes to the document, then read back the index
 * it settled on and rewrite the label. The page count and the menu entries are taken only in
 * setDocument, so a change in the number of pages needs another call.
 */
#include "fullscreenwidget.h"

#include "core/settings.h"
#include "model/bdocument.h"
#include "widgets/base/customwidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kBarWidth = 250;
constexpr int kBarHeight = 40;
// Four buttons of 40 and four gaps of 12 take 208 of the bar's 250 pixels, which leaves 42 for the
// page label.
constexpr int kBarSpacing = 12;
constexpr int kButtonSide = 40;
constexpr int kLabelPixelSize = 20;
// Gap between the lifted pages menu and the pages button.
constexpr int kMenuGap = 5;

CustomWidget *makeButton(QWidget *parent, const QString &name, const QString &icon)
{
    auto *button = new CustomWidget(parent);
    button->setObjectName(name);
    button->setMinimumSize(kButtonSide, kButtonSide);
    button->setIconPath(icon, QString());
    return button;
}
} // namespace

FullScreenWidget::FullScreenWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Leaving the mode closes this window while the main window is still hidden; that close
    // must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    m_bar = new CustomWidget(this);
    m_bar->setObjectName(QStringLiteral("fullScreenBar"));
    m_barLayout = new QHBoxLayout(m_bar);
    m_barLayout->setContentsMargins(0, 0, 0, 0);
    m_barLayout->setSpacing(kBarSpacing);

    m_pageLabel = new QLabel(m_bar);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_pageLabel->font();
    font.setPixelSize(kLabelPixelSize);
    m_pageLabel->setFont(font);

    m_pagesButton = makeButton(m_bar, QStringLiteral("pagesButton"),
                               QStringLiteral(":/icons/icons/fullscreenPages.png"));
    m_prevButton = makeButton(m_bar, QStringLiteral("prevButton"),
                              QStringLiteral(":/icons/icons/fullscreenPrev.png"));
    m_nextButton = makeButton(m_bar, QStringLiteral("nextButton"),
                              QStringLiteral(":/icons/icons/fullscreenNext.png"));
    m_closeButton = makeButton(m_bar, QStringLiteral("closeButton"),
                               QStringLiteral(":/icons/icons/fullscreenClose.png"));
    m_barLayout->addWidget(m_pageLabel);
    m_barLayout->addWidget(m_pagesButton);
    m_barLayout->addWidget(m_prevButton);
    m_barLayout->addWidget(m_nextButton);
    m_barLayout->addWidget(m_closeButton);

    placeBar(Settings::instance()->currentScreenGeometry().size());

    connect(m_pagesButton, &CustomWidget::clicked, this, &FullScreenWidget::showPagesMenu);
    connect(m_prevButton, &CustomWidget::clicked, this, &FullScreenWidget::prevPage);
    connect(m_nextButton, &CustomWidget::clicked, this, &FullScreenWidget::nextPage);
    connect(m_closeButton, &CustomWidget::clicked, this, &FullScreenWidget::appModeRequest);
}

QRect FullScreenWidget::barGeometry(const QSize &screenSize)
{
    // On a 1920 x 1080 screen the left edge is 960 - 125 = 835 and the top 1080 - 40 = 1040, so
    // the bar touches the bottom edge.
    return QRect(int(screenSize.width() * 0.5 - kBarWidth * 0.5), screenSize.height() - kBarHeight,
                 kBarWidth, kBarHeight);
}

void FullScreenWidget::placeBar(const QSize &screenSize)
{
    m_bar->setGeometry(barGeometry(screenSize));
}

void FullScreenWidget::setView(QWidget *view)
{
    m_view = view;
    if (!view)
        return;
    // Adding to the layout makes the view a child of this window, which stackUnder needs, since it
    // only orders siblings. Without that last step the view could cover the bar.
    m_mainLayout->addWidget(view);
    view->show();
    view->stackUnder(m_bar);
}

void FullScreenWidget::removeView()
{
    // This undoes only the layout entry. The view stays a child of this window and m_view still
    // names it, so it needs another parent before this window is destroyed, or it is deleted too.
    if (m_view)
        m_mainLayout->removeWidget(m_view);
}

void FullScreenWidget::setDocument(BDocument *document)
{
    m_document = document;
    m_pageCount = document ? document->pageCount() : 0;
    readCurrentIndex();
    m_pagesMenu.clear();
    for (int page = 1; page <= m_pageCount; ++page)
        m_pagesMenu.addAction(tr("Page %1").arg(page));
}

void FullScreenWidget::showOverScreen()
{
    const QRect screen = Settings::instance()->currentScreenGeometry();
    setGeometry(screen);
    placeBar(screen.size());
    showNormal();
    m_bar->raise();
}

void FullScreenWidget::prevPage()
{
    if (m_document)
        m_document->previousPage();
    readCurrentIndex();
}

void FullScreenWidget::nextPage()
{
    if (m_document)
        m_document->nextPage();
    readCurrentIndex();
}

void FullScreenWidget::showPagesMenu()
{
    QPoint anchor = m_bar->mapToGlobal(m_pagesButton->geometry().topLeft());
    const QList<QAction *> entries = m_pagesMenu.actions();
    // The menu is lifted by one entry height per page, so that it opens upwards: 10 entries of 22
    // pixels, with the gap, put it 225 above the button's top edge.
    if (!entries.isEmpty())
        anchor.ry() -= m_pagesMenu.actionGeometry(entries.first()).height() * m_pageCount;
    anchor.ry() -= kMenuGap;
    QAction *chosen = m_pagesMenu.exec(anchor);
    if (!chosen)
        return;
    bool isNumber = false;
    // The number is the second word of the entry's text: "Page 7" gives 7 and so index 6. A
    // translation of "Page %1" must keep the number after exactly one space.
    const int page = chosen->text().split(QLatin1Char(' ')).value(1).toInt(&isNumber);
    // The document itself refuses a page it no longer has.
    if (isNumber && m_document)
        m_document->setCurrentPage(page - 1);
    readCurrentIndex();
}

void FullScreenWidget::readCurrentIndex()
{
    if (m_document)
        m_currentIndex = m_document->currentPageIndex();
    refreshLabel();
}

void FullScreenWidget::refreshLabel()
{
    // The index counts from 0 and the label from 1: index 2 of 5 pages reads 3/5.
    m_pageLabel->setText(QString::number(m_currentIndex + 1) + QLatin1Char('/')
                         + QString::number(m_pageCount));
}

#include "moc_fullscreenwidget.cpp"
