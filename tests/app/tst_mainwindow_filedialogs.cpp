// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "model/bimage.h"
#include "model/bpath.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardedge.h"
#include "ocr_speech/imageocrwidget.h"
#include "presentation/screenwrap.h"
#include "records/toolselection.h"
#include "settings_ui/sessioncustomtools.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/customtoollistdialog.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/base/windowplacement.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <memory>

// The file dialogs a teacher meets from both bars, the notebook's and the external apps' page
// show their parts whole: the folder box's
// path, the standard places in the side bar and the file list's columns, inside the screen and
// over the program's window, on the first start and again on the next one. The test's screen
// (800 x 600) is smaller than the window (1280 x 800) and than the dialog would like to be.
class TestMainWindowFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogsShowTheirPartsWhole_data();
    void dialogsShowTheirPartsWhole();
    void pickersStartWhereTheTeachersFilesAre_data();
    void pickersStartWhereTheTeachersFilesAre();
    void printDialogShowsThePrinterWhole_data();
    void printDialogShowsThePrinterWhole();
    void openStartsWhereTheLessonWasSaved_data();
    void openStartsWhereTheLessonWasSaved();
    // A name typed into Open's field, then one press on Open: the lesson opens.
    void firstPressOnOpenAfterTypingOpens();

private:
    void press(const QString &route);
    // A rectangle (or a picture) on the board, selected, and its selection menu's More entry
    // of that caption.
    void chooseFromSelectionMore(const QString &caption, bool picture = false);

    // Short, so that the pictures' folder's path fits the folder box of the small screen.
    QTemporaryDir home{QStringLiteral("/tmp/h-XXXXXX")};
    // Opened by each case and destroyed in cleanup, so a start of the program is a new MainWindow
    // on the same Settings object.
    std::unique_ptr<MainWindow> m_window;
};

namespace {
// What a teacher could not read in the dialog; empty when everything shows whole.
QString faultsOf(QFileDialog *dialog, const QWidget *window)
{
    // Looks without changing anything, so it can be called again and again while the dialog is
    // still settling. The faults are gathered together instead of stopping at the first, so a
    // failure tells everything that was wrong at once.
    QStringList faults;
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    if (!screen.contains(frame))
        faults << QStringLiteral("dialog leaves the screen");
    // Above the bar: the height the bar leaves is the dialog's room.
    const auto *main = qobject_cast<const MainWindow *>(window);
    // For a window that is no MainWindow there is no bar to keep clear of, and the whole available
    // screen is the room.
    const QRect room = main ? main->windowArea() & screen : screen;
    if (frame.top() < room.top() || frame.bottom() > room.bottom())
        faults << QStringLiteral("dialog over the bar");
    // As large as the free board lets it be (the screen less the bar and the pull-out
    // handles), centred on the window unless an edge stops it.
    const QRect free
            = WindowPlacement::instance() ? WindowPlacement::instance()->freeArea() & screen : room;
    // The wanted 900 x 600 is capped by what is free. With 780 x 500 free the dialog must be at
    // least 780 x 500; on this 800-pixel screen the 900 itself cannot be reached.
    if (frame.width() < qMin(900, free.width()) || frame.height() < qMin(600, free.height()))
        faults << QStringLiteral("dialog only %1 x %2").arg(frame.width()).arg(frame.height());
    // Two pixels off the window's centre are let pass. A larger distance is a fault only if the
    // dialog touches neither edge in that direction, because a window bigger than the screen can
    // have its centre where the dialog cannot follow.
    const QPoint off = frame.center() - window->frameGeometry().center();
    if (qAbs(off.x()) > 2 && frame.left() != screen.left() && frame.right() != screen.right())
        faults << QStringLiteral("not centred across the window");
    if (qAbs(off.y()) > 2 && frame.top() != room.top() && frame.bottom() != room.bottom())
        faults << QStringLiteral("not centred along the window");

    // The parts are found by the object names of Qt's own file dialog, which is why native dialogs
    // are turned off in initTestCase.
    auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    if (!lookIn || lookIn->currentText().isEmpty()) {
        faults << QStringLiteral("no folder box");
    } else {
        // The style is asked for the part of the box left for text once frame and arrow are taken
        // off; the widget's full width would hide a path that is cut.
        QStyleOptionComboBox option;
        option.initFrom(lookIn);
        const QRect field = lookIn->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, lookIn);
        // The folder's icon shares the field with the path, so its width is added to that of the
        // text.
        const int needed = lookIn->fontMetrics().horizontalAdvance(lookIn->currentText())
                           + lookIn->iconSize().width();
        if (field.width() < needed)
            faults << QStringLiteral("folder box %1 < %2").arg(field.width()).arg(needed);
    }

    // The order counts as well: the list is compared whole with the side bar's, from home,
    // documents, pictures and desktop to the root folder.
    QList<QUrl> places;
    for (QStandardPaths::StandardLocation location :
         {QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation,
          QStandardPaths::PicturesLocation, QStandardPaths::DesktopLocation})
        places << QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
    places << QUrl::fromLocalFile(QDir::rootPath());
    auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    // The model's rows are counted besides the addresses, so an entry that was set but does not
    // appear in the side bar is also found.
    if (dialog->sidebarUrls() != places || !sidebar || !sidebar->isVisible()
        || sidebar->model()->rowCount() != places.size())
        faults << QStringLiteral("side bar without the standard places");
    else if (sidebar->width() < sidebar->sizeHintForColumn(0))
        faults << QStringLiteral("side bar cut");

    auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    // The columns are checked only when the detailed view is in use; in the plain list view the
    // tree is hidden and there is nothing to measure.
    if (files && files->isVisible()) {
        // The folder is read in the background, so the list can be empty at first. Reporting it as
        // a fault keeps the waiting caller polling until the rows are there, and it also means a
        // folder shown by a dialog needs something listed in it.
        if (files->model()->rowCount(files->rootIndex()) == 0)
            faults << QStringLiteral("files not listed yet");
        // Type, size and date whole; the name takes the rest, a good share of the list.
        QHeaderView *header = files->header();
        int used = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const int width = header->sectionSize(column);
            used += width;
            // QTreeView makes sizeHintForColumn protected while its base class has it public,
            // hence the cast. The wider of the cells' and the heading's needs decides.
            const int needed
                    = qMax(static_cast<QAbstractItemView *>(files)->sizeHintForColumn(column),
                           header->sectionSizeHint(column));
            // Column 0 holds the name and may be narrower than its longest entry; its share of the
            // list is checked after the loop.
            if (column > 0 && width < needed)
                faults << QStringLiteral("column %1: %2 < %3").arg(column).arg(width).arg(needed);
        }
        // init makes these folders beside the lessons, so they would be listed here unless the
        // dialog leaves them out.
        for (const char *own : {"backup", "Collections", "ResourceBank"}) {
            const QModelIndex root = files->rootIndex();
            for (int row = 0; row < files->model()->rowCount(root); ++row) {
                if (files->model()->index(row, 0, root).data().toString() == QLatin1String(own))
                    faults << QStringLiteral("the program's folder %1 listed").arg(own);
            }
        }
        const int room = files->viewport()->width();
        // The columns must fill the view without a gap or sideways scrolling. In a view 500 pixels
        // wide they may take 498 to 502 together, and the name column at least 166 of them.
        if (qAbs(used - room) > 2)
            faults << QStringLiteral("columns take %1 of %2").arg(used).arg(room);
        if (header->sectionSize(0) < room / 3)
            faults << QStringLiteral("name column %1 of %2").arg(header->sectionSize(0)).arg(room);
    }
    return faults.join(QStringLiteral("; "));
}

// Measures the next file dialog that opens, waiting for it to settle, then closes it.
void inspectNext(QObject *owner, QString *faults, bool *measured, const QWidget *window)
{
    // Returns at once and leaves the timer to find the dialog, since opening one can hold the
    // caller in the dialog's own event loop. The two result pointers are written later from there,
    // so they must outlive the measuring.
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, owner, [=]() {
        QFileDialog *dialog = nullptr;
        // Goes through the visible top-level windows, so a file dialog is found whether or not it
        // is modal.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QFileDialog *>(top); candidate && top->isVisible())
                dialog = candidate;
        }
        if (!dialog)
            return;
        // Stopped before the wait below, which runs the event loop: a timer still ticking would
        // enter this handler again and measure the dialog twice.
        timer->stop();
        timer->deleteLater();
        // What is still wrong when the time is up is the test's finding.
        const bool settled
                = QTest::qWaitFor([&]() { return (*faults = faultsOf(dialog, window)).isEmpty(); },
                                  kConditionDeadlineMs);
        // The result is not needed, because faults is written anew at each try and keeps what the
        // last one found. It is empty when the dialog settled in time.
        Q_UNUSED(settled)
        *measured = true;
        // Queued, so the dialog is closed after this handler has returned and not from inside it.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    timer->start();
}
} // namespace

void TestMainWindowFileDialogs::initTestCase()
{
    // Qt's own dialog is used in place of the desktop's, so its child widgets can be found and
    // measured.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A home folder named as a teacher's is, which the side bar shows by its name.
    const QString teacher = home.filePath(QStringLiteral("teacher"));
    // Set before the settings are first made and before the standard places are asked for, as
    // QStandardPaths works them out from the home folder.
    qputenv("HOME", teacher.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    // mkpath also makes the teacher folder itself when the first of these is created.
    for (const char *place : {"Desktop", "Documents", "Pictures"})
        QVERIFY(QDir(teacher).mkpath(QLatin1String(place)));
    // The lessons' folder short enough to show whole in the folder box of the small screen
    // whatever letters the temporary folder's name draws; read when the settings are first made.
    const QString lessons = home.filePath(QStringLiteral("d"));
    QVERIFY(QDir().mkpath(lessons));
    qputenv("qorvDocumentLocation", lessons.toLocal8Bit());
    // The first call to Settings::instance in this class, after the variables above are set. It
    // also pins down that the lessons go in a Tavrin folder inside the given one.
    QCOMPARE(QDir::cleanPath(Settings::instance()->savePath()),
             QDir::cleanPath(lessons + QStringLiteral("/Tavrin")));
    // An empty file is enough, since only its name is shown. Without it a picker opening on the
    // pictures' folder would have nothing to list, and faultsOf would report files not listed.
    QFile picture(QDir(teacher).filePath(QStringLiteral("Pictures/Class photo in the garden.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
}

void TestMainWindowFileDialogs::init()
{
    Settings *settings = Settings::instance();
    settings->systemSaveDialog = false;
    // With no remembered folders a dialog falls back on its default place. Left in, the folder
    // chosen in one case would decide where the next one opens.
    settings->_lastLoadPath.clear();
    settings->_lastSavePath.clear();
    // Files with long names and types in the folder every dialog opens on.
    settings->lastPickerFolders.clear();
    const QDir lessons(settings->savePath());
    QVERIFY(lessons.mkpath(QStringLiteral(".")));
    // The program's own folders beside the lessons.
    for (const char *own : {"backup", "Collections", "ResourceBank"})
        QVERIFY(lessons.mkpath(QLatin1String(own)));
    for (const char *name :
         {"Fractions and decimals for year five.tavrin", "Weather diary with the whole class.pdf",
          "Leaf shapes drawn by the class.png", "Seating plan for the spring term.notes"}) {
        // The content is a placeholder: these files are there to be listed, with names and types
        // of different lengths, and are not opened as lessons.
        QFile file(lessons.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
}

void TestMainWindowFileDialogs::cleanup()
{
    // Comes before the reset because the documents are reached through the window. The check for
    // null matters, as dialogsShowTheirPartsWhole calls cleanup itself and the test framework
    // calls it again afterwards.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
}

// Clicks its way to one file dialog, named by the route strings of the data rows. Whoever calls it
// must first start a timer that answers the dialog. A failed check in here returns from press
// alone, so the caller goes on and then fails at its own wait.
void TestMainWindowFileDialogs::press(const QString &route)
{
    if (route == QLatin1String("classic open")) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Open"));
        return;
    }
    // All three notebook routes begin by opening the board-in-board panel and differ in the button
    // pressed on its tool bar.
    if (route.startsWith(QLatin1String("notes"))) {
        ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Board In Board"));
        BoardInBoard *panel = nullptr;
        // The panel slides in, so the click waits for the animation to end; before that the button
        // is still moving.
        QTRY_VERIFY((panel = m_window->findChild<BoardInBoard *>()) && panel->isVisible()
                    && !panel->isAnimating());
        const QString button = route == QLatin1String("notes save") ? QStringLiteral("saveNotebook")
                               : route == QLatin1String("notes open") ? QStringLiteral("open")
                                                                      : QStringLiteral("saveImage");
        QVERIFY(panel->toolBar()->button(button));
        MainWindowRig::click(panel->toolBar()->button(button));
        return;
    }
    if (route == QLatin1String("check application")) {
        QWidget *page
                = SessionToolsRig::openPage(m_window.get(), 3, QStringLiteral("External\nApps"));
        // The page may hold the custom tools widget or be that widget itself, and findChild does
        // not look at the object it is called on, so both are tried.
        auto *tools = page ? page->findChild<SessionCustomTools *>() : nullptr;
        if (!tools)
            tools = qobject_cast<SessionCustomTools *>(page);
        QVERIFY(tools);
        MainWindowRig::click(tools->showButton());
        QTRY_VERIFY(tools->editForm()->isVisible());
        MainWindowRig::click(tools->chooseFileButton());
        return;
    }
    // From here on the routes belong to the touch interface. Its Save button is on the navigation
    // panel itself, while the others go through the Home dialog.
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    if (route == QLatin1String("touch save")) {
        MainWindowRig::click(navigation->saveButton());
        return;
    }
    ModernDialogHome *homeDialog = MainWindowRig::openHome(*m_window);
    QVERIFY(homeDialog);
    // The dialog has to come to rest before a button in it is clicked, and so does the Save As
    // panel further down.
    ToolDialogRig::settle(homeDialog);
    if (route == QLatin1String("touch open")) {
        MainWindowRig::click(homeDialog->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
        return;
    }
    // No name is compared here: what is left is "touch pdf", so a misspelt route that matches
    // nothing above would end up here too.
    MainWindowRig::click(homeDialog->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    QVERIFY(homeDialog->saveAsPanel());
    ToolDialogRig::settle(homeDialog->saveAsPanel());
    MainWindowRig::click(homeDialog->saveAsPanel()->findChild<CustomWidget *>(
            QStringLiteral("buttonSaveAsPdf")));
}

void TestMainWindowFileDialogs::dialogsShowTheirPartsWhole_data()
{
    QTest::addColumn<QString>("route");
    // These strings are the keys that press compares, and their first word also chooses the
    // interface in the test, so a new route has to be added in both places.
    for (const char *route : {"touch open", "classic open", "touch save", "touch pdf", "notes save",
                              "notes open", "notes picture", "check application"})
        QTest::newRow(route) << QString::fromLatin1(route);
}

void TestMainWindowFileDialogs::dialogsShowTheirPartsWhole()
{
    QFETCH(QString, route);
    // The second start finds what the first left in the dialogs' saved state.
    for (int start = 1; start <= 2; ++start) {
        // The notebook is reached from the classic bar, so its routes need the classic interface
        // as much as those named classic.
        MainWindowRig::prepareSettings(route.startsWith(QLatin1String("classic"))
                                       || route.startsWith(QLatin1String("notes")));
        Settings::instance()->systemSaveDialog = false;
        QVERIFY(MainWindowRig::open(m_window));
        QString faults;
        bool measured = false;
        // Set going before the press, since the dialog is measured and closed from the timer while
        // press may still be waiting for it.
        inspectNext(this, &faults, &measured, m_window.get());
        press(route);
        // Twice the deadline, because inspectNext may use a whole one on a dialog that does not
        // settle, on top of the time it takes to open.
        QTRY_VERIFY_WITH_TIMEOUT(measured, 2 * kConditionDeadlineMs);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("start %1: ").arg(start) + faults));
        // The closing was queued, so it is waited for; the window must not be destroyed with its
        // dialog still open.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Ends the first start, so that the next round opens a new window with the settings kept
        // from this one.
        cleanup();
    }
}

// Puts an object on the board, selects it by a press and clicks the entry with this caption in the
// selection menu's More list. Called again, it adds another object at the same place.
void TestMainWindowFileDialogs::chooseFromSelectionMore(const QString &caption, bool picture)
{
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    if (picture) {
        QImage content(160, 120, QImage::Format_ARGB32);
        content.fill(QColor(20, 140, 60));
        auto *image = new BImage(QString());
        // The picture covers x 220 to 380 and y 150 to 270, so the press at (300, 210) lands in
        // its middle.
        image->setPixmap(QPointF(220, 150), QPixmap::fromImage(content));
        controller->addToCurrentPage(image, false);
    } else {
        auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
        QPainterPath outline;
        // The outline runs from (200, 150) to (400, 270). The press at (300, 150) falls on its top
        // edge and so meets the line, not the inside.
        outline.addRect(QRectF(200, 150, 200, 120));
        rectangle->setPath(outline, false);
        rectangle->finishDrawing();
        controller->addToCurrentPage(rectangle, false);
    }
    // Waits out the double-click time, so that the press is not joined with an earlier click into
    // a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), picture ? QPointF(300, 210) : QPointF(300, 150));
    // Selection and menus follow from events still to be handled, so each stage is waited for
    // before the next click.
    QTRY_COMPARE(controller->selection()->selectedObjects().size(), 1);
    SelectionMenu *menu = controller->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *entry = nullptr;
    for (EditMenuEntry *candidate : edit->entries()) {
        if (candidate->caption() == caption)
            entry = candidate;
    }
    MainWindowRig::click(entry);
}

void TestMainWindowFileDialogs::pickersStartWhereTheTeachersFilesAre_data()
{
    // The route picks what open does below, the place is the folder expected first, and an empty
    // suggested name means that the name is not checked.
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("classic Insert, Image") << "classic image"
                                           << "pictures" << QString();
    QTest::newRow("hyperlink window's file") << "hyperlink"
                                             << "documents" << QString();
    QTest::newRow("selection's Export") << "export"
                                        << "documents"
                                        << "Weather week.png";
    QTest::newRow("screen wrap's picture") << "classic screen wrap"
                                           << "pictures" << QString();
    QTest::newRow("image OCR's picture") << "image ocr"
                                         << "pictures" << QString();
    QTest::newRow("external applications' program") << "classic external apps"
                                                    << "documents" << QString();
}

// Each picker opens where the teacher's files of its kind are, whole, with a name to offer
// where it saves; the next time it opens where the teacher last chose from.
void TestMainWindowFileDialogs::pickersStartWhereTheTeachersFilesAre()
{
    QFETCH(QString, route);
    QFETCH(QString, place);
    QFETCH(QString, suggested);
    // Here too the route's first word chooses the interface: routes that start with "classic" use
    // the classic bar, the others the touch one.
    MainWindowRig::prepareSettings(route.startsWith(QLatin1String("classic")));
    QVERIFY(MainWindowRig::open(m_window));
    // The documents place means the lessons' folder from the settings, not the teacher's Documents
    // folder.
    const QString start
            = place == QLatin1String("pictures")
                      ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                      : Settings::instance()->savePath();
    // Another of the teacher's folders.
    const QDir elsewhere(home.filePath(QStringLiteral("teacher/Desktop")));
    // The file must exist, as the pickers that open files are given its name. It is empty, so
    // nothing can be loaded from it as a picture.
    QFile chosen(elsewhere.filePath(QStringLiteral("chosen.png")));
    QVERIFY(chosen.open(QIODevice::WriteOnly));
    chosen.close();

    if (route == QLatin1String("export")) {
        // The export is named after the lesson, saved as the Save dialog saves it.
        const QString lesson = QDir(Settings::instance()->savePath())
                                       .filePath(QStringLiteral("Weather week.tavrin"));
        // Gives the document the name from which "Weather week.png" is expected. The lesson goes
        // into the folder where the export picker should start anyway, so saving it does not
        // change the expected place.
        m_window->saveFileDialogAccepted(lesson);
        QTRY_VERIFY(QFile::exists(lesson));
    }

    // Kept outside the two rounds, so the second opens the picker from the tool window that is
    // already up instead of asking for that window again.
    EditHyperLink *editor = nullptr;
    ImageOcrWidget *ocr = nullptr;
    CustomToolListDialog *applications = nullptr;
    // A failed check in here leaves only this lambda; the round then ends at its wait for the
    // answer.
    const auto open = [&]() {
        if (route == QLatin1String("classic screen wrap")) {
            ScreenWrap *wrap = nullptr;
            const auto findWrap = [&wrap]() {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (auto *candidate = qobject_cast<ScreenWrap *>(top);
                        candidate && top->isVisible())
                        wrap = candidate;
                }
                return wrap != nullptr;
            };
            // The wrap stays up after the first round and is looked for first, so the menu is used
            // only when none is visible.
            if (!findWrap()) {
                ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Others"),
                                            ClassicMenu::OthersPanel,
                                            QStringLiteral("Screen Wrap"));
                QTRY_VERIFY(findWrap());
            }
            // The settings spot is an area of the wrap given as a rectangle, so the click is aimed
            // at its centre.
            QTest::mouseClick(wrap, Qt::LeftButton, {}, wrap->settingsRect().center());
            return;
        }
        if (route == QLatin1String("image ocr")) {
            if (!ocr) {
                chooseFromSelectionMore(QStringLiteral("Image OCR"), true);
                QTRY_VERIFY((ocr = ViewController::getInstance()->imageOcrWidget())
                            && ocr->isVisible());
            }
            MainWindowRig::click(ocr->findChild<QToolButton *>(QStringLiteral("tB_LoadImage")));
            return;
        }
        if (route == QLatin1String("classic external apps")) {
            // In the first round the list is opened and New is pressed once; in both rounds the
            // picker is then opened by the same button.
            if (!applications) {
                QVERIFY(ClassicBarRig::chooseSystemMenuItem(m_window->classicBar(),
                                                            QStringLiteral("External Apps List")));
                QTRY_VERIFY((applications = m_window->findChild<CustomToolListDialog *>())
                            && applications->isVisible());
                MainWindowRig::click(
                        applications->findChild<QPushButton *>(QStringLiteral("buttonNew")));
            }
            MainWindowRig::click(
                    applications->findChild<QPushButton *>(QStringLiteral("buttonOpen")));
            return;
        }
        if (route == QLatin1String("classic image")) {
            ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Insert"),
                                        ClassicMenu::InsertPanel, QStringLiteral("Image"));
        } else if (route == QLatin1String("hyperlink")) {
            if (!editor) {
                chooseFromSelectionMore(QStringLiteral("Edit Hyperlink"));
                QTRY_VERIFY((editor = ViewController::getInstance()->hyperlinkEditor())
                            && editor->isVisible());
            }
            MainWindowRig::click(editor->findChild<CustomWidget *>(QStringLiteral("b_Search")));
        } else {
            // The export has no window that stays open between rounds, so the whole way is taken
            // again with a new rectangle.
            chooseFromSelectionMore(QStringLiteral("Export"));
        }
    };
    // Round one checks the default folder and then chooses from the Desktop; round two checks that
    // the picker now opens there, and cancels.
    for (int time = 1; time <= 2; ++time) {
        QString faults;
        QString shownFolder;
        QString shownName;
        bool answered = false;
        auto *timer = new QTimer(this);
        timer->setInterval(20);
        // The locals are taken by reference, as the round waits below until the handler has run,
        // but the timer pointer by copy, since it is a local of the round that the handler uses to
        // stop it.
        connect(timer, &QTimer::timeout, this, [&, timer]() {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->stop();
            timer->deleteLater();
            QTest::qWaitFor([&]() { return (faults = faultsOf(dialog, m_window.get())).isEmpty(); },
                            kConditionDeadlineMs);
            // Folder and name are read before the dialog is changed below, so they are what the
            // program itself put there.
            shownFolder = dialog->directory().absolutePath();
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                shownName = name->text();
            // The first time the teacher chooses from another folder (a new name where the
            // picker saves).
            if (time == 1) {
                // Where the picker opens files the name has to be one that exists. Where it saves,
                // a name not on the disk yet avoids a question about replacing a file.
                const QString name = dialog->acceptMode() == QFileDialog::AcceptSave
                                             ? QStringLiteral("exported.png")
                                             : QStringLiteral("chosen.png");
                dialog->setDirectory(elsewhere.absolutePath());
                dialog->selectFile(name);
                // The text is set as well as the selection, so the name being accepted does not
                // depend on whether the newly set folder has been read yet.
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            }
            answered = true;
        });
        // Started before open, because a modal picker can keep that call from returning until the
        // timer has answered it.
        timer->start();
        open();
        QTRY_VERIFY_WITH_TIMEOUT(answered, 2 * kConditionDeadlineMs);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("time %1: ").arg(time) + faults));
        // Compared as QDir objects, so that two spellings of the same folder are not taken for
        // different ones.
        QCOMPARE(QDir(shownFolder), QDir(time == 1 ? start : elsewhere.absolutePath()));
        // Checked in the first round only, since a name has been chosen in between by the time of
        // the second.
        if (!suggested.isEmpty() && time == 1)
            QCOMPARE(shownName, suggested);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Whatever came of the choice (a picture placed, a message) settles before the next.
        QTest::qWait(50);
        // The empty chosen.png may lead to a message box; one left standing could be in the way of
        // the next round's clicks. It is recognised by its class name.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QMessageBox"))
                top->close();
        }
        // The second export goes through the same menu, so it must have closed, or the next round
        // could take it for the newly opened one.
        if (route == QLatin1String("export"))
            QTRY_VERIFY(!ViewController::getInstance()->selectionMenu()->editMenu()->isVisible());
    }
    // Shows that the choice reached the program and a file was written under the new name, beyond
    // the dialog having opened in the right place.
    if (route == QLatin1String("export"))
        QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("exported.png"))));
    // Tools that stand beside the window close with the case.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<ScreenWrap *>(top) && top->isVisible())
            top->close();
    }
    if (ocr)
        ocr->close();
}

void TestMainWindowFileDialogs::printDialogShowsThePrinterWhole_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch Home, Print") << false;
    QTest::newRow("classic File, Print") << true;
}

// The printer's name, and every other entry of the dialog's boxes, shows to its last letter
// where the box draws it.
void TestMainWindowFileDialogs::printDialogShowsThePrinterWhole()
{
    QFETCH(bool, classic);
    // The program's own font at the size its start sets.
    const QFont before = QApplication::font();
    // The font comes from the program's resources and the id is negative when it cannot be loaded.
    // The texts' widths depend on it, so measuring with another font would prove little.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    QVERIFY(id >= 0);
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
    // Runs on whatever way the function is left, including a failed check, so later cases get
    // their former font back.
    const auto restoreFont = qScopeGuard([&before] { QApplication::setFont(before); });
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    QStringList cut;
    bool measured = false;
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [&, timer]() {
        // The print dialog runs its own loop, so it is measured and closed from the timer, which
        // ticks on until the dialog is the active modal window and visible.
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        for (QComboBox *box : dialog->findChildren<QComboBox *>()) {
            if (!box->isVisible())
                continue;
            // initFrom fills in what widgets have in common. Whether the box can be edited and has
            // a frame is set by hand, as both change the field the style works out.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            option.frame = box->hasFrame();
            // Where the box draws its current entry: its field, one pixel in at each side.
            const int room = box->style()
                                     ->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, box)
                                     .adjusted(1, 0, -1, 0)
                                     .width();
            // Goes through every entry, not just the current one, so a long name that is not
            // chosen at the moment is measured too. With a field of 120 pixels 118 are left, and a
            // text of 119 is reported.
            for (int row = 0; row < box->count(); ++row) {
                const int needed = box->fontMetrics().horizontalAdvance(box->itemText(row));
                if (needed > room)
                    cut << QStringLiteral("%1: \"%2\" %3 > %4")
                                    .arg(box->objectName(), box->itemText(row))
                                    .arg(needed)
                                    .arg(room);
            }
        }
        // An empty list of cut texts would also result if no dialog had opened, so the test waits
        // for this flag before it looks at the list.
        measured = true;
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    timer->start();
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Print"));
    } else {
        ModernDialogHome *homeDialog = MainWindowRig::openHome(*m_window);
        QVERIFY(homeDialog);
        ToolDialogRig::settle(homeDialog);
        MainWindowRig::click(homeDialog->findChild<CustomWidget *>(QStringLiteral("buttonPrint")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(measured, 2 * kConditionDeadlineMs);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestMainWindowFileDialogs::openStartsWhereTheLessonWasSaved_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// A lesson saved in another folder than the documents one: Open starts there next, in either
// interface.
void TestMainWindowFileDialogs::openStartsWhereTheLessonWasSaved()
{
    QFETCH(bool, classic);
    MainWindowRig::prepareSettings(classic);
    Settings::instance()->systemSaveDialog = false;
    // A lesson that was never saved: Save asks where.
    Settings::instance()->saveParameters.clear();
    QVERIFY(MainWindowRig::open(m_window));
    const QDir elsewhere(home.filePath(QStringLiteral("teacher/Desktop")));
    const QString lesson = elsewhere.filePath(QStringLiteral("Weather week.tavrin"));
    // Both rows save to the same path. Left from the first, the file would satisfy the check for a
    // written lesson and could bring up a question about replacing it.
    QFile::remove(lesson);

    if (classic)
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Save"));
    else
        press(QStringLiteral("touch save"));
    SaveFileDialog *save = nullptr;
    // This dialog does not hold the caller, so the test goes on in line and needs no timer as it
    // does for Open below.
    QTRY_VERIFY((save = m_window->ownSaveDialog()) && save->isVisible());
    auto *name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // Typed before the dialog itself has the keyboard (a window beside it may still have it),
    // a folder of the path stays chosen in its list and Return opens it instead of saving.
    QTRY_VERIFY_WITH_TIMEOUT(save->isActiveWindow(), kConditionDeadlineMs);
    // The suggested name is removed first, then the full path is typed, which takes the lesson to
    // the Desktop without changing the folder shown.
    name->clear();
    QTest::keyClicks(name, lesson);
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(QFile::exists(lesson));
    // Open is pressed next, so the save dialog must be out of the way first.
    QTRY_VERIFY(!save->isVisible());

    // Also serves as the sign that the dialog was seen: it stays empty until the timer has read
    // the folder.
    QString shownFolder;
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [&shownFolder, timer]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        shownFolder = dialog->directory().absolutePath();
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    timer->start();
    // No folder is set by the test in between, so the one shown can come only from the save just
    // made.
    press(classic ? QStringLiteral("classic open") : QStringLiteral("touch open"));
    QTRY_VERIFY_WITH_TIMEOUT(!shownFolder.isEmpty(), 2 * kConditionDeadlineMs);
    QCOMPARE(QDir(shownFolder), QDir(elsewhere.absolutePath()));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestMainWindowFileDialogs::firstPressOnOpenAfterTypingOpens()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    const QDir folder(home.filePath(QStringLiteral("teacher/Desktop")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    // Two names that start alike, so that typing the start matches both.
    const QString lesson = folder.filePath(QStringLiteral("Weather week.tavrin"));
    // Real lessons are saved here, unlike the placeholder files from init, because one of them has
    // to load at the end.
    for (const QString &name : {lesson, folder.filePath(QStringLiteral("Weather words.tavrin"))}) {
        QFile::remove(name);
        m_window->documents()->save(name, BDocumentManager::TavrinFormat, QString());
        QVERIFY(QFile::exists(name));
    }
    // Makes Open start in the folder with the two lessons, so a bare file name is enough to type.
    Settings::instance()->_lastLoadPath = folder.absolutePath();
    m_window->documents()->setDocumentModified(false);

    // Made after the two saves, and counts the lessons loaded from here on.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    // The dialog waits in a loop of its own: the teacher's steps are taken from there, one
    // at a time as the dialog gets ready for each.
    enum Step { Waiting, Typed, Pressed };
    Step step = Waiting;
    QString fault;
    // Turns null by itself if the dialog is deleted, so the checks after the press can still ask
    // about it.
    QPointer<QFileDialog> dialog;
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [&]() {
        if (step == Waiting) {
            // Looked up again at each tick until the dialog, its list and its name field are there
            // and at least the two lessons are listed.
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *list
                    = dialog ? dialog->findChild<QListView *>(QStringLiteral("listView")) : nullptr;
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                                : nullptr;
            // The folder is read before the teacher types.
            if (!list || !name || list->model()->rowCount(list->rootIndex()) < 2)
                return;
            // Click and typing go through the window system, so focus and pop-ups behave as they
            // do for a user; setting the text directly would leave that out.
            MainWindowRig::clickThroughWindow(name);
            MainWindowRig::typeThroughWindow(dialog->windowHandle(),
                                             QStringLiteral("Weather week.tavrin"));
            // The fault is only noted, not checked here: a failed check would leave the handler
            // alone and the dialog would stay open.
            if (name->text() != QLatin1String("Weather week.tavrin"))
                fault = QStringLiteral("typed \"%1\"").arg(name->text());
            // The press is left to a later tick, so the dialog can handle the typing in between.
            step = Typed;
            return;
        }
        if (step == Typed) {
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *openButton = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
            // Waits for the button to be enabled, so a press that does nothing cannot be put down
            // to coming too early.
            if (!openButton || !openButton->isEnabled())
                return;
            // Pressed once and not repeated: after this the timer stops, and the dialog must close
            // by this press or be closed by the single shot below.
            MainWindowRig::clickThroughWindow(openButton);
            step = Pressed;
            timer->stop();
            // A dialog that did not take the press is closed, so that the test fails rather
            // than wait for ever.
            QTimer::singleShot(kConditionDeadlineMs, dialog.data(), [&dialog, &fault]() {
                if (dialog && dialog->isVisible()) {
                    fault = QStringLiteral("the first press on Open did nothing");
                    dialog->reject();
                }
            });
        }
    });
    timer->start();
    press(QStringLiteral("touch open"));
    QTRY_VERIFY_WITH_TIMEOUT(step == Pressed, 2 * kConditionDeadlineMs);
    // The null check covers a dialog already deleted. The wait is longer than the deadline after
    // which an unanswered dialog is rejected, so that fault is noted before it is read.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), 2 * kConditionDeadlineMs);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Exactly one load is expected; a dialog that merely closed would leave the count at 0.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    // The handler refers to locals of this function, while the timer's parent lives on after it,
    // so the timer is deleted before they go.
    delete timer;
}

TAVRIN_TEST_MAIN(TestMainWindowFileDialogs)
#include "tst_mainwindow_filedialogs.moc"
