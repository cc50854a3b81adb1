/*
 * Drives a real ClassicMenu in a shown window by emitting the clicked signals of its items, then
 * checks what comes out: signals of the Settings and ToolSelection singletons, dialogs, the page
 * background or a started program. A fresh window and menu are built before each test, while the
 * singletons live on, so a test first puts the shared state it depends on into a known condition.
 * Spies and dialog answers have to be set up before the click, because the click runs its handlers
 * at once and may return only after a dialog has closed.
 */
#include "common/filedialoganswer.h"
#include "common/logcapture.h"
#include "common/recorderscript.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/classicmenubackgroungs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// The classic bar's command rows: what each item asks of the program.
class TestClassicCommandRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fileRowRequests_data();
    void fileRowRequests();
    void importAndOfficeAskWithTheSameOfficeFilter();
    void zoomRowStaysOpenUntilZoomArea();
    void imageFilterListsEveryReadableFormat();
    void clearBackgroundIsPlainWhite();
    void cancelledBackgroundColourChangesNothing();
    void backgroundImageShowsTheChooser();
    void backgroundFromAFileThatIsNoPicture();
    void launcherRowsOpenTheirWindows_data();
    void launcherRowsOpenTheirWindows();
    void externalAppItemStartsItsProgram();
    void rowCaptionsTellTheirItemsApart_data();
    void rowCaptionsTellTheirItemsApart();

private:
    // Returns null when the panel has no direct child of that object name, so callers check the
    // result or rely on an earlier click on the same item.
    CustomWidget *rowItem(ClassicMenu::Panel panel, const QString &name) const;
    void openAndClick(const QString &barItem, ClassicMenu::Panel panel, const QString &name);
    // Closes the next modal dialog of that type with Cancel and hands back its name filters
    // (empty for a colour dialog).
    template<typename Dialog>
    void cancelNextDialog(QStringList *filters = nullptr);

    // Parent of the menu, so it has to outlive every use of m_menu, which is a plain pointer and
    // is never deleted by itself.
    std::unique_ptr<QWidget> m_window;
    ClassicMenu *m_menu = nullptr;
};

void TestClassicCommandRows::initTestCase()
{
    // Qt then draws the file and colour dialogs itself, so the tests can find and close them as
    // ordinary widgets. It is set once, before any dialog exists.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestClassicCommandRows::init()
{
    // The settings object outlives a test, and the external apps test fills these three lists.
    // They are emptied before the menu is built, so that no test starts with the entries of
    // another.
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->customToolsPixmap.clear();
    settings->customToolsName.clear();
    settings->customToolsDescription.clear();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 700);
    m_menu = new ClassicMenu(m_window.get());
    // A child widget counts as visible only while its ancestors are shown, so without this every
    // isVisible() check on a panel would be false.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    m_menu->updateMenu();
}

void TestClassicCommandRows::cleanup()
{
    m_window.reset();
    // The menu went with its window, so the pointer must not be kept.
    m_menu = nullptr;
}

CustomWidget *TestClassicCommandRows::rowItem(ClassicMenu::Panel panel, const QString &name) const
{
    // The search stays at direct children, so a widget nested inside an item, such as its
    // iconWidget, is never taken for an item of the row.
    return m_menu->panel(panel)->findChild<CustomWidget *>(name, Qt::FindDirectChildrenOnly);
}

void TestClassicCommandRows::openAndClick(const QString &barItem, ClassicMenu::Panel panel,
                                          const QString &name)
{
    CustomWidget *bar = m_menu->item(barItem);
    QVERIFY(bar);
    // Emitting the signal runs the connected handlers directly, without mouse events or positions.
    // The panel must therefore already be visible on the next line, before its item is clicked.
    emit bar->clicked();
    QVERIFY(m_menu->panel(panel)->isVisible());
    CustomWidget *item = rowItem(panel, name);
    QVERIFY2(item, qPrintable(name));
    emit item->clicked();
}

template<typename Dialog>
void TestClassicCommandRows::cancelNextDialog(QStringList *filters)
{
    // The dialog does not exist yet when this is called, so a timer looks for it every 20 ms. It
    // keeps firing inside the dialog's own event loop while the click that opened the dialog is
    // still waiting. One call answers one dialog.
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, filters]() {
        // The cast gives null both when no modal widget is open and when it is of another type; in
        // either case the timer tries again.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Has to be decided at compile time: QColorDialog has no nameFilters(), so a plain if
        // would not compile for it. The list pointed to belongs to the caller and must live until
        // the dialog closes.
        if constexpr (std::is_same<Dialog, QFileDialog>::value) {
            if (filters)
                *filters = dialog->nameFilters();
        }
        // Stopped before the dialog is rejected, so that it cannot fire again and cancel a later
        // one. The timer is deleted later because this code runs from its own timeout signal.
        timer->stop();
        timer->deleteLater();
        dialog->reject();
    });
    timer->start();
}

void TestClassicCommandRows::fileRowRequests_data()
{
    QTest::addColumn<QString>("name");
    // Signals travel as SIGNAL() text so that signals with different parameters fit into one
    // column. The arguments column holds what the spy should record, an empty list for a signal
    // without parameters.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("print current page")
            << "Print Current Page" << QByteArray(SIGNAL(printCurrent(bool))) << QVariantList{true};
    QTest::newRow("print") << "Print" << QByteArray(SIGNAL(print(bool))) << QVariantList{false};
    // Mind the pairing: the item "Save" asks for quickSave(), while save() belongs to "Save As".
    QTest::newRow("save") << "Save" << QByteArray(SIGNAL(quickSave())) << QVariantList{};
    QTest::newRow("save as") << "Save As" << QByteArray(SIGNAL(save())) << QVariantList{};
    QTest::newRow("new") << "New" << QByteArray(SIGNAL(newDocument())) << QVariantList{};
    QTest::newRow("save pptx") << "Save Pptx" << QByteArray(SIGNAL(saveAsPptx())) << QVariantList{};
}

void TestClassicCommandRows::fileRowRequests()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    QSignalSpy spy(Settings::instance(), signal.constData());
    // A signal given as text is not checked by the compiler; a misspelt or changed signature shows
    // up here as an invalid spy.
    QVERIFY(spy.isValid());
    openAndClick(QStringLiteral("File"), ClassicMenu::FilePanel, name);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), arguments);
    QVERIFY(!m_menu->panel(ClassicMenu::FilePanel)->isVisible());
}

void TestClassicCommandRows::importAndOfficeAskWithTheSameOfficeFilter()
{
    QStringList importFilters;
    // Must come before the click, which returns only once the dialog has been closed. That is also
    // why the filters can be read afterwards without waiting.
    cancelNextDialog<QFileDialog>(&importFilters);
    openAndClick(QStringLiteral("File"), ClassicMenu::FilePanel, QStringLiteral("Import"));
    QStringList officeFilters;
    cancelNextDialog<QFileDialog>(&officeFilters);
    openAndClick(QStringLiteral("Insert"), ClassicMenu::InsertPanel, QStringLiteral("Office"));

    // Two empty lists would be equal too, so the comparison below means something only after this
    // check.
    QVERIFY(!importFilters.isEmpty());
    QCOMPARE(officeFilters, importFilters);
    // This dialog is never shown. It splits the filter text into a list in the same way as the
    // dialogs under test, so both sides are compared in the same form.
    QFileDialog reference;
    reference.setNameFilter(Settings::officeFileFilter());
    QCOMPARE(importFilters, reference.nameFilters());
    QVERIFY(!m_menu->panel(ClassicMenu::InsertPanel)->isVisible());
}

void TestClassicCommandRows::zoomRowStaysOpenUntilZoomArea()
{
    QSignalSpy zoomIn(m_menu, &ClassicMenu::zoomInRequest);
    QSignalSpy magnifier(ToolSelection::instance(), &ToolSelection::showMagnifier);
    openAndClick(QStringLiteral("Zoom"), ClassicMenu::ZoomPanel, QStringLiteral("Zoom in"));
    CustomWidget *zoomInItem = rowItem(ClassicMenu::ZoomPanel, QStringLiteral("Zoom in"));
    QVERIFY(m_menu->panel(ClassicMenu::ZoomPanel)->isVisible());
    emit zoomInItem->clicked();
    // One request comes from the click inside openAndClick and one from the emit above, which
    // makes two. The second click works on the same open panel.
    QCOMPARE(zoomIn.count(), 2);
    QVERIFY(m_menu->panel(ClassicMenu::ZoomPanel)->isVisible());

    emit rowItem(ClassicMenu::ZoomPanel, QStringLiteral("Zoom area"))->clicked();
    QCOMPARE(magnifier.count(), 1);
    QVERIFY(!m_menu->panel(ClassicMenu::ZoomPanel)->isVisible());
}

void TestClassicCommandRows::imageFilterListsEveryReadableFormat()
{
    const QStringList formats = Settings::instance()->readableImageFormats();
    QVERIFY(formats.contains(QStringLiteral("png")));
    const QString filter = m_menu->imageFileFilter();
    // The first format must be followed by a blank and not by the closing bracket.
    QVERIFY(filter.startsWith(QStringLiteral("All types (*.") + formats.first()
                              + QLatin1Char(' ')));
    // Every format carries its blank, the last one's stays before the bracket.
    QVERIFY(filter.contains(QStringLiteral("*.") + formats.last() + QStringLiteral(" );; ")));
    QVERIFY(filter.endsWith(QStringLiteral(");; ") + Settings::saveImageFileFilter()));
    // Cuts out the text between the first opening bracket and the next closing one. For example,
    // "All types (*.bmp *.png );; PNG (*.png)" gives "*.bmp *.png ", which splits into two
    // entries. The blank before the bracket would add an empty third part, hence SkipEmptyParts.
    const QString list = filter.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
    QCOMPARE(list.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), formats.size());
}

void TestClassicCommandRows::clearBackgroundIsPlainWhite()
{
    ToolSelection *tools = ToolSelection::instance();
    // Colour, pixmap, path and fill mode are all set away from the values expected after clearing,
    // so a field left untouched by the command is noticed.
    PageBackground picture;
    picture.color = Qt::red;
    QPixmap blue(8, 8);
    blue.fill(Qt::blue);
    picture.setPixmap(blue);
    picture.pixmapPath = QStringLiteral("/somewhere/picture.png");
    picture.fillMode = PageBackground::STRETCHED;
    tools->setPageBackground(picture);
    // Created after the background is set, so that only the change made by the menu item is
    // counted.
    QSignalSpy changed(tools, &ToolSelection::sceneBgChanged);

    openAndClick(QStringLiteral("Insert"), ClassicMenu::InsertPanel,
                 QStringLiteral("Clear Background"));
    const PageBackground cleared = tools->pageBackground();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(cleared.color, QColor(Qt::white));
    QVERIFY(cleared.pixmap().isNull());
    QVERIFY(cleared.pixmapPath.isEmpty());
    QCOMPARE(cleared.fillMode, PageBackground::TILED);
    QVERIFY(!m_menu->panel(ClassicMenu::InsertPanel)->isVisible());
}

void TestClassicCommandRows::cancelledBackgroundColourChangesNothing()
{
    ToolSelection *tools = ToolSelection::instance();
    // Dark green is neither the white of a cleared page nor a likely preset, so an unwanted reset
    // would show in the colour as well as in the signal count.
    PageBackground before;
    before.color = Qt::darkGreen;
    tools->setPageBackground(before);
    QSignalSpy changed(tools, &ToolSelection::sceneBgChanged);

    cancelNextDialog<QColorDialog>();
    openAndClick(QStringLiteral("Insert"), ClassicMenu::InsertPanel,
                 QStringLiteral("Background Colour"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(tools->pageBackground().color, QColor(Qt::darkGreen));
    QVERIFY(!m_menu->panel(ClassicMenu::InsertPanel)->isVisible());
}

void TestClassicCommandRows::backgroundImageShowsTheChooser()
{
    ClassicMenuBackgroungs *chooser = m_menu->backgroundChooser();
    QVERIFY(chooser);
    QVERIFY(!chooser->isVisible());
    openAndClick(QStringLiteral("Insert"), ClassicMenu::InsertPanel,
                 QStringLiteral("Background Image"));
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->parentWidget(), m_window.get());
    // Centred under the bar, which stands at the top.
    QCOMPARE(chooser->x(), int(m_window->rect().center().x() - 0.5 * chooser->width()));
    QCOMPARE(chooser->y(), m_menu->height() + 5);

    QSignalSpy fromFile(chooser, &ClassicMenuBackgroungs::bgFromFileRequest);
    // The signal carries a global position, here a point near the lower left corner of the window.
    // Dismissing the chooser this way must hide it without asking for a file.
    emit chooser->focusOut(m_window->mapToGlobal(QPoint(2, m_window->height() - 2)));
    QVERIFY(!chooser->isVisible());
    QCOMPARE(fromFile.count(), 0);
}

// The chooser's Browse tab: a file that is no picture leaves the page the background it has.
void TestClassicCommandRows::backgroundFromAFileThatIsNoPicture()
{
    QTemporaryDir folder;
    // The name ends in .png although the content is text, so the suffix alone gives no reason to
    // refuse the file.
    const QString path = folder.filePath(QStringLiteral("notes.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    ToolSelection *tools = ToolSelection::instance();
    PageBackground before;
    before.color = Qt::yellow;
    tools->setPageBackground(before);

    openAndClick(QStringLiteral("Insert"), ClassicMenu::InsertPanel,
                 QStringLiteral("Background Image"));
    ClassicMenuBackgroungs *chooser = m_menu->backgroundChooser();
    QVERIFY(chooser->isVisible());
    auto *browse = chooser->findChild<CustomWidget *>(QStringLiteral("Browse"));
    QVERIFY(browse);
    QSignalSpy changed(tools, &ToolSelection::sceneBgChanged);
    // Capturing starts before the click, so the refusal cannot be logged unnoticed.
    LogCapture log;
    bool answered = false;
    FileDialogAnswer::chooseNext(this, path, [&answered](QFileDialog *) { answered = true; });
    emit browse->clicked();
    // Waits with the event loop running, since the dialog is answered from there.
    QTRY_VERIFY(answered);
    // The file is read on a worker; its refusal comes when the read ends.
    QTRY_VERIFY(log.contains(QStringLiteral("Background image not set")));
    // Checked only after the refusal has been logged. Earlier, a count of zero could simply mean
    // that the read was still going on.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(tools->pageBackground().color, QColor(Qt::yellow));
    QVERIFY(tools->pageBackground().pixmap().isNull());
}

void TestClassicCommandRows::launcherRowsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("barItem");
    // The panel is stored as int, a type that test columns know without registration, and is cast
    // back to ClassicMenu::Panel in the test.
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("ruler") << "Math Tools" << int(ClassicMenu::MathPanel) << "Ruler"
                           << QByteArray(SIGNAL(showRuler(QPoint)));
    QTest::newRow("calculator") << "Math Tools" << int(ClassicMenu::MathPanel) << "Calculator"
                                << QByteArray(SIGNAL(showCalculator()));
    QTest::newRow("clock") << "Others" << int(ClassicMenu::OthersPanel) << "Clock"
                           << QByteArray(SIGNAL(showClock()));
    QTest::newRow("keyboard") << "Others" << int(ClassicMenu::OthersPanel) << "On-Screen Keyboard"
                              << QByteArray(SIGNAL(showKeyboard()));
    QTest::newRow("table") << "Insert" << int(ClassicMenu::InsertPanel) << "Table"
                           << QByteArray(SIGNAL(showTable()));
}

void TestClassicCommandRows::launcherRowsOpenTheirWindows()
{
    QFETCH(QString, barItem);
    QFETCH(int, panel);
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    QSignalSpy spy(ToolSelection::instance(), signal.constData());
    QVERIFY(spy.isValid());
    openAndClick(barItem, ClassicMenu::Panel(panel), name);
    // Only the number of signals is compared; the point that showRuler carries is left open.
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_menu->panel(ClassicMenu::Panel(panel))->isVisible());
}

void TestClassicCommandRows::externalAppItemStartsItsProgram()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString out = folder.filePath(QStringLiteral("recorded.txt"));
    // The blank in the script's name is deliberate: the program path must reach the launcher as
    // one piece and not be split at it.
    const QString program
            = RecorderScript::write(folder.filePath(QStringLiteral("rec order.sh")), out);
    QVERIFY(!program.isEmpty());
    // The folder has to exist first, because canonicalPath() returns an empty string for a missing
    // one. The canonical form is used because the temporary folder may lie behind a symbolic link,
    // which the started program could report resolved.
    QDir(folder.path()).mkdir(QStringLiteral("work"));
    const QString work = QDir(folder.filePath(QStringLiteral("work"))).canonicalPath();

    // Two entries, but one stored picture: both are listed, the second with the placeholder.
    Settings *settings = Settings::instance();
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    settings->customToolsPixmap = QList<QPixmap>{icon};
    settings->customToolsName = QStringList{QStringLiteral("other"), QStringLiteral("recorder")};
    // Each description holds program, arguments and working folder, each closed by "~;". Arguments
    // are separated by commas, so "a,,b" stands for three: "a", an empty one and "b". The first
    // entry leaves arguments and folder empty.
    settings->customToolsDescription
            = QStringList{QStringLiteral("/nonexistent/other~;~;~;"),
                          program + QStringLiteral("~;a,,b~;") + work + QStringLiteral("~;")};
    // The lists were empty when the menu was built, so the row has to be refreshed before the new
    // items can be found.
    m_menu->updateCustomDialog();
    CustomWidget *item = rowItem(ClassicMenu::ExternalAppsPanel, QStringLiteral("recorder"));
    QVERIFY(item);
    auto *iconWidget = item->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    // "recorder" is the second name and has no pixmap of its own, so a non-null icon here is the
    // placeholder.
    QVERIFY(iconWidget && !iconWidget->icon().isNull());

    openAndClick(QStringLiteral("External Apps"), ClassicMenu::ExternalAppsPanel,
                 QStringLiteral("recorder"));
    QVERIFY(!m_menu->panel(ClassicMenu::ExternalAppsPanel)->isVisible());
    // The script records its working folder first and then its arguments. The empty string in the
    // middle proves that the argument between the two commas is passed on and not dropped.
    QCOMPARE(RecorderScript::recorded(out),
             (QStringList{work, QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

void TestClassicCommandRows::rowCaptionsTellTheirItemsApart_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("Insert") << int(ClassicMenu::InsertPanel);
    QTest::newRow("Math") << int(ClassicMenu::MathPanel);
    QTest::newRow("Others") << int(ClassicMenu::OthersPanel);
}

// Names too long for an item are shortened, but never so that two items of a row read alike.
void TestClassicCommandRows::rowCaptionsTellTheirItemsApart()
{
    QFETCH(int, panel);
    QWidget *row = m_menu->panel(ClassicMenu::Panel(panel));
    QVERIFY(row);
    QStringList captions;
    for (CustomWidget *item :
         row->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only labels directly inside the item count. An item with none or with several has no
        // single caption to compare and is skipped.
        const QList<QLabel *> labels
                = item->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        if (labels.size() != 1)
            continue;
        const QString caption = labels.constFirst()->text();
        QVERIFY2(!captions.contains(caption), qPrintable(caption));
        captions.append(caption);
    }
    // Without at least three captions the loop could pass by having skipped nearly everything.
    QVERIFY(captions.size() > 2);
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
TAVRIN_TEST_MAIN(TestClassicCommandRows)
#include "tst_classiccommandrows.moc"
