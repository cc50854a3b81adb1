#include "base/linkopener.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"

#include <QDir>
#include <QFile>

// Links open with the desktop's handler, except files that would run as programs.
class TestLinkOpener : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void decides_data();
    void decides();
    void symlinkToProgramIsRefused();
    void desktopFailureIsReported();
    void logTextLeavesOutUserInfo_data();
    void logTextLeavesOutUserInfo();

private:
    QString makeFile(const QString &name, const QByteArray &content, bool executable = false);

    QString m_folder;
    QList<QUrl> m_opened;
};

void TestLinkOpener::initTestCase()
{
    m_folder = TestEnvironment::current()->tempBase() + QStringLiteral("/links");
    QVERIFY(QDir().mkpath(m_folder));
}

void TestLinkOpener::cleanup()
{
    LinkOpener::setHandler(nullptr);
    m_opened.clear();
}

QString TestLinkOpener::makeFile(const QString &name, const QByteArray &content, bool executable)
{
    const QString path = m_folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

void TestLinkOpener::decides_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("opens");

    const QByteArray pdf("%PDF-1.4\n%%EOF\n");
    const QByteArray script("#!/bin/sh\necho hi\n");
    QTest::newRow("document") << "notes.pdf" << pdf << false << true;
    QTest::newRow("text") << "notes.txt" << QByteArray("plain words\n") << false << true;
    QTest::newRow("document with execute bit") << "copied.pdf" << pdf << true << false;
    QTest::newRow("script with execute bit") << "run.sh" << script << true << false;
    QTest::newRow("script without execute bit") << "run2.sh" << script << false << false;
    QTest::newRow("script without ending") << "tool" << script << false << false;
    QTest::newRow("python script") << "tool.py" << QByteArray("print(1)\n") << false << false;
    QTest::newRow("launcher") << "app.desktop"
                              << QByteArray("[Desktop Entry]\nType=Application\nExec=xterm\n")
                              << false << false;
    QTest::newRow("launcher in capitals") << "APP.DESKTOP" << QByteArray("x") << false << false;
    QTest::newRow("windows program") << "setup.exe" << QByteArray("MZ\x90\0", 4) << false << false;
    QTest::newRow("elf program") << "a.out"
                                 << QByteArray("\x7f"
                                               "ELF\x02\x01\x01",
                                               7)
                                 << false << false;
}

void TestLinkOpener::decides()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, opens);
    const QString path = makeFile(name, content, executable);
    QVERIFY(!path.isEmpty());
    LinkOpener::setHandler([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });

    QString message;
    QCOMPARE(LinkOpener::open(QUrl::fromLocalFile(path), &message), opens);
    if (opens) {
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(message.isEmpty());
    } else {
        QVERIFY(m_opened.isEmpty());
        QVERIFY2(message.startsWith(
                         QStringLiteral("This link would start a program and was not opened: "))
                         && message.endsWith(name),
                 qPrintable(message));
        QVERIFY(LinkOpener::isProgram(path));
    }
}

void TestLinkOpener::symlinkToProgramIsRefused()
{
    const QString program = makeFile(QStringLiteral("real-tool"), "#!/bin/sh\n", true);
    const QString link = m_folder + QStringLiteral("/harmless.pdf");
    QVERIFY(QFile::link(program, link));
    LinkOpener::setHandler([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
    QVERIFY(!LinkOpener::open(QUrl::fromLocalFile(link)));
    QVERIFY(m_opened.isEmpty());

    // Web addresses go to the desktop; a missing file and an unknown kind do not.
    QVERIFY(LinkOpener::open(QUrl(QStringLiteral("https://example.org/page"))));
    QVERIFY(LinkOpener::open(QUrl(QStringLiteral("mailto:teacher@example.org"))));
    QString message;
    QVERIFY(!LinkOpener::open(QUrl::fromLocalFile(m_folder + QStringLiteral("/gone.pdf")),
                              &message));
    QVERIFY(message.contains(QStringLiteral("gone.pdf")));
    {
        LogCapture log;
        QVERIFY(!LinkOpener::open(QUrl(QStringLiteral("smb://kim:Secret-9@server/share/tool")),
                                  &message));
        QVERIFY(message.contains(QStringLiteral("smb")));
        // A password inside a refused link stays out of the log.
        QVERIFY(log.contains(QStringLiteral("server/share/tool")));
        QVERIFY(!log.contains(QStringLiteral("Secret-9")));
    }
    QCOMPARE(m_opened.size(), 2);
}

void TestLinkOpener::desktopFailureIsReported()
{
    const QString path = makeFile(QStringLiteral("report.odt"), "PK\x03\x04");
    LinkOpener::setHandler([](const QUrl &) { return false; });
    QString message;
    QVERIFY(!LinkOpener::open(QUrl::fromLocalFile(path), &message));
    QVERIFY(!message.isEmpty());
}

void TestLinkOpener::logTextLeavesOutUserInfo_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("logged");
    QTest::newRow("web address with password") << "https://kim:Secret-9@example.org/lesson?x=1"
                                               << "https://example.org/lesson?x=1";
    QTest::newRow("user name only") << "ftp://kim@files.example.org/a.pdf"
                                    << "ftp://files.example.org/a.pdf";
    QTest::newRow("web address") << "https://example.org/a b"
                                 << "https://example.org/a b";
    QTest::newRow("message") << "txt://Hello there"
                             << "txt://Hello there";
    QTest::newRow("file") << "file:///tmp/t/notes.pdf"
                          << "file:///tmp/t/notes.pdf";
}

void TestLinkOpener::logTextLeavesOutUserInfo()
{
    QFETCH(QString, link);
    QFETCH(QString, logged);
    QCOMPARE(LinkOpener::withoutUserInfo(link), logged);
}

TAVRIN_TEST_MAIN(TestLinkOpener)
#include "tst_linkopener.moc"
