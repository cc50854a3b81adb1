/*
 * Builds the board's context menu once and then fits it to each selection by showing and hiding
 * entries. The constructor makes the entries, submenus and pickers and joins them to the menu's
 * signals, through which commands leave this class. For a selection, updateForSelection() restores
 * the fixed display order, gathers the entries to show from the types of the selected objects,
 * takes away what each type rules out and applies the result. The paste state is only a stored
 * flag, so it must be set before that call. Pen and fill values travel both ways: the setters load
 * the pickers, and a pick is stored and sent on.
 */
#include "classicappmenu.h"

#include "board/classicwidgetmenu.h"
#include "board/viewcontroller.h"
#include "core/settings.h"
#include "ocr_speech/texttospeech.h"
#include "records/toolselection.h"
#include "widgets/palettes/colorpaletewidget.h"
#include "widgets/palettes/fillpaletewidget.h"
#include "widgets/palettes/penwidthwidget.h"

#include <QAction>
#include <QPair>
#include <QWidgetAction>

namespace {
// The fill colour that stands for "no fill": black with no alpha at all.
const QColor kNoFillColor = QColor(0, 0, 0, 0);
constexpr int kOpaque = 255;

// Returns a reference to the static pointer so that instance() can both test it and assign to it.
// It is null until the first call of instance().
ClassicAppMenu *&theMenu()
{
    static ClassicAppMenu *menu = nullptr;
    return menu;
}
} // namespace

// The parent counts only in the call that creates the menu; later calls return the same menu and
// ignore the argument.
ClassicAppMenu *ClassicAppMenu::instance(QWidget *parent)
{
    if (!theMenu())
        theMenu() = new ClassicAppMenu(parent);
    return theMenu();
}

ClassicAppMenu::ClassicAppMenu(QWidget *parent)
    : QMenu(parent)
{
    // The scale is read once, here. A base font of 9 points at a scale of 1.5 becomes 13 points,
    // cut down from 13.5.
    m_scale = Settings::instance()->uiScale;
    QFont scaled = font();
    // A font sized in pixels has no point size to scale; a tiny scale still leaves a legible one.
    if (scaled.pointSize() > 0)
        scaled.setPointSize(qMax(1, int(scaled.pointSize() * m_scale)));
    // The font must be set before buildMenu(), because the submenus and pickers copy font() while
    // they are being built.
    setFont(scaled);

    buildMenu();
    connectActions();
}

// The text has to be the untranslated source, marked with QT_TR_NOOP at the call so that the
// translation tools find it. It is translated here for display and remembered in m_sources for
// later language changes. The action belongs to this menu but does not appear in it until it is
// added.
QAction *ClassicAppMenu::makeAction(const char *text, const QString &iconPath,
                                    const QKeySequence &shortcut)
{
    auto *action = new QAction(tr(text), this);
    m_sources.insert(action, text);
    if (!iconPath.isEmpty())
        action->setIcon(QIcon(iconPath));
    action->setShortcut(shortcut);
    // Without this, some platforms leave shortcuts out of context menus.
    action->setShortcutVisibleInContextMenu(true);
    return action;
}

// Works like makeAction(): the source title is remembered, and the submenu appears only once
// addMenu() has been called for it.
QMenu *ClassicAppMenu::makeMenu(const char *title)
{
    auto *menu = new QMenu(tr(title), this);
    m_sources.insert(menu, title);
    return menu;
}

void ClassicAppMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Keys are either menus or actions, and the casts tell them apart. Changing a menu's title
    // also changes the text of its entry in the parent menu, so those entries need no record of
    // their own. An entry made without an m_sources record would keep its old language.
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        if (auto *menu = qobject_cast<QMenu *>(it.key()))
            menu->setTitle(tr(it.value()));
        else if (auto *action = qobject_cast<QAction *>(it.key()))
            action->setText(tr(it.value()));
    }
}

// Wraps a picker widget in a submenu of its own. The widget action takes ownership of the picker,
// which is why the pickers are created without a parent.
ClassicWidgetMenu *ClassicAppMenu::makePicker(const char *title, QWidget *picker)
{
    auto *pickerMenu = new ClassicWidgetMenu(this);
    pickerMenu->setTitle(tr(title));
    m_sources.insert(pickerMenu, title);
    pickerMenu->setFont(font());
    auto *holder = new QWidgetAction(pickerMenu);
    holder->setDefaultWidget(picker);
    pickerMenu->addAction(holder);
    return pickerMenu;
}

void ClassicAppMenu::buildMenu()
{
    // Only the property editor, OCR and slicing entries carry a picture; the others show
    // their text alone.
    // Block 1: clipboard and the selection as a whole.
    m_cut = makeAction(QT_TR_NOOP("Cut"), QString(), QKeySequence(Qt::CTRL + Qt::Key_X));
    m_copy = makeAction(QT_TR_NOOP("Copy"), QString(), QKeySequence(Qt::CTRL + Qt::Key_C));
    m_paste = makeAction(QT_TR_NOOP("Paste"), QString(), QKeySequence(Qt::CTRL + Qt::Key_V));
    m_delete = makeAction(QT_TR_NOOP("Delete"), QString(), QKeySequence(Qt::Key_Delete));
    m_clone = makeAction(QT_TR_NOOP("Clone"), QString());
    m_propertyEditor = makeAction(QT_TR_NOOP("Show Property Editor"),
                                  QStringLiteral(":/icons/icons/classicMenu/property.png"));
    m_copyToDocument = makeAction(QT_TR_NOOP("Copy To Document"), QString());

    // Block 2: the pickers.
    m_penWidthWidget = new PenWidthWidget;
    m_penWidthWidget->setBackgroundColor(Qt::transparent);
    connect(m_penWidthWidget, &PenWidthWidget::widthChanged, this,
            &ClassicAppMenu::widgetWidthChanged);
    connect(m_penWidthWidget, &PenWidthWidget::objectBorderChanged, this,
            &ClassicAppMenu::objectBorderChanged);

    m_penPalette = new ColorPaleteWidget;
    m_penPalette->setExtraColor(Qt::transparent);
    connect(m_penPalette, &ColorPaleteWidget::colorChanged, this,
            &ClassicAppMenu::widgetPenColorChanged);

    m_fillPalette = new FillPaleteWidget;
    m_fillPalette->setExtraColor(Qt::transparent);
    connect(m_fillPalette, &FillPaleteWidget::colorChanged, this,
            &ClassicAppMenu::widgetFillColorChanged);
    // The signal is overloaded, so the variant that carries a whole colour is chosen explicitly;
    // its handler takes the new opacity from that colour's alpha.
    connect(m_fillPalette, qOverload<QColor>(&FillPaleteWidget::opacityChanged), this,
            &ClassicAppMenu::widgetFillOpacityChanged);
    connect(m_fillPalette, &FillPaleteWidget::objectFillChanged, this,
            &ClassicAppMenu::objectFillChanged);

    ClassicWidgetMenu *penWidthMenu = makePicker(QT_TR_NOOP("Pen width"), m_penWidthWidget);
    ClassicWidgetMenu *penColorMenu = makePicker(QT_TR_NOOP("Pen colour"), m_penPalette);
    ClassicWidgetMenu *fillColorMenu = makePicker(QT_TR_NOOP("Fill colour"), m_fillPalette);

    // Block 3: arrangement.
    m_groupMenu = makeMenu(QT_TR_NOOP("Group"));
    m_groupMenu->setFont(font());
    m_group = makeAction(QT_TR_NOOP("Group"), QString());
    m_ungroup = makeAction(QT_TR_NOOP("Ungroup"), QString());
    m_groupMenu->addAction(m_group);
    m_groupMenu->addAction(m_ungroup);

    m_orderMenu = makeMenu(QT_TR_NOOP("Order"));
    m_orderMenu->setFont(font());
    m_toFront = makeAction(QT_TR_NOOP("Bring Item To Front"), QString());
    m_toTop = makeAction(QT_TR_NOOP("Bring Item To Top"), QString());
    m_toBottom = makeAction(QT_TR_NOOP("Send Item To Bottom"), QString());
    m_toBack = makeAction(QT_TR_NOOP("Send Item To Back"), QString());
    m_orderMenu->addActions({m_toFront, m_toTop, m_toBottom, m_toBack});

    m_alignMenu = makeMenu(QT_TR_NOOP("Align"));
    m_alignMenu->setFont(font());
    // Each source text is paired with the alignment value that align() will carry. The texts stay
    // untranslated here because m_sources needs them in that form.
    const QList<QPair<const char *, int>> edges
            = {{QT_TR_NOOP("Top"), ViewController::AlignTop},
               {QT_TR_NOOP("Vertical Center"), ViewController::AlignVerticalCentre},
               {QT_TR_NOOP("Bottom"), ViewController::AlignBottom},
               {QT_TR_NOOP("Left"), ViewController::AlignLeft},
               {QT_TR_NOOP("Horizontal Center"), ViewController::AlignHorizontalCentre},
               {QT_TR_NOOP("Right"), ViewController::AlignRight}};
    for (const auto &edge : edges) {
        auto *action = new QAction(tr(edge.first), m_alignMenu);
        m_sources.insert(action, edge.first);
        // Copied so that each lambda keeps its own value after the loop has moved on. These
        // actions are connected here and not in connectActions(), since Qt::UniqueConnection does
        // not work with lambdas and repeated calls would pile up connections.
        const int value = edge.second;
        connect(action, &QAction::triggered, this, [this, value]() { emit align(value); });
        m_alignMenu->addAction(action);
    }

    m_voteSettings = makeAction(QT_TR_NOOP("Vote settings"), QString());

    // Block 4.
    m_selectAll
            = makeAction(QT_TR_NOOP("Select All"), QString(), QKeySequence(Qt::CTRL + Qt::Key_A));

    // Block 5: commands for the objects themselves.
    m_editHyperlink = makeAction(QT_TR_NOOP("Edit hyperlink"), QString());
    m_readAloud = makeAction(QT_TR_NOOP("Read Aloud"), QString());
    m_replay = makeAction(QT_TR_NOOP("Replay"), QString());
    m_lock = makeAction(QT_TR_NOOP("Lock"), QString());
    m_edit = makeAction(QT_TR_NOOP("Edit"), QString());
    m_center = makeAction(QT_TR_NOOP("Center"), QString());
    m_radius = makeAction(QT_TR_NOOP("Radius"), QString());
    m_inscribed = makeAction(QT_TR_NOOP("Inscribed Circle"), QString());
    m_export = makeAction(QT_TR_NOOP("Export"), QString());
    m_setAsBackground = makeAction(QT_TR_NOOP("Set As Background"), QString());
    m_flip = makeAction(QT_TR_NOOP("Flip"), QString());
    m_mirrored = makeAction(QT_TR_NOOP("Mirrored"), QString());
    m_animation = makeAction(QT_TR_NOOP("Animation"), QString());
    m_recognizeHandwriting = makeAction(QT_TR_NOOP("Recognize handwriting"), QString());
    m_imageOcr = makeAction(QT_TR_NOOP("Image Ocr"),
                            QStringLiteral(":/icons/icons/imageOcr/menuIcon.png"));
    m_imageSlice = makeAction(
            QT_TR_NOOP("Image Slice"),
            QStringLiteral(":/icons/icons/modernMenu/EditMenu/moreMenu/ImageSlice.png"));
    // This list is used three times: to fill the menu, to extend the display order, and in
    // updateForSelection() as the entries offered for a selection. An action added here therefore
    // appears for each type that hiddenFor() does not exclude it from, unless it is also named
    // among the exceptions in updateForSelection().
    m_objectActions = {m_lock,
                       m_edit,
                       m_center,
                       m_radius,
                       m_inscribed,
                       m_export,
                       m_setAsBackground,
                       m_flip,
                       m_mirrored,
                       m_animation,
                       m_recognizeHandwriting,
                       m_imageOcr,
                       m_imageSlice};

    // Adding in display order; "Copy To Document" waits for desktop mode and "Edit" for the
    // first update, which places both in their blocks.
    addActions({m_cut, m_copy, m_paste, m_delete, m_clone, m_propertyEditor});
    if (Settings::instance()->desktopModeActive)
        addAction(m_copyToDocument);
    // Separators are collected in the order they are added, and m_displayOrder takes them by
    // index, 0 to 4. A separator added or removed here needs the same change there.
    m_separators.append(addSeparator());
    // addMenu() returns the action that stands for the submenu. Showing or hiding that action
    // shows or hides the whole submenu entry.
    m_penWidthEntry = addMenu(penWidthMenu);
    m_penColorEntry = addMenu(penColorMenu);
    m_fillColorEntry = addMenu(fillColorMenu);
    m_separators.append(addSeparator());
    m_groupEntry = addMenu(m_groupMenu);
    m_orderEntry = addMenu(m_orderMenu);
    m_alignEntry = addMenu(m_alignMenu);
    addAction(m_voteSettings);
    m_separators.append(addSeparator());
    addAction(m_selectAll);
    m_separators.append(addSeparator());
    addActions({m_editHyperlink, m_readAloud, m_replay});
    for (QAction *entry : qAsConst(m_objectActions)) {
        if (entry != m_edit)
            addAction(entry);
    }
    m_separators.append(addSeparator());

    // The full order of the menu, including the entries not added yet. placeEntries() rebuilds the
    // menu from this list and updateForSelection() walks it to set visibility, so an entry missing
    // here would vanish from the menu at the first update.
    m_displayOrder = {m_cut,
                      m_copy,
                      m_paste,
                      m_delete,
                      m_clone,
                      m_propertyEditor,
                      m_copyToDocument,
                      m_separators.at(0),
                      m_penWidthEntry,
                      m_penColorEntry,
                      m_fillColorEntry,
                      m_separators.at(1),
                      m_groupEntry,
                      m_orderEntry,
                      m_alignEntry,
                      m_voteSettings,
                      m_separators.at(2),
                      m_selectAll,
                      m_separators.at(3),
                      m_editHyperlink,
                      m_readAloud,
                      m_replay};
    m_displayOrder += m_objectActions;
    m_displayOrder.append(m_separators.at(4));
}

// Runs at the end of construction and again after each update, and needs the actions from
// buildMenu() to exist.
void ClassicAppMenu::connectActions()
{
    using Signal = void (ClassicAppMenu::*)();
    const QList<QPair<QAction *, Signal>> commands = {
            {m_cut, &ClassicAppMenu::cut},
            {m_copy, &ClassicAppMenu::copy},
            {m_paste, &ClassicAppMenu::paste},
            {m_delete, &ClassicAppMenu::itemDelete},
            {m_clone, &ClassicAppMenu::cloneItem},
            {m_propertyEditor, &ClassicAppMenu::showPropertyBrowser},
            {m_copyToDocument, &ClassicAppMenu::copyToDocument},
            {m_group, &ClassicAppMenu::group},
            {m_ungroup, &ClassicAppMenu::ungroup},
            {m_toFront, &ClassicAppMenu::itemToFront},
            {m_toTop, &ClassicAppMenu::itemToTop},
            {m_toBottom, &ClassicAppMenu::itemToBottom},
            {m_toBack, &ClassicAppMenu::itemToBack},
            {m_voteSettings, &ClassicAppMenu::showVoteSettings},
            {m_selectAll, &ClassicAppMenu::selectAll},
            {m_editHyperlink, &ClassicAppMenu::editHyperLink},
            {m_readAloud, &ClassicAppMenu::readAloud},
            {m_replay, &ClassicAppMenu::replay},
            {m_lock, &ClassicAppMenu::lock},
            {m_edit, &ClassicAppMenu::editObject},
            {m_center, &ClassicAppMenu::center},
            {m_radius, &ClassicAppMenu::radius},
            {m_inscribed, &ClassicAppMenu::inscribed},
            {m_export, &ClassicAppMenu::itemExport},
            {m_setAsBackground, &ClassicAppMenu::setAsBackground},
            {m_flip, &ClassicAppMenu::reversal},
            {m_mirrored, &ClassicAppMenu::mirrored},
            {m_animation, &ClassicAppMenu::smartAnimation},
            {m_recognizeHandwriting, &ClassicAppMenu::recognizeHandwriting},
            {m_imageOcr, &ClassicAppMenu::imageOcr},
            {m_imageSlice, &ClassicAppMenu::imageSlice},
    };
    // Qt::UniqueConnection makes a repeated call add nothing. Without it, one click on Cut after
    // three updates would emit cut() four times.
    for (const auto &command : commands)
        connect(command.first, &QAction::triggered, this, command.second, Qt::UniqueConnection);
}

void ClassicAppMenu::placeEntries()
{
    // Once the order is right, later updates stop here and the menu is not rebuilt. The first
    // update always gets past this test, because buildMenu() leaves Edit out.
    if (actions() == m_displayOrder)
        return;
    // actions() returns a copy of the list, so entries can be removed while it is walked.
    // removeAction() only detaches an entry and does not delete it, which allows the same pointers
    // to be added again below.
    for (QAction *entry : actions())
        removeAction(entry);
    addActions(m_displayOrder);
}

// Names the entries that one selected object rules out. The choice goes by tool group, and the
// exact type matters only among the shapes. The result is subtracted from what the selection
// offers, so naming an entry that was not offered has no effect.
QSet<QAction *> ClassicAppMenu::hiddenFor(int type) const
{
    const ToolSelection::Tools group = ToolSelection::toolGroup(type);
    switch (group) {
    case ToolSelection::T_PEN:
        return {m_edit, m_center, m_radius, m_inscribed, m_setAsBackground, m_fillColorEntry};
    case ToolSelection::T_LINE:
    case ToolSelection::T_MULTIMEDIA:
    case ToolSelection::T_VIDEO_GIF:
        return {m_recognizeHandwriting, m_edit,          m_center, m_radius, m_inscribed,
                m_setAsBackground,      m_fillColorEntry};
    case ToolSelection::T_GROUP:
        return {m_edit, m_setAsBackground, m_center, m_radius, m_inscribed};
    case ToolSelection::T_TEXT:
    case ToolSelection::T_CHART:
        return {m_recognizeHandwriting, m_setAsBackground, m_center, m_radius, m_inscribed};
    case ToolSelection::T_TABLE:
        return {m_edit, m_recognizeHandwriting, m_setAsBackground, m_center, m_radius, m_inscribed};
    case ToolSelection::T_SHAPE:
    case ToolSelection::T_COMPLEX_SHAPE: {
        // Starts from what the shapes have in common and adds to it by exact type. In group
        // T_SHAPE, a circle keeps Center and Radius but loses Inscribed Circle; a triangle keeps
        // Inscribed Circle but loses the other two; a shape that is neither loses all three. Fill
        // colour stays for T_SHAPE and goes for T_COMPLEX_SHAPE.
        QSet<QAction *> hidden = {m_recognizeHandwriting, m_edit, m_setAsBackground};
        if (type != ToolSelection::T_SHAPE_CIRCLE)
            hidden += {m_center, m_radius};
        if (group != ToolSelection::T_SHAPE)
            hidden.insert(m_fillColorEntry);
        if (type != ToolSelection::T_SHAPE_TRIANGLE
            && type != ToolSelection::T_SHAPE_RIGHT_TRIANGLE)
            hidden.insert(m_inscribed);
        return hidden;
    }
    case ToolSelection::T_SHAPE_2DCOORDSYSTEM:
    case ToolSelection::T_SHAPE_3DCOORDSYSTEM:
        return {m_recognizeHandwriting, m_edit, m_setAsBackground, m_center, m_radius, m_inscribed};
    case ToolSelection::T_IMAGE:
        return {m_edit, m_center, m_radius, m_inscribed, m_fillColorEntry, m_recognizeHandwriting};
    case ToolSelection::T_SCRATCHCARD:
        return {m_recognizeHandwriting,
                m_edit,
                m_setAsBackground,
                m_center,
                m_radius,
                m_inscribed,
                m_animation,
                m_export,
                m_replay,
                m_lock,
                m_copyToDocument};
    // Types without a case of their own, votes among them, rule nothing out here; votes are dealt
    // with in updateForSelection().
    default:
        return {};
    }
}

// Takes one type per selected object; an empty list means that nothing is selected. The steps
// depend on their order: offer entries by count, subtract by type, let a vote override, then
// apply.
void ClassicAppMenu::updateForSelection(const QList<int> &types)
{
    placeEntries();

    const int count = types.size();
    const bool desktopMode = Settings::instance()->desktopModeActive;
    QSet<QAction *> shown;
    // With nothing selected, Paste is left out altogether when there is nothing to paste. With a
    // selection it stays visible and is only greyed out by the setEnabled() call near the end.
    if (count == 0) {
        if (m_pasteEnabled)
            shown.insert(m_paste);
        shown.insert(m_selectAll);
    } else {
        shown = {m_cut,           m_copy,          m_paste,      m_delete,    m_clone,
                 m_penWidthEntry, m_penColorEntry, m_orderEntry, m_selectAll, m_replay};
        // Export, Image Ocr and Image Slice are held back here because they are offered for a
        // single object only, in the branch for a count of one.
        for (QAction *entry : qAsConst(m_objectActions)) {
            if (entry != m_export && entry != m_imageOcr && entry != m_imageSlice)
                shown.insert(entry);
        }
        // In desktop mode Copy To Document comes in and Set As Background goes, whatever is
        // selected. The type rules below can still take Copy To Document away, as they do for a
        // scratchcard.
        if (desktopMode) {
            shown.insert(m_copyToDocument);
            shown.remove(m_setAsBackground);
        }

        if (count == 1) {
            const int type = types.first();
            const ToolSelection::Tools group = ToolSelection::toolGroup(type);
            shown += {m_propertyEditor, m_editHyperlink, m_export};
            if (group == ToolSelection::T_SHAPE)
                shown.insert(m_fillColorEntry);
            // A single object can be offered the Group submenu only if it is itself a group, which
            // can then be ungrouped. Two or more objects get the submenu whatever their types.
            if (type == ToolSelection::T_GROUP)
                shown.insert(m_groupEntry);
            if (type == ToolSelection::T_TEXT && TextToSpeech::isAvailable())
                shown.insert(m_readAloud);
            if (group == ToolSelection::T_IMAGE)
                shown.insert(m_imageOcr);
            if (group == ToolSelection::T_IMAGE || group == ToolSelection::T_VIDEO_GIF)
                shown.insert(m_imageSlice);
        } else {
            shown += {m_fillColorEntry, m_groupEntry, m_alignEntry};
        }
    }

    bool hasVote = false;
    for (int type : types) {
        // Subtracting for each object leaves only what suits the whole selection. For an image
        // together with a text, the image takes away Edit and Fill colour and the text takes away
        // Set As Background, while Align and Lock remain. This must follow the additions above, or
        // they would bring excluded entries back.
        shown -= hiddenFor(type);
        if (ToolSelection::toolGroup(type) == ToolSelection::T_VOTE)
            hasVote = true;
    }
    // A vote can only be deleted or set up, whatever else is selected with it.
    if (hasVote)
        shown = {m_delete, m_voteSettings};

    // Only top-level entries are set; the contents of submenus stay as they are. Separators remain
    // visible even beside an empty block, since QMenu by default merges neighbouring separators
    // and drops those at either end.
    for (QAction *entry : qAsConst(m_displayOrder)) {
        if (entry->isSeparator())
            entry->setVisible(!hasVote);
        else
            entry->setVisible(shown.contains(entry));
    }
    m_paste->setEnabled(m_pasteEnabled);

    connectActions();
}

void ClassicAppMenu::setPenWidth(int width)
{
    m_penWidth = width;
    m_penWidthWidget->setWidth(width);
}

// The pen colour is kept fully opaque: a red with alpha 128 is stored and shown with alpha 255.
void ClassicAppMenu::setPenColor(const QColor &color)
{
    m_penColor = color;
    if (m_penColor.alpha() < kOpaque)
        m_penColor.setAlpha(kOpaque);
    m_penPalette->setSelectedColor(m_penColor);
}

void ClassicAppMenu::setFillColor(const QColor &color)
{
    m_fillColor = color;
    // Compared by value, so a transparent black in any colour model counts as "no fill".
    if (color.isValid() && color.rgba() == kNoFillColor.rgba()) {
        // An invalid colour leaves the palette without a selected one, and the opacity is shown as
        // full instead of the 0 that the alpha would give. m_fillColor still holds the transparent
        // colour that was passed in.
        m_fillPalette->setSelectedColor(QColor());
        m_fillPalette->setOpacity(kOpaque);
        return;
    }
    // The palette takes colour and opacity apart. A red with alpha 128 is selected as opaque red
    // with the opacity set to 128, while m_fillColor keeps the colour undivided.
    QColor opaque = color;
    opaque.setAlpha(kOpaque);
    m_fillPalette->setSelectedColor(opaque);
    m_fillPalette->setOpacity(color.alpha());
}

// Finds an entry by its text as displayed, so in the current language, whether or not it is
// visible. Top-level entries are searched before the contents of submenus: in English, "Group"
// gives the submenu's entry and not the command inside it. Returns null when nothing matches.
QAction *ClassicAppMenu::action(const QString &text) const
{
    const QList<QAction *> own = m_displayOrder;
    for (QAction *entry : own) {
        if (!entry->isSeparator() && entry->text() == text)
            return entry;
    }
    for (QAction *entry : own) {
        if (!entry->menu())
            continue;
        const QList<QAction *> inner = entry->menu()->actions();
        for (QAction *innerEntry : inner) {
            if (innerEntry->text() == text)
                return innerEntry;
        }
    }
    return nullptr;
}

// Only records the state; the Paste entry itself changes at the next updateForSelection().
void ClassicAppMenu::pasteAvailable()
{
    m_pasteEnabled = true;
}

void ClassicAppMenu::pasteNotAvailable()
{
    m_pasteEnabled = false;
}

// The value comes from the picker, which already shows it, so it is stored and passed on without
// being written back.
void ClassicAppMenu::widgetWidthChanged(int width)
{
    m_penWidth = width;
    emit widthChanged(width);
}

void ClassicAppMenu::widgetPenColorChanged(QColor color)
{
    m_penColor = color;
    emit penColorChanged(color);
}

// The colour is sent before objectFillChanged(), so directly connected receivers of the second
// signal run when the new colour has already been delivered.
void ClassicAppMenu::widgetFillColorChanged(QColor color)
{
    m_fillColor = color;
    emit fillColorChanged(color);
    emit objectFillChanged();
}

// The colour arrives with the new alpha in it and goes out through the same signal as a colour
// pick, but this handler does not emit objectFillChanged().
void ClassicAppMenu::widgetFillOpacityChanged(QColor color)
{
    m_fillColor = color;
    emit fillColorChanged(color);
}

#include "moc_classicappmenu.cpp"
