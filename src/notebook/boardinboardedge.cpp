/*
 * Builds a centred row of square buttons for the notebook panel and turns clicks on them into
 * signals. Tool buttons carry their tool number in a dynamic property; one shared slot reads it
 * back, moves the checked mark and emits changedTool. Action buttons carry no such property, and
 * their clicks go straight out as signals of the bar.
 */
#include "boardinboardedge.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSpacerItem>

#include <cmath>

namespace {
const QString kPictures
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/BoardInBoard/");
// Holds the Tool as an int. A button without this property is not a tool, and onToolClicked
// ignores it.
const char *const kToolProperty = "notebookTool";
constexpr int kButtonSide = 40;
} // namespace

BoardInBoardEdge::BoardInBoardEdge(QWidget *parent)
    : CustomWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin at the end share the spare width, which keeps the buttons centred.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Minimum));

    struct ToolButton
    {
        const char *name;
        const char *picture;
        Tool tool;
        const char *caption;
    };
    // QT_TR_NOOP only marks the captions for translation; the tr() call in addButton looks them
    // up.
    const ToolButton tools[] = {{"select", "Select", Select, QT_TR_NOOP("Select")},
                                {"roam", "Roam", Roam, QT_TR_NOOP("Move")},
                                {"pen", "Pen", Pen, QT_TR_NOOP("Pen")},
                                {"eraser", "Eraser", Eraser, QT_TR_NOOP("Eraser")},
                                {"text", "Text", Text, QT_TR_NOOP("Text")},
                                {"anchor", "anchor", Anchor, QT_TR_NOOP("Anchor")}};
    for (const ToolButton &entry : tools) {
        const QString picture = QString::fromLatin1(entry.picture);
        CustomWidget *button
                = addButton(QString::fromLatin1(entry.name), picture + ".png",
                            picture + "Active.png", QString::fromLatin1(entry.caption));
        button->setProperty(kToolProperty, int(entry.tool));
        connect(button, &CustomWidget::clicked, this, &BoardInBoardEdge::onToolClicked);
        if (entry.tool == Pen || entry.tool == Eraser)
            button->setProperty("tool", QStringLiteral("pen"));
        // The pen starts checked without a changedTool signal. The view's init() starts with the
        // pen too, so the two agree from the beginning.
        if (entry.tool == Pen) {
            button->setChecked(true);
            m_checkedButton = button;
        }
    }

    struct ActionButton
    {
        const char *name;
        const char *picture;
        void (BoardInBoardEdge::*signal)();
        const char *caption;
    };
    const ActionButton actions[]
            = {{"saveImage", "SaveAsImage", &BoardInBoardEdge::saveImage, QT_TR_NOOP("Picture")},
               {"clear", "Trash", &BoardInBoardEdge::clearNotebook, QT_TR_NOOP("Clear")},
               {"saveNotebook", "SaveAsNote", &BoardInBoardEdge::saveNotebook, QT_TR_NOOP("Save")},
               {"open", "Folder", &BoardInBoardEdge::loadNotebook, QT_TR_NOOP("Open")},
               {"close", "Close", &BoardInBoardEdge::hideBoardInBoard, QT_TR_NOOP("Close")}};
    for (const ActionButton &entry : actions) {
        const QString picture = QString::fromLatin1(entry.picture);
        CustomWidget *button
                = addButton(QString::fromLatin1(entry.name), picture + ".png",
                            picture + "Active.png", QString::fromLatin1(entry.caption));
        // One signal is connected directly to another, so an action needs no slot here: its table
        // row is enough.
        connect(button, &CustomWidget::clicked, this, entry.signal);
    }

    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// The new button is a child of the bar, which deletes it; m_buttons and m_checkedButton are plain
// pointers to such children. The layout must already be set, since the button is added through
// layout().
CustomWidget *BoardInBoardEdge::addButton(const QString &name, const QString &picture,
                                          const QString &checkedPicture, const QString &caption)
{
    auto *button = new CustomWidget(this);
    button->setObjectName(name);
    button->setMinMaxDimensions(kButtonSide, kButtonSide);
    button->setIconPath(kPictures + picture, kPictures + checkedPicture);
    // Until the bar's pictures are there, a button names what it does.
    if (!QFile::exists(kPictures + picture))
        button->setText(tr(qPrintable(caption)));
    layout()->addWidget(button);
    m_buttons.append(button);
    return button;
}

// Works from the base side and not from the present size, so repeated calls do not add up. The
// result is rounded to the nearest pixel: a scale of 0.67 gives 26.8, hence 27.
void BoardInBoardEdge::applyScale(double scale)
{
    const int side = int(std::lround(kButtonSide * scale));
    for (CustomWidget *button : qAsConst(m_buttons))
        button->setMinMaxDimensions(side, side);
}

CustomWidget *BoardInBoardEdge::button(const QString &name) const
{
    for (CustomWidget *button : m_buttons) {
        if (button->objectName() == name)
            return button;
    }
    // An unknown name gives null, so callers have to check.
    return nullptr;
}

BoardInBoardEdge::Tool BoardInBoardEdge::checkedTool() const
{
    return m_checkedButton ? Tool(m_checkedButton->property(kToolProperty).toInt()) : Pen;
}

void BoardInBoardEdge::onToolClicked()
{
    // sender() is set only while a signal is being delivered; a direct call finds null here and
    // does nothing.
    auto *button = qobject_cast<CustomWidget *>(sender());
    if (!button || !button->property(kToolProperty).isValid())
        return;
    // The old button is unchecked before the new one is checked. In this order a click on the tool
    // already in use leaves it checked, and changedTool is emitted again.
    if (m_checkedButton)
        m_checkedButton->setChecked(false);
    button->setChecked(true);
    m_checkedButton = button;
    emit changedTool(Tool(button->property(kToolProperty).toInt()));
}

// The bar's own presses belong to the panel, which drags on them.
void BoardInBoardEdge::mousePressEvent(QMouseEvent *event)
{
    // An ignored mouse event is passed on by Qt to the parent widget.
    event->ignore();
}

void BoardInBoardEdge::mouseMoveEvent(QMouseEvent *event)
{
    // While the button is held, Qt offers moves to the bar first, so they must be ignored like the
    // press for the drag to go on.
    event->ignore();
}

void BoardInBoardEdge::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

#include "moc_boardinboardedge.cpp"
