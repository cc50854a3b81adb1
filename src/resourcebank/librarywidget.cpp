#include "librarywidget.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

LibraryWidget::LibraryWidget(QWidget *parent)
    : CustomWidget(parent)
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("libraryWidget"));
    m_status->setObjectName(QStringLiteral("labelLibraryStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    retranslate();
}

void LibraryWidget::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LibraryWidget::retranslate()
{
    m_status->setText(tr("Resource libraries are not available yet."));
}
