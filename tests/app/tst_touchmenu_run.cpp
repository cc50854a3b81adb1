// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <memory>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
const QColor kPenBand(246, 246, 246);
} // namespace

// The real program on a virtual screen, used as a teacher would: pick the pen from the bar,
// draw across the board, then save through Home, Save As and the native format.
class TestTouchMenuRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void penDrawSaveThroughTheBar();

private:
    // Where the buttons are: the same window laid out in this process at the same size.
    void measureLayout();

    VirtualScreen m_screen;
    QPoint m_pens;
    QPoint m_home;
    QPoint m_saveAs;
    QPoint m_native;
    QRect m_bar;
};

void TestTouchMenuRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measureLayout();
}

void TestTouchMenuRun::measureLayout()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    ModernMenu *menu = window.touchMenu();
    m_bar = menu->geometry();
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    m_pens = centre(menu->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen")));
    ModernMenuNavigation *navigation = menu->navigationPanel();
    ModernMenuButton *home = nullptr;
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Home"))
            home = button;
    }
    QVERIFY(home);
    m_home = centre(home);
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_home);
    ModernDialogHome *dialog = navigation->homeDialog();
    QTRY_VERIFY(dialog->isVisible());
    auto *saveAs = dialog->findChild<QWidget *>(QStringLiteral("buttonSaveAs"));
    m_saveAs = centre(saveAs);
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_saveAs);
    CustomWidget *native = nullptr;
    QTRY_VERIFY([&]() {
        for (CustomWidget *widget : window.findChildren<CustomWidget *>()) {
            if (widget->iconPath().endsWith(QStringLiteral("StartMenu/SaveTavrin.png"))
                && widget->isVisible())
                native = widget;
        }
        return native != nullptr;
    }());
    m_native = centre(native);
}

void TestTouchMenuRun::penDrawSaveThroughTheBar()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const qint64 pid = run.process().processId();

    m_screen.click(m_pens);
    QImage shot;
    const auto bandShown = [this](const QImage &screen) {
        return QColor(screen.pixel(m_bar.x() + 3, m_bar.y() - 30)) == kPenBand;
    };
    QVERIFY2(m_screen.waitForScreen(bandShown, &shot, QStringLiteral("touchmenu-run-failure.png")),
             "no pen band above the bar; screen saved as touchmenu-run-failure.png");
    // The band of the pen dialog lies directly above the bar and spans it.
    QCOMPARE(QColor(shot.pixel(m_bar.x() + 3, m_bar.y() - 3)), kPenBand);
    QCOMPARE(QColor(shot.pixel(m_bar.right() - 3, m_bar.y() - 58)), kPenBand);
    // Above it the colour strip: a row of many different colours.
    QSet<QRgb> colours;
    const int stripRow = kScreenHeight - 172 + 17;
    for (int x = 0; x < kScreenWidth; x += 4)
        colours.insert(shot.pixel(x, stripRow));
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));

    m_screen.drag(QPoint(500, 250), QPoint(1200, 450));

    const QString target = QDir(run.documentsBase()).filePath(QStringLiteral("lesson.tavrin"));
    QVERIFY2(m_screen.saveThroughDialog(pid, {m_home, m_saveAs, m_native}, target,
                                        QStringLiteral("touchmenu-run-save.png")),
             "the lesson was not saved; screen saved as touchmenu-run-save.png");
    run.terminate();
    QVERIFY(run.waitForFinished());

    // The document holds the drawn stroke: opened by the program's own loader here.
    BDocumentManager manager(nullptr);
    QSignalSpy loaded(&manager, &BDocumentManager::fileLoaded);
    manager.load(target, BDocumentManager::formatForFile(target), true);
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(!manager.document()->page(0)->objectList().isEmpty());
}

TAVRIN_TEST_MAIN(TestTouchMenuRun)
#include "tst_touchmenu_run.moc"
