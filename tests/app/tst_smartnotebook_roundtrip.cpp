// A SMART Notebook lesson saved and opened again on the real main window, from the touch
// interface's Home and from the classic bar's File row: its arrow line, its rotated table, its
// see-through pen stroke and the worksheet linked to a rectangle all come back, and the link
// badge opens the copy of the worksheet that travelled inside the package. Line ends stay
// line ends and a texture stroke keeps the width it was drawn at; drawn with any of the Texture
// Pen's textures, it comes back as the one band it was.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "base/linkopener.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/picturecompare.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfixture.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/customtexturedialog.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/modernmenubutton.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtMath>

#include <cmath>
#include <memory>

using namespace SmartFixture;

namespace {
using ToolDialogRig::settle;
// The text is looked up whole in the dialog's type list, so each string must match an entry there
// exactly, patterns included. Opening offers three patterns, saving just one.
const QString kOpenType = QStringLiteral("SMART Notebook (*.notebook *.gallery *.galleryitem)");
const QString kSaveType = QStringLiteral("SMART Notebook (*.notebook)");
// Scene coordinates of the rectangle written into the received lesson and later linked to the
// worksheet.
const QRectF kLinkedRectangle(300, 200, 240, 160);

// Picks a name filter in a file dialog as a user would and tells whether the dialog took it. False
// means that the list is missing, that it has no such entry, or that the dialog still reports
// another filter.
bool chooseType(QFileDialog *dialog, const QString &type)
{
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return false;
    const int index = types->findText(type);
    if (index < 0)
        return false;
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand for code that listens to it.
    types->setCurrentIndex(index);
    emit types->activated(index);
    return dialog->selectedNameFilter() == type;
}

// How many pixels down the board shows something other than the page at a scene column.
int thicknessAt(QGraphicsScene *scene, qreal x, qreal top, qreal bottom)
{
    // One image row stands for one scene unit, so the count returned is a thickness in scene units
    // whatever the zoom of the view.
    const int height = int(bottom - top);
    QImage column(1, height, QImage::Format_ARGB32);
    column.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&column);
        scene->render(&painter, QRectF(0, 0, 1, height), QRectF(x, top, 1, height));
    }
    // The top pixel is taken as the page colour, so the caller must choose a top that lies clear
    // of anything drawn.
    const QColor page = column.pixelColor(0, 0);
    int drawn = 0;
    for (int y = 0; y < height; ++y) {
        const QColor shown = column.pixelColor(0, y);
        // The three channel differences are added up, and only a sum above 60 counts as drawn. On
        // a white page a faint edge pixel of 240, 240, 240 gives 45 and is left out, while black
        // gives 765.
        if (std::abs(shown.red() - page.red()) + std::abs(shown.green() - page.green())
                    + std::abs(shown.blue() - page.blue())
            > 60)
            ++drawn;
    }
    return drawn;
}

// The board's picture of a part of the page.
QImage pictureOf(QGraphicsScene *scene, const QRectF &area)
{
    // The size is rounded to whole pixels at one pixel per scene unit. Two pictures can be
    // compared block by block only when both were taken with the same area.
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}

// The attributes of every element of a page document that has the attribute named.
QList<QXmlStreamAttributes> elementsWith(const QByteArray &page, const QString &attribute)
{
    QList<QXmlStreamAttributes> found;
    QXmlStreamReader reader(page);
    while (!reader.atEnd()) {
        // Elements are gathered in document order at any depth. A parse error also makes atEnd()
        // true, so broken XML ends the loop with what was found up to there.
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.attributes().hasAttribute(attribute))
            found << reader.attributes();
    }
    return found;
}
} // namespace

// Each data row runs init, the test and cleanup, and opens a main window of its own through
// openWindow. The bar helpers then drive that window by clicks and keys. A QVERIFY that fails
// inside a helper returns from the helper alone, so after each such call the test checks
// currentTestFailed() and stops there. Files of all rows share one temporary folder, which is why
// their names carry a tag of the row.
class TestSmartNotebookRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lessonComesBackWhole_data();
    void lessonComesBackWhole();
    void strokesKeepTheirEndsAndWidths_data();
    void strokesKeepTheirEndsAndWidths();
    void saveAsOffersTheNameItWrites_data();
    void saveAsOffersTheNameItWrites();
    void textureStrokeComesBackAsOneBand_data();
    void textureStrokeComesBackAsOneBand();
    void penStrokesComeBackAsDrawn_data();
    void penStrokesComeBackAsDrawn();

private:
    // Needed before any other helper, since they all work on m_window.
    void openWindow(bool classic);
    // Home → Open or File → Open, the dialog answered with the file in the notebook type.
    void openThroughBar(bool classic, const QString &file);
    // The name is given without folder or extension; the chosen type is expected to add .notebook.
    // The document must be marked modified beforehand.
    void saveAsThroughBar(bool classic, const QString &name);
    // Returns null when the Home dialog does not hide or show in time, so callers check the
    // result.
    ModernDialogHome *openHome();
    // Looked up afresh at each call. Page and object pointers taken before a file is opened belong
    // to the earlier content, so the tests fetch them again afterwards.
    BDocument *document() const { return m_window->documents()->document(); }
    QString folder() const { return TestEnvironment::current()->tempBase(); }

    // Made by openWindow and destroyed in cleanup, so no window outlives its row.
    std::unique_ptr<MainWindow> m_window;
};

void TestSmartNotebookRoundTrip::init()
{
    Settings::instance()->systemSaveDialog = true;
    // With native dialogs off, Qt builds its file dialogs from widgets, and only then can the
    // tests find the type list and the name field as children.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestSmartNotebookRoundTrip::cleanup()
{
    // lessonComesBackWhole installs a handler that holds a reference to a list local to that
    // function, so it must be gone before another link is opened.
    LinkOpener::setHandler(LinkOpener::Handler());
    // A row that stopped half way can leave unsaved changes. The mark is cleared while the window
    // still exists, and the window may be null if it never opened.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    // Comes after the window is gone, so that a classic row does not decide how the next one
    // starts.
    Settings::instance()->classicMode = false;
}

void TestSmartNotebookRoundTrip::openWindow(bool classic)
{
    // The settings go first because they choose between the touch and the classic interface that
    // the window opens with.
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    // The handler is registered with this window's document manager, so each new window needs it
    // again before a notebook is opened or saved.
    m_window->documents()->setHandler(BDocumentManager::SmartFormat, new SmartFile);
}

ModernDialogHome *TestSmartNotebookRoundTrip::openHome()
{
    ModernMenu *menu = m_window->touchMenu();
    if (!menu || !menu->navigationPanel())
        return nullptr;
    // Null until a Home dialog exists, hence the check before waiting on it.
    ModernDialogHome *shown = menu->navigationPanel()->homeDialog();
    // A Home dialog shown by an earlier step may still be closing. Waiting for it to hide keeps
    // the later visibility check from being met by that old showing.
    if (shown && !QTest::qWaitFor([shown]() { return shown->isHidden(); }, 5000))
        return nullptr;
    menu->navigationPanel()->showHomeDialog();
    // Asked for again because the first lookup may have been null and the call above may have made
    // the dialog.
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    if (!home || !QTest::qWaitFor([home]() { return home->isVisible(); }, 5000))
        return nullptr;
    return home;
}

// Opens a file by way of the bar, and returns only once the manager has reported it loaded. The
// dialog is answered from a timer started before the click, because a modal dialog can hold up the
// click that opened it until it is closed.
void TestSmartNotebookRoundTrip::openThroughBar(bool classic, const QString &file)
{
    Settings::instance()->_lastLoadPath = folder();
    // Created before the click so that a load finishing early is still counted.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    bool typeOffered = false;
    // Declared after the flag it writes to and so destroyed before it. If a check below returns
    // early, no later tick can touch a dead variable.
    QTimer answer;
    answer.setInterval(100);
    connect(&answer, &QTimer::timeout, this, [&answer, &typeOffered, file]() {
        // Ticks go by without effect until the active modal widget is a file dialog.
        auto *open = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!open)
            return;
        // Stopped first, so that events handled while the dialog is being answered cannot start a
        // second answer.
        answer.stop();
        typeOffered = chooseType(open, kOpenType);
        auto *field = open->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field) {
            // Without a name field the dialog is closed, so that it does not block the test.
            // Nothing loads then, and the wait for the signal below reports the failure.
            open->reject();
            return;
        }
        // The full path is set at once, so the result does not depend on the folder the dialog
        // shows.
        field->setText(file);
        QTest::keyClick(field, Qt::Key_Return);
    });
    answer.start();
    if (classic) {
        ClassicMenu *bar = m_window->classicBar();
        QVERIFY(bar && bar->isVisible());
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("File")));
        CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
        // The button is inside the panel that the File item opens, so the panel must be on screen
        // before the click can reach it.
        QTRY_VERIFY(row->isVisible());
        MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Open")));
    } else {
        ModernDialogHome *home = openHome();
        QVERIFY(home);
        settle(home);
        MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    // Checked out here because the timer's function could only note the result.
    QVERIFY(typeOffered);
}

// Saves under a new name in the notebook type. The end of the save is seen by the modified mark
// going away, so a document that is not marked modified on entry would let this return before
// anything is written.
void TestSmartNotebookRoundTrip::saveAsThroughBar(bool classic, const QString &name)
{
    Settings::instance()->_lastSavePath = folder() + QStringLiteral("/");
    if (classic) {
        ClassicMenu *bar = m_window->classicBar();
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("File")));
        CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
        QTRY_VERIFY(row->isVisible());
        MainWindowRig::clickThroughWindow(
                row->findChild<CustomWidget *>(QStringLiteral("Save As")));
    } else {
        ModernDialogHome *home = openHome();
        QVERIFY(home);
        settle(home);
        // Home takes two clicks: the first brings up the panel with the save choices, and the
        // button inside that panel opens the dialog.
        MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
        QVERIFY(home->saveAsPanel());
        settle(home->saveAsPanel());
        MainWindowRig::click(home->saveAsPanel()->findChild<CustomWidget *>(
                QStringLiteral("buttonSaveAsUlvek")));
    }
    SaveFileDialog *dialog = nullptr;
    // The lookup sits inside the condition, so it is repeated at each try until the dialog exists
    // and is visible.
    QTRY_VERIFY((dialog = m_window->ownSaveDialog()) && dialog->isVisible());
    // The type comes before the name, since changing the type can rewrite the name in the field.
    QVERIFY(chooseType(dialog, kSaveType));
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    // Typed before the dialog itself has the keyboard (a window beside it may still have it),
    // a folder of the path stays chosen in its list and Return opens it instead of saving.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), kConditionDeadlineMs);
    // Removes the name the dialog offered, which the typed keys would otherwise join.
    field->clear();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->documents()->isDocumentModified(), kConditionDeadlineMs);
}

void TestSmartNotebookRoundTrip::lessonComesBackWhole_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch Home") << false;
    QTest::newRow("classic File") << true;
}

// Loads a small foreign lesson, adds objects to it, saves, opens the result and looks for each
// feature by its geometry, type or link. The same steps run through the touch and the classic
// interface.
void TestSmartNotebookRoundTrip::lessonComesBackWhole()
{
    QFETCH(bool, classic);
    openWindow(classic);
    QVERIFY(!QTest::currentTestFailed());
    // Goes into the file names, so that the two rows do not meet each other's files in the shared
    // folder.
    const QString tag = classic ? QStringLiteral("classic") : QStringLiteral("touch");

    // A lesson from another program: an arrow line and a rectangle.
    const QString received = folder() + QStringLiteral("/received %1.notebook").arg(tag);
    // The line ends at x 260 with a stroke width of 4. The rectangle's four numbers come from
    // kLinkedRectangle, giving x 300, y 200, width 240 and height 160.
    const QString body
            = QStringLiteral("<line x1=\"100\" y1=\"500\" x2=\"260\" y2=\"500\" "
                             "stroke=\"#ff0000\" stroke-width=\"4\" marker-end=\"ArrowEnd\"/>"
                             "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                             "fill=\"#88aaff\" stroke=\"#000000\" stroke-width=\"2\"/>")
                      .arg(kLinkedRectangle.x())
                      .arg(kLinkedRectangle.y())
                      .arg(kLinkedRectangle.width())
                      .arg(kLinkedRectangle.height());
    // The smallest package used here: a manifest with one group that names one page, and that
    // page.
    QVERIFY(writePackage(received,
                         {{QStringLiteral("imsmanifest.xml"),
                           manifest({{QStringLiteral("Group"), {QStringLiteral("page0.svg")}}})},
                          {QStringLiteral("page0.svg"), page(body)}}));
    openThroughBar(classic, received);
    QVERIFY(!QTest::currentTestFailed());
    BPage *page = document()->currentPage();
    BPath *rectangle = nullptr;
    for (BObject *object : page->objects()) {
        if (object->objectType() == ToolSelection::T_SHAPE_RECTANGLE)
            rectangle = dynamic_cast<BPath *>(object);
    }
    QVERIFY(rectangle);

    // The teacher adds a turned table and a see-through textured stroke.
    auto *table = new Table;
    // Two cells of 100 by 40 side by side cover 600 to 800 across and 100 to 140 down, so the
    // table's centre is 700, 120.
    table->setCells(
            {new TableCell(QRectF(600, 100, 100, 40)), new TableCell(QRectF(700, 100, 100, 40))},
            false);
    // Turns the table by 30 degrees about its centre. QTransform applies the last call first: the
    // centre is moved to the origin, turned, and moved back, so 700, 120 stays where it was.
    table->setTransform(QTransform().translate(700, 120).rotate(30).translate(-700, -120));
    page->addObject(table);
    auto *stroke = dynamic_cast<BPath *>(page->addPath({{100, 600}, {250, 650}, {400, 620}}));
    QVERIFY(stroke);
    // The path starts as a plain one. The type, width, pattern and opacity set here make it the
    // textured stroke the save has to deal with.
    stroke->setObjectType(ToolSelection::T_PEN_TEXTURE);
    stroke->setPenWidthF(12);
    QImage texture(8, 8, QImage::Format_ARGB32);
    texture.fill(Qt::darkGreen);
    stroke->pattern() = QPixmap::fromImage(texture);
    stroke->graphicsItem()->setOpacity(0.5);

    // And links the worksheet to the rectangle through the hyperlink editor.
    const QString worksheet = folder() + QStringLiteral("/worksheet %1.pdf").arg(tag);
    {
        // The block closes the file, so its bytes are on disk before the link is made and the
        // package is written.
        QFile file(worksheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 worksheet");
    }
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    Selection *frame = controller->selection();
    // The hyperlink editor works on the selection, so the frame is emptied and given the rectangle
    // alone.
    frame->removeSelectedItems();
    frame->addObject(rectangle, false);
    controller->itemEditHyperLink();
    EditHyperLink *editor = controller->hyperlinkEditor();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    // The kind is set to a file before the path is entered, so that the text is taken as a path
    // and not as another kind of link.
    MainWindowRig::click(editor->kindBox(EditHyperLink::FileKind));
    editor->linkEdit()->clear();
    editor->linkEdit()->setText(worksheet);
    MainWindowRig::click(editor->acceptButton());
    QTRY_VERIFY(!editor->isVisible());
    // The link is held as a URL, so it is turned back into a local path before the comparison.
    QCOMPARE(QUrl(rectangle->hyperlink()).toLocalFile(), worksheet);
    frame->removeSelectedItems();
    // saveAsThroughBar waits for this mark to be cleared, so it has to be set first.
    m_window->documents()->setDocumentModified(true);

    const QString saved = folder() + QStringLiteral("/roundtrip %1.notebook").arg(tag);
    // A file left from an earlier run would bring up a replace question and would also satisfy the
    // exists check below without a save.
    QFile::remove(saved);
    saveAsThroughBar(classic, QFileInfo(saved).completeBaseName());
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(QFile::exists(saved));
    // The worksheet is expected inside the package under its plain file name, for the touch row as
    // attachments/worksheet touch.pdf.
    QVERIFY(entryNames(saved).contains(
            QStringLiteral("attachments/%1").arg(QFileInfo(worksheet).fileName())));

    // Opened again once the worksheet is gone from where it was.
    QVERIFY(QFile::remove(worksheet));
    openThroughBar(classic, saved);
    QVERIFY(!QTest::currentTestFailed());
    BPage *back = document()->currentPage();
    QVERIFY(back);
    // These start empty and are filled in one pass over the reopened page. Each is checked
    // afterwards, so a failure names the feature that was lost.
    bool arrow = false;
    Table *turned = nullptr;
    BPath *seeThrough = nullptr;
    BObject *linked = nullptr;
    for (BObject *object : back->objectList(false, true)) {
        const QGraphicsItem *item = object->graphicsItem();
        if (auto *path = dynamic_cast<BPath *>(object); path && item) {
            // Points are mapped to the scene, because the path's own coordinates may be offset by
            // the item's transform.
            const QPainterPath shown = item->sceneTransform().map(path->path());
            // The arrow counts as found when some point of an outline lies within 1 of 268, 500.
            // That is 8 units past the line's own end at 260, twice its stroke width, so a bare
            // line without its head does not pass.
            for (int i = 0; i < shown.elementCount(); ++i)
                arrow = arrow
                        || QLineF(QPointF(shown.elementAt(i)), QPointF(268, 500)).length() <= 1;
            // The stroke was saved as a T_PEN_TEXTURE object but is looked for as T_PEN_FANCY, the
            // type it has after opening.
            if (path->objectType() == ToolSelection::T_PEN_FANCY)
                seeThrough = path;
        }
        if (auto *found = dynamic_cast<Table *>(object))
            turned = found;
        if (object->hyperlink().startsWith(QLatin1String("file:")))
            linked = object;
    }
    QVERIFY(arrow);
    QVERIFY(turned);
    const QTransform turn = turned->sceneTransform();
    // For a turn by an angle, m11 is its cosine and m12 its sine. At 30 degrees these are 0.866
    // and 0.5, and atan2 gives 30 back; an even scale would cancel out.
    QVERIFY(std::fabs(qRadiansToDegrees(std::atan2(turn.m12(), turn.m11())) - 30.0) <= 0.5);
    QVERIFY(seeThrough);
    QVERIFY(std::fabs(seeThrough->graphicsItem()->opacity() - 0.5) < 0.01);
    QVERIFY(linked);
    const QString copy = QUrl(linked->hyperlink()).toLocalFile();
    // The worksheet was deleted before the file was opened, so a link to the old path would lead
    // nowhere. The link must name another file, with the same bytes.
    QVERIFY(copy != worksheet);
    QFile unpacked(copy);
    QVERIFY(unpacked.open(QIODevice::ReadOnly));
    QCOMPARE(unpacked.readAll(), QByteArray("%PDF-1.4 worksheet"));

    // The rectangle's badge asks the desktop to open the unpacked copy.
    QList<QUrl> asked;
    // Catches the request instead of letting the desktop open a PDF viewer, and returns true to
    // report the link as opened.
    LinkOpener::setHandler([&asked](const QUrl &url) {
        asked.append(url);
        return true;
    });
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    // A press at the centre selects the linked object, which must happen first because the badge
    // belongs to the selection frame.
    MainWindowRig::pressOnBoard(m_window.get(),
                                linked->graphicsItem()->sceneBoundingRect().center());
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{linked});
    QTRY_VERIFY(frame->isBadgeVisible());
    // The handle's rectangle is in the frame's own coordinates, while pressOnBoard is given scene
    // points, hence the mapping.
    const QPointF badge = frame->mapToScene(frame->handleRect(Selection::Badge).center());
    MainWindowRig::pressOnBoard(m_window.get(), badge);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, kConditionDeadlineMs);
    QCOMPARE(asked.first().toLocalFile(), copy);
}

// The %1 in each element is the place for the marker attributes. The end name also goes into the
// file names, so it must differ from row to row. The lines stay at y 450 and below, clear of the
// band from 200 to 300 where the texture stroke is measured.
void TestSmartNotebookRoundTrip::strokesKeepTheirEndsAndWidths_data()
{
    QTest::addColumn<QString>("startName");
    QTest::addColumn<QString>("endName");
    QTest::addColumn<QString>("element");
    QTest::newRow("circle end") << QString() << QStringLiteral("Circle")
                                << QStringLiteral("<line x1=\"100\" y1=\"500\" x2=\"260\" "
                                                  "y2=\"500\" %1 stroke=\"#ff0000\" "
                                                  "stroke-width=\"4\"/>");
    QTest::newRow("arrows on a bent path")
            << QStringLiteral("ArrowStart") << QStringLiteral("ArrowEnd")
            << QStringLiteral("<path d=\"M 100 450 L 200 520 L 300 470\" %1 fill=\"none\" "
                              "stroke=\"#0000ff\" stroke-width=\"3\"/>");
    QTest::newRow("square start, diamond end")
            << QStringLiteral("Square") << QStringLiteral("Diamond")
            << QStringLiteral("<line x1=\"80\" y1=\"520\" x2=\"300\" y2=\"460\" %1 "
                              "stroke=\"#008000\" stroke-width=\"6\"/>");
}

// Compares a marked line and a texture stroke at three points: as first shown, as written in the
// page's SVG, and as shown after opening again.
void TestSmartNotebookRoundTrip::strokesKeepTheirEndsAndWidths()
{
    QFETCH(QString, startName);
    QFETCH(QString, endName);
    QFETCH(QString, element);
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());

    QString ends;
    // An empty start name leaves the attribute out altogether. With ArrowStart and ArrowEnd the
    // text becomes marker-start="ArrowStart" marker-end="ArrowEnd".
    if (!startName.isEmpty())
        ends += QStringLiteral("marker-start=\"%1\" ").arg(startName);
    ends += QStringLiteral("marker-end=\"%1\"").arg(endName);
    const QString received = folder() + QStringLiteral("/markers %1.notebook").arg(endName);
    QVERIFY(writePackage(received,
                         {{QStringLiteral("imsmanifest.xml"),
                           manifest({{QStringLiteral("Group"), {QStringLiteral("page0.svg")}}})},
                          {QStringLiteral("page0.svg"), page(element.arg(ends))}}));
    openThroughBar(false, received);
    QVERIFY(!QTest::currentTestFailed());
    BPage *opened = document()->currentPage();
    // The line and its ends must arrive as one object, not as a line with loose shapes beside it.
    QCOMPARE(opened->objects().size(), 1);
    auto *line = dynamic_cast<BPath *>(opened->objects().first());
    QVERIFY(line);
    // Kept as a copy in scene coordinates, since the page it comes from is replaced when the saved
    // file is opened.
    const QPainterPath lineShown = line->sceneTransform().map(line->path());

    // A textured stroke drawn across the board with the Texture Pen.
    ToolSelection *tools = ToolSelection::instance();
    ModernDialogHome *home = m_window->touchMenu()->navigationPanel()->homeDialog();
    // Home may still be closing after the file was chosen, and would be in the way of the clicks
    // and the stroke.
    QTRY_VERIFY(!home || home->isHidden());
    MainWindowRig::click(m_window->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen")));
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    tools->setCurrentTool(ToolSelection::T_PEN_TEXTURE);
    // Read after the tool is set, so that the width and texture are changed on the Texture Pen's
    // parameters.
    ToolSelection::ToolParams params = tools->currentParams();
    params.width = 12;
    QImage grain(8, 8, QImage::Format_ARGB32);
    // An 8 by 8 tile of dark green with its top left quarter black, so the texture is not one flat
    // colour.
    grain.fill(Qt::darkGreen);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            grain.setPixelColor(x, y, Qt::black);
    params.texture = QPixmap::fromImage(grain);
    tools->setCurrentParams(params, true);
    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    QWindow *surface = m_window->windowHandle();
    // Mouse events go to the window, so a scene point is taken through the view and its viewport
    // to window coordinates. The height is fixed at 250, which makes the stroke level.
    const auto at = [&](int x) {
        return viewport->mapTo(m_window.get(), view->mapFromScene(QPointF(x, 250)));
    };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(150));
    // Fifteen moves of 20 units each, from 170 to 450, give the pen a run of points instead of one
    // jump.
    for (int x = 170; x <= 450; x += 20)
        QTest::mouseMove(surface, at(x));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(450));
    QTRY_COMPARE(opened->objects().size(), 2);
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    // Measured at x 300, well inside the stroke, from y 200 to 300. The stroke runs at 250, so the
    // top pixel is bare page, as thicknessAt needs.
    const int drawnWidth = thicknessAt(view->scene(), 300, 200, 300);
    // A lower limit, so that an empty or very thin stroke cannot agree with an equally poor one
    // later on.
    QVERIFY2(drawnWidth >= 20, qPrintable(QString::number(drawnWidth)));
    m_window->documents()->setDocumentModified(true);

    const QString savedName = QStringLiteral("ends %1").arg(endName);
    saveAsThroughBar(false, savedName);
    QVERIFY(!QTest::currentTestFailed());
    const QString saved = folder() + QStringLiteral("/%1.notebook").arg(savedName);
    QVERIFY(QFile::exists(saved));

    // The written page names the line's ends on the line itself and gives the texture stroke
    // the width it was drawn at.
    QString pageEntry;
    // Finds the page by the form of its name, because the writer need not use the page0.svg of the
    // received package.
    for (const QString &name : entryNames(saved)) {
        if (name.endsWith(QLatin1String(".svg")) && name.startsWith(QLatin1String("page")))
            pageEntry = name;
    }
    const QByteArray written = entryData(saved, pageEntry);
    const QList<QXmlStreamAttributes> ended = elementsWith(written, QStringLiteral("marker-end"));
    // Exactly one element may carry an end marker, which also shows that the texture stroke was
    // given none.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().value(QStringLiteral("marker-end")).toString(), endName);
    // A missing attribute reads as an empty string, so the row without a start name checks that no
    // start marker was written.
    QCOMPARE(ended.first().value(QStringLiteral("marker-start")).toString(), startName);
    // No group is expected: the ends must be markers on the line, not shapes grouped with it.
    QVERIFY(!written.contains("class=\"group\""));
    // Without this flag a page with no pen stroke at all would pass, since the loop below would
    // simply not run.
    bool penWritten = false;
    for (const QXmlStreamAttributes &attributes :
         elementsWith(written, QStringLiteral("pentype"))) {
        penWritten = true;
        const double width = attributes.value(QStringLiteral("stroke-width")).toDouble();
        // Compared with the width measured on the board and not with the 12 set as the parameter;
        // 2 units are allowed for soft edges.
        QVERIFY2(std::fabs(width - drawnWidth) <= 2,
                 qPrintable(QStringLiteral("%1 written, %2 drawn").arg(width).arg(drawnWidth)));
    }
    QVERIFY(penWritten);

    // Opened again, the line has the same outline with its ends and the stroke its width.
    openThroughBar(false, saved);
    QVERIFY(!QTest::currentTestFailed());
    BPage *back = document()->currentPage();
    BPath *lineBack = nullptr;
    BPath *strokeBack = nullptr;
    for (BObject *object : back->objectList(false, true)) {
        // With two objects on the page, the one of type T_PEN_FANCY is the stroke and the other
        // must be the line.
        if (object->objectType() == ToolSelection::T_PEN_FANCY)
            strokeBack = dynamic_cast<BPath *>(object);
        else
            lineBack = dynamic_cast<BPath *>(object);
    }
    QVERIFY(lineBack);
    QVERIFY(strokeBack);
    QCOMPARE(back->objects().size(), 2);
    const QPainterPath lineBackShown = lineBack->sceneTransform().map(lineBack->path());
    // Equal counts come first, since the loop uses the same index in both outlines.
    QCOMPARE(lineBackShown.elementCount(), lineShown.elementCount());
    for (int i = 0; i < lineShown.elementCount(); ++i) {
        QCOMPARE(lineBackShown.elementAt(i).type, lineShown.elementAt(i).type);
        QVERIFY(QLineF(QPointF(lineBackShown.elementAt(i)), QPointF(lineShown.elementAt(i)))
                        .length()
                <= 0.5);
    }
    // The same column and range as before saving, so the two counts can be compared directly.
    const int widthBack = thicknessAt(m_window->boardView()->scene(), 300, 200, 300);
    QVERIFY2(std::abs(widthBack - drawnWidth) <= 2,
             qPrintable(QStringLiteral("%1 back, %2 drawn").arg(widthBack).arg(drawnWidth)));
}

// The opened file is markers.notebook, so saving in the notebook type meets that file and asks,
// while markers.tavrin is new to the folder and no question comes.
void TestSmartNotebookRoundTrip::saveAsOffersTheNameItWrites_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("replaceAsked");
    QTest::newRow("native type") << QString() << QStringLiteral("markers.tavrin") << false;
    QTest::newRow("notebook type") << kSaveType << QStringLiteral("markers.notebook") << true;
}

// Accepts the name the dialog offers without typing one, then checks the field, the replace
// question and the files left in the folder. That is why it does not go through saveAsThroughBar,
// which types its own name.
void TestSmartNotebookRoundTrip::saveAsOffersTheNameItWrites()
{
    QFETCH(QString, type);
    QFETCH(QString, written);
    QFETCH(bool, replaceAsked);
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    // A folder for each row, such as "saved as native type", keeps the other row's files out of
    // the replace question and out of the listing at the end.
    const QString place = folder() + QStringLiteral("/saved as %1").arg(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(place));
    const QString opened = place + QStringLiteral("/markers.notebook");
    QVERIFY(writePackage(opened,
                         {{QStringLiteral("imsmanifest.xml"),
                           manifest({{QStringLiteral("Group"), {QStringLiteral("page0.svg")}}})},
                          {QStringLiteral("page0.svg"),
                           page(QStringLiteral("<rect x=\"10\" y=\"10\" width=\"90\" height=\"60\" "
                                               "fill=\"#88aaff\"/>"))}}));
    openThroughBar(false, opened);
    QVERIFY(!QTest::currentTestFailed());
    // Set so that the wait after Return can tell by the cleared mark that the save is done.
    m_window->documents()->setDocumentModified(true);

    ModernDialogHome *home = openHome();
    QVERIFY(home);
    settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    QVERIFY(home->saveAsPanel());
    settle(home->saveAsPanel());
    MainWindowRig::click(
            home->saveAsPanel()->findChild<CustomWidget *>(QStringLiteral("buttonSaveAsUlvek")));
    SaveFileDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = m_window->ownSaveDialog()) && dialog->isVisible());
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    // An empty type leaves the dialog on the type it opens with, which is the case the first row
    // tests.
    if (!type.isEmpty())
        QVERIFY(chooseType(dialog, type));
    // The name shown is the one the chosen type writes.
    QCOMPARE(field->text(), written);

    QStringList questions;
    QTimer answer;
    answer.setInterval(50);
    // A question box can hold up the key press that caused it, so it is answered from a timer
    // started beforehand. Its text is kept, both to count the questions and to see which file was
    // named.
    connect(&answer, &QTimer::timeout, this, [&questions]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        questions << box->text();
        box->button(QMessageBox::Yes)->click();
    });
    answer.start();
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->documents()->isDocumentModified(), kConditionDeadlineMs);
    // Stopped before the count, so that no later box can be answered or added.
    answer.stop();
    QCOMPARE(questions.size(), replaceAsked ? 1 : 0);
    if (replaceAsked)
        QVERIFY(questions.first().contains(written));
    const QStringList files = QDir(place).entryList(QDir::Files, QDir::Name);
    QVERIFY2(files.contains(written), qPrintable(files.join(QLatin1Char(','))));
    // Beside the file just written only the opened notebook may be there. A doubled ending such as
    // markers.notebook.tavrin would be caught here.
    for (const QString &file : files)
        QVERIFY2(file == written || file == QLatin1String("markers.notebook"), qPrintable(file));
}

void TestSmartNotebookRoundTrip::textureStrokeComesBackAsOneBand_data()
{
    QTest::addColumn<int>("texture");
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Texture%1").arg(i))) << i;
}

// Draws a stroke with one texture chosen through the real controls, then compares pictures of the
// same area before saving and after opening.
void TestSmartNotebookRoundTrip::textureStrokeComesBackAsOneBand()
{
    QFETCH(int, texture);
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());

    // The Texture Pen with the texture chosen in its strip.
    auto *pens = m_window->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen"));
    QVERIFY(pens);
    MainWindowRig::clickThroughWindow(pens);
    auto *band = m_window->findChild<ModernDialogPen *>();
    QVERIFY(band);
    // While the band is still sliding its buttons are not yet in their final place, so a click
    // could miss.
    QTRY_VERIFY(band->isVisible() && !band->isAnimationRunning());
    MainWindowRig::clickThroughWindow(band->toolButton(ToolSelection::T_PEN_TEXTURE));
    CustomTextureDialog *strip = band->texturePicker();
    QVERIFY(strip);
    QTRY_VERIFY(strip->isVisible() && !strip->isAnimationRunning());
    CustomWidget *picture = nullptr;
    for (CustomWidget *button : strip->pictureButtons()) {
        // The slash before the name makes the whole file name count, not just its ending.
        if (strip->pathOf(button).endsWith(QStringLiteral("/Texture%1.png").arg(texture)))
            picture = button;
    }
    // Also fails when the strip does not offer this texture at all.
    QVERIFY(picture);
    MainWindowRig::clickThroughWindow(picture);
    QTRY_VERIFY(strip->currentPath() == strip->pathOf(picture));
    ToolSelection *tools = ToolSelection::instance();
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_TEXTURE);
    // A second click on the pen button closes the band, which must be gone before the stroke is
    // drawn on the board.
    MainWindowRig::clickThroughWindow(pens);
    QTRY_VERIFY(band->isHidden());

    // A slanting stroke with a bend, where square stamps would leave steps and gaps, on a
    // dark page that the light textures show against.
    PageBackground dark = document()->currentPage()->background();
    // Only the colour of the copied background is changed; the rest is handed back as it was. The
    // page colour has to survive the save too, as the pictures compared below include the page
    // around the stroke.
    dark.color = QColor(20, 40, 70);
    document()->currentPage()->setBackground(dark);
    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPointF &point) {
        return viewport->mapTo(m_window.get(), view->mapFromScene(point));
    };
    QVector<QPointF> points;
    // The first leg runs from 200, 150 down to 440, 306. The second goes on from there and rises
    // to 600, 170, so the bend is at 440, 306 and is not entered twice.
    for (int step = 0; step <= 12; ++step)
        points << QPointF(200 + 20 * step, 150 + 13 * step);
    for (int step = 1; step <= 8; ++step)
        points << QPointF(440 + 20 * step, 306 - 17 * step);
    BPage *page = document()->currentPage();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(points.first()));
    for (const QPointF &point : qAsConst(points))
        QTest::mouseMove(surface, at(point));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(points.last()));
    QTRY_COMPARE(page->objects().size(), 1);
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    // The stroke's bounds with 20 units of page around them. The area is kept in scene coordinates
    // and used again after opening, so a stroke that moved shows up as a difference.
    const QRectF area = page->objects().first()->graphicsItem()->sceneBoundingRect().adjusted(
            -20, -20, 20, 20);
    QGraphicsScene *scene = view->scene();
    const QImage drawn = pictureOf(scene, area);
    m_window->documents()->setDocumentModified(true);

    const QString name = QStringLiteral("texture stroke %1").arg(texture);
    saveAsThroughBar(false, name);
    QVERIFY(!QTest::currentTestFailed());
    // The dialog may start in the folder last saved in: the name is this row's alone.
    QDirIterator written(folder(), {name + QStringLiteral(".notebook")}, QDir::Files,
                         QDirIterator::Subdirectories);
    // The search covers subfolders too, and fails here when nothing was written under this name.
    QVERIFY(written.hasNext());
    const QString saved = written.next();
    openThroughBar(false, saved);
    QVERIFY(!QTest::currentTestFailed());
    // One object: a band that came back as a row of separate stamps would fail before the pictures
    // are compared.
    QCOMPARE(document()->currentPage()->objects().size(), 1);
    const QImage back = pictureOf(m_window->boardView()->scene(), area);
    // The band's ends and bend are rounded a little differently; steps or gaps along it
    // differ in many more blocks. A block differs when a channel is more than a little apart,
    // so that the faint textures still count.
    const int off = PictureCompare::differingBlocks(drawn, back, 16);
    QVERIFY2(off <= 40, qPrintable(QStringLiteral("%1 blocks differ").arg(off)));
}

void TestSmartNotebookRoundTrip::penStrokesComeBackAsDrawn_data()
{
    // The tool travels as an int, which QFETCH handles without registering the enum, and is cast
    // back where it is used.
    QTest::addColumn<int>("tool");
    QTest::newRow("dotted pen") << int(ToolSelection::T_PEN_DOTTED);
    QTest::newRow("paint brush") << int(ToolSelection::T_PEN_PAINT_BRUSH);
    QTest::newRow("chinese brush") << int(ToolSelection::T_PEN_CHINESE_BRUSH);
}

// A stroke of the pen chosen in the Pen band, then one of the plain pen below it: saved as
// SMART Notebook and opened again, both are there and look as they were drawn (a dotted stroke
// once cost its page every object after it, and brushes came back as even lines).
void TestSmartNotebookRoundTrip::penStrokesComeBackAsDrawn()
{
    QFETCH(int, tool);
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());

    auto *pens = m_window->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen"));
    QVERIFY(pens);
    MainWindowRig::clickThroughWindow(pens);
    auto *band = m_window->findChild<ModernDialogPen *>();
    QVERIFY(band);
    QTRY_VERIFY(band->isVisible() && !band->isAnimationRunning());
    // Checked before the click, so a pen missing from the band gives a clear failure.
    QVERIFY(band->toolButton(ToolSelection::Tools(tool)));
    MainWindowRig::clickThroughWindow(band->toolButton(ToolSelection::Tools(tool)));
    ToolSelection *tools = ToolSelection::instance();
    QTRY_COMPARE(int(tools->currentTool()), tool);
    MainWindowRig::clickThroughWindow(pens);
    QTRY_VERIFY(band->isHidden());

    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPointF &point) {
        return viewport->mapTo(m_window.get(), view->mapFromScene(point));
    };
    // Draws 25 points from x 150 to 510 in a zigzag. Over eight steps the height goes 0, 6, 12,
    // 18, 24, 18, 12, 6 and starts again, so a stroke stays within 24 units below its top.
    const auto stroke = [&](double top) {
        QVector<QPointF> points;
        for (int step = 0; step <= 24; ++step)
            points << QPointF(150 + 15 * step,
                              top + (step % 8 < 4 ? 6 * (step % 4) : 24 - 6 * (step % 4)));
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(points.first()));
        for (const QPointF &point : qAsConst(points))
            QTest::mouseMove(surface, at(point));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(points.last()));
    };
    BPage *page = document()->currentPage();
    stroke(150);
    // The first stroke must be on the page before the tool changes, so that it is finished with
    // the pen under test.
    QTRY_COMPARE(page->objects().size(), 1);
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    // At 300 the plain stroke lies well below the first, which ends near 174. As the later object,
    // it shows whether what follows the special pen's stroke survives.
    stroke(300);
    QTRY_COMPARE(page->objects().size(), 2);
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    // From 100, 100 to 660, 380, which holds both strokes with page around them.
    const QRectF area(100, 100, 560, 280);
    const QImage drawn = pictureOf(view->scene(), area);
    m_window->documents()->setDocumentModified(true);

    const QString name = QStringLiteral("strokes %1").arg(tool);
    saveAsThroughBar(false, name);
    QVERIFY(!QTest::currentTestFailed());
    QDirIterator written(folder(), {name + QStringLiteral(".notebook")}, QDir::Files,
                         QDirIterator::Subdirectories);
    QVERIFY(written.hasNext());
    const QString saved = written.next();
    openThroughBar(false, saved);
    QVERIFY(!QTest::currentTestFailed());
    // The count is checked first, so a lost object is reported as such and not just as a picture
    // that differs.
    QCOMPARE(document()->currentPage()->objects().size(), 2);
    const QImage back = pictureOf(m_window->boardView()->scene(), area);
    const int off = PictureCompare::differingBlocks(drawn, back, 64);
    // The limit per channel is 64 here against 16 for the textures, as these strokes stand out
    // from the page; up to 40 blocks may still differ.
    QVERIFY2(off <= 40, qPrintable(QStringLiteral("%1 blocks differ").arg(off)));
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in a
// source file, and the generated code needs the full class above it.
TAVRIN_TEST_MAIN(TestSmartNotebookRoundTrip)
#include "tst_smartnotebook_roundtrip.moc"
