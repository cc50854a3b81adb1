#include "base/linkopener.h"
#include "board/selection.h"
#include "boardrig.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "media/bmultimedia.h"
#include "presentation/slideshow.h"
#include "presentation/slideshowwidget.h"
#include "widgets/controls/customlineedit.h"

#include <QApplication>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUndoStack>
#include <QUrl>

namespace {
bool isSounding(const BMultimedia *player)
{
    return player && (player->playbackState() == 1 || player->playbackState() == 2);
}
} // namespace

// Stands in for the desktop's handlers of web addresses and files, so nothing is opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// A tap on an object's link does what the link says: a message, a page, a web address, a
// sound, a board document, a file opened by the desktop or a place on a page; a link that
// would start a program is refused.
class TestHyperlinks : public QObject, public BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void linksDoWhatTheySay_data();
    void linksDoWhatTheySay();
    void logsLeaveOutPasswords();
    void pageLinks();
    void locationLinks();
    void documentLinks();
    void soundLinksPlayPauseAndStop();
    void undoneSoundObjectStopsItsSound();
    void slideShowSetUpStopsALinkedSound();
    void lockedObjectFollowsItsLink();
    void editorRecordsLinksInOneStep();

private:
    BPath *addShape(const QRectF &rect);
    BPath *linkedShape(const QRectF &rect, const QString &link);
    void follow(BObject *object);
    QString makeFile(const QString &name, const QByteArray &content, bool executable);

    UrlCatcher catcher;
    QString folder;
};

void TestHyperlinks::initTestCase()
{
    folder = TestEnvironment::current()->tempBase() + QStringLiteral("/links");
    QVERIFY(QDir().mkpath(folder));
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    buildBoard(QSize(640, 480), QSize(800, 600), true);
}

void TestHyperlinks::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestHyperlinks::init()
{
    openDocument(QRectF(0, 0, 2000, 2000));
    catcher.urls.clear();
}

void TestHyperlinks::cleanup()
{
    Settings::instance()->desktopModeActive = false;
    controller->selection()->removeSelectedItems();
    closeDocument();
}

BPath *TestHyperlinks::addShape(const QRectF &rect)
{
    auto *shape = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(QPointF(0, 0), rect.size()));
    shape->setPath(outline, false);
    shape->finishDrawing();
    shape->setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    // Published, as a drawn shape is: it has a step of its own to undo.
    controller->addToCurrentPage(shape, false);
    return shape;
}

BPath *TestHyperlinks::linkedShape(const QRectF &rect, const QString &link)
{
    BPath *shape = addShape(rect);
    shape->setHyperlink(link);
    return shape;
}

// Selects the object and taps its badge, as the selection frame hands the link on.
void TestHyperlinks::follow(BObject *object)
{
    Selection *frame = controller->selection();
    frame->removeSelectedItems();
    frame->addObject(object, false);
    frame->updateHyperlink(QPointF());
    QVERIFY(frame->hasHyperlink());
    controller->itemHyperLinkClicked(frame->hyperlink(), frame->hyperlinkKind());
    QVERIFY(frame->selectedObjects().isEmpty());
}

QString TestHyperlinks::makeFile(const QString &name, const QByteArray &content, bool executable)
{
    const QString path = folder + QLatin1Char('/') + name;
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

void TestHyperlinks::linksDoWhatTheySay_data()
{
    QTest::addColumn<QString>("link");
    // A file the link names, made in the test's folder; its link replaces "%1".
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("desktopMode");

    const QString refused = QStringLiteral("This link would start a program and was not opened: ");
    QTest::newRow("message") << "txt://Hello" << QString() << QByteArray() << false
                             << "Message: Hello" << QString() << QString() << false;
    QTest::newRow("built-in browser")
            << "ihttps://example.org" << QString() << QByteArray() << false << QString()
            << QString() << "https://example.org" << false;
    QTest::newRow("built-in browser, capitals")
            << "IHTTP://example.org/a" << QString() << QByteArray() << false << QString()
            << QString() << "HTTP://example.org/a" << false;
    QTest::newRow("system browser") << "https://example.org" << QString() << QByteArray() << false
                                    << QString() << "https://example.org" << QString() << true;
    QTest::newRow("document file") << "%1"
                                   << "notes.pdf" << QByteArray("%PDF-1.4\n%%EOF\n") << false
                                   << QString() << "%1" << QString() << false;
    QTest::newRow("shell script") << "%1"
                                  << "run.sh" << QByteArray("#!/bin/sh\necho hi\n") << false
                                  << refused + "run.sh" << QString() << QString() << false;
    QTest::newRow("launcher") << "%1"
                              << "start.desktop"
                              << QByteArray("[Desktop Entry]\nType=Application\nExec=xterm\n")
                              << false << refused + "start.desktop" << QString() << QString()
                              << false;
    QTest::newRow("elf program") << "%1"
                                 << "a.out"
                                 << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                               16)
                                 << false << refused + "a.out" << QString() << QString() << false;
    QTest::newRow("python script without suffix")
            << "%1"
            << "tool" << QByteArray("#!/usr/bin/env python3\nprint('hi')\n") << false
            << refused + "tool" << QString() << QString() << false;
    QTest::newRow("document with the execute bit")
            << "%1"
            << "copied.pdf" << QByteArray("%PDF-1.4\n%%EOF\n") << true << refused + "copied.pdf"
            << QString() << QString() << false;
}

void TestHyperlinks::linksDoWhatTheySay()
{
    QFETCH(QString, link);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(QString, message);
    QFETCH(QString, opened);
    QFETCH(QString, browser);
    QFETCH(bool, desktopMode);
    if (!fileName.isEmpty()) {
        const QString path = makeFile(fileName, content, executable);
        QVERIFY(!path.isEmpty());
        link = link.arg(QUrl::fromLocalFile(path).toString());
        if (!opened.isEmpty())
            opened = opened.arg(QUrl::fromLocalFile(path).toString());
    }
    BPath *shape = linkedShape(QRectF(100, 100, 60, 40), link);
    QSignalSpy told(controller, &ViewController::userMessage);
    QSignalSpy browsed(ToolSelection::instance(), &ToolSelection::showWebView);
    QSignalSpy desktop(Settings::instance(), &Settings::switchToDesktopMode);

    LogCapture log;
    follow(shape);

    QCOMPARE(told.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(told.first().first().toString(), message);
    QCOMPARE(catcher.urls.count(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(catcher.urls.first(), QUrl(opened));
    QCOMPARE(browsed.count(), browser.isEmpty() ? 0 : 1);
    if (!browser.isEmpty())
        QCOMPARE(browsed.first().first().toString(), browser);
    QCOMPARE(desktop.count(), desktopMode ? 1 : 0);
    // A refusal is logged as well as shown.
    if (message.startsWith(QLatin1String("This link")))
        QVERIFY(log.contains(fileName));
}

void TestHyperlinks::logsLeaveOutPasswords()
{
    // A desktop without a browser: the failure is logged, the password in the link is not.
    LinkOpener::setHandler([](const QUrl &) { return false; });
    BPath *shape = linkedShape(QRectF(10, 10, 40, 40),
                               QStringLiteral("https://kim:Secret-9@example.org/lesson"));
    LogCapture log;
    follow(shape);
    LinkOpener::setHandler(nullptr);
    QVERIFY(log.contains(QStringLiteral("_hyperLink")));
    QVERIFY(log.contains(QStringLiteral("Hyperlink error, unable to invoke open file:")));
    QVERIFY(log.contains(QStringLiteral("example.org/lesson")));
    QVERIFY(!log.contains(QStringLiteral("Secret-9")));
    QVERIFY(!log.contains(QStringLiteral("kim")));
}

void TestHyperlinks::pageLinks()
{
    document()->appendPage(QStringLiteral("page.two"), QStringLiteral("Default"));
    document()->appendPage(QStringLiteral("page.three"), QStringLiteral("Default"));
    controller->updatePagesList();
    BPage *first = page();
    BPath *stay = linkedShape(QRectF(10, 10, 40, 40), QStringLiteral("pidx://0"));
    BPath *go = linkedShape(QRectF(100, 10, 40, 40), QStringLiteral("pidx://2"));
    BPath *beyond = linkedShape(QRectF(200, 10, 40, 40), QStringLiteral("pidx://7"));

    follow(stay);
    QCOMPARE(document()->currentPageIndex(), 0);
    QCOMPARE(controller->currentPage(), first);
    follow(beyond);
    QCOMPARE(document()->currentPageIndex(), 0);
    follow(go);
    QCOMPARE(document()->currentPageIndex(), 2);
    QCOMPARE(controller->currentPage(), document()->page(2));
}

void TestHyperlinks::locationLinks()
{
    BPage *first = page();
    BPage *second = document()->appendPage(QStringLiteral("page.two"), QStringLiteral("Default"));
    second->setSceneRect(QRectF(0, 0, 2000, 2000));
    controller->updatePagesList();
    controller->setPage(second);
    // The target names a location itself; only such objects are places to go to.
    BPath *target = linkedShape(QRectF(700, 900, 80, 60), QStringLiteral("pos://Here,0,0"));
    const QRectF targetRect = target->graphicsItem()->sceneBoundingRect();
    BPath *plain = addShape(QRectF(300, 300, 50, 50));
    document()->setCurrentPage(0);
    controller->setPage(first);
    const QTransform before = view->transform();

    BPath *toPlain = linkedShape(QRectF(10, 10, 40, 40),
                                 QStringLiteral("pos://Nowhere,%1,0").arg(plain->objectId()));
    BPath *toTarget = linkedShape(QRectF(100, 10, 40, 40),
                                  QStringLiteral("pos://There,%1,1").arg(target->objectId()));
    {
        LogCapture log;
        follow(toPlain);
        QVERIFY(log.contains(QStringLiteral("Move view warning, taget rectangle is invalid.")));
        QCOMPARE(controller->currentPage(), first);
        QCOMPARE(view->transform(), before);
    }

    // The link asks for an animated move; on another page the view jumps at once.
    follow(toTarget);
    QCOMPARE(controller->currentPage(), second);
    QCOMPARE(document()->currentPageIndex(), 1);
    const QPointF shown = view->mapToScene(QPoint(0, 0));
    QVERIFY2(qAbs(shown.x() - targetRect.left()) <= 1 && qAbs(shown.y() - targetRect.top()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));

    // A link without its three parts goes nowhere.
    BPath *broken = linkedShape(QRectF(10, 200, 40, 40), QStringLiteral("pos://"));
    const QTransform moved = view->transform();
    LogCapture log;
    follow(broken);
    QVERIFY(log.contains(QStringLiteral("EditHyperLink: error, location link malformed")));
    QCOMPARE(view->transform(), moved);
    QCOMPARE(controller->currentPage(), second);
}

void TestHyperlinks::documentLinks()
{
    const QString lesson = makeFile(QStringLiteral("lesson.notebook"), "PK\x03\x04", false);
    QSignalSpy load(controller, &ViewController::loadDocument);
    follow(linkedShape(QRectF(10, 10, 40, 40), QUrl::fromLocalFile(lesson).toString()));
    QCOMPARE(load.count(), 1);
    QCOMPARE(load.first().first().toString(), lesson);

    LogCapture log;
    follow(linkedShape(QRectF(100, 10, 40, 40),
                       QUrl::fromLocalFile(folder + QStringLiteral("/gone.notebook")).toString()));
    QCOMPARE(load.count(), 1);
    QVERIFY(log.contains(QStringLiteral("Local document does not exist!")));
}

void TestHyperlinks::soundLinksPlayPauseAndStop()
{
    const QString first = folder + QStringLiteral("/first.wav");
    const QString second = folder + QStringLiteral("/second.wav");
    QVERIFY(TestMedia::writeSilentWav(first, 20000));
    QVERIFY(TestMedia::writeSilentWav(second, 20000));
    BPath *a = linkedShape(QRectF(10, 10, 40, 40), QUrl::fromLocalFile(first).toString());
    BPath *b = linkedShape(QRectF(100, 10, 40, 40), QUrl::fromLocalFile(second).toString());
    BPath *other = addShape(QRectF(200, 10, 40, 40));

    follow(a);
    BMultimedia *player = controller->hyperlinkPlayer();
    QVERIFY(player);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(first).toString());
    QVERIFY(player->autoplay());
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);

    // The same link again pauses the same sound, and once more plays it on. Whether the player
    // then stands still depends on a working audio output, which a test machine may lack.
    QSignalSpy pauses(player, &BMultimedia::pauseSignal);
    follow(a);
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(first).toString());
    follow(a);
    QCOMPARE(pauses.count(), 2);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(first).toString());
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);

    // Another link replaces the sound.
    follow(b);
    QCOMPARE(controller->hyperlinkPlayer(), player);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(second).toString());
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);

    // A link to a missing sound leaves the playing one to its object.
    BPath *missing
            = linkedShape(QRectF(400, 10, 40, 40),
                          QUrl::fromLocalFile(folder + QStringLiteral("/missing.wav")).toString());
    follow(missing);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(second).toString());
    QVERIFY(isSounding(player));

    // Deleting another object leaves the sound alone; deleting the one that plays stops it.
    controller->selection()->addObject(other, false);
    controller->itemDelete();
    QVERIFY(isSounding(player));
    controller->selection()->addObject(b, false);
    controller->itemDelete();
    QTRY_VERIFY_WITH_TIMEOUT(!isSounding(player), kConditionDeadlineMs);

    // A stopped sound starts again from its link instead of staying silent.
    BPath *again = linkedShape(QRectF(300, 10, 40, 40), QUrl::fromLocalFile(second).toString());
    follow(again);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);
    // Cutting it stops it too.
    controller->selection()->addObject(again, false);
    controller->itemCut();
    QTRY_VERIFY_WITH_TIMEOUT(!isSounding(player), kConditionDeadlineMs);

    // The second tap pauses a sound that still opens as well; the third plays it.
    follow(a);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(first).toString());
    pauses.clear();
    follow(a);
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(first).toString());
    QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), kConditionDeadlineMs);
    follow(a);
    QCOMPARE(pauses.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);
}

void TestHyperlinks::undoneSoundObjectStopsItsSound()
{
    const QString sound = folder + QStringLiteral("/undo.wav");
    QVERIFY(TestMedia::writeSilentWav(sound, 20000));
    BPath *shape = linkedShape(QRectF(10, 10, 40, 40), QUrl::fromLocalFile(sound).toString());
    follow(shape);
    BMultimedia *player = controller->hyperlinkPlayer();
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);
    // Undoing the object's creation deletes it in the page, without the controller's removal.
    QVERIFY(document()->undo());
    QVERIFY(!page()->objects().contains(shape));
    QTRY_VERIFY_WITH_TIMEOUT(!isSounding(player), kConditionDeadlineMs);
}

// A linked sound would play on over the set-up of a slide show and the show itself.
void TestHyperlinks::slideShowSetUpStopsALinkedSound()
{
    const QString sound = folder + QStringLiteral("/show.wav");
    QVERIFY(TestMedia::writeSilentWav(sound, 20000));
    follow(linkedShape(QRectF(10, 10, 40, 40), QUrl::fromLocalFile(sound).toString()));
    BMultimedia *player = controller->hyperlinkPlayer();
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);
    SlideShow show;
    controller->setSlideShow(&show);
    QSignalSpy pauses(player, &BMultimedia::pauseSignal);
    emit ToolSelection::instance()->showSlideShowUi();
    QCOMPARE(pauses.count(), 1);
    SlideShowWidget *setup = nullptr;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *candidate = qobject_cast<SlideShowWidget *>(widget))
            setup = candidate;
    }
    QVERIFY(setup && setup->isVisible());
    setup->close();
    controller->setSlideShow(nullptr);
}

void TestHyperlinks::lockedObjectFollowsItsLink()
{
    BPath *shape = linkedShape(QRectF(100, 100, 80, 60), QStringLiteral("txt://Hi"));
    Selection *frame = controller->selection();
    frame->addObject(shape, false);
    controller->itemLock();
    QVERIFY(shape->isLocked());
    frame->removeSelectedItems();

    QSignalSpy told(controller, &ViewController::userMessage);
    QPainterPath tap;
    tap.moveTo(140, 130);
    controller->setSelection(tap);

    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toString(), QStringLiteral("Message: Hi"));
    QVERIFY(frame->selectedObjects().isEmpty());
    QVERIFY(frame->lockedSelectedObjects().isEmpty());
    QVERIFY(shape->isLocked());

    // A locked object without a link is only picked, as before.
    BPath *plain = addShape(QRectF(400, 100, 80, 60));
    frame->addObject(plain, false);
    controller->itemLock();
    frame->removeSelectedItems();
    QPainterPath tapPlain;
    tapPlain.moveTo(440, 130);
    controller->setSelection(tapPlain);
    QCOMPARE(told.count(), 1);
    QCOMPARE(frame->lockedSelectedObjects(), BObjectList{plain});
}

void TestHyperlinks::editorRecordsLinksInOneStep()
{
    BPath *shape = addShape(QRectF(100, 100, 80, 60));
    controller->selection()->addObject(shape, false);
    const int steps = document()->undoStack()->count();
    controller->itemEditHyperLink();
    EditHyperLink *editor = controller->hyperlinkEditor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    editor->selectKind(EditHyperLink::MessageKind);
    editor->linkEdit()->setText(QStringLiteral("hi"));
    editor->checkHyperLink();
    QCOMPARE(shape->hyperlink(), QStringLiteral("txt://hi"));
    QCOMPARE(document()->undoStack()->count(), steps + 1);
    QVERIFY(document()->undo());
    QVERIFY(shape->hyperlink().isEmpty());
    // The editor is made once and kept.
    controller->selection()->addObject(shape, false);
    controller->itemEditHyperLink();
    QCOMPARE(controller->hyperlinkEditor(), editor);
    editor->closeWidget();
}

TAVRIN_TEST_MAIN(TestHyperlinks)
#include "tst_hyperlinks.moc"
