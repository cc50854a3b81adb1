// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "objects/tableconfig.h"
#include "ui/classic/classicmenu.h"

#include <QCursor>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 900;
} // namespace

// The real program on a virtual screen with no window manager: the classic bar's Insert →
// Table opens the Table window centred on the program's window, not at the screen's corner.
class TestDialogPlacesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tableWindowOpensCentred();

private:
    // Where the controls are: the same window laid out in this process at the same size.
    void measure();

    VirtualScreen m_screen;
    QPoint m_insert;
    QPoint m_table;
    QSize m_tableSize;
};

void TestDialogPlacesRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measure();
}

void TestDialogPlacesRun::measure()
{
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    // The program's own font, as its start-up sets it.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto onScreen = [&window](QWidget *widget) {
        return widget->mapTo(widget->window(), widget->rect().center())
               + widget->window()->geometry().topLeft() - window.geometry().topLeft();
    };
    ClassicMenu *bar = window.classicBar();
    CustomWidget *insert = bar->item(QStringLiteral("Insert"));
    QVERIFY(insert && insert->isVisible());
    m_insert = onScreen(insert);
    QCursor::setPos(insert->mapToGlobal(insert->rect().center()));
    QTest::mouseClick(insert->window()->windowHandle(), Qt::LeftButton, {},
                      insert->mapTo(insert->window(), insert->rect().center()));
    CustomWidget *row = bar->panel(ClassicMenu::InsertPanel);
    QTRY_VERIFY(row->isVisible());
    auto *table = row->findChild<CustomWidget *>(QStringLiteral("Table"));
    QVERIFY(table && table->isVisible());
    m_table = onScreen(table);
    QTest::mouseClick(table->window()->windowHandle(), Qt::LeftButton, {},
                      table->mapTo(table->window(), table->rect().center()));
    TableConfig *dialog = ViewController::getInstance()->tableConfig();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    m_tableSize = dialog->size();
    dialog->close();
}

void TestDialogPlacesRun::tableWindowOpensCentred()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=true\n"));
    const qint64 pid = run.process().processId();
    const QStringList before = m_screen.windows(pid);
    m_screen.clickAndSettle(m_insert);
    m_screen.clickAndSettle(m_table);
    // The Table window: a new window of the measured size.
    QRect placed;
    QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                for (const QString &window : m_screen.windows(pid)) {
                    if (before.contains(window))
                        continue;
                    QString geometry;
                    m_screen.xdotool({QStringLiteral("getwindowgeometry"),
                                      QStringLiteral("--shell"), window},
                                     &geometry);
                    const auto value = [&geometry](const QString &name) {
                        const QRegularExpression line(name + QStringLiteral("=(-?\\d+)"));
                        return line.match(geometry).captured(1).toInt();
                    };
                    const QRect found(value(QStringLiteral("X")), value(QStringLiteral("Y")),
                                      value(QStringLiteral("WIDTH")),
                                      value(QStringLiteral("HEIGHT")));
                    if (found.size() == m_tableSize) {
                        placed = found;
                        return true;
                    }
                }
                return false;
            }(),
            kConditionDeadlineMs);
    // The program's window fills the screen: the Table window stands at its centre.
    QRect expected(QPoint(), m_tableSize);
    expected.moveCenter(QRect(0, 0, kScreenWidth, kScreenHeight).center());
    QVERIFY2((placed.topLeft() - expected.topLeft()).manhattanLength() <= 4,
             qPrintable(QStringLiteral("at %1,%2, expected %3,%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestDialogPlacesRun)
#include "tst_dialogplaces_run.moc"
