// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/functionplot.h"
#include "instruments/timer.h"
#include "objects/tableconfig.h"
#include "settings_ui/sessioncustomtools.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "textinput/key.h"
#include "textinput/keyboard.h"
#include "textinput/keyboardicon.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>

#include <memory>

namespace {
// Why a caption drawn by a themed widget does not read whole at the reading size, or empty.
QString captionFault(CustomWidget *item)
{
    auto *label = item->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    const QString text = item->text();
    if (!label || !label->isVisible() || text.isEmpty())
        return QStringLiteral("\"%1\" shows no caption").arg(text);
    const QFontMetrics metrics(label->font());
    const QString name = QStringLiteral("\"%1\" (%2 px in %3 px): ")
                                 .arg(text)
                                 .arg(QFontInfo(label->font()).pixelSize())
                                 .arg(label->width());
    if (QFontInfo(label->font()).pixelSize() < BarFit::readingPixelSize())
        return name + QStringLiteral("under the reading size");
    if (label->text() != text)
        return name + QStringLiteral("shortened to ") + label->text();
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width())
            return name + QStringLiteral("a word is cut");
    }
    const QRect drawn = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
    if (drawn.width() > room.width() || drawn.height() > room.height())
        return name + QStringLiteral("wider or taller than its room");
    return QString();
}

// Why a tile's caption runs past its tile, or is cut or shrunk where it need not be. A tile
// keeps its width; its caption shrinks from its size for the tile, and a word cut at the
// smallest size names the tile whole in its tool tip.
QString tileCaptionFault(CustomWidget *tile, int width)
{
    auto *label = tile->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    const QString text = tile->text();
    if (!label || !label->isVisible() || text.isEmpty())
        return QStringLiteral("\"%1\" shows no caption").arg(text);
    const int pixelSize = QFontInfo(label->font()).pixelSize();
    const QString name = QStringLiteral("\"%1\" (%2 px, \"%3\" in %4 px of %5): ")
                                 .arg(text)
                                 .arg(pixelSize)
                                 .arg(label->text())
                                 .arg(label->width())
                                 .arg(tile->width());
    if (qAbs(tile->width() - width) > 1)
        return name + QStringLiteral("the tile is not %1 px wide").arg(width);
    if (!tile->rect().contains(label->geometry()))
        return name + QStringLiteral("the caption stands beyond the tile");
    const int smallest = BarFit::smallestTilePixelSize();
    if (pixelSize < smallest)
        return name + QStringLiteral("under %1 px").arg(smallest);
    if (label->text() != text
        && (pixelSize != smallest || tile->toolTip() != text
            || !label->text().contains(QChar(0x2026))))
        return name + QStringLiteral("cut above the smallest size, or without a tool tip");
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width())
            return name + QStringLiteral("a word runs past the tile");
    }
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect drawn
            = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label->text());
    if (drawn.width() > room.width() || drawn.height() > room.height())
        return name + QStringLiteral("wider or taller than its room");
    if (label->wordWrap() && drawn.height() / metrics.lineSpacing() > 2)
        return name + QStringLiteral("in more than two lines");
    return QString();
}

template<typename T>
T *shownWidget()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// The icon-only controls that name nothing for a pointer resting on them.
QStringList silentIconButtons(const QList<QWidget *> &controls)
{
    QStringList silent;
    for (QWidget *control : controls) {
        if (!control)
            silent << QStringLiteral("a control is missing");
        else if (control->toolTip().isEmpty())
            silent << control->objectName();
    }
    return silent;
}
} // namespace

// Captions read at the bar's reading size wherever the touch interface shows them, in every
// shipped language and at a large scale: the tools panel's tiles, the Save As targets and the
// on-screen keyboard; controls that show only a picture name themselves in a tool tip; the Home
// menu and the External Apps page show what they mean.
class TestMainWindowCaptionSize : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void toolTilesFitTheirCards_data();
    void toolTilesFitTheirCards();
    void saveAsTargetsReadWholeInOneColumn_data();
    void saveAsTargetsReadWholeInOneColumn();
    void keyboardGrowsWithScale();
    void iconOnlyControlsNameThemselves();
    void homeMenuPointsAtNothingBesideSideBar();
    void externalAppsSaysHowToAddAProgram();

private:
    void open(int language, double scale);
    SessionToolsDialog *openSessionTools();
    void showToolsPage(SessionToolsDialog *tools, const char *page);
    CustomWidget *openSaveAsPanel();

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowCaptionSize::cleanup()
{
    m_window.reset();
    Settings *settings = Settings::instance();
    settings->Language = 0;
    settings->installTranslator();
    settings->modernMenuPos = MP_BOTTOM;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
}

void TestMainWindowCaptionSize::open(int language, double scale)
{
    Settings *settings = Settings::instance();
    settings->Language = language;
    settings->installTranslator();
    MainWindowRig::prepareSettings(false);
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));
}

SessionToolsDialog *TestMainWindowCaptionSize::openSessionTools()
{
    PullOutWidget *handle = nullptr;
    for (PullOutWidget *candidate : m_window->handles()) {
        if (candidate->kind() == PullOutWidget::SessionTools)
            handle = candidate;
    }
    if (!handle)
        return nullptr;
    SessionToolsDialog *tools = m_window->touchMenu()->sessionToolsDialog();
    // A tile's tool closes the panel on its way.
    if (!QTest::qWaitFor([tools] { return !tools->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    // A tap that met a panel still fading out over the handle on a busy machine is given again.
    const auto open = [tools] { return tools->isVisible() && !tools->isAnimationRunning(); };
    const auto opened = [&] {
        if (!tools->isVisible())
            MainWindowRig::clickThroughWindow(handle);
        return QTest::qWaitFor(open, 2000);
    };
    if (!QTest::qWaitFor(opened, kConditionDeadlineMs))
        return nullptr;
    return tools;
}

void TestMainWindowCaptionSize::showToolsPage(SessionToolsDialog *tools, const char *page)
{
    MainWindowRig::clickThroughWindow(tools->findChild<CustomWidget *>(QLatin1String(page)));
    QTRY_VERIFY(!tools->isAnimationRunning());
}

CustomWidget *TestMainWindowCaptionSize::openSaveAsPanel()
{
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    MainWindowRig::clickThroughWindow(navigation->homeButton());
    ModernDialogHome *home = navigation->homeDialog();
    if (!QTest::qWaitFor([home] { return home && home->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::clickThroughWindow(
            home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    CustomWidget *panel = nullptr;
    if (!QTest::qWaitFor([&] { return (panel = home->saveAsPanel()) && panel->isVisible(); },
                         kConditionDeadlineMs))
        return nullptr;
    return panel;
}

void TestMainWindowCaptionSize::toolTilesFitTheirCards_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale");
    // A caption the panel must show, with a word longer than its tile, or an empty one.
    QTest::addColumn<QString>("caption");
    // English, and the languages with the longest names.
    for (double scale : {1.0, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow(QByteArray("en" + at).constData()) << 0 << scale << "Formula Recognition";
        QTest::newRow(QByteArray("fr" + at).constData())
                << 2 << scale << "Reconnaissance de formules";
        QTest::newRow(QByteArray("nl" + at).constData()) << 4 << scale << "Formuleherkenning";
        QTest::newRow(QByteArray("de" + at).constData()) << 3 << scale << QString();
        QTest::newRow(QByteArray("pl" + at).constData()) << 1 << scale << QString();
        QTest::newRow(QByteArray("ar" + at).constData()) << 7 << scale << QString();
    }
}

// Every tile of the Subjects and Presentation Tools pages keeps its card's width and shows its
// name inside it: whole where a smaller size fits it, cut with an ellipsis only at the
// smallest size; the tiles of a page line up in their grid.
void TestMainWindowCaptionSize::toolTilesFitTheirCards()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    QFETCH(QString, caption);
    open(language, scale);
    SessionToolsDialog *tools = openSessionTools();
    QVERIFY(tools);
    QStringList faults;
    QStringList captions;
    int tiles = 0;
    for (const char *page : {"menuSubjects", "menuPresentation"}) {
        showToolsPage(tools, page);
        for (SessionItemTile *tile : tools->currentPage()->findChildren<SessionItemTile *>()) {
            if (!tile->isVisible())
                continue;
            ++tiles;
            captions << tile->text();
            // The tiles are 80 x 96 cards at scale 1.
            const QString fault = tileCaptionFault(tile, qRound(tile->height() * 80.0 / 96.0));
            if (!fault.isEmpty())
                faults << fault;
            const QRect inPanel(tile->mapTo(tools, QPoint()), tile->size());
            if (inPanel.left() < 0 || inPanel.right() >= tools->width())
                faults << QStringLiteral("\"%1\" beyond the panel").arg(tile->text());
        }
    }
    QVERIFY(tiles >= 10);
    if (!caption.isEmpty())
        QVERIFY2(captions.contains(caption), qPrintable(captions.join(QLatin1Char(','))));

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestMainWindowCaptionSize::saveAsTargetsReadWholeInOneColumn_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale");
    for (double scale : {1.0, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow(QByteArray("en" + at).constData()) << 0 << scale;
        QTest::newRow(QByteArray("de" + at).constData()) << 3 << scale;
        QTest::newRow(QByteArray("fr" + at).constData()) << 2 << scale;
        QTest::newRow(QByteArray("ar" + at).constData()) << 7 << scale;
    }
}

// The four targets of Home > Save As name what they write whole ("Unterrichtsstunde" in German),
// at least at the reading size, and stand in one column.
void TestMainWindowCaptionSize::saveAsTargetsReadWholeInOneColumn()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    open(language, scale);
    CustomWidget *panel = openSaveAsPanel();
    QVERIFY(panel);
    QStringList faults;
    QList<int> lefts;
    for (const char *name :
         {"buttonSaveAsPicture", "buttonSaveAsUlvek", "buttonSaveAsPdf", "buttonSaveAsPptx"}) {
        auto *button = panel->findChild<CustomWidget *>(QLatin1String(name));
        QVERIFY(button && button->isVisible());
        const QString fault = captionFault(button);
        if (!fault.isEmpty())
            faults << fault;
        lefts << button->x();
        if (!panel->rect().contains(button->geometry()))
            faults << QStringLiteral("%1 outside its panel").arg(button->text());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    for (int left : qAsConst(lefts))
        QCOMPARE(left, lefts.constFirst());
}

// The on-screen keyboard and its icon are larger at a larger scale, and the keys' captions
// read at the reading size.
void TestMainWindowCaptionSize::keyboardGrowsWithScale()
{
    QSize keyboardAt1;
    for (double scale : {1.0, 2.0}) {
        open(0, scale);
        Keyboard *keyboard = Keyboard::instance();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->keyboardIconWidget()->size(),
                 QSize(qRound(40 * scale), qRound(40 * scale)));
        QVERIFY(!keyboard->keyList().isEmpty());
        for (Key *key : keyboard->keyList()) {
            if (!key->text().isEmpty())
                QVERIFY2(QFontInfo(key->getTextFont()).pixelSize() >= BarFit::readingPixelSize(),
                         qPrintable(key->text()));
        }
        if (scale == 1.0)
            keyboardAt1 = keyboard->size();
        else
            QVERIFY2(keyboard->width() > keyboardAt1.width() * 1.2,
                     qPrintable(QStringLiteral("%1 at 2, %2 at 1")
                                        .arg(keyboard->width())
                                        .arg(keyboardAt1.width())));
        cleanup();
    }
}

// The plotter's keys and zoom slider, the Table window's tick, the Save-as-image window's tick
// and cross, the timer's seven buttons and the keyboard icon show only a picture: each has a
// tool tip.
void TestMainWindowCaptionSize::iconOnlyControlsNameThemselves()
{
    open(0, 1.0);
    QVERIFY(!Keyboard::instance()->keyboardIconWidget()->toolTip().isEmpty());
    SessionToolsDialog *tools = openSessionTools();
    QVERIFY(tools);
    showToolsPage(tools, "menuSubjects");
    SessionItemTile *graph = nullptr;
    for (SessionItemTile *tile : tools->currentPage()->findChildren<SessionItemTile *>()) {
        if (tile->text() == QLatin1String("Function Graph"))
            graph = tile;
    }
    QVERIFY(graph);
    MainWindowRig::clickThroughWindow(graph);
    FunctionPlot *plot = nullptr;
    QTRY_VERIFY((plot = shownWidget<FunctionPlot>()));
    QList<QWidget *> plotControls;
    for (const char *name : {"arrowButton", "penButton", "markerButton", "eraserButton",
                             "clearButton", "formulaButton", "screenshotButton", "closeButton"})
        plotControls << plot->findChild<CustomWidget *>(QStringLiteral("menuBg"))
                                ->findChild<CustomWidget *>(QLatin1String(name),
                                                            Qt::FindDirectChildrenOnly);
    plotControls << plot->findChild<QSlider *>(QStringLiteral("scaleSlider"));
    QStringList silent = silentIconButtons(plotControls);
    plot->hide();

    tools = openSessionTools();
    QVERIFY(tools);
    showToolsPage(tools, "menuPresentation");
    SessionItemTile *table = nullptr;
    for (SessionItemTile *tile : tools->currentPage()->findChildren<SessionItemTile *>()) {
        if (tile->text() == QLatin1String("Table"))
            table = tile;
    }
    QVERIFY(table);
    MainWindowRig::clickThroughWindow(table);
    TableConfig *tableWindow = nullptr;
    QTRY_VERIFY((tableWindow = shownWidget<TableConfig>()));
    silent << silentIconButtons(
            {tableWindow->findChild<CustomWidget *>(QStringLiteral("createTable"))});
    tableWindow->hide();

    CustomWidget *panel = openSaveAsPanel();
    QVERIFY(panel);
    MainWindowRig::clickThroughWindow(
            panel->findChild<CustomWidget *>(QStringLiteral("buttonSaveAsPicture")));
    SaveImageDialog *imageDialog = nullptr;
    QTRY_VERIFY((imageDialog = shownWidget<SaveImageDialog>()));
    silent << silentIconButtons(
            {imageDialog->findChild<CustomWidget *>(QStringLiteral("tB_Apply")),
             imageDialog->findChild<CustomWidget *>(QStringLiteral("tB_Cancel"))});
    imageDialog->hide();

    // The timer's seven buttons, from its tile.
    tools = openSessionTools();
    QVERIFY(tools);
    SessionItemTile *timerTile = nullptr;
    for (const char *page : {"menuPresentation", "menuSubjects"}) {
        showToolsPage(tools, page);
        for (SessionItemTile *tile : tools->currentPage()->findChildren<SessionItemTile *>()) {
            if (tile->text() == QLatin1String("Timer"))
                timerTile = tile;
        }
        if (timerTile)
            break;
    }
    QVERIFY(timerTile);
    MainWindowRig::clickThroughWindow(timerTile);
    Timer *timer = nullptr;
    QTRY_VERIFY((timer = shownWidget<Timer>()));
    QList<QWidget *> timerButtons;
    for (const char *name : {"buttonMove", "buttonSettings", "buttonClose", "buttonCountDown",
                             "buttonStop", "buttonStart", "buttonCountUp"})
        timerButtons << timer->findChild<CustomWidget *>(QLatin1String(name));
    silent << silentIconButtons(timerButtons);
    timer->hide();
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral(", "))));
}

// Beside a bar on the left or right edge the Home menu shows no pointer: the one it had pointed
// up at nothing.
void TestMainWindowCaptionSize::homeMenuPointsAtNothingBesideSideBar()
{
    for (ModernMenuPos edge : {MP_LEFT, MP_RIGHT, MP_BOTTOM}) {
        MainWindowRig::prepareSettings(false);
        Settings::instance()->modernMenuPos = edge;
        QVERIFY(MainWindowRig::open(m_window));
        ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
        MainWindowRig::clickThroughWindow(navigation->homeButton());
        ModernDialogHome *home = navigation->homeDialog();
        QTRY_VERIFY(home && home->isVisible());
        const bool up = home->findChild<QWidget *>(QStringLiteral("widgetArrowTop"))->isVisible();
        const bool down
                = home->findChild<QWidget *>(QStringLiteral("widgetArrowBottom"))->isVisible();
        QCOMPARE(up, false);
        QCOMPARE(down, edge == MP_BOTTOM);
        // The menu holds nothing but its items beside a side bar.
        if (edge != MP_BOTTOM)
            QCOMPARE(home->height(),
                     home->findChild<QWidget *>(QStringLiteral("widgetButtons"))->height());
        cleanup();
    }
}

// With no program added, the External Apps page says how to add one instead of showing an
// empty box; once a program is there the words go.
void TestMainWindowCaptionSize::externalAppsSaysHowToAddAProgram()
{
    Settings *settings = Settings::instance();
    settings->customToolsName.clear();
    settings->customToolsPixmap.clear();
    settings->customToolsDescription.clear();
    open(0, 1.0);
    SessionToolsDialog *tools = openSessionTools();
    QVERIFY(tools);
    showToolsPage(tools, "menuCustomTools");
    auto *page = tools->findChild<SessionCustomTools *>();
    QVERIFY(page);
    QTRY_VERIFY(page->emptyHint()->isVisible());
    QVERIFY(page->emptyHint()->text().contains(QLatin1String("Choose File")));
    QVERIFY(page->emptyHint()->height()
            >= page->emptyHint()->heightForWidth(page->emptyHint()->width()));

    settings->customToolsName = QStringList{QStringLiteral("Editor")};
    settings->customToolsDescription = QStringList{QStringLiteral("/bin/true")};
    emit settings->customToolsChanged();
    QTRY_VERIFY(!page->emptyHint()->isVisible());
    settings->customToolsName.clear();
    settings->customToolsDescription.clear();
}

TAVRIN_TEST_MAIN(TestMainWindowCaptionSize)
#include "tst_mainwindow_captionsize.moc"
