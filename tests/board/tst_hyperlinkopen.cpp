#include "base/linkopener.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {
// The link kinds of an object's hyperlink as the board receives them.
constexpr int kFileLink = 0;
constexpr int kWebLink = 3;
} // namespace

// A link on a board object opens documents and web pages with the desktop's handler, but a
// file that would run as a program is refused and reported instead.
class TestHyperlinkOpen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void linksReachTheDesktopUnlessTheyRunCode_data();
    void linksReachTheDesktopUnlessTheyRunCode();

private:
    std::unique_ptr<BDocumentManager> documents;
    ViewController *controller = nullptr;
    QTemporaryDir folder;
    QList<QUrl> opened;
};

void TestHyperlinkOpen::initTestCase()
{
    controller = ViewController::instance(nullptr);
    documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
    controller->setPage(documents->document()->currentPage());
    LinkOpener::setHandler([this](const QUrl &url) {
        opened.append(url);
        return true;
    });
}

void TestHyperlinkOpen::cleanup()
{
    opened.clear();
}

void TestHyperlinkOpen::linksReachTheDesktopUnlessTheyRunCode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a web page") << QString() << QByteArray() << false << true;
    QTest::newRow("a document") << "notes.txt" << QByteArray("lesson notes") << false << true;
    QTest::newRow("a script with the execute bit")
            << "run.sh" << QByteArray("#!/bin/sh\necho hi\n") << true << false;
    QTest::newRow("a launcher") << "start.desktop"
                                << QByteArray("[Desktop Entry]\nType=Application\nExec=xterm\n")
                                << false << false;
}

void TestHyperlinkOpen::linksReachTheDesktopUnlessTheyRunCode()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, opens);
    QSignalSpy told(controller, &ViewController::userMessage);
    if (name.isEmpty()) {
        controller->itemHyperLinkClicked(QStringLiteral("https://example.org/lesson"), kWebLink);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/lesson"))});
        QCOMPARE(told.count(), 0);
        return;
    }
    const QString path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

    controller->itemHyperLinkClicked(QUrl::fromLocalFile(path).toString(), kFileLink);
    QCOMPARE(opened.size(), opens ? 1 : 0);
    QCOMPARE(told.count(), opens ? 0 : 1);
}

TAVRIN_TEST_MAIN(TestHyperlinkOpen)
#include "tst_hyperlinkopen.moc"
