// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/contrast.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/textwidget.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/baroverflowpanel.h"
#include "ui/touch/customtoolcheckerbutton.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialogeraser.h"
#include "ui/touch/moderndialogmagnifier.h"
#include "ui/touch/moderndialogmultitool.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/moderndialogscratch.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QDir>
#include <QLabel>

#include <memory>

namespace {
QRect inWindow(QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

QRect onScreen(QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

QString described(QWidget *widget)
{
    const QRect r = inWindow(widget);
    QString name = widget->objectName();
    if (auto *button = qobject_cast<ModernMenuButton *>(widget))
        name = button->iconName();
    return QStringLiteral("%1 at %2,%3 %4x%5")
            .arg(name)
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
}

// Whether resting the pointer on the middle of the button shows a tool tip.
bool namedByToolTip(QWidget *button)
{
    QWidget *widget = button->childAt(button->rect().center());
    if (!widget)
        widget = button;
    while (widget->toolTip().isEmpty() && widget != button)
        widget = widget->parentWidget();
    return !widget->toolTip().isEmpty();
}

// Every caption shown inside the widget is at least at the reading size and whole: its text
// at its font fits the room its label has, and the label lies inside what holds it.
void checkCaptions(QWidget *root, const QString &name)
{
    const int reading = BarFit::readingPixelSize();
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        const QString what = name + QStringLiteral(": \"") + label->text()
                             + QStringLiteral("\" in ") + label->parentWidget()->objectName();
        QVERIFY2(label->font().pixelSize() >= reading,
                 qPrintable(what + QStringLiteral(" at %1 px").arg(label->font().pixelSize())));
        const int room = label->wordWrap() ? label->contentsRect().width() * 2
                                           : label->contentsRect().width();
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(needed <= room,
                 qPrintable(what + QStringLiteral(" needs %1 px of %2").arg(needed).arg(room)));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                 qPrintable(what + QStringLiteral(" cut by its holder")));
    }
    for (TextWidget *text : root->findChildren<TextWidget *>()) {
        if (!text->isVisibleTo(root) || text->text().isEmpty())
            continue;
        const QString what = name + QStringLiteral(": \"") + text->text() + QLatin1Char('"');
        QVERIFY2(text->textFont().pixelSize() >= reading,
                 qPrintable(what + QStringLiteral(" at %1 px").arg(text->textFont().pixelSize())));
        const int room = text->rotationAngle() % 180 == 0 ? text->width() : text->height();
        const int needed = QFontMetrics(text->textFont()).horizontalAdvance(text->text());
        QVERIFY2(needed <= room,
                 qPrintable(what + QStringLiteral(" needs %1 px of %2").arg(needed).arg(room)));
    }
}

ModernMenuButton *barButton(ModernMenu *bar, const QString &icon)
{
    for (ModernMenuButton *button : bar->barButtons()) {
        if (button->iconName() == icon)
            return button;
    }
    return nullptr;
}
} // namespace

// The real main window at the size of a classroom board's screen and of a laptop's, at the
// three interface scales, with the touch bar at the bottom and on the left, with and without
// a selection: every button of the bar is on the screen at its full scaled size or in the
// bar's overflow panel, its caption is at reading size, the pull-out handles are on the
// screen, and the pen and Draw bands and the selection's column stay inside it. The bar with
// each band open and the selection's column are photographed into "barfit" beside the test,
// or into the folder TAVRIN_TEST_SHOTS names.
class TestMainWindowBarFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyControlIsOnScreenAndFullSized_data();
    void everyControlIsOnScreenAndFullSized();

private:
    void openWindow(const QSize &screen, double scale, int position);
    // Taps a bar button where a person finds it: on the bar, or through the overflow panel.
    void tap(const QString &icon);
    void checkBand(CustomToolDialog *band, const QString &name);
    // Opens the selection's command list from its "…" button and checks that every command
    // in it stands inside the screen and clear of the bar, then goes back to the column.
    void checkCommandList(const QString &name);
    void shoot(const QString &name);

    std::unique_ptr<MainWindow> m_window;
    QString m_shots;
    QString m_tag;
    // A bar button's size across and along the bar at scale 1, at the bottom and on the left.
    QSize m_unitBottom;
    QSize m_unitLeft;
};

void TestMainWindowBarFit::initTestCase()
{
    const QByteArray named = qgetenv("TAVRIN_TEST_SHOTS");
    m_shots = named.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("barfit"))
                              : QString::fromLocal8Bit(named);
    QVERIFY(QDir().mkpath(m_shots));
    for (int position : {int(MP_BOTTOM), int(MP_LEFT)}) {
        openWindow(QSize(1920, 1080), 1.0, position);
        ModernMenuButton *home = barButton(m_window->touchMenu(), QStringLiteral("menu_home"));
        QVERIFY(home);
        (position == MP_BOTTOM ? m_unitBottom : m_unitLeft) = home->size();
        m_window.reset();
    }
}

void TestMainWindowBarFit::cleanup()
{
    m_window.reset();
    MainWindowRig::prepareSettings(false);
}

void TestMainWindowBarFit::openWindow(const QSize &screen, double scale, int position)
{
    MainWindowRig::prepareSettings(false);
    Settings *settings = Settings::instance();
    settings->modernMenuPos = position;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->setGeometry(QRect(QPoint(), screen));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(m_window->size(), screen);
    QTRY_VERIFY(m_window->touchMenu()->isVisible());
    // The bar settles once its panels have taken their places.
    QTRY_VERIFY(barButton(m_window->touchMenu(), QStringLiteral("menu_redo"))->isVisible());
}

void TestMainWindowBarFit::tap(const QString &icon)
{
    ModernMenu *bar = m_window->touchMenu();
    ModernMenuButton *button = barButton(bar, icon);
    QVERIFY2(button, qPrintable(icon));
    if (!button->isOverflowed()) {
        MainWindowRig::clickThroughWindow(button);
        return;
    }
    MainWindowRig::clickThroughWindow(bar->overflowButton());
    BarOverflowPanel *panel = bar->overflowPanel();
    QTRY_VERIFY(panel && panel->isVisible());
    ModernMenuButton *entry = panel->entryFor(button);
    QVERIFY2(entry, qPrintable(icon));
    MainWindowRig::clickThroughWindow(entry);
    QTRY_VERIFY(!panel->isVisible());
}

void TestMainWindowBarFit::shoot(const QString &name)
{
    QVERIFY(m_window->grab().save(
            QDir(m_shots).filePath(m_tag + QLatin1Char('-') + name + QStringLiteral(".png"))));
}

void TestMainWindowBarFit::checkBand(CustomToolDialog *band, const QString &name)
{
    QTRY_VERIFY(band->isVisible() && !band->isAnimationRunning());
    const QRect screen = m_window->rect();
    // A band on a side or top bar shares its first line with the bar's last.
    const QRect bar = inWindow(m_window->touchMenu()).adjusted(1, 1, -1, -1);
    QVERIFY2(!inWindow(band).intersects(bar), qPrintable(name + QStringLiteral(" covers the bar")));
    for (QWidget *item : band->findChildren<QWidget *>()) {
        if (!item->isVisibleTo(band) || item->width() <= 1 || item->height() <= 1)
            continue;
        // What a scroll area holds may stand beyond its view: the view is what is checked.
        if (item->parentWidget() != band
            && !item->parentWidget()->rect().contains(item->geometry()))
            continue;
        QVERIFY2(screen.contains(inWindow(item)),
                 qPrintable(name + QStringLiteral(": ") + described(item)));
    }
    checkCaptions(band, name);
}

void TestMainWindowBarFit::checkCommandList(const QString &name)
{
    SelectionMenu *column = ViewController::getInstance()->selectionMenu();
    QTRY_VERIFY(column->isVisible());
    CustomWidget *more = column->button(QStringLiteral("buttonMore"));
    QVERIFY(more && more->isVisible());
    MainWindowRig::clickThroughWindow(more);
    EditMenu *list = column->editMenu();
    QTRY_VERIFY(list->isVisible());
    const QRect screen(m_window->mapToGlobal(QPoint()), m_window->size());
    const QRect bar = onScreen(m_window->touchMenu());
    // Its back and delete buttons are pictures named in tool tips.
    for (QWidget *button : {list->backButton(), list->deleteButton()})
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
    QList<QWidget *> items = {list->backButton(), list->deleteButton()};
    int commands = 0;
    for (EditMenuEntry *row : list->entries()) {
        if (row->isVisible()) {
            items.append(row);
            ++commands;
        }
    }
    QVERIFY2(commands > 10, qPrintable(name));
    for (QWidget *item : qAsConst(items)) {
        const QString what
                = name + QStringLiteral(": ")
                  + (qobject_cast<EditMenuEntry *>(item)
                             ? qobject_cast<EditMenuEntry *>(item)->caption()
                             : item->objectName())
                  + QStringLiteral(" at %1,%2").arg(onScreen(item).x()).arg(onScreen(item).y());
        QVERIFY2(screen.contains(onScreen(item)), qPrintable(what));
        QVERIFY2(!onScreen(item).intersects(bar),
                 qPrintable(what + QStringLiteral(" under the bar")));
    }
    // The list is a window of its own beside the main window.
    QVERIFY(list->grab().save(
            QDir(m_shots).filePath(m_tag + QLatin1Char('-') + name + QStringLiteral(".png"))));
    MainWindowRig::clickThroughWindow(list->backButton());
    QTRY_VERIFY(!list->isVisible() && column->isVisible());
}

void TestMainWindowBarFit::everyControlIsOnScreenAndFullSized_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("selection");
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        for (double scale : {1.0, 1.5, 2.0}) {
            for (int position : {int(MP_BOTTOM), int(MP_LEFT)}) {
                for (bool selection : {false, true}) {
                    QTest::addRow("%dx%d-scale%s-%s%s", screen.width(), screen.height(),
                                  scale == 1.0   ? "1"
                                  : scale == 1.5 ? "1.5"
                                                 : "2",
                                  position == MP_BOTTOM ? "bottom" : "left",
                                  selection ? "-selection" : "")
                            << screen << scale << position << selection;
                }
            }
        }
    }
}

void TestMainWindowBarFit::everyControlIsOnScreenAndFullSized()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, position);
    QFETCH(bool, selection);
    m_tag = QString::fromLatin1(QTest::currentDataTag());
    openWindow(screen, scale, position);
    if (QTest::currentTestFailed())
        return;
    ModernMenu *bar = m_window->touchMenu();
    ViewController *controller = ViewController::getInstance();

    if (selection) {
        tap(QStringLiteral("menu_select"));
        auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
        QPainterPath outline;
        outline.addRect(QRectF(300, 200, 240, 160));
        rectangle->setPath(outline, false);
        rectangle->finishDrawing();
        controller->addToCurrentPage(rectangle, false);
        MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
        QTRY_COMPARE(controller->selection()->selectedObjects().size(), 1);
        // Copy and Cut join the bar a moment after the selection.
        QTRY_VERIFY(barButton(bar, QStringLiteral("menu_cut"))->isWanted());
    }
    // Whatever the bar's panels asked for has been fitted.
    QTest::qWait(0);
    QCoreApplication::processEvents();

    const QRect window = m_window->rect();
    const QRect barRect = inWindow(bar);
    const QSize unit = isHorizontalMenuPos(ModernMenuPos(position)) ? m_unitBottom : m_unitLeft;
    const QSize least(int(unit.width() * scale) - 1, int(unit.height() * scale) - 1);
    const int reading = BarFit::readingPixelSize();
    const auto checkButton = [&](ModernMenuButton *button) {
        const QString name = described(button);
        QVERIFY2(window.contains(inWindow(button)), qPrintable(name));
        QVERIFY2(button->width() >= least.width() && button->height() >= least.height(),
                 qPrintable(name
                            + QStringLiteral(" is smaller than %1x%2")
                                      .arg(least.width())
                                      .arg(least.height())));
        auto *caption = button->findChild<QLabel *>();
        if (caption && caption->isVisibleTo(button)) {
            QVERIFY2(caption->font().pixelSize() >= reading,
                     qPrintable(name
                                + QStringLiteral(" caption at %1 px")
                                          .arg(caption->font().pixelSize())));
            // Whole on one line: the button is as wide as its caption needs.
            QVERIFY2(caption->text() == button->captionText(),
                     qPrintable(name + QStringLiteral(" shows \"") + caption->text()
                                + QLatin1Char('"')));
            QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text())
                             <= caption->contentsRect().width(),
                     qPrintable(name + QStringLiteral(" caption cut")));
        } else {
            QVERIFY2(namedByToolTip(button),
                     qPrintable(name + QStringLiteral(" has neither caption nor tool tip")));
        }
    };

    // The selection's column and its commands, before a tap on the bar ends the selection.
    if (selection) {
        SelectionMenu *column = controller->selectionMenu();
        QTRY_VERIFY(column && column->isVisible());
        QVERIFY2(!inWindow(column).intersects(barRect), qPrintable(described(column)));
        QVERIFY2(window.contains(inWindow(column)), qPrintable(described(column)));
        // Its buttons show pictures only, and each names itself in a tool tip.
        for (CustomWidget *button :
             column->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->isVisible())
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        }
        shoot(QStringLiteral("selection"));
        checkCommandList(QStringLiteral("commands"));
        if (QTest::currentTestFailed())
            return;
        // A single picture has the longest list of commands.
        QImage content(160, 120, QImage::Format_ARGB32);
        content.fill(QColor(20, 140, 60));
        auto *picture = new BImage(QString());
        picture->setPixmap(QPointF(620, 200), QPixmap::fromImage(content));
        controller->addToCurrentPage(picture, false);
        MainWindowRig::pressOnBoard(m_window.get(), QPointF(700, 260));
        QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{picture});
        checkCommandList(QStringLiteral("picture-commands"));
        if (QTest::currentTestFailed())
            return;
    }

    // The bar's buttons: on the bar at their size, or in the overflow panel.
    QList<ModernMenuButton *> out;
    for (ModernMenuButton *button : bar->barButtons()) {
        if (!button->isWanted())
            continue;
        if (button->isOverflowed()) {
            out.append(button);
            continue;
        }
        QVERIFY2(button->isVisible(), qPrintable(described(button)));
        QVERIFY2(barRect.contains(inWindow(button)), qPrintable(described(button)));
        checkButton(button);
        if (QTest::currentTestFailed())
            return;
    }
    for (const char *kept : {"menu_home", "menu_undo", "menu_redo"}) {
        ModernMenuButton *button = barButton(bar, QLatin1String(kept));
        QVERIFY2(button->isVisible() && !button->isOverflowed(), kept);
    }
    QCOMPARE(bar->overflowButton()->isVisible(), !out.isEmpty());
    if (!out.isEmpty()) {
        QVERIFY(barRect.contains(inWindow(bar->overflowButton())));
        MainWindowRig::clickThroughWindow(bar->overflowButton());
        BarOverflowPanel *panel = bar->overflowPanel();
        QTRY_VERIFY(panel && panel->isVisible());
        QVERIFY2(!inWindow(panel).intersects(barRect), qPrintable(described(panel)));
        for (ModernMenuButton *button : out) {
            ModernMenuButton *entry = panel->entryFor(button);
            QVERIFY2(entry && entry->isVisible(), qPrintable(described(button)));
            checkButton(entry);
            if (QTest::currentTestFailed())
                return;
        }
        shoot(QStringLiteral("overflow"));
        MainWindowRig::clickThroughWindow(bar->overflowButton());
        QTRY_VERIFY(!panel->isVisible());
    }

    // The pull-out handles stay on the screen, clear of the bar and of one another: the
    // resource bank's and the session tools' always, the desktop's when it is offered.
    QList<QRect> placed;
    for (PullOutWidget *handle : m_window->handles()) {
        const bool needed = handle->kind() == PullOutWidget::ResourceBank
                            || handle->kind() == PullOutWidget::SessionTools;
        if (!needed && (handle->isWithdrawn() || !handle->isVisible()))
            continue;
        QVERIFY2(handle->isVisible(), qPrintable(described(handle)));
        QVERIFY2(!handle->toolTip().isEmpty(), qPrintable(described(handle)));
        QVERIFY2(window.contains(inWindow(handle)), qPrintable(described(handle)));
        QVERIFY2(!inWindow(handle).intersects(barRect), qPrintable(described(handle)));
        for (const QRect &other : qAsConst(placed))
            QVERIFY2(!other.intersects(inWindow(handle)), qPrintable(described(handle)));
        placed.append(inWindow(handle));
    }

    if (selection)
        return;

    // The pen and Draw bands, opened from the bar.
    tap(QStringLiteral("menu_pens"));
    auto *pens = m_window->findChild<ModernDialogPen *>();
    QVERIFY(pens);
    checkBand(pens, QStringLiteral("pens"));
    if (QTest::currentTestFailed())
        return;
    // Its colour strip: every circle at its size at scale 1 (29 pixels) times the scale, on
    // the screen and clear of the bar.
    ModernDialogColorLine *strip = pens->colorLine();
    QVERIFY(strip);
    QTRY_VERIFY(strip->isVisible());
    const int circle = int(29 * scale) - 2;
    for (CustomWidget *cell : strip->cells()) {
        QVERIFY2(cell->width() >= circle && cell->height() >= circle,
                 qPrintable(QStringLiteral("colour ") + described(cell)));
        QVERIFY2(window.contains(inWindow(cell)) && !inWindow(cell).intersects(barRect),
                 qPrintable(QStringLiteral("colour ") + described(cell)));
    }
    shoot(QStringLiteral("pens"));
    tap(QStringLiteral("menu_multitool"));
    auto *draw = m_window->findChild<ModernDialogMultiTool *>();
    QVERIFY(draw);
    checkBand(draw, QStringLiteral("draw"));
    if (QTest::currentTestFailed())
        return;
    // The band's type buttons (shapes, 3-D shapes, lines) are pictures named in tool tips.
    QVERIFY(draw->typeSelector());
    const auto types = draw->typeSelector()->findChildren<CustomWidget *>();
    QCOMPARE(types.size(), 3);
    // Their pictures stand out from their circles, checked or not.
    const QImage band = m_window->grab().toImage();
    for (CustomWidget *type : types) {
        QVERIFY2(!type->toolTip().isEmpty(), qPrintable(described(type)));
        const QRect circle = inWindow(type);
        const int inset = circle.width() / 5;
        const double contrast
                = Contrast::ofArea(band, circle.adjusted(inset, inset, -inset, -inset));
        QVERIFY2(contrast >= 3.0,
                 qPrintable(described(type) + QStringLiteral(": ") + QString::number(contrast)));
    }
    shoot(QStringLiteral("draw"));

    // The other bands, each from its tool's button.
    const QList<QPair<QString, CustomToolDialog *>> others
            = {{QStringLiteral("menu_text"), m_window->findChild<ModernDialogText *>()},
               {QStringLiteral("menu_eraser"), m_window->findChild<ModernDialogEraser *>()},
               {QStringLiteral("menu_scratch"), m_window->findChild<ModernDialogScratch *>()},
               {QStringLiteral("menu_zoom"), m_window->findChild<ModernDialogMagnifier *>()}};
    for (const auto &other : others) {
        if (!barButton(bar, other.first) || !barButton(bar, other.first)->isWanted())
            continue;
        QVERIFY2(other.second, qPrintable(other.first));
        tap(other.first);
        checkBand(other.second, other.first);
        if (QTest::currentTestFailed())
            return;
    }
}

TAVRIN_TEST_MAIN(TestMainWindowBarFit)
#include "tst_mainwindow_barfit.moc"
