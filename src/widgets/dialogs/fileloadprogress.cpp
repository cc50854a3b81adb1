/*
 * Shows a frameless waiting box of plain labels that its owner fills and shows while work runs.
 * Showing a path and reporting progress only change label texts and visibility, so nothing here
 * measures the work itself. The constructor also puts the box on the whole application as an event
 * filter, through which it sees other windows come and go. That filter and the hide handler share
 * two fields that tell a hide made for a modal question from one made by the owner.
 */
#include "fileloadprogress.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace {
const QColor kBackground(41, 45, 49);
const QSize kInitialSize(332, 52);

void makeTextWhite(QLabel *label)
{
    QPalette palette = label->palette();
    // A palette keeps separate colours for each group, so setting one alone would change the
    // text's colour when the window loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}
} // namespace

FileLoadProgress::FileLoadProgress(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("FileLoadProgress"));
    setWindowTitle(tr("Form"));
    resize(kInitialSize);

    auto *layout = new QVBoxLayout(this);
    m_description = new QLabel(tr("Loading .. please wait"), this);
    m_description->setObjectName(QStringLiteral("label_Description"));
    layout->addWidget(m_description);

    auto *row = new QHBoxLayout();
    m_pathDescription = new QLabel(tr("File:"), this);
    m_pathDescription->setObjectName(QStringLiteral("label_FilePath_Description"));
    m_path = new QLabel(tr("file path"), this);
    m_path->setObjectName(QStringLiteral("label_FilePath"));
    row->addWidget(m_pathDescription);
    row->addWidget(m_path, 1);
    layout->addLayout(row);
    m_pages = new QLabel(this);
    m_pages->setObjectName(QStringLiteral("label_Pages"));
    m_pages->hide();
    layout->addWidget(m_pages);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColor(kBackground);
    setThemeObject(QStringLiteral("FileLoadProgress"));
    for (QLabel *label : {m_description, m_pathDescription, m_path, m_pages})
        makeTextWhite(label);
    // A question asked in the middle of the work (the password of a protected lesson) opens
    // over the middle of the window, where this box stands: the box makes way for it.
    qApp->installEventFilter(this);
}

bool FileLoadProgress::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Every widget's events pass here, so the cheap type test comes first. The box's own show and
    // hide are left out, since the calls below cause them.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
        && watched != this) {
        auto *widget = static_cast<QWidget *>(watched);
        // While the box is already hidden, a second modal window fails the isVisible test, so the
        // first question stays the one waited for.
        if (type == QEvent::Show && widget->isWindow() && widget->isModal() && isVisible()) {
            m_question = widget;
            // hide() delivers the hide event before it returns; the flag, raised just around it,
            // makes hideEvent keep m_question.
            m_steppingAside = true;
            hide();
            m_steppingAside = false;
        } else if (type == QEvent::Hide && m_question == widget) {
            m_question.clear();
            show();
            raise();
        }
    }
    return CustomWidget::eventFilter(watched, event);
}

void FileLoadProgress::hideEvent(QHideEvent *event)
{
    // Hidden by its owner, the work is over: a question closing later brings nothing back.
    if (!m_steppingAside)
        m_question.clear();
    CustomWidget::hideEvent(event);
}

void FileLoadProgress::showProgress(const QString &path)
{
    const bool named = !path.isEmpty();
    m_path->setText(path);
    m_pathDescription->setVisible(named);
    m_path->setVisible(named);
    // Clears only these two bits, so a minimized box comes back at normal size and other state
    // flags stay.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    raise();
}

void FileLoadProgress::setPageProgress(int pagesRead, int pageCount)
{
    setDetail(tr("Page %1 of %2").arg(pagesRead).arg(pageCount));
}

void FileLoadProgress::setDescription(const QString &text)
{
    m_description->setText(text);
}

void FileLoadProgress::setDetail(const QString &text)
{
    m_pages->setText(text);
    m_pages->show();
}

QString FileLoadProgress::pageProgress() const
{
    // isHidden tells whether the label itself was hidden, so the text is still reported while the
    // whole box is out of sight.
    return m_pages->isHidden() ? QString() : m_pages->text();
}

QString FileLoadProgress::description() const
{
    return m_description->text();
}

QString FileLoadProgress::filePath() const
{
    return m_path->text();
}

bool FileLoadProgress::isFilePathShown() const
{
    return !m_path->isHidden();
}

#include "moc_fileloadprogress.cpp"
