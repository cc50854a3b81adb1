#include "common/programrun.h"
#include "common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <memory>

// The real program on a virtual X server with two screens: "defaultScreen" decides where
// the main window appears, and the window fits inside that screen also when the last run on a
// larger screen left a larger window. Needs Xvfb and xwininfo; without them the test is skipped.
class TestScreenPlacement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowOpensOnTheChosenScreen_data();
    void mainWindowOpensOnTheChosenScreen();

private:
    // The top-level windows of one X screen whose name starts with the text, as
    // "id geometry" of those that are shown.
    QStringList shownWindows(int screen, const QString &namePrefix) const;

    std::unique_ptr<QProcess> m_server;
    QString m_display;
    QString m_xwininfo;
};

void TestScreenPlacement::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    m_xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfb.isEmpty() || m_xwininfo.isEmpty())
        QSKIP("Xvfb and xwininfo (packages xvfb and x11-utils) are needed for two screens");

    // Two X screens of different sizes; the server names its display on standard output.
    m_server = std::make_unique<QProcess>();
    m_server->start(xvfb,
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-screen"),
                     QStringLiteral("1"), QStringLiteral("1024x768x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     // No new start of the server between the runs of the program.
                     QStringLiteral("-noreset")});
    QVERIFY(m_server->waitForStarted());
    QByteArray number;
    while (!number.contains('\n') && m_server->waitForReadyRead(10000))
        number += m_server->readAllStandardOutput();
    QVERIFY2(number.trimmed().toInt() > 0 || number.trimmed() == "0", number.constData());
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

void TestScreenPlacement::cleanupTestCase()
{
    if (m_server) {
        m_server->terminate();
        m_server->waitForFinished(5000);
    }
}

QStringList TestScreenPlacement::shownWindows(int screen, const QString &namePrefix) const
{
    const QString display = m_display + QStringLiteral(".") + QString::number(screen);
    QProcess tree;
    tree.start(m_xwininfo, {QStringLiteral("-display"), display, QStringLiteral("-root"),
                            QStringLiteral("-children")});
    tree.waitForFinished(10000);
    const QString children = QString::fromLocal8Bit(tree.readAllStandardOutput());

    QStringList result;
    const QRegularExpression child(
            QStringLiteral("^\\s*(0x[0-9a-f]+) \"%1").arg(QRegularExpression::escape(namePrefix)),
            QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = child.globalMatch(children);
    while (it.hasNext()) {
        const QString id = it.next().captured(1);
        QProcess info;
        info.start(m_xwininfo, {QStringLiteral("-display"), display, QStringLiteral("-id"), id});
        info.waitForFinished(10000);
        const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
        if (!text.contains(QStringLiteral("Map State: IsViewable")))
            continue;
        const QRegularExpressionMatch geometry
                = QRegularExpression(QStringLiteral("-geometry (\\S+)")).match(text);
        result.append(id + QLatin1Char(' ') + geometry.captured(1));
    }
    return result;
}

void TestScreenPlacement::mainWindowOpensOnTheChosenScreen_data()
{
    QTest::addColumn<int>("defaultScreen");
    QTest::addColumn<int>("expectedScreen");
    QTest::addColumn<QRect>("savedGeometry");
    QTest::newRow("second screen") << 1 << 1 << QRect();
    QTest::newRow("first screen") << 0 << 0 << QRect();
    QTest::newRow("screen that is not there") << 4 << 0 << QRect();
    // Left by a run on a larger screen, wider and taller than either screen here.
    QTest::newRow("first screen, saved on a larger one") << 0 << 0 << QRect(200, 150, 1600, 1000);
    QTest::newRow("second screen, saved on a larger one") << 1 << 1 << QRect(900, 700, 1400, 900);
}

void TestScreenPlacement::mainWindowOpensOnTheChosenScreen()
{
    QFETCH(int, defaultScreen);
    QFETCH(int, expectedScreen);
    QFETCH(QRect, savedGeometry);

    ProgramRun run;
    QDir().mkpath(run.userFolder());
    {
        QSettings settings(run.userFolder() + QStringLiteral("settings.data"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("defaultScreen"), defaultScreen);
        settings.setValue(QStringLiteral("startWindowed"), true);
        if (savedGeometry.isValid()) {
            // The geometry as a window of that size saves it.
            QWidget saved;
            saved.setGeometry(savedGeometry);
            settings.setValue(QStringLiteral("mainWindowGeometry"), saved.saveGeometry());
        }
    }
    run.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.environment().insert(QStringLiteral("DISPLAY"), m_display);

    QVERIFY(run.start({}));
    QVERIFY(run.waitUntilRunning());
    const QString title = QStringLiteral("Tavrin (");
    QTRY_COMPARE(shownWindows(expectedScreen, title).size(), 1);
    QCOMPARE(shownWindows(1 - expectedScreen, title).size(), 0);

    // The window lies wholly inside its screen (800 x 600 and 1024 x 768, each at 0, 0).
    const QSize screen = expectedScreen == 0 ? QSize(800, 600) : QSize(1024, 768);
    const QString geometry
            = shownWindows(expectedScreen, title).first().section(QLatin1Char(' '), 1);
    const QRegularExpressionMatch parts
            = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)([+-]\\d+)([+-]\\d+)$"))
                      .match(geometry);
    QVERIFY2(parts.hasMatch(), qPrintable(geometry));
    const QRect placed(parts.captured(3).toInt(), parts.captured(4).toInt(),
                       parts.captured(1).toInt(), parts.captured(2).toInt());
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(placed), qPrintable(geometry));
    if (QRect(QPoint(0, 0), screen).contains(savedGeometry))
        QCOMPARE(placed, savedGeometry);

    run.terminate();
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.process().exitCode(), 0);
}

TAVRIN_TEST_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
