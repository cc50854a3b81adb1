/*
 * Extracts archives into temporary folders and checks both what arrives on disk and what is
 * refused. Well-formed archives come from BZipWriter, while links, false sizes, false checksums
 * and odd modes come from RawZip, which writes whatever fields it is given. The refusal cases are
 * table-driven: a row holds a function that builds its archive once the sandbox path is known,
 * together with a piece of the expected error text. Success and failure alike are judged by
 * listing the folders afterwards, so a stray or missing file fails the test even when the return
 * value is right.
 */
#include "common/testenvironment.h"
#include "rawzip.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QDirIterator>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {
// Lists files, folders and links under a folder as sorted relative paths. Hidden brings in names
// such as ".settings", and System brings in links whose target is missing. The iterator does not
// descend into linked folders, so a link appears as one entry without its contents.
QStringList filesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}

// A zip link is an ordinary entry whose data is the target path; only the Unix mode in the upper
// 16 bits of the attributes marks it. In 0120777 the 0120000 part means symbolic link and 0777 is
// its permissions.
RawZip::Entry symlinkEntry(const QByteArray &name, const QByteArray &target)
{
    RawZip::Entry entry = RawZip::file(name, target);
    entry.externalAttributes = 0120777u << 16;
    return entry;
}

// Every case runs in a sandbox: the destination is sandbox/dest, and "outside" is a
// sibling folder that a hostile archive might try to reach.
using ArchiveMaker = std::function<QByteArray(const QString &sandbox)>;
} // namespace
// Lets QVariant carry the function through the test table. It has to stand at global scope and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ArchiveMaker)

class TestBZipExtract : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void extractsFoldersAndFiles();
    void takesNoPermissionsFromTheArchive();
    void hostileArchivesAreRefused_data();
    void hostileArchivesAreRefused();
    void damagedEntryIsRemoved();
    void linkInsideTheDestinationIsNotFollowed();
};

void TestBZipExtract::initTestCase()
{
    // Silences only debug output of the default category; warnings must still get through, because
    // the refusal tests wait for them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestBZipExtract::extractsFoldersAndFiles()
{
    QTemporaryDir sandbox;
    const QString archive = sandbox.filePath(QStringLiteral("package.zip"));
    {
        // The writer lives in its own block so that it is destroyed before the reader opens the
        // same file.
        BZipWriter writer(archive);
        writer.addDirectory(QStringLiteral("empty folder"));
        writer.addDirectory(QStringLiteral("media"));
        writer.addFile(QStringLiteral("media/picture.png"), QByteArray("png"));
        // No directory entry for this one's folders.
        writer.addFile(QStringLiteral("deep/er/notes.txt"), QByteArray("notes"));
        // The leading "./" must vanish: the listing below expects plain ".settings".
        writer.addFile(QStringLiteral("./.settings"), QByteArray("hidden"));
        writer.addFile(QString::fromUtf8("Ärger/über.txt"), QByteArray("umlaut"));
    }
    BZipReader reader(archive);
    // Neither "new" nor "dest" exists yet, so extraction has to create the whole path.
    const QString destination = sandbox.filePath(QStringLiteral("new/dest"));
    QVERIFY2(reader.extractAll(destination), qPrintable(reader.errorString()));
    // The order is that of QString comparison by code unit: "." sorts before the letters, and "Ä"
    // after all of ASCII.
    QCOMPARE(filesBelow(destination),
             QStringList({QStringLiteral(".settings"), QStringLiteral("deep"),
                          QStringLiteral("deep/er"), QStringLiteral("deep/er/notes.txt"),
                          QStringLiteral("empty folder"), QStringLiteral("media"),
                          QStringLiteral("media/picture.png"), QString::fromUtf8("Ärger"),
                          QString::fromUtf8("Ärger/über.txt")}));
    QFile notes(destination + QStringLiteral("/deep/er/notes.txt"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("notes"));

    // A second run replaces what the first left.
    QVERIFY(reader.extractAll(destination));
}

void TestBZipExtract::takesNoPermissionsFromTheArchive()
{
    QTemporaryDir sandbox;
    RawZip::Entry runnable = RawZip::file("run.sh", "#!/bin/sh\n");
    // A regular file with the set-user-ID bit and every permission for everyone.
    runnable.externalAttributes = 0104777u << 16;
    RawZip::Entry locked = RawZip::file("locked.txt", "readable");
    // A regular file with no permission bits at all; applied as given, its owner could not read
    // it.
    locked.externalAttributes = 0100000u << 16;
    RawZip::Entry folder = RawZip::file("shut/", QByteArray());
    // A folder with no permissions. If they were applied on creation, "shut/inner" could not be
    // written into it by an ordinary user.
    folder.externalAttributes = 040000u << 16;
    const QByteArray bytes
            = RawZip::build({runnable, locked, folder, RawZip::file("shut/inner", "x")});
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    // Shows that the reader does see the execute bit, so its absence on disk below is the work of
    // the extraction.
    QVERIFY(reader.entryAt(0).permissions & QFile::ExeOther);
    const QString destination = sandbox.filePath(QStringLiteral("dest"));
    QVERIFY2(reader.extractAll(destination), qPrintable(reader.errorString()));

    const QFileInfo script(destination + QStringLiteral("/run.sh"));
    QVERIFY(!(script.permissions()
              & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::WriteOther)));
    QVERIFY(QFileInfo(destination + QStringLiteral("/locked.txt")).permissions()
            & QFile::ReadOwner);
    QVERIFY(QFileInfo(destination + QStringLiteral("/shut")).permissions() & QFile::ExeOwner);
    QVERIFY(QFileInfo::exists(destination + QStringLiteral("/shut/inner")));
}

void TestBZipExtract::hostileArchivesAreRefused_data()
{
    QTest::addColumn<ArchiveMaker>("make");
    QTest::addColumn<QString>("error");

    // Puts a harmless entry ahead of the bad one. A reader that writes entries while still
    // checking them would leave harmless.txt behind, and the final listing would show it.
    auto single = [](RawZip::Entry entry) {
        return ArchiveMaker([entry](const QString &) {
            return RawZip::build({RawZip::file("harmless.txt", "harmless"), entry});
        });
    };
    QTest::newRow("parent folder") << single(RawZip::file("../evil", "evil")) << "outside";
    // Goes down two folders and up three, ending one level above the destination.
    QTest::newRow("parent folder deeper")
            << single(RawZip::file("a/b/../../../evil", "evil")) << "outside";
    QTest::newRow("parent folder, backslashes")
            << single(RawZip::file("..\\evil", "evil")) << "outside";
    QTest::newRow("drive letter") << single(RawZip::file("C:/evil", "evil")) << "absolute";
    QTest::newRow("absolute path") << ArchiveMaker([](const QString &sandbox) {
        return RawZip::build({RawZip::file("harmless.txt", "harmless"),
                              RawZip::file(sandbox.toUtf8() + "/outside/abs", "evil")});
    }) << "absolute";
    QTest::newRow("symbolic link") << ArchiveMaker([](const QString &sandbox) {
        return RawZip::build({RawZip::file("harmless.txt", "harmless"),
                              symlinkEntry("link", sandbox.toUtf8() + "/outside")});
    }) << "link";
    QTest::newRow("link, then a file through it") << ArchiveMaker([](const QString &sandbox) {
        return RawZip::build({symlinkEntry("link", sandbox.toUtf8() + "/outside"),
                              RawZip::file("link/evil", "evil")});
    }) << "link";

    RawZip::Entry huge = RawZip::file("bomb", QByteArray(100000, '\0'));
    // About 4 GiB claimed for a few hundred compressed bytes at most, far beyond deflate's limit
    // of roughly 1032 to 1. The value stays below 0xFFFFFFFF, which would point to a ZIP64 field.
    huge.uncompressedSize = 0xFFFFFFF0u;
    QTest::newRow("impossible size claimed") << single(huge) << "claims";

    QTest::newRow("more than 4 GiB in all") << ArchiveMaker([](const QString &) {
        // Data that deflate cannot shrink, so that each entry's claimed size is one its own
        // stored bytes could hold, none of them shared with another entry.
        QByteArray noise(0x00400000, Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run. The top byte of the state is taken
        // because the low bits of such a generator repeat quickly.
        quint32 state = 12345;
        for (char &byte : noise) {
            state = state * 1103515245u + 12345u;
            byte = char(state >> 24);
        }
        QVector<RawZip::Entry> entries;
        for (int index = 0; index < 3; ++index) {
            RawZip::Entry entry = RawZip::file("part" + QByteArray::number(index), noise);
            // 4026531840 bytes, under 4 GiB for one entry, but two already make 8053063680. With 4
            // MiB stored, deflate's limit allows about 4328521728, so no single claim is
            // impossible and only the total can be refused.
            entry.uncompressedSize = 0xF0000000u;
            entries.append(entry);
        }
        return RawZip::build(entries);
    }) << "4 GiB";

    RawZip::Entry unsupported = RawZip::file("amiga", "data");
    // The high byte names the host system, here 1 for Amiga instead of 3 for Unix.
    unsupported.versionMadeBy = 0x0114;
    QTest::newRow("unsupported host system") << single(unsupported) << "not supported";

    QTest::newRow("truncated archive") << ArchiveMaker([](const QString &) {
        const QByteArray whole = RawZip::build({RawZip::file("harmless.txt", "harmless"),
                                                RawZip::file("second", QByteArray(5000, 'x'))});
        // The end record takes 22 bytes, so cutting 30 removes it and the last 8 bytes of the
        // directory.
        return whole.left(whole.size() - 30);
    }) << "damaged";
}

void TestBZipExtract::hostileArchivesAreRefused()
{
    QFETCH(ArchiveMaker, make);
    QFETCH(QString, error);
    QTemporaryDir sandboxDir;
    const QString sandbox = sandboxDir.path();
    QVERIFY(QDir(sandbox).mkpath(QStringLiteral("outside")));
    QByteArray bytes = make(sandbox);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    BZipReader reader(&buffer);
    // Must be registered before the call; the test also fails if no such warning appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
    QVERIFY(!reader.extractAll(sandbox + QStringLiteral("/dest")));
    QVERIFY2(reader.errorString().contains(error), qPrintable(reader.errorString()));
    // Refused before anything was written, inside the destination or out of it.
    QCOMPARE(filesBelow(sandbox), QStringList({QStringLiteral("outside")}));
}

void TestBZipExtract::damagedEntryIsRemoved()
{
    QTemporaryDir sandbox;
    RawZip::Entry damaged = RawZip::file("damaged.txt", QByteArray("some words ").repeated(1000));
    // Replaces the checksum in both headers, so they agree with each other and the mismatch shows
    // only once the data has been unpacked.
    damaged.crc = 0x12345678;
    QByteArray bytes = RawZip::build(
            {RawZip::file("good.txt", "good"), damaged, RawZip::file("after.txt", "after")});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    const QString destination = sandbox.filePath(QStringLiteral("dest"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CRC-32")));
    QVERIFY(!reader.extractAll(destination));
    QVERIFY(reader.errorString().contains(QStringLiteral("damaged.txt")));
    // Entries written before the failure stay, the damaged one is taken away, and after.txt is
    // never reached.
    QCOMPARE(filesBelow(destination), QStringList({QStringLiteral("good.txt")}));
}

void TestBZipExtract::linkInsideTheDestinationIsNotFollowed()
{
    QTemporaryDir sandbox;
    const QString destination = sandbox.filePath(QStringLiteral("dest"));
    QVERIFY(QDir(sandbox.path()).mkpath(QStringLiteral("outside")));
    QVERIFY(QDir(sandbox.path()).mkpath(QStringLiteral("dest")));
    // The link is already on disk and the archive holds none. The name "link/evil" is harmless in
    // itself, so the refusal has to come from looking at the destination folder.
    QVERIFY(QFile::link(sandbox.filePath(QStringLiteral("outside")),
                        destination + QStringLiteral("/link")));
    QByteArray bytes = RawZip::build({RawZip::file("link/evil", "evil")});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("through a link")));
    QVERIFY(!reader.extractAll(destination));
    QVERIFY(filesBelow(sandbox.filePath(QStringLiteral("outside"))).isEmpty());
}

TAVRIN_TEST_MAIN(TestBZipExtract)
#include "tst_bzipextract.moc"
