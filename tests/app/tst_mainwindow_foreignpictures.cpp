// Lessons of other programs full of pictures, opened as a teacher opens them: Home → Open on the
// touch bar, then Next on the page bar. Every picture keeps its place as its file and is decoded
// when its page is shown, no larger than the screen shows it, so that no picture is cut for the
// lesson's picture budget however many pages hold one.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "formats/flipchart/flipchartfixture.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/iwb/iwbfile.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfixture.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"

#include <QBuffer>
#include <QSignalSpy>

#include <memory>

namespace {
constexpr int kPictures = 60;
constexpr int kLoadTimeoutMs = 120000;
// The pages the lessons give, each filled by its picture.
constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;

QColor pictureColour(int index)
{
    return QColor::fromHsv((index * 37) % 360, 200, 220);
}

bool similar(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
           && qAbs(a.blue() - b.blue()) < 12;
}

// A picture as large as the largest screen, of a colour of its own.
QByteArray screenPicture(int index)
{
    QImage picture(LimitedImageReader::largestScreen(), QImage::Format_RGB32);
    picture.fill(pictureColour(index));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QString pictureName(int index)
{
    return QStringLiteral("images/picture%1.png").arg(index);
}

QString pictureElement(int index, const QString &prefix)
{
    return QStringLiteral("<%1image x=\"0\" y=\"0\" width=\"%2\" height=\"%3\" xlink:href=\"%4\"/>")
            .arg(prefix)
            .arg(kPageWidth)
            .arg(kPageHeight)
            .arg(pictureName(index));
}

// A notebook of pages, each showing a picture of its own.
QByteArray notebookOfPictures(int pages)
{
    QStringList names;
    SmartFixture::Entries entries;
    for (int i = 0; i < pages; ++i) {
        names << QStringLiteral("page%1.svg").arg(i);
        entries.append({names.last(), SmartFixture::page(pictureElement(i, QString()))});
        entries.append({pictureName(i), screenPicture(i)});
    }
    entries.prepend({QStringLiteral("imsmanifest.xml"),
                     SmartFixture::manifest({{QStringLiteral("Group"), names}})});
    return SmartFixture::packageBytes(entries);
}

// An IWB lesson of pages, each showing a picture of its own.
QByteArray iwbOfPictures(int pages)
{
    QString body;
    SmartFixture::Entries entries;
    for (int i = 0; i < pages; ++i) {
        body += QStringLiteral("<svg:page id=\"p%1\">").arg(i)
                + pictureElement(i, QStringLiteral("svg:")) + QStringLiteral("</svg:page>");
        entries.append({pictureName(i), screenPicture(i)});
    }
    const QString content
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" "
                             "xmlns:svg=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.0\">"
                             "<svg:svg width=\"%1\" height=\"%2\"><svg:pageset>%3</svg:pageset>"
                             "</svg:svg></iwb>")
                      .arg(kPageWidth)
                      .arg(kPageHeight)
                      .arg(body);
    entries.prepend({QStringLiteral("content.xml"), content.toUtf8()});
    return SmartFixture::packageBytes(entries);
}

// A flipchart of pages, each showing a picture of its own.
QByteArray flipchartOfPictures(int pages)
{
    using namespace FlipchartFixture;
    QList<FixturePage> made;
    QList<QPair<qint32, QString>> names;
    for (int i = 0; i < pages; ++i) {
        const qint32 linkedRecord = 1001 + 2 * i;
        const QString name = QStringLiteral("picture%1.png").arg(i);
        FixturePage page{i + 1};
        page.objects = {
                element(linkedRecord - 1, 9, placed(0, 0, kPageWidth, kPageHeight), linkedRecord),
                linked(linkedRecord, {}),
                {name, screenPicture(i)}};
        made.append(page);
        names.append({linkedRecord, name});
    }
    return flipchart(made, {resourceNames(names)});
}

QList<BImage *> picturesOn(const BPage *page)
{
    QList<BImage *> pictures;
    for (BObject *object : page->objectList(false, true)) {
        if (auto *picture = dynamic_cast<BImage *>(object))
            pictures.append(picture);
    }
    return pictures;
}

// The pixels the pictures hold of their lesson's budget. Read without pixmap(), which would
// decode a picture holding only its preview's pixels again at its page's size.
qint64 decodedPixels(const QList<BImage *> &pictures)
{
    qint64 pixels = 0;
    for (const BImage *picture : pictures) {
        if (picture->isDecoded())
            pixels += picture->reservedPixels();
    }
    return pixels;
}
} // namespace

class TestMainWindowForeignPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void picturesAreDecodedWhenShown_data();
    void picturesAreDecodedWhenShown();

private:
    BDocument *document() const { return m_window->documents()->document(); }

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowForeignPictures::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestMainWindowForeignPictures::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
}

void TestMainWindowForeignPictures::picturesAreDecodedWhenShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("SMART Notebook")
            << QStringLiteral("pictures.notebook") << notebookOfPictures(kPictures);
    QTest::newRow("IWB") << QStringLiteral("pictures.iwb") << iwbOfPictures(kPictures);
    QTest::newRow("flipchart") << QStringLiteral("pictures.flipchart")
                               << flipchartOfPictures(kPictures);
}

void TestMainWindowForeignPictures::picturesAreDecodedWhenShown()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    // As the program does at start-up.
    m_window->documents()->setHandler(BDocumentManager::SmartFormat, new SmartFile);
    m_window->documents()->setHandler(BDocumentManager::PrometheanFormat, new PrometheanFile);
    m_window->documents()->setHandler(BDocumentManager::IwbFormat, new IwbFile);
    const QString path = TestEnvironment::current()->tempBase() + QLatin1Char('/') + name;
    QVERIFY(DocumentFixture::writeBytes(path, bytes));
    // Decoded whole at open, these pictures would pass the lesson's budget.
    const QSize screen = LimitedImageReader::largestScreen();
    QVERIFY(qint64(kPictures) * screen.width() * screen.height()
            > DocumentBudget::lessonBounds().picturePixels);

    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    FileDialogAnswer::chooseNext(this, path);
    ModernMenu *menu = m_window->touchMenu();
    menu->navigationPanel()->showHomeDialog();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    QVERIFY(home);
    QTRY_VERIFY(home->isVisible());
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kLoadTimeoutMs);

    // Every picture is there, on its page, as its file.
    QList<BPage *> pages;
    QList<BImage *> pictures;
    for (BPage *page : document()->pages()) {
        const QList<BImage *> onPage = picturesOn(page);
        if (onPage.isEmpty())
            continue;
        QCOMPARE(onPage.size(), 1);
        QVERIFY(onPage.first()->isKeptAsFile());
        QVERIFY(!onPage.first()->contentRect().isEmpty());
        pages.append(page);
        pictures.append(onPage.first());
    }
    QCOMPARE(pictures.size(), kPictures);

    // Page by page as the teacher turns them, the shown picture is decoded no larger than the
    // screen, and the lesson's decoded pictures stay within its budget.
    ModernMenuPage *pageBar = menu->pagePanel();
    for (int turn = 0; turn < 4; ++turn) {
        if (turn > 0)
            MainWindowRig::click(pageBar->nextButton());
        const int shown = pages.indexOf(document()->currentPage());
        QCOMPARE(shown, turn);
        BImage *current = pictures.at(shown);
        QTRY_VERIFY_WITH_TIMEOUT(current->isDecoded(), kLoadTimeoutMs);
        QVERIFY(current->pixmap().width() <= screen.width());
        QVERIFY(current->pixmap().height() <= screen.height());
        QVERIFY(decodedPixels(pictures) <= DocumentBudget::lessonBounds().picturePixels);
    }
    // Every page's preview shows its picture, none its frame: each was decoded in turn when
    // its preview was drawn, and released again for the next. A preview drawn before its
    // picture arrived is drawn again once it has.
    const auto previewed = [&pages] {
        for (BPage *page : qAsConst(pages)) {
            if (page->preview().isNull() || page->isPreviewPending())
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(previewed(), kLoadTimeoutMs);
    for (int i = 0; i < pages.size(); ++i) {
        const QImage preview = pages.at(i)->preview().toImage();
        const QColor middle = preview.pixelColor(preview.width() / 2, preview.height() / 2);
        QVERIFY2(similar(middle, pictureColour(i)),
                 qPrintable(QStringLiteral("page %1: %2").arg(i).arg(middle.name())));
        QVERIFY(pictures.at(i)->isKeptAsFile());
    }
    QVERIFY(decodedPixels(pictures) <= DocumentBudget::lessonBounds().picturePixels);
    // Nothing was cut, so the teacher is told nothing about this lesson.
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        QVERIFY2(!entry->text().contains(name), qPrintable(entry->text()));
}

TAVRIN_TEST_MAIN(TestMainWindowForeignPictures)
#include "tst_mainwindow_foreignpictures.moc"
