/*
 * Checks the static format lists, dialog filter strings, icon lookup and path classification of
 * Settings against literal expected values. One Settings object is created before the first case
 * and shared by the cases that need an instance; the rest call static functions directly. Image
 * formats depend on the Qt plug-ins present, so expectations about them are computed at run time,
 * while the other lists are pinned as text or by size. Icon and file checks are table driven: a
 * data slot fills rows and its partner runs once per row.
 */
#include "common/testenvironment.h"
#include "core/settings.h"

#include <QFile>
#include <QImageWriter>

// File-format lists, file-dialog filters, file icons and the file-kind checks.
class TestSettingsFormats : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test recognises this name and runs it once before the other slots, so settings() has an
    // object to return by then. If a check in it fails, the test functions are not run.
    void initTestCase();

    void formatLists();
    void filters();
    void imageFilters();
    // Qt Test pairs a slot with its data provider by the _data suffix, so renaming one without the
    // other breaks the link and QFETCH finds no data.
    void fileFormatIcon_data();
    void fileFormatIcon();
    void fileKinds_data();
    void fileKinds();
    void pngFile_data();
    void pngFile();

private:
    // Returns a borrowed pointer that is null until initTestCase() has run; the unique_ptr keeps
    // ownership.
    Settings *settings() { return m_settings.get(); }
    std::unique_ptr<Settings> m_settings;
};

void TestSettingsFormats::initTestCase()
{
    m_settings = std::make_unique<Settings>();
    // The cases below rely on these being readable, as they are with Qt's own plug-ins.
    QVERIFY(m_settings->readableImageFormats().contains(QStringLiteral("png")));
    QVERIFY(m_settings->readableImageFormats().contains(QStringLiteral("jpg")));
}

void TestSettingsFormats::formatLists()
{
    // Joining the list into one string checks content and order together, and a mismatch prints
    // the whole list.
    QCOMPARE(Settings::videoFormats().join(QLatin1Char(' ')),
             QStringLiteral("avi mp4 mpeg mpg flv mkv ogm ogv ogg webm mov wmv f4v m4v"));
    QCOMPARE(Settings::soundFormats().join(QLatin1Char(' ')), QStringLiteral("wav mp3 ogg wma"));
    QCOMPARE(Settings::textDocumentFormats().join(QLatin1Char(' ')),
             QStringLiteral("doc txt html htm"));
    // Only the size and both ends are pinned for this long list. Adding an entry means changing 36
    // both here and in the sum below.
    QCOMPARE(Settings::officeFormats().size(), 36);
    QCOMPARE(Settings::officeFormats().first(), QStringLiteral("odt"));
    QCOMPARE(Settings::officeFormats().last(), QStringLiteral("mml"));
    QCOMPARE(Settings::documentFormats().join(QLatin1Char(' ')),
             QStringLiteral("iwb notebook tavrin flipchart gallery galleryitem"));
    QCOMPARE(Settings::galleryFormats().join(QLatin1Char(' ')),
             QStringLiteral("galleryitem gallery"));
    QCOMPARE(Settings::flashFormats(), QStringList{QStringLiteral("swf")});

    // "ogg" is both video and sound; the concatenation keeps both.
    const QStringList supported = settings()->supportedFormats();
    QCOMPARE(supported.count(QStringLiteral("ogg")), 2);
    // The terms are video 14, sound 4, text 4, office 36, documents 6 and gallery 2, so 66 entries
    // on top of the readable image formats. Both gallery extensions are counted twice, since
    // documentFormats() holds them too. Flash has no term here, although fileKinds() expects a
    // .swf path to be supported.
    QCOMPARE(supported.size(), settings()->readableImageFormats().size() + 14 + 4 + 4 + 36 + 6 + 2);
    // Together with the check on the last entry this fixes the order of concatenation: image
    // formats come first and gallery formats last.
    QCOMPARE(supported.first(), settings()->readableImageFormats().first());
    QCOMPARE(supported.last(), QStringLiteral("gallery"));
}

void TestSettingsFormats::filters()
{
    // The flag selects the list: false gives the sound filter, true the video filter.
    QCOMPARE(Settings::mediaFileFilter(false),
             QStringLiteral("Sound formats (*.wav *.mp3 *.ogg *.wma)"));
    QVERIFY(Settings::mediaFileFilter(true).startsWith(
            QStringLiteral("Video formats (*.avi *.mp4 ")));
    QVERIFY(Settings::mediaFileFilter(true).endsWith(QStringLiteral(" *.m4v)")));
    // The caller's prefix already contains the opening bracket; the function adds the patterns and
    // the closing one. An empty list must still give a balanced "Nothing ()".
    QCOMPARE(Settings::makeFileFilter(QStringLiteral("Nothing ("), QStringList()),
             QStringLiteral("Nothing ()"));
    QVERIFY(Settings::officeFileFilter().startsWith(
            QStringLiteral("Office Documents (*.odt *.ott ")));
    QVERIFY(Settings::officeFileFilter().endsWith(QStringLiteral("*.pdf *.mml)")));
    // The whole string is compared because ";;" is the separator Qt file dialogs use between
    // entries, and the order here is the order the user sees. Gallery extensions are offered for
    // opening but not in the save filter below.
    QCOMPARE(
            Settings::openDocumentFilters(),
            QStringLiteral(
                    "All supported (*.notebook *.iwb *.tavrin *.flipchart *.gallery "
                    "*.galleryitem);;"
                    "White Board (*.iwb);;SMART Notebook (*.notebook *.gallery *.galleryitem);;"
                    "Interactive White Board (*.tavrin);;Promethean [experimental] (*.flipchart)"));
    // Documents are saved as IWB too, so the save dialog offers it beside the native format.
    QCOMPARE(Settings::saveDocumentFilters(),
             QStringLiteral("Interactive White Board (*.tavrin);;White Board (*.iwb);;"
                            "SMART Notebook (*.notebook)"));
}

void TestSettingsFormats::imageFilters()
{
    // The expected list is built from QImageWriter in its own order, so the case holds whatever
    // image plug-ins are installed.
    QStringList writable;
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        writable.append(QString::fromLatin1(format));
    QCOMPARE(Settings::writableImageFormats(), writable);

    const QStringList entries = Settings::saveImageFileFilter().split(QStringLiteral(";;"));
    // Each writable format gets an entry of its own, so the counts must match.
    QCOMPARE(entries.size(), writable.size());
    QVERIFY(entries.contains(QStringLiteral("PNG (*.png)")));
    QVERIFY(entries.contains(QStringLiteral("BMP (*.bmp)")));

    // The page export adds "pdf" and sorts the whole list.
    const QStringList exported
            = Settings::exportFileFilter({QStringLiteral("pdf")}, true).split(QStringLiteral(";;"));
    QCOMPARE(exported.size(), writable.size() + 1);
    QVERIFY(exported.contains(QStringLiteral("PDF (*.pdf)")));
    // The expected order is made by sorting a copy on the label before " (", ignoring case: "PDF
    // (*.pdf)" is compared as "pdf".
    QStringList sorted = exported;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.section(QStringLiteral(" ("), 0, 0).toLower()
               < b.section(QStringLiteral(" ("), 0, 0).toLower();
    });
    QCOMPARE(exported, sorted);
    // With false the list is not sorted, so the extra format stays at the end, after the image
    // formats.
    QCOMPARE(Settings::exportFileFilter({QStringLiteral("pdf")}, false)
                     .split(QStringLiteral(";;"))
                     .last(),
             QStringLiteral("PDF (*.pdf)"));
}

void TestSettingsFormats::fileFormatIcon_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("icon");
    QTest::newRow("upper-case pdf")
            << QStringLiteral("PDF") << QStringLiteral(":/icons/icons/fileFormats/pdf.png");
    QTest::newRow("webm shares avi")
            << QStringLiteral("webm") << QStringLiteral(":/icons/icons/fileFormats/avi.png");
    // The icon's base name need not match the extension, so the result has to come from a table
    // and not from pasting the extension into a path.
    QTest::newRow("native documents")
            << QStringLiteral("tavrin") << QStringLiteral(":/icons/icons/fileFormats/qorv.png");
    QTest::newRow("text") << QStringLiteral("txt")
                          << QStringLiteral(":/icons/icons/fileFormats/text.png");
    QTest::newRow("odf shares odt")
            << QStringLiteral("odf") << QStringLiteral(":/icons/icons/fileFormats/odt.png");
    // An unknown extension and an empty one both fall back to the default icon.
    QTest::newRow("no entry") << QStringLiteral("xyz")
                              << QStringLiteral(":/icons/icons/fileFormats/default.png");
    QTest::newRow("empty") << QString() << QStringLiteral(":/icons/icons/fileFormats/default.png");
}

void TestSettingsFormats::fileFormatIcon()
{
    QFETCH(QString, extension);
    QFETCH(QString, icon);
    QCOMPARE(settings()->fileFormatIcon(extension), icon);
    // The table must keep its size after every row. The Settings object is shared, so a lookup
    // that inserted missing keys, such as "xyz" or the empty string, would show up here as a
    // larger count.
    QCOMPARE(settings()->fileFormatIcons.size(), 39);
}

void TestSettingsFormats::fileKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("image");

    QTest::newRow("docx") << QStringLiteral("/work/report.docx") << true << false;
    QTest::newRow("upper-case picture") << QStringLiteral("/work/photo.JPG") << true << true;
    QTest::newRow("png") << QStringLiteral("pic.png") << true << true;
    // The extension has to match as a whole; a prefix test would take "pngx" for "png".
    QTest::newRow("pngx is no picture") << QStringLiteral("/work/notes.pngx") << false << false;
    QTest::newRow("text in a folder named jpgs")
            << QStringLiteral("/work/jpgs/readme.txt") << true << false;
    QTest::newRow("folder named jpgs") << QStringLiteral("/work/jpgs") << false << false;
    // Only the last path component counts. Here the last dot belongs to the folder, and "readme"
    // has no extension.
    QTest::newRow("picture extension in a folder name")
            << QStringLiteral("/work/a.png/readme") << false << false;
    QTest::newRow("no dot") << QStringLiteral("/work/Makefile") << false << false;
    // A plain "ends with png" test would wrongly accept this name; the dot is required.
    QTest::newRow("name without dot that ends in an extension")
            << QStringLiteral("/work/mypng") << false << false;
    QTest::newRow("trailing dot") << QStringLiteral("/work/archive.") << false << false;
    QTest::newRow("flash") << QStringLiteral("clip.swf") << true << false;
    QTest::newRow("gallery item") << QStringLiteral("x.galleryitem") << true << false;
    QTest::newRow("native document") << QStringLiteral("lesson.tavrin") << true << false;
    QTest::newRow("sound") << QStringLiteral("song.Mp3") << true << false;
    QTest::newRow("unknown") << QStringLiteral("data.bin") << false << false;
}

void TestSettingsFormats::fileKinds()
{
    QFETCH(QString, path);
    QFETCH(bool, supported);
    QFETCH(bool, image);
    // A failed comparison leaves the function, so the image check is skipped for that row, but
    // later rows still run.
    QCOMPARE(settings()->isSupportedFile(path), supported);
    QCOMPARE(settings()->isImageFile(path), image);
}

void TestSettingsFormats::pngFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("png");
    QTest::newRow("upper case") << QStringLiteral("PICTURE.PNG") << true;
    QTest::newRow("lower case") << QStringLiteral("picture.png") << true;
    // Everything after the first dot is "tar.png", which is not accepted as "png", whereas the
    // next row expects a bare "png" without any dot to pass. This differs from the dot rule in
    // fileKinds_data().
    QTest::newRow("complete suffix tar.png") << QStringLiteral("archive.tar.png") << false;
    QTest::newRow("bare png") << QStringLiteral("png") << true;
    QTest::newRow("jpeg") << QStringLiteral("photo.jpg") << false;
}

void TestSettingsFormats::pngFile()
{
    QFETCH(QString, name);
    QFETCH(bool, png);
    QCOMPARE(Settings::isPngFile(name), png);
}

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc file must be included after
// the class definition; without it the meta-object code is missing at link time.
TAVRIN_TEST_MAIN(TestSettingsFormats)
#include "tst_settings_formats.moc"
