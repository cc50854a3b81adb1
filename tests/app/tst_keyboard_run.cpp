// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/keyboardprogram.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "textsearch/textsearchdialog.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/modernmenubutton.h"

#include <QCursor>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
const QSize kKeyboardSize(940, 380);

// The dark pixels of a picture: where text is drawn.
QRect inkOf(const QImage &image)
{
    QRect ink;
    // The field's frame is left out.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Runs of key-coloured pixels along a line of the screen: [start, end) pairs.
QList<QPair<int, int>> keyRuns(const QImage &shot, QPoint from, QPoint step, int length)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const QPoint at = from + step * i;
        const bool key = i < length && qGray(shot.pixel(at)) > 220;
        if (key && start < 0)
            start = i;
        else if (!key && start >= 0) {
            runs.append({start, i});
            start = -1;
        }
    }
    return runs;
}

QString xwininfo(const QString &display, const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("xwininfo")),
                  QStringList{QStringLiteral("-display"), display} + arguments);
    process.waitForFinished(15000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
} // namespace

// The real program on a virtual screen, used as a teacher would with no keyboard program
// installed: Text, "Text Search", a tap into the search field and on the keyboard icon
// beside it open the built-in keyboard at the foot of the screen, and its "q" types into the
// field. A keyboard program that runs without showing a window gives way to the built-in one.
class TestKeyboardRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void builtInKeyboardTypesIntoTheSearchField();
    void keyboardProgramWithoutWindowGivesWay_data();
    void keyboardProgramWithoutWindowGivesWay();

private:
    void measureLayout();
    // Opens the search window and taps into its field; the window's place on the screen.
    bool tapSearchField(qint64 pid, QRect *field);
    // The id of the built-in keyboard's window while it is mapped at its place; else empty.
    QString ownKeyboardWindow() const;

    VirtualScreen m_screen;
    QPoint m_textTools;
    QPoint m_textSearch;
    QSize m_dialogSize;
    QRect m_field; // within the dialog
    QRect m_referenceInk; // of "q" within the field
};

void TestKeyboardRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    QString missing = VirtualScreen::missingTools();
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        missing += QStringLiteral(" xwininfo");
    if (!missing.trimmed().isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing.trimmed()));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measureLayout();
}

void TestKeyboardRun::measureLayout()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->onScreenKeyboardProgram.clear();
    QVERIFY(VirtualScreen::useProgramFont());
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    ModernMenuButton *textTools = nullptr;
    for (auto *button : window.touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Text"))
            textTools = button;
    }
    QVERIFY(textTools);
    m_textTools = centre(textTools);
    QCursor::setPos(window.mapToGlobal(m_textTools));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, m_textTools);
    auto *tools = window.findChild<ModernDialogText *>();
    QVERIFY(tools);
    QTRY_VERIFY(tools->isVisible());
    QWidget *searchButton = tools->toolButton(ToolSelection::T_TEXT_SEARCH);
    m_textSearch = searchButton->mapTo(searchButton->window(), searchButton->rect().center())
                   + searchButton->window()->pos();
    QTest::mouseClick(searchButton, Qt::LeftButton, {}, searchButton->rect().center());
    TextSearchDialog *search = nullptr;
    QTRY_VERIFY((search = window.findChild<TextSearchDialog *>()) && search->isVisible());
    auto *field = search->findChild<CustomLineEdit *>(QStringLiteral("lE_Search"));
    QVERIFY(field);
    m_dialogSize = search->size();
    m_field = QRect(field->mapTo(search, QPoint()), field->size());
    field->setText(QStringLiteral("q"));
    field->clearFocus();
    m_referenceInk = inkOf(field->grab().toImage());
    QVERIFY(m_referenceInk.isValid());
}

bool TestKeyboardRun::tapSearchField(qint64 pid, QRect *field)
{
    m_screen.clickAndSettle(m_textTools);
    const QStringList before = m_screen.windows(pid);
    m_screen.click(m_textSearch);
    // The search window: the new window of the measured size.
    QPoint dialogAt(-1, -1);
    const bool found = QTest::qWaitFor(
            [&]() {
                for (const QString &id : m_screen.windows(pid)) {
                    if (before.contains(id))
                        continue;
                    const QRect place = m_screen.windowGeometry(id);
                    if (place.size() == m_dialogSize) {
                        dialogAt = place.topLeft();
                        return true;
                    }
                }
                return false;
            },
            10000);
    if (!found)
        return false;
    *field = m_field.translated(dialogAt);
    m_screen.clickAndSettle(field->center());
    return true;
}

QString TestKeyboardRun::ownKeyboardWindow() const
{
    const QString tree
            = xwininfo(m_screen.display(), {QStringLiteral("-root"), QStringLiteral("-tree")});
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) .*940x380\\+\\d+\\+\\d+"));
    const QString id = line.match(tree).captured(1);
    if (id.isEmpty()
        || !xwininfo(m_screen.display(), {QStringLiteral("-id"), id})
                    .contains(QStringLiteral("Map State: IsViewable")))
        return QString();
    return id;
}

void TestKeyboardRun::keyboardProgramWithoutWindowGivesWay_data()
{
    QTest::addColumn<bool>("showsWindow");
    // The project's stand-in keeps running and never shows a window; xmessage shows one.
    QTest::newRow("no window") << false;
    QTest::newRow("window") << true;
}

// The system's keyboard program is started for a tap into a field (keyboardMode 1). One that
// shows no window within a few seconds is ended and the built-in keyboard opens in its place;
// one that shows its window is left to serve alone.
void TestKeyboardRun::keyboardProgramWithoutWindowGivesWay()
{
    QFETCH(bool, showsWindow);
    const QString script = QFINDTESTDATA("../data/keyboard-program.sh");
    QVERIFY(!script.isEmpty());
    KeyboardProgram stand(script);
    QString command;
    if (showsWindow) {
        if (QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty())
            QSKIP("needs xmessage");
        command = QStringLiteral("xmessage -geometry +0+0 keyboard");
    } else {
        command = QStringLiteral("sh %1 %2").arg(script, stand.record());
    }
    // The setting is read from a settings file: the command must be one plain value.
    QVERIFY(!command.contains(QLatin1Char('"')) && !command.contains(QLatin1Char(',')));

    ProgramRun run;
    run.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                             QStringLiteral("unix:path=/nonexistent/tavrin-test-bus"));
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"
                                       "keyboardMode=1\nonScreenKeyboardProgram="
                                               + command.toUtf8() + "\n"));
    const qint64 pid = run.process().processId();
    QRect field;
    QVERIFY(tapSearchField(pid, &field));
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");
    if (showsWindow) {
        QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("program shows its window"), 30000),
                 qPrintable(ProgramRun::readText(log)));
        QVERIFY(ownKeyboardWindow().isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(stand.starts() == 1, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(!ownKeyboardWindow().isEmpty(),
                                  qPrintable(ProgramRun::readText(log)), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(stand.ends(), 1, 10000);
        // The next tap goes to the built-in keyboard at once: the program is not started again.
        m_screen.clickAndSettle(field.center());
        QCOMPARE(stand.starts(), 1);
    }
    run.terminate();
    QVERIFY(run.waitForFinished());
}

void TestKeyboardRun::builtInKeyboardTypesIntoTheSearchField()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"
                                       "keyboardMode=0\nonScreenKeyboardProgram=\n"));
    const qint64 pid = run.process().processId();
    QRect field;
    QVERIFY(tapSearchField(pid, &field));
    // The icon: right-aligned with the field, 5 pixels below it.
    const QRect icon(field.right() - 40, field.bottom() + 5, 40, 40);
    // The icon is a small window of its own, standing there.
    const QString tree
            = xwininfo(m_screen.display(), {QStringLiteral("-root"), QStringLiteral("-tree")});
    QVERIFY2(tree.contains(QStringLiteral("40x40+%1+%2").arg(icon.x()).arg(icon.y())),
             qPrintable(tree));
    m_screen.click(icon.center());

    // The keyboard window, mapped, clear of the field it types into (the search window opens
    // in the middle of the board, and the keyboard steps aside from its field).
    QString keyboardId;
    QRect keyboardPlace;
    QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                const QString tree = xwininfo(m_screen.display(),
                                              {QStringLiteral("-root"), QStringLiteral("-tree")});
                const QRegularExpression line(
                        QStringLiteral("(0x[0-9a-f]+) .*%1x%2\\+(\\d+)\\+(\\d+)")
                                .arg(kKeyboardSize.width())
                                .arg(kKeyboardSize.height()));
                const QRegularExpressionMatch found = line.match(tree);
                keyboardId = found.captured(1);
                keyboardPlace = QRect(QPoint(found.captured(2).toInt(), found.captured(3).toInt()),
                                      kKeyboardSize);
                return !keyboardId.isEmpty();
            }(),
            10000);
    QVERIFY(QRect(0, 0, kScreenWidth, kScreenHeight).contains(keyboardPlace));
    QVERIFY(!keyboardPlace.intersects(field));
    QVERIFY(xwininfo(m_screen.display(), {QStringLiteral("-id"), keyboardId})
                    .contains(QStringLiteral("Map State: IsViewable")));

    // Its second row of keys, then the second key of that row: "q"; read once it is painted.
    m_screen.settle(QImage());
    const QImage shot = m_screen.grab();
    QVERIFY(!shot.isNull());
    QList<QPair<int, int>> rows;
    for (const auto &run : keyRuns(shot, QPoint(keyboardPlace.x() + 38, keyboardPlace.y()),
                                   QPoint(0, 1), keyboardPlace.height())) {
        if (run.second - run.first >= 44 && run.second - run.first <= 52)
            rows.append(run);
    }
    QVERIFY2(rows.size() >= 2, qPrintable(QString::number(rows.size())));
    const int rowTop = keyboardPlace.y() + rows.at(1).first;
    const int rowMiddle = keyboardPlace.y() + (rows.at(1).first + rows.at(1).second) / 2;
    QList<QPair<int, int>> keys;
    for (const auto &run : keyRuns(shot, QPoint(keyboardPlace.x(), rowTop + 4), QPoint(1, 0),
                                   keyboardPlace.width())) {
        if (run.second - run.first >= 40)
            keys.append(run);
    }
    QVERIFY2(keys.size() == 14, qPrintable(QString::number(keys.size())));
    m_screen.click(
            QPoint(keyboardPlace.x() + (keys.at(1).first + keys.at(1).second) / 2, rowMiddle));

    // The field shows one "q": the lightest of the pictures taken leaves the blinking cursor
    // out, however irregularly a busy program blinks it.
    const auto matchesReference = [this](const QRect &ink) {
        return ink.isValid() && qAbs(ink.width() - m_referenceInk.width()) <= 1
               && qAbs(ink.height() - m_referenceInk.height()) <= 1
               && (ink.topLeft() - m_referenceInk.topLeft()).manhattanLength() <= 3;
    };
    QImage field0;
    (void)QTest::qWaitFor(
            [&] {
                const QImage next = m_screen.grab().copy(field);
                if (field0.isNull() || !inkOf(field0).isValid()) {
                    field0 = next;
                } else if (inkOf(next).isValid()) {
                    for (int y = 0; y < field0.height(); ++y) {
                        for (int x = 0; x < field0.width(); ++x) {
                            if (qGray(next.pixel(x, y)) > qGray(field0.pixel(x, y)))
                                field0.setPixel(x, y, next.pixel(x, y));
                        }
                    }
                }
                return matchesReference(inkOf(field0));
            },
            kConditionDeadlineMs);
    const QRect ink = inkOf(field0);
    if (!matchesReference(ink))
        field0.save(QStringLiteral("keyboard-run-field.png"));
    QVERIFY2(ink.isValid(), "nothing was typed into the field");
    QVERIFY2(matchesReference(ink),
             qPrintable(QStringLiteral("typed %1,%2 %3x%4, expected %5,%6 %7x%8")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(m_referenceInk.x())
                                .arg(m_referenceInk.y())
                                .arg(m_referenceInk.width())
                                .arg(m_referenceInk.height())));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestKeyboardRun)
#include "tst_keyboard_run.moc"
